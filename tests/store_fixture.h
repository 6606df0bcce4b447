// SPDX-License-Identifier: GPL-3.0-or-later
// A settings store on a file in a fresh directory, and what the store's tests need around it.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "store/inimod.h"
#include "tests/temp_dir.h"

namespace trelk::test {

// A settings store on "trelk.ini" in a fresh directory, with no file yet.
class IniFileTest : public testing::Test {
 protected:
  IniFileTest() { ini.setinifile(path); }

  TempDir dir;
  std::filesystem::path path = dir / "trelk.ini";
  IniMod ini;
};

// The ordinary user a player is: nobody.
inline constexpr uid_t kPlayerUid = 65534;
inline constexpr gid_t kPlayerGid = 65534;

// Gives `dir` and everything in it to the player, when the tests run as root.
inline void giveToPlayer(const std::filesystem::path& dir) {
  if (::geteuid() != 0) return;
  EXPECT_EQ(::lchown(dir.c_str(), kPlayerUid, kPlayerGid), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    EXPECT_EQ(::lchown(entry.path().c_str(), kPlayerUid, kPlayerGid), 0) << entry.path();
}

// Runs `body` as a player runs the game, with umask 022: in a child process without root's
// rights when the tests run as root, else here. Returns what `body` returned (0 to 255), or
// -1 when the child did not end normally.
inline int asPlayer(const std::function<int()>& body) {
  const mode_t mask = ::umask(022);
  if (::geteuid() != 0) {
    const int result = body();
    ::umask(mask);
    return result;
  }
  // A child's exit under valgrind flushes what it inherited: flush it once, here.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kPlayerGid, kPlayerGid, kPlayerGid) != 0 ||
        ::setresuid(kPlayerUid, kPlayerUid, kPlayerUid) != 0)
      ::_exit(255);
    ::_exit(body() & 0xFF);
  }
  ::umask(mask);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Makes every write to a file past `bytes` fail, as a full disk would, for the life of the
// object; root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, savedSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t savedSignal_;
};

// The names in `dir`, sorted: a test sees every temp file a write left behind.
inline std::vector<std::string> entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace trelk::test

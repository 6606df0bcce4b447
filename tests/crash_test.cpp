// SPDX-License-Identifier: GPL-3.0-or-later
// A child process writes settings, or files best times, in a loop and is killed with SIGKILL at
// a random moment, 1000 times each: after every kill the file is wholly what one complete write
// made (the old file or a new one, never a mixture), and the next write succeeds. Only content
// is checked. The seed is fixed and printed; TRELK_SEED tries another or replays one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <vector>

#include "besttimes/besttimes.h"
#include "store/inimod.h"
#include "store/profile.h"
#include "store/settingsio.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;
using test::entries;
using test::readFile;
using test::writeFile;

constexpr int kKills = 1000;
constexpr long kMaxDelayUs = 3000;  // the writer is killed within this long of being ready

namespace crash {

// How many filings a writer makes before it waits to be killed.
constexpr int kFilings = 300;

// Settings number n (0 to 29999): pegcolor n, the three flags from its low bits.
Settings settingsFor(int n) {
  Settings s;
  s.pegcolor = static_cast<std::int16_t>(n);
  s.sounds = (n & 1) != 0;
  s.indicators = (n & 2) != 0;
  s.identifiers = (n & 4) != 0;
  return s;
}

// The whole settings file with settings n: a file the player edited by hand, with notes, CR LF
// line ends and a best time, as writesettings leaves it.
std::string settingsFile(int n) {
  const Settings s = settingsFor(n);
  return "; kept by hand\r\n[Player]\r\nname=Ann\r\n[Pegcolor] ; colour\r\npegcolor=" + std::to_string(n) +
         "\r\n[Sounds]\r\nsounds=" + flagText(s.sounds) + "\r\n[Indicator]\r\nindicator=" + flagText(s.indicators) +
         "\r\n[ID]\r\nID=" + flagText(s.identifiers) + "\r\n[First]\r\nname=Bo\r\ntime=00:01:00\r\ndate=1/2/26\r\n";
}

// The table a best-times run starts from: five ranks near the top of the clock, so that every
// filing can beat one of them.
const char* kStartTable =
    "[First]\nname=A1\ntime=99:59:50\ndate=d1\n[Second]\nname=A2\ntime=99:59:51\ndate=d2\n"
    "[Third]\nname=A3\ntime=99:59:52\ndate=d3\n[Fourth]\nname=A4\ntime=99:59:53\ndate=d4\n"
    "[Fifth]\nname=A5\ntime=99:59:54\ndate=d5\n";

// Seconds of a stored "hh:mm:ss"; -1 for anything else.
int seconds(const std::string& time) {
  int h = 0, m = 0, s = 0;
  if (time.size() != 8 || std::sscanf(time.c_str(), "%2d:%2d:%2d", &h, &m, &s) != 3) return -1;
  return h * 3600 + m * 60 + s;
}

std::string clockText(int total) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600 % 100, total / 60 % 60, total % 60);
  return text;
}

// Filing number i of run `run`, as a won game files it after the best-times window emptied the
// cache: a time just ahead of rank 1 (all fifteen writes), and every third one just ahead of
// rank 5. Names and dates are the filing's own, so every table differs. Returns false when the
// clock has run down and there is nothing left to file.
bool fileOne(IniMod& ini, int run, int i) {
  ini.clearcache();
  const int first = seconds(ini.readini("First", "time", "99:99:99"));
  const int fifth = seconds(ini.readini("Fifth", "time", "99:99:99"));
  const int time = (i % 3 == 2 ? fifth : first) - 1 - i % 2;
  if (first < 0 || fifth < 0 || time < 1) return false;
  ini.clearcache();
  const std::string tag = std::to_string(run) + "." + std::to_string(i);
  savebesttime(ini, clockText(time), "n" + tag, "d" + tag);
  return true;
}

}  // namespace crash

unsigned seed() {
  const char* fixed = std::getenv("TRELK_SEED");
  return fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : 20261213u;
}

// In memory where the system has such a place: a kill, not a power cut, is what is tested, and
// the writer's syncs cost nothing there.
class CrashDir {
 public:
  CrashDir() {
    const fs::path shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    std::random_device random;
    path_ = base / ("trelk-crash-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~CrashDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Starts a writer, a child process that runs `work` on its own store of `file` until it is
// killed, and returns once that store is open.
pid_t startWriter(const fs::path& file, const std::function<void(IniMod&)>& work) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return -1;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    IniMod ini;
    ini.setinifile(file);
    if (::write(ready[1], "R", 1) == 1) work(ini);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);
  return byte == 'R' ? child : -1;
}

void killAfter(pid_t child, long delayUs) {
  timespec delay{0, delayUs * 1000};
  while (::nanosleep(&delay, &delay) != 0 && errno == EINTR) {
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

class CrashTest : public testing::Test {
 protected:
  void SetUp() override {
    std::cout << testing::UnitTest::GetInstance()->current_test_info()->name() << " seed " << seed() << "\n";
    random.seed(seed());
  }

  long delay() { return std::uniform_int_distribution<long>(0, kMaxDelayUs)(random); }

  CrashDir dir;
  fs::path path = dir.path() / "trelk.ini";
  std::mt19937 random;
  int leftTemp = 0;   // kills that came between a temp file's making and its rename
  int untouched = 0;  // kills before the writer's first replace
};

TEST_F(CrashTest, SettingsAreWhollyOldOrNewAfterEveryKill) {
  SCOPED_TRACE("seed " + std::to_string(seed()));
  writeFile(path, crash::settingsFile(0));
  int next = 1;
  for (int kill = 0; kill < kKills; ++kill) {
    const std::string before = readFile(path);
    const pid_t writer = startWriter(path, [next](IniMod& ini) {
      for (int n = next;; n = (n + 1) % 30000) writesettings(ini, crash::settingsFor(n));
    });
    ASSERT_GT(writer, 0);
    killAfter(writer, delay());

    const std::string after = readFile(path);
    const int n = std::atoi(profileRead(path, "Pegcolor", "pegcolor", "-1").c_str());
    ASSERT_TRUE(n >= 0 && n < 30000 && after == crash::settingsFile(n)) << "kill " << kill << " left:\n" << after;
    ASSERT_TRUE(after == before || (n - next + 30000) % 30000 < 15000) << "kill " << kill << ": settings " << n;
    untouched += after == before;
    leftTemp += entries(dir.path()).size() > 1;

    IniMod ini;
    ini.setinifile(path);
    const int mine = (n + 15000) % 30000;
    writesettings(ini, crash::settingsFor(mine));
    ASSERT_EQ(readFile(path), crash::settingsFile(mine)) << "the write after kill " << kill;
    ASSERT_EQ(entries(dir.path()), std::vector<std::string>{"trelk.ini"}) << "a temp file stayed after kill " << kill;
    next = (mine + 1) % 30000;
  }
  std::cout << "settings: " << kKills << " kills, each left one whole file; " << untouched
            << " came before the first replace, " << leftTemp << " left a temp file\n";
  EXPECT_LT(untouched, kKills) << "no kill met a write";
}

TEST_F(CrashTest, BestTimesAreWhollyOldOrNewAfterEveryKill) {
  SCOPED_TRACE("seed " + std::to_string(seed()));
  writeFile(path, crash::kStartTable);
  const fs::path replayPath = dir.path() / "replay" / "trelk.ini";
  fs::create_directory(replayPath.parent_path());
  long filings = 0;
  int finished = 0;  // kills that came only after the writer's last filing
  for (int kill = 0; kill < kKills; ++kill) {
    // The tables the writer makes, one after another, as far as a kill may have let it come.
    std::vector<std::string> tables{readFile(path)};
    writeFile(replayPath, tables[0]);
    IniMod replay;
    replay.setinifile(replayPath);
    const auto extend = [&] {
      // One past the writer's last: a writer the kill met only after its last filing is followed
      // by the filing after the kill all the same.
      const int i = static_cast<int>(tables.size()) - 1;
      if (i > crash::kFilings || !crash::fileOne(replay, kill, i)) return false;
      tables.push_back(readFile(replayPath));
      return true;
    };

    const pid_t writer = startWriter(path, [kill](IniMod& ini) {
      for (int i = 0; i < crash::kFilings && crash::fileOne(ini, kill, i); ++i) {
      }
    });
    ASSERT_GT(writer, 0);
    killAfter(writer, delay());

    const std::string after = readFile(path);
    while (tables.back() != after)
      ASSERT_TRUE(extend()) << "kill " << kill << " left a table no filing made:\n" << after;
    const int done = static_cast<int>(tables.size()) - 1;
    filings += done;
    untouched += done == 0;
    finished += done == crash::kFilings;
    leftTemp += entries(dir.path()).size() > 2;  // the table and the replay's folder

    IniMod ini;
    ini.setinifile(path);
    ASSERT_TRUE(crash::fileOne(ini, kill, done));
    ASSERT_TRUE(extend());
    ASSERT_EQ(readFile(path), tables.back()) << "the filing after kill " << kill;
    ASSERT_EQ(entries(dir.path()), (std::vector<std::string>{"replay", "trelk.ini"}))
        << "a temp file stayed after kill " << kill;
  }
  std::cout << "best times: " << kKills << " kills, each left one whole table; " << filings
            << " filings completed between them, " << untouched << " kills came before the first, " << leftTemp
            << " left a temp file\n";
  // Kills that all came before the first write or after the last would have tested nothing.
  EXPECT_GT(kKills - untouched - finished, 0) << untouched << " before the first filing, " << finished << " after the last";
}

}  // namespace
}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file: the lock, the server's name and its answer, and the
// window a later copy brings to the front.
#include "ui/platform/singleinstance.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>

#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

TEST(SingleInstanceName, IsTheSameForEveryWayToOneFile) {
  TempDir dir;
  TempDir runtime;
  fs::create_directories(dir / "sub");
  fs::create_directories(dir / "loops");
  writeFile(dir / "trelk.ini", "");
  fs::create_symlink(dir / "trelk.ini", dir / "sub" / "link.ini");
  fs::create_symlink("trelk.ini", dir / "loops" / "trelk.ini");  // a loop of one link
  fs::create_symlink("trelk.ini", dir / "sub" / "trelk.ini");
  const auto name = [&](const fs::path& settings) {
    return SingleInstance(settings, runtime.path()).serverName();
  };
  const fs::path one = name(dir / "trelk.ini");
  EXPECT_EQ(one.parent_path(), runtime.path()) << "the socket lies in the private folder";
  EXPECT_TRUE(one.filename().string().starts_with("trelk-")) << one;
  EXPECT_LE(one.filename().string().size(), 22u);
  for (const fs::path& other : {dir / "sub" / ".." / "trelk.ini", dir / "sub" / "link.ini"}) {
    SCOPED_TRACE(other.string());
    EXPECT_EQ(name(other), one);
  }
  EXPECT_EQ(name(dir / "sub" / ".." / "loops" / "trelk.ini"), name(dir / "loops" / "trelk.ini"));
  // Every link loop was named after "": two loops shared one lock, placed in "/".
  const std::set<fs::path> distinct{one, name(dir / "loops" / "trelk.ini"), name(dir / "sub" / "trelk.ini"),
                                   name(dir / "other" / "trelk.ini")};
  EXPECT_EQ(distinct.size(), 4u);
  EXPECT_EQ(SingleInstance(dir / "trelk.ini", fs::path()).serverName(), fs::path()) << "no folder, no socket";
}

// The lock held as a live first copy holds it, where a copy without the folder of its
// trelk.ini keeps it: in the private folder, named for its socket.
int holdLock(const SingleInstance& copy) {
  const int fd = ::open((copy.serverName().native() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_EQ(::flock(fd, LOCK_EX), 0);
  return fd;
}

class SingleInstanceClaim : public testing::Test {
 protected:
  SingleInstanceClaim() { fs::permissions(runtime.path(), fs::perms::owner_all); }

  TempDir dir;
  TempDir runtime;
  fs::path settings = dir / "data" / "trelk.ini";
};

TEST_F(SingleInstanceClaim, TheFirstCopyAnswersALaterOneByRaisingItsWindow) {
  SingleInstance first(settings, runtime.path());
  // A killed copy's socket file must not keep the name, nor another killed copy's its own; a
  // live copy's stays.
  writeFile(first.serverName(), "stale");
  QLocalServer dead, live;
  ASSERT_TRUE(dead.listen(QString::fromStdString((runtime / "trelk-00000000000000d0").string())));
  ASSERT_TRUE(live.listen(QString::fromStdString((runtime / "trelk-00000000000000a1").string())));
  writeFile(runtime / "trelk-00000000000000d0.lock", "");
  writeFile(runtime / "trelk-00000000000000a1.lock", "");
  const int liveLock = ::open((runtime / "trelk-00000000000000a1.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(liveLock, LOCK_EX), 0);

  int raised = 0;
  ASSERT_EQ(first.claim([&] { ++raised; }), SingleInstance::Claim::First);
  // A lock beside trelk.ini that any user could open (an older game's 0644) is no lock: the
  // copy's own is its user's alone. Without the folder of trelk.ini it lies in the private one.
  EXPECT_EQ(first.lockPath().parent_path(), runtime.path());
  struct stat lock {};
  ASSERT_EQ(::lstat(first.lockPath().c_str(), &lock), 0);
  EXPECT_EQ(lock.st_mode & 07777, 0600u);
  EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is made beside the settings";
  EXPECT_FALSE(fs::exists(runtime / "trelk-00000000000000d0")) << "a dead copy's socket is swept";
  EXPECT_TRUE(fs::exists(runtime / "trelk-00000000000000a1")) << "a live copy's socket stays";
  ::close(liveLock);

  QLocalSocket later;
  later.connectToServer(QString::fromStdString(first.serverName().string()));
  ASSERT_TRUE(later.waitForConnected(2000));
  later.write("raise\n");
  ASSERT_TRUE(GuiTest::waitFor([&] { return later.canReadLine(); }));
  EXPECT_EQ(later.readLine(), "raised\n");
  EXPECT_EQ(raised, 1);
}

TEST_F(SingleInstanceClaim, AHolderThatDoesNotAnswerIsReported) {
  SingleInstance second(settings, runtime.path());
  const int held = holdLock(second);
  int raised = 0;
  EXPECT_EQ(second.claim([&] { ++raised; }, 0), SingleInstance::Claim::NoAnswer);
  EXPECT_TRUE(second.message().contains(QString::fromStdString(second.lockPath().string())))
      << second.message().toStdString();
  EXPECT_EQ(raised, 0);

  ::close(held);  // the holder ends: the next copy runs
  SingleInstance third(settings, runtime.path());
  EXPECT_EQ(third.claim([] {}, 0), SingleInstance::Claim::First);
}

TEST_F(SingleInstanceClaim, WithoutAPrivateFolderTheCopyRunsUnguarded) {
  SingleInstance copy(settings, fs::path());
  EXPECT_EQ(copy.claim([] {}, 0), SingleInstance::Claim::First);
  EXPECT_FALSE(fs::exists(dir / "data"));
}

// A process in place of the first copy: it holds the socket at `path`, listening as `uid`, and
// sends `chunk` `repeats` times on each connection. How many bytes each connection took before
// the asking copy hung up comes back through a pipe.
class FakeFirstCopy {
 public:
  FakeFirstCopy(const std::string& path, uid_t uid, const std::string& chunk, int repeats) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(sent_, O_CLOEXEC) != 0) return;
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(sent_[0]);
      ::_exit(serve(path, uid, chunk, repeats, ready[1], sent_[1]));
    }
    ::close(ready[1]);
    ::close(sent_[1]);
    char byte = 0;
    ready_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~FakeFirstCopy() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(sent_[0]);
  }
  FakeFirstCopy(const FakeFirstCopy&) = delete;
  FakeFirstCopy& operator=(const FakeFirstCopy&) = delete;

  bool ready() const { return ready_; }
  // The bytes the first connection took; waits for it to end.
  std::uint64_t firstSent() const {
    std::uint64_t total = 0;
    return ::read(sent_[0], &total, sizeof total) == sizeof total ? total : 0;
  }

 private:
  static int serve(const std::string& path, uid_t uid, const std::string& chunk, int repeats, int ready, int sent) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 1;
    // The peer's credentials are those it listens with.
    if (uid != ::geteuid() && (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
                               ::setresuid(uid, uid, uid) != 0))
      return 2;
    if (::listen(fd, 8) != 0 || ::write(ready, "r", 1) != 1) return 3;
    for (;;) {
      const int peer = ::accept(fd, nullptr, nullptr);
      if (peer < 0) continue;
      std::uint64_t total = 0;
      for (int i = 0; i < repeats; ++i) {
        const ssize_t wrote = ::send(peer, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (wrote <= 0) break;
        total += static_cast<std::uint64_t>(wrote);
      }
      char sink[64];
      while (::read(peer, sink, sizeof sink) > 0) {
      }
      if (::write(sent, &total, sizeof total) != sizeof total) return 4;
      ::close(peer);
    }
  }

  pid_t pid_ = -1;
  int sent_[2] = {-1, -1};
  bool ready_ = false;
};

TEST_F(SingleInstanceClaim, AnotherUsersAnswerIsNotTrusted) {
  // Another user who took the socket's name answered "raised", and the second copy ended having
  // raised nothing.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can answer as another user";
  SingleInstance second(settings, runtime.path());
  const int held = holdLock(second);
  const FakeFirstCopy other(second.serverName(), 65533, "raised\n", 1);
  ASSERT_TRUE(other.ready());
  EXPECT_EQ(second.claim([] {}, 300), SingleInstance::Claim::NoAnswer);
  ::close(held);
}

TEST_F(SingleInstanceClaim, AnAnswerWithoutEndIsCutOff) {
  // A peer that streamed bytes without a newline kept the second copy reading all it sent, past
  // its deadline, its memory growing.
  constexpr int kChunks = 1024;
  const std::string chunk(64 * 1024, 'x');
  SingleInstance second(settings, runtime.path());
  const int held = holdLock(second);
  const FakeFirstCopy endless(second.serverName(), ::geteuid(), chunk, kChunks);
  ASSERT_TRUE(endless.ready());
  EXPECT_EQ(second.claim([] {}, 300), SingleInstance::Claim::NoAnswer);
  EXPECT_LT(endless.firstSent(), chunk.size() * kChunks) << "the copy hung up before the peer ran out of bytes";
  ::close(held);
}

// A copy started with XDG_RUNTIME_DIR and one started without it (su, ssh, cron) took locks in
// different folders, and both ran on one trelk.ini.
TEST_F(SingleInstanceClaim, RegressionCopiesOfTwoEnvironmentsMeetAtOneLock) {
  fs::create_directories(dir / "data");
  TempDir otherRuntime;
  fs::permissions(otherRuntime.path(), fs::perms::owner_all);
  SingleInstance first(settings, runtime.path());
  int raised = 0;
  ASSERT_EQ(first.claim([&] { ++raised; }), SingleInstance::Claim::First);
  EXPECT_EQ(first.lockPath(), dir / "data" / ".trelk.ini.lock");

  SingleInstance second(settings, otherRuntime.path());
  std::atomic<bool> done = false;
  SingleInstance::Claim claimed = SingleInstance::Claim::First;
  std::thread asking([&] {
    claimed = second.claim([] {}, 5000);
    done = true;
  });
  const bool ended = GuiTest::waitFor([&] { return done.load(); }, 10000);
  asking.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(claimed, SingleInstance::Claim::Raised);
  EXPECT_EQ(raised, 1);
}

// A lock file an older game left open to everyone (0644), which another user holds open and
// locked, is put aside for one of the player's own; the game starts.
TEST_F(SingleInstanceClaim, ALockOthersCouldOpenIsReplaced) {
  fs::create_directories(dir / "data");
  const fs::path old = dir / "data" / ".trelk.ini.lock";
  writeFile(old, "");
  fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  const int stranger = ::open(old.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(stranger, LOCK_EX), 0);
  SingleInstance copy(settings, runtime.path());
  EXPECT_EQ(copy.claim([] {}, 0), SingleInstance::Claim::First);
  struct stat lock {};
  ASSERT_EQ(::lstat(old.c_str(), &lock), 0);
  EXPECT_EQ(lock.st_mode & 07777, 0600u);
  ::close(stranger);
}

// What a caller sends on the first copy's socket, and whether the window comes up: it answered
// "raised" to any line at all.
struct WordCase {
  const char* name;
  std::string sent;
  bool raises;
};
void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class SingleInstanceWord : public SingleInstanceClaim, public testing::WithParamInterface<WordCase> {};

// The reply to `sent` on `socket`, read until the first copy hangs up.
std::string replyTo(const fs::path& socket, const std::string& sent) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
  std::string reply;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) == ssize_t(sent.size())) {
    ::shutdown(fd, SHUT_WR);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    GuiTest::waitFor([&] {
      char buffer[64];
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got > 0) reply.append(buffer, static_cast<std::size_t>(got));
      return got == 0;  // hung up
    }, 10000);
  }
  ::close(fd);
  return reply;
}

TEST_P(SingleInstanceWord, RegressionOnlyTheRequestWordRaises) {
  const WordCase& c = GetParam();
  SingleInstance first(settings, runtime.path());
  int raised = 0;
  ASSERT_EQ(first.claim([&] { ++raised; }), SingleInstance::Claim::First);
  EXPECT_EQ(replyTo(first.serverName(), c.sent), c.raises ? "raised\n" : "");
  EXPECT_EQ(raised, c.raises ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SingleInstanceWord,
                         testing::Values(WordCase{"theWord", "raise\n", true}, WordCase{"junk", "junk\n", false},
                                         WordCase{"theWordAndMore", "raise now\n", false},
                                         WordCase{"unfinished", "rais", false}, WordCase{"nothing", "", false}),
                         [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

// Out of file descriptors, the first copy's listener closed for good: every later copy was told
// the game does not answer, though it still ran.
TEST_F(SingleInstanceClaim, RegressionTheListenerOutlivesRunningOutOfDescriptors) {
  SingleInstance first(settings, runtime.path());
  int raised = 0;
  ASSERT_EQ(first.claim([&] { ++raised; }), SingleInstance::Claim::First);

  const int early = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  const int highest = ::dup(0);
  ::close(highest);
  rlimit low = saved;
  low.rlim_cur = static_cast<rlim_t>(highest) + 8;  // a few above those in use, then all taken
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> fillers;
  for (int fd; (fd = ::dup(0)) >= 0;) fillers.push_back(fd);
  ASSERT_EQ(errno, EMFILE);

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, first.serverName().c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::connect(early, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::fcntl(early, F_SETFL, O_NONBLOCK);
  const bool turnedAway = GuiTest::waitFor([&] {
    char byte;
    return ::recv(early, &byte, 1, 0) == 0;
  }, 10000);
  for (int fd : fillers) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  ::close(early);
  EXPECT_TRUE(turnedAway) << "the caller is hung up on, not left waiting";
  EXPECT_TRUE(first.listening());
  EXPECT_EQ(replyTo(first.serverName(), "raise\n"), "raised\n") << "a later copy is answered again";
  EXPECT_EQ(raised, 1);
}

class RaiseWindow : public GuiTest {};

TEST_F(RaiseWindow, BringsBackTheMinimisedBoardOrTheWindowOverIt) {
  toBoard(0);
  boardWindow()->showMinimized();
  flush();
  ASSERT_TRUE(boardWindow()->isMinimized());
  raiseCurrentWindow(*app);
  flush();
  EXPECT_FALSE(boardWindow()->isMinimized());

  clickLabel(boardWindow(), "Label2");  // "exit": the quit confirmation lies over the board
  ASSERT_NE(app->message(), nullptr);
  boardWindow()->activateWindow();
  ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == boardWindow(); }));
  raiseCurrentWindow(*app);
  EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == app->message(); }));
}

}  // namespace
}  // namespace trelk::test

// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file: the lock, the server's name and its answer, and the
// window a later copy brings to the front.
#include "ui/platform/singleinstance.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>

#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

fs::path lexical(const QString& path) { return fs::path(path.toStdString()); }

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
    return SingleInstance(qpath(settings), qpath(runtime.path())).serverName();
  };
  const QString one = name(dir / "trelk.ini");
  EXPECT_EQ(lexical(one).parent_path(), runtime.path()) << "the socket lies in the private folder";
  EXPECT_TRUE(lexical(one).filename().string().starts_with("trelk-")) << one.toStdString();
  EXPECT_LE(lexical(one).filename().string().size(), 22u);
  for (const fs::path& other : {dir / "sub" / ".." / "trelk.ini", dir / "sub" / "link.ini"}) {
    SCOPED_TRACE(other.string());
    EXPECT_EQ(name(other), one);
  }
  EXPECT_EQ(name(dir / "sub" / ".." / "loops" / "trelk.ini"), name(dir / "loops" / "trelk.ini"));
  // Every link loop was named after "": two loops shared one lock, placed in "/".
  const std::set<QString> distinct{one, name(dir / "loops" / "trelk.ini"), name(dir / "sub" / "trelk.ini"),
                                   name(dir / "other" / "trelk.ini")};
  EXPECT_EQ(distinct.size(), 4u);
  EXPECT_EQ(SingleInstance(qpath(dir / "trelk.ini"), QString()).serverName(), QString()) << "no folder, no socket";
}

class SingleInstanceClaim : public testing::Test {
 protected:
  SingleInstanceClaim() { fs::permissions(runtime.path(), fs::perms::owner_all); }

  TempDir dir;
  TempDir runtime;
  QString settings = qpath(dir / "data" / "trelk.ini");
};

TEST_F(SingleInstanceClaim, TheFirstCopyAnswersALaterOneByRaisingItsWindow) {
  SingleInstance first(settings, qpath(runtime.path()));
  // A killed copy's socket file must not keep the name, nor another killed copy's its own; a
  // live copy's stays.
  writeFile(lexical(first.serverName()), "stale");
  QLocalServer dead, live;
  ASSERT_TRUE(dead.listen(qpath(runtime / "trelk-00000000000000d0")));
  ASSERT_TRUE(live.listen(qpath(runtime / "trelk-00000000000000a1")));
  writeFile(runtime / "trelk-00000000000000d0.lock", "");
  writeFile(runtime / "trelk-00000000000000a1.lock", "");
  const int liveLock = ::open((runtime / "trelk-00000000000000a1.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(liveLock, LOCK_EX), 0);

  int raised = 0;
  ASSERT_EQ(first.claim([&] { ++raised; }), SingleInstance::Claim::First);
  // The lock lay beside trelk.ini, mode 0644, where any user could open it and hold it.
  EXPECT_EQ(lexical(first.lockPath()).parent_path(), runtime.path());
  struct stat lock {};
  ASSERT_EQ(::lstat(first.lockPath().toUtf8().constData(), &lock), 0);
  EXPECT_EQ(lock.st_mode & 07777, 0600u);
  EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is made beside the settings";
  EXPECT_FALSE(fs::exists(runtime / "trelk-00000000000000d0")) << "a dead copy's socket is swept";
  EXPECT_TRUE(fs::exists(runtime / "trelk-00000000000000a1")) << "a live copy's socket stays";
  ::close(liveLock);

  QLocalSocket later;
  later.connectToServer(first.serverName());
  ASSERT_TRUE(later.waitForConnected(2000));
  later.write("raise\n");
  ASSERT_TRUE(GuiTest::waitFor([&] { return later.canReadLine(); }));
  EXPECT_EQ(later.readLine(), "raised\n");
  EXPECT_EQ(raised, 1);
}

TEST_F(SingleInstanceClaim, AHolderThatDoesNotAnswerIsReported) {
  SingleInstance second(settings, qpath(runtime.path()));
  writeFile(lexical(second.lockPath()), "");
  const int held = ::open(second.lockPath().toUtf8().constData(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  int raised = 0;
  EXPECT_EQ(second.claim([&] { ++raised; }, 0), SingleInstance::Claim::NoAnswer);
  EXPECT_TRUE(second.message().contains(second.lockPath())) << second.message().toStdString();
  EXPECT_EQ(raised, 0);

  ::close(held);  // the holder ends: the next copy runs
  SingleInstance third(settings, qpath(runtime.path()));
  EXPECT_EQ(third.claim([] {}, 0), SingleInstance::Claim::First);
}

TEST_F(SingleInstanceClaim, WithoutAPrivateFolderTheCopyRunsUnguarded) {
  SingleInstance copy(settings, QString());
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

// The lock held as a live first copy holds it, so that a claim asks the socket's owner.
int holdLock(const SingleInstance& copy) {
  const int fd = ::open(copy.lockPath().toUtf8().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_EQ(::flock(fd, LOCK_EX), 0);
  return fd;
}

TEST_F(SingleInstanceClaim, AnotherUsersAnswerIsNotTrusted) {
  // Another user who took the socket's name answered "raised", and the second copy ended having
  // raised nothing.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can answer as another user";
  SingleInstance second(settings, qpath(runtime.path()));
  const int held = holdLock(second);
  const FakeFirstCopy other(second.serverName().toStdString(), 65533, "raised\n", 1);
  ASSERT_TRUE(other.ready());
  EXPECT_EQ(second.claim([] {}, 300), SingleInstance::Claim::NoAnswer);
  ::close(held);
}

TEST_F(SingleInstanceClaim, AnAnswerWithoutEndIsCutOff) {
  // A peer that streamed bytes without a newline kept the second copy reading all it sent, past
  // its deadline, its memory growing.
  constexpr int kChunks = 1024;
  const std::string chunk(64 * 1024, 'x');
  SingleInstance second(settings, qpath(runtime.path()));
  const int held = holdLock(second);
  const FakeFirstCopy endless(second.serverName().toStdString(), ::geteuid(), chunk, kChunks);
  ASSERT_TRUE(endless.ready());
  EXPECT_EQ(second.claim([] {}, 300), SingleInstance::Claim::NoAnswer);
  EXPECT_LT(endless.firstSent(), chunk.size() * kChunks) << "the copy hung up before the peer ran out of bytes";
  ::close(held);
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

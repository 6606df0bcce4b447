// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file: the lock, the server's name and its answer, and the
// window a later copy brings to the front.
#include "ui/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>

#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(SingleInstanceName, IsTheSameForEveryWayToOneFile) {
  TempDir dir;
  fs::create_directory(dir / "sub");
  writeFile(dir / "trelk.ini", "");
  fs::create_symlink(dir / "trelk.ini", dir / "sub" / "link.ini");
  const QString name = SingleInstance(qpath(dir / "trelk.ini")).serverName();
  EXPECT_TRUE(name.startsWith("trelk-")) << name.toStdString();
  EXPECT_LE(name.size(), 32);
  for (const fs::path& other : {dir / "sub" / ".." / "trelk.ini", dir / "sub" / "link.ini"}) {
    SCOPED_TRACE(other.string());
    EXPECT_EQ(SingleInstance(qpath(other)).serverName(), name);
  }
  EXPECT_NE(SingleInstance(qpath(dir / "sub" / "trelk.ini")).serverName(), name);
}

TEST(SingleInstanceClaim, TheFirstCopyAnswersALaterOneByRaisingItsWindow) {
  TempDir dir;
  const QString settings = qpath(dir / "data" / "trelk.ini");
  SingleInstance first(settings);
  // A killed copy's socket file must not keep the name.
  writeFile(fs::path(QDir::tempPath().toStdString()) / first.serverName().toStdString(), "stale");
  int raised = 0;
  ASSERT_EQ(first.claim([&] { ++raised; }), SingleInstance::Claim::First);
  EXPECT_TRUE(fs::exists(dir / "data" / ".trelk.ini.lock")) << "the lock lies beside the settings, its folder made";

  QLocalSocket later;
  later.connectToServer(first.serverName());
  ASSERT_TRUE(later.waitForConnected(2000));
  later.write("raise\n");
  ASSERT_TRUE(GuiTest::waitFor([&] { return later.canReadLine(); }));
  EXPECT_EQ(later.readLine(), "raised\n");
  EXPECT_EQ(raised, 1);
}

TEST(SingleInstanceClaim, AHolderThatDoesNotAnswerIsReported) {
  TempDir dir;
  writeFile(dir / ".trelk.ini.lock", "");
  const int held = ::open((dir / ".trelk.ini.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  SingleInstance second(qpath(dir / "trelk.ini"));
  int raised = 0;
  EXPECT_EQ(second.claim([&] { ++raised; }, 0), SingleInstance::Claim::NoAnswer);
  EXPECT_TRUE(second.message().contains(qpath(dir / ".trelk.ini.lock"))) << second.message().toStdString();
  EXPECT_EQ(raised, 0);

  ::close(held);  // the holder ends: the next copy runs
  SingleInstance third(qpath(dir / "trelk.ini"));
  EXPECT_EQ(third.claim([] {}, 0), SingleInstance::Claim::First);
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

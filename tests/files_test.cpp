// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live: beside the program when the game can write there (a build
// tree, a portable copy), else in the per-user data directory (an installed game).
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(dir, ignored)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The per-user data directory lands in a temp dir, named as the game names it.
class FilesTest : public GuiTest {
 public:
  TempDir program;
  TempDir dataHome;

  void SetUp() override {
    GuiTest::SetUp();
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    savedApp_ = QCoreApplication::applicationName();
    savedOrg_ = QCoreApplication::organizationName();
    qputenv("XDG_DATA_HOME", dataHome.path().string().c_str());
    QCoreApplication::setApplicationName(QStringLiteral("trelk"));
    QCoreApplication::setOrganizationName(QStringLiteral("TAMBLO"));
    writeFile(program / "help.rtf", "{\\rtf1 Help}");
  }

  void TearDown() override {
    GuiTest::TearDown();
    if (savedDataHome_.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", savedDataHome_);
    QCoreApplication::setApplicationName(savedApp_);
    QCoreApplication::setOrganizationName(savedOrg_);
  }

  fs::path appData() const { return dataHome / "TAMBLO" / "trelk"; }

  // The program as trelk.cpp makes it, with the fixture's clock, sounds and message boxes.
  void makeSystemApp(const QString& programDir, const std::function<bool(const QString&)>& mayWrite) {
    Environment env = systemEnvironment(programDir, mayWrite);
    env.timeOfDay = [this] { return now; };
    env.today = [] { return QStringLiteral("13/12/2026"); };
    env.makeMixer = [this] { return std::make_unique<FakeMixer>(sounds); };
    env.dialogs = &dialogs;
    app.reset();
    flush();
    app = std::make_unique<App>(env);
  }

 private:
  QByteArray savedDataHome_;
  QString savedApp_;
  QString savedOrg_;
};

TEST_F(FilesTest, CanWriteInTriesAndLeavesNothingBehind) {
  writeFile(dir / "file", "x");
  struct Case {
    const char* name;
    fs::path dir;
    bool writable;
  } const cases[] = {
      {"a temp dir", dir.path(), true},
      {"a missing dir", dir / "nowhere", false},
      {"a path through a file", dir / "file" / "sub", false},
      // A directory nobody may create files in, root included.
      {"/proc", "/proc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canWriteIn(qpath(c.dir)), c.writable);
  }
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"file"});
}

TEST_F(FilesTest, SystemEnvironmentKeepsFilesBesideAWritableProgramOnly) {
  struct Case {
    const char* name;
    fs::path programDir;
    fs::path dataDir;
  } const cases[] = {
      {"writable", program.path(), program.path()},
      {"read-only", "/proc", appData()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Environment env = systemEnvironment(qpath(c.programDir));
    EXPECT_EQ(env.programDir, qpath(c.programDir));
    EXPECT_EQ(env.dataDir, qpath(c.dataDir));
  }
}

// A whole game in each case: the name, the best time and the move log go to one directory,
// the help and wave files are read from the program's.
TEST_F(FilesTest, AGameWritesWhereTheEnvironmentSays) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only program dir" : "writable program dir");
    fs::remove_all(appData());
    fs::remove(program / "trelk.ini");
    fs::remove(program / "moves.txt");
    std::function<bool(const QString&)> mayWrite = canWriteIn;
    if (readOnly) {
      fs::permissions(program.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      // Root writes through permission bits; the case here is a player's read-only install.
      if (geteuid() == 0) mayWrite = [](const QString&) { return false; };
    }
    makeSystemApp(qpath(program.path()), mayWrite);
    const fs::path data = readOnly ? appData() : program.path();
    EXPECT_EQ(app->env().dataDir, qpath(data));
    EXPECT_EQ(app->programFile("help.rtf"), qpath(program / "help.rtf"));

    EXPECT_FALSE(fs::is_directory(appData()));
    toBoard(0, QStringLiteral("Ann"));  // starts the program: the data dir is made
    EXPECT_TRUE(fs::is_directory(data));
    for (int t = 2; t <= 8; t += 2) app->game().countdownTick(now + t);  // a timed game
    setPosition(board("oo............."));
    clickHole(0);
    clickHole(2);
    ASSERT_NE(app->hiscore(), nullptr);

    const std::string ini = readFile(data / "trelk.ini");
    EXPECT_NE(ini.find("[Player]\nname=Ann\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("date=13/12/2026"), std::string::npos) << ini;
    EXPECT_EQ(readFile(data / "moves.txt"), "[Moves]\nPuzzle1=Peg 1 to hole 3, \n");
    // The files and folders the game made were open to every user (0644, 0755).
    for (const fs::path& made : {data / "trelk.ini", data / "moves.txt"}) {
      SCOPED_TRACE(made.string());
      EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    if (readOnly) {
      for (const fs::path& made : {dataHome / "TAMBLO", appData()}) {
        SCOPED_TRACE(made.string());
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
      }
    }
    if (readOnly) {
      EXPECT_EQ(entries(program.path()), std::vector<std::string>{"help.rtf"});
    } else {
      EXPECT_FALSE(fs::exists(appData()));
    }
    fs::permissions(program.path(), fs::perms::owner_all);
  }
}

// The sound library is loaded from the program directory; without it, or with a file that is
// no library, the game plays on in silence.
TEST(SoundLibrary, AMissingOrBrokenLibraryLeavesTheGameSilent) {
  for (const char* contents : {static_cast<const char*>(nullptr), "not a library"}) {
    SCOPED_TRACE(contents ? contents : "missing");
    TempDir program;
    if (contents) writeFile(program / kSoundLibrary, contents);
    writeFile(program / "sound1.wav", "RIFF");
    const std::unique_ptr<WaveMixer> mixer = makeWaveMixer(qpath(program.path()));
    ASSERT_NE(mixer, nullptr);
    mixer->load(catalogue::Cue::Select, qpath(program / "sound1.wav"));
    mixer->play(catalogue::Cue::Select);
    mixer->play(static_cast<catalogue::Cue>(catalogue::kCues.size()));
  }
}

}  // namespace
}  // namespace trelk::test

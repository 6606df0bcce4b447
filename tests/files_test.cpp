// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live: beside the program when the game can write there (a build
// tree, a portable copy), else in the per-user data directory (an installed game).
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QStandardPaths>

#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"
#include "ui/platform/singleinstance.h"
#include "ui/platform/startup.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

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
  void makeSystemApp(const fs::path& programDir, const WritableProbe& probe) {
    app.reset();
    flush();
    profile = std::make_unique<PlayerProfile>(programDir, userDataDir(), probe);
    Environment env = systemEnvironment({programDir, programDir, programDir, false});
    env.timeOfDay = [this] { return now; };
    env.today = [] { return QStringLiteral("13/12/2026"); };
    env.makeMixer = [this] { return std::make_unique<FakeMixer>(sounds); };
    env.dialogs = &dialogs;
    app = std::make_unique<App>(env, *profile);
  }

 private:
  QByteArray savedDataHome_;
  QString savedApp_;
  QString savedOrg_;
};

TEST_F(FilesTest, WhyNotWritableTriesAndLeavesNothingBehind) {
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
    EXPECT_EQ(whyNotWritable(c.dir) == 0, c.writable);
  }
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"file"});
}

TEST_F(FilesTest, TheProfileKeepsFilesBesideAWritableProgramOnly) {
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
    const PlayerProfile profile(c.programDir, userDataDir());
    EXPECT_EQ(profile.dataDir(), c.dataDir);
    EXPECT_EQ(profile.settingsFile(), c.dataDir / "trelk.ini");
  }
}

// XDG_DATA_HOME=games-data (or a relative HOME) stored the files under whatever folder the game
// was started from: the name and best times were gone when it was started from elsewhere.
TEST_F(FilesTest, RegressionARelativeDataFolderIsIgnored) {
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", dataHome.path().string().c_str());
  qputenv("XDG_DATA_HOME", "games-data");
  EXPECT_EQ(userDataDir(), dataHome / ".local" / "share" / "TAMBLO" / "trelk");
  qputenv("HOME", "relative-home");
  EXPECT_TRUE(userDataDir().empty() || userDataDir().is_absolute()) << userDataDir();
  qputenv("HOME", savedHome);
}

// A whole game in each case: the name, the best time and the move log go to one directory,
// the help and wave files are read from the program's.
TEST_F(FilesTest, AGameWritesWhereTheEnvironmentSays) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only program dir" : "writable program dir");
    fs::remove_all(appData());
    fs::remove(program / "trelk.ini");
    fs::remove(program / "moves.txt");
    WritableProbe probe = whyNotWritable;
    if (readOnly) {
      fs::permissions(program.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      // Root writes through permission bits; the case here is a player's read-only install.
      const fs::path programDir = program.path();
      if (geteuid() == 0)
        probe = [programDir](const fs::path& dir) { return dir == programDir ? EACCES : whyNotWritable(dir); };
    }
    EXPECT_FALSE(fs::is_directory(appData()));
    makeSystemApp(program.path(), probe);  // the profile settles the places: the data dir is made
    const fs::path data = readOnly ? appData() : program.path();
    EXPECT_EQ(profile->dataDir(), data);
    EXPECT_EQ(app->dataFile("help.rtf"), program / "help.rtf");
    EXPECT_TRUE(fs::is_directory(data));

    toBoard(0, QStringLiteral("Ann"));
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

// The single-instance lock was named after trelk.ini where the environment first put it, while
// the game went on to settle its files, and with nowhere to write read and wrote the program's
// trelk.ini under a lock named for the data folder's.
TEST_F(FilesTest, TheLockAndTheGameShareOneSettingsFile) {
  const fs::path programDir = program.path();
  const fs::path dataDir = appData();
  const WritableProbe readOnlyProgram = [programDir](const fs::path& at) {
    return at == programDir ? EACCES : whyNotWritable(at);
  };
  const WritableProbe nowhere = [](const fs::path&) { return EACCES; };
  struct Case {
    const char* name;
    WritableProbe probe;
    bool iniBesideProgram;
    fs::path settingsDir;
  } const cases[] = {
      {"writable program dir", whyNotWritable, false, programDir},
      {"read-only program dir: the data folder", readOnlyProgram, false, dataDir},
      {"read-only program dir with a trelk.ini: copied to the data folder", readOnlyProgram, true, dataDir},
      {"nowhere to write: the program's trelk.ini", nowhere, true, programDir},
      {"nowhere to write, no trelk.ini: the data folder's", nowhere, false, dataDir},
  };
  TempDir runtime;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.reset();
    flush();
    fs::remove_all(dataDir);
    fs::remove(programDir / "trelk.ini");
    if (c.iniBesideProgram) writeFile(programDir / "trelk.ini", "[Player]\nname=Ann\n");

    makeSystemApp(programDir, c.probe);
    const SingleInstance lock(*profile, runtime.path());
    app->start();
    app->splashDone();
    flush();
    EXPECT_EQ(app->ini().inipath(), c.settingsDir / "trelk.ini");
    EXPECT_EQ(lock.settingsFile(), fs::weakly_canonical(app->ini().inipath()));
    EXPECT_EQ(lock.serverName(), SingleInstance(app->ini().inipath(), runtime.path()).serverName());
    EXPECT_EQ(app->settings().playername, c.iniBesideProgram ? "Ann" : "Player");
  }
}

// Qt loads plugins from its own folder and the absolute folders of QT_PLUGIN_PATH; a relative
// one would be read against the current directory.
TEST(PluginPaths, AreQtsOwnAndAbsoluteOnesOnly) {
  const struct {
    const char* name;
    QByteArray variable;
    QStringList paths;
  } cases[] = {
      {"unset", "", {"/qt/plugins"}},
      {"absoluteOnes", "/mine:/qt/plugins/:/other", {"/qt/plugins", "/mine", "/other"}},
      {"relativeOnesDropped", "relative:./x:../y:/mine", {"/qt/plugins", "/mine"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pluginPaths(QStringLiteral("/qt/plugins"), c.variable), c.paths);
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
    const std::unique_ptr<WaveMixer> mixer = makeWaveMixer(program.path());
    ASSERT_NE(mixer, nullptr);
    mixer->load(catalogue::Cue::Select, program / "sound1.wav");
    mixer->play(catalogue::Cue::Select);
    mixer->play(static_cast<catalogue::Cue>(catalogue::kCues.size()));
  }
}

}  // namespace
}  // namespace trelk::test

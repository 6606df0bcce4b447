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
    QCoreApplication::setApplicationName(QString::fromLatin1(catalogue::kApplication));
    QCoreApplication::setOrganizationName(QString::fromLatin1(catalogue::kOrganisation));
    writeFile(program / catalogue::kHelpFile, "{\\rtf1 Help}");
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

  fs::path appData() const { return dataHome / catalogue::kOrganisation / catalogue::kApplication; }

  // The program as trelk.cpp makes it, with the fixture's clock, sounds and message boxes.
  void makeSystemApp(const QString& programDir, const WritableProbe& probe) {
    app.reset();
    flush();
    profile = std::make_unique<PlayerProfile>(programDir.toStdString(), userDataDir(), probe);
    Environment env = systemEnvironment(programDir);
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
    const Environment env = systemEnvironment(qpath(c.programDir));
    EXPECT_EQ(env.programDir, qpath(c.programDir));
    const PlayerProfile profile(c.programDir, userDataDir());
    EXPECT_EQ(profile.dataDir(), c.dataDir);
    EXPECT_EQ(profile.settingsFile(), c.dataDir / "trelk.ini");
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
    makeSystemApp(qpath(program.path()), probe);  // the profile settles the places: the data dir is made
    const fs::path data = readOnly ? appData() : program.path();
    EXPECT_EQ(profile->dataDir(), data);
    EXPECT_EQ(app->programFile(catalogue::kHelpFile), qpath(program / catalogue::kHelpFile));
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
      for (const fs::path& made : {dataHome / catalogue::kOrganisation, appData()}) {
        SCOPED_TRACE(made.string());
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
      }
    }
    if (readOnly) {
      EXPECT_EQ(entries(program.path()), std::vector<std::string>{catalogue::kHelpFile});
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

    makeSystemApp(qpath(programDir), c.probe);
    const SingleInstance lock(*profile, qpath(runtime.path()));
    app->start();
    app->splashDone();
    flush();
    EXPECT_EQ(app->ini().inipath(), c.settingsDir / "trelk.ini");
    EXPECT_EQ(lock.settingsFile().toStdString(), fs::weakly_canonical(app->ini().inipath()).string());
    EXPECT_EQ(lock.serverName(), SingleInstance(qpath(app->ini().inipath()), qpath(runtime.path())).serverName());
    EXPECT_EQ(app->settings().playername, c.iniBesideProgram ? "Ann" : "Player");
  }
}

// The sound library is loaded from the program directory; without it, or with a file that is
// no library, the game plays on in silence.
TEST(SoundLibrary, AMissingOrBrokenLibraryLeavesTheGameSilent) {
  for (const char* contents : {static_cast<const char*>(nullptr), "not a library"}) {
    SCOPED_TRACE(contents ? contents : "missing");
    TempDir program;
    if (contents) writeFile(program / catalogue::kSoundLibrary, contents);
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

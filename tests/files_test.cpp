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
    QCoreApplication::setApplicationName(QString::fromLatin1(catalogue::kProgramName));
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

  fs::path appData() const { return dataHome / catalogue::kOrganisation / catalogue::kProgramName; }

  // The program as trelk.cpp makes it, with the fixture's clock and sounds.
  void makeSystemApp(const fs::path& programDir, const WritableProbe& probe) {
    app.reset();
    flush();
    profile = std::make_unique<PlayerProfile>(programDir, userDataDir(), probe);
    Environment env = systemEnvironment({programDir, programDir, programDir, false});
    env.timeOfDay = [this] { return now; };
    env.today = [] { return QStringLiteral("13/12/2026"); };
    env.makeMixer = [this] { return std::make_unique<FakeMixer>(sounds); };
    app = std::make_unique<App>(env, *profile);
  }

 private:
  QByteArray savedDataHome_;
  QString savedApp_;
  QString savedOrg_;
};

// Where a file is tried, below the fixture's temp dir (which holds one file) or outside it.
struct WritableCase {
  const char* name;
  fs::path dir;  // relative: below the temp dir; empty: the temp dir itself
  bool writable;
};
void PrintTo(const WritableCase& c, std::ostream* out) { *out << c.name; }

class WhyNotWritable : public FilesTest, public testing::WithParamInterface<WritableCase> {};

TEST_P(WhyNotWritable, TriesAndLeavesNothingBehind) {
  writeFile(dir / "file", "x");
  const fs::path& row = GetParam().dir;
  const fs::path at = row.empty() ? dir.path() : row.is_absolute() ? row : dir.path() / row;
  EXPECT_EQ(whyNotWritable(at) == 0, GetParam().writable);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"file"});
}

INSTANTIATE_TEST_SUITE_P(Dirs, WhyNotWritable,
                         testing::Values(WritableCase{"ATempDir", "", true},
                                         WritableCase{"AMissingDir", "nowhere", false},
                                         WritableCase{"APathThroughAFile", fs::path("file") / "sub", false},
                                         // A directory nobody may create files in, root included.
                                         WritableCase{"Proc", "/proc", false}),
                         rowName<WritableCase>);

// The program's directory, writable (the fixture's) or not (/proc).
class ProgramDir : public FilesTest, public testing::WithParamInterface<bool> {};

TEST_P(ProgramDir, TheProfileKeepsFilesBesideAWritableProgramOnly) {
  const bool writable = GetParam();
  const fs::path programDir = writable ? program.path() : fs::path("/proc");
  const fs::path dataDir = writable ? program.path() : appData();
  const PlayerProfile profile(programDir, userDataDir());
  EXPECT_EQ(profile.dataDir(), dataDir);
  EXPECT_EQ(profile.settingsFile(), dataDir / "trelk.ini");
}

// XDG_DATA_HOME=games-data (or a relative HOME) stored the files under whatever folder the game
// was started from: the name and best times were gone when it was started from elsewhere.
TEST_F(FilesTest, RegressionARelativeDataFolderIsIgnored) {
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", dataHome.path().string().c_str());
  qputenv("XDG_DATA_HOME", "games-data");
  EXPECT_EQ(userDataDir(), dataHome / ".local" / "share" / catalogue::kOrganisation / catalogue::kProgramName);
  qputenv("HOME", "relative-home");
  EXPECT_TRUE(userDataDir().empty() || userDataDir().is_absolute()) << userDataDir();
  qputenv("HOME", savedHome);
}

// A whole game: the name, the best time and the move log go to one directory, the help and
// wave files are read from the program's.
TEST_P(ProgramDir, AGameWritesWhereTheEnvironmentSays) {
  const bool readOnly = !GetParam();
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
  EXPECT_EQ(app->dataFile(catalogue::kHelpFile), program / catalogue::kHelpFile);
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

INSTANTIATE_TEST_SUITE_P(Writable, ProgramDir, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Writable" : "ReadOnly");
                         });

// The single-instance lock was named after trelk.ini where the environment first put it, while
// the game went on to settle its files, and with nowhere to write read and wrote the program's
// trelk.ini under a lock named for the data folder's.
enum class Probe { Real, ReadOnlyProgram, Nowhere };
enum class Where { Program, DataFolder };
struct LockCase {
  const char* name;
  Probe probe;
  bool iniBesideProgram;
  Where settings;
};
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class LockAndGame : public FilesTest, public testing::WithParamInterface<LockCase> {};

TEST_P(LockAndGame, ShareOneSettingsFile) {
  const LockCase& c = GetParam();
  const fs::path programDir = program.path();
  WritableProbe probe = whyNotWritable;
  if (c.probe == Probe::ReadOnlyProgram)
    probe = [programDir](const fs::path& at) { return at == programDir ? EACCES : whyNotWritable(at); };
  if (c.probe == Probe::Nowhere) probe = [](const fs::path&) { return EACCES; };
  if (c.iniBesideProgram) writeFile(programDir / "trelk.ini", "[Player]\nname=Ann\n");
  TempDir runtime;

  makeSystemApp(programDir, probe);
  const SingleInstance lock(*profile, runtime.path());
  app->start();
  app->splashDone();
  flush();
  EXPECT_EQ(app->ini().inipath(), (c.settings == Where::Program ? programDir : appData()) / "trelk.ini");
  EXPECT_EQ(lock.settingsFile(), fs::weakly_canonical(app->ini().inipath()));
  EXPECT_EQ(lock.serverName(), SingleInstance(app->ini().inipath(), runtime.path()).serverName());
  EXPECT_EQ(app->settings().playername, c.iniBesideProgram ? "Ann" : "Player");
}

INSTANTIATE_TEST_SUITE_P(
    Places, LockAndGame,
    testing::Values(LockCase{"WritableProgramDir", Probe::Real, false, Where::Program},
                    LockCase{"ReadOnlyProgramDirTheDataFolder", Probe::ReadOnlyProgram, false, Where::DataFolder},
                    // Copied to the data folder.
                    LockCase{"ReadOnlyProgramDirWithATrelkIni", Probe::ReadOnlyProgram, true, Where::DataFolder},
                    LockCase{"NowhereToWriteTheProgramsTrelkIni", Probe::Nowhere, true, Where::Program},
                    LockCase{"NowhereToWriteNoTrelkIniTheDataFolders", Probe::Nowhere, false, Where::DataFolder}),
    rowName<LockCase>);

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
class SoundLibrary : public testing::TestWithParam<const char*> {};

TEST_P(SoundLibrary, AMissingOrBrokenLibraryLeavesTheGameSilent) {
  TempDir program;
  if (GetParam()) writeFile(program / catalogue::kSoundLibrary, GetParam());
  writeFile(program / "sound1.wav", "RIFF");
  const std::unique_ptr<WaveMixer> mixer = makeWaveMixer(program.path());
  ASSERT_NE(mixer, nullptr);
  mixer->load(catalogue::Cue::Select, program / "sound1.wav");
  mixer->play(catalogue::Cue::Select);
  mixer->play(static_cast<catalogue::Cue>(catalogue::kCues.size()));
}

// The library's file: none, or one that is no library.
INSTANTIATE_TEST_SUITE_P(Files, SoundLibrary, testing::Values(nullptr, "not a library"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param ? "NotALibrary" : "Missing");
                         });

}  // namespace
}  // namespace trelk::test

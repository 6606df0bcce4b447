// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live, and what happens when the program directory cannot hold them.
#include "store/places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "store/playerprofile.h"
#include "store/readfile.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;
using test::entries;
using test::readFile;
using test::TempDir;
using test::writeFile;

const std::string kTable = "[Player]\nname=Ann\n[First]\nname=Ann\ntime=00:01:00\ndate=1/2/26\n";

struct Case {
  const char* name;
  const char* programIni;  // nullptr: none; "fifo": a FIFO; "huge": over the cap
  const char* dataIni;     // trelk.ini already in the data folder; nullptr: none
  bool programWritable;
  bool dataWritable;
  bool dataBesideProgram;  // the environment chose the program directory
  const char* usedDir;     // "program" or "data"
  std::string dataIniAfter;  // "" when there is none
  bool problem;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SettlePlaces : public testing::TestWithParam<Case> {};

TEST_P(SettlePlaces, ChoosesCopiesAndTells) {
  const Case& c = GetParam();
  const mode_t mask = ::umask(022);  // as a player's session has it
  TempDir top;
  const fs::path program = top / "program";
  const fs::path data = c.dataBesideProgram ? program : top / "home" / "TAMBLO" / "trelk";
  fs::create_directories(program);
  const std::string_view programIni = c.programIni ? c.programIni : "";
  if (programIni == "fifo") {
    ASSERT_EQ(::mkfifo((program / "trelk.ini").c_str(), 0600), 0);
  } else if (programIni == "huge") {
    writeFile(program / "trelk.ini", kTable);
    fs::resize_file(program / "trelk.ini", kMaxSettingsBytes + 1);
  } else if (c.programIni) {
    writeFile(program / "trelk.ini", c.programIni);
  }
  if (c.dataIni) {
    fs::create_directories(data);
    writeFile(data / "trelk.ini", c.dataIni);
  }
  // Root writes through permission bits: which directory refuses is the probe's say.
  const auto probe = [&](const fs::path& dir) {
    if (dir == program && !c.programWritable) return EROFS;
    if (dir == data && !c.dataWritable) return EACCES;
    return whyNotWritable(dir);
  };

  const Places places = settlePlaces(program, data, probe);
  EXPECT_EQ(places.dataDir, std::string_view(c.usedDir) == "program" ? program : data);
  EXPECT_EQ(fs::exists(data / "trelk.ini") ? readFile(data / "trelk.ini") : "", c.dataIniAfter);
  if (c.problem) {
    EXPECT_NE(places.problem.find(program.string() + " (" + std::strerror(EROFS) + ")"), std::string::npos)
        << places.problem;
    if (!c.dataBesideProgram) {
      EXPECT_NE(places.problem.find(data.string() + " (" + std::strerror(EACCES) + ")"), std::string::npos)
          << places.problem;
    }
    EXPECT_EQ(places.problem.find('\n'), std::string::npos) << "one line";
  } else {
    EXPECT_EQ(places.problem, "");
  }
  if (!c.dataBesideProgram) {
    EXPECT_TRUE(fs::is_directory(data)) << "the data folder is made";
  }
  if (!c.dataBesideProgram && !c.dataIni) {
    // The folders the game made were 0755: another user could open and lock the files in them.
    for (const fs::path& made : {top / "home", top / "home" / "TAMBLO", data}) {
      SCOPED_TRACE(made.string());
      EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
  }
  EXPECT_EQ(fs::exists(top / "home"), !c.dataBesideProgram) << "nothing is made for files beside the program";
  ::umask(mask);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettlePlaces,
    testing::Values(
        Case{"besideAWritableProgram", kTable.c_str(), nullptr, true, true, true, "program", kTable, false},
        // A program directory that became read-only hid its table and name behind an empty data folder.
        Case{"regressionReadOnlyProgramTableCopied", kTable.c_str(), nullptr, false, true, false, "data", kTable, false},
        Case{"dataFolderKeepsItsOwn", kTable.c_str(), "[Player]\nname=Bo\n", false, true, false, "data",
             "[Player]\nname=Bo\n", false},
        Case{"nothingToCopy", nullptr, nullptr, false, true, false, "data", "", false},
        Case{"fifoIsNotCopied", "fifo", nullptr, false, true, false, "data", "", false},
        Case{"overTheCapIsNotCopied", "huge", nullptr, false, true, false, "data", "", false},
        // With nowhere to write, the game said nothing and showed none of the stored table.
        Case{"regressionNowhereToWriteReadsTheProgramsTable", kTable.c_str(), nullptr, false, false, false,
             "program", "", true},
        Case{"nowhereToWriteKeepsTheDataFoldersFile", kTable.c_str(), "[Player]\nname=Bo\n", false, false, false,
             "data", "[Player]\nname=Bo\n", true},
        Case{"nowhereToWriteWithoutAnyFile", nullptr, nullptr, false, false, false, "data", "", true},
        Case{"programDirectoryOnlyAndReadOnly", kTable.c_str(), nullptr, false, false, true, "program", kTable, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The profile decides the folder once and names every file of the player's in it: the settings
// file the store reads and writes, and the move log. Its settings and name are the file's from
// read() on.
TEST(PlayerProfile, NamesEveryFileInTheOneFolderItSettles) {
  struct Case {
    const char* name;
    bool programWritable;
    bool dataWritable;
    const char* usedDir;  // "program" or "data"
    bool problem;
  } const cases[] = {
      {"besideAWritableProgram", true, true, "program", false},
      {"readOnlyProgramCopiesTheTable", false, true, "data", false},
      {"nowhereToWriteReadsTheProgramsTable", false, false, "program", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir top;
    const fs::path program = top / "program";
    const fs::path userData = top / "home" / "TAMBLO" / "trelk";
    fs::create_directories(program);
    writeFile(program / "trelk.ini", kTable + "[Pegcolor]\npegcolor=4\n[Sounds]\nsounds=False\n");
    const auto probe = [&](const fs::path& dir) {
      if (dir == program && !c.programWritable) return EROFS;
      if (dir == userData && !c.dataWritable) return EACCES;
      return whyNotWritable(dir);
    };

    PlayerProfile profile(program, userData, probe);
    const fs::path used = std::string_view(c.usedDir) == "program" ? program : userData;
    EXPECT_EQ(profile.dataDir(), used);
    EXPECT_EQ(profile.settingsFile(), used / "trelk.ini");
    EXPECT_EQ(profile.ini().inipath(), profile.settingsFile());
    EXPECT_EQ(profile.problem().empty(), !c.problem) << profile.problem();
    EXPECT_EQ(profile.settings().playername, "Player") << "nothing is read before read()";

    profile.read();
    EXPECT_EQ(profile.settings().playername, "Ann");
    EXPECT_EQ(profile.settings().pegcolor, 4);
    EXPECT_FALSE(profile.settings().sounds);
    EXPECT_TRUE(profile.settings().indicators);

    profile.moveLog().writeMoves("Puzzle1", "Peg 3 to hole 1, ");
    EXPECT_EQ(readFile(used / "moves.txt"), "[Moves]\nPuzzle1=Peg 3 to hole 1, \n");
    EXPECT_EQ(fs::exists(program / "moves.txt"), used == program);
  }
}

// Dropping the options' changes takes the settings back to the last kept ones, whatever the
// file says, and leaves the name as the player entered it.
TEST(PlayerProfile, DropsTheSettingsChangedSinceTheyWereKept) {
  TempDir dir;
  writeFile(dir / "trelk.ini", "[Player]\nname=Ann\n[Pegcolor]\npegcolor=4\n");
  PlayerProfile profile(dir.path(), dir / "unused");
  profile.read();
  Settings& settings = profile.settings();
  struct Step {
    const char* name;
    int pegcolor;  // set before the action
    bool sounds;
    bool keep;     // keepSettings, else dropUnkept
    int pegcolorAfter;
    bool soundsAfter;
  } const steps[] = {
      {"dropAfterTheRead", 1, false, false, 4, true},
      {"keep", 5, false, true, 5, false},
      {"dropAfterAKeep", 3, true, false, 5, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    settings.pegcolor = static_cast<std::int16_t>(step.pegcolor);
    settings.sounds = step.sounds;
    settings.playername = std::string("Bo") + step.name;
    if (step.keep)
      profile.keepSettings();
    else
      profile.dropUnkept();
    EXPECT_EQ(settings.pegcolor, step.pegcolorAfter);
    EXPECT_EQ(settings.sounds, step.soundsAfter);
    EXPECT_EQ(settings.playername, std::string("Bo") + step.name);
  }
  EXPECT_EQ(readFile(dir / "trelk.ini"), "[Player]\nname=Ann\n[Pegcolor]\npegcolor=4\n") << "nothing is written";
}

TEST(SettlePlacesData, FolderThatCannotBeMadeIsNamedWithItsReason) {
  TempDir top;
  writeFile(top / "home", "a file where a folder should be");
  const auto probe = [](const fs::path&) { return EROFS; };
  const Places places = settlePlaces(top / "program", top / "home" / "trelk", probe);
  EXPECT_EQ(places.dataDir, top / "home" / "trelk");
  EXPECT_NE(places.problem.find((top / "home" / "trelk").string() + " (" + std::strerror(ENOTDIR) + ")"),
            std::string::npos)
      << places.problem;
}

// Where the single-instance lock and socket go. Before, they lay beside trelk.ini in folders of
// mode 0755, or in /tmp itself, where any user could hold the lock or take the socket's name.
struct RuntimeCase {
  const char* name;
  void (*setup)(const fs::path& top);
  const char* runtimeDir;  // under the test's folder; "run" stays relative; "" for unset
  const char* cacheDir;    // under the test's folder; "" for none
  const char* tempDir;     // under the test's folder; "" for none
  bool otherUser;          // asks for a uid that owns none of the folders
  const char* chosen;      // under the test's folder; "" for none
};
void PrintTo(const RuntimeCase& c, std::ostream* out) { *out << c.name; }

class PrivateRuntimeDir : public testing::TestWithParam<RuntimeCase> {};

TEST_P(PrivateRuntimeDir, ChoosesAFolderNoOtherUserMayEnter) {
  const RuntimeCase& c = GetParam();
  const mode_t mask = ::umask(022);
  TempDir top;
  fs::create_directory(top / "tmp");
  fs::permissions(top / "tmp", fs::perms::all | fs::perms::sticky_bit);
  fs::create_directory(top / "run");
  fs::permissions(top / "run", fs::perms::owner_all);
  c.setup(top.path());
  const uid_t uid = ::geteuid() + (c.otherUser ? 1 : 0);
  const auto under = [&](std::string at) {
    if (at.empty()) return fs::path();
    if (at == "tmp/trelk-UID") at = "tmp/trelk-" + std::to_string(uid);
    return top / at;
  };
  RuntimeRoots roots{std::string_view(c.runtimeDir) == "relative" ? fs::path("run") : under(c.runtimeDir),
                     under(c.cacheDir), under(c.tempDir)};

  const fs::path chosen = privateRuntimeDir(roots, uid);
  EXPECT_EQ(chosen, under(c.chosen));
  EXPECT_NE(chosen, fs::path("/"));
  if (!chosen.empty()) {
    struct stat info {};
    ASSERT_EQ(::lstat(chosen.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, uid);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
  }
  if (std::string_view(c.chosen) == "home/.cache/TAMBLO/trelk") {
    for (const char* made : {"home/.cache", "home/.cache/TAMBLO"}) {
      SCOPED_TRACE(made);
      EXPECT_EQ(fs::status(top / made).permissions(), fs::perms::owner_all) << "every folder made is private";
    }
  }
  EXPECT_EQ(fs::status(top / "tmp").permissions(), fs::perms::all | fs::perms::sticky_bit)
      << "the temp folder is left as it is";
  ::umask(mask);
}

void noSetup(const fs::path&) {}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrivateRuntimeDir,
    testing::Values(
        RuntimeCase{"runtimeDirFirst", noSetup, "run", "home/.cache/TAMBLO/trelk", "tmp", false, "run"},
        RuntimeCase{"runtimeDirOpenToOthersIsPassedOver",
                    [](const fs::path& top) { fs::permissions(top / "run", fs::perms::all); }, "run",
                    "home/.cache/TAMBLO/trelk", "tmp", false, "home/.cache/TAMBLO/trelk"},
        RuntimeCase{"runtimeDirUnset", noSetup, "", "home/.cache/TAMBLO/trelk", "tmp", false,
                    "home/.cache/TAMBLO/trelk"},
        RuntimeCase{"relativeRuntimeDirIgnored", noSetup, "relative", "home/.cache/TAMBLO/trelk", "tmp", false,
                    "home/.cache/TAMBLO/trelk"},
        RuntimeCase{"runtimeDirThatIsALink",
                    [](const fs::path& top) { fs::create_directory_symlink(top / "run", top / "runlink"); },
                    "runlink", "home/.cache/TAMBLO/trelk", "tmp", false, "home/.cache/TAMBLO/trelk"},
        RuntimeCase{"cacheFolderOpenToOthersMadePrivate",
                    [](const fs::path& top) {
                      fs::create_directories(top / "home" / "cache");
                      fs::permissions(top / "home" / "cache", fs::perms::all);
                    },
                    "", "home/cache", "tmp", false, "home/cache"},
        // With no runtime dir and nowhere to write at home, the lock went to /tmp itself.
        RuntimeCase{"regressionNoHomeAPrivateFolderInTmp",
                    [](const fs::path& top) { writeFile(top / "home", "a file where the home should be"); }, "",
                    "home/.cache/TAMBLO/trelk", "tmp", false, "tmp/trelk-UID"},
        RuntimeCase{"tempFolderTakenByALink",
                    [](const fs::path& top) {
                      writeFile(top / "home", "");
                      fs::create_directory(top / "mine");
                      fs::permissions(top / "mine", fs::perms::owner_all);
                      fs::create_directory_symlink(top / "mine", top / "tmp" / ("trelk-" + std::to_string(::geteuid())));
                    },
                    "", "home/.cache/TAMBLO/trelk", "tmp", false, ""},
        RuntimeCase{"everyFolderAnotherUsers", noSetup, "run", "home/.cache/TAMBLO/trelk", "tmp", true, ""},
        RuntimeCase{"nothingAtAllIsNeverTheRoot", noSetup, "", "", "", false, ""}),
    [](const testing::TestParamInfo<RuntimeCase>& info) { return std::string(info.param.name); });

TEST(WhyNotWritable, TriesAndLeavesNothingBehind) {
  TempDir dir;
  writeFile(dir / "file", "x");
  fs::create_directory(dir / "ro");
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
  test::giveToPlayer(dir.path());
  EXPECT_EQ(whyNotWritable(dir.path()), 0);
  EXPECT_EQ(whyNotWritable(dir / "missing"), ENOENT);
  EXPECT_EQ(whyNotWritable(dir / "file"), ENOTDIR);
  EXPECT_EQ(test::asPlayer([&] { return whyNotWritable(dir / "ro"); }), EACCES);
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"file", "ro"}));
  EXPECT_TRUE(fs::is_empty(dir / "ro"));
  fs::permissions(dir / "ro", fs::perms::owner_all);
}

}  // namespace
}  // namespace trelk

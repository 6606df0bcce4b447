// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live, and what happens when the program directory cannot hold them.
#include "store/places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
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

// A small settings table. Rows pass it through c_str(), and since it is a namespace-scope string
// that pointer stays valid for every row. After a copy the data folder's trelk.ini must equal it
// byte for byte.
const std::string kTable = "[Player]\nname=Ann\n[First]\nname=Ann\ntime=00:01:00\ndate=1/2/26\n";

// One row of the settle table. It gives the files and writability the two folders start with. It
// also gives the folder settlePlaces must pick, the data folder's trelk.ini afterwards, and
// whether refusals are reported.
struct Case {
  const char* name;
  const char* programIni;  // nullptr: none; "fifo": a FIFO; "huge": over the cap
  const char* dataIni;     // trelk.ini already in the data folder; nullptr: none
  bool programWritable;
  bool dataWritable;
  bool dataBesideProgram;  // the environment chose the program directory
  const char* usedDir;     // "program" or "data"
  std::string dataIniAfter;  // "" when there is none
  // When set, the row expects the refused folders in the unwritable list, in the order tried. That
  // is the program directory with EROFS alone when data is beside it, and otherwise the program
  // directory with EROFS followed by the data folder with EACCES.
  bool problem;
};
// Makes gtest print the row's name in failure messages rather than a byte dump of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SettlePlaces : public testing::TestWithParam<Case> {};

TEST_P(SettlePlaces, ChoosesCopiesAndTells) {
  const Case& c = GetParam();
  // A 022 mask lets the test owner's created folders come out 0755. The 0700 checks below can then
  // only pass if settlePlaces makes its folders private itself. The old mask is put back at the
  // end.
  const mode_t mask = ::umask(022);  // as a player's session has it
  TempDir top;
  const fs::path program = top / "program";
  // With dataBesideProgram both paths are the same. The probe's first branch then always answers
  // for it, so dataWritable plays no part in such rows.
  const fs::path data = c.dataBesideProgram ? program : top / "home" / "TAMBLO" / "trelk";
  fs::create_directories(program);
  // A null programIni becomes an empty view, so the comparisons need no null check. Empty matches
  // neither special word, and since the pointer is null no file is written either.
  const std::string_view programIni = c.programIni ? c.programIni : "";
  if (programIni == "fifo") {
    // A FIFO stands at the table's path. The row expects no copy of it, so the data folder ends
    // with no trelk.ini.
    ASSERT_EQ(::mkfifo((program / "trelk.ini").c_str(), 0600), 0);
  } else if (programIni == "huge") {
    writeFile(program / "trelk.ini", kTable);
    // resize_file pads the real table with zero bytes to one past kMaxSettingsBytes. Its first
    // lines still parse as a table, so only the size can keep it from being copied.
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
    // The two refusals use different codes, EROFS for the program directory and EACCES for the
    // data folder. This lets the unwritable list show which folder each reason belongs to.
    if (dir == program && !c.programWritable) return EROFS;
    if (dir == data && !c.dataWritable) return EACCES;
    // Any folder the row does not refuse gets the real check, so the writable rows depend on the
    // temp folder really being writable.
    return whyNotWritable(dir);
  };

  // settlePlaces uses the probe in place of whyNotWritable. It decides the folder, may make the
  // data folder and copy the program's table into it, and records each folder it refused with its
  // reason.
  const Places places = settlePlaces(program, data, probe);
  EXPECT_EQ(places.dataDir, std::string_view(c.usedDir) == "program" ? program : data);
  // A missing file reads as the empty string, which the rows use for none. For example, the
  // read-only program row expects kTable here because the table was copied, while the
  // nowhere-to-write rows expect no copy.
  EXPECT_EQ(fs::exists(data / "trelk.ini") ? readFile(data / "trelk.ini") : "", c.dataIniAfter);
  using Tried = std::vector<std::pair<fs::path, int>>;
  // A row without a problem must report nothing refused, even where the program directory was
  // passed over for the data folder.
  if (!c.problem) {
    EXPECT_EQ(places.unwritable, Tried{});
  } else if (c.dataBesideProgram) {
    EXPECT_EQ(places.unwritable, (Tried{{program, EROFS}}));
  } else {
    EXPECT_EQ(places.unwritable, (Tried{{program, EROFS}, {data, EACCES}}));
  }
  // The probe only pretends a folder refuses writes. The data folder can still really be made, and
  // it must exist even in the rows where nothing can be saved.
  if (!c.dataBesideProgram) {
    EXPECT_TRUE(fs::is_directory(data)) << "the data folder is made";
  }
  // Only when the test put no file in the data folder are all three levels under top made by
  // settlePlaces. With the 022 mask, each must still be exactly 0700.
  if (!c.dataBesideProgram && !c.dataIni) {
    // The folders the game made were 0755: another user could open and lock the files in them.
    for (const fs::path& made : {top / "home", top / "home" / "TAMBLO", data}) {
      SCOPED_TRACE(made.string());
      EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
  }
  // When the program directory holds the data, nothing may appear under top/home. The user data
  // folder that is not used must not be made.
  EXPECT_EQ(fs::exists(top / "home"), !c.dataBesideProgram) << "nothing is made for files beside the program";
  ::umask(mask);
}

// When neither folder takes writes, the choice follows the files. The program's table is read if
// the data folder has none. The data folder's own file is kept if it has one. With no file
// anywhere, the data folder is used. Each row's name is also its gtest parameter name.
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
  // The three ways settling ends: program directory used, data folder used with a copy, or program
  // directory used with nothing saved.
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
    // Every row gets a fresh temp tree, so no row sees another's copied table or move log.
    TempDir top;
    const fs::path program = top / "program";
    const fs::path userData = top / "home" / "TAMBLO" / "trelk";
    fs::create_directories(program);
    // The program table also carries pegcolor and sounds. In the copy row these reach the data
    // folder only through the copy, so the reads below show the whole table was copied.
    writeFile(program / "trelk.ini", kTable + "[Pegcolor]\npegcolor=4\n[Sounds]\nsounds=False\n");
    const auto probe = [&](const fs::path& dir) {
      if (dir == program && !c.programWritable) return EROFS;
      if (dir == userData && !c.dataWritable) return EACCES;
      return whyNotWritable(dir);
    };

    // The constructor settles the places with the probe but reads nothing. The default name
    // checked below is still in place until read().
    PlayerProfile profile(program, userData, probe);
    const fs::path used = std::string_view(c.usedDir) == "program" ? program : userData;
    EXPECT_EQ(profile.dataDir(), used);
    EXPECT_EQ(profile.settingsFile(), used / "trelk.ini");
    // The store's ini path is the profile's settings file, so reads and writes through the store
    // reach the one chosen file.
    EXPECT_EQ(profile.ini().inipath(), profile.settingsFile());
    // nothingSaved reports whether settling ended with folders refused, which matches the row's
    // problem flag.
    EXPECT_EQ(profile.nothingSaved(), c.problem);
    EXPECT_EQ(profile.settings().playername, "Player") << "nothing is read before read()";

    profile.read();
    EXPECT_EQ(profile.settings().playername, "Ann");
    EXPECT_EQ(profile.settings().pegcolor, 4);
    EXPECT_FALSE(profile.settings().sounds);
    // indicators is absent from the file, so after read() it keeps its default of true.
    EXPECT_TRUE(profile.settings().indicators);

    // The move log goes to the same folder as a [Moves] section keyed by puzzle. moves.txt may
    // appear in the program directory only when that directory is the one used.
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
  // The temp dir is writable and given as the program directory, so settling stays there and the
  // second path is never made.
  PlayerProfile profile(dir.path(), dir / "unused");
  profile.read();
  // A reference into the profile, so the edits each step makes are the ones keepSettings and
  // dropUnkept act on.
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
  // After read(), the kept state is pegcolor 4 from the file and sounds at its default true.
  // Setting 1 and false, then dropping, gives back 4 and true. Keeping 5 and false makes that the
  // kept state, so the drop after setting 3 and true gives back 5 and false.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    settings.pegcolor = static_cast<std::int16_t>(step.pegcolor);
    settings.sounds = step.sounds;
    // The name changes in every step and must survive dropUnkept unchanged, so it is not part of
    // what is kept or dropped.
    settings.playername = std::string("Bo") + step.name;
    if (step.keep)
      profile.keepSettings();
    else
      profile.dropUnkept();
    EXPECT_EQ(settings.pegcolor, step.pegcolorAfter);
    EXPECT_EQ(settings.sounds, step.soundsAfter);
    EXPECT_EQ(settings.playername, std::string("Bo") + step.name);
  }
  // Neither keepSettings nor dropUnkept writes. After all three steps the file still holds
  // pegcolor 4 as first written.
  EXPECT_EQ(readFile(dir / "trelk.ini"), "[Player]\nname=Ann\n[Pegcolor]\npegcolor=4\n") << "nothing is written";
}

// A plain file at top/home means the data folder cannot be made under it. The probe refuses every
// folder with EROFS, yet the data folder is reported with ENOTDIR, the reason making it failed. It
// is still named as the data folder.
TEST(SettlePlacesData, FolderThatCannotBeMadeIsNamedWithItsReason) {
  TempDir top;
  fs::create_directory(top / "program");
  writeFile(top / "home", "a file where a folder should be");
  const auto probe = [](const fs::path&) { return EROFS; };
  const Places places = settlePlaces(top / "program", top / "home" / "trelk", probe);
  EXPECT_EQ(places.dataDir, top / "home" / "trelk");
  EXPECT_EQ(places.unwritable, (std::vector<std::pair<fs::path, int>>{{top / "program", EROFS},
                                                                      {top / "home" / "trelk", ENOTDIR}}));
}

// A data folder that another user may change: they could swap trelk.ini for a link to another
// file of the player's, which the next write would replace. Before, any folder was used.
struct SharedCase {
  const char* name;
  const char* dataDir;  // under the test's folder
  void (*setup)(const fs::path& top);
  bool needsRoot;
};
void PrintTo(const SharedCase& c, std::ostream* out) { *out << c.name; }

class SharedDataFolder : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedDataFolder, RegressionIsNeverWritten) {
  const SharedCase& c = GetParam();
  // Handing a folder to another owner with chown needs root, so those rows are skipped otherwise.
  if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can make a folder another user's";
  const mode_t mask = ::umask(022);
  TempDir top;
  // notes.txt stands for another of the player's files. If any write followed the planted
  // trelk.ini link, these bytes would change.
  writeFile(top / "notes.txt", "the player's own notes");
  c.setup(top.path());
  const fs::path data = top / c.dataDir;
  // The link is planted only where setup made the folder. In the row below a shared folder the
  // data folder does not exist, and it must stay unmade.
  if (fs::is_directory(data)) fs::create_symlink(top / "notes.txt", data / "trelk.ini");

  // With an empty program path only the data folder is tried, so the unwritable list holds exactly
  // one entry.
  PlayerProfile profile("", data);
  EXPECT_TRUE(profile.nothingSaved());
  EXPECT_EQ(profile.places().unwritable, (std::vector<std::pair<fs::path, int>>{{data, kNotPrivate}}));
  profile.read();
  // Even after read(), a store through the settled ini must refuse with 0. The folder was judged
  // not private, so nothing may be written there.
  EXPECT_EQ(profile.ini().storeini("Player", "name", "Eve"), 0);
  profile.moveLog().writeMoves("Puzzle1", "Peg 3 to hole 1, ");
  EXPECT_EQ(readFile(top / "notes.txt"), "the player's own notes");
  // The move log must not make moves.txt in the refused folder either.
  EXPECT_FALSE(fs::exists(data / "moves.txt"));
  ::umask(mask);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SharedDataFolder,
    testing::Values(
        SharedCase{"anotherUsersFolder", "share/TAMBLO/trelk",
                   [](const fs::path& top) {
                     // Both new levels are made writable by all and handed with chown to an owner
                     // id other than the test's.
                     fs::create_directories(top / "share" / "TAMBLO" / "trelk");
                     for (const char* made : {"share/TAMBLO", "share/TAMBLO/trelk"}) {
                       fs::permissions(top / made, fs::perms::all);
                       EXPECT_EQ(::chown((top / made).c_str(), 65533, 65533), 0);
                     }
                   },
                   true},
        SharedCase{"ownFolderOthersMayWriteIn", "share/TAMBLO/trelk",
                   [](const fs::path& top) {
                     fs::create_directories(top / "share" / "TAMBLO" / "trelk");
                     // The player's own folder, but with mode 0777, so any user could add, remove
                     // or rename entries in it.
                     fs::permissions(top / "share" / "TAMBLO" / "trelk", fs::perms::all);
                   },
                   false},
        SharedCase{"belowAFolderOthersMayWriteIn", "shared/TAMBLO/trelk",
                   [](const fs::path& top) {
                     // Only the parent is opened to all. The data folder below it is left unmade,
                     // so settling must refuse to create it there.
                     fs::create_directories(top / "shared");
                     fs::permissions(top / "shared", fs::perms::all);
                   },
                   false}),
    [](const testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.name); });

TEST(MakePrivateDirs, MakesNothingBelowAFolderOthersMayChange) {
  TempDir top;
  fs::create_directories(top / "shared");
  fs::permissions(top / "shared", fs::perms::all);
  fs::create_directories(top / "sticky");
  fs::permissions(top / "sticky", fs::perms::all | fs::perms::sticky_bit);
  // An existing ancestor that others may write in, with no sticky bit, gives kNotPrivate. Nothing
  // is made, not even the first level a.
  EXPECT_EQ(makePrivateDirs(top / "shared" / "a" / "b", ::geteuid()), kNotPrivate);
  EXPECT_FALSE(fs::exists(top / "shared" / "a"));
  // In a sticky folder other users cannot remove or rename entries they do not own. Building below
  // it is therefore accepted, and the made levels are 0700.
  EXPECT_EQ(makePrivateDirs(top / "sticky" / "a" / "b", ::geteuid()), 0) << "a sticky folder keeps what is ours";
  EXPECT_EQ(fs::status(top / "sticky" / "a" / "b").permissions(), fs::perms::owner_all);
  // A relative path is refused with EINVAL rather than resolved against the current directory.
  EXPECT_EQ(makePrivateDirs("relative/folder", ::geteuid()), EINVAL) << "never made in the current directory";
}

// One path state for whyNotSafe. setup makes top/at as a folder, a file, a link or nothing. The
// third argument is passed as own, and expected is the code the check must give.
struct SafeCase {
  const char* name;
  void (*setup)(const fs::path& top);  // makes top/"at"
  bool own;
  int expected;
};
void PrintTo(const SafeCase& c, std::ostream* out) { *out << c.name; }

class WhyNotSafe : public testing::TestWithParam<SafeCase> {};

TEST_P(WhyNotSafe, AcceptsOnlyWhatNoOtherUserCanChange) {
  const SafeCase& c = GetParam();
  TempDir top;
  c.setup(top.path());
  // The path checked is always top/at, and the uid is this process's. The rows change only what
  // lies at and above that path.
  EXPECT_EQ(whyNotSafe(top / "at", ::geteuid(), c.own), c.expected);
}

// Creates the folder and any missing parents, then sets the last level's mode exactly. The parents
// keep whatever mode creation gave them.
void makeDir(const fs::path& at, fs::perms perms) {
  fs::create_directories(at);
  fs::permissions(at, perms);
}

// Others may read and enter, but group or others may not write. A sticky folder is refused as the
// place itself but accepted as an ancestor. A missing path or a plain file gives its errno.
INSTANTIATE_TEST_SUITE_P(
    Rows, WhyNotSafe,
    testing::Values(
        SafeCase{"private", [](const fs::path& top) { makeDir(top / "at", fs::perms::owner_all); }, true, 0},
        SafeCase{"othersMayEnter",
                 [](const fs::path& top) {
                   // 0705: others may list and enter but not write, which still gives 0.
                   makeDir(top / "at", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
                 },
                 true, 0},
        SafeCase{"othersMayWrite", [](const fs::path& top) { makeDir(top / "at", fs::perms::all); }, true, kNotPrivate},
        SafeCase{"groupMayWrite",
                 [](const fs::path& top) { makeDir(top / "at", fs::perms::owner_all | fs::perms::group_all); }, false,
                 kNotPrivate},
        SafeCase{"stickyItselfIsNoPlaceOfOurs",
                 [](const fs::path& top) { makeDir(top / "at", fs::perms::all | fs::perms::sticky_bit); }, false,
                 kNotPrivate},
        SafeCase{"belowAFolderOthersMayWrite",
                 [](const fs::path& top) {
                   makeDir(top / "open", fs::perms::all);
                   makeDir(top / "open" / "mine", fs::perms::owner_all);
                   // top/at is a link to a 0700 folder whose parent is writable by all. The check
                   // looks above the link's target, so this gives kNotPrivate even though mine
                   // itself is private.
                   fs::create_directory_symlink(top / "open" / "mine", top / "at");
                 },
                 true, kNotPrivate},
        SafeCase{"belowAStickyFolder",
                 [](const fs::path& top) {
                   makeDir(top / "tmp", fs::perms::all | fs::perms::sticky_bit);
                   makeDir(top / "tmp" / "mine", fs::perms::owner_all);
                   // The same link shape with a sticky parent, as a temp folder has, is accepted.
                   fs::create_directory_symlink(top / "tmp" / "mine", top / "at");
                 },
                 true, 0},
        SafeCase{"anotherUsersFolder",
                 [](const fs::path& top) {
                   makeDir(top / "at", fs::perms::owner_all);
                   if (::geteuid() == 0) {
                     // The folder is private in mode but handed to another owner id, so with own
                     // false it must be refused.
                     EXPECT_EQ(::chown((top / "at").c_str(), 65533, 65533), 0);
                   } else {
                     GTEST_SKIP() << "only root can make a folder another user's";
                   }
                 },
                 false, kNotPrivate},
        SafeCase{"missing", [](const fs::path&) {}, true, ENOENT},
        SafeCase{"aFile", [](const fs::path& top) { writeFile(top / "at", ""); }, true, ENOTDIR}),
    [](const testing::TestParamInfo<SafeCase>& info) { return std::string(info.param.name); });

// A relative path is refused with EINVAL, as makePrivateDirs refuses one.
TEST(WhyNotSafe, RefusesARelativePath) { EXPECT_EQ(whyNotSafe("at", ::geteuid(), false), EINVAL); }

// XDG_DATA_HOME=games-data stored the files under whatever folder the game was started from,
// so the name and best times vanished when it was started from elsewhere.
struct FoldersCase {
  const char* name;
  std::map<std::string, std::string> environment;
  // The second argument to userFolders. The rows show it is used as the home when HOME is empty or
  // not absolute.
  const char* homeOfUser;
  UserFolders expected;
};
void PrintTo(const FoldersCase& c, std::ostream* out) { *out << c.name; }

class UserFoldersTest : public testing::TestWithParam<FoldersCase> {};

TEST_P(UserFoldersTest, IgnoreWhatIsNotAnAbsolutePath) {
  const FoldersCase& c = GetParam();
  // The lookup lambda stands in for the environment. A missing name gives nullopt, which is
  // distinct from a present empty string.
  const UserFolders folders = userFolders(
      [&](const char* name) -> std::optional<std::string> {
        const auto it = c.environment.find(name);
        return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
      },
      c.homeOfUser);
  EXPECT_EQ(folders.dataHome, c.expected.dataHome);
  EXPECT_EQ(folders.cacheHome, c.expected.cacheHome);
  EXPECT_EQ(folders.runtimeDir, c.expected.runtimeDir);
}

// A trailing slash is dropped, so /d/ gives /d. XDG values that are unset, empty or relative give
// way to HOME/.local/share and HOME/.cache. An empty or relative HOME gives way to the user's
// home, so HOME=home with /p gives /p/.local/share. The runtime dir has no fallback. Without any
// absolute home, all three are empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, UserFoldersTest,
    testing::Values(
        FoldersCase{"allSet",
                    {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d/"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_RUNTIME_DIR", "/r"}},
                    "/p",
                    {"/d", "/c", "/r"}},
        FoldersCase{"fromHome", {{"HOME", "/h"}}, "/p", {"/h/.local/share", "/h/.cache", ""}},
        FoldersCase{"regressionRelativeDataHomeIgnored",
                    {{"HOME", "/h"}, {"XDG_DATA_HOME", "games-data"}, {"XDG_CACHE_HOME", "./c"}},
                    "/p",
                    {"/h/.local/share", "/h/.cache", ""}},
        FoldersCase{"relativeHomeTakesTheUsersHome", {{"HOME", "home"}}, "/p", {"/p/.local/share", "/p/.cache", ""}},
        FoldersCase{"emptyValuesIgnored",
                    {{"HOME", ""}, {"XDG_DATA_HOME", ""}, {"XDG_RUNTIME_DIR", ""}},
                    "/p",
                    {"/p/.local/share", "/p/.cache", ""}},
        FoldersCase{"relativeRuntimeDirIgnored", {{"HOME", "/h"}, {"XDG_RUNTIME_DIR", "run"}}, "", {"/h/.local/share", "/h/.cache", ""}},
        FoldersCase{"noHomeAnywhere", {}, "", {"", "", ""}},
        FoldersCase{"relativeHomeAndNoUsersHome", {{"HOME", "."}}, "relative", {"", "", ""}}),
    [](const testing::TestParamInfo<FoldersCase>& info) { return std::string(info.param.name); });

// Which folders a program reads its own files from. A portable copy in a shared folder took a
// data folder that another user could plant beside it for an install.
struct GameCase {
  const char* name;
  void (*setup)(const fs::path& top);
  const char* executable;  // under the test's folder; "" for none
  const char* data;        // expected, under the test's folder; "" for none
  const char* library;
  bool installed;
};
void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

class GameFoldersTest : public testing::TestWithParam<GameCase> {};

TEST_P(GameFoldersTest, AreTheInstallsOnlyWhenNoOtherUserCouldHaveMadeThem) {
  const GameCase& c = GetParam();
  const mode_t mask = ::umask(022);
  TempDir top;
  c.setup(top.path());
  // An empty name stays an empty path, so a none in the row compares equal to what gameFolders
  // gives for no folder.
  const auto under = [&](std::string_view at) { return at.empty() ? fs::path() : top / at; };
  // The install folders are given relative to the executable's folder. games/trelk resolves
  // ../share/trelk to top/share/trelk and ../lib/trelk to top/lib/trelk.
  const GameFolders folders = gameFolders(under(c.executable), "../share/trelk", "../lib/trelk", ::geteuid());
  // The program folder is the executable's parent. For an empty executable that is the empty path.
  EXPECT_EQ(folders.program, under(c.executable).parent_path());
  EXPECT_EQ(folders.data, under(c.data));
  EXPECT_EQ(folders.library, under(c.library));
  EXPECT_EQ(folders.installed, c.installed);
  ::umask(mask);
}

// Where the install's data folder is missing, data and library both fall back to the executable's
// folder, as in the build tree. A found data folder makes an install even without a library, which
// is then empty. In the shared tmp row, install folders that any user may write are ignored. Data
// falls back to tmp and the library is empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameFoldersTest,
    testing::Values(
        GameCase{"buildTree", [](const fs::path& top) { fs::create_directories(top / "build"); }, "build/trelk",
                 "build", "build", false},
        GameCase{"installed",
                 [](const fs::path& top) {
                   for (const char* made : {"games", "share/trelk", "lib/trelk"}) fs::create_directories(top / made);
                 },
                 "games/trelk", "share/trelk", "lib/trelk", true},
        GameCase{"installedWithoutItsLibrary",
                 [](const fs::path& top) {
                   for (const char* made : {"bin", "share/trelk"}) fs::create_directories(top / made);
                 },
                 "bin/trelk", "share/trelk", "", true},
        GameCase{"regressionACopyInASharedFolderTakesNoPlantedFolder",
                 [](const fs::path& top) {
                   makeDir(top / "tmp", fs::perms::all | fs::perms::sticky_bit);
                   makeDir(top / "share" / "trelk", fs::perms::all);
                   makeDir(top / "lib" / "trelk", fs::perms::all);
                 },
                 "tmp/trelk", "tmp", "", false},
        GameCase{"noExecutable", [](const fs::path&) {}, "", "", "", false}),
    [](const testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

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
  // Every row starts with a sticky, world-writable tmp and a private run folder. Rows then change
  // only what differs through setup.
  fs::create_directory(top / "tmp");
  fs::permissions(top / "tmp", fs::perms::all | fs::perms::sticky_bit);
  fs::create_directory(top / "run");
  fs::permissions(top / "run", fs::perms::owner_all);
  c.setup(top.path());
  // One more than the effective uid owns none of the test's folders, and needs no root to ask for.
  const uid_t uid = ::geteuid() + (c.otherUser ? 1 : 0);
  const auto under = [&](std::string at) {
    if (at.empty()) return fs::path();
    // The word tmp/trelk-UID stands for the per-user temp folder, named with the uid being asked
    // for.
    if (at == "tmp/trelk-UID") at = "tmp/trelk-" + std::to_string(uid);
    return top / at;
  };
  // The word relative is passed as the bare relative path run. Every other non-empty word becomes
  // a path under top.
  RuntimeRoots roots{std::string_view(c.runtimeDir) == "relative" ? fs::path("run") : under(c.runtimeDir),
                     under(c.cacheDir), under(c.tempDir)};

  const fs::path chosen = privateRuntimeDir(roots, uid);
  EXPECT_EQ(chosen, under(c.chosen));
  // With every root empty, the answer must be the empty path, never the root directory.
  EXPECT_NE(chosen, fs::path("/"));
  if (!chosen.empty()) {
    struct stat info {};
    // lstat is used so that a link at the chosen path is seen as a link and fails the directory
    // check. The folder itself must belong to the uid and have mode exactly 0700.
    ASSERT_EQ(::lstat(chosen.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, uid);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
  }
  // Only the rows choosing home/.cache/TAMBLO/trelk have privateRuntimeDir make the .cache and
  // TAMBLO levels. Only there are those levels checked to be 0700 too.
  if (std::string_view(c.chosen) == "home/.cache/TAMBLO/trelk") {
    for (const char* made : {"home/.cache", "home/.cache/TAMBLO"}) {
      SCOPED_TRACE(made);
      EXPECT_EQ(fs::status(top / made).permissions(), fs::perms::owner_all) << "every folder made is private";
    }
  }
  // Making tmp/trelk-<uid> must not change the mode of tmp itself.
  EXPECT_EQ(fs::status(top / "tmp").permissions(), fs::perms::all | fs::perms::sticky_bit)
      << "the temp folder is left as it is";
  ::umask(mask);
}

void noSetup(const fs::path&) {}

// The runtime dir is taken if it is absolute, not a link, private and the uid's own. Otherwise the
// cache folder is taken, made or narrowed to 0700, unless a folder above it is open to others.
// Otherwise a trelk-<uid> folder in the temp folder is used. Otherwise nothing is chosen.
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
        // A stranger's open folder above the cache folder let them swap it for one of theirs.
        RuntimeCase{"regressionCacheFolderBelowAFolderOthersMayWrite",
                    [](const fs::path& top) {
                      // The cache folder would be made below this 0777 folder, so the row falls
                      // through to the temp folder.
                      fs::create_directories(top / "shared");
                      fs::permissions(top / "shared", fs::perms::all);
                    },
                    "", "shared/TAMBLO/trelk", "tmp", false, "tmp/trelk-UID"},
        RuntimeCase{"cacheFolderOpenToOthersMadePrivate",
                    [](const fs::path& top) {
                      // The cache folder exists and is the test's own but open to all. It is still
                      // chosen, and the mode check above shows it is narrowed to 0700.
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
                      // An empty file where home should be stops the cache folder from being made.
                      writeFile(top / "home", "");
                      fs::create_directory(top / "mine");
                      fs::permissions(top / "mine", fs::perms::owner_all);
                      // The per-user temp name is taken ahead of time by a link, even one to a
                      // private folder of the test's own. The link is not followed and nothing is
                      // chosen.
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
  // ro becomes 0505: readable and enterable, but not writable by anyone who goes by the mode.
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
  // The tree is handed to the player, and ro is checked through asPlayer. As the settle test
  // notes, root writes through permission bits, so only the player gets EACCES.
  test::giveToPlayer(dir.path());
  EXPECT_EQ(whyNotWritable(dir.path()), 0);
  EXPECT_EQ(whyNotWritable(dir / "missing"), ENOENT);
  EXPECT_EQ(whyNotWritable(dir / "file"), ENOTDIR);
  EXPECT_EQ(test::asPlayer([&] { return whyNotWritable(dir / "ro"); }), EACCES);
  // whyNotWritable finds its answer by trying, yet the folder still lists only the two entries the
  // test made. Whatever it tried to make is gone.
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"file", "ro"}));
  EXPECT_TRUE(fs::is_empty(dir / "ro"));
  fs::permissions(dir / "ro", fs::perms::owner_all);
}

}  // namespace
}  // namespace trelk

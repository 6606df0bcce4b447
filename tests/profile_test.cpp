// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file format: what reads give and what writes leave in the file, byte for byte.
#include "store/profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "store/inimod.h"
#include "store/movelogfile.h"
#include "store/readfile.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
using namespace std::literals;

// One read of a settings file through profileRead. The default passed is always dflt, so the rows
// can tell a found empty value from a missing one.
struct ReadCase {
  const char* name;
  std::string file;  // "missing": no file at all
  const char* section;
  const char* key;
  std::string expected;  // with the default "dflt"
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, GivesTheValue) {
  const ReadCase& c = GetParam();
  TempDir dir;
  // The word missing writes no file, so profileRead sees no file at all.
  if (c.file != "missing") writeFile(dir / "trelk.ini", c.file);
  // Section and key names match with letter case ignored after trimming both sides. A found key
  // gives its value trimmed, even an empty one. Only a missing file, section or key gives the
  // default.
  EXPECT_EQ(profileRead(dir / "trelk.ini", c.section, c.key, "dflt"), c.expected);
}

// A 600-byte value, which the longValueWhole row expects back whole, with no cut.
const std::string k600(600, 'x');

// LF, CRLF and lone CR each end a line, and CR LF counts as one line end. The first of duplicate
// keys and sections wins. A byte-order mark is skipped. A name ends at its first "]". Bytes that
// are not valid UTF-8 are read as Windows-1252 and converted, so the single byte E9 becomes C3 A9.
// Overlong or cut-off sequences are converted byte by byte the same way.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileRead,
    testing::Values(
        ReadCase{"plain", "[Player]\nname=Al\n", "Player", "name", "Al"},
        ReadCase{"namesIgnoreLetterCase", "[PLAYER]\nNaMe=Al\n", "player", "NAME", "Al"},
        ReadCase{"namesAndValueTrimmed", "  [ Player ]  \n \t name \t=  Al Bo \t\n", "Player", "name", "Al Bo"},
        ReadCase{"calledNamesTrimmed", "[Player]\nname=Al\n", " Player ", "name ", "Al"},
        ReadCase{"emptyValueIsNotTheDefault", "[Player]\nname=\n", "Player", "name", ""},
        ReadCase{"blankValueIsEmpty", "[Player]\nname=   \n", "Player", "name", ""},
        ReadCase{"missingKey", "[Player]\nage=3\n", "Player", "name", "dflt"},
        ReadCase{"missingSection", "[ID]\nname=Al\n", "Player", "name", "dflt"},
        ReadCase{"missingFile", "missing", "Player", "name", "dflt"},
        ReadCase{"emptyFile", "", "Player", "name", "dflt"},
        ReadCase{"valueAfterFirstEquals", "[Player]\nname=a=b=c\n", "Player", "name", "a=b=c"},
        ReadCase{"longValueWhole", "[Player]\nname=" + k600 + "\n", "Player", "name", k600},
        ReadCase{"lastLineWithoutLineEnd", "[Player]\nname=Al", "Player", "name", "Al"},
        ReadCase{"crlf", "[Player]\r\nname=Al\r\n[ID]\r\nID=True\r\n", "ID", "ID", "True"},
        // A lone CR at the end of the file stayed in the value, so "4\r" read as no colour.
        ReadCase{"regressionLoneCrAtTheEnd", "[Pegcolor]\npegcolor=4\r", "Pegcolor", "pegcolor", "4"},
        // CR-only line ends read the whole file as one line, and every key as missing.
        ReadCase{"regressionCrOnly", "[Player]\rname=Al\r[ID]\rID=True\r", "ID", "ID", "True"},
        ReadCase{"mixedLineEnds", "[Player]\r\nname=Al\r[ID]\nID=0\r\n", "ID", "ID", "0"},
        ReadCase{"crLfIsOneLineEnd", "[Player]\r\n\r\nname=Al\r\n", "Player", "name", "Al"},
        // A section line with a note after its "]" was not seen as a section.
        ReadCase{"regressionNoteAfterSection", "[Sounds] ; cues\nsounds=False\n", "Sounds", "sounds", "False"},
        ReadCase{"sectionNameEndsAtFirstBracket", "[a]b]\nk=1\n", "a", "k", "1"},
        ReadCase{"sectionNameUpToFirstBracketOnly", "[a]b]\nk=1\n", "a]b", "k", "dflt"},
        ReadCase{"byteOrderMark", "\xEF\xBB\xBF[Player]\nname=Al\n", "Player", "name", "Al"},
        ReadCase{"utf8Kept", "[Player]\nname=Jos\xC3\xA9\n", "Player", "name", "Jos\xC3\xA9"},
        ReadCase{"windows1252ToUtf8", "[Player]\nname=Jos\xE9 \x80\x9F\n", "Player", "name", "Jos\xC3\xA9 \xE2\x82\xAC\xC5\xB8"},
        ReadCase{"windows1252UnusedByte", "[Player]\nname=a\x81z\n", "Player", "name", "a\xC2\x81z"},
        ReadCase{"overlongUtf8Is1252", "[Player]\nname=\xC0\xAF\n", "Player", "name", "\xC3\x80\xC2\xAF"},
        ReadCase{"truncatedUtf8Is1252", "[Player]\nname=\xE2\x82\n", "Player", "name", "\xC3\xA2\xE2\x80\x9A"},
        ReadCase{"windows1252SectionName", "[Caf\xE9]\nname=Al\n", "Caf\xC3\xA9", "name", "Al"},
        ReadCase{"windows1252NameGiven", "[Caf\xE9]\nname=Al\n", "Caf\xE9", "name", "Al"},
        ReadCase{"keyBeforeAnySectionIgnored", "name=Al\n[Player]\n", "Player", "name", "dflt"},
        ReadCase{"otherLinesIgnored", "[Player]\n; note\njunk\n[broken\nname=Al\n", "Player", "name", "Al"},
        ReadCase{"keyOfNextSectionNotTaken", "[Player]\n[ID]\nname=Al\n", "Player", "name", "dflt"},
        ReadCase{"firstDuplicateKeyWins", "[Player]\nname=Al\nname=Bo\n", "Player", "name", "Al"},
        ReadCase{"firstDuplicateSectionWins", "[Player]\nname=Al\n[player]\nname=Bo\n", "Player", "name", "Al"},
        ReadCase{"keyInLaterDuplicateSection", "[Player]\nage=3\n[ID]\n[Player]\nname=Bo\n", "Player", "name", "Bo"},
        ReadCase{"nulKeptForTheCaller", "[Player]\nname=Al\0Bo\n"s, "Player", "name", "Al\0Bo"s},
        // The lines of a section of another name are passed over to the next "[" that opens a line.
        ReadCase{"bracketInAValueOfAnotherSection", "[Junk]\na=[Player]\nname=Bo\n[Player]\nname=Al\n", "Player",
                 "name", "Al"},
        ReadCase{"bracketMidLineOpensNoSection", "[Junk]\nx [Player]\nname=Bo\n", "Player", "name", "dflt"},
        ReadCase{"sectionAfterBlanksBehindOtherLines", "[Junk]\nx=1\n \t[Player]\nname=Al\n", "Player", "name", "Al"},
        ReadCase{"sectionAfterACrBehindOtherLines", "[Junk]\rx=[y\r[Player]\rname=Al\r", "Player", "name", "Al"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// One write through profileWrite. It gives the file before, the section, key and value written,
// and the exact bytes expected after.
struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  std::string_view section;
  std::string_view key;
  std::string_view value;
  const char* after;  // the file after the write; before itself when refused
  // The row's expected result, compared below only as zero against non-zero.
  int result;
};
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, LeavesTheFile) {
  const WriteCase& c = GetParam();
  TempDir dir;
  const auto path = dir / "trelk.ini";
  if (c.before) writeFile(path, c.before);
  // Refused writes give 0. Successful ones are only required to be non-zero here.
  EXPECT_EQ(profileWrite(path, c.section, c.key, c.value) != 0, c.result != 0);
  if (c.after) {
    EXPECT_EQ(readFile(path), c.after);
    // Whether the write was made or refused, trelk.ini must be the only entry left. Any temp file
    // used for the write is gone.
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"trelk.ini"}) << "no temp file is left";
  } else {
    // A refused write with no file before creates nothing, not even an empty trelk.ini.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

// A replaced value goes on the key's own line. The key text and spacing before "=" are kept and
// the value follows "=" exactly as given, so "  NAME = Al  " becomes "  NAME =Bob". A new key goes
// after the section's last non-blank line and a new section at the end. Both use the first line's
// ending, adding one to an unended last line. CR, LF or NUL in a value, "=" in a key, and "]" in a
// section are refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileWrite,
    testing::Values(
        WriteCase{"createsFile", nullptr, "Player", "name", "Bob", "[Player]\nname=Bob\n", 1},
        WriteCase{"replacesOnItsLine", "[Player]\nname=Al\n[ID]\nID=True\n", "Player", "name", "Bob",
                  "[Player]\nname=Bob\n[ID]\nID=True\n", 1},
        WriteCase{"keepsKeyAsInFile", "[PLAYER]\n  NAME = Al  \n", "Player", "name", "Bob", "[PLAYER]\n  NAME =Bob\n", 1},
        WriteCase{"valueExactlyAsGiven", "[Player]\nname=Al\n", "Player", "name", "  Bob  ", "[Player]\nname=  Bob  \n", 1},
        WriteCase{"addsKeyAfterSectionsLastLine", "[Player]\nname=Al\n\n[ID]\nID=True\n", "Player", "age", "3",
                  "[Player]\nname=Al\nage=3\n\n[ID]\nID=True\n", 1},
        WriteCase{"addsKeyToEmptySection", "[Player]\n[ID]\n", "player", "Name", "Bob", "[Player]\nName=Bob\n[ID]\n", 1},
        WriteCase{"addsSectionAtEnd", "[ID]\nID=True\n\n", "Player", "name", "Bob", "[ID]\nID=True\n\n[Player]\nname=Bob\n", 1},
        WriteCase{"lastLineWithoutLineEnd", "[ID]\nID=True", "Player", "name", "Bob", "[ID]\nID=True\n[Player]\nname=Bob\n", 1},
        WriteCase{"sectionEndsWithoutLineEnd", "[Player]\nname=Al", "Player", "age", "3", "[Player]\nname=Al\nage=3\n", 1},
        WriteCase{"replacesOnLastLineWithoutLineEnd", "[Player]\nname=Al", "Player", "name", "Bob", "[Player]\nname=Bob", 1},
        WriteCase{"crlfReplace", "[Player]\r\nname=Al\r\n", "Player", "name", "Bob", "[Player]\r\nname=Bob\r\n", 1},
        WriteCase{"crlfAddKey", "[Player]\r\nname=Al\r\n", "Player", "age", "3", "[Player]\r\nname=Al\r\nage=3\r\n", 1},
        WriteCase{"crlfAddSection", "[ID]\r\nID=1", "Player", "name", "Bob", "[ID]\r\nID=1\r\n[Player]\r\nname=Bob\r\n", 1},
        // The value's lone CR was not seen as a line end, so the 4 was never found to replace.
        WriteCase{"regressionLoneCrAtTheEndReplaced", "[Pegcolor]\npegcolor=4\r", "Pegcolor", "pegcolor", "5",
                  "[Pegcolor]\npegcolor=5\r", 1},
        WriteCase{"loneCrAtTheEndThenNewSection", "[ID]\r\nID=1\r", "Player", "name", "Bob",
                  "[ID]\r\nID=1\r[Player]\r\nname=Bob\r\n", 1},
        // A CR-only file was one line, so every write appended to it with LF.
        WriteCase{"regressionCrOnlyAddKey", "[Player]\rname=Al\r[ID]\rID=1\r", "Player", "age", "3",
                  "[Player]\rname=Al\rage=3\r[ID]\rID=1\r", 1},
        WriteCase{"crOnlyAddSection", "[ID]\rID=1", "Player", "name", "Bob", "[ID]\rID=1\r[Player]\rname=Bob\r", 1},
        WriteCase{"crOnlyReplace", "[Player]\rname=Al\r", "Player", "name", "Bob", "[Player]\rname=Bob\r", 1},
        // A note after a section's "]" hid the section, so a write added a second one.
        WriteCase{"regressionNoteAfterSectionKept", "[Sounds] ; cues\nsounds=True\n", "Sounds", "sounds", "False",
                  "[Sounds] ; cues\nsounds=False\n", 1},
        WriteCase{"noteAfterSectionKeyAdded", "[Sounds] ; cues\n[ID]\n", "Sounds", "sounds", "False",
                  "[Sounds] ; cues\nsounds=False\n[ID]\n", 1},
        WriteCase{"refusesBracketInSection", "[a]\nk=1\n", "a]b", "k", "2", "[a]\nk=1\n", 0},
        WriteCase{"byteOrderMarkKept", "\xEF\xBB\xBF[Player]\nname=Al\n", "Player", "name", "Bob",
                  "\xEF\xBB\xBF[Player]\nname=Bob\n", 1},
        WriteCase{"byteOrderMarkOnly", "\xEF\xBB\xBF", "Player", "name", "Bob", "\xEF\xBB\xBF[Player]\nname=Bob\n", 1},
        WriteCase{"firstDuplicateSectionGetsNewKey", "[Player]\nname=Al\n[ID]\nID=1\n[player]\nage=9\n", "Player", "x", "1",
                  "[Player]\nname=Al\nx=1\n[ID]\nID=1\n[player]\nage=9\n", 1},
        WriteCase{"firstDuplicateKeyReplaced", "[Player]\nname=Al\nname=Cy\n", "Player", "name", "Bob",
                  "[Player]\nname=Bob\nname=Cy\n", 1},
        WriteCase{"keyInLaterDuplicateSection", "[Player]\nx=1\n[Player]\nname=Al\n", "Player", "name", "Bob",
                  "[Player]\nx=1\n[Player]\nname=Bob\n", 1},
        WriteCase{"otherLinesKept", "; top\n[Player]\n# note\njunk\nname=Al\n[broken\n  \n", "Player", "name", "Bob",
                  "; top\n[Player]\n# note\njunk\nname=Bob\n[broken\n  \n", 1},
        WriteCase{"windows1252BytesKept", "[Player]\nname=Jos\xE9\n[ID]\nID=1\n", "ID", "ID", "0",
                  "[Player]\nname=Jos\xE9\n[ID]\nID=0\n", 1},
        WriteCase{"windows1252NameFound", "[Caf\xE9]\nname=Al\n", "Caf\xC3\xA9", "name", "Bob", "[Caf\xE9]\nname=Bob\n", 1},
        WriteCase{"emptyValue", "[Moves]\nPuzzle1=a\n", "Moves", "Puzzle1", "", "[Moves]\nPuzzle1=\n", 1},
        WriteCase{"refusesLineFeedInValue", "[Player]\nname=Al\n", "Player", "name", "Bob\n[ID]", "[Player]\nname=Al\n", 0},
        WriteCase{"refusesCarriageReturnInValue", "[Player]\nname=Al\n", "Player", "name", "Bob\rx", "[Player]\nname=Al\n", 0},
        WriteCase{"refusesNulInValue", "[Player]\nname=Al\n", "Player", "name", "Bob\0x"sv, "[Player]\nname=Al\n", 0},
        WriteCase{"refusesLineBreakInKey", nullptr, "Player", "na\nme", "Bob", nullptr, 0},
        WriteCase{"refusesLineBreakInSection", nullptr, "Pla]\n[yer", "name", "Bob", nullptr, 0},
        WriteCase{"refusesEqualsInKey", nullptr, "Player", "a=b", "Bob", nullptr, 0},
        WriteCase{"refusesKeyThatReadsAsSection", nullptr, "Player", " [x", "]", nullptr, 0}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A write truncated the file before writing it, so a failure in between lost every setting.
TEST(ProfileWriteFailure, RegressionFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const auto path = dir / "trelk.ini";
  writeFile(path, "[Player]\nname=Al\n");
  {
    // With files capped at 8 bytes while this is in scope, the 18-byte new content cannot be
    // written whole. The write must give 0 and leave the old 17 bytes in place.
    const test::FileSizeLimit full(8);  // the new file cannot be written whole
    EXPECT_EQ(profileWrite(path, "Player", "name", "Bob"), 0);
  }
  EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
  // The partly written temp file is removed, not left beside trelk.ini.
  EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"trelk.ini"}) << "the temp file is removed";
}

TEST(ProfileWriteFailure, MissingDirectoryGivesZero) {
  TempDir dir;
  // A missing parent directory gives 0, and the write makes no directory to hold the file.
  EXPECT_EQ(profileWrite(dir / "nowhere" / "trelk.ini", "Player", "name", "Bob"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

TEST(ProfileWriteFailure, UnreadableFileIsNotReplaced) {
  TempDir dir;
  // A directory at the settings path is neither replaced by a file nor read: the read gives the
  // default.
  std::filesystem::create_directory(dir / "trelk.ini");
  EXPECT_EQ(profileWrite(dir / "trelk.ini", "Player", "name", "Bob"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "trelk.ini"));
  EXPECT_EQ(profileRead(dir / "trelk.ini", "Player", "name", "dflt"), "dflt");
}

// Two copies wrote through one fixed temp name, and a crash's leftover could stand in the way.
TEST(ProfileWriteFailure, RegressionLeftoversOfKilledWritesNeverBlockAWrite) {
  // Old names such as trelk.ini.tmp and .trelk.ini. with a suffix are cleared by the next write
  // unless a writer holds a lock on one. A directory of such a name, and another file's temp name,
  // are left alone.
  struct Case {
    const char* name;
    const char* leftover;
    bool directory;  // a directory of that name, which is no temp file of ours
    bool live;       // a writer still holds it
    // Whether the leftover must still be there after the write.
    bool stays;
  } const cases[] = {
      {"older version's temp file", "trelk.ini.tmp", false, false, false},
      {"killed writer's temp file", ".trelk.ini.Ab12Zx", false, false, false},
      {"live writer's temp file", ".trelk.ini.Cd34Yw", false, true, true},
      {"directory named like one", ".trelk.ini.Ef56Vu", true, false, true},
      {"another file's temp file", ".moves.txt.Gh78Ts", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir / "trelk.ini";
    writeFile(path, "[Player]\nname=Al\n");
    const auto leftover = dir / c.leftover;
    if (c.directory)
      std::filesystem::create_directory(leftover);
    else
      writeFile(leftover, "[Player]\nname=Half");
    // An exclusive flock on the leftover stands for a writer still busy with it. The write must
    // use another temp name and leave this one in place.
    const int holder = c.live ? ::open(leftover.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.live) {
      ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    }

    // The half-written leftover holds name=Half, which must not be read in place of trelk.ini.
    EXPECT_EQ(profileRead(path, "Player", "name", ""), "Al");
    EXPECT_NE(profileWrite(path, "Player", "name", "Bob"), 0);
    EXPECT_EQ(readFile(path), "[Player]\nname=Bob\n");
    std::vector<std::string> left{"trelk.ini"};
    // Only a leftover that stays is expected beside trelk.ini. It is listed first, the order the
    // comparison uses for these names.
    if (c.stays) left.insert(left.begin(), c.leftover);
    EXPECT_EQ(test::entries(dir.path()), left);
    // Closing the descriptor drops the flock before this row's folder goes.
    if (holder >= 0) ::close(holder);
  }
}

// What a write may replace: only a regular file the player may write, reached through its links,
// kept with its mode. Each row runs as the player, in a directory of theirs.
struct GuardCase {
  // One way the settings path can lead to the file a write would replace. It gives that file's
  // mode and bytes before, and the result and bytes expected after.
  const char* name;
  void (*setup)(const std::filesystem::path& dir);  // trelk.ini and the way to `holder`
  const char* holder;                               // the file that holds `before`
  std::filesystem::perms mode;                      // `holder`'s mode, before and after
  std::string before;
  // Compared exactly with what profileWrite gives as the player, unlike the write table.
  int result;
  std::string after;  // `holder`'s bytes after the write
};
void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

namespace fs = std::filesystem;
// 0444, 0600 and 0644 in turn: the modes the rows give holder, expected unchanged after the write.
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto kOwnerRw = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kUsual = kOwnerRw | fs::perms::group_read | fs::perms::others_read;

class ProfileWriteGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(ProfileWriteGuard, ReplacesOnlyWhatThePlayerMayWrite) {
  const GuardCase& c = GetParam();
  TempDir dir;
  c.setup(dir.path());
  const fs::path holder = dir / c.holder;
  // An empty before means holder is not made, so the write must create it. The mode check below
  // then shows what mode a new file gets.
  if (!c.before.empty()) {
    writeFile(holder, c.before);
    fs::permissions(holder, c.mode);
  }
  // Taken before the hand-over, so the end check can show a link was written through rather than
  // replaced.
  const bool wasLink = fs::is_symlink(dir / "trelk.ini");
  test::giveToPlayer(dir.path());
  // ro becomes 0500 after the hand-over. The player cannot then add a temp file beside the link's
  // target. Full access is given back at the end.
  if (fs::is_directory(dir / "ro")) fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);

  // The write runs as the player, since root would write through the mode bits the read-only rows
  // depend on.
  EXPECT_EQ(test::asPlayer([&] { return profileWrite(dir / "trelk.ini", "Player", "name", "Bob"); }), c.result);
  EXPECT_EQ(readFile(holder), c.after);
  // The write must leave the mode holder had. A file it replaces keeps its mode, and a new one
  // gets the row's mode.
  EXPECT_EQ(fs::status(holder).permissions(), c.mode);
  EXPECT_EQ(fs::is_symlink(dir / "trelk.ini"), wasLink) << "a link stays a link";
  if (fs::is_directory(dir / "ro")) fs::permissions(dir / "ro", fs::perms::owner_all);
}

// Links are followed, each relative target taken from the folder of the link naming it. The target
// is rewritten while the link stays, and a dangling link makes its target. A read-only file, or a
// target in a read-only folder, gives 0 and keeps its bytes.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileWriteGuard,
    testing::Values(
        GuardCase{"writableFileKeepsItsMode", [](const fs::path&) {}, "trelk.ini", kOwnerRw, "[Player]\nname=Al\n", 1,
                  "[Player]\nname=Bob\n"},
        // A file of mode 0444 was replaced, and the write reported success.
        GuardCase{"regressionReadOnlyFileUntouched", [](const fs::path&) {}, "trelk.ini", kReadOnly,
                  "[Player]\nname=Al\n", 0, "[Player]\nname=Al\n"},
        // A new trelk.ini was made 0644: any other user could read it and lock it.
        GuardCase{"regressionNewFileIsThePlayersAlone", [](const fs::path&) {}, "trelk.ini", kOwnerRw, "", 1,
                  "[Player]\nname=Bob\n"},
        GuardCase{"readOnlyDirectory",
                  [](const fs::path& dir) {
                    fs::create_directory(dir / "ro");
                    fs::create_symlink(dir / "ro" / "trelk.ini", dir / "trelk.ini");
                  },
                  "ro/trelk.ini", kUsual, "[Player]\nname=Al\n", 0, "[Player]\nname=Al\n"},
        // A symlinked file was replaced by a regular file, and the link's target kept the old content.
        GuardCase{"regressionLinkWrittenThroughToItsTarget",
                  [](const fs::path& dir) {
                    fs::create_directory(dir / "real");
                    fs::create_symlink(dir / "real" / "target.ini", dir / "trelk.ini");
                  },
                  "real/target.ini", kOwnerRw, "[Player]\nname=Al\n", 1, "[Player]\nname=Bob\n"},
        GuardCase{"relativeLinksEachFromTheirOwnDirectory",
                  [](const fs::path& dir) {
                    fs::create_directories(dir / "a" / "b");
                    fs::create_symlink("a/step.ini", dir / "trelk.ini");
                    fs::create_symlink("b/end.ini", dir / "a" / "step.ini");
                  },
                  "a/b/end.ini", kUsual, "[ID]\r\nID=1\r\n", 1, "[ID]\r\nID=1\r\n[Player]\r\nname=Bob\r\n"},
        GuardCase{"danglingLinkMakesItsTarget",
                  [](const fs::path& dir) { fs::create_symlink("made.ini", dir / "trelk.ini"); }, "made.ini", kOwnerRw,
                  "", 1, "[Player]\nname=Bob\n"},
        GuardCase{"linkToAReadOnlyTarget",
                  [](const fs::path& dir) { fs::create_symlink("target.ini", dir / "trelk.ini"); }, "target.ini",
                  kReadOnly, "[Player]\nname=Al\n", 0, "[Player]\nname=Al\n"}),
    [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// Root may write another user's file, as root may; the replacement stays the player's.
TEST(ProfileWriteAsRoot, KeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file another user's";
  TempDir dir;
  writeFile(dir / "trelk.ini", "[Player]\nname=Al\n");
  fs::permissions(dir / "trelk.ini", kOwnerRw);
  // The write runs as root on a file now the player's. The replacement must keep the player's uid
  // and gid and mode 0600, not become root's.
  test::giveToPlayer(dir.path());
  EXPECT_EQ(profileWrite(dir / "trelk.ini", "Player", "name", "Bob"), 1);
  EXPECT_EQ(readFile(dir / "trelk.ini"), "[Player]\nname=Bob\n");
  struct stat info {};
  ASSERT_EQ(::stat((dir / "trelk.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, test::kPlayerUid);
  EXPECT_EQ(info.st_gid, test::kPlayerGid);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// Run as root, a trelk.ini or moves.txt the player had made read-only was replaced: the
// access check passes for root whatever the mode. Each row writes as this process's user.
TEST(ProfileWriteReadOnly, RegressionAFileWithoutWriteBitsStaysSoForRootToo) {
  // One write route per row: plain profileWrite, the store's storeini, and the move log. Each must
  // leave a file without write bits untouched, whoever runs the test.
  struct Case {
    const char* name;
    const char* file;
    fs::perms mode;
    // Gives non-zero only if the row's route reports or shows that it wrote.
    int (*write)(const fs::path& path);
  } const cases[] = {
      {"profileWrite", "trelk.ini", kReadOnly,
       [](const fs::path& path) { return profileWrite(path, "Player", "name", "Bob"); }},
      {"ownerReadOnly", "trelk.ini", fs::perms::owner_read,
       [](const fs::path& path) { return profileWrite(path, "Player", "name", "Bob"); }},
      {"settingsStore", "trelk.ini", kReadOnly,
       [](const fs::path& path) {
         IniMod ini;
         ini.setinifile(path);
         return int{ini.storeini("Player", "name", "Bob")};
       }},
      {"moveLog", "moves.txt", kReadOnly,
       [](const fs::path& path) {
         MoveLogFile log(path.parent_path());
         log.writeMoves("Player", "Bob");
         // The move log gives no result here, so a write is judged by whether Bob reached the
         // file.
         return readFile(path).find("Bob") == std::string::npos ? 0 : 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir / c.file;
    // The same content serves both files, since it holds both a [Player] section and an empty
    // [Moves] section.
    writeFile(path, "[Player]\nname=Al\n[Moves]\n");
    fs::permissions(path, c.mode);
    // Under root an access check passes whatever the mode. Expecting 0 for every route means each
    // must refuse on the write bits themselves.
    EXPECT_EQ(c.write(path), 0);
    EXPECT_EQ(readFile(path), "[Player]\nname=Al\n[Moves]\n");
    EXPECT_EQ(fs::status(path).permissions(), c.mode);
    // A refused write leaves no temp file behind.
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{c.file});
  }
}

// A trelk.ini replaced by another program between the read and the replace was overwritten
// with content made from the old one.
TEST(ProfileEditChangedBehindIt, RegressionTheWritesGoOntoTheFileAsItIsNow) {
  struct Case {
    const char* name;
    void (*change)(const fs::path& path);
  } const cases[] = {
      {"replaced",
       [](const fs::path& path) {
         writeFile(path.parent_path() / "new.ini", "[ID]\nID=1\n[Player]\nname=Al\n");
         fs::rename(path.parent_path() / "new.ini", path);
       }},
      {"editedInPlace", [](const fs::path& path) { writeFile(path, "[ID]\nID=1\n[Player]\nname=Al\n"); }},
      {"made", [](const fs::path& path) { writeFile(path, "[ID]\nID=1\n[Player]\nname=Al\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir / "trelk.ini";
    // The made row starts with no file, the others with one holding name=Al.
    if (c.name != "made"sv) writeFile(path, "[Player]\nname=Al\n");
    ProfileEdit edit(path);
    // The edit takes the write first. The file is changed after that, and commit must apply the
    // write onto whatever the file holds when it commits.
    ASSERT_EQ(edit.write("Player", "name", "Bob"), 1);
    // Between write and commit the file is replaced by rename, rewritten in place, or made where
    // none was.
    c.change(path);
    EXPECT_TRUE(edit.commit());
    // The result keeps the new [ID] section, which the first content never had, with name=Bob
    // applied to its [Player] section.
    EXPECT_EQ(readFile(path), "[ID]\nID=1\n[Player]\nname=Bob\n");
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"trelk.ini"});
  }
}

// What is not a regular settings file within its cap reads as missing and is never replaced;
// before, a FIFO hung the game and a huge file froze it.
struct SpecialCase {
  // One kind of path that is not a regular settings file within the cap. It gives what stays at
  // the path after reads and writes.
  const char* name;
  void (*make)(const fs::path& at);
  fs::file_type type;  // what stays at the path
};
void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.name; }

class ProfileSpecialFile : public testing::TestWithParam<SpecialCase> {};

TEST_P(ProfileSpecialFile, ReadsAsMissingAndWritesGiveZero) {
  const SpecialCase& c = GetParam();
  TempDir dir;
  const fs::path path = dir / "trelk.ini";
  c.make(path);
  // Only a regular file has a size to compare. Other kinds count as 0, so the check at the end
  // shows nothing grew.
  const auto size = [&] { return fs::is_regular_file(path) ? fs::file_size(path) : 0; };
  const std::uintmax_t before = size();
  // Both readers, profileRead and the store, give the default, and both writers give 0.
  EXPECT_EQ(profileRead(path, "Player", "name", "dflt"), "dflt");
  IniMod ini;
  ini.setinifile(path);
  EXPECT_EQ(ini.readini("Player", "name", "dflt"), "dflt");
  EXPECT_EQ(ini.storeini("Player", "name", "Bob"), 0);
  EXPECT_EQ(profileWrite(path, "Player", "name", "Bob"), 0);
  // symlink_status looks at the path itself. A link to /dev/zero must still be a link, not
  // replaced by a file.
  EXPECT_EQ(fs::symlink_status(path).type(), c.type);
  EXPECT_EQ(size(), before);
  EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"trelk.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileSpecialFile,
    testing::Values(
        SpecialCase{"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, fs::file_type::fifo},
        SpecialCase{"linkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
                    fs::file_type::symlink},
        SpecialCase{"directory", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory},
        // A 200 MB file froze the board for seconds; anything past the cap is left alone.
        SpecialCase{"regressionOverTheCap",
                    [](const fs::path& at) {
                      writeFile(at, "[Player]\nname=Al\n");
                      // resize_file pads with zero bytes to one past the cap, and its first lines
                      // still parse. Only the size keeps it from being read or replaced.
                      fs::resize_file(at, kMaxSettingsBytes + 1);
                    },
                    fs::file_type::regular}),
    [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

TEST(ProfileAtTheCap, IsStillASettingsFile) {
  TempDir dir;
  const fs::path path = dir / "trelk.ini";
  std::string file = "[Player]\nname=Al\n";
  // Spaces pad the file to exactly kMaxSettingsBytes, so a file at the cap is still read and
  // written.
  file.resize(kMaxSettingsBytes, ' ');
  writeFile(path, file);
  EXPECT_EQ(profileRead(path, "Player", "name", "dflt"), "Al");
  // Bo is as long as Al, so the rewritten file stays exactly at the cap and still reads back.
  EXPECT_EQ(profileWrite(path, "Player", "name", "Bo"), 1);
  EXPECT_EQ(profileRead(path, "Player", "name", "dflt"), "Bo");
}

// Files made by other editors did not read (CRLF, byte-order mark, Windows-1252) and a write
// dropped what it did not understand.
TEST(ProfileForeignFile, RegressionReadsAndKeepsEveryOtherByte) {
  TempDir dir;
  const auto path = dir / "trelk.ini";
  // The file has a byte-order mark, a note with a Windows-1252 byte, and CRLF line ends. It holds
  // a lower-case [player] whose first name key is spaced and duplicated, and a later [Player]. It
  // ends with an odd line and an unended last line.
  const std::string before =
      "\xEF\xBB\xBF; Jos\xE9's\r\n[player]\r\nName = Jos\xE9 \r\nname=Al\r\n\r\n[Player]\r\nname=Bo\r\n"
      "odd line\r\n[ID]\r\nID=False";
  writeFile(path, before);
  // The first section and first key win. The value is trimmed and its Windows-1252 byte converted
  // to UTF-8.
  EXPECT_EQ(profileRead(path, "Player", "name", ""), "Jos\xC3\xA9");
  EXPECT_EQ(profileRead(path, "id", "id", ""), "False");
  // Name matches the first key of the first section. Its line keeps the key and spacing before
  // "=", and takes the UTF-8 value as given.
  ASSERT_NE(profileWrite(path, "Player", "Name", "Zo\xC3\xAB"), 0);
  // The new section is appended with CRLF after a CRLF is added to the unended last line. Every
  // other byte stays as it was.
  ASSERT_NE(profileWrite(path, "Sounds", "sounds", "True"), 0);
  EXPECT_EQ(readFile(path),
            "\xEF\xBB\xBF; Jos\xE9's\r\n[player]\r\nName =Zo\xC3\xAB\r\nname=Al\r\n\r\n[Player]\r\nname=Bo\r\n"
            "odd line\r\n[ID]\r\nID=False\r\n[Sounds]\r\nsounds=True\r\n");
  EXPECT_EQ(profileRead(path, "Player", "name", ""), "Zo\xC3\xAB");
}

TEST(ProfileText, IsWhatAReadGivesBack) {
  // profileText trims and converts a value the way a read does, so a value written and read back
  // can be predicted from it.
  EXPECT_EQ(profileText("  Bob \t"), "Bob");
  EXPECT_EQ(profileText("Jos\xE9"), "Jos\xC3\xA9");
}

// Random writes through the store against a map of what each read should give: through the
// cache, straight from the file, and after the cache is emptied. The seed is fixed; TRELK_SEED
// tries another or replays one.
TEST(ProfileRoundTrip, RandomWritesMatchAModel) {
  const char* fixed = std::getenv("TRELK_SEED");
  // TRELK_SEED is read as a decimal number. Without it the fixed seed is used.
  const unsigned seed = fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : 20261213u;
  // The seed is printed so a failing run can be replayed through TRELK_SEED.
  std::cout << "ProfileRoundTrip seed " << seed << "\n";
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };

  // Case and spacing variants of Player all fold to one name. The section with "]" can never be
  // written. The last two are one name, in UTF-8 and in upper-case Windows-1252.
  const char* sections[] = {"Player", "player", " PLAYER ", "ID", "Moves", "a]b", "Caf\xC3\xA9", "CAF\xE9"};
  // Keys include one trimmed of a space and tab, and one holding ";".
  const char* keys[] = {"name", "NAME", "Puzzle1", "puzzle10", "x", " time\t", "k;1"};
  // Pieces include "=", brackets, ";", spaces, tabs and both encodings, which values may contain.
  const char* pieces[] = {"a", "Z", " ", "\t", "=", "[", "]", ";", "\xC3\xA9", "\xE9", "99:99:99", ", "};
  // The starting files are none at all, a byte-order mark alone, a CRLF file with a note and
  // another section, and an LF file with junk and a lower-case player section.
  const char* starts[] = {"", "\xEF\xBB\xBF", "; kept\r\n[Other]\r\nq=1\r\n", "junk\n[player]\nold=1\n\n"};

  // Folds names the way reads match them. profileText trims and converts, then toupper changes
  // only the ASCII letters in the default C locale. Both spellings of the last section name end as
  // the same bytes.
  const auto fold = [](std::string_view name) {
    std::string out;
    for (char c : profileText(name)) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
  };
  for (int round = 0; round < 10; ++round) {
    TempDir dir;
    const auto path = dir / "trelk.ini";
    const std::string start = pick(starts);
    if (!start.empty()) writeFile(path, start);
    IniMod ini;
    ini.setinifile(path);
    std::map<std::pair<std::string, std::string>, std::string> model;
    const auto expectModel = [&](int step, bool fromFile) {
      for (const char* s : sections)
        for (const char* k : keys) {
          const auto it = model.find({fold(s), fold(k)});
          const std::string expected = it == model.end() ? "<none>" : it->second;
          const std::string got = fromFile ? profileRead(path, s, k, "<none>") : ini.readini(s, k, "<none>");
          ASSERT_EQ(got, expected) << "round " << round << " step " << step << " [" << s << "] " << k;
        }
    };
    for (int step = 0; step < 30; ++step) {
      const std::string section = pick(sections);
      const std::string key = pick(keys);
      std::string value;
      // A value of zero to five random pieces.
      for (unsigned n = random() % 6; n > 0; --n) value += pick(pieces);
      // A "]" would end the section's name early: such a section cannot be written.
      const bool refused = value.find_first_not_of(' ') == std::string::npos || section.find(']') != std::string::npos;
      ASSERT_EQ(ini.storeini(section, key, value), refused ? 0 : 1) << "[" << section << "] [" << value << "]";
      // The model is keyed by folded names, so a write under player replaces what Player held
      // before.
      if (!refused) model[{fold(section), fold(key)}] = profileText(value);
      expectModel(step, false);
      expectModel(step, true);
    }
    // After the cache is emptied, the store must read the same values back from the file.
    ini.clearcache();
    expectModel(-1, false);

    // The lines that were there keep their order and their bytes.
    const std::string file = readFile(path);
    // Each LF-ended line of the start must still be in the file, found in order after the previous
    // match.
    std::size_t at = 0;
    for (std::size_t begin = 0, end; (end = start.find('\n', begin)) != std::string::npos; begin = end + 1) {
      at = file.find(start.substr(begin, end + 1 - begin), at);
      ASSERT_NE(at, std::string::npos) << file;
    }
    // A CRLF appears in the file exactly when the start had one. Lines added to an LF-only or
    // empty file use LF.
    EXPECT_EQ(file.find("\r\n") != std::string::npos, start.find("\r\n") != std::string::npos) << file;
  }
}

}  // namespace
}  // namespace trelk

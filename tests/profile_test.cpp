// The profile file format: what reads give and what writes leave in the file, byte for byte.
#include "store/profile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "store/inimod.h"
#include "tests/temp_dir.h"

namespace trelk {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
using namespace std::literals;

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
  if (c.file != "missing") writeFile(dir / "trelk.ini", c.file);
  EXPECT_EQ(profileRead(dir / "trelk.ini", c.section, c.key, "dflt"), c.expected);
}

const std::string k600(600, 'x');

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
        ReadCase{"nulKeptForTheCaller", "[Player]\nname=Al\0Bo\n"s, "Player", "name", "Al\0Bo"s}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  std::string_view section;
  std::string_view key;
  std::string_view value;
  const char* after;  // the file after the write; before itself when refused
  int result;
};
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, LeavesTheFile) {
  const WriteCase& c = GetParam();
  TempDir dir;
  const auto path = dir / "trelk.ini";
  if (c.before) writeFile(path, c.before);
  EXPECT_EQ(profileWrite(path, c.section, c.key, c.value) != 0, c.result != 0);
  if (c.after)
    EXPECT_EQ(readFile(path), c.after);
  else
    EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(dir / "trelk.ini.tmp"));
}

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
  std::filesystem::create_directory(dir / "trelk.ini.tmp");  // the new file cannot be made
  EXPECT_EQ(profileWrite(path, "Player", "name", "Bob"), 0);
  EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
}

TEST(ProfileWriteFailure, MissingDirectoryGivesZero) {
  TempDir dir;
  EXPECT_EQ(profileWrite(dir / "nowhere" / "trelk.ini", "Player", "name", "Bob"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

TEST(ProfileWriteFailure, UnreadableFileIsNotReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir / "trelk.ini");
  EXPECT_EQ(profileWrite(dir / "trelk.ini", "Player", "name", "Bob"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "trelk.ini"));
  EXPECT_EQ(profileRead(dir / "trelk.ini", "Player", "name", "dflt"), "dflt");
}

TEST(ProfileWriteFailure, LeftoverOfACrashedWriteIsOverwritten) {
  TempDir dir;
  const auto path = dir / "trelk.ini";
  writeFile(path, "[Player]\nname=Al\n");
  writeFile(dir / "trelk.ini.tmp", "[Player]\nname=Half");
  EXPECT_EQ(profileRead(path, "Player", "name", ""), "Al");
  EXPECT_NE(profileWrite(path, "Player", "name", "Bob"), 0);
  EXPECT_EQ(readFile(path), "[Player]\nname=Bob\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "trelk.ini.tmp"));
}

// Files made by other editors did not read (CRLF, byte-order mark, Windows-1252) and a write
// dropped what it did not understand.
TEST(ProfileForeignFile, RegressionReadsAndKeepsEveryOtherByte) {
  TempDir dir;
  const auto path = dir / "trelk.ini";
  const std::string before =
      "\xEF\xBB\xBF; Jos\xE9's\r\n[player]\r\nName = Jos\xE9 \r\nname=Al\r\n\r\n[Player]\r\nname=Bo\r\n"
      "odd line\r\n[ID]\r\nID=False";
  writeFile(path, before);
  EXPECT_EQ(profileRead(path, "Player", "name", ""), "Jos\xC3\xA9");
  EXPECT_EQ(profileRead(path, "id", "id", ""), "False");
  ASSERT_NE(profileWrite(path, "Player", "Name", "Zo\xC3\xAB"), 0);
  ASSERT_NE(profileWrite(path, "Sounds", "sounds", "True"), 0);
  EXPECT_EQ(readFile(path),
            "\xEF\xBB\xBF; Jos\xE9's\r\n[player]\r\nName =Zo\xC3\xAB\r\nname=Al\r\n\r\n[Player]\r\nname=Bo\r\n"
            "odd line\r\n[ID]\r\nID=False\r\n[Sounds]\r\nsounds=True\r\n");
  EXPECT_EQ(profileRead(path, "Player", "name", ""), "Zo\xC3\xAB");
}

TEST(ProfileText, IsWhatAReadGivesBack) {
  EXPECT_EQ(profileText("  Bob \t"), "Bob");
  EXPECT_EQ(profileText("Jos\xE9"), "Jos\xC3\xA9");
}

// Random writes through the store against a map of what each read should give: through the
// cache, straight from the file, and after the cache is emptied. TRELK_SEED replays a run.
TEST(ProfileRoundTrip, RandomWritesMatchAModel) {
  const char* fixed = std::getenv("TRELK_SEED");
  const unsigned seed = fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
  std::cout << "ProfileRoundTrip seed " << seed << "\n";
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };

  const char* sections[] = {"Player", "player", " PLAYER ", "ID", "Moves", "a]b", "Caf\xC3\xA9", "CAF\xE9"};
  const char* keys[] = {"name", "NAME", "Puzzle1", "puzzle10", "x", " time\t", "k;1"};
  const char* pieces[] = {"a", "Z", " ", "\t", "=", "[", "]", ";", "\xC3\xA9", "\xE9", "99:99:99", ", "};
  const char* starts[] = {"", "\xEF\xBB\xBF", "; kept\r\n[Other]\r\nq=1\r\n", "junk\n[player]\nold=1\n\n"};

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
      for (unsigned n = random() % 6; n > 0; --n) value += pick(pieces);
      const bool blank = value.find_first_not_of(' ') == std::string::npos;
      ASSERT_EQ(ini.storeini(section, key, value), blank ? 0 : 1) << "[" << value << "]";
      if (!blank) model[{fold(section), fold(key)}] = profileText(value);
      expectModel(step, false);
      expectModel(step, true);
    }
    ini.clearcache();
    expectModel(-1, false);

    // The lines that were there keep their order and their bytes.
    const std::string file = readFile(path);
    std::size_t at = 0;
    for (std::size_t begin = 0, end; (end = start.find('\n', begin)) != std::string::npos; begin = end + 1) {
      at = file.find(start.substr(begin, end + 1 - begin), at);
      ASSERT_NE(at, std::string::npos) << file;
    }
    EXPECT_EQ(file.find("\r\n") != std::string::npos, start.find("\r\n") != std::string::npos) << file;
  }
}

}  // namespace
}  // namespace trelk

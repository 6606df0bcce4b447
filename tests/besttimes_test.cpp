// SPDX-License-Identifier: GPL-3.0-or-later
// The five best times: filing, reading and clearing, on the settings file.
#include "besttimes/besttimes.h"

#include <gtest/gtest.h>

#include <utility>

#include "store/readfile.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

using test::readFile;
using test::writeFile;
using Texts = std::array<std::string, kRanks>;

constexpr const char* kSections[] = {"First", "Second", "Third", "Fourth", "Fifth"};

// Ranks named N1..N5 and dated D1..D5, with these times; nullptr leaves out the time key.
std::string table(const std::array<const char*, kRanks>& times) {
  std::string file;
  for (int r = 0; r < kRanks; ++r) {
    const std::string n = std::to_string(r + 1);
    file += "[" + std::string(kSections[r]) + "]\nname=N" + n + "\n";
    if (times[r]) file += "time=" + std::string(times[r]) + "\n";
    file += "date=D" + n + "\n";
  }
  return file;
}

using BestTimesTest = test::IniFileTest;

// The table as readbesttimes gives it: "name time date" for each rank, "" for an empty one.
Texts shown(IniMod& ini) {
  Texts texts;
  const std::array<BestTime, kRanks> ranks = readbesttimes(ini);
  for (std::size_t r = 0; r < ranks.size(); ++r)
    if (!ranks[r].empty) texts[r] = ranks[r].name + " " + ranks[r].time + " " + ranks[r].date;
  return texts;
}

const std::array<const char*, kRanks> kFull{"00:01:00", "00:02:00", "00:03:00", "00:04:00", "00:05:00"};

struct RankCase {
  const char* name;
  std::array<const char*, kRanks> times;
  const char* elapsed;
  int rank;
};
void PrintTo(const RankCase& c, std::ostream* out) { *out << c.name; }

class Ranking : public BestTimesTest, public testing::WithParamInterface<RankCase> {};

TEST_P(Ranking, FilesAtItsRank) {
  const RankCase& c = GetParam();
  const std::string before = table(c.times);
  writeFile(path, before);
  ASSERT_EQ(savebesttime(ini, c.elapsed, "Me", "today"), c.rank);
  if (c.rank == 0) {
    EXPECT_EQ(readFile(path), before);
    return;
  }
  const Texts table = shown(ini);
  EXPECT_EQ(table[c.rank - 1], std::string("Me ") + c.elapsed + " today");
  for (int r = c.rank; r < kRanks; ++r) {
    SCOPED_TRACE(r);
    const std::string was = std::to_string(r);  // the rank above, moved down
    const char* time = c.times[r - 1] ? c.times[r - 1] : kEmptyTime;
    EXPECT_EQ(table[r], std::string(time) == kEmptyTime ? "" : "N" + was + " " + time + " D" + was);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Ranking,
    testing::Values(
        RankCase{"ninetySecondsBeatsTwoMinutesTen", {"00:02:10", nullptr, nullptr, nullptr, nullptr}, "00:01:30", 1},
        RankCase{"equalToFirstGoesAhead", kFull, "00:01:00", 1},
        RankCase{"equalToThirdGoesBehind", kFull, "00:03:00", 4},
        RankCase{"betweenSecondAndThird", kFull, "00:02:30", 3},
        RankCase{"equalToFifthTakesNoRank", kFull, "00:05:00", 0},
        RankCase{"laterThanAllTakesNoRank", kFull, "01:00:00", 0},
        RankCase{"hoursBeforeMinutes", {"00:10:00", "01:00:00", nullptr, nullptr, nullptr}, "00:59:59", 2},
        RankCase{"minutesBeforeSeconds", {"00:01:59", "00:03:00", nullptr, nullptr, nullptr}, "00:02:01", 2},
        RankCase{"missingTimesAreEmptyRanks", {"00:01:00", nullptr, nullptr, nullptr, nullptr}, "23:59:59", 2},
        RankCase{"clearedRanksAreEmpty", {"00:01:00", "99:99:99", "99:99:99", "99:99:99", "99:99:99"}, "02:00:00", 2},
        RankCase{"fifthOnly", {"00:01:00", "00:02:00", "00:03:00", "00:04:00", nullptr}, "00:04:00", 5},
        RankCase{"dashRanksAsEmpty", {"00:01:00", "-", "00:03:00", "00:04:00", "00:05:00"}, "00:09:00", 2},
        RankCase{"blankRanksAsEmpty", {"00:01:00", "00:02:00", "00:03:00", "00:04:00", ""}, "00:09:00", 5},
        RankCase{"garbageRanksAsEmpty", {"00:01:00", "00:02:00", "1:2:3", "0a:00:00", "ab:cd:ef"}, "00:09:00", 3},
        RankCase{"badElapsedBlank", kFull, "", 0},
        RankCase{"badElapsedDash", kFull, "-", 0},
        RankCase{"badElapsedShort", kFull, "0:00:01", 0},
        RankCase{"badElapsedMinutes", kFull, "00:60:00", 0},
        RankCase{"badElapsedEmptyMark", {nullptr, nullptr, nullptr, nullptr, nullptr}, "99:99:99", 0}),
    [](const testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST_F(BestTimesTest, ListingWithoutBestTimesShowsDashes) {
  writeFile(path, "[Player]\nname=Al\n");
  Texts dashes;
  dashes.fill("- - -");
  EXPECT_EQ(shown(ini), dashes);
}

TEST_F(BestTimesTest, ListingReadsTheFileAfresh) {
  writeFile(path, table(kFull));
  EXPECT_EQ(shown(ini)[0], "N1 00:01:00 D1");
  writeFile(path, "[first]\nNAME=Al\nTime=00:00:09\nDate=today\n");
  EXPECT_EQ(shown(ini)[0], "Al 00:00:09 today");
}

TEST_F(BestTimesTest, ClearKeepsNamesAndDates) {
  writeFile(path, table(kFull));
  shown(ini);
  clearbesttimes(ini);
  EXPECT_EQ(readFile(path), table({"99:99:99", "99:99:99", "99:99:99", "99:99:99", "99:99:99"}));
  EXPECT_EQ(shown(ini), Texts{});
}

TEST_F(BestTimesTest, ClearOnAFileWithoutBestTimes) {
  clearbesttimes(ini);
  EXPECT_EQ(readFile(path),
            "[First]\nTime=99:99:99\n[Second]\nTime=99:99:99\n[Third]\nTime=99:99:99\n"
            "[Fourth]\nTime=99:99:99\n[Fifth]\nTime=99:99:99\n");
}

TEST_F(BestTimesTest, FirstFilingOnAFileWithoutBestTimes) {
  EXPECT_EQ(savebesttime(ini, "00:01:30", "Al", "2/1/25"), 1);
  EXPECT_EQ(readFile(path),
            "[first]\nname=Al\ntime=00:01:30\ndate=2/1/25\n[second]\ntime=99:99:99\n"
            "[third]\ntime=99:99:99\n[fourth]\ntime=99:99:99\n[fifth]\ntime=99:99:99\n");
  EXPECT_EQ(shown(ini), (Texts{"Al 00:01:30 2/1/25", "", "", "", ""}));
}

TEST_F(BestTimesTest, FilingAtFirstDropsTheOldFifth) {
  writeFile(path, table(kFull));
  EXPECT_EQ(savebesttime(ini, "00:00:30", "Al", "today"), 1);
  EXPECT_EQ(readFile(path),
            "[First]\nname=Al\ntime=00:00:30\ndate=today\n[Second]\nname=N1\ntime=00:01:00\ndate=D1\n"
            "[Third]\nname=N2\ntime=00:02:00\ndate=D2\n[Fourth]\nname=N3\ntime=00:03:00\ndate=D3\n"
            "[Fifth]\nname=N4\ntime=00:04:00\ndate=D4\n");
}

TEST_F(BestTimesTest, FilingAtFifthWritesOnlyTheFifth) {
  writeFile(path, table(kFull));
  EXPECT_EQ(savebesttime(ini, "00:04:30", "Al", "today"), 5);
  std::string expected = table(kFull);
  expected.replace(expected.find("name=N5\ntime=00:05:00\ndate=D5"), 29, "name=Al\ntime=00:04:30\ndate=today");
  EXPECT_EQ(readFile(path), expected);
}

TEST_F(BestTimesTest, MovedRankWithoutANameLeavesTheNameBelow) {
  std::string file = table(kFull);
  file.erase(file.find("name=N2\n"), 8);
  writeFile(path, file);
  EXPECT_EQ(savebesttime(ini, "00:01:30", "Al", "today"), 2);
  EXPECT_EQ(shown(ini),
            (Texts{"N1 00:01:00 D1", "Al 00:01:30 today", "N3 00:02:00 D2", "N3 00:03:00 D3", "N4 00:04:00 D4"}));
}

TEST_F(BestTimesTest, ListingThenFilingMovesTheDashesDown) {
  shown(ini);
  EXPECT_EQ(savebesttime(ini, "00:02:00", "Al", "today"), 1);
  Texts expected;
  expected.fill("- - -");
  expected[0] = "Al 00:02:00 today";
  EXPECT_EQ(shown(ini), expected);
}

// Filing on a trelk.ini of mode 0444 replaced it, as the player may not; and the rank it gave
// back had the window show in bold a time the table did not hold.
TEST_F(BestTimesTest, RegressionReadOnlyTableIsLeftByteForByteAndRanksNothing) {
  const std::string before = table(kFull);
  writeFile(path, before);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  test::giveToPlayer(dir.path());
  EXPECT_EQ(test::asPlayer([&] {
              IniMod mine;
              mine.setinifile(path);
              const int rank = savebesttime(mine, "00:00:30", "Al", "today");
              clearbesttimes(mine);
              return rank;
            }),
            0);
  EXPECT_EQ(readFile(path), before);
}

// A filing whose replace failed (a full disk) still gave its rank, and the window showed it in bold.
TEST_F(BestTimesTest, RegressionAFilingThatCouldNotBeWrittenRanksNothing) {
  const std::string before = table(kFull);
  writeFile(path, before);
  {
    const test::FileSizeLimit full(before.size());
    EXPECT_EQ(savebesttime(ini, "00:00:30", "Al", "today"), 0);
  }
  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(savebesttime(ini, "00:00:30", "Al", "today"), 1);
}

// The "-" that a reading of the table caches for a missing time reached the time comparison as if it were
// a time.
TEST_F(BestTimesTest, RegressionDashCachedByAListingRanksAsEmpty) {
  writeFile(path, "[First]\nname=Bo\ntime=00:01:00\ndate=D1\n");
  shown(ini);
  EXPECT_EQ(savebesttime(ini, "00:02:00", "Al", "today"), 2);
  EXPECT_EQ(shown(ini)[1], "Al 00:02:00 today");
}

// A trelk.ini just under the read cap grew past it on a win: the game wrote a file it then read
// as missing, dropped the old first place and showed a bold rank over a table of dashes.
struct CapCase {
  const char* name;
  int (*act)(IniMod& ini);  // gives what the game was told: a rank, or 1 for a stored value
};
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class NearTheCap : public BestTimesTest, public testing::WithParamInterface<CapCase> {};

TEST_P(NearTheCap, RegressionAWriteThatWouldPassTheCapIsRefusedAndTheFileKept) {
  std::string before = table(kFull);
  before.insert(0, "; " + std::string(kMaxSettingsBytes - 10 - before.size() - 3, '.') + "\n");
  ASSERT_EQ(before.size(), kMaxSettingsBytes - 10);
  writeFile(path, before);
  EXPECT_EQ(GetParam().act(ini), 0);
  EXPECT_TRUE(readFile(path) == before) << "the file changed";
  EXPECT_EQ(shown(ini),
            (Texts{"N1 00:01:00 D1", "N2 00:02:00 D2", "N3 00:03:00 D3", "N4 00:04:00 D4", "N5 00:05:00 D5"}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NearTheCap,
    testing::Values(CapCase{"win", [](IniMod& ini) { return savebesttime(ini, "00:00:30", "Annabelle", "13/12/2026"); }},
                    CapCase{"newKey", [](IniMod& ini) { return int{ini.storeini("Sounds", "sounds", "True")}; }},
                    CapCase{"batchOfWrites",
                            [](IniMod& ini) {
                              IniBatch batch(ini);
                              ini.storeini("First", "name", "N1");  // fits alone
                              ini.storeini("Pegcolor", "pegcolor", "2");
                              return batch.commit() ? 1 : 0;
                            }}),
    [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

// A trelk.ini replaced while the game ran was overwritten at the next win from the values the
// game had cached of the old one: every swapped-in best time was lost.
TEST_F(BestTimesTest, RegressionAWinAfterTheFileWasReplacedFilesIntoTheNewTable) {
  writeFile(path, table(kFull));
  ASSERT_EQ(shown(ini)[0], "N1 00:01:00 D1");
  std::string swapped = table({"00:00:10", "00:00:20", "00:00:30", "00:00:40", "00:00:50"});
  for (std::size_t at = 0; (at = swapped.find("=N", at)) != std::string::npos;) swapped[++at] = 'S';
  writeFile(dir / "swapped.ini", swapped);
  std::filesystem::rename(dir / "swapped.ini", path);

  EXPECT_EQ(savebesttime(ini, "00:00:15", "Al", "today"), 2);
  EXPECT_EQ(shown(ini),
            (Texts{"S1 00:00:10 D1", "Al 00:00:15 today", "S2 00:00:20 D2", "S3 00:00:30 D3", "S4 00:00:40 D4"}));
}

// Two copies filing at once: when the file changed between reading the table and replacing it,
// the filing put the writes worked out from the old table onto the new one. The faster time
// filed meanwhile was lost, and the slower one was reported as rank 1.
TEST_F(BestTimesTest, RegressionAFilingRanksAgainstTheTableAsItIsWritten) {
  writeFile(path, table(kFull));
  IniMod other;
  other.setinifile(path);
  bool once = false;
  ini.beforeReplace([&] {
    if (!std::exchange(once, true)) {
      EXPECT_EQ(savebesttime(other, "00:00:20", "Ot", "D0"), 1);
    }
  });
  EXPECT_EQ(savebesttime(ini, "00:00:30", "Al", "today"), 2);
  EXPECT_EQ(shown(ini),
            (Texts{"Ot 00:00:20 D0", "Al 00:00:30 today", "N1 00:01:00 D1", "N2 00:02:00 D2", "N3 00:03:00 D3"}));
}

}  // namespace
}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "layout/windows.h"
#include "rules/board.h"
#include "rules/rules.h"
#include "tests/board_helpers.h"

namespace trelk {
namespace {

using test::board;

// Row and place of a hole index, counted as the board is laid out.
std::pair<int, int> rowPlace(int index) {
  // firsts holds the index of the first hole in each row of 5, 4, 3, 2 and 1 holes, and the loop
  // walks up from the last row until a row starts at or before index. For example, index 10 passes
  // 14 and 12, stops at 9, and gives row 2, place 1.
  const int firsts[] = {0, 5, 9, 12, 14};
  int row = 4;
  while (firsts[row] > index) --row;
  return {row, index - firsts[row]};
}

// This is the inverse of rowPlace. Row r has places 0 to 4 - r, so anything outside the triangle
// gives -1. For example, (1, 4) gives -1 because row 1 ends at place 3.
int indexOf(int row, int place) {
  const int firsts[] = {0, 5, 9, 12, 14};
  if (row < 0 || row > 4 || place < 0 || place > 4 - row) return -1;
  return firsts[row] + place;
}

// The six steps cover both ways along a row and both ways along each of the two slanting lines
// between rows.
TEST(JumpTable, HoldsExactlyTheStraightLineJumpsOfTheTriangle) {
  // Derived afresh from the geometry: every two-step line of three existing holes.
  const std::pair<int, int> steps[] = {{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}};
  // Both sides are compared as sets, which ignores order, so the table's order is checked on its
  // own at the end.
  std::set<std::tuple<int, int, int>> derived;
  for (int i = 0; i < kHoleCount; ++i) {
    auto [r, p] = rowPlace(i);
    for (auto [dr, dp] : steps) {
      const int over = indexOf(r + dr, p + dp);
      const int to = indexOf(r + 2 * dr, p + 2 * dp);
      // A jump needs both its middle hole and its landing hole on the board, and indexOf's -1
      // rules out the rest.
      if (over >= 0 && to >= 0) derived.insert({i, over, to});
    }
  }
  std::set<std::tuple<int, int, int>> table;
  for (const Jump& j : JumpTable) table.insert({j.from, j.over, j.to});
  EXPECT_EQ(derived, table);
  // The set comparison folds duplicate table entries together, so the count catches them.
  EXPECT_EQ(JumpTable.size(), 36u);
  EXPECT_TRUE(std::is_sorted(JumpTable.begin(), JumpTable.end(), [](const Jump& a, const Jump& b) {
    return std::pair(a.from, a.to) < std::pair(b.from, b.to);
  }));
}

TEST(JumpTable, EveryJumpHasItsReverseAndIsFoundByItsEnds) {
  for (const Jump& j : JumpTable) {
    SCOPED_TRACE(testing::Message() << j.from << " over " << j.over << " to " << j.to);
    // Every jump must be reversible through the same middle hole, and looking a jump up by its own
    // two ends must give back the whole entry.
    const std::optional<Jump> back = jumpFromTo(j.to, j.from);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->over, j.over);
    EXPECT_EQ(jumpFromTo(j.from, j.to), j);
  }
  // Holes 0 and 1 are neighbours, so no jump joins them, and kNoHole at either end finds nothing.
  EXPECT_FALSE(jumpFromTo(0, 1).has_value());
  EXPECT_FALSE(jumpFromTo(kNoHole, 0).has_value());
  EXPECT_FALSE(jumpFromTo(0, kNoHole).has_value());
}

// Indices 2, 9 and 11 are the middles of the top row and the two slanting sides.
TEST(JumpTable, MiddlesOfTheSidesHaveFourJumpsOutAndInAndTheRestTwo) {
  for (int hole = 0; hole < kHoleCount; ++hole) {
    SCOPED_TRACE(hole);
    const int out = jumpsFrom(hole).count;
    // The table is only indexed by its from hole, so the in-count is taken straight from the
    // table.
    const auto in = std::count_if(JumpTable.begin(), JumpTable.end(), [&](const Jump& j) { return j.to == hole; });
    const int expected = (hole == 2 || hole == 9 || hole == 11) ? 4 : 2;
    EXPECT_EQ(out, expected);
    EXPECT_EQ(in, expected);
  }
}

TEST(JumpTable, NeighboursOnLinesOfTwoAreNoJumpPair) {
  // Each pair lies on a line of only two holes. For example, indices 1 and 5 are the only holes
  // whose row plus place is 1, so neither peg can jump over the other.
  const std::pair<int, int> pairs[] = {{1, 5}, {3, 8}, {12, 13}};
  for (auto [a, b] : pairs)
    for (const Jump& j : JumpTable) {
      EXPECT_FALSE(j.from == a && j.over == b) << a << "," << b;
      EXPECT_FALSE(j.from == b && j.over == a) << a << "," << b;
    }
}

TEST(JumpTable, FirstJumpsIntoEachStartHole) {
  for (int start = 0; start < kHoleCount; ++start) {
    SCOPED_TRACE(start);
    // Every hole but start holds a peg, so only jumps landing in start can be legal, and their
    // number is that hole's in-count from the test above.
    const Holes holes = test::startBoard(start);
    std::vector<Jump> legal;
    for (const Jump& j : JumpTable)
      if (isLegal(j, holes)) legal.push_back(j);
    const std::size_t expected = (start == 2 || start == 9 || start == 11) ? 4 : 2;
    EXPECT_EQ(legal.size(), expected);
    for (const Jump& j : legal) EXPECT_EQ(j.to, start);
  }
  // Start at hole 1: from 3 over 2, and from 10 over 6.
  const Holes holes = test::startBoard(0);
  std::vector<Jump> legal;
  for (const Jump& j : JumpTable)
    if (isLegal(j, holes)) legal.push_back(j);
  // The expected order follows the table's order by (from, to), so from 2 comes before from 9.
  EXPECT_EQ(legal, (std::vector<Jump>{{2, 1, 0}, {9, 5, 0}}));
}

TEST(HolePlaces, BoxesSitOnTheBoardWindowInRowsOf54321) {
  const auto& holes = layout::board::kHoles;
  const layout::Size window = layout::board::kSize;
  ASSERT_EQ(holes.size(), static_cast<std::size_t>(kHoleCount));
  for (const layout::Rect& box : holes) {
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right(), window.width);
    EXPECT_LE(box.bottom(), window.height);
  }
  // Each row sits lower than the one above it.
  for (int i = 1; i < kHoleCount; ++i)
    if (rowPlace(i).first > rowPlace(i - 1).first) {
      // The value 400 is in the layout's own units, and each new row must start more than that
      // below the last hole of the row above.
      EXPECT_GT(holes[i].top, holes[i - 1].top + 400);
    }
}

// board uses the 15-character form of test::board, and canMove is the result expected from
// pegCanMove.
struct StuckCase {
  const char* name;
  const char* board;
  bool canMove;
};
// This lets gtest print a case by its name instead of by its bytes.
void PrintTo(const StuckCase& c, std::ostream* out) { *out << c.name; }

class StuckTest : public testing::TestWithParam<StuckCase> {};

// In the Indices9To11 row every landing hole is full, yet the expected result is true, so
// pegCanMove counts a peg next to another on a line without checking the landing.
TEST_P(StuckTest, PegCanMoveLooksOnlyAtFromAndOver) {
  EXPECT_EQ(pegCanMove(board(GetParam().board)), GetParam().canMove);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, StuckTest,
    testing::Values(
        // indices 12 and 13, the row of two: neighbours on a line with no third hole
        StuckCase{"Indices12And13", "............oo.", false},
        // indices 9 to 11, the row of three: no legal jump, each landing hole holds a peg,
        // but neighbours along a line count, so it is not stuck
        StuckCase{"Indices9To11", ".........ooo...", true},
        // holes 7 and 11: 11 can jump over 7 into 2
        StuckCase{"Holes7And11", "......o...o....", true},
        StuckCase{"OnePeg", "..............o", false},
        StuckCase{"Empty", "...............", false},
        StuckCase{"Corners", "o...o.........o", false},
        StuckCase{"Full", "ooooooooooooooo", true},
        StuckCase{"Holes1And5", "o...o..........", false},
        StuckCase{"Holes2And6", ".o...o.........", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StuckTest, EveryTableEntryAloneCanMove) {
  for (const Jump& j : JumpTable) {
    // Only from and over hold pegs, so the landing is empty and every entry is also a legal jump.
    Holes holes{};
    holes[j.from] = holes[j.over] = true;
    EXPECT_TRUE(pegCanMove(holes)) << j.from << " over " << j.over;
  }
}

TEST(Checkend, WonNeedsExactlyOnePegAndStuckNeedsNoDecline) {
  Play play;
  // pegcount is set by hand to match the board. Indices 11 and 12 are not on a line of three, so
  // the board is stuck.
  play.holes = board("...........oo..");
  play.pegcount = 2;
  EXPECT_EQ(checkend(play), GameOutcome::Stuck);
  play.stuckdeclined = true;
  EXPECT_EQ(checkend(play), std::nullopt);
  play.holes = board("..............o");
  play.pegcount = 1;
  EXPECT_EQ(checkend(play), GameOutcome::Won);  // even with the offer declined
  // Indices 8, 9 and 10 can still move, for example 9 over 10 into 11, so no outcome is given.
  play.holes = board("........ooo....");
  play.pegcount = 3;
  play.stuckdeclined = false;
  EXPECT_EQ(checkend(play), std::nullopt);
}

TEST(ClickMeaning, TellsSelectRefusedJumpAndNothingApart) {
  using Kind = ClickMeaning::Kind;
  struct Case {
    const char* name;
    const char* board;
    int selected;
    int k;
    // k is the clicked index, and an empty meaning stands for a click that does nothing.
    ClickMeaning meaning;
  } cases[] = {
      {"a peg, nothing selected", ".oooooooooooooo", kNoHole, 3, {Kind::Select, {}}},
      {"the selected peg again", ".oooooooooooooo", 2, 2, {Kind::Select, {}}},
      {"a landing of the selection", ".oooooooooooooo", 2, 0, {Kind::Jump, {2, 1, 0}}},
      {"a landing over an empty hole", "..o...o.......o", 2, 0, {Kind::Refused, {2, 1, 0}}},
      {"an empty hole no jump of the selection reaches", "o..oooooooooooo", 4, 1, {}},
      {"an empty hole with nothing selected", ".oooooooooooooo", kNoHole, 0, {}},
      {"a selection whose peg has gone", "o..oooooooooooo", 2, 4 /* a peg */, {Kind::Select, {}}},
      {"a landing of a selection whose peg has gone", "o..o.oooooooooo", 2, 4, {}},
      {"off the board, below", ".oooooooooooooo", 2, -1, {}},
      {"off the board, above", ".oooooooooooooo", 2, 15, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clickMeaning(board(c.board), c.selected, c.k), c.meaning);
  }
}

TEST(AfterJump, MovesThePegAndTakesTheJumpedOneAway) {
  for (const Jump& j : JumpTable) {
    SCOPED_TRACE(testing::Message() << j.from << " over " << j.over << " to " << j.to);
    // A start board with j.to empty makes j legal. The expected board differs from before only at
    // from, over and to.
    const Holes before = test::startBoard(j.to);
    const Holes after = afterJump(before, j);
    Holes expected = before;
    expected[j.from] = expected[j.over] = false;
    expected[j.to] = true;
    EXPECT_EQ(after, expected);
  }
}

TEST(LooksOf, PegsSelectionAndMarkers) {
  const Holes holes = board("o.ooooooooooooo");
  std::array<HoleLook, kHoleCount> expected{};
  expected.fill(HoleLook::Peg);
  expected[1] = HoleLook::Target;
  expected[10] = HoleLook::Selected;
  // landingsOf sets bit n for each landing hole of the selection. Index 10 jumps over 6 into the
  // one empty hole 1, so the mask is 1 << 1.
  EXPECT_EQ(landingsOf(holes, 10), 1u << 1);
  EXPECT_EQ(looksOf(holes, 10, landingsOf(holes, 10)), expected);
  // A marker on a peg, or a selection on an empty hole, does not show.
  expected[1] = HoleLook::Empty;
  expected[10] = HoleLook::Peg;
  // The selection is hole 1, which is empty, and the mask marks hole 10, which holds a peg, so
  // both are ignored.
  EXPECT_EQ(looksOf(holes, 1, 1u << 10), expected);
}

}  // namespace
}  // namespace trelk

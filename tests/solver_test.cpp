// SPDX-License-Identifier: GPL-3.0-or-later
// The table of winnable boards and the jump it offers, checked against counts found without it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "rules/solver.h"
#include "tests/board_helpers.h"

namespace trelk::test {
namespace {

BoardBits after(BoardBits board, const Jump& j) {
  return static_cast<BoardBits>(board ^ (1u << j.from) ^ (1u << j.over) ^ (1u << j.to));
}

bool legal(BoardBits board, const Jump& j) {
  return ((board >> j.from) & 1u) && ((board >> j.over) & 1u) && !((board >> j.to) & 1u);
}

Holes holesOf(BoardBits board) {
  Holes holes{};
  for (int i = 0; i < kHoleCount; ++i) holes[i] = (board >> i) & 1u;
  return holes;
}

// The winning jump sequences from each board, walking the jump table but entering only boards
// the table calls winnable; a board it wrongly leaves out loses its sequences.
class WinningLines {
 public:
  std::uint64_t from(BoardBits board) {
    if (std::popcount(board) == 1) return 1;
    std::int64_t& known = memo_[board];
    if (known >= 0) return static_cast<std::uint64_t>(known);
    std::uint64_t n = 0;
    for (const Jump& j : JumpTable)
      if (legal(board, j) && winnable(after(board, j))) n += from(after(board, j));
    known = static_cast<std::int64_t>(n);
    return n;
  }

 private:
  std::vector<std::int64_t> memo_ = std::vector<std::int64_t>(kBoardCount, -1);
};

// The same counts as the exhaustive search through real clicks finds.
TEST(Solver, WinningSequencesFromEachStartHoleMatchTheExhaustiveCounts) {
  const std::uint64_t expected[kHoleCount] = {29760, 14880, 85258, 14880, 29760, 14880, 1550, 1550,
                                              14880, 85258, 1550,  85258, 14880, 14880, 29760};
  WinningLines lines;
  for (int start = 0; start < kHoleCount; ++start) {
    SCOPED_TRACE(start);
    const BoardBits board = boardBits(startBoard(start));
    EXPECT_TRUE(winnable(board));
    EXPECT_EQ(lines.from(board), expected[start]);
  }
}

TEST(Solver, EveryReachableBoardIsWinnableExactlyWhenAWinningSequenceLeavesIt) {
  WinningLines lines;
  std::vector<bool> seen(kBoardCount);
  std::vector<BoardBits> todo;
  for (int start = 0; start < kHoleCount; ++start) todo.push_back(boardBits(startBoard(start)));
  int reached = 0, lost = 0;
  while (!todo.empty()) {
    const BoardBits board = todo.back();
    todo.pop_back();
    if (seen[board]) continue;
    seen[board] = true;
    ++reached;
    const Holes holes = holesOf(board);
    const bool canWin = lines.from(board) > 0;
    lost += canWin ? 0 : 1;
    ASSERT_EQ(winnable(board), canWin) << text(holes);
    const std::optional<Jump> hint = winningJump(holes);
    if (!canWin || std::popcount(board) == 1) {
      ASSERT_FALSE(hint) << text(holes);
    } else {
      ASSERT_TRUE(hint) << text(holes);
      ASSERT_TRUE(isLegal(*hint, holes)) << text(holes);
      ASSERT_TRUE(winnable(after(board, *hint))) << text(holes);
      // Deterministic: no earlier entry of the table would have done.
      for (const Jump& j : JumpTable) {
        if (j == *hint) break;
        ASSERT_FALSE(legal(board, j) && lines.from(after(board, j)) > 0) << text(holes);
      }
    }
    for (const Jump& j : JumpTable)
      if (legal(board, j)) todo.push_back(after(board, j));
  }
  // Both kinds of board were met, so neither branch above went untried.
  EXPECT_GT(lost, 0);
  EXPECT_GT(reached - lost, 0);
}

TEST(Solver, SmallBoards) {
  struct Case {
    const char* name;
    const char* board;
    bool winnable;
    std::optional<Jump> hint;
  } cases[] = {
      {"no peg", "...............", false, std::nullopt},
      {"one peg is won and needs no jump", "......o........", true, std::nullopt},
      {"two pegs, room to land", "oo.............", true, Jump{0, 1, 2}},
      {"two pegs on a line of two", "............oo.", false, std::nullopt},
      {"three in a row, nowhere to land", ".........ooo...", false, std::nullopt},
      {"two pegs far apart", "o...o..........", false, std::nullopt},
      {"a fresh board from hole 1", ".oooooooooooooo", true, Jump{2, 1, 0}},
      {"the full board has no jump", "ooooooooooooooo", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(winnable(board(c.board)), c.winnable);
    EXPECT_EQ(winningJump(board(c.board)), c.hint);
  }
}

}  // namespace
}  // namespace trelk::test

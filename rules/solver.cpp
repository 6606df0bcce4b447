// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/solver.h"

namespace trelk {

namespace {

constexpr BoardBits bit(int hole) { return static_cast<BoardBits>(1u << hole); }

// The table is 512 words of 64 boards: a board's holes 6 to 14 pick its word, holes 0 to 5 its
// bit in the word.
constexpr int kLowHoles = 6;
constexpr unsigned kLowMask = (1u << kLowHoles) - 1;

bool has(const WinnableTable& table, BoardBits board) { return (table[board >> kLowHoles] >> (board & kLowMask)) & 1u; }

// A jump as bits of a board, and how to find, for the 64 boards of a word, the boards it leads
// to: the word whose holes 6 to 14 differ by the jump, its bits moved by the jump's holes 0 to 5.
struct JumpBits {
  unsigned leaves;      // from and over: pegs before the jump, gone after it
  unsigned lands;       // to: empty before, a peg after
  std::uint64_t legal;  // the bits of a word whose holes 0 to 5 allow the jump
  // Each of the jump's holes below 6 swaps neighbouring blocks of bits of its size.
  int swaps = 0;
  std::array<int, 3> shift{};
  std::array<std::uint64_t, 3> stay{};
};

constexpr std::array<JumpBits, JumpTable.size()> kJumpBits = [] {
  constexpr std::uint64_t kStay[kLowHoles] = {0x5555555555555555, 0x3333333333333333, 0x0F0F0F0F0F0F0F0F,
                                              0x00FF00FF00FF00FF, 0x0000FFFF0000FFFF, 0x00000000FFFFFFFF};
  std::array<JumpBits, JumpTable.size()> out{};
  for (std::size_t i = 0; i < JumpTable.size(); ++i) {
    JumpBits& j = out[i];
    j.leaves = bit(JumpTable[i].from) | bit(JumpTable[i].over);
    j.lands = bit(JumpTable[i].to);
    for (unsigned low = 0; low <= kLowMask; ++low)
      if ((low & j.leaves & kLowMask) == (j.leaves & kLowMask) && !(low & j.lands)) j.legal |= std::uint64_t{1} << low;
    for (int hole = 0; hole < kLowHoles; ++hole)
      if ((j.leaves | j.lands) & bit(hole)) {
        j.shift[static_cast<std::size_t>(j.swaps)] = 1 << hole;
        j.stay[static_cast<std::size_t>(j.swaps++)] = kStay[hole];
      }
  }
  return out;
}();

// A board is winnable when a legal jump leads to a winnable board: grown out of the single
// pegs until a pass over all jumps adds nothing. Boards a pass has just added count within
// the same pass, so it takes six passes rather than one for each of the 13 jumps of a game.
WinnableTable build() {
  WinnableTable winnable{};
  for (int i = 0; i < kHoleCount; ++i) winnable[bit(i) >> kLowHoles] |= std::uint64_t{1} << (bit(i) & kLowMask);
  for (bool grew = true; grew;) {
    grew = false;
    for (const JumpBits& j : kJumpBits) {
      const unsigned must = j.leaves >> kLowHoles, mustNot = j.lands >> kLowHoles;
      const unsigned free = ((kBoardCount - 1) >> kLowHoles) & ~must & ~mustNot;
      const unsigned other = (j.leaves | j.lands) >> kLowHoles;
      // Every word whose holes 6 to 14 allow the jump, once each.
      for (unsigned rest = free;; rest = (rest - 1) & free) {
        const unsigned word = must | rest;
        std::uint64_t after = winnable[word ^ other];
        for (int s = 0; s < j.swaps; ++s) {
          const auto k = static_cast<std::size_t>(s);
          after = ((after & j.stay[k]) << j.shift[k]) | ((after >> j.shift[k]) & j.stay[k]);
        }
        const std::uint64_t added = after & j.legal & ~winnable[word];
        winnable[word] |= added;
        grew = grew || added;
        if (rest == 0) break;
      }
    }
  }
  return winnable;
}

// Built at the first question, so a game without hints never builds it.
const WinnableTable& table() {
  static const WinnableTable built = build();
  return built;
}

}  // namespace

BoardBits boardBits(const Holes& holes) {
  BoardBits board = 0;
  for (int i = 0; i < kHoleCount; ++i)
    if (holes[i]) board |= bit(i);
  return board;
}

WinnableTable buildWinnableTable() { return build(); }

bool winnable(BoardBits board) { return has(table(), board); }

bool winnable(const Holes& holes) { return winnable(boardBits(holes)); }

std::optional<Jump> winningJump(const Holes& holes) {
  const BoardBits board = boardBits(holes);
  for (const Jump& j : JumpTable)
    if (isLegal(j, holes) && winnable(static_cast<BoardBits>(board ^ bit(j.from) ^ bit(j.over) ^ bit(j.to)))) return j;
  return std::nullopt;
}

}  // namespace trelk

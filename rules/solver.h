// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the 2^15 boards can still be won, and a jump that keeps a board winnable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/board.h"

namespace trelk {

// A board as 15 bits: bit i is set where hole i holds a peg.
using BoardBits = std::uint16_t;
inline constexpr int kBoardCount = 1 << kHoleCount;

BoardBits boardBits(const Holes& holes);

// One bit per board, set where some run of legal jumps leaves a single peg. A board of one peg
// is won, so it is winnable; a board without pegs is not.
using WinnableTable = std::array<std::uint64_t, kBoardCount / 64>;

// Works the table out afresh. The game builds it once, at the first question below.
WinnableTable buildWinnableTable();

bool winnable(BoardBits board);
bool winnable(const Holes& holes);

// The first JumpTable entry that is legal on `holes` and leaves a winnable board; none when the
// board cannot be won, nor on a board of one peg, which needs no jump.
std::optional<Jump> winningJump(const Holes& holes);

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The board: 15 holes in an inverted triangle, and the one table of jumps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace trelk {

inline constexpr int kHoleCount = 15;
inline constexpr std::int16_t kNoHole = 999;  // in `selected` / `target`: no hole

// true where a peg stands, by hole index 0..14 (top row 0-4, then 5-8, 9-11, 12-13, 14).
using Holes = std::array<bool, kHoleCount>;

struct Jump {
  std::int16_t from;
  std::int16_t over;
  std::int16_t to;
  friend constexpr bool operator==(const Jump&, const Jump&) = default;
};

// All 36 jumps, ordered by `from`, then by `to`. The only source of jump geometry.
inline constexpr std::array<Jump, 36> JumpTable{{
    {0, 1, 2},    {0, 5, 9},    {1, 2, 3},    {1, 6, 10},   {2, 1, 0},    {2, 3, 4},
    {2, 6, 9},    {2, 7, 11},   {3, 2, 1},    {3, 7, 10},   {4, 3, 2},    {4, 8, 11},
    {5, 6, 7},    {5, 9, 12},   {6, 7, 8},    {6, 10, 13},  {7, 6, 5},    {7, 10, 12},
    {8, 7, 6},    {8, 11, 13},  {9, 5, 0},    {9, 6, 2},    {9, 10, 11},  {9, 12, 14},
    {10, 6, 1},   {10, 7, 3},   {11, 7, 2},   {11, 8, 4},   {11, 10, 9},  {11, 13, 14},
    {12, 9, 5},   {12, 10, 7},  {13, 10, 6},  {13, 11, 8},  {14, 12, 9},  {14, 13, 11},
}};

constexpr bool isHole(int index) { return index >= 0 && index < kHoleCount; }

// The jump from hole a into hole b, if the table has one (at most one exists).
constexpr std::optional<Jump> jumpFromTo(int a, int b) {
  for (const Jump& j : JumpTable)
    if (j.from == a && j.to == b) return j;
  return std::nullopt;
}

// The jumps out of a hole: two or four entries, in table order.
struct JumpsFrom {
  std::array<Jump, 4> jumps{};
  int count = 0;
  constexpr const Jump* begin() const { return jumps.data(); }
  constexpr const Jump* end() const { return jumps.data() + count; }
};

constexpr JumpsFrom jumpsFrom(int hole) {
  JumpsFrom out;
  for (const Jump& j : JumpTable)
    if (j.from == hole) out.jumps[static_cast<std::size_t>(out.count++)] = j;
  return out;
}

// Legal now: a peg to jump with, a peg to jump over, and room to land.
constexpr bool isLegal(const Jump& j, const Holes& holes) {
  return holes[j.from] && holes[j.over] && !holes[j.to];
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// Boards in tests are 15-character strings, hole 1 first: 'o' a peg, '.' an empty hole.
#pragma once

#include <string>
#include <string_view>

#include "rules/board.h"

namespace trelk::test {

inline Holes board(std::string_view text) {
  Holes holes{};
  for (int i = 0; i < kHoleCount; ++i) holes[i] = text.at(static_cast<std::size_t>(i)) == 'o';
  return holes;
}

inline std::string text(const Holes& holes) {
  std::string out;
  for (bool peg : holes) out += peg ? 'o' : '.';
  return out;
}

// The board of a new game with hole `start` empty.
inline Holes startBoard(int start) {
  Holes holes{};
  holes.fill(true);
  holes[start] = false;
  return holes;
}

}  // namespace trelk::test

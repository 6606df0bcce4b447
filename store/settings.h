// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and name, program-wide for the whole run.
#pragma once

#include <cstdint>
#include <string>

namespace trelk {

struct Settings {
  std::int16_t pegcolor = 2;  // 1 red, 2 orange, 3 purple, 4 blue, 5 green; others kept as they are
  bool sounds = true;
  bool indicators = true;
  bool identifiers = true;
  std::string playername = "Player";
};

}  // namespace trelk

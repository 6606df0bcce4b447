// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and name, program-wide for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"

namespace trelk {

struct Settings {
  std::int16_t pegcolor = catalogue::kDefaultPegColour;  // a number of catalogue::kPegColours; others kept as they are
  bool sounds = true;
  bool indicators = true;
  bool identifiers = true;
  std::string playername = "Player";
};

}  // namespace trelk

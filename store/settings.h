// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and name, program-wide for the whole run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"

namespace trelk {

// The longest name, in characters, the game keeps and shows: a longer one read from a file is
// cut to it, so that no window lays out a name of megabytes. The name box takes eight typed
// characters (Nameme::kTypedLength) and shows a stored name up to this length.
inline constexpr std::size_t kMaxNameChars = 64;

struct Settings {
  std::int16_t pegcolor = catalogue::kDefaultPegColour;  // a number of catalogue::kPegColours; others kept as they are
  bool sounds = true;
  bool indicators = true;
  bool identifiers = true;
  std::string playername = "Player";
};

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The game-wide facts that more than one part of the game names: the program's id, title and
// names, the files it keeps and the files beside it, its sound cues with their wave files and
// its peg colours. Header-only, plain C++, no Qt. The windows, the store, the painter and the
// tests include it. The program's id, the sound library, the cues and the colours come from
// catalogue.json, whose rows CMake reads too (catalogue.cmake writes them into
// catalogue/tables.h); the end-to-end runs read them from the build's layout.json.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/tables.h"

namespace trelk::catalogue {

// The game's name as the player sees it.
inline constexpr char kTitle[] = "TAMBLO!'s Trelk";

// The names the desktop knows the game's maker and program by. The game's folders under the
// player's data and cache folders are <organisation>/<program>.
inline constexpr char kOrganisation[] = "TAMBLO";
inline constexpr char kProgramName[] = "trelk";

// The settings, name and best times file, and the move log, in the game's data folder.
inline constexpr char kSettingsFile[] = "trelk.ini";
inline constexpr char kMoveLog[] = "moves.txt";

// The help in English, in the game's data folder.
inline constexpr char kHelpFile[] = "help.rtf";

// The help in the language of `code`, two or three lower-case letters and maybe a region: "de"
// gives help_de.rtf, "pt_BR" help_pt_BR.rtf, "en" kHelpFile.
inline std::string helpFile(std::string_view code) {
  if (code == "en") return kHelpFile;
  return "help_" + std::string(code) + ".rtf";
}

// The row of `cue`.
constexpr const CueWave& cueWave(Cue cue) {
  for (const CueWave& row : kCues)
    if (row.cue == cue) return row;
  return kCues[0];  // not reached: every cue has its row, as checked below
}

// Where `cue` stands in kCues; kCues.size() for a value that is no cue.
constexpr std::size_t cueIndex(Cue cue) {
  for (std::size_t i = 0; i < kCues.size(); ++i)
    if (kCues[i].cue == cue) return i;
  return kCues.size();
}

static_assert([] {
  for (std::size_t i = 0; i < kCues.size(); ++i)
    if (cueWave(static_cast<Cue>(i)).cue != static_cast<Cue>(i)) return false;
  return true;
}(), "each cue has its row");

// The colour a new player's pegs have, and the one any number outside 1 to 5 shows.
inline constexpr int kDefaultPegColour = 2;

// The colour of `number`; any number outside 1 to 5 gives kDefaultPegColour's.
constexpr const PegColour& pegColour(int number) {
  return number >= 1 && number <= static_cast<int>(kPegColours.size())
             ? kPegColours[static_cast<std::size_t>(number - 1)]
             : kPegColours[kDefaultPegColour - 1];
}

static_assert([] {
  for (std::size_t i = 0; i < kPegColours.size(); ++i)
    if (kPegColours[i].number != static_cast<int>(i) + 1) return false;
  return true;
}(), "the colours stand in their numbers' order");

}  // namespace trelk::catalogue

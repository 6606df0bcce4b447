// SPDX-License-Identifier: GPL-3.0-or-later
// The game-wide facts that more than one part of the game names: the program's id, title and
// names, the files it keeps and the files beside it, its sound cues with their wave files and
// its peg colours. Header-only, plain C++, no Qt. The windows, the store, the painter and the
// tests include it; CMake reads the wave and peg names, the program id and the sound library
// from this file (catalogue.cmake), and the end-to-end runs read them from the build's
// layout.json: keep each table's rows one per line, as they stand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trelk::catalogue {

// The desktop's id of the game: its menu entry, icon and sound-server properties.
inline constexpr char kProgramId[] = "com.tamblo.Trelk";
// The game's name as the player sees it.
inline constexpr char kTitle[] = "TAMBLO!'s Trelk";
// The names Qt is given for the program and its maker; they name the per-user folders
// (~/.local/share/TAMBLO/trelk).
inline constexpr char kOrganisation[] = "TAMBLO";
inline constexpr char kApplication[] = "trelk";

// The settings, name and best times file, and the move log, in the game's data folder.
inline constexpr char kSettingsFile[] = "trelk.ini";
inline constexpr char kMoveLog[] = "moves.txt";

// Beside the program: the sound library the board window loads, and the help in English.
inline constexpr char kSoundLibrary[] = "libtrelksound.so";
inline constexpr char kHelpFile[] = "help.rtf";

// The help in the language of `code`, two or three lower-case letters: "de" gives help_de.rtf,
// "en" kHelpFile.
inline std::string helpFile(std::string_view code) {
  if (code == "en") return kHelpFile;
  return "help_" + std::string(code) + ".rtf";
}

// The sounds the game plays. The core reports what happened; the board window picks the cue.
enum class Cue { Select, Jump, Blocked, Undo };

struct CueWave {
  Cue cue;
  const char* name;  // the cue's name in layout.json
  const char* file;  // its wave file beside the program
};

// In the order the board window loads them.
inline constexpr std::array<CueWave, 4> kCues{{
    {Cue::Select, "select", "sound1.wav"},
    {Cue::Jump, "jump", "sound2.wav"},
    {Cue::Blocked, "blocked", "sound3.wav"},
    {Cue::Undo, "undo", "sound4.wav"},
}};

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
  for (Cue cue : {Cue::Select, Cue::Jump, Cue::Blocked, Cue::Undo})
    if (cueWave(cue).cue != cue) return false;
  return true;
}(), "each cue has its row");

struct Rgb {
  std::uint8_t red, green, blue;
};

struct PegColour {
  int number;        // as the settings keep it
  const char* name;  // as in the pictures' names: peg_<name>, big_<name>
  Rgb paint;         // the painted peg's base colour
  Rgb label;         // the options window's word for it is written in this colour
};

// By number, 1 to 5.
inline constexpr std::array<PegColour, 5> kPegColours{{
    {1, "red", {218, 30, 26}, {255, 0, 0}},
    {2, "orange", {248, 130, 14}, {255, 128, 0}},
    {3, "purple", {170, 34, 176}, {192, 0, 192}},
    {4, "blue", {28, 70, 226}, {0, 0, 255}},
    {5, "green", {24, 172, 42}, {0, 192, 0}},
}};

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

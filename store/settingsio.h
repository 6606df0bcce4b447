// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and the player's name in the settings file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/inimod.h"
#include "store/settings.h"

namespace trelk {

// Reads pegcolor, sounds, indicators and identifiers, in that order; what is missing or
// malformed takes its default.
void readsettings(IniMod& ini, Settings& settings);

// Writes the same four, in the same order, the flags as "True" or "False", in one replace of
// the file.
void writesettings(IniMod& ini, const Settings& settings);

// The name proposed while the file holds none, in English; the name window proposes it in the
// player's language, and an empty box stores it so.
inline constexpr char kProposedName[] = "Player";

// The name window's load: sets `playername` from the file (kProposedName when missing), cut to
// kMaxNameChars characters, and returns it for the name box.
std::string readplayername(IniMod& ini, Settings& settings);

// Enter in the name box: `boxText` cut to kMaxNameChars characters and without trailing
// spaces, or `proposed` when that is empty, becomes `playername` and is stored. Returns that
// name, which the box then shows.
std::string setplayername(IniMod& ini, Settings& settings, std::string_view boxText,
                          std::string_view proposed = kProposedName);

// Returns the colour of a stored text: a whole number in decimal digits with an optional sign
// that fits 16 bits, else 2.
std::int16_t colourFromText(std::string_view text);

// Returns the flag of a stored text: "True"/"False" in any letter case, or a number, zero
// meaning false; `def` for anything else, a blank text included.
bool flagFromText(std::string_view text, bool def);

inline const char* flagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace trelk

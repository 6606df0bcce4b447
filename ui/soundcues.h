// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four sound cues: the slot of the sound component that plays each, and the file
// beside the program that slot holds. The board window and the painter of the sounds both
// take them from here.
#pragma once

#include <array>

#include "rules/rules.h"

namespace trelk {

struct SoundCue {
  Cue cue;
  int slot;
  const char* file;
};

inline constexpr int kSoundSlots = 4;

// In the order the board window loads them.
inline constexpr std::array<SoundCue, kSoundSlots> kSoundCues{{
    {Cue::Select, 1, "sound1.wav"},
    {Cue::Jump, 0, "sound2.wav"},
    {Cue::Blocked, 2, "sound3.wav"},
    {Cue::Undo, 3, "sound4.wav"},
}};

constexpr const SoundCue& soundCueOf(Cue cue) {
  for (const SoundCue& c : kSoundCues)
    if (c.cue == cue) return c;
  return kSoundCues[0];  // not reached: every cue has its row, as checked below
}

static_assert([] {
  bool slotTaken[kSoundSlots] = {};
  for (Cue cue : {Cue::Jump, Cue::Select, Cue::Blocked, Cue::Undo}) {
    const SoundCue& c = soundCueOf(cue);
    if (c.cue != cue || c.slot < 0 || c.slot >= kSoundSlots || slotTaken[c.slot]) return false;
    slotTaken[c.slot] = true;
  }
  return true;
}(), "each cue has a slot of its own");

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound the mixer plays for each of the rules' cues: the catalogue's cue of the same name,
// whose wave file catalogue::kCues gives.
#pragma once

#include "catalogue/catalogue.h"
#include "rules/rules.h"

namespace trelk {

constexpr catalogue::Cue soundOf(Cue cue) {
  switch (cue) {
    case Cue::Select: return catalogue::Cue::Select;
    case Cue::Jump: return catalogue::Cue::Jump;
    case Cue::Blocked: return catalogue::Cue::Blocked;
    case Cue::Undo: return catalogue::Cue::Undo;
  }
  return catalogue::Cue::Select;  // not reached: the switch names every cue
}

static_assert([] {
  bool taken[catalogue::kCues.size()] = {};
  for (Cue cue : {Cue::Select, Cue::Jump, Cue::Blocked, Cue::Undo}) {
    const std::size_t at = catalogue::cueIndex(soundOf(cue));
    if (at >= catalogue::kCues.size() || taken[at]) return false;
    taken[at] = true;
  }
  return true;
}(), "each cue has a sound of its own");

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// One click on one hole, and the end-of-game checks after a jump.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/board.h"

namespace trelk {

enum class HoleLook { Empty, Peg, Selected, Target };
enum class Cue { Jump, Select, Blocked, Undo };
enum class GameOutcome { Won, Stuck };

// The board and the selection, as clicks leave them.
// Invariants: a hole with a peg looks Peg or Selected, an empty one Empty or Target;
// at most one hole looks Selected, and it is `selected`.
struct Play {
  Holes holes{};
  std::int16_t pegcount = 0;
  std::int16_t selected = kNoHole;
  std::int16_t target = kNoHole;
  bool undoready = false;
  std::array<HoleLook, kHoleCount> looks{};
  bool stuckdeclined = false;
};

// What a click hands on, in the order it happens.
class ClickEvents {
 public:
  virtual void lookChanged(int hole, HoleLook look) = 0;
  virtual void cue(Cue cue) = 0;
  virtual void changepointer() = 0;
  // Called after every jump, once holes, pegcount and looks show it.
  virtual void jumped() = 0;

 protected:
  ~ClickEvents() = default;
};

// Sets a look and reports it; a look set to what it already was is not reported.
void setLook(Play& play, int hole, HoleLook look, ClickEvents& events);

// The click on hole k. `sounds` and `indicators` are read at the moment of the click.
// REQUIRES: k is any integer; one outside 0..14 ends after arming the undo.
void clickhole(Play& play, int k, bool sounds, bool indicators, ClickEvents& events);

// The weak stuck test: can some peg stand next to another along a jump line?
// The landing hole is not looked at.
bool pegCanMove(const Holes& holes);

// The decision after a jump: Won with one peg left; Stuck when no peg can move and
// the player has not declined the offer this game; otherwise nothing.
std::optional<GameOutcome> checkend(const Play& play);

}  // namespace trelk

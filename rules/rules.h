// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on a hole means, the board after a jump, and the end-of-game checks. Pure
// functions: nothing here reports to anyone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/board.h"

namespace trelk {

enum class HoleLook { Empty, Peg, Selected, Target };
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

// What a click on one hole means.
struct ClickMeaning {
  enum class Kind {
    Nothing,  // off the board, or an empty hole no jump of the selection lands in
    Select,   // a peg: it becomes the selection
    Refused,  // a landing of the selection, with no peg to jump over
    Jump,     // a legal jump of the selection into the clicked hole
  };
  Kind kind = Kind::Nothing;
  Jump jump{};  // Refused and Jump: the jump the click asked for
  friend bool operator==(const ClickMeaning&, const ClickMeaning&) = default;
};

// The meaning of a click on hole k (any integer) on `holes` with `selected` (a hole index or
// kNoHole). A selection left on a hole whose peg has gone jumps nowhere.
ClickMeaning clickMeaning(const Holes& holes, int selected, int k);

// `holes` after `jump`. REQUIRES: isLegal(jump, holes).
Holes afterJump(Holes holes, const Jump& jump);

// The looks of a board: Peg where a peg stands, Empty elsewhere, `selected` Selected when a peg
// stands there, and the holes in `targets` (a bit per hole) Target when empty.
std::array<HoleLook, kHoleCount> looksOf(const Holes& holes, int selected, unsigned targets);

// The landings of the legal jumps out of `hole`, a bit per hole.
unsigned landingsOf(const Holes& holes, int hole);

// The weak stuck test: can some peg stand next to another along a jump line?
// The landing hole is not looked at.
bool pegCanMove(const Holes& holes);

// The decision after a jump: Won with one peg left; Stuck when no peg can move and
// the player has not declined the offer this game; otherwise nothing.
std::optional<GameOutcome> checkend(const Play& play);

}  // namespace trelk

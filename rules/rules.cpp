// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rules.h"

namespace trelk {

void setLook(Play& play, int hole, HoleLook look, ClickEvents& events) {
  if (play.looks[hole] == look) return;
  play.looks[hole] = look;
  events.lookChanged(hole, look);
}

namespace {

void select(Play& play, int k, bool sounds, bool indicators, ClickEvents& events) {
  if (sounds) events.cue(Cue::Select);
  play.selected = static_cast<std::int16_t>(k);
  setLook(play, k, HoleLook::Selected, events);
  for (int i = 0; i < kHoleCount; ++i)
    if (i != k && play.looks[i] == HoleLook::Selected) setLook(play, i, HoleLook::Peg, events);
  if (indicators)
    for (const Jump& j : jumpsFrom(k))
      if (isLegal(j, play.holes)) setLook(play, j.to, HoleLook::Target, events);
}

void attemptJump(Play& play, int k, bool sounds, ClickEvents& events) {
  play.target = static_cast<std::int16_t>(k);
  const std::optional<Jump> jump = jumpFromTo(play.selected, k);
  if (!jump) return;
  if (!play.holes[jump->over]) {
    if (sounds) events.cue(Cue::Blocked);
    return;
  }
  if (!play.holes[jump->from]) return;

  if (sounds) events.cue(Cue::Jump);
  --play.pegcount;
  setLook(play, k, HoleLook::Peg, events);
  setLook(play, jump->from, HoleLook::Empty, events);
  setLook(play, jump->over, HoleLook::Empty, events);
  play.holes[k] = true;
  play.holes[jump->from] = false;
  play.holes[jump->over] = false;
  events.jumped();
}

}  // namespace

void clickhole(Play& play, int k, bool sounds, bool indicators, ClickEvents& events) {
  for (int i = 0; i < kHoleCount; ++i)
    if (!play.holes[i]) setLook(play, i, HoleLook::Empty, events);
  events.changepointer();
  play.undoready = true;
  if (!isHole(k)) return;
  if (play.holes[k])
    select(play, k, sounds, indicators, events);
  else
    attemptJump(play, k, sounds, events);
}

bool pegCanMove(const Holes& holes) {
  for (const Jump& j : JumpTable)
    if (holes[j.from] && holes[j.over]) return true;
  return false;
}

std::optional<GameOutcome> checkend(const Play& play) {
  if (play.pegcount == 1) return GameOutcome::Won;
  if (pegCanMove(play.holes) || play.stuckdeclined) return std::nullopt;
  return GameOutcome::Stuck;
}

}  // namespace trelk

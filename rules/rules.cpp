// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rules.h"

namespace trelk {

ClickMeaning clickMeaning(const Holes& holes, int selected, int k) {
  using Kind = ClickMeaning::Kind;
  if (!isHole(k)) return {};
  // Any peg selects, the already selected one included.
  if (holes[k]) return {Kind::Select, {}};
  // kNoHole matches no `from` in the table, so with nothing selected an empty hole means Nothing.
  const std::optional<Jump> jump = jumpFromTo(selected, k);
  if (!jump) return {};
  // The landing matches a jump of the selection, but the middle peg is missing.
  if (!holes[jump->over]) return {Kind::Refused, *jump};
  // After a jump `selected` stays on the emptied hole: no jump starts there.
  if (!holes[jump->from]) return {};
  return {Kind::Jump, *jump};
}

Holes afterJump(Holes holes, const Jump& jump) {
  holes[jump.from] = false;
  holes[jump.over] = false;
  holes[jump.to] = true;
  return holes;
}

std::array<HoleLook, kHoleCount> looksOf(const Holes& holes, int selected, unsigned targets) {
  std::array<HoleLook, kHoleCount> looks{};
  for (int i = 0; i < kHoleCount; ++i) {
    // Bit i of `targets` marks hole i; it is read only for empty holes.
    if (holes[i])
      looks[i] = i == selected ? HoleLook::Selected : HoleLook::Peg;
    else
      looks[i] = (targets >> i) & 1u ? HoleLook::Target : HoleLook::Empty;
  }
  return looks;
}

unsigned landingsOf(const Holes& holes, int hole) {
  unsigned out = 0;
  // Each legal jump sets the bit of its landing: a jump into hole 2 adds 4.
  for (const Jump& j : jumpsFrom(hole))
    if (isLegal(j, holes)) out |= 1u << j.to;
  return out;
}

bool pegCanMove(const Holes& holes) {
  // Holes `from` and `over` are checked, but not whether `to` is empty.
  for (const Jump& j : JumpTable)
    if (holes[j.from] && holes[j.over]) return true;
  return false;
}

std::optional<GameOutcome> checkend(const Play& play) {
  // One peg left wins before any stuck test is made.
  if (play.pegcount == 1) return GameOutcome::Won;
  if (pegCanMove(play.holes) || play.stuckdeclined) return std::nullopt;
  return GameOutcome::Stuck;
}

}  // namespace trelk

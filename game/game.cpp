// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <cstdio>

#include "rules/solver.h"

namespace trelk {

// Keeps one game's state (the board, the history of live jumps, the move-list transcript and the
// clock) and turns each click, undo, hint or new game into a Step for the window. Each of those
// mutates the state first and then builds its Step through changeLooks, which diffs the stored
// looks against the new ones. The countdown and clock ticks, the clock switch and opening or
// closing the board instead report through board(), which falls back to a silent listener while no
// window is open. timeText wraps any count of seconds into a day, so a game running past midnight
// still shows a valid time.
std::string timeText(int seconds) {
  seconds %= kSecondsPerDay;
  if (seconds < 0) seconds += kSecondsPerDay;  // a game that runs past midnight
  char text[9];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string moveText(const Jump& jump) {
  // Only `from` and `to` are written, each made 1-based; the jumped-over hole is not named.
  return "Peg " + std::to_string(jump.from + 1) + " to hole " + std::to_string(jump.to + 1);
}

Game::Game(MoveLog* log) : log_(log) {}

BoardListener& Game::board() {
  // Without a board window a game is played unseen, as tests and tools play it.
  struct Unseen : BoardListener {};
  static Unseen unseen;
  return board_ ? *board_ : unseen;
}

void Game::setStarthole(int hole) { starthole_ = static_cast<std::int16_t>(hole); }

Step Game::changeLooks(const std::array<HoleLook, kHoleCount>& looks, Happened happened) {
  Step step;
  step.happened = happened;
  for (int i = 0; i < kHoleCount; ++i)
    if (play_.looks[i] != looks[i]) step.looks.add(i, looks[i]);
  play_.looks = looks;
  return step;
}

// All 15 holes are filled and the start hole emptied, giving 14 pegs. Only movecount is reset, so
// old jumps stay in the array but are no longer live. undoready is left as it was, yet canUndo is
// false until a jump is made.
void Game::setupBoard() {
  history_.movecount = 0;
  play_.stuckdeclined = false;
  moveList_ = {};
  play_.holes.fill(true);
  play_.holes[starthole_] = false;
  play_.pegcount = 14;
  play_.selected = kNoHole;
  play_.target = kNoHole;
  // Neither a time an earlier game left nor "00:00:00": a game won in the countdown is untimed.
  clock_.elapsed.clear();
}

// The countdown counter is not reset, so the countdown resumes from whatever step it was on. The
// timers come back in the step rather than through board().
Step Game::newgame() {
  setupBoard();
  Step step = changeLooks(looksOf(play_.holes, kNoHole, 0), Happened::Nothing);
  step.listCleared = true;
  clock_.display = timeText(0);
  step.clock = clock_.display;
  clock_.countdownRunning = true;
  clock_.clockRunning = false;
  step.timers = Timers{true, false};
  return step;
}

// board_ is set first so that showClock, countdownChanged and setTimers reach `view`, in the order
// BoardListener documents. The looks are stored directly because the window reads the new board
// from play(), not from a step.
void Game::openBoard(int now, BoardListener& view) {
  board_ = &view;
  setupBoard();
  play_.looks = looksOf(play_.holes, kNoHole, 0);
  clock_.starttime = now;
  showClock("00:00:00");
  clock_.shows = CountdownShows::Ready;
  board().countdownChanged(clock_.shows);
  setTimers(true, false);
}

void Game::closeBoard() {
  setTimers(false, false);
  board_ = nullptr;
}

// The clock, the countdown and undoready are left as they are.
Step Game::setPosition(const Holes& holes) {
  play_.holes = holes;
  play_.pegcount = 0;
  for (int i = 0; i < kHoleCount; ++i) play_.pegcount = static_cast<std::int16_t>(play_.pegcount + (holes[i] ? 1 : 0));
  play_.selected = kNoHole;
  play_.target = kNoHole;
  play_.stuckdeclined = false;
  history_ = {};
  moveList_ = {};
  Step step = changeLooks(looksOf(holes, kNoHole, 0), Happened::Nothing);
  step.listCleared = true;
  return step;
}

// The undo is armed before anything else, even by a click outside 0..14; isHole keeps such a click
// from indexing holes.
Step Game::clickhole(int hole) {
  play_.undoready = true;
  const ClickMeaning meaning = clickMeaning(play_.holes, play_.selected, hole);
  if (isHole(hole) && !play_.holes[hole]) play_.target = static_cast<std::int16_t>(hole);
  // Every click takes the markers away; the selection's look stays unless a peg is picked.
  std::array<HoleLook, kHoleCount> looks = play_.looks;
  for (HoleLook& look : looks)
    if (look == HoleLook::Target) look = HoleLook::Empty;
  switch (meaning.kind) {
    case ClickMeaning::Kind::Nothing:
      return changeLooks(looks, Happened::Nothing);
    case ClickMeaning::Kind::Refused:
      return changeLooks(looks, Happened::Refused);
    case ClickMeaning::Kind::Select:
      play_.selected = static_cast<std::int16_t>(hole);
      // Selecting redraws every hole from the board, so an earlier selection's look goes with it.
      return changeLooks(looksOf(play_.holes, hole, landingsOf(play_.holes, hole)), Happened::Selected);
    case ClickMeaning::Kind::Jump:
      break;
  }
  const Jump jump = meaning.jump;
  // The three holes are updated in the copied looks rather than recomputed, so their other looks
  // are kept apart from the cleared markers.
  play_.holes = afterJump(play_.holes, jump);
  --play_.pegcount;
  looks[jump.to] = HoleLook::Peg;
  looks[jump.from] = HoleLook::Empty;
  looks[jump.over] = HoleLook::Empty;
  Step step = changeLooks(looks, Happened::Jumped);
  // At most 13 live moves: the history never fills.
  history_.jumps[history_.movecount] = jump;
  ++history_.movecount;
  step.appended = MoveLine{false, jump};
  moveList_.lines.push_back(*step.appended);
  step.end = checkend(play_);
  if (step.end) step.log = movesEntry();
  return step;
}

MovesEntry Game::movesEntry() const {
  std::string value;
  // Every move, the last included, is followed by ", ". With starthole 4 the key is "Puzzle5".
  for (int i = 0; i < history_.movecount; ++i) value += moveText(history_.jumps[i]) + ", ";
  return {"Puzzle" + std::to_string(starthole_ + 1), value};
}

void Game::writemoves(const MovesEntry& entry) {
  if (log_) log_->writeMoves(entry.key, entry.value);
}

// Takes back the newest live jump, whatever was clicked since, so that holes, pegcount and
// the history always agree.
Step Game::undomove() {
  if (!canUndo()) return {};
  // Clearing undoready means a second undo needs a click in between.
  --history_.movecount;
  play_.undoready = false;
  const Jump jump = history_.jumps[history_.movecount];
  ++play_.pegcount;
  play_.holes[jump.to] = false;
  play_.holes[jump.over] = true;
  play_.holes[jump.from] = true;
  play_.selected = jump.from;
  play_.target = jump.to;
  // A selection made since the jump is cancelled with its markers.
  Step step = changeLooks(looksOf(play_.holes, kNoHole, 0), Happened::Undone);
  step.appended = MoveLine{true, {}};
  moveList_.lines.push_back(*step.appended);
  return step;
}

bool Game::canUndo() const { return play_.undoready && history_.movecount > 0; }

bool Game::canHint() const { return clock_.clockRunning && !clock_.countdownRunning; }

Hint Game::hint(int now) {
  if (!canHint()) return {};
  const std::optional<Jump> jump = winningJump(play_.holes);
  if (!jump) return {Hint::Result::NoWin, {}, {}};
  play_.undoready = true;
  play_.selected = jump->from;
  // The landing mask has one bit per hole: a jump to hole 3 gives 1u << 3 = 8, so only that hole
  // is marked.
  Hint given{Hint::Result::Given, *jump, changeLooks(looksOf(play_.holes, jump->from, 1u << jump->to), Happened::Selected)};
  // Pulling the start back makes every later reading 10 seconds higher.
  clock_.starttime -= kHintSeconds;
  given.step.clock = readClock(now);
  return given;
}

void Game::countdownTick(int now) {
  static constexpr CountdownShows kSteps[] = {CountdownShows::Ready, CountdownShows::Set, CountdownShows::Go,
                                              CountdownShows::Hidden};
  // Ticks with countdown at 0, 1, 2 and 3 show Ready, Set, Go and Hidden. At 2000 ms a tick, the
  // clock starts on the fourth tick, six seconds after the first.
  clock_.shows = kSteps[clock_.countdown < 3 ? clock_.countdown : 3];
  board().countdownChanged(clock_.shows);
  if (clock_.countdown < 3) {
    ++clock_.countdown;
    return;
  }
  clock_.countdown = 0;
  clock_.starttime = now;
  // Setting a non-empty elapsed is what lets readClock keep it current from now on.
  clock_.elapsed = timeText(0);
  if (clock_.display != clock_.elapsed) showClock(clock_.elapsed);
  setTimers(false, true);
}

void Game::clockTick(int now) { board().clockShown(readClock(now)); }

std::string Game::readClock(int now) {
  // If the start time is later than `now`, the negative difference is wrapped into the day by
  // timeText.
  clock_.display = timeText(now - clock_.starttime);
  // A clock switched on in the countdown counts from the opening, not this game's start.
  if (!clock_.elapsed.empty()) clock_.elapsed = clock_.display;
  return clock_.display;
}

void Game::clockSwitch() { setTimers(clock_.countdownRunning, !clock_.clockRunning); }

void Game::showClock(const std::string& text) {
  clock_.display = text;
  board().clockShown(text);
}

void Game::setTimers(bool countdownRunning, bool clockRunning) {
  clock_.countdownRunning = countdownRunning;
  clock_.clockRunning = clockRunning;
  board().timersChanged(countdownRunning, clockRunning);
}

}  // namespace trelk

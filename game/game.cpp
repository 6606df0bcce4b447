// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <cstdio>

#include "rules/solver.h"

namespace trelk {

std::string timeText(int seconds) {
  seconds %= kSecondsPerDay;
  if (seconds < 0) seconds += kSecondsPerDay;  // a game that runs past midnight
  char text[9];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string moveText(const Jump& jump) {
  return "Peg " + std::to_string(jump.from + 1) + " to hole " + std::to_string(jump.to + 1);
}

Game::Game(const Settings& settings, EndListener& ends, MoveLog* log)
    : settings_(settings), ends_(ends), log_(log) {}

BoardListener& Game::board() {
  // Without a board window a game is played unseen, as tests and tools play it.
  struct Unseen : BoardListener {};
  static Unseen unseen;
  return board_ ? *board_ : unseen;
}

void Game::setStarthole(int hole) { starthole_ = static_cast<std::int16_t>(hole); }

void Game::lookChanged(int hole, HoleLook look) { board().lookChanged(hole, look); }
void Game::changepointer() { board().changepointer(); }
void Game::cue(Cue cue) { board().cue(cue); }

void Game::setupBoard() {
  for (int i = 0; i < kHoleCount; ++i) setLook(play_, i, HoleLook::Peg, *this);
  history_.movelist.fill("");
  play_.stuckdeclined = false;
  moveList_ = {};
  board().moveListCleared();
  setLook(play_, starthole_, HoleLook::Empty, *this);
  play_.holes.fill(true);
  play_.pegcount = 14;
  history_.movecount = 0;
  play_.holes[starthole_] = false;
  play_.selected = kNoHole;
  play_.target = kNoHole;
  // Neither a time an earlier game left nor "00:00:00": a game won in the countdown is untimed.
  clock_.elapsed.clear();
}

void Game::newgame() {
  setupBoard();
  showClock("00:00:00");
  setTimers(true, false);
}

void Game::openBoard(int now, BoardListener& view) {
  board_ = &view;
  setupBoard();
  board().changepointer();
  clock_.starttime = now;
  showClock("00:00:00");
  clock_.label = CountdownLabel{};
  board().countdownChanged(clock_.label);
  setTimers(true, false);
}

void Game::closeBoard() {
  setTimers(false, false);
  board_ = nullptr;
}

void Game::setPosition(const Holes& holes) {
  play_.holes = holes;
  play_.pegcount = 0;
  for (int i = 0; i < kHoleCount; ++i) {
    play_.pegcount = static_cast<std::int16_t>(play_.pegcount + (holes[i] ? 1 : 0));
    setLook(play_, i, holes[i] ? HoleLook::Peg : HoleLook::Empty, *this);
  }
  play_.selected = kNoHole;
  play_.target = kNoHole;
  play_.stuckdeclined = false;
  history_ = {};
  moveList_ = {};
  board().moveListCleared();
}

void Game::clickhole(int hole) {
  trelk::clickhole(play_, hole, settings_.sounds, settings_.indicators, *this);
}

void Game::jumped() {
  recordmove();
  endOfGame();
}

void Game::appendLine(const std::string& line) {
  moveList_.lines.push_back(line);
  board().moveListAppended(line);
  moveList_.selection += 1;
  board().moveListSelected(moveList_.selection);
}

void Game::recordmove() {
  if (history_.movecount >= kHistorySlots) return;  // cannot happen: at most 13 live moves
  const Jump jump = *jumpFromTo(play_.selected, play_.target);
  const std::string text = moveText(jump);
  history_.movelist[history_.movecount] = text;
  history_.jumps[history_.movecount] = jump;
  appendLine(text);
  ++history_.movecount;
}

void Game::endOfGame() {
  const std::optional<GameOutcome> outcome = checkend(play_);
  if (!outcome) return;
  if (*outcome == GameOutcome::Won) {
    writemoves();
    ends_.won();
  } else {
    ends_.stuckOfferShown();
    writemoves();
    ends_.boardDisabled();
  }
}

void Game::writemoves() {
  if (!moveList_.lines.empty()) {
    moveList_.selection = 0;
    board().moveListSelected(0);
  }
  std::string value;
  for (int i = 0; i < history_.movecount; ++i) value += history_.movelist[i] + ", ";
  if (log_) log_->writeMoves("Puzzle" + std::to_string(starthole_ + 1), value);
}

void Game::selectMoveLine(int index) {
  if (index < -1 || index >= static_cast<int>(moveList_.lines.size())) return;
  moveList_.selection = index;
}

// Takes back the newest live jump, whatever was clicked since, so that holes, pegcount and
// the history always agree.
void Game::undomove() {
  if (!canUndo()) return;
  --history_.movecount;
  appendLine("Move undone");
  play_.undoready = false;
  if (settings_.sounds) board().cue(Cue::Undo);

  const Jump jump = history_.jumps[history_.movecount];
  ++play_.pegcount;
  play_.holes[jump.to] = false;
  setLook(play_, jump.to, HoleLook::Empty, *this);
  play_.holes[jump.over] = true;
  setLook(play_, jump.over, HoleLook::Peg, *this);
  play_.holes[jump.from] = true;
  setLook(play_, jump.from, HoleLook::Peg, *this);
  play_.selected = jump.from;
  play_.target = jump.to;
  // A selection made since the jump is cancelled with its markers.
  for (int i = 0; i < kHoleCount; ++i) {
    if (play_.looks[i] == HoleLook::Selected) setLook(play_, i, HoleLook::Peg, *this);
    if (play_.looks[i] == HoleLook::Target) setLook(play_, i, HoleLook::Empty, *this);
  }
}

bool Game::canUndo() const { return play_.undoready && history_.movecount > 0; }

bool Game::canHint() const { return clock_.clockRunning && !clock_.countdownRunning; }

Hint Game::hint(int now) {
  if (!canHint()) return {};
  const std::optional<Jump> jump = winningJump(play_.holes);
  if (!jump) return {Hint::Result::NoWin};
  trelk::clickhole(play_, jump->from, settings_.sounds, false, *this);
  setLook(play_, jump->to, HoleLook::Target, *this);
  clock_.starttime -= kHintSeconds;
  clockTick(now);
  return {Hint::Result::Given, *jump};
}

void Game::countdownTick(int now) {
  CountdownLabel& label = clock_.label;
  switch (clock_.countdown) {
    case 0:
      label = {true, "Ready...", Align::Left};
      break;
    case 1:
      label = {true, "Set...", Align::Centre};
      break;
    case 2:
      label = {true, "GO!", Align::Right};
      break;
    default:
      label.visible = false;
      break;
  }
  board().countdownChanged(label);
  if (clock_.countdown < 3) {
    ++clock_.countdown;
    return;
  }
  clock_.countdown = 0;
  clock_.starttime = now;
  clock_.elapsed = timeText(0);
  if (clock_.display != clock_.elapsed) showClock(clock_.elapsed);
  setTimers(false, true);
}

void Game::clockTick(int now) {
  const std::string text = timeText(now - clock_.starttime);
  showClock(text);
  // A clock switched on in the countdown counts from the opening, not this game's start.
  if (!clock_.elapsed.empty()) clock_.elapsed = text;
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

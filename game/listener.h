// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells the windows. The core never calls the UI directly: a click, an undo, a
// hint and a new game each return one Step, made once the game's state is whole; the clock
// and the countdown, which run on the board window's timers, report through BoardListener.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/rules.h"

namespace trelk {

// One hole whose look a step changed, with its new look.
struct LookChange {
  int hole = 0;
  HoleLook look = HoleLook::Empty;
  friend bool operator==(const LookChange&, const LookChange&) = default;
};

// The holes a step changed, each once, in hole order.
struct LookChanges {
  std::array<LookChange, kHoleCount> changes{};
  int count = 0;
  void add(int hole, HoleLook look) { changes[static_cast<std::size_t>(count++)] = {hole, look}; }
  const LookChange* begin() const { return changes.data(); }
  const LookChange* end() const { return changes.data() + count; }
  bool empty() const { return count == 0; }
};

// What a step did; how it sounds is the windows' business.
enum class Happened {
  Nothing,   // a click that changed no peg and selected none, a new game, an ignored undo
  Selected,  // a peg was picked up
  Refused,   // a jump over an empty hole was asked for
  Jumped,    // a jump was made
  Undone,    // the newest live jump was taken back
};

// One line of the move list: a jump, or an undo.
struct MoveLine {
  bool undone = false;
  Jump jump{};  // when not undone
  friend bool operator==(const MoveLine&, const MoveLine&) = default;
};

// Everything one call changed that a window shows, reported after the call is complete.
struct Step {
  LookChanges looks;                 // the holes whose look differs from before the call
  Happened happened = Happened::Nothing;
  bool listCleared = false;          // the move list was emptied (a new game)
  std::optional<MoveLine> appended;  // the line added to the move list, if any
  std::optional<GameOutcome> end;    // set only on a Jumped step that ended the game
};

// Which of the countdown's steps shows above the board; its words are the windows'.
enum class CountdownShows { Ready, Set, Go, Hidden };

// What the board window shows of the clock and the countdown. Main implements it; Game
// reports to it from Game::openBoard to Game::closeBoard, on the UI thread, in these orders:
//
//  board opened      clockShown("00:00:00"), countdownChanged(Ready), timersChanged
//  new game          clockShown("00:00:00"), timersChanged
//  hint given        clockShown (the charged time)
//  board closed      timersChanged(false, false), the last call until the board opens again
//  countdown tick    countdownChanged, and on the last step clockShown("00:00:00") when the
//                    clock showed another time, then timersChanged
//  clock tick        clockShown
//  clock switch      timersChanged
//
// A click, an undo and a new game's board come back as their Step, after these calls.
// Every method has an empty default.
class BoardListener {
 public:
  virtual void clockShown(const std::string& /*text*/) {}
  virtual void countdownChanged(CountdownShows /*shows*/) {}
  // Which of the board window's timers should run now: Timer2 (2 s) and Timer1 (1 s).
  virtual void timersChanged(bool /*countdownRunning*/, bool /*clockRunning*/) {}

 protected:
  ~BoardListener() = default;
};

}  // namespace trelk

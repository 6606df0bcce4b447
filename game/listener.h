// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells the windows. The core never calls the UI directly: a click, an undo, a
// hint and a new game each return one Step, made once the game's state is whole; the clock's
// and the countdown's ticks, which run on the board window's timers, report through
// BoardListener.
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

// The moves of an ended game as the move log takes them: the key of its start hole
// ("Puzzle1") and the moves that still count, each followed by ", ".
struct MovesEntry {
  std::string key;
  std::string value;
  friend bool operator==(const MovesEntry&, const MovesEntry&) = default;
};

// Which of the board window's timers run: Timer2, the countdown's, and Timer1, the clock's.
struct Timers {
  bool countdownRunning = false;
  bool clockRunning = false;
  friend bool operator==(const Timers&, const Timers&) = default;
};

// Everything one call changed that a window shows, reported after the call is complete.
struct Step {
  LookChanges looks;                 // the holes whose look differs from before the call
  Happened happened = Happened::Nothing;
  bool listCleared = false;          // the move list was emptied (a new game)
  std::optional<MoveLine> appended;  // the line added to the move list, if any
  std::optional<GameOutcome> end;    // set only on a Jumped step that ended the game
  // Set with `end`: what the move log is to get once the step is drawn (Game::writemoves).
  std::optional<MovesEntry> log;
  // The clock's new text and the timers, where the call changed them: a new game's
  // "00:00:00" and stopped clock, a hint's charged time.
  std::optional<std::string> clock;
  std::optional<Timers> timers;
};

// Which of the countdown's steps shows above the board; its words are the windows'.
enum class CountdownShows { Ready, Set, Go, Hidden };

// What the board window shows of the clock and the countdown as they run. Main implements
// it; Game reports to it from Game::openBoard to Game::closeBoard, on the UI thread, in these
// orders:
//
//  board opened      clockShown("00:00:00"), countdownChanged(Ready), timersChanged
//  board closed      timersChanged(false, false), the last call until the board opens again
//  countdown tick    countdownChanged, and on the last step clockShown("00:00:00") when the
//                    clock showed another time, then timersChanged
//  clock tick        clockShown
//  clock switch      timersChanged
//
// A click, an undo, a hint and a new game call nothing here: what they change, the clock and
// the timers included, comes back as their Step. Every method has an empty default.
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

// SPDX-License-Identifier: GPL-3.0-or-later
// How the game tells the windows what happened. The core never calls the UI directly.
#pragma once

#include <string>

#include "rules/rules.h"

namespace trelk {

enum class Align { Left, Centre, Right };

// The countdown label above the board: "Ready...", "Set...", "GO!".
struct CountdownLabel {
  bool visible = true;
  std::string text = "Ready...";
  Align align = Align::Left;
  friend bool operator==(const CountdownLabel&, const CountdownLabel&) = default;
};

// What the board window shows of a game. Main implements it and Game reports to it from the
// board's opening (Game::openBoard) to its closing (Game::closeBoard). Every call comes from
// inside one of Game's operations, on the UI thread, in these orders; the calls of EndListener
// and MoveLog stand in brackets where they fall:
//
//  click on a hole   lookChanged (markers removed), changepointer, then
//                    a selection: cue(Select), lookChanged (Selected, old Selected -> Peg, Targets)
//                    a refused jump: cue(Blocked)
//                    a jump: cue(Jump), lookChanged (to, from, over), moveListAppended,
//                      moveListSelected, then the end of the game if any:
//                      won:   moveListSelected(0), [writeMoves, won]
//                      stuck: [stuckOfferShown], moveListSelected(0), [writeMoves,
//                             boardDisabled]
//  hint given        as a click on its peg with `indicators` off, then lookChanged(to, Target),
//                    clockShown
//  undo              moveListAppended("Move undone"), moveListSelected, cue(Undo),
//                    lookChanged (to, over, from, then any other Selected or Target)
//  new game          lookChanged..., moveListCleared, lookChanged(starthole),
//                    clockShown("00:00:00"), timersChanged
//  board opened      lookChanged..., moveListCleared, lookChanged(starthole), then
//                    changepointer, clockShown("00:00:00"), countdownChanged("Ready..."),
//                    timersChanged
//  board closed      timersChanged(false, false), the last call until the board opens again
//  countdown tick    countdownChanged, and on the last step clockShown("00:00:00") when the
//                    clock showed another time, then timersChanged
//  clock tick        clockShown
//  clock switch      timersChanged
//
// Cues come only while `sounds` is on. Every method has an empty default.
class BoardListener {
 public:
  virtual void lookChanged(int /*hole*/, HoleLook /*look*/) {}
  virtual void cue(Cue /*cue*/) {}
  virtual void changepointer() {}
  virtual void moveListAppended(const std::string& /*line*/) {}
  virtual void moveListSelected(int /*index*/) {}
  virtual void moveListCleared() {}
  virtual void clockShown(const std::string& /*text*/) {}
  virtual void countdownChanged(const CountdownLabel& /*label*/) {}
  // Which of the board window's timers should run now: Timer2 (2 s) and Timer1 (1 s).
  virtual void timersChanged(bool /*countdownRunning*/, bool /*clockRunning*/) {}

 protected:
  ~BoardListener() = default;
};

// How a game ends, for the window flow; App implements it. The calls come from inside
// Game::clickhole, after a jump, in these orders among the board's calls and the move log:
//
//  won    BoardListener::moveListSelected(0), MoveLog::writeMoves, won
//  stuck  stuckOfferShown, BoardListener::moveListSelected(0), MoveLog::writeMoves,
//         boardDisabled
//
// Every method has an empty default.
class EndListener {
 public:
  virtual void stuckOfferShown() {}
  virtual void boardDisabled() {}
  // The game is won and its moves are logged: file `elapsed` as a best time, unless it is ""
  // (won before the clock started).
  virtual void won() {}

 protected:
  ~EndListener() = default;
};

}  // namespace trelk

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

// Every call comes from inside one of Game's operations, on the UI thread, in these orders:
//
//  click on a hole   lookChanged (markers removed), changepointer, then
//                    a selection: cue(Select), lookChanged (Selected, old Selected -> Peg, Targets)
//                    a refused jump: cue(Blocked)
//                    a jump: cue(Jump), lookChanged (to, from, over), moveListAppended,
//                      moveListSelected, then the end of the game if any:
//                      won:   moveListSelected(0), MoveLog::writeMoves, won
//                      stuck: stuckOfferShown, moveListSelected(0), MoveLog::writeMoves,
//                             boardDisabled
//  hint given        as a click on its peg with `indicators` off, then lookChanged(to, Target),
//                    clockShown
//  undo              moveListAppended("Move undone"), moveListSelected, cue(Undo),
//                    lookChanged (to, over, from, then any other Selected or Target)
//  new game          lookChanged..., moveListCleared, lookChanged(starthole),
//                    clockShown("00:00:00"), timersChanged
//  board opened      as a new game, then changepointer, clockShown, countdownChanged,
//                    timersChanged
//  countdown tick    countdownChanged, and on the last step timersChanged
//  clock tick        clockShown
//  clock switch      timersChanged
//
// Cues come only while `sounds` is on. Every method has an empty default.
class GameListener {
 public:
  virtual ~GameListener() = default;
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
  virtual void stuckOfferShown() {}
  virtual void boardDisabled() {}
  // The game is won and its moves are logged: file `elapsed` as a best time.
  virtual void won() {}
};

// Where the moves of an ended game go: section "Moves", key "PuzzleN".
class MoveLog {
 public:
  virtual ~MoveLog() = default;
  virtual void writeMoves(const std::string& key, const std::string& value) = 0;
};

}  // namespace trelk

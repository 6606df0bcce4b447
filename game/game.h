// SPDX-License-Identifier: GPL-3.0-or-later
// A game from its first click to its end: history and undo, countdown and clock, new game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/listener.h"
#include "rules/rules.h"
#include "store/movelogfile.h"

namespace trelk {

inline constexpr int kHistorySlots = 101;
inline constexpr int kSecondsPerDay = 24 * 60 * 60;
inline constexpr int kHintSeconds = 10;  // what a hint adds to the clock
// The board window's timers tick at these periods: the countdown's steps two seconds apart,
// the clock once a second.
inline constexpr int kCountdownTickMs = 2000;
inline constexpr int kClockTickMs = 1000;

// The moves that still count: their jumps, the first `movecount` of them live.
struct History {
  std::array<Jump, kHistorySlots> jumps{};
  std::int16_t movecount = 0;
};

// The running transcript shown in the move list, undone moves included.
struct MoveList {
  std::vector<MoveLine> lines;
};

struct Clock {
  std::int16_t countdown = 0;  // 0 before "Ready...", 1..3 while "Ready...", "Set...", "GO!" show
  int starttime = 0;           // seconds since midnight
  // "hh:mm:ss" of this game's clock as it last showed it, from the end of the countdown on;
  // "" before, while the clock has not started: a game won then has no time to file.
  std::string elapsed;
  std::string display = "00:00:00";
  CountdownShows shows = CountdownShows::Ready;
  bool countdownRunning = false;  // Timer2
  bool clockRunning = false;      // Timer1
};

// What asking for a hint did.
struct Hint {
  enum class Result {
    Given,    // `jump`'s peg is selected and only its landing hole is marked
    NoWin,    // no run of jumps from this board leaves one peg
    Ignored,  // the clock is not running, or the countdown is
  };
  Result result = Result::Ignored;
  Jump jump{};  // when Given
  Step step;    // when Given: the selection and the marker (happened Selected)
};

// "hh:mm:ss" of a duration in seconds, taken modulo a day so it is always valid.
std::string timeText(int seconds);

// "Peg 6 to hole 1" for the jump from hole index 5 into hole index 0.
std::string moveText(const Jump& jump);

// One game on one board. Every call runs to its end before it returns; what a window shows of
// a click, an undo, a hint or a new game is in the Step it returns, and the game reports nothing
// else while it runs. The settings that change how the board looks and sounds (sounds,
// indicators) are the windows': the game marks every legal landing of a selection.
class Game {
 public:
  // `log`, which may be null, receives the moves of every game that ends (writemoves).
  explicit Game(MoveLog* log = nullptr);

  const Play& play() const { return play_; }
  const History& history() const { return history_; }
  const MoveList& moveList() const { return moveList_; }
  const Clock& clock() const { return clock_; }
  std::int16_t starthole() const { return starthole_; }

  // The start-position window's choice. REQUIRES: 0 <= hole < 15.
  void setStarthole(int hole);
  void setMoveLog(MoveLog* log) { log_ = log; }

  // The board window was created at `now` (seconds since midnight) and shows the game through
  // `view` until closeBoard: a new game (its board read from play() and moveList() once this
  // returns), the clock at "00:00:00", the countdown at Ready, running, and the clock stopped.
  void openBoard(int now, BoardListener& view);
  // The board window was unloaded: its timers stop, and nothing is shown until the next openBoard.
  void closeBoard();

  // The click on hole `hole`, any integer; one outside 0..14 only arms the undo. Every click
  // arms the undo and takes the markers away. On a peg: it is selected, its legal landings
  // marked (Selected). On the landing of a jump of the selection: over an empty hole, nothing
  // changes but `target` (Refused); else the jump is made, entered in the history and the move
  // list (appended) and, when it ends the game (checkend), the end is set with the moves for
  // the log (Jumped). On any other empty hole only `target` changes (Nothing). Writes nothing.
  Step clickhole(int hole);
  // Writes an ended game's moves, a Step's `log`, to the move log; the flow calls it once the
  // step is drawn. A failed write is the log's to ignore.
  void writemoves(const MovesEntry& entry);
  // Takes back the newest live jump, once per click: the move list gains an undo line, the
  // jump's three holes are restored, the selection and markers go, `selected` and `target`
  // are the jump's (Undone). Without a live jump or a click since the last undo: nothing, an
  // empty step.
  Step undomove();
  // Whether undomove would take a jump back now.
  bool canUndo() const;
  // A hint is given only while the clock runs after the countdown.
  bool canHint() const;
  // At `now`, seconds since midnight. Given: does what a click on the hint's peg does, but
  // marks only its landing hole, and moves the clock's start kHintSeconds back; the step's
  // `clock` is the new time, to show at once. NoWin and Ignored change nothing.
  Hint hint(int now);
  // The board from the start hole again, the move list emptied (listCleared), the clock at
  // "00:00:00" and stopped, the countdown running from the step it is on (the step's `clock`
  // and `timers`); the undo stays armed.
  Step newgame();

  // On the last step the countdown ends: the clock starts at `now`, `elapsed` "00:00:00".
  void countdownTick(int now);
  // Shows the clock's time at `now`; it becomes `elapsed` only once the clock has started.
  void clockTick(int now);
  void clockSwitch();

  // The stuck offer's answers; the windows hide, enable and close around them.
  Step stuckYes() { return newgame(); }
  void stuckNo() { play_.stuckdeclined = true; }

  // Sets up an arbitrary position with no selection and an empty history (for tests and
  // tools); the step shows it, with the move list cleared.
  Step setPosition(const Holes& holes);

 private:
  // The open board window, or one that shows nothing.
  BoardListener& board();
  void setupBoard();
  // The step that turns the looks into `looks`.
  Step changeLooks(const std::array<HoleLook, kHoleCount>& looks, Happened happened);
  // The moves that still count, for the log.
  MovesEntry movesEntry() const;
  // The clock's time at `now`, which becomes what it shows and, once it has started, `elapsed`.
  std::string readClock(int now);
  void setTimers(bool countdownRunning, bool clockRunning);
  void showClock(const std::string& text);

  BoardListener* board_ = nullptr;
  MoveLog* log_;
  Play play_;
  History history_;
  MoveList moveList_;
  Clock clock_;
  std::int16_t starthole_ = 0;
};

}  // namespace trelk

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
#include "store/settings.h"

namespace trelk {

inline constexpr int kHistorySlots = 101;
inline constexpr int kSecondsPerDay = 24 * 60 * 60;
inline constexpr int kHintSeconds = 10;  // what a hint adds to the clock

// The moves that still count, each with the jump it made.
struct History {
  std::array<std::string, kHistorySlots> movelist{};
  std::array<Jump, kHistorySlots> jumps{};
  std::int16_t movecount = 0;
};

// The running transcript shown in the move list, undone moves included.
struct MoveList {
  std::vector<std::string> lines;
  int selection = -1;  // -1: no line selected
};

struct Clock {
  std::int16_t countdown = 0;  // 0 before "Ready...", 1..3 while "Ready...", "Set...", "GO!" show
  int starttime = 0;           // seconds since midnight
  // "hh:mm:ss" of this game's clock as it last showed it, from the end of the countdown on;
  // "" before, while the clock has not started: a game won then has no time to file.
  std::string elapsed;
  std::string display = "00:00:00";
  CountdownLabel label;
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
};

// "hh:mm:ss" of a duration in seconds, taken modulo a day so it is always valid.
std::string timeText(int seconds);

// "Peg 6 to hole 1" for the jump from hole index 5 into hole index 0.
std::string moveText(const Jump& jump);

class Game : private ClickEvents {
 public:
  // `settings` is read at the moment of each click and undo; `log` may be null.
  Game(const Settings& settings, EndListener& ends, MoveLog* log = nullptr);

  const Play& play() const { return play_; }
  const History& history() const { return history_; }
  const MoveList& moveList() const { return moveList_; }
  const Clock& clock() const { return clock_; }
  std::int16_t starthole() const { return starthole_; }

  // The start-position window's choice. REQUIRES: 0 <= hole < 15.
  void setStarthole(int hole);
  void setMoveLog(MoveLog* log) { log_ = log; }

  // The board window was created at `now` (seconds since midnight) and shows the game through
  // `view` until closeBoard: a new game, the pointers, the clock at "00:00:00", the countdown
  // running and the clock stopped.
  void openBoard(int now, BoardListener& view);
  // The board window was unloaded: its timers stop, and nothing is shown until the next openBoard.
  void closeBoard();

  void clickhole(int hole);
  void undomove();
  // Whether undomove would take a jump back now.
  bool canUndo() const;
  // A hint is given only while the clock runs after the countdown.
  bool canHint() const;
  // At `now`, seconds since midnight. Given: does what a click on the hint's peg does, but
  // marks only its landing hole whatever `indicators` says, and moves the clock's start
  // kHintSeconds back, showing the new time at once. NoWin and Ignored change nothing.
  Hint hint(int now);
  void newgame();
  // The player picked a line of the move list.
  void selectMoveLine(int index);

  // On the last step the countdown ends: the clock starts at `now`, `elapsed` "00:00:00".
  void countdownTick(int now);
  // Shows the clock's time at `now`; it becomes `elapsed` only once the clock has started.
  void clockTick(int now);
  void clockSwitch();

  // The stuck offer's answers; the windows hide, enable and close around them.
  void stuckYes() { newgame(); }
  void stuckNo() { play_.stuckdeclined = true; }

  // Sets up an arbitrary position with no selection and an empty history (for tests and tools).
  void setPosition(const Holes& holes);

 private:
  void lookChanged(int hole, HoleLook look) override;
  void cue(Cue cue) override;
  void changepointer() override;
  void jumped() override;

  // The open board window, or one that shows nothing.
  BoardListener& board();
  void setupBoard();
  void appendLine(const std::string& line);
  void recordmove();
  void endOfGame();
  void writemoves();
  void setTimers(bool countdownRunning, bool clockRunning);
  void showClock(const std::string& text);

  const Settings& settings_;
  EndListener& ends_;
  BoardListener* board_ = nullptr;
  MoveLog* log_;
  Play play_;
  History history_;
  MoveList moveList_;
  Clock clock_;
  std::int16_t starthole_ = 0;
};

}  // namespace trelk

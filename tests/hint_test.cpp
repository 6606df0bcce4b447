// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the game for a hint: when it answers, what it selects and marks, and what it costs.
#include <gtest/gtest.h>

#include "tests/game_fixture.h"

namespace trelk::test {
namespace {

using Calls = std::vector<std::string>;
using Result = Hint::Result;

class HintTest : public GameTest {
 protected:
  // A board from `start` whose clock started at 108 after the countdown.
  void running(int start) {
    open(start, 100);
    for (int t = 102; t <= 108; t += 2) game.countdownTick(t);
    listener.calls.clear();
  }
};

TEST_F(HintTest, OnAFreshBoardSelectsTheFirstWinningJumpAndChargesTenSeconds) {
  running(0);
  const Hint given = hint(111);
  EXPECT_EQ(given.result, Result::Given);
  EXPECT_EQ(given.jump, (Jump{2, 1, 0}));
  EXPECT_EQ(listener.calls, (Calls{"look 0 Target", "look 2 Selected", "happened Selected", "clock 00:00:13"}));
  EXPECT_EQ(looks(), "xoSoooooooooooo");
  EXPECT_EQ(game.play().selected, 2);
  EXPECT_TRUE(game.play().undoready);
  EXPECT_EQ(game.clock().starttime, 98);
  EXPECT_EQ(game.clock().elapsed, "00:00:13");
  // The move list and the history are left as they were.
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.moveList().lines.empty());

  listener.calls.clear();
  click(0);
  EXPECT_EQ(listener.only("line"), (Calls{"line Peg 3 to hole 1"}));
  EXPECT_EQ(broken(), "");
}

// The board window shows this one marker whatever its `indicators` say (hint_window_test).
TEST_F(HintTest, MarksOnlyTheHintsLanding) {
  // Peg 4 can land in hole 2 or hole 11; only hole 2 keeps the board winnable.
  running(0);
  game.setPosition(board("o.ooo..o.....o."));
  click(7);  // another peg selected first
  EXPECT_EQ(looks(), "o.ooo..S.....o.");
  const Hint given = hint(120);
  EXPECT_EQ(given.result, Result::Given);
  EXPECT_EQ(given.jump, (Jump{3, 2, 1}));
  EXPECT_EQ(looks(), "oxoSo..o.....o.");
  EXPECT_EQ(given.step.happened, Happened::Selected);
}

TEST_F(HintTest, OnALostBoardSaysSoAndChargesNothing) {
  running(0);
  game.setPosition(board("o...o....o....."));
  listener.calls.clear();
  const Hint given = hint(150);
  EXPECT_EQ(given.result, Result::NoWin);
  EXPECT_EQ(listener.calls, Calls{});
  EXPECT_EQ(game.clock().starttime, 108);
  EXPECT_FALSE(game.play().undoready);
}

TEST_F(HintTest, IsIgnoredUnlessTheClockRunsAfterTheCountdown) {
  struct Case {
    const char* name;
    int ticks;          // countdown ticks after the opening at 100
    bool clockSwitch;   // the hidden spot clicked after them
  } cases[] = {
      {"just opened", 0, false},
      {"Set... showing", 2, false},
      {"GO! showing", 3, false},
      {"clock started early by the hidden spot", 1, true},
      {"clock stopped by the hidden spot", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A program of its own: the countdown's step outlives a board window.
    RecordingListener heard;
    Game fresh;
    fresh.openBoard(100, heard);
    for (int i = 0; i < c.ticks; ++i) fresh.countdownTick(102 + 2 * i);
    if (c.clockSwitch) fresh.clockSwitch();
    const int starttime = fresh.clock().starttime;
    heard.calls.clear();
    EXPECT_FALSE(fresh.canHint());
    const Hint given = fresh.hint(200);
    heard.record(given.step);
    EXPECT_EQ(given.result, Result::Ignored);
    EXPECT_EQ(heard.calls, Calls{});
    EXPECT_EQ(fresh.clock().starttime, starttime);
  }
}

TEST_F(HintTest, ThirteenHintsWinAndTheFiledTimeHoldsTheirCost) {
  for (int start = 0; start < kHoleCount; ++start) {
    SCOPED_TRACE(start);
    running(start);
    for (int n = 0; n < 13; ++n) {
      const Hint given = hint(108);
      ASSERT_EQ(given.result, Result::Given) << "hint " << n;
      click(given.jump.to);
    }
    EXPECT_EQ(listener.only("won"), Calls{"won"});
    EXPECT_EQ(game.clock().elapsed, "00:02:10");
  }
}

TEST_F(HintTest, UndoIsPossibleOnlyAfterAClickWithALiveMove) {
  running(0);
  EXPECT_FALSE(game.canUndo());
  click(2);
  EXPECT_FALSE(game.canUndo()) << "armed, but nothing to take back";
  click(0);
  EXPECT_TRUE(game.canUndo());
  undo();
  EXPECT_FALSE(game.canUndo());
}

}  // namespace
}  // namespace trelk::test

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
  const Hint hint = game.hint(111);
  EXPECT_EQ(hint.result, Result::Given);
  EXPECT_EQ(hint.jump, (Jump{2, 1, 0}));
  EXPECT_EQ(listener.calls, (Calls{"pointers", "cue Select", "look 2 Selected", "look 0 Target", "clock 00:00:13"}));
  EXPECT_EQ(looks(), "xoSoooooooooooo");
  EXPECT_EQ(game.play().selected, 2);
  EXPECT_TRUE(game.play().undoready);
  EXPECT_EQ(game.clock().starttime, 98);
  EXPECT_EQ(game.clock().elapsed, "00:00:13");
  // The move list and the history are left as they were.
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.moveList().lines.empty());

  listener.calls.clear();
  game.clickhole(0);
  EXPECT_EQ(listener.only("line"), (Calls{"line Peg 3 to hole 1"}));
  EXPECT_EQ(broken(), "");
}

TEST_F(HintTest, MarksOnlyTheHintsLandingWhateverTheIndicatorsSay) {
  // Peg 4 can land in hole 2 or hole 11; only hole 2 keeps the board winnable.
  const Holes position = board("o.ooo..o.....o.");
  for (bool indicators : {true, false}) {
    SCOPED_TRACE(indicators);
    settings.indicators = indicators;
    running(0);
    game.setPosition(position);
    game.clickhole(7);  // another peg selected first, with its markers if any
    const Hint hint = game.hint(120);
    EXPECT_EQ(hint.result, Result::Given);
    EXPECT_EQ(hint.jump, (Jump{3, 2, 1}));
    EXPECT_EQ(looks(), "oxoSo..o.....o.");
  }
}

TEST_F(HintTest, WithSoundsOffNoCue) {
  settings.sounds = false;
  running(0);
  EXPECT_EQ(game.hint(108).result, Result::Given);
  EXPECT_EQ(listener.only("cue"), Calls{});
}

TEST_F(HintTest, OnALostBoardSaysSoAndChargesNothing) {
  running(0);
  game.setPosition(board("o...o....o....."));
  listener.calls.clear();
  const Hint hint = game.hint(150);
  EXPECT_EQ(hint.result, Result::NoWin);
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
    Game fresh(settings, heard);
    fresh.openBoard(100, heard);
    for (int i = 0; i < c.ticks; ++i) fresh.countdownTick(102 + 2 * i);
    if (c.clockSwitch) fresh.clockSwitch();
    const int starttime = fresh.clock().starttime;
    heard.calls.clear();
    EXPECT_FALSE(fresh.canHint());
    EXPECT_EQ(fresh.hint(200).result, Result::Ignored);
    EXPECT_EQ(heard.calls, Calls{});
    EXPECT_EQ(fresh.clock().starttime, starttime);
  }
}

TEST_F(HintTest, ThirteenHintsWinAndTheFiledTimeHoldsTheirCost) {
  for (int start = 0; start < kHoleCount; ++start) {
    SCOPED_TRACE(start);
    running(start);
    for (int n = 0; n < 13; ++n) {
      const Hint hint = game.hint(108);
      ASSERT_EQ(hint.result, Result::Given) << "hint " << n;
      game.clickhole(hint.jump.to);
    }
    EXPECT_EQ(listener.only("won"), Calls{"won"});
    EXPECT_EQ(game.clock().elapsed, "00:02:10");
  }
}

TEST_F(HintTest, UndoIsPossibleOnlyAfterAClickWithALiveMove) {
  running(0);
  EXPECT_FALSE(game.canUndo());
  game.clickhole(2);
  EXPECT_FALSE(game.canUndo()) << "armed, but nothing to take back";
  game.clickhole(0);
  EXPECT_TRUE(game.canUndo());
  game.undomove();
  EXPECT_FALSE(game.canUndo());
}

}  // namespace
}  // namespace trelk::test

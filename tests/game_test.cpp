// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game_fixture.h"

namespace trelk::test {
namespace {

using Calls = std::vector<std::string>;

// ---- clicks -------------------------------------------------------------

TEST_F(GameTest, ClickOnAnEmptyHoleAtTheStartOnlySetsTarget) {
  open(4);
  game.clickhole(4);
  EXPECT_EQ(listener.calls, (Calls{"pointers"}));
  EXPECT_EQ(game.play().target, 4);
  EXPECT_EQ(game.play().selected, kNoHole);
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.play().undoready);
}

TEST_F(GameTest, SelectionAndJumpReportInOrder) {
  open(0);
  game.clickhole(2);
  EXPECT_EQ(listener.calls, (Calls{"pointers", "cue Select", "look 2 Selected", "look 0 Target"}));
  listener.calls.clear();
  game.clickhole(0);
  EXPECT_EQ(listener.calls, (Calls{"look 0 Empty", "pointers", "cue Jump", "look 0 Peg", "look 2 Empty",
                                   "look 1 Empty", "line Peg 3 to hole 1", "select 0"}));
  EXPECT_EQ(looks(), "o..oooooooooooo");
  EXPECT_EQ(game.play().pegcount, 13);
  // A jump leaves `selected` on the now empty from-hole and `target` on the landing hole.
  EXPECT_EQ(game.play().selected, 2);
  EXPECT_EQ(game.play().target, 0);
  EXPECT_EQ(broken(), "");
}

TEST_F(GameTest, SoundsOffEmitsNoCueAndChangesNothingElse) {
  // select, jump, a refused jump, an undo
  auto play = [&](bool sounds) {
    settings.sounds = sounds;
    open(0);
    game.setPosition(board("..o...o.......o"));
    listener.calls.clear();
    jump(2, 0);
    game.clickhole(9);
    game.undomove();
    return listener.calls;
  };
  const Calls on = play(true);
  const std::string looksOn = looks();
  const Calls off = play(false);
  EXPECT_TRUE(listener.only("cue").empty());
  Calls onWithoutCues;
  for (const std::string& c : on)
    if (c.rfind("cue", 0) != 0) onWithoutCues.push_back(c);
  EXPECT_EQ(off, onWithoutCues);
  EXPECT_EQ(on.size(), off.size() + 4);
  EXPECT_EQ(looks(), looksOn);
}

TEST_F(GameTest, IndicatorsOffShowsNoTargetButJumpsWork) {
  settings.indicators = false;
  open(0);
  game.clickhole(2);
  EXPECT_EQ(looks(), ".oSoooooooooooo");
  game.clickhole(0);
  EXPECT_EQ(looks(), "o..oooooooooooo");
}

TEST_F(GameTest, SelectingAnotherPegMovesTheSelectionAndItsMarkers) {
  open(2);
  game.clickhole(0);
  EXPECT_EQ(looks(), "Soxoooooooooooo");
  game.clickhole(4);
  EXPECT_EQ(looks(), "ooxoSoooooooooo");
  EXPECT_EQ(listener.only("cue"), (Calls{"cue Select", "cue Select"}));
  EXPECT_EQ(game.play().selected, 4);
}

TEST_F(GameTest, SelectingTheSelectedPegAgainRepeatsTheSelection) {
  open(2);
  game.clickhole(0);
  listener.calls.clear();
  game.clickhole(0);
  EXPECT_EQ(listener.calls, (Calls{"look 2 Empty", "pointers", "cue Select", "look 2 Target"}));
  EXPECT_EQ(looks(), "Soxoooooooooooo");
}

TEST_F(GameTest, ClickOnAnEmptyHoleThatIsNoLandingKeepsTheSelection) {
  open(0);
  jump(2, 0);
  game.clickhole(4);
  EXPECT_EQ(looks(), "o.xoSoooooooooo");
  listener.calls.clear();
  game.clickhole(1);  // no jump leads from 4 to 1
  EXPECT_EQ(listener.calls, (Calls{"look 2 Empty", "pointers"}));
  EXPECT_EQ(looks(), "o..oSoooooooooo");
  EXPECT_EQ(game.play().selected, 4);
  EXPECT_EQ(game.play().target, 1);
  EXPECT_EQ(game.history().movecount, 1);
}

TEST_F(GameTest, RefusedJumpKeepsEverythingAndALegalLandingStillJumps) {
  open(0);
  game.setPosition(board("..o...o.......o"));
  game.clickhole(2);
  EXPECT_EQ(looks(), "..S...o..x....o");
  listener.calls.clear();
  game.clickhole(0);  // 2 over 1 into 0: nothing to jump over
  EXPECT_EQ(listener.calls, (Calls{"look 9 Empty", "pointers", "cue Blocked"}));
  EXPECT_EQ(looks(), "..S...o.......o");
  EXPECT_EQ(game.play().selected, 2);
  EXPECT_EQ(game.play().pegcount, 3);
  game.clickhole(9);
  EXPECT_EQ(looks(), ".........o....o");
  EXPECT_EQ(game.history().movecount, 1);
}

TEST_F(GameTest, EmptyHoleNotInLineEndsSilently) {
  open(0);
  game.clickhole(14);  // its landings 10 and 12 are full
  EXPECT_EQ(looks(), ".oooooooooooooS");
  listener.calls.clear();
  game.clickhole(0);  // no jump from 14 to 0
  EXPECT_EQ(listener.calls, (Calls{"pointers"}));
  EXPECT_EQ(looks(), ".oooooooooooooS");
  EXPECT_EQ(game.play().target, 0);
}

TEST_F(GameTest, NoJumpAfterAJumpUntilAPegIsSelectedAgain) {
  open(0);
  jump(2, 0);
  // `selected` is still hole index 2, now empty; 2 to 4 over 3 would be a table jump.
  listener.calls.clear();
  game.clickhole(2);  // empty: attempt from 2 to 2: none
  EXPECT_EQ(listener.only("cue"), Calls{});
  EXPECT_EQ(game.history().movecount, 1);
}

TEST_F(GameTest, ClickOutsideTheBoardOnlyArmsTheUndo) {
  open(0);
  for (int k : {-1, 15, 999}) {
    SCOPED_TRACE(k);
    listener.calls.clear();
    game.clickhole(k);
    EXPECT_EQ(listener.calls, (Calls{"pointers"}));
    EXPECT_TRUE(game.play().undoready);
  }
  EXPECT_EQ(game.play().target, kNoHole);
}

TEST_F(GameTest, MoveTextsNameHolesByNumber) {
  struct Case {
    Jump jump;
    const char* text;
  } cases[] = {{{0, 1, 2}, "Peg 1 to hole 3"}, {{5, 9, 12}, "Peg 6 to hole 13"}, {{9, 5, 0}, "Peg 10 to hole 1"},
               {{13, 10, 6}, "Peg 14 to hole 7"}, {{14, 13, 11}, "Peg 15 to hole 12"}};
  for (const Case& c : cases) EXPECT_EQ(moveText(c.jump), c.text);
}

// ---- the end of a game --------------------------------------------------

TEST_F(GameTest, WinWritesTheLogThenFilesTheTime) {
  open(0);
  game.setPosition(board("oo............."));
  listener.calls.clear();
  jump(0, 2);
  const Calls tail(listener.calls.end() - 5, listener.calls.end());
  EXPECT_EQ(tail, (Calls{"line Peg 1 to hole 3", "select 0", "select 0", "log Puzzle1=Peg 1 to hole 3, ", "won"}));
  EXPECT_EQ(listener.only("stuck").size(), 0u);
}

TEST_F(GameTest, StuckShowsTheOfferWritesTheLogAndDisablesTheBoard) {
  open(6);
  game.setPosition(board("oo............o"));
  listener.calls.clear();
  jump(0, 2);  // leaves holes 3 and 15: no neighbours along a line
  const Calls tail(listener.calls.end() - 4, listener.calls.end());
  EXPECT_EQ(tail, (Calls{"stuck offer", "select 0", "log Puzzle7=Peg 1 to hole 3, ", "board disabled"}));
}

TEST_F(GameTest, DeclinedOfferIsNotMadeAgainThisGameButAWinStillCounts) {
  open(0);
  game.setPosition(board("oo............o"));
  jump(0, 2);
  game.stuckNo();
  game.undomove();
  EXPECT_EQ(listener.calls.back(), "look 0 Peg");
  listener.calls.clear();
  jump(0, 2);
  EXPECT_TRUE(listener.only("stuck").empty());
  EXPECT_TRUE(listener.only("log").empty());
  // A new game clears the refusal.
  game.newgame();
  EXPECT_FALSE(game.play().stuckdeclined);
}

TEST_F(GameTest, AfterTheLogTheNextLineSelectedIsTheSecond) {
  open(0);
  game.setPosition(board("oo............o"));
  jump(0, 2);
  EXPECT_EQ(game.moveList().selection, 0);
  game.stuckNo();
  game.undomove();
  EXPECT_EQ(game.moveList().lines, (std::vector<std::string>{"Peg 1 to hole 3", "Move undone"}));
  EXPECT_EQ(game.moveList().selection, 1);
}

TEST_F(GameTest, SelectionFollowsAPickedLine) {
  open(0);
  jump(2, 0);
  jump(11, 2);
  jump(9, 11);
  game.selectMoveLine(0);
  jump(0, 9);
  EXPECT_EQ(game.moveList().selection, 1);
  game.selectMoveLine(7);  // no such line: ignored
  EXPECT_EQ(game.moveList().selection, 1);
}

// ---- undo ---------------------------------------------------------------

TEST_F(GameTest, UndoReportsInOrderAndRestoresTheBoard) {
  open(0);
  jump(2, 0);
  listener.calls.clear();
  game.undomove();
  EXPECT_EQ(listener.calls, (Calls{"line Move undone", "select 1", "cue Undo", "look 0 Empty", "look 1 Peg",
                                   "look 2 Peg"}));
  EXPECT_EQ(looks(), ".oooooooooooooo");
  EXPECT_EQ(game.play().pegcount, 14);
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_EQ(game.history().movelist[0], "Peg 3 to hole 1");  // kept until overwritten
}

TEST_F(GameTest, EachOfThe36JumpsIsTakenBackExactly) {
  for (const Jump& j : JumpTable) {
    SCOPED_TRACE(moveText(j));
    open(j.to);
    const Holes before = game.play().holes;
    jump(j.from, j.to);
    ASSERT_EQ(game.history().movecount, 1);
    game.undomove();
    EXPECT_EQ(game.play().holes, before);
    EXPECT_EQ(game.play().pegcount, 14);
    EXPECT_EQ(looks(), text(before));
  }
}

TEST_F(GameTest, JumpUndoJumpKeepsOneLiveMoveAndAThreeLineTranscript) {
  open(0);
  jump(2, 0);
  game.undomove();
  jump(9, 0);
  EXPECT_EQ(game.moveList().lines, (std::vector<std::string>{"Peg 3 to hole 1", "Move undone", "Peg 10 to hole 1"}));
  EXPECT_EQ(game.history().movecount, 1);
  EXPECT_EQ(game.history().movelist[0], "Peg 10 to hole 1");
  EXPECT_EQ(game.moveList().selection, 2);
}

TEST_F(GameTest, SecondUndoWithoutAClickDoesNothing) {
  open(0);
  jump(2, 0);
  jump(11, 2);
  game.undomove();
  listener.calls.clear();
  game.undomove();
  EXPECT_EQ(listener.calls, Calls{});
  EXPECT_EQ(game.history().movecount, 1);
}

// Undo used to trust `selected` and `target`, which a later click may have moved: it could
// take back a jump never made, or drop a history entry without touching the board.
TEST_F(GameTest, UndoAfterAnotherClickTakesBackTheNewestJump) {
  struct Case {
    const char* name;
    std::vector<int> clicksAfterJump;
  } cases[] = {
      {"a peg selected", {5}},
      {"an empty hole that is no landing", {2}},
      {"a refused jump", {3, 1}},
      {"two selections", {5, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(0);
    jump(2, 0);
    for (int k : c.clicksAfterJump) game.clickhole(k);
    game.undomove();
    EXPECT_EQ(looks(), ".oooooooooooooo");
    EXPECT_EQ(game.play().pegcount, 14);
    EXPECT_EQ(game.history().movecount, 0);
    EXPECT_EQ(game.play().selected, 2);
    EXPECT_EQ(game.play().target, 0);
    EXPECT_EQ(broken(), "");
    // As after an ordinary undo, the landing hole repeats the jump at once.
    game.clickhole(0);
    EXPECT_EQ(looks(), "o..oooooooooooo");
  }
}

// With no live move an undo used to push `movecount` below zero.
TEST_F(GameTest, UndoWithNoLiveMoveDoesNothing) {
  open(0);
  game.clickhole(5);  // arms the undo
  ASSERT_TRUE(game.play().undoready);
  listener.calls.clear();
  game.undomove();
  EXPECT_EQ(listener.calls, Calls{});
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.moveList().lines.empty());
}

TEST_F(GameTest, UndoBeforeAnyClickDoesNothing) {
  open(0);
  game.undomove();
  EXPECT_EQ(listener.calls, Calls{});
}

// ---- new game -----------------------------------------------------------

TEST_F(GameTest, RestartMidGameResetsTheGameButNotTheCountdownOrStartTime) {
  open(9, 1000);
  for (int t = 1; t <= 4; ++t) game.countdownTick(1000 + 2 * t);
  jump(0, 9);
  game.clickhole(3);
  listener.calls.clear();
  game.newgame();
  EXPECT_EQ(looks(), "ooooooooo.ooooo");
  EXPECT_EQ(game.play().pegcount, 14);
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.moveList().lines.empty());
  EXPECT_EQ(game.moveList().selection, -1);
  EXPECT_EQ(game.play().selected, kNoHole);
  EXPECT_EQ(game.play().target, kNoHole);
  EXPECT_TRUE(game.play().undoready);  // a new game leaves it alone
  EXPECT_EQ(game.clock().starttime, 1008);
  EXPECT_EQ(game.clock().display, "00:00:00");
  EXPECT_TRUE(game.clock().countdownRunning);
  EXPECT_FALSE(game.clock().clockRunning);
  EXPECT_EQ(listener.calls, (Calls{"look 0 Peg", "look 3 Peg", "look 5 Peg", "clear", "look 9 Empty",
                                   "clock 00:00:00", "timers countdown"}));
}

TEST_F(GameTest, OpeningTheBoardSetsUpTheGameThenPointersThenClock) {
  game.setStarthole(14);
  game.openBoard(500, listener);
  Calls expected;
  for (int i = 0; i < kHoleCount; ++i) expected.push_back("look " + std::to_string(i) + " Peg");
  for (const char* c : {"clear", "look 14 Empty", "pointers", "clock 00:00:00", "countdown Ready... left",
                        "timers countdown"})
    expected.push_back(c);
  EXPECT_EQ(listener.calls, expected);
  EXPECT_EQ(looks(), "oooooooooooooo.");
  EXPECT_EQ(game.clock().starttime, 500);
  EXPECT_EQ(broken(), "");
}

// The window that closed is gone: the game must not report to it, whatever is played meanwhile.
TEST_F(GameTest, AClosedBoardHearsNothingUntilABoardOpens) {
  open(0);
  game.closeBoard();
  EXPECT_EQ(listener.calls, (Calls{"timers"}));
  listener.calls.clear();
  jump(2, 0);
  game.undomove();
  game.countdownTick(2);
  game.clockTick(3);
  game.newgame();
  EXPECT_EQ(listener.calls, Calls{});
  game.openBoard(4, listener);
  EXPECT_EQ(listener.calls.back(), "timers countdown");
}

TEST_F(GameTest, StartHoleOneAndFifteen) {
  for (int start : {0, 14}) {
    open(start);
    EXPECT_FALSE(game.play().holes[start]);
    EXPECT_EQ(game.play().looks[start], HoleLook::Empty);
  }
}

}  // namespace
}  // namespace trelk::test

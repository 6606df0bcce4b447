// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "tests/game_fixture.h"

namespace trelk::test {
namespace {

using Calls = std::vector<std::string>;

// ---- clicks -------------------------------------------------------------

TEST_F(GameTest, ClickOnAnEmptyHoleAtTheStartOnlySetsTarget) {
  open(4);
  EXPECT_EQ(click(4).happened, Happened::Nothing);
  EXPECT_EQ(listener.calls, Calls{});
  EXPECT_EQ(game.play().target, 4);
  EXPECT_EQ(game.play().selected, kNoHole);
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.play().undoready);
}

TEST_F(GameTest, SelectionAndJumpReportInOrder) {
  open(0);
  click(2);
  EXPECT_EQ(listener.calls, (Calls{"look 0 Target", "look 2 Selected", "happened Selected"}));
  listener.calls.clear();
  click(0);
  EXPECT_EQ(listener.calls, (Calls{"look 0 Peg", "look 1 Empty", "look 2 Empty", "happened Jumped",
                                   "line Peg 3 to hole 1"}));
  EXPECT_EQ(looks(), "o..oooooooooooo");
  EXPECT_EQ(game.play().pegcount, 13);
  // A jump leaves `selected` on the now empty from-hole and `target` on the landing hole.
  EXPECT_EQ(game.play().selected, 2);
  EXPECT_EQ(game.play().target, 0);
  EXPECT_EQ(broken(), "");
}

// What happened is the game's to say; the windows choose the cue (and whether to play one).
TEST_F(GameTest, EachStepSaysWhatHappened) {
  open(0);
  game.setPosition(board("..o...o.......o"));
  struct Case {
    const char* name;
    std::function<Step()> call;
    Happened happened;
  } cases[] = {
      {"select", [&] { return click(2); }, Happened::Selected},
      {"jump", [&] { return click(9); }, Happened::Jumped},
      {"undo", [&] { return undo(); }, Happened::Undone},
      {"refused jump", [&] { return click(0); }, Happened::Refused},
      {"no landing", [&] { return click(5); }, Happened::Nothing},
      {"off the board", [&] { return click(15); }, Happened::Nothing},
      {"new game", [&] { return newgame(); }, Happened::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call().happened, c.happened);
  }
}

// The game marks every legal landing of a selection; whether a window shows the markers is
// its own setting.
TEST_F(GameTest, ASelectionMarksEveryLegalLanding) {
  open(0);
  jump(2, 0);
  jump(11, 2);
  EXPECT_EQ(looks(), "o.ooooo.ooo.ooo");
  click(14);
  EXPECT_EQ(looks(), "o.ooooo.oooxooS");
  click(12);  // the markers move with the selection
  EXPECT_EQ(looks(), "o.oooooxooo.Soo");
}

TEST_F(GameTest, SelectingAnotherPegMovesTheSelectionAndItsMarkers) {
  open(2);
  click(0);
  EXPECT_EQ(looks(), "Soxoooooooooooo");
  click(4);
  EXPECT_EQ(looks(), "ooxoSoooooooooo");
  EXPECT_EQ(listener.only("happened"), (Calls{"happened Selected", "happened Selected"}));
  EXPECT_EQ(game.play().selected, 4);
}

TEST_F(GameTest, SelectingTheSelectedPegAgainRepeatsTheSelection) {
  open(2);
  click(0);
  listener.calls.clear();
  click(0);
  EXPECT_EQ(listener.calls, (Calls{"happened Selected"}));  // the markers come back as they were
  EXPECT_EQ(looks(), "Soxoooooooooooo");
}

TEST_F(GameTest, ClickOnAnEmptyHoleThatIsNoLandingKeepsTheSelection) {
  open(0);
  jump(2, 0);
  click(4);
  EXPECT_EQ(looks(), "o.xoSoooooooooo");
  listener.calls.clear();
  click(1);  // no jump leads from 4 to 1
  EXPECT_EQ(listener.calls, (Calls{"look 2 Empty"}));
  EXPECT_EQ(looks(), "o..oSoooooooooo");
  EXPECT_EQ(game.play().selected, 4);
  EXPECT_EQ(game.play().target, 1);
  EXPECT_EQ(game.history().movecount, 1);
}

TEST_F(GameTest, RefusedJumpKeepsEverythingAndALegalLandingStillJumps) {
  open(0);
  game.setPosition(board("..o...o.......o"));
  click(2);
  EXPECT_EQ(looks(), "..S...o..x....o");
  listener.calls.clear();
  click(0);  // 2 over 1 into 0: nothing to jump over
  EXPECT_EQ(listener.calls, (Calls{"look 9 Empty", "happened Refused"}));
  EXPECT_EQ(looks(), "..S...o.......o");
  EXPECT_EQ(game.play().selected, 2);
  EXPECT_EQ(game.play().pegcount, 3);
  click(9);
  EXPECT_EQ(looks(), ".........o....o");
  EXPECT_EQ(game.history().movecount, 1);
}

TEST_F(GameTest, EmptyHoleNotInLineEndsSilently) {
  open(0);
  click(14);  // its landings 10 and 12 are full
  EXPECT_EQ(looks(), ".oooooooooooooS");
  listener.calls.clear();
  click(0);  // no jump from 14 to 0
  EXPECT_EQ(listener.calls, Calls{});
  EXPECT_EQ(looks(), ".oooooooooooooS");
  EXPECT_EQ(game.play().target, 0);
}

TEST_F(GameTest, NoJumpAfterAJumpUntilAPegIsSelectedAgain) {
  open(0);
  jump(2, 0);
  // `selected` is still hole index 2, now empty; 2 to 4 over 3 would be a table jump.
  listener.calls.clear();
  click(2);  // empty: attempt from 2 to 2: none
  EXPECT_EQ(listener.only("happened"), Calls{});
  EXPECT_EQ(game.history().movecount, 1);
}

TEST_F(GameTest, ClickOutsideTheBoardOnlyArmsTheUndo) {
  open(0);
  for (int k : {-1, 15, 999}) {
    SCOPED_TRACE(k);
    listener.calls.clear();
    click(k);
    EXPECT_EQ(listener.calls, Calls{});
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

// The click that ends a game writes nothing: its step says what the log is to get, and the
// log gets it when the flow hands it on, after the board has drawn the step.
TEST_F(GameTest, AWinSaysWhatToLogAndTheLogGetsItWhenHandedOn) {
  open(0);
  game.setPosition(board("oo............."));
  listener.calls.clear();
  jump(0, 2);
  const Calls tail(listener.calls.end() - 7, listener.calls.end());
  EXPECT_EQ(tail, (Calls{"look 0 Empty", "look 1 Empty", "look 2 Peg", "happened Jumped", "line Peg 1 to hole 3",
                         "won", "to log Puzzle1=Peg 1 to hole 3, "}));
  EXPECT_EQ(listener.only("stuck").size(), 0u);
  EXPECT_EQ(listener.only("log"), Calls{});
  game.writemoves({"Puzzle1", "Peg 1 to hole 3, "});
  EXPECT_EQ(listener.only("log"), Calls{"log Puzzle1=Peg 1 to hole 3, "});
}

TEST_F(GameTest, StuckSaysWhatToLogUnderItsStartHole) {
  open(6);
  game.setPosition(board("oo............o"));
  listener.calls.clear();
  jump(0, 2);  // leaves holes 3 and 15: no neighbours along a line
  const Calls tail(listener.calls.end() - 7, listener.calls.end());
  EXPECT_EQ(tail, (Calls{"look 0 Empty", "look 1 Empty", "look 2 Peg", "happened Jumped", "line Peg 1 to hole 3",
                         "stuck", "to log Puzzle7=Peg 1 to hole 3, "}));
  EXPECT_EQ(listener.only("log"), Calls{});
}

TEST_F(GameTest, DeclinedOfferIsNotMadeAgainThisGameButAWinStillCounts) {
  open(0);
  game.setPosition(board("oo............o"));
  jump(0, 2);
  game.stuckNo();
  undo();
  EXPECT_EQ(listener.only("look 0").back(), "look 0 Peg");
  listener.calls.clear();
  jump(0, 2);
  EXPECT_TRUE(listener.only("stuck").empty());
  EXPECT_TRUE(listener.only("to log").empty());
  // A new game clears the refusal.
  newgame();
  EXPECT_FALSE(game.play().stuckdeclined);
}

TEST_F(GameTest, AnUndoAfterTheEndAddsItsLine) {
  open(0);
  game.setPosition(board("oo............o"));
  jump(0, 2);
  game.stuckNo();
  undo();
  EXPECT_EQ(lines(), (std::vector<std::string>{"Peg 1 to hole 3", "undone"}));
}

// ---- undo ---------------------------------------------------------------

TEST_F(GameTest, UndoReportsInOrderAndRestoresTheBoard) {
  open(0);
  jump(2, 0);
  listener.calls.clear();
  undo();
  EXPECT_EQ(listener.calls, (Calls{"look 0 Empty", "look 1 Peg", "look 2 Peg", "happened Undone", "line undone"}));
  EXPECT_EQ(looks(), ".oooooooooooooo");
  EXPECT_EQ(game.play().pegcount, 14);
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_EQ(moveText(game.history().jumps[0]), "Peg 3 to hole 1");  // kept until overwritten
}

TEST_F(GameTest, EachOfThe36JumpsIsTakenBackExactly) {
  for (const Jump& j : JumpTable) {
    SCOPED_TRACE(moveText(j));
    open(j.to);
    const Holes before = game.play().holes;
    jump(j.from, j.to);
    ASSERT_EQ(game.history().movecount, 1);
    undo();
    EXPECT_EQ(game.play().holes, before);
    EXPECT_EQ(game.play().pegcount, 14);
    EXPECT_EQ(looks(), text(before));
  }
}

TEST_F(GameTest, JumpUndoJumpKeepsOneLiveMoveAndAThreeLineTranscript) {
  open(0);
  jump(2, 0);
  undo();
  jump(9, 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Peg 3 to hole 1", "undone", "Peg 10 to hole 1"}));
  EXPECT_EQ(game.history().movecount, 1);
  EXPECT_EQ(moveText(game.history().jumps[0]), "Peg 10 to hole 1");
}

TEST_F(GameTest, SecondUndoWithoutAClickDoesNothing) {
  open(0);
  jump(2, 0);
  jump(11, 2);
  undo();
  listener.calls.clear();
  undo();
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
    for (int k : c.clicksAfterJump) click(k);
    undo();
    EXPECT_EQ(looks(), ".oooooooooooooo");
    EXPECT_EQ(game.play().pegcount, 14);
    EXPECT_EQ(game.history().movecount, 0);
    EXPECT_EQ(game.play().selected, 2);
    EXPECT_EQ(game.play().target, 0);
    EXPECT_EQ(broken(), "");
    // As after an ordinary undo, the landing hole repeats the jump at once.
    click(0);
    EXPECT_EQ(looks(), "o..oooooooooooo");
  }
}

// With no live move an undo used to push `movecount` below zero.
TEST_F(GameTest, UndoWithNoLiveMoveDoesNothing) {
  open(0);
  click(5);  // arms the undo
  ASSERT_TRUE(game.play().undoready);
  listener.calls.clear();
  undo();
  EXPECT_EQ(listener.calls, Calls{});
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.moveList().lines.empty());
}

TEST_F(GameTest, UndoBeforeAnyClickDoesNothing) {
  open(0);
  undo();
  EXPECT_EQ(listener.calls, Calls{});
}

// ---- new game -----------------------------------------------------------

TEST_F(GameTest, RestartMidGameResetsTheGameButNotTheCountdownOrStartTime) {
  open(9, 1000);
  for (int t = 1; t <= 4; ++t) game.countdownTick(1000 + 2 * t);
  jump(0, 9);
  click(3);
  listener.calls.clear();
  newgame();
  EXPECT_EQ(looks(), "ooooooooo.ooooo");
  EXPECT_EQ(game.play().pegcount, 14);
  EXPECT_EQ(game.history().movecount, 0);
  EXPECT_TRUE(game.moveList().lines.empty());
  EXPECT_EQ(game.play().selected, kNoHole);
  EXPECT_EQ(game.play().target, kNoHole);
  EXPECT_TRUE(game.play().undoready);  // a new game leaves it alone
  EXPECT_EQ(game.clock().starttime, 1008);
  EXPECT_EQ(game.clock().display, "00:00:00");
  EXPECT_TRUE(game.clock().countdownRunning);
  EXPECT_FALSE(game.clock().clockRunning);
  EXPECT_EQ(listener.calls, (Calls{"look 0 Peg", "look 3 Peg", "look 5 Peg", "look 9 Empty", "clear", "clock 00:00:00",
                                   "timers countdown"}));
}

TEST_F(GameTest, OpeningTheBoardSetsUpTheGameThenPointersThenClock) {
  game.setStarthole(14);
  game.openBoard(500, listener);
  EXPECT_EQ(listener.calls, (Calls{"clock 00:00:00", "countdown Ready... left", "timers countdown"}));
  EXPECT_EQ(looks(), "oooooooooooooo.");
  EXPECT_TRUE(game.moveList().lines.empty());
  EXPECT_EQ(game.clock().starttime, 500);
  EXPECT_EQ(broken(), "");
}

// The window that closed is gone: the game must not report to it, whatever is played meanwhile.
TEST_F(GameTest, AClosedBoardHearsNothingUntilABoardOpens) {
  open(0);
  game.closeBoard();
  EXPECT_EQ(listener.calls, (Calls{"timers"}));
  listener.calls.clear();
  game.clickhole(2);
  game.clickhole(0);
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

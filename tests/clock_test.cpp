// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/game_fixture.h"

namespace trelk::test {
namespace {

using Calls = std::vector<std::string>;

// timeText takes the seconds modulo one day and keeps the result non-negative, so -1 reads as
// 23:59:59, 86400 as 00:00:00 and -86399 as 00:00:01, with each field padded to two digits.
TEST(TimeText, IsAlwaysTwoDigitsEachAndWrapsAtMidnight) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},    {61, "00:01:01"},  {3600, "01:00:00"},
               {86399, "23:59:59"}, {86400, "00:00:00"}, {-1, "23:59:59"}, {-86399, "00:00:01"}};
  for (const Case& c : cases) EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds;
}

TEST_F(GameTest, CountdownStepsTwoSecondsApartThenStartsTheClock) {
  // The board opens at 100, and each countdown step needs two more seconds: 102 shows Ready, 104
  // Set and 106 GO, and 108 hides GO and starts the clock, which then counts from 108.
  open(0, 100);
  struct Step {
    int now;
    Calls calls;
    int countdownAfter;
  } steps[] = {
      {102, {"countdown Ready... left"}, 1},
      {104, {"countdown Set... centre"}, 2},
      {106, {"countdown GO! right"}, 3},
      {108, {"countdown GO! right hidden", "timers clock"}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.now);
    // Clearing before each tick leaves only that tick's calls to compare.
    listener.calls.clear();
    game.countdownTick(step.now);
    EXPECT_EQ(listener.calls, step.calls);
    EXPECT_EQ(game.clock().countdown, step.countdownAfter);
    // The shown time stays at zero through the whole countdown.
    EXPECT_EQ(game.clock().display, "00:00:00");
  }
  EXPECT_EQ(game.clock().starttime, 108);
  EXPECT_FALSE(game.clock().countdownRunning);
  EXPECT_TRUE(game.clock().clockRunning);
  listener.calls.clear();
  game.clockTick(109);
  EXPECT_EQ(listener.calls, (Calls{"clock 00:00:01"}));
  EXPECT_EQ(game.clock().elapsed, "00:00:01");
}

TEST_F(GameTest, ClockSwitchFreezesTheDisplayThenShowsTheWholeTime) {
  open(0, 0);
  // The countdown ends at 8, so the tick at 18 makes ten seconds.
  for (int t = 2; t <= 8; t += 2) game.countdownTick(t);
  game.clockTick(18);
  listener.calls.clear();
  // Switching off tells the board only of its timers, and the ten elapsed seconds are kept.
  game.clockSwitch();
  EXPECT_EQ(listener.calls, (Calls{"timers"}));
  EXPECT_EQ(game.clock().elapsed, "00:00:10");
  game.clockSwitch();
  EXPECT_TRUE(game.clock().clockRunning);
  // Switching back on keeps starttime at 8, so 78 shows all seventy seconds since GO, not the time
  // since the switch.
  game.clockTick(78);
  EXPECT_EQ(game.clock().display, "00:01:10");
  EXPECT_EQ(game.clock().starttime, 8);
}

TEST_F(GameTest, ClockStartedDuringTheCountdownCountsFromTheOpeningUntilGo) {
  open(0, 1000);
  game.countdownTick(1002);
  game.clockSwitch();
  EXPECT_TRUE(game.clock().countdownRunning);
  EXPECT_TRUE(game.clock().clockRunning);
  // Started early, the clock counts from the opening at 1000, so 1003 shows three seconds.
  game.clockTick(1003);
  EXPECT_EQ(game.clock().display, "00:00:03");
  game.countdownTick(1004);
  game.countdownTick(1006);
  listener.calls.clear();
  // Hiding GO at 1008 starts the count again from there, so the tick at 1009 shows one second.
  game.countdownTick(1008);
  EXPECT_EQ(listener.only("timers"), (Calls{"timers clock"}));
  game.clockTick(1009);
  EXPECT_EQ(game.clock().display, "00:00:01");
}

struct RestartCase {
  const char* name;
  int ticksBeforeRestart;
  Calls nextTicks;  // the countdown lines of the ticks after the restart
};
void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

class RestartDuringCountdown : public GameTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(RestartDuringCountdown, GoesOnFromItsStep) {
  const RestartCase& c = GetParam();
  open(0, 0);
  int now = 0;
  // Each tick comes two seconds after the last, so now ends at twice the number of ticks done.
  for (int t = 0; t < c.ticksBeforeRestart; ++t) game.countdownTick(now += 2);
  jump(2, 0);
  // A new game keeps the countdown's step: after two ticks it goes on with GO, after three with
  // hiding GO, and before the first tick or after the countdown ended it runs all four steps
  // again.
  newgame();
  EXPECT_EQ(game.clock().display, "00:00:00");
  EXPECT_TRUE(game.clock().countdownRunning);
  EXPECT_FALSE(game.clock().clockRunning);
  listener.calls.clear();
  for (std::size_t t = 0; t < c.nextTicks.size(); ++t) game.countdownTick(now += 2);
  EXPECT_EQ(listener.only("countdown"), c.nextTicks);
  EXPECT_TRUE(game.clock().clockRunning);
  // The clock starts on the tick that ends the countdown.
  EXPECT_EQ(game.clock().starttime, now);
}

const Calls kFullCountdown = {"countdown Ready... left", "countdown Set... centre", "countdown GO! right",
                              "countdown GO! right hidden"};

INSTANTIATE_TEST_SUITE_P(Steps, RestartDuringCountdown,
                         testing::Values(RestartCase{"BeforeTheFirstTick", 0, kFullCountdown},
                                         RestartCase{"WhileSetShows", 2, {"countdown GO! right", "countdown GO! right hidden"}},
                                         RestartCase{"RightAfterGo", 3, {"countdown GO! right hidden"}},
                                         RestartCase{"AfterTheCountdownEnded", 4, kFullCountdown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, BoardClosedDuringSetOpensWithReadyThenShowsGo) {
  open(0, 0);
  game.countdownTick(2);
  game.countdownTick(4);
  listener.calls.clear();
  // Closing the board during Set tells it only of the timers.
  game.closeBoard();
  EXPECT_EQ(listener.calls, (Calls{"timers"}));
  open(0, 10);
  // Reopened at 10, the countdown shows Ready again but keeps its step, so the ticks at 12 and 14
  // give GO and its hiding, with no Set.
  EXPECT_EQ(game.clock().shows, CountdownShows::Ready);
  game.countdownTick(12);
  game.countdownTick(14);
  EXPECT_EQ(listener.only("countdown"), (Calls{"countdown GO! right", "countdown GO! right hidden"}));
  EXPECT_TRUE(game.clock().clockRunning);
}

// A game won before its clock's first tick used to file the time an earlier game left behind.
TEST_F(GameTest, NewGameAndOpeningResetTheElapsedTime) {
  open(0, 0);
  for (int t = 2; t <= 8; t += 2) game.countdownTick(t);
  // The clock started at 8, so 100 gives 92 seconds, which is 00:01:32.
  game.clockTick(100);
  EXPECT_EQ(game.clock().elapsed, "00:01:32");
  newgame();
  // The elapsed time is emptied, not zeroed, so a win before the next tick files no time.
  EXPECT_EQ(game.clock().elapsed, "");
  game.clockTick(200);
  open(0, 300);
  EXPECT_EQ(game.clock().elapsed, "");
}

// A game won in the countdown filed "00:00:00", ranked above every real time; a clock switched
// on in the countdown made it file the count from the opening or from an earlier game.
struct WinTimeCase {
  const char* name;
  void (*before)(Game&);  // on a board opened at 0, before the winning jump
  const char* elapsed;    // what the win leaves to file; "" for no time
  const char* shown;      // the clock's text at the win
};
void PrintTo(const WinTimeCase& c, std::ostream* out) { *out << c.name; }

class WinTime : public GameTest, public testing::WithParamInterface<WinTimeCase> {};

TEST_P(WinTime, IsThisGamesClockOrNone) {
  const WinTimeCase& c = GetParam();
  open(0, 0);
  // Each case's steps run on the board opened at 0, so their times are seconds from that opening.
  c.before(game);
  // The position is replaced so that the jump from 0 to 2 wins, as the assertion on "won"
  // requires.
  game.setPosition(board("oo............."));
  listener.calls.clear();
  jump(0, 2);
  ASSERT_EQ(listener.only("won"), Calls{"won"});
  // A time is filed only when the clock ran from GO: a clock switched on in the countdown shows
  // 00:00:05 but files nothing, while after the countdown to 8 a tick at 50 files 00:00:42.
  EXPECT_EQ(game.clock().elapsed, c.elapsed);
  EXPECT_EQ(game.clock().display, c.shown);
}

void countdown(Game& game, int from) {
  // Four ticks, two seconds apart, starting two seconds after `from`; the last one starts the
  // clock at from + 8.
  for (int t = from + 2; t <= from + 8; t += 2) game.countdownTick(t);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WinTime,
    testing::Values(WinTimeCase{"BeforeTheFirstCountdownStep", [](Game&) {}, "", "00:00:00"},
                    WinTimeCase{"WhileGoShows",
                                [](Game& g) {
                                  // Three ticks leave GO shown, with the clock not yet started.
                                  for (int t = 2; t <= 6; t += 2) g.countdownTick(t);
                                },
                                "", "00:00:00"},
                    WinTimeCase{"ClockSwitchedOnInTheCountdown",
                                [](Game& g) {
                                  g.countdownTick(2);
                                  g.clockSwitch();
                                  g.clockTick(5);
                                },
                                "", "00:00:05"},
                    WinTimeCase{"InTheCountdownAfterATimedGame",
                                [](Game& g) {
                                  countdown(g, 0);
                                  // The earlier game ran from 8 to 70. The new game and its one
                                  // countdown tick must not file those 62 seconds.
                                  g.clockTick(70);
                                  g.newgame();
                                  g.countdownTick(72);
                                },
                                "", "00:00:00"},
                    WinTimeCase{"AsTheClockStartsBeforeItsFirstTick", [](Game& g) { countdown(g, 0); }, "00:00:00",
                                "00:00:00"},
                    WinTimeCase{"AsTheClockStartsAfterCountingFromTheOpening",
                                [](Game& g) {
                                  g.countdownTick(2);
                                  g.clockSwitch();
                                  // Counting from the opening, the clock shows 7, but the
                                  // countdown's end at 8 starts it again, so the win files
                                  // 00:00:00.
                                  g.clockTick(7);
                                  for (int t = 4; t <= 8; t += 2) g.countdownTick(t);
                                },
                                "00:00:00", "00:00:00"},
                    WinTimeCase{"AfterTicks",
                                [](Game& g) {
                                  countdown(g, 0);
                                  g.clockTick(50);
                                },
                                "00:00:42", "00:00:42"},
                    WinTimeCase{"WithTheClockSwitchedOff",
                                [](Game& g) {
                                  countdown(g, 0);
                                  g.clockTick(20);
                                  // Switched off after twelve seconds, the clock still files the
                                  // twelve seconds it stopped at.
                                  g.clockSwitch();
                                },
                                "00:00:12", "00:00:12"}),
    [](const auto& info) { return std::string(info.param.name); });

// A new game and a hint told the board of the clock while they ran, before their step was
// drawn: what they change of it comes back in their step, and nothing else is called.
struct QuietCase {
  const char* name;
  int ticks;                     // countdown ticks after the opening at 0, two seconds apart
  bool hint;                     // a hint at 13, else a new game
  const char* clock;             // the step's clock
  std::optional<Timers> timers;  // the step's timers
};
void PrintTo(const QuietCase& c, std::ostream* out) { *out << c.name; }

class Quiet : public GameTest, public testing::WithParamInterface<QuietCase> {};

TEST_P(Quiet, NewGameAndHintTellTheClockOnlyInTheirStep) {
  const QuietCase& c = GetParam();
  open(0, 0);
  // Two ticks leave Set shown with the clock stopped. Four end the countdown and start the clock
  // at 8.
  for (int t = 1; t <= c.ticks; ++t) game.countdownTick(2 * t);
  // With four ticks the clock runs from 8, so this tick at 11 puts three seconds on it.
  game.clockTick(11);
  listener.calls.clear();
  const Step step = c.hint ? game.hint(13).step : game.newgame();
  // Neither call reaches the listener, and all they change of the clock comes back in the returned
  // step.
  EXPECT_EQ(listener.calls, Calls{});
  ASSERT_TRUE(step.clock.has_value());
  EXPECT_EQ(*step.clock, c.clock);
  EXPECT_EQ(game.clock().display, c.clock);
  // A new game reports the countdown running and the clock stopped, while the hint reports no
  // timers at all.
  EXPECT_EQ(step.timers, c.timers);
  if (step.timers) {
    EXPECT_EQ(game.clock().countdownRunning, step.timers->countdownRunning);
    EXPECT_EQ(game.clock().clockRunning, step.timers->clockRunning);
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, Quiet,
                         testing::Values(QuietCase{"NewGameInTheCountdown", 2, false, "00:00:00", Timers{true, false}},
                                         QuietCase{"NewGameWithTheClockRunning", 4, false, "00:00:00", Timers{true, false}},
                                         // Five seconds on the clock from 8, and ten for the hint.
                                         QuietCase{"HintGiven", 4, true, "00:00:15", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock works on times of day; past midnight it used to go negative.
TEST_F(GameTest, AGameAcrossMidnightShowsAValidTime) {
  open(0, kSecondsPerDay - 20);
  // The four ticks end the countdown twelve seconds before midnight, where the clock starts.
  for (int t = 1; t <= 4; ++t) game.countdownTick(kSecondsPerDay - 20 + 2 * t);
  game.clockTick(5);  // five seconds past midnight
  // The tick comes five seconds after midnight, and counting from the start across the wrap gives
  // 12 + 5 = 17 seconds.
  EXPECT_EQ(game.clock().display, "00:00:17");
  EXPECT_EQ(game.clock().elapsed, "00:00:17");
}

}  // namespace
}  // namespace trelk::test

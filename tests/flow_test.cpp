// SPDX-License-Identifier: GPL-3.0-or-later
// The window flow, row by row: what each event shows, hides, enables and disables.
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "layout/windownames.h"
#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

using Windows = std::vector<std::string>;

struct FlowRow {
  const char* name;
  void (*before)(GuiTest&);  // brings the program to the row's window
  void (*event)(GuiTest&);
  Windows visible;           // afterwards, sorted
  Windows disabled;          // the windows left disabled, shown or hidden, sorted
};

// A row prints as its name, so the test's name does not change from build to build.
void PrintTo(const FlowRow& row, std::ostream* os) { *os << row.name; }

// The game's windows that are loaded and disabled, by name, sorted.
Windows disabledWindows() {
  Windows names;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const std::string name = w->objectName().toStdString();
    const bool game = std::find(layout::kWindowNames.begin(), layout::kWindowNames.end(), name) != layout::kWindowNames.end();
    if (game && !w->isEnabled()) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void none(GuiTest&) {}
void started(GuiTest& t) { t.app->start(); }
void onName(GuiTest& t) {
  t.app->start();
  t.app->splashDone();
}
void onStartPosition(GuiTest& t) {
  onName(t);
  QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Return);
  t.flush();
}
void onBoard(GuiTest& t) { t.toBoard(3); }
void onOptions(GuiTest& t) {
  t.toBoard(3);
  t.clickLabel(t.boardWindow(), "Label5");
}
void onRenaming(GuiTest& t) {
  onOptions(t);
  t.clickLabel(t.app->options(), "Label22");
}
void onNewStart(GuiTest& t) {
  onOptions(t);
  t.clickLabel(t.app->options(), "Label9");
}
void onHelp(GuiTest& t) {
  writeFile(t.dir / "help.rtf", "{\\rtf1 How to play}");
  t.toBoard(3);
  t.clickLabel(t.boardWindow(), "Label3");
}
// No help.rtf beside the program.
void onMissingHelp(GuiTest& t) {
  t.toBoard(3);
  t.clickLabel(t.boardWindow(), "Label3");
}
void onQuit(GuiTest& t) {
  t.toBoard(3);
  t.clickLabel(t.boardWindow(), "Label2");
}
void onBestTimes(GuiTest& t) {
  t.toBoard(3);
  t.clickLabel(t.boardWindow(), "Label7");
}
void onAbout(GuiTest& t) {
  onOptions(t);
  t.clickLabel(t.app->options(), "Label15");
}
// A jump that leaves pegs that cannot move.
void onStuck(GuiTest& t) {
  t.toBoard(0);
  t.setPosition(board("oo............o"));
  t.clickHole(0);
  t.clickHole(2);
}
// The clock running on a board that can no longer be won, yet is not stuck.
void onLostBoard(GuiTest& t) {
  t.toBoard(1);
  for (int i = 0; i < 4; ++i) t.app->game().countdownTick(t.now += 2);
  t.clickHole(10);
  t.clickHole(1);  // Peg 11 to hole 2
}
void onNoWin(GuiTest& t) {
  onLostBoard(t);
  QTest::keyClick(t.boardWindow(), Qt::Key_H);
}

const FlowRow kRows[] = {
    {"ProgramStart", none, started, {"title"}, {}},
    {"SplashTimer", started, [](GuiTest& t) { t.app->splashDone(); }, {"nameme"}, {}},
    {"NameEnter", onName, [](GuiTest& t) { QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Enter); },
     {"menu"}, {}},
    {"StartChosen", onStartPosition, [](GuiTest& t) { t.clickLabel(t.app->menu(), "Label1(3)"); }, {"main"}, {}},
    {"Restart", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label9"); }, {"main"}, {}},
    {"BestTimes", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label7"); }, {"hiscore"}, {}},
    {"Options", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label5"); }, {"options"}, {}},
    {"Help", [](GuiTest& t) { writeFile(t.dir / "help.rtf", "{\\rtf1 How to play}"); t.toBoard(3); },
     [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label3"); }, {"help", "main"}, {"main"}},
    // The box first, the help window loaded but not yet shown.
    {"HelpMissing", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label3"); }, {"main", "nohelp"},
     {"main"}},
    {"HelpMissingOk", onMissingHelp, [](GuiTest& t) { t.clickLabel(t.app->nohelp(), "Label4"); }, {"help", "main"},
     {"main"}},
    {"Exit", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label2"); }, {"main", "message"}, {"main"}},
    {"Won",
     [](GuiTest& t) {
       t.toBoard(0);
       t.setPosition(board("oo............."));
       t.clickHole(0);
     },
     [](GuiTest& t) { t.clickHole(2); }, {"hiscore"}, {}},
    {"Stuck",
     [](GuiTest& t) {
       t.toBoard(0);
       t.setPosition(board("oo............o"));
       t.clickHole(0);
     },
     [](GuiTest& t) { t.clickHole(2); }, {"busted", "main"}, {"main"}},
    {"HintWithNoWin", onLostBoard, [](GuiTest& t) { QTest::keyClick(t.boardWindow(), Qt::Key_H); }, {"main", "nowin"},
     {"main"}},
    {"NoWinOk", onNoWin, [](GuiTest& t) { t.clickLabel(t.app->nowin(), "Label4"); }, {"main"}, {}},
    {"QuitNo", onQuit, [](GuiTest& t) { t.clickLabel(t.app->message(), "Label6"); }, {"main"}, {}},
    {"StuckYes", onStuck, [](GuiTest& t) { t.clickLabel(t.app->busted(), "Label4"); }, {"main"}, {}},
    {"StuckNo", onStuck, [](GuiTest& t) { t.clickLabel(t.app->busted(), "Label5"); }, {"main"}, {}},
    {"HelpClose", onHelp, [](GuiTest& t) { t.clickLabel(t.app->help(), "Label2"); }, {"main"}, {}},
    {"BestTimesClose", onBestTimes, [](GuiTest& t) { t.clickLabel(t.app->hiscore(), "Label14"); }, {"main"}, {}},
    {"BestTimesClear", onBestTimes, [](GuiTest& t) { t.clickLabel(t.app->hiscore(), "Label15"); }, {"hiscore"}, {}},
    {"OptionsClose", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label8"); }, {"main"}, {}},
    {"About", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label15"); }, {"about"}, {}},
    {"NewStartAsked", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label9"); },
     {"newstart", "options"}, {"options"}},
    {"NewStartNo", onNewStart, [](GuiTest& t) { t.clickLabel(t.app->newstart(), "Label6"); }, {"options"}, {}},
    {"NewStartYes", onNewStart, [](GuiTest& t) { t.clickLabel(t.app->newstart(), "Label4"); }, {"menu"}, {}},
    {"ChangeName", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label22"); }, {"nameme", "options"},
     {}},
    {"RenameEnter", onRenaming, [](GuiTest& t) { QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Return); },
     {"options"}, {}},
    {"AboutBack", onAbout, [](GuiTest& t) { t.clickLabel(t.app->about(), "Label1"); }, {"options"}, {}},
    {"AboutWindowClick", onAbout, [](GuiTest& t) { t.click(t.app->about(), {20, 280}); }, {"options"}, {}},

    // A close request from the desktop (Alt+F4) is the window's own way out; the board's and
    // the options' ask first, or bring up the box over them, and no close leaves the program
    // running without a window.
    {"CloseSplash", started, [](GuiTest& t) { t.app->title()->close(); }, {}, {}},
    {"CloseName", onName, [](GuiTest& t) { t.app->nameme()->close(); }, {}, {}},
    {"CloseStartPosition", onStartPosition, [](GuiTest& t) { t.app->menu()->close(); }, {}, {}},
    {"CloseBoard", onBoard, [](GuiTest& t) { t.boardWindow()->close(); }, {"main", "message"}, {"main"}},
    {"CloseBoardUnderHelp", onHelp, [](GuiTest& t) { t.boardWindow()->close(); }, {"help", "main"}, {"main"}},
    {"CloseBoardUnderMissingHelp", onMissingHelp, [](GuiTest& t) { t.boardWindow()->close(); }, {"main", "nohelp"},
     {"main"}},
    {"CloseBoardUnderStuckOffer", onStuck, [](GuiTest& t) { t.boardWindow()->close(); }, {"busted", "main"}, {"main"}},
    {"CloseBoardUnderNoWin", onNoWin, [](GuiTest& t) { t.boardWindow()->close(); }, {"main", "nowin"}, {"main"}},
    {"CloseQuit", onQuit, [](GuiTest& t) { t.app->message()->close(); }, {"main"}, {}},
    {"CloseStuckOffer", onStuck, [](GuiTest& t) { t.app->busted()->close(); }, {"main"}, {}},
    {"CloseNoWin", onNoWin, [](GuiTest& t) { t.app->nowin()->close(); }, {"main"}, {}},
    {"CloseHelp", onHelp, [](GuiTest& t) { t.app->help()->close(); }, {"main"}, {}},
    // As its OK: the empty help window follows.
    {"CloseMissingHelp", onMissingHelp, [](GuiTest& t) { t.app->nohelp()->close(); }, {"help", "main"}, {"main"}},
    {"CloseBestTimes", onBestTimes, [](GuiTest& t) { t.app->hiscore()->close(); }, {"main"}, {}},
    {"CloseOptions", onOptions, [](GuiTest& t) { t.app->options()->close(); }, {"main"}, {}},
    {"CloseOptionsUnderNewStart", onNewStart, [](GuiTest& t) { t.app->options()->close(); }, {"newstart", "options"},
     {"options"}},
    {"CloseNewStart", onNewStart, [](GuiTest& t) { t.app->newstart()->close(); }, {"options"}, {}},
    {"CloseAbout", onAbout, [](GuiTest& t) { t.app->about()->close(); }, {"options"}, {}},
    {"CloseNameWhileRenaming", onRenaming, [](GuiTest& t) { t.app->nameme()->close(); }, {"options"}, {}},

    // The keys of each window do what its labels do.
    {"QuitKeyY", onQuit, [](GuiTest& t) { QTest::keyClick(t.app->message(), Qt::Key_Y); }, {}, {}},
    // Enter answered Yes wherever the focus was, so Esc and then the Enter that lands a peg
    // ended the game: the focus starts on No, and Enter answers the focused button.
    {"QuitKeyEnter", onQuit, [](GuiTest& t) { t.key(t.app->message(), Qt::Key_Return); }, {"main"}, {}},
    {"QuitKeypadEnter", onQuit, [](GuiTest& t) { t.key(t.app->message(), Qt::Key_Enter, Qt::KeypadModifier); },
     {"main"}, {}},
    {"BoardKeyEscThenEnter", onBoard,
     [](GuiTest& t) {
       t.key(t.boardWindow(), Qt::Key_Escape);
       t.key(t.app->message(), Qt::Key_Return);
     },
     {"main"}, {}},
    {"QuitKeyTabEnter", onQuit,
     [](GuiTest& t) {
       t.key(t.app->message(), Qt::Key_Tab);
       t.key(t.app->message(), Qt::Key_Return);
     },
     {}, {}},
    {"QuitKeyLeftSpace", onQuit,
     [](GuiTest& t) {
       t.key(t.app->message(), Qt::Key_Left);
       t.key(t.app->message(), Qt::Key_Space);
     },
     {}, {}},
    {"QuitKeyLeftRightEnter", onQuit,
     [](GuiTest& t) {
       t.key(t.app->message(), Qt::Key_Left);
       t.key(t.app->message(), Qt::Key_Right);
       t.key(t.app->message(), Qt::Key_Return);
     },
     {"main"}, {}},
    {"StuckKeyEnter", onStuck, [](GuiTest& t) { t.key(t.app->busted(), Qt::Key_Return); }, {"main"}, {}},
    {"QuitKeyN", onQuit, [](GuiTest& t) { QTest::keyClick(t.app->message(), Qt::Key_N); }, {"main"}, {}},
    {"QuitKeyEsc", onQuit, [](GuiTest& t) { QTest::keyClick(t.app->message(), Qt::Key_Escape); }, {"main"}, {}},
    {"StuckKeyY", onStuck, [](GuiTest& t) { QTest::keyClick(t.app->busted(), Qt::Key_Y); }, {"main"}, {}},
    {"StuckKeyEsc", onStuck, [](GuiTest& t) { QTest::keyClick(t.app->busted(), Qt::Key_Escape); }, {"main"}, {}},
    {"NoWinKeyEnter", onNoWin, [](GuiTest& t) { t.key(t.app->nowin(), Qt::Key_Return); }, {"main"}, {}},
    {"NoWinKeySpace", onNoWin, [](GuiTest& t) { t.key(t.app->nowin(), Qt::Key_Space); }, {"main"}, {}},
    {"NoWinKeyEsc", onNoWin, [](GuiTest& t) { t.key(t.app->nowin(), Qt::Key_Escape); }, {"main"}, {}},
    {"MissingHelpKeyEnter", onMissingHelp, [](GuiTest& t) { t.key(t.app->nohelp(), Qt::Key_Return); },
     {"help", "main"}, {"main"}},
    {"MissingHelpKeyEsc", onMissingHelp, [](GuiTest& t) { t.key(t.app->nohelp(), Qt::Key_Escape); },
     {"help", "main"}, {"main"}},
    // The Enter that chose a new start must not lose the game: the focus starts on No.
    {"NewStartKeyEnter", onNewStart, [](GuiTest& t) { t.key(t.app->newstart(), Qt::Key_Return); }, {"options"}, {}},
    {"NewStartKeyTabEnter", onNewStart,
     [](GuiTest& t) {
       t.key(t.app->newstart(), Qt::Key_Tab);
       t.key(t.app->newstart(), Qt::Key_Return);
     },
     {"menu"}, {}},
    {"NewStartKeyLeftSpace", onNewStart,
     [](GuiTest& t) {
       t.key(t.app->newstart(), Qt::Key_Left);
       t.key(t.app->newstart(), Qt::Key_Space);
     },
     {"menu"}, {}},
    {"NewStartKeyY", onNewStart, [](GuiTest& t) { t.key(t.app->newstart(), Qt::Key_Y); }, {"menu"}, {}},
    {"NewStartKeyN", onNewStart, [](GuiTest& t) { t.key(t.app->newstart(), Qt::Key_N); }, {"options"}, {}},
    {"NewStartKeyEsc", onNewStart, [](GuiTest& t) { t.key(t.app->newstart(), Qt::Key_Escape); }, {"options"}, {}},
    {"HelpKeyEsc", onHelp, [](GuiTest& t) { QTest::keyClick(t.app->help(), Qt::Key_Escape); }, {"main"}, {}},
    // The help text has the keyboard; Esc reaches its window all the same.
    {"HelpTextKeyEsc", onHelp,
     [](GuiTest& t) { QTest::keyClick(t.child(t.app->help(), "RichTextBox1"), Qt::Key_Escape); }, {"main"}, {}},
    {"BestTimesKeyEsc", onBestTimes, [](GuiTest& t) { QTest::keyClick(t.app->hiscore(), Qt::Key_Escape); }, {"main"},
     {}},
    {"OptionsKeyEsc", onOptions, [](GuiTest& t) { QTest::keyClick(t.app->options(), Qt::Key_Escape); }, {"main"}, {}},
    {"AboutKeyEsc", onAbout, [](GuiTest& t) { QTest::keyClick(t.app->about(), Qt::Key_Escape); }, {"options"}, {}},
    // The about window and the name window had no key of their own but Esc.
    {"AboutKeyEnter", onAbout, [](GuiTest& t) { t.key(t.app->about(), Qt::Key_Return); }, {"options"}, {}},
    {"RenameKeyEsc", onRenaming, [](GuiTest& t) { t.key(t.app->nameme(), Qt::Key_Escape); }, {"options"}, {}},
    // At the start Esc is no way out: it would end the program.
    {"NameKeyEscAtStart", onName, [](GuiTest& t) { t.key(t.app->nameme(), Qt::Key_Escape); }, {"nameme"}, {}},
    {"BoardKeyF1", [](GuiTest& t) { writeFile(t.dir / "help.rtf", "{\\rtf1 How to play}"); t.toBoard(3); },
     [](GuiTest& t) { QTest::keyClick(t.boardWindow(), Qt::Key_F1); }, {"help", "main"}, {"main"}},
    {"BoardKeyCtrlQ", onBoard, [](GuiTest& t) { QTest::keyClick(t.boardWindow(), Qt::Key_Q, Qt::ControlModifier); },
     {"main", "message"}, {"main"}},
    {"StartPositionKeys", onStartPosition,
     [](GuiTest& t) {
       QTest::keyClick(t.app->menu(), Qt::Key_Down);
       QTest::keyClick(t.app->menu(), Qt::Key_Space);
     },
     {"main"}, {}},
};

class Flow : public GuiTest, public testing::WithParamInterface<FlowRow> {};

TEST_P(Flow, ShowsHidesEnablesAsTheTableSays) {
  const FlowRow& row = GetParam();
  row.before(*this);
  flush();
  QSignalSpy ended(app.get(), &App::ended);
  row.event(*this);
  flush();
  EXPECT_EQ(visibleWindows(), row.visible);
  // The program ends exactly when no window is left.
  EXPECT_EQ(ended.count(), row.visible.empty() ? 1 : 0);
  EXPECT_EQ(disabledWindows(), row.disabled);
}

INSTANTIATE_TEST_SUITE_P(Rows, Flow, testing::ValuesIn(kRows), [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiTest, SplashGivesWayAfterFiveSecondsOnce) {
  app->start();
  auto* timer = app->title()->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 5000);
  EXPECT_TRUE(timer->isActive());
  // A short splash, so the timer really fires.
  app.reset();
  flush();
  makeApp(30);
  app->start();
  const QPointer<QTimer> splashTimer = app->title()->findChild<QTimer*>("Timer1");
  ASSERT_TRUE(waitFor([&] { return app->nameme() != nullptr; }));
  flush();
  EXPECT_EQ(app->title(), nullptr);
  EXPECT_EQ(visibleWindows(), Windows{"nameme"});
  // Only once: the timer went with the splash, so nothing is left to bring the name window
  // again.
  EXPECT_TRUE(splashTimer.isNull());
}

TEST_F(GuiTest, WindowsAreCentredOnTheScreen) {
  app->start();
  const QRect screen = app->title()->screen()->geometry();
  EXPECT_EQ(app->title()->geometry().center(), screen.center());
  app->splashDone();
  EXPECT_LE((app->nameme()->geometry().center() - screen.center()).manhattanLength(), 1);
  // The boxes of the flow, each over the board or the options.
  flush();
  QTest::keyClick(child(app->nameme(), "Text1"), Qt::Key_Return);
  flush();
  click(child(app->menu(), "Label1(0)"));
  const std::function<QWidget*()> boxes[] = {
      [this] { app->noWin(); return static_cast<QWidget*>(app->nowin()); },
      [this] { app->noWinSeen(); app->openHelp(); return static_cast<QWidget*>(app->nohelp()); },
      [this] {
        app->helpMissingSeen();
        app->helpClosed();
        app->openOptions();
        app->chooseNewStart();
        return static_cast<QWidget*>(app->newstart());
      },
  };
  for (const auto& open : boxes) {
    QWidget* box = open();
    ASSERT_NE(box, nullptr);
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(box->isVisible());
    EXPECT_LE((box->geometry().center() - screen.center()).manhattanLength(), 1);
  }
}

TEST_F(GuiTest, HiddenBoardKeepsItsGameAndClock) {
  toBoard(0);
  clickHole(2);
  clickHole(0);
  clickLabel(boardWindow(), "Label7");
  EXPECT_FALSE(boardWindow()->isVisible());
  // The clock goes on while the best times are up.
  for (int i = 0; i < 4; ++i) {
    now += 2;
    app->game().countdownTick(now);
  }
  now += 42;
  app->game().clockTick(now);
  clickLabel(app->hiscore(), "Label14");
  ASSERT_NE(boardWindow(), nullptr);
  EXPECT_TRUE(boardWindow()->isVisible());
  EXPECT_EQ(child<QLabel>(boardWindow(), "Timelbl")->text(), "00:00:42");
  EXPECT_EQ(app->game().history().movecount, 1);
  EXPECT_EQ(boardWindow()->hole(0)->picture(), &boardWindow()->pegPicture());
}

struct BoxRow {
  const char* name;
  void (*open)(GuiTest&);  // brings the box up over the board
};
void PrintTo(const BoxRow& row, std::ostream* os) { *os << row.name; }

class BoardUnderABox : public GuiTest, public testing::WithParamInterface<BoxRow> {};

TEST_P(BoardUnderABox, TakesNoClicks) {
  GetParam().open(*this);
  flush();
  ASSERT_FALSE(boardWindow()->isEnabled());
  const Play before = app->game().play();
  int peg = 0;
  while (!before.holes[peg]) ++peg;
  clickHole(peg);
  EXPECT_EQ(app->game().play().selected, before.selected);
  EXPECT_EQ(app->game().play().looks, before.looks);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoardUnderABox,
                         testing::Values(BoxRow{"Quit", onQuit}, BoxRow{"Help", onHelp},
                                         BoxRow{"MissingHelp", onMissingHelp}, BoxRow{"StuckOffer", onStuck},
                                         BoxRow{"NoWin", onNoWin}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiTest, AWinUnloadsTheBoardAndShowsTheRankInBold) {
  toBoard(0);
  for (int i = 0; i < 4; ++i) app->game().countdownTick(now += 2);
  app->game().clockTick(now += 7);
  setPosition(board("oo............."));
  clickHole(0);
  clickHole(2);
  EXPECT_EQ(app->board(), nullptr);
  EXPECT_EQ(visibleWindows(), Windows{"hiscore"});
  auto* first = child<QLabel>(app->hiscore(), "first");
  EXPECT_TRUE(first->font().bold());
  EXPECT_EQ(first->text(), "Ann with 00:00:07 on 13/12/2026");
  EXPECT_FALSE(child<QLabel>(app->hiscore(), "second")->font().bold());
  // Close: a new game from the same start hole.
  clickLabel(app->hiscore(), "Label14");
  ASSERT_NE(app->board(), nullptr);
  // The new window draws every peg, also where the last game's looks did not change.
  for (int i = 1; i < kHoleCount; ++i) EXPECT_EQ(boardWindow()->hole(i)->picture(), &boardWindow()->pegPicture()) << i;
  EXPECT_EQ(boardWindow()->hole(0)->picture(), nullptr);
  EXPECT_EQ(app->game().starthole(), 0);
  EXPECT_EQ(app->game().play().pegcount, 14);
  EXPECT_EQ(app->game().history().movecount, 0);
  EXPECT_FALSE(app->game().play().stuckdeclined);
}

// Two quick clicks in "Ready... Set... GO!" won a game that filed "00:00:00" as the best time of
// all; then a timed game could only come second.
TEST_F(GuiTest, AWinInTheCountdownFilesNoTimeAndTheNextTimedWinFilesItsClock) {
  toBoard(0);
  const auto winOnBoard = [this] {
    setPosition(board("oo............."));
    clickHole(0);
    clickHole(2);
    ASSERT_EQ(visibleWindows(), Windows{"hiscore"});
  };
  const char* ranks[] = {"first", "second", "third", "fourth", "fifth"};
  const QString unfiled = QStringLiteral("- with - on -");  // a rank trelk.ini does not hold

  winOnBoard();  // while "Ready..." shows
  for (const char* rank : ranks) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(child<QLabel>(app->hiscore(), rank)->text(), unfiled);
    EXPECT_FALSE(child<QLabel>(app->hiscore(), rank)->font().bold());
  }
  EXPECT_EQ(readFile(dir / "trelk.ini").find("time="), std::string::npos);
  EXPECT_NE(readFile(dir / "moves.txt").find("Puzzle1=Peg 1 to hole 3, \n"), std::string::npos);

  clickLabel(app->hiscore(), "Label14");
  for (int i = 0; i < 4; ++i) app->game().countdownTick(now += 2);
  app->game().clockTick(now += 31);
  const QString shown = child<QLabel>(boardWindow(), "Timelbl")->text();
  EXPECT_EQ(shown, "00:00:31");
  winOnBoard();
  EXPECT_EQ(child<QLabel>(app->hiscore(), "first")->text(), "Ann with " + shown + " on 13/12/2026");
  EXPECT_TRUE(child<QLabel>(app->hiscore(), "first")->font().bold());
  EXPECT_EQ(child<QLabel>(app->hiscore(), "second")->text(), unfiled);
}

TEST_F(GuiTest, QuitYesEndsTheProgramAtOnceWritingNothing) {
  toBoard(0);
  const std::string before = readFile(dir / "trelk.ini");
  clickLabel(boardWindow(), "Label2");
  QSignalSpy ended(app.get(), &App::ended);
  clickLabel(app->message(), "Label4");
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(visibleWindows(), Windows{});
  EXPECT_EQ(app->board(), nullptr);
  EXPECT_EQ(readFile(dir / "trelk.ini"), before);
}

TEST_F(GuiTest, RenamingDoesNotOpenTheStartWindowAndProposesTheNewName) {
  onOptions(*this);
  clickLabel(app->options(), "Label22");
  EXPECT_TRUE(app->renaming());
  auto* text1 = child<QLineEdit>(app->nameme(), "Text1");
  EXPECT_EQ(text1->text(), "Ann");
  text1->setText("Bo   ");
  QTest::keyClick(text1, Qt::Key_Return);
  flush();
  EXPECT_FALSE(app->renaming());
  EXPECT_EQ(app->menu(), nullptr);
  EXPECT_EQ(app->settings().playername, "Bo");
  clickLabel(app->options(), "Label22");
  EXPECT_EQ(child<QLineEdit>(app->nameme(), "Text1")->text(), "Bo");
}

// Only the entry that began in the options window goes back there; the one after it opens
// the start-position window again.
TEST_F(GuiTest, NameEntryFromTheOptionsWindowOpensNoStartPosition) {
  onOptions(*this);
  clickLabel(app->options(), "Label22");
  app->nameEntered(QStringLiteral("Bo"));
  flush();
  EXPECT_FALSE(app->renaming());
  EXPECT_EQ(app->menu(), nullptr);
  app->nameEntered(QStringLiteral("Bo"));
  flush();
  EXPECT_NE(app->menu(), nullptr);
}

TEST_F(GuiTest, NameBoxTakesEightCharactersAndBlankBecomesPlayer) {
  app->start();
  app->splashDone();
  auto* text1 = child<QLineEdit>(app->nameme(), "Text1");
  EXPECT_EQ(text1->text(), "Player");
  text1->clear();
  QTest::keyClicks(text1, "Alexandria");
  EXPECT_EQ(text1->text(), "Alexandr");
  text1->setText("   ");
  QTest::keyClick(text1, Qt::Key_Return);
  EXPECT_EQ(app->settings().playername, "Player");
}

// A stored name of more than eight characters was cut to eight when the name window showed it,
// and so stored cut; the limit is on typing only.
struct LongNameRow {
  const char* name;
  void (*typing)(QLineEdit*);
  const char* stored;
};
void PrintTo(const LongNameRow& row, std::ostream* os) { *os << row.name; }

class LongName : public GuiTest, public testing::WithParamInterface<LongNameRow> {};

TEST_P(LongName, IsShownAndStoredWhole) {
  const LongNameRow& row = GetParam();
  writeFile(dir / "trelk.ini", "[Player]\nname=Alexandria\n");
  app->start();
  app->splashDone();
  flush();
  auto* text1 = child<QLineEdit>(app->nameme(), "Text1");
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->text(), "Alexandria");
  text1->end(false);
  row.typing(text1);
  QTest::keyClick(text1, Qt::Key_Return);
  flush();
  EXPECT_EQ(app->settings().playername, row.stored);
  EXPECT_NE(readFile(dir / "trelk.ini").find(std::string("name=") + row.stored + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Typing, LongName,
                         testing::Values(LongNameRow{"Untouched", [](QLineEdit*) {}, "Alexandria"},
                                         LongNameRow{"TypedOntoItsEnd",
                                                     [](QLineEdit* box) { QTest::keyClicks(box, "xy"); }, "Alexandria"},
                                         // Shortened, it cannot grow back past its new length.
                                         LongNameRow{"ShortenedThenTyped",
                                                     [](QLineEdit* box) {
                                                       QTest::keyClick(box, Qt::Key_Backspace);
                                                       QTest::keyClicks(box, "xy");
                                                     },
                                                     "Alexandri"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored name of more than 32,767 characters was cut there, silently, by the name box's own
// limit, and stored so. The game keeps names of up to kMaxNameChars, and the box says how many
// typed characters it takes.
TEST_F(GuiTest, RegressionANameIsCutByTheGamesOwnLimitWhichTheBoxSays) {
  writeFile(dir / "trelk.ini", "[Player]\nname=" + std::string(40000, 'a') + "\n");
  app->start();
  app->splashDone();
  flush();
  auto* text1 = child<QLineEdit>(app->nameme(), "Text1");
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->maxLength(), static_cast<int>(kMaxNameChars));
  EXPECT_EQ(text1->text(), QString(static_cast<int>(kMaxNameChars), u'a'));
  EXPECT_TRUE(text1->toolTip().contains(QString::number(Nameme::kTypedLength))) << text1->toolTip().toStdString();
  EXPECT_EQ(text1->accessibleDescription(), text1->toolTip());
  QTest::keyClick(text1, Qt::Key_Return);
  flush();
  EXPECT_EQ(app->settings().playername, std::string(kMaxNameChars, 'a'));
}

TEST_F(GuiTest, ALongNameIsShownWholeWhenRenaming) {
  writeFile(dir / "trelk.ini", "[Player]\nname=Alexandria\n");
  toBoard(3, "Alexandria");
  clickLabel(boardWindow(), "Label5");
  clickLabel(app->options(), "Label22");
  EXPECT_EQ(child<QLineEdit>(app->nameme(), "Text1")->text(), "Alexandria");
}

struct StartKeysRow {
  const char* name;
  std::vector<Qt::Key> keys;
  int chosen;  // -1: still choosing
};
void PrintTo(const StartKeysRow& row, std::ostream* os) { *os << row.name; }

class StartPositionKeys : public GuiTest, public testing::WithParamInterface<StartKeysRow> {};

TEST_P(StartPositionKeys, ArrowsRingABoardAndEnterOrSpaceChoosesIt) {
  const StartKeysRow& row = GetParam();
  onStartPosition(*this);
  for (Qt::Key key : row.keys) QTest::keyClick(app->menu(), key);
  flush();
  if (row.chosen < 0) {
    EXPECT_EQ(visibleWindows(), Windows{"menu"});
  } else {
    EXPECT_EQ(visibleWindows(), Windows{"main"});
    EXPECT_EQ(app->game().starthole(), row.chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StartPositionKeys,
    testing::Values(
        // The ring is on the first board from the start: Enter alone chooses it.
        StartKeysRow{"EnterBeforeAnyArrow", {Qt::Key_Return}, 0},
        StartKeysRow{"ArrowsOnly", {Qt::Key_Right, Qt::Key_Down}, -1},
        StartKeysRow{"RightRightDownEnter", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, 7},
        StartKeysRow{"DownLeftSpace", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}, 8},
        StartKeysRow{"KeypadEnter", {Qt::Key_Up, Qt::Key_Enter}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The question was Qt's own message box; it is the flow's, on the wooden plate, over the options
// window, which takes nothing until it is answered.
TEST_F(GuiTest, NewStartQuestionAsksExactlyAndStartsOnNo) {
  onNewStart(*this);
  ASSERT_NE(app->newstart(), nullptr);
  EXPECT_EQ(boxSays(app->newstart(), "Label2"), "TAMBLO!'s Trelk|This will reset your current game.\n\nContinue?");
  EXPECT_EQ(child<QLabel>(app->newstart(), "Label4")->text(), "Yes");
  EXPECT_EQ(child<QLabel>(app->newstart(), "Label6")->text(), "No");
  EXPECT_EQ(focused(app->newstart()), "Label6");
  EXPECT_FALSE(app->options()->isEnabled());
  // The board under the options is hidden, its game still there.
  ASSERT_NE(boardWindow(), nullptr);
  EXPECT_FALSE(boardWindow()->isVisible());
}

// Disabled under the question, the options window lost the keyboard's focus for good: after No
// nothing was framed, and Enter did nothing.
TEST_F(GuiTest, AfterNoTheOptionsKeepTheKeyboardOnTheLabelThatAsked) {
  onOptions(*this);
  child(app->options(), "Label9")->setFocus(Qt::TabFocusReason);
  key(app->options(), Qt::Key_Return);
  ASSERT_NE(app->newstart(), nullptr);
  key(app->newstart(), Qt::Key_N);
  ASSERT_EQ(app->newstart(), nullptr);
  EXPECT_EQ(focused(app->options()), "Label9");
  key(app->options(), Qt::Key_Return);
  EXPECT_NE(app->newstart(), nullptr);
}

}  // namespace
}  // namespace trelk::test

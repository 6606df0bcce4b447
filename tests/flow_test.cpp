// SPDX-License-Identifier: GPL-3.0-or-later
// The window flow, row by row: what each event shows, hides, enables and disables.
#include <QSignalSpy>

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
  bool boardEnabled;         // checked while the board window is loaded
};

// A row prints as its name, so the test's name does not change from build to build.
void PrintTo(const FlowRow& row, std::ostream* os) { *os << row.name; }

void none(GuiTest&) {}
void onBoard(GuiTest& t) { t.toBoard(3); }
void onOptions(GuiTest& t) {
  t.toBoard(3);
  t.clickLabel(t.boardWindow(), "Label5");
}
void onHelp(GuiTest& t) {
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

const FlowRow kRows[] = {
    {"ProgramStart", none, [](GuiTest& t) { t.app->start(); }, {"title"}, true},
    {"SplashTimer", [](GuiTest& t) { t.app->start(); }, [](GuiTest& t) { t.app->splashDone(); }, {"nameme"}, true},
    {"NameEnter",
     [](GuiTest& t) {
       t.app->start();
       t.app->splashDone();
     },
     [](GuiTest& t) { QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Enter); },
     {"menu"},
     true},
    {"StartChosen",
     [](GuiTest& t) {
       t.app->start();
       t.app->splashDone();
       QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Return);
       t.flush();
     },
     [](GuiTest& t) { t.clickLabel(t.app->menu(), "Label1(3)"); },
     {"main"},
     true},
    {"Restart", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label9"); }, {"main"}, true},
    {"BestTimes", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label7"); }, {"hiscore"}, true},
    {"Options", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label5"); }, {"options"}, true},
    {"Help", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label3"); }, {"help", "main"}, false},
    {"Exit", onBoard, [](GuiTest& t) { t.clickLabel(t.boardWindow(), "Label2"); }, {"main", "message"}, false},
    {"Stuck", [](GuiTest& t) { t.toBoard(0); t.setPosition(board("oo............o")); t.clickHole(0); },
     [](GuiTest& t) { t.clickHole(2); }, {"busted", "main"}, false},
    {"QuitNo", onQuit, [](GuiTest& t) { t.clickLabel(t.app->message(), "Label6"); }, {"main"}, true},
    {"StuckYes", onStuck, [](GuiTest& t) { t.clickLabel(t.app->busted(), "Label4"); }, {"main"}, true},
    {"StuckNo", onStuck, [](GuiTest& t) { t.clickLabel(t.app->busted(), "Label5"); }, {"main"}, true},
    {"HelpClose", onHelp, [](GuiTest& t) { t.clickLabel(t.app->help(), "Label2"); }, {"main"}, true},
    {"BestTimesClose", onBestTimes, [](GuiTest& t) { t.clickLabel(t.app->hiscore(), "Label14"); }, {"main"}, true},
    {"BestTimesClear", onBestTimes, [](GuiTest& t) { t.clickLabel(t.app->hiscore(), "Label15"); }, {"hiscore"}, true},
    {"OptionsClose", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label8"); }, {"main"}, true},
    {"About", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label15"); }, {"about"}, true},
    {"NewStartNo", onOptions,
     [](GuiTest& t) {
       t.dialogs.answers = {false};
       t.clickLabel(t.app->options(), "Label9");
     },
     {"options"}, true},
    {"NewStartYes", onOptions,
     [](GuiTest& t) {
       t.dialogs.answers = {true};
       t.clickLabel(t.app->options(), "Label9");
     },
     {"menu"}, true},
    {"ChangeName", onOptions, [](GuiTest& t) { t.clickLabel(t.app->options(), "Label22"); }, {"nameme", "options"}, true},
    {"RenameEnter",
     [](GuiTest& t) {
       onOptions(t);
       t.clickLabel(t.app->options(), "Label22");
     },
     [](GuiTest& t) { QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Return); },
     {"options"},
     true},
    {"AboutBack", onAbout, [](GuiTest& t) { t.clickLabel(t.app->about(), "Label1"); }, {"options"}, true},
    {"AboutWindowClick", onAbout, [](GuiTest& t) { t.click(t.app->about(), {20, 280}); }, {"options"}, true},

    // A close request from the desktop (Alt+F4) is the window's own way out; the board's asks
    // first, and no close leaves the program running without a window.
    {"CloseSplash", [](GuiTest& t) { t.app->start(); }, [](GuiTest& t) { t.app->title()->close(); }, {}, true},
    {"CloseName", [](GuiTest& t) { t.app->start(); t.app->splashDone(); },
     [](GuiTest& t) { t.app->nameme()->close(); }, {}, true},
    {"CloseStartPosition",
     [](GuiTest& t) {
       t.app->start();
       t.app->splashDone();
       QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Return);
     },
     [](GuiTest& t) { t.app->menu()->close(); }, {}, true},
    {"CloseBoard", onBoard, [](GuiTest& t) { t.boardWindow()->close(); }, {"main", "message"}, false},
    {"CloseBoardUnderHelp", onHelp, [](GuiTest& t) { t.boardWindow()->close(); }, {"help", "main"}, false},
    {"CloseBoardUnderStuckOffer", onStuck, [](GuiTest& t) { t.boardWindow()->close(); }, {"busted", "main"}, false},
    {"CloseQuit", onQuit, [](GuiTest& t) { t.app->message()->close(); }, {"main"}, true},
    {"CloseStuckOffer", onStuck, [](GuiTest& t) { t.app->busted()->close(); }, {"main"}, true},
    {"CloseHelp", onHelp, [](GuiTest& t) { t.app->help()->close(); }, {"main"}, true},
    {"CloseBestTimes", onBestTimes, [](GuiTest& t) { t.app->hiscore()->close(); }, {"main"}, true},
    {"CloseOptions", onOptions, [](GuiTest& t) { t.app->options()->close(); }, {"main"}, true},
    {"CloseAbout", onAbout, [](GuiTest& t) { t.app->about()->close(); }, {"options"}, true},
    {"CloseNameWhileRenaming",
     [](GuiTest& t) {
       onOptions(t);
       t.clickLabel(t.app->options(), "Label22");
     },
     [](GuiTest& t) { t.app->nameme()->close(); }, {"options"}, true},

    // The keys of each window do what its labels do.
    {"QuitKeyY", onQuit, [](GuiTest& t) { QTest::keyClick(t.app->message(), Qt::Key_Y); }, {}, true},
    // Enter answered Yes wherever the focus was, so Esc and then the Enter that lands a peg
    // ended the game: the focus starts on No, and Enter answers the focused button.
    {"QuitKeyEnter", onQuit, [](GuiTest& t) { t.key(t.app->message(), Qt::Key_Return); }, {"main"}, true},
    {"QuitKeypadEnter", onQuit,
     [](GuiTest& t) { t.key(t.app->message(), Qt::Key_Enter, Qt::KeypadModifier); }, {"main"}, true},
    {"BoardKeyEscThenEnter", onBoard,
     [](GuiTest& t) {
       t.key(t.boardWindow(), Qt::Key_Escape);
       t.key(t.app->message(), Qt::Key_Return);
     },
     {"main"}, true},
    {"QuitKeyTabEnter", onQuit,
     [](GuiTest& t) {
       t.key(t.app->message(), Qt::Key_Tab);
       t.key(t.app->message(), Qt::Key_Return);
     },
     {}, true},
    {"QuitKeyLeftSpace", onQuit,
     [](GuiTest& t) {
       t.key(t.app->message(), Qt::Key_Left);
       t.key(t.app->message(), Qt::Key_Space);
     },
     {}, true},
    {"QuitKeyLeftRightEnter", onQuit,
     [](GuiTest& t) {
       t.key(t.app->message(), Qt::Key_Left);
       t.key(t.app->message(), Qt::Key_Right);
       t.key(t.app->message(), Qt::Key_Return);
     },
     {"main"}, true},
    {"StuckKeyEnter", onStuck, [](GuiTest& t) { t.key(t.app->busted(), Qt::Key_Return); }, {"main"}, true},
    {"QuitKeyN", onQuit, [](GuiTest& t) { QTest::keyClick(t.app->message(), Qt::Key_N); }, {"main"}, true},
    {"QuitKeyEsc", onQuit, [](GuiTest& t) { QTest::keyClick(t.app->message(), Qt::Key_Escape); }, {"main"}, true},
    {"StuckKeyY", onStuck, [](GuiTest& t) { QTest::keyClick(t.app->busted(), Qt::Key_Y); }, {"main"}, true},
    {"StuckKeyEsc", onStuck, [](GuiTest& t) { QTest::keyClick(t.app->busted(), Qt::Key_Escape); }, {"main"}, true},
    {"HelpKeyEsc", onHelp, [](GuiTest& t) { QTest::keyClick(t.app->help(), Qt::Key_Escape); }, {"main"}, true},
    // The help text has the keyboard; Esc reaches its window all the same.
    {"HelpTextKeyEsc", onHelp,
     [](GuiTest& t) { QTest::keyClick(t.child(t.app->help(), "RichTextBox1"), Qt::Key_Escape); }, {"main"}, true},
    {"BestTimesKeyEsc", onBestTimes, [](GuiTest& t) { QTest::keyClick(t.app->hiscore(), Qt::Key_Escape); }, {"main"}, true},
    {"OptionsKeyEsc", onOptions, [](GuiTest& t) { QTest::keyClick(t.app->options(), Qt::Key_Escape); }, {"main"}, true},
    {"AboutKeyEsc", onAbout, [](GuiTest& t) { QTest::keyClick(t.app->about(), Qt::Key_Escape); }, {"options"}, true},
    // The about window and the name window had no key of their own but Esc.
    {"AboutKeyEnter", onAbout, [](GuiTest& t) { t.key(t.app->about(), Qt::Key_Return); }, {"options"}, true},
    {"RenameKeyEsc",
     [](GuiTest& t) {
       onOptions(t);
       t.clickLabel(t.app->options(), "Label22");
     },
     [](GuiTest& t) { t.key(t.app->nameme(), Qt::Key_Escape); }, {"options"}, true},
    // At the start Esc is no way out: it would end the program.
    {"NameKeyEscAtStart", [](GuiTest& t) { t.app->start(); t.app->splashDone(); },
     [](GuiTest& t) { t.key(t.app->nameme(), Qt::Key_Escape); }, {"nameme"}, true},
    {"BoardKeyF1", onBoard, [](GuiTest& t) { QTest::keyClick(t.boardWindow(), Qt::Key_F1); }, {"help", "main"}, false},
    {"BoardKeyCtrlQ", onBoard,
     [](GuiTest& t) { QTest::keyClick(t.boardWindow(), Qt::Key_Q, Qt::ControlModifier); }, {"main", "message"}, false},
    {"StartPositionKeys",
     [](GuiTest& t) {
       t.app->start();
       t.app->splashDone();
       QTest::keyClick(t.child(t.app->nameme(), "Text1"), Qt::Key_Return);
       t.flush();
     },
     [](GuiTest& t) {
       QTest::keyClick(t.app->menu(), Qt::Key_Down);
       QTest::keyClick(t.app->menu(), Qt::Key_Space);
     },
     {"main"}, true},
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
  if (boardWindow()) {
    EXPECT_EQ(boardWindow()->isEnabled(), row.boardEnabled);
  }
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
  ASSERT_TRUE(waitFor([&] { return app->nameme() != nullptr; }));
  flush();
  EXPECT_EQ(app->title(), nullptr);
  EXPECT_EQ(visibleWindows(), Windows{"nameme"});
  // Only once: the splash is gone, so nothing brings the name window again.
  app->nameme()->hide();
  QTest::qWait(80);
  EXPECT_EQ(visibleWindows(), Windows{});
}

TEST_F(GuiTest, WindowsAreCentredOnTheScreen) {
  app->start();
  const QRect screen = app->title()->screen()->geometry();
  EXPECT_EQ(app->title()->geometry().center(), screen.center());
  app->splashDone();
  EXPECT_LE((app->nameme()->geometry().center() - screen.center()).manhattanLength(), 1);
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

TEST_F(GuiTest, BoardTakesNoClicksWhileADialogIsUp) {
  for (const char* label : {"Label2", "Label3"}) {
    SCOPED_TRACE(label);
    toBoard(0);
    clickLabel(boardWindow(), label);
    ASSERT_FALSE(boardWindow()->isEnabled());
    clickHole(2);
    EXPECT_EQ(app->game().play().selected, kNoHole);
    app.reset();
    flush();
    makeApp();
  }
}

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
TEST_F(GuiTest, AStoredLongNameIsShownAndStoredWhole) {
  struct Case {
    const char* name;
    std::function<void(QLineEdit*)> typing;
    const char* stored;
  } cases[] = {
      {"Untouched", [](QLineEdit*) {}, "Alexandria"},
      {"TypedOntoItsEnd", [](QLineEdit* box) { QTest::keyClicks(box, "xy"); }, "Alexandria"},
      // Shortened, it cannot grow back past its new length.
      {"ShortenedThenTyped",
       [](QLineEdit* box) {
         QTest::keyClick(box, Qt::Key_Backspace);
         QTest::keyClicks(box, "xy");
       },
       "Alexandri"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(dir / "trelk.ini", "[Player]\nname=Alexandria\n");
    app->start();
    app->splashDone();
    flush();
    auto* text1 = child<QLineEdit>(app->nameme(), "Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->text(), "Alexandria");
    text1->end(false);
    c.typing(text1);
    QTest::keyClick(text1, Qt::Key_Return);
    flush();
    EXPECT_EQ(app->settings().playername, c.stored);
    EXPECT_NE(readFile(dir / "trelk.ini").find(std::string("name=") + c.stored + "\n"), std::string::npos);
    app.reset();
    flush();
    makeApp();
  }
}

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

TEST_F(GuiTest, StartPositionArrowsRingABoardAndEnterOrSpaceChoosesIt) {
  struct Case {
    const char* name;
    std::vector<Qt::Key> keys;
    int chosen;  // -1: still choosing
  } cases[] = {
      // The ring is on the first board from the start: Enter alone chooses it.
      {"EnterBeforeAnyArrow", {Qt::Key_Return}, 0},
      {"ArrowsOnly", {Qt::Key_Right, Qt::Key_Down}, -1},
      {"RightRightDownEnter", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, 7},
      {"DownLeftSpace", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}, 8},
      {"KeypadEnter", {Qt::Key_Up, Qt::Key_Enter}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app->start();
    app->splashDone();
    QTest::keyClick(child(app->nameme(), "Text1"), Qt::Key_Return);
    flush();
    for (Qt::Key key : c.keys) QTest::keyClick(app->menu(), key);
    flush();
    if (c.chosen < 0) {
      EXPECT_EQ(visibleWindows(), Windows{"menu"});
    } else {
      EXPECT_EQ(visibleWindows(), Windows{"main"});
      EXPECT_EQ(app->game().starthole(), c.chosen);
    }
    app.reset();
    flush();
    makeApp();
  }
}

TEST_F(GuiTest, NewStartConfirmationAsksExactly) {
  onOptions(*this);
  dialogs.answers = {false};
  clickLabel(app->options(), "Label9");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0], "TAMBLO!'s Trelk|This will reset your current game.\n\nContinue?");
}

}  // namespace
}  // namespace trelk::test

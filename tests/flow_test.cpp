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
  t.app->game().setPosition(board("oo............o"));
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
    {"Stuck", [](GuiTest& t) { t.toBoard(0); t.app->game().setPosition(board("oo............o")); t.clickHole(0); },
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
};

class Flow : public GuiTest, public testing::WithParamInterface<FlowRow> {};

TEST_P(Flow, ShowsHidesEnablesAsTheTableSays) {
  const FlowRow& row = GetParam();
  row.before(*this);
  flush();
  row.event(*this);
  flush();
  EXPECT_EQ(visibleWindows(), row.visible);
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
  app->game().setPosition(board("oo............."));
  clickHole(0);
  clickHole(2);
  EXPECT_EQ(app->board(), nullptr);
  EXPECT_EQ(visibleWindows(), Windows{"hiscore"});
  auto* first = child<QLabel>(app->hiscore(), "first");
  EXPECT_TRUE(first->font().bold());
  EXPECT_EQ(first->text(), "Ann with 00:00:00 on 13/12/2026");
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

TEST_F(GuiTest, NewStartConfirmationAsksExactly) {
  onOptions(*this);
  dialogs.answers = {false};
  clickLabel(app->options(), "Label9");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0], "TAMBLO!'s Trelk|This will reset your current game.\n\nContinue?");
}

}  // namespace
}  // namespace trelk::test

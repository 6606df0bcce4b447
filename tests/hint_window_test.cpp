// SPDX-License-Identifier: GPL-3.0-or-later
// The hint and the board's context menu, driven as a player would: the H key, right clicks,
// the Menu key and clicks on the menu's items.
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>

#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

using Strings = std::vector<std::string>;

// Extends the whole-program fixture with the countdown, the board's clock text and a context menu
// raised by a sent event rather than by a real right click.
class HintWindow : public GuiTest {
 public:
  // The countdown to its end: the clock runs from `now`.
  void countdown() {
    // Four ticks two seconds apart, each moving `now` forward; `now` ends on the last tick, so a
    // later `now += 5` means five seconds on the running clock.
    for (int i = 0; i < 4; ++i) app->game().countdownTick(now += 2);
  }

  QString clockText() { return child<QLabel>(boardWindow(), "Timelbl")->text(); }

  // Sends the event straight to the board with both its local and global point, then looks for the
  // menu that the board's handler made as a child; it is null if no menu was built.
  QMenu* openMenu(QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse, QPoint at = {60, 300}) {
    QContextMenuEvent event(reason, at, boardWindow()->mapToGlobal(at));
    QCoreApplication::sendEvent(boardWindow(), &event);
    return boardWindow()->findChild<QMenu*>("boardMenu");
  }

  // Finds an item by objectName rather than by its text. A missing name records a failure and
  // returns null, and the test goes on.
  QAction* action(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    ADD_FAILURE() << "no action " << name;
    return nullptr;
  }

  // Clicks the centre of the item's own rectangle inside the menu, as a player would. The flush
  // lets the item's handler run, its windows appear and the deleted menu go.
  void clickItem(QMenu* menu, const char* name) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action(menu, name)).center());
    flush();
  }
};

// The clock reads 5 seconds after the countdown plus the ten-second charge, so 00:00:15. The move
// list stays empty until the marked hole is clicked. Index 2 and index 0 appear as "Peg 3" and
// "hole 1".
TEST_F(HintWindow, HKeySelectsThePegMarksItsLandingAndChargesTenSeconds) {
  toBoard(0);
  countdown();
  now += 5;
  QTest::keyClick(boardWindow(), Qt::Key_H);
  EXPECT_EQ(boardWindow()->hole(2)->picture(), &boardWindow()->bigPicture());
  EXPECT_EQ(boardWindow()->hole(0)->picture(), &boardWindow()->markerPicture());
  // The other pegs keep the plain picture: only the hint's landing is marked.
  for (int i : {1, 3, 4, 5, 6, 9}) EXPECT_EQ(boardWindow()->hole(i)->picture(), &boardWindow()->pegPicture()) << i;
  EXPECT_EQ(clockText(), "00:00:15");
  EXPECT_EQ(sounds.events, Strings{"play select"});
  EXPECT_EQ(child<QListWidget>(boardWindow(), "List1")->count(), 0);
  EXPECT_EQ(app->nowin(), nullptr);

  clickHole(0);
  ASSERT_EQ(child<QListWidget>(boardWindow(), "List1")->count(), 1);
  EXPECT_EQ(child<QListWidget>(boardWindow(), "List1")->item(0)->text(), "Peg 3 to hole 1");
}

struct IgnoredCase {
  const char* name;
  bool countdownOver;
  // Label3 opens help and Label2 asks to quit; either one disables the board before the key is
  // sent.
  const char* label;  // clicked before the key, or null
};
// Lets gtest name a failing row by its case name.
void PrintTo(const IgnoredCase& c, std::ostream* out) { *out << c.name; }

class HKeyIgnored : public HintWindow, public testing::WithParamInterface<IgnoredCase> {};

TEST_P(HKeyIgnored, DoesNothingDuringTheCountdownOrWhileTheBoardIsDisabled) {
  toBoard(0);
  if (GetParam().countdownOver) countdown();
  if (GetParam().label) clickLabel(boardWindow(), GetParam().label);
  const QString clock = clockText();
  const int starttime = app->game().clock().starttime;
  QTest::keyClick(boardWindow(), Qt::Key_H);
  // Also calls the handler directly, so the handler itself refuses, and not only the key route
  // into a disabled window.
  boardWindow()->hint();
  EXPECT_EQ(app->game().play().selected, kNoHole);
  EXPECT_EQ(boardWindow()->hole(2)->picture(), &boardWindow()->pegPicture());
  EXPECT_EQ(clockText(), clock);
  EXPECT_EQ(app->game().clock().starttime, starttime);
  EXPECT_TRUE(sounds.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, HKeyIgnored,
                         testing::Values(IgnoredCase{"DuringTheCountdown", false, nullptr},
                                         IgnoredCase{"HelpIsUp", true, "Label3"},
                                         IgnoredCase{"QuitIsAsked", true, "Label2"}),
                         rowName<IgnoredCase>);

TEST_F(HintWindow, OnALostBoardTheMessageSaysSoAndNothingIsCharged) {
  toBoard(1);
  countdown();
  clickHole(10);
  // Index 10 jumps over into index 1; holes are counted from one in the words.
  clickHole(1);  // Peg 11 to hole 2: no win is left
  const Play before = app->game().play();
  sounds.events.clear();
  now += 3;
  QTest::keyClick(boardWindow(), Qt::Key_H);
  flush();
  EXPECT_EQ(boxSays(app->nowin(), "Label2"), "Hint|No win from here. Undo or restart.");
  EXPECT_EQ(app->game().play().looks, before.looks);
  EXPECT_EQ(app->game().play().selected, before.selected);
  // The start time is still the last countdown tick, three seconds back, so nothing was charged.
  EXPECT_EQ(app->game().clock().starttime, now - 3);
  EXPECT_TRUE(sounds.events.empty());
}

TEST_F(HintWindow, RightClickOpensTheSevenItemsInOrder) {
  toBoard(0);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  Strings items;
  for (QAction* a : menu->actions()) items.push_back((a->objectName() + " " + a->text()).toStdString());
  EXPECT_EQ(items, (Strings{"hintAction Hint", "undoAction Undo last move", "restartAction Restart",
                            "bestTimesAction Best times", "optionsAction Options", "helpAction Help",
                            "exitAction Exit"}));
  // A mouse-raised menu opens at the event's global point, the (60, 300) given by openMenu.
  EXPECT_EQ(menu->geometry().topLeft(), boardWindow()->mapToGlobal(QPoint(60, 300)));
}

TEST_F(HintWindow, TheMenuKeyOpensTheMenuAtTheRingedHole) {
  toBoard(0);
  // The ring starts on hole index 2, the first peg that can jump into the empty first hole.
  for (int ringed : {2, 3}) {
    SCOPED_TRACE(ringed);
    // A keyboard-raised menu ignores the event's point and opens at the centre of the ringed hole.
    QMenu* menu = openMenu(QContextMenuEvent::Keyboard);
    ASSERT_NE(menu, nullptr);
    HoleBox* hole = boardWindow()->hole(ringed);
    EXPECT_EQ(menu->geometry().topLeft(), hole->mapToGlobal(hole->rect().center()));
    menu->close();
    flush();
    // Moves the ring from index 2 to index 3 for the next round.
    QTest::keyClick(boardWindow(), Qt::Key_Right);
  }
}

TEST_F(HintWindow, ItemsAreGreyedWhereTheirLabelWouldDoNothing) {
  toBoard(0);
  struct Step {
    const char* name;
    std::function<void()> play;
    bool hint, undo;
  } steps[] = {
      {"the countdown", [] {}, false, false},
      {"a click before the clock", [this] { clickHole(2); }, false, false},
      {"the clock runs", [this] { countdown(); }, true, false},
      {"after a jump", [this] { clickHole(0); }, true, true},
      {"after its undo", [this] { clickLabel(boardWindow(), "Label12"); }, true, false},
      {"the clock stopped by its hidden spot", [this] { app->game().clockSwitch(); }, false, false},
  };
  // Each step plays on the state left by the steps before it, so their order is part of the test.
  // Hint is enabled only while the clock runs after the countdown, and Undo only after a jump that
  // has not been taken back.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.play();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(action(menu, "hintAction")->isEnabled(), step.hint);
    EXPECT_EQ(action(menu, "undoAction")->isEnabled(), step.undo);
    for (const char* always : {"restartAction", "bestTimesAction", "optionsAction", "helpAction", "exitAction"})
      EXPECT_TRUE(action(menu, always)->isEnabled()) << always;
    menu->close();
    flush();
  }
}

struct ItemCase {
  const char* name;  // the item's
  Strings windows;   // visible afterwards
  bool boardEnabled;
  // Runs after the click on the app, to check the item's effect on the game.
  std::function<void(App&)> check;
};
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class MenuItem : public HintWindow, public testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItem, RunsTheHandlerOfItsLabelOrKey) {
  const ItemCase& c = GetParam();
  toBoard(0);
  countdown();
  clickHole(2);
  // After Peg 3 to hole 1, index 2 is empty, so the hint's landing there shows as Target in the
  // hintAction row.
  clickHole(0);  // a jump to undo; the hint is then Peg 5 to hole 3
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  clickItem(menu, c.name);
  EXPECT_EQ(boardWindow()->findChild<QMenu*>("boardMenu"), nullptr) << "the menu closes and goes";
  EXPECT_EQ(visibleWindows(), c.windows);
  EXPECT_EQ(boardWindow()->isEnabled(), c.boardEnabled);
  c.check(*app);
}

INSTANTIATE_TEST_SUITE_P(
    Items, MenuItem,
    testing::Values(
        ItemCase{"hintAction", {"main"}, true, [](App& a) { EXPECT_EQ(a.game().play().looks[2], HoleLook::Target); }},
        ItemCase{"undoAction", {"main"}, true, [](App& a) { EXPECT_EQ(a.game().history().movecount, 0); }},
        ItemCase{"restartAction", {"main"}, true, [](App& a) { EXPECT_TRUE(a.game().moveList().lines.empty()); }},
        ItemCase{"bestTimesAction", {"hiscore"}, true, [](App&) {}},
        ItemCase{"optionsAction", {"options"}, true, [](App&) {}},
        // No help.rtf in the test's folder: the missing-help box comes first.
        ItemCase{"helpAction", {"main", "nohelp"}, false, [](App&) {}},
        ItemCase{"exitAction", {"main", "message"}, false, [](App&) {}}),
    rowName<ItemCase>);

TEST_F(HintWindow, ARightPressThatOpensTheMenuStartsNoDrag) {
  toBoard(0);
  // A drag would move the window, so its position before the press is the baseline.
  const QPoint start = boardWindow()->pos();
  QTest::mousePress(boardWindow(), Qt::RightButton, {}, QPoint(60, 300));
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  // The menu takes the release; the board never sees it.
  menu->close();
  flush();
  // The board would take this move as a drag if it had kept the right press as the start of one.
  QTest::mouseMove(boardWindow(), QPoint(100, 340));
  EXPECT_EQ(boardWindow()->pos(), start);
  // QTest keeps the buttons it pressed for the tests after this one.
  QTest::mouseRelease(boardWindow(), Qt::RightButton, {}, QPoint(100, 340));
}

}  // namespace
}  // namespace trelk::test

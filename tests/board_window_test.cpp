// SPDX-License-Identifier: GPL-3.0-or-later
// The board window as a player sees it: pictures, pointers, hover labels, countdown, clock,
// widening, dragging, sounds.
#include <QAccessible>
#include <QListWidget>
#include <cmath>
#include <functional>

#include "assets/art.h"
#include "layout/windows.h"
#include "tests/board_helpers.h"
#include "rules/solver.h"
#include "tests/gui_fixture.h"
#include "ui/gamewords.h"
#include "ui/widgets/ring.h"
#include "ui/platform/shaper.h"
#include "ui/widgets/twips.h"

namespace trelk::test {
namespace {

using Events = std::vector<std::string>;

// This fixture adds helpers that read a hole's picture and pointer and drive the countdown clock
// through the game.
class BoardWindow : public GuiTest {
 public:
  // The return value is a pointer to the window's own pixmap, with null for an empty hole. The
  // return after the switch covers values outside the enum.
  const QPixmap* expectedPicture(HoleLook look) {
    switch (look) {
      case HoleLook::Empty: return nullptr;
      case HoleLook::Peg: return &boardWindow()->pegPicture();
      case HoleLook::Selected: return &boardWindow()->bigPicture();
      case HoleLook::Target: return &boardWindow()->markerPicture();
    }
    return nullptr;
  }

  // Every hole box shows the picture of its look in the game.
  void expectPicturesMatchLooks() {
    // The pointers are compared, not the images, so each box must hold the window's pixmap object
    // itself.
    for (int i = 0; i < kHoleCount; ++i)
      EXPECT_EQ(boardWindow()->hole(i)->picture(), expectedPicture(app->game().play().looks[i])) << "hole " << i;
  }

  enum class Pointer { Default, Hand, ArrowTip };
  Pointer pointerOf(int hole) {
    HoleBox* box = boardWindow()->hole(hole);
    // Without WA_SetCursor the box has no cursor of its own and shows the default one.
    if (!box->testAttribute(Qt::WA_SetCursor)) return Pointer::Default;
    // The cursor is identified by its pixmap's cacheKey against the window's two cursors, and both
    // must have their hot spot at the top-left. Any other pixmap fails the test.
    const qint64 key = box->cursor().pixmap().cacheKey();
    EXPECT_EQ(box->cursor().hotSpot(), QPoint(0, 0));
    if (key == boardWindow()->handPointer().pixmap().cacheKey()) return Pointer::Hand;
    if (key == boardWindow()->arrowPointer().pixmap().cacheKey()) return Pointer::ArrowTip;
    ADD_FAILURE() << "hole " << hole << " has a pointer of its own";
    return Pointer::Default;
  }

  // A place on the board's wood where no control lies.
  QPoint background() const { return QPoint(60, 300); }

  void tick(int times = 1) {
    // Each call moves the fixture clock on by 2 and passes the new time to countdownTick.
    for (int i = 0; i < times; ++i) app->game().countdownTick(now += 2);
  }
};

// The path runs from the splash screen, through Return in the name field, to the menu choice
// Label1(14), which starts with index 14 empty, as the check on hole 14 shows.
TEST_F(BoardWindow, LoadsSoundsInOrderThenShowsTheStartBoard) {
  app->start();
  app->splashDone();
  QTest::keyClick(child(app->nameme(), "Text1"), Qt::Key_Return);
  flush();
  click(child(app->menu(), "Label1(14)"));
  // The four sounds are loaded in this exact order: select, jump, blocked, undo.
  EXPECT_EQ(sounds.events, (Events{"load select sound1.wav", "load jump sound2.wav", "load blocked sound3.wav",
                                   "load undo sound4.wav"}));
  expectPicturesMatchLooks();
  EXPECT_EQ(boardWindow()->hole(14)->picture(), nullptr);
  EXPECT_EQ(boardWindow()->windowTitle(), "TAMBLO!'s Trelk");
  EXPECT_TRUE(boardWindow()->isShaped());
}

TEST_F(BoardWindow, PicturesFollowTheLooksThroughSelectJumpAndUndo) {
  // Index 2 is selected and jumps into 0, Label12 undoes the jump, and then 9 is selected, whose
  // landing 0 (over 5) shows the marker.
  toBoard(0);
  for (int hole : {2, 0}) {
    clickHole(hole);
    expectPicturesMatchLooks();
  }
  clickLabel(boardWindow(), "Label12");
  expectPicturesMatchLooks();
  EXPECT_EQ(boardWindow()->hole(2)->picture(), &boardWindow()->pegPicture());
  clickHole(9);
  expectPicturesMatchLooks();
  EXPECT_EQ(boardWindow()->hole(9)->picture(), &boardWindow()->bigPicture());
  EXPECT_EQ(boardWindow()->hole(0)->picture(), &boardWindow()->markerPicture());
}

// clicks are hole indices clicked in turn, and pointers pairs each hole with the pointer it must
// show afterwards.
struct PointerCase {
  const char* name;
  std::vector<int> clicks;
  std::vector<std::pair<int, BoardWindow::Pointer>> pointers;
};
void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

class BoardPointers : public BoardWindow, public testing::WithParamInterface<PointerCase> {};

TEST_P(BoardPointers, ShowTheBoardBeforeTheClick) {
  toBoard(0);
  for (int hole : GetParam().clicks) clickHole(hole);
  for (auto [hole, pointer] : GetParam().pointers) EXPECT_EQ(pointerOf(hole), pointer) << "hole " << hole;
}

using P = BoardWindow::Pointer;
// The rows show a hand on holes holding pegs and the default pointer on empty holes.
INSTANTIATE_TEST_SUITE_P(
    Clicks, BoardPointers,
    testing::Values(PointerCase{"AfterLoading", {}, {{0, P::Default}, {1, P::Hand}, {14, P::Hand}}},
                    // A click refreshes the pointers after taking the markers away, so clicks
                    // alone never show the arrow tip; a move over the background does (below).
                    PointerCase{"ASelection", {2}, {{0, P::Default}, {2, P::Hand}}},
                    PointerCase{"AClickAfterASelection", {2, 5}, {{0, P::Default}, {2, P::Hand}, {5, P::Hand}}},
                    PointerCase{"AJump", {2, 0}, {{0, P::Default}, {1, P::Hand}, {2, P::Hand}}},
                    PointerCase{"AClickAfterAJump", {2, 0, 14}, {{0, P::Hand}, {1, P::Default}, {2, P::Default}}}),
    rowName<PointerCase>);

TEST_F(BoardWindow, BackgroundMoveRefreshesPointersAndUnlightsLabels) {
  toBoard(0);
  clickHole(2);
  // Right after the click, landing 0 still shows the default pointer, not the arrow tip.
  EXPECT_EQ(pointerOf(0), Pointer::Default);
  auto* undo = child<ActionLabel>(boardWindow(), "Label12");
  QTest::mouseMove(undo);
  // The hovered label turns silver, and leaving it for the wood turns it back to white.
  EXPECT_EQ(textColour(undo), kSilver);
  QTest::mouseMove(boardWindow(), background());
  EXPECT_EQ(pointerOf(0), Pointer::ArrowTip);
  EXPECT_EQ(textColour(undo), kWhite);
}

TEST_F(BoardWindow, HoverLabelsNameThePegOrTheHole) {
  toBoard(0);
  HoleBox* box6 = boardWindow()->hole(6);
  QTest::mouseMove(box6);
  // Labels number holes from 1, so index 6 reads "Peg 7".
  EXPECT_EQ(box6->toolTip(), "Peg 7");
  QTest::mouseMove(boardWindow()->hole(0));
  EXPECT_EQ(boardWindow()->hole(0)->toolTip(), "Hole 1");
  // Hole 11 jumps over hole 7 into hole 2.
  setPosition(board("o.ooooooooooooo"));
  // This jumps 10 over 6 into 1, which leaves index 6 empty.
  clickHole(10);
  clickHole(1);
  QTest::mouseMove(box6);
  EXPECT_EQ(box6->toolTip(), "Hole 7");
  // With identifiers off every hole loses its label on the next move over a hole.
  app->settings().identifiers = false;
  QTest::mouseMove(boardWindow()->hole(3));
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(boardWindow()->hole(i)->toolTip(), "") << i;
}

TEST_F(BoardWindow, CountdownWordMovesLeftToRightThenHides) {
  toBoard(0);
  auto* label = child<QLabel>(boardWindow(), "Label14");
  struct Step {
    const char* text;
    Qt::Alignment align;
    bool visible;
  } steps[] = {{"Ready...", Qt::AlignLeft, true},
               {"Set...", Qt::AlignHCenter, true},
               {"GO!", Qt::AlignRight, true},
               {"GO!", Qt::AlignRight, false}};
  // The word shows before any tick. Each of the first three ticks moves it a step to the right,
  // and the fourth keeps "GO!" but hides it.
  EXPECT_EQ(label->text(), "Ready...");
  EXPECT_TRUE(label->isVisible());
  for (const Step& step : steps) {
    tick();
    EXPECT_EQ(label->text(), step.text);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, step.align);
    EXPECT_EQ(label->isVisible(), step.visible);
  }
  // After the countdown, Timer1, the clock's timer, runs and Timer2, the countdown's timer, has
  // stopped.
  EXPECT_TRUE(boardWindow()->findChild<QTimer*>("Timer1")->isActive());
  EXPECT_FALSE(boardWindow()->findChild<QTimer*>("Timer2")->isActive());
}

TEST_F(BoardWindow, ClockShowsTheTimeSinceTheCountdownEnded) {
  toBoard(0);
  auto* clock = child<QLabel>(boardWindow(), "Timelbl");
  auto* timer1 = boardWindow()->findChild<QTimer*>("Timer1");
  auto* timer2 = boardWindow()->findChild<QTimer*>("Timer2");
  // Timer2 steps the countdown every 2000 ms, matching the 2 added to now per tick, and Timer1
  // steps the clock every second.
  EXPECT_EQ(timer1->interval(), 1000);
  EXPECT_EQ(timer2->interval(), 2000);
  EXPECT_TRUE(timer2->isActive());
  EXPECT_FALSE(timer1->isActive());
  tick(4);
  // The four ticks end the countdown, and the clock counts from there: 3725 = 3600 + 120 + 5,
  // which shows as 01:02:05.
  now += 3725;
  app->game().clockTick(now);
  EXPECT_EQ(clock->text(), "01:02:05");
}

TEST_F(BoardWindow, ClickOnTheClockWidensAndRecentres) {
  toBoard(0);
  boardWindow()->move(5, 5);
  const int height = boardWindow()->height();
  auto* clock = child(boardWindow(), "Timelbl");
  const int width = layout::board::kSize.width;
  click(clock);
  // Each click adds kWidening in layout units, turned into pixels by layout::px. The height stays
  // the same, and the window is centred again to within one pixel of the screen's centre.
  EXPECT_EQ(boardWindow()->width(), layout::px(width + layout::board::kWidening));
  click(clock);
  EXPECT_EQ(boardWindow()->width(), layout::px(width + 2 * layout::board::kWidening));
  EXPECT_EQ(boardWindow()->height(), height);
  const QRect screen = boardWindow()->screen()->geometry();
  EXPECT_LE(std::abs(boardWindow()->geometry().center().x() - screen.center().x()), 1);
}

// The second press of a double-click counted as a click of its own: the clock widened twice.
TEST_F(BoardWindow, ADoubleClickOnTheClockWidensOnce) {
  toBoard(0);
  // Only one widening may follow a double-click.
  doubleClick(child(boardWindow(), "Timelbl"));
  EXPECT_EQ(boardWindow()->width(), layout::px(layout::board::kSize.width + layout::board::kWidening));
}

TEST_F(BoardWindow, DragKeepsPaceWithThePointer) {
  toBoard(0);
  const QPoint start = boardWindow()->pos();
  // A press on bare wood drags the window by exactly the pointer's offset. After the release,
  // further moves leave it where it is.
  QTest::mousePress(boardWindow(), Qt::LeftButton, {}, background());
  QTest::mouseMove(boardWindow(), background() + QPoint(40, 25));
  EXPECT_EQ(boardWindow()->pos(), start + QPoint(40, 25));
  QTest::mouseRelease(boardWindow(), Qt::LeftButton, {}, background() + QPoint(40, 25));
  QTest::mouseMove(boardWindow(), background() + QPoint(60, 60));
  EXPECT_EQ(boardWindow()->pos(), start + QPoint(40, 25));
}

// A press on the undo label, a hole box or the move list.
class PressOnAControl : public BoardWindow, public testing::WithParamInterface<const char*> {};

TEST_P(PressOnAControl, StartsNoDrag) {
  toBoard(0);
  const QPoint start = boardWindow()->pos();
  QWidget* control = child(boardWindow(), GetParam());
  ASSERT_NE(control, nullptr);
  // A press and release inside the control, then a move over the window, must leave the window
  // where it was.
  QTest::mousePress(control, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseMove(boardWindow(), background() + QPoint(30, 30));
  EXPECT_EQ(boardWindow()->pos(), start);
}

INSTANTIATE_TEST_SUITE_P(Controls, PressOnAControl, testing::Values("Label12", "peg(3)", "List1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters and digits, so "peg(3)" becomes
                           // "peg3".
                           std::string name;
                           for (const char* c = info.param; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// undo means Label12 is clicked after the clicks, and plays is the exact sound log expected when
// sounds are on.
struct CueCase {
  const char* name;
  std::vector<int> clicks;
  bool undo;
  Events plays;
};
void PrintTo(const CueCase& c, std::ostream* out) { *out << c.name; }

// Each row with sounds on, and again with sounds off.
class Cues : public BoardWindow, public testing::WithParamInterface<std::tuple<CueCase, bool>> {};

TEST_P(Cues, EachPlaysItsSoundAndNoneWithSoundsOff) {
  const auto& [c, soundsOn] = GetParam();
  toBoard(0);
  app->settings().sounds = soundsOn;
  for (int hole : c.clicks) clickHole(hole);
  if (c.undo) clickLabel(boardWindow(), "Label12");
  // With sounds off, the log must be empty, not merely lack the plays.
  EXPECT_EQ(sounds.events, soundsOn ? c.plays : Events{});
}

// The Blocked row jumps 2 into 0, then tries 3 over the now empty 2 into 1, which is refused.
INSTANTIATE_TEST_SUITE_P(
    Plays, Cues,
    testing::Combine(testing::Values(CueCase{"Select", {2}, false, {"play select"}},
                                     CueCase{"Jump", {2, 0}, false, {"play select", "play jump"}},
                                     CueCase{"Undo", {2, 0}, true, {"play select", "play jump", "play undo"}},
                                     CueCase{"Blocked", {2, 0, 3, 1}, false,
                                             {"play select", "play jump", "play select", "play blocked"}}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<CueCase, bool>>& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "SoundsOn" : "SoundsOff");
    });

TEST_F(BoardWindow, MoveListIsTheTranscriptWithTheNewestLineSelected) {
  toBoard(0);
  clickHole(2);
  clickHole(0);
  clickLabel(boardWindow(), "Label12");
  auto* list = child<QListWidget>(boardWindow(), "List1");
  // The undo adds its own line instead of removing the jump's line, and the newest line is the one
  // selected.
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Peg 3 to hole 1");
  EXPECT_EQ(list->item(1)->text(), "Move undone");
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems()[0], list->item(1));
  // Clicking Label9 empties the list.
  clickLabel(boardWindow(), "Label9");
  EXPECT_EQ(list->count(), 0);
}

// A click's pixels come first: the changed holes are painted before the cue starts and before
// the move list takes the new line.
TEST_F(BoardWindow, AJumpPaintsItsHolesBeforeItsCueAndItsLine) {
  // Paints that follow one another are logged as one entry. The filter returns false, so painting
  // goes on as usual.
  struct PaintLog : QObject {
    Events& events;
    explicit PaintLog(Events& e) : events(e) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && (events.empty() || events.back() != "paint")) events.push_back("paint");
      return false;
    }
  } paints(sounds.events);
  toBoard(0);
  clickHole(2);
  // The filter goes on only after the selection, so only the jump's repaint of holes 0, 1 and 2 is
  // logged.
  for (int hole : {0, 1, 2}) boardWindow()->hole(hole)->installEventFilter(&paints);
  auto* list = child<QListWidget>(boardWindow(), "List1");
  // The list's new row is logged as "line". Using &paints as the context ends the connection when
  // paints goes out of scope.
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, &paints, [this] { sounds.events.push_back("line"); });
  sounds.events.clear();
  clickHole(0);
  ASSERT_GE(sounds.events.size(), 3u);
  EXPECT_EQ(Events(sounds.events.begin(), sounds.events.begin() + 3), (Events{"paint", "play jump", "line"}));
  EXPECT_EQ(list->count(), 1);
}

// The selected line follows the newest one; an ended game shows its first, and a picked line
// leads the next.
struct SelectionCase {
  const char* name;
  // play drives the fixture after toBoard(0), lines is the list's expected length, and selected is
  // the row expected to be selected.
  std::function<void(BoardWindow&)> play;
  int lines;
  int selected;
};
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class MoveListSelection : public BoardWindow, public testing::WithParamInterface<SelectionCase> {};

TEST_P(MoveListSelection, FollowsNewLinesTheEndAndAPick) {
  toBoard(0);
  GetParam().play(*this);
  auto* list = child<QListWidget>(boardWindow(), "List1");
  ASSERT_EQ(list->count(), GetParam().lines);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->row(list->selectedItems()[0]), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, MoveListSelection,
    testing::Values(SelectionCase{"AJump",
                                  [](BoardWindow& t) {
                                    t.clickHole(2);
                                    t.clickHole(0);
                                  },
                                  1, 0},
                    // The second line.
                    SelectionCase{"AStuckEndDeclinedThenAnUndo",
                                  [](BoardWindow& t) {
                                    // Pegs at 0, 1 and 14: the jump 0 over 1 into 2 leaves 2 and
                                    // 14 on no shared line, so the game is stuck. Label5 on the
                                    // busted window declines, and the undo adds the second line.
                                    t.setPosition(board("oo............o"));
                                    t.clickHole(0);
                                    t.clickHole(2);
                                    t.clickLabel(t.app->busted(), "Label5");
                                    t.clickLabel(t.boardWindow(), "Label12");
                                  },
                                  2, 1},
                    SelectionCase{"ThreeJumpsTheFirstLinePickedAJump",
                                  [](BoardWindow& t) {
                                    // The jumps are 2 into 0 over 1, 11 into 2 over 7, and 9 into
                                    // 11 over 10. Afterwards 0 over 5 into the now empty 9 is
                                    // legal, and it becomes the fourth line.
                                    for (auto [from, to] : {std::pair{2, 0}, {11, 2}, {9, 11}}) {
                                      t.clickHole(from);
                                      t.clickHole(to);
                                    }
                                    auto* list = t.child<QListWidget>(t.boardWindow(), "List1");
                                    t.click(list->viewport(), list->visualItemRect(list->item(0)).center());
                                    t.clickHole(0);
                                    t.clickHole(9);
                                  },
                                  4, 1}),
    rowName<SelectionCase>);

// With `indicators` off a selection shows no markers and no arrow tip, yet its landings take
// the jump; a hint's landing is marked all the same.
TEST_F(BoardWindow, IndicatorsOffHideTheMarkersButNotTheHintsNorTheJumps) {
  toBoard(0);
  app->settings().indicators = false;
  clickHole(2);
  EXPECT_EQ(boardWindow()->hole(2)->picture(), &boardWindow()->bigPicture());
  // Landing 0 shows no marker and has an empty accessible description.
  EXPECT_EQ(boardWindow()->hole(0)->picture(), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(boardWindow()->hole(0))->text(QAccessible::Description), "");
  QTest::mouseMove(boardWindow(), background());
  EXPECT_EQ(pointerOf(0), Pointer::Default);
  clickHole(0);
  EXPECT_EQ(boardWindow()->hole(0)->picture(), &boardWindow()->pegPicture());
  // The click on the unmarked landing still makes the jump.
  EXPECT_EQ(app->game().history().movecount, 1);

  // The countdown is run out before H asks for a hint.
  tick(4);
  QTest::keyClick(boardWindow(), Qt::Key_H);
  // The hinted jump is taken to be the solver's winningJump on the same holes, and its landing
  // shows the marker even with indicators off.
  const Jump hinted = *winningJump(app->game().play().holes);
  EXPECT_EQ(app->game().play().looks[hinted.to], HoleLook::Target);
  EXPECT_EQ(boardWindow()->hole(hinted.to)->picture(), &boardWindow()->markerPicture());
  QTest::mouseMove(boardWindow(), background() + QPoint(5, 5));
  EXPECT_EQ(pointerOf(hinted.to), Pointer::ArrowTip);
}

// A win's step is drawn whole before the flow moves on: the holes painted, the cue, the line,
// and only then the move log is written, the board goes, the time is filed and the best times
// show; a stuck board shows its offer, writes the log and is disabled after the same. Nothing of
// the board window runs once it is unloaded (the ASan build runs this too).
// The ending click wrote moves.txt, two fsyncs, before the board had drawn a hole of it.
struct EndingCase {
  const char* name;
  // position is set after toBoard(0) and the first click on hole 0. order is the prefix the events
  // must begin with.
  const char* position;
  Events order;
};
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class AnEndingClick : public BoardWindow, public testing::WithParamInterface<EndingCase> {};

// The click on 0 selects that peg before anything is watched, so the watched click on 2 makes only
// the ending jump, 0 over 1 into 2.
TEST_P(AnEndingClick, DrawsItsStepThenTheFlowMovesOn) {
  const EndingCase& c = GetParam();
  toBoard(0);
  tick(4);
  setPosition(board(c.position));
  clickHole(0);
  // The log's writes, on to the file; the time counts as filed from the first event that finds
  // trelk.ini changed.
  struct Watch : QObject, MoveLog {
    Events& events;
    MoveLog& file;
    std::filesystem::path ini;
    std::string before;
    Watch(Events& e, MoveLog& f, std::filesystem::path i) : events(e), file(f), ini(std::move(i)), before(readFile(ini)) {}
    void note(const std::string& what) {
      // "filed" is noted once, just before the first logged write or hiscore show that finds
      // trelk.ini different from its contents when Watch was made. Paints and other events do not
      // look at the file.
      if (std::find(events.begin(), events.end(), "filed") == events.end() && readFile(ini) != before)
        events.push_back("filed");
      events.push_back(what);
    }
    void writeMoves(const std::string& key, const std::string& value) override {
      note("log " + key + "=" + value);
      file.writeMoves(key, value);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
      const QString name = object->objectName();
      if (event->type() == QEvent::Show && name == QLatin1String("hiscore")) note("hiscore shown");
      if (event->type() == QEvent::Paint && name.startsWith(QLatin1String("peg(")) &&
          (events.empty() || events.back() != "paint"))
        events.push_back("paint");
      if (event->type() == QEvent::Hide && name == QLatin1String("main")) events.push_back("main hidden");
      if (event->type() == QEvent::Show && name == QLatin1String("busted")) events.push_back("busted shown");
      if (event->type() == QEvent::EnabledChange && name == QLatin1String("main") &&
          !static_cast<QWidget*>(object)->isEnabled())
        events.push_back("main disabled");
      return false;
    }
  } watch(sounds.events, profile->moveLog(), dir / "trelk.ini");
  app->game().setMoveLog(&watch);
  auto* list = child<QListWidget>(boardWindow(), "List1");
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, &watch, [this] { sounds.events.push_back("line"); });
  QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, &watch,
                   [this, list] { sounds.events.push_back("selected " + std::to_string(list->currentRow() < 0 ? list->row(list->selectedItems().value(0)) : list->currentRow())); });
  // An application-wide filter sees events for widgets in every window, told apart by objectName.
  qApp->installEventFilter(&watch);
  sounds.events.clear();
  QTest::mouseClick(boardWindow()->hole(2), Qt::LeftButton);
  flush();
  qApp->removeEventFilter(&watch);
  // Only the first order.size() events are checked, so later ones may follow.
  ASSERT_GE(sounds.events.size(), c.order.size()) << testing::PrintToString(sounds.events);
  EXPECT_EQ(Events(sounds.events.begin(), sounds.events.begin() + static_cast<long>(c.order.size())), c.order);
  // The app goes before the watch it logs through.
  app.reset();
  flush();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AnEndingClick,
    testing::Values(
        EndingCase{"Won", "oo.............",
                   {"paint", "play jump", "line", "selected 0", "log Puzzle1=Peg 1 to hole 3, ", "main hidden", "filed",
                    "hiscore shown"}},
        EndingCase{"Stuck", "oo............o",
                   {"paint", "play jump", "line", "selected 0", "busted shown", "log Puzzle1=Peg 1 to hole 3, ",
                    "main disabled"}}),
    rowName<EndingCase>);

// The clock spot Label11 lies wholly outside the window's mask, which is the green part of the
// board picture, yet it still sits at its twip rectangle.
TEST_F(BoardWindow, MinimiseSpotHasItsTooltipAndTheClockSpotLiesOnGreen) {
  toBoard(0);
  QWidget* minimise = child(boardWindow(), "Label15");
  EXPECT_EQ(minimise->toolTip(), "Minimize");
  QWidget* clockSpot = child(boardWindow(), "Label11");
  EXPECT_EQ(clockSpot->geometry(), twipRect(layout::board::kClockSwitch));
  EXPECT_FALSE(boardWindow()->mask().intersects(clockSpot->geometry()));
  click(minimise);
  EXPECT_TRUE(boardWindow()->isMinimized());
}

TEST_F(BoardWindow, ColourChangeRedrawsPegsAndTheSelectedPeg) {
  toBoard(0);
  clickHole(2);
  // Colour 4 is expected to load peg_blue and big_blue. Both sides are converted to ARGB32 so that
  // only the pixels are compared.
  boardWindow()->setPegColour(4);
  const QImage blue = QImage(":/art/peg_blue.png").convertToFormat(QImage::Format_ARGB32);
  const QImage bigBlue = QImage(":/art/big_blue.png").convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(boardWindow()->hole(1)->picture()->toImage().convertToFormat(QImage::Format_ARGB32), blue);
  EXPECT_EQ(boardWindow()->hole(2)->picture()->toImage().convertToFormat(QImage::Format_ARGB32), bigBlue);
}

// The move list's English is the move log's, line for line.
TEST(GameWords, TheListSaysWhatTheLogStores) {
  // The move list's text for each table jump must equal the log's text for that jump. Holes are
  // counted from 1, so {5, 2, 0} reads "Peg 6 to hole 1".
  for (const Jump& j : JumpTable) EXPECT_EQ(moveLineText(j).toStdString(), moveText(j));
  EXPECT_EQ(undoneLineText(), "Move undone");
  EXPECT_EQ(lineText(MoveLine{true, {}}), "Move undone");
  EXPECT_EQ(lineText(MoveLine{false, {5, 2, 0}}), "Peg 6 to hole 1");
}

// WCAG's relative luminance of a colour, 0 (black) to 1 (white).
double luminance(QRgb rgb) {
  // Each channel is turned from sRGB into linear light, for example 255 gives 1. The three weights
  // sum to 1.
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The 0.05 added to each side bounds the ratio from 1 to 21. An argument order where the lighter
// is really darker gives a ratio below 1.
double contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

// The keyboard's ring against the wood just outside it (a ring of 4 pixels around its box), on
// the board picture at 1x and 2x, pixel by pixel, grain included.
TEST(Ring, StandsOutThreeToOneFromTheWoodAroundEveryHole) {
  // The wood pixel is passed as the lighter side, so any wood pixel darker than the ring gives a
  // ratio below 1 and fails.
  const double ring = luminance(kRingDark.rgb());
  for (const auto& [path, scale] : {std::pair{art::kBoard, 1}, std::pair{":/art/board@2x.png", 2}}) {
    SCOPED_TRACE(path);
    const QImage board = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(board.isNull());
    for (int i = 0; i < kHoleCount; ++i) {
      const QRect box = twipRect(layout::board::kHoles[static_cast<std::size_t>(i)]);
      // The ring's centre is the box's top-left plus half the ring box, scaled into the picture's
      // pixels.
      const QPointF centre = (QPointF(box.topLeft()) + QPointF(HoleBox::kRingBox, HoleBox::kRingBox) / 2) * scale;
      const double inner = HoleBox::kRingBox / 2.0 * scale, outer = inner + 4 * scale;
      int wood = 0;
      for (int y = int(centre.y() - outer); y <= int(centre.y() + outer); ++y)
        for (int x = int(centre.x() - outer); x <= int(centre.x() + outer); ++x) {
          // Each pixel is measured from its centre, hence the 0.5. Only pixels between the ring's
          // radius and 4 pixels beyond it, both scaled, are checked.
          const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
          if (d < inner || d > outer) continue;
          ++wood;
          const double ratio = contrast(luminance(board.pixel(x, y)), ring);
          EXPECT_GE(ratio, 3.0) << "hole " << i << " at " << x << "," << y;
        }
      // More than 100 checked pixels shows that the band really covered wood around the hole.
      EXPECT_GT(wood, 100) << "hole " << i;
    }
  }
}

// The outline of every shaped window is exactly its picture's non-green pixels, whether it
// was worked out alone or on the way while cutting the picture out; the cut picture is clear
// exactly there.
TEST(Shaper, OutlineAndCutPictureFollowTheGreen) {
  for (const char* path : {art::kTitle, art::kMenu, art::kBoard, art::kOptions, art::kHiscore, art::kAbout}) {
    SCOPED_TRACE(path);
    const QString name = QString::fromLatin1(path);
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    // cutOut and outlineOf(name) take the picture by name, while outlineOf(picture) works from the
    // image alone. All three must agree pixel for pixel.
    const QImage cut = cutOut(name);
    ASSERT_EQ(cut.size(), picture.size());
    const QRegion alone = outlineOf(picture);
    EXPECT_EQ(outlineOf(name), alone);
    // Mismatches are counted instead of expected one by one, so a bad picture gives one failure
    // and not thousands.
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        // Any pixel that is not exactly kOutsideGreen is inside. Inside, the cut picture must be
        // opaque and keep the pixel's colour; outside, it must be clear.
        const bool inside = picture.pixel(x, y) != layout::kOutsideGreen;
        wrong += alone.contains(QPoint(x, y)) != inside;
        wrong += (qAlpha(cut.pixel(x, y)) != 0) != inside;
        if (inside) wrong += cut.pixel(x, y) != picture.pixel(x, y);
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace trelk::test

namespace trelk::test {
namespace {

TEST_F(BoardWindow, KeyboardPlaysAsTheMouseDoes) {
  toBoard(0);
  Main* main = boardWindow();
  // Right round the top row from hole index 2, where the ring starts, back to it; Space selects it.
  EXPECT_EQ(main->keyboardHole(), 2);
  for (int i = 0; i < 5; ++i) QTest::keyClick(main, Qt::Key_Right);
  EXPECT_EQ(main->keyboardHole(), 2);
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(main->hole(i)->hasRing(), i == 2) << i;
  QTest::keyClick(main, Qt::Key_Space);
  EXPECT_EQ(app->game().play().selected, 2);
  // Two presses of Left move the ring to 0, and Return jumps the selected 2 into it.
  QTest::keyClick(main, Qt::Key_Left);
  QTest::keyClick(main, Qt::Key_Left);
  QTest::keyClick(main, Qt::Key_Return);
  EXPECT_EQ(app->game().history().movecount, 1);
  QTest::keyClick(main, Qt::Key_U);
  EXPECT_EQ(app->game().history().movecount, 0);
  auto* list = child<QListWidget>(main, "List1");
  EXPECT_EQ(list->item(list->count() - 1)->text(), "Move undone");
  // The same jump again, and Ctrl+Z undoes it as U does.
  QTest::keyClick(main, Qt::Key_Right);
  QTest::keyClick(main, Qt::Key_Right);
  EXPECT_EQ(main->keyboardHole(), 2);
  QTest::keyClick(main, Qt::Key_Space);
  QTest::keyClick(main, Qt::Key_Left);
  QTest::keyClick(main, Qt::Key_Left);
  QTest::keyClick(main, Qt::Key_Return);
  EXPECT_EQ(app->game().history().movecount, 1);
  QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(app->game().history().movecount, 0);
  // R empties the move list, and Escape brings up a message and disables the board.
  QTest::keyClick(main, Qt::Key_R);
  EXPECT_TRUE(app->game().moveList().lines.empty());
  QTest::keyClick(main, Qt::Key_Escape);
  flush();
  EXPECT_NE(app->message(), nullptr);
  EXPECT_FALSE(main->isEnabled());
}

TEST_F(BoardWindow, RingMovesAlongRowsAndBetweenThem) {
  toBoard(0);
  Main* main = boardWindow();
  struct Step {
    Qt::Key key;
    int hole;
  } steps[] = {{Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 4},  {Qt::Key_Down, 8},  {Qt::Key_Down, 11}, {Qt::Key_Down, 13},
               {Qt::Key_Down, 14}, {Qt::Key_Down, 14}, {Qt::Key_Up, 12},   {Qt::Key_Up, 9},    {Qt::Key_Up, 5},
               {Qt::Key_Up, 0},    {Qt::Key_Up, 0},    {Qt::Key_Right, 1}};
  for (const Step& step : steps) {
    QTest::keyClick(main, step.key);
    EXPECT_EQ(main->keyboardHole(), step.hole) << step.key;
  }
}

TEST_F(BoardWindow, HolesAndLabelsHaveAccessibleNames) {
  const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
  // toBoard(6) empties index 6. Names count holes from 1, and the jump 8 over 7 into 6 swaps which
  // holes read as pegs.
  toBoard(6);
  EXPECT_EQ(name(boardWindow()->hole(6)), "Hole 7");
  EXPECT_EQ(name(boardWindow()->hole(0)), "Peg 1");
  EXPECT_EQ(name(child(boardWindow(), "Label12")), "undo last move");
  EXPECT_EQ(name(child(boardWindow(), "Label2")), "exit");
  clickHole(8);
  clickHole(6);
  EXPECT_EQ(name(boardWindow()->hole(6)), "Peg 7");
  EXPECT_EQ(name(boardWindow()->hole(7)), "Hole 8");
}

}  // namespace
}  // namespace trelk::test

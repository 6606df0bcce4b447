// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "ui/main.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>

#include "assets/art.h"
#include "layout/windows.h"
#include "rules/board.h"
#include "store/settingsio.h"
#include "ui/app.h"
#include "ui/boardmenu.h"
#include "ui/widgets/accessible.h"
#include "ui/widgets/clickspot.h"
#include "ui/gamewords.h"
#include "ui/widgets/holebox.h"
#include "ui/widgets/ring.h"
#include "ui/platform/trace.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace {

namespace board = layout::board;

}  // namespace

Main::Main(App& app)
    : PictureWindow(layout::Window::Main, QString::fromUtf8(catalogue::kTitle), board::kSize, Kind::Taskbar),
      app_(app),
      clockTimer_(this),
      countdownTimer_(this) {
  QIcon icon;
  for (const char* size : art::kIcons) icon.addFile(QString::fromLatin1(size));
  setWindowIcon(icon);
  setPicture(art::kBoard);
  markerPicture_ = QPixmap(art::kMarker);
  handPointer_ = QCursor(QPixmap(art::kPointerHand), 0, 0);
  arrowPointer_ = QCursor(QPixmap(art::kPointerArrow), 0, 0);

  for (int i = 0; i < kHoleCount; ++i) {
    auto* box = new HoleBox(this, i);
    holes_[static_cast<std::size_t>(i)] = box;
    connect(box, &HoleBox::clicked, this, &Main::clickHole);
    connect(box, &HoleBox::hovered, this, &Main::hover);
  }

  moveList_ = new QListWidget(this);
  moveList_->setObjectName("List1");
  moveList_->setAccessibleName(tr("Moves"));
  moveList_->setGeometry(twipRect(board::kMoveList));
  moveList_->setFont(labelFont(board::kMoveList.points, true));
  moveList_->setFrameShape(QFrame::NoFrame);
  moveList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  moveList_->setFocusPolicy(Qt::NoFocus);
  // A line too long for the list's width, as a language may make it, takes a second line; a
  // word is never cut.
  moveList_->setWordWrap(true);
  // The list box in the system's colours, so a dark or high-contrast theme shows through; only
  // its frame and its slim scroll bar are the board's.
  moveList_->setStyleSheet(QStringLiteral(
      "QListWidget { background: palette(base); color: palette(text); outline: 0;"
      "  border: 1px solid rgb(52, 28, 12); border-radius: 3px; }"
      // Slim sides: "Peg 12 to hole 10" fills the width left beside the scroll bar.
      "QListWidget::item { padding: 1px 1px; margin: 0; border: 0; }"
      "QListWidget::item:selected { background: palette(highlight); color: palette(highlighted-text); }"
      "QScrollBar:vertical { background: palette(base); width: 8px; margin: 0; }"
      "QScrollBar::handle:vertical { background: palette(mid); border-radius: 4px; min-height: 16px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
      "QScrollBar::add-page, QScrollBar::sub-page { background: palette(base); }"));
  connect(moveList_, &QListWidget::currentRowChanged, this, [this](int row) {
    listSelection_ = row;
    if (row >= 0) forgetCurrentLine();
  });

  countdown_ = addLabel(this, {"Label14", "Ready...", board::kCountdown, true, kWhite, false});
  clock_ = addClickLabel(this, {"Timelbl", "00:00:00", board::kClock, false, kWhite, true,
                                Qt::AlignHCenter | Qt::AlignTop});
  auto* clock = static_cast<ActionLabel*>(clock_);
  clock->setAccessibleRole(QAccessible::StaticText);
  connect(clock, &ActionLabel::clicked, this, &Main::widen);

  connect(addAction({{"Label12", tr("undo last move"), board::kUndo.white, true, kWhite}, "Label13",
                     board::kUndo.shadow}),
          &ActionLabel::clicked, this, &Main::undo);
  // The bar of actions under the board: one row, one size.
  evenRow(addFlowActions(
      *this, app,
      {{{{"Label9", tr("restart"), board::kRestart.white, true, kWhite}, "Label10", board::kRestart.shadow},
        &App::restart},
       {{{"Label7", tr("best times"), board::kBestTimes.white, true, kWhite}, "Label8", board::kBestTimes.shadow},
        &App::openBestTimes},
       {{{"Label5", tr("options"), board::kOptions.white, true, kWhite}, "Label6", board::kOptions.shadow},
        &App::openOptions},
       {{{"Label3", tr("help"), board::kHelp.white, true, kWhite}, "Label4", board::kHelp.shadow}, &App::openHelp},
       {{{"Label2", tr("exit"), board::kExit.white, true, kWhite}, "Label1", board::kExit.shadow}, &App::askQuit}}));

  auto* minimise = new ClickSpot(this, QStringLiteral("Label15"), twipRect(board::kMinimise));
  minimise->setToolTip(tr("Minimize"));
  minimise->setAccessibleName(tr("Minimize"));
  connect(minimise, &ClickSpot::clicked, this, &QWidget::showMinimized);
  auto* clockSpot = new ClickSpot(this, QStringLiteral("Label11"), twipRect(board::kClockSwitch));
  hideFromScreenReaders(clockSpot);
  connect(clockSpot, &ClickSpot::clicked, this, [this] { app_.game().clockSwitch(); });

  clockTimer_.setObjectName("Timer1");
  clockTimer_.setInterval(kClockTickMs);
  countdownTimer_.setObjectName("Timer2");
  countdownTimer_.setInterval(kCountdownTickMs);
  connect(&clockTimer_, &QTimer::timeout, this, [this] { app_.game().clockTick(app_.env().timeOfDay()); });
  connect(&countdownTimer_, &QTimer::timeout, this, [this] { app_.game().countdownTick(app_.env().timeOfDay()); });
  connect(this, &PictureWindow::backgroundMoved, this, &Main::backgroundMove);
  addKeys({{Qt::Key_F1, [&app] { app.openHelp(); }},
           {Qt::CTRL | Qt::Key_Q, [&app] { app.askQuit(); }},
           {Qt::CTRL | Qt::Key_Z, [this] { undo(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::boardCloseRequested);
}

Main::~Main() = default;

void Main::load() {
  mixer_ = app_.env().makeMixer();
  for (const catalogue::CueWave& sound : catalogue::kCues) mixer_->load(sound.cue, app_.dataFile(sound.file));
  pegPicture_ = QPixmap(art::plainPeg(app_.settings().pegcolor));
  bigPicture_ = QPixmap(art::bigPeg(app_.settings().pegcolor));
  shape();
  centre();
  app_.game().openBoard(app_.env().timeOfDay(), *this);
  // A new window starts with empty boxes: draw the whole board the opening set up.
  looks_ = app_.game().play().looks;
  hintMarks_ = 0;
  for (int i = 0; i < kHoleCount; ++i) showLook(i, shownLook(i));
  moveList_->clear();
  listSelection_ = -1;
  changepointer();
  // The ring is there from the start, on the first peg that can jump, so Space or Enter picks
  // it up without an arrow key first.
  keyHole_ = 0;
  for (const Jump& jump : JumpTable)
    if (isLegal(jump, app_.game().play().holes)) {
      keyHole_ = jump.from;
      break;
    }
  holes_[static_cast<std::size_t>(keyHole_)]->setRing(true);
}

const QPixmap* Main::pictureOf(HoleLook look) const {
  switch (look) {
    case HoleLook::Empty: return nullptr;
    case HoleLook::Peg: return &pegPicture_;
    case HoleLook::Selected: return &bigPicture_;
    case HoleLook::Target: return &markerPicture_;
  }
  return nullptr;
}

HoleLook Main::shownLook(int hole) const {
  const HoleLook look = looks_[static_cast<std::size_t>(hole)];
  if (look == HoleLook::Target && !app_.settings().indicators && !((hintMarks_ >> hole) & 1u)) return HoleLook::Empty;
  return look;
}

bool Main::showLook(int hole, HoleLook look) {
  HoleBox* box = holes_[static_cast<std::size_t>(hole)];
  HoleLook& shown = shown_[static_cast<std::size_t>(hole)];
  // A screen reader hears of the holes that changed only; a new window names every hole.
  if (shown == look && !box->accessibleName().isEmpty()) return false;
  shown = look;
  // A screen reader names the hole as the hover label does.
  const bool peg = look == HoleLook::Peg || look == HoleLook::Selected;
  box->setAccessibleName((peg ? tr("Peg %1") : tr("Hole %1")).arg(hole + 1));
  box->setAccessibleDescription(look == HoleLook::Selected ? tr("selected")
                                : look == HoleLook::Target ? tr("can be jumped into")
                                                           : QString());
  if (box->picture() == pictureOf(look)) return false;
  box->setPicture(pictureOf(look));
  return true;
}

void Main::setPegColour(int colour) {
  pegPicture_ = QPixmap(art::plainPeg(colour));
  bigPicture_ = QPixmap(art::bigPeg(colour));
  for (HoleBox* box : holes_)
    if (box->picture() == &pegPicture_ || box->picture() == &bigPicture_) box->update();
}

void Main::clickHole(int hole) {
  trace("click");
  const Step step = app_.game().clickhole(hole);
  showStep(step, true);
  // The end goes to the flow last, the move log with it: a won board is unloaded there, and
  // nothing of it runs after.
  if (step.end) app_.gameEnded(step);
}

void Main::undo() { showStep(app_.game().undomove()); }

void Main::hint() {
  if (!isEnabled()) return;
  const Hint given = app_.game().hint(app_.env().timeOfDay());
  // The hint's landing is marked whatever `indicators` says.
  if (given.result == Hint::Result::Given) showStep(given.step, true, 1u << given.jump.to);
  reportHint(app_, given);
}

void Main::showStep(const Step& step, bool click, unsigned hintMarks) {
  if (click) changepointer(false);
  for (const LookChange& change : step.looks) {
    looks_[static_cast<std::size_t>(change.hole)] = change.look;
    hintMarks_ &= ~(1u << change.hole);
  }
  hintMarks_ |= hintMarks;
  // The changed holes reach the screen first, in one paint and one flush; a word with the sound
  // server and laying out the move list take a moment. Every hole is looked at, as `indicators`
  // may have changed since the last step.
  QRegion changed;
  for (int i = 0; i < kHoleCount; ++i)
    if (showLook(i, shownLook(i))) changed += holes_[static_cast<std::size_t>(i)]->geometry();
  if (!changed.isEmpty()) repaint(changed);
  trace("repaint");
  playCue(step.happened);
  if (step.listCleared) {
    const QSignalBlocker quiet(moveList_);
    moveList_->clear();
    listSelection_ = -1;
  }
  if (step.appended) {
    moveList_->addItem(lineText(*step.appended));
    selectLine(listSelection_ + 1);
  }
  // An ended game's list is shown from its first line.
  if (step.end && moveList_->count() > 0) selectLine(0);
  if (step.clock) clockShown(*step.clock);
  if (step.timers) timersChanged(step.timers->countdownRunning, step.timers->clockRunning);
}

// The one place a cue is chosen and `sounds` is read.
void Main::playCue(Happened happened) {
  if (!app_.settings().sounds || !mixer_) return;
  using catalogue::Cue;
  std::optional<Cue> cue;
  switch (happened) {
    case Happened::Nothing: break;
    case Happened::Selected: cue = Cue::Select; break;
    case Happened::Refused: cue = Cue::Blocked; break;
    case Happened::Jumped: cue = Cue::Jump; break;
    case Happened::Undone: cue = Cue::Undo; break;
  }
  if (cue) mixer_->play(*cue);
}

void Main::changepointer(bool markers) {
  for (int i = 0; i < kHoleCount; ++i) {
    const HoleLook look = shown_[static_cast<std::size_t>(i)];
    const Pointer pointer = look == HoleLook::Peg || look == HoleLook::Selected ? Pointer::Hand
                            : markers && look == HoleLook::Target           ? Pointer::ArrowTip
                                                                            : Pointer::Standard;
    // Called on every pointer move over the board: leave alone what is already right.
    auto& shown = pointers_[static_cast<std::size_t>(i)];
    if (pointer == shown) continue;
    shown = pointer;
    HoleBox* box = holes_[static_cast<std::size_t>(i)];
    if (pointer == Pointer::Hand)
      box->setCursor(handPointer_);
    else if (pointer == Pointer::ArrowTip)
      box->setCursor(arrowPointer_);
    else
      box->unsetCursor();
  }
}

void Main::hover(int hole) {
  if (!app_.settings().identifiers) {
    for (HoleBox* box : holes_) box->setToolTip(QString());
    return;
  }
  const bool peg = app_.game().play().holes[hole];
  holes_[static_cast<std::size_t>(hole)]->setToolTip((peg ? tr("Peg %1") : tr("Hole %1")).arg(hole + 1));
}

void Main::selectLine(int index) {
  listSelection_ = index;
  const QSignalBlocker quiet(moveList_);
  moveList_->setCurrentRow(index);
  if (index >= 0) moveList_->scrollToItem(moveList_->item(index));
  forgetCurrentLine();
}

// A list's current line tells screen readers it has the keyboard, which the list never takes:
// the chosen line stays selected, and none is current.
void Main::forgetCurrentLine() {
  const QSignalBlocker quiet(moveList_);
  moveList_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void Main::clockShown(const std::string& text) {
  if (kTracing) trace(("clock " + text + " from " + timeText(app_.game().clock().starttime)).c_str());
  setCaption(clock_, QString::fromStdString(text));
}

void Main::countdownChanged(CountdownShows shows) {
  if (!countdownVisible(shows)) trace("clock-start");  // the countdown's end
  countdown_->setVisible(countdownVisible(shows));
  countdown_->setAlignment(countdownAlignment(shows) | Qt::AlignTop);
  setCaption(countdown_, countdownText(shows));
}

void Main::timersChanged(bool countdownRunning, bool clockRunning) {
  // A timer that already runs keeps its period.
  auto run = [](QTimer& timer, bool on) {
    if (on && !timer.isActive()) timer.start();
    if (!on) timer.stop();
  };
  run(countdownTimer_, countdownRunning);
  run(clockTimer_, clockRunning);
}

void Main::widen() {
  widthTwips_ += board::kWidening;
  setFixedWidth(layout::px(widthTwips_));
  centre();
}

// Keyboard play: arrows move a ring over the holes, Space or Enter clicks the ringed hole.
void Main::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      moveRing(event->key());
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      clickHole(keyHole_);
      break;
    case Qt::Key_U:
      undo();
      break;
    case Qt::Key_R:
      app_.restart();
      break;
    case Qt::Key_Escape:
      app_.askQuit();
      break;
    case Qt::Key_H:
      hint();
      break;
    default:
      PictureWindow::keyPressEvent(event);
      return;
  }
  event->accept();
}

void Main::moveRing(int key) {
  const int next = ringStep(keyHole_, key);
  holes_[static_cast<std::size_t>(keyHole_)]->setRing(false);
  keyHole_ = next;
  holes_[static_cast<std::size_t>(keyHole_)]->setRing(true);
}

void Main::contextMenuEvent(QContextMenuEvent* event) {
  // The menu takes the release that would end a drag begun by the same press.
  dragging_ = false;
  // From the keyboard, the menu opens on the ringed hole.
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    const QWidget* place = holes_[static_cast<std::size_t>(keyHole_)];
    at = place->mapToGlobal(place->rect().center());
  }
  BoardMenu::open(*this, app_, at);
  event->accept();
}

void Main::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  dragx_ = pos.x();
  dragy_ = pos.y();
  dragging_ = true;
  systemMove_ = false;
}

void Main::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void Main::backgroundMove(QPoint pos) {
  changepointer();
  if (!dragging_) return;
  // Where a program may not move its windows, the compositor does the drag for us.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    if (!systemMove_ && windowHandle()) systemMove_ = windowHandle()->startSystemMove();
    return;
  }
  move(x() + pos.x() - dragx_, y() + pos.y() - dragy_);
}

}  // namespace trelk

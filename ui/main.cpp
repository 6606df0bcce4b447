#include "ui/main.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>

#include "rules/board.h"
#include "store/settingsio.h"
#include "ui/app.h"
#include "assets/art.h"
#include "ui/clickspot.h"
#include "ui/soundcues.h"
#include "ui/trace.h"
#include "ui/twips.h"

namespace trelk {

HoleBox::HoleBox(QWidget* parent, int hole) : QWidget(parent), hole_(hole) {
  setObjectName(QStringLiteral("peg(%1)").arg(hole));
  setMouseTracking(true);
  setAttribute(Qt::WA_NoMousePropagation);
  const TwipPoint place = kHolePlaces[static_cast<std::size_t>(hole)];
  setGeometry(twipRect(place.left, place.top, kHoleBoxTwips, kHoleBoxTwips));
}

void HoleBox::setPicture(const QPixmap* picture) {
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void HoleBox::setRing(bool ring) {
  if (ring == ring_) return;
  ring_ = ring;
  update();
}

void HoleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_) painter.drawPixmap(0, 0, *picture_);
  if (ring_) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 226, 120, 230), 2.5));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
  }
}

void HoleBox::mousePressEvent(QMouseEvent* event) {
  click_.press(event);
  event->accept();
}

void HoleBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (click_.release(event, rect())) emit clicked(hole_);
}

void HoleBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit hovered(hole_);
}

Main::Main(App& app) : PictureWindow("main", {7200, 5700}, Kind::Taskbar), app_(app), timer1_(this), timer2_(this) {
  setWindowTitle(QStringLiteral("TAMBLO!'s Trelk"));
  QIcon icon;
  for (const char* size : art::kIcons) icon.addFile(QString::fromLatin1(size));
  setWindowIcon(icon);
  setPicture(art::kBoard);
  selectme_ = QPixmap(art::kMarker);
  hand_ = QCursor(QPixmap(art::kPointerHand), 0, 0);
  arrowTip_ = QCursor(QPixmap(art::kPointerArrow), 0, 0);

  for (int i = 0; i < kHoleCount; ++i) {
    auto* box = new HoleBox(this, i);
    peg_[static_cast<std::size_t>(i)] = box;
    connect(box, &HoleBox::clicked, this, &Main::clickHole);
    connect(box, &HoleBox::hovered, this, &Main::hover);
  }

  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  list1_->setGeometry(twipRect(5160, 3240, 1890, 2190));
  list1_->setFont(arial(9.75, true));
  list1_->setFrameShape(QFrame::NoFrame);
  list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list1_->setFocusPolicy(Qt::NoFocus);
  list1_->setUniformItemSizes(true);  // one line each: a new move is laid out without measuring the rest
  list1_->setAttribute(Qt::WA_TranslucentBackground);
  list1_->viewport()->setAutoFillBackground(false);
  // The move list is carved into the wooden panel: dark ink, a soft band for the selection.
  list1_->setStyleSheet(QStringLiteral(
      "QListWidget { background: transparent; color: rgb(255, 244, 220); }"
      "QListWidget { outline: 0; }"
      "QListWidget::item { padding: 1px 3px; margin: 0; border: 0; }"
      "QListWidget::item:selected { background: rgba(0, 0, 0, 70); color: white; border-radius: 3px; padding: 1px 3px; margin: 0; border: 0; }"
      "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
      "QScrollBar::handle:vertical { background: rgba(60, 30, 10, 140); border-radius: 4px; min-height: 16px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
      "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { app_.game().selectMoveLine(row); });

  label14_ = addLabel(this, {"Label14", "Ready...", 1035, 195, 3540, 360, 14.25, true, kWhite, false});
  timelbl_ = addClickLabel(this, {"Timelbl", "00:00:00", 3360, 4725, 1470, 270, 12, false, kWhite, true,
                                  Qt::AlignHCenter | Qt::AlignTop});
  connect(static_cast<ActionLabel*>(timelbl_), &ActionLabel::clicked, this, &Main::widen);

  connect(addAction({{"Label12", "undo last move", 630, 4725, 1455, 240, 9.75, true, kWhite}, "Label13", 600, 4740}),
          &ActionLabel::clicked, this, &Main::undo);
  addFlowActions(*this, app,
                 {{{{"Label9", "restart", 705, 5310, 600, 240, 9.75, true, kWhite}, "Label10", 675, 5325}, &App::restart},
                  {{{"Label7", "best times", 1650, 5310, 960, 240, 9.75, true, kWhite}, "Label8", 1620, 5325},
                   &App::openBestTimes},
                  {{{"Label5", "options", 2805, 5310, 690, 240, 9.75, true, kWhite}, "Label6", 2775, 5325},
                   &App::openOptions},
                  {{{"Label3", "help", 3705, 5310, 420, 240, 9.75, true, kWhite}, "Label4", 3675, 5325}, &App::openHelp},
                  {{{"Label2", "exit", 4485, 5310, 360, 240, 9.75, true, kWhite}, "Label1", 4455, 5325}, &App::askQuit}});

  auto* minimise = new ClickSpot(this, QStringLiteral("Label15"), twipRect(4320, 225, 225, 180));
  minimise->setToolTip(QStringLiteral("Minimize"));
  connect(minimise, &ClickSpot::clicked, this, &QWidget::showMinimized);
  auto* clockSpot = new ClickSpot(this, QStringLiteral("Label11"), twipRect(4620, 3195, 360, 180));
  connect(clockSpot, &ClickSpot::clicked, this, [this] { app_.game().clockSwitch(); });

  timer1_.setObjectName("Timer1");
  timer1_.setInterval(1000);
  timer2_.setObjectName("Timer2");
  timer2_.setInterval(2000);
  connect(&timer1_, &QTimer::timeout, this, [this] { app_.game().clockTick(app_.env().timeOfDay()); });
  connect(&timer2_, &QTimer::timeout, this, [this] { app_.game().countdownTick(app_.env().timeOfDay()); });
  connect(this, &PictureWindow::backgroundMoved, this, &Main::backgroundMove);
  setFocusPolicy(Qt::StrongFocus);
  for (QLabel* label : findChildren<QLabel*>()) label->setAccessibleName(label->text());
}

Main::~Main() = default;

void Main::load() {
  mixer_ = app_.env().makeMixer();
  for (const SoundCue& sound : kSoundCues) mixer_->load(sound.slot, app_.programFile(sound.file));
  readsettings(app_.ini(), app_.settings());
  pegimage_ = QPixmap(art::plainPeg(app_.settings().pegcolor));
  clicked_ = QPixmap(art::bigPeg(app_.settings().pegcolor));
  shape();
  centre();
  // A new window starts with empty boxes, while the game reports only looks that change:
  // draw what the last game left first.
  for (int i = 0; i < kHoleCount; ++i) showLook(i, app_.game().play().looks[static_cast<std::size_t>(i)]);
  app_.game().openBoard(app_.env().timeOfDay());
}

const QPixmap* Main::pictureOf(HoleLook look) const {
  switch (look) {
    case HoleLook::Empty: return nullptr;
    case HoleLook::Peg: return &pegimage_;
    case HoleLook::Selected: return &clicked_;
    case HoleLook::Target: return &selectme_;
  }
  return nullptr;
}

void Main::showLook(int hole, HoleLook look) {
  HoleBox* box = peg_[static_cast<std::size_t>(hole)];
  // A screen reader names the hole as the hover label does.
  const bool peg = look == HoleLook::Peg || look == HoleLook::Selected;
  box->setAccessibleName((peg ? QStringLiteral("Peg %1") : QStringLiteral("Hole %1")).arg(hole + 1));
  box->setAccessibleDescription(look == HoleLook::Selected ? QStringLiteral("selected")
                                : look == HoleLook::Target ? QStringLiteral("can be jumped into")
                                                           : QString());
  if (box->picture() == pictureOf(look)) return;
  box->setPicture(pictureOf(look));
  changed_.push_back(box);
}

void Main::setPegColour(int colour) {
  pegimage_ = QPixmap(art::plainPeg(colour));
  clicked_ = QPixmap(art::bigPeg(colour));
  for (HoleBox* box : peg_)
    if (box->picture() == &pegimage_ || box->picture() == &clicked_) box->update();
}

void Main::playCue(Cue cue) { pendingCues_.push_back(soundCueOf(cue).slot); }

void Main::clickHole(int hole) {
  trace("click");
  playMove([this, hole] { app_.game().clickhole(hole); });
}

void Main::undo() {
  playMove([this] { app_.game().undomove(); });
}

void Main::playMove(const std::function<void()>& move) {
  changed_.clear();
  playing_ = true;
  move();
  playing_ = false;
  // The changed holes reach the screen first, in one paint and one flush; a word with the sound
  // server and laying out the move list take a moment.
  QRegion holes;
  for (HoleBox* box : changed_) holes += box->geometry();
  changed_.clear();
  if (!holes.isEmpty()) repaint(holes);
  trace("repaint");
  for (int slot : pendingCues_)
    if (mixer_) mixer_->play(slot);
  pendingCues_.clear();
  for (const auto& change : listChanges_) change();
  listChanges_.clear();
}

void Main::changeList(std::function<void()> change) {
  if (playing_)
    listChanges_.push_back(std::move(change));
  else
    change();
}

void Main::changepointer() {
  const Play& play = app_.game().play();
  for (int i = 0; i < kHoleCount; ++i) {
    const Pointer pointer = play.holes[i]                        ? Pointer::Hand
                            : play.looks[i] == HoleLook::Target ? Pointer::ArrowTip
                                                                : Pointer::Standard;
    // Called on every pointer move over the board: leave alone what is already right.
    auto& shown = pointers_[static_cast<std::size_t>(i)];
    if (pointer == shown) continue;
    shown = pointer;
    HoleBox* box = peg_[static_cast<std::size_t>(i)];
    if (pointer == Pointer::Hand)
      box->setCursor(hand_);
    else if (pointer == Pointer::ArrowTip)
      box->setCursor(arrowTip_);
    else
      box->unsetCursor();
  }
}

void Main::hover(int hole) {
  if (!app_.settings().identifiers) {
    for (HoleBox* box : peg_) box->setToolTip(QString());
    return;
  }
  const bool peg = app_.game().play().holes[hole];
  peg_[static_cast<std::size_t>(hole)]->setToolTip((peg ? QStringLiteral("Peg %1") : QStringLiteral("Hole %1")).arg(hole + 1));
}

void Main::appendMove(const QString& line) {
  changeList([this, line] { list1_->addItem(line); });
}

void Main::selectMove(int index) {
  changeList([this, index] {
    const QSignalBlocker quiet(list1_);
    list1_->setCurrentRow(index);
    if (index >= 0) list1_->scrollToItem(list1_->item(index));
  });
}

void Main::clearMoves() {
  changeList([this] {
    const QSignalBlocker quiet(list1_);
    list1_->clear();
  });
}

void Main::showClock(const QString& text) { setCaption(timelbl_, text); }

void Main::showCountdown(const CountdownLabel& label) {
  label14_->setVisible(label.visible);
  label14_->setText(QString::fromStdString(label.text));
  const Qt::Alignment across = label.align == Align::Left     ? Qt::AlignLeft
                               : label.align == Align::Centre ? Qt::AlignHCenter
                                                              : Qt::AlignRight;
  label14_->setAlignment(across | Qt::AlignTop);
}

void Main::runTimers(bool countdownRunning, bool clockRunning) {
  // A timer that already runs keeps its period.
  auto run = [](QTimer& timer, bool on) {
    if (on && !timer.isActive()) timer.start();
    if (!on) timer.stop();
  };
  run(timer2_, countdownRunning);
  run(timer1_, clockRunning);
}

void Main::widen() {
  widthTwips_ += 200;
  setFixedWidth(px(widthTwips_));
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
      if (keyHole_ >= 0) clickHole(keyHole_);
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
    default:
      PictureWindow::keyPressEvent(event);
      return;
  }
  event->accept();
}

void Main::moveRing(int key) {
  static constexpr int kFirsts[] = {0, 5, 9, 12, 14};
  int next = 0;
  if (keyHole_ >= 0) {
    int row = 4;
    while (kFirsts[row] > keyHole_) --row;
    const int place = keyHole_ - kFirsts[row];
    const int rowSize = 5 - row;
    switch (key) {
      case Qt::Key_Left: next = kFirsts[row] + (place + rowSize - 1) % rowSize; break;
      case Qt::Key_Right: next = kFirsts[row] + (place + 1) % rowSize; break;
      // A hole sits between two of the row above; up goes to the left one.
      case Qt::Key_Up: next = row == 0 ? keyHole_ : kFirsts[row - 1] + place; break;
      default: next = row == 4 ? keyHole_ : kFirsts[row + 1] + std::min(place, 3 - row); break;
    }
  }
  if (keyHole_ >= 0) peg_[static_cast<std::size_t>(keyHole_)]->setRing(false);
  keyHole_ = next;
  peg_[static_cast<std::size_t>(keyHole_)]->setRing(true);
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

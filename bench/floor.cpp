// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the game's windows are measured against: what bare Qt costs for a frameless window
// with one picture, one label and a 1 s timer. A click toggles a 32x32 spot at (20, 20), as a
// click on a hole changes one hole box.
//
// Built twice: trelk_floor, and trelk_floor_sound, which links libcanberra, caches the wave
// files given as arguments in the sound server after its first frame, and plays the first of
// them from there after the repaint of every click, as the game plays a Select cue. Both write
// the game's trace lines when TRELK_TRACE is set.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/platform/trace.h"

#ifdef TRELK_FLOOR_SOUND
#include <canberra.h>
#endif

namespace {

class Spot : public QWidget {
 public:
  explicit Spot(QWidget* parent) : QWidget(parent) { setGeometry(20, 20, 32, 32); }
  void toggle() {
    on_ = !on_;
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(on_ ? QColor(200, 40, 30) : QColor(230, 140, 20));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
  }

 private:
  bool on_ = false;
};

class Floor : public QWidget {
 public:
  explicit Floor(const QStringList& waves) : QWidget(nullptr, Qt::FramelessWindowHint), picture_(trelk::art::kTitle) {
    setFixedSize(picture_.size());
    spot_ = new Spot(this);
    label_ = new QLabel(this);
    label_->setGeometry(200, 20, 120, 24);
    QFont font(QString::fromLatin1(trelk::layout::kFontFamily), 12);
    font.setBold(true);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(palette);
    tick();
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Floor::tick);
    timer_.start();
#ifdef TRELK_FLOOR_SOUND
    // As a game should: the sounds come after the first frame.
    QTimer::singleShot(0, this, [this, waves] {
      if (ca_context_create(&sound_) != CA_SUCCESS) return;
      if (ca_context_set_driver(sound_, "pulse") != CA_SUCCESS || ca_context_open(sound_) != CA_SUCCESS) {
        ca_context_destroy(sound_);
        sound_ = nullptr;
        return;
      }
      for (int i = 0; i < waves.size() && i < 4; ++i)
        ca_context_cache(sound_, CA_PROP_EVENT_ID, qPrintable(QStringLiteral("trelk-floor-%1").arg(i)),
                         CA_PROP_MEDIA_FILENAME, qPrintable(waves[i]), nullptr);
    });
#else
    Q_UNUSED(waves);
#endif
  }

#ifdef TRELK_FLOOR_SOUND
  ~Floor() override {
    if (sound_) ca_context_destroy(sound_);
  }
#endif

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    trelk::traceFirstFrame();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    trelk::trace("click");
    spot_->toggle();
    trelk::trace("repaint");
#ifdef TRELK_FLOOR_SOUND
    if (sound_)
      ca_context_play(sound_, 0, CA_PROP_EVENT_ID, "trelk-floor-0", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                      nullptr);
#endif
  }

 private:
  void tick() { label_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); }

  QPixmap picture_;
  Spot* spot_ = nullptr;
  QLabel* label_ = nullptr;
  QTimer timer_;
#ifdef TRELK_FLOOR_SOUND
  ca_context* sound_ = nullptr;
#endif
};

}  // namespace

int main(int argc, char** argv) {
  trelk::trace("start");
  QApplication application(argc, argv);
  Floor floor(QApplication::arguments().mid(1));
  floor.show();
  return QApplication::exec();
}

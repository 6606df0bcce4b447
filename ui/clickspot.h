// A clickable place with nothing drawn: the spots over the start boards, the about window's
// panel, the board's minimise and clock spots.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace trelk {

// A click is a left press and a left release inside the same control.
class ClickTracker {
 public:
  void press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }
  // Returns whether the release ends a click on `area`.
  bool release(const QMouseEvent* event, const QRect& area) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    return click;
  }

 private:
  bool pressed_ = false;
};

class ClickSpot : public QWidget {
  Q_OBJECT
 public:
  ClickSpot(QWidget* parent, const QString& name, const QRect& place);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ClickTracker click_;
};

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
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
  // A double-click's second press: the release after it ends no click.
  void cancel() { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// Screen readers hear it as a button named by its accessibleName.
class ClickSpot : public QWidget {
  Q_OBJECT
 public:
  ClickSpot(QWidget* parent, const QString& name, const QRect& place);

  // Does what a click does: a screen reader's press action.
  void press() { emit clicked(); }

  // The ring of keyboard play, drawn inside the part of the spot its window shows. A spot
  // that can have it is heard as focusable.
  void setRingable(bool ringable) { ringable_ = ringable; }
  bool ringable() const { return ringable_; }
  void setRing(bool ring);
  bool hasRing() const { return ring_; }

  // Heard as one of a group of choices (a radio button), checked while `chosen`; a reader is
  // told when that changes. A spot is no choice until this is first called.
  void setChosen(bool chosen);
  bool isChoice() const { return choice_; }
  bool isChosen() const { return chosen_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Space or Enter click the spot when it has the keyboard's focus (see takeFocusByTab).
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  ClickTracker click_;
  bool ringable_ = false;
  bool ring_ = false;
  bool choice_ = false;
  bool chosen_ = false;
};

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's clickable controls share, the hole boxes, the click spots and the action
// labels: when a press and a release make a click, and the keys and the focus frame of a
// control that Tab reaches.
#pragma once

#include <QLabel>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace trelk {

// What the second press of a double-click is worth; Qt sends it as a double-click event
// instead of a press.
enum class DoubleClick {
  OneClick,   // nothing: a switch flips, the clock widens, an answer is given once
  TwoClicks,  // a click of its own: two quick clicks on a hole are two moves on the board
};

// A control of kind `Widget` (QWidget or QLabel) that takes clicks. A click is a left press and
// a left release inside the control; what it does is the subclass' emitClicked(). Space or Enter
// (isPressKey, repeats ignored) click it while it has the keyboard's focus (see takeFocusByTab),
// and its window's focus frame follows that focus.
template <class Widget>
class Clickable : public Widget {
 public:
  // Does what a click does: a screen reader's press action.
  void press() { emitClicked(); }
  DoubleClick doubleClick() const { return doubleClick_; }

 protected:
  Clickable(QWidget* parent, DoubleClick doubleClick);

  // What a click does; the subclass emits its signal.
  virtual void emitClicked() = 0;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Keys other than a press key go on to `Widget`.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  DoubleClick doubleClick_;
  bool pressed_ = false;  // a left press began inside, and no release or double-click ended it
};

extern template class Clickable<QWidget>;
extern template class Clickable<QLabel>;

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/clickable.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/widgets/ring.h"

namespace trelk {

template <class Widget>
Clickable<Widget>::Clickable(QWidget* parent, DoubleClick doubleClick) : Widget(parent), doubleClick_(doubleClick) {}

template <class Widget>
void Clickable<Widget>::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms a click, and any other button disarms one begun before.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

template <class Widget>
void Clickable<Widget>::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // A click needs the armed press, a left release, and the release point inside the control, so
  // pressing here and letting go outside does nothing.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emitClicked();
}

template <class Widget>
void Clickable<Widget>::mouseDoubleClickEvent(QMouseEvent* event) {
  // A hole treats the second press as a fresh press, so its release clicks a second time.
  if (doubleClick_ == DoubleClick::TwoClicks) {
    mousePressEvent(event);
    return;
  }
  // The release after the second press ends no click.
  pressed_ = false;
  event->accept();
}

template <class Widget>
void Clickable<Widget>::keyPressEvent(QKeyEvent* event) {
  if (!isPressKey(event)) {
    Widget::keyPressEvent(event);
    return;
  }
  event->accept();
  // Holding the key down clicks once, not once per repeat.
  if (!event->isAutoRepeat()) emitClicked();
}

template <class Widget>
void Clickable<Widget>::focusInEvent(QFocusEvent* event) {
  Widget::focusInEvent(event);
  // Runs after the base handler so the window's focus frame follows the new focus.
  updateFocusFrame(this);
}

template <class Widget>
void Clickable<Widget>::focusOutEvent(QFocusEvent* event) {
  Widget::focusOutEvent(event);
  updateFocusFrame(this);
}

// The only two kinds built; the header declares them extern so other files link to these.
template class Clickable<QWidget>;
template class Clickable<QLabel>;

}  // namespace trelk

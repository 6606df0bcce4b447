// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clickspot.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/ring.h"

namespace trelk {

// A widget laid over part of a window that draws a focus ring and turns clicks and press keys into
// clicked(). A press followed by a release inside its rect emits clicked, and a double click
// cancels the pending click. A press key emits once per press, ignoring auto-repeat. setRing
// repaints and announces focus when the ring appears. setChosen sends an accessibility state
// change on its first call or when the choice changes.
ClickSpot::ClickSpot(QWidget* parent, const QString& name, const QRect& place) : QWidget(parent) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoMousePropagation);
}

void ClickSpot::setRing(bool ring) {
  if (ring == ring_) return;
  ring_ = ring;
  update();
  if (ring) announceFocus(this);
}

void ClickSpot::setChosen(bool chosen) {
  // The first call always counts as a change, so assistive tools learn that the spot can be
  // checked.
  const bool changed = !choice_ || chosen != chosen_;
  choice_ = true;
  chosen_ = chosen;
  if (!changed) return;
  QAccessible::State state;
  state.checked = true;
  QAccessibleStateChangeEvent event(this, state);
  QAccessible::updateAccessibility(&event);
}

void ClickSpot::paintEvent(QPaintEvent*) {
  if (!ring_) return;
  // Only the window's outline is seen: the ring follows it, on the inside.
  QRegion shown = window()->mask().translated(-mapTo(window(), QPoint(0, 0))) & rect();
  // When the window has no mask, or its mask misses this spot, the whole rect is used.
  if (shown.isEmpty()) shown = rect();
  QPainterPath outline;
  outline.addRegion(shown);
  QPainter painter(this);
  painter.setClipRegion(shown);
  paintRingPath(painter, outline.simplified());
}

void ClickSpot::mousePressEvent(QMouseEvent* event) {
  click_.press(event);
  event->accept();
}

void ClickSpot::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (click_.release(event, rect())) emit clicked();
}

void ClickSpot::mouseDoubleClickEvent(QMouseEvent* event) {
  click_.cancel();
  event->accept();
}

void ClickSpot::keyPressEvent(QKeyEvent* event) {
  if (!isPressKey(event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) emit clicked();
}

void ClickSpot::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  updateFocusFrame(this);
}

void ClickSpot::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  updateFocusFrame(this);
}

}  // namespace trelk

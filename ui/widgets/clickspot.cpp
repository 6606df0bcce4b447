// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/clickspot.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include "ui/widgets/ring.h"

namespace trelk {

ClickSpot::ClickSpot(QWidget* parent, const QString& name, const QRect& place)
    : Clickable(parent, DoubleClick::OneClick) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoMousePropagation);
}

void ClickSpot::setRing(bool ring) {
  if (ring == ring_) return;
  ring_ = ring;
  update();
  // The focus is announced only when the ring arrives, not when it leaves.
  if (ring) announceFocus(this);
}

void ClickSpot::setChosen(bool chosen) {
  // A first call always counts as a change, even with chosen false, because the spot only now
  // becomes a choice.
  const bool changed = !choice_ || chosen != chosen_;
  choice_ = true;
  chosen_ = chosen;
  if (!changed) return;
  QAccessible::State state;
  // Only the checked flag is reported as changed; a reader asks the interface for the new value.
  state.checked = true;
  QAccessibleStateChangeEvent event(this, state);
  QAccessible::updateAccessibility(&event);
}

void ClickSpot::paintEvent(QPaintEvent*) {
  if (!ring_) return;
  // Only the window's outline is seen: the ring follows it, on the inside.
  QRegion shown = window()->mask().translated(-mapTo(window(), QPoint(0, 0))) & rect();
  // With no mask, or no overlap with it, the ring goes round the whole spot.
  if (shown.isEmpty()) shown = rect();
  QPainterPath outline;
  outline.addRegion(shown);
  QPainter painter(this);
  painter.setClipRegion(shown);
  paintRingPath(painter, outline.simplified());
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/holebox.h"

#include <QMouseEvent>
#include <QPainter>

#include "layout/windows.h"
#include "ui/widgets/ring.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace board = layout::board;

HoleBox::HoleBox(QWidget* parent, int hole) : Clickable(parent, DoubleClick::TwoClicks), hole_(hole) {
  // The hole number can be read back from the object name, as in peg(3).
  setObjectName(QStringLiteral("peg(%1)").arg(hole));
  setMouseTracking(true);
  setAttribute(Qt::WA_NoMousePropagation);
  // `hole` must be a valid index into layout::board::kHoles; its place there is in twips.
  setGeometry(twipRect(board::kHoles[static_cast<std::size_t>(hole)]));
}

void HoleBox::setPicture(const QPixmap* picture) {
  // Only the pointer is kept, so the pixmap must outlive the box or be replaced first.
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void HoleBox::setRing(bool ring) {
  if (ring == ring_) return;
  ring_ = ring;
  update();
  if (ring) announceFocus(this);
}

void HoleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_) painter.drawPixmap(0, 0, *picture_);
  // The ring lies over the picture in the fixed 32-pixel box, not the widget's rect.
  if (ring_) paintRing(painter, QRectF(0, 0, kRingBox, kRingBox));
}

void HoleBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // With mouse tracking on, this fires on every move, pressed or not, repeating the same hole.
  emit hovered(hole_);
}

}  // namespace trelk

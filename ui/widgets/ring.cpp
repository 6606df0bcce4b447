// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ring.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

namespace trelk {

// Holes form a triangle of rows of 5, 4, 3, 2 and 1, numbered row by row from 0, and kFirsts holds
// each row's first number. A negative hole gives 0. Example: hole 10 is row 2, place 1, so Left
// gives 9, Right 11, Up 6 and Down 13; Left from 9 wraps round to 11.
int ringStep(int hole, int key) {
  static constexpr int kFirsts[] = {0, 5, 9, 12, 14};
  if (hole < 0) return 0;
  // Scans up from the last row to the first one whose start does not pass the hole.
  int row = 4;
  while (kFirsts[row] > hole) --row;
  const int place = hole - kFirsts[row];
  const int rowSize = 5 - row;
  switch (key) {
    case Qt::Key_Left: return kFirsts[row] + (place + rowSize - 1) % rowSize;
    case Qt::Key_Right: return kFirsts[row] + (place + 1) % rowSize;
    // A hole sits between two of the row above; up goes to the left one.
    case Qt::Key_Up: return row == 0 ? hole : kFirsts[row - 1] + place;
    // The row below is one shorter, so the place is clamped to that row's last index, 3 - row.
    case Qt::Key_Down: return row == 4 ? hole : kFirsts[row + 1] + std::min(place, 3 - row);
    default: return hole;
  }
}

void paintRing(QPainter& painter, const QRectF& box) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QPointF centre = box.center();
  // Leaves 1.5 px so the 2.5 px dark stroke, centred on the circle, stays inside the box; the
  // light circle lies 1.9 px within it.
  const double outer = std::min(box.width(), box.height()) / 2 - 1.5;
  painter.setPen(QPen(kRingDark, 2.5));
  painter.drawEllipse(centre, outer, outer);
  painter.setPen(QPen(kRingLight, 1.25));
  painter.drawEllipse(centre, outer - 1.9, outer - 1.9);
}

void paintRingPath(QPainter& painter, const QPainterPath& outline) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kRingDark, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(outline);
}

QRect focusFrameBox(const QRect& control) {
  return control.adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin);
}

void paintFocusFrame(QPainter& painter, const QRect& control) {
  // save/restore hands the caller's painter, as in PictureWindow::paintEvent, back with its pen
  // and hints unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The lines lie inside the frame's outer edge, so the wood around it stays as it is.
  const QRectF outer = QRectF(focusFrameBox(control)).adjusted(1.25, 1.25, -1.25, -1.25);
  painter.setPen(QPen(kRingDark, 2.5));
  painter.drawRoundedRect(outer, 4, 4);
  // Two pixels of each line along the sides, so each shows its own colour whole.
  painter.setPen(QPen(kRingLight, 2));
  // The 2.25 px inset is the dark line's half width plus the light line's, so the two strokes meet
  // without overlapping.
  painter.drawRoundedRect(outer.adjusted(2.25, 2.25, -2.25, -2.25), 3, 3);
  painter.restore();
}

namespace {
const char* const kFocusFrame = "trelkFocusFrame";
}  // namespace

// hasFocusFrame reads this property, so the window draws the frame around the control while it has
// the focus.
void takeFocusByTab(QWidget* control) {
  control->setFocusPolicy(Qt::TabFocus);
  control->setProperty(kFocusFrame, true);
}

bool hasFocusFrame(const QWidget* control) { return control && control->property(kFocusFrame).toBool(); }

// The parent paints the frame, which reaches kFocusMargin past the control's geometry, so the
// parent repaints that widened box.
void updateFocusFrame(QWidget* control) {
  if (hasFocusFrame(control) && control->parentWidget())
    control->parentWidget()->update(focusFrameBox(control->geometry()));
}

bool isPressKey(const QKeyEvent* event) {
  // The keypad's Enter carries KeypadModifier, which is masked off; any other modifier, such as
  // Shift or Ctrl, means no press.
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void announceFocus(QWidget* control) {
  QAccessibleEvent event(control, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace trelk

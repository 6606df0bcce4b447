// SPDX-License-Identifier: GPL-3.0-or-later
// The ring of keyboard play: over the board's holes and over the start-position window's
// small boards, which lie in the same rows of 5, 4, 3, 2 and 1.
#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>

class QKeyEvent;
class QPainter;
class QPainterPath;
class QWidget;

namespace trelk {

// A dark ring that stands out from the light wood (at least 3:1 against every pixel of wood
// around every hole), with a pale line inside it that stands out from the dark hole and the pegs.
inline const QColor kRingDark{16, 32, 128};
inline const QColor kRingLight{255, 244, 200};

// Where an arrow key takes the ring from `hole` (0 to 14); -1, before the first arrow key,
// goes to the first hole. Left and right wrap within a row; up and down go to a neighbour in
// the row above or below and stay put at the top and the bottom.
int ringStep(int hole, int key);

// The ring inside `box`, a hole's box.
void paintRing(QPainter& painter, const QRectF& box);
// The dark ring along `outline`; the painter's clip keeps its inner half.
void paintRingPath(QPainter& painter, const QPainterPath& outline);

// The keyboard's focus on a window's control (an action label, a colour, a panel): the ring's
// two lines, dark outside and pale inside, on a rounded frame `kFocusMargin` pixels around the
// control's place `control` (in its window's pixels). focusFrameBox is the frame's outer edge.
inline constexpr int kFocusMargin = 4;
QRect focusFrameBox(const QRect& control);
void paintFocusFrame(QPainter& painter, const QRect& control);

// Makes `control`, a child of a PictureWindow, one that Tab and Shift+Tab reach; its window
// draws the focus frame around it while it has the window's focus.
void takeFocusByTab(QWidget* control);
// Whether its window draws the focus frame around `control`.
bool hasFocusFrame(const QWidget* control);
// Repaints the frame's place around `control`: call it when `control` gains or loses the focus.
void updateFocusFrame(QWidget* control);

// Whether `event` is a key that uses the focused control, as a click does: Space or Enter
// (the keypad's too) without Ctrl, Alt or Shift. A control takes its repeats without acting
// on them, so a held key is one click.
bool isPressKey(const QKeyEvent* event);

// Tells screen readers that the ring, which they hear as the keyboard's focus, is on `control`.
void announceFocus(QWidget* control);

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the game's own controls, through Qt's accessibility: the
// windows, the holes, the start boards, the action labels and the On/Off switches.
#pragma once

class QRect;
class QString;
class QWidget;

namespace trelk {

// Makes Qt describe the game's controls by the interfaces below. Call it before the first
// window is made; calling it again does nothing.
//   the application its windows and its popped-up menus
//   a window        its name; its children but the ones hidden below, the hidden ones and the
//                   captions that only say its name again; focused only while none of its
//                   children is
//   HoleBox         a focusable button ("Peg 3", "Hole 1"), focused while it has the ring;
//                   press clicks it
//   ClickSpot       a button named by its accessibleName, focusable and focused as a hole is
//                   when it can have the ring; press clicks it. One of a group of choices
//                   (ClickSpot::setChosen) is a radio button, checked while chosen
//   ActionLabel     a button, a check box or a text as ActionLabel::accessibleRole says, named
//                   by its text; press clicks it, and a check box toggles the same way
void installAccessibility();

// Keeps `widget` out of what screen readers read: the black shadow copies, which would read
// every caption twice, and spots that lie on green.
void hideFromScreenReaders(QWidget* widget);

// Adds to `parent` a line of text that its picture shows, at `place` (pixels), for screen
// readers to read as static text named `text`: it draws nothing and takes no clicks. Returns it,
// named `name`.
QWidget* addReadableText(QWidget* parent, const char* name, const QString& text, const QRect& place);

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' text labels: transparent, in the game's face, white over a black shadow, and the
// white action labels that turn silver under the pointer.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QLabel>
#include <vector>

#include "layout/geometry.h"
#include "ui/widgets/clickable.h"

namespace trelk {

inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kNavy{0, 0, 128};

// One label of a window's table: its place and its text's size come from the layout. `autoSize`
// labels take the size of their text (keeping their left edge, or their centre when the text is
// centred).
struct LabelRow {
  const char* name;
  QString text;
  layout::Text place;
  bool bold;
  QColor colour;
  bool autoSize = true;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  bool wrap = false;
};

// The game's face (layout::kFontFamily) at `points`.
QFont labelFont(double points, bool bold);

// The smallest point size a text may shrink to so that it fits its box: the smallest of the
// design's sizes (8.25) less one step of the Windows point ladder (7.5 is below it), read as
// 10 px at 96 dpi, where the bold capitals and the lower-case e, a, s of the game's font still
// stay open.
inline constexpr double kFloorPoints = 7.5;
// How much a text shrinks at a time on its way to the floor.
inline constexpr double kPointStep = 0.25;
void setTextColour(QLabel* label, const QColor& colour);
QColor textColour(const QLabel* label);

// Every label made here keeps its row's place as its box: its text, whatever the language,
// lies inside it, or inside the wider room the layout gives it (layout::Text::room). A text that
// does not fit at the row's size goes onto a second line where the room is tall enough for two,
// else shrinks by kPointStep down to kFloorPoints (wrapping as soon as the smaller lines fit
// twice); a word is never cut. A text that fits looks as the row says. The label covers its box
// whatever its word's width, so a click anywhere on it counts, and the text where it runs past.
// A shadow copy takes its white label's size and lies off it as in the design.
// The box a label's text must lie in (its room; its geometry for a label not made here), in its
// window's pixels.
QRect labelBox(const QLabel* label);

// Creates a plain label from its row.
QLabel* addLabel(QWidget* parent, const LabelRow& row);

// A white label with a click handler: silver while the pointer moves over it, white again
// only when its window's background is moved over (see PictureWindow).
class ActionLabel : public Clickable<QLabel> {
  Q_OBJECT
 public:
  explicit ActionLabel(QWidget* parent);
  void setLit(bool lit);
  // A clickable label that keeps its colour (the clock, the On/Off switches).
  void setLights(bool lights) { lights_ = lights; }

  // What a screen reader is told the label is: a Button (the default), a CheckBox (the On/Off
  // switches, checked as setChecked says) or StaticText that can be pressed (the clock).
  void setAccessibleRole(QAccessible::Role role) { role_ = role; }
  QAccessible::Role accessibleRole() const { return role_; }
  void setChecked(bool checked);
  bool isChecked() const { return checked_; }

 signals:
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void emitClicked() override { emit clicked(); }

  bool lit_ = false;
  bool lights_ = true;
  QAccessible::Role role_ = QAccessible::Button;
  bool checked_ = false;
};

ActionLabel* addActionLabel(QWidget* parent, const LabelRow& row);
// A label that takes clicks but does not light.
ActionLabel* addClickLabel(QWidget* parent, const LabelRow& row);

// A black copy named `shadowName` at `shadowAt` first, then the white one above it: the white
// text gets a drop shadow. Returns the white copy. Screen readers hear only the white copy.
QLabel* addShadowed(QWidget* parent, const LabelRow& white, const char* shadowName, layout::Point shadowAt);
// The same with a box of its own for the shadow (a wrapping text whose shadow wraps otherwise),
// its text as large as the white's.
QLabel* addShadowed(QWidget* parent, const LabelRow& white, const char* shadowName, const layout::Rect& shadowPlace);
ActionLabel* addShadowedAction(QWidget* parent, const LabelRow& white, const char* shadowName, layout::Point shadowAt);
// The same, for a clickable label that does not light.
ActionLabel* addShadowedClick(QWidget* parent, const LabelRow& white, const char* shadowName, layout::Point shadowAt);

// Sets the caption of a label and of its shadow copy, keeping auto-size labels fitted.
void setCaption(QLabel* label, const QString& text);

// Labels that stand side by side, or stacked as one block: each fits as the rule above says,
// then all take the smallest size any of them needed, so no word of the row stands smaller than
// its neighbours; a caption set later keeps the row so. REQUIRES: labels made here, one parent.
void evenRow(const std::vector<QLabel*>& labels);
template <class Label>
void evenRow(const std::vector<Label*>& labels) {
  evenRow(std::vector<QLabel*>(labels.begin(), labels.end()));
}

}  // namespace trelk

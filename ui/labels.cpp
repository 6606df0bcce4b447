// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/labels.h"

#include <QMouseEvent>

#include "ui/accessible.h"
#include "ui/twips.h"

namespace trelk {

namespace {

// Dynamic properties on the QLabel itself carry the auto-size flag and the shadow, so setCaption
// can read them from any label with no subclass.
const char* const kAutoSize = "trelkAutoSize";
const char* const kShadow = "trelkShadow";

// Only labels marked auto-size are resized. adjustSize keeps the top-left corner, so a centred
// label is moved back to its old centre: a centre at x 100 with a new width of 60 puts x at 70.
void fit(QLabel* label) {
  if (!label->property(kAutoSize).toBool()) return;
  const QPoint centre = label->geometry().center();
  const bool centred = label->alignment() & Qt::AlignHCenter;
  label->adjustSize();
  if (centred) label->move(centre.x() - label->width() / 2, label->y());
}

// Text, font, alignment and wrapping are set before the auto-size flag and the fit, so adjustSize
// measures the final text in its final font.
void setUp(QLabel* label, const LabelRow& row) {
  label->setObjectName(row.name);
  label->setText(row.text);
  label->setFont(arial(row.points, row.bold));
  label->setAlignment(row.align);
  label->setWordWrap(row.wrap);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAutoFillBackground(false);
  // A label is a control of its own: moving or pressing on it is not the background.
  label->setAttribute(Qt::WA_NoMousePropagation);
  label->setGeometry(twipRect(row.place));
  label->setProperty(kAutoSize, row.autoSize);
  setTextColour(label, row.colour);
  fit(label);
}

}  // namespace

QFont arial(double points, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The colour goes into the palette's WindowText role, which textColour reads back.
void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QLabel* addLabel(QWidget* parent, const LabelRow& row) {
  auto* label = new QLabel(parent);
  setUp(label, row);
  return label;
}

// Mouse tracking sends moves with no button held to mouseMoveEvent, which lights the label.
ActionLabel::ActionLabel(QWidget* parent) : Clickable(parent, DoubleClick::OneClick) { setMouseTracking(true); }

// Silver while lit, white otherwise, whatever colour the row gave; nothing is repainted when the
// state does not change.
void ActionLabel::setLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  setTextColour(this, lit ? kSilver : kWhite);
}

// The move is accepted so it does not reach the window beneath as a background move.
void ActionLabel::mouseMoveEvent(QMouseEvent* event) {
  if (lights_) setLit(true);
  event->accept();
}

// A screen reader is told only when the checked state really changes.
void ActionLabel::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

ActionLabel* addActionLabel(QWidget* parent, const LabelRow& row) {
  auto* label = new ActionLabel(parent);
  setUp(label, row);
  return label;
}

ActionLabel* addClickLabel(QWidget* parent, const LabelRow& row) {
  ActionLabel* label = addActionLabel(parent, row);
  // A click label never lights under the pointer.
  label->setLights(false);
  return label;
}

namespace {

// A copy of the white row with its own name and box, in black, hidden from screen readers.
QLabel* addShadow(QWidget* parent, const LabelRow& white, const char* shadowName, const layout::Rect& place) {
  LabelRow shadow = white;
  shadow.name = shadowName;
  shadow.place = place;
  shadow.colour = kBlack;
  QLabel* label = addLabel(parent, shadow);
  hideFromScreenReaders(label);
  return label;
}

// The shadow first, so the white copy lies above it; setCaption finds the shadow again.
template <class Label>
Label* addPair(QWidget* parent, Label* (*add)(QWidget*, const LabelRow&), const LabelRow& white,
               const char* shadowName, const layout::Rect& shadowPlace) {
  // Created first, so it lies below; the shadow is kept on the white label as a QObject pointer
  // under kShadow.
  QLabel* shadow = addShadow(parent, white, shadowName, shadowPlace);
  Label* label = add(parent, white);
  label->setProperty(kShadow, QVariant::fromValue(static_cast<QObject*>(shadow)));
  return label;
}

// The shadow's box is the white copy's, moved to `at`.
layout::Rect movedTo(const layout::Rect& place, layout::Point at) {
  // Same width and height as the white copy, only the corner moves.
  return {at.left, at.top, place.width, place.height};
}

}  // namespace

QLabel* addShadowed(QWidget* parent, const LabelRow& white, const char* shadowName, layout::Point shadowAt) {
  return addPair(parent, &addLabel, white, shadowName, movedTo(white.place, shadowAt));
}

QLabel* addShadowed(QWidget* parent, const LabelRow& white, const char* shadowName, const layout::Rect& shadowPlace) {
  return addPair(parent, &addLabel, white, shadowName, shadowPlace);
}

ActionLabel* addShadowedAction(QWidget* parent, const LabelRow& white, const char* shadowName, layout::Point shadowAt) {
  return addPair(parent, &addActionLabel, white, shadowName, movedTo(white.place, shadowAt));
}

ActionLabel* addShadowedClick(QWidget* parent, const LabelRow& white, const char* shadowName, layout::Point shadowAt) {
  ActionLabel* label = addShadowedAction(parent, white, shadowName, shadowAt);
  label->setLights(false);
  return label;
}

void setCaption(QLabel* label, const QString& text) {
  label->setText(text);
  fit(label);
  // A label with no shadow property yields a null object, and the cast gives null, so only the
  // label is changed; a shadow gets the same text and its own fit.
  if (auto* shadow = qobject_cast<QLabel*>(label->property(kShadow).value<QObject*>())) {
    shadow->setText(text);
    fit(shadow);
  }
}

}  // namespace trelk

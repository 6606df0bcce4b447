// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/labels.h"

#include <QMouseEvent>

#include "layout/windows.h"

#include "ui/widgets/accessible.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace {

const char* const kAutoSize = "trelkAutoSize";
const char* const kShadow = "trelkShadow";
const char* const kBox = "trelkBox";
const char* const kPoints = "trelkPoints";
const char* const kWrap = "trelkWrap";

// Whether `text`, drawn in `font` as `label` draws it (wrapped at the box's width when `wrap`),
// lies inside a box of `size`: a word wider than the box is never inside.
bool textFits(const QLabel* label, const QFont& font, bool wrap, const QString& text, QSize size) {
  int flags = int(label->alignment());
  if (wrap) flags |= Qt::TextWordWrap;
  const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), size), flags, text);
  return need.width() <= size.width() && need.height() <= size.height();
}

// The label's font and wrap as the window's design gives them, or, for a text that does not fit
// its box so, the rule: a second line where the box holds two, else a smaller size down to
// kFloorPoints. A text that fits keeps the design's look exactly.
void chooseLook(QLabel* label) {
  const QVariant boxValue = label->property(kBox);
  if (!boxValue.isValid()) return;
  const QRect box = boxValue.toRect();
  QFont font = label->font();
  font.setPointSizeF(label->property(kPoints).toDouble());
  bool wrap = label->property(kWrap).toBool();
  const QString text = label->text();
  if (!textFits(label, font, wrap, text, box.size())) {
    const bool twoLines = text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('\n'));
    if (twoLines && QFontMetrics(font).lineSpacing() * 2 <= box.height()) wrap = true;
    while (!textFits(label, font, wrap, text, box.size()) && font.pointSizeF() - kPointStep >= kFloorPoints - 1e-9) {
      font.setPointSizeF(font.pointSizeF() - kPointStep);
      if (!wrap && twoLines && QFontMetrics(font).lineSpacing() * 2 <= box.height()) wrap = true;
    }
  }
  if (label->font() != font) label->setFont(font);
  label->setWordWrap(wrap);
  // A text on more lines than the design's takes the whole box, whose width it was wrapped to.
  if (wrap && !label->property(kWrap).toBool()) label->setGeometry(box);
}

void fit(QLabel* label) {
  chooseLook(label);
  if (!label->property(kAutoSize).toBool()) return;
  if (label->wordWrap() && !label->property(kWrap).toBool()) return;
  const QPoint centre = label->geometry().center();
  const bool centred = label->alignment() & Qt::AlignHCenter;
  label->adjustSize();
  if (centred) label->move(centre.x() - label->width() / 2, label->y());
}

void setUp(QLabel* label, const LabelRow& row) {
  label->setObjectName(row.name);
  label->setText(row.text);
  label->setFont(labelFont(row.place.points, row.bold));
  label->setAlignment(row.align);
  label->setWordWrap(row.wrap);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAutoFillBackground(false);
  // A label is a control of its own: moving or pressing on it is not the background.
  label->setAttribute(Qt::WA_NoMousePropagation);
  label->setGeometry(twipRect(row.place));
  label->setProperty(kAutoSize, row.autoSize);
  label->setProperty(kBox, twipRect(row.place));
  label->setProperty(kPoints, row.place.points);
  label->setProperty(kWrap, row.wrap);
  setTextColour(label, row.colour);
  fit(label);
}

}  // namespace

QFont labelFont(double points, bool bold) {
  QFont font(QString::fromLatin1(layout::kFontFamily));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QRect labelBox(const QLabel* label) {
  const QVariant box = label->property(kBox);
  return box.isValid() ? box.toRect() : label->geometry();
}

QLabel* addLabel(QWidget* parent, const LabelRow& row) {
  auto* label = new QLabel(parent);
  setUp(label, row);
  return label;
}

ActionLabel::ActionLabel(QWidget* parent) : Clickable(parent, DoubleClick::OneClick) { setMouseTracking(true); }

void ActionLabel::setLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  setTextColour(this, lit ? kSilver : kWhite);
}

void ActionLabel::mouseMoveEvent(QMouseEvent* event) {
  if (lights_) setLit(true);
  event->accept();
}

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
  label->setLights(false);
  return label;
}

namespace {

QLabel* addShadow(QWidget* parent, const LabelRow& white, const char* shadowName, const layout::Rect& place) {
  LabelRow shadow = white;
  shadow.name = shadowName;
  shadow.place = {place, white.place.points};
  shadow.colour = kBlack;
  QLabel* label = addLabel(parent, shadow);
  hideFromScreenReaders(label);
  return label;
}

// The shadow first, so the white copy lies above it; setCaption finds the shadow again.
template <class Label>
Label* addPair(QWidget* parent, Label* (*add)(QWidget*, const LabelRow&), const LabelRow& white,
               const char* shadowName, const layout::Rect& shadowPlace) {
  QLabel* shadow = addShadow(parent, white, shadowName, shadowPlace);
  Label* label = add(parent, white);
  label->setProperty(kShadow, QVariant::fromValue(static_cast<QObject*>(shadow)));
  return label;
}

// The shadow's box is the white copy's, moved to `at`.
layout::Rect movedTo(const layout::Rect& place, layout::Point at) {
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
  if (auto* shadow = qobject_cast<QLabel*>(label->property(kShadow).value<QObject*>())) {
    shadow->setText(text);
    fit(shadow);
  }
}

}  // namespace trelk

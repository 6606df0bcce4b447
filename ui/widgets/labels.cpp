// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/labels.h"

#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "layout/windows.h"

#include "ui/widgets/accessible.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace {

const char* const kAutoSize = "trelkAutoSize";
const char* const kShadow = "trelkShadow";
const char* const kBox = "trelkBox";
const char* const kRoom = "trelkRoom";
const char* const kPoints = "trelkPoints";
const char* const kWrap = "trelkWrap";
const char* const kRow = "trelkRow";

// The labels of one even row, owned by their window.
class EvenRow : public QObject {
 public:
  using QObject::QObject;
  std::vector<QPointer<QLabel>> labels;
};

// Whether `text`, drawn in `font` as `label` draws it (wrapped at the box's width when `wrap`),
// lies inside a box of `size`: a word wider than the box is never inside.
bool textFits(const QLabel* label, const QFont& font, bool wrap, const QString& text, QSize size) {
  int flags = int(label->alignment());
  if (wrap) flags |= Qt::TextWordWrap;
  const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), size), flags, text);
  return need.width() <= size.width() && need.height() <= size.height();
}

struct Look {
  QFont font;
  bool wrap;
};

// The label's font and wrap at `points` at most: as the window's design gives them, or, for a
// text that does not fit its room so, the rule: a second line where the room holds two, else a
// smaller size down to kFloorPoints. A text that fits keeps the design's look exactly.
Look chooseLook(const QLabel* label, double points) {
  const QRect room = label->property(kRoom).toRect();
  QFont font = label->font();
  font.setPointSizeF(points);
  bool wrap = label->property(kWrap).toBool();
  const QString text = label->text();
  if (!textFits(label, font, wrap, text, room.size())) {
    const bool twoLines = text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('\n'));
    if (twoLines && QFontMetrics(font).lineSpacing() * 2 <= room.height()) wrap = true;
    while (!textFits(label, font, wrap, text, room.size()) && font.pointSizeF() - kPointStep >= kFloorPoints - 1e-9) {
      font.setPointSizeF(font.pointSizeF() - kPointStep);
      if (!wrap && twoLines && QFontMetrics(font).lineSpacing() * 2 <= room.height()) wrap = true;
    }
  }
  return {font, wrap};
}

// Where a label's text is anchored: its left edge, or its middle when centred.
QPoint anchor(const QLabel* label, const QRect& r) {
  return {(label->alignment() & Qt::AlignHCenter) ? r.center().x() : r.left(), r.top()};
}

// A shadow copy takes its white label's look and lies off it as the design's two boxes do.
void follow(QLabel* shadow, const QLabel* white) {
  if (shadow->font() != white->font()) shadow->setFont(white->font());
  shadow->setWordWrap(white->wordWrap());
  const QPoint offset =
      anchor(white, shadow->property(kBox).toRect()) - anchor(white, white->property(kBox).toRect());
  shadow->setGeometry(white->geometry().translated(offset));
}

// Gives `label` its look and its place: its box at least, so a click anywhere on its plate
// counts whatever the word's width, and the text's extent where it runs past the box.
void apply(QLabel* label, const Look& look) {
  if (label->font() != look.font) label->setFont(look.font);
  label->setWordWrap(look.wrap);
  const QRect box = label->property(kBox).toRect(), room = label->property(kRoom).toRect();
  if (look.wrap && !label->property(kWrap).toBool()) {
    // A text on more lines than the design's takes the whole room, whose width it was wrapped to.
    label->setGeometry(room);
  } else if (label->property(kAutoSize).toBool()) {
    const QRect text = QFontMetrics(look.font).boundingRect(room, int(label->alignment()), label->text());
    label->setGeometry(label->text().isEmpty() ? box : box.united(text));
  } else {
    label->setGeometry(box);
  }
  if (auto* shadow = qobject_cast<QLabel*>(label->property(kShadow).value<QObject*>())) follow(shadow, label);
}

double designPoints(const QLabel* label) { return label->property(kPoints).toDouble(); }

void fit(QLabel* label) {
  if (!label->property(kBox).isValid()) return;
  auto* row = dynamic_cast<EvenRow*>(label->property(kRow).value<QObject*>());
  if (!row) {
    apply(label, chooseLook(label, designPoints(label)));
    return;
  }
  // Each alone first; then all at the smallest size any of them needed.
  double even = designPoints(label);
  for (QLabel* other : row->labels)
    if (other) even = std::min(even, chooseLook(other, designPoints(other)).font.pointSizeF());
  for (QLabel* other : row->labels)
    if (other) apply(other, chooseLook(other, std::min(designPoints(other), even)));
}

// The room a text may take before it shrinks: the box widened by the layout's room, to the right
// of a text set from the left, on both sides of a centred one.
QRect roomOf(const LabelRow& row) {
  layout::Rect room = row.place;
  room.width += row.place.room;
  if (row.align & Qt::AlignHCenter) room.left -= row.place.room / 2;
  return twipRect(room);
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
  label->setProperty(kRoom, roomOf(row));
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
  const QVariant room = label->property(kRoom);
  return room.isValid() ? room.toRect() : label->geometry();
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
  shadow.place = {place, white.place.points, white.place.room};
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
  fit(label);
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
  if (auto* shadow = qobject_cast<QLabel*>(label->property(kShadow).value<QObject*>())) shadow->setText(text);
  fit(label);
}

void evenRow(const std::vector<QLabel*>& labels) {
  if (labels.empty()) return;
  auto* row = new EvenRow(labels.front()->parentWidget());
  for (QLabel* label : labels) {
    row->labels.emplace_back(label);
    label->setProperty(kRow, QVariant::fromValue(static_cast<QObject*>(row)));
  }
  fit(labels.front());
}

}  // namespace trelk

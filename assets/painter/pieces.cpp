// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/painter/pieces.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace trelk::art {

namespace {

// Multiplies each channel by `f` and clamps it to 0-255; the result is opaque whatever alpha `c`
// had. e.g. a channel of 200 at 0.62 becomes 124.
QColor scaled(QColor c, double f) {
  return QColor(std::clamp(static_cast<int>(c.red() * f), 0, 255),
                std::clamp(static_cast<int>(c.green() * f), 0, 255),
                std::clamp(static_cast<int>(c.blue() * f), 0, 255));
}

// Moves each channel linearly from `c` to `to` by `t`, without clamping, so `t` in [0, 1] keeps
// channels in range: 100 towards white by 0.55 gives 100 + 155 × 0.55 = 185.
QColor towards(QColor c, QColor to, double t, int alpha = 255) {
  return QColor(static_cast<int>(c.red() + (to.red() - c.red()) * t),
                static_cast<int>(c.green() + (to.green() - c.green()) * t),
                static_cast<int>(c.blue() + (to.blue() - c.blue()) * t), alpha);
}

// Changes only the copy.
QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace

// Stops are set in list order, so a later stop at the same position replaces an earlier one.
QRadialGradient radialGradient(QPointF centre, double radius, QPointF focal,
                               std::initializer_list<GradientStop> stops) {
  QRadialGradient g(centre, radius, focal);
  for (const GradientStop& s : stops) g.setColorAt(s.at, s.colour);
  return g;
}

namespace {

// Full `colour` from the centre out to `solid` of the radius, then fading to transparent at the
// rim: with solid 0.72 and radius 10, the disc is even out to 7.2 pixels.
void softDisc(QPainter& p, QPointF centre, double radius, QColor colour, double solid) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  g.setColorAt(solid, colour);
  g.setColorAt(1, withAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace

// Paints back to front: shadow, body, light bounced from the board, gloss, highlight dot; the
// outer save and restore hand the painter back as it came.
void paintPeg(QPainter& p, QPointF c, double r, QColor base, double lift) {
  p.save();
  p.setPen(Qt::NoPen);
  // Both the shadow's offset and its size grow with `lift`: at r 11 and lift 1 it sits (1.76,
  // 2.86) off centre with radius 12.54; at r 13.6 and lift 0.55 it sits about (1.2, 1.9) off with
  // radius about 14.6.
  softDisc(p, c + QPointF(0.16 * r, 0.26 * r) * lift, (1.0 + 0.14 * lift) * r, QColor(0, 0, 0, 150),
           0.72);

  // The focal point lies up and to the left, so the lightest part of the body is there and it
  // darkens to 38 % of the base at the rim.
  p.setBrush(radialGradient(c, r, c + QPointF(-0.38 * r, -0.44 * r),
                            {{0.0, towards(base, Qt::white, 0.55)},
                             {0.38, base},
                             {0.82, scaled(base, 0.62)},
                             {1.0, scaled(base, 0.38)}}));
  p.drawEllipse(c, r, r);

  // light bounced back from the board, along the lower right rim
  QPainterPath disc;
  disc.addEllipse(c, r, r);
  // The clip keeps the bounce inside the disc. Its gradient centre is 0.5r up and left with radius
  // 1.6r, so only points more than 0.78 × 1.6r ≈ 1.25r from that centre get the tint, and inside
  // the disc those lie only toward the lower right.
  p.setClipPath(disc);
  QRadialGradient bounce(c - QPointF(0.5 * r, 0.5 * r), 1.6 * r);
  bounce.setColorAt(0.78, withAlpha(towards(base, Qt::white, 0.35), 0));
  bounce.setColorAt(0.98, withAlpha(towards(base, Qt::white, 0.35), 120));
  p.setBrush(bounce);
  p.drawEllipse(c, r, r);
  // Clipping is turned off before the gloss, which lies wholly inside the disc anyway.
  p.setClipping(false);

  // the gloss
  p.save();
  // The gloss is an ellipse squashed to 62 % of its height and tipped by 40 degrees, set up and to
  // the left of centre; the inner save and restore undo the transform.
  p.translate(c + QPointF(-0.3 * r, -0.36 * r));
  p.rotate(-40);
  QRadialGradient shine(QPointF(0, 0), 0.5 * r);
  shine.setColorAt(0, QColor(255, 255, 255, 215));
  shine.setColorAt(0.5, QColor(255, 255, 255, 110));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.scale(1.0, 0.62);
  p.drawEllipse(QPointF(0, 0), 0.5 * r, 0.5 * r);
  p.restore();
  p.setBrush(QColor(255, 255, 255, 235));
  // A small, nearly opaque dot marks the hardest point of the highlight.
  p.drawEllipse(c + QPointF(-0.36 * r, -0.4 * r), 0.11 * r, 0.11 * r);
  p.restore();
}

void paintHole(QPainter& p, QPointF c, double r) {
  p.save();
  p.setPen(Qt::NoPen);
  // the countersink: its far (lower right) wall catches the light
  QLinearGradient dish(c - QPointF(r, r) * 0.7, c + QPointF(r, r) * 0.7);
  dish.setColorAt(0, QColor(46, 22, 6, 200));
  dish.setColorAt(0.55, QColor(96, 52, 20, 120));
  dish.setColorAt(1, QColor(255, 214, 150, 110));
  p.setBrush(dish);
  p.drawEllipse(c, r, r);

  // The bore is 74 % of the countersink's radius, with its own focal point pushed to the lower
  // right.
  const double inner = 0.74 * r;
  p.setBrush(radialGradient(c + QPointF(0.12 * r, 0.16 * r), inner * 1.05,
                            c + QPointF(0.2 * r, 0.25 * r),
                            {{0, QColor(8, 4, 2)}, {0.6, QColor(22, 11, 4)}, {1, QColor(58, 30, 12)}}));
  p.drawEllipse(c, inner, inner);

  // the drilled wall: in shade at the upper left, lit at the lower right
  QConicalGradient wall(c, 45);
  // The same colour at 0 and at 1 leaves no seam where the conical gradient starts and ends.
  wall.setColorAt(0.0, QColor(150, 92, 46, 170));
  wall.setColorAt(0.5, QColor(0, 0, 0, 120));
  wall.setColorAt(1.0, QColor(150, 92, 46, 170));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(wall), 0.09 * r));
  // The pen is centred 0.04r inside the bore's edge, so the wall ring straddles that edge.
  p.drawEllipse(c, inner - 0.04 * r, inner - 0.04 * r);

  // the sharp outer lip
  QConicalGradient lip(c, 45);
  lip.setColorAt(0.0, QColor(255, 236, 200, 150));
  lip.setColorAt(0.5, QColor(40, 18, 4, 170));
  lip.setColorAt(1.0, QColor(255, 236, 200, 150));
  p.setPen(QPen(QBrush(lip), 0.07 * r));
  p.drawEllipse(c, r - 0.035 * r, r - 0.035 * r);
  p.restore();
}

void paintMarker(QPainter& p, QPointF c, double r) {
  p.save();
  p.setPen(Qt::NoPen);
  // A pale glow wider than the marker, then a dark shadow pushed down and right, both under the
  // ring.
  softDisc(p, c, r * 1.25, QColor(255, 248, 220, 90), 0.7);
  softDisc(p, c + QPointF(0.1 * r, 0.18 * r), r * 1.05, QColor(0, 0, 0, 110), 0.8);

  const double inner = 0.55 * r;
  QPainterPath ring;
  ring.addEllipse(c, r, r);
  // Two ellipses in one path under the path's default odd-even fill leave the inner one empty, so
  // only the ring is filled.
  ring.addEllipse(c, inner, inner);
  QLinearGradient ivory(c - QPointF(r, r), c + QPointF(r, r));
  ivory.setColorAt(0, QColor(255, 253, 242));
  ivory.setColorAt(0.5, QColor(246, 236, 208));
  ivory.setColorAt(1, QColor(200, 180, 140));
  p.setBrush(ivory);
  p.drawPath(ring);

  p.setBrush(radialGradient(c + QPointF(0.06 * r, 0.1 * r), inner, c + QPointF(0.06 * r, 0.1 * r),
                            {{0, QColor(10, 5, 2)}, {0.75, QColor(26, 14, 6)}, {1, QColor(60, 34, 14)}}));
  p.drawEllipse(c, inner, inner);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 92, 54, 170), 0.07 * r));
  p.drawEllipse(c, r - 0.035 * r, r - 0.035 * r);
  p.setPen(QPen(QColor(255, 255, 255, 160), 0.06 * r));
  // Qt arc angles are in sixteenths of a degree: this arc starts at 100 degrees and runs 70
  // degrees further, a highlight across the upper left.
  p.drawArc(QRectF(c.x() - 0.78 * r, c.y() - 0.78 * r, 1.56 * r, 1.56 * r), 100 * 16, 70 * 16);
  p.restore();
}

namespace {

// A round-ended stroke along `points`, as a filled outline.
QPainterPath limb(std::initializer_list<QPointF> points, double width) {
  // Points are joined into one open polyline; the stroker then gives its round-ended outline,
  // simplified into a single outline so it can be united with other shapes.
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first)
      path.moveTo(p);
    else
      path.lineTo(p);
    first = false;
  }
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(path).simplified();
}

}  // namespace

void paintHandPointer(QPainter& p) {
  // Drawn upright, fingertips at the origin and the wrist below, then tipped over so that the
  // pinching tips sit in the corner. Forefinger and thumb meet at their tips around a gap; the
  // other fingers curl under as knuckles along the side.
  const QPainterPath forefinger = limb({{0.7, 0.3}, {4.6, 4.8}, {5.4, 11.5}}, 4.0);
  const QPainterPath thumb = limb({{-0.3, 0.9}, {-4.9, 5.4}, {-5.6, 12.5}}, 4.4);
  const QPainterPath knuckles = limb({{5.0, 14.0}, {8.0, 14.6}}, 4.4)
                                    .united(limb({{5.0, 18.2}, {8.2, 18.6}}, 4.4))
                                    .united(limb({{4.8, 22.2}, {7.6, 22.4}}, 4.2));
  QPainterPath palm;
  palm.addRoundedRect(QRectF(-7.6, 10.5, 14.6, 17.5), 5.5, 5.5);
  QPainterPath wrist;
  wrist.addRect(QRectF(-5.2, 24.0, 10.4, 20.0));
  const QPainterPath hand =
      forefinger.united(thumb).united(knuckles).united(palm).united(wrist).simplified();
  QPainterPath band;
  band.addRect(QRectF(-8, 30.5, 16, 14));
  // The cuff is the part of the hand inside a band from y 30.5 to 44.5, so it follows the wrist's
  // outline exactly.
  const QPainterPath cuff = band.intersected(hand);

  p.save();
  QPainterPath box;
  box.addRect(0, 0, 32, 32);
  // The clip keeps the rotated wrist within the 32x32 box; rotate(-45) turns the upright pose's
  // downward direction toward the lower right, so the wrist runs toward that corner while the tips
  // stay near (1.5, 1.5).
  p.setClipPath(box);
  p.translate(1.5, 1.5);
  p.rotate(-45);
  QLinearGradient glove(QPointF(-6, 0), QPointF(8, 0));
  glove.setColorAt(0, QColor(255, 255, 255));
  glove.setColorAt(1, QColor(206, 208, 220));
  p.setPen(Qt::NoPen);
  p.setBrush(glove);
  p.drawPath(hand);
  p.setBrush(QColor(40, 90, 200));
  p.drawPath(cuff);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(130, 130, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.6, 16.2), QPointF(7.0, 16.5));  // between the knuckles
  p.drawLine(QPointF(3.6, 20.3), QPointF(6.8, 20.5));
  p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The outline is stroked last, over the glove and cuff fills, followed by the cuff's top edge.
  p.drawPath(hand);
  p.drawLine(QPointF(-5.2, 30.5), QPointF(5.2, 30.5));
  p.restore();
}

void paintArrowPointer(QPainter& p) {
  QPainterPath arrow;
  // Corners lie on half pixels, so at 1x the one-pixel outline is centred on whole pixel rows and
  // columns.
  arrow.moveTo(0.5, 0.5);
  arrow.lineTo(0.5, 13.0);
  arrow.lineTo(3.6, 10.0);
  arrow.lineTo(6.0, 15.2);
  arrow.lineTo(8.2, 14.2);
  arrow.lineTo(5.9, 9.2);
  arrow.lineTo(10.2, 9.2);
  arrow.closeSubpath();
  p.save();
  p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
  p.restore();
}

// Rows hold 5, 4, 3, 2 and 1 holes, each row set half a spacing further right and one rowStep
// lower: hole 5 is first + (0.5 spacing, rowStep), and hole 14, the tip, is first + (2 spacing, 4
// rowStep).
std::array<QPointF, 15> triangleHoles(QPointF first, double spacing, double rowStep) {
  std::array<QPointF, 15> out;
  int i = 0;
  for (int row = 0; row < 5; ++row)
    for (int place = 0; place < 5 - row; ++place)
      out[i++] = first + QPointF((place + row * 0.5) * spacing, row * rowStep);
  return out;
}

}  // namespace trelk::art

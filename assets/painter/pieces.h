// SPDX-License-Identifier: GPL-3.0-or-later
// The small things every picture shares: pegs, drilled holes, the landing marker, pointers.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRadialGradient>

#include <array>
#include <initializer_list>

#include "catalogue/catalogue.h"

class QPainter;

namespace trelk::art {

// A painted peg's base colour, as the catalogue gives it.
inline QColor baseOf(const catalogue::PegColour& colour) {
  return QColor(colour.paint.red, colour.paint.green, colour.paint.blue);
}

// The colour of the pegs the windows' pictures show.
inline const QColor kOrange = baseOf(catalogue::kPegColours[1]);

struct GradientStop {
  double at;
  QColor colour;
};

// A radial gradient around `centre`, its brightest point at `focal`.
QRadialGradient radialGradient(QPointF centre, double radius, QPointF focal,
                               std::initializer_list<GradientStop> stops);

// A glossy round peg seen from above, with its soft shadow falling to the lower right; `lift`
// scales how far the shadow falls.
void paintPeg(QPainter& p, QPointF centre, double radius, QColor base, double lift = 1.0);

// A countersunk hole drilled into the wood; `radius` is the countersink's.
void paintHole(QPainter& p, QPointF centre, double radius);

// The landing marker: a pale ring around a dark hole.
void paintMarker(QPainter& p, QPointF centre, double radius);

// Pointers with their hot spot at (0, 0), drawn into a 32x32 logical box.
void paintHandPointer(QPainter& p);
void paintArrowPointer(QPainter& p);

// Centres of the 15 holes of an evenly drilled triangle, in board index order: the first hole's
// centre, the spacing within a row and the step from row to row.
std::array<QPointF, 15> triangleHoles(QPointF firstHole, double spacing, double rowStep);

}  // namespace trelk::art

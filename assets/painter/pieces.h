// SPDX-License-Identifier: GPL-3.0-or-later
// The small things every picture shares: pegs, drilled holes, the landing marker, pointers.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRadialGradient>

#include <array>
#include <initializer_list>

class QPainter;

namespace trelk::art {

struct PegColour {
  const char* name;  // as in the picture names: "red", "orange", ...
  QColor base;
};

// In pegcolor order 1..5.
inline const std::array<PegColour, 5> kPegColours{{
    {"red", QColor(218, 30, 26)},
    {"orange", QColor(248, 130, 14)},
    {"purple", QColor(170, 34, 176)},
    {"blue", QColor(28, 70, 226)},
    {"green", QColor(24, 172, 42)},
}};
inline const QColor kOrange = kPegColours[1].base;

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

// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' own unit and shapes: twips, 1/1440 inch, 15 to a pixel at 96 dpi.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace trelk::layout {

inline constexpr int kTwipsPerPixel = 15;

// Device-independent pixels, rounded to the nearest.
constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }

struct Point {
  int left, top;
};

struct Size {
  int width, height;
};

struct Rect {
  int left, top, width, height;
  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The design's usual text size, in points (1/72 inch): the windows' captions and action labels.
inline constexpr double kTextPoints = 9.75;

// A text's box and the size of its letters in points. `room`: how many twips wider than the box
// a longer word may run before it shrinks, where the art leaves room for it: to the right of a
// text set from the left, half on each side of a centred one.
struct Text : Rect {
  double points = kTextPoints;
  int room = 0;
};

// A white label over its black shadow copy: the same size, placed at `shadow`.
struct Shadowed {
  Text white;
  Point shadow;
  constexpr Rect shadowRect() const { return {shadow.left, shadow.top, white.width, white.height}; }
};

// The smallest rectangle holding all of `rects`, a range of Rect. REQUIRES: rects is not empty.
template <class Rects>
constexpr Rect bounds(const Rects& rects) {
  const Rect& first = *std::begin(rects);
  int left = first.left, top = first.top, right = first.right(), bottom = first.bottom();
  for (const Rect& r : rects) {
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right());
    bottom = std::max(bottom, r.bottom());
  }
  return {left, top, right - left, bottom - top};
}

constexpr Rect bounds(std::initializer_list<Rect> rects) { return bounds<std::initializer_list<Rect>>(rects); }

// A label and its shadow copy together.
constexpr Rect bounds(const Shadowed& label) { return bounds({label.white, label.shadowRect()}); }

}  // namespace trelk::layout

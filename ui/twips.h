// Sizes and places in the windows' own unit: 1/1440 inch, 15 twips to a pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace trelk {

inline constexpr int kTwipsPerPixel = 15;

// Device-independent pixels, rounded to the nearest.
constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
constexpr QRect twipRect(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}
constexpr QSize twipSize(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The joiner's bench: wood, relief, shadows, lettering and window outlines for every picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QSize>

#include <algorithm>

#include <cstdint>
#include <functional>
#include <vector>

#include "layout/windows.h"

class QPainter;

namespace trelk::art {

// xorshift32. Every grain and crumb comes from a fixed seed, so a build repaints the same bytes.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
  std::uint32_t next();
  double uniform();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint32_t state_;
};

// Smooth value noise in [0, 1) and its fractal sum; the same (x, y, seed) always gives the same.
float valueNoise(double x, double y, std::uint32_t seed);
float fractalNoise(double x, double y, std::uint32_t seed, int octaves);

// One float per device pixel over `rect` (device pixels): coverage, height or shadow. Zero
// everywhere outside it.
struct Field {
  QRect rect;
  std::vector<float> v;

  Field() = default;
  explicit Field(QRect r, float fill = 0.0f)
      : rect(r), v(std::size_t(std::max(0, r.width())) * std::max(0, r.height()), fill) {}
  float at(int x, int y) const {
    return rect.contains(x, y) ? v[std::size_t(y - rect.top()) * rect.width() + (x - rect.left())]
                               : 0.0f;
  }
  float& ref(int x, int y) {
    return v[std::size_t(y - rect.top()) * rect.width() + (x - rect.left())];
  }
};

// Gaussian-like blur (three box passes), radius in device pixels; the field grows to hold the
// spread, within `limit`.
Field blurred(const Field& f, double radius, QRect limit);

struct WoodTone {
  QColor light;  // early wood
  QColor dark;   // late wood, the rings
  double ringsPerPixel = 0.16;
};
inline const WoodTone kOak{QColor(222, 164, 98), QColor(150, 86, 38), 0.15};
inline const WoodTone kHoney{QColor(236, 188, 122), QColor(176, 110, 52), 0.13};
inline const WoodTone kWalnut{QColor(150, 90, 50), QColor(78, 42, 20), 0.19};

inline const QColor kRim(54, 30, 14);  // the dark edge every outline is finished against

// A picture being painted: transparent, premultiplied, `scale` device pixels per logical pixel.
// All geometry is given in logical (1x) pixels; fields are in device pixels.
class Canvas {
 public:
  Canvas(QSize logical, int scale);

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  int scale() const { return scale_; }
  QSize deviceSize() const { return image_.size(); }

  // Paints with a painter already scaled to logical pixels, antialiased.
  void paint(const std::function<void(QPainter&)>& draw);

  Field coverage(const QPainterPath& path) const;
  // 1 - `inside`, over its rect grown by `margin` logical pixels: what surrounds a shape.
  Field outside(const Field& inside, double margin) const;

  // Wood of one tone and seed, grain running at `angle` degrees, covering `area` (logical
  // pixels; the whole canvas when empty). Its offset() is where it lies, in device pixels.
  QImage wood(const WoodTone& tone, std::uint32_t seed, double angle, QRectF area = {}) const;

  // Fills `path` with `texture`, unscaled, laid at the texture's offset().
  void fillTexture(const QPainterPath& path, const QImage& texture);

  // Light from the upper left over `where`: a bevel `width` logical pixels wide follows the
  // edges of `shape`; raised when `strength` > 0, sunken when < 0.
  void emboss(const Field& where, const Field& shape, double width, double strength);

  // A soft shadow of `caster`, shifted by `offset` logical pixels, darkening what is painted
  // (only within `onto` when given).
  void castShadow(const Field& caster, QPointF offset, double blur, double opacity,
                  const Field* onto = nullptr);

  // A raised wooden piece: its shadow falls on what lies beneath, then grain and bevel.
  void woodPiece(const QPainterPath& path, const WoodTone& tone, std::uint32_t seed, double angle,
                 double bevel, double shadow = 3.0);

 private:
  QImage image_;
  int scale_;
};

// The lettering face (lettering::font); the painter stops if the font is not the one asked for,
// since another face would paint other bytes.
QFont letteringFont(const QString& family, double pixelSize, bool bold, bool italic = false);

// Letters over the soft black shadow every label of the game casts (lettering::castShadow);
// `text` is a lettering::outline.
void paintShadowedText(Canvas& canvas, const QPainterPath& text, QColor colour = Qt::white);

// A shaped window's picture: every transparent pixel becomes layout::kOutsideGreen and every
// other one opaque, its antialiased edge blended against `rim`, never against green. Crumbs of
// fewer than 8 pixels cut off from the outline are dropped.
QImage finishShaped(const QImage& premultiplied, QColor rim = kRim);
// A rectangular picture: opaque, edges blended against `back`.
QImage finishOpaque(const QImage& premultiplied, QColor back = kRim);

// Counts the 4-connected regions of non-green pixels.
int outlineRegions(const QImage& image);

}  // namespace trelk::art

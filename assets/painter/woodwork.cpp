// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/painter/woodwork.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "lettering/lettering.h"

namespace trelk::art {

// Advances state_ by one 32-bit xorshift step (shifts 13, 17 and 5) and returns the new state, so
// a given seed always yields the same sequence.
std::uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1) in steps of 1/16777216; the
// largest possible result is 16777215/16777216, just under 1.
double Rng::uniform() { return (next() >> 8) / 16777216.0; }

namespace {

// Mixes the seed and an integer lattice point into a float in [0, 1) from the top 24 bits of the
// hash; the same inputs always give the same value, which keeps every noise pattern repeatable per
// seed.
float hashed(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9e3779b1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

// Cubic ease 3t² − 2t³ with zero slope at 0 and 1, so interpolated noise has no visible creases at
// cell edges; for example, t = 0.25 gives 0.15625 and t = 0.5 gives 0.5.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Maps x from [a, b] onto [0, 1], clamps it, then eases it: x ≤ a gives 0 and x ≥ b gives 1; a
// must differ from b.
double smoothstep(double a, double b, double x) {
  return smooth(std::clamp((x - a) / (b - a), 0.0, 1.0));
}

// Rounded linear blend of two channel values, for example mix(100, 200, 0.25) = 125.
int mix(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

}  // namespace

// Bilinear blend of the hashed values at the four lattice corners around (x, y), weighted by eased
// fractions, so the result stays in [0, 1); flooring before the cast sends negative coordinates to
// the lower cell, for example x = −0.3 uses cell −1 with fraction 0.7.
float valueNoise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double a = hashed(ix, iy, seed);
  const double b = hashed(ix + 1, iy, seed);
  const double c = hashed(ix, iy + 1, seed);
  const double d = hashed(ix + 1, iy + 1, seed);
  return static_cast<float>((a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty);
}

// Sums octaves of value noise, each with half the previous amplitude, 2.03 times the frequency and
// its own seed; dividing by the summed weights (1.75 for three octaves) keeps the result in [0,
// 1). octaves must be at least 1, or the division is 0/0.
float fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0;
  double weight = 0;
  double amplitude = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 7919u);
    weight += amplitude;
    amplitude *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  return static_cast<float>(sum / weight);
}

// Copies f into a rectangle grown by three times the rounded radius on every side and clipped to
// limit, so the blur can spread past the shape's own bounds; radius 2.4 rounds to 2 and adds 6
// pixels on each side.
Field blurred(const Field& f, double radius, QRect limit) {
  const int r = static_cast<int>(std::lround(radius));
  const QRect grown = f.rect.adjusted(-3 * r, -3 * r, 3 * r, 3 * r).intersected(limit);
  Field a(grown);
  for (int y = grown.top(); y <= grown.bottom(); ++y)
    for (int x = grown.left(); x <= grown.right(); ++x) a.ref(x, y) = f.at(x, y);
  lettering::blur(a.v, grown.width(), grown.height(), r);
  return a;
}

// The backing image is the logical size times scale and starts fully transparent, so 320×200 at
// scale 2 is 640×400 device pixels.
Canvas::Canvas(QSize logical, int scale)
    : image_(logical * scale, QImage::Format_ARGB32_Premultiplied), scale_(scale) {
  image_.fill(Qt::transparent);
}

// Lets callers draw in logical coordinates; the painter is scaled to device pixels and ends when
// draw returns.
void Canvas::paint(const std::function<void(QPainter&)>& draw) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(scale_, scale_);
  draw(p);
}

// Rasterises the path into a mask covering its scaled bounding box, padded by 2 pixels for
// antialiasing and clipped to the image; the result holds each device pixel's coverage from 0 to
// 1, and an off-image path yields an empty field.
Field Canvas::coverage(const QPainterPath& path) const {
  const QRectF b = path.boundingRect();
  const QRect rect = QRectF(b.topLeft() * scale_, b.size() * scale_)
                         .toAlignedRect()
                         .adjusted(-2, -2, 2, 2)
                         .intersected(image_.rect());
  Field f(rect);
  if (rect.isEmpty()) return f;
  QImage mask(rect.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-rect.left(), -rect.top());
    p.scale(scale_, scale_);
    p.fillPath(path, Qt::white);
  }
  for (int y = 0; y < rect.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < rect.width(); ++x)
      f.v[std::size_t(y) * rect.width() + x] = qAlpha(line[x]) / 255.0f;
  }
  return f;
}

// Inverse coverage over inside's rectangle, grown by the margin rounded up to device pixels and
// clipped to the image; margin 1.2 at scale 2 grows it by 3 pixels.
Field Canvas::outside(const Field& inside, double margin) const {
  const int m = static_cast<int>(std::ceil(margin * scale_));
  const QRect rect = inside.rect.adjusted(-m, -m, m, m).intersected(image_.rect());
  Field f(rect);
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) f.ref(x, y) = 1.0f - inside.at(x, y);
  return f;
}

// Builds an opaque grain texture for the whole image or, when area is given, for area in device
// pixels padded by 1; the offset records where it sits so fillTexture can place it.
QImage Canvas::wood(const WoodTone& tone, std::uint32_t seed, double angle, QRectF area) const {
  QRect device = image_.rect();
  if (!area.isEmpty()) {
    const QRectF d(area.topLeft() * scale_, area.size() * scale_);
    device = d.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image_.rect());
  }
  QImage img(device.size(), QImage::Format_ARGB32_Premultiplied);
  img.setOffset(device.topLeft());
  const double rad = angle * std::numbers::pi / 180.0;
  const double c = std::cos(rad);
  const double s = std::sin(rad);
  // Seed-drawn offsets shift the grain, so pieces with different seeds show different parts of the
  // pattern.
  Rng rng(seed);
  const double ou = rng.range(0, 500);
  const double ov = rng.range(0, 500);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Samples at pixel centres in logical units, rotated by angle so that u runs along the
      // grain.
      const double lx = (device.left() + x + 0.5) / scale_;
      const double ly = (device.top() + y + 0.5) / scale_;
      const double u = lx * c + ly * s + ou;  // along the grain
      const double v = -lx * s + ly * c + ov;  // across it
      const double warp = fractalNoise(u * 0.007, v * 0.03, seed, 3);
      const double drift = fractalNoise(u * 0.0025, v * 0.011, seed + 1, 2);
      // t counts growth rings across the grain, spaced by ringsPerPixel and bent by the two noise
      // fields; ring is its fractional part.
      const double t = v * tone.ringsPerPixel + warp * 5.5 + drift * 8.0;
      const double ring = t - std::floor(t);
      // The dark latewood band rises over 0.5–0.88 of each ring and fades out by 1.0; at ring =
      // 0.95 the rise is 1 and the fade factor is 1 − 0.5, giving 0.5.
      const double late = smoothstep(0.5, 0.88, ring) * (1.0 - smoothstep(0.9, 1.0, ring));
      const double fibre = valueNoise(u * 0.05, v * 0.55, seed + 2) - 0.5;
      const double cloud = fractalNoise(u * 0.012, v * 0.03, seed + 3, 2) - 0.5;
      // Adds rare dark specks wherever the fine noise exceeds 0.965.
      const double fleck = valueNoise(u * 0.5, v * 1.6, seed + 4) > 0.965 ? 0.18 : 0.0;
      // k runs from light (0) to dark (1); the 0.18 base tints even clear wood slightly dark.
      const double k = std::clamp(0.18 + 0.5 * late + 0.22 * fibre + 0.4 * cloud + fleck, 0.0, 1.0);
      line[x] = qRgb(mix(tone.light.red(), tone.dark.red(), k),
                     mix(tone.light.green(), tone.dark.green(), k),
                     mix(tone.light.blue(), tone.dark.blue(), k));
    }
  }
  return img;
}

// The brush transform shifts the texture by its device offset and then scales by 1/scale, so each
// texel lands on the device pixel that wood sampled for it.
void Canvas::fillTexture(const QPainterPath& path, const QImage& texture) {
  paint([&](QPainter& p) {
    QBrush brush(texture);
    QTransform t = QTransform::fromScale(1.0 / scale_, 1.0 / scale_);
    t.translate(texture.offset().x(), texture.offset().y());
    brush.setTransform(t);
    p.fillPath(path, brush);
  });
}

// Treats the blurred shape as a height map (sigma is half the width in device pixels, at least
// 0.5), takes central-difference slopes and lights them from direction (0.6, 0.8); the result is
// weighted by where.
void Canvas::emboss(const Field& where, const Field& shape, double width, double strength) {
  const double sigma = std::max(0.5, width * scale_ / 2.0);
  const Field h = blurred(shape, sigma, image_.rect());
  const double gain = sigma * 2.5 * strength;
  const double lx = 0.6;
  const double ly = 0.8;
  const QRect area = where.rect.intersected(h.rect);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const float w = where.at(x, y);
      if (w <= 0.0f) continue;
      const double gx = (h.at(x + 1, y) - h.at(x - 1, y)) / 2.0;
      const double gy = (h.at(x, y + 1) - h.at(x, y - 1)) / 2.0;
      const double amount = std::clamp((lx * gx + ly * gy) * gain, -1.0, 1.0) * w;
      const QRgb px = line[x];
      const int a = qAlpha(px);
      int r = qRed(px);
      int g = qGreen(px);
      int b = qBlue(px);
      // Lit slopes blend toward a warm highlight scaled by alpha, which keeps the pixel validly
      // premultiplied; shaded slopes are darkened by up to 80 %, so amount −0.5 multiplies the
      // colour by 0.6.
      if (amount > 0) {
        const double t = amount * 0.8;
        r = mix(r, 255 * a / 255, t);
        g = mix(g, 244 * a / 255, t);
        b = mix(b, 214 * a / 255, t);
      } else {
        const double f = 1.0 + amount * 0.8;
        r = static_cast<int>(r * f);
        g = static_cast<int>(g * f);
        b = static_cast<int>(b * f);
      }
      line[x] = qRgba(r, g, b, a);
    }
  }
}

// Shifts the caster by the offset rounded to device pixels and blurs it, then darkens RGB by
// opacity × shadow × onto; alpha is untouched, so the shadow shows only on pixels already painted.
void Canvas::castShadow(const Field& caster, QPointF offset, double blur, double opacity,
                        const Field* onto) {
  Field shifted = caster;
  shifted.rect.translate(static_cast<int>(std::lround(offset.x() * scale_)),
                         static_cast<int>(std::lround(offset.y() * scale_)));
  const Field s = blurred(shifted, blur * scale_, image_.rect());
  QRect area = s.rect;
  if (onto != nullptr) area = area.intersected(onto->rect);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      // With opacity 0.6 under full shadow, colours keep 0.4 of their value.
      const double f = 1.0 - opacity * s.at(x, y) * (onto != nullptr ? onto->at(x, y) : 1.0f);
      const QRgb px = line[x];
      line[x] = qRgba(static_cast<int>(qRed(px) * f), static_cast<int>(qGreen(px) * f),
                      static_cast<int>(qBlue(px) * f), qAlpha(px));
    }
  }
}

// Order matters: the shadow falls on what is already beneath, then the texture covers the piece,
// then its own coverage bevels its edges, and the rim goes on last; clipping to the path leaves
// only the inner half of the 1.6 pen visible.
void Canvas::woodPiece(const QPainterPath& path, const WoodTone& tone, std::uint32_t seed,
                       double angle, double bevel, double shadow) {
  const Field m = coverage(path);
  if (shadow > 0) castShadow(m, QPointF(shadow * 0.5, shadow), shadow, 0.6);
  fillTexture(path, wood(tone, seed, angle, path.boundingRect()));
  emboss(m, m, bevel, 1.0);
  paint([&](QPainter& p) {
    p.setClipPath(path);
    QColor edge = kRim;
    edge.setAlpha(150);
    p.strokePath(path, QPen(edge, 1.6));
  });
}

// Exits with status 2 if the resolved family differs from the requested one, so nothing is painted
// with a substitute font.
QFont letteringFont(const QString& family, double pixelSize, bool bold, bool italic) {
  const QFont font = lettering::font(family, pixelSize, bold, italic);
  const QFontInfo info(font);
  if (info.family() != family) {
    std::fprintf(stderr, "painter: the font \"%s\" is missing (got \"%s\"); install it first\n",
                 qPrintable(family), qPrintable(info.family()));
    std::exit(2);
  }
  return font;
}

// Casts the shadow first so the fill covers it.
void paintShadowedText(Canvas& canvas, const QPainterPath& text, QColor colour) {
  lettering::castShadow(canvas.image(), text, canvas.scale());
  canvas.paint([&](QPainter& p) { p.fillPath(text, colour); });
}

namespace {

// Labels the 4-connected non-green regions; returns each pixel's region and the region sizes.
std::vector<int> regionsOf(const QImage& img, std::vector<int>& sizes) {
  const int w = img.width();
  const int h = img.height();
  std::vector<QRgb> px(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[std::size_t(y) * w + x] = img.pixel(x, y) | 0xff000000u;
  std::vector<int> label(std::size_t(w) * h, -1);
  std::vector<int> stack;
  // Iterative flood fill from each unlabelled pixel; regions are numbered in scan order, and green
  // pixels stay labelled −1.
  for (int start = 0; start < w * h; ++start) {
    if (label[start] >= 0 || px[start] == layout::kOutsideGreen) continue;
    const int id = static_cast<int>(sizes.size());
    sizes.push_back(0);
    stack.push_back(start);
    label[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      ++sizes[id];
      const int x = i % w;
      const int y = i / w;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
        const int j = n[1] * w + n[0];
        if (label[j] >= 0 || px[j] == layout::kOutsideGreen) continue;
        label[j] = id;
        stack.push_back(j);
      }
    }
  }
  return label;
}

// Composites a premultiplied pixel over an opaque colour as colour + back × (1 − alpha); alpha 0
// yields back and alpha 255 yields px.
QRgb overBackground(QRgb px, QColor back) {
  const int a = qAlpha(px);
  return qRgb(qRed(px) + back.red() * (255 - a) / 255, qGreen(px) + back.green() * (255 - a) / 255,
              qBlue(px) + back.blue() * (255 - a) / 255);
}

}  // namespace

// Fully transparent pixels become the key green and the rest are composited over rim; any visible
// pixel that happens to equal the key is nudged so it is not keyed out.
QImage finishShaped(const QImage& premultiplied, QColor rim) {
  QImage out(premultiplied.size(), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb px = qAlpha(in[x]) == 0 ? layout::kOutsideGreen : overBackground(in[x], rim);
      if (qAlpha(in[x]) != 0 && px == layout::kOutsideGreen) px = qRgb(8, 240, 8);  // a green peg's gleam
      line[x] = px;
    }
  }
  std::vector<int> sizes;
  const std::vector<int> label = regionsOf(out, sizes);
  // Non-green regions smaller than 8 pixels are turned to key green, removing stray specks.
  for (int i = 0; i < out.width() * out.height(); ++i)
    if (label[i] >= 0 && sizes[label[i]] < 8) out.setPixel(i % out.width(), i / out.width(), layout::kOutsideGreen);
  return out;
}

// Composites every pixel over back with no keying, giving a fully opaque image.
QImage finishOpaque(const QImage& premultiplied, QColor back) {
  QImage out(premultiplied.size(), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = overBackground(in[x], back);
  }
  return out;
}

// Counts the 4-connected non-green regions; the labels themselves are discarded.
int outlineRegions(const QImage& image) {
  std::vector<int> sizes;
  regionsOf(image, sizes);
  return static_cast<int>(sizes.size());
}

}  // namespace trelk::art

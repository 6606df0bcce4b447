// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/caption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace trelk {

namespace {

// The shadow of the painter's labels, in logical pixels: its offset, blur and depth.
constexpr double kShadowX = 1.0;
constexpr double kShadowY = 1.3;
constexpr double kShadowBlur = 0.9;
constexpr double kShadowDepth = 0.85;

QFont letteringFont(const CaptionStyle& style) {
  QFont font(QString::fromLatin1(style.family));
  font.setPixelSize(style.pixelSize);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  return font;
}

// The outline of the lines, set as a block in `box` (logical pixels).
QPainterPath outline(const QString& text, const QFont& font, QRectF box, Qt::Alignment align) {
  const QFontMetricsF fm(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  const double lineHeight = fm.lineSpacing();
  const double total = fm.ascent() + fm.descent() + lineHeight * static_cast<double>(lines.size() - 1);
  double top = box.top();
  if (align & Qt::AlignVCenter) top = box.center().y() - total / 2;
  if (align & Qt::AlignBottom) top = box.bottom() - total;
  QPainterPath path;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double w = fm.horizontalAdvance(lines[i]);
    double x = box.left();
    if (align & Qt::AlignHCenter) x = box.center().x() - w / 2;
    if (align & Qt::AlignRight) x = box.right() - w;
    path.addText(QPointF(x, top + fm.ascent() + lineHeight * static_cast<double>(i)), font, lines[i]);
  }
  return path;
}

// One pass of a box blur of radius r along the rows or the columns of a w x h field.
void boxPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, int r, bool rows) {
  const int n = rows ? w : h;
  const int lines = rows ? h : w;
  std::vector<double> sum(static_cast<std::size_t>(n) + 1);
  const double norm = 1.0 / (2 * r + 1);
  const auto at = [&](int line, int i) { return rows ? std::size_t(line) * w + i : std::size_t(i) * w + line; };
  for (int line = 0; line < lines; ++line) {
    sum[0] = 0;
    for (int i = 0; i < n; ++i) sum[i + 1] = sum[i] + in[at(line, i)];
    for (int i = 0; i < n; ++i) {
      const int lo = std::max(i - r, 0);
      const int hi = std::min(i + r, n - 1);
      out[at(line, i)] = static_cast<float>((sum[hi + 1] - sum[lo]) * norm);
    }
  }
}

// Darkens `image` under the blurred coverage of `path`, moved by the shadow's offset.
void castShadow(QImage& image, const QPainterPath& path, int scale) {
  const int r = static_cast<int>(std::lround(kShadowBlur * scale));
  const QPoint offset(static_cast<int>(std::lround(kShadowX * scale)), static_cast<int>(std::lround(kShadowY * scale)));
  const QRectF b = path.boundingRect();
  const QRect letters = QRectF(b.topLeft() * scale, b.size() * scale).toAlignedRect().adjusted(-2, -2, 2, 2);
  // The letters' coverage, shifted and grown by the blur's reach.
  const QRect area = letters.translated(offset).adjusted(-3 * r, -3 * r, 3 * r, 3 * r).intersected(image.rect());
  if (area.isEmpty()) return;
  QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(offset - area.topLeft());
    p.scale(scale, scale);
    p.fillPath(path, Qt::white);
  }
  const int w = area.width();
  const int h = area.height();
  std::vector<float> a(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = qAlpha(line[x]) / 255.0f;
  }
  if (r >= 1) {
    std::vector<float> tmp(a.size());
    for (int pass = 0; pass < 3; ++pass) {
      boxPass(a, tmp, w, h, r, true);
      boxPass(tmp, a, w, h, r, false);
    }
  }
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(area.top() + y));
    for (int x = 0; x < w; ++x) {
      const double f = 1.0 - kShadowDepth * a[std::size_t(y) * w + x];
      QRgb& px = line[area.left() + x];
      px = qRgba(static_cast<int>(qRed(px) * f), static_cast<int>(qGreen(px) * f), static_cast<int>(qBlue(px) * f),
                 qAlpha(px));
    }
  }
}

}  // namespace

void drawCaption(QImage& picture, const QString& text, const CaptionStyle& style, const layout::Rect& box) {
  if (picture.format() != QImage::Format_ARGB32_Premultiplied)
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int scale = std::max(1, static_cast<int>(std::lround(picture.devicePixelRatio())));
  constexpr double kTwip = 1.0 / layout::kTwipsPerPixel;
  const QRectF place(box.left * kTwip, box.top * kTwip, box.width * kTwip, box.height * kTwip);
  const QPainterPath path = outline(text, letteringFont(style), place, style.align);
  const qreal ratio = picture.devicePixelRatio();
  picture.setDevicePixelRatio(1);  // device pixels below, scaled by hand as the painter does
  if (style.shadow) castShadow(picture, path, scale);
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    p.fillPath(path, style.colour);
  }
  picture.setDevicePixelRatio(ratio);
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettering/lettering.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace trelk::lettering {

namespace {

// One pass of a box of radius r along the rows (or the columns) of `in` into `out`.
void boxPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, int r, bool rows) {
  const int n = rows ? w : h;
  const int lines = rows ? h : w;
  std::vector<double> sum(static_cast<std::size_t>(n) + 1);
  // The divisor is the full width 2r+1 even where the window is clipped at an edge, so values near
  // the edges come out lower: with r=1 on a line of ones, the first sample sums 2 values and gives
  // 2/3.
  const double norm = 1.0 / (2 * r + 1);
  // Maps a line and a position along it to the row-major index, so one loop serves both rows and
  // columns.
  const auto at = [&](int line, int i) { return rows ? std::size_t(line) * w + i : std::size_t(i) * w + line; };
  for (int line = 0; line < lines; ++line) {
    sum[0] = 0;
    // Running sums: sum[i] holds the first i samples of the line, so any window's total is one
    // subtraction.
    for (int i = 0; i < n; ++i) sum[i + 1] = sum[i] + in[at(line, i)];
    for (int i = 0; i < n; ++i) {
      // The window is clamped to the line: with r=2, n=10 and i=0 it spans 0..2 and takes
      // sum[3]-sum[0].
      const int lo = std::max(i - r, 0);
      const int hi = std::min(i + r, n - 1);
      out[at(line, i)] = static_cast<float>((sum[hi + 1] - sum[lo]) * norm);
    }
  }
}

}  // namespace

QFont font(const QString& family, double pixelSize, bool bold, bool italic) {
  QFont font(family);
  // std::lround rounds halves away from zero, so 12.5 becomes 13.
  font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  return font;
}

QPainterPath outline(const QString& text, const QFont& font, QRectF box, Qt::Alignment align) {
  const QFontMetricsF fm(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  const double lineHeight = fm.lineSpacing();
  // The block is one line's ascent plus descent, and one line spacing for each further line: three
  // lines give ascent+descent+2*lineSpacing.
  const double total = fm.ascent() + fm.descent() + lineHeight * static_cast<double>(lines.size() - 1);
  double top = box.top();
  // The top edge of the box is the default; AlignBottom is tested last, so it wins if both
  // vertical flags are set.
  if (align & Qt::AlignVCenter) top = box.center().y() - total / 2;
  if (align & Qt::AlignBottom) top = box.bottom() - total;
  QPainterPath path;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double w = fm.horizontalAdvance(lines[i]);
    double x = box.left();
    // Each line is placed by its own advance, so lines of different widths are centred or
    // right-aligned one by one.
    if (align & Qt::AlignHCenter) x = box.center().x() - w / 2;
    if (align & Qt::AlignRight) x = box.right() - w;
    // addText takes a baseline point, so the first baseline sits an ascent below the block's top.
    path.addText(QPointF(x, top + fm.ascent() + lineHeight * static_cast<double>(i)), font, lines[i]);
  }
  return path;
}

void blur(std::vector<float>& field, int width, int height, int radius) {
  if (radius < 1) return;
  std::vector<float> across(field.size());
  // Each pass blurs the rows into `across` and the columns back into `field`, so the result ends
  // up in `field`.
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(field, across, width, height, radius, true);
    boxPass(across, field, width, height, radius, false);
  }
}

void castShadow(QImage& image, const QPainterPath& path, int scale) {
  // The shadow is converted to device pixels: at scale 2 the blur gives r=lround(1.8)=2 and the
  // offset is (2, 3).
  const int r = static_cast<int>(std::lround(kShadow.blur * scale));
  const QPoint offset(static_cast<int>(std::lround(kShadow.right * scale)),
                      static_cast<int>(std::lround(kShadow.down * scale)));
  const QRectF b = path.boundingRect();
  // The path's bounds in device pixels, widened by 2 pixels on each side for antialiased edges.
  const QRect letters = QRectF(b.topLeft() * scale, b.size() * scale).toAlignedRect().adjusted(-2, -2, 2, 2);
  // The letters' coverage, moved and grown by the blur's reach.
  const QRect area = letters.translated(offset).adjusted(-3 * r, -3 * r, 3 * r, 3 * r).intersected(image.rect());
  if (area.isEmpty()) return;
  QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    // Path coordinates are scaled to device pixels, then shifted so that the area's top-left
    // corner is the mask's origin.
    p.translate(offset - area.topLeft());
    p.scale(scale, scale);
    p.fillPath(path, Qt::white);
  }
  const int w = area.width();
  const int h = area.height();
  std::vector<float> cover(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < w; ++x) cover[std::size_t(y) * w + x] = qAlpha(line[x]) / 255.0f;
  }
  blur(cover, w, h, r);
  for (int y = 0; y < h; ++y) {
    // Since `area` was cut to image.rect(), each row and column read here lies inside the image.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(area.top() + y));
    for (int x = 0; x < w; ++x) {
      // Full coverage keeps 1-0.85=0.15 of each colour channel, and zero coverage leaves the pixel
      // as it is.
      const double f = 1.0 - kShadow.depth * cover[std::size_t(y) * w + x];
      QRgb& px = line[area.left() + x];
      px = qRgba(static_cast<int>(qRed(px) * f), static_cast<int>(qGreen(px) * f), static_cast<int>(qBlue(px) * f),
                 qAlpha(px));
    }
  }
}

}  // namespace trelk::lettering

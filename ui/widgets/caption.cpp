// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/caption.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "lettering/lettering.h"

namespace trelk {

void drawCaption(QImage& picture, const QString& text, const CaptionStyle& style, const layout::Rect& box) {
  if (picture.format() != QImage::Format_ARGB32_Premultiplied)
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Whole device pixels per logical pixel, never below 1: a ratio of 2 gives 2, and a ratio of 1.4
  // rounds to 1.
  const int scale = std::max(1, static_cast<int>(std::lround(picture.devicePixelRatio())));
  constexpr double kTwip = 1.0 / layout::kTwipsPerPixel;
  // The box goes from twips to logical pixels, so a left of 1500 twips becomes 100 pixels.
  const QRectF place(box.left * kTwip, box.top * kTwip, box.width * kTwip, box.height * kTwip);
  const QFont font = lettering::font(QString::fromLatin1(style.family), style.pixelSize, style.bold, style.italic);
  const QPainterPath path = lettering::outline(text, font, place, style.align);
  const qreal ratio = picture.devicePixelRatio();
  // Drawing at ratio 1 lets the shadow and the fill both use `scale` explicitly.
  picture.setDevicePixelRatio(1);  // device pixels below, scaled by hand as the painter does
  if (style.shadow) lettering::castShadow(picture, path, scale);
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The outline is in logical pixels, and scaling puts it on device pixels with the same factor
    // the shadow used.
    p.scale(scale, scale);
    p.fillPath(path, style.colour);
  }
  // Restored so the caller's picture keeps its logical size.
  picture.setDevicePixelRatio(ratio);
}

}  // namespace trelk

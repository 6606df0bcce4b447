// SPDX-License-Identifier: GPL-3.0-or-later
// How the game letters words onto its pictures: the face as it is set, the glyphs' outlines,
// and the soft black shadow a label casts. The painter letters the art with it at build time
// and the windows their captions at run time, so both give the same pixels. Qt's GUI only.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <vector>

namespace trelk::lettering {

// `family` at `pixelSize` logical pixels (rounded to whole ones), unhinted and kerned: hinting
// would fit the glyphs to each screen's pixels, and a picture painted once must not depend on it.
QFont font(const QString& family, double pixelSize, bool bold, bool italic = false);

// The outline of `text`, its lines split at '\n', set in `font` as one block aligned in `box`
// (logical pixels) by `align`.
QPainterPath outline(const QString& text, const QFont& font, QRectF box, Qt::Alignment align);

// The shadow under a label, in logical pixels: how far it falls right and down, its blur's
// radius, and how much of the light under it it takes (0 to 1).
struct Shadow {
  double right, down, blur, depth;
};
inline constexpr Shadow kShadow{1.0, 1.3, 0.9, 0.85};

// Three box passes of radius `radius` (device pixels) along the rows and the columns of a
// `width` x `height` field of floats, row by row: a near-Gaussian blur whose boxes stop at the
// field's edges. A radius below 1 leaves the field as it is.
void blur(std::vector<float>& field, int width, int height, int radius);

// Darkens `image` (premultiplied, `scale` device pixels to a logical one) under the blurred
// coverage of `path` (logical pixels) moved by kShadow; its alpha stays.
void castShadow(QImage& image, const QPainterPath& path, int scale);

}  // namespace trelk::lettering

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/shaper.h"

#include <QHash>
#include <QImageReader>
#include <QList>

#include "layout/windows.h"

namespace trelk {

namespace {

// Pictures never change while the game runs, so each outline is worked out once.
QHash<QString, QRegion>& outlines() {
  static QHash<QString, QRegion> cache;
  return cache;
}

// Makes the pure green of a premultiplied picture transparent; returns the rest as a region.
QRegion clearGreen(QImage& image) {
  QList<QRect> runs;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    int x = 0;
    while (x < image.width()) {
      for (; x < image.width() && row[x] == layout::kOutsideGreen; ++x) row[x] = 0;
      const int start = x;
      while (x < image.width() && row[x] != layout::kOutsideGreen) ++x;
      if (x > start) runs.append(QRect(start, y, x - start, 1));
    }
  }
  // Row runs are already in the order a region keeps; adding them one by one costs far more.
  QRegion region;
  region.setRects(runs.constData(), static_cast<int>(runs.size()));
  return region;
}

}  // namespace

QRegion outlineOf(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return clearGreen(image);
}

QRegion outlineOf(const QString& picturePath) {
  auto it = outlines().find(picturePath);
  if (it == outlines().end()) {
    // The 1x file itself, never a HiDPI copy: the outline is in window pixels.
    QImageReader reader(picturePath);
    reader.setAutoTransform(false);
    it = outlines().insert(picturePath, outlineOf(reader.read()));
  }
  return *it;
}

QImage cutOut(const QString& picturePath) {
  const QImage read(picturePath);
  QImage image = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(read.devicePixelRatio());
  const QRegion outline = clearGreen(image);
  if (read.devicePixelRatio() == 1.0) outlines().insert(picturePath, outline);
  return image;
}

}  // namespace trelk

#include "ui/shaper.h"

#include <QHash>
#include <QImageReader>

namespace trelk {

QRegion outlineOf(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  QRegion region;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < image.width()) {
      while (x < image.width() && row[x] == kOutsideGreen) ++x;
      const int start = x;
      while (x < image.width() && row[x] != kOutsideGreen) ++x;
      if (x > start) region += QRect(start, y, x - start, 1);
    }
  }
  return region;
}

QRegion outlineOf(const QString& picturePath) {
  // Pictures never change while the game runs, so each outline is worked out once.
  static QHash<QString, QRegion> outlines;
  auto it = outlines.find(picturePath);
  if (it == outlines.end()) {
    // The 1x file itself, never a HiDPI copy: the outline is in window pixels.
    QImageReader reader(picturePath);
    reader.setAutoTransform(false);
    it = outlines.insert(picturePath, outlineOf(reader.read()));
  }
  return *it;
}

QImage withoutGreen(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == kOutsideGreen) row[x] = 0;
  }
  return image;
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/painter/pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

#include "assets/painter/pieces.h"
#include "assets/painter/windows.h"
#include "assets/painter/woodwork.h"
#include "layout/windows.h"

namespace trelk::art {

namespace {

// Copies width and height unchanged; the sizes are logical pixels.
QSize pixels(const layout::Size& size) { return QSize(size.width, size.height); }

// The nine window backgrounds come first, then a plain peg per colour, a big peg per colour, the
// marker, the two pointers and the eight icon sizes; each name becomes its file name, and only the
// icons have no @2x.
std::vector<Picture> makeList() {
  std::vector<Picture> list{
      {"title", pixels(layout::title::kPicturePixels), Finish::Shaped, true, paintTitle},
      {"menu", pixels(layout::menu::kPicturePixels), Finish::Shaped, true, paintMenu},
      {"board", pixels(layout::board::kPicturePixels), Finish::Shaped, true, paintBoard},
      {"options", pixels(layout::options::kPicturePixels), Finish::Shaped, true, paintOptions},
      {"hiscore", pixels(layout::hiscore::kPicturePixels), Finish::Shaped, true, paintHiscore},
      {"help", pixels(layout::help::kPicturePixels), Finish::Opaque, true, paintHelp},
      {"about", pixels(layout::about::kPicturePixels), Finish::Shaped, true, paintAbout},
      {"message", pixels(layout::message::kPicturePixels), Finish::Opaque, true, paintMessage},
      {"notice", pixels(layout::nowin::kPicturePixels), Finish::Opaque, true, paintNotice},
  };
  for (const catalogue::PegColour& colour : catalogue::kPegColours) {
    // The colour is captured by value, so each lambda keeps its own colour after the loop has
    // moved on.
    const QColor base = baseOf(colour);
    list.push_back({std::string("peg_") + colour.name, {32, 32}, Finish::Transparent, true,
                    [base](Canvas& c) {
                      c.paint([&](QPainter& p) { paintPeg(p, QPointF(16, 16), 11, base); });
                    }});
  }
  for (const catalogue::PegColour& colour : catalogue::kPegColours) {
    const QColor base = baseOf(colour);
    list.push_back({std::string("big_") + colour.name, {32, 32}, Finish::Transparent, true,
                    [base](Canvas& c) {
                      // Same 32x32 box as the plain peg, with a radius of 13.6 against 11 and a
                      // lift of 0.55, so its shadow falls closer.
                      c.paint([&](QPainter& p) { paintPeg(p, QPointF(16, 16), 13.6, base, 0.55); });
                    }});
  }
  list.push_back({"marker", {32, 32}, Finish::Transparent, true, [](Canvas& c) {
                    c.paint([](QPainter& p) { paintMarker(p, QPointF(16, 16), 10.5); });
                  }});
  list.push_back({"pointer_hand", {32, 32}, Finish::Transparent, true,
                  [](Canvas& c) { c.paint(paintHandPointer); }});
  list.push_back({"pointer_arrow", {32, 32}, Finish::Transparent, true,
                  [](Canvas& c) { c.paint(paintArrowPointer); }});
  // Icons are not doubled: each size is painted at its own pixel size.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    list.push_back({"icon_" + std::to_string(size), {size, size}, Finish::Transparent, false,
                    [size](Canvas& c) { paintIcon(c, size); }});
  return list;
}

}  // namespace

const std::vector<Picture>& pictures() {
  // Built once on the first call; findPicture hands out pointers into this vector, which stay
  // valid until exit.
  static const std::vector<Picture> list = makeList();
  return list;
}

// Linear search by name; the first match wins and an unknown name gives nullptr.
const Picture* findPicture(const std::string& name) {
  for (const Picture& p : pictures())
    if (p.name == name) return &p;
  return nullptr;
}

QImage paintPicture(const Picture& picture, int scale) {
  // The Canvas gets the logical size and the scale, the picture's own function paints into it, and
  // the finish decides how the result is turned into the output image.
  Canvas canvas(picture.size, scale);
  picture.paint(canvas);
  QImage out;
  switch (picture.finish) {
    case Finish::Shaped:
      out = finishShaped(canvas.image());
      break;
    case Finish::Opaque:
      out = finishOpaque(canvas.image());
      break;
    case Finish::Transparent:
      out = canvas.image().convertToFormat(QImage::Format_ARGB32);
      break;
  }
  // 96 dots per inch, whatever screen the painter happens to run on
  out.setDotsPerMeterX(3780);
  out.setDotsPerMeterY(3780);
  // Records the scale, so a 2x image reports the same logical size as its 1x image.
  out.setDevicePixelRatio(scale);
  return out;
}

QByteArray pngBytes(const QImage& image) {
  // Encodes into memory, so the caller decides where the bytes go.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // zlib's own level: its highest made the files 4 % smaller and took nine times as long, at
  // every build and in the art test's repainting of every picture.
  writer.write(image);
  return bytes;
}

QImage contactSheet() {
  const int margin = 12;
  // Two equal halves, one per background: 2 × (1440 + 36) = 2952 wide, 1476 each.
  const int width = 2 * (3 * 480 + 3 * margin);
  // each picture at 1x then 2x, the grey half on the left, the dark half on the right
  int y = margin;
  int x = 0;
  int rowHeight = 0;
  std::vector<std::pair<QPoint, const Picture*>> spots;
  const int half = width / 2;
  for (const Picture& p : pictures()) {
    // A doubled picture needs room for its 1x and its 2x side by side (three widths plus a
    // margin), at least 90, plus the gap: a 32-wide peg takes 32 × 3 + 12 = 108, then 120; a
    // 16-pixel icon takes max(90, 16) + 12 = 102.
    const int w = std::max(90, p.size.width() * (p.doubled ? 3 : 1) + (p.doubled ? margin : 0)) +
                  margin;
    // The 2x height plus 16 for the name above it: 64 + 16 = 80 for a doubled peg.
    const int h = p.size.height() * (p.doubled ? 2 : 1) + 16;
    // Starts a new row when this picture would run past the left half's right margin; rows are as
    // tall as their tallest picture.
    if (x + w > half - margin) {
      y += rowHeight + margin;
      x = 0;
      rowHeight = 0;
    }
    // Positions are all worked out first, so the sheet's height is known before the image is made.
    spots.push_back({QPoint(margin + x, y), &p});
    x += w;
    rowHeight = std::max(rowHeight, h);
  }
  const int height = y + rowHeight + margin;
  QImage sheet(width, height, QImage::Format_RGB32);
  QPainter painter(&sheet);
  painter.fillRect(0, 0, half, height, QColor(150, 150, 150));
  painter.fillRect(half, 0, width - half, height, QColor(30, 32, 38));
  painter.setFont(letteringFont(QString::fromLatin1(layout::kFontFamily), 11, false));
  for (const auto& spot : spots) {
    // Clang before 16 lets no lambda capture a structured binding.
    const QPoint at = spot.first;
    const Picture* const p = spot.second;
    // shaped windows as the desktop shows them: the green cut away
    const auto shown = [&](int scale) {
      // Setting the ratio to 1 makes drawImage place device pixels one to one, so the 2x copy
      // shows twice as large as the 1x copy.
      QImage image = paintPicture(*p, scale).convertToFormat(QImage::Format_ARGB32);
      image.setDevicePixelRatio(1);
      if (p->finish == Finish::Shaped)
        for (int y = 0; y < image.height(); ++y) {
          auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
          for (int x = 0; x < image.width(); ++x)
            if (line[x] == layout::kOutsideGreen) line[x] = 0;
        }
      return image;
    };
    const QImage one = shown(1);
    const QImage two = p->doubled ? shown(2) : QImage();
    // Each picture is drawn twice at the same place within each half, the right copy offset by
    // `half`, with black names on grey and white names on dark.
    for (int side = 0; side < 2; ++side) {
      const QPoint origin = at + QPoint(side * half, 0);
      painter.setPen(side == 0 ? Qt::black : Qt::white);
      painter.drawText(origin + QPoint(0, 11), QString::fromStdString(p->name));
      painter.drawImage(origin + QPoint(0, 16), one);
      // The 2x copy starts one picture width plus a margin to the right of the 1x copy.
      if (!two.isNull()) painter.drawImage(origin + QPoint(p->size.width() + margin, 16), two);
    }
  }
  return sheet;
}

}  // namespace trelk::art

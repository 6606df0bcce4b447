// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the game ships, by name, and how each is painted and finished.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

namespace trelk::art {

class Canvas;

enum class Finish {
  Shaped,       // a window cut to its outline: pure green outside
  Opaque,       // a rectangular window
  Transparent,  // pegs, marker, pointers, icons
};

struct Picture {
  std::string name;  // the file is <name>.png, and <name>@2x.png when `doubled`
  QSize size;        // logical pixels
  Finish finish;
  bool doubled;
  std::function<void(Canvas&)> paint;
};

const std::vector<Picture>& pictures();
const Picture* findPicture(const std::string& name);

// The finished picture at `scale` 1 or 2.
QImage paintPicture(const Picture& picture, int scale);

// PNG bytes that depend only on the pixels.
QByteArray pngBytes(const QImage& image);

// Every picture at 1x and 2x, on a grey and on a dark ground, with its name.
QImage contactSheet();

}  // namespace trelk::art

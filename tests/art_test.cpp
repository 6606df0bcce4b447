// SPDX-License-Identifier: GPL-3.0-or-later
// The art the build paints, as the game gets it: the pictures in the resources, the wave files
// and the help text beside the program.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/painter/pictures.h"
#include "assets/painter/sounds.h"
#include "assets/painter/windows.h"
#include "assets/painter/woodwork.h"
#include "catalogue/catalogue.h"
#include "formats/rtfreader.h"
#include "layout/windows.h"
#include "lettering/lettering.h"
#include "ui/widgets/caption.h"

namespace trelk {
namespace {

// A place in the pixels of a picture at `scale`, rounded down.
QRect pixels(const layout::Rect& r, int scale = 1) {
  // Twips become pixels by multiplying by `scale` before dividing, so a 2x place is rounded once
  // and is not twice the rounded 1x place. For example, a left edge worth 2.5 pixels of twips
  // gives pixel 2 at scale 1 but pixel 5 at scale 2, not 4.
  const int k = layout::kTwipsPerPixel;
  return QRect(r.left * scale / k, r.top * scale / k, r.width * scale / k, r.height * scale / k);
}

// Works for resource paths and plain files alike. Converting to ARGB32 makes `pixel()` return full
// ARGB values, so the exact comparisons with `kOutsideGreen` and the alpha checks below see the
// stored alpha. A path that does not load gives a null image, which the size tests rely on.
QImage load(const std::string& path) {
  QImage image(QString::fromStdString(path));
  image.setDevicePixelRatio(1);  // pixels, not logical units
  return image.convertToFormat(QImage::Format_ARGB32);
}

std::string doubled(const std::string& path) {
  return path.substr(0, path.size() - 4) + "@2x.png";
}

// Exact equality, alpha included, so a pixel blended even slightly with the key colour does not
// count as outside.
bool isGreen(const QImage& image, int x, int y) { return image.pixel(x, y) == layout::kOutsideGreen; }

// 4-connected regions of non-green pixels.
int regions(const QImage& image) {
  // Flood fill with an explicit stack instead of recursion, so large pictures cannot overflow the
  // call stack. Each unseen non-green pixel that the outer scan reaches starts a new region.
  // Pixels that touch only at a corner stay in separate regions. An all-green image gives 0.
  const int w = image.width();
  const int h = image.height();
  // The product is taken in `size_t`, so width times height cannot overflow `int` before the
  // allocation.
  std::vector<bool> seen(static_cast<std::size_t>(w) * h);
  std::vector<QPoint> stack;
  int count = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Every pixel a fill already reached is skipped here, so each region is counted once, at its
      // first pixel in row order.
      if (seen[y * w + x] || isGreen(image, x, y)) continue;
      ++count;
      stack.push_back({x, y});
      // Marking a pixel when it is pushed, not when it is popped, means each pixel enters the
      // stack at most once.
      seen[y * w + x] = true;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = p + d;
          // Neighbours past the image border are simply not part of any region.
          if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h) continue;
          if (seen[n.y() * w + n.x()] || isGreen(image, n.x(), n.y())) continue;
          seen[n.y() * w + n.x()] = true;
          stack.push_back(n);
        }
      }
    }
  return count;
}

// Each row of the tables below prints as, and names its test after, its `row`.
template <typename Row>
  requires requires(const Row& r) { r.row; }
// Google Test finds `PrintTo` by argument-dependent lookup when it prints a parameter. The
// constraint limits this overload to row types that have a `row` member, so failure messages name
// the row instead of dumping the struct's bytes.
void PrintTo(const Row& r, std::ostream* os) {
  *os << r.row;
}

// Names each instantiated test after its row. Row strings must therefore be unique within a suite
// and contain only letters, digits and underscores, which Google Test requires of test names.
constexpr auto kRowName = [](const auto& info) { return std::string(info.param.row); };

// ---- every picture: its size, and that the painter still paints it byte for byte ----

struct Sized {
  // The test's name, and also the key `art::findPicture` looks up in the painter.
  const char* row;
  std::string path;
  int width;
  int height;
  // False when no @2x file may exist. The size test then expects the doubled path not to load at
  // all.
  bool hasDouble;
};

// Window pictures take their size from the layout and always ship with an @2x version.
Sized window(const char* row, const char* path, const layout::Size& picture) {
  return {row, path, picture.width, picture.height, true};
}

const std::vector<Sized>& sizedPictures() {
  // Built once, on the first call, and shared by the instantiation and by the count check against
  // `art::pictures()`, so both see the same rows.
  static const std::vector<Sized> rows = [] {
    std::vector<Sized> r{
        window("title", art::kTitle, layout::title::kPicturePixels),
        window("menu", art::kMenu, layout::menu::kPicturePixels),
        window("board", art::kBoard, layout::board::kPicturePixels),
        window("options", art::kOptions, layout::options::kPicturePixels),
        window("hiscore", art::kHiscore, layout::hiscore::kPicturePixels),
        window("help", art::kHelp, layout::help::kPicturePixels),
        window("about", art::kAbout, layout::about::kPicturePixels),
        window("message", art::kMessage, layout::message::kPicturePixels),
        window("notice", art::kNotice, layout::nowin::kPicturePixels),
        {"peg_red", ":/art/peg_red.png", 32, 32, true},
        {"peg_orange", ":/art/peg_orange.png", 32, 32, true},
        {"peg_purple", ":/art/peg_purple.png", 32, 32, true},
        {"peg_blue", ":/art/peg_blue.png", 32, 32, true},
        {"peg_green", ":/art/peg_green.png", 32, 32, true},
        {"big_red", ":/art/big_red.png", 32, 32, true},
        {"big_orange", ":/art/big_orange.png", 32, 32, true},
        {"big_purple", ":/art/big_purple.png", 32, 32, true},
        {"big_blue", ":/art/big_blue.png", 32, 32, true},
        {"big_green", ":/art/big_green.png", 32, 32, true},
        {"marker", art::kMarker, 32, 32, true},
        {"pointer_hand", art::kPointerHand, 32, 32, true},
        {"pointer_arrow", art::kPointerArrow, 32, 32, true},
    };
    // The names pair by index with the sizes and with `art::kIcons`, all eight long. Icons come in
    // one scale only, so `hasDouble` is false for each of them.
    const char* icons[] = {"icon_16", "icon_22", "icon_24", "icon_32",
                           "icon_48", "icon_64", "icon_128", "icon_256"};
    const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < 8; ++i) r.push_back({icons[i], art::kIcons[i], sizes[i], sizes[i], false});
    return r;
  }();
  return rows;
}

class EveryPicture : public testing::TestWithParam<Sized> {};

TEST_P(EveryPicture, HasItsExactSizeAtOneAndTwoTimes) {
  // The 1x picture must exist before anything else is checked. The @2x path is then loaded in
  // every case: for rows with a double it must be exactly twice the size, for the others it must
  // be absent.
  const Sized& c = GetParam();
  const QImage one = load(c.path);
  ASSERT_FALSE(one.isNull()) << c.path << " is not in the resources";
  EXPECT_EQ(one.size(), QSize(c.width, c.height));
  const QImage two = load(doubled(c.path));
  if (c.hasDouble)
    EXPECT_EQ(two.size(), QSize(2 * c.width, 2 * c.height));
  else
    EXPECT_TRUE(two.isNull());
}

TEST_P(EveryPicture, PaintsToTheSameBytesAgain) {
  const Sized& c = GetParam();
  // The painter draws the picture named by the row at each scale. Its PNG encoding must equal the
  // shipped file byte for byte, so a change to the drawing or to the encoder shows up here.
  const art::Picture* picture = art::findPicture(c.row);
  ASSERT_NE(picture, nullptr);
  for (int scale : {1, 2}) {
    // Icons have no @2x file to compare against.
    if (scale == 2 && !c.hasDouble) continue;
    SCOPED_TRACE(scale);
    QFile shipped(QString::fromStdString(scale == 1 ? c.path : doubled(c.path)));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // `EXPECT_TRUE` on `==` reports only the expression on failure, not two files' worth of bytes.
    EXPECT_TRUE(art::pngBytes(art::paintPicture(*picture, scale)) == shipped.readAll());
  }
}

INSTANTIATE_TEST_SUITE_P(Art, EveryPicture, testing::ValuesIn(sizedPictures()),
                         kRowName);

TEST(Art, PainterAndResourcesListTheSamePictures) {
  // Equal counts, plus every table row being found, mean the painter lists no picture this table
  // leaves out, as long as the painter's names are distinct.
  ASSERT_EQ(art::pictures().size(), sizedPictures().size());
  for (const Sized& c : sizedPictures()) EXPECT_NE(art::findPicture(c.row), nullptr) << c.row;
  // The scalable icon is checked only for presence, not painted.
  EXPECT_TRUE(QFile::exists(art::kIconSvg));
}

// ---- the shaped windows: pure green outside, one piece, clean edges ----

struct Shaped {
  // Used only as the test's name.
  const char* row;
  // The 1x picture. The test derives the @2x path from it.
  std::string path;
};

class ShapedPicture : public testing::TestWithParam<Shaped> {};

TEST_P(ShapedPicture, IsOnePieceWithNoGreenFringe) {
  // Both scales must pass the same checks.
  for (const std::string& path : {GetParam().path, doubled(GetParam().path)}) {
    SCOPED_TRACE(path);
    const QImage image = load(path);
    ASSERT_FALSE(image.isNull());
    // At least one of two opposite corners is key green, so the picture has some part cut away
    // from its rectangle.
    EXPECT_TRUE(isGreen(image, 0, 0) || isGreen(image, image.width() - 1, image.height() - 1))
        << "nothing is cut away";
    // The window body must be one connected non-green piece, with no islands floating in the
    // green.
    EXPECT_EQ(regions(image), 1);
    int fringe = 0;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb px = image.pixel(x, y);
        opaque += qAlpha(px) == 255 ? 1 : 0;
        if (px == layout::kOutsideGreen) continue;
        bool edge = false;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n(x + d.x(), y + d.y());
          // An edge pixel is a non-green pixel with a green pixel among its four in-image
          // neighbours.
          edge = edge || (image.rect().contains(n) && isGreen(image, n.x(), n.y()));
        }
        // an edge pixel blended with green would show a green seam on a dark desktop
        if (edge && qGreen(px) > std::max(qRed(px), qBlue(px)) + 12) ++fringe;
      }
    EXPECT_EQ(fringe, 0) << "greenish pixels along the outline";
    // Every pixel, the green outside included, has full alpha.
    EXPECT_EQ(opaque, image.width() * image.height()) << "the outline needs opaque pixels";
  }
}

// Each 1x pixel is compared with the 2x2 block it becomes at twice the size.
TEST_P(ShapedPicture, TwiceTheSizeHasTheSameOutline) {
  const QImage one = load(GetParam().path);
  const QImage two = load(doubled(GetParam().path));
  ASSERT_EQ(two.size(), one.size() * 2);
  // The two may differ only along the 1x outline, where antialiasing decides a pixel's side.
  int strays = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      int green = 0;
      // `k % 2` and `k / 2` walk the block's four pixels: (0,0), (1,0), (0,1), (1,1).
      for (int k = 0; k < 4; ++k) green += isGreen(two, 2 * x + k % 2, 2 * y + k / 2) ? 1 : 0;
      // The block agrees when three or four of its pixels are green and the 1x pixel is green, or
      // when none or one is green and the 1x pixel is not. A 2-of-4 block passes either way. For
      // example, a green 1x pixel over a block with one green pixel disagrees, and falls through
      // to the edge check.
      if (green == 2 || (green > 2) == isGreen(one, x, y)) continue;  // 2 of 4: either side
      bool edge = false;
      // A disagreement is forgiven only where some in-image 8-neighbour of the 1x pixel differs
      // from it in greenness, that is, on the 1x outline.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          edge = edge || (one.rect().contains(x + dx, y + dy) &&
                          isGreen(one, x + dx, y + dy) != isGreen(one, x, y));
      if (!edge) ++strays;
    }
  EXPECT_EQ(strays, 0) << "the @2x outline strays from the 1x one";
}

// The six windows with a cut-out shape. Help and message are rectangular and are checked in the
// next test.
INSTANTIATE_TEST_SUITE_P(Art, ShapedPicture,
                         testing::Values(Shaped{"title", art::kTitle}, Shaped{"menu", art::kMenu},
                                         Shaped{"board", art::kBoard},
                                         Shaped{"options", art::kOptions},
                                         Shaped{"hiscore", art::kHiscore},
                                         Shaped{"about", art::kAbout}),
                         kRowName);

TEST(Art, RectangularPicturesAreOpaqueAndCarryNoGreen) {
  // `ASSERT` stops each picture at its first bad pixel, so a broken picture yields one failure
  // instead of one per pixel.
  for (const char* path : {art::kHelp, art::kMessage}) {
    SCOPED_TRACE(path);
    const QImage image = load(path);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(qAlpha(image.pixel(x, y)), 255);
        ASSERT_NE(image.pixel(x, y), layout::kOutsideGreen);
      }
  }
}

// ---- the board: holes under the hole boxes, controls on wood or on green ----

TEST(BoardArt, EveryHoleIsDrawnCentredUnderItsBox) {
  // Each layout hole is checked at both scales. The 2x box is the rounded 1x box doubled, not the
  // twips converted at scale 2, so both scales test the same pixels.
  for (int scale : {1, 2}) {
    const QImage board = load(scale == 1 ? art::kBoard : doubled(art::kBoard));
    for (std::size_t i = 0; i < layout::board::kHoles.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "hole " << i + 1 << " at " << scale << "x");
      const QRect one = pixels(layout::board::kHoles[i]);
      const QRect box(one.topLeft() * scale, one.size() * scale);
      // `QRectF` of a `QRect` has its right edge at left plus width. A box at left 10 and width 32
      // therefore centres at 26.0, in the same pixel-edge coordinates as the +0.5 pixel centres
      // summed below.
      const QPointF centre = QRectF(box).center();
      // the well of the hole: the dark pixels of the box, around the box's centre
      double sx = 0;
      double sy = 0;
      int dark = 0;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
          // The whole hole box lies on wood, with no key green inside it.
          ASSERT_FALSE(isGreen(board, x, y)) << "the hole box leaves the wood";
          // Dark pixels, with a value under 60 out of 255, count as the hole's well. Their pixel
          // centres are summed for the centroid.
          if (QColor(board.pixel(x, y)).value() < 60) {
            sx += x + 0.5;
            sy += y + 0.5;
            ++dark;
          }
        }
      // The pixel at the box's centre must itself be dark, not just the average position of the
      // dark pixels.
      EXPECT_LT(QColor(board.pixel(int(centre.x()), int(centre.y()))).value(), 50);
      // Both bounds grow with the square of the scale, since the area does.
      ASSERT_GT(dark, 150 * scale * scale) << "no hole drawn";
      // The well must cover less than half of a 32-by-32 pixel square at this scale.
      EXPECT_LT(dark, 32 * 32 * scale * scale / 2) << "the hole fills its box";
      // The well's centroid lies within one pixel of the box centre, or within two pixels at 2x.
      EXPECT_NEAR(sx / dark, centre.x(), 1.0 * scale);
      EXPECT_NEAR(sy / dark, centre.y(), 1.0 * scale);
    }
  }
}

// Whether a control's rectangle must be entirely wood, with no key green in it, or entirely key
// green.
enum class Lies { OnWood, OnGreen };

struct Spot {
  const char* row;
  std::string picture;
  // In twips. The test converts it to pixels at each scale.
  layout::Rect place;
  Lies lies;
};

class WindowSpot : public testing::TestWithParam<Spot> {};

TEST_P(WindowSpot, LiesWhereTheWindowNeedsIt) {
  const Spot& s = GetParam();
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QImage image = load(scale == 1 ? s.picture : doubled(s.picture));
    // Here the place is converted at each scale directly, unlike the hole test. `QRect::bottom()`
    // is top plus height minus one, so the inclusive loops cover exactly width times height
    // pixels, which the all-green case counts on.
    const QRect r = pixels(s.place, scale);
    ASSERT_TRUE(image.rect().contains(r));
    int green = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) green += isGreen(image, x, y) ? 1 : 0;
    if (s.lies == Lies::OnGreen)
      EXPECT_EQ(green, r.width() * r.height());
    else
      EXPECT_EQ(green, 0);
  }
}

// Controls spread over several rectangles are merged with `bounds` into one row. The cups and the
// colour names are merged across all colours, and each switch merges its caption with its on/off.
std::vector<Spot> spots() {
  namespace board = layout::board;
  namespace options = layout::options;
  namespace hiscore = layout::hiscore;
  using layout::bounds;
  std::vector<layout::Rect> cups, names;
  for (const options::Colour& colour : options::kColours) {
    cups.push_back(colour.cup);
    names.push_back(bounds(colour.name));
  }
  const auto both = [](const options::Switch& s) { return bounds({bounds(s.caption), bounds(s.onOff)}); };
  std::vector<Spot> v{
      // the board window
      {"board_Label11_hidden_clock_spot", art::kBoard, board::kClockSwitch, Lies::OnGreen},
      {"board_Label14_countdown", art::kBoard, board::kCountdown, Lies::OnWood},
      {"board_Label15_minimise", art::kBoard, board::kMinimise, Lies::OnWood},
      {"board_Label12_undo", art::kBoard, board::kUndo.white, Lies::OnWood},
      {"board_Label13_undo_shadow", art::kBoard, board::kUndo.shadowRect(), Lies::OnWood},
      {"board_Timelbl", art::kBoard, board::kClock, Lies::OnWood},
      {"board_Label9_restart", art::kBoard, board::kRestart.white, Lies::OnWood},
      {"board_Label10_restart_shadow", art::kBoard, board::kRestart.shadowRect(), Lies::OnWood},
      {"board_Label7_best_times", art::kBoard, board::kBestTimes.white, Lies::OnWood},
      {"board_Label5_options", art::kBoard, board::kOptions.white, Lies::OnWood},
      {"board_Label3_help", art::kBoard, board::kHelp.white, Lies::OnWood},
      {"board_Label2_exit", art::kBoard, board::kExit.white, Lies::OnWood},
      {"board_List1", art::kBoard, board::kMoveList, Lies::OnWood},
      // the options window
      {"options_Label2_change_peg_color", art::kOptions, bounds(options::kColourHeading), Lies::OnWood},
      {"options_Image1_to_Image5", art::kOptions, bounds(cups), Lies::OnWood},
      {"options_colour_names", art::kOptions, bounds(names), Lies::OnWood},
      {"options_sounds", art::kOptions, both(options::kSwitches[0]), Lies::OnWood},
      {"options_indicators", art::kOptions, both(options::kSwitches[1]), Lies::OnWood},
      {"options_identifiers", art::kOptions, both(options::kSwitches[2]), Lies::OnWood},
      {"options_Label9_new_start", art::kOptions, bounds(options::kNewStart), Lies::OnWood},
      {"options_Label22_player_name", art::kOptions, bounds(options::kChangeName), Lies::OnWood},
      {"options_Label15_about", art::kOptions, bounds(options::kAbout), Lies::OnWood},
      {"options_Label8_close", art::kOptions, bounds(options::kClose), Lies::OnWood},
      // the best-times window
      {"hiscore_best_times", art::kHiscore, bounds({hiscore::kHeading, hiscore::kHeadingShadow}), Lies::OnWood},
      {"hiscore_ranks", art::kHiscore, bounds(hiscore::kRanks), Lies::OnWood},
      {"hiscore_Label15_clear", art::kHiscore, bounds(hiscore::kClear), Lies::OnWood},
      {"hiscore_Label14_close", art::kHiscore, bounds(hiscore::kClose), Lies::OnWood},
      // the about window's panel and the lines the window writes on it
      {"about_Label1_panel", art::kAbout, layout::about::kPanel, Lies::OnWood},
      {"about_lines", art::kAbout,
       bounds({layout::about::kName, layout::about::kVersion, layout::about::kTagline, layout::about::kCopyright}),
       Lies::OnWood},
      // the start-position window's plaque, which the window writes on
      {"menu_caption", art::kMenu, layout::menu::kCaption, Lies::OnWood},
  };
  return v;
}

INSTANTIATE_TEST_SUITE_P(Art, WindowSpot, testing::ValuesIn(spots()),
                         kRowName);

// Three points are checked: the first rank's top-left corner, the middle of the ranks, and
// `topLeft()` plus the full width and height. That last point is one pixel beyond the ranks'
// bottom-right pixel, so the plate must reach at least a pixel past the ranks.
TEST(HiscoreArt, GoldenPlateLiesUnderTheRanks) {
  const QImage image = load(art::kHiscore);
  const QRect first = pixels(layout::hiscore::kRanks[0]);
  const QRect ranks = pixels(layout::bounds(layout::hiscore::kRanks));
  // The first rank's corner, the corner of all five, and their middle.
  for (const QPoint at : {first.topLeft(), ranks.topLeft() + QPoint(ranks.width(), ranks.height()), ranks.center()}) {
    SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
    const QColor c(image.pixel(at));
    EXPECT_GT(c.red(), 150);  // gold: bright, warm, little blue
    EXPECT_GT(c.green(), 100);
    // Together with the two thresholds above, blue below green rules out white and grey as gold.
    EXPECT_LT(c.blue(), c.green());
  }
}

TEST(MenuArt, EverySpotHasItsSmallBoardWithItsOwnHoleEmpty) {
  const QImage menu = load(art::kMenu);
  for (std::size_t i = 0; i < layout::menu::kSpots.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "spot " << i);
    // Each spot is a clickable rectangle on the menu. Only its non-green pixels count as the small
    // board.
    const QRect spot = pixels(layout::menu::kSpots[i]);
    ASSERT_TRUE(menu.rect().contains(spot));
    int wood = 0;
    int orange = 0;
    for (int y = spot.top(); y <= spot.bottom(); ++y)
      for (int x = spot.left(); x <= spot.right(); ++x) {
        if (isGreen(menu, x, y)) continue;
        ++wood;
        const QColor c(menu.pixel(x, y));
        // `hsvHue` is in degrees and is -1 for grey, which fails the range. Saturation and value
        // run 0 to 255.
        if (c.hsvHue() >= 18 && c.hsvHue() <= 36 && c.hsvSaturation() > 200 && c.value() > 180)
          ++orange;
      }
    // clicks land only on the small board: it fills about half its spot, green around it
    EXPECT_GT(wood, spot.width() * spot.height() * 4 / 10);
    // Wood must cover more than 40% and less than 80% of the spot.
    EXPECT_LT(wood, spot.width() * spot.height() * 8 / 10);
    // More than 112 orange pixels, eight per peg for fourteen pegs.
    EXPECT_GT(orange, 14 * 8) << "fourteen orange pegs";
  }
}

// ---- the words the windows write onto their pictures ----

// The pictures carry no words where the windows write theirs: the plaque has no white letters,
// the panel's paper no ink (its edges, which the rim shades, left aside).
TEST(CaptionArt, ThePicturesLeaveTheirCaptionBoxesWordless) {
  // What counts as a letter depends on the picture. On the menu plaque it is a bright, unsaturated
  // pixel, that is, white. On the about panel it is any pixel with a value below 170.
  const struct {
    const char* row;
    const char* picture;
    layout::Rect box;
    bool letter(QColor c) const { return std::string(row) == "menu" ? c.value() > 200 && c.hsvSaturation() < 60 : c.value() < 170; }
  } cases[] = {
      {"menu", art::kMenu, layout::menu::kCaption},
      {"about name", art::kAbout, layout::about::kName},
      {"about version", art::kAbout, layout::about::kVersion},
      {"about tagline", art::kAbout, layout::about::kTagline},
      {"about copyright", art::kAbout, layout::about::kCopyright},
  };
  for (const auto& c : cases)
    for (int scale : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.row << " at " << scale << "x");
      const QImage image = load(scale == 1 ? c.picture : doubled(c.picture));
      // The box at this scale, narrowed by 12 pixels on each side (24 at 2x). Top and bottom are
      // kept.
      const QRect r = pixels(c.box, scale).adjusted(12 * scale, 0, -12 * scale, 0);
      int letters = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) letters += c.letter(QColor(image.pixel(x, y))) ? 1 : 0;
      EXPECT_EQ(letters, 0);
    }
}

// The English windows look as they did when the painter wrote their words: lettering a caption
// at run time over the wordless art gives the pixels the painter's own lettering gives.
TEST(CaptionArt, RunTimeLetteringMatchesThePainters) {
  using Paint = void (*)(art::Canvas&);
  // Each case pairs a painter function and its picture size with the English caption, its style
  // and its box in twips.
  const struct {
    const char* row;
    Paint paint;
    layout::Size picture;
    QString text;
    const CaptionStyle& style;
    layout::Rect box;
  } cases[] = {
      {"menu", art::paintMenu, layout::menu::kPicturePixels, QStringLiteral("Choose your\nstarting position"),
       kPlaqueCaption, layout::menu::kCaption},
      {"about name", art::paintAbout, layout::about::kPicturePixels, QStringLiteral("TAMBLO!\u2019s Trelk"), kPanelName,
       layout::about::kName},
      {"about version", art::paintAbout, layout::about::kPicturePixels, QStringLiteral("Version 1.0"), kPanelVersion,
       layout::about::kVersion},
      {"about tagline", art::paintAbout, layout::about::kPicturePixels,
       QStringLiteral("Jump peg over peg until one is left,\nand beat the clock while you\u2019re at it."), kPanelTagline,
       layout::about::kTagline},
      {"about copyright", art::paintAbout, layout::about::kPicturePixels,
       QStringLiteral("\u00a9 2026 TAMBLO!  \u2022  click to go back"), kPanelCopyright, layout::about::kCopyright},
  };
  for (const auto& c : cases)
    for (int scale : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.row << " at " << scale << "x");
      // The painter draws the wordless art onto a fresh canvas at this scale.
      art::Canvas canvas(QSize(c.picture.width, c.picture.height), scale);
      c.paint(canvas);
      // A deep copy, so the lettering painted onto the canvas later cannot change the `before`
      // image.
      const QImage before = canvas.image().copy();
      QImage runTime = before;
      // Gives the image a device pixel ratio equal to the scale, so a painter on it works in 1x
      // logical pixels, as on a high-density screen.
      runTime.setDevicePixelRatio(scale);
      drawCaption(runTime, c.text, c.style, c.box);
      // as the painter lettered it
      const double k = 1.0 / layout::kTwipsPerPixel;
      const QRectF box(c.box.left * k, c.box.top * k, c.box.width * k, c.box.height * k);
      // The painter's own lettering: the text's outline in the style's font, laid into the box
      // with the style's alignment. It is then filled either with a shadow or plainly, onto the
      // same canvas.
      const QPainterPath path = lettering::outline(
          c.text, art::letteringFont(QString::fromLatin1(c.style.family), c.style.pixelSize, c.style.bold, c.style.italic),
          box, c.style.align);
      if (c.style.shadow)
        art::paintShadowedText(canvas, path, c.style.colour);
      else
        canvas.paint([&](QPainter& p) { p.fillPath(path, c.style.colour); });
      const QImage& painted = canvas.image();
      ASSERT_EQ(runTime.size(), painted.size());
      // `differ` counts pixels that differ in any channel. `worst` is the largest difference in
      // any one channel.
      int differ = 0;
      int worst = 0;
      int inked = 0;
      for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
          const QRgb a = runTime.pixel(x, y);
          const QRgb b = painted.pixel(x, y);
          const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
          differ += d > 0 ? 1 : 0;
          worst = std::max(worst, d);
        }
      // Counts the pixels the painter's lettering changed, so a case where neither route draws
      // anything cannot pass by matching two blank images.
      for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) inked += painted.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
      EXPECT_GT(inked, 100 * scale * scale) << "no words lettered";
      // Any difference at all fails the case; the count of differing pixels goes into the message.
      EXPECT_EQ(worst, 0) << differ << " pixels differ";
    }
}

// ---- pegs, marker and pointers ----

struct Peg {
  const char* row;
  std::string path;
  // In degrees, as `QColor::hsvHue` gives it.
  int hue;  // of the peg's body
  // Bounds on the number of solid pixels across the middle row, which also gives the height down
  // the middle column.
  int minWidth;
  int maxWidth;
};

class PegPicture : public testing::TestWithParam<Peg> {};

TEST_P(PegPicture, IsARoundPegOfItsColourOnTransparency) {
  const Peg& p = GetParam();
  const QImage image = load(p.path);
  // Three corners must be fully transparent; the lower right one is not checked.
  for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31)})
    EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
  // the soft shadow stays below this opacity; the peg itself is solid
  int across = 0;
  int down = 0;
  for (int k = 0; k < 32; ++k) {
    // Only pixels with alpha above 200 count, so the shadow does not widen the peg.
    across += qAlpha(image.pixel(k, 15)) > 200 ? 1 : 0;
    down += qAlpha(image.pixel(15, k)) > 200 ? 1 : 0;
  }
  EXPECT_GE(across, p.minWidth);
  EXPECT_LE(across, p.maxWidth);
  // Width and height may differ by one pixel at most.
  EXPECT_NEAR(across, down, 1) << "not round";
  const QColor body(image.pixel(18, 18));
  const int diff = std::abs(body.hsvHue() - p.hue);
  // Hue distance is taken around the circle. For red at 1 degree, a body hue of 355 gives a
  // difference of 354, folded to 6, which passes.
  EXPECT_LE(std::min(diff, 360 - diff), 14) << "hue " << body.hsvHue();
}

// Plain pegs must measure 18 to 24 pixels across, big pegs 25 to 30.
INSTANTIATE_TEST_SUITE_P(
    Art, PegPicture,
    testing::Values(Peg{"peg_red", ":/art/peg_red.png", 1, 18, 24}, Peg{"peg_orange", ":/art/peg_orange.png", 30, 18, 24},
                    Peg{"peg_purple", ":/art/peg_purple.png", 298, 18, 24},
                    Peg{"peg_blue", ":/art/peg_blue.png", 226, 18, 24},
                    Peg{"peg_green", ":/art/peg_green.png", 127, 18, 24},
                    Peg{"big_red", ":/art/big_red.png", 1, 25, 30}, Peg{"big_orange", ":/art/big_orange.png", 30, 25, 30},
                    Peg{"big_purple", ":/art/big_purple.png", 298, 25, 30},
                    Peg{"big_blue", ":/art/big_blue.png", 226, 25, 30},
                    Peg{"big_green", ":/art/big_green.png", 127, 25, 30}),
    kRowName);

TEST(Art, MarkerIsAPaleRingAroundADarkHole) {
  const QImage image = load(art::kMarker);
  // The corner is transparent, and the centre pixel is dark.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_LT(QColor(image.pixel(16, 16)).value(), 50);
  // Four points, each eight pixels from the centre along an axis, lie on the ring. Each must be
  // opaque and light.
  for (const QPoint ring : {QPoint(8, 16), QPoint(24, 16), QPoint(16, 8), QPoint(16, 24)}) {
    const QColor c(image.pixel(ring));
    EXPECT_EQ(c.alpha(), 255);
    EXPECT_GT(c.lightness(), 170) << ring.x() << "," << ring.y();
  }
}

TEST(Art, PointersHaveTheirTipAtTheHotSpot) {
  for (const char* path : {art::kPointerHand, art::kPointerArrow}) {
    SCOPED_TRACE(path);
    const QImage image = load(path);
    // The hot spot is the top-left pixel, so something must be drawn there. The top-right and
    // bottom-left corners stay empty.
    EXPECT_GT(qAlpha(image.pixel(0, 0)), 100) << "nothing drawn at the hot spot";
    EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 31)), 0);
  }
  // the arrow is a small tip in the corner, the hand trails off to the lower right
  const QImage arrow = load(art::kPointerArrow);
  // Every arrow pixel at column 16 or beyond, or at row 18 or below, is transparent.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x >= 16 || y >= 18) {
        ASSERT_EQ(qAlpha(arrow.pixel(x, y)), 0) << x << "," << y;
      }
  // The hand, unlike the arrow, reaches a solid pixel near the lower right.
  EXPECT_GT(qAlpha(load(art::kPointerHand).pixel(26, 26)), 200);
}

TEST(Art, PegPictureFollowsTheColourSettingWithOrangeForAnythingElse) {
  // Settings 1 to 5 each select one colour. Setting 2 is orange in its own right, while 0, 6 and
  // -1 fall back to orange.
  const struct {
    int pegcolor;
    const char* plain;
    const char* big;
  } cases[] = {
      {0, ":/art/peg_orange.png", ":/art/big_orange.png"},  {1, ":/art/peg_red.png", ":/art/big_red.png"},
      {2, ":/art/peg_orange.png", ":/art/big_orange.png"},  {3, ":/art/peg_purple.png", ":/art/big_purple.png"},
      {4, ":/art/peg_blue.png", ":/art/big_blue.png"},      {5, ":/art/peg_green.png", ":/art/big_green.png"},
      {6, ":/art/peg_orange.png", ":/art/big_orange.png"},  {-1, ":/art/peg_orange.png", ":/art/big_orange.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pegcolor);
    EXPECT_STREQ(art::plainPeg(c.pegcolor), c.plain);
    EXPECT_STREQ(art::bigPeg(c.pegcolor), c.big);
  }
}

// ---- the wave files beside the program ----

QByteArray readBeside(const char* name) {
  // `TRELK_BUILD_DIR` is a string literal that the build supplies, joined to the name at compile
  // time. A file that cannot be opened yields an empty array, so callers fail on its size instead
  // of reading garbage.
  QFile file(QStringLiteral(TRELK_BUILD_DIR "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t le32(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  // Reads four bytes from `at` onward, least significant first, from the last one down. For
  // example, bytes 10 00 00 00 give 16.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
  return v;
}

std::uint16_t le16(const QByteArray& b, int at) {
  // Two bytes, least significant first. Signed samples come from casting the result to `int16_t`.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}

TEST(Sounds, EachIsAShortAudible16BitPcmWave) {
  // Each cue in the catalogue must ship as a canonical 44-byte-header wave file next to the
  // program.
  for (const catalogue::CueWave& sound : catalogue::kCues) {
    SCOPED_TRACE(sound.file);
    const QByteArray wav = readBeside(sound.file);
    ASSERT_GE(wav.size(), 44);
    ASSERT_EQ(wav.left(4), "RIFF");
    // The RIFF size counts everything after its own eight bytes.
    EXPECT_EQ(le32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));
    ASSERT_EQ(wav.mid(8, 8), "WAVEfmt ");
    // A 16-byte fmt chunk means the plain PCM form, with no extension.
    EXPECT_EQ(le32(wav, 16), 16u);
    EXPECT_EQ(le16(wav, 20), 1) << "not PCM";
    EXPECT_EQ(le16(wav, 22), 1) << "not mono";
    EXPECT_EQ(le32(wav, 24), 44100u);
    // The byte rate of 88200 is 44100 samples a second times one channel times two bytes, and the
    // block align of 2 follows the same way.
    EXPECT_EQ(le32(wav, 28), 88200u);
    EXPECT_EQ(le16(wav, 32), 2);
    EXPECT_EQ(le16(wav, 34), 16);
    ASSERT_EQ(wav.mid(36, 4), "data");
    const std::uint32_t bytes = le32(wav, 40);
    // The data chunk runs to the end of the file, so nothing follows it.
    ASSERT_EQ(bytes, static_cast<std::uint32_t>(wav.size() - 44));
    // Bytes over two give samples, and samples over 44100 give seconds. For example, 8820 bytes
    // make 4410 samples, which is 0.1 s.
    const double seconds = bytes / 2 / 44100.0;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 0.4);

    int peak = 0;
    double energy = 0;
    const int count = static_cast<int>(bytes / 2);
    for (int i = 0; i < count; ++i) {
      const int s = static_cast<std::int16_t>(le16(wav, 44 + 2 * i));
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    EXPECT_GT(peak, 8000) << "too quiet";
    // A peak of 32767 or more, including the magnitude 32768 of the most negative sample, counts
    // as clipped.
    EXPECT_LT(peak, 32767) << "clipped";
    // The RMS level, the square root of the mean squared sample, must exceed 800.
    EXPECT_GT(std::sqrt(energy / count), 800.0) << "hardly more than a click";
    // no click where the sound starts or stops
    EXPECT_LT(std::abs(static_cast<std::int16_t>(le16(wav, 44))), 1500);
    // The data ends the file, so its last two bytes are the final sample.
    EXPECT_LT(std::abs(static_cast<std::int16_t>(le16(wav, wav.size() - 2))), 1500);

    // Synthesising the cue again and wrapping it as a wave file must reproduce the shipped bytes
    // exactly.
    EXPECT_TRUE(wav.toStdString() == art::waveFile(art::soundSamples(sound.cue))) << "synthesised differently";
  }
  // These pairs of cues must not be identical files.
  EXPECT_NE(readBeside("sound1.wav"), readBeside("sound2.wav"));
  EXPECT_NE(readBeside("sound3.wav"), readBeside("sound4.wav"));
}

// ---- the help text beside the program, in each language ----

struct HelpFile {
  const char* row;
  const char* file;
  // Words the help must carry in its language: the names of the controls, as UTF-8.
  std::vector<const char*> words;
};

// Built once and shared with the instantiation. Most rows also list the file's own name, which the
// text must mention.
const std::vector<HelpFile>& helpFiles() {
  static const std::vector<HelpFile> rows{
      {"English", "help.rtf",
       {"undo last move", "restart", "best times", "options", "help", "exit", "Fifteen holes"}},
      {"German", "help_de.rtf",
       {"R\u00fcckg\u00e4ngig", "Neu", "Bestzeiten", "Optionen", "Hilfe", "Aus",
        "F\u00fcnfzehn L\u00f6cher", "Stift 6 nach Loch 1", "help_de.rtf"}},
      {"French", "help_fr.rtf",
       {"annuler", "rejouer", "records", "options", "aide", "fin", "Quinze trous",
        "Coup annul\u00e9", "Quitter\u00a0?", "help_fr.rtf"}},
      {"Spanish", "help_es.rtf",
       {"deshacer", "reiniciar", "r\u00e9cords", "opciones", "ayuda", "salir", "Quince huecos",
        "\u00bfSalir?", "Preparados, listos, \u00a1ya!", "help_es.rtf"}},
      {"Italian", "help_it.rtf",
       {"annulla mossa", "riavvia", "classifica", "opzioni", "aiuto", "esci", "Quindici fori",
        "Piolo\u00a06 nel foro\u00a01", "Mossa annullata", "Esci?", "Pronti\u2026", "Partenza\u2026", "VIA!",
        "Pag Gi\u00f9", "help_it.rtf"}},
      {"BrazilianPortuguese", "help_pt_BR.rtf",
       {"desfazer jogada", "reiniciar", "recordes", "op\u00e7\u00f5es", "ajuda", "sair", "Quinze buracos",
        "Pino\u00a06 para o buraco\u00a01", "Jogada desfeita", "\u201cSair?\u201d", "Preparar, apontar, j\u00e1!",
        "help_pt_BR.rtf"}},
      {"Dutch", "help_nl.rtf",
       {"zet terugnemen", "herstart", "beste tijden", "opties", "help", "stop", "Vijftien gaten",
        "Pin 6 naar gat 1", "Zet teruggenomen", "Stoppen?", "Op je plaatsen\u2026", "be\u00ebindigt",
        "help_nl.rtf"}},
      {"Polish", "help_pl.rtf",
       {"cofnij ruch", "restart", "rekordy", "opcje", "info", "stop", "Pi\u0119tna\u015bcie do\u0142k\u00f3w",
        "Pionek\u00a06 do do\u0142ka\u00a01", "Ruch cofni\u0119ty", "Wyj\u015b\u0107?", "Na miejsca\u2026", "Gotowi\u2026",
        "START!", "Zacznij od nowa", "Mo\u017cliwe ruchy", "Numery do\u0142k\u00f3w", "help_pl.rtf"}},
  };
  return rows;
}

class HelpText : public testing::TestWithParam<HelpFile> {};

TEST_P(HelpText, IsWellFormedRichText) {
  const QByteArray rtf = readBeside(GetParam().file);
  // The header must declare ANSI with code page 1252.
  ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  ASSERT_TRUE(rtf.trimmed().endsWith('}'));
  int depth = 0;
  int closedAt = -1;
  for (int i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '\\') {
      ++i;  // an escaped brace or backslash is text
      continue;
    }
    if (c == '{') ++depth;
    // Records where depth first returns to zero, which is where the outermost group closes.
    if (c == '}' && --depth == 0 && closedAt < 0) closedAt = i;
    ASSERT_GE(depth, 0) << "a group closes that never opened, at byte " << i;
  }
  EXPECT_EQ(depth, 0);
  // The file starts with a brace, so trimming removes nothing at the front. An index into the file
  // is therefore an index into the trimmed bytes, and the first close must be the last non-blank
  // byte: no second group, and no stray text after the first.
  EXPECT_EQ(closedAt, rtf.trimmed().size() - 1) << "text after the document's group";
  for (const char* part : {"{\\fonttbl", "{\\colortbl", "\\b ", "\\cf", "\\fs", "\\par"})
    EXPECT_TRUE(rtf.contains(part)) << part;
  for (int i = 0; i < rtf.size(); ++i)
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80) << "RTF is 7-bit; escape the rest";
}

// What the reader makes of the file is all text a player should see: no control word, brace or
// table entry shows, every accented letter comes through, and the words are the language's own.
TEST_P(HelpText, ReadsAsTextWithNothingOfTheMarkupShowing) {
  const QByteArray rtf = readBeside(GetParam().file);
  // Reads the raw bytes as RTF and takes the document's plain text.
  const rtf::Document doc = rtf::read(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
  const QString text = QString::fromStdString(doc.text());
  ASSERT_GT(doc.paragraphs.size(), 40u);
  // None of these may survive into the text: a backslash or a brace, a font name from the font
  // table, a generator name, or the replacement character, which would mean a letter that failed
  // to decode.
  for (const QString& markup : {QStringLiteral("\\"), QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("Arial"),
                                QStringLiteral("Times New Roman"), QStringLiteral("TAMBLO! Write"), QStringLiteral("\ufffd")})
    EXPECT_FALSE(text.contains(markup)) << markup.toStdString();
  // Only tab, newline and printable characters may appear.
  for (const QChar c : text) EXPECT_TRUE(c == u'\t' || c == u'\n' || c.unicode() >= 0x20) << int(c.unicode());
  for (const char* word : GetParam().words) EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
  // Every paragraph ends with \par: no text is left outside one.
  EXPECT_EQ(static_cast<qsizetype>(doc.paragraphs.size()), rtf.count("\\par") - rtf.count("\\pard"));
  // The text opens with the game's title on a line of its own.
  EXPECT_TRUE(text.startsWith(QStringLiteral("TAMBLO!\u2019s Trelk\n")));
}

INSTANTIATE_TEST_SUITE_P(Art, HelpText, testing::ValuesIn(helpFiles()), kRowName);

TEST(EnglishHelpText, CoversWhatAPlayerNeeds) {
  // Searches the raw RTF, not the read text, so each topic must appear in the source unbroken by
  // markup or escapes.
  const QByteArray rtf = readBeside("help.rtf");
  for (const char* topic :
       {"Fifteen holes", "jump", "one single peg", "Ready", "GO!", "undo last move",
        "Move undone", "start again", "restart", "best times", "Clear", "Peg colour", "Sounds",
        "Legal Move Indicators", "Peg Identifiers", "Change player name",
        "Choose new start position", "trelk.ini", "moves.txt", "help.rtf", "Hint",
        "No win from here. Undo or restart.", "Right-click the board", "Arrow keys", "Ctrl+Z", "F1",
        "Ctrl+Q", "won before the clock starts is not timed", "gets no offer", "Shift+Tab", "Page Down"})
    EXPECT_TRUE(rtf.contains(topic)) << topic;
}

}  // namespace
}  // namespace trelk

int main(int argc, char** argv) {
  // painting needs fonts, so a GUI application, but never a display
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Created before any test runs, since font painting needs it. It also removes Qt's own arguments
  // from argv, leaving the rest for Google Test to parse next.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

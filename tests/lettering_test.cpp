// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow under the game's lettering, and the blur it is made with, on small fields and
// pictures of the test's own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "lettering/lettering.h"

namespace trelk {
namespace {

// One lit cell far from the edges spreads evenly round itself and keeps its weight; a blur
// reaches three radii and no further.
TEST(LetteringBlur, SpreadsALitCellEvenlyAndKeepsItsWeight) {
  const int w = 31, h = 21, cx = 15, cy = 10, r = 2;
  std::vector<float> field(std::size_t(w) * h);
  const auto at = [&](int x, int y) -> float& { return field[std::size_t(y) * w + x]; };
  at(cx, cy) = 1;
  lettering::blur(field, w, h, r);
  EXPECT_NEAR(std::accumulate(field.begin(), field.end(), 0.0), 1.0, 1e-5);
  for (int d = 1; d <= 3 * r; ++d) {
    SCOPED_TRACE(d);
    EXPECT_GT(at(cx + d, cy), 0.0f);
    EXPECT_FLOAT_EQ(at(cx + d, cy), at(cx - d, cy));
    EXPECT_FLOAT_EQ(at(cx, cy + d), at(cx, cy - d));
    EXPECT_FLOAT_EQ(at(cx + d, cy), at(cx, cy + d));
    EXPECT_LT(at(cx + d, cy), at(cx + d - 1, cy));
  }
  EXPECT_EQ(at(cx + 3 * r + 1, cy), 0.0f);
  EXPECT_EQ(at(cx, cy - 3 * r - 1), 0.0f);
}

TEST(LetteringBlur, ARadiusBelowOneLeavesTheField) {
  std::vector<float> field{0, 1, 0, 0.5f, 0, 0};
  const std::vector<float> before = field;
  lettering::blur(field, 3, 2, 0);
  EXPECT_EQ(field, before);
}

// A bar's shadow, at each scale a picture is painted at: below and to the right of the bar it
// darkens, above and to the left no more than the blur carries it; the picture's alpha stays,
// and beyond the blur's reach nothing changes.
class LetteringShadow : public testing::TestWithParam<int> {};

TEST_P(LetteringShadow, FallsRightAndDownAndKeepsTheAlpha) {
  const int scale = GetParam();
  // Half-transparent grey, premultiplied as the painter's pictures are.
  QImage image(60 * scale, 40 * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(qRgba(100, 100, 100, 128));
  const QImage before = image.copy();
  QPainterPath bar;
  bar.addRect(20, 10, 6, 20);  // logical pixels
  lettering::castShadow(image, bar, scale);

  const auto red = [&](double x, double y) { return qRed(image.pixel(int(x * scale), int(y * scale))); };
  int changed = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_EQ(qAlpha(image.pixel(x, y)), 128) << x << "," << y;
      const bool reached = x >= 14 * scale && x < 33 * scale && y >= 4 * scale && y < 37 * scale;
      if (!reached) {
        ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
      }
      changed += image.pixel(x, y) != before.pixel(x, y);
    }
  EXPECT_GT(changed, 6 * 20 * scale * scale);
  // Under the bar's middle it takes most of the light; just past its right and lower edges it
  // is darker than just past its left and upper ones.
  EXPECT_LT(red(23.5, 20), 100 * (1 - lettering::kShadow.depth / 2));
  EXPECT_LT(red(26.5, 20), red(19.0, 20));
  EXPECT_LT(red(23, 30.5), red(23, 9.0));
}

INSTANTIATE_TEST_SUITE_P(Scales, LetteringShadow, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

}  // namespace
}  // namespace trelk

#include "host/charts/pixel_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/charts/line_raster.h"

namespace qevhost {
namespace {

// Mesh units are pixels, y turned down: (x, y) lands on (x, 100 - y).
const DataToPixel kMap({0, 100, 0, 100}, {0, 0, 100, 100}, true);

std::vector<Px> Ring(double cx, double cy, double radius) {
  std::vector<Px> ring;
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * M_PI * i / 24;
    ring.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  ring.push_back(ring.front());
  return ring;
}

TEST(PixelLinesTest, RingsUnderAPixelGoAndPointsCloserThanHalfAPixelAreLeftOut) {
  std::vector<Px> out;
  LineInPixels(Ring(50, 50, 0.45), kMap, out);  // 0.9 pixels across
  EXPECT_TRUE(out.empty());
  LineInPixels(Ring(50, 50, 1.5), kMap, out);
  ASSERT_GE(out.size(), 4u);
  EXPECT_LT(out.size(), 25u);  // points within half a pixel of the last are left out
  EXPECT_EQ(out.front().x, out.back().x);
  EXPECT_EQ(out.front().y, out.back().y);  // still closed
  EXPECT_DOUBLE_EQ(out.front().y, 50.0);
  // An open line as small keeps its two ends; a ring it is not.
  const std::vector<Px> open{{10, 10}, {10.2, 10.1}, {10.4, 10.3}, {10.7, 10.2}};
  LineInPixels(open, kMap, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_DOUBLE_EQ(out[0].x, 10.0);
  EXPECT_DOUBLE_EQ(out[1].x, 10.7);
  EXPECT_DOUBLE_EQ(out[1].y, 90 - 0.2);
  // Within half a pixel of where it started all along: nothing to draw.
  LineInPixels(std::vector<Px>{{10, 10}, {10.2, 10.1}, {10.1, 10.3}}, kMap, out);
  EXPECT_EQ(out.size(), 1u);
}

TEST(LineRasterTest, PaintsThePixelsWithinHalfTheWidthOfTheLine) {
  PaletteImage image(8, 5, {{10, 20, 30}});
  const std::vector<Px> line{{1, 2.5}, {6, 2.5}};
  PaintPolyline(image, line, 0.65, 1);
  std::vector<int> painted;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.pixels[y * image.width + x] == 1) painted.push_back(y * 10 + x);
  // Row 2 from the pixel before the start to the one after the end.
  EXPECT_EQ(painted, (std::vector<int>{20, 21, 22, 23, 24, 25, 26}));
  // Past the image's edges it is cut there; a point that is not finite draws nothing.
  PaintPolyline(image, std::vector<Px>{{-50, 4.5}, {50, 4.5}, {NAN, 1}}, 0.65, 2);
  PaintPolyline(image, std::vector<Px>{{100, 100}, {200, 100}}, 0.65, 2);
  int twos = 0;
  for (uint8_t p : image.pixels) twos += p == 2;
  EXPECT_EQ(twos, 8);  // the bottom row
}

}  // namespace
}  // namespace qevhost

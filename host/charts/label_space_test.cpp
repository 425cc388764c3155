// The label space against every box taken, where boxes are few per cell, and
// its bound where they pile up.
#include "host/charts/label_space.h"

#include <gtest/gtest.h>

#include <random>

namespace qevhost {
namespace {

TEST(LabelSpace, ClearExactlyWhereNoBoxOverlaps) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> x(-50, 1050), y(-50, 800), width(6, 180);
  LabelSpace space;
  std::vector<PixelRect> taken;
  int clear = 0;
  for (int k = 0; k < 2000; ++k) {
    const PixelRect box{x(random), y(random), width(random), 13};
    bool expected = true;
    for (const PixelRect& t : taken)
      expected = expected && !(box.left < t.right() && t.left < box.right() &&
                               box.top < t.bottom() && t.top < box.bottom());
    ASSERT_EQ(space.Clear(box), expected) << k;
    clear += expected;
    // Only the clear ones, so that no cell fills up.
    if (expected) space.Take(box), taken.push_back(box);
  }
  EXPECT_GT(clear, 100);
}

TEST(LabelSpace, APileOfLabelsFillsItsCells) {
  LabelSpace space;
  for (int k = 0; k < 100000; ++k) space.Take({500, 300, 30, 13});
  EXPECT_FALSE(space.Clear({500, 300, 30, 13}));
  EXPECT_FALSE(space.Clear({531, 300, 5, 13}));  // beside them, but in a full cell
  EXPECT_TRUE(space.Clear({700, 300, 30, 13}));
  EXPECT_TRUE(space.Clear({500, 400, 30, 13}));
}

// PlaceBelow steps the cells a moving box covers; the reference finds them
// afresh at each place. Boxes on cell edges, far off, crowded, and steps
// shorter and longer than a cell.
TEST(LabelSpace, PlacingBelowEndsWhereTryingEachPlaceEnds) {
  for (const double step : {13.0, 16.0, 100.0}) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(-200, 1200), y(-200, 900), width(6, 120);
    std::uniform_int_distribution<int> edge(-10, 60);
    LabelSpace stepped, reference;
    for (int k = 0; k < 20000; ++k) {
      PixelRect box{x(random), y(random), width(random), 13};
      if (k % 3 == 0) box.top = 16.0 * edge(random);  // on a cell edge
      if (k % 997 == 0) box.top = -3e12;              // beyond the clamped cells
      int moves = 0;
      PixelRect at = box;
      for (; moves < 8 && !reference.Clear(at); ++moves) at.top += step;
      reference.Take(at);
      ASSERT_EQ(stepped.PlaceBelow(box, step, 8), moves) << step << " " << k;
    }
  }
}

}  // namespace
}  // namespace qevhost

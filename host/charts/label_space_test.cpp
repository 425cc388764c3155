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

}  // namespace
}  // namespace qevhost

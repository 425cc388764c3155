/*
 * Tests for three helpers that the charts build on: rounded scales and their labels, text escaped
 * for XML, and the SVG writer's handling of numbers. Most cases sit in tables of input and
 * expected output, and a failing row prints its input. The writer test instead builds one small
 * document and searches the finished text.
 */
#include "host/charts/nice_scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/charts/svg_writer.h"
#include "host/charts/xml_text.h"

namespace qevhost {
namespace {

using ::testing::DoubleEq;
using ::testing::ElementsAre;
using ::testing::Pointwise;

TEST(NiceScaleTest, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    ValueRange range;
    int steps;
    double step;
  } cases[] = {{{0, 10}, 5, 2},          {{11.5, 24.5}, 10, 2}, {{0, 1}, 10, 0.1},
               {{-3e-5, 7e-5}, 4, 5e-5}, {{80, 100}, 10, 2},    {{0, 1e6}, 3, 5e5},
               {{5, 5}, 10, 1},          {{0, 7}, 1, 10}};
  // The last two rows are the edges: an empty span falls back to a step of 1, and 7 in a single
  // part passes over 5 and takes 10.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(NiceStep(c.range, c.steps), c.step) << c.range.low << ".." << c.range.high;
  }
  // Compared with a tolerance in the last places, since 3 * 0.1 is not the same double as 0.3.
  EXPECT_THAT(StepsWithin({0.05, 0.65}, 0.1),
              Pointwise(DoubleEq(), {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  EXPECT_THAT(StepsWithin(RoundedOut({11.5, 24.5}, 5), 5), ElementsAre(10, 15, 20, 25));
  // The number of steps overflows to infinity, which must give an empty list rather than an
  // endless loop.
  EXPECT_TRUE(StepsWithin({0, 1e300}, 1e-300).empty());
}

TEST(NiceScaleTest, DrawableRangesHaveWidth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A flat range grows by 5% of its value on either side, here to about 6.65 and 7.35. Zero has no
  // size to take a share of, so it grows by a fixed 0.5.
  const ValueRange flat = Drawable({7, 7});
  EXPECT_LT(flat.low, 7);
  EXPECT_GT(flat.high, 7);
  EXPECT_DOUBLE_EQ(Drawable({0, 0}).high, 0.5);
  EXPECT_DOUBLE_EQ(Drawable({nan, nan}).high, 1.0);
  EXPECT_DOUBLE_EQ(Drawable({3, 1}).low, 1.0);
}

TEST(NiceScaleTest, TickLabelsShowTheDecimalsTheStepNeeds) {
  struct Case {
    double value, step;
    const char* text;
  } cases[] = {{20, 2, "20"},
               {0.30000000000000004, 0.1, "0.3"},
               {-1e-17, 0.1, "0"},
               {2.5, 0.5, "2.5"},
               {0.05, 0.05, "0.05"},
               {1.5e6, 5e5, "1500000"},
               {5125500, 500, "5125500"},
               {-4.5e6, 5e5, "-4500000"},
               {1.5e8, 5e7, "1.5e+08"},
               {3e-5, 1e-5, "3e-05"},
               {-4, 2, "-4"}};
  // The exponent form starts at 1e8 or at steps below 1e-4, so 1.5e6 stays in full while 1.5e8
  // does not.
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.step), c.text) << c.value;
}

TEST(XmlTextTest, OutsideTextsBecomeSafeXml) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"a<b>&'c\"", "a&lt;b&gt;&amp;&apos;c&quot;"},
               {"Caf\xE9", "Caf\xC3\xA9"},                    // 8-bit text read as Latin-1
               {"Caf\xC3\xA9", "Caf\xC3\xA9"},                // valid UTF-8 kept
               {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // no surrogates
               {"a\x01\x1F"
                "b\tc\nd",
                "ab c d"}};
  for (const Case& c : cases) EXPECT_EQ(XmlText(c.in), c.out) << c.in;
  // The ellipsis comes on top of the three characters kept, and a text of exactly the limit gets
  // none.
  EXPECT_EQ(XmlText("abcdef", 3), "abc\xE2\x80\xA6");
  EXPECT_EQ(XmlText("abc", 3), "abc");
}

TEST(SvgWriterTest, NonFiniteNumbersNeverReachTheDocument) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  SvgWriter svg(100, 80, "t");
  svg.Line({0, 0}, {nan, 1}, "");
  svg.Circle({1, 1}, inf, "");
  svg.Rect(0, 0, -1, 5, "");
  svg.Polygon({{0, 0}, {1, inf}, {2, 2}}, "");
  svg.Text({nan, 3}, "x", "");
  SvgPath path;
  // The only line from this first move goes to NaN, so the path data is expected to start at the
  // second move.
  path.MoveTo({0, 0});
  path.LineTo({nan, 1});
  path.MoveTo({1, 1});
  path.LineTo({2.004, -0.001});
  svg.Path(path, "");
  // Finite but huge coordinates are expected to be cut to a million either way.
  svg.Line({0, 0}, {1e300, -1e300}, "");
  const std::string text = svg.Finish();
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_NE(text.find("<path d=\"M1 1L2 0\""), std::string::npos) << text;
  EXPECT_NE(text.find("x2=\"1000000\" y2=\"-1000000\""), std::string::npos) << text;
  EXPECT_EQ(SvgNumber(-0.001), "0");
  EXPECT_EQ(SvgNumber(inf), "");
}

}  // namespace
}  // namespace qevhost

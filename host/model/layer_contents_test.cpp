/*
 * Saves and restores the contents of a model with one filled data layer and one filled charts
 * layer. The fixture builds that model; the tests write it, read it back into a second model,
 * damage single lines of the saved text, or restore into layers that don't fit. A last test
 * compares AppendReal with printf directly, because the exact round trip rests on how reals are
 * printed.
 */
#include "host/model/layer_contents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "host/model/chart_texts_fixture.h"
#include "host/model/layer_model.h"
#include "host/model/layer_texts_fixture.h"
#include "host/model/malformed_text_cases.h"
#include "host/model/saved_numbers.h"

namespace qevhost {
namespace {

using ::testing::HasSubstr;

class LayerContentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Fill(model));
    // Values that a careless number format would change: 0.1 + 0.2 differs from 0.3 only in its
    // last bits, 5e-324 is the smallest positive double, and -0.0 differs from 0.0 only in its
    // sign.
    const double x[] = {0.1 + 0.2, -1e-300, 12345.678901234567};
    const double y[] = {1.0 / 3.0, 5e-324, -0.0};
    const double head[] = {1.5, std::numeric_limits<double>::infinity(), -2.25};
    const double drawdown[] = {0.0, 1e308, -7.0};
    const double* values[] = {head, drawdown};
    // Blanks, colons and quotes in a set name must survive, since the name is stored bare as the
    // rest of its line.
    const char* names[] = {"Layer:1 SP:2 \"quoted\"", "Drawdown SP:1"};
    const int32_t a[] = {0}, b[] = {1}, c[] = {2};
    ASSERT_TRUE(model
                    .SetMeshData(model.FindLayer("TRAXO Data").handle, 3, x, y, 1, a, b, c, 2,
                                 values, names)
                    .ok());
    std::string charts =
        "*" + testing::Fill(testing::kSurfaceTemplate, 1.0, 2.0, 3.0, 4.0, "H", "H", "H") +
        testing::Fill(testing::kContoursTemplate, 0.5, 0.5, 1.0, 1.0, "D", "D", 0L);
    ASSERT_TRUE(
        model.AddCharts(model.FindLayer("TRAXO Post Processing Charts").handle, charts).ok());
  }
  // Creates the layers but leaves them empty. It is static and takes its target, so a test can
  // prepare a second model to restore into.
  static bool Fill(LayerModel& target) {
    return target
        .CreateLayers(
            testing::kNewProjectText + testing::kTraxoDataLayer + testing::kTraxoChartsLayer, 0)
        .ok();
  }
  LayerModel model;
};

TEST_F(LayerContentsTest, WhatIsWrittenReadsBackToTheSameBits) {
  const std::string text = WriteContents(model);
  auto read = ReadContents(text);
  ASSERT_TRUE(read.ok()) << read.error->Describe();
  // The new project's layers hold nothing and so get no section, which leaves the data layer and
  // the charts layer.
  ASSERT_EQ(read.value.size(), 2u);
  const LayerContents& data = read.value[0];
  EXPECT_EQ(data.layer, "TRAXO Data");
  EXPECT_EQ(data.mesh, model.Layer(model.FindLayer("TRAXO Data").handle)->mesh());
  // The comparison above can't show this: -0.0 == 0.0 is true, so only the sign bit tells whether
  // the zero kept its sign.
  EXPECT_TRUE(std::signbit(data.mesh.y[2]));
  EXPECT_EQ(data.mesh.x[0], 0.1 + 0.2);

  LayerModel reopened;
  ASSERT_TRUE(Fill(reopened));
  ASSERT_EQ(RestoreContents(reopened, read.value), "");
  // Equal text is a stricter check than equal values, because a lost sign of zero would show up in
  // the printed numbers.
  EXPECT_EQ(WriteContents(reopened), text);
  const HostLayer* charts =
      reopened.Layer(reopened.FindLayer("TRAXO Post Processing Charts").handle);
  ASSERT_EQ(charts->charts().size(), 2u);
  EXPECT_EQ(charts->charts(),
            model.Layer(model.FindLayer("TRAXO Post Processing Charts").handle)->charts());
}

TEST_F(LayerContentsTest, ADamagedFileIsAnErrorNamingItsLine) {
  const std::string good = WriteContents(model);
  const int goodLines = static_cast<int>(std::count(good.begin(), good.end(), '\n'));
  // Line 1 "contents TRAXO Data", 2 "nodes 3", 3-5 nodes, 6 "triangles 1", 7, 8 "set 3 ...".
  auto replaceLine = [&](int number, const std::string& with) {
    std::string text = good;
    std::size_t start = 0;
    // Each step jumps past one line end, so after number - 1 steps `start` is the first character
    // of the wanted line. The line end itself is not replaced, which keeps the numbering of the
    // lines that follow.
    for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
    std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, with);
  };
  // The numbering goes on: 9-11 are the first set's values, 12 is the second set's header, 13-15
  // are its values, 16 is "end", 17 the charts layer's header and 18 the charts count. Replacing
  // 16 therefore puts an unknown line where a set, charts or "end" may stand, and 20 lies inside
  // the chart text. Doubling the text puts the repeated header on goodLines + 1.
  const testing::MalformedText cases[] = {
      {"no section header", "nodes 3\n", 1, "\"contents <layer name>\""},
      {"cut short", good.substr(0, good.find("triangles")), 6, "\"triangles <count>\""},
      {"bad node", replaceLine(4, "1.0 x"), 4, "a node line"},
      {"node with one number", replaceLine(4, "1.0"), 4, "a node line"},
      {"corner out of range", replaceLine(7, "0 1 3"), 7, "node indices below 3"},
      {"two corners", replaceLine(7, "0 1"), 7, "three node indices"},
      {"count beyond the file", replaceLine(2, "nodes 4000000000"), 2, "lines after it"},
      {"negative count", replaceLine(2, "nodes -3"), 2, "\"nodes <count>\""},
      {"set of the wrong size", replaceLine(8, "set 2 Head"), 8, "3 values, one per node"},
      {"set without a name", replaceLine(8, "set 3"), 8, "\"set <count> <name>\""},
      {"bad value", replaceLine(9, "1.5.5"), 9, "a value"},
      {"unknown line", replaceLine(16, "colour red"), 16, "\"set\", \"charts\" or \"end\""},
      {"no end", good.substr(0, good.rfind("end")), 0, "\"end\""},
      {"damaged chart", replaceLine(20, "Pie Chart:{"), 20, "a chart block"},
      {"section twice", good + good, goodLines + 1, "two contents sections"},
      {"set name ending in a return", replaceLine(8, "set 3 Head\r\r"), 8,
       "must not hold a line end"},
      {"layer name ending in a return", replaceLine(1, "contents TRAXO Data\r\r"), 1,
       "must not hold a line end"},
  };
  testing::ExpectEachNamesItsLine(cases,
                                  [](const std::string& text) { return ReadContents(text); });
}

TEST_F(LayerContentsTest, RestoringNamesTheLayerThatCannotTakeItsContents) {
  auto read = ReadContents(WriteContents(model));
  ASSERT_TRUE(read.ok());
  LayerModel other;
  ASSERT_TRUE(other.CreateLayers(testing::kNewProjectText, 0).ok());
  EXPECT_EQ(RestoreContents(other, read.value), "no layer is named \"TRAXO Data\"");
  // This layer exists, so the search succeeds and the refusal now comes from the model, because a
  // Maps layer can't take a mesh.
  read.value[0].layer = "Map Unit1";
  EXPECT_THAT(RestoreContents(other, read.value), HasSubstr("needs a Data layer"));
}

// Saved files written before keep their bytes: a saved real is the text
// printf's "%.17g" gives, for the ends of the doubles and random bit patterns.
TEST(SavedNumbers, AppendRealWritesWhatPrintfWrites) {
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.5,
                                0.1 + 0.2,
                                1e-5,
                                123456789012345678.0,
                                1e16,
                                1e17,
                                5e-324,
                                -2.2250738585072014e-308,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  // A fixed start value makes the sequence the same in each run, so a failure can be repeated.
  uint64_t bits = 88172645463325252u;
  for (int i = 0; i < 20000; ++i) {
    // A xorshift step. It never turns a nonzero state into zero, so the sequence doesn't get
    // stuck.
    bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
    double value;
    // Copying the bytes is the defined way to view the integer's bits as a double. The patterns
    // can include subnormals and NaNs as well as ordinary numbers.
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  for (double value : values) {
    // The longest finite result has 24 characters: sign, digit, point, 16 digits and an exponent
    // such as e-308. With the closing zero, 40 is ample.
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.17g", value);
    std::string written;
    AppendReal(written, value);
    ASSERT_EQ(written, expected);
  }
}

}  // namespace
}  // namespace qevhost

/*
 * Checks ParseChartText from both sides: filled chart templates must come back as the right Chart
 * fields, and broken texts must fail with the right line and wording. The template tests put one
 * "*" before the filled blocks, since the star opens the whole text and not each chart. Tests that
 * expect a single chart go through OnlyChart; the others call the parser directly, because they
 * need several charts, none, or the error itself.
 */
#include "host/model/chart_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/model/chart_texts_fixture.h"
#include "host/model/malformed_text_cases.h"

namespace qevhost {
namespace {

using ::testing::ElementsAre;
using testing::Fill;
using ::testing::HasSubstr;

// The checks here are EXPECT and not ASSERT, because an ASSERT can't be used in a function that
// returns a value. When nothing was parsed, a default Chart comes back, so the caller's own checks
// fail instead of indexing an empty vector.
Chart OnlyChart(const std::string& text) {
  auto parsed = ParseChartText(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error->Describe();
  EXPECT_EQ(parsed.value.size(), 1u);
  return parsed.value.empty() ? Chart{} : parsed.value[0];
}

TEST(ChartParser, ReadsTheContoursTemplate) {
  // Fill hands its arguments to snprintf unchecked, so their number, order and types have to match
  // the template: doubles for the points, texts for the titles, a long for the flag.
  Chart chart = OnlyChart("*" + Fill(testing::kContoursTemplate, 10.5, -20.25, 900.0, 450.0,
                                     "Head SP:1", "Head SP:1", 1L));
  EXPECT_EQ(chart.kind, ChartKind::Contours);
  EXPECT_EQ(chart.sourceLayer, "TRAXO Data");
  // The two coordinates differ in size and sign, so a swapped x and y or a lost minus would show.
  EXPECT_EQ(chart.origin, (ChartPoint{10.5, -20.25}));
  EXPECT_EQ(chart.extent, (ChartPoint{900.0, 450.0}));
  EXPECT_EQ(chart.value, "Head SP:1");
  EXPECT_EQ(chart.headTitle, "Head SP:1");
  EXPECT_TRUE(chart.showHeadTitle);
  EXPECT_TRUE(chart.overlaySourceData);
  EXPECT_FALSE(chart.showLegend);
}

TEST(ChartParser, ReadsTheColorMapTemplate) {
  Chart chart = OnlyChart(
      "*" + Fill(testing::kColorMapTemplate, 1.0, 2.0, 3.0, 4.0, "Conc", "Conc title", 0L));
  EXPECT_EQ(chart.kind, ChartKind::ColorMap);
  // Value and title differ here, unlike in the contours test, so reading one into the other's slot
  // is caught.
  EXPECT_EQ(chart.value, "Conc");
  EXPECT_EQ(chart.headTitle, "Conc title");
  EXPECT_TRUE(chart.showLegend && chart.drawAxes && chart.keepRatio);
  EXPECT_FALSE(chart.overlaySourceData);
}

TEST(ChartParser, ReadsTheSurfaceTemplateWithItsMatrix) {
  Chart chart = OnlyChart("*" + Fill(testing::kSurfaceTemplate, 0.0, 0.0, 5.0, 5.0, "V", "V", "V"));
  EXPECT_EQ(chart.kind, ChartKind::Surface3D);
  EXPECT_EQ(chart.colorValue, "V");
  ASSERT_TRUE(chart.hasMatrix);
  // The sixteen cells lie in one flat array, indexes 0 to 15, and a few spread over it are
  // checked. Exact equality works because the decimal in the text and the literal here round to
  // the same double.
  EXPECT_EQ(chart.matrix[0], 0.925417);
  EXPECT_EQ(chart.matrix[1], -0.163176);
  EXPECT_EQ(chart.matrix[6], -0.813798);
  EXPECT_EQ(chart.matrix[8], -0.0180283);
  EXPECT_EQ(chart.matrix[15], 1.0);
  EXPECT_TRUE(chart.showColor && chart.addShading);
  EXPECT_FALSE(chart.overlaySourceData);
}

TEST(ChartParser, ReadsACrossSectionWithOneParameterLinePerDataSet) {
  // The first four numbers are the rectangle; the last four are the two polygon points, (5, 28.5)
  // and (95, 28.5).
  std::string text =
      "*" + Fill(testing::kCrossSectionHeader, 5.0, 6.0, 90.0, 45.0, 5.0, 28.5, 95.0, 28.5);
  for (const char* name : {"A", "B", "C", "D"}) text += Fill(testing::kCrossSectionParameter, name);
  text += testing::kCrossSectionClose;
  Chart chart = OnlyChart(text);
  EXPECT_EQ(chart.kind, ChartKind::CrossSection);
  // ElementsAre checks the order too: parameters must stay in text order.
  EXPECT_THAT(chart.parameters, ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(chart.polygon, ElementsAre(ChartPoint{5.0, 28.5}, ChartPoint{95.0, 28.5}));
  EXPECT_TRUE(chart.useColor);
  EXPECT_FALSE(chart.showHeadTitle);
}

TEST(ChartParser, ReadsArrowsAndKeepsEachBlocksOwnText) {
  std::string first =
      Fill(testing::kArrowsTemplate, 0.0, 0.0, 1.0, 1.0, "Layer:1 SP:2 S:3 Direction:COLUMN",
           "Layer:1 SP:2 S:3 Direction:ROW", "Layer:1 SP:2 S:3 Velocity", 0L);
  std::string second = Fill(testing::kArrowsTemplate, 2.0, 0.0, 1.0, 1.0, "X", "Y", "T", 0L);
  // Two blocks follow a single star, with nothing else between them.
  auto parsed = ParseChartText("*" + first + second);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  ASSERT_EQ(parsed.value.size(), 2u);
  EXPECT_EQ(parsed.value[0].kind, ChartKind::Arrows);
  EXPECT_EQ(parsed.value[0].xValue, "Layer:1 SP:2 S:3 Direction:COLUMN");
  EXPECT_EQ(parsed.value[0].yValue, "Layer:1 SP:2 S:3 Direction:ROW");
  EXPECT_EQ(parsed.value[0].headTitle, "Layer:1 SP:2 S:3 Velocity");
  // Each block's text runs from its header to its closing brace.
  EXPECT_EQ(parsed.value[0].text, first.substr(1));
  // The first character of a filled template lies before the header, so substr(1) drops it from
  // the expected text.
  EXPECT_EQ(parsed.value[1].text, second.substr(1));
  // Writing the charts back and parsing again must give equal charts, so nothing may be lost or
  // shifted on the way through ChartText.
  auto again = ParseChartText(ChartText(parsed.value));
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value, parsed.value);
}

TEST(ChartParser, AStarAloneGivesNoChart) {
  // Line ends after the star are blank lines and must not count as the start of a block.
  for (const char* text : {"*", "*\n", "*\n\n"}) {
    auto parsed = ParseChartText(text);
    ASSERT_TRUE(parsed.ok()) << text;
    EXPECT_TRUE(parsed.value.empty());
  }
}

TEST(ChartParser, NamesTheLineOfEveryMalformedChartText) {
  const std::string rect =
      "\tSource Layer: \"D\"\n\tBound Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: 1\n\t\ty: 2\n\t\t}\n"
      "\t\tExtent:\n\t\t{\n\t\tx: 3\n\t\ty: 4\n\t\t}\n\t}\n";  // lines 3-15 after a header
  const testing::MalformedText cases[] = {
      {"empty", "", 1, "expected \"*\", found the end of the text"},
      {"no star", "Contours Chart:{\n}\n", 1, "expected \"*\""},
      {"unknown chart", "*\nPie Chart:{\n}\n", 2, "a chart block"},
      {"no brace after a cross-section header", "*\nCrossSection Chart:\nSource Layer: \"D\"\n", 3,
       "expected \"{\""},
      {"unclosed chart", "*\nContours Chart:{\n" + rect, 16,
       "\"}\" closing the \"Contours Chart\" block of line 2, found the end"},
      {"no bound rect", "*\nContours Chart:{\n\tSource Layer: \"D\"\n}\n", 2,
       "\"Source Layer\" and \"Bound Rect\""},
      {"no extent",
       "*\nContours Chart:{\n\tSource Layer: \"D\"\n\tBound Rect:{\n\t\tOrigin:{\n"
       "\t\tx: 1\n\t\ty: 2\n\t\t}\n\t}\n}\n",
       4, "\"Origin\" and \"Extent\""},
      {"bad number",
       "*\nContours Chart:{\n\tSource Layer: \"D\"\n\tBound Rect:{\n\t\tOrigin:{\n"
       "\t\tx: 1,5\n\t\t}\n\t}\n}\n",
       6, "a number"},
      {"unquoted value", "*\nColor Map Chart:{\n" + rect + "\tValue: Head\n}\n", 16,
       "a quoted text after \"Value\""},
      {"flag of 2", "*\nColor Map Chart:{\n" + rect + "\tShow Legend: 2\n}\n", 16,
       "0 or 1 after \"Show Legend\""},
      {"matrix with a cell missing",
       "*\n3D Chart:{ \n" + rect + "\tMatrix: { \n\t\tCell11:1 Cell12: 0\n\t}\n}\n", 16,
       "all sixteen cells"},
      {"matrix with a stray word",
       "*\n3D Chart:{ \n" + rect + "\tMatrix: { \n\t\tCell11:1 x\n\t}\n}\n", 17, "Cell11:"},
      {"a value where a block belongs", "*\nContours Chart:{\n\tBound Rect: 5\n}\n", 3,
       "a block after \"Bound Rect\""},
      {"a line without a key", "*\nContours Chart:{\n" + rect + "\twhat\n}\n", 16, "an entry"},
  };
  testing::ExpectEachNamesItsLine(cases,
                                  [](const std::string& text) { return ParseChartText(text); });
}

TEST(ChartParser, RefusesBlocksNestedBeyondAnyChart) {
  std::string text = "*\nContours Chart:{\n";
  // The key is unknown, so the depth limit must also hold for sub-blocks that are only passed
  // over. The braces are never closed, yet the error has to be about nesting: the parser must stop
  // before it reaches the end.
  for (int i = 0; i < 10000; ++i) text += "a:{\n";
  auto parsed = ParseChartText(text);
  ASSERT_FALSE(parsed.ok());
  EXPECT_THAT(parsed.error->message, HasSubstr("nested"));
}

}  // namespace
}  // namespace qevhost

/*
 * Checks the chart text as plain strings, without a host: the title cut from a data set name, the
 * overlay flag, and the whole text composed for each kind of chart. The composing tests share one
 * window extent, so the margins and sizes they expect can be worked out by hand. Blocks are
 * matched as exact substrings, tabs and line breaks included, so a change of layout fails here as
 * well as a change of numbers.
 */
#include "postproc/pipeline/chart_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qev::postproc {
namespace {

// The search resumes one character after each hit, so overlapping matches would count too.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// x runs from 0 to 5000 and y from 0 to 4000, so a 5 percent margin is 250 by 200.
constexpr WindowExtent kExtent = {0, 5000, 0, 4000};

// Without a capital D the whole name stays and Velocity is joined straight on; a name that begins
// with D leaves Velocity alone.
TEST(ArrowsHeadTitle, CutBeforeTheFirstCapitalD) {
  struct Case {
    const char* name;
    const char* title;
  };
  for (const Case c :
       {Case{"Layer:1 SP:2 S:3 Direction:COLUMN", "Layer:1 SP:2 S:3 Velocity"},
        Case{"Layer:12 SP:1 S:40 Direction:ROW", "Layer:12 SP:1 S:40 Velocity"},
        Case{"no capital", "no capitalVelocity"}, Case{"", "Velocity"}, Case{"D", "Velocity"}})
    EXPECT_EQ(ArrowsHeadTitle(c.name), c.title) << c.name;
}

// What counts is the number of charts, not of data sets: two arrows sets make one chart and give
// 1, while four make two charts and give 0.
TEST(OverlayFlag, OneDataSetOneArrowsChartOrACrossSection) {
  struct Case {
    int32_t kind, chosen;
    long flag;
  };
  for (const Case c :
       {Case{ContourMap, 1, 1}, Case{ContourMap, 2, 0}, Case{ColorMap, 1, 1}, Case{Surface3D, 3, 0},
        Case{CrossSection, 4, 1}, Case{Arrows, 2, 1}, Case{Arrows, 4, 0}})
    EXPECT_EQ(OverlayFlag(c.kind, c.chosen), c.flag) << c.kind << " " << c.chosen;
}

TEST(ComposeChartText, OneContourChartOverNinetyPercentOfTheWindow) {
  const char* names[] = {"Layer:1 SP:1 S:1 Type:HEAD"};
  const std::string text = ComposeChartText(ContourMap, "AQUINOX Data", kExtent, names);
  // rfind from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind("*\nContours Chart:{\n\tSOURCE LAYER: \"AQUINOX Data\"\n", 0), 0u) << text;
  EXPECT_NE(text.find("\t\tx: 250.000000\n\t\ty: 200.000000\n"), std::string::npos) << text;
  // 90 percent of 5000 and of 4000.
  EXPECT_NE(text.find("\t\t\tx: 4500.000000\n\t\t\ty: 3600.000000\n"), std::string::npos);
  EXPECT_NE(
      text.find("\tHead Title: \"Layer:1 SP:1 S:1 Type:HEAD\"\n\tOverlay Source Data: 1\n}\n"),
      std::string::npos);
}

TEST(ComposeChartText, OneBlockPerDataSetOfEachKind) {
  const char* names[] = {"a", "b", "c", "d", "e"};
  struct Case {
    int32_t kind;
    const char* header;
  };
  for (const Case c :
       {Case{ContourMap, "\nContours Chart:{\n"}, Case{ColorMap, "\nColor Map Chart:{\n"},
        Case{Surface3D, "\n3D Chart:{ \n"}}) {
    const std::string text = ComposeChartText(c.kind, "TRAXO Data", kExtent, names);
    EXPECT_EQ(text[0], '*');
    EXPECT_EQ(Occurrences(text, c.header), 5u) << text;
    EXPECT_EQ(Occurrences(text, "\"TRAXO Data\""), 5u);
    // Five charts share the window, so none is overlaid.
    EXPECT_EQ(Occurrences(text, "Overlay Source Data: 0\n"), 5u);
  }
}

TEST(ComposeChartText, CrossSectionIsOneBlockWithAParameterPerDataSet) {
  const char* names[] = {"a", "b", "c", "d"};
  const std::string text = ComposeChartText(CrossSection, "AQUINOX Data", kExtent, names);
  EXPECT_EQ(Occurrences(text, "\nCrossSection Chart:\n{\n"), 1u);
  EXPECT_EQ(Occurrences(text, "\tParameter: \""), 4u);
  EXPECT_NE(text.find("\tParameter: \"d\"\n}\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "}\n");
  // The section line runs at half the height, 2000, from 5 percent inside the left edge to 5
  // percent inside the right one, 4750.
  EXPECT_NE(text.find("\t\t\tx: 250.000000\n\t\t\ty: 2000.000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\t\t\tx: 4750.000000\n\t\t\ty: 2000.000000\n"), std::string::npos);
}

TEST(ComposeChartText, ArrowsPairTheDataSets) {
  const char* names[] = {"Layer:1 SP:1 S:1 Direction:COLUMN", "Layer:1 SP:1 S:1 Direction:ROW",
                         "Layer:2 SP:1 S:1 Direction:COLUMN", "Layer:2 SP:1 S:1 Direction:ROW"};
  const std::string text = ComposeChartText(Arrows, "TRAXO Data", kExtent, names);
  EXPECT_EQ(Occurrences(text, "\nArrows Chart:{\n"), 2u);
  // The third and fourth names form the second chart; its title is the X name up to the D of
  // Direction, with Velocity added.
  EXPECT_NE(text.find("\tX VALUE: \"Layer:2 SP:1 S:1 Direction:COLUMN\"\n"
                      "\tY VALUE: \"Layer:2 SP:1 S:1 Direction:ROW\"\n\tShow Head Title: 1\n"
                      "\tHead Title: \"Layer:2 SP:1 S:1 Velocity\"\n\tOverlay Source Data: 0\n"),
            std::string::npos)
      << text;
}

TEST(ComposeChartText, AChoiceOutsideTheKindsGivesTheMarkAlone) {
  const char* names[] = {"a"};
  EXPECT_EQ(ComposeChartText(kNoChart, "AQUINOX Data", kExtent, names), "*");
  EXPECT_EQ(ComposeChartText(ContourMap, "AQUINOX Data", kExtent, {}), "*");
}

}  // namespace
}  // namespace qev::postproc

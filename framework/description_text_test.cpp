/*
 * Pins the exact text the description builders produce, down to tabs, trailing blanks and line
 * ends. The tests build a layer or chart text step by step in a string and compare the whole of
 * it, so a change in any template shows up here. Most expected texts are spelled out in place; the
 * last test instead fills golden template files through Format and compares them with the
 * builders' output. Since the builders only append, each comparison starts from a fresh or cleared
 * string.
 */
#include "framework/description_text.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/file_text.h"

namespace qev {
namespace {

// Covers the parts special to a grid layer: the lock, domain and density lines, the tab lines
// between parts and the template block. Empty units must still print their quotes.
TEST(DescriptionText, GridLayerWithBlockParameterAndTemplate) {
  std::string text;
  AppendLayerOpening(text,
                     {"AQUINOX FD Grid", "", LayerType::Grid, true, InterpretationMethod::None,
                      "AQUINOX Domain Outline", "AQUINOX Grid Density"});
  AppendTabLine(text);
  AppendParameterBlock(text, {"Kx Unit1", "L/T", ParameterValueType::Real,
                              "Hydraulic Cond Unit1.Kx", ParameterType::Block});
  AppendTabLine(text);
  AppendGridTemplate(text);
  AppendLayerClosing(text);
  EXPECT_EQ(text,
            "Layer:\n{\n\tName: \"AQUINOX FD Grid\"\n\tUnits: \"\"\n\tType: \"Grid\"\n\tVisible: "
            "Yes\n\tLock: \"Lock Name, Lock All Params, Inhibit Delete\"\n\tDomain Layer: "
            "\"AQUINOX Domain Outline\"\n\tDensity Layer: \"AQUINOX Grid Density\"\n\t\n"
            "\tParameter: \n\t{\n\t\tName: \"Kx Unit1\"\n\t\tUnits: \"L/T\"\n\t\tValue Type: "
            "Real\n\t\tValue: \"Hydraulic Cond Unit1.Kx\"\n\t\tParameter Type: Block\n\t}\n\t\n"
            "\tTemplate: \n\t{\n\t\tLine: \"\"\n\t}\n}\n");
}

// The three cases together run through each interpretation method other than None and each value
// type. They leave out the domain and density names, which then take their empty defaults.
TEST(DescriptionText, LayerKindsMethodsAndValueTypes) {
  struct Case {
    LayerAttributes layer;
    ParameterAttributes parameter;
    const char* expected;
  } cases[] = {
      {{"Area River Unit3", "", LayerType::Information, false, InterpretationMethod::Exact},
       {"Bottom", "L", ParameterValueType::Real, kNoValue, ParameterType::Layer},
       "Layer:\n{\n\tName: \"Area River Unit3\"\n\tUnits: \"\"\n\tType: \"Information\"\n"
       "\tVisible: No\n\tInterpretation Method: Exact\n\tParameter: \n\t{\n\t\tName: "
       "\"Bottom\"\n\t\tUnits: \"L\"\n\t\tValue Type: Real\n\t\tValue: \"$N/A\"\n\t\tParameter "
       "Type: Layer\n\t}\n}\n"},
      {{"D", "Density", LayerType::Domain, true, InterpretationMethod::Nearest},
       {"On", "0 or 1", ParameterValueType::Boolean, "0", ParameterType::Layer},
       "Layer:\n{\n\tName: \"D\"\n\tUnits: \"Density\"\n\tType: \"Domain\"\n\tVisible: Yes\n"
       "\tInterpretation Method: Nearest\n\tParameter: \n\t{\n\t\tName: \"On\"\n\t\tUnits: "
       "\"0 or 1\"\n\t\tValue Type: Boolean\n\t\tValue: \"0\"\n\t\tParameter Type: "
       "Layer\n\t}\n}\n"},
      {{"Data", "", LayerType::Data, false, InterpretationMethod::Interpolate},
       {"Flag", "-1 or 0 or 1", ParameterValueType::Integer, "1", ParameterType::Layer},
       "Layer:\n{\n\tName: \"Data\"\n\tUnits: \"\"\n\tType: \"Data\"\n\tVisible: No\n"
       "\tInterpretation Method: Interpolate\n\tParameter: \n\t{\n\t\tName: \"Flag\"\n\t\tUnits: "
       "\"-1 or 0 or 1\"\n\t\tValue Type: Integer\n\t\tValue: \"1\"\n\t\tParameter Type: "
       "Layer\n\t}\n}\n"},
  };
  for (const Case& c : cases) {
    std::string text;
    AppendLayerOpening(text, c.layer);
    AppendParameterBlock(text, c.parameter);
    AppendLayerClosing(text);
    // The layer name tells which case failed, as all cases share this one line.
    EXPECT_EQ(text, c.expected) << c.layer.name;
  }
}

// With None and a type other than Grid, both optional parts of the opening drop out and the
// closing brace follows the Visible line directly.
TEST(DescriptionText, MapsLayerHasNoInterpretationLine) {
  std::string text;
  AppendLayerOpening(text, {"Charts", "", LayerType::Maps, true, InterpretationMethod::None});
  AppendLayerClosing(text);
  EXPECT_EQ(text,
            "Layer:\n{\n\tName: \"Charts\"\n\tUnits: \"\"\n\tType: \"Maps\"\n\tVisible: Yes\n}\n");
}

// Exercises both ways of formatting: the small stack buffer and the second pass into the string.
TEST(DescriptionText, FormatGrowsPastAnyBufferSize) {
  const std::string longName(5000, 'x');
  // The result has 5007 characters, far beyond the 512-byte buffer. The number is written as 12L
  // because %ld reads a long.
  EXPECT_EQ(Format("%s Unit%ld", longName.c_str(), 12L), longName + " Unit12");
  // A positional placeholder, a POSIX extension, reads the same argument twice, so one value fills
  // both places.
  EXPECT_EQ(Format("%1$ld-%1$ld", 7L), "7-7");
  // An empty result has length zero and takes the early return, which must not be mistaken for a
  // failure by the caller.
  EXPECT_EQ(Format("%s", ""), "");
  // The sizes lie on both sides of the buffer's limit: 510 and 511 characters fit together with
  // the NUL, 512 and 513 need the second pass.
  for (std::size_t size : {510u, 511u, 512u, 513u}) {
    const std::string piece(size, 'p');
    // Starting with one character proves that the piece lands after existing text instead of
    // overwriting it.
    std::string text = "x";
    AppendFormat(text, "%s", piece.c_str());
    EXPECT_EQ(text, "x" + piece) << size;
  }
}

// Chosen for number formatting: a fraction, a negative value, and a height so small that six
// decimals print it as 0.000000.
constexpr ChartRect kRect{1.5, -2.0, 300.25, 0.0000004};

// Puts two charts into one text to show that a single mark at the front serves both and that each
// block brings its own leading line end. The overlay is 1 in one and 0 in the other, so a fixed
// number would fail.
TEST(DescriptionText, ContourAndColorMapCharts) {
  std::string text = kChartTextMark;
  AppendContourChart(text, "TRAXO Data", kRect, "Layer:1 SP:1", 1);
  AppendColorMapChart(text, "AQUINOX Data", kRect, "Head", 0);
  EXPECT_EQ(text,
            "*\nContours Chart:{\n\tSOURCE LAYER: \"TRAXO Data\"\n\tBOUND RECT:{\n\t\tOrigin:\n"
            "\t\t{\n\t\tx: 1.500000\n\t\ty: -2.000000\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: "
            "300.250000\n\t\t\ty: 0.000000\n\t\t}\n\t}\n\tVALUE: \"Layer:1 SP:1\"\n\tShow Head "
            "Title: 1\n\tHead Title: \"Layer:1 SP:1\"\n\tOverlay Source Data: 1\n}\n"
            "\nColor Map Chart:{\n\tSource Layer: \"AQUINOX Data\"\n\tBound Rect:{\n\t\tOrigin:\n"
            "\t\t{\n\t\tx: 1.500000\n\t\ty: -2.000000\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: "
            "300.250000\n\t\t\ty: 0.000000\n\t\t}\n\t}\n\tShow Legend: 1\n\tDraw Axes: 1\n\tKeep "
            "Ratio: 1\n\tValue: \"Head\"\n\tShow Head Title: 1\n\tHead Title: \"Head\"\n\tOverlay "
            "Source Data: 0\n}\n");
}

// The surface chart must repeat "C" in three places, while the arrows chart takes three different
// strings, so swapping its X, Y or title arguments would show.
TEST(DescriptionText, SurfaceAndArrowsCharts) {
  std::string text = kChartTextMark;
  AppendSurfaceChart(text, "TRAXO Data", kRect, "C");
  AppendArrowsChart(text, "TRAXO Data", kRect, "V Direction:COLUMN", "V Direction:ROW",
                    "V Velocity", 1);
  EXPECT_EQ(text,
            "*\n3D Chart:{ \n\tSource Layer: \"TRAXO Data\"\n\tBound Rect:{\n\t\tOrigin:\n\t\t{\n"
            "\t\tx: 1.500000\n\t\ty: -2.000000\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: 300.250000\n"
            "\t\t\ty: 0.000000\n\t\t}\n\t}\n\tShow Legend: 1\n\tDraw Axes: 1\n\tValue: \"C\"\n"
            "\tColor Value: \"C\"\n\tMatrix: { \n\t\tCell11:0.925417 Cell12: -0.163176 Cell13: "
            "0.34202 Cell14: 0\n\t\tCell21:0.378522 Cell22: 0.44097 Cell23: -0.813798 Cell24: 0\n"
            "\t\tCell31:-0.0180283 Cell32: 0.882564 Cell33: 0.469846 Cell34: 0\n\t\tCell41:0 "
            "Cell42: 0 Cell43: 0 Cell44: 1\n\t}\n\tShow Color: 1\n\tAdd Shading: 1\n\tShow Head "
            "Title: 1\n\tHead Title: \"C\"\n\tOverlay Source Data: 0\n}\n"
            "\nArrows Chart:{\n\tSOURCE LAYER: \"TRAXO Data\"\n\tBOUND RECT:{\n\t\tOrigin:\n\t\t{\n"
            "\t\tx: 1.500000\n\t\ty: -2.000000\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: 300.250000\n"
            "\t\t\ty: 0.000000\n\t\t}\n\t}\n\tX VALUE: \"V Direction:COLUMN\"\n\tY VALUE: \"V "
            "Direction:ROW\"\n\tShow Head Title: 1\n\tHead Title: \"V Velocity\"\n\tOverlay Source "
            "Data: 1\n}\n");
}

// The section line runs level at y = 22.5, half of the height 45, across the full width from 0 to
// 90. Two Parameter lines must appear in call order before the closing brace.
TEST(DescriptionText, CrossSectionWithTwoDataSets) {
  std::string text = kChartTextMark;
  AppendCrossSectionOpening(text, "AQUINOX Data", {0, 0, 90, 45}, 0, 22.5, 90, 22.5);
  AppendCrossSectionParameter(text, "A");
  AppendCrossSectionParameter(text, "B");
  AppendCrossSectionClosing(text);
  EXPECT_EQ(text,
            "*\nCrossSection Chart:\n{\n\tSource Layer: \"AQUINOX Data\"\n\tBound Rect:{\n"
            "\t\tOrigin:\n\t\t{\n\t\tx: 0.000000\n\t\ty: 0.000000\n\t\t}\n\t\tExtent:\n\t\t{\n"
            "\t\t\tx: 90.000000\n\t\t\ty: 45.000000\n\t\t}\n\t}\n\tShow Legend: 1\n\tDraw Axes: 1\n"
            "\tKeep Ratio: 1\n\tPolygon:\n\t{\n\t\tVertex:\n\t\t{\n\t\t\tx: 0.000000\n\t\t\ty: "
            "22.500000\n\t\t}\n\t\tVertex:\n\t\t{\n\t\t\tx: 90.000000\n\t\t\ty: 22.500000\n\t\t}\n"
            "\t}\n\tUse Color: 1\n\tShow Head Title: 0\n\tOverlay Source Data: 0\n"
            "\tParameter: \"A\"\n\tParameter: \"B\"\n}\n");
}

// The host's tests parse the same golden chart texts.
TEST(DescriptionText, ChartsAreTheGoldenTexts) {
  // The numbers used for the cross section below follow from this rectangle: 30 + 540 = 570 is its
  // right edge and 20 + 450 / 2 = 245 its middle height.
  const ChartRect rect{30.0, 20.0, 540.0, 450.0};
  // The lambda returns by value, and that temporary lives until the end of the full expression, so
  // the c_str() taken from it stays valid while Format runs.
  const auto golden = [](const char* name) { return testing::GoldenText(name); };
  std::string text;
  AppendContourChart(text, "TRAXO Data", rect, "Head", 1);
  // The golden file is itself a format string, so its placeholders must match these arguments in
  // order and type. No chart mark is expected, as the text began empty.
  EXPECT_EQ(text, Format(golden("charts/contours.txt").c_str(), 30.0, 20.0, 540.0, 450.0, "Head",
                         "Head", 1L));
  text.clear();
  AppendColorMapChart(text, "TRAXO Data", rect, "Conc", 0);
  EXPECT_EQ(text, Format(golden("charts/color_map.txt").c_str(), 30.0, 20.0, 540.0, 450.0, "Conc",
                         "Conc", 0L));
  text.clear();
  AppendSurfaceChart(text, "TRAXO Data", rect, "V");
  EXPECT_EQ(text,
            Format(golden("charts/surface.txt").c_str(), 30.0, 20.0, 540.0, 450.0, "V", "V", "V"));
  text.clear();
  AppendArrowsChart(text, "TRAXO Data", rect, "X", "Y", "T", 1);
  EXPECT_EQ(text, Format(golden("charts/arrows.txt").c_str(), 30.0, 20.0, 540.0, 450.0, "X", "Y",
                         "T", 1L));
  text.clear();
  AppendCrossSectionOpening(text, "TRAXO Data", rect, 30.0, 245.0, 570.0, 245.0);
  AppendCrossSectionParameter(text, "A");
  AppendCrossSectionClosing(text);
  // The header, parameter and closing texts are separate files, joined here in writing order. The
  // closing takes no arguments and is added without formatting.
  EXPECT_EQ(text, Format(golden("charts/cross_section_header.txt").c_str(), 30.0, 20.0, 540.0,
                         450.0, 30.0, 245.0, 570.0, 245.0) +
                      Format(golden("charts/cross_section_parameter.txt").c_str(), "A") +
                      golden("charts/cross_section_close.txt"));
}

}  // namespace
}  // namespace qev

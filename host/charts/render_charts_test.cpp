/*
 * Tests the drawing of each chart kind and what a render does to its folder. The fixture supplies
 * a model with five charts and a folder path of its own for each test; tests either draw in memory
 * with DrawChart or write with RenderCharts and read the files back. Most checks count or search
 * for marks in the SVG text, such as class names, level attributes and path steps, so they depend
 * on how the drawing code spells them. Dense and thin meshes are built in the tests that need
 * them, and where an embedded image is expected the checks follow CanEncodePng.
 */
#include "host/charts/render_charts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "host/charts/chart_model_fixture.h"
#include "host/charts/colors.h"
#include "host/charts/png_image.h"
#include "host/charts/svg_check.h"
#include "host/charts/svg_writer.h"
#include "testing/file_text.h"

namespace qevhost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using qev::testing::ReadFile;

// A data layer over a grid mesh of columns x rows nodes, with a plane's
// heads "Head" and a uniform velocity "Vx", "Vy"; and an empty maps layer.
struct HeadAndVelocity {
  LayerModel model;
  int32_t data = 0, maps = 0;
};
// Fills the caller's struct in place. Value arrays and names pair up by index, and the charts
// added later find their values by these names, so a renamed set would leave them without data.
// With vyValue 0 the velocity points straight along x.
void MakeHeadAndVelocity(HeadAndVelocity& made, int columns, int rows, double vyValue) {
  made.data = made.model.CreateLayers(testing::kTraxoDataLayer, 0).handle;
  made.maps = made.model.CreateLayers(testing::kTraxoChartsLayer, 0).handle;
  const testing::GridMesh m = testing::MakeGridMesh(columns, rows, 10.0);
  std::vector<double> head, vx(m.x.size(), 2.0), vy(m.x.size(), vyValue);
  for (std::size_t n = 0; n < m.x.size(); ++n) head.push_back(testing::PlaneHead(m.x[n], m.y[n]));
  const double* values[] = {head.data(), vx.data(), vy.data()};
  const char* names[] = {"Head", "Vx", "Vy"};
  made.model.SetMeshData(made.data, static_cast<int32_t>(m.x.size()), m.x.data(), m.y.data(),
                         static_cast<int32_t>(m.first.size()), m.first.data(), m.second.data(),
                         m.third.data(), 3, values, names);
}

// The charts stand in a fixed order that the tests use by index: 0 contours, 1 colour map, 2
// surface, 3 cross section, 4 arrows.
class RenderChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeChartModel(charts);
    // A fatal failure in SetUp keeps the test body from running, so the bodies can index the five
    // charts without checking again.
    ASSERT_EQ(charts.model.Layer(charts.maps)->charts().size(), 5u);
    // The test's name is part of the path, so tests that run at the same time do not write into
    // each other's folder.
    folder = std::filesystem::path(QEV_BUILD_DIR) / "charts-test" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Pictures left by an earlier run would otherwise show up as removed or refused files. A
    // folder that does not exist yet is no error.
    std::filesystem::remove_all(folder);
  }
  // Draws in memory at the default 800 x 600, with no units, grid or site layers. An index past
  // the last chart throws from at().
  std::string Svg(std::size_t chart) const {
    const MeshData& mesh = charts.model.Layer(charts.data)->mesh();
    return DrawChart(charts.model.Layer(charts.maps)->charts().at(chart), mesh).value;
  }
  testing::ChartModel charts;
  std::filesystem::path folder;
};

TEST_F(RenderChartsTest, WritesOneWellFormedFilePerChart) {
  // Neither the test's folder nor "new" exists yet, so the render has to make both levels.
  const RenderedCharts rendered = RenderCharts(charts.model, charts.maps, folder / "new");
  EXPECT_THAT(rendered.error, IsEmpty());
  EXPECT_THAT(rendered.skipped, IsEmpty());
  std::vector<std::string> names;
  for (const auto& file : rendered.files) names.push_back(file.filename().string());
  EXPECT_THAT(names, ElementsAre("chart-01-contour-map.svg", "chart-02-color-map.svg",
                                 "chart-03-3d-surface.svg", "chart-04-cross-section.svg",
                                 "chart-05-arrows.svg"));
  for (const auto& file : rendered.files) {
    const std::string svg = ReadFile(file);
    SCOPED_TRACE(file.string());
    EXPECT_THAT(testing::XmlProblem(svg), IsEmpty());
    EXPECT_THAT(
        svg, HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\""));
    // A number that is not finite would be printed as nan or inf, which no SVG coordinate allows.
    // The whole text is searched, so titles and labels in this model must not contain those
    // letters either.
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    // No temporary file of the save may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
  }
}

TEST_F(RenderChartsTest, ColorMapFillsSpanTheScaleWithLegendAxesAndNodes) {
  const std::string svg = Svg(1);
  const std::string_view field = testing::Group(svg, "<g class=\"field\"");
  // Both ends of the colour ramp must appear: the lowest class takes the colour at 0 and the
  // highest the colour at 1, whatever the number of classes.
  EXPECT_THAT(std::string(field), HasSubstr("fill=\"" + Hex(RampColor(0.0)) + "\""));
  EXPECT_THAT(std::string(field), HasSubstr("fill=\"" + Hex(RampColor(1.0)) + "\""));
  // Head runs from 11.5 to 24.5: classes of 2 from 10 to 26, labelled in the legend.
  const std::string legend(testing::Group(svg, "<g class=\"legend\""));
  EXPECT_EQ(testing::Count(legend, "<rect"), 9u);  // eight classes and the frame
  for (const char* label : {">10<", ">18<", ">26<"}) EXPECT_THAT(legend, HasSubstr(label));
  EXPECT_THAT(svg, HasSubstr("class=\"axes\""));
  // A node dot is a path step of zero length, "h0", so counting the steps counts the dots: one for
  // each of the 30 nodes.
  EXPECT_EQ(testing::Count(testing::Group(svg, "<g class=\"nodes\""), "h0"), 30u);
  EXPECT_THAT(svg, HasSubstr(">Head</text>"));
}

TEST_F(RenderChartsTest, ContourLinesStandAtRoundedLevelsWithLabels) {
  const std::string svg = Svg(0);
  // Heads from 11.5 to 24.5 cross the seven even levels from 12 to 24, each drawn as one element.
  // Levels 10 and 26 bound the colour classes but lie outside the data, so they get no line.
  for (int level = 12; level <= 24; level += 2) {
    EXPECT_EQ(testing::Count(svg, "data-level=\"" + std::to_string(level) + "\""), 1u) << level;
  }
  EXPECT_EQ(svg.find("data-level=\"10\""), std::string::npos);
  EXPECT_EQ(svg.find("data-level=\"26\""), std::string::npos);
  // Only a lower bound, as a line may go without a label.
  EXPECT_GE(testing::Count(testing::Group(svg, "<g class=\"contour-labels\""), "<text"), 3u);
  EXPECT_THAT(svg, HasSubstr("class=\"outline\""));
}

TEST_F(RenderChartsTest, ArrowsOnePerNodeSurfaceOverEveryTriangleCurvesOnePerParameter) {
  EXPECT_EQ(testing::Count(Svg(4), "class=\"arrow\""), 30u);
  // Each of the 40 triangles in one piece or more, cut where the colour classes meet.
  EXPECT_GE(testing::Count(testing::Group(Svg(2), "<g class=\"surface\""), "<polygon"), 40u);
  // The section has one curve for each of its two parameters, Head and Vx, and the legend must
  // name both.
  const std::string section = Svg(3);
  EXPECT_EQ(testing::Count(section, "class=\"curve\""), 2u);
  const std::string legend(testing::Group(section, "<g class=\"legend\""));
  EXPECT_THAT(legend, HasSubstr(">Head<"));
  EXPECT_THAT(legend, HasSubstr(">Vx<"));
}

TEST_F(RenderChartsTest, MissingSourcesAreSkippedWithTheirReasons) {
  std::string text = "*";
  // The two charts are appended to the five of the fixture, so they are numbered 06 and 07 in the
  // messages below. The first names a value set the layer lacks, the second a layer that does not
  // exist.
  text += testing::Fill(testing::kColorMapTemplate, 0.0, 0.0, 1.0, 1.0, "Gone", "Gone", 0L);
  std::string elsewhere =
      testing::Fill(testing::kContoursTemplate, 0.0, 0.0, 1.0, 1.0, "Head", "Head", 0L);
  // The source layer's name is part of the template, so it is swapped in the text; 10 is the
  // length of "TRAXO Data". If the template lost that name, find would return npos and replace
  // would throw.
  elsewhere.replace(elsewhere.find("TRAXO Data"), 10, "Nowhere");
  text += elsewhere;
  ASSERT_TRUE(charts.model.AddCharts(charts.maps, text).ok());
  const RenderedCharts rendered = RenderCharts(charts.model, charts.maps, folder);
  EXPECT_EQ(rendered.files.size(), 5u);
  EXPECT_THAT(rendered.skipped,
              ElementsAre("chart-06-color-map.svg (Color Map chart): data layer \"TRAXO Data\" has "
                          "no value set \"Gone\"",
                          "chart-07-contour-map.svg (Contours chart): its source layer \"Nowhere\" "
                          "does not exist"));
  // Both calls end before the folder is touched: one handle belongs to a data layer, the other to
  // no layer.
  EXPECT_THAT(RenderCharts(charts.model, charts.data, folder).error,
              HasSubstr("\"TRAXO Data\" is not a Maps layer"));
  EXPECT_THAT(RenderCharts(charts.model, 999, folder).error, HasSubstr("no layer"));
}

TEST_F(RenderChartsTest, BadValuesAndNamesNeverBreakThePicture) {
  std::vector<double> odd(30, 5.0);
  odd[3] = std::nan("");
  // The product overflows a double and gives infinity.
  odd[7] = 1e308 * 10;
  odd[11] = 1e30;  // an inactive cell
  odd[20] = -7.0;
  // The name holds the characters XML reserves and a lone byte E9, which is not valid UTF-8. The
  // picture must hold the escaped forms, and the byte as the two-byte UTF-8 sequence C3 A9.
  const char* name = "A<b>&'c'\xE9";  // chart texts allow no quote marks
  const double* values[] = {odd.data(), odd.data(), odd.data()};
  const char* names[] = {name, "Vx", "Vy"};
  const auto& m = charts.mesh;
  ASSERT_TRUE(charts.model
                  .SetMeshData(charts.data, 30, m.x.data(), m.y.data(),
                               static_cast<int32_t>(m.first.size()), m.first.data(),
                               m.second.data(), m.third.data(), 3, values, names)
                  .ok());
  std::string text = "*";
  text += testing::Fill(testing::kColorMapTemplate, 0.0, 0.0, 1.0, 1.0, name, name, 1L);
  text += testing::Fill(testing::kContoursTemplate, 0.0, 0.0, 1.0, 1.0, name, name, 1L);
  text += testing::Fill(testing::kSurfaceTemplate, 0.0, 0.0, 1.0, 1.0, name, name, name);
  ASSERT_TRUE(charts.model.AddCharts(charts.maps, text).ok());
  const RenderedCharts rendered = RenderCharts(charts.model, charts.maps, folder);
  // The five charts of the fixture and the three added here: odd values must not cause a chart to
  // be skipped.
  EXPECT_EQ(rendered.files.size(), 8u);
  for (const auto& file : rendered.files) {
    const std::string svg = ReadFile(file);
    SCOPED_TRACE(file.string());
    EXPECT_THAT(testing::XmlProblem(svg), IsEmpty());
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
  // With nothing skipped, files[5] is the sixth chart, the first of those added.
  EXPECT_THAT(ReadFile(rendered.files[5]), HasSubstr("A&lt;b&gt;&amp;&apos;c&apos;\xC3\xA9"));
}

// The PNG's width and height, from its header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
  // PNG stores numbers with the high byte first: 00 00 02 80 reads as 2 * 256 + 128 = 640. The
  // cast to uint8_t keeps a byte above 127 from being sign-extended into the higher bits.
  const auto word = [&](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(png.at(at + i));
    return value;
  };
  // Eight bytes of signature, then the length and type of the header chunk, put the width at byte
  // 16 and the height at 20, so 24 bytes are needed. The letters PNG start at byte 1. Anything
  // else gives 0 x 0, which matches no expected size.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  return {word(16), word(20)};
}

TEST_F(RenderChartsTest, ARealRendererDrawsEveryKindAtTheSizeAsked) {
  // The shell's "command -v" returns non-zero when the program is not found, and the test is then
  // skipped, not failed.
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "rsvg-convert is not installed";
  }
  const RenderedCharts rendered = RenderCharts(charts.model, charts.maps, folder, {640, 480});
  ASSERT_EQ(rendered.files.size(), 5u);
  for (const auto& file : rendered.files) {
    std::filesystem::path png = file;
    png.replace_extension(".png");
    // The quotes keep a path with spaces as one argument, and 2>&1 puts the converter's messages
    // into the test output.
    const std::string command =
        "rsvg-convert -o '" + png.string() + "' '" + file.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(PngSize(ReadFile(png)), std::make_pair(640u, 480u)) << png;
    EXPECT_THAT(testing::TextsOutside(ReadFile(file), 640, 480), IsEmpty()) << file;
  }
}

TEST_F(RenderChartsTest, NoTextCrossesTheEdgeOfAnySize) {
  const MeshData& mesh = charts.model.Layer(charts.data)->mesh();
  // A small page, the default and a wide one. At 320 wide, axes and a 120-pixel legend leave only
  // 320 - 76 - 148 = 96 pixels for the plot, which crowds the texts most.
  for (const PictureSize size :
       {PictureSize{320, 240}, PictureSize{800, 600}, PictureSize{1600, 500}})
    for (const Chart& chart : charts.model.Layer(charts.maps)->charts()) {
      const std::string svg = DrawChart(chart, mesh, size).value;
      EXPECT_THAT(testing::TextsOutside(svg, size.width, size.height), IsEmpty())
          << ChartKindName(chart.kind) << " at " << size.width << " x " << size.height;
    }
}

TEST_F(RenderChartsTest, ARenderIntoAUsedFolderReplacesOnlyItsOwnPictures) {
  std::filesystem::create_directories(folder);
  // The opening text marks this as a picture of an earlier render. The model has no ninth chart,
  // so nothing overwrites the file and the clean-up has to remove it.
  const std::string older = std::string(kSvgStart) + "width=\"1\" height=\"1\"></svg>\n";
  std::ofstream(folder / "chart-09-arrows.svg") << older;
  std::ofstream(folder / "chart-08-arrows.svg") << "<svg/>";  // someone else's
  std::ofstream(folder / "notes.txt") << "mine";
  const std::string first = "chart-01-contour-map.svg";
  // This file stands where the first chart is to be written. Its content does not begin like a
  // picture, so the chart is refused and the clean-up leaves the file alone as well.
  std::ofstream(folder / first) << "mine too";
  RenderedCharts rendered = RenderCharts(charts.model, charts.maps, folder);
  EXPECT_EQ(rendered.files.size(), 4u);
  ASSERT_EQ(rendered.skipped.size(), 1u);
  EXPECT_THAT(rendered.skipped[0], HasSubstr("is not a picture render wrote, so it was not "
                                             "replaced (write --force to replace it)"));
  EXPECT_EQ(ReadFile(folder / first), "mine too");
  ASSERT_EQ(rendered.removed.size(), 1u);
  EXPECT_EQ(rendered.removed[0].filename(), "chart-09-arrows.svg");
  EXPECT_TRUE(std::filesystem::exists(folder / "chart-08-arrows.svg"));
  EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));

  // The empty braces keep the default size, no-values and context; only force changes. Now all
  // five are written and the foreign file is replaced.
  rendered = RenderCharts(charts.model, charts.maps, folder, {}, {}, {}, true);
  EXPECT_EQ(rendered.files.size(), 5u);
  EXPECT_EQ(ReadFile(folder / first).substr(0, kSvgStart.size()), kSvgStart);
}

// A dense mesh still reads: node dots and arrows are thinned to a few pixels apart,
// and the longest arrow is about a tenth of the plot wide.
TEST_F(RenderChartsTest, DenseMeshesAreThinnedAndArrowsSizedToThePlot) {
  // 200 x 200 gives 40000 nodes, far more than can be told apart on a page of 800 x 600.
  HeadAndVelocity made;
  MakeHeadAndVelocity(made, 200, 200, 0.0);
  LayerModel& model = made.model;
  const int32_t data = made.data, maps = made.maps;
  std::string text = "*";
  text += testing::Fill(testing::kColorMapTemplate, 30.0, 20.0, 540.0, 450.0, "Head", "Head", 1L);
  text +=
      testing::Fill(testing::kArrowsTemplate, 30.0, 20.0, 540.0, 450.0, "Vx", "Vy", "Velocity", 1L);
  model.AddCharts(maps, text);
  const auto& drawn = model.Layer(maps)->charts();
  const std::string colorMap = DrawChart(drawn.at(0), model.Layer(data)->mesh()).value;
  const std::size_t dots = testing::Count(testing::Group(colorMap, "<g class=\"nodes\""), "h0");
  // The bounds are wide on purpose of the check: enough dots to show the mesh, yet fewer than half
  // its nodes.
  EXPECT_GT(dots, 1000u);
  EXPECT_LT(dots, 20000u) << "40000 nodes, one dot per few pixels";
  // More cells than pixels: the classes are one embedded image under the vector legend.
  const std::string field(testing::Group(colorMap, "<g class=\"field\""));
  if (CanEncodePng()) {
    EXPECT_THAT(colorMap, HasSubstr("<image "));
    EXPECT_THAT(colorMap, HasSubstr("href=\"data:image/png;base64,iVBORw0KGgo"));
    EXPECT_EQ(field.find("<path d="), std::string::npos);
  } else {
    EXPECT_THAT(field, HasSubstr("<path d="));
  }
  EXPECT_THAT(std::string(testing::Group(colorMap, "<g class=\"legend\"")), HasSubstr("<rect"));
  // A copy of the colour map chart turned into a surface, so the model's own chart stays as it
  // was. The source data overlay is switched on because the node dots are counted below.
  Chart surface = drawn.at(0);
  surface.kind = ChartKind::Surface3D;
  surface.colorValue = "Head";
  surface.showColor = surface.addShading = surface.overlaySourceData = true;
  const std::string relief = DrawChart(surface, model.Layer(data)->mesh()).value;
  EXPECT_EQ(testing::Count(relief, "<image "), CanEncodePng() ? 1u : 0u);
  EXPECT_LT(testing::Count(testing::Group(relief, "<g class=\"nodes\""), "h0"), 20000u);
  const std::string arrows = DrawChart(drawn.at(1), model.Layer(data)->mesh()).value;
  const std::size_t count = testing::Count(arrows, "class=\"arrow\"");
  EXPECT_GT(count, 100u);
  EXPECT_LT(count, 2000u) << "thinned to arrows that keep apart";
}

// Contours of noise on a dense mesh ink most of the map: those levels are
// painted into an image where they stand among the levels, the rest stay lines.
TEST_F(RenderChartsTest, ContoursDenserThanThePixelsArePaintedAsAnImage) {
  const testing::GridMesh grid = testing::MakeGridMesh(200, 200, 10.0);
  MeshData mesh;
  mesh.x = grid.x, mesh.y = grid.y;
  mesh.first = grid.first, mesh.second = grid.second, mesh.third = grid.third;
  std::vector<double> head;
  // A fixed seed gives the same noise on every run, so the levels that are dense or sparse do not
  // change. The unsigned product wraps modulo 2^32, which is well defined.
  uint32_t random = 12345;
  for (std::size_t n = 0; n < mesh.x.size(); ++n) {
    random = random * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a value from 0 up to but not
    // including 1. The heads thus run from -50 to just under 50; a shifted value of 8388608 gives
    // 0.5 * 100 - 50 = 0.
    head.push_back(static_cast<double>(random >> 8) / 16777216.0 * 100 - 50);
  }
  mesh.sets.push_back({"Head", std::move(head)});
  const std::string svg = DrawChart(charts.model.Layer(charts.maps)->charts().at(0), mesh).value;
  EXPECT_THAT(testing::XmlProblem(svg), IsEmpty());
  const std::string contours(testing::Group(svg, "<g class=\"contours\""));
  EXPECT_GE(testing::Count(contours, "class=\"contour\""), 2u);  // the sparse outer levels
  if (!CanEncodePng()) {
    EXPECT_EQ(contours.find("<image "), std::string::npos);
    return;
  }
  EXPECT_EQ(testing::Count(contours, "<image "), 1u);
  EXPECT_THAT(contours,
              HasSubstr("class=\"contour-texture\" href=\"data:image/png;base64,iVBORw0KGgo"));
  // Between the lowest level and the highest, as the lines would have been.
  EXPECT_LT(contours.find("data-level=\"-40\""), contours.find("<image "));
  EXPECT_GT(contours.find("data-level=\"40\""), contours.find("<image "));
  // These middle levels are part of the image, so no line element may repeat them.
  for (const char* inked : {"-20", "-10", "0", "10", "20"})
    EXPECT_EQ(contours.find(std::string("data-level=\"") + inked + "\""), std::string::npos)
        << inked;
}

// A mesh a hundred times as long as it is wide draws as a thin strip at one
// scale; its legend still has the plot's height.
TEST_F(RenderChartsTest, AThinMeshKeepsItsLegends) {
  HeadAndVelocity made;
  // On a page 800 wide, axes and a 120-pixel legend leave 576 pixels for the plot. A strip a
  // hundred times as long as it is high is then under 6 pixels high, too little for a legend of
  // the same height.
  MakeHeadAndVelocity(made, 200, 2, 0.5);
  LayerModel& model = made.model;
  const int32_t data = made.data, maps = made.maps;
  std::string text = "*";
  text += testing::Fill(testing::kContoursTemplate, 0.0, 0.0, 2000.0, 20.0, "Head", "Head", 1L);
  text += testing::Fill(testing::kColorMapTemplate, 0.0, 0.0, 2000.0, 20.0, "Head", "Head", 1L);
  text +=
      testing::Fill(testing::kArrowsTemplate, 0.0, 0.0, 2000.0, 20.0, "Vx", "Vy", "Velocity", 1L);
  model.AddCharts(maps, text);
  for (const Chart& chart : model.Layer(maps)->charts()) {
    const std::string svg = DrawChart(chart, model.Layer(data)->mesh()).value;
    SCOPED_TRACE(std::string(ChartKindName(chart.kind)));
    const std::string legend(testing::Group(svg, "<g class=\"legend\""));
    // Classes, levels or the reference arrow.
    EXPECT_TRUE(legend.find("<rect") != std::string::npos ||
                legend.find("<line") != std::string::npos ||
                legend.find("class=\"key\"") != std::string::npos);
  }
}

}  // namespace
}  // namespace qevhost

// Post-processing runs as a user drives them: qevhost scripts with aquinox,
// headview and concview in the plug-in folder, on the example listings and
// on small listings written for one case.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;
using qev::testing::PluginFolder;
using qev::testing::RunHost;
using qev::testing::TemporaryFolder;

const std::string kListings = std::string(QEV_SOURCE_DIR) + "/examples/listings/";
// 40 rows and 50 columns of 100 by 100 give a window 5000 wide and 4000 high, on which the chart
// positions expected below are based.
const std::string kProject = "new AQUINOX\ngrid 40 50 100 100\n";
const std::string kHeadview = "command \"AQUINOX Post Proc...\"\n";
const std::string kConcview = "command \"TRAXO Post Proc...\"\n";
const std::string kShowHeadview =
    "data \"AQUINOX Data\"\ncharts \"AQUINOX Post Processing Charts\"\n";

// The size and layer of one data set to be written; the tests give columns before rows, the order
// of the header line.
struct HeadSet {
  int columns;
  int rows;
  int layer;
};

// A head listing of the given data sets, every value its layer number.
std::string HeadListing(const std::vector<HeadSet>& sets) {
  std::string text;
  char line[128];
  for (const HeadSet& s : sets) {
    // The header has fixed field widths, 6 + 6 + 15 + 15 + 18 + 6 + 6 + 6 = 78 characters, so it
    // fits the buffer with its line break and terminator.
    std::snprintf(line, sizeof line, "%6d%6d%15.7E%15.7E%18s%6d%6d%6d\n", 1, 1, 1.0, 1.0, "HEAD",
                  s.columns, s.rows, s.layer);
    text += line;
    // A set with zero columns or rows gets its header and no values.
    for (int n = 0; n < s.columns * s.rows; ++n) {
      // Ten values go on a line, and the last value ends its line even when it is not full, so the
      // next header starts on a line of its own: 24 values take lines of 10, 10 and 4.
      std::snprintf(line, sizeof line, "%14.7E%s", static_cast<double>(s.layer),
                    (n + 1) % 10 == 0 || n + 1 == s.columns * s.rows ? "\n" : "");
      text += line;
    }
  }
  return text;
}

// Gives each test its own folder with the three plug-ins in it, where the test can also write
// listings. A test puts a script together from a project, the answers to the dialogs and a
// command, and then looks for exact pieces of the host's output.
class PostProcessing : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script) { return RunHost(plugins, script); }
  // The temporary stream is closed at the end of its statement, so the file is complete before a
  // script names it.
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string path = (folder.path() / name).string();
    std::ofstream(path) << content;
    return path;
  }
  // The answers are queued ahead of the command that uses them. Those in more serve the dialogs
  // after the data-set choice: first the question about an existing maps layer, if there is one,
  // then the chart type.
  static std::string Answers(const std::string& file, const std::string& items,
                             const std::string& more = "") {
    return "answer file " + file + "\nanswer items " + items + "\n" + more;
  }

  // Must stay ahead of plugins: members are initialised in the order of declaration, and
  // PluginFolder needs the folder.
  TemporaryFolder folder{"post_processing"};
  std::filesystem::path plugins = PluginFolder(folder, {"aquinox", "headview", "concview"});
};

bool Has(const HostRun& run, const std::string& part) {
  return run.output.find(part) != std::string::npos;
}

TEST_F(PostProcessing, OneHeadDataSetAsAContourMap) {
  const HostRun run = Run(kProject + Answers(kListings + "WELL.FHD", "4", "answer one 1\n") +
                          kHeadview + kShowHeadview);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run,
                  "dialog: ChooseFile \"Please select input file:\" default \"USERSPEC.FHD\" "
                  "filter \"*.FDN;*.FHD\" (AQUINOX Output (*.FDN,*.FHD))\n"))
      << run.output;
  EXPECT_TRUE(Has(run,
                  "dialog: ChooseItems \"Available Data\" \"Please Select One or More Data "
                  "Sets:\"\n"));
  EXPECT_TRUE(Has(run, "dialog:   4: Layer:1 SP:2 S:1 Type:HEAD\n"));
  EXPECT_TRUE(Has(run, "dialog: ChooseOneItem \"Chart Types\" \"Please Select chart type:\"\n"));
  // 50 x 40 cells give 2000 nodes, and 2 x 49 x 39 gives 3822 triangles.
  EXPECT_TRUE(Has(run,
                  "data \"AQUINOX Data\": 2000 nodes, 3822 triangles, 1 sets\n"
                  "  set \"Layer:1 SP:2 S:1 Type:HEAD\" 2000 values"));
  // A single chart gets the whole window less 5 percent on each side: it starts at 250 and 200 and
  // is 4500 by 3600. Being the only one, it is overlaid.
  EXPECT_TRUE(Has(run,
                  "charts \"AQUINOX Post Processing Charts\": 1\n"
                  "  Contours of \"AQUINOX Data\" at (250, 200) size (4500, 3600) value "
                  "\"Layer:1 SP:2 S:1 Type:HEAD\" title \"Layer:1 SP:2 S:1 Type:HEAD\" "
                  "overlay\n"))
      << run.output;
}

TEST_F(PostProcessing, FiveColorMapsOnAThreeByThreeRaster) {
  const HostRun run =
      Run(kProject + Answers(kListings + "WELL.FDN", "1 2 3 4 5", "answer one 2\n") + kHeadview +
          kShowHeadview);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run, "2000 nodes, 3822 triangles, 5 sets\n")) << run.output;
  const char* expected[] = {
      "at (83.3333, 66.6667) size (1500, 1200)", "at (1750, 66.6667) size (1500, 1200)",
      "at (3416.67, 66.6667) size (1500, 1200)", "at (83.3333, 1400) size (1500, 1200)",
      "at (1750, 1400) size (1500, 1200)"};
  std::size_t from = run.output.find("charts \"AQUINOX Post Processing Charts\": 5\n");
  ASSERT_NE(from, std::string::npos) << run.output;
  for (const char* place : expected) {
    // Each search starts from the previous hit, so the charts must also appear in this order, with
    // x running before y.
    from = run.output.find(std::string("  Color Map of \"AQUINOX Data\" ") + place, from);
    ASSERT_NE(from, std::string::npos) << place << "\n" << run.output;
  }
  EXPECT_FALSE(Has(run, " overlay\n"));
}

// A cross section takes all chosen sets into one chart, so the four of them share the full window
// where four contour maps would be tiled.
TEST_F(PostProcessing, FourDataSetsAsOneCrossSection) {
  const HostRun run = Run(kProject + Answers(kListings + "WELL.FHD", "1 2 3 6", "answer one 4\n") +
                          kHeadview + kShowHeadview);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run,
                  "charts \"AQUINOX Post Processing Charts\": 1\n"
                  "  CrossSection of \"AQUINOX Data\" at (250, 200) size (4500, 3600) "
                  "parameter \"Layer:1 SP:1 S:1 Type:HEAD\" parameter \"Layer:2 SP:1 S:1 "
                  "Type:HEAD\" parameter \"Layer:3 SP:1 S:1 Type:HEAD\" parameter \"Layer:3 "
                  "SP:2 S:1 Type:HEAD\"\n"))
      << run.output;
}

// Three runs in one project. The first finds no maps layer and gets no question, so its only
// further answer is the chart type; the second and third need an OK or Cancel before it.
TEST_F(PostProcessing, ASecondRunClearsTheChartsOnOkAndAddsToThemOnCancel) {
  const std::string file = kListings + "WELL.FHD";
  const HostRun run =
      Run(kProject + Answers(file, "1", "answer one 1\n") + kHeadview +
          Answers(file, "1 2", "answer ok\nanswer one 3\n") + kHeadview + kShowHeadview +
          Answers(file, "3", "answer cancel\nanswer one 2\n") + kHeadview + kShowHeadview);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run,
                  "dialog: AskOkCancel \"The Maps Layer \"AQUINOX Post Processing Charts\" "
                  "already exist. Do you want to clear its content? Click Ok to clear, "
                  "Cancel to add new Charts to layer.\"\n"))
      << run.output;
  // The OK has removed the contour chart of the first run, leaving one surface for each of the two
  // sets.
  EXPECT_TRUE(Has(run, "charts \"AQUINOX Post Processing Charts\": 2\n  3D of"));
  // Cancel has kept both surfaces, so the list still begins with a surface and the color map makes
  // three.
  EXPECT_TRUE(Has(run, "charts \"AQUINOX Post Processing Charts\": 3\n  3D of"));
  // Sets of the same name are replaced, the others kept.
  EXPECT_TRUE(Has(run, "data \"AQUINOX Data\": 2000 nodes, 3822 triangles, 3 sets\n"));
}

// The sets are paired in the order of the answer, 4 with 5 and 1 with 2, so the chart of layer 2
// comes first. Two charts use a raster of two by two with tiles of 2500 by 2000, which puts the
// second at x = 2500 + 125 = 2625.
TEST_F(PostProcessing, VelocityPairsBecomeArrowsOnPoints) {
  const HostRun run =
      Run(kProject + Answers(kListings + "PLUME.VLA", "4 5 1 2") + "trace on\n" + kConcview +
          "trace off\ndata \"TRAXO Data\"\ncharts \"TRAXO Post Processing Charts\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run,
                  "dialog: ChooseFile \"Please select input file:\" default \"USERSPEC.CNA\" "
                  "filter \"*.CNA;*.VLA\" (TRAXO Concentration or Velocity Output (*.CNA, "
                  "*.VLA))\n"))
      << run.output;
  EXPECT_TRUE(Has(run,
                  "dialog: ChooseItems \"Available Velocity Data\" \"Please Select Pairs of "
                  "Data Sets:\"\n"));
  EXPECT_TRUE(Has(run, "SetPointData("));
  EXPECT_FALSE(Has(run, "SetMeshData("));
  EXPECT_FALSE(Has(run, "ChooseOneItem")) << "arrows are not asked for";
  // Shows that the list of chosen indices went back to the host.
  EXPECT_TRUE(Has(run, "FreeHostMemory("));
  EXPECT_TRUE(Has(run, "data \"TRAXO Data\": 2000 nodes, 0 triangles, 4 sets\n"));
  // The listing's COLUMN velocities run west (negative); the set holds them negated.
  EXPECT_TRUE(Has(run, "set \"Layer:2 SP:1 S:1 Direction:COLUMN\" 2000 values min 0."));
  EXPECT_TRUE(Has(run,
                  "charts \"TRAXO Post Processing Charts\": 2\n"
                  "  Arrows of \"TRAXO Data\" at (125, 100) size (2250, 1800) x \"Layer:2 "
                  "SP:1 S:1 Direction:COLUMN\" y \"Layer:2 SP:1 S:1 Direction:ROW\" title "
                  "\"Layer:2 SP:1 S:1 Velocity\"\n"
                  "  Arrows of \"TRAXO Data\" at (2625, 100) size (2250, 1800) x \"Layer:1 "
                  "SP:1 S:1 Direction:COLUMN\""));
}

// Two data sets, but one chart: for arrows the overlay depends on the pair, and the chart fills
// the window like any single one.
TEST_F(PostProcessing, OneVelocityPairGivesOneOverlaidArrowsChart) {
  const HostRun run = Run(kProject + Answers(kListings + "PLUME.VLA", "1 2") + kConcview +
                          "charts \"TRAXO Post Processing Charts\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run, ": 1\n  Arrows of \"TRAXO Data\" at (250, 200) size (4500, 3600)"));
  EXPECT_TRUE(Has(run, "title \"Layer:1 SP:1 S:1 Velocity\" overlay\n")) << run.output;
}

// Two surfaces are tiled on a raster of two by two, so each is 0.9 x 2500 = 2250 wide and 0.9 x
// 2000 = 1800 high.
TEST_F(PostProcessing, ConcentrationsAsA3DSurface) {
  const HostRun run =
      Run(kProject + Answers(kListings + "PLUME.CNA", "2 4", "answer one 3\n") + kConcview +
          "data \"TRAXO Data\"\ncharts \"TRAXO Post Processing Charts\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run, "\"Available Data\" \"Please Select One or More Data Sets:\""));
  EXPECT_TRUE(Has(run, "data \"TRAXO Data\": 2000 nodes, 3822 triangles, 2 sets\n")) << run.output;
  EXPECT_TRUE(Has(run,
                  "  3D of \"TRAXO Data\" at (125, 100) size (2250, 1800) value \"Layer:2 "
                  "SP:1 S:1 M:40 Type:CONCENTRATION\""))
      << run.output;
}

// Every early stop leaves the project's layers as they were.
TEST_F(PostProcessing, StopsThatChangeNothing) {
  // The source turns this file down with an alert of its own, and the run ends before any data
  // sets are offered.
  const std::string wrongKind = Write("WRONG.CNA", "VELOCITY IN COLUMN\n1.0\n");
  const std::string head = kListings + "WELL.FHD";
  const std::string velocity = kListings + "PLUME.VLA";
  struct Case {
    const char* what;
    std::string script;
    std::string said;         // the alert, or empty for a silent stop
    bool answersLeft = false;  // the run stopped before its dialogs: said and dropped
  };
  // A dialog that finds no answer queued counts as cancelled, which is how the two cancelled cases
  // work. Without a grid layer the run ends before its first dialog, so only that case leaves
  // answers over.
  const Case cases[] = {
      {"no grid layer", Answers(head, "1") + kHeadview,
       "alert: Can't find \"AQUINOX FD Grid\" layer!\n", true},
      {"file dialog cancelled", kProject + kHeadview, ""},
      {"data-set choice cancelled", kProject + "answer file " + head + "\n" + kHeadview, ""},
      {"nothing chosen", kProject + Answers(head, "") + kHeadview, ""},
      {"listing kind unknown", kProject + "answer file " + wrongKind + "\n" + kConcview,
       "alert: Problem reading data file!\n"},
      {"odd velocity count", kProject + Answers(velocity, "1 2 3") + kConcview,
       "alert: Inconsistent number of data sets selected!\n"},
  };
  for (const Case& c : cases) {
    const HostRun run = Run(c.script + "layers\n");
    // Compares two truths: an alert must appear exactly when the case names one, so a silent stop
    // that began to alert would fail too.
    EXPECT_EQ(run.output.find("alert: ") == std::string::npos, c.said.empty()) << c.what << "\n"
                                                                               << run.output;
    if (!c.said.empty()) {
      EXPECT_TRUE(Has(run, c.said)) << c.what << "\n" << run.output;
    }
    EXPECT_FALSE(Has(run, "layer \"AQUINOX Data\"") || Has(run, "layer \"TRAXO Data\""))
        << c.what << ": no data layer\n"
        << run.output;
    EXPECT_FALSE(Has(run, "Post Processing Charts")) << c.what;
    EXPECT_EQ(Has(run, "note: unused answer"), c.answersLeft) << c.what << "\n" << run.output;
  }
}

// Only the chosen sets have to agree in size: 1 and 3 go together although set 2, which lies
// between them in the file, has a column more.
TEST_F(PostProcessing, HeadDataSetsOfDifferentSizesAreRefused) {
  const std::string file = Write("MIXED.FHD", HeadListing({{5, 4, 1}, {6, 4, 2}, {5, 4, 3}}));
  const HostRun run = Run(kProject + Answers(file, "1 2") + kHeadview + "layers\n");
  EXPECT_TRUE(Has(run,
                  "alert: The chosen data sets do not have the same numbers of columns and "
                  "rows!\n"))
      << run.output;
  EXPECT_FALSE(Has(run, "AQUINOX Data"));

  const HostRun same = Run(kProject + Answers(file, "1 3", "answer one 1\n") + kHeadview +
                           "data \"AQUINOX Data\"\n");
  // 5 x 4 cells give 20 nodes and 2 x 4 x 3 = 24 triangles. The sets are much smaller than the
  // grid, which does not stop the run. Minimum and maximum equal the layer number, so they show
  // that each set was read from its own place in the file.
  EXPECT_TRUE(Has(same,
                  "data \"AQUINOX Data\": 20 nodes, 24 triangles, 2 sets\n"
                  "  set \"Layer:1 SP:1 S:1 Type:HEAD\" 20 values min 1 max 1\n"
                  "  set \"Layer:3 SP:1 S:1 Type:HEAD\" 20 values min 3 max 3\n"))
      << same.output;
}

// Zero columns give a window without nodes, and that is checked before the data layer is made, so
// the layer list does not show one.
TEST_F(PostProcessing, AHeadDataSetWithoutCellsStopsWithAnAlert) {
  const std::string file = Write("EMPTY.FHD", HeadListing({{0, 4, 1}}));
  const HostRun run = Run(kProject + Answers(file, "1") + kHeadview + "layers\n");
  EXPECT_TRUE(Has(run, "alert: The data sets cover no cells of the grid!\n")) << run.output;
  EXPECT_FALSE(Has(run, "AQUINOX Data"));
}

TEST_F(PostProcessing, AListingMayHaveOneColumnOrRowMoreThanTheGridButNotTwo) {
  const std::string file = kListings + "WELL.FHD";
  struct Case {
    const char* grid;
    const char* alert;
  };
  // The listing has 50 columns and 40 rows. Each grid is two short in one direction only, so each
  // case meets its own alert: 48 + 1 < 50 for the columns, 38 + 1 < 40 for the rows.
  for (const Case c : {Case{"grid 40 48 100 100\n", "There are not enough columns in the grid!"},
                       Case{"grid 38 50 100 100\n", "There are not enough rows in the grid!"}}) {
    const HostRun run = Run(std::string("new AQUINOX\n") + c.grid + Answers(file, "1") + kHeadview +
                            "data \"AQUINOX Data\"\n");
    EXPECT_TRUE(Has(run, std::string("alert: ") + c.alert + "\n")) << run.output;
    // The size check comes after the data layer is made, unlike the stops that leave no layer
    // behind.
    EXPECT_TRUE(Has(run, "data \"AQUINOX Data\": 0 nodes")) << "created, without values";
  }
  // One short in both directions is still accepted, and the data keeps all its 50 x 40 nodes: the
  // window is not cut down to the grid.
  const HostRun wider =
      Run("new AQUINOX\ngrid 39 49 100 100\n" + Answers(file, "1", "answer one 1\n") + kHeadview +
          "data \"AQUINOX Data\"\n");
  EXPECT_FALSE(Has(wider, "alert: ")) << wider.output;
  EXPECT_TRUE(Has(wider, "data \"AQUINOX Data\": 2000 nodes, 3822 triangles, 1 sets\n"));
}

// A triangle needs two neighbouring columns and two neighbouring rows. A single column of 6 cells
// and a single row of 7 therefore keep their nodes and values but get no triangles.
TEST_F(PostProcessing, OneColumnGivesNodesWithoutTriangles) {
  const std::string file = Write("COLUMN.FHD", HeadListing({{1, 6, 1}, {7, 1, 2}}));
  for (const char* item : {"1", "2"}) {
    const HostRun run = Run(kProject + Answers(file, item, "answer one 2\n") + kHeadview +
                            "data \"AQUINOX Data\"\n");
    EXPECT_TRUE(Has(run, std::string("data \"AQUINOX Data\": ") + (item[0] == '1' ? "6" : "7") +
                             " nodes, 0 triangles, 1 sets\n"))
        << run.output;
  }
}

TEST_F(PostProcessing, ColumnBoundariesThatDecrease) {
  const std::string file = Write("SMALL.FHD", HeadListing({{5, 4, 1}, {5, 4, 2}}));
  // The first column boundary is the highest, 500, and the last is 0.
  const std::string grid = "new AQUINOX\ngrid 4 5 100 100\ngrid-columns 500 400 300 200 100 0\n";
  // The Cancel in the second run keeps the cross section, so one listing of the charts shows both
  // placements.
  const HostRun run = Run(grid + Answers(file, "1 2", "answer one 4\n") + kHeadview +
                          Answers(file, "1", "answer cancel\nanswer one 1\n") + kHeadview +
                          "charts \"AQUINOX Post Processing Charts\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The cross section moves to the lower coordinate; a tiled chart is laid
  // from the first boundary towards higher coordinates.
  EXPECT_TRUE(Has(run,
                  "charts \"AQUINOX Post Processing Charts\": 2\n"
                  "  CrossSection of \"AQUINOX Data\" at (25, 20) size (450, 360)"))
      << run.output;
  // The margin is added to the first boundary, 500 + 0.05 x 500 = 525, while the cross section
  // above starts from 0 and stands at 25.
  EXPECT_TRUE(Has(run, "  Contours of \"AQUINOX Data\" at (525, 20) size (450, 360)"));
}

// No maps layer exists yet, so the Cancel goes to the chart type and not to the question about
// clearing. The run still makes the layer and calls AddMapsObject, with a text that holds no
// chart.
TEST_F(PostProcessing, NoChartChosenKeepsTheValuesAndAddsNoChart) {
  const HostRun run =
      Run(kProject + Answers(kListings + "WELL.FHD", "1", "answer cancel\n") + "trace on\n" +
          kHeadview + "trace off\n" + kShowHeadview);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run, "AddMapsObject(")) << run.output;
  EXPECT_TRUE(Has(run, "data \"AQUINOX Data\": 2000 nodes, 3822 triangles, 1 sets\n"));
  EXPECT_TRUE(Has(run, "charts \"AQUINOX Post Processing Charts\": 0\n"));
}

TEST_F(PostProcessing, AnOverlongPathTextFromTheHostIsCut) {
  // Longer than the 255 characters that a run keeps of the path.
  const std::string path(400, 'p');
  const HostRun run =
      Run(kProject + "answer cancel\ncommand \"AQUINOX Post Proc...\" " + path + "\n" +
          "echo still here\n");
  EXPECT_EQ(run.status, 0) << run.output;
  // The echo after the command shows that the host went on with its script.
  EXPECT_TRUE(Has(run, "dialog: cancelled\nstill here\n")) << run.output;
}

}  // namespace

// Site data as a modeller enters it: objects, imports and the values the
// grid formulas take from them, checked against answers worked out by hand
// on a 10 x 10 grid of 10 m blocks (row 1 at the bottom, y 0..10).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

// The folder is made on the first call, shared by the tests here, and lasts until the program
// ends. A second file of the same name replaces the first, so names must differ between tests.
qev::testing::TemporaryFolder& Folder() {
  static qev::testing::TemporaryFolder folder("site_commands");
  return folder;
}

HostRun RunScript(const std::string& script) {
  // Set up once, for the first script, and used again by later ones. The initialiser calls
  // Folder(), so the temporary folder is finished earlier and, being a static too, is destroyed
  // later than this one.
  static const auto plugins = qev::testing::PluginFolder(Folder(), {"aquinox"});
  return qev::testing::RunHost(plugins, script);
}

std::string File(const std::string& name, const std::string& text) {
  const auto path = Folder().path() / name;
  // Binary mode writes a line feed as it is on every platform, and a std::string is written by its
  // length, so a NUL inside the text reaches the file too. The stream is a temporary that closes
  // at the end of this statement: the file is complete before its path is handed out.
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// A project with wells and rivers on a 10 x 10 grid.
const std::string kProject =
    "new AQUINOX\n"
    "grid 10 10 10 10\n"
    "edit\n"
    "tab \"Stresses/Solvers\"\n"
    "click WEL\n"
    "click RIV\n"
    "ok\n"
    "end\n";

// The grid, as grid-values prints it after "echo MARK", top row last.
std::vector<std::string> Values(const std::string& output, const std::string& mark) {
  // Element 0 is the line right after the mark, which is row 1 of the grid, so row r is element r
  // - 1. A mark that never comes gives an empty vector and a grid cut short gives fewer rows; both
  // then fail the comparison with ten expected rows.
  std::istringstream in(output);
  std::vector<std::string> rows;
  bool on = false;
  for (std::string line; std::getline(in, line);) {
    // The whole line must equal the mark, and marks have to differ within a script, since
    // collecting starts at the first match.
    if (line == mark) {
      on = true;
    } else if (on && rows.size() < 10) {
      rows.push_back(line);
    }
  }
  return rows;
}

// A printed row as numbers, for values that interpolation may leave a
// rounding away from the hand-worked ones (the 32-bit build computes in x87).
void ExpectRowNear(const std::string& row, const std::vector<double>& want) {
  std::istringstream in(row);
  std::vector<double> got;
  for (double v; in >> v;) got.push_back(v);
  // ASSERT leaves this helper, not the test that called it, which goes on with its next row. It
  // has to come before the loop, which indexes got by the length of want.
  ASSERT_EQ(got.size(), want.size()) << row;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << row;
}

// Conductivity zones over columns 1-4 and 7-10, Kx 5 and 50.
const std::string kTwoZones =
    "object \"Hydraulic Cond Unit1\" polygon 0 0 40 0 40 100 0 100 Kx=5\n"
    "object \"Hydraulic Cond Unit1\" polygon 60 0 100 0 100 100 60 100 Kx=50\n";

std::vector<std::string> Repeat(const std::string& row) {
  return std::vector<std::string>(10, row);
}

// The largest grid `grid` takes in each direction is mapped in bounded
// memory (finding each block's activity once grew past 10 GB).
TEST(SiteCommands, MapsAHugeGridWithoutShading) {
  // The second grid command replaces the 10 x 10 grid with 1000000 x 1000000 blocks, 10^12 in all.
  // The outline is a small triangle, so there are inactive blocks that shading would have to find.
  const HostRun run = RunScript(kProject + "grid 1000000 1000000 1 1\n" +
                                "object \"AQUINOX Domain Outline\" polygon 0 0 50 0 50 100\n" +
                                "map " + (Folder().path() / "huge.svg").string() + "\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("map: 1000000000000 blocks, more than 10000000: inactive blocks are "
                            "not shaded\nmap: wrote "),
            std::string::npos)
      << run.output;
}

TEST(SiteCommands, FormulasTakeWhatTheObjectsSay) {
  // One run builds the project up step by step, and each grid is printed as soon as its objects
  // are in. IBOUND is printed twice for that reason, before and after the prescribed head line.
  const HostRun run =
      RunScript(kProject +
                "object \"AQUINOX Domain Outline\" polygon 0 0 50 0 50 100 0 100\n"
                "echo DOMAIN\n"
                "grid-values \"IBOUND Unit1\"\n"
                "object \"Prescribed Head Unit1\" line 0 0 0 100 \"Prescribed Head Unit1=25\"\n"
                "echo HEAD\n"
                "grid-values \"IBOUND Unit1\"\n"
                "echo INITIAL\n"
                "grid-values \"Initial Head Unit1\"\n"
                "object \"Wells Unit1\" point 35 45 Stress1=-500\n"
                "echo WELL\n"
                "grid-values \"Well Location Unit1\"\n" +
                kTwoZones +
                "echo KX\n"
                "grid-values \"Kx Unit1\"\n"
                "object \"Line River Unit1\" line 5 55 55 55 55 5 Conductance=10\n"
                "echo RIVER\n"
                "grid-values \"River Location Unit1\"\n"
                "object \"Elevation Top Unit1\" point 0 0 \"Elevation Top Unit1=0\"\n"
                "object \"Elevation Top Unit1\" point 100 0 \"Elevation Top Unit1=100\"\n"
                "object \"Elevation Top Unit1\" point 0 100 \"Elevation Top Unit1=100\"\n"
                "echo TOP\n"
                "grid-values \"Elev Top Unit1\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The domain covers columns 1-5: the right half is inactive.
  EXPECT_EQ(Values(run.output, "DOMAIN"), Repeat("1 1 1 1 1 0 0 0 0 0"));
  // The head line on the grid's left edge touches column 1 only.
  EXPECT_EQ(Values(run.output, "HEAD"), Repeat("-1 1 1 1 1 0 0 0 0 0"));
  EXPECT_EQ(Values(run.output, "INITIAL"), Repeat("25 0 0 0 0 0 0 0 0 0"));
  // (35, 45) lies in column 4 of row 5.
  std::vector<std::string> well = Repeat("0 0 0 0 0 0 0 0 0 0");
  // Rows count from 1 and the vector from 0, so row 5 is well[4].
  well[4] = "0 0 0 1 0 0 0 0 0 0";
  EXPECT_EQ(Values(run.output, "WELL"), well);
  // Hydraulic conductivity interpolates: each zone's own value inside it,
  // linear in x across the gap from x = 40 (5) to x = 60 (50): 5 + 2.25 (x - 40).
  const std::vector<std::string> kx = Values(run.output, "KX");
  ASSERT_EQ(kx.size(), 10u);
  // The centres in the gap are x = 45 and x = 55: 5 + 2.25 * 5 = 16.25 and 5 + 2.25 * 15 = 38.75.
  // The zones span the full height, so the ten rows are alike.
  for (const std::string& row : kx) ExpectRowNear(row, {5, 5, 5, 5, 16.25, 38.75, 50, 50, 50, 50});
  // The river runs along y = 55 (row 6) to x = 55 (column 6), then down column 6.
  std::vector<std::string> river = Repeat("0 0 0 0 0 1 0 0 0 0");
  river[5] = "1 1 1 1 1 1 0 0 0 0";
  // Rows 7 to 10 (elements 6 to 9) lie above the river's highest point, y = 55, so the 1 that
  // Repeat put in column 6 is cleared there. Rows 1 to 5 keep it.
  for (int r = 6; r < 10; ++r) river[r] = "0 0 0 0 0 0 0 0 0 0";
  EXPECT_EQ(Values(run.output, "RIVER"), river);
  // Three points: x + y inside their triangle, the nearest point's 100 beyond it.
  const std::vector<std::string> top = Values(run.output, "TOP");
  ASSERT_EQ(top.size(), 10u);
  ExpectRowNear(top[0], {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  // Row 5 has y = 45: x = 45 gives 90 and x = 55 gives 100, right on the triangle's long side.
  // From x = 65 on the sum would be 110 and more, and the nearest point's 100 is taken instead.
  ExpectRowNear(top[4], {50, 60, 70, 80, 90, 100, 100, 100, 100, 100});
  // Row 10 has y = 95, so its first centre is on the long side and the rest are beyond it. The
  // point (0, 0) cannot be the nearest where x + y is above 100, which leaves the two points with
  // 100.
  ExpectRowNear(top[9], {100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
}

TEST(SiteCommands, CountsKindsAndSkipsMissingValues) {
  const HostRun run = RunScript(
      kProject +
      "object \"Area River Unit1\" polygon 12 12 38 12 38 38 12 38 Conductance=1\n"
      "object \"Area River Unit1\" polygon 42 42 58 42 58 58 42 58\n"
      "echo COUNT\n"
      "grid-values \"River Location Unit1\"\n"
      "objects \"Area River Unit1\"\n"
      // Exact: the last drawn of the polygons holding a centre and the
      // lines in the block wins, whichever kind it is.
      "object \"Added Inactive Area Unit1\" polygon 0 0 20 0 20 20 0 20 "
      "\"Added Inactive Area Unit1=1\"\n"
      "object \"Added Inactive Area Unit1\" line 5 15 45 15 \"Added Inactive Area Unit1=0\"\n"
      "object \"Added Inactive Area Unit1\" polygon 30 10 50 10 50 20 30 20 "
      "\"Added Inactive Area Unit1=1\"\n"
      "echo EXACT\n"
      "grid-values \"IBOUND Unit1\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> exact = Repeat("1 1 1 1 1 1 1 1 1 1");
  // Row 2 meets all three objects: the line sets 0 in columns 1 to 5, over the first polygon's 1
  // in columns 1 and 2, then the last polygon sets 1 again in columns 4 and 5. That leaves 0 in
  // columns 1 to 3.
  exact[1] = "0 0 0 1 1 1 1 1 1 1";
  EXPECT_EQ(Values(run.output, "EXACT"), exact);
  // The second polygon sets no Conductance and the layer's is $N/A: it counts
  // for nothing. The first one's outline touches rows and columns 2-4.
  std::vector<std::string> want = Repeat("0 0 0 0 0 0 0 0 0 0");
  // Elements 1 to 3 are rows 2 to 4. The block in column 3 of row 3 lies wholly inside the
  // polygon, away from its outline, and counts as well.
  for (int r = 1; r <= 3; ++r) want[r] = "0 1 1 1 0 0 0 0 0 0";
  EXPECT_EQ(Values(run.output, "COUNT"), want);
  EXPECT_NE(run.output.find("object 1 polygon 4 vertices x 12..38 y 12..38 \"Conductance\"=1\n"
                            "object 2 polygon 4 vertices x 42..58 y 42..58\n"),
            std::string::npos)
      << run.output;
}

TEST(SiteCommands, LayerMethodMakesZonesExactAndTheProjectKeepsIt) {
  const std::string saved = (Folder().path() / "exact.qevp").string();
  // The method is set, saved and read back before the Kx grid is printed, so that grid is worked
  // out from the reopened file. The three layer-method commands at the end are each meant to be
  // refused.
  const HostRun run = RunScript(kProject + kTwoZones +
                                "layer-method \"Hydraulic Cond Unit1\" exact\n"
                                "layers\n"
                                "save " +
                                saved +
                                "\n"
                                "close\n"
                                "open " +
                                saved +
                                "\n"
                                "layers\n"
                                "echo KX\n"
                                "grid-values \"Kx Unit1\"\n"
                                "layer-method \"Hydraulic Cond Unit1\" Closest\n"
                                "layer-method \"AQUINOX FD Grid\" Exact\n"
                                "layer-method \"No Such Layer\" Exact\n");
  // The refused commands make the exit status 1, yet those before them have taken effect and each
  // later one is still tried.
  EXPECT_EQ(run.status, 1) << run.output;
  // Each zone's own value where it holds the centre, the layer's 100 between.
  EXPECT_EQ(Values(run.output, "KX"), Repeat("5 5 5 5 100 100 50 50 50 50"));
  // The script writes "exact" in lower case and the listing shows "Exact", so the spelling listed
  // is not simply the one typed.
  const std::string listed = "layer \"Hydraulic Cond Unit1\" Information method=Exact\n";
  const std::size_t first = run.output.find(listed);
  // The test has to stop when nothing is found: npos + 1 is 0, and the next search would start
  // over from the beginning.
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_NE(run.output.find(listed, first + 1), std::string::npos) << "kept by the file";
  EXPECT_NE(run.output.find("layer \"Wells Unit1\" Information method=Nearest\n"),
            std::string::npos);
  EXPECT_NE(run.output.find("layer \"AQUINOX FD Grid\" Grid\n"), std::string::npos);
  for (const char* error : {
           "an interpretation method is Exact, Nearest or Interpolate, not \"Closest\"",
           "\"AQUINOX FD Grid\" is a Grid layer, which has no interpretation method",
           "no layer \"No Such Layer\"",
       })
    EXPECT_NE(run.output.find(error), std::string::npos) << error << "\n" << run.output;
}

TEST(SiteCommands, ImportsGeoJsonAndCsvAndSavesThemWithTheProject) {
  // The second well has no Stress1, so it comes in without a value and gets -250 from object-value
  // later. Its blank name gives no label. Owner matches no parameter and is reported as ignored,
  // which does not fail the import.
  const std::string wells = File("wells.csv",
                                 "x,y,Stress1,Owner,name\n"
                                 "35,45,-500,town,W1\n"
                                 "75,85,,farm,\n");
  // The MultiPolygon becomes two objects that both take the feature's Kx and name. GeoJSON closes
  // a ring by repeating its first position, and the listing does not count the repeat: four
  // positions make a polygon of 3 vertices, five one of 4. The last feature has null properties
  // and becomes a line without values.
  const std::string zones = File("zones.geojson", R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"Kx": 7.5, "Name": "sand", "Colour": "tan"},
     "geometry": {"type": "MultiPolygon", "coordinates": [
       [[[0, 0], [20, 0], [20, 20], [0, 0]]], [[[50, 50], [60, 50], [60, 60], [50, 60], [50, 50]]]]}},
    {"type": "Feature", "properties": null,
     "geometry": {"type": "LineString", "coordinates": [[0, 90], [100, 90]]}}]})");
  const std::string first = (Folder().path() / "first.qevp").string();
  const std::string second = (Folder().path() / "second.qevp").string();
  // The second file is saved from the project as read back from the first, so equal files show
  // that opening loses nothing that saving writes.
  const HostRun run = RunScript(kProject + "import \"Wells Unit1\" " + wells + "\n" +
                                "import \"Hydraulic Cond Unit1\" " + zones + "\n" +
                                "layer-value \"Hydraulic Cond Unit1\" Kz 0.5\n"
                                "object-value \"Wells Unit1\" 2 Stress1 -250\n"
                                "objects \"Wells Unit1\"\n"
                                "save " +
                                first +
                                "\n"
                                "close\n"
                                "open " +
                                first +
                                "\n"
                                "objects \"Hydraulic Cond Unit1\"\n"
                                "eval real \"Hydraulic Cond Unit1.Kz\"\n"
                                "save " +
                                second + "\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("import: 2 objects into \"Wells Unit1\" (objects 1..2)\n"
                            "import: ignored, no parameter of the layer: \"Owner\"\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("import: 3 objects into \"Hydraulic Cond Unit1\" (objects 1..3)\n"
                            "import: ignored, no parameter of the layer: \"Colour\"\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(
      run.output.find("object 1 point 1 vertex x 35..35 y 45..45 \"Stress1\"=-500 label=\"W1\"\n"
                      "object 2 point 1 vertex x 75..75 y 85..85 \"Stress1\"=-250\n"),
      std::string::npos)
      << run.output;
  // "Name" is no parameter of the layer: it labels the feature's objects.
  EXPECT_NE(
      run.output.find("object 1 polygon 3 vertices x 0..20 y 0..20 \"Kx\"=7.5 label=\"sand\"\n"
                      "object 2 polygon 4 vertices x 50..60 y 50..60 \"Kx\"=7.5 label=\"sand\"\n"
                      "object 3 line 2 vertices x 0..100 y 90..90\n"),
      std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\n0.5\n"), std::string::npos) << run.output;
  std::ifstream a(first), b(second);
  std::stringstream ta, tb;
  ta << a.rdbuf();
  tb << b.rdbuf();
  EXPECT_EQ(ta.str(), tb.str());
  // This pins the form of a record: kind and vertex count, coordinates, label, then the value with
  // the number ahead of the name. The damage done below relies on that text.
  EXPECT_NE(ta.str().find("objects Wells Unit1\npoint 1\n35 45\nlabel W1\nvalue -500 Stress1\n"),
            std::string::npos);

  // A damaged object record (same length, so every section still fits)
  // makes the file damaged: the open project stays as it was.
  std::string damaged = ta.str();
  // 18 is the length of both texts, "value -500 Stress1" and its copy with an x for the first 0.
  damaged.replace(damaged.find("value -500 Stress1"), 18, "value -5x0 Stress1");
  const std::string bad = File("damaged.qevp", damaged);
  // The point at (1, 1) is in the open project and not in the damaged file, whose wells are at
  // (35, 45) and (75, 85). Finding it listed afterwards shows which project is open.
  const HostRun reopen = RunScript(kProject + "object \"Wells Unit1\" point 1 1\n" +
                                   "open --discard " + bad + "\nobjects \"Wells Unit1\"\n");
  EXPECT_NE(reopen.output.find(": damaged objects: layer \"Wells Unit1\": object 1: the value "
                               "\"-5x0\" of \"Stress1\" is not a number (nothing changed)"),
            std::string::npos)
      << reopen.output;
  EXPECT_NE(reopen.output.find("object 1 point 1 vertex x 1..1 y 1..1\n"), std::string::npos)
      << reopen.output;
}

TEST(SiteCommands, BadInputIsOneLineNamingTheFeatureOrLineAndKeepsNothing) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"broken.geojson", "{\"type\": \"FeatureCollection\", \"features\": [",
       "broken.geojson: not JSON: "},
      {"holes.geojson",
       R"({"type": "FeatureCollection", "features": [
         {"type": "Feature", "properties": {}, "geometry": {"type": "Point", "coordinates": [1, 2]}},
         {"type": "Feature", "properties": {}, "geometry": {"type": "Polygon", "coordinates": [
           [[0, 0], [9, 0], [9, 9], [0, 0]], [[1, 1], [2, 1], [2, 2], [1, 1]]]}}]})",
       "holes.geojson: feature 2: a polygon with holes is not taken (it has 1 inner rings)"},
      {"crossing.geojson",
       R"({"type": "FeatureCollection", "features": [
         {"type": "Feature", "properties": {}, "geometry": {"type": "Polygon", "coordinates": [
           [[0, 0], [9, 9], [9, 0], [0, 9], [0, 0]]]}}]})",
       "crossing.geojson: feature 1: the polygon's outline crosses itself"},
      {"short.geojson",
       R"({"type": "FeatureCollection", "features": [
         {"type": "Feature", "properties": {"Kx": 1},
          "geometry": {"type": "LineString", "coordinates": [[0, 0]]}}]})",
       "short.geojson: feature 1: a line needs at least 2 vertices, not 1"},
      {"text.geojson",
       R"({"type": "FeatureCollection", "features": [
         {"type": "Feature", "properties": {"Kx": "high"},
          "geometry": {"type": "Point", "coordinates": [0, 0]}}]})",
       "text.geojson: feature 1: the value \"high\" of \"Kx\" is not a number"},
      {"nan.csv", "x,y,Kx\n1,2,3\nnan,2,3\n", "nan.csv: line 3: x \"nan\" is not a finite number"},
      {"cells.csv", "x,y,Kx\n1,2,3\n4,5\n", "cells.csv: line 3: expected 3 cells, found 2"},
      {"header.csv", "east,north\n1,2\n", "header.csv: line 1: expected a header"},
  };
  std::string script = kProject;
  for (const Case& c : cases)
    script += "import \"Hydraulic Cond Unit1\" " + File(c.name, c.text) + "\n";
  // This test writes no x.csv, and the error expected is about the layer's name, not the file. The
  // commands are refused one by one, apart from the two listings at the end, which show that
  // nothing was kept.
  script +=
      "import \"No Such Layer\" x.csv\n"
      "object \"Hydraulic Cond Unit1\" point 1 2 Porosity=3\n"
      "object \"Hydraulic Cond Unit1\" point inf 2\n"
      "object \"Hydraulic Cond Unit1\" polygon 0 0 1 1\n"
      "object \"Wells Unit1\" point 1 1 Stress1=-5x\n"
      "object \"AQUINOX FD Grid\" point 1 1\n"
      "delete-object \"Wells Unit1\" 1\n"
      "objects \"Hydraulic Cond Unit1\"\n"
      "objects \"Wells Unit1\"\n";
  const HostRun run = RunScript(script);
  EXPECT_EQ(run.status, 1);
  for (const Case& c : cases)
    EXPECT_NE(run.output.find(c.error), std::string::npos) << c.name << "\n" << run.output;
  for (const char* error : {
           "x.csv: no information or domain layer \"No Such Layer\" (nothing imported)",
           "layer \"Hydraulic Cond Unit1\" has no parameter \"Porosity\"",
           "a coordinate is a finite number, not \"inf\"",
           "a polygon needs at least 3 vertices, not 2",
           "the value \"-5x\" of \"Stress1\" is not a number",
           "\"AQUINOX FD Grid\" is a Grid layer; objects go on information and domain layers",
           "layer \"Wells Unit1\" has no object 1",
       })
    EXPECT_NE(run.output.find(error), std::string::npos) << error << "\n" << run.output;
  EXPECT_NE(run.output.find("objects \"Hydraulic Cond Unit1\": none\n"
                            "objects \"Wells Unit1\": none\n"),
            std::string::npos)
      << run.output;
}

}  // namespace

// Every value and label an object holds is one the project file keeps as it
// is: blanks around a value are dropped where it comes in, what the file
// could not hold is refused there, and what was saved opens again the same.
TEST(SiteCommands, ValuesAndLabelsComeBackFromTheFileAsTheyWent) {
  // 18446744073709551615 is 2^64 - 1 and -9223372036854775808 is -2^63, at the ends of the 64-bit
  // integer ranges; a double cannot hold the first exactly. The 30-digit number fits no 64-bit
  // integer.
  const std::string geojson = File("values.geojson", R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"Kx": " 5"}, "geometry": {"type": "Point", "coordinates": [2, 2]}},
    {"type": "Feature", "properties": {"Kx": 18446744073709551615},
     "geometry": {"type": "Point", "coordinates": [3, 3]}},
    {"type": "Feature", "properties": {"Kx": -9223372036854775808, "label": "a \"b\" \\ c"},
     "geometry": {"type": "Point", "coordinates": [4, 4]}},
    {"type": "Feature", "properties": {"Kx": 123456789012345678901234567890},
     "geometry": {"type": "Point", "coordinates": [5, 5]}}]})");
  const std::string saved = (Folder().path() / "values.qevp").string();
  const HostRun run = RunScript(kProject +
                                "object \"Hydraulic Cond Unit1\" point 1 1 \"Kx= 5\"\n"
                                "object-value \"Hydraulic Cond Unit1\" 1 Kx \" 6 \"\n"
                                "import \"Hydraulic Cond Unit1\" " +
                                geojson +
                                "\n"
                                "echo BEFORE\n"
                                "objects \"Hydraulic Cond Unit1\"\n"
                                "save " +
                                saved +
                                "\n"
                                "open " +
                                saved +
                                "\n"
                                "echo AFTER\n"
                                "objects \"Hydraulic Cond Unit1\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // One text serves both listings. The 64-bit integers keep every digit, the 30-digit number
  // appears rounded to a double, and the label's quotes and backslash are each printed behind a
  // backslash.
  const std::string listing =
      "object 1 point 1 vertex x 1..1 y 1..1 \"Kx\"=6\n"
      "object 2 point 1 vertex x 2..2 y 2..2 \"Kx\"=5\n"
      "object 3 point 1 vertex x 3..3 y 3..3 \"Kx\"=18446744073709551615\n"
      "object 4 point 1 vertex x 4..4 y 4..4 \"Kx\"=-9223372036854775808 "
      "label=\"a \\\"b\\\" \\\\ c\"\n"
      "object 5 point 1 vertex x 5..5 y 5..5 \"Kx\"=1.2345678901234568e+29\n";
  // The mark in front ties each search to its own listing; without it the first listing could
  // satisfy both.
  EXPECT_NE(run.output.find("BEFORE\n" + listing), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("AFTER\n" + listing), std::string::npos) << run.output;
}

TEST(SiteCommands, WhatAFileCouldNotKeepIsRefusedWhereItComesIn) {
  struct Case {
    std::string name;
    std::string text;
    const char* error;
  };
  const Case imports[] = {
      {"line-end.geojson",
       R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"Kx": "\n5"},
          "geometry": {"type": "Point", "coordinates": [1, 1]}}]})",
       "line-end.geojson: feature 1: the value \"\\n5\" of \"Kx\" holds a line end (character 1)"},
      {"escape.geojson",
       R"({"type": "FeatureCollection", "features": [{"type": "Feature",
          "properties": {"name": "red\u001b[31m"},
          "geometry": {"type": "Point", "coordinates": [1, 1]}}]})",
       "escape.geojson: feature 1: a label must not hold the control character 0x1B (character 4 "
       "of \"red\\x1B[31m\")"},
      {"huge.geojson",
       R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"Kx": 1e400},
          "geometry": {"type": "Point", "coordinates": [1, 1]}}]})",
       "huge.geojson: not JSON: number overflow parsing '1e400'"},
      {"zero-byte.csv", std::string("x,y,Kx\n1,1,5\0 x\n", 16),
       "zero-byte.csv: line 2: the value \"5\\x00 x\" of \"Kx\" holds a NUL character (character "
       "2)"},
  };
  std::string script = kProject;
  for (const Case& c : imports)
    script += "import \"Hydraulic Cond Unit1\" " + File(c.name, c.text) + "\n";
  // In the echo line \a is the byte 0x07. Written as \x07 it would run on into "bell", as b and e
  // are hexadecimal digits too.
  script +=
      "object \"Hydraulic Cond Unit1\" point 1 1 Kx=1 Kx=2\n"
      "object \"Hydraulic Cond Unit1\" point 1 1 \"Kx=5 6\"\n"
      "object \"Hydraulic Cond Unit1\" point 1 1 label=a label=b\n"
      "objects \"Hydraulic Cond Unit1\"\n"
      "echo red\x1b[31m\abell\n";
  const HostRun run = RunScript(script);
  EXPECT_EQ(run.status, 1);
  // No printout hands a terminal a control character.
  EXPECT_NE(run.output.find("red\\x1B[31m\\x07bell\n"), std::string::npos) << run.output;
  for (const Case& c : imports)
    EXPECT_NE(run.output.find(c.error), std::string::npos) << c.name << "\n" << run.output;
  // The last entry is no error but the listing: the layer has no object, so a parameter given
  // twice does not leave the first value behind.
  for (const char* error : {
           "\"Kx\" is given twice",
           "the value \"5 6\" of \"Kx\" holds a blank (character 2)",
           "label is given twice",
           "objects \"Hydraulic Cond Unit1\": none\n",
       })
    EXPECT_NE(run.output.find(error), std::string::npos) << error << "\n" << run.output;
}

// A site in real-world coordinates, as a modeller brings it from a GIS and
// takes results back: shapefiles, GeoPackages, KML and elevation rasters in
// a projected reference, heads out as rasters and contour lines. The
// fixtures are made here with GDAL's own tools, and what the host writes is
// read back with them (scripts/setup installs them for the Linux builds).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/shell_command.h"
#include "testing/file_text.h"
#include "testing/qevhost_run.h"

namespace {

namespace fs = std::filesystem;
using qev::testing::HostRun;

// One folder for all the tests here, made at first use. Files stay from test to test, so their
// names must differ between tests.
qev::testing::TemporaryFolder& Folder() {
  static qev::testing::TemporaryFolder folder("gis_session");
  return folder;
}

// Runs a host script and returns its status and output, which the tests search. The static lambda
// prepares the plugin folder once per process; a second pass would fail, because copy_file without
// options refuses an existing target.
HostRun RunScript(const std::string& script) {
  static const auto plugins = [] {
    const auto folder = qev::testing::PluginFolder(Folder(), {"aquinox", "headview"});
    fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / "AQUINOX.MET", folder / "AQUINOX.MET");
    return folder;
  }();
  return qev::testing::RunHost(plugins, script);
}

std::string Path(const std::string& name) {
  return (Folder().path() / name).string();
}

// Returns the path it wrote, so a fixture can be made and named in one expression.
std::string File(const std::string& name, const std::string& text) {
  qev::testing::WriteFile(Path(name), text);
  return Path(name);
}

// A GDAL or PROJ tool on words of our own (no blanks but in quoted ones).
std::string Tool(const std::string& command) {
  // The folder is the working directory, so bare names such as zones.shp land beside the paths
  // that Path() gives. Merging the error stream puts a tool's complaint into the failure text, and
  // also into the result: a check on a whole answer, such as "100\n", fails on a stray warning.
  const qev::ShellRun run = qev::RunShellCommand(command + " 2>&1", Folder().path().string());
  EXPECT_EQ(run.status, 0) << command << "\n" << run.output;
  return run.output;
}

std::string Q(const std::string& path) {
  return qev::ShellQuoted(path);
}

// The site in UTM zone 33N: a conductivity zone and two wells.
const std::string kSiteGeoJson = R"({"type": "FeatureCollection",
  "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32633"}},
  "features": [
  {"type": "Feature", "properties": {"name": "sand", "KX": 12.5},
   "geometry": {"type": "Polygon", "coordinates": [[[500210, 5124230], [501480, 5124260],
     [501390, 5125710], [500260, 5125640], [500210, 5124230]]]}},
  {"type": "Feature", "properties": {"name": "town well", "STRESS1": -500},
   "geometry": {"type": "Point", "coordinates": [500850, 5124950]}},
  {"type": "Feature", "properties": {"name": "farm well", "STRESS1": -300},
   "geometry": {"type": "Point", "coordinates": [501650, 5125350]}}]})";

// 20 rows by 30 columns of 100 from (500000, 5124000): x runs to 503000 and y to 5126000, so the
// zone and both wells above lie inside.
const std::string kProject =
    "new AQUINOX\n"
    "grid 20 30 100 --origin 500000 5124000\n"
    "crs EPSG:32633\n"
    "edit\ntab \"Stresses/Solvers\"\nclick WEL\nok\nend\n";

// The text after the first `from` up to the next `to`. Without `from` the result is empty; without
// `to` it is the whole rest, so a missing end mark shows up as extra text and not as an empty
// string.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return {};
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(),
                     b == std::string::npos ? std::string::npos : b - a - from.size());
}

// Brings the same two wells in three times, from a layer in longitude and latitude, from KML and
// from a layer in the project's own reference, and expects the same objects from each. Ambiguous,
// unreferenced and misspelt inputs share the script, so one run yields all the messages checked
// below.
TEST(GisSession, ImportsShapefilesGeoPackagesAndKmlIntoTheProjectsReference) {
  const std::string site = File("site.geojson", kSiteGeoJson);
  Tool("ogr2ogr -f \"ESRI Shapefile\" zones.shp " + Q(site) + " -where \"name = 'sand'\"");
  Tool("ogr2ogr -f GPKG site.gpkg " + Q(site) + " -nln wells -where \"name <> 'sand'\"");
  // -update adds a second layer to the package the line above made, so the order of the two
  // matters. The second layer is what makes an import without --layer ambiguous.
  Tool("ogr2ogr -f GPKG -update site.gpkg " + Q(site) +
       " -nln \"wells lonlat\" -t_srs EPSG:4326 -where \"name <> 'sand'\"");
  Tool("ogr2ogr -f KML wells.kml " + Q(site) + " -where \"name <> 'sand'\"");
  Tool("ogr2ogr -f \"ESRI Shapefile\" bare.shp " + Q(site) + " -where \"name = 'sand'\"");
  // The .prj file holds a shapefile's reference; without it the source states none.
  fs::remove(Path("bare.prj"));
  // These are degrees in a format that cannot say so: taken as metres they fall far outside the
  // grid. The heading Stres2 matches no parameter and draws the suggestion checked below.
  const std::string lonlat = File("lonlat.csv", "x,y,Stress1,Stres2\n15.01,46.2,-5,-6\n");

  // The two object lists are printed after the well imports from the package and the KML, but
  // before bare.shp and the CSV. The counts and bounds below therefore leave those last two out;
  // moving the echo lines would change them.
  const HostRun run = RunScript(
      kProject + "import \"Hydraulic Cond Unit1\" " + Path("zones.shp") + "\n" +
      "import \"Wells Unit1\" " + Path("site.gpkg") + "\n" + "import \"Wells Unit1\" " +
      Path("site.gpkg") + " --layer \"WELLS LONLAT\"\n" + "import \"Wells Unit1\" " +
      Path("wells.kml") + "\n" + "import \"Wells Unit1\" " + Path("site.gpkg") +
      " --layer wells\n" +
      "echo WELLS\nobjects \"Wells Unit1\"\necho ZONES\nobjects \"Hydraulic Cond Unit1\"\n" +
      "import \"Hydraulic Cond Unit1\" " + Path("bare.shp") + "\n" + "import \"wells unit1\" " +
      lonlat + "\n");
  EXPECT_EQ(run.status, 1) << run.output;  // the gpkg without --layer
  EXPECT_NE(run.output.find("site.gpkg: it holds 2 layers (\"wells\", \"wells lonlat\"); choose "
                            "one with --layer NAME (nothing imported)"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("site.gpkg: reprojected from \"WGS 84\" to the project's \"WGS 84 / "
                            "UTM zone 33N\""),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("bare.shp: its layer \"bare\" states no coordinate reference"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("note: " + lonlat +
                            ": a CSV file states no coordinate reference; its coordinates are "
                            "taken as the project's"),
            std::string::npos)
      << run.output;
  // Layer names match without case; a field that misses a parameter by a slip is offered it.
  EXPECT_NE(run.output.find("import: ignored, no parameter of the layer: \"Stres2\" (nearest: "
                            "\"Stress1\")"),
            std::string::npos)
      << run.output;
  // Six wells are in the layer by then, so the point from the CSV is number 7.
  EXPECT_NE(run.output.find("warning: " + lonlat + ": object 7 lies far outside the grid"),
            std::string::npos)
      << run.output;
  // Every source, reprojected or not, puts the wells where they are; field
  // names in another case set the parameters all the same.
  const std::string wells = Between(run.output, "WELLS\n", "ZONES\n");
  for (int n = 0; n < 3; ++n) {
    EXPECT_NE(
        wells.find("x 500850..500850 y 5124950..5124950 \"Stress1\"=-500 label=\"town well\""),
        std::string::npos)
        << wells;
  }
  // Three imports of two wells make six lines, and each has to be one of the two; a well displaced
  // by its reprojection would match neither.
  std::istringstream lines(wells);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    ++count;
    const bool town =
        line.find("x 500850..500850 y 5124950..5124950 \"Stress1\"=-500") != std::string::npos;
    const bool farm =
        line.find("x 501650..501650 y 5125350..5125350 \"Stress1\"=-300") != std::string::npos;
    EXPECT_TRUE(town || farm) << line;
  }
  EXPECT_EQ(count, 6) << wells;
  // The ring in the fixture has five points, the last repeating the first, hence 4 vertices. The
  // ranges are the extremes of its corners.
  EXPECT_NE(run.output.find("object 1 polygon 4 vertices x 500210..501480 y 5124230..5125710 "
                            "\"Kx\"=12.5 label=\"sand\""),
            std::string::npos)
      << run.output;
}

// Imports one plane twice, once in the project's reference and once warped to another, and
// compares all 600 block values of each with the formula.
TEST(GisSession, ARasterIsAveragedOverEachBlockInTheProjectsReference) {
  // A plane z = 0.02 (x - 500000) + 0.01 (y - 5124000) in 10 m cells: each
  // block's mean is the plane at its centre (to the single precision GDAL
  // reads an ASCII grid's decimals in).
  std::ostringstream dem;
  // 300 x 200 cells of 10 cover the same 3000 by 2000 as the grid, so each block holds exactly 10
  // x 10 cells.
  dem << "ncols 300\nnrows 200\nxllcorner 500000\nyllcorner 5124000\ncellsize 10\n"
         "NODATA_value -9999\n";
  // The format starts with the north row, so r = 0 lies 1995 above the south edge and the first
  // value is 0.1 + 19.95 = 20.05. The values have at most two decimals and stay below 100, so the
  // stream's default six digits print them in full.
  for (int r = 0; r < 200; ++r) {
    for (int c = 0; c < 300; ++c)
      dem << (c ? " " : "") << 0.02 * (c * 10 + 5) + 0.01 * ((199 - r) * 10 + 5);
    dem << '\n';
  }
  const std::string asc = File("plane.asc", dem.str());
  // An ASCII grid names no reference in its text, so -a_srs assigns one here. The second raster is
  // warped from this one into EPSG:3035, which the import has to undo.
  Tool("gdal_translate -q -ot Float64 -a_srs EPSG:32633 " + Q(asc) + " plane.tif");
  Tool("gdalwarp -q -t_srs EPSG:3035 -r bilinear plane.tif plane3035.tif");
  const HostRun run = RunScript(
      kProject + "import-raster \"Elevation Top Unit1\" " + Path("plane.tif") + "\n" +
      "import-raster \"Elevation Bottom Unit1\" " + Path("plane3035.tif") + "\n" +
      "import-raster \"Elevation Top Unit1\" " + Path("plane.tif") + " Nope\n" +
      "echo TOP\ngrid-values \"Elev Top Unit1\"\necho BOTTOM\ngrid-values \"Elev Bot Unit1\"\n");
  EXPECT_NE(run.output.find("import-raster: \"Elevation Top Unit1\" at 600 of 600 block centres "
                            "from 300 x 200 raster cells"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("plane3035.tif: reprojected from \"ETRS89-extended / LAEA Europe\""),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("layer \"Elevation Top Unit1\" has no Real parameter \"Nope\""),
            std::string::npos)
      << run.output;
  for (const char* mark : {"TOP\n", "BOTTOM\n"}) {
    // The TOP listing ends at the BOTTOM mark; the BOTTOM one is cut at the first blank line.
    std::istringstream rows(Between(run.output, mark, mark[0] == 'T' ? "BOTTOM\n" : "\n\n"));
    for (int r = 1; r <= 20; ++r) {
      std::string line;
      ASSERT_TRUE(std::getline(rows, line)) << mark;
      std::istringstream values(line);
      for (int c = 1; c <= 30; ++c) {
        double v = 0;
        ASSERT_TRUE(values >> v) << mark << line;
        // Row 1 is the north row.
        const double want = 0.02 * (c * 100 - 50) + 0.01 * ((20 - r) * 100 + 50);
        // Row 1, column 1 has its centre 50 east and 1950 north of the origin, so 1 + 19.5 = 20.5
        // is wanted there. The warped raster is resampled on its way out and back, hence its wider
        // tolerance of 0.1.
        EXPECT_NEAR(v, want, mark[0] == 'T' ? 1e-6 : 0.1) << mark << " row " << r << " col " << c;
      }
    }
  }
}

// Shows that a refused reference leaves the earlier one in force, that --crs overrules what a
// source states, and that the reference survives save, close and open.
TEST(GisSession, TheReferenceIsCheckedAndSavedWithTheProject) {
  const std::string saved = Path("crs.qevp");
  // GeoJSON without "crs" is WGS 84 by its standard; these are UTM metres.
  const std::string plain = File("plain.geojson", R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {}, "geometry": {"type": "Point",
     "coordinates": [500850, 5124950]}}]})");
  // The first import has no --crs and is expected to fail, since metres read as degrees cannot be
  // brought into the project's reference. The same file with --crs gives the one object.
  const HostRun run =
      RunScript(kProject + "crs EPSG:999999\ncrs -o\nimport \"Wells Unit1\" " + plain +
                "\nimport \"Wells Unit1\" " + plain + " --crs EPSG:32633\nsave " + saved +
                "\nclose\nopen " + saved + "\ncrs\ncrs none\ncrs\n");
  EXPECT_NE(run.output.find("crs: \"EPSG:999999\" is no coordinate reference PROJ knows"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("crs: a coordinate reference does not start with \"-\""),
            std::string::npos);
  EXPECT_NE(run.output.find("it was to be reprojected from \"WGS 84\" to the project's \"WGS 84 / "
                            "UTM zone 33N\": if it is in another reference, state it with --crs"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("import: 1 object into \"Wells Unit1\""), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("opened " + saved), std::string::npos) << run.output;
  // Three answers in a row: the reference read back from the saved project, its removal by crs
  // none, and the state after that.
  EXPECT_NE(run.output.find("crs: EPSG:32633 (WGS 84 / UTM zone 33N)\ncrs: none\ncrs: none (set "
                            "one with"),
            std::string::npos)
      << run.output;
}

// Runs the host with a search path that holds no tools. The shapefile import has to stop at
// ogrinfo and the crs command at projinfo, while GeoJSON still comes in.
TEST(GisSession, WithoutTheToolsTheImportSaysWhatIsMissing) {
  const std::string shapefile = File("any.shp", "not read: the tool is missing");
  const std::string geojson = File("stated.geojson", kSiteGeoJson);
  // Copied into a string, since the pointer getenv returns may not survive the setenv below.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  const HostRun run = RunScript(
      "new AQUINOX\ngrid 2 3 100 --origin 500000 5124000\nedit\nok\nend\n"
      "import \"Hydraulic Cond Unit1\" " +
      shapefile + "\ncrs EPSG:32633\nimport \"Hydraulic Cond Unit1\" " + geojson + "\n");
  // Put back at once, since other tests in this process call the tools.
  setenv("PATH", path.c_str(), 1);
  EXPECT_NE(run.output.find("ogrinfo is not installed: GDAL's and PROJ's command-line tools are "
                            "needed for this (Debian: apt-get install gdal-bin proj-bin"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("crs: projinfo is not installed"), std::string::npos) << run.output;
  // GeoJSON in a project without a reference needs no tool; what it states is said.
  EXPECT_NE(run.output.find("note: " + geojson +
                            ": it is in \"urn:ogc:def:crs:EPSG::32633\", but the project has no "
                            "coordinate reference (set one with crs)"),
            std::string::npos)
      << run.output;
  // The polygon and the two wells. The crs command before this import failed, so the project has
  // no reference to bring them into.
  EXPECT_NE(run.output.find("import: 3 objects into \"Hydraulic Cond Unit1\""), std::string::npos)
      << run.output;
}

// The whole way: a site from a shapefile, a GeoPackage and a DEM in UTM
// zone 33N, the model exported, the heads read back and written as rasters
// and contour lines, each output opened with GDAL's tools.
// The units below the land surface and the water table in the top unit, so the
// model check finds a model that means something.
const char kUnitElevations[] =
    "layer-value \"Elevation Bottom Unit1\" \"Elevation Bottom Unit1\" 60\n"
    "layer-value \"Elevation Top Unit2\" \"Elevation Top Unit2\" 60\n"
    "layer-value \"Elevation Bottom Unit2\" \"Elevation Bottom Unit2\" 50\n"
    "layer-value \"Elevation Top Unit3\" \"Elevation Top Unit3\" 50\n"
    "layer-value \"Elevation Bottom Unit3\" \"Elevation Bottom Unit3\" 20\n"
    "layer-value \"Initial Head Unit1\" \"Initial Head Unit1\" 85\n"
    "layer-value \"Initial Head Unit2\" \"Initial Head Unit2\" 85\n"
    "layer-value \"Initial Head Unit3\" \"Initial Head Unit3\" 85\n";

// One script imports the site, checks and exports the model, then reads heads and writes them to
// four files. The heads come from a listing in the examples folder, not from a run of the model
// exported here, so the numbers below depend on that listing.
TEST(GisSession, ASiteFromAGisExportsAndItsHeadsGoBackToTheGis) {
  const std::string site = File("whole.geojson", R"({"type": "FeatureCollection",
    "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32633"}},
    "features": [
    {"type": "Feature", "properties": {"name": "valley"},
     "geometry": {"type": "Polygon", "coordinates": [[[500230, 5120240], [505070, 5120310],
       [505110, 5124010], [500210, 5123960], [500230, 5120240]]]}},
    {"type": "Feature", "properties": {"name": "town well", "STRESS1": -500,
       "Top Elevation": 80, "Bottom Elevation": 65},
     "geometry": {"type": "Point", "coordinates": [501850, 5122450]}}]})");
  Tool("ogr2ogr -f \"ESRI Shapefile\" domain.shp " + Q(site) + " -where \"name = 'valley'\"");
  Tool("ogr2ogr -f GPKG wells.gpkg " + Q(site) + " -nln wells -where \"name <> 'valley'\"");
  // A flat surface of 90: 520 x 420 cells of 10 reach over the whole grid of 5200 by 4200.
  Tool(
      "gdal_create -of GTiff -ot Float64 -outsize 520 420 -a_ullr 500000 5124200 505200 5120000 "
      "-a_srs EPSG:32633 -burn 90 dem.tif");
  const std::string out = Path("whole");
  fs::create_directories(out + "/model");
  // A grid two rows and columns larger than the listing: those blocks have no head.
  const HostRun run = RunScript(
      "new AQUINOX\ngrid 42 52 100 --origin 500000 5120000\ncrs EPSG:32633\n"
      "edit\ntab \"Stresses/Solvers\"\nclick WEL\nok\nend\n"
      "import \"AQUINOX Domain Outline\" " +
      Path("domain.shp") + "\n" + "import \"Wells Unit1\" " + Path("wells.gpkg") + "\n" +
      "import-raster \"Elevation Top Unit1\" " + Path("dem.tif") + "\n" + kUnitElevations +
      "check\nexport " + out +
      "/model\n"
      "click \"Create AQUINOX and/or TRAXO     input files only\"\nok\nend\n"
      "answer file " +
      QEV_SOURCE_DIR +
      "/examples/listings/WELL.FHD\nanswer items 4\nanswer one 1\n"
      "command \"AQUINOX Post Proc...\"\ndata \"AQUINOX Data\"\n"
      "export-raster \"AQUINOX Data\" \"Layer:1 SP:2 S:1 Type:HEAD\" " +
      out + "/heads.tif\n" + "export-raster \"AQUINOX Data\" \"Layer:1 SP:2 S:1 Type:HEAD\" " +
      out + "/heads.asc\n" + "export-contours \"AQUINOX Data\" \"Layer:1 SP:2 S:1 Type:HEAD\" " +
      out + "/heads.gpkg --interval 0.25\n" +
      "export-contours \"AQUINOX Data\" \"Layer:1 SP:2 S:1 Type:HEAD\" " + out +
      "/heads.geojson\n");
  // This assertion ends the test on failure, as what follows reads the files this run writes.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("check: ok"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::is_empty(out + "/model")) << run.output;
  // 42 x 52 is 2184 blocks, and the listing's 40 x 50 fill 2000 of them, which leaves 184.
  EXPECT_NE(run.output.find("on 42 x 52 blocks, 184 without a value (no-data -9999) in EPSG:32633"),
            std::string::npos)
      << run.output;

  for (const char* raster : {"heads.tif", "heads.asc"}) {
    const std::string info = Tool("gdalinfo -stats " + Q(out + "/" + raster));
    // GDAL gives columns first. The origin is the north-west corner, so its y is 5120000 + 42 *
    // 100, and the negative pixel height says that rows run south.
    EXPECT_NE(info.find("Size is 52, 42"), std::string::npos) << info;
    EXPECT_NE(info.find("Origin = (500000.000000000000000,5124200.000000000000000)"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Pixel Size = (100.000000000000000,-100.000000000000000)"),
              std::string::npos)
        << info;
    // The text of an ASCII grid has no field for a reference, so for heads.asc the tool has to
    // find it outside that text.
    EXPECT_NE(Tool("gdalsrsinfo -e " + Q(out + "/" + raster)).find("EPSG:32633"),
              std::string::npos);
    EXPECT_NE(info.find("NoData Value=-9999"), std::string::npos) << info;
    // The statistics skip no-data cells; if the 184 empty blocks counted as values, the minimum
    // would be -9999.
    EXPECT_NE(info.find("STATISTICS_MAXIMUM=100"), std::string::npos) << info;
    EXPECT_NE(info.find("STATISTICS_MINIMUM=98.238"), std::string::npos) << info;
    // Row 1 of the listing lies along the north edge; the two rows of the
    // grid's south edge have no value.
    EXPECT_EQ(
        Tool("gdallocationinfo -valonly -geoloc " + Q(out + "/" + raster) + " 500050 5124150"),
        "100\n");
    // The centre of row 42, column 1, in the strip along the south edge that the listing does not
    // reach.
    EXPECT_EQ(
        Tool("gdallocationinfo -valonly -geoloc " + Q(out + "/" + raster) + " 500050 5120050"),
        "-9999\n");
  }
  for (const char* lines : {"heads.gpkg", "heads.geojson"}) {
    const std::string info = Tool("ogrinfo -ro -al -so " + Q(out + "/" + lines));
    EXPECT_NE(info.find("Geometry: Line String"), std::string::npos) << info;
    EXPECT_NE(info.find("level: Real"), std::string::npos) << info;
    EXPECT_NE(Tool("gdalsrsinfo -e " + Q(out + "/" + lines)).find("EPSG:32633"), std::string::npos);
    // Absence is what is wanted here: a count of 0 would mean a layer without lines.
    EXPECT_EQ(info.find("Feature Count: 0"), std::string::npos) << info;
  }
  // heads.gpkg was written with --interval 0.25, so its levels are multiples of 0.25 between the
  // lowest head, about 98.24, and 100: 98.5 is 394 * 0.25 and 99.75 is 399 * 0.25.
  const std::string levels = Tool("ogrinfo -ro -al -q " + Q(out + "/heads.gpkg") +
                                  " -sql \"SELECT DISTINCT level FROM contours ORDER BY level\"");
  EXPECT_NE(levels.find("level (Real) = 98.5"), std::string::npos) << levels;
  EXPECT_NE(levels.find("level (Real) = 99.75"), std::string::npos) << levels;
}

// The raster holds each block where the block lies: row 1 along the north
// edge or, asked for, the south one, and turned with a turned grid.
TEST(GisSession, RastersLieWhereTheBlocksLie) {
  struct Case {
    const char* name;
    const char* grid;
    double x, y;  // the world centre of row 20, column 18
  };
  const double a = 30 * 3.14159265358979323846 / 180;
  // Column 18 has its centre 17.5 * 100 = 1750 from the corner. Row 20 has its centre 1950 from
  // the edge where row 1 lies: counted from the north, that is 4000 - 1950 = 2050 above the south
  // edge. The turned case rotates (1750, 2050) counter-clockwise about the corner.
  const Case cases[] = {
      {"north", "--origin 500000 5120000", 501750, 5122050},
      {"south", "--origin 500000 5120000 --row1 south", 501750, 5121950},
      {"turned", "--origin 500000 5120000 --angle 30",
       500000 + std::cos(a) * 1750 - std::sin(a) * 2050,
       5120000 + std::sin(a) * 1750 + std::cos(a) * 2050},
  };
  // Holds the head the first case reads; the others are compared with it, so the test needs no
  // number from the listing.
  std::string value;
  for (const Case& c : cases) {
    const std::string tif = Path(std::string("lie-") + c.name + ".tif");
    const HostRun run =
        RunScript(std::string("new AQUINOX\ngrid 40 50 100 ") + c.grid + "\ncrs EPSG:32633\n" +
                  "answer file " + QEV_SOURCE_DIR +
                  "/examples/listings/WELL.FHD\nanswer items 4\n"
                  "answer one 1\ncommand \"AQUINOX Post Proc...\"\n"
                  "export-raster \"AQUINOX Data\" \"Layer:1 SP:2 S:1 Type:HEAD\" " +
                  tif + "\n" + "export-raster \"AQUINOX Data\" \"Layer:1 SP:2 S:1 Type:HEAD\" " +
                  Path("lie.asc") + "\n");
    // The lookup goes by world coordinates, so a raster with the right values in the wrong place
    // can be told from a correct one.
    const std::string here = Tool("gdallocationinfo -valonly -geoloc " + Q(tif) + " " +
                                  std::to_string(c.x) + " " + std::to_string(c.y));
    if (value.empty()) value = here;
    EXPECT_EQ(here, value) << c.name;
    // Equal answers alone would prove little, as misplaced rasters could all give the edge head of
    // 100.
    EXPECT_NE(here, "100\n") << c.name << ": a block near the well, below the edges' head";
    const bool turned = std::string(c.name) == "turned";
    // The refusal must appear for the turned grid and for no other: an ASCII grid header has a
    // corner and cell sizes but no angle.
    EXPECT_EQ(run.output.find("an ESRI ASCII grid cannot be turned") != std::string::npos, turned)
        << run.output;
  }
}

}  // namespace

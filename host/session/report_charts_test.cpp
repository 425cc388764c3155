// Charts and maps as they go into a report: a site placed in world
// coordinates, the project's length unit and the model's time unit named on
// the axes, titles in words, a scale bar and north arrow, a colour per zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "testing/file_text.h"
#include "testing/formula_project.h"
#include "testing/qevhost_run.h"

namespace {

// Collects the distinct fill colours of the map's zones: a set, so two polygons of one colour
// count once.
std::set<std::string> ZoneFills(const std::string& svg) {
  std::set<std::string> fills;
  // The match needs the fill and the opacity next to each other, in this order, with lower-case
  // hex digits. A change in how the map writes these attributes would leave the set empty.
  const std::regex zone("<polygon[^>]*fill=\"(#[0-9a-f]{6})\" fill-opacity=\"0.18\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), zone); it != std::sregex_iterator();
       ++it)
    fills.insert((*it)[1]);
  return fills;
}

// One session places a grid, sets its units, draws a map, and saves, closes and reopens the
// project before it makes three charts, so the charts depend on what the project file brought
// back.
TEST(ReportCharts, UnitsPlacementAndTitlesReachEveryPicture) {
  qev::testing::TemporaryFolder folder("report_charts");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview"});
  const std::string well = std::string(QEV_SOURCE_DIR) + "/examples/listings/WELL.FHD";
  const std::string at = folder.path().string();
  // The grid is 50 columns of 100 wide and 40 rows of 100 high, so it reaches from 512000 to
  // 517000 and from 5125000 to 5129000; the two polygons meet at 514000 and cover it. Answers are
  // queued before the command that asks for them. The charts are numbered in the order made:
  // answers 4, 2 and 3 give the cross section, the colour map and the surface as charts 01, 02 and
  // 03.
  const std::string script =
      "new AQUINOX\ngrid 40 50 100 100 --origin 512000 5125000\n"
      "units length furlong<\nunits length ft\n"
      "edit\ntab \"Time\"\nchoose ITMUNI \"Days (4)\"\nok\nend\n"
      "object \"Hydraulic Cond Unit1\" polygon 512000 5125000 514000 5125000 514000 5129000 "
      "512000 5129000 Kx=5\n"
      "object \"Hydraulic Cond Unit1\" polygon 514000 5125000 517000 5125000 517000 5129000 "
      "514000 5129000 Kx=50\n"
      "map " +
      at +
      "/map.svg \"Hydraulic Cond Unit1\"\n"
      "save " +
      at + "/site.qevp\nclose\nopen " + at +
      "/site.qevp\nunits\n"
      "answer file " +
      well +
      "\nanswer items 4\nanswer one 4\ncommand \"AQUINOX Post Proc...\"\n"
      "answer file " +
      well +
      "\nanswer items 4\nanswer cancel\nanswer one 2\n"
      "command \"AQUINOX Post Proc...\"\n"
      "answer file " +
      well +
      "\nanswer items 4\nanswer cancel\nanswer one 3\n"
      "command \"AQUINOX Post Proc...\"\n"
      "render \"AQUINOX Post Processing Charts\" " +
      at + "/charts\n";
  const qev::testing::HostRun run = qev::testing::RunHost(plugins, script);
  // "furlong<" has 8 characters, well under 24, so it is refused for the sign that is no part of a
  // word. The next line sets ft, which shows that the refusal did not stop the script.
  EXPECT_NE(run.output.find("units: a length unit is a word of at most 24 characters, such as m "
                            "or ft, not \"furlong<\""),
            std::string::npos)
      << run.output;
  // Saved with the project; the time unit is the model's own record.
  EXPECT_NE(run.output.find("units: length ft (charts say \"ft\"), time d\n"), std::string::npos)
      << run.output;

  const std::string map = qev::testing::ReadFile(folder.path() / "map.svg");
  EXPECT_NE(map.find(">x (ft)<"), std::string::npos);
  EXPECT_NE(map.find("class=\"scale-bar\""), std::string::npos);
  EXPECT_NE(map.find("class=\"north-arrow\""), std::string::npos);
  // The zones differ in Kx, 5 against 50, and so get different colours.
  EXPECT_EQ(ZoneFills(map).size(), 2u) << "two conductivity zones, two colours";
  // 5127000 lies halfway up the grid, 5125000 plus half of 4000.
  EXPECT_NE(map.find(">5127000<"), std::string::npos) << "world ticks as whole numbers";
  // Numbers of this size turn into a form like 5.127e+06 when written with few digits, which would
  // hide the differences between ticks.
  EXPECT_EQ(map.find("e+06"), std::string::npos);

  const std::string section =
      qev::testing::ReadFile(folder.path() / "charts" / "chart-01-cross-section.svg");
  // The line between rows 20 and 21 lies 20 rows of 100 ft from the grid's edge: 5125000 + 2000 =
  // 5127000. The > and < around the text make the match cover the whole title.
  EXPECT_NE(section.find(">Cross section between rows 20 and 21 (y = 5127000 ft)<"),
            std::string::npos);
  EXPECT_NE(section.find(">Distance along the section (ft)<"), std::string::npos);
  EXPECT_NE(section.find(">Head (ft)<"), std::string::npos);
  const std::string colors =
      qev::testing::ReadFile(folder.path() / "charts" / "chart-02-color-map.svg");
  EXPECT_NE(colors.find(">Head (ft), layer 1, stress period 2, time step 1<"), std::string::npos);
  EXPECT_NE(colors.find(">y (ft)<"), std::string::npos);
  EXPECT_EQ(colors.find("e+06"), std::string::npos);
  const std::string surface =
      qev::testing::ReadFile(folder.path() / "charts" / "chart-03-3d-surface.svg");
  // The surface is drawn in a slanted view, so its plan axes are checked by their own class as
  // well as by their labels.
  EXPECT_NE(surface.find("class=\"plan-axes\""), std::string::npos);
  EXPECT_NE(surface.find(">x (ft)<"), std::string::npos);
  EXPECT_NE(surface.find(">y (ft)<"), std::string::npos);
}

// The drawing inside the site-overlay group, or "" when the picture has none.
std::string Overlay(const std::string& svg) {
  // The cut runs from the group's class attribute to the first closing </g>, so it holds the whole
  // overlay as long as no group is nested inside it.
  const std::size_t start = svg.find("class=\"site-overlay\"");
  if (start == std::string::npos) return {};
  return svg.substr(start, svg.find("</g>", start) - start);
}

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa". The text sought must not be empty, as that would match at every position.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// One script covers the layers that are drawn, the chart that leaves them out, three wrong uses of
// --over and the overwriting of files. The wrong uses fail on their own lines, and the later
// renders still run.
TEST(ReportCharts, SiteLayersGoOverThePlanChartsOnly) {
  qev::testing::TemporaryFolder folder("report_over");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview", "concview"});
  const std::string examples = std::string(QEV_SOURCE_DIR) + "/examples/";
  const std::string at = folder.path().string();
  // Two answers the heads command needs each time; the answer that picks the kind of chart is
  // added where this text is used.
  const std::string heads = "answer file " + examples + "listings/WELL.FHD\nanswer items 4\n";
  const std::string render = "render \"AQUINOX Post Processing Charts\" " + at + "/heads";
  // The river's name is written in another case than in the import, so the option has to find
  // layers without regard to case.
  const std::string over =
      " --over \"AQUINOX Domain Outline\" --over \"line river unit1\" --over \"Wells Unit1\"";
  // The folder has to hold this file before the host runs: it bears the name of a picture that
  // render would write, but plain text is inside.
  std::filesystem::create_directories(folder.path() / "taken");
  qev::testing::WriteFile(folder.path() / "taken" / "chart-01-contour-map.svg", "my notes\n");
  // Chart kinds 1, 2 and 4 are made in this order and become the charts 01 contour map, 02 colour
  // map and 03 cross section. After the renders with layers come "--over" without a name, with a
  // Data layer and with a name that is no layer. The last two lines write to the same folder,
  // first without and then with --force.
  const std::string script =
      "new AQUINOX\ngrid 40 50 100 100\nedit\ntab \"Stresses/Solvers\"\nclick WEL\nclick RIV\n"
      "click TransportFlag\ntab \"Transport Subgrid\"\nset TRX_ISROW1 \"5\"\n"
      "set TRX_ISROW2 \"35\"\nset TRX_ISCOL1 \"10\"\nset TRX_ISCOL2 \"40\"\nok\nend\n"
      "import \"AQUINOX Domain Outline\" " +
      examples + "site/domain.geojson\nimport \"Line River Unit1\" " + examples +
      "site/river.geojson\nimport \"Wells Unit1\" " + examples + "site/wells.geojson\n" + heads +
      "answer one 1\ncommand \"AQUINOX Post Proc...\"\n" + heads +
      "answer cancel\nanswer one 2\ncommand \"AQUINOX Post Proc...\"\n" + heads +
      "answer cancel\nanswer one 4\ncommand \"AQUINOX Post Proc...\"\n"
      "answer file " +
      examples + "listings/SUBGRID.VLA\nanswer items 1 2\ncommand \"TRAXO Post Proc...\"\n" +
      render + over + "\nrender \"TRAXO Post Processing Charts\" " + at +
      "/plume --over \"Wells Unit1\"\n" + render + " --over\n" + render +
      " --over \"AQUINOX Data\"\n" + render + " --over \"Wells\"\n" +
      "render \"AQUINOX Post Processing Charts\" " + at + "/taken --over \"Wells Unit1\"\n" +
      "render \"AQUINOX Post Processing Charts\" " + at + "/taken --over \"Wells Unit1\" --force\n";
  const qev::testing::HostRun run = qev::testing::RunHost(plugins, script);

  // The domain's outline, the river (a halo and a line) and the three wells.
  for (const char* plan : {"heads/chart-01-contour-map.svg", "heads/chart-02-color-map.svg"}) {
    const std::string drawn = Overlay(qev::testing::ReadFile(folder.path() / plan));
    EXPECT_EQ(Count(drawn, "<polygon"), 2u) << plan;
    EXPECT_EQ(Count(drawn, "<polyline"), 2u) << plan;
    EXPECT_EQ(Count(drawn, "<circle"), 3u) << plan;
  }
  // All three wells are in the overlay's group whatever part of the site the chart shows; the clip
  // path cuts off what lies outside the frame when the picture is displayed.
  const std::string arrows = qev::testing::ReadFile(folder.path() / "plume/chart-01-arrows.svg");
  EXPECT_EQ(Count(Overlay(arrows), "<circle"), 3u);
  EXPECT_NE(arrows.find("<clipPath id=\"site-overlay-area\">"), std::string::npos)
      << "objects beyond the chart's area stop at its frame";
  // A cross section has no plan to lay the objects on. The picture is still written, without the
  // overlay's group, and a note tells why.
  EXPECT_EQ(Overlay(qev::testing::ReadFile(folder.path() / "heads/chart-03-cross-section.svg")),
            "");
  EXPECT_NE(run.output.find("render: chart-03-cross-section.svg (CrossSection chart): drawn "
                            "without the site layers, which go over plan charts only"),
            std::string::npos)
      << run.output;

  // These messages come from three separate render lines: no name after --over, a layer of the
  // wrong kind, and a name that only begins like "Wells Unit1".
  EXPECT_NE(run.output.find("render: --over takes the name of a layer of site objects"),
            std::string::npos);
  EXPECT_NE(run.output.find("\"AQUINOX Data\" is a Data layer; objects go on information and "
                            "domain layers"),
            std::string::npos);
  EXPECT_NE(run.output.find("no layer \"Wells\"; nearest: "), std::string::npos);
  // --over and --force together: a file that is not a picture the host drew
  // is kept without --force and replaced with it.
  EXPECT_NE(run.output.find("render: skipped chart-01-contour-map.svg"), std::string::npos);
  const std::string replaced =
      (std::filesystem::path(at + "/taken") / "chart-01-contour-map.svg").string();
  EXPECT_NE(run.output.find("render: wrote " + replaced), std::string::npos) << run.output;
  // Another chart of the same forced render has the three wells too, so --force did not cost the
  // other option its effect.
  EXPECT_EQ(Count(Overlay(qev::testing::ReadFile(folder.path() / "taken/chart-02-color-map.svg")),
                  "<circle"),
            3u);
}

// The expected messages name script lines: 2 draws before there is a grid, 5 draws Holes, 6
// misspells it, 7 to 9 write to notes.svg, and 10 lacks the file name.
TEST(ReportCharts, GridMapDrawsAParameterOnThePlacedGrid) {
  qev::testing::TemporaryFolder folder("report_grid_map");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox"});
  const std::string at = folder.path().string();
  const auto project = folder.path() / "formulas.qevp";
  // Both formulas depend on the position in the grid. Holes gives 1 / 0 in row 1, then 1, 0.5 and
  // 0.333 in rows 2 to 4.
  qev::testing::WriteFormulaProject(project,
                                    {{"Ramp", "Column() * 1.5"}, {"Holes", "1 / (Row() - 1)"}});
  qev::testing::WriteFile(folder.path() / "notes.svg", "my notes\n");
  const std::string script = "open " + project.string() + "\ngrid-map Ramp " + at +
                             "/early.svg\n"
                             "grid 4 5 100 100 --origin 512000 5125000 --angle 30\n"
                             "units length m\n"
                             "grid-map holes " +
                             at + "/holes.svg\ngrid-map Hole " + at + "/x.svg\ngrid-map Ramp " +
                             at + "/notes.svg\ngrid-map Ramp " + at +
                             "/notes.svg --force\ngrid-map Ramp " + at +
                             "/notes.svg\ngrid-map Ramp\n";
  const qev::testing::HostRun run = qev::testing::RunHost(plugins, script);
  const auto said = [&](const std::string& line) {
    return run.output.find(line) != std::string::npos;
  };
  EXPECT_TRUE(said("error: line 2: the project has no grid\n")) << run.output;
  // The command says "holes" in lower case; the title checked below has the project's own
  // spelling, "Holes".
  EXPECT_TRUE(said("grid-map: wrote " + at + "/holes.svg\n")) << run.output;
  EXPECT_TRUE(said("error: line 6: layer \"G\" has no parameter \"Hole\"; nearest: \"Holes\""))
      << run.output;
  EXPECT_TRUE(said("error: line 7: grid-map: ")) << "a file that is not a picture is kept";
  EXPECT_EQ(Count(run.output, "grid-map: wrote " + at + "/notes.svg\n"), 2u)
      << "once forced, then its own picture replaced without --force";
  EXPECT_TRUE(said("error: line 10: wrong number of arguments; usage: grid-map PARAM FILE.svg"));
  // The name is looked up before anything is written, so a misspelt parameter leaves no file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.svg"));

  // Row 1 divides by zero: five blocks without a value, drawn blank and counted.
  const std::string holes = qev::testing::ReadFile(folder.path() / "holes.svg");
  EXPECT_NE(holes.find(">Holes on the grid, 4 rows x 5 columns<"), std::string::npos);
  // A grid of 4 rows and 5 columns has 5 blocks in row 1, the ones that divide by zero.
  EXPECT_NE(holes.find(">5 blocks<"), std::string::npos);
  const std::string notes = qev::testing::ReadFile(folder.path() / "notes.svg");
  EXPECT_NE(notes.find(">x (m)<"), std::string::npos);
  EXPECT_NE(notes.find("class=\"north-arrow\""), std::string::npos);
  // The origin's own coordinate shows as a tick although the grid is turned by 30 degrees.
  EXPECT_NE(notes.find(">5125000<"), std::string::npos) << "world ticks as whole numbers";
}

// A chart text places its section in the grid's frame, and the nodes are
// turned with the grid: the section is cut where the nodes are.
// The arrows' slope on the page, in degrees up from east, one per arrow.
std::vector<double> ArrowSlopes(const std::string& svg) {
  std::vector<double> slopes;
  // The four groups are the shaft's start, after M, and its end, after L; the second M begins the
  // rest of the arrow's path, which is not measured.
  const std::regex arrow(
      "<path d=\"M([-0-9.]+) ([-0-9.]+)L([-0-9.]+) ([-0-9.]+)M[^\"]*\" class=\"arrow\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const double dx = std::stod((*it)[3]) - std::stod((*it)[1]);
    const double dy = std::stod((*it)[4]) - std::stod((*it)[2]);
    // In SVG y grows downwards, so dy is negated to make upward slopes positive: a shaft from (0,
    // 0) to (10, -5.77) gives atan2(5.77, 10), about 30 degrees.
    slopes.push_back(std::atan2(-dy, dx) * 180 / M_PI);
  }
  // Sorted so that the caller can read the median from the middle.
  std::sort(slopes.begin(), slopes.end());
  return slopes;
}

// The grid and origin are those of the first test, now turned by 30 degrees, so what differs in
// the charts comes from the angle.
TEST(ReportCharts, ChartsOfATurnedGridFollowItsRowsAndColumns) {
  qev::testing::TemporaryFolder folder("report_turned");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview", "concview"});
  const std::string listings = std::string(QEV_SOURCE_DIR) + "/examples/listings/";
  const std::string script =
      "new AQUINOX\ngrid 40 50 100 100 --origin 512000 5125000 --angle 30\nunits length m\n"
      "answer file " +
      listings +
      "WELL.FHD\nanswer items 4\nanswer one 4\ncommand \"AQUINOX Post Proc...\"\n"
      "render \"AQUINOX Post Processing Charts\" " +
      folder.path().string() + "\nanswer file " + listings +
      "PLUME.VLA\nanswer items 1 2\ncommand \"TRAXO Post Proc...\"\n"
      "render \"TRAXO Post Processing Charts\" " +
      folder.path().string() + "/arrows\n";
  const qev::testing::HostRun run = qev::testing::RunHost(plugins, script);
  const std::string section = qev::testing::ReadFile(folder.path() / "chart-01-cross-section.svg");
  // Here the title ends right after the row numbers. On a turned grid the section crosses the site
  // at a slant, so no single y describes it, unlike the 5127000 of the unturned one.
  EXPECT_NE(section.find(">Cross section between rows 20 and 21<"), std::string::npos)
      << "no coordinate of the grid's own frame in the title";
  const std::size_t curve = section.find("class=\"curve\"");
  ASSERT_NE(curve, std::string::npos) << run.output;
  // The path's data comes before its class in the element, so the search goes back from the class
  // to the start of the same path.
  const std::size_t start = section.rfind("<path d=\"", curve);
  ASSERT_NE(start, std::string::npos);
  // Each L adds a line to the curve. A section cut beside the turned nodes would meet few or none
  // of them and leave a short curve.
  EXPECT_GT(Count(section.substr(start, curve - start), "L"), 100u) << "a whole curve of heads";

  // The regional flow runs along the columns: most arrows lie 30 degrees up from east.
  const std::vector<double> slopes =
      ArrowSlopes(qev::testing::ReadFile(folder.path() / "arrows" / "chart-01-arrows.svg"));
  // Guards the index below against an empty list and asks for enough arrows to make a median
  // meaningful.
  ASSERT_GT(slopes.size(), 20u) << run.output;
  // The median is not moved by a few arrows that point elsewhere; arrows drawn in the grid's own
  // unturned frame would give about 0 instead of 30.
  EXPECT_NEAR(slopes[slopes.size() / 2], 30.0, 3.0);
}

}  // namespace

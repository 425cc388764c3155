// Charts and maps as they go into a report: a site placed in world
// coordinates, the project's length unit and the model's time unit named on
// the axes, titles in words, a scale bar and north arrow, a colour per zone.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "testing/file_text.h"
#include "testing/qevhost_run.h"

namespace {

std::set<std::string> ZoneFills(const std::string& svg) {
  std::set<std::string> fills;
  const std::regex zone("<polygon[^>]*fill=\"(#[0-9a-f]{6})\" fill-opacity=\"0.18\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), zone); it != std::sregex_iterator();
       ++it)
    fills.insert((*it)[1]);
  return fills;
}

TEST(ReportCharts, UnitsPlacementAndTitlesReachEveryPicture) {
  qev::testing::TemporaryFolder folder("report_charts");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview"});
  const std::string well = std::string(QEV_SOURCE_DIR) + "/examples/listings/WELL.FHD";
  const std::string at = folder.path().string();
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
  EXPECT_EQ(ZoneFills(map).size(), 2u) << "two conductivity zones, two colours";
  EXPECT_NE(map.find(">5127000<"), std::string::npos) << "world ticks as whole numbers";
  EXPECT_EQ(map.find("e+06"), std::string::npos);

  const std::string section =
      qev::testing::ReadFile(folder.path() / "charts" / "chart-01-cross-section.svg");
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
  EXPECT_NE(surface.find("class=\"plan-axes\""), std::string::npos);
  EXPECT_NE(surface.find(">x (ft)<"), std::string::npos);
  EXPECT_NE(surface.find(">y (ft)<"), std::string::npos);
}

}  // namespace

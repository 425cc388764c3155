// A head listing as the model writes it, with HNOFLO in its inactive blocks
// and HDRY in a dry one at the model's 5 digits: `data` and the charts take
// them as no value, and `no-values` tells the host other values.
#include <gtest/gtest.h>

#include "testing/file_text.h"
#include "testing/qevhost_run.h"

namespace {

TEST(NoValuesCommand, ListingNoValuesAreNoneInDataAndCharts) {
  qev::testing::TemporaryFolder folder("no_values_command");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview"});
  const std::filesystem::path listing = folder.path() / "RUN.FHD";
  qev::testing::WriteFile(
      listing,
      "     1     1  0.10000E+01  0.10000E+01             HEAD     4     3     1\n"
      "  0.10000E+07  0.95500E+02  0.95250E+02  0.10000E+07\n"
      "  0.96000E+02 -0.10000E+07  0.95000E+02  0.94750E+02\n"
      "  0.96500E+02  0.96250E+02  0.95750E+02  0.10000E+07\n");
  const std::string charts = (folder.path() / "charts").string();
  const std::string run = "new AQUINOX\ngrid 3 4 10 10\nanswer file " + listing.string() +
                          "\nanswer items 1\nanswer one 2\ncommand \"AQUINOX Post Proc...\"\n"
                          "no-values\ndata \"AQUINOX Data\"\nrender \"AQUINOX Post Processing "
                          "Charts\" " +
                          charts +
                          "\nno-values 999999 digits=7\ndata \"AQUINOX Data\"\n"
                          "no-values none\nno-values 1e6 x\n";
  const qev::testing::HostRun host = qev::testing::RunHost(plugins, run);
  const std::string& out = host.output;
  EXPECT_NE(out.find("no-values: 999999 -999999 -999.9 at 5 digits\n"), std::string::npos) << out;
  EXPECT_NE(out.find("values min 94.75 max 96.5, 4 without a value\n"), std::string::npos) << out;
  // At 7 digits, 0.10000E+07 is a head of a million, and HDRY is no longer told.
  EXPECT_NE(out.find("no-values: 999999 at 7 digits\n"), std::string::npos) << out;
  EXPECT_NE(out.find("values min -1e+06 max 1e+06\n"), std::string::npos) << out;
  EXPECT_NE(out.find("no-values: none\n"), std::string::npos) << out;
  EXPECT_NE(out.find("error: line 13: no-values takes numbers, digits=N or none, not \"x\""),
            std::string::npos)
      << out;
  const std::string svg =
      qev::testing::ReadFile(folder.path() / "charts" / "chart-01-color-map.svg");
  EXPECT_NE(svg.find(">4 nodes</text>"), std::string::npos);
  EXPECT_EQ(svg.find("e+06"), std::string::npos);
  EXPECT_EQ(svg.find(">1000000<"), std::string::npos);
}

}  // namespace

// The host's expressions as a modeller meets them: eval, grid-values, check.
#include <gtest/gtest.h>

#include "host/session/qevhost_runner.h"

namespace {

using qevhost::testing::HostRun;

HostRun RunScript(const std::string& script) {
  static qevhost::testing::TempFolder folder("expression_commands");
  static const auto plugins = qevhost::testing::PluginFolder(folder, {"aquinox", "vecstore"});
  return qevhost::testing::RunHost(plugins, script);
}

TEST(ExpressionCommands, ProjectFunctionsAndGridQueries) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "grid 40 50 10 10\n"
      "eval int \"TRX_ISCOL2()\"\n"
      "eval real \"AQUINOX_EffectiveK(10, 0, 20, 5, 2, 5, -5, 3)\"\n"
      "eval int \"NumRows()\"\n"
      "eval real \"If(IsNA(GridAngle()), 0.0, GridAngle())\"\n"
      "eval real \"NthColumnPos(50)\"\n"
      "eval text \"AQUINOX_GetDirectory()\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("layer ", 0) != 0) got.push_back(line);
  ASSERT_EQ(got.size(), 6u) << run.output;
  EXPECT_EQ(got[0], "-1");
  EXPECT_EQ(got[1], "25");
  EXPECT_EQ(got[2], "40");
  EXPECT_EQ(got[3], "0");
  EXPECT_EQ(got[4], "500");
  // The system's own separator: the Windows build gives the short path form.
  EXPECT_EQ(got[5].back(), std::filesystem::path::preferred_separator) << got[5];
  EXPECT_NE(got[5].find("plugins"), std::string::npos) << got[5];
}

TEST(ExpressionCommands, ZonesThroughTheHostsExpressions) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "eval int \"AQUINOX_TRX_StartZones()\"\n"
      "eval int \"AQUINOX_TRX_AddZone(5.0) + AQUINOX_TRX_AddZone(2.0) + "
      "AQUINOX_TRX_AddZone(5.0)\"\n"
      "eval int \"AQUINOX_TRX_NZONES()\"\n"
      "eval int \"AQUINOX_TRX_GetZoneIndex(2.0)\"\n"
      "eval int \"AQUINOX_TRX_GetZoneIndex(7.0)\"\n"
      "eval real \"AQUINOX_TRX_NthZone(1)\"\n"
      "eval int \"AQUINOX_TRX_AddZone(0.1 + 0.2) + AQUINOX_TRX_AddZone(0.3)\"\n"
      "eval int \"AQUINOX_TRX_NZONES()\"\n"
      "eval int \"AQUINOX_TRX_EndZones()\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\n2\n2\n0\n5\n0\n4\n0\n"), std::string::npos) << run.output;
}

TEST(ExpressionCommands, ErrorsNameTheColumnAndChangeNothing) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "eval int \"NumRows() +\"\n"
      "eval real \"Elevation Top Unit7 * 2\"\n"
      "eval sideways \"1\"\n"
      "grid 0 5\n"
      "grid-values \"Nothing\"\n"
      "close\n"
      "check\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("error: line 2: eval: column 12: unexpected end"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 3: eval: column 1: unknown name"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 4: eval takes int, real or text"), std::string::npos);
  EXPECT_NE(run.output.find("error: line 5: "), std::string::npos);
  EXPECT_NE(run.output.find("error: line 6: the grid layer has no parameter \"Nothing\""),
            std::string::npos);
  EXPECT_NE(run.output.find("error: line 8: no project is open: nothing to check"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("check: ok"), std::string::npos);
}

TEST(ExpressionCommands, AfterTheFirstEditEveryGridFormulaResolves) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "grid 3 4 10 10\n"
      "check\n"
      "edit\n"
      "ok\n"
      "end\n"
      "check\n"
      "grid-values \"IBOUND Unit1\"\n"
      "grid-values \"Thickness Unit1\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("edit: accepted\ncheck: ok\n1 1 1 1\n1 1 1 1\n1 1 1 1\n0 0 0 0\n"),
            std::string::npos)
      << run.output;
}

}  // namespace

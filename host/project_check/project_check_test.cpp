// `check` with the model's sense, run as a modeller runs it: a sound
// three-unit project passes, and each broken or doubtful thing in it gives
// its one line, errors failing the line and warnings not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

// Runs a script through the host and gives its status and output. The folder and the plug-in set
// are made on the first call and shared by later ones; the folder comes first because the set is
// built from it.
HostRun RunScript(const std::string& script) {
  static qev::testing::TemporaryFolder folder("project_check");
  static const auto plugins = qev::testing::PluginFolder(folder, {"aquinox"});
  return qev::testing::RunHost(plugins, script);
}

std::string LayerValue(const std::string& layer, const std::string& parameter, double value) {
  return "layer-value \"" + layer + "\" \"" + parameter + "\" " + std::to_string(value) + "\n";
}
std::string LayerValue(const std::string& layer, double value) {
  return LayerValue(layer, layer, value);
}

std::string SoundProject(const std::string& edit = "");

// The edit goes inside the settings dialog while the project is made, the script after the
// project's layer values and before check, and the line is a piece of the output to look for.
struct Case {
  std::string edit, script, line;
};

// Each case's project is checked; its line must be there, and the command
// fails (status 1) on an error and stands on a warning.
void ExpectLines(const std::vector<Case>& cases, int status, const std::string& summary) {
  for (const Case& c : cases) {
    // A new project per case, so one case's faults cannot show up in another. The script follows
    // the sound values and so replaces them where it names the same layer.
    const HostRun run = RunScript(SoundProject(c.edit) + c.script + "check\n");
    EXPECT_EQ(run.status, status) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(summary), std::string::npos) << run.output;
  }
}

// Three units from 100 down to 0 on a 10 x 12 grid of 100 m blocks, heads
// at 90, with wells, rivers and three stress periods; `edit` runs first.
std::string SoundProject(const std::string& edit) {
  // The edit text stands before "ok", so it must hold commands that work on the open dialog; the
  // two Inserts add two periods to the first one.
  std::string script =
      "new AQUINOX\ngrid 10 12 100 100\nedit\ntab \"Stresses/Solvers\"\nclick WEL\nclick RIV\n"
      "tab \"Time\"\nrow 0\nclick Insert\nclick Insert\n" +
      edit + "ok\nend\n";
  // Four surfaces bound three units: unit u runs from elevations[u - 1] down to elevations[u], so
  // unit 2 lies from 60 to 50 and one unit's bottom is the next one's top.
  const double elevations[] = {100, 60, 50, 0};
  for (int u = 1; u <= 3; ++u) {
    const std::string n = std::to_string(u);
    script += LayerValue("Elevation Top Unit" + n, elevations[u - 1]);
    script += LayerValue("Elevation Bottom Unit" + n, elevations[u]);
    script += LayerValue("Initial Head Unit" + n, 90);
  }
  return script;
}

// The well's screen from 90 to 70 stays inside unit 1, which runs from 100 to 60, and its top is
// above its bottom, so no warning is due.
TEST(ProjectCheck, ASoundProjectIsOk) {
  const HostRun run = RunScript(SoundProject() +
                                "object \"Wells Unit1\" point 550 450 \"Top Elevation=90\" "
                                "\"Bottom Elevation=70\" Stress1=-100\n"
                                "check\n");
  EXPECT_EQ(run.status, 0) << run.output;
  // Looks for the exact closing line, because a run with warnings also leaves status 0.
  EXPECT_NE(run.output.find("check: ok\n"), std::string::npos) << run.output;
}

// Each error names the unit, its model layers, the grid parameter and the
// first block, and fails the line.
TEST(ProjectCheck, ErrorsNameUnitParameterAndBlock) {
  // The 120 blocks are the whole 10 by 12 grid, since the value is set for the full layer. Raising
  // unit 2's bottom to 60 meets its top and leaves a thickness of 0; a bottom of 70 under a top of
  // 65 turns unit 1 over. The storage case first makes the flow transient, and the last case
  // divides unit 1 in two, so its text names model layers 1-2.
  ExpectLines(
      {
          {"", LayerValue("Elevation Bottom Unit2", 60),
           "check: unit 2 \"Aquitard\" (model layer 2): \"Thickness Unit2\" is 0 or less in 120 "
           "active"
           " blocks, first at block (row 1, column 1): 0;"},
          {"", LayerValue("Elevation Bottom Unit1", 70) + LayerValue("Elevation Top Unit1", 65),
           "check: unit 1 \"Top Aquifer\" (model layer 1): its top \"Elev Top Unit1\" lies below "
           "its"
           " bottom \"Elev Bot Unit1\" in 120 active blocks, first at block (row 1, column 1): top "
           "65,"
           " bottom 70"},
          {"", LayerValue("Hydraulic Cond Unit1", "Kx", -5),
           "check: unit 1 \"Top Aquifer\" (model layer 1): \"Kx Unit1\" is 0 or less in 120 active"
           " blocks, first at block (row 1, column 1): -5"},
          {"", LayerValue("Hydraulic Cond Unit3", "Kz", 0),
           "\"Kz Unit3\" is 0 or less in 120 active blocks"},
          {"choose ISS \"Transient flow (0)\"\n", LayerValue("Specific Storage Unit2", -0.00017),
           "check: unit 2 \"Aquitard\" (model layer 2): \"Sp_Storage Unit2\" is 0 or less in 120"
           " active blocks, first at block (row 1, column 1): -0.00017"},
          {"tab \"Geology\"\nrow 0\nset NDIV \"2\"\nclick Modify\n",
           LayerValue("Hydraulic Cond Unit1", "Kx", 0),
           "check: unit 1 \"Top Aquifer\" (model layers 1-2): \"Kx Unit1\" is 0 or less in 120 "
           "active"
           " blocks, first at block (row 1, column 1): 0"},
      },
      1, "check found ");
}

TEST(ProjectCheck, NonUniformTransportSubgridIsAnError) {
  // Thirteen column edges make twelve columns; the extra edge at 350 splits a 100 m stretch, so
  // columns 4 and 5 are 50 wide. The subgrid is left as it is and spans columns 1 to 12, so it
  // takes them in.
  const HostRun run =
      RunScript(SoundProject("tab \"Stresses/Solvers\"\nclick TransportFlag\n") +
                "grid-columns 0 100 200 300 350 400 500 600 700 800 900 1000 1100\ncheck\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("check: the transport subgrid's columns 1-12 are not all as wide, which"
                            " the transport model stops on: column 1 is 100 wide, column 4 50"),
            std::string::npos)
      << run.output;
}

// Warnings print and leave the line standing.
TEST(ProjectCheck, WarningsDoNotFailTheLine) {
  // The point at x 1300 lies 100 past a grid 1200 wide and is merely outside, while the line at
  // 650000 is beyond the limit of ten times 1200. The outline ends at x 600, so the well at 950
  // meets an inactive block. The river in row 1 runs from x 50 to 950 and crosses ten blocks, and
  // its bottom of 55 lies under unit 1's bottom at 60. Stage 94 falls below 95 in periods 2 and 3,
  // but the first is the one reported.
  ExpectLines(
      {
          {"", LayerValue("Initial Head Unit3", -10),
           "warning: unit 3 \"Bottom Aquifer\" (model layer 3): its starting head \"Initial Head"
           " Unit3\" lies below its bottom in 120 active blocks, first at block (row 1, column 1):"
           " head -10, bottom 0"},
          {"",
           "object \"Wells Unit1\" point 550 450 \"Top Elevation=40\" \"Bottom Elevation=20\"\n",
           "warning: \"Wells Unit1\" object 1 at block (row 5, column 6): its screen (Top "
           "Elevation 40,"
           " Bottom Elevation 20) lies outside unit 1 (60 to 100): the export shares its rate "
           "evenly"},
          {"",
           "object \"Wells Unit2\" point 550 450 \"Top Elevation=70\" \"Bottom Elevation=55\"\n",
           "warning: \"Wells Unit2\" object 1 at block (row 5, column 6): its screen (Top "
           "Elevation 70,"
           " Bottom Elevation 55) reaches beyond unit 2 (50 to 60)"},
          {"",
           "object \"Wells Unit1\" point 150 150 \"Top Elevation=90\" \"Bottom Elevation=70\" "
           "Stress1=-5 Stress3=-8\nobject \"Wells Unit1\" point 250 150 Stress1=-5 Stress2=-5\n",
           "warning: \"Wells Unit1\": object 1 gives \"Stress\" values for later periods that "
           "differ"
           " from period 1, but WEL is steady (\"Steady stress (0)\"): the export writes period 1 "
           "for"
           " every period and drops them"},
          {"", "object \"Wells Unit1\" point 1300 500 label=east\n",
           "warning: \"Wells Unit1\": object 1 \"east\" lies outside the grid"},
          {"", "object \"Line River Unit1\" line 650000 5200000 651000 5200000\n",
           "warning: \"Line River Unit1\": object 1 lies far from the grid (more than ten times "
           "its "
           "size"
           " away): drawn in another coordinate system?"},
          {"",
           "object \"AQUINOX Domain Outline\" polygon 0 0 600 0 600 1000 0 1000\n"
           "object \"Wells Unit1\" point 950 450 \"Top Elevation=90\" \"Bottom Elevation=70\"\n",
           "warning: \"Wells Unit1\": object 1 lies only on inactive blocks of unit 1"},
          {"",
           "object \"Line River Unit1\" line 50 50 950 50 Conductance=1 Bottom=95 \"Stage "
           "Stress1=97\""
           " \"Stage Stress2=94\" \"Stage Stress3=94\"\n",
           "warning: \"Line River Unit1\" object 1: its stage in period 2 (94) lies below its "
           "bottom"
           " (95)"},
          {"", "object \"Line River Unit1\" line 50 50 950 50 Conductance=1 Bottom=55\n",
           "warning: \"Line River Unit1\" object 1: its bottom (55) lies below the bottom of model "
           "layer"
           " 1 in 10 blocks, first at block (row 1, column 1): 60"},
          {"tab \"Geology\"\nrow 2\nchoose LAYCON \"Unconfined (1)\"\nclick Modify\n", "",
           "warning: unit 3 \"Bottom Aquifer\" (model layer 3): Unconfined below the model's first"
           " layer, which the model takes only in its top layer: the export writes model layer 3 as"
           " type 3"
           " (convertible)"},
      },
      0, "check: no error, ");
}

}  // namespace

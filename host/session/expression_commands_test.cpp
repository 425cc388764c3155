// The host's expressions as a modeller meets them: eval, grid-values, check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/formula_project.h"
#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

// Runs one script against a plugin folder that is set up at the first call and shared by the later
// ones, so the tests must not alter it.
HostRun RunScript(const std::string& script) {
  static qev::testing::TemporaryFolder folder("expression_commands");
  static const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "vecstore"});
  return qev::testing::RunHost(plugins, script);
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
  // Lines that begin with "layer " are dropped, so that what remains is one line per eval; the
  // plain form of `grid` prints nothing when it succeeds.
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("layer ", 0) != 0) got.push_back(line);
  // Stops the test on a wrong count, because the lines below index `got` directly.
  ASSERT_EQ(got.size(), 6u) << run.output;
  EXPECT_EQ(got[0], "-1");
  EXPECT_EQ(got[1], "25");
  EXPECT_EQ(got[2], "40");
  // The grid line has no fifth number, so the angle was left unset; the expression turns a missing
  // angle into 0.
  EXPECT_EQ(got[3], "0");
  // Columns 10 wide starting from 0 put the boundary after column 50 at 50 * 10 = 500.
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
  // These are the answers from the third eval on. Adding 5.0 twice and 2.0 once leaves 2 zones;
  // 2.0 is the second, 7.0 is not found and gives 0, and the first zone is 5. As doubles 0.1 + 0.2
  // and 0.3 differ, so they make two more zones and the count becomes 4.
  EXPECT_NE(run.output.find("\n2\n2\n0\n5\n0\n4\n0\n"), std::string::npos) << run.output;
}

TEST(ExpressionCommands, ErrorsNameTheColumnAndChangeNothing) {
  // The script goes on after a failed line, so one run collects an error from several lines, each
  // named by its number in the script.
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
  // "NumRows() +" has 11 characters, so column 12 is the place just past its end, where an operand
  // was expected.
  EXPECT_NE(run.output.find("error: line 2: eval: column 12: unexpected end"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 3: eval: column 1: unknown name"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 4: eval takes int, real or text"), std::string::npos);
  // Only the line is compared here, not the wording of the grid's refusal.
  EXPECT_NE(run.output.find("error: line 5: "), std::string::npos);
  EXPECT_NE(
      run.output.find("error: line 6: layer \"AQUINOX FD Grid\" has no parameter \"Nothing\""),
      std::string::npos);
  EXPECT_NE(run.output.find("error: line 8: no project is open: nothing to check"),
            std::string::npos)
      << run.output;
  // With the project closed, `check` returns before its summary, so no "ok" may appear.
  EXPECT_EQ(run.output.find("check: ok"), std::string::npos);
}

TEST(ExpressionCommands, AfterTheFirstEditEveryGridFormulaResolves) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "grid 3 4 10 10\n"
      "check formulas\n"
      "edit\n"
      "ok\n"
      "end\n"
      "check formulas\n"
      "grid-values \"IBOUND Unit1\"\n"
      "grid-values \"Thickness Unit1\"\n");
  // A failing check would make the status 1, so this also covers the check made before the edit.
  ASSERT_EQ(run.status, 0) << run.output;
  // The three rows of four ones are IBOUND Unit1 on the grid of 3 by 4 blocks; the row of zeros
  // after them begins Thickness Unit1.
  EXPECT_NE(run.output.find("edit: accepted\ncheck: ok\n1 1 1 1\n1 1 1 1\n1 1 1 1\n0 0 0 0\n"),
            std::string::npos)
      << run.output;
}

// A grid layer whose Block formulas are given as NAME=FORMULA pairs, in a
// project file of its own.
std::string ProjectWithFormulas(const std::vector<std::pair<std::string, std::string>>& formulas) {
  // Static, so that the folder outlives the call and the host can still open the file by the
  // returned path.
  static qev::testing::TemporaryFolder folder("expression_cycles");
  // Gives each call a file name of its own, 1.qevp, then 2.qevp, so a later project does not
  // overwrite an earlier one.
  static int serial = 0;
  const std::string path = (folder.path() / (std::to_string(++serial) + ".qevp")).string();
  qev::testing::WriteFormulaProject(path, formulas);
  return path;
}

TEST(ExpressionCommands, CheckNamesTheFormulasOnACycle) {
  // Top reads Bottom, Bottom reads Middle and Middle reads Top, though only in one branch of its
  // If, so a reference counts even where it is not used at every block. Start and Plain lead into
  // the ring without being on it and must not be named. Self is a ring of one, which makes 2
  // problems.
  const std::string ring = ProjectWithFormulas({{"Top", "G.Bottom + 1"},
                                                {"Start", "G.Top"},
                                                {"Bottom", "G.Middle * 2"},
                                                {"Middle", "If(Row() > 1, G.Top, 0)"},
                                                {"Self", "G.Self"},
                                                {"Plain", "G.Start + 1"}});
  const HostRun run = RunScript("open " + ring + "\ngrid 2 2\ncheck\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("check: Block formulas that read one another in a cycle: \"G.Top\" -> "
                            "\"G.Bottom\" -> \"G.Middle\" -> \"G.Top\"\n"
                            "check: Block formulas that read one another in a cycle: \"G.Self\" -> "
                            "\"G.Self\"\n"
                            "error: line 3: check found 2 problem(s)\n"),
            std::string::npos)
      << run.output;

  // A reads B twice, yet nothing leads back to A: meeting a formula again is not in itself a
  // cycle.
  const std::string chain = ProjectWithFormulas({{"A", "G.B + G.B"}, {"B", "G.C"}, {"C", "1"}});
  const HostRun fine = RunScript("open " + chain + "\ngrid 2 2\ncheck\n");
  EXPECT_NE(fine.output.find("check: ok\n"), std::string::npos) << fine.output;
}

// A chain of formulas is named exactly when it is too deep to evaluate.
TEST(ExpressionCommands, CheckNamesAChainTooDeepToEvaluate) {
  // The two lengths lie on either side of the limit of 32: the first must evaluate and the second
  // must be reported.
  for (const int length : {32, 33}) {
    std::vector<std::pair<std::string, std::string>> formulas;
    // Each formula adds 1 to the next and the last is 1, so F1 evaluates to the length of the
    // chain: with 32 formulas, 31 additions on top of 1 give 32.
    for (int i = 1; i < length; ++i)
      formulas.push_back({"F" + std::to_string(i), "G.F" + std::to_string(i + 1) + " + 1"});
    formulas.push_back({"F" + std::to_string(length), "1"});
    const HostRun run =
        RunScript("open " + ProjectWithFormulas(formulas) + "\ngrid 1 1\neval real G.F1\ncheck\n");
    const bool evaluates = run.output.find(std::to_string(length) + "\n") != std::string::npos;
    const bool named = run.output.find("check: a chain of " + std::to_string(length) +
                                       " Block formulas, each reading the next, is deeper than "
                                       "the 32 an evaluation follows, so it gives $N/A: \"G.F1\" "
                                       "-> \"G.F2\" -> ") != std::string::npos;
    // Exactly one of the two may hold. Both false would be a chain that silently gives no value,
    // both true a warning about one that works.
    EXPECT_NE(evaluates, named) << length << "\n" << run.output;
    EXPECT_EQ(named, length > 32) << run.output;
  }
}

// What a skeleton of the given lines writes into "order.txt" when the
// project the script opens is exported.
std::string ExportedOrder(const std::string& lines, const std::string& project) {
  static int serial = 0;
  static qev::testing::TemporaryFolder folder("block_order");
  // Each call gets a numbered folder for its export and its own plugin copy, so an order.txt from
  // an earlier call cannot be read by mistake.
  const auto run = folder.path() / std::to_string(++serial);
  std::filesystem::create_directories(run);
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "vecstore"});
  const auto skeleton = run / "plugins";
  std::filesystem::create_directories(skeleton);
  // The plugins are copied because AQUINOX.MET is replaced below; writing into the shared folder
  // would change the template for later calls.
  for (const auto& entry : std::filesystem::directory_iterator(plugins))
    std::filesystem::copy_file(entry.path(), skeleton / entry.path().filename());
  // The stream is a temporary, closed at the end of this statement, so the skeleton is complete on
  // disk before the host starts.
  std::ofstream(skeleton / "AQUINOX.MET", std::ios::binary) << "File: order.txt\n" << lines;
  const HostRun exported = qev::testing::RunHost(
      skeleton, project + "export \"" + run.string() +
                    "\"\nclick \"Create AQUINOX and/or TRAXO     input files only\"\nok\nend\n");
  EXPECT_EQ(exported.status, 0) << exported.output;
  // If the export wrote no file, the text read here is empty and the caller's comparison fails.
  std::ifstream written(run / "order.txt");
  std::stringstream text;
  text << written.rdbuf();
  return text.str();
}

// Functions that keep state see the blocks one after another, as the
// host's contract has it, whatever runs of blocks the engine evaluates at
// once: a skeleton of the template lines that showed the fault, exported.
TEST(ExpressionCommands, PluginFunctionsAreCalledBlockByBlockInBlockOrder) {
  // Block (2, 1) reads what block (1, 2) set: each Get comes after its own
  // block's Set and before the next block's. Zones: one more per block of
  // row 1, none new in row 2. The count's condition reads back at every
  // block what that block set.
  EXPECT_EQ(ExportedOrder("Set: s = vecstoreInit(10)\n"
                          "Grid: vecstoreSet(Column(), Row()) + vecstoreGet(Column() + 1)\n"
                          "Set: z = AQUINOX_TRX_StartZones()\n"
                          "Grid: AQUINOX_TRX_AddZone(Column()) * 0 + AQUINOX_TRX_NZONES()\n"
                          "Count: c = vecstoreSet(1, Column()) * 0 + vecstoreGet(1) = Column()\n"
                          "Line: {c}\n",
                          "new AQUINOX\ngrid 2 3\n"),
            "0 0 0\n1 1 0\n1 2 3\n3 3 3\n6\n");
  // The same where the set is a grid formula the expression reads.
  const std::string project = ProjectWithFormulas({{"Set", "vecstoreSet(Column(), Row())"}});
  // Row 1 reads slots 2, 3 and 4 before any block has filled them, giving 0 0 0. In row 2 slots 2
  // and 3 still hold the 1 that row 1 stored, while slot 4 lies past the last column and is never
  // set, giving 1 1 0. Evaluating G.Set for a whole run of blocks ahead of the reads would show
  // other numbers.
  EXPECT_EQ(ExportedOrder("Set: s = vecstoreInit(10)\n"
                          "Grid: G.Set + vecstoreGet(Column() + 1)\n",
                          "open " + project + "\ngrid 2 3\n"),
            "0 0 0\n1 1 0\n");
}

}  // namespace

// A project's life on the host, as a session script drives it.
#include <gtest/gtest.h>

#include <fstream>

#include "host/session/qevhost_runner.h"

namespace {

using qevhost::testing::HostRun;
using qevhost::testing::PluginFolder;
using qevhost::testing::RunHost;
using qevhost::testing::TempFolder;

class ProjectCommands : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script) { return RunHost(plugins, script); }
  std::string File(const std::string& name) const { return (folder.path() / name).string(); }

  TempFolder folder{"project_commands"};
  std::filesystem::path plugins = PluginFolder(folder, {"aquinox"});
};

TEST_F(ProjectCommands, NewProjectMakesTheFourLayersInOrder) {
  const HostRun run = Run("new AQUINOX\nnew AQUINOX\nclose\nclose\n");
  EXPECT_EQ(run.output,
            "layer \"AQUINOX Domain Outline\"\n"
            "layer \"AQUINOX Grid Density\"\n"
            "layer \"AQUINOX FD Grid\"\n"
            "layer \"Map Unit1\"\n"
            "error: line 2: a project is open; close it first\n"
            "error: line 4: no project is open\n");
  EXPECT_EQ(run.status, 1);
}

TEST_F(ProjectCommands, SaveCloseOpenSaveKeepsTheExtensionTextAndLayers) {
  const HostRun run = Run("new AQUINOX\ngrid 4 5 10 20 30\nproject-text\nsave " + File("a.qevp") +
                          "\nclose\nopen " + File("a.qevp") + "\nproject-text\nlayers\nsave " +
                          File("b.qevp") + "\n");
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::vector<std::string> texts;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("ZOVA-AQUINOX 2 ", 0) == 0) texts.push_back(line);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], texts[1]);
  std::ifstream a(File("a.qevp")), b(File("b.qevp"));
  const std::string first((std::istreambuf_iterator<char>(a)), {});
  const std::string second((std::istreambuf_iterator<char>(b)), {});
  EXPECT_EQ(first, second) << "reopening and saving gives the same file";
  EXPECT_NE(first.find("angle 30\n"), std::string::npos);
}

TEST_F(ProjectCommands, ADamagedOrMissingFileChangesNothing) {
  {
    std::ofstream(File("bad.qevp"), std::ios::binary)
        << "qevhost project 1\ntype AQUINOX\ncolumns x\n";
  }
  const HostRun run =
      Run("new AQUINOX\nopen " + File("bad.qevp") + "\nopen " + File("none.qevp") + "\nlayers\n");
  EXPECT_NE(run.output.find("damaged grid positions (nothing changed)"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("no such file"), std::string::npos);
  EXPECT_NE(run.output.find("layer \"Map Unit1\" Maps"), std::string::npos)
      << "the open project is still there";
}

TEST_F(ProjectCommands, OpenTextBringsInAStoredRecordWithoutLayers) {
  {
    std::ofstream(File("record.txt")) << "ZOVA-AQUINOX 2 5 MODEL 2 10.000000 3 1.200000 "
                                         "5.000000 1 1.000000 ";
  }
  const HostRun run = Run("open-text " + File("record.txt") + "\nlayers\nproject-text\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("ZOVA-AQUINOX 2 5 MODEL 2 10.000000 3 1.200000 5.000000 1 1.000000 3 "),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("layer \""), std::string::npos) << "no layers";
}

}  // namespace

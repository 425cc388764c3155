// A project's life on the host, as a session script drives it.
#include <gtest/gtest.h>

#include <fstream>

#include "testing/file_text.h"
#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;
using qev::testing::PluginFolder;
using qev::testing::RunHost;
using qev::testing::TemporaryFolder;

// Runs whole scripts through the host and judges the project commands by the output, the exit
// status and the files left behind. Each test has its own folder and aquinox plug-in, and project
// files carry state from one command to another. Most scripts run without a prompt, where a failed
// line is reported by its number and the run goes on. The last test runs as if at a prompt, where
// the host asks before dropping changes.
class ProjectCommands : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script) { return RunHost(plugins, script); }
  std::string File(const std::string& name) const { return (folder.path() / name).string(); }

  TemporaryFolder folder{"project_commands"};
  // Has to follow folder, from which it is built.
  std::filesystem::path plugins = PluginFolder(folder, {"aquinox"});
};

// A second new replaces an unchanged project.
TEST_F(ProjectCommands, NewProjectMakesTheFourLayersInOrder) {
  // Neither project is changed, so the second `new` and the first `close` need no --discard. The
  // second `close` finds nothing open and is the one failing line.
  const HostRun run = Run("new AQUINOX\nnew AQUINOX\nclose\nclose\n");
  // The whole output is compared, so a stray message from the successful `close` would also fail
  // the test.
  EXPECT_EQ(run.output,
            "layer \"AQUINOX Domain Outline\"\n"
            "layer \"AQUINOX Grid Density\"\n"
            "layer \"AQUINOX FD Grid\"\n"
            "layer \"Map Unit1\"\n"
            "layer \"AQUINOX Domain Outline\"\n"
            "layer \"AQUINOX Grid Density\"\n"
            "layer \"AQUINOX FD Grid\"\n"
            "layer \"Map Unit1\"\n"
            "error: line 4: no project is open\n");
  EXPECT_EQ(run.status, 1);
}

TEST_F(ProjectCommands, SaveCloseOpenSaveKeepsTheExtensionTextAndLayers) {
  const HostRun run = Run("new AQUINOX\ngrid 4 5 10 20 30\nproject-text\nsave " + File("a.qevp") +
                          "\nclose\nopen " + File("a.qevp") + "\nproject-text\nlayers\nsave " +
                          File("b.qevp") + "\n");
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  // Collects the two project-text lines, one printed before the save and one after the reopening,
  // by how they begin.
  std::vector<std::string> texts;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("ZOVA-AQUINOX 2 ", 0) == 0) texts.push_back(line);
  // An assertion that stops the test, since the next check reads both elements.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], texts[1]);
  const std::string first = qev::testing::ReadFile(File("a.qevp"));
  const std::string second = qev::testing::ReadFile(File("b.qevp"));
  EXPECT_EQ(first, second) << "reopening and saving gives the same file";
  // The 30 is the last number given to `grid`. Without this check the two files could also be
  // equal because both had lost the angle.
  EXPECT_NE(first.find("angle 30\n"), std::string::npos);
}

TEST_F(ProjectCommands, ADamagedOrMissingFileChangesNothing) {
  {
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // host reads it. Its columns entry is not a number, which is the damage.
    std::ofstream(File("bad.qevp"), std::ios::binary)
        << "qevhost project 1\ntype AQUINOX\ncolumns x\n";
  }
  const HostRun run =
      Run("new AQUINOX\nopen " + File("bad.qevp") + "\nopen " + File("none.qevp") + "\nlayers\n");
  EXPECT_NE(run.output.find("damaged grid positions (nothing changed)"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("no such file"), std::string::npos);
  // `layers` runs after both failed opens, so finding the layer shows that neither of them
  // replaced the project.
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
  // The text printed goes on with "3 " where the stored record ended, so this also checks that a
  // value absent from the record is filled in.
  EXPECT_NE(run.output.find("ZOVA-AQUINOX 2 5 MODEL 2 10.000000 3 1.200000 5.000000 1 1.000000 3 "),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("layer \""), std::string::npos) << "no layers";
}

TEST_F(ProjectCommands, UnsavedChangesAreNeverDroppedWithoutAWord) {
  const std::string saved = File("kept.qevp");
  const HostRun run =
      Run("new AQUINOX\nclose\n"  // unchanged: closes
          "new AQUINOX\ngrid 4 5\nclose\nnew AQUINOX\nopen " +
          saved +
          "\nquit\n"         // 3 refusals
          "edit\nok\nend\n"  // changes nothing more
          "save " +
          saved +
          "\nedit\nset PRNAME \"Other\"\nok\nend\nclose\n"  // refused
          "close --discard\nopen " +
          saved + "\nedit\nok\nend\nquit\necho never\n");
  EXPECT_EQ(run.status, 1);
  const char* refusals[] = {
      "error: line 5: close: the project has unsaved changes; save it first, or write close "
      "--discard",
      "error: line 6: new: the project has unsaved changes; save it first, or write new --discard",
      "error: line 7: open: the project has unsaved changes",
      "error: line 8: quit: the project has unsaved changes",
      "error: line 17: close: the project has unsaved changes"};
  for (const char* refusal : refusals)
    EXPECT_NE(run.output.find(refusal), std::string::npos) << refusal << "\n" << run.output;
  EXPECT_EQ(run.output.find("error: line 2:"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("error: line 23"), std::string::npos)
      << "an edit that changed nothing leaves the project unchanged\n"
      << run.output;
  EXPECT_EQ(run.output.find("never"), std::string::npos) << "quit ends the script";
}

TEST_F(ProjectCommands, AtThePromptUnsavedChangesAreAskedAbout) {
  // The last argument runs the host as at a prompt. The "n" answers the question from `close` and
  // the "y" the one from `quit`; neither is read as a command.
  const HostRun kept =
      RunHost(plugins, "new AQUINOX\ngrid 4 5\nclose\nn\nlayers\nquit\ny\n", "", true);
  EXPECT_NE(kept.output.find("the project has unsaved changes; close and lose them? [y/N] "
                             "close: kept the project"),
            std::string::npos)
      << kept.output;
  EXPECT_NE(kept.output.find("layer \"Map Unit1\" Maps"), std::string::npos) << "still open";
  EXPECT_NE(kept.output.find("quit and lose them? [y/N] "), std::string::npos);
  // A "no" to the question is a choice and not a failed line, so the status stays 0.
  EXPECT_EQ(kept.status, 0) << "the person chose each time";

  // Here the input stops with changes unsaved and nobody left to ask, so the loss is reported as
  // an error and the status is 1.
  const HostRun ended = RunHost(plugins, "new AQUINOX\ngrid 4 5\n", "", true);
  EXPECT_NE(
      ended.output.find("error: line 2: the input ended: the project's unsaved changes are lost"),
      std::string::npos)
      << ended.output;
  EXPECT_EQ(ended.status, 1);
}

}  // namespace

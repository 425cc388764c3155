// Input meant to break the host: NUL bytes, endless lines, huge files. Each
// is refused with an error naming the line, and nothing is lost or cut.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/core/project_file.h"
#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;
using qev::testing::PluginFolder;
using qev::testing::RunHost;
using qev::testing::TemporaryFolder;
using namespace std::string_literals;

class HostileInput : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script, const std::string& options = "") {
    return RunHost(plugins, script, options);
  }
  std::string File(const std::string& name) const { return (folder.path() / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  // `head` followed by a hole up to `size` bytes: no disk is used.
  void WriteSparse(const std::string& name, const std::string& head, off_t size) const {
    Write(name, head);
    ASSERT_EQ(truncate(File(name).c_str(), size), 0);
  }

  TemporaryFolder folder{"hostile_input"};
  std::filesystem::path plugins = PluginFolder(folder, {"aquinox"});
};

TEST_F(HostileInput, NulBytesInArgumentsAreRefusedNamingTheLine) {
  const HostRun run =
      Run("new AQUINOX\nedit\nset PRNAME \"x\0y\"\nset HEADING1 \"kept\"\nok\nend\n"s + "save \"" +
          File("nul\0.qevp"s) + "\"\necho a\0b\nproject-text\n"s);
  // The dialog line is refused; the rest of the edit goes on.
  EXPECT_NE(run.output.find("line 3 (set PRNAME \"x"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("a NUL byte at column 14: no argument may hold one"),
            std::string::npos);
  EXPECT_NE(run.output.find(" 4 kept "), std::string::npos) << "HEADING1 after the refused line";
  EXPECT_NE(run.output.find("error: line 7: a NUL byte at column "), std::string::npos);
  EXPECT_NE(run.output.find("error: line 8: a NUL byte at column 7"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(File("nul"))) << "no file cut at the NUL";
  EXPECT_EQ(run.status, 1);
}

TEST_F(HostileInput, ExtensionTextsHoldingANulAreRefusedAndNothingChanges) {
  Write("record.txt", "ZOVA-AQUINOX 2 5 MO\0DEL 2 10.000000 3 1.200000 5.000000 1 1.000000 "s);
  const HostRun saved = Run("new AQUINOX\nsave " + File("good.qevp") + "\n");
  ASSERT_EQ(saved.status, 0) << saved.output;
  std::ifstream in(File("good.qevp"), std::ios::binary);
  std::string project((std::istreambuf_iterator<char>(in)), {});
  const std::size_t text = project.find("ZOVA-AQUINOX 2 ");
  ASSERT_NE(text, std::string::npos);
  project[text + 20] = '\0';
  Write("nul.qevp", project);

  const HostRun run = Run("new AQUINOX\nopen-text " + File("record.txt") + "\nopen " +
                          File("nul.qevp") + "\nlayers\n");
  EXPECT_NE(run.output.find("error: line 2: the extension text holds a NUL byte (at byte 20); it "
                            "would be cut there, so it is refused (nothing changed)"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 3: " + File("nul.qevp") + ": the extension text holds "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("layer \"Map Unit1\" Maps"), std::string::npos);
}

TEST_F(HostileInput, FilesLargerThanAProjectAreRefusedBeforeTheyAreRead) {
  WriteSparse("huge.qevp", "qevhost project 1\ntype AQUINOX\n",
              static_cast<off_t>(qevhost::kMaxProjectFileBytes) + 1);
  WriteSparse("zeros.qevp", "", off_t{3} << 30);
  const HostRun run = Run("open " + File("huge.qevp") + "\nopen " + File("zeros.qevp") +
                          "\nopen-text " + File("huge.qevp") + "\n");
  const std::string tooLarge = std::to_string(qevhost::kMaxProjectFileBytes + 1) +
                               " bytes, more than the " +
                               std::to_string(qevhost::kMaxProjectFileBytes) + " allowed";
  EXPECT_NE(run.output.find("error: line 1: " + File("huge.qevp") + ": " + tooLarge),
            std::string::npos)
      << run.output;
  EXPECT_NE(
      run.output.find("error: line 2: " + File("zeros.qevp") + ": not a qevhost project file"),
      std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 3: " + File("huge.qevp") + ": " + tooLarge),
            std::string::npos)
      << run.output;
}

TEST_F(HostileInput, ASaveRemovesWhatCrashedSavesLeftBehind) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string stale = ".a.qevp." + std::to_string(child) + "-1.tmp";
  const std::string live = ".a.qevp." + std::to_string(getppid()) + "-1.tmp";
  Write(stale, "half a project");
  Write(live, "another host's save in progress");
  const HostRun run = Run("new AQUINOX\nsave " + File("a.qevp") + "\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(File(stale)));
  EXPECT_TRUE(std::filesystem::exists(File(live)));
  EXPECT_TRUE(std::filesystem::exists(File("a.qevp")));
}

TEST_F(HostileInput, LinesOverTheLimitStopTheScriptAndTheSettings) {
  const std::string endless(std::size_t{3} << 20, 'x');
  const HostRun script = Run("echo first\necho " + endless + "\necho never\n");
  EXPECT_EQ(script.output,
            "first\nerror: line 2: the line is longer than 1048576 characters; the script stops "
            "here\n");
  EXPECT_EQ(script.status, 1);

  const HostRun prompt =
      RunHost(plugins, "echo first\necho " + endless + "\necho never\n", "", true);
  EXPECT_NE(prompt.output.find("error: line 2: the line is longer than 1048576 characters; input "
                               "stops here\n"),
            std::string::npos)
      << prompt.output.substr(0, 200);
  EXPECT_EQ(prompt.output.find("never"), std::string::npos);

  Write("settings", "program A /bin/true\n# " + endless + "\n");
  const HostRun settings = Run("echo never\n", "--settings " + File("settings"));
  EXPECT_NE(
      settings.output.find(File("settings") + ":2: the line is longer than 1048576 characters"),
      std::string::npos)
      << settings.output;
  EXPECT_EQ(settings.output.find("never"), std::string::npos);
}

}  // namespace

// Signals a person or the system sends a running session: Ctrl-C, Ctrl-\ and
// a write past the file-size limit stop at most the command, never the
// session, and unsaved work is never dropped without asking.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "testing/file_text.h"
#include "testing/qevhost_process.h"
#include "testing/qevhost_run.h"

namespace {

namespace fs = std::filesystem;
using qev::testing::PluginFolder;
using qev::testing::QevhostOptions;
using qev::testing::QevhostProcess;
using qev::testing::TemporaryFolder;

// Drives the host as a separate process: a test sends it commands, waits for a known piece of
// output, and only then signals it or compares files. That wait pins down what the host is doing
// at the time, so the tests need no sleeps. The fixture gives each test its own folder with the
// aquinox plug-in in it. The host takes its commands from Send, or from a script file when
// Arguments is given one. Finish then yields the exit status, which is 1 once a line has failed.
class Interrupts : public ::testing::Test {
 protected:
  std::vector<std::string> Arguments(const std::string& script = {}) const {
    std::vector<std::string> arguments{"--plugins", plugins.string()};
    if (!script.empty()) arguments.push_back(script);
    return arguments;
  }
  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }

  TemporaryFolder folder{"interrupts"};
  // Must stay declared below folder: members are initialised in declaration order, and
  // PluginFolder uses folder.
  fs::path plugins = PluginFolder(folder, {"aquinox"});
};

TEST_F(Interrupts, CtrlCAndCtrlBackslashAtThePromptLeaveTheSessionAndItsProject) {
  QevhostProcess host(Arguments());
  host.Send("new AQUINOX\ngrid 2 3\necho ready\n");
  // Seeing "ready" proves the project and grid exist before the first signal goes out.
  ASSERT_TRUE(host.WaitFor("ready\n")) << host.output();
  for (const int signal : {SIGINT, SIGQUIT}) {
    host.Signal(signal);
    // The signal number makes each mark different, so the second wait cannot be met by the echo
    // from the first round.
    const std::string mark = "still here " + std::to_string(signal) + "\n";
    host.Send("echo " + mark);
    ASSERT_TRUE(host.WaitFor(mark)) << host.output();
  }
  // The save works only if the project outlived both signals, and it lets the plain quit pass
  // without --discard.
  host.Send("save \"" + Path("kept.qevp") + "\"\nquit\n");
  EXPECT_EQ(host.Finish(), 0) << host.output();
  EXPECT_TRUE(fs::exists(Path("kept.qevp"))) << host.output();
}

TEST_F(Interrupts, CtrlCStopsALongCommandAndThePromptComesBack) {
  QevhostProcess host(Arguments());
  // A million rows to print: far longer than any test waits.
  host.Send("new AQUINOX\ngrid 1000000 20\nedit\nok\necho start\ngrid-values \"IBOUND Unit1\"\n");
  ASSERT_TRUE(host.WaitFor("start\n")) << host.output();
  // A printed row of ones shows that grid-values is under way, so the signal lands in it and not
  // in an earlier line.
  ASSERT_TRUE(host.WaitFor("1 1 1 1\n")) << host.output().substr(0, 2000);
  host.Signal(SIGINT);
  ASSERT_TRUE(host.WaitFor(": grid-values: interrupted after "))
      << host.output().substr(host.output().size() - 2000);
  host.Send("echo alive\nquit --discard\n");
  EXPECT_EQ(host.Finish(), 1);  // the interrupted line failed
  // One search covers the end of the message, the prompt and the echo with nothing between them,
  // so no further rows were printed after the interruption.
  EXPECT_NE(host.output().find("of 1000000 rows\nqevhost> alive\n"), std::string::npos)
      << host.output().substr(host.output().size() - 2000);
}

TEST_F(Interrupts, ASavePastTheFileSizeLimitFailsKeepingTheOldFileAndNoTemporary) {
  // The first save fits in 4 KiB; the grid's 4000 column positions do not.
  const std::string saved = Path("site.qevp");
  // The second save is the script's fourth line, which is the line the expected error names.
  qev::testing::WriteFile(Path("save.qev"), "new AQUINOX\nsave \"" + saved +
                                                "\"\ngrid 2 4000\nsave \"" + saved +
                                                "\"\necho alive\nquit --discard\n");
  QevhostOptions options;
  options.fileSizeLimit = 4096;
  QevhostProcess host(Arguments(Path("save.qev")), options);
  ASSERT_TRUE(host.WaitFor("saved ")) << host.output();
  const std::string before = qev::testing::ReadFile(saved);
  EXPECT_EQ(host.Finish(), 1) << host.output();
  EXPECT_NE(host.output().find("error: line 4: cannot write " + saved +
                               ": the file would pass the largest file size allowed (ulimit -f)"),
            std::string::npos)
      << host.output();
  EXPECT_NE(host.output().find("\nalive\n"), std::string::npos) << host.output();
  EXPECT_EQ(qev::testing::ReadFile(saved), before);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before the comparison.
  std::sort(left.begin(), left.end());
  // A temporary file left by the failed save would show up here as a fourth name.
  EXPECT_EQ(left, (std::vector<std::string>{"plugins", "save.qev", "site.qevp"}));
}

}  // namespace

// The Windows launcher: CreateProcess with the arguments quoted so that the
// program receives them exactly, in the working folder given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/template/program_launcher.h"
#include "platform/system/process_ids.h"

namespace qevhost {
namespace {

namespace fs = std::filesystem;

// The process id in the folder's name keeps test processes that run at the same time apart.
class WindowsLauncher : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("launcher test " + std::to_string(qev::CurrentProcessId()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code remove_all reports a failure instead of throwing, so a file still in use
    // does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  FolderHandle Held() const {
    int error = 0;
    std::optional<FolderHandle> held = FolderHandle::Open(folder_, &error);
    EXPECT_TRUE(held) << error;
    return std::move(*held);
  }
  // Binary mode keeps the line ends as the program wrote them. A missing file gives an empty text,
  // which then fails the comparison.
  std::string Written() const {
    std::ifstream in(folder_ / "arguments.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const std::string program_ = QEV_BUILD_DIR "/tests/echo_arguments.exe";
  fs::path folder_;  // with a blank in its name
};

TEST_F(WindowsLauncher, TheProgramGetsEachArgumentAsListedInTheFolderGiven) {
  const std::vector<std::string> arguments = {
      "plain", "two words", "say \"hi\"", "C:\\My Models\\", "", "a\\\\\"b", "USERSPEC.nam"};
  const ProgramOutcome outcome = RunProgram(program_, arguments, Held());
  ASSERT_TRUE(outcome.started) << outcome.error;
  // Neither the default of -1 nor an ordinary success would give 7, so the status must come from
  // the program.
  EXPECT_EQ(outcome.exitStatus, 7);
  EXPECT_EQ(outcome.Describe(), "exit status 7");
  EXPECT_EQ(Written(),
            "[plain]\n[two words]\n[say \"hi\"]\n[C:\\My Models\\]\n[]\n[a\\\\\"b]\n"
            "[USERSPEC.nam]\n");
}

TEST_F(WindowsLauncher, AProgramThatIsNotThereIsNotStarted) {
  const ProgramOutcome outcome = RunProgram(QEV_BUILD_DIR "/tests/no such program.exe", {}, Held());
  EXPECT_FALSE(outcome.started);
  // What follows the prefix is the system's own error text, so the prefix alone is compared.
  EXPECT_NE(outcome.Describe().find("not started: cannot start it: "), std::string::npos)
      << outcome.Describe();
}

}  // namespace
}  // namespace qevhost

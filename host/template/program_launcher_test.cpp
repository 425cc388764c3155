/*
 * Runs real system programs through RunProgram and checks the outcome it reports, the arguments
 * that arrive and the folder the program runs in. Held opens a temporary folder as the handle that
 * RunProgram takes.
 */
#include "host/template/program_launcher.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "testing/temporary_folder.h"

namespace qevhost {
namespace {

using qev::testing::TemporaryFolder;

FolderHandle Held(const std::filesystem::path& folder) {
  int error = 0;
  std::optional<FolderHandle> held = FolderHandle::Open(folder, &error);
  EXPECT_TRUE(held) << folder << ": " << error;
  return std::move(*held);
}

TEST(ProgramLauncherTest, ReportsExitStatusAndSignal) {
  TemporaryFolder folder;
  // The shell replaces $$ by its own process id and so kills itself; Describe must then name the
  // signal, not an exit status.
  const struct {
    const char* executable;
    std::vector<std::string> arguments;
    const char* described;
  } cases[] = {
      {"/bin/true", {}, "exit status 0"},
      {"/bin/false", {}, "exit status 1"},
      // Standard input is /dev/null: cat ends at once instead of waiting.
      {"/bin/cat", {}, "exit status 0"},
      {"/bin/sh", {"-c", "kill -9 $$"}, "ended by signal 9"},
  };
  for (const auto& c : cases) {
    const ProgramOutcome outcome = RunProgram(c.executable, c.arguments, Held(folder.path()));
    EXPECT_TRUE(outcome.started) << c.executable;
    EXPECT_EQ(outcome.Describe(), c.described) << c.executable;
  }
}

TEST(ProgramLauncherTest, PassesArgumentsAsTheyAreInTheWorkingFolder) {
  TemporaryFolder folder;
  // A shell would split the first name at its blank, expand $HOME and *, and end the command at
  // the semicolon. touch makes one file per argument, so the files found show both what it
  // received and where it ran.
  const ProgramOutcome outcome =
      RunProgram("/bin/touch", {"two words.txt", "$HOME;x", "*"}, Held(folder.path()));
  EXPECT_EQ(outcome.Describe(), "exit status 0");
  for (const char* name : {"two words.txt", "$HOME;x", "*"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

TEST(ProgramLauncherTest, RelativeExecutableIsNotLookedUpInTheWorkingFolder) {
  // Both folders hold bin/tool, linked to true in the host's and to false in the exported one, so
  // the exit status tells which ran: 0 or 1.
  TemporaryFolder host, exported;
  std::filesystem::create_directory(host / "bin");
  std::filesystem::create_symlink("/bin/true", host / "bin/tool");
  std::filesystem::create_directory(exported / "bin");
  std::filesystem::create_symlink("/bin/false", exported / "bin/tool");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(host.path());
  const ProgramOutcome outcome = RunProgram("bin/tool", {}, Held(exported.path()));
  // Put back before the temporary folders are removed: the working folder belongs to the whole
  // process, and later tests would inherit it.
  std::filesystem::current_path(before);
  EXPECT_EQ(outcome.Describe(), "exit status 0");
}

TEST(ProgramLauncherTest, SaysWhyItCouldNotStart) {
  TemporaryFolder folder;
  // The fork itself succeeds here; it is the execv failure sent back through the pipe that leaves
  // started false.
  const ProgramOutcome outcome =
      RunProgram((folder / "no-such-program").string(), {}, Held(folder.path()));
  EXPECT_FALSE(outcome.started);
  EXPECT_EQ(outcome.Describe(), "not started: cannot start it: No such file or directory");
}

}  // namespace
}  // namespace qevhost

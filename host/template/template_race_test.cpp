// A concurrent local writer swaps the subfolder a template writes into for a
// link to a folder outside, and back, as fast as it can: nothing the
// template writes, not even a temporary, may land outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "host/expr/fake_expression_environment.h"
#include "host/template/template_runner.h"
#include "testing/temporary_folder.h"

namespace qevhost {
namespace {

namespace fs = std::filesystem;
using qev::testing::TemporaryFolder;

// The race runs this long and until this many files were written (a busy
// machine lets the swapper win more often), but never longer than kMaxTime.
constexpr auto kRaceTime = std::chrono::seconds(2);
constexpr std::size_t kFilesToWrite = 1000;
constexpr auto kMaxTime = std::chrono::seconds(20);

// Forks the swapper; it runs until killed and only makes system calls.
pid_t StartSwapper(const fs::path& sub, const fs::path& aside, const fs::path& outside) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (;;) {
    rename(sub.c_str(), aside.c_str());
    symlink(outside.c_str(), sub.c_str());
    unlink(sub.c_str());
    rename(aside.c_str(), sub.c_str());
    usleep(200);  // the real folder stays a while, so that writes get through
  }
}

TEST(TemplateRaceTest, ASwappedLinkNeverLeadsAWriteOutside) {
  TemporaryFolder folder, outside;
  fs::create_directory(folder / "sub");
  FakeExpressionEnvironment environment;
  TemplateSettings settings;
  settings.exportFolder = folder.path();
  const TemplateRunner runner(settings, EnvironmentEvaluators(environment),
                              [](const std::string&) {});
  const std::string text = "Loop: i from 1 to 5000\nFile: sub/f{i}.txt\nText: {i}\nEnd loop\n";

  const pid_t swapper = StartSwapper(folder / "sub", folder / "sub.aside", outside.path());
  ASSERT_GT(swapper, 0);
  std::size_t written = 0, runs = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto now = start;
       now < start + kMaxTime && (now < start + kRaceTime || written < kFilesToWrite);
       now = std::chrono::steady_clock::now()) {
    written += runner.Run(text).files.size();
    ++runs;
  }
  kill(swapper, SIGKILL);
  waitpid(swapper, nullptr, 0);

  std::vector<std::string> escaped;
  for (const auto& entry : fs::recursive_directory_iterator(outside.path()))
    escaped.push_back(entry.path().filename().string());
  EXPECT_TRUE(escaped.empty()) << escaped.size() << " entries outside, the first "
                               << escaped.front();
  EXPECT_GE(written, kFilesToWrite) << "the race ran " << runs << " exports";
}

// The export folder is renamed aside and its name linked to another folder
// after the files were written and before the model starts: the model still
// runs in (and reads) the folder the files went to.
TEST(TemplateRaceTest, AProgramStartsInTheHeldFolderWhateverBecameOfItsPath) {
  TemporaryFolder root, other, tools;
  const fs::path exported = root / "export";
  fs::create_directory(exported);
  std::ofstream(other / "input.txt") << "other\n";
  auto script = [&](const char* name, const std::string& body) {
    std::ofstream(tools / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(tools / name, fs::perms::owner_all);
    return tools / name;
  };
  FakeExpressionEnvironment environment;
  TemplateSettings settings;
  settings.exportFolder = exported;
  settings.runModels = true;
  settings.programs["mover"] = script(
      "mover", "mv '" + exported.string() + "' '" + exported.string() + ".aside' && ln -s '" +
                   other.path().string() + "' '" + exported.string() + "'");
  settings.programs["model"] = script("model", "pwd -P > where.txt; cat input.txt >> where.txt");
  const TemplateRunner runner(settings, EnvironmentEvaluators(environment),
                              [](const std::string&) {});
  const TemplateRunResult result =
      runner.Run("File: input.txt\nText: ours\nRun: mover\nRun: model\n");
  ASSERT_TRUE(result.ok()) << result.error->Describe();
  ASSERT_EQ(result.programs.size(), 2u);
  EXPECT_EQ(result.programs[0].outcome.Describe(), "exit status 0");
  EXPECT_FALSE(fs::exists(other / "where.txt"));
  std::ifstream in(root / "export.aside" / "where.txt");
  std::string where, input;
  std::getline(in, where);
  std::getline(in, input);
  EXPECT_EQ(where, fs::canonical(root / "export.aside").string());
  EXPECT_EQ(input, "ours");
}

}  // namespace
}  // namespace qevhost

// qevhost --skeleton FILE: an export reads FILE as the plug-in's skeleton,
// and the plug-in folder is left as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/shell_command.h"
#include "testing/file_text.h"
#include "testing/qevhost_run.h"

namespace {

namespace fs = std::filesystem;
using qev::testing::PluginFolder;
using qev::testing::ReadFile;
using qev::testing::RunHost;
using qev::testing::TemporaryFolder;
using qev::testing::WriteFile;

// The test replaces OUT with the folder to export to.
constexpr char kExport[] =
    "new AQUINOX\ngrid 2 2\nexport OUT\nclick \"Create AQUINOX and/or TRAXO     input files "
    "only\"\nok\nend\n";

TEST(SkeletonOption, AnExportReadsTheChosenSkeletonAndLeavesThePluginFolder) {
  TemporaryFolder folder("skeleton_option");
  const fs::path plugins = PluginFolder(folder, {"aquinox"});
  WriteFile(plugins / "AQUINOX.MET", "File: first.txt\nText: @FileName@ first\n");
  // The two skeletons name different output files and different texts, so the export itself shows
  // which one was read.
  WriteFile(folder.path() / "other.MET", "File: other.txt\nText: @FileName@ other\n");
  std::string script = kExport;
  script.replace(script.find("OUT"), 3, (folder.path() / "out").string());
  // The folder is made before the run, so the export finds it there.
  fs::create_directories(folder.path() / "out");

  const auto run = RunHost(
      plugins, script, "--skeleton " + qev::ShellQuoted((folder.path() / "other.MET").string()));
  EXPECT_EQ(run.status, 0) << run.output;
  // The plug-in puts USERSPEC in place of @FileName@; the rest of the line comes from other.MET.
  EXPECT_EQ(ReadFile(folder.path() / "out" / "other.txt"), "USERSPEC other\n");
  EXPECT_FALSE(fs::exists(folder.path() / "out" / "first.txt"));
  EXPECT_EQ(ReadFile(plugins / "AQUINOX.MET"), "File: first.txt\nText: @FileName@ first\n");
  EXPECT_FALSE(fs::exists(plugins / "AQUINOX-last.template")) << "written in the session folder";

  // The same script runs again, now with a skeleton that does not exist. The status is 2, not the
  // 1 that a refused script command gives, and the message is the one from SkeletonFolder::Make.
  const auto missing = RunHost(
      plugins, script, "--skeleton " + qev::ShellQuoted((folder.path() / "no.MET").string()));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.output.find("is no file that can be read"), std::string::npos)
      << missing.output;
}

}  // namespace

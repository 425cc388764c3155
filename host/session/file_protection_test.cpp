// Files a save or an export replaces: their permissions stay, a read-only
// one is replaced only with --force, a link is written through to its file,
// and `map` never replaces a file that is not a picture it drew.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "testing/qevhost_run.h"

namespace {

namespace fs = std::filesystem;
using qev::testing::HostRun;
using qev::testing::PluginFolder;
using qev::testing::RunHost;
using qev::testing::TemporaryFolder;

class FileProtection : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script) { return RunHost(plugins, script); }
  std::string File(const std::string& name) const { return (folder.path() / name).string(); }
  void Write(const std::string& name, const std::string& text, mode_t mode) const {
    std::ofstream(File(name), std::ios::binary) << text;
    chmod(File(name).c_str(), mode);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  mode_t Mode(const std::string& name) const {
    struct stat facts {};
    stat(File(name).c_str(), &facts);
    return facts.st_mode & 07777;
  }

  TemporaryFolder folder{"file_protection"};
  fs::path plugins = WithSkeleton(PluginFolder(folder, {"aquinox"}));

 private:
  // The export reads the skeleton the build puts beside aquinox.
  static fs::path WithSkeleton(const fs::path& plugins) {
    fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / "AQUINOX.MET", plugins / "AQUINOX.MET");
    return plugins;
  }
};

TEST_F(FileProtection, SaveKeepsPermissionsRefusesReadOnlyAndWritesThroughALink) {
  Write("read-only.qevp", "old", 0444);
  Write("private.qevp", "old", 0600);
  Write("target.qevp", "old", 0640);
  fs::create_symlink("target.qevp", File("link.qevp"));
  const HostRun run =
      Run("new AQUINOX\n"
          "save " +
          File("read-only.qevp") +
          "\n"
          "save " +
          File("private.qevp") +
          "\n"
          "save " +
          File("link.qevp") +
          "\n"
          "save " +
          File("read-only.qevp") + " --force\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("error: line 2: " + File("read-only.qevp") +
                            " is read-only, so it was not replaced (write --force to replace it)"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("error: line 5"), std::string::npos) << run.output;
  for (const char* name : {"read-only.qevp", "private.qevp", "target.qevp"})
    EXPECT_EQ(Read(name).rfind("qevhost project 1\n", 0), 0u) << name;
  EXPECT_EQ(Mode("read-only.qevp"), 0444u);
  EXPECT_EQ(Mode("private.qevp"), 0600u);
  EXPECT_EQ(Mode("target.qevp"), 0640u);
  EXPECT_TRUE(fs::is_symlink(File("link.qevp")));
}

TEST_F(FileProtection, MapReplacesOnlyItsOwnPictures) {
  Write("project.qevp", "qevhost project 1\n", 0644);
  const HostRun run =
      Run("new AQUINOX\n"
          "grid 4 4 10 10\n"
          "map " +
          File("project.qevp") +
          "\n"
          "map " +
          File("map.svg") +
          "\n"
          "map " +
          File("map.svg") +
          "\n"
          "map " +
          File("project.qevp") + " --force\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("error: line 3: map: " + File("project.qevp") +
                            " is not a picture map wrote, so it was not replaced (write --force "
                            "to replace it)"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("error: line 5"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("error: line 6"), std::string::npos) << run.output;
  EXPECT_EQ(Read("project.qevp").rfind("<?xml", 0), 0u);
}

TEST_F(FileProtection, ExportKeepsAModelFilesPermissionsAndRefusesAReadOnlyOne) {
  fs::create_directory(File("out"));
  Write("out/USERSPEC.nam", "old", 0600);
  Write("out/USERSPEC.bas", "old", 0444);
  const std::string exportBlock = "ok\nend\n";
  const HostRun run =
      Run("new AQUINOX\n"
          "grid 4 5 10 10\n"
          "edit\nok\nend\n"
          "export " +
          File("out") + "\n" + exportBlock + "export " + File("out") + " --force\n" + exportBlock);
  EXPECT_NE(run.output.find("Output file \"USERSPEC.bas\" refused: it is read-only (export --force "
                            "replaces it)"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(Mode("out/USERSPEC.nam"), 0600u);
  EXPECT_EQ(Mode("out/USERSPEC.bas"), 0444u);
  EXPECT_NE(Read("out/USERSPEC.bas"), "old") << run.output;
  EXPECT_EQ(Read("out/USERSPEC.nam").rfind("LIST 6 USERSPEC.lst\n", 0), 0u);
}

}  // namespace

// A plug-in that throws or hands back garbage cannot corrupt the host.
#include <gtest/gtest.h>

#include "platform/system/dynamic_library.h"
#include "testing/qevhost_run.h"

namespace {

// Runs the host on scripts that use a deliberately faulty plug-in, then looks for the expected
// errors and for a last echo that shows the script went on. The first test lets the plug-in fail
// in its layers, save and edit, and evaluates its text function. The second opens the faulty
// plug-in's project while the functions of aquinox are called, so they meet data that is not
// theirs. Both copy the plug-in from the build tree into a temporary plug-in folder, which must be
// done before RunHost.
TEST(MisbehavingPlugin, TheHostSurvivesAndKeepsItsState) {
  qev::testing::TemporaryFolder folder("misbehaving");
  const auto plugins = folder.path() / "plugins";
  std::filesystem::create_directories(plugins);
  std::filesystem::copy_file(std::filesystem::path(QEV_BUILD_DIR) / "tests" / "misbehaving" /
                                 (std::string("misbehaving_project") + qev::kLibrarySuffix),
                             plugins / (std::string("misbehaving_project") + qev::kLibrarySuffix));
  const std::string saved = (folder.path() / "p.qevp").string();
  const auto run = qev::testing::RunHost(plugins,
                                         "new BROKEN\n"
                                         "layers\n"
                                         "save " +
                                             saved +
                                             "\n"
                                             "edit\nok\nend\n"
                                             "eval text \"BrokenText()\"\n"
                                             "close\n"
                                             "echo still here\n");
  // The failed lines set the status to 1, though the script still runs through to its last line.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("error: line 1: the project is open, but its layers were refused"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 3: save failed: a plug-in threw an exception"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("error: line 4: edit failed: edit blew up"), std::string::npos)
      << run.output;
  // The line ends on both sides make this match only when the text stands as a whole line of
  // output.
  EXPECT_NE(run.output.find("\nnot host memory\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("still here"), std::string::npos);
  // The save that threw must not leave a file behind, not even a partial one.
  EXPECT_FALSE(std::filesystem::exists(saved));
}

// aquinox's functions and headview read the open project's data as their
// record only when it is one: another type's few bytes are never read as one.
TEST(MisbehavingPlugin, AnotherProjectTypesDataIsNotReadAsTheRecord) {
  qev::testing::TemporaryFolder folder("foreign_project");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview"});
  std::filesystem::copy_file(std::filesystem::path(QEV_BUILD_DIR) / "tests" / "misbehaving" /
                                 (std::string("misbehaving_project") + qev::kLibrarySuffix),
                             plugins / (std::string("misbehaving_project") + qev::kLibrarySuffix));
  // BROKEN comes from the copied plug-in, so the open project is of a type that aquinox did not
  // make when its two functions are evaluated.
  const auto run = qev::testing::RunHost(plugins,
                                         "new BROKEN\n"
                                         "eval int \"AQUINOX_NLAY()\"\n"
                                         "eval int \"AQUINOX_NDIV(1)\"\n"
                                         "echo still here\n");
  // The line ends keep the 0 from matching inside a longer number such as 10.
  EXPECT_NE(run.output.find("\n0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("still here"), std::string::npos) << run.output;
}

}  // namespace

// The demo session, run as scripts/demo runs it, leaves what it promises.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/file_text.h"
#include "testing/model_check/model_check.h"
#include "testing/qevhost_run.h"

namespace {

namespace fs = std::filesystem;

TEST(Demo, RunsCleanAndLeavesTheProjectTheModelFilesAndTheCharts) {
  qev::testing::TemporaryFolder folder("demo");
  fs::copy(fs::path(QEV_SOURCE_DIR) / "examples", folder.path() / "examples",
           fs::copy_options::recursive);
  fs::create_directories(folder.path() / "out" / "demo");
  const qev::testing::HostRun run = qev::testing::RunQevhost("examples/demo.qev", folder.path());
  const std::string& output = run.output;
  EXPECT_EQ(run.status, 0) << output;
  EXPECT_EQ(output.find("error:"), std::string::npos) << output;
  EXPECT_NE(output.find("check: ok"), std::string::npos);

  const fs::path out = folder.path() / "out" / "demo";
  EXPECT_TRUE(fs::is_regular_file(out / "demo.qevp"));
  EXPECT_GT(fs::file_size(out / "map.svg"), 1000u);
  EXPECT_NE(output.find("import: 3 objects into \"Wells Unit1\""), std::string::npos) << output;
  for (const char* file : {"USERSPEC.nam", "USERSPEC.bas", "USERSPEC.bcf", "USERSPEC.oc"})
    EXPECT_TRUE(fs::is_regular_file(out / "model" / file)) << file;
  qev::model_check::ModelFiles files;
  for (const auto& entry : fs::directory_iterator(out / "model"))
    files[entry.path().filename().string()] = qev::testing::ReadFile(entry.path());
  EXPECT_EQ(qev::model_check::Describe(qev::model_check::CheckModelFiles(files)), "");
  for (const char* chart : {"heads/chart-01-contour-map.svg", "heads/chart-02-color-map.svg",
                            "plume/chart-01-color-map.svg", "plume/chart-02-arrows.svg"})
    EXPECT_GT(fs::file_size(out / "charts" / chart), 1000u) << chart;
}

}  // namespace

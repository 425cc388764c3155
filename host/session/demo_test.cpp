// The demo session, run as scripts/demo runs it, leaves what it promises.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
  // A real model: the whole check passes, with no warning either.
  EXPECT_NE(output.find("The model's sense of the project: thickness, conductivity, storage, heads"
                        " and objects:\ncheck: ok\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
  EXPECT_NE(output.find("The charts below come from the example listings"), std::string::npos);

  const fs::path out = folder.path() / "out" / "demo";
  EXPECT_TRUE(fs::is_regular_file(out / "demo.qevp"));
  EXPECT_GT(fs::file_size(out / "map.svg"), 1000u);
  EXPECT_GT(fs::file_size(out / "kx-unit1.svg"), 1000u);
  EXPECT_NE(output.find("import: 3 objects into \"Wells Unit1\""), std::string::npos) << output;
  for (const char* file : {"USERSPEC.nam", "USERSPEC.bas", "USERSPEC.bcf", "USERSPEC.oc"})
    EXPECT_TRUE(fs::is_regular_file(out / "model" / file)) << file;
  // Past its two first records every number of the flow file is a layer
  // type, a size, a conductivity, a transmissivity, a leakance or an
  // elevation of the site, all above 0: no block of zero thickness or
  // transmissivity reaches the model.
  std::ifstream bcf(out / "model" / "USERSPEC.bcf");
  std::string line;
  std::getline(bcf, line);
  std::getline(bcf, line);
  int values = 0;
  while (std::getline(bcf, line)) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word == "INTERNAL" || word == "CONSTANT" || word == "(FREE)") continue;
      const double value = std::strtod(word.c_str(), nullptr);
      if (word == "-1" && line.starts_with("INTERNAL")) continue;  // the print code
      ++values;
      EXPECT_GT(value, 0) << line;
      if (value <= 0) return;
    }
  }
  EXPECT_GT(values, 4 * 40 * 50) << "the arrays of every model layer";
  qev::model_check::ModelFiles files;
  for (const auto& entry : fs::directory_iterator(out / "model"))
    files[entry.path().filename().string()] = qev::testing::ReadFile(entry.path());
  EXPECT_EQ(qev::model_check::Describe(qev::model_check::CheckModelFiles(files)), "");
  for (const char* chart : {"heads/chart-01-contour-map.svg", "heads/chart-02-color-map.svg",
                            "plume/chart-01-color-map.svg", "plume/chart-02-arrows.svg"})
    EXPECT_GT(fs::file_size(out / "charts" / chart), 1000u) << chart;
}

}  // namespace

// No-value values (HNOFLO, HDRY, TRX_CNOFLO) as a model's listing holds them:
// matched at the listing's precision, then left out of every chart's scale,
// contours and arrows, drawn blank and counted in the legend.
#include "host/charts/no_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/charts/chart_model_fixture.h"
#include "host/charts/render_charts.h"
#include "testing/file_text.h"

namespace qevhost {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(NoValues, MatchAtTheListingsPrecision) {
  const NoValues defaults;
  struct Case {
    double value;
    bool matches;
  } cases[] = {
      {999999.0, true},    // as set
      {1000000.0, true},   // HNOFLO as the model prints it, 0.10000E+07
      {-1000000.0, true},  // HDRY, -0.10000E+07
      {-999.9, true},      // TRX_CNOFLO
      {-999.90002, true},  // the same through single precision
      {999990.0, false},   // another number at 5 digits
      {-999.8, false},    {94.5, false},
      {0.0, false},       {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(defaults.Matches(c.value), c.matches) << c.value;
  // At 7 digits, a listing of 999999 as 0.1000000E+07 is a head of a million.
  EXPECT_FALSE(NoValues({999999.0}, 7).Matches(1000000.0));
  EXPECT_TRUE(NoValues({999999.0}, 7).Matches(999999.0));
  EXPECT_FALSE(NoValues({}, 5).Matches(999999.0));
  EXPECT_EQ(defaults.Describe(), "999999 -999999 -999.9 at 5 digits");
}

class NoValueChartsTest : public ::testing::Test {
 protected:
  // The fixture's heads with an inactive row (HNOFLO as printed) and one dry
  // node (HDRY), and a velocity of no value.
  void SetUp() override {
    testing::MakeChartModel(charts);
    const testing::GridMesh& m = charts.mesh;
    std::vector<double> head, vx, vy;
    for (std::size_t n = 0; n < m.x.size(); ++n) {
      head.push_back(n < testing::kColumns ? 1000000.0 : testing::PlaneHead(m.x[n], m.y[n]));
      vx.push_back(1.0 + 0.1 * static_cast<double>(n));
      vy.push_back(n == 7 ? -999.9 : 0.5);
    }
    head[15] = -999999.0;
    const double* values[] = {head.data(), vx.data(), vy.data()};
    const char* names[] = {"Head", "Vx", "Vy"};
    charts.model.SetMeshData(charts.data, static_cast<int32_t>(m.x.size()), m.x.data(), m.y.data(),
                             static_cast<int32_t>(m.first.size()), m.first.data(), m.second.data(),
                             m.third.data(), 3, values, names);
    folder = std::filesystem::path(QEV_BUILD_DIR) / "charts-test" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
  }
  std::vector<std::string> Render(const NoValues& noValues) {
    std::vector<std::string> pictures;
    const std::filesystem::path into = folder / (noValues.values().empty() ? "raw" : "masked");
    for (const auto& file : RenderCharts(charts.model, charts.maps, into, {}, noValues).files)
      pictures.push_back(qev::testing::ReadFile(file));
    return pictures;
  }
  testing::ChartModel charts;
  std::filesystem::path folder;
};

TEST_F(NoValueChartsTest, LeftOutOfScalesDrawnBlankAndCounted) {
  const std::vector<std::string> pictures = Render(NoValues());
  ASSERT_EQ(pictures.size(), 5u);
  // Contours, colour map and surface: heads of 10 to 28, no level near a million.
  for (std::size_t k : {0u, 1u, 2u}) {
    SCOPED_TRACE(k);
    EXPECT_THAT(pictures[k], Not(HasSubstr(">1000000<")));
    EXPECT_THAT(pictures[k], Not(HasSubstr("e+06")));
    EXPECT_THAT(pictures[k], Not(HasSubstr(">-1000000<")));
    EXPECT_THAT(pictures[k], HasSubstr(">no value:</text>"));
    EXPECT_THAT(pictures[k], HasSubstr(">7 nodes</text>"));
  }
  EXPECT_THAT(pictures[4], HasSubstr(">1 node</text>"));  // the arrow of no value
  // Told there is none, the host draws them as values again.
  const std::vector<std::string> raw = Render(NoValues({}, NoValues::kDefaultDigits));
  ASSERT_EQ(raw.size(), 5u);
  EXPECT_THAT(raw[1], Not(HasSubstr("no value:")));
  EXPECT_THAT(raw[1], HasSubstr(">1000000<"));
}

}  // namespace
}  // namespace qevhost

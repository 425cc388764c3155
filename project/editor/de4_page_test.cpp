#include "project/editor/de4_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"

namespace qev {
namespace {

using ::testing::HasSubstr;

TEST(CDE4Page, FrequencyIsNumberedFromOneAndMxlowGoesBothWays) {
  CDE4Page page;
  EXPECT_EQ(page.IFREQChoice, -1);
  EXPECT_EQ(page.MXLOW, 0);
  ProjectRecord record = testing::DefaultRecord();
  record.DE4_IFREQ = 3;
  record.DE4_MXLOW = 321;
  page.LoadFromRecord(record);
  for (const char* typed : {"", "654"}) {
    qevtk::testing::TestInput input;
    input.Show();
    if (*typed) input.Set("DE4_MXLOW", typed);
    input.Ok();
    ASSERT_TRUE(testing::RunSheet({&page}));
    EXPECT_THAT(testing::Shown(input), HasSubstr("DE4_IFREQ: \"Nonlinear flow equations (3)\" #2"));
    page.StoreToRecord(record);
    EXPECT_EQ(record.DE4_MXLOW, *typed ? 654 : 321);
    EXPECT_EQ(record.DE4_IFREQ, 3);
  }
}

TEST(CDE4Page, ExchangeOrder) {
  const std::vector<testing::ExchangeField> fields = {
      {"DE4_ACCL", false, "0.8", [](const ProjectRecord& r) { return r.DE4_ACCL; }, 0.8},
      {"DE4_HCLOSE", false, "0.02", [](const ProjectRecord& r) { return r.DE4_HCLOSE; }, 0.02},
      {"DE4_IFREQ", true, "Flow equations are linear (1)",
       [](const ProjectRecord& r) -> double { return r.DE4_IFREQ; }, 1},
      {"DE4_IPRD4", false, "3", [](const ProjectRecord& r) -> double { return r.DE4_IPRD4; }, 3},
      {"DE4_ITMX", false, "9", [](const ProjectRecord& r) -> double { return r.DE4_ITMX; }, 9},
      {"DE4_MUTD4", true, "No information printed (2)",
       [](const ProjectRecord& r) -> double { return r.DE4_MUTD4; }, 2},
      {"DE4_MXBW", false, "11", [](const ProjectRecord& r) -> double { return r.DE4_MXBW; }, 11},
      {"DE4_MXLOW", false, "12", [](const ProjectRecord& r) -> double { return r.DE4_MXLOW; }, 12},
      {"DE4_MXUP", false, "13", [](const ProjectRecord& r) -> double { return r.DE4_MXUP; }, 13},
  };
  for (std::size_t failing : {1u, 4u, 7u})
    testing::ExpectExchangeStopsAt<CDE4Page>(fields, failing);
}

}  // namespace
}  // namespace qev

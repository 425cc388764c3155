/*
 * Checks the tab's initial values, its look with a default record loaded and the order in which
 * its fields are exchanged. The first test runs the sheet on scripted input and compares parts of
 * the captured text. The second hands a table of fields to a shared helper, once for each field
 * chosen to fail.
 */
#include "project/editor/sip_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"

namespace qev {
namespace {

using ::testing::HasSubstr;

TEST(CSIPPage, AfterConstructionAndForm) {
  CSIPPage page;
  EXPECT_EQ(page.Caption(), "SIP");
  EXPECT_EQ(page.MXITER, 0);
  EXPECT_EQ(page.IPCALCChoice, -1);
  EXPECT_EQ(page.WSEED, 0.0);
  // Loading comes before the sheet runs, so the rendering shows record values such as 100 and not
  // the zeros checked above.
  page.LoadFromRecord(testing::DefaultRecord());
  qevtk::testing::TestInput input;
  input.Show().Cancel();
  testing::RunSheet({&page});
  EXPECT_THAT(testing::Shown(input),
              HasSubstr("group \"Strongly Implicit Procedure Package\"\n"
                        "text \"(MXITER)\"\n"
                        "SIP_MXITER: \"100\" -- \"Max number of iterations:\"\n"));
  EXPECT_THAT(testing::Shown(input),
              HasSubstr("text \"(HCLOSESIP)\"\nSIP_HCLOSE: \"0.001\" -- \"Convergence "
                        "criterion:\"\n"));
  EXPECT_THAT(testing::Shown(input), HasSubstr("SIP_IPCALC: \"Calculated internaly (1)\" #1"));
}

TEST(CSIPPage, ExchangeOrder) {
  // Listed by Turn number, not by screen position: SIP_IPCALC is turn 1 although it stands fifth
  // among the fields on the tab.
  const std::vector<testing::ExchangeField> fields = {
      {"SIP_IPCALC", true, "Given by the user (0)",
       [](const ProjectRecord& r) -> double { return r.SIP_IPCALC; }, 0},
      {"SIP_IPRSIP", false, "7", [](const ProjectRecord& r) -> double { return r.SIP_IPRSIP; }, 7},
      {"SIP_MXITER", false, "70", [](const ProjectRecord& r) -> double { return r.SIP_MXITER; },
       70},
      {"SIP_NPARM", false, "8", [](const ProjectRecord& r) -> double { return r.SIP_NPARM; }, 8},
      {"SIP_ACCL", false, "0.5", [](const ProjectRecord& r) { return r.SIP_ACCL; }, 0.5},
      {"SIP_HCLOSE", false, "1e-5", [](const ProjectRecord& r) { return r.SIP_HCLOSE; }, 1e-5},
      {"SIP_WSEED", false, "3", [](const ProjectRecord& r) { return r.SIP_WSEED; }, 3},
  };
  // Positions in the list above: 1 is SIP_IPRSIP, 3 is SIP_NPARM and 6 is SIP_WSEED, the last.
  for (std::size_t failing : {1u, 3u, 6u})
    testing::ExpectExchangeStopsAt<CSIPPage>(fields, failing);
}

}  // namespace
}  // namespace qev

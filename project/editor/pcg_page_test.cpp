#include "project/editor/pcg_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"
#include "project/editor/project_page.h"
#include "project/editor/sor_page.h"

namespace qev {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(CPCGPage, PreconditioningAndEigenvalueBoundAreNumberedFromOne) {
  CPCGPage page;
  EXPECT_EQ(page.NPCONDChoice, -1);
  ProjectRecord record = testing::DefaultRecord();
  record.PCG_NPCOND = 2;
  record.PCG_NBPOL = 1;
  page.LoadFromRecord(record);
  qevtk::testing::TestInput input;
  input.Show()
      .Choose("PCG_NPCOND", "Modified incomplete Cholesky (1)")
      .Choose("PCG_NBPOL", "Two (2)")
      .Ok();
  ASSERT_TRUE(testing::RunSheet({&page}));
  EXPECT_THAT(testing::Shown(input), HasSubstr("PCG_NPCOND: \"Polynomial (2)\" #1"));
  EXPECT_THAT(testing::Shown(input), HasSubstr("PCG_NBPOL: \"Calculated (1)\" #0"));
  page.StoreToRecord(record);
  EXPECT_EQ(record.PCG_NPCOND, 1);
  EXPECT_EQ(record.PCG_NBPOL, 2);
}

TEST(CPCGPage, ExchangeOrder) {
  const std::vector<testing::ExchangeField> fields = {
      {"PCG_HCLOSE", false, "0.2", [](const ProjectRecord& r) { return r.PCG_HCLOSE; }, 0.2},
      {"PCG_IPCGCD", true, "No (0)", [](const ProjectRecord& r) -> double { return r.PCG_IPCGCD; },
       0},
      {"PCG_IPRPCG", false, "4", [](const ProjectRecord& r) -> double { return r.PCG_IPRPCG; }, 4},
      {"PCG_ITER1", false, "40", [](const ProjectRecord& r) -> double { return r.PCG_ITER1; }, 40},
      {"PCG_MUTPCG", true, "Suppress printing (2)",
       [](const ProjectRecord& r) -> double { return r.PCG_MUTPCG; }, 2},
      {"PCG_MXITER", false, "60", [](const ProjectRecord& r) -> double { return r.PCG_MXITER; },
       60},
      {"PCG_NBPOL", true, "Calculated (1)",
       [](const ProjectRecord& r) -> double { return r.PCG_NBPOL; }, 1},
      {"PCG_NPCOND", true, "Polynomial (2)",
       [](const ProjectRecord& r) -> double { return r.PCG_NPCOND; }, 2},
      {"PCG_RCLOSE", false, "5", [](const ProjectRecord& r) { return r.PCG_RCLOSE; }, 5},
      {"PCG_RELAX", false, "0.97", [](const ProjectRecord& r) { return r.PCG_RELAX; }, 0.97},
  };
  for (std::size_t failing : {0u, 3u, 5u, 9u})
    testing::ExpectExchangeStopsAt<CPCGPage>(fields, failing);
}

// Stands in for the Stresses/Solvers page: its button chooses SOR.
class ChooseSorPage : public CProjectPage {
 protected:
  void OnClicked(int id) override {
    if (id == kChooseSor) static_cast<CTabbedDialog*>(Sheet())->SelectAlternative(SolverGroup, 3);
  }

 public:
  static constexpr int kChooseSor = 3000;
  ChooseSorPage() { Template().Button(kChooseSor, "", "Choose SOR"); }
};

TEST(CPCGPage, ChoosingSorAfterEditingPcgKeepsThePcgValues) {
  ChooseSorPage fixed;
  CPCGPage pcg;
  CSORPage sor;
  ProjectRecord record = testing::DefaultRecord();
  pcg.LoadFromRecord(record);
  sor.LoadFromRecord(record);
  CTabbedDialog sheet{kTabbedDialogCaption};
  sheet.AddPage(&fixed);
  sheet.SetAlternativePage(SolverGroup, 1, 0, &pcg);
  sheet.SetAlternativePage(SolverGroup, 3, 0, &sor);
  sheet.SelectAlternative(SolverGroup, 1);
  qevtk::testing::TestInput input;
  input.Tab("PCG")
      .Set("PCG_MXITER", "77")
      .Set("PCG_RELAX", "0.9")
      .Tab("Project")
      .Click("Choose SOR")
      .Tab("SOR")
      .Set("SOR_MXITER", "55")
      .Ok();
  ASSERT_EQ(sheet.DoModal(), qevtk::IdOk);
  EXPECT_THAT(input.failures, IsEmpty());
  EXPECT_EQ(sheet.TabCaptions(), (std::vector<std::string>{"Project", "SOR"}));
  pcg.StoreToRecord(record);
  sor.StoreToRecord(record);
  EXPECT_EQ(record.PCG_MXITER, 77);
  EXPECT_EQ(record.PCG_RELAX, 0.9);
  EXPECT_EQ(record.SOR_MXITER, 55);
}

}  // namespace
}  // namespace qev

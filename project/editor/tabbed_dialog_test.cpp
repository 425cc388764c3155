/*
 * Checks how the sheet swaps its solver and transport pages behind seven fixed ones, both by
 * direct calls and by clicks while it is open. The fixture builds the sheet with simple one-field
 * pages and registers four solver alternatives and one transport alternative of three pages. Tests
 * then compare the tab captions, the values left in the pages and the count of installed hooks.
 * Host and hook are shared by all sheets in the process, so a second sheet in a test affects the
 * fixture's own.
 */
#include "project/editor/tabbed_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/toolkit/test_input.h"

namespace qev {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Every test page uses kValue for its field, so scripts must open the right tab before they set
// "VALUE".
enum { kValue = 1000, kSolverA, kSolverB, kTransport };

// A page with one integer field, "VALUE", that accepts any typing.
class ValuePage : public qevtk::PropertyPage {
 public:
  explicit ValuePage(std::string caption) : PropertyPage(std::move(caption)) {
    Template().Edit(kValue, "VALUE", "Value:");
  }
  std::int32_t value = 0;

 protected:
  // An integer member makes the exchange reject text such as "abc", which the invalid input test
  // relies on.
  void DoDataExchange(qevtk::DataExchange& dx) override { qevtk::ExchangeText(dx, kValue, value); }
};

// Stands in for the Stresses/Solvers page: its buttons reshape the sheet.
class SwitchPage : public ValuePage {
 public:
  // The caption repeats kFixed[3], since Tabs takes the expected captions from that array.
  SwitchPage() : ValuePage("Stresses/Solvers") {
    Template().Radio(kSolverA, "", "SIP").StartsGroup();
    Template().Radio(kSolverB, "", "DE4");
    Template().CheckBox(kTransport, "TransportFlag", "Solute Transport ");
  }

 protected:
  void OnClicked(int id) override {
    // The cast holds only while the page sits in a CTabbedDialog, as it does in the fixture.
    auto* sheet = static_cast<CTabbedDialog*>(Sheet());
    if (id == kSolverA) sheet->SelectAlternative(SolverGroup, 0);
    // DE4 is alternative 2 because the fixture registers solvers by their position in kSolvers:
    // SIP 0, PCG 1, DE4 2, SOR 3.
    if (id == kSolverB) sheet->SelectAlternative(SolverGroup, 2);
    // The check box state decides: checked selects the single transport alternative 0, clear
    // selects -1, which takes its pages out.
    if (id == kTransport)
      sheet->SelectAlternative(TransportGroup, GetControl(id)->Check() ? 0 : -1);
  }
};

const char* const kFixed[] = {"Project", "Geology",      "Misc. Controls", "Stresses/Solvers",
                              "Time",    "Output Files", "Output Controls"};
const char* const kSolvers[] = {"SIP", "PCG", "DE4", "SOR"};
const char* const kTransports[] = {"Transport Subgrid", "Particles",
                                   "TRAXO Output + Dispersivities"};

// The sheet as the editing procedure builds it, with test pages.
class TabbedDialogTest : public ::testing::Test {
 protected:
  TabbedDialogTest() {
    for (int i = 0; i < 7; ++i) {
      if (i == 3)
        fixed.push_back(std::make_unique<SwitchPage>());
      else
        fixed.push_back(std::make_unique<ValuePage>(kFixed[i]));
    }
    for (const char* s : kSolvers) solvers.push_back(std::make_unique<ValuePage>(s));
    for (const char* t : kTransports) transport.push_back(std::make_unique<ValuePage>(t));
    // Installs the shared hook, so each test starts with one in place.
    sheet.SetHost(77);
    sheet.AddPage(fixed[0].get());
    sheet.AddLayersPage(fixed[1].get());
    sheet.AddPage(fixed[2].get());
    sheet.AddPackagesPage(fixed[3].get());
    sheet.AddPage(fixed[4].get());
    sheet.AddFilesPage(fixed[5].get());
    sheet.AddPage(fixed[6].get());
    for (int s = 0; s < 4; ++s) sheet.SetAlternativePage(SolverGroup, s, 0, solvers[s].get());
    // All three pages belong to alternative 0. Its page count becomes the position set last plus
    // one, so the positions go in ascending order and end with a count of 3.
    for (int p = 0; p < 3; ++p) sheet.SetAlternativePage(TransportGroup, 0, p, transport[p].get());
  }
  // Expected captions: the seven fixed tabs, which stay in place, followed by the given ones.
  std::vector<std::string> Tabs(std::vector<std::string> tail) {
    std::vector<std::string> tabs(std::begin(kFixed), std::end(kFixed));
    tabs.insert(tabs.end(), tail.begin(), tail.end());
    return tabs;
  }
  void Select(int solver, bool transportOn) {
    sheet.SelectAlternative(SolverGroup, solver);
    sheet.SelectAlternative(TransportGroup, transportOn ? 0 : -1);
  }

  // The sheet keeps plain pointers to these pages. Members are destroyed in reverse order, so
  // declaring the pages first keeps them alive until the sheet is gone.
  std::vector<std::unique_ptr<ValuePage>> fixed, solvers, transport;
  CTabbedDialog sheet{kTabbedDialogCaption};
};

TEST_F(TabbedDialogTest, ConstructionAndRoles) {
  // Constructing a second sheet resets the shared host to 0, which is why GetHost returns 0 here
  // although the fixture had set 77.
  CTabbedDialog fresh{kTabbedDialogCaption};
  EXPECT_EQ(fresh.Caption(), "AQUINOX/TRAXO DataSets");
  EXPECT_THAT(fresh.SelectedAlternative, ElementsAre(-1, -1));
  EXPECT_EQ(fresh.GetHost(), 0);
  EXPECT_FALSE(fresh.Style().applyButton);
  EXPECT_TRUE(fresh.Style().stackedTabs);

  // Set again because the host of the fixture's sheet was reset along with it.
  sheet.SetHost(77);
  EXPECT_EQ(sheet.GetHost(), 77);
  EXPECT_EQ(sheet.LayersPage, fixed[1].get());
  EXPECT_EQ(sheet.PackagesPage, fixed[3].get());
  EXPECT_EQ(sheet.FilesPage, fixed[5].get());
  EXPECT_EQ(sheet.PageCounts[SolverGroup][3], 1);
  EXPECT_EQ(sheet.PageCounts[TransportGroup][0], 3);
  // A valid alternative that was never given a page counts zero.
  EXPECT_EQ(sheet.PageCounts[TransportGroup][1], 0);
  EXPECT_EQ(sheet.GetAlternativePage(TransportGroup, 0, 2), transport[2].get());
  // Positions end at 4 and groups at 1, so this lookup and the next fall outside the table and
  // yield null.
  EXPECT_EQ(sheet.GetAlternativePage(TransportGroup, 0, 5), nullptr);
  EXPECT_EQ(sheet.GetAlternativePage(2, 0, 0), nullptr);
}

TEST_F(TabbedDialogTest, EightTabsWithoutTransport) {
  Select(1, false);
  EXPECT_EQ(sheet.TabCaptions(), Tabs({"PCG"}));
}

TEST_F(TabbedDialogTest, TransportAppendsThreeTabsAfterTheSolver) {
  Select(1, false);
  sheet.SelectAlternative(TransportGroup, 0);
  EXPECT_EQ(sheet.TabCaptions(),
            Tabs({"PCG", "Transport Subgrid", "Particles", "TRAXO Output + Dispersivities"}));
  sheet.SelectAlternative(TransportGroup, -1);
  EXPECT_EQ(sheet.TabCaptions(), Tabs({"PCG"}));
}

TEST_F(TabbedDialogTest, SwitchingTheSolverReplacesTabEightAndKeepsTransportLast) {
  Select(1, true);
  // The transport pages are taken out and appended again around the change; otherwise DE4 would
  // end up behind them.
  sheet.SelectAlternative(SolverGroup, 2);
  EXPECT_EQ(sheet.TabCaptions(),
            Tabs({"DE4", "Transport Subgrid", "Particles", "TRAXO Output + Dispersivities"}));
  EXPECT_EQ(sheet.SelectedAlternative[SolverGroup], 2);
}

TEST_F(TabbedDialogTest, SolverOutsideItsPagesGivesNoSolverTab) {
  // Three ways to have no solver page: 4 is in range but was given none, -1 means none, and 12
  // lies beyond the ten alternatives.
  for (int solver : {4, -1, 12}) {
    Select(solver, true);
    EXPECT_EQ(sheet.TabCaptions(),
              Tabs({"Transport Subgrid", "Particles", "TRAXO Output + Dispersivities"}))
        << solver;
    // The selection is remembered as given, even when it is out of range.
    EXPECT_EQ(sheet.SelectedAlternative[SolverGroup], solver);
    sheet.SelectAlternative(TransportGroup, -1);
  }
  // Leaving 12 removes nothing, because an alternative outside the table counts no pages, and SIP
  // is then added as usual.
  sheet.SelectAlternative(SolverGroup, 0);
  EXPECT_EQ(sheet.TabCaptions(), Tabs({"SIP"}));
}

TEST_F(TabbedDialogTest, ReselectingWhileOpenKeepsOrderAndValues) {
  Select(1, true);
  solvers[1]->value = 5;
  transport[1]->value = 6;
  qevtk::testing::TestInput input;
  // PCG and Particles get new values first; then the solver changes to DE4, to SIP and to SIP
  // again. The repeated click takes the page out and puts it back, so it must not appear twice.
  // The check box starts clear although transport is already selected, hence the first of its
  // three clicks selects the same pages again.
  input.Tab("PCG")
      .Set("VALUE", "15")
      .Tab("Particles")
      .Set("VALUE", "16")
      .Tab("Stresses/Solvers")
      .Click("DE4")
      .Click("SIP")
      .Click("SIP")
      .Show()
      .Tab("SIP")
      .Tab("Stresses/Solvers")
      .Click("DE4")
      .Click("TransportFlag")  // checked: transport selected again
      .Click("TransportFlag")  // clear: the three pages go
      .Click("TransportFlag")  // checked: they come back
      .Tab("Particles")
      .Show()
      .Ok();
  EXPECT_EQ(sheet.DoModal(), qevtk::IdOk);
  EXPECT_THAT(input.failures, IsEmpty());
  ASSERT_EQ(input.renderings.size(), 2u);
  EXPECT_THAT(input.renderings[0],
              ::testing::HasSubstr("\"Output Controls\" \"SIP\" \"Transport Subgrid\" "
                                   "\"Particles\" \"TRAXO Output + Dispersivities\"\n"));
  // Transport went off and on again: the pages came back with their values.
  EXPECT_THAT(input.renderings[1], ::testing::HasSubstr("\"DE4\" \"Transport Subgrid\" "
                                                        "[Particles] \"TRAXO Output + "
                                                        "Dispersivities\"\nVALUE: \"16\""));
  // PCG is no longer in the sheet at OK, yet its member holds the 15 typed before the switch.
  EXPECT_EQ(solvers[1]->value, 15);
  EXPECT_EQ(transport[1]->value, 16);
  EXPECT_EQ(sheet.TabCaptions(),
            Tabs({"DE4", "Transport Subgrid", "Particles", "TRAXO Output + Dispersivities"}));
}

TEST_F(TabbedDialogTest, OkWithAnInvalidIntegerStaysOpenAndCancelStoresNothing) {
  Select(1, false);
  fixed[0]->value = 3;
  qevtk::testing::TestInput input;
  input.Set("VALUE", "abc").Ok().Show().Cancel();
  bool stored = sheet.DoModal() == qevtk::IdOk;
  EXPECT_FALSE(stored);
  EXPECT_THAT(input.messages, ElementsAre("Please enter an integer."));
  ASSERT_EQ(input.renderings.size(), 1u);  // still open after OK
  // Square brackets mark the active tab, which is still the one with the rejected text.
  EXPECT_THAT(input.renderings[0], ::testing::HasSubstr("[Project]"));
  // Neither the rejected text nor the cancel changed the member.
  EXPECT_EQ(fixed[0]->value, 3);
}

TEST_F(TabbedDialogTest, HookGivesTheHostATurnAndGoesWithTheSheet) {
  // Already includes the hook installed by the fixture's sheet.
  const std::size_t before = qevtk::HookCount();
  {
    CTabbedDialog other{kTabbedDialogCaption};
    other.SetHost(5);
    other.SetHost(6);  // one hook for the process
    EXPECT_EQ(qevtk::HookCount(), before);
    EXPECT_EQ(other.GetHost(), 6);
    qevtk::RunHooks(qevtk::HookEvent::Action);  // services are stubs without a host
  }
  // The inner sheet's destructor removed the shared hook, although the fixture's sheet had
  // installed it. That sheet later finds none to remove.
  EXPECT_EQ(qevtk::HookCount(), before - 1);
}

}  // namespace
}  // namespace qev

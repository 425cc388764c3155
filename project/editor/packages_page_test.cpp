/*
 * Checks the stresses and solvers page both as a bare object and inside a running property sheet.
 * In the sheet tests a record is prepared first, then a script of tab changes and clicks is queued
 * on the input object, and only then does Run() play it. Show() captures the form as text at that
 * point of the script, so enabling is judged from the renderings, while stored results are read
 * from the sheet's own record after Ok().
 */
#include "project/editor/packages_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/cross_page_fixture.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using testing::CrossPageSheet;
using testing::Disabled;
using testing::LineOf;

// The solver's tab must stay last here, because the solver test swaps it through back() before
// adding the transport tabs behind it.
const std::vector<std::string> kEightTabs = {"Project",          "Geology", "Misc. Controls",
                                             "Stresses/Solvers", "Time",    "Output Files",
                                             "Output Controls",  "PCG"};

// Returns a fresh record on each call, so a test can change its own without affecting another.
ProjectRecord Defaults() {
  return ProjectRecord(BuiltInDefaultsOnly{});
}

TEST(CPackagesPage, AfterConstruction) {
  CPackagesPage page;
  EXPECT_EQ(page.Caption(), "Stresses/Solvers");
  for (std::int32_t flag : {page.RCH, page.RIV, page.WEL, page.DRN, page.GHB, page.EVT})
    EXPECT_EQ(flag, 0);
  // List positions count from 0, so -1 keeps a page that was never loaded distinct from one whose
  // first entry is chosen.
  for (std::int32_t stress : {page.STDYRCH, page.STDYRIV, page.STDYWEL, page.STDYDRN, page.STDYGHB,
                              page.STDYEVT, page.RechargeOption, page.EtOption, page.Solver})
    EXPECT_EQ(stress, -1);
  EXPECT_EQ(page.TransportFlag, 0);
  EXPECT_EQ(page.TransportMethod, 0);
}

TEST(CPackagesPage, FormInTabOrderWithItsEnabling) {
  ProjectRecord record = Defaults();
  record.RCH = 1;
  // The record numbers this option from 1 and the list from 0, so 3 must appear below as entry #2.
  record.NRCHOP = 3;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Stresses/Solvers").Show().Cancel();
  s.Run();
  // Stops the test here if nothing was captured, since the next line indexes the first rendering.
  ASSERT_EQ(input.renderings.size(), 1u);
  const std::string& shown = input.renderings[0];
  // Matching one unbroken piece of text pins the order of the controls as well as their captions
  // and values.
  EXPECT_THAT(shown, ::testing::HasSubstr(
                         "group \"Stress es Applied to AQUINOX Simulation\"\n"
                         "RCH: [x]\n"
                         "STDYRCH: \"Steady stress (0)\" #0 -- \"Recharge:\"\n"
                         "  entries: #0 \"Steady stress (0)\" #1 \"Time variable stress (1)\"\n"
                         "text \"(NRCHOP)\"\n"
                         "NRCHOP: \"Recharge applied to highest cell (3)\" #2 -- \"Recharge "
                         "option code:\"\n"));
  EXPECT_THAT(shown, ::testing::HasSubstr("group \"Matrix Solution Method\"\n"
                                          "text \"Strongly Implicit Procedure:\"\n"
                                          "SIP: ( )\n"
                                          "text \"Preconditioned-Conjugate Gradient:\"\n"
                                          "PCG: (o)\n"
                                          "text \"DE4 :\"\n"
                                          "DE4: ( )\n"
                                          "text \"Slice-Successive Overrelaxation:\"\n"
                                          "SOR: ( )\n"));
  EXPECT_EQ(LineOf(shown, "TransportFlag:"), "TransportFlag: [ ] \"Solute Transport \"");
  EXPECT_TRUE(Disabled(shown, "TRX:"));
  EXPECT_TRUE(Disabled(shown, "TRXIMP:"));
  EXPECT_EQ(LineOf(shown, "TRX:"), "TRX: (o) [disabled]");  // Transport -1 reads as TRX
  // Only the checked package opens its lists: RCH was set above, while EVT and RIV keep their
  // defaults.
  EXPECT_FALSE(Disabled(shown, "STDYRCH:"));
  EXPECT_TRUE(Disabled(shown, "STDYEVT:"));
  EXPECT_TRUE(Disabled(shown, "NEVTOP:"));
  EXPECT_TRUE(Disabled(shown, "STDYRIV:"));
}

TEST(CPackagesPage, TransportOnAndOffReshapesTheSheetAtOnce) {
  CrossPageSheet s(Defaults());
  TestInput input;
  // The first rendering shows the sheet with transport on, the second after the same box is
  // cleared again.
  input.Tab("Stresses/Solvers").Click("TransportFlag").Show().Click("TransportFlag").Show().Ok();
  ASSERT_TRUE(s.Run());
  ASSERT_EQ(input.renderings.size(), 2u);
  EXPECT_THAT(input.renderings[0],
              ::testing::HasSubstr("tabs: \"Project\" \"Geology\" \"Misc. Controls\" "
                                   "[Stresses/Solvers] \"Time\" \"Output Files\" \"Output "
                                   "Controls\" \"PCG\" \"Transport Subgrid\" \"Particles\" "
                                   "\"TRAXO Output + Dispersivities\"\n"));
  EXPECT_FALSE(Disabled(input.renderings[0], "TRX:"));
  EXPECT_TRUE(Disabled(input.renderings[0], "TRXIMP:"));
  EXPECT_TRUE(Disabled(input.renderings[1], "TRX:"));
  // The three transport tabs must be gone again once the box is cleared, not merely disabled.
  EXPECT_EQ(s.sheet.TabCaptions(), kEightTabs);
  EXPECT_EQ(s.record.TransportFlag, 0);
  EXPECT_EQ(s.record.Transport, -1);
}

TEST(CPackagesPage, TransportStoredAsMinusOneWhenTheFlagIsClear) {
  const struct {
    std::int32_t flag, transport;
    bool clickBox;
    std::int32_t storedFlag, storedTransport;
  } cases[] = {
      {1, 1, false, 1, 1},  // TRXIMP loaded is kept while the box stays checked
      {1, 1, true, 0, -1},  // cleared: -1 whatever button is checked
      {0, -1, true, 1, 0},  // switched on: TRX
      {0, -1, false, 0, -1},
  };
  for (const auto& c : cases) {
    ProjectRecord record = Defaults();
    record.TransportFlag = c.flag;
    record.Transport = c.transport;
    CrossPageSheet s(record);
    TestInput input;
    input.Tab("Stresses/Solvers");
    if (c.clickBox) input.Click("TransportFlag");
    input.Click("TRXIMP").Ok();  // refused: disabled for good
    ASSERT_TRUE(s.Run());
    // The click on the disabled TRXIMP button is the one expected failure in each case; a second
    // would mean that another step of the script was refused as well.
    EXPECT_EQ(input.failures.size(), 1u);
    // The flag and the click together identify the failing case, as no two rows share both.
    EXPECT_EQ(s.record.TransportFlag, c.storedFlag) << c.flag << c.clickBox;
    EXPECT_EQ(s.record.Transport, c.storedTransport) << c.flag << c.clickBox;
  }
}

TEST(CPackagesPage, SolverButtonReplacesTheSolverTabAndKeepsTransportLast) {
  ProjectRecord record = Defaults();
  record.TransportFlag = 1;
  record.Transport = 0;
  CrossPageSheet s(record);
  TestInput input;
  // The second click hits a button that is already checked, and must neither add another DE4 tab
  // nor disturb the order.
  input.Tab("Stresses/Solvers").Click("DE4").Click("DE4").Ok();
  ASSERT_TRUE(s.Run());
  std::vector<std::string> tabs = kEightTabs;
  tabs.back() = "DE4";
  tabs.insert(tabs.end(), {"Transport Subgrid", "Particles", "TRAXO Output + Dispersivities"});
  EXPECT_EQ(s.sheet.TabCaptions(), tabs);
  // Counted from 0 in form order, SIP is 0, PCG 1, DE4 2 and SOR 3.
  EXPECT_EQ(s.record.Solver, 2);
}

TEST(CPackagesPage, ClearedPackageKeepsItsListPositionsAndItsEnablingOnReturn) {
  ProjectRecord record = Defaults();
  record.RCH = 1;
  record.STDYRCH = 1;
  record.NRCHOP = 2;
  record.EVT = 1;
  record.NEVTOP = 2;
  CrossPageSheet s(record);
  TestInput input;
  // Leaving for another tab and coming back makes the page show itself again, so the rendering
  // proves that the enabling follows the cleared box and not the record first loaded.
  input.Tab("Stresses/Solvers").Click("RCH").Tab("Time").Tab("Stresses/Solvers").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& shown = input.renderings.at(0);
  EXPECT_TRUE(Disabled(shown, "STDYRCH:"));
  EXPECT_TRUE(Disabled(shown, "NRCHOP:"));
  EXPECT_FALSE(Disabled(shown, "NEVTOP:"));
  EXPECT_EQ(s.record.RCH, 0);
  // Clearing the package drops only its flag; the disabled lists still store their choices, so
  // checking it again later loses nothing.
  EXPECT_EQ(s.record.STDYRCH, 1);
  EXPECT_EQ(s.record.NRCHOP, 2);
  EXPECT_EQ(s.record.NEVTOP, 2);
}

TEST(CPackagesPage, NeverShownStoresWhatItLoaded) {
  ProjectRecord record = Defaults();
  record.RIV = 1;
  record.STDYGHB = 1;
  record.NRCHOP = 3;
  record.NEVTOP = 2;
  record.Solver = 3;
  record.TransportFlag = 0;
  record.Transport = 1;
  // No sheet or window is involved, so the values must survive in the page's members alone: NRCHOP
  // 3 is held as 2 and stored as 3 again.
  CPackagesPage page;
  page.LoadFromRecord(record);
  ProjectRecord stored = Defaults();
  page.StoreToRecord(stored);
  EXPECT_EQ(stored.RIV, 1);
  EXPECT_EQ(stored.STDYGHB, 1);
  EXPECT_EQ(stored.NRCHOP, 3);
  EXPECT_EQ(stored.NEVTOP, 2);
  EXPECT_EQ(stored.Solver, 3);
  // The exception to the round trip: the record came in with Transport 1 but a clear flag, and a
  // clear flag always stores -1.
  EXPECT_EQ(stored.Transport, -1);
}

}  // namespace
}  // namespace qev

/*
 * Drives the dialog with scripted input and checks three things: the text it renders, the record
 * afterwards, and how often the host was yielded to. A test queues its actions on the input first,
 * then calls Run, which builds the dialog, plays the script and stores the choices only on OK.
 * Each Show in the script adds one rendering, which tests search by control name. Clicks that
 * could not be carried out end up in the input's failures.
 */
#include "project/export/run_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/hook_list.h"
#include "platform/toolkit/message_box.h"
#include "platform/toolkit/test_input.h"
#include "project/export/export_fake_host.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int32_t kHost = 77;

class RunDialogTest : public ::testing::Test {
 protected:
  // The fake host's yield records outlive a single test, so they are cleared before each one.
  void SetUp() override { exportfake::Reset(); }

  // Runs the dialog on `record` with the actions given to `input`; on OK the
  // choices go to the record.
  int Run(EditingProcedure edit = nullptr) {
    // The dialog lives only inside this call, so its hook is gone again when Run returns.
    RunDialog dialog(kHost, record, edit);
    const int result = dialog.DoModal();
    if (result == qevtk::IdOk) dialog.StoreChoices();
    runChoice = dialog.RunChoice();
    return result;
  }

  TestInput input;
  ProjectRecord record{BuiltInDefaultsOnly{}};
  // Neither run choice has the value -1, so a test that reads it before Run cannot pass by chance.
  int32_t runChoice = -1;
};

// The text lines of one check box or radio button in a rendering.
std::string LineOf(const std::string& rendering, const std::string& name) {
  // The leading newline and the colon with its space tie the match to a whole control name at the
  // start of a line. "RIV" therefore finds "RIV: [x]" but not the label "Rivers:".
  const std::size_t at = rendering.find("\n" + name + ": ");
  if (at == std::string::npos) return "";
  // With the match at 10 and the next newline at 20, this takes 9 characters, 11 to 19. When no
  // newline follows, the length is huge and substr stops at the end of the text.
  return rendering.substr(at + 1, rendering.find('\n', at + 1) - at - 1);
}

// Pins the whole rendering for a default record: every export box is marked, while the boxes that
// depend on a package switch are disabled. The solver box appears as #1110 because it has no
// caption.
TEST_F(RunDialogTest, ShowsEveryControlWithItsText) {
  input.Show().Cancel();
  EXPECT_EQ(Run(), qevtk::IdCancel);
  ASSERT_EQ(input.renderings.size(), 1u);
  EXPECT_EQ(input.renderings[0],
            "dialog \"Run AQUINOX/TRAXO\"\n"
            "group \"AQUINOX run options\"\n"
            "Create input files and run AQUINOX: (o)\n"
            "Create AQUINOX and/or TRAXO     input files only: ( )\n"
            "Run with solute transport: [ ] [disabled]\n"
            "group \"Output packages\"\n"
            "text \"Basic package:\"\nBAS: [x]\n"
            "text \"Output control:\"\nOC: [x]\n"
            "text \"Block-Centered flow:\"\nBCF: [x]\n"
            "text \"Recharge:\"\nRCH: [x] [disabled]\n"
            "text \"Rivers:\"\nRIV: [x] [disabled]\n"
            "text \"Wells:\"\nWEL: [x] [disabled]\n"
            "text \"Drains:\"\nDRN: [x] [disabled]\n"
            "text \"General-Head Boundaries:\"\nGHB: [x] [disabled]\n"
            "text \"Evapotranspiration:\"\nEVT: [x] [disabled]\n"
            "text \"Matrix Solution Method:\"\n#1110: [x]\n"
            "text \"Solute Transport:\"\nCONC: [x] [disabled]\n"
            "text \"TRAXO Observation Wells:\"\nOBS: [x] [disabled]\n"
            "OK: button\n"
            "Cancel: button\n"
            "Edit Parameters: button\n"
            "text \"WARNING:\"\n"
            "text \"If the\"\n"
            "text \"AQUINOX FD Grid\"\n"
            "text \"layer has been altered, all packages should be re-exported.\"\n");
}

TEST_F(RunDialogTest, ControlsCarryTheirNumbers) {
  RunDialog dialog(kHost, record, nullptr);
  EXPECT_EQ(RunDialog::IDD, 145);
  std::vector<std::string> numbered;
  // Group frames and labels are created with id 0 and are left out, so the list holds just the
  // controls that can be addressed, in template order.
  for (const qevtk::ControlTemplate& c : dialog.Template().Controls())
    if (c.id != 0) numbered.push_back(std::to_string(c.id) + " " + c.caption);
  EXPECT_THAT(numbered, ElementsAre("1086 Create input files and run AQUINOX",
                                    "1087 Create AQUINOX and/or TRAXO     input files only",
                                    "1120 Run with solute transport", "1119 BAS", "1111 OC",
                                    "1113 BCF", "1118 RCH", "1106 RIV", "1107 WEL", "1112 DRN",
                                    "1108 GHB", "1109 EVT", "1110 ", "1116 CONC", "1117 OBS",
                                    "1 OK", "2 Cancel", "1085 Edit Parameters"));
}

TEST_F(RunDialogTest, OkTakesEveryBoxBackAndTheRunChoice) {
  record.TransportFlag = 1;
  // Transport stays 0 while TransportFlag is 1, and OBS can still be clicked: the enabling follows
  // TransportFlag alone.
  record.Transport = 0;
  input.Click("Create AQUINOX and/or TRAXO     input files only")
      .Click("BAS")
      .Click("#1110")
      .Click("OBS")
      .Ok();
  EXPECT_EQ(Run(), qevtk::IdOk);
  EXPECT_THAT(input.failures, ::testing::IsEmpty());
  EXPECT_EQ(runChoice, kFilesOnlyChoice);
  EXPECT_EQ(record.ExportBAS, 0);
  EXPECT_EQ(record.ExportSOL, 0);
  EXPECT_EQ(record.ExportOBS, 0);
  // Boxes that were not clicked are stored as well, with the mark they started with.
  EXPECT_EQ(record.ExportOC, 1);
  EXPECT_EQ(record.ExportTRANS, 1);
  EXPECT_EQ(record.RunTraxo, 0);
}

TEST_F(RunDialogTest, CancelLeavesTheRecordAlone) {
  record.TransportFlag = 1;
  // Both boxes are enabled here, so the clicks do change marks in the dialog. The record keeps its
  // values because Run skips StoreChoices on Cancel.
  input.Click("BAS").Click("Run with solute transport").Cancel();
  EXPECT_EQ(Run(), qevtk::IdCancel);
  EXPECT_EQ(record.ExportBAS, 1);
  EXPECT_EQ(record.RunTraxo, 0);
}

TEST_F(RunDialogTest, PackageOffShowsItsBoxDisabledButKeepsAndStoresTheMark) {
  record.RIV = 0;
  record.ExportRIV = 1;
  // RIV and WEL are both disabled but start with different marks, which shows that a disabled box
  // still displays its export field.
  record.ExportWEL = 0;
  input.Show().Click("RIV").Ok();
  EXPECT_EQ(Run(), qevtk::IdOk);
  EXPECT_EQ(LineOf(input.renderings[0], "RIV"), "RIV: [x] [disabled]");
  EXPECT_EQ(LineOf(input.renderings[0], "WEL"), "WEL: [ ] [disabled]");
  // The click on the disabled RIV box is reported as the one failure and leaves its mark alone, so
  // OK stores 1 again.
  EXPECT_THAT(input.failures, ElementsAre(HasSubstr("disabled")));
  EXPECT_EQ(record.ExportRIV, 1);
  EXPECT_EQ(record.ExportWEL, 0);
}

TEST_F(RunDialogTest, PackageSwitchesEnableTheirBoxes) {
  // With every switch that a row or the transport run box depends on set to 1, nothing may be
  // rendered as disabled.
  record.RCH = record.RIV = record.WEL = record.DRN = record.GHB = record.EVT = 1;
  record.TransportFlag = 1;
  record.Transport = 1;
  input.Show().Cancel();
  Run();
  EXPECT_THAT(input.renderings[0], Not(HasSubstr("[disabled]")));
}

TEST_F(RunDialogTest, RunWithTransportOnlyWhenRunningAndTransportIsOn) {
  // The box starts checked only when both the choice and the switch are set.
  const struct {
    int32_t runTraxo, transportFlag;
    const char* shown;
  } cases[] = {{1, 1, "Run with solute transport: [x]"},
               {1, 0, "Run with solute transport: [ ] [disabled]"},
               {0, 1, "Run with solute transport: [ ]"}};
  for (const auto& c : cases) {
    // Each case has its own input, so index 0 is that case's rendering and the fixture's input
    // stays unused for the part below.
    TestInput local;
    record.RunTraxo = c.runTraxo;
    record.TransportFlag = c.transportFlag;
    local.Show().Cancel();
    RunDialog dialog(kHost, record, nullptr);
    dialog.DoModal();
    EXPECT_EQ(LineOf(local.renderings.at(0), "Run with solute transport"), c.shown);
  }

  // The files-only choice disables the box but keeps its mark, which OK stores.
  record.RunTraxo = 1;
  record.TransportFlag = 1;
  // The mark starts at 1. Files-only disables the box (first rendering), the run choice enables it
  // with the mark intact (second rendering), and the last click disables it again before OK stores
  // 1.
  input.Click("Create AQUINOX and/or TRAXO     input files only")
      .Show()
      .Click("Create input files and run AQUINOX")
      .Show()
      .Click("Create AQUINOX and/or TRAXO     input files only")
      .Ok();
  EXPECT_EQ(Run(), qevtk::IdOk);
  EXPECT_EQ(LineOf(input.renderings[0], "Run with solute transport"),
            "Run with solute transport: [x] [disabled]");
  EXPECT_EQ(LineOf(input.renderings[1], "Run with solute transport"),
            "Run with solute transport: [x]");
  EXPECT_EQ(record.RunTraxo, 1);
  EXPECT_EQ(runChoice, kFilesOnlyChoice);
}

// Switches rivers and transport on, as the editor would.
ProjectRecord* editedRecord = nullptr;
int32_t editedHost = 0;
int32_t SwitchRiversAndTransportOn(int32_t host, ProjectRecord& record) {
  editedHost = host;
  editedRecord = &record;
  record.RIV = 1;
  record.TransportFlag = 1;
  record.Transport = 0;
  // The dialog ignores this result and recomputes the enabling whatever it is.
  return 1;
}

TEST_F(RunDialogTest, EditParametersWorksOnTheRecordAndRecomputesTheEnabling) {
  editedRecord = nullptr;
  // RIV and CONC start disabled, so these two clicks work only if the enabling was recomputed
  // after the edit. Otherwise they would show up in the failures.
  input.Click("Edit Parameters").Show().Click("RIV").Click("CONC").Cancel();
  EXPECT_EQ(Run(&SwitchRiversAndTransportOn), qevtk::IdCancel);
  EXPECT_EQ(editedRecord, &record);
  EXPECT_EQ(editedHost, kHost);
  EXPECT_THAT(input.failures, ::testing::IsEmpty());
  EXPECT_EQ(LineOf(input.renderings[0], "RIV"), "RIV: [x]");
  // The box becomes enabled but stays unmarked, since its mark was worked out when the dialog was
  // built, before the edit.
  EXPECT_EQ(LineOf(input.renderings[0], "Run with solute transport"),
            "Run with solute transport: [ ]");
  // The edit stays although the dialog was cancelled; the boxes do not.
  EXPECT_EQ(record.RIV, 1);
  EXPECT_EQ(record.TransportFlag, 1);
  // The clicks cleared both marks in the dialog only, so after Cancel the export fields still hold
  // 1.
  EXPECT_EQ(record.ExportRIV, 1);
  EXPECT_EQ(record.ExportTRANS, 1);
}

TEST_F(RunDialogTest, RadioClicksRecomputeOnlyTheTransportRunBox) {
  // Rivers switched on behind the dialog's back once it is open: a radio
  // click does not notice.
  const qevtk::HookId sneak = qevtk::InstallHook([this](qevtk::HookEvent) { record.RIV = 1; });
  // The hook first runs after the dialog has set its enabling. Show comes before OK, whose data
  // exchange would recompute every box and enable RIV.
  input.Click("Create input files and run AQUINOX").Show().Ok();
  EXPECT_EQ(Run(), qevtk::IdOk);
  qevtk::RemoveHook(sneak);
  EXPECT_EQ(LineOf(input.renderings[0], "RIV"), "RIV: [x] [disabled]");
}

TEST_F(RunDialogTest, TheHostGetsATurnAtEveryActionMessageAndLoopPass) {
  // Compared again after Run to prove that the dialog's destructor removed its hook.
  const std::size_t hooksBefore = qevtk::HookCount();
  input.Click("BAS").Click("BAS").Ok();
  Run();
  // Three actions, and a loop pass before each and one after the last.
  EXPECT_EQ(exportfake::Host().yields.size(), 3u + 4u);
  EXPECT_THAT(exportfake::Host().yields, Each(kHost));
  EXPECT_EQ(qevtk::HookCount(), hooksBefore);

  exportfake::Reset();
  {
    // This dialog is built but never run, so the message box accounts for the single yield: the
    // hook works from construction on, not just inside DoModal.
    RunDialog dialog(kHost, record, nullptr);
    qevtk::MessageBox("a message", qevtk::MessageButtons::Ok);
  }
  EXPECT_EQ(exportfake::Host().yields.size(), 1u);
}

}  // namespace
}  // namespace qev

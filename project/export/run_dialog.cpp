/*
 * Builds a dialog from one table of package rows and holds its answers in members until the caller
 * asks for them. The constructor lays out the controls and loads the members from the record, data
 * exchange moves them to and from the controls, and StoreChoices writes them back. Enabling is
 * worked out apart from the check marks, from the record's switches and the selected radio button.
 * A hook yields to the host for as long as the object exists.
 */
#include "project/export/run_dialog.h"

#include <iterator>

#include "framework/host_services.h"

namespace qev {
namespace {

// One row of the "Output packages" group: its label, its check box, the
// export field the box shows, and the package switch that enables it (null:
// always enabled).
struct PackageRow {
  const char* label;
  int boxId;
  const char* caption;
  int32_t ProjectRecord::*exportField;
  int32_t ProjectRecord::*enabledBy;
};

// The row order is both the order on screen and the index into exportChecks_: row 3, RCH, goes
// with exportChecks_[3]. Every loop over the boxes relies on that pairing.
constexpr PackageRow kPackageRows[] = {
    {"Basic package:", kBasBox, "BAS", &ProjectRecord::ExportBAS, nullptr},
    {"Output control:", kOcBox, "OC", &ProjectRecord::ExportOC, nullptr},
    {"Block-Centered flow:", kBcfBox, "BCF", &ProjectRecord::ExportBCF, nullptr},
    {"Recharge:", kRchBox, "RCH", &ProjectRecord::ExportRCH, &ProjectRecord::RCH},
    {"Rivers:", kRivBox, "RIV", &ProjectRecord::ExportRIV, &ProjectRecord::RIV},
    {"Wells:", kWelBox, "WEL", &ProjectRecord::ExportWEL, &ProjectRecord::WEL},
    {"Drains:", kDrnBox, "DRN", &ProjectRecord::ExportDRN, &ProjectRecord::DRN},
    {"General-Head Boundaries:", kGhbBox, "GHB", &ProjectRecord::ExportGHB, &ProjectRecord::GHB},
    {"Evapotranspiration:", kEvtBox, "EVT", &ProjectRecord::ExportEVT, &ProjectRecord::EVT},
    {"Matrix Solution Method:", kSolverBox, "", &ProjectRecord::ExportSOL, nullptr},
    {"Solute Transport:", kTransportBox, "CONC", &ProjectRecord::ExportTRANS,
     &ProjectRecord::TransportFlag},
    {"TRAXO Observation Wells:", kObservationBox, "OBS", &ProjectRecord::ExportOBS,
     &ProjectRecord::TransportFlag},
};
// exportChecks_ is sized by the header's count, and loops up to that size index this table, so a
// row added here needs the count raised too.
static_assert(std::size(kPackageRows) == kPackageBoxCount);

// The warning below the buttons, one static text each.
constexpr const char* kWarningTexts[] = {
    "WARNING:",
    "If the",
    "AQUINOX FD Grid",
    "layer has been altered, all packages should be re-exported.",
};

}  // namespace

RunDialog::RunDialog(int32_t host, ProjectRecord& record, EditingProcedure editParameters)
    : Dialog(kRunDialogCaption), host_(host), record_(record), editParameters_(editParameters) {
  qevtk::FormTemplate& form = Template();
  form.Group(0, "AQUINOX run options");
  form.Radio(kRunModelRadio, "", "Create input files and run AQUINOX").StartsGroup();
  form.Radio(kFilesOnlyRadio, "", "Create AQUINOX and/or TRAXO     input files only");
  form.CheckBox(kRunTraxoBox, "", "Run with solute transport");
  form.Group(0, "Output packages");
  for (const PackageRow& row : kPackageRows) {
    form.Label(0, row.label);
    // The solver's box has no text of its own; scripts know it by number.
    form.CheckBox(row.boxId, *row.caption ? "" : qevtk::IdName(row.boxId), row.caption);
  }
  form.Button(qevtk::IdOk, "", "OK");
  form.Button(qevtk::IdCancel, "", "Cancel");
  form.Button(kEditParametersButton, "", "Edit Parameters");
  for (const char* text : kWarningTexts) form.Label(0, text);

  // Both fields must be exactly 1. With RunTraxo 1 and TransportFlag 0 the member starts at 0, and
  // StoreChoices would then write that 0 to the record.
  runTraxo_ = record.RunTraxo == 1 && record.TransportFlag == 1 ? 1 : 0;
  for (std::size_t i = 0; i < exportChecks_.size(); ++i)
    exportChecks_[i] = record.*kPackageRows[i].exportField;

  // The host gets a turn at every action, message box and loop pass.
  yieldHook_ = qevtk::InstallHook([host](qevtk::HookEvent) { HostServices().YieldToHost(host); });
}

RunDialog::~RunDialog() {
  // The hook holds its own copy of the host number and would keep yielding after the dialog is
  // gone if it stayed installed.
  qevtk::RemoveHook(yieldHook_);
}

void RunDialog::StoreChoices() const {
  record_.RunTraxo = runTraxo_;
  for (std::size_t i = 0; i < exportChecks_.size(); ++i)
    record_.*kPackageRows[i].exportField = exportChecks_[i];
}

// Enabling comes last because it reads the radio button's state, which the exchange above may just
// have set.
void RunDialog::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeRadio(dx, kRunModelRadio, runChoice_);
  qevtk::ExchangeCheck(dx, kRunTraxoBox, runTraxo_);
  for (std::size_t i = 0; i < exportChecks_.size(); ++i)
    qevtk::ExchangeCheck(dx, kPackageRows[i].boxId, exportChecks_[i]);
  UpdateEnabling();
}

void RunDialog::OnClicked(int id) {
  switch (id) {
    case kEditParametersButton:
      // The procedure gets the record itself, so the enabling is computed again from its new
      // switches. The check marks are not reloaded from the export fields.
      if (editParameters_ != nullptr) editParameters_(host_, record_);
      // The packages may have been switched on or off.
      UpdateEnabling();
      return;
    case kRunModelRadio:
    case kFilesOnlyRadio:
      // A radio click changes no package switch, so only the one box that depends on the radio
      // choice is recomputed.
      UpdateRunTraxoEnabling();
      return;
    default:
      Dialog::OnClicked(id);
  }
}

void RunDialog::UpdateEnabling() {
  UpdateRunTraxoEnabling();
  for (const PackageRow& row : kPackageRows)
    EnableControl(row.boxId, row.enabledBy == nullptr || record_.*row.enabledBy == 1);
}

void RunDialog::UpdateRunTraxoEnabling() {
  const qevtk::Control* runModel = GetControl(kRunModelRadio);
  // A missing radio control counts as not selected, which leaves the box disabled.
  EnableControl(kRunTraxoBox, runModel != nullptr && runModel->Check() == qevtk::Checked &&
                                  record_.TransportFlag == 1);
}

}  // namespace qev

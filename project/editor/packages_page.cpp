/*
 * Lets the user choose the stress packages, the solver and solute transport, and tells the sheet
 * which solver and transport alternative to use. One table, kFields, describes the controls, and
 * the same table builds the form, moves values to and from the record and drives the data
 * exchange. Clicks are handled at once from the state of the controls, since the members follow
 * only at the next exchange. The transport method is the one value that gets its own conversion on
 * load and store.
 */
#include "project/editor/packages_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/page_fields.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {
namespace {

// The order of the ids does not tie a box to its lists; kPackageRows does that. A stress list's id
// plus kFieldLabelIdOffset is taken by its label, so a new id must not fall on one of those.
enum : int {
  kStdyRch = 1000,
  kStdyRiv,
  kStdyWel,
  kStdyDrn,
  kStdyGhb,
  kStdyEvt,
  kRechargeOption,
  kEtOption,
  kRch = 2000,
  kRiv,
  kWel,
  kDrn,
  kGhb,
  kEvt,
  kSip,
  kPcg,
  kDe4,
  kSor,
  kTransportFlag,
  kTrx,
  kTrximp,
};

// The position chosen is what goes into the record, so the order of the texts must stay: 0 is
// steady, 1 is time variable.
const char* const kStressItems[] = {"Steady stress (0)", "Time variable stress (1)"};
// These codes count from 1 while list positions count from 0, which is why the rows using them
// carry FromOne: the third text is position 2 and code 3.
const char* const kRechargeOptionItems[] = {"Recharge is to top layer only (1)",
                                            "Vert. distribution in IRCH (2)",
                                            "Recharge applied to highest cell (3)"};
const char* const kEtOptionItems[] = {"ET calculated only at top grid layer (1)",
                                      "Vertical distribution of ET specified from ET surface (2)"};

using P = CPackagesPage;
using R = ProjectRecord;

// A package's box and its stress list, named by one label.
PageField<P> PackageLabel(int stressId, const char* label) {
  // The label stands before the box but takes its id from the stress list, so that StressList can
  // refer to it through LabelledBy.
  return LabelRow<P>(stressId + kFieldLabelIdOffset, label);
}
// The box has no text of its own, as the label before it names the package. The turn is its place
// in the data exchange, which differs from the form order: the recharge box comes first on the
// form but has turn 9.
PageField<P> PackageBox(int id, const char* package, std::int32_t P::*flag, std::int32_t R::*stored,
                        int turn) {
  return CheckBoxRow(id, "", package, flag).Stores(stored).Turn(turn);
}
// Turns must stay distinct across the whole table, where they run from 1 to 17. The drains list
// has turn 1.
PageField<P> StressList(int id, const char* name, const char* label, std::int32_t P::*choice,
                        std::int32_t R::*stored, int turn) {
  return DropDownRow(id, name, label, nullptr, kStressItems, choice)
      .LabelledBy(id + kFieldLabelIdOffset)
      .Stores(stored)
      .Turn(turn);
}

// In form order; the option lists stand after their package's row. The
// transport method is stored by LoadFromRecord and StoreToRecord: it is -1
// while transport is off.
const PageField<P> kFields[] = {
    GroupRow<P>(0, "Stress es Applied to AQUINOX Simulation"),
    PackageLabel(kStdyRch, "Recharge:"),
    PackageBox(kRch, "RCH", &P::RCH, &R::RCH, 9),
    StressList(kStdyRch, "STDYRCH", "Recharge:", &P::STDYRCH, &R::STDYRCH, 13),
    DropDownRow(kRechargeOption, "NRCHOP", "Recharge option code:", "(NRCHOP)",
                kRechargeOptionItems, &P::RechargeOption)
        .Stores(&R::NRCHOP)
        .FromOne()
        .Turn(14),
    PackageLabel(kStdyRiv, "Rivers:"),
    PackageBox(kRiv, "RIV", &P::RIV, &R::RIV, 10),
    StressList(kStdyRiv, "STDYRIV", "Rivers:", &P::STDYRIV, &R::STDYRIV, 4),
    PackageLabel(kStdyWel, "Wells:"),
    PackageBox(kWel, "WEL", &P::WEL, &R::WEL, 11),
    StressList(kStdyWel, "STDYWEL", "Wells:", &P::STDYWEL, &R::STDYWEL, 5),
    PackageLabel(kStdyDrn, "Drains:"),
    PackageBox(kDrn, "DRN", &P::DRN, &R::DRN, 6),
    StressList(kStdyDrn, "STDYDRN", "Drains:", &P::STDYDRN, &R::STDYDRN, 1),
    PackageLabel(kStdyGhb, "General-Head Boundaries:"),
    PackageBox(kGhb, "GHB", &P::GHB, &R::GHB, 8),
    StressList(kStdyGhb, "STDYGHB", "General-Head Boundaries:", &P::STDYGHB, &R::STDYGHB, 3),
    PackageLabel(kStdyEvt, "Evapotranspiration:"),
    PackageBox(kEvt, "EVT", &P::EVT, &R::EVT, 7),
    StressList(kStdyEvt, "STDYEVT", "Evapotranspiration:", &P::STDYEVT, &R::STDYEVT, 2),
    DropDownRow(kEtOption, "NEVTOP", "Evapotranspiration option code:", nullptr, kEtOptionItems,
                &P::EtOption)
        .Stores(&R::NEVTOP)
        .FromOne()
        .Turn(15),
    GroupRow<P>(0, "Matrix Solution Method"),
    LabelRow<P>(0, "Strongly Implicit Procedure:"),
    RadioRow(kSip, "SIP", &P::Solver).StartsGroup().Stores(&R::Solver).Turn(12),
    LabelRow<P>(0, "Preconditioned-Conjugate Gradient:"),
    RadioRow<P>(kPcg, "PCG"),
    LabelRow<P>(0, "DE4 :"),
    RadioRow<P>(kDe4, "DE4"),
    LabelRow<P>(0, "Slice-Successive Overrelaxation:"),
    RadioRow<P>(kSor, "SOR"),
    GroupRow<P>(0, ""),
    CheckBoxRow(kTransportFlag, "TransportFlag", "Solute Transport ", &P::TransportFlag)
        .Stores(&R::TransportFlag)
        .Turn(17),
    LabelRow<P>(0, "TRAXO:"),
    RadioRow(kTrx, "TRX", &P::TransportMethod).StartsGroup().Turn(16),
    RadioRow<P>(kTrximp, "TRXIMP"),
};

// The solvers' buttons in the order of the sheet's solver pages.
const int kSolverButtons[] = {kSip, kPcg, kDe4, kSor};

// What a package's box enables: its stress list and the option list after it.
struct PackageRow {
  int checkBoxId;
  int stressId;
  int optionId;  // or 0
};
const PackageRow kPackageRows[] = {
    {kRch, kStdyRch, kRechargeOption},
    {kRiv, kStdyRiv, 0},
    {kWel, kStdyWel, 0},
    {kDrn, kStdyDrn, 0},
    {kGhb, kStdyGhb, 0},
    {kEvt, kStdyEvt, kEtOption},
};

// Null for an id that is not a package box; OnClicked uses this to tell the boxes from other
// controls.
const PackageRow* RowOf(int checkBoxId) {
  for (const PackageRow& row : kPackageRows)
    if (row.checkBoxId == checkBoxId) return &row;
  return nullptr;
}

}  // namespace

CPackagesPage::CPackagesPage() : PropertyPage(kPackagesPageCaption) {
  BuildFields<P>(Template(), kFields);
}

void CPackagesPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
  // The record's -1 for no transport is no button of the radio group, so it becomes 0, the first
  // one. That button is then already chosen when transport is switched on.
  TransportMethod = record.Transport == -1 ? 0 : record.Transport;
}

void CPackagesPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
  // The flag decides, whatever method the page still holds: flag 0 with method 0 stores -1, flag 1
  // with method 0 stores 0.
  record.Transport = TransportFlag ? TransportMethod : -1;
}

void CPackagesPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

bool CPackagesPage::OnInitDialog() {
  // Must come first: EnablePackage reads the boxes on the form, not the members, so they have to
  // be set up by then.
  PropertyPage::OnInitDialog();
  for (const PackageRow& row : kPackageRows) EnablePackage(row.checkBoxId);
  EnableControl(kTransportFlag, true);
  EnableControl(kTrx, TransportFlag != 0);
  EnableControl(kTrximp, false);
  return true;
}

// A package's stress list, and its option list, follow its box.
void CPackagesPage::EnablePackage(int checkBoxId) {
  const PackageRow* row = RowOf(checkBoxId);
  const qevtk::Control* box = GetControl(checkBoxId);
  if (!row || !box) return;
  // Any state other than Unchecked enables the lists.
  const bool checked = box->Check() != qevtk::Unchecked;
  // Only the list is switched here, since its label also names the box, which stays usable. The
  // option list has a label of its own, and EnableField switches both.
  EnableControl(row->stressId, checked);
  if (row->optionId) EnableField(*this, row->optionId, checked);
}

void CPackagesPage::OnClicked(int id) {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  // The button's place in kSolverButtons is the alternative passed on, so PCG selects 1. Outside a
  // CTabbedDialog the click changes no pages.
  for (int solver = 0; solver < 4; ++solver)
    if (id == kSolverButtons[solver] && sheet) sheet->SelectAlternative(SolverGroup, solver);
  if (RowOf(id)) EnablePackage(id);
  if (id == kTransportFlag) {
    // Reads the box because TransportFlag still holds the value from before the click.
    const bool checked = GetControl(id) && GetControl(id)->Check() != qevtk::Unchecked;
    EnableControl(kTrx, checked);
    EnableControl(kTrximp, false);
    if (sheet) sheet->SelectAlternative(TransportGroup, checked ? 0 : -1);
  }
}

}  // namespace qev

#include "project/editor/packages_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {
namespace {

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

const char* const kStressItems[] = {"Steady stress (0)", "Time variable stress (1)"};
const char* const kRechargeOptionItems[] = {"Recharge is to top layer only (1)",
                                            "Vert. distribution in IRCH (2)",
                                            "Recharge applied to highest cell (3)"};
const char* const kEtOptionItems[] = {"ET calculated only at top grid layer (1)",
                                      "Vertical distribution of ET specified from ET surface (2)"};

struct PackageRow {
  const char* label;
  const char* package;
  const char* stressName;
  int checkBoxId;
  int stressId;
  int optionId;  // the option list that follows the package, or 0
};

// In form order; the option lists stand after their package's row.
const PackageRow kPackageRows[] = {
    {"Recharge:", "RCH", "STDYRCH", kRch, kStdyRch, kRechargeOption},
    {"Rivers:", "RIV", "STDYRIV", kRiv, kStdyRiv, 0},
    {"Wells:", "WEL", "STDYWEL", kWel, kStdyWel, 0},
    {"Drains:", "DRN", "STDYDRN", kDrn, kStdyDrn, 0},
    {"General-Head Boundaries:", "GHB", "STDYGHB", kGhb, kStdyGhb, 0},
    {"Evapotranspiration:", "EVT", "STDYEVT", kEvt, kStdyEvt, kEtOption},
};

struct SolverButton {
  const char* label;
  const char* caption;
  int id;
};

const SolverButton kSolverButtons[] = {
    {"Strongly Implicit Procedure:", "SIP", kSip},
    {"Preconditioned-Conjugate Gradient:", "PCG", kPcg},
    {"DE4 :", "DE4", kDe4},
    {"Slice-Successive Overrelaxation:", "SOR", kSor},
};

const PackageRow* RowOf(int checkBoxId) {
  for (const PackageRow& row : kPackageRows)
    if (row.checkBoxId == checkBoxId) return &row;
  return nullptr;
}

}  // namespace

CPackagesPage::CPackagesPage() : PropertyPage(kPackagesPageCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(0, "Stress es Applied to AQUINOX Simulation");
  for (const PackageRow& row : kPackageRows) {
    form.Label(row.stressId + kFieldLabelIdOffset, row.label);
    form.CheckBox(row.checkBoxId, "", row.package);
    form.DropDown(row.stressId, row.stressName, row.label, ListItems(kStressItems))
        .LabelledBy(row.stressId + kFieldLabelIdOffset);
    if (row.optionId == kRechargeOption)
      AddLabelledDropDown(form, kRechargeOption, "NRCHOP", "Recharge option code:", "(NRCHOP)",
                          ListItems(kRechargeOptionItems));
    if (row.optionId == kEtOption)
      AddLabelledDropDown(form, kEtOption, "NEVTOP", "Evapotranspiration option code:", nullptr,
                          ListItems(kEtOptionItems));
  }
  form.Group(0, "Matrix Solution Method");
  for (const SolverButton& button : kSolverButtons) {
    form.Label(0, button.label);
    auto& radio = form.Radio(button.id, "", button.caption);
    if (button.id == kSip) radio.StartsGroup();
  }
  form.Group(0, "");
  form.CheckBox(kTransportFlag, "TransportFlag", "Solute Transport ");
  form.Label(0, "TRAXO:");
  form.Radio(kTrx, "", "TRX").StartsGroup();
  form.Radio(kTrximp, "", "TRXIMP");
}

void CPackagesPage::LoadFromRecord(const ProjectRecord& record) {
  RCH = record.RCH;
  RIV = record.RIV;
  WEL = record.WEL;
  DRN = record.DRN;
  GHB = record.GHB;
  EVT = record.EVT;
  STDYRCH = record.STDYRCH;
  STDYRIV = record.STDYRIV;
  STDYWEL = record.STDYWEL;
  STDYDRN = record.STDYDRN;
  STDYGHB = record.STDYGHB;
  STDYEVT = record.STDYEVT;
  RechargeOption = record.NRCHOP - 1;
  EtOption = record.NEVTOP - 1;
  Solver = record.Solver;
  TransportFlag = record.TransportFlag;
  TransportMethod = record.Transport == -1 ? 0 : record.Transport;
}

void CPackagesPage::StoreToRecord(ProjectRecord& record) const {
  record.RCH = RCH;
  record.RIV = RIV;
  record.WEL = WEL;
  record.DRN = DRN;
  record.GHB = GHB;
  record.EVT = EVT;
  record.STDYRCH = STDYRCH;
  record.STDYRIV = STDYRIV;
  record.STDYWEL = STDYWEL;
  record.STDYDRN = STDYDRN;
  record.STDYGHB = STDYGHB;
  record.STDYEVT = STDYEVT;
  record.NRCHOP = RechargeOption + 1;
  record.NEVTOP = EtOption + 1;
  record.Solver = Solver;
  record.TransportFlag = TransportFlag;
  record.Transport = TransportFlag ? TransportMethod : -1;
}

void CPackagesPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeListIndex(dx, kStdyDrn, STDYDRN);
  qevtk::ExchangeListIndex(dx, kStdyEvt, STDYEVT);
  qevtk::ExchangeListIndex(dx, kStdyGhb, STDYGHB);
  qevtk::ExchangeListIndex(dx, kStdyRiv, STDYRIV);
  qevtk::ExchangeListIndex(dx, kStdyWel, STDYWEL);
  qevtk::ExchangeCheck(dx, kDrn, DRN);
  qevtk::ExchangeCheck(dx, kEvt, EVT);
  qevtk::ExchangeCheck(dx, kGhb, GHB);
  qevtk::ExchangeCheck(dx, kRch, RCH);
  qevtk::ExchangeCheck(dx, kRiv, RIV);
  qevtk::ExchangeCheck(dx, kWel, WEL);
  qevtk::ExchangeRadio(dx, kSip, Solver);
  qevtk::ExchangeListIndex(dx, kStdyRch, STDYRCH);
  qevtk::ExchangeListIndex(dx, kRechargeOption, RechargeOption);
  qevtk::ExchangeListIndex(dx, kEtOption, EtOption);
  qevtk::ExchangeRadio(dx, kTrx, TransportMethod);
  qevtk::ExchangeCheck(dx, kTransportFlag, TransportFlag);
}

bool CPackagesPage::OnInitDialog() {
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
  const bool checked = box->Check() != qevtk::Unchecked;
  EnableControl(row->stressId, checked);
  if (row->optionId) EnableField(*this, row->optionId, checked);
}

void CPackagesPage::OnClicked(int id) {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  for (int solver = 0; solver < 4; ++solver)
    if (id == kSolverButtons[solver].id && sheet) sheet->SelectAlternative(SolverGroup, solver);
  if (RowOf(id)) EnablePackage(id);
  if (id == kTransportFlag) {
    const bool checked = GetControl(id) && GetControl(id)->Check() != qevtk::Unchecked;
    EnableControl(kTrx, checked);
    EnableControl(kTrximp, false);
    if (sheet) sheet->SelectAlternative(TransportGroup, checked ? 0 : -1);
  }
}

}  // namespace qev

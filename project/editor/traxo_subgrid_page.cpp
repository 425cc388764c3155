#include "project/editor/traxo_subgrid_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/help_text.h"
#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"
#include "project/editor/packages_page.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {
namespace {

enum : int {
  kIslay1 = 1000,
  kIslay2,
  kIsrow1,
  kIsrow2,
  kIscol1,
  kIscol2,
  kDecay,
  kDiffus,
  kIntrpl,
  kCnoflo,
  kIncrch,
  kIobsfl,
  kNodisp = 2000,
  kIncrchHelpButton,
};

const char* const kInterpolationItems[] = {"Linear interpolation (1)",
                                           "Bilinear interpolation (2)"};
const char* const kRechargeItems[] = {"Read new (0)", "Reuse (-1)"};
const char* const kObservationItems[] = {"Separate files (0)", "One file (1)"};

}  // namespace

CTRAXO_1::CTRAXO_1() : PropertyPage(kTransportSubgridPageCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(0, "TRAXO");
  AddLabelledEdit(form, kIslay1, "TRX_ISLAY1",
                  "No. of first Geologic Unit (GU) for transport:", "(ISLAY1)")
      .DigitsOnly();
  AddLabelledEdit(form, kIslay2, "TRX_ISLAY2",
                  "No. of last Geologic Unit for transport:", "(ISLAY2) [-1 = last GU]");
  AddLabelledEdit(form, kIsrow1, "TRX_ISROW1", "No. of first ROW for transport:", "(ISROW1)")
      .DigitsOnly();
  AddLabelledEdit(form, kIsrow2, "TRX_ISROW2",
                  "No. of last ROW for transport:", "(ISROW2) [-1 = last row]");
  AddLabelledEdit(form, kIscol1, "TRX_ISCOL1", "No. of first COLUMN for transport:", "(ISCOL1)")
      .DigitsOnly();
  AddLabelledEdit(form, kIscol2, "TRX_ISCOL2",
                  "No. of last COLUMN for transport:", "(ISCOL2) [-1 = last column]");
  form.CheckBox(kNodisp, "TRX_NODISP", "No dispersion");
  form.Label(0, "(NODISP)");
  AddLabelledEdit(form, kDecay, "TRX_DECAY", "First-order decay rate:", "(DECAY)");
  AddLabelledEdit(form, kDiffus, "TRX_DIFFUS",
                  "Effective molecular diffusion coefficient:", "(DIFFUS)");
  AddLabelledDropDown(form, kIntrpl, "TRX_INTRPL", "Interpolation scheme:", "(INTRPL)",
                      ListItems(kInterpolationItems));
  AddLabelledEdit(form, kCnoflo, "TRX_CNOFLO", "Concentration at inactive cells:", "(CNOFLO)");
  AddLabelledDropDown(form, kIncrch, "TRX_INCRCH",
                      "Read or reuse recharge concentration:", "(INCRCH)",
                      ListItems(kRechargeItems));
  form.Button(kIncrchHelpButton, "Help INCRCH", kHelpCaption);
  AddLabelledDropDown(form, kIobsfl, "TRX_IOBSFL",
                      "Save observation well data to file:", "(IOBSFL)",
                      ListItems(kObservationItems));
}

void CTRAXO_1::LoadFromRecord(const ProjectRecord& record) {
  TRX_CNOFLO = record.TRX_CNOFLO;
  TRX_DECAY = record.TRX_DECAY;
  TRX_DIFFUS = record.TRX_DIFFUS;
  TRX_INCRCH = record.TRX_INCRCH;
  TRX_INTRPL = record.TRX_INTRPL;
  TRX_IOBSFL = record.TRX_IOBSFL;
  TRX_ISLAY1 = record.TRX_ISLAY1;
  TRX_ISLAY2 = record.TRX_ISLAY2;
  TRX_ISROW1 = record.TRX_ISROW1;
  TRX_ISROW2 = record.TRX_ISROW2;
  TRX_ISCOL1 = record.TRX_ISCOL1;
  TRX_ISCOL2 = record.TRX_ISCOL2;
  TRX_NODISP = record.TRX_NODISP;
}

void CTRAXO_1::StoreToRecord(ProjectRecord& record) const {
  record.TRX_CNOFLO = TRX_CNOFLO;
  record.TRX_DECAY = TRX_DECAY;
  record.TRX_DIFFUS = TRX_DIFFUS;
  record.TRX_INCRCH = TRX_INCRCH;
  record.TRX_INTRPL = TRX_INTRPL;
  record.TRX_IOBSFL = TRX_IOBSFL;
  record.TRX_ISLAY1 = TRX_ISLAY1;
  record.TRX_ISLAY2 = TRX_ISLAY2;
  record.TRX_ISROW1 = TRX_ISROW1;
  record.TRX_ISROW2 = TRX_ISROW2;
  record.TRX_ISCOL1 = TRX_ISCOL1;
  record.TRX_ISCOL2 = TRX_ISCOL2;
  record.TRX_NODISP = TRX_NODISP;
}

void CTRAXO_1::DoDataExchange(qevtk::DataExchange& dx) {
  using qevtk::ExchangeListIndex;
  using qevtk::ExchangeText;
  ExchangeText(dx, kCnoflo, TRX_CNOFLO);
  ExchangeText(dx, kDecay, TRX_DECAY);
  ExchangeText(dx, kDiffus, TRX_DIFFUS);
  ExchangeListIndex(dx, kIncrch, TRX_INCRCH);
  ExchangeListIndex(dx, kIntrpl, TRX_INTRPL);
  ExchangeListIndex(dx, kIobsfl, TRX_IOBSFL);
  ExchangeText(dx, kIscol1, TRX_ISCOL1);
  ExchangeText(dx, kIscol2, TRX_ISCOL2);
  ExchangeText(dx, kIslay1, TRX_ISLAY1);
  ExchangeText(dx, kIslay2, TRX_ISLAY2);
  ExchangeText(dx, kIsrow1, TRX_ISROW1);
  ExchangeText(dx, kIsrow2, TRX_ISROW2);
  qevtk::ExchangeCheck(dx, kNodisp, TRX_NODISP);
}

// The first showing sets the fields while the window is made, so the
// enabling goes first there too.
bool CTRAXO_1::OnInitDialog() {
  EnableRecharge();
  return PropertyPage::OnInitDialog();
}

bool CTRAXO_1::OnSetActive() {
  EnableRecharge();
  return PropertyPage::OnSetActive();
}

// RCH as the Stresses/Solvers page was last left; the list keeps and stores
// its position while disabled.
void CTRAXO_1::EnableRecharge() {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  const auto* packages = sheet ? dynamic_cast<const CPackagesPage*>(sheet->PackagesPage) : nullptr;
  const bool recharge = packages && packages->RCH != 0;
  EnableField(*this, kIncrch, recharge);
  EnableControl(kIncrchHelpButton, recharge);
}

void CTRAXO_1::OnClicked(int id) {
  if (id == kIncrchHelpButton) ShowHelp(*this, kIncrchHelp);
}

}  // namespace qev

#include "project/editor/bas_page.h"

#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"

namespace qev {
namespace {

enum : int {
  kMiscGroup = 1300,
  kMatrixStorage,
  kInitialHeads,
  kHnoflo,
  kOption,
  kRewettingGroup,
  kWettingFlag,
  kHdry,
  kWetfct,
  kIwetit,
  kRewettingEquation
};

constexpr char kCaption[] = "Misc. Controls";
constexpr char kMiscGroupCaption[] = "Miscellaneous Controls for AQUINOX Simulation";
constexpr char kRewettingGroupCaption[] = "Controls for Rewetting Dry Cells in AQUINOX Simulation";
const char* const kMatrixStorageItems[] = {"BUFF, RHS occupy same space (0)",
                                           "BUFF, RHS occupy different space (1)"};
const char* const kInitialHeadsItems[] = {"Initial Heads are not kept (0)",
                                          "Initial Heads are kept (1)"};
const char* const kOptionItems[] = {"<None>",
                                    "CHTOCH - Calculate flow between adjacent constant Head cells"};
const char* const kWettingFlagItems[] = {"Wetting Capability Inactive (0)",
                                         "Wetting Capability Active (1)"};
const char* const kRewettingEquationItems[] = {"h = BOT + WETFCT (hh-BOT) (0)",
                                               "h = BOT + WETFCT (WETDRY) (1)"};

// The option texts of the two entries of the option list.
constexpr char kOptionNone[] = "FREE";
constexpr char kOptionChtoch[] = "FREE CHTOCH";
constexpr std::int32_t kNonePosition = 0;
constexpr std::int32_t kChtochPosition = 1;

}  // namespace

CBASPage::CBASPage() : PropertyPage(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kMiscGroup, kMiscGroupCaption);
  AddLabelledDropDown(form, kMatrixStorage, "IAPART", "Matrix Storage:", "(IAPART)",
                      ListItems(kMatrixStorageItems));
  AddLabelledDropDown(form, kInitialHeads, "ISTRT", "Keep Initial Heads:", "(ISTRT)",
                      ListItems(kInitialHeadsItems));
  AddLabelledEdit(form, kHnoflo, "HNOFLO", "Head Value for Inactive Cells:", "(HNOFLO)");
  AddLabelledDropDown(form, kOption, "OPTION", "Misc. Control OPTION:", nullptr,
                      ListItems(kOptionItems));
  form.Group(kRewettingGroup, kRewettingGroupCaption);
  AddLabelledDropDown(form, kWettingFlag, "IWDFLG", "Wetting Flag:", "(IWDFLG)",
                      ListItems(kWettingFlagItems));
  AddLabelledEdit(form, kHdry, "HDRY", "Head Assigned to Dry Cells:", "(HDRY)");
  AddLabelledEdit(form, kWetfct, "WETFCT", "Wetting Factor:", "(WETFCT)");
  AddLabelledEdit(form, kIwetit, "IWETIT", "Check for Wetting Cells:", "Iterations (IWETIT)")
      .DigitsOnly();
  AddLabelledDropDown(form, kRewettingEquation, "IHDWET",
                      "Equation for Rewetting Cells:", "(IHDWET)",
                      ListItems(kRewettingEquationItems));
}

void CBASPage::LoadFromRecord(const ProjectRecord& record) {
  // Only the exact text counts as no option; any other text is shown, and
  // stored, as CHTOCH.
  optionChoice = record.OPTION == kOptionNone ? kNonePosition : kChtochPosition;
  matrixStorageChoice = record.IAPART;
  initialHeadsChoice = record.ISTRT;
  HNOFLO = record.HNOFLO;
  HDRY = record.HDRY;
  wettingFlagChoice = record.IWDFLG;
  WETFCT = record.WETFCT;
  IWETIT = record.IWETIT;
  rewettingEquationChoice = record.IHDWET;
}

void CBASPage::StoreToRecord(ProjectRecord& record) const {
  if (optionChoice == kNonePosition) record.OPTION = kOptionNone;
  if (optionChoice == kChtochPosition) record.OPTION = kOptionChtoch;
  record.IAPART = matrixStorageChoice;
  record.ISTRT = initialHeadsChoice;
  record.HNOFLO = HNOFLO;
  record.HDRY = HDRY;
  record.IWDFLG = wettingFlagChoice;
  record.WETFCT = WETFCT;
  record.IWETIT = IWETIT;
  record.IHDWET = rewettingEquationChoice;
}

void CBASPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeListIndex(dx, kOption, optionChoice);
  qevtk::ExchangeListIndex(dx, kMatrixStorage, matrixStorageChoice);
  qevtk::ExchangeText(dx, kHnoflo, HNOFLO);
  qevtk::ExchangeListIndex(dx, kInitialHeads, initialHeadsChoice);
  qevtk::ExchangeText(dx, kHdry, HDRY);
  qevtk::ExchangeListIndex(dx, kRewettingEquation, rewettingEquationChoice);
  qevtk::ExchangeListIndex(dx, kWettingFlag, wettingFlagChoice);
  qevtk::ExchangeText(dx, kIwetit, IWETIT);
  qevtk::ExchangeText(dx, kWetfct, WETFCT);
}

bool CBASPage::OnInitDialog() {
  bool focus = PropertyPage::OnInitDialog();
  EnableRewettingFields(wettingFlagChoice != 0);
  return focus;
}

void CBASPage::OnSelectionChanged(int id) {
  if (id != kWettingFlag) return PropertyPage::OnSelectionChanged(id);
  const qevtk::Control* flag = GetControl(kWettingFlag);
  EnableRewettingFields(flag && flag->CurSel() != 0);
}

void CBASPage::EnableRewettingFields(bool enabled) {
  for (int id : {kHdry, kWetfct, kIwetit, kRewettingEquation}) EnableControl(id, enabled);
}

}  // namespace qev

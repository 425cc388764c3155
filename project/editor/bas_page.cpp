/*
 * Builds the page from one table of field rows that also drives loading, storing and the exchange
 * with the controls, so a field is described in one place. The option is the exception: the record
 * keeps it as text, and loading and storing translate it to and from a list position. The fields
 * for rewetting are enabled or disabled by the wetting flag, when the page opens and whenever the
 * flag's selection changes.
 */
#include "project/editor/bas_page.h"

#include "project/editor/page_fields.h"

namespace qev {
namespace {

// The ids run on from 1300 in the order of the rows, so kRewettingEquation is 1310. Inserting an
// entry shifts the ids behind it.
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
// The chosen position itself is stored in the record, so the order of the entries must match the
// numbers in their texts. The same holds for the other lists except the option list.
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
// These positions must match the order of kOptionItems.
constexpr std::int32_t kNonePosition = 0;
constexpr std::int32_t kChtochPosition = 1;

using P = CBASPage;
using R = ProjectRecord;

// The option is stored as a text, by LoadFromRecord and StoreToRecord.
const PageField<P> kFields[] = {
    GroupRow<P>(kMiscGroup, "Miscellaneous Controls for AQUINOX Simulation"),
    DropDownRow(kMatrixStorage, "IAPART", "Matrix Storage:", "(IAPART)", kMatrixStorageItems,
                &P::matrixStorageChoice)
        .Stores(&R::IAPART)
        .Turn(2),
    DropDownRow(kInitialHeads, "ISTRT", "Keep Initial Heads:", "(ISTRT)", kInitialHeadsItems,
                &P::initialHeadsChoice)
        .Stores(&R::ISTRT)
        .Turn(4),
    EditRow(kHnoflo, "HNOFLO", "Head Value for Inactive Cells:", "(HNOFLO)", &P::HNOFLO)
        .Stores(&R::HNOFLO)
        .Turn(3),
    DropDownRow(kOption, "OPTION", "Misc. Control OPTION:", nullptr, kOptionItems, &P::optionChoice)
        .Turn(1),
    GroupRow<P>(kRewettingGroup, "Controls for Rewetting Dry Cells in AQUINOX Simulation"),
    DropDownRow(kWettingFlag, "IWDFLG", "Wetting Flag:", "(IWDFLG)", kWettingFlagItems,
                &P::wettingFlagChoice)
        .Stores(&R::IWDFLG)
        .Turn(7),
    EditRow(kHdry, "HDRY", "Head Assigned to Dry Cells:", "(HDRY)", &P::HDRY)
        .Stores(&R::HDRY)
        .Turn(5),
    EditRow(kWetfct, "WETFCT", "Wetting Factor:", "(WETFCT)", &P::WETFCT)
        .Stores(&R::WETFCT)
        .Turn(9),
    EditRow(kIwetit, "IWETIT", "Check for Wetting Cells:", "Iterations (IWETIT)", &P::IWETIT)
        .DigitsOnly()
        .Stores(&R::IWETIT)
        .Turn(8),
    DropDownRow(kRewettingEquation, "IHDWET", "Equation for Rewetting Cells:", "(IHDWET)",
                kRewettingEquationItems, &P::rewettingEquationChoice)
        .Stores(&R::IHDWET)
        .Turn(6),
};

}  // namespace

CBASPage::CBASPage() : PropertyPage(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CBASPage::LoadFromRecord(const ProjectRecord& record) {
  // Only the exact text counts as no option; any other text is shown, and
  // stored, as CHTOCH.
  optionChoice = record.OPTION == kOptionNone ? kNonePosition : kChtochPosition;
  LoadFields<P>(*this, record, kFields);
}

// A choice of -1, as after construction, matches neither position and leaves the record's option
// text as it was.
void CBASPage::StoreToRecord(ProjectRecord& record) const {
  if (optionChoice == kNonePosition) record.OPTION = kOptionNone;
  if (optionChoice == kChtochPosition) record.OPTION = kOptionChtoch;
  StoreFields<P>(*this, record, kFields);
}

// Fields are exchanged by their Turn numbers, not by row: the option comes first and WETFCT last.
// A field that fails keeps those after it from being read.
void CBASPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

bool CBASPage::OnInitDialog() {
  bool focus = PropertyPage::OnInitDialog();
  // Only 0 disables the fields. A choice of -1, the value before a record is loaded, leaves them
  // enabled.
  EnableRewettingFields(wettingFlagChoice != 0);
  return focus;
}

void CBASPage::OnSelectionChanged(int id) {
  if (id != kWettingFlag) return PropertyPage::OnSelectionChanged(id);
  // Asks the control for its position, since the member need not hold the new selection until the
  // next exchange. If there is no such control, the fields are disabled.
  const qevtk::Control* flag = GetControl(kWettingFlag);
  EnableRewettingFields(flag && flag->CurSel() != 0);
}

// Changes only whether the fields can be edited. Their values are kept, and StoreToRecord still
// writes them.
void CBASPage::EnableRewettingFields(bool enabled) {
  for (int id : {kHdry, kWetfct, kIwetit, kRewettingEquation}) EnableControl(id, enabled);
}

}  // namespace qev

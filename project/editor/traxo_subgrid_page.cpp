/*
 * Describes the transport subgrid page in one table, kFields, which ties a control to a page
 * member and a record field. Construction, loading, storing and the exchange with the controls go
 * through that same table, so a new value is added there and not in four methods. The recharge row
 * also depends on the packages page, and its enabling is worked out again when the page is shown.
 */
#include "project/editor/traxo_subgrid_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/help_text.h"
#include "project/editor/labelled_field.h"
#include "project/editor/packages_page.h"
#include "project/editor/page_fields.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {
namespace {

// Control ids, which have to differ within the page because clicks and enabling find a control by
// its id. They are counted up from 1000 and 2000, so kIobsfl is 1011 and kIncrchHelpButton is
// 2001.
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

// The page and the record hold the position in the list, not the number in parentheses: "Bilinear
// interpolation (2)" is stored as 1. Reordering the items would change the meaning of values
// already stored.
const char* const kInterpolationItems[] = {"Linear interpolation (1)",
                                           "Bilinear interpolation (2)"};
// "Reuse (-1)" is position 1, whereas a member value of -1 matches no item.
const char* const kRechargeItems[] = {"Read new (0)", "Reuse (-1)"};
const char* const kObservationItems[] = {"Separate files (0)", "One file (1)"};

using P = CTRAXO_1;
using R = ProjectRecord;

// Rows appear on the page in table order, while the Turn numbers follow an order of their own, 1
// to 13 with no repeats. The first layer, row and column take digits only; the last ones do
// without that limit because -1 is a valid entry for them. The group, label and button rows carry
// no value and so have no Stores.
const PageField<P> kFields[] = {
    GroupRow<P>(0, "TRAXO"),
    EditRow(kIslay1, "TRX_ISLAY1", "No. of first Geologic Unit (GU) for transport:", "(ISLAY1)",
            &P::TRX_ISLAY1)
        .DigitsOnly()
        .Stores(&R::TRX_ISLAY1)
        .Turn(9),
    EditRow(kIslay2, "TRX_ISLAY2",
            "No. of last Geologic Unit for transport:", "(ISLAY2) [-1 = last GU]", &P::TRX_ISLAY2)
        .Stores(&R::TRX_ISLAY2)
        .Turn(10),
    EditRow(kIsrow1, "TRX_ISROW1", "No. of first ROW for transport:", "(ISROW1)", &P::TRX_ISROW1)
        .DigitsOnly()
        .Stores(&R::TRX_ISROW1)
        .Turn(11),
    EditRow(kIsrow2, "TRX_ISROW2", "No. of last ROW for transport:", "(ISROW2) [-1 = last row]",
            &P::TRX_ISROW2)
        .Stores(&R::TRX_ISROW2)
        .Turn(12),
    EditRow(kIscol1, "TRX_ISCOL1", "No. of first COLUMN for transport:", "(ISCOL1)", &P::TRX_ISCOL1)
        .DigitsOnly()
        .Stores(&R::TRX_ISCOL1)
        .Turn(7),
    EditRow(kIscol2, "TRX_ISCOL2",
            "No. of last COLUMN for transport:", "(ISCOL2) [-1 = last column]", &P::TRX_ISCOL2)
        .Stores(&R::TRX_ISCOL2)
        .Turn(8),
    CheckBoxRow(kNodisp, "TRX_NODISP", "No dispersion", &P::TRX_NODISP)
        .Stores(&R::TRX_NODISP)
        .Turn(13),
    LabelRow<P>(0, "(NODISP)"),
    EditRow(kDecay, "TRX_DECAY", "First-order decay rate:", "(DECAY)", &P::TRX_DECAY)
        .Stores(&R::TRX_DECAY)
        .Turn(2),
    EditRow(kDiffus, "TRX_DIFFUS", "Effective molecular diffusion coefficient:", "(DIFFUS)",
            &P::TRX_DIFFUS)
        .Stores(&R::TRX_DIFFUS)
        .Turn(3),
    DropDownRow(kIntrpl, "TRX_INTRPL", "Interpolation scheme:", "(INTRPL)", kInterpolationItems,
                &P::TRX_INTRPL)
        .Stores(&R::TRX_INTRPL)
        .Turn(5),
    EditRow(kCnoflo, "TRX_CNOFLO", "Concentration at inactive cells:", "(CNOFLO)", &P::TRX_CNOFLO)
        .Stores(&R::TRX_CNOFLO)
        .Turn(1),
    DropDownRow(kIncrch, "TRX_INCRCH", "Read or reuse recharge concentration:", "(INCRCH)",
                kRechargeItems, &P::TRX_INCRCH)
        .Stores(&R::TRX_INCRCH)
        .Turn(4),
    ButtonRow<P>(kIncrchHelpButton, "Help INCRCH", kHelpCaption),
    DropDownRow(kIobsfl, "TRX_IOBSFL", "Save observation well data to file:", "(IOBSFL)",
                kObservationItems, &P::TRX_IOBSFL)
        .Stores(&R::TRX_IOBSFL)
        .Turn(6),
};

}  // namespace

// Only the controls are described here; the members keep their initial values until
// LoadFromRecord.
CTRAXO_1::CTRAXO_1() : PropertyPage(kTransportSubgridPageCaption) {
  BuildFields<P>(Template(), kFields);
}

void CTRAXO_1::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

// Uses the table LoadFromRecord uses, so a value goes back to the record field it came from.
void CTRAXO_1::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CTRAXO_1::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

// The first showing sets the fields while the window is made, so the
// enabling goes first there too.
bool CTRAXO_1::OnInitDialog() {
  EnableRecharge();
  return PropertyPage::OnInitDialog();
}

// RCH may have changed on the other page since the last showing, so the enabling is repeated
// before the base class activates the page.
bool CTRAXO_1::OnSetActive() {
  EnableRecharge();
  return PropertyPage::OnSetActive();
}

// RCH as the Stresses/Solvers page was last left; the list keeps and stores
// its position while disabled.
void CTRAXO_1::EnableRecharge() {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  // Without a CTabbedDialog around the page, or without a packages page in it, the pointer is null
  // and recharge counts as off.
  const auto* packages = sheet ? dynamic_cast<const CPackagesPage*>(sheet->PackagesPage) : nullptr;
  // Reads the other page's member and not the record, so a tick not yet accepted with OK already
  // counts.
  const bool recharge = packages && packages->RCH != 0;
  EnableField(*this, kIncrch, recharge);
  EnableControl(kIncrchHelpButton, recharge);
}

void CTRAXO_1::OnClicked(int id) {
  // Clicks from other controls need no action here.
  if (id == kIncrchHelpButton) ShowHelp(*this, kIncrchHelp);
}

}  // namespace qev

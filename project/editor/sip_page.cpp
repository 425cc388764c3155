/*
 * Edits one solver's parameters through a single table of field rows. Each row ties a control to a
 * page member and, through Stores, to a record member. The constructor builds the dialog template
 * from the table, and loading, storing and the window exchange all go through the same table, so
 * the four cannot disagree about which fields exist.
 */
#include "project/editor/sip_page.h"

#include "project/editor/page_fields.h"

namespace qev {
namespace {

enum : int { kGroup = 1400, kMxiter, kNparm, kAccl, kHclose, kIpcalc, kWseed, kIprsip };

constexpr char kCaption[] = "SIP";
// The position in the list is the number stored in the record, so the entries must keep the order
// of the codes in brackets.
const char* const kIpcalcItems[] = {"Given by the user (0)", "Calculated internaly (1)"};
using P = CSIPPage;
using R = ProjectRecord;

// Rows stand in screen order, while Turn gives the exchange order: the drop-down has turn 1 and
// SIP_WSEED turn 7.
const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "Strongly Implicit Procedure Package"),
    EditRow(kMxiter, "SIP_MXITER", "Max number of iterations:", "(MXITER)", &P::MXITER)
        .DigitsOnly()
        .Stores(&R::SIP_MXITER)
        .Turn(3),
    EditRow(kNparm, "SIP_NPARM", "Number of iteration params:", "(NPARM)", &P::NPARM)
        .DigitsOnly()
        .Stores(&R::SIP_NPARM)
        .Turn(4),
    EditRow(kAccl, "SIP_ACCL", "Acceleration parameter:", "(ACCL)", &P::ACCL)
        .Stores(&R::SIP_ACCL)
        .Turn(5),
    EditRow(kHclose, "SIP_HCLOSE", "Convergence criterion:", "(HCLOSESIP)", &P::HCLOSE)
        .Stores(&R::SIP_HCLOSE)
        .Turn(6),
    DropDownRow(kIpcalc, "SIP_IPCALC", "Iteration seed calculation:", "(IPCALC)", kIpcalcItems,
                &P::IPCALCChoice)
        .Stores(&R::SIP_IPCALC)
        .Turn(1),
    EditRow(kWseed, "SIP_WSEED", "Iteration parameters seed:", "(WSEED)", &P::WSEED)
        .Stores(&R::SIP_WSEED)
        .Turn(7),
    EditRow(kIprsip, "SIP_IPRSIP", "Printout interval:", "(IPRSIP)", &P::IPRSIP)
        .DigitsOnly()
        .Stores(&R::SIP_IPRSIP)
        .Turn(2),
};

}  // namespace

CSIPPage::CSIPPage() : PropertyPage(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CSIPPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

void CSIPPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CSIPPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

}  // namespace qev

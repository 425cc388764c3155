#include "project/editor/de4_page.h"

#include "project/editor/page_fields.h"

namespace qev {
namespace {

enum : int { kGroup = 1600, kItmx, kMxup, kMxlow, kMxbw, kIfreq, kMutd4, kAccl, kHclose, kIprd4 };

constexpr char kCaption[] = "DE4";
const char* const kIfreqItems[] = {
    "Flow equations are linear (1)",
    ("Flow equations are linear but coefficients of simulated head may change at the beginning "
     "of stress period (2)"),
    "Nonlinear flow equations (3)"};
const char* const kMutd4Items[] = {"Number of iterations printed & maximum head change (0)",
                                   "Number of iterations printed (1)",
                                   "No information printed (2)"};
using P = CDE4Page;
using R = ProjectRecord;

const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "DE4 Package"),
    EditRow(kItmx, "DE4_ITMX", "Maximum number of iterations:", "(ITMX)", &P::ITMX)
        .DigitsOnly()
        .Stores(&R::DE4_ITMX)
        .Turn(5),
    EditRow(kMxup, "DE4_MXUP", "Max. number of equations in upper part:", "(MXUP)", &P::MXUP)
        .DigitsOnly()
        .Stores(&R::DE4_MXUP)
        .Turn(9),
    EditRow(kMxlow, "DE4_MXLOW", "Max. number of equations in lower part:", "(MXLOW)", &P::MXLOW)
        .DigitsOnly()
        .Stores(&R::DE4_MXLOW)
        .Turn(8),
    EditRow(kMxbw, "DE4_MXBW", "Maximum bandwidth:", "(MXBW)", &P::MXBW)
        .DigitsOnly()
        .Stores(&R::DE4_MXBW)
        .Turn(7),
    // The frequency list numbers its entries from 1.
    DropDownRow(kIfreq, "DE4_IFREQ", "Frequency of change in coefficient matrix:", "(IFREQ)",
                kIfreqItems, &P::IFREQChoice)
        .Stores(&R::DE4_IFREQ)
        .FromOne()
        .Turn(3),
    DropDownRow(kMutd4, "DE4_MUTD4", "Printing at convergence:", "(MUTD4)", kMutd4Items,
                &P::MUTD4Choice)
        .Stores(&R::DE4_MUTD4)
        .Turn(6),
    EditRow(kAccl, "DE4_ACCL", "Acceleration parameter:", "(ACCL)", &P::ACCL)
        .Stores(&R::DE4_ACCL)
        .Turn(1),
    EditRow(kHclose, "DE4_HCLOSE", "Convergence criteria for head:", "(HCLOSE)", &P::HCLOSE)
        .Stores(&R::DE4_HCLOSE)
        .Turn(2),
    EditRow(kIprd4, "DE4_IPRD4",
            "Time step interval when printing out convergence information:", "(IPRD4)", &P::IPRD4)
        .DigitsOnly()
        .Stores(&R::DE4_IPRD4)
        .Turn(4),
};

}  // namespace

CDE4Page::CDE4Page() : PropertyPage(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CDE4Page::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

void CDE4Page::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CDE4Page::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

}  // namespace qev

/*
 * Describes one solver tab as a table of rows and passes that table to the shared field functions
 * for building, loading, storing and exchanging. A parameter added to the table therefore takes
 * part in all four without changes to the methods below.
 */
#include "project/editor/sor_page.h"

#include "project/editor/page_fields.h"

namespace qev {
namespace {

enum : int { kGroup = 1700, kMxiter, kAccl, kHclose, kIprsor };

constexpr char kCaption[] = "SOR";
using P = CSORPage;
using R = ProjectRecord;

// The exchange follows Turn, not the row order: SOR_IPRSOR, the bottom row, goes first, then
// SOR_MXITER, SOR_ACCL and SOR_HCLOSE.
const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "Slice-Successive Overrelaxation Package"),
    EditRow(kMxiter, "SOR_MXITER", "Max number of iterations:", "(MXITER)", &P::MXITER)
        .DigitsOnly()
        .Stores(&R::SOR_MXITER)
        .Turn(2),
    EditRow(kAccl, "SOR_ACCL", "Acceleration parameter:", "(ACCL)", &P::ACCL)
        .Stores(&R::SOR_ACCL)
        .Turn(3),
    EditRow(kHclose, "SOR_HCLOSE", "Convergence criterion:", "(HCLOSE)", &P::HCLOSE)
        .Stores(&R::SOR_HCLOSE)
        .Turn(4),
    EditRow(kIprsor, "SOR_IPRSOR", "Printout interval:", "(IPRSOR)", &P::IPRSOR)
        .DigitsOnly()
        .Stores(&R::SOR_IPRSOR)
        .Turn(1),
};

}  // namespace

CSORPage::CSORPage() : PropertyPage(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CSORPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

void CSORPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CSORPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

}  // namespace qev

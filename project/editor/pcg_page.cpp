#include "project/editor/pcg_page.h"

#include "project/editor/page_fields.h"

namespace qev {
namespace {

enum : int {
  kGroup = 1500,
  kMxiter,
  kIter1,
  kNpcond,
  kHclose,
  kRclose,
  kRelax,
  kNbpol,
  kIprpcg,
  kMutpcg,
  kIpcgcd
};

constexpr char kCaption[] = "PCG";
const char* const kNpcondItems[] = {"Modified incomplete Cholesky (1)", "Polynomial (2)"};
const char* const kNbpolItems[] = {"Calculated (1)", "Two (2)"};
const char* const kMutpcgItems[] = {"Solver information (0)", "Iteration only (1)",
                                    "Suppress printing (2)"};
const char* const kIpcgcdItems[] = {"No (0)", "Yes (1)"};
using P = CPCGPage;
using R = ProjectRecord;

// NPCOND's and NBPOL's lists number their entries from 1.
const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "Preconditional Conjugate Gradient Package"),
    EditRow(kMxiter, "PCG_MXITER", "Max number of outer iterations:", "(MXITER)", &P::MXITER)
        .DigitsOnly()
        .Stores(&R::PCG_MXITER)
        .Turn(6),
    EditRow(kIter1, "PCG_ITER1", "Max number of inner iterations:", "(ITER1)", &P::ITER1)
        .DigitsOnly()
        .Stores(&R::PCG_ITER1)
        .Turn(4),
    DropDownRow(kNpcond, "PCG_NPCOND", "Matrix preconditioning method:", "(NPCOND)", kNpcondItems,
                &P::NPCONDChoice)
        .Stores(&R::PCG_NPCOND)
        .FromOne()
        .Turn(8),
    EditRow(kHclose, "PCG_HCLOSE", "Max. abs. change in head:", "(HCLOSE)", &P::HCLOSE)
        .Stores(&R::PCG_HCLOSE)
        .Turn(1),
    EditRow(kRclose, "PCG_RCLOSE", "Max. abs. change in residual:", "(RCLOSE)", &P::RCLOSE)
        .Stores(&R::PCG_RCLOSE)
        .Turn(9),
    EditRow(kRelax, "PCG_RELAX", "Relaxation parameter:", "(RELAX)", &P::RELAX)
        .Stores(&R::PCG_RELAX)
        .Turn(10),
    DropDownRow(kNbpol, "PCG_NBPOL", "Upper bound of the max. eigenvalue:", "(NBPOL)", kNbpolItems,
                &P::NBPOLChoice)
        .Stores(&R::PCG_NBPOL)
        .FromOne()
        .Turn(7),
    EditRow(kIprpcg, "PCG_IPRPCG", "Printout interval:", "(IPRPCG)", &P::IPRPCG)
        .DigitsOnly()
        .Stores(&R::PCG_IPRPCG)
        .Turn(3),
    DropDownRow(kMutpcg, "PCG_MUTPCG", "Printing control:", "(MUTPCG)", kMutpcgItems,
                &P::MUTPCGChoice)
        .Stores(&R::PCG_MUTPCG)
        .Turn(5),
    DropDownRow(kIpcgcd, "PCG_IPCGCD", "Cholesky decomp. used for multiple calls:", "(IPCGCD)",
                kIpcgcdItems, &P::IPCGCDChoice)
        .Stores(&R::PCG_IPCGCD)
        .Turn(2),
};

}  // namespace

CPCGPage::CPCGPage() : PropertyPage(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CPCGPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

void CPCGPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CPCGPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

}  // namespace qev

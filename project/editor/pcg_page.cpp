#include "project/editor/pcg_page.h"

#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"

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
constexpr char kGroupCaption[] = "Preconditional Conjugate Gradient Package";
const char* const kNpcondItems[] = {"Modified incomplete Cholesky (1)", "Polynomial (2)"};
const char* const kNbpolItems[] = {"Calculated (1)", "Two (2)"};
const char* const kMutpcgItems[] = {"Solver information (0)", "Iteration only (1)",
                                    "Suppress printing (2)"};
const char* const kIpcgcdItems[] = {"No (0)", "Yes (1)"};

// These two lists number their entries from 1.
constexpr std::int32_t kFirstNumber = 1;

}  // namespace

CPCGPage::CPCGPage() : PropertyPage(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kGroup, kGroupCaption);
  AddLabelledEdit(form, kMxiter, "PCG_MXITER", "Max number of outer iterations:", "(MXITER)")
      .DigitsOnly();
  AddLabelledEdit(form, kIter1, "PCG_ITER1", "Max number of inner iterations:", "(ITER1)")
      .DigitsOnly();
  AddLabelledDropDown(form, kNpcond, "PCG_NPCOND", "Matrix preconditioning method:", "(NPCOND)",
                      ListItems(kNpcondItems));
  AddLabelledEdit(form, kHclose, "PCG_HCLOSE", "Max. abs. change in head:", "(HCLOSE)");
  AddLabelledEdit(form, kRclose, "PCG_RCLOSE", "Max. abs. change in residual:", "(RCLOSE)");
  AddLabelledEdit(form, kRelax, "PCG_RELAX", "Relaxation parameter:", "(RELAX)");
  AddLabelledDropDown(form, kNbpol, "PCG_NBPOL", "Upper bound of the max. eigenvalue:", "(NBPOL)",
                      ListItems(kNbpolItems));
  AddLabelledEdit(form, kIprpcg, "PCG_IPRPCG", "Printout interval:", "(IPRPCG)").DigitsOnly();
  AddLabelledDropDown(form, kMutpcg, "PCG_MUTPCG", "Printing control:", "(MUTPCG)",
                      ListItems(kMutpcgItems));
  AddLabelledDropDown(form, kIpcgcd, "PCG_IPCGCD",
                      "Cholesky decomp. used for multiple calls:", "(IPCGCD)",
                      ListItems(kIpcgcdItems));
}

void CPCGPage::LoadFromRecord(const ProjectRecord& record) {
  MXITER = record.PCG_MXITER;
  ITER1 = record.PCG_ITER1;
  NPCONDChoice = record.PCG_NPCOND - kFirstNumber;
  HCLOSE = record.PCG_HCLOSE;
  RCLOSE = record.PCG_RCLOSE;
  RELAX = record.PCG_RELAX;
  NBPOLChoice = record.PCG_NBPOL - kFirstNumber;
  IPRPCG = record.PCG_IPRPCG;
  MUTPCGChoice = record.PCG_MUTPCG;
  IPCGCDChoice = record.PCG_IPCGCD;
}

void CPCGPage::StoreToRecord(ProjectRecord& record) const {
  record.PCG_MXITER = MXITER;
  record.PCG_ITER1 = ITER1;
  record.PCG_NPCOND = NPCONDChoice + kFirstNumber;
  record.PCG_HCLOSE = HCLOSE;
  record.PCG_RCLOSE = RCLOSE;
  record.PCG_RELAX = RELAX;
  record.PCG_NBPOL = NBPOLChoice + kFirstNumber;
  record.PCG_IPRPCG = IPRPCG;
  record.PCG_MUTPCG = MUTPCGChoice;
  record.PCG_IPCGCD = IPCGCDChoice;
}

void CPCGPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeText(dx, kHclose, HCLOSE);
  qevtk::ExchangeListIndex(dx, kIpcgcd, IPCGCDChoice);
  qevtk::ExchangeText(dx, kIprpcg, IPRPCG);
  qevtk::ExchangeText(dx, kIter1, ITER1);
  qevtk::ExchangeListIndex(dx, kMutpcg, MUTPCGChoice);
  qevtk::ExchangeText(dx, kMxiter, MXITER);
  qevtk::ExchangeListIndex(dx, kNbpol, NBPOLChoice);
  qevtk::ExchangeListIndex(dx, kNpcond, NPCONDChoice);
  qevtk::ExchangeText(dx, kRclose, RCLOSE);
  qevtk::ExchangeText(dx, kRelax, RELAX);
}

}  // namespace qev

#include "project/editor/fil_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/packages_page.h"
#include "project/editor/page_fields.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {
namespace {

enum : int {
  kFileName = 1000,
  kHdFlag,
  kDnFlag,
  kCbFile = 2000,
  kCompactBud,
  kIbcfcb,
  kIrchcb,
  kIdrncb,
  kIghbcb,
  kIrivcb,
  kIwelcb,
  kIevtcb,
};

const char* const kExportItems[] = {"None", "Formatted text file", "Binary file"};
using P = CFILPage;
using R = ProjectRecord;

const PageField<P> kFields[] = {
    GroupRow<P>(0, "Output Files Control"),
    EditRow(kFileName, "FileName", "Root name for AQUINOX Simulation files:", nullptr, &P::FileName)
        .Stores(&R::FileName)
        .Turn(1),
    GroupRow<P>(0, "External Files for Head/Drawdown Solution"),
    DropDownRow(kHdFlag, "HDFLAG", "Export Head data:", nullptr, kExportItems, &P::HDFLAG)
        .Stores(&R::HDFLAG)
        .Turn(11),
    DropDownRow(kDnFlag, "DNFLAG", "Export Drawdown data:", nullptr, kExportItems, &P::DNFLAG)
        .Stores(&R::DNFLAG)
        .Turn(10),
    GroupRow<P>(0, "External Files for Cell-by-Cell Flows"),
    CheckBoxRow(kCbFile, "CBFILE", "Gather all cell-by-cell binary output into one file",
                &P::CBFILE)
        .Stores(&R::CBFILE)
        .Turn(9),
    CheckBoxRow(kCompactBud, "COMPACTBUD", "Save cell-by-cell Budget files in compact format",
                &P::COMPACTBUD)
        .Stores(&R::COMPACTBUD)
        .Turn(12),
    LabelledCheckBoxRow(kIbcfcb, "IBCFCB", "Export BCF cell-by-cell flows:", "(IBCFCB)", &P::IBCFCB)
        .Stores(&R::IBCFCB)
        .Turn(8),
    LabelledCheckBoxRow(kIrchcb, "IRCHCB", "Export RCH cell-by-cell flows:", "(IRCHCB)", &P::IRCHCB)
        .Stores(&R::IRCHCB)
        .Turn(5),
    LabelledCheckBoxRow(kIdrncb, "IDRNCB", "Export DRN cell-by-cell flows:", "(IDRNCB)", &P::IDRNCB)
        .Stores(&R::IDRNCB)
        .Turn(2),
    LabelledCheckBoxRow(kIghbcb, "IGHBCB", "Export GHB cell-by-cell flows:", "(IGHBCB)", &P::IGHBCB)
        .Stores(&R::IGHBCB)
        .Turn(4),
    LabelledCheckBoxRow(kIrivcb, "IRIVCB", "Export RIV cell-by-cell flows:", "(IRIVCB)", &P::IRIVCB)
        .Stores(&R::IRIVCB)
        .Turn(6),
    LabelledCheckBoxRow(kIwelcb, "IWELCB", "Export WEL cell-by-cell flows:", "(IWELCB)", &P::IWELCB)
        .Stores(&R::IWELCB)
        .Turn(7),
    LabelledCheckBoxRow(kIevtcb, "IEVTCB", "Export EVT cell-by-cell flows:", "(IEVTCB)", &P::IEVTCB)
        .Stores(&R::IEVTCB)
        .Turn(3),
};

// The flow boxes that stand for a package, and the package.
struct PackageBox {
  int id;
  std::int32_t CPackagesPage::*package;
};
const PackageBox kPackageBoxes[] = {
    {kIrchcb, &CPackagesPage::RCH}, {kIdrncb, &CPackagesPage::DRN}, {kIghbcb, &CPackagesPage::GHB},
    {kIrivcb, &CPackagesPage::RIV}, {kIwelcb, &CPackagesPage::WEL}, {kIevtcb, &CPackagesPage::EVT},
};

}  // namespace

CFILPage::CFILPage() : PropertyPage(kFilesPageCaption) {
  BuildFields<P>(Template(), kFields);
}

void CFILPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

void CFILPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CFILPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
  EnableFromPackages();
}

// The packages as the Stresses/Solvers page was last left; a disabled box
// keeps its check mark and is stored with it.
void CFILPage::EnableFromPackages() {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  const auto* packages = sheet ? dynamic_cast<const CPackagesPage*>(sheet->PackagesPage) : nullptr;
  for (const PackageBox& box : kPackageBoxes)
    EnableField(*this, box.id, packages && packages->*box.package != 0);
}

}  // namespace qev

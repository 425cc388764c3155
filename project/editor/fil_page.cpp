#include "project/editor/fil_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"
#include "project/editor/packages_page.h"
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

struct FlowBox {
  const char* label;
  const char* caption;
  const char* name;
  int id;
  std::int32_t CPackagesPage::*package;  // null: always enabled
};

// In form order.
const FlowBox kFlowBoxes[] = {
    {"Export BCF cell-by-cell flows:", "(IBCFCB)", "IBCFCB", kIbcfcb, nullptr},
    {"Export RCH cell-by-cell flows:", "(IRCHCB)", "IRCHCB", kIrchcb, &CPackagesPage::RCH},
    {"Export DRN cell-by-cell flows:", "(IDRNCB)", "IDRNCB", kIdrncb, &CPackagesPage::DRN},
    {"Export GHB cell-by-cell flows:", "(IGHBCB)", "IGHBCB", kIghbcb, &CPackagesPage::GHB},
    {"Export RIV cell-by-cell flows:", "(IRIVCB)", "IRIVCB", kIrivcb, &CPackagesPage::RIV},
    {"Export WEL cell-by-cell flows:", "(IWELCB)", "IWELCB", kIwelcb, &CPackagesPage::WEL},
    {"Export EVT cell-by-cell flows:", "(IEVTCB)", "IEVTCB", kIevtcb, &CPackagesPage::EVT},
};

}  // namespace

CFILPage::CFILPage() : PropertyPage(kFilesPageCaption) {
  qevtk::FormTemplate& form = Template();
  const std::vector<std::string> exportItems = ListItems(kExportItems);
  form.Group(0, "Output Files Control");
  AddLabelledEdit(form, kFileName, "FileName", "Root name for AQUINOX Simulation files:", nullptr);
  form.Group(0, "External Files for Head/Drawdown Solution");
  AddLabelledDropDown(form, kHdFlag, "HDFLAG", "Export Head data:", nullptr, exportItems);
  AddLabelledDropDown(form, kDnFlag, "DNFLAG", "Export Drawdown data:", nullptr, exportItems);
  form.Group(0, "External Files for Cell-by-Cell Flows");
  form.CheckBox(kCbFile, "CBFILE", "Gather all cell-by-cell binary output into one file");
  form.CheckBox(kCompactBud, "COMPACTBUD", "Save cell-by-cell Budget files in compact format");
  for (const FlowBox& box : kFlowBoxes) {
    form.Label(box.id + kFieldLabelIdOffset, box.label);
    form.CheckBox(box.id, box.name, box.caption).LabelledBy(box.id + kFieldLabelIdOffset).label =
        box.label;
  }
}

void CFILPage::LoadFromRecord(const ProjectRecord& record) {
  FileName = record.FileName;
  HDFLAG = record.HDFLAG;
  DNFLAG = record.DNFLAG;
  COMPACTBUD = record.COMPACTBUD;
  IBCFCB = record.IBCFCB;
  IRIVCB = record.IRIVCB;
  IRCHCB = record.IRCHCB;
  IWELCB = record.IWELCB;
  IDRNCB = record.IDRNCB;
  IEVTCB = record.IEVTCB;
  IGHBCB = record.IGHBCB;
  CBFILE = record.CBFILE;
}

void CFILPage::StoreToRecord(ProjectRecord& record) const {
  record.FileName = FileName;
  record.HDFLAG = HDFLAG;
  record.DNFLAG = DNFLAG;
  record.COMPACTBUD = COMPACTBUD;
  record.IBCFCB = IBCFCB;
  record.IRIVCB = IRIVCB;
  record.IRCHCB = IRCHCB;
  record.IWELCB = IWELCB;
  record.IDRNCB = IDRNCB;
  record.IEVTCB = IEVTCB;
  record.IGHBCB = IGHBCB;
  record.CBFILE = CBFILE;
}

void CFILPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeText(dx, kFileName, FileName);
  qevtk::ExchangeCheck(dx, kIdrncb, IDRNCB);
  qevtk::ExchangeCheck(dx, kIevtcb, IEVTCB);
  qevtk::ExchangeCheck(dx, kIghbcb, IGHBCB);
  qevtk::ExchangeCheck(dx, kIrchcb, IRCHCB);
  qevtk::ExchangeCheck(dx, kIrivcb, IRIVCB);
  qevtk::ExchangeCheck(dx, kIwelcb, IWELCB);
  qevtk::ExchangeCheck(dx, kIbcfcb, IBCFCB);
  qevtk::ExchangeCheck(dx, kCbFile, CBFILE);
  qevtk::ExchangeListIndex(dx, kDnFlag, DNFLAG);
  qevtk::ExchangeListIndex(dx, kHdFlag, HDFLAG);
  qevtk::ExchangeCheck(dx, kCompactBud, COMPACTBUD);
  EnableFromPackages();
}

// The packages as the Stresses/Solvers page was last left; a disabled box
// keeps its check mark and is stored with it.
void CFILPage::EnableFromPackages() {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  const auto* packages = sheet ? dynamic_cast<const CPackagesPage*>(sheet->PackagesPage) : nullptr;
  for (const FlowBox& box : kFlowBoxes) {
    if (!box.package) continue;
    EnableField(*this, box.id, packages && packages->*box.package != 0);
  }
}

}  // namespace qev

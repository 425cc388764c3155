#include "project/editor/oc_page.h"

#include "project/editor/field_enabling.h"
#include "project/editor/fil_page.h"
#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {
namespace {

// Each row's N field takes the id of its list plus this.
constexpr int kNOffset = 10;

enum : int {
  kHdList = 1000,
  kDnList,
  kBudgetList,
  kHdExp,
  kDnExp,
  kFlowExp,
};

constexpr int kEachNth = 1;

const char* const kChoiceItems[] = {"None", "Each Nth timestep",
                                    "Last timestep of each Stress Period"};

// Each row declared once: its controls, the page's row and the record
// integer it is loaded from and stored to, and the turns of its list and its
// N in the page's data exchange.
struct Row {
  const char* group;  // the group box that starts before the row, or null
  const char* label;
  const char* name;
  const char* nName;
  int listId;
  OutputControlRow COCPage::*row;
  std::int32_t ProjectRecord::*stored;
  int listTurn;
  int nTurn;
};

const Row kRows[] = {
    {"Output to listing file", "Head solution printed:", "HDLIST", "HDLIST.N", kHdList,
     &COCPage::HDLIST, &ProjectRecord::HDLIST, 10, 11},
    {nullptr, "Drawdown solution printed:", "DNLIST", "DNLIST.N", kDnList, &COCPage::DNLIST,
     &ProjectRecord::DNLIST, 5, 6},
    {nullptr, "Overall volumetric budget:", "BUDGETLIST", "BUDGETLIST.N", kBudgetList,
     &COCPage::BUDGETLIST, &ProjectRecord::BUDGETLIST, 1, 2},
    {"Output to external files", "Head solution exported:", "HDEXP", "HDEXP.N", kHdExp,
     &COCPage::HDEXP, &ProjectRecord::HDEXP, 8, 9},
    {nullptr, "Drawdown solution exported:", "DNEXP", "DNEXP.N", kDnExp, &COCPage::DNEXP,
     &ProjectRecord::DNEXP, 3, 4},
    {nullptr, "Cell-by-cell flows exported:", "FLOWEXP", "FLOWEXP.N", kFlowExp, &COCPage::FLOWEXP,
     &ProjectRecord::FLOWEXP, 7, 12},
};
constexpr int kLastTurn = 12;

bool WritesExportFile(std::int32_t flag) {
  return flag == 1 || flag == 2;
}

bool SavesAnyFlows(const CFILPage& files) {
  return files.IBCFCB || files.IRCHCB || files.IRIVCB || files.IWELCB || files.IDRNCB ||
         files.IGHBCB || files.IEVTCB;
}

}  // namespace

OutputControlRow OutputControlRow::FromRecordValue(std::int32_t value) {
  if (value == -1) return {2, 0};
  if (value == 0) return {0, 1};
  return {kEachNth, value};
}

std::int32_t OutputControlRow::RecordValue() const {
  switch (choice) {
    case kEachNth:
      return N;
    case 2:
      return -1;
    default:
      return 0;
  }
}

COCPage::COCPage() : PropertyPage(kOutputControlsPageCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(0, "Output Control Package");
  const std::vector<std::string> items = ListItems(kChoiceItems);
  for (const Row& row : kRows) {
    if (row.group) form.Group(0, row.group);
    AddLabelledDropDown(form, row.listId, row.name, row.label, nullptr, items);
    AddLabelledEdit(form, row.listId + kNOffset, row.nName, "N=", nullptr).DigitsOnly();
  }
}

void COCPage::LoadFromRecord(const ProjectRecord& record) {
  for (const Row& row : kRows)
    this->*row.row = OutputControlRow::FromRecordValue(record.*row.stored);
}

void COCPage::StoreToRecord(ProjectRecord& record) const {
  for (const Row& row : kRows) record.*row.stored = (this->*row.row).RecordValue();
}

void COCPage::DoDataExchange(qevtk::DataExchange& dx) {
  for (int turn = 1; turn <= kLastTurn; ++turn)
    for (const Row& row : kRows) {
      if (row.listTurn == turn) qevtk::ExchangeListIndex(dx, row.listId, (this->*row.row).choice);
      if (row.nTurn == turn) qevtk::ExchangeText(dx, row.listId + kNOffset, (this->*row.row).N);
    }
  EnableRows();
}

// From the Output Files page as it was last left.
void COCPage::EnableRows() {
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  const auto* files = sheet ? dynamic_cast<const CFILPage*>(sheet->FilesPage) : nullptr;
  const bool heads = files && WritesExportFile(files->HDFLAG);
  const bool drawdowns = files && WritesExportFile(files->DNFLAG);
  const bool flows = files && SavesAnyFlows(*files);
  EnableControl(kHdExp, heads);
  EnableN(kHdExp, heads);
  EnableControl(kDnExp, drawdowns);
  EnableN(kDnExp, drawdowns);
  EnableControl(kFlowExp, flows);
  EnableN(kFlowExp, flows);
  for (int listId : {kHdList, kDnList, kBudgetList}) EnableN(listId, true);
}

// A row's N and its "N=" label: while the row is enabled and its list shows
// "Each Nth timestep".
void COCPage::EnableN(int listId, bool rowEnabled) {
  const qevtk::Control* list = GetControl(listId);
  const bool enabled = rowEnabled && list && list->CurSel() == kEachNth;
  EnableField(*this, listId + kNOffset, enabled);
}

void COCPage::OnSelectionChanged(int id) {
  for (const Row& row : kRows)
    if (row.listId == id) EnableN(id, true);
}

}  // namespace qev

#include "project/editor/stress_periods_page.h"

#include <algorithm>

#include "project/editor/cell_text.h"
#include "project/editor/labelled_field.h"
#include "project/editor/list_button.h"
#include "project/editor/list_items.h"

namespace qev {
namespace {

enum : int {
  kGroup = 1100,
  kFlow,
  kTimeUnit,
  kCount,
  kList,
  kLength,
  kSteps,
  kMultiplier,
  kInsert,
  kModify,
  kDelete
};

constexpr char kCaption[] = "Time";
constexpr char kGroupCaption[] = "Temporal Control for AQUINOX Simulation";
const char* const kFlowItems[] = {"Transient flow (0)", "Steady-state flow (1)"};
const char* const kTimeUnitItems[] = {"Undefined (0)", "Seconds (1)", "Minutes (2)",
                                      "Hours (3)",     "Days (4)",    "Years (5)"};
constexpr char kTableFullMessage[] =
    "The table already holds 100 stress periods, as many as it can. Delete a period before "
    "inserting another.";

const ListColumnInfo kColumns{4,
                              0,
                              0,
                              {"No.", "Length", "No. of steps", "Multiplier"},
                              {qevtk::TextAlign::Left, qevtk::TextAlign::Right,
                               qevtk::TextAlign::Right, qevtk::TextAlign::Right},
                              {20, 100, 100, 100}};

}  // namespace

CStressPeriodsPage::CStressPeriodsPage() : CPropertyPageWithList(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kGroup, kGroupCaption);
  AddLabelledDropDown(form, kFlow, "ISS", "Transient/Steady state flow:", "(ISS)",
                      ListItems(kFlowItems));
  AddLabelledDropDown(form, kTimeUnit, "ITMUNI", "Time units:", "(ITMUNI)",
                      ListItems(kTimeUnitItems));
  AddLabelledEdit(form, kCount, "NPER", "Number of stress periods:", "(NPER)").ReadOnly();
  form.List(kList, "StressPeriods", "").AlwaysShowSelection();
  AddLabelledEdit(form, kLength, "PERLEN", "Length:", "(PERLEN)");
  AddLabelledEdit(form, kSteps, "NSTP", "No. of steps:", "(NSTP)").DigitsOnly();
  AddLabelledEdit(form, kMultiplier, "TSMULT", "Multiplier:", "(TSMULT)");
  AddListButtons(form, kInsert, kModify, kDelete);
}

void CStressPeriodsPage::LoadFromRecord(const ProjectRecord& record) {
  flowChoice = record.ISS;
  timeUnitChoice = record.ITMUNI;
  periodCount = record.NPER;
  std::copy_n(record.StressPeriods.begin(), TableRows(periodCount), periods.begin());
}

void CStressPeriodsPage::StoreToRecord(ProjectRecord& record) const {
  record.ISS = flowChoice;
  record.ITMUNI = timeUnitChoice;
  record.NPER = periodCount;
  std::copy_n(periods.begin(), TableRows(periodCount), record.StressPeriods.begin());
}

void CStressPeriodsPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeText(dx, kLength, length);
  qevtk::ExchangeText(dx, kMultiplier, multiplier);
  qevtk::ExchangeText(dx, kCount, periodCount);
  qevtk::ExchangeText(dx, kSteps, steps);
  qevtk::ExchangeListIndex(dx, kFlow, flowChoice);
  qevtk::ExchangeListIndex(dx, kTimeUnit, timeUnitChoice);
}

std::string CStressPeriodsPage::GetCellText(int row, int column) {
  if (row < 0 || row >= TableRows(periodCount)) return {};
  const StressPeriod& period = periods[row];
  switch (column) {
    case 1:
      return CellText(period.PERLEN);
    case 2:
      return CellText(period.NSTP);
    case 3:
      return CellText(period.TSMULT);
    default:
      return {};
  }
}

qevtk::ReportList* CStressPeriodsPage::GetListControl() {
  return Window() ? Window()->FindList(kList) : nullptr;
}

ListColumnInfo CStressPeriodsPage::GetColumnInfo() {
  ListColumnInfo info = kColumns;
  info.rowCount = TableRows(periodCount);
  return info;
}

void CStressPeriodsPage::OnRowSelected(int row) {
  if (IsDataRow(row) && row < TableRows(periodCount)) {
    length = periods[row].PERLEN;
    steps = periods[row].NSTP;
    multiplier = periods[row].TSMULT;
    ShowPeriodFields();
  }
  EnableListButtons(kInsert, kModify, kDelete, row);
}

// Only the period's own fields: a flow or time-unit choice not yet taken
// stays as the user left it.
void CStressPeriodsPage::ShowPeriodFields() {
  if (!Window()) return;
  qevtk::DataExchange dx(*Window(), false);
  qevtk::ExchangeText(dx, kLength, length);
  qevtk::ExchangeText(dx, kSteps, steps);
  qevtk::ExchangeText(dx, kMultiplier, multiplier);
}

void CStressPeriodsPage::OnClicked(int id) {
  const bool handled = RunListButton(*this, {kInsert, kModify, kDelete}, id, TableRows(periodCount),
                                     kTableFullMessage, [this](ListButton button, int row) {
                                       if (button == ListButton::Insert) Insert(row);
                                       if (button == ListButton::Modify) Modify(row);
                                       if (button == ListButton::Delete) Delete(row);
                                     });
  if (!handled) CPropertyPageWithList::OnClicked(id);
}

void CStressPeriodsPage::Insert(int row) {
  const int rows = TableRows(periodCount);
  const int at = std::min(row, rows);
  std::copy_backward(periods.begin() + at, periods.begin() + rows, periods.begin() + rows + 1);
  periods[at] = {length, steps, multiplier};
  periodCount = rows + 1;
  FillList(at);
}

void CStressPeriodsPage::Modify(int row) {
  if (row >= TableRows(periodCount)) return;
  periods[row] = {length, steps, multiplier};
  FillList(row);
}

void CStressPeriodsPage::Delete(int row) {
  const int rows = TableRows(periodCount);
  if (row >= rows) return;
  std::copy(periods.begin() + row + 1, periods.begin() + rows, periods.begin() + row);
  periodCount = rows - 1;
  FillList(row > 0 ? row - 1 : 0);
}

}  // namespace qev

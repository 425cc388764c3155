/*
 * Edits a table of stress periods together with the flow type and time unit. Selecting a row
 * copies its period into the three fields below the list, and the Insert and Modify buttons copy
 * those fields back into the array. The array and periodCount are the working copy: the record is
 * read in LoadFromRecord and written in StoreToRecord only. Where the count serves as a bound it
 * passes through TableRows, which keeps it within the array.
 */
#include "project/editor/stress_periods_page.h"

#include <algorithm>

#include "project/editor/cell_text.h"
#include "project/editor/list_button.h"
#include "project/editor/page_fields.h"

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
  // ListButtonsRow is given kInsert alone, so kModify and kDelete must stay directly behind it.
  kInsert,
  kModify,
  kDelete
};

constexpr char kCaption[] = "Time";
const char* const kFlowItems[] = {"Transient flow (0)", "Steady-state flow (1)"};
// The position chosen is the code stored in the record: "Days (4)" stands at position 4.
// Reordering the entries would change the meaning of stored records.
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

using P = CStressPeriodsPage;
using R = ProjectRecord;

// The period fields under the table edit the selected period; the table
// itself goes to and from the record with its count.
const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "Temporal Control for AQUINOX Simulation"),
    DropDownRow(kFlow, "ISS", "Transient/Steady state flow:", "(ISS)", kFlowItems, &P::flowChoice)
        .Stores(&R::ISS)
        .Turn(5),
    DropDownRow(kTimeUnit, "ITMUNI", "Time units:", "(ITMUNI)", kTimeUnitItems, &P::timeUnitChoice)
        .Stores(&R::ITMUNI)
        .Turn(6),
    EditRow(kCount, "NPER", "Number of stress periods:", "(NPER)", &P::periodCount)
        .ReadOnly()
        .Stores(&R::NPER)
        .Turn(3),
    ListRow<P>(kList, "StressPeriods"),
    EditRow(kLength, "PERLEN", "Length:", "(PERLEN)", &P::length).Turn(1),
    EditRow(kSteps, "NSTP", "No. of steps:", "(NSTP)", &P::steps).DigitsOnly().Turn(4),
    EditRow(kMultiplier, "TSMULT", "Multiplier:", "(TSMULT)", &P::multiplier).Turn(2),
    ListButtonsRow<P>(kInsert),
};

}  // namespace

CStressPeriodsPage::CStressPeriodsPage() : CPropertyPageWithList(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CStressPeriodsPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
  // LoadFields has to run first because it sets periodCount, which decides how many rows are
  // copied. With NPER at 150, TableRows gives 100 and the copy ends with the array.
  std::copy_n(record.StressPeriods.begin(), TableRows(periodCount), periods.begin());
}

void CStressPeriodsPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
  // Record entries behind the copied rows keep their old contents, so a reader must go by NPER.
  std::copy_n(periods.begin(), TableRows(periodCount), record.StressPeriods.begin());
}

void CStressPeriodsPage::DoDataExchange(qevtk::DataExchange& dx) {
  // By their turns the fields go PERLEN, TSMULT, NPER, NSTP, ISS, ITMUNI, which differs from the
  // order on screen.
  ExchangeFields<P>(dx, *this, kFields);
}

std::string CStressPeriodsPage::GetCellText(int row, int column) {
  // The list shows one row more than there are periods, for appending; that row gets empty texts
  // here.
  if (row < 0 || row >= TableRows(periodCount)) return {};
  const StressPeriod& period = periods[row];
  switch (column) {
    case 1:
      return CellText(period.PERLEN);
    case 2:
      return CellText(period.NSTP);
    case 3:
      return CellText(period.TSMULT);
    // Column 0, the row number, also ends here; its text is not supplied by this method.
    default:
      return {};
  }
}

qevtk::ReportList* CStressPeriodsPage::GetListControl() {
  // Without a window there is no list control, so callers must expect null.
  return Window() ? Window()->FindList(kList) : nullptr;
}

ListColumnInfo CStressPeriodsPage::GetColumnInfo() {
  ListColumnInfo info = kColumns;
  // The constant holds only the fixed layout; the row count changes with each insert and delete
  // and is filled in on every call.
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
  // Runs for the empty row as well, where the fields keep their last values but the buttons still
  // have to change.
  EnableListButtons(kInsert, kModify, kDelete, row);
}

// Only the period's own fields: a flow or time-unit choice not yet taken
// stays as the user left it.
void CStressPeriodsPage::ShowPeriodFields() {
  if (!Window()) return;
  // The false makes the exchange go from the members to the controls.
  qevtk::DataExchange dx(*Window(), false);
  qevtk::ExchangeText(dx, kLength, length);
  qevtk::ExchangeText(dx, kSteps, steps);
  qevtk::ExchangeText(dx, kMultiplier, multiplier);
}

void CStressPeriodsPage::OnClicked(int id) {
  const bool handled = RunListButton(*this, {kInsert, kModify, kDelete}, id, TableRows(periodCount),
                                     kTableFullMessage, [this](ListButton button, int row) {
                                       // The lambda runs for whichever of the three buttons was
                                       // clicked; an id that belongs to none of them goes on to
                                       // the base class below.
                                       if (button == ListButton::Insert) Insert(row);
                                       if (button == ListButton::Modify) Modify(row);
                                       if (button == ListButton::Delete) Delete(row);
                                     });
  if (!handled) CPropertyPageWithList::OnClicked(id);
}

void CStressPeriodsPage::Insert(int row) {
  const int rows = TableRows(periodCount);
  // A row behind the last period means append: with 3 periods, row 3 gives position 3 and nothing
  // is shifted.
  const int at = std::min(row, rows);
  // Needs a free entry, since it writes up to index rows; OnClicked supplies the message for a
  // full table. The copy runs backward because source and target overlap: inserting at 1 of 3
  // moves entry 2 to 3, then entry 1 to 2.
  std::copy_backward(periods.begin() + at, periods.begin() + rows, periods.begin() + rows + 1);
  periods[at] = {length, steps, multiplier};
  periodCount = rows + 1;
  FillList(at);
}

void CStressPeriodsPage::Modify(int row) {
  // The empty row has no period to change.
  if (row >= TableRows(periodCount)) return;
  periods[row] = {length, steps, multiplier};
  FillList(row);
}

void CStressPeriodsPage::Delete(int row) {
  const int rows = TableRows(periodCount);
  if (row >= rows) return;
  // Closes the gap from the front; for the last row the range is empty and only the count drops.
  std::copy(periods.begin() + row + 1, periods.begin() + rows, periods.begin() + row);
  periodCount = rows - 1;
  // Selects the row above the deleted one, or row 0 when the first was deleted.
  FillList(row > 0 ? row - 1 : 0);
}

}  // namespace qev

/*
 * Drives the stress period table through scripted clicks and typing, then checks both the rendered
 * sheet and the stored record. Most cases start from the same three periods, whose lengths 10,
 * 20.5 and 0.125 differ so that a shifted or lost row can be told from its length. The remaining
 * tests cover the limits: an emptied table, a full one and a count larger than the array.
 */
#include "project/editor/stress_periods_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"

namespace qev {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RunSheet;

// Flow 0 and time unit 4 are set explicitly, so tests that choose other entries can see the
// change.
ProjectRecord ThreePeriods() {
  ProjectRecord record = testing::DefaultRecord();
  record.NPER = 3;
  record.StressPeriods[0] = {10.0, 5, 1.2};
  record.StressPeriods[1] = {20.5, 6, 1.0};
  record.StressPeriods[2] = {0.125, 7, 1.5};
  record.ISS = 0;
  record.ITMUNI = 4;
  return record;
}

std::vector<double> Lengths(const ProjectRecord& record) {
  std::vector<double> lengths;
  // Reads NPER entries only. After a delete the record still holds the old third period at index
  // 2, because StoreToRecord does not overwrite entries behind the count.
  for (int i = 0; i < record.NPER; ++i) lengths.push_back(record.StressPeriods[i].PERLEN);
  return lengths;
}

TEST(CStressPeriodsPage, AfterConstruction) {
  CStressPeriodsPage page;
  EXPECT_EQ(page.Caption(), "Time");
  EXPECT_EQ(page.length, 0.0);
  EXPECT_EQ(page.multiplier, 0.0);
  EXPECT_EQ(page.periodCount, 0);
  EXPECT_EQ(page.steps, 0);
  EXPECT_EQ(page.flowChoice, -1);
  EXPECT_EQ(page.timeUnitChoice, -1);
}

TEST(CStressPeriodsPage, ThreePeriodsShowThreeRowsAndTheEmptyOne) {
  CStressPeriodsPage page;
  page.LoadFromRecord(ThreePeriods());
  qevtk::testing::TestInput input;
  input.Show().Cancel();
  RunSheet({&page});
  // Compares the complete text, so a change to any label, order or column shows up here. Row 0 is
  // selected on opening and its period already stands in the fields; row 3 is the empty one for
  // appending.
  EXPECT_EQ(testing::Shown(input),
            "sheet \"AQUINOX/TRAXO DataSets\"\n"
            "tabs: [Time]\n"
            "group \"Temporal Control for AQUINOX Simulation\"\n"
            "text \"(ISS)\"\n"
            "ISS: \"Transient flow (0)\" #0 -- \"Transient/Steady state flow:\"\n"
            "  entries: #0 \"Transient flow (0)\" #1 \"Steady-state flow (1)\"\n"
            "text \"(ITMUNI)\"\n"
            "ITMUNI: \"Days (4)\" #4 -- \"Time units:\"\n"
            "  entries: #0 \"Undefined (0)\" #1 \"Seconds (1)\" #2 \"Minutes (2)\" #3 \"Hours "
            "(3)\" #4 \"Days (4)\" #5 \"Years (5)\"\n"
            "text \"(NPER)\"\n"
            "NPER: \"3\" [read-only] -- \"Number of stress periods:\"\n"
            "StressPeriods: list\n"
            "  columns: \"No.\" \"Length\" \"No. of steps\" \"Multiplier\"\n"
            "  > row 0: \"1\" \"10\" \"5\" \"1.2\"\n"
            "    row 1: \"2\" \"20.5\" \"6\" \"1\"\n"
            "    row 2: \"3\" \"0.125\" \"7\" \"1.5\"\n"
            "    row 3: \"\" \"\" \"\" \"\"\n"
            "text \"(PERLEN)\"\n"
            "PERLEN: \"10\" -- \"Length:\"\n"
            "text \"(NSTP)\"\n"
            "NSTP: \"5\" -- \"No. of steps:\"\n"
            "text \"(TSMULT)\"\n"
            "TSMULT: \"1.2\" -- \"Multiplier:\"\n"
            "Insert: button\n"
            "Modify: button\n"
            "Delete: button\n");
}

TEST(CStressPeriodsPage, ColumnsAndCellTexts) {
  CStressPeriodsPage page;
  ProjectRecord record = ThreePeriods();
  // Values picked for their formatting: a very small number, a negative count and more digits than
  // a cell shows.
  record.StressPeriods[1] = {1e-7, -3, 123456789.0};
  page.LoadFromRecord(record);
  ListColumnInfo info = page.GetColumnInfo();
  EXPECT_EQ(info.columnCount, 4);
  EXPECT_EQ(info.rowCount, 3);
  EXPECT_EQ(info.FirstRowNumber, 0);
  EXPECT_THAT(info.widths, ElementsAre(20, 100, 100, 100));
  using qevtk::TextAlign;
  EXPECT_THAT(info.alignments,
              ElementsAre(TextAlign::Left, TextAlign::Right, TextAlign::Right, TextAlign::Right));
  EXPECT_EQ(page.GetCellText(1, 1), "1e-07");
  EXPECT_EQ(page.GetCellText(1, 2), "-3");
  // Six significant digits remain of 123456789; the period itself keeps the full value.
  EXPECT_EQ(page.GetCellText(1, 3), "1.23457e+08");
  // Row 3 is the first behind the three periods and must come back empty.
  EXPECT_EQ(page.GetCellText(3, 1), "");
}

// One button press on the three-period table: the row selected before it, the lengths expected in
// the record afterwards, the row then selected and the text of the NPER field.
struct ButtonCase {
  const char* what;
  int row;
  const char* button;
  std::vector<double> lengths;
  int selectedAfter;
  const char* countShown;
};

TEST(CStressPeriodsPage, InsertModifyDelete) {
  // Inserting selects the new row and modifying keeps the row. Deleting selects the row above, so
  // deleting row 2 leads to row 1, while deleting row 0 stays at 0.
  const ButtonCase cases[] = {
      {"insert before the second", 1, "Insert", {10, 99, 20.5, 0.125}, 1, "4"},
      {"insert on the empty row appends", 3, "Insert", {10, 20.5, 0.125, 99}, 3, "4"},
      {"modify the third", 2, "Modify", {10, 20.5, 99}, 2, "3"},
      {"delete the first", 0, "Delete", {20.5, 0.125}, 0, "2"},
      {"delete the last", 2, "Delete", {10, 20.5}, 1, "2"},
  };
  for (const ButtonCase& c : cases) {
    CStressPeriodsPage page;
    page.LoadFromRecord(ThreePeriods());
    qevtk::testing::TestInput input;
    // The row is selected before typing because selecting it loads its period into the fields and
    // would replace the typed values.
    input.Row(c.row).Set("PERLEN", "99").Set("NSTP", "9").Set("TSMULT", "1.1").Click(c.button);
    // The sheet is captured before OK, while the list still shows the result of the click.
    input.Show().Ok();
    ASSERT_TRUE(RunSheet({&page})) << c.what;
    EXPECT_THAT(input.failures, IsEmpty()) << c.what;
    EXPECT_THAT(testing::Shown(input), HasSubstr(std::string("NPER: \"") + c.countShown + "\""))
        << c.what;
    // Starts from the unedited periods, so the expected lengths appear only if StoreToRecord
    // replaces both the rows and the count.
    ProjectRecord stored = ThreePeriods();
    page.StoreToRecord(stored);
    EXPECT_EQ(Lengths(stored), c.lengths) << c.what;
    // The row selected afterwards: its period stands in the fields.
    const std::string rowMark = "  > row " + std::to_string(c.selectedAfter) + ": \"" +
                                std::to_string(c.selectedAfter + 1) + "\"";
    EXPECT_THAT(testing::Shown(input), HasSubstr(rowMark)) << c.what;
  }
}

TEST(CStressPeriodsPage, InsertedPeriodTakesTheFieldsAndRowsRenumber) {
  CStressPeriodsPage page;
  page.LoadFromRecord(ThreePeriods());
  qevtk::testing::TestInput input;
  // Inserting at row 1 puts the typed period there and moves the former second and third periods
  // to indexes 2 and 3.
  input.Row(1).Set("PERLEN", "2.5").Set("NSTP", "12").Set("TSMULT", "1.3").Click("Insert").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  ProjectRecord stored = testing::DefaultRecord();
  page.StoreToRecord(stored);
  EXPECT_EQ(stored.NPER, 4);
  EXPECT_EQ(stored.StressPeriods[1].PERLEN, 2.5);
  EXPECT_EQ(stored.StressPeriods[1].NSTP, 12);
  EXPECT_EQ(stored.StressPeriods[1].TSMULT, 1.3);
  // The 6 belongs to the former second period, now third, which shows that it was moved and not
  // overwritten.
  EXPECT_EQ(stored.StressPeriods[2].NSTP, 6);
}

TEST(CStressPeriodsPage, EveryPeriodCanBeDeleted) {
  CStressPeriodsPage page;
  page.LoadFromRecord(ThreePeriods());
  qevtk::testing::TestInput input;
  // No row needs selecting in between: the sheet opens on row 0, and deleting row 0 selects row 0
  // again until only the empty row is left.
  input.Click("Delete").Click("Delete").Click("Delete").Show().Ok();
  ASSERT_TRUE(RunSheet({&page}));
  EXPECT_THAT(input.failures, IsEmpty());
  // Only the empty row is left, and Modify and Delete are off on it.
  EXPECT_THAT(testing::Shown(input), HasSubstr("NPER: \"0\""));
  EXPECT_THAT(testing::Shown(input), HasSubstr("Delete: button [disabled]"));
  ProjectRecord stored = ThreePeriods();
  page.StoreToRecord(stored);
  EXPECT_EQ(stored.NPER, 0);
}

TEST(CStressPeriodsPage, TimeUnitsAreStoredWithoutTouchingTheList) {
  CStressPeriodsPage page;
  page.LoadFromRecord(ThreePeriods());
  qevtk::testing::TestInput input;
  // Selecting a row refreshes only the period's fields: the choices stay.
  input.Choose("ITMUNI", "Seconds (1)").Choose("ISS", "Steady-state flow (1)").Row(2).Ok();
  ASSERT_TRUE(RunSheet({&page}));
  ProjectRecord stored = ThreePeriods();
  page.StoreToRecord(stored);
  // The record came in with time unit 4 and flow 0. Had selecting row 2 refreshed the whole page,
  // the choices would have fallen back to those values.
  EXPECT_EQ(stored.ITMUNI, 1);
  EXPECT_EQ(stored.ISS, 1);
}

TEST(CStressPeriodsPage, NumberFieldsAreValidated) {
  CStressPeriodsPage page;
  page.LoadFromRecord(ThreePeriods());
  qevtk::testing::TestInput input;
  // The first OK stops at PERLEN and leaves the sheet open. The second gets past the corrected
  // length and stops at the empty NSTP, so each attempt yields one message; Cancel then ends the
  // run.
  input.Set("PERLEN", "long").Ok().Set("PERLEN", "3").Set("NSTP", "").Ok().Cancel();
  EXPECT_FALSE(RunSheet({&page}));
  EXPECT_THAT(input.messages, ElementsAre("Please enter a number.", "Please enter an integer."));
}

TEST(CStressPeriodsPage, AFullTableRefusesInsert) {
  ProjectRecord record = testing::DefaultRecord();
  record.NPER = MaxTableEntries;
  // Lengths run from 1 to 100, one for each period, so a shift by one row would show at the end of
  // the table.
  for (int i = 0; i < MaxTableEntries; ++i) record.StressPeriods[i] = {i + 1.0, 1, 1.0};
  CStressPeriodsPage page;
  page.LoadFromRecord(record);
  qevtk::testing::TestInput input;
  // Tries both ways to insert: behind the last period, where it would append, and at row 0, where
  // it would shift all 100 periods.
  input.Row(MaxTableEntries).Click("Insert").Row(0).Click("Insert").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  ASSERT_EQ(input.messages.size(), 2u);
  EXPECT_THAT(input.messages[0], HasSubstr("100 stress periods"));
  ProjectRecord stored = testing::DefaultRecord();
  page.StoreToRecord(stored);
  EXPECT_EQ(stored.NPER, 100);
  EXPECT_EQ(stored.StressPeriods[0].PERLEN, 1.0);
  // An insert at row 0 would have pushed the period of length 100 out and left 99 here.
  EXPECT_EQ(stored.StressPeriods[99].PERLEN, 100.0);
}

// A count beyond the table (a damaged record) never reads or writes past it.
TEST(CStressPeriodsPage, ACountBeyondTheTableStaysInsideIt) {
  ProjectRecord record = testing::DefaultRecord();
  record.NPER = 150;
  CStressPeriodsPage page;
  page.LoadFromRecord(record);
  EXPECT_EQ(page.GetColumnInfo().rowCount, 100);
  qevtk::testing::TestInput input;
  // Row 99 is the last entry of the array. Modify rewrites it in place, and Delete finds nothing
  // behind it to move.
  input.Row(99).Click("Modify").Click("Delete").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  ProjectRecord stored = testing::DefaultRecord();
  page.StoreToRecord(stored);
  // The delete counts from the limited 100 rows, not from 150, and so ends at 99.
  EXPECT_EQ(stored.NPER, 99);
}

}  // namespace
}  // namespace qev

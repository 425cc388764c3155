/*
 * Plays scripted user actions on the Geology page and checks the record it stores, its counts and
 * the rendered text. A usual test loads a record, queues clicks and typed values in a TestInput,
 * starts the sheet with RunSheet and then reads the page through Stored. The script is not handed
 * to RunSheet, so it has to exist and be filled before that call. Most cases share a table with a
 * hidden entry in the middle, because there list rows and table positions stop agreeing.
 */
#include "project/editor/layers_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"
#include "project/editor/project_page.h"

namespace qev {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RunSheet;

// The defaults describe a simulated unit that has text in its list cells: AVEMETHOD 1 reads
// "Arithmetic mean" and LAYCON 3 "Convertible". With simul 0 the transmissivity, aquifer and
// anisotropy cells become empty, while the division count stays.
GeologicUnit Unit(const char* name, std::int32_t state, std::int32_t simul = 1) {
  GeologicUnit unit;
  unit.NAME = name;
  unit.SIMUL = simul;
  unit.AVEMETHOD = 1;
  unit.LAYCON = 3;
  unit.TRPY = 0.5;
  unit.NDIV = 4;
  unit.EditState = state;
  return unit;
}

// A (Kept), B (Deleted), C (Kept): the list shows A and C.
ProjectRecord WithDeletedMiddle() {
  ProjectRecord record = testing::DefaultRecord();
  record.NLAY = 3;
  record.GeologicUnits[0] = Unit("A", Kept);
  record.GeologicUnits[1] = Unit("B", Deleted);
  record.GeologicUnits[2] = Unit("C", Kept);
  return record;
}

// Walks the whole table and not the list rows, so hidden entries show up too. The digit is the
// EditState: 0 for Kept, 1 for Inserted and 2 for Deleted, as in "B:2". NLAY has to lie within the
// table.
std::vector<std::string> Names(const ProjectRecord& record) {
  std::vector<std::string> names;
  for (int i = 0; i < record.NLAY; ++i)
    names.push_back(record.GeologicUnits[i].NAME + ":" +
                    std::to_string(record.GeologicUnits[i].EditState));
  return names;
}

// Starts from a fresh default record rather than the loaded one, so the units and NLAY that a test
// reads back were put there by StoreToRecord.
ProjectRecord Stored(const CLayersPage& page) {
  ProjectRecord stored = testing::DefaultRecord();
  page.StoreToRecord(stored);
  return stored;
}

TEST(CLayersPage, AfterConstruction) {
  CLayersPage page;
  EXPECT_EQ(page.Caption(), "Geology");
  EXPECT_EQ(page.unitCount, 0);
  EXPECT_EQ(page.simulated, 0);
  EXPECT_EQ(page.name, "");
  EXPECT_EQ(page.anisotropy, 0.0);
  EXPECT_EQ(page.transmissivityChoice, -1);
  EXPECT_EQ(page.aquiferChoice, -1);
  EXPECT_EQ(page.discretisation, 1);
  EXPECT_EQ(page.entryCount, 0);
}

TEST(CLayersPage, ColumnsAndSimulatedOnlyCells) {
  CLayersPage page;
  ProjectRecord record = testing::DefaultRecord();
  record.NLAY = 3;
  record.GeologicUnits[0] = Unit("Sand", Kept);
  record.GeologicUnits[1] = Unit("Clay", Kept, 0);
  record.GeologicUnits[2] = Unit("Odd", Kept);
  record.GeologicUnits[2].AVEMETHOD = 3;
  record.GeologicUnits[2].LAYCON = 2;  // not one the list offers
  page.LoadFromRecord(record);
  ListColumnInfo info = page.GetColumnInfo();
  EXPECT_EQ(info.columnCount, 7);
  EXPECT_EQ(info.rowCount, 3);
  EXPECT_THAT(info.headers, ElementsAre("No.", "Name", "Simulated", "Interblock Transmissivity",
                                        "Aquifer type", "Anisotropy factor", "V. Discretization"));
  EXPECT_THAT(info.widths, ElementsAre(20, 100, 40, 120, 70, 60, 60));
  EXPECT_EQ(info.alignments[5], qevtk::TextAlign::Right);
  EXPECT_EQ(info.alignments[4], qevtk::TextAlign::Left);
  const std::vector<std::vector<std::string>> cells = {
      {"Sand", "Yes", "Arithmetic mean", "Convertible", "0.5", "4"},
      {"Clay", "No", "", "", "", "4"},
      {"Odd", "Yes", "Arithmetic/Logarithmic mean", "", "0.5", "4"},
  };
  // Column 0, the number, is left out, so column c is compared with index c - 1: row 1, column 6
  // is cells[1][5], the "4" that Clay keeps though it is not simulated.
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(page.GetCellText(r, c), cells[r][c - 1]) << r << c;
}

TEST(CLayersPage, RowsSkipDeletedEntries) {
  CLayersPage page;
  page.LoadFromRecord(WithDeletedMiddle());
  page.unitCount = 2;  // as the page counts them after a delete
  EXPECT_EQ(page.EntryOfRow(0), 0);
  EXPECT_EQ(page.EntryOfRow(1), 2);
  EXPECT_EQ(page.EntryOfRow(2), 3);  // the empty row: behind every entry
  EXPECT_EQ(page.GetCellText(1, 1), "C");
}

// One click on the table A, hidden B, C. The row counts visible units only, while stored lists
// every entry, so row 1 means C at position 2.
struct ButtonCase {
  const char* what;
  int row;
  const char* button;
  std::vector<std::string> stored;  // NAME:EditState in table order
  const char* countShown;
};

// Row 1 is entry 2, so an insert there lands between B and C, behind the hidden entry. Row 2 is
// the empty row and maps to position 3, where the insert appends. Every case gets its own page, so
// no case sees the edits of another.
TEST(CLayersPage, InsertModifyDeleteAroundADeletedEntry) {
  const ButtonCase cases[] = {
      {"insert before C", 1, "Insert", {"A:0", "B:2", "N:1", "C:0"}, "3"},
      {"insert on the empty row appends", 2, "Insert", {"A:0", "B:2", "C:0", "N:1"}, "3"},
      {"modify C keeps its state", 1, "Modify", {"A:0", "B:2", "N:0"}, "2"},
      {"delete a loaded unit marks it", 0, "Delete", {"A:2", "B:2", "C:0"}, "1"},
  };
  for (const ButtonCase& c : cases) {
    CLayersPage page;
    page.LoadFromRecord(WithDeletedMiddle());
    // Two of the three entries are visible. The counts expected afterwards start from this 2: an
    // insert gives 3, a modify leaves 2, a delete gives 1.
    page.unitCount = 2;
    qevtk::testing::TestInput input;
    // The same fields are typed for all buttons. Delete must ignore them, which is why its case
    // still expects the name A. Show follows the click so that the rendering holds the new count.
    input.Row(c.row).Set("NAME", "N").Set("NDIV", "7").Click(c.button).Show().Ok();
    ASSERT_TRUE(RunSheet({&page})) << c.what;
    EXPECT_THAT(input.failures, IsEmpty()) << c.what;
    EXPECT_THAT(testing::Shown(input), HasSubstr(std::string("NLAY: \"") + c.countShown + "\""))
        << c.what;
    EXPECT_EQ(Names(Stored(page)), c.stored) << c.what;
  }
}

TEST(CLayersPage, NewUnitsStartWithOneDivisionAndModifySetsIt) {
  CLayersPage page;
  page.LoadFromRecord(WithDeletedMiddle());
  page.unitCount = 2;
  qevtk::testing::TestInput input;
  // The typed 7 must not reach the new unit: an insert starts it with one division.
  input.Row(2).Set("NAME", "D").Set("NDIV", "7").Click("Insert").Show();
  // No row is selected again here. The insert leaves the new unit selected, so this Modify acts on
  // it and brings in the 9.
  input.Set("NDIV", "9").Click("Modify").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  // The new unit is row 2 and stands selected with NDIV 1 in its field.
  EXPECT_THAT(testing::Shown(input), HasSubstr("  > row 2: \"3\" \"D\""));
  EXPECT_THAT(testing::Shown(input), HasSubstr("NDIV: \"1\""));
  const ProjectRecord stored = Stored(page);
  ASSERT_EQ(stored.NLAY, 4);
  // D is list row 2 but entry 3, since the hidden B still takes position 1. Modify changes the
  // fields and leaves the state Inserted.
  EXPECT_EQ(stored.GeologicUnits[3].NDIV, 9);
  EXPECT_EQ(stored.GeologicUnits[3].EditState, Inserted);
}

// What Delete does depends on where the unit came from. A loaded unit is marked in place, so the
// table stays at 3 entries; an inserted one grows it to 4 and its removal brings it back to 3.
// NLAY is therefore equal in both runs, and the first entry tells them apart.
TEST(CLayersPage, DeletingAnInsertedUnitRemovesIt) {
  for (bool insertedFirst : {false, true}) {
    CLayersPage page;
    ProjectRecord record = WithDeletedMiddle();
    page.LoadFromRecord(record);
    page.unitCount = 2;
    qevtk::testing::TestInput input;
    if (insertedFirst) input.Row(0).Set("NAME", "N").Click("Insert");  // N is row 0 now
    input.Row(0).Click("Delete").Ok();
    ASSERT_TRUE(RunSheet({&page}));
    const ProjectRecord stored = Stored(page);
    // A deleted loaded unit is still counted; the inserted one is gone.
    EXPECT_EQ(stored.NLAY, 3);
    EXPECT_EQ(Names(stored)[0], insertedFirst ? "A:0" : "A:2");
    // The visible count moves either way: 2 + 1 - 1 = 2 with the insert, 2 - 1 = 1 without it.
    EXPECT_EQ(page.unitCount, insertedFirst ? 2 : 1);
  }
}

TEST(CLayersPage, ConvertibleIsPositionTwoAndStoresThree) {
  CLayersPage page;
  ProjectRecord record = WithDeletedMiddle();
  // Starts from a value other than 3, so that the 3 read at the end can only come from the choice
  // made in the list.
  record.GeologicUnits[0].LAYCON = 0;
  page.LoadFromRecord(record);
  page.unitCount = 2;
  qevtk::testing::TestInput input;
  // Checks both directions. Row 1 is C, whose loaded LAYCON 3 must show as position 2; then the
  // text chosen for row 0 must be stored as 3, not as its position.
  input.Row(1).Show().Row(0).Choose("LAYCON", "Convertible (3)").Click("Modify").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  EXPECT_THAT(testing::Shown(input), HasSubstr("LAYCON: \"Convertible (3)\" #2"));
  EXPECT_EQ(Stored(page).GeologicUnits[0].LAYCON, 3);
}

TEST(CLayersPage, FieldsOfAUnitNotSimulatedAreDisabled) {
  CLayersPage page;
  ProjectRecord record = testing::DefaultRecord();
  record.NLAY = 2;
  record.GeologicUnits[0] = Unit("Top", Kept);
  record.GeologicUnits[1] = Unit("Clay", Kept, 0);
  page.LoadFromRecord(record);
  qevtk::testing::TestInput input;
  // The first three renderings are of Clay: as loaded, with SIMUL switched on, and off again. The
  // last is of Top, so the fields must follow the selected row as well as the box. No Modify is
  // clicked, so the fields react before anything is stored.
  input.Row(1).Show().Click("SIMUL").Show().Click("SIMUL").Show().Row(0).Show().Ok();
  ASSERT_TRUE(RunSheet({&page}));
  const bool disabled[] = {true, false, true, false};
  for (std::size_t i = 0; i < 4; ++i)
    for (const char* name : {"AVEMETHOD:", "LAYCON:", "TRPY:", "NDIV:"}) {
      const std::string shown = testing::Shown(input, i);
      // Cuts the field's line out of the rendering, up to its line break, so that "[disabled]" on
      // another field cannot count. A name that is not there makes substr throw, which fails the
      // test.
      const std::string line =
          shown.substr(shown.find(name), shown.find('\n', shown.find(name)) - shown.find(name));
      EXPECT_EQ(line.ends_with("[disabled]"), disabled[i]) << i << " " << line;
    }
}

// Tries the values on both sides of each limit: 0 and 1, 50 and 51. Leaving the tab triggers the
// check, and a refused value keeps the Geology page in front.
TEST(CLayersPage, VerticalDiscretizationRunsFromOneToFifty) {
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"0", false}, {"1", true}, {"50", true}, {"51", false}};
  for (const auto& c : cases) {
    CLayersPage page;
    // Only gives the sheet a second tab to change to.
    CProjectPage other;
    page.LoadFromRecord(WithDeletedMiddle());
    qevtk::testing::TestInput input;
    input.Set("NDIV", c.text).Tab("Project").Show().Cancel();
    RunSheet({&page, &other});
    if (c.accepted) {
      EXPECT_THAT(input.messages, IsEmpty()) << c.text;
      EXPECT_THAT(testing::Shown(input), HasSubstr("[Project]")) << c.text;
    } else {
      EXPECT_THAT(input.messages, ElementsAre("Please enter an integer between 1 and 50."))
          << c.text;
      EXPECT_THAT(testing::Shown(input), HasSubstr("[Geology]")) << c.text;
    }
  }
}

TEST(CLayersPage, AButtonActsAfterAFailedRangeCheck) {
  CLayersPage page;
  page.LoadFromRecord(WithDeletedMiddle());
  qevtk::testing::TestInput input;
  // The 5 typed last replaces the 51 in the field, so Ok brings no second message. It does not
  // reach the unit, because no Modify follows it.
  input.Row(0).Set("NDIV", "51").Click("Modify").Set("NDIV", "5").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  EXPECT_THAT(input.messages, ElementsAre("Please enter an integer between 1 and 50."));
  // The value failed its range after it was taken: Modify stored it.
  EXPECT_EQ(Stored(page).GeologicUnits[0].NDIV, 51);
}

// The limit is on entries, not on visible rows. With 100 entries and one of them Deleted, 99 rows
// are visible, yet there is no position left to write to.
TEST(CLayersPage, AFullTableRefusesInsertCountingDeletedEntries) {
  ProjectRecord record = testing::DefaultRecord();
  record.NLAY = MaxTableEntries;
  for (int i = 0; i < MaxTableEntries; ++i) record.GeologicUnits[i] = Unit("U", Kept);
  record.GeologicUnits[5].EditState = Deleted;
  CLayersPage page;
  page.LoadFromRecord(record);
  page.unitCount = MaxTableEntries - 1;
  qevtk::testing::TestInput input;
  // Row 99 is the empty row behind the 99 visible ones, where an insert would append at position
  // 100. Row 3 would instead push the last entry out. Both must be refused, hence two messages.
  input.Row(MaxTableEntries - 1).Click("Insert").Row(3).Click("Insert").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  ASSERT_EQ(input.messages.size(), 2u);
  EXPECT_THAT(input.messages[0], HasSubstr("100 geologic units"));
  EXPECT_EQ(Stored(page).NLAY, MaxTableEntries);
  EXPECT_EQ(page.unitCount, MaxTableEntries - 1);
}

// The record claims 250 units, but its table ends at 100, so the page has to limit the count when
// it loads.
TEST(CLayersPage, ACountBeyondTheTableStaysInsideIt) {
  ProjectRecord record = testing::DefaultRecord();
  record.NLAY = 250;
  for (GeologicUnit& unit : record.GeologicUnits) unit = Unit("U", Kept);
  CLayersPage page;
  page.LoadFromRecord(record);
  EXPECT_EQ(page.GetColumnInfo().rowCount, 100);
  qevtk::testing::TestInput input;
  // Row 99 is the last position of the table, the furthest one that a click may reach.
  input.Row(99).Click("Delete").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  EXPECT_EQ(Stored(page).GeologicUnits[99].EditState, Deleted);
}

// A count of -3 is taken as 0, so the first insert goes to position 0 and NLAY becomes 1.
TEST(CLayersPage, ANegativeStoredCountStartsFromNoUnits) {
  ProjectRecord record = testing::DefaultRecord();
  record.NLAY = -3;
  CLayersPage page;
  page.LoadFromRecord(record);
  EXPECT_EQ(page.unitCount, 0);
  qevtk::testing::TestInput input;
  // The name is typed before the empty row is selected and has to survive that selection to be
  // stored.
  input.Set("NAME", "Sand").Row(0).Click("Insert").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  EXPECT_EQ(page.unitCount, 1);
  EXPECT_EQ(page.GetColumnInfo().rowCount, 1);
  const ProjectRecord stored = Stored(page);
  EXPECT_EQ(stored.NLAY, 1);
  EXPECT_EQ(stored.GeologicUnits[0].NAME, "Sand");
  EXPECT_EQ(stored.GeologicUnits[0].EditState, Inserted);
}

}  // namespace
}  // namespace qev

/*
 * Checks the wording of chart titles as whole strings, so a changed blank, comma or unit fails.
 * Set names go through ReadableTitle, which takes its wording of the quantity from QuantityTitle;
 * section lines go through SectionTitle together with a grid that turns coordinates into row and
 * column numbers. Tables of cases cover the plain forms and the fallbacks.
 */
#include "host/charts/chart_titles.h"

#include <gtest/gtest.h>

#include "host/charts/chart_decorations.h"

namespace qevhost {
namespace {

TEST(ChartTitles, DataSetNamesReadAsWhatAndWhen) {
  const ChartUnits metres{"m", "d"};
  // Layer, period and step must come in that order, each with a whole number. "Layer:x" and a name
  // that stops after "SP:2" fail this and come back unchanged, while a move count of 0 is read but
  // not mentioned.
  struct Case {
    const char* name;
    ChartUnits units;
    const char* title;
  } cases[] = {
      {"Layer:1 SP:2 S:1 Type:HEAD", metres, "Head (m), layer 1, stress period 2, time step 1"},
      {"Layer:3 SP:12 S:40 Type:DRAWDOWN",
       {},
       "Drawdown (model length units), layer 3, stress "
       "period 12, time step 40"},
      {"Layer:1 SP:1 S:1 M:0 Type:CONCENTRATION", metres,
       "Concentration (model mass per volume), layer 1, stress period 1, time step 1"},
      {"Layer:2 SP:1 S:4 M:100 Type:CONCENTRATION", metres,
       "Concentration (model mass per volume), layer 2, stress period 1, time step 4, particle "
       "move 100"},
      {"Layer:1 SP:2 S:3 Velocity", metres,
       "Velocity (m/d), layer 1, stress period 2, time step 3"},
      {"Layer:1 SP:2 S:3 Direction:ROW",
       {},
       "Velocity (model length per time), layer 1, stress "
       "period 2, time step 3"},
      {"Layer:2 SP:1 S:1 Type:SATURATION", {}, "SATURATION, layer 2, stress period 1, time step 1"},
      {"My own title", metres, "My own title"},
      {"Layer:x SP:2 S:1 Type:HEAD", metres, "Layer:x SP:2 S:1 Type:HEAD"},
      {"Layer:1 SP:2", metres, "Layer:1 SP:2"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadableTitle(c.name, c.units), c.title) << c.name;
}

TEST(ChartTitles, UnitsOnAxesAndLegends) {
  EXPECT_EQ(MapXTitle({}), "x (model length units)");
  EXPECT_EQ(MapYTitle({"ft", ""}), "y (ft)");
  EXPECT_EQ(QuantityTitle("Layer:1 SP:2 S:1 Type:HEAD", {"ft", "d"}), "Head (ft)");
  // With just one of the two units set, the title still names both parts and says which one is the
  // model's own.
  EXPECT_EQ(QuantityTitle("Velocity", {"m", ""}), "Velocity (m per model time unit)");
  EXPECT_EQ(QuantityTitle("Velocity", {"", "years"}), "Velocity (model length units/years)");
  EXPECT_EQ(LegendTitle("Layer:1 SP:1 S:1 Direction:COLUMN", {"m", "s"}),
            "Layer:1 SP:1 S:1 Direction:COLUMN (m/s)");
  EXPECT_EQ(TimeUnitName(4), "d");
  EXPECT_EQ(TimeUnitName(0), "");
  EXPECT_EQ(TimeUnitName(9), "") << "a code the model does not define names nothing";
}

TEST(ChartTitles, ASectionSaysWhereItRuns) {
  // Placed in world coordinates, row 1 north: rows run 5129000 down to 5125000.
  Grid placed;
  std::vector<double> rows, columns;
  // 41 boundaries make 40 rows of 100 each, falling from north to south, so row 1 spans 5129000 to
  // 5128900 and boundary 20 lies at 5127000. The columns rise instead, which covers both
  // directions of the block search.
  for (int i = 0; i <= 40; ++i) rows.push_back(5129000.0 - 100.0 * i);
  for (int i = 0; i <= 50; ++i) columns.push_back(512000.0 + 100.0 * i);
  const qev::Status byRows = placed.SetRowPositions(rows);
  // Stops here on failure, as the titles below depend on these positions.
  ASSERT_TRUE(byRows.ok()) << byRows.error;
  const qev::Status byColumns = placed.SetColumnPositions(columns);
  ASSERT_TRUE(byColumns.ok()) << byColumns.error;
  const ChartUnits m{"m", ""};
  struct Case {
    std::vector<ChartPoint> line;
    // Null leaves no rows to look up, so the title gives the coordinate alone, as it does for a
    // line off the grid.
    const Grid* grid;
    const char* title;
  } cases[] = {
      {{{512100, 5128950}, {516900, 5128950}},
       &placed,
       "Cross section along row 1 (y = 5128950 m)"},
      // Where the post-processor puts it: half way, a rounding off the boundary.
      {{{512100, 5127000.0000000009}, {516900, 5127000.0000000009}},
       &placed,
       "Cross section between rows 20 and 21 (y = 5127000 m)"},
      {{{512050, 5125100}, {512050, 5128900}},
       &placed,
       "Cross section along column 1 (x = 512050 m)"},
      {{{0, 5}, {10, 5}}, &placed, "Cross section along y = 5.00 m"},
      {{{512100, 5128950}, {516900, 5128950}}, nullptr, "Cross section along y = 5128950 m"},
      {{{512100, 5125100}, {516900, 5128900}},
       &placed,
       "Cross section from (512100, 5125100) to (516900, 5128900) m"},
  };
  // The boundary case is off by about 1e-9, well inside the tolerance of a millionth of a row,
  // here 0.0001. At y = 5 the label has two decimals because coordinates below 100 are rounded to
  // 0.01, larger ones to whole units.
  for (const Case& c : cases) EXPECT_EQ(SectionTitle(c.line, c.grid, m), c.title);
}

}  // namespace
}  // namespace qevhost

// Titles that say what a chart shows and when: the data set names the
// post-processors give ("Layer:1 SP:2 S:1 Type:HEAD") read out in words, and
// where a cross section runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/charts/chart_units.h"
#include "host/geometry/grid.h"
#include "host/model/chart.h"

namespace qevhost {

// "Head (m), layer 1, stress period 2, time step 1" for a set name or head
// title of that form; any other text as it is.
std::string ReadableTitle(std::string_view title, const ChartUnits& units = {});

// "Cross section along row 20 (y = 5127000 m)" (or between two rows, or of
// columns), "… along y = 5127000 m" off the (unturned) grid, or from one end
// to the other for a line that keeps to no row or column.
// A chart text's points lie in the grid's frame, as the post-processors place
// their charts; the mesh's nodes are turned with the grid about the origin.
// The same turn brings a point where the nodes are.
std::vector<ChartPoint> TurnedWithGrid(const std::vector<ChartPoint>& points, const Grid* grid);

std::string SectionTitle(const std::vector<ChartPoint>& line, const Grid* grid,
                         const ChartUnits& units = {});

}  // namespace qevhost

// A grid parameter's values drawn on the grid (`grid-map`): each block in the
// colour of its class between rounded levels, blocks without a value left
// blank and counted, with a legend, axes in the length unit, a scale bar and
// a north arrow, in the site's own coordinates with equal scales.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/charts/plot_frame.h"
#include "host/geometry/grid.h"

namespace qevhost {

// Above this many runs of blocks of one class along the rows, the field is
// painted as an image of the picture's pixels: a noisy field would take a
// shape per block, some 60 bytes each.
constexpr std::size_t kMostRunsAsShapes = 40000;

struct GridField {
  std::string name;            // the parameter's: the title and the legend's
  std::vector<double> values;  // per block, row by row from row 1; NaN: no value
  std::string lengthUnit;      // for the axes and the scale bar; empty: the model's
};

std::string DrawGridValueMap(const Grid& grid, const GridField& field,
                             PictureSize size = {1000, 760});

}  // namespace qevhost

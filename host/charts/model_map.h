// The map of a model: the grid lines, inactive blocks shaded, the domain
// outline and the objects of chosen layers with their labels, in the site's
// own coordinates with equal scales.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/charts/plot_frame.h"
#include "host/geometry/grid.h"
#include "host/model/layer_model.h"

namespace qevhost {

// The most blocks whose activity the map shades: finding it builds the
// domain's index of objects by block, about 13 bytes a block. A larger grid
// is drawn without the shading, in memory that follows its rows and columns.
constexpr uint64_t kMostShadedBlocks = 10000000;

struct MapContents {
  std::vector<bool> active;              // per block, row by row; empty: none shaded
  const HostLayer* domain = nullptr;     // its polygons outline the domain
  std::vector<const HostLayer*> layers;  // drawn in this order, each in a colour of its own
  std::string lengthUnit;                // for the axes and the scale bar; empty: the model's
};

std::string DrawModelMap(const Grid& grid, const MapContents& contents,
                         PictureSize size = {1000, 760});

}  // namespace qevhost

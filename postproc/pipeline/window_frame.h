// The boundary positions and angle of a grid window, from the host's grid
// expressions on the grid layer.
#pragma once

#include <cstdint>
#include <vector>

#include "postproc/pipeline/chart_layout.h"
#include "postproc/pipeline/listing_source.h"

namespace qev::postproc {

struct WindowFrame {
  std::vector<double> columnBounds;  // columns + 1 positions, unrotated
  std::vector<double> rowBounds;     // rows + 1 positions
  double angle = 0.0;                // radians; 0 when the grid has none

  WindowExtent Extent() const;
};

WindowFrame EvaluateWindowFrame(int32_t host, int32_t gridLayer, const GridWindow& window);

}  // namespace qev::postproc

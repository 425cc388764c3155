// Where the charts of one run go on the maps layer: tiles of a square raster
// over the window's extent, each chart filling 90 % of its tile with a 5 %
// margin on the low side; a cross section is one chart over the whole extent.
#pragma once

#include <cstdint>

#include "framework/description_text.h"

namespace qev::postproc {

// The window's outer boundary positions: first and last column boundary,
// first and last row boundary. They may decrease along an axis.
struct WindowExtent {
  double x0;
  double xEnd;
  double y0;
  double yEnd;
};

// The integer ceiling of the square root of the chart count.
int32_t RasterSize(int32_t charts);

struct ChartLayout {
  int32_t per;   // raster columns and rows
  double width;  // every chart's extent, never negative
  double height;
  double x0;  // the tiles are laid from here towards higher coordinates
  double y0;
  // Chart k in raster column k mod per and raster row k div per.
  ChartRect Tile(int32_t k) const;
};

ChartLayout LayOutCharts(const WindowExtent& extent, int32_t charts);

struct CrossSectionPlacement {
  ChartRect rect;  // origin at the lower coordinates, extent non-negative
  double x1, y1;   // the section line across the middle of the chart
  double x2, y2;
};

CrossSectionPlacement PlaceCrossSection(const WindowExtent& extent);

}  // namespace qev::postproc

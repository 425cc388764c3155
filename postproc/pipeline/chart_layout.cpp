/*
 * Turns a window's boundary positions into chart rectangles. `LayOutCharts` fixes the raster and
 * chart size once, and `Tile` then places chart k from them; `PlaceCrossSection` works alone.
 */
#include "postproc/pipeline/chart_layout.h"

#include <cmath>

namespace qev::postproc {
namespace {

constexpr double kFill = 0.9;
constexpr double kMargin = 0.05;

}  // namespace

int32_t RasterSize(int32_t charts) {
  // Rounded up so that the raster holds all charts: 5 charts need 3 by 3.
  return static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(charts))));
}

ChartRect ChartLayout::Tile(int32_t k) const {
  const int32_t column = per > 0 ? k % per : 0;
  const int32_t row = per > 0 ? k / per : 0;
  // Dividing by `kFill` turns the chart width back into the tile width. With 3 per row, chart 4 is
  // in column 1 and row 1.
  return {(column + kMargin) * width / kFill + x0, (row + kMargin) * height / kFill + y0, width,
          height};
}

ChartLayout LayOutCharts(const WindowExtent& extent, int32_t charts) {
  ChartLayout layout;
  layout.per = RasterSize(charts);
  // At least 1, so that zero charts do not divide by zero.
  const double tiles = layout.per > 0 ? layout.per : 1;
  layout.width = std::fabs((extent.xEnd - extent.x0) * kFill / tiles);
  layout.height = std::fabs((extent.yEnd - extent.y0) * kFill / tiles);
  layout.x0 = extent.x0;
  layout.y0 = extent.y0;
  return layout;
}

CrossSectionPlacement PlaceCrossSection(const WindowExtent& extent) {
  double width = (extent.xEnd - extent.x0) * kFill;
  double height = (extent.yEnd - extent.y0) * kFill;
  double ox = extent.x0 + kMargin * width / kFill;
  double oy = extent.y0 + kMargin * height / kFill;
  // For 5000 down to 0 the width is -4500 and ox 4750; flipping gives 4500 and 250.
  if (width < 0) {
    width = -width;
    ox -= width;
  }
  if (height < 0) {
    height = -height;
    oy -= height;
  }
  CrossSectionPlacement placement;
  placement.rect = {ox, oy, width, height};
  placement.x1 = ox;
  placement.y1 = oy + height / 2;
  placement.x2 = ox + width;
  placement.y2 = oy + height / 2;
  return placement;
}

}  // namespace qev::postproc

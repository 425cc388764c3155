/*
 * Divides a page into a plot rectangle and a legend column, and sets up the linear mapping from
 * data to pixels. Margins come off the page first; the mapping then shrinks the plot to what the
 * data really covers, and a legend can be placed beside that drawn rectangle while keeping the
 * plot's height.
 */
#include "host/charts/plot_frame.h"

#include <algorithm>
#include <cmath>

namespace qevhost {
namespace {

// A box with some width and height, so that scales stay finite.
Box Widened(Box box) {
  if (!std::isfinite(box.width()) || !std::isfinite(box.height())) return {0, 1, 0, 1};
  const double size = std::max(std::abs(box.width()), std::abs(box.height()));
  // A single point at left = 40 has size 0, so half is 20 and the box runs from 20 to 60.
  const double half = size > 0.0 ? size / 2 : std::max(std::abs(box.left), 1.0) * 0.5;
  if (!(box.width() > 0.0)) box.left -= half, box.right += half;
  if (!(box.height() > 0.0)) box.bottom -= half, box.top += half;
  return box;
}

}  // namespace

PixelRect PlotArea(PictureSize size, FrameParts parts) {
  const double left = parts.axes ? 76.0 : 28.0;
  const double right = 28.0 + std::max(parts.legendWidth, 0.0);
  const double top = parts.title ? 56.0 : 28.0;
  const double bottom = parts.axes ? 52.0 : 28.0;
  // A page 200 wide with axes and a 120 legend leaves 200 - 76 - 148 = -24, so the floor of 10
  // keeps the scales positive.
  return {left, top, std::max(size.width - left - right, 10.0),
          std::max(size.height - top - bottom, 10.0)};
}

PixelRect LegendArea(PixelRect plot, double width) {
  return {plot.right() + 20.0, plot.top, width, plot.height};
}

PixelRect LegendBeside(PixelRect drawn, PixelRect plot, double width) {
  return {drawn.right() + 20.0, plot.top, width, plot.height};
}

PixelRect WithAspect(PixelRect area, double ratio) {
  if (!std::isfinite(ratio) || ratio <= 0.0) return area;
  PixelRect fitted = area;
  if (area.width / area.height > ratio) {
    fitted.width = area.height * ratio;
    fitted.left += (area.width - fitted.width) / 2;
  } else {
    fitted.height = area.width / ratio;
    fitted.top += (area.height - fitted.height) / 2;
  }
  return fitted;
}

DataToPixel::DataToPixel(Box data, PixelRect area, bool keepRatio)
    : data_(Widened(data)), drawn_(area) {
  scaleX_ = area.width / data_.width();
  scaleY_ = area.height / data_.height();
  if (keepRatio) {
    // The smaller scale lets both directions fit.
    const double scale = std::min(scaleX_, scaleY_);
    scaleX_ = scaleY_ = scale;
    drawn_.width = data_.width() * scale;
    drawn_.height = data_.height() * scale;
    drawn_.left = area.left + (area.width - drawn_.width) / 2;
    drawn_.top = area.top + (area.height - drawn_.height) / 2;
  }
}

}  // namespace qevhost

// The page of one chart: margins left for a title, axes and a legend, and
// the mapping from data coordinates to pixels (y grows upwards in the data).
#pragma once

#include "host/charts/bucket_grid.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

struct PictureSize {
  int width = 800;
  int height = 600;
};

struct PixelRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// The width a colour legend takes at the right of the page.
inline constexpr double kLegendWidth = 120.0;

struct FrameParts {
  bool title = false;
  bool axes = false;
  double legendWidth = 0.0;  // 0: no legend
};

// What is left for the plot once the parts have their margins.
PixelRect PlotArea(PictureSize size, FrameParts parts);

// The legend's column of that width at the right of what the plot drew.
PixelRect LegendArea(PixelRect plot, double width);
// The same as tall as the plot's area: a map of equal scales may draw a
// thin strip of it, and its legend, scale bar and north arrow need the room.
PixelRect LegendBeside(PixelRect drawn, PixelRect plot, double width);

// The largest part of the area with that width-to-height ratio, centred;
// the area itself for a ratio that is not positive and finite.
PixelRect WithAspect(PixelRect area, double ratio);

class DataToPixel {
 public:
  // The data box fills the area, or the largest part of it with equal
  // scales on both axes (centred) when `keepRatio`; an empty box is widened.
  DataToPixel(Box data, PixelRect area, bool keepRatio);
  // Inline: charts of big meshes place every node.
  Px operator()(double x, double y) const {
    return {drawn_.left + (x - data_.left) * scaleX_,
            drawn_.bottom() - (y - data_.bottom) * scaleY_};
  }
  // Pixels per data unit along x and along y.
  double scaleX() const { return scaleX_; }
  const Box& data() const { return data_; }
  // Where the data box lands.
  const PixelRect& drawn() const { return drawn_; }

 private:
  Box data_;
  PixelRect drawn_;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
};

}  // namespace qevhost

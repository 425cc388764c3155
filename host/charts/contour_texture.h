// Contour levels whose lines would ink most of the map (noise on a mesh
// finer than the pixels): painted into an image at the picture's
// resolution, not written point by point.
#pragma once

#include <vector>

#include "host/charts/colors.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/plot_frame.h"
#include "host/charts/png_image.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

class ContourTexture {
 public:
  // Over the map's rectangle; `lineWidth` in pixels.
  ContourTexture(const PixelRect& map, double lineWidth);

  // Whether a level's lines of that total length (pixels) are a texture
  // rather than lines, and the image has room for another.
  bool Wants(double length) const;

  // Adds a level's lines (in pixels) to the image, when Wants said so; the
  // image is made when first needed.
  void Paint(const Polylines& lines, Rgb color);

  // The levels painted since the last call, as one image; nothing when none was.
  void Draw(SvgWriter& svg);

 private:
  PixelRect map_;
  PixelRect area_;  // the map and a pixel round it, for the lines' half widths
  double lineWidth_;
  PaletteImage image_;
  std::vector<Px> shifted_;
};

}  // namespace qevhost

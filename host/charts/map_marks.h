// The marks a map in a report carries besides its axes: a scale bar and a
// north arrow, in the legend's column so that they cover nothing drawn.
#pragma once

#include <string_view>

#include "host/charts/plot_frame.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// At the foot of `area`: a bar of a rounded length (1, 2 or 5 × 10^k) as long
// as the column allows on the map's scale, labelled with it and `unit`, and
// above it an arrow pointing up with "N" (the maps are drawn north up).
// Nothing where the column is too small for them. Returns the room above.
PixelRect DrawScaleAndNorth(SvgWriter& svg, const DataToPixel& map, PixelRect area,
                            std::string_view unit);

}  // namespace qevhost

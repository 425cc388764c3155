// The marks a map in a report carries besides its axes: a scale bar and a
// north arrow.
#pragma once

#include <string_view>

#include "host/charts/plot_frame.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// A bar of a rounded length (about a fifth of the map's width) in the lower
// left corner of the drawn area, labelled with its length and `unit`.
void DrawScaleBar(SvgWriter& svg, const DataToPixel& map, std::string_view unit);

// An arrow pointing up, with "N", in the upper right corner of the drawn
// area: the maps are drawn with north up.
void DrawNorthArrow(SvgWriter& svg, const PixelRect& drawn);

}  // namespace qevhost

// Lines in mesh coordinates as the picture can show them: no detail finer
// than a fraction of a pixel.
#pragma once

#include <span>
#include <vector>

#include "host/charts/plot_frame.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// `line` in pixels into `out`, without the points that stand within half a
// pixel (across and down) of the last one kept, though the line keeps its
// end: fewer than two points are left of a line that stays within half a
// pixel of its start, and none of a ring (its first point repeated at the
// end) less than a pixel across.
void LineInPixels(std::span<const Px> line, const DataToPixel& map, std::vector<Px>& out);

}  // namespace qevhost

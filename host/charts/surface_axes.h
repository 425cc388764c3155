// The horizontal axes of a 3D surface: x and y ticks along the two edges of
// its base frame that face the viewer, with their titles.
#pragma once

#include <functional>

#include "host/charts/bucket_grid.h"
#include "host/charts/chart_units.h"
#include "host/charts/plot_frame.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// `at` gives where a point of the plan at the base's height lands on the
// page; a label that would reach out of `room` (the page but the legend's
// column) is left out.
void DrawPlanAxes(SvgWriter& svg, const Box& plan, const std::function<Px(double, double)>& at,
                  const ChartUnits& units, const PixelRect& room);

}  // namespace qevhost

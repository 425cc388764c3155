// One drawing per chart kind, each from the chart and its source layer's mesh.
#pragma once

#include "host/charts/chart_input.h"

namespace qevhost {

ChartPicture DrawColorMap(const ChartInput& input);
ChartPicture DrawContourMap(const ChartInput& input);
ChartPicture DrawSurface(const ChartInput& input);
ChartPicture DrawCrossSection(const ChartInput& input);
ChartPicture DrawArrows(const ChartInput& input);

}  // namespace qevhost

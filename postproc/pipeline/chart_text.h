// The chart text of one run: the mark, then one block per chart (or the one
// cross-section block), drawn from the data layer `sourceLayer`.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "postproc/pipeline/chart_layout.h"

namespace qev::postproc {

enum ChartKind : int32_t {
  ContourMap = 0,
  ColorMap = 1,
  Surface3D = 2,
  CrossSection = 3,
  Arrows = 4,
};

// What a chart choice outside the offered kinds draws: nothing.
inline constexpr int32_t kNoChart = -1;

// A velocity name cut before its first "D" with "Velocity" appended:
// "Layer:1 SP:2 S:3 Direction:COLUMN" gives "Layer:1 SP:2 S:3 Velocity".
std::string ArrowsHeadTitle(const char* xName);

// Arrows draw one chart per pair of data sets, the other kinds one per set.
int32_t ChartCount(int32_t kind, int32_t chosen);

// 1 when a single chart shows a single data set's values (or a cross
// section); written into the templates that have "Overlay Source Data".
long OverlayFlag(int32_t kind, int32_t chosen);

// `names` are the chosen data sets' names in selection order; for Arrows
// they come in pairs (x component, y component).
std::string ComposeChartText(int32_t kind, const char* sourceLayer, const WindowExtent& extent,
                             std::span<const char* const> names);

}  // namespace qev::postproc

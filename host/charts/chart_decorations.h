// The parts around a chart's drawing: head title, axes, legends and the
// source nodes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/charts/colors.h"
#include "host/charts/nice_scale.h"
#include "host/charts/plot_frame.h"
#include "host/model/mesh_data.h"

namespace qevhost {

inline constexpr std::string_view kLabelStyle = "font-size=\"11\" fill=\"#333333\"";

void DrawHeadTitle(SvgWriter& svg, PictureSize size, std::string_view title);

// How many rounded steps an axis of that many pixels shows at most.
int XAxisSteps(double pixels);
int YAxisSteps(double pixels);

// Thin grey axes along the bottom and left of the drawn data with rounded
// ticks, and faint lines across at the value ticks when `gridLines`; the
// titles are left out when empty.
void DrawAxes(SvgWriter& svg, const DataToPixel& map, std::string_view xTitle = {},
              std::string_view yTitle = {}, bool gridLines = false);

// A column of colour classes, low at the bottom, labelled at their levels;
// `colors` has one entry less than `levels`.
void DrawBandLegend(SvgWriter& svg, PixelRect area, const std::vector<double>& levels,
                    const std::vector<Rgb>& colors, std::string_view title);

struct LegendEntry {
  std::string name;
  std::string stroke;  // the curve's stroke attributes
};

// The width a curve legend of these names needs, at most `limit`.
double CurveLegendWidth(const std::vector<LegendEntry>& entries, double limit);
void DrawCurveLegend(SvgWriter& svg, PixelRect area, const std::vector<LegendEntry>& entries);

// The mesh nodes as small dots.
void DrawSourceNodes(SvgWriter& svg, const MeshData& mesh, const DataToPixel& map);

// The levels of a legend or contour map: rounded steps over the range,
// about `steps` of them.
std::vector<double> NiceLevels(ValueRange range, int steps);

// The ramp's colour of each class between two levels.
std::vector<Rgb> BandColors(std::size_t bands);

}  // namespace qevhost

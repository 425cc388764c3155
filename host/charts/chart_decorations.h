// The parts around a chart's drawing: head title, axes, legends and the
// source nodes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/charts/chart_units.h"
#include "host/charts/colors.h"
#include "host/charts/nice_scale.h"
#include "host/charts/plot_frame.h"
#include "host/model/mesh_data.h"

namespace qevhost {

inline constexpr std::string_view kLabelStyle = "font-size=\"11\" fill=\"#333333\"";

// What a value set holds, with its units, from its name ("... Type:HEAD"):
// the axis title of a curve chart or the legend of a map. Without a unit set,
// values are in the model's units, and the titles say so.
std::string QuantityTitle(std::string_view setName, const ChartUnits& units = {});
// The units alone, empty when the name does not tell.
std::string UnitsOf(std::string_view setName, const ChartUnits& units = {});
// The set's whole name and its units: a legend's title, wrapped, never cut.
std::string LegendTitle(std::string_view setName, const ChartUnits& units = {});

// `text` in lines of at most `width` characters, broken at blanks where it
// can be (a longer word is split); nothing is left out.
std::vector<std::string> WrapText(std::string_view text, std::size_t width);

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

// Where the map puts each mesh node.
std::vector<Px> NodePixels(const MeshData& mesh, const DataToPixel& map);

// The mesh nodes as small light dots, thinned where they would stand closer
// than a few pixels.
void DrawSourceNodes(SvgWriter& svg, const MeshData& mesh, const DataToPixel& map);

// Dots at those pixels, thinned like the mesh nodes: NodeDots picks them,
// DrawDots draws what it picked, DrawNodeDots does both.
std::vector<Px> NodeDots(const std::vector<Px>& at, const PixelRect& area);
void DrawDots(SvgWriter& svg, const std::vector<Px>& dots);
void DrawNodeDots(SvgWriter& svg, const std::vector<Px>& at, const PixelRect& area);

// The points to draw so that no two stand closer than about `pixels`: one
// per square of that size laid from the area's corner, the one nearest its
// centre; points outside the area are all kept.
std::vector<std::size_t> ThinnedPoints(const std::vector<Px>& at, const PixelRect& area,
                                       double pixels);

// The same over points 0 to count - 1, `pointAt(n)` placing each when asked.
template <typename PointAt>
std::vector<std::size_t> ThinnedPointsOf(std::size_t count, PointAt&& pointAt, const PixelRect& r,
                                         double pixels) {
  const int columns = std::max(1, static_cast<int>(std::ceil(r.width / pixels)) + 1);
  const int rows = std::max(1, static_cast<int>(std::ceil(r.height / pixels)) + 1);
  // Square -> (node, squared distance from the square's centre).
  std::vector<std::pair<std::size_t, double>> best(static_cast<std::size_t>(columns) * rows,
                                                   {count, 0.0});
  std::vector<std::size_t> kept;
  for (std::size_t n = 0; n < count; ++n) {
    const Px at = pointAt(n);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    const double fx = (at.x - r.left) / pixels, fy = (at.y - r.top) / pixels;
    if (!(fx >= 0.0 && fy >= 0.0 && fx < columns && fy < rows)) {
      kept.push_back(n);  // outside the plot: nothing to crowd
      continue;
    }
    // A cast, not floor: both are at least 0 here, and floor is a call in 32-bit code.
    const int c = static_cast<int>(fx), w = static_cast<int>(fy);
    const double d = (fx - c - 0.5) * (fx - c - 0.5) + (fy - w - 0.5) * (fy - w - 0.5);
    auto& slot = best[static_cast<std::size_t>(w) * columns + c];
    if (slot.first == count || d < slot.second) slot = {n, d};
  }
  for (const auto& [node, distance] : best)
    if (node != count) kept.push_back(node);
  std::sort(kept.begin(), kept.end());
  return kept;
}

// The title of a legend, wrapped to its column; returns the height it took.
double DrawLegendTitle(SvgWriter& svg, PixelRect area, std::string_view title);

// A legend of contour levels: a stroke of each level's colour and its value.
void DrawLevelLegend(SvgWriter& svg, PixelRect area, const std::vector<double>& levels,
                     const std::vector<std::string>& colors, std::string_view title);

// A legend's foot for the nodes (or other `item`s) that have no value, when
// there are any: a blank swatch, as the map shows them, and "no value: N
// nodes". Returns the room above it for the rest of the legend.
PixelRect DrawNoValueCount(SvgWriter& svg, PixelRect legend, std::size_t nodes,
                           std::string_view item = "node");

// The levels of a legend or contour map: rounded steps over the range,
// about `steps` of them.
std::vector<double> NiceLevels(ValueRange range, int steps);

// The ramp's colour of each class between two levels.
std::vector<Rgb> BandColors(std::size_t bands);

}  // namespace qevhost

// Cross sections: each parameter sampled along the polygon line through the
// triangulated field, one curve each over the distance along the line.
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/chart_titles.h"
#include "host/charts/field_mesh.h"

namespace qevhost {
namespace {

// Both ends of the line are stations, so there are 199 steps between them.
constexpr int kSamples = 200;
// Used only without colour; the empty pattern is a solid line.
constexpr const char* kDashes[] = {"", "6 3", "2 3", "8 3 2 3"};

struct Station {
  double distance;
  Px at;
};

// Points spread evenly over the whole line, its vertices included.
std::vector<Station> Stations(const std::vector<ChartPoint>& polygon) {
  // along[i] is the length of the line up to vertex i. The leading zero lets an empty polygon
  // reach the check below with a total of 0.
  std::vector<double> along{0.0};
  for (std::size_t i = 1; i < polygon.size(); ++i) {
    along.push_back(along.back() +
                    std::hypot(polygon[i].x - polygon[i - 1].x, polygon[i].y - polygon[i - 1].y));
  }
  const double total = along.back();
  std::vector<Station> stations;
  // A positive total implies at least two vertices, which makes segment 1 and its two ends valid
  // below.
  if (!std::isfinite(total) || total <= 0.0) return stations;
  // Never goes back: d grows with k, so the vertices are passed over once for all stations.
  std::size_t segment = 1;
  for (int k = 0; k < kSamples; ++k) {
    const double d = total * k / (kSamples - 1);
    while (segment + 1 < polygon.size() && along[segment] < d) ++segment;
    const double piece = along[segment] - along[segment - 1];
    // Vertices (0,0), (98,0), (98,300) give a total of 398 and steps of 2. Station 124 is at d =
    // 248, in the second segment, with t = (248 - 98) / 300 = 0.5, so at (98,150). A repeated
    // vertex makes a piece of length 0, which must not be divided by.
    const double t = piece > 0.0 ? std::clamp((d - along[segment - 1]) / piece, 0.0, 1.0) : 0.0;
    const ChartPoint& a = polygon[segment - 1];
    const ChartPoint& b = polygon[segment];
    stations.push_back({d, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}});
  }
  return stations;
}

}  // namespace

// Everything that can fail is checked first, and each early return leaves an error and no picture.
// After that all sets are sampled at the same stations, and index k ties a set to its curve and
// its legend entry.
ChartPicture DrawCrossSection(const ChartInput& input) {
  const Chart& chart = input.chart;
  ChartPicture picture;
  if (chart.parameters.empty()) {
    picture.error = "names no parameter to draw";
    return picture;
  }
  std::vector<const ValueSet*> sets;
  for (const std::string& name : chart.parameters) {
    sets.push_back(NeededSet(input, name, &picture.error));
    if (sets.back() == nullptr) return picture;
  }
  const std::vector<Station> stations = Stations(TurnedWithGrid(chart.polygon, input.grid));
  if (stations.empty()) {
    picture.error = "has no line to cut along (its polygon needs two distinct vertices)";
    return picture;
  }
  // Without this check every sample would be NaN and the chart would come out with axes but no
  // curves.
  if (CheckedTriangles(input.mesh).empty()) {
    picture.error = "data layer \"" + chart.sourceLayer + "\" has no triangles to sample";
    return picture;
  }

  const FieldSampler sampler(input.mesh);
  std::vector<std::vector<double>> curves;
  ValueRange range{std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::quiet_NaN()};
  for (const ValueSet* set : sets) {
    // One value per station, NaN included, so that curve[i] still belongs to stations[i] when the
    // curve is drawn.
    std::vector<double>& curve = curves.emplace_back();
    for (const Station& station : stations)
      curve.push_back(sampler.Sample(station.at, set->values));
    const ValueRange own = RangeOf(curve);
    if (!(range.low <= own.low)) range.low = own.low;
    if (!(range.high >= own.high)) range.high = own.high;
  }
  std::vector<LegendEntry> entries;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const std::string color = chart.useColor ? Hex(CurveColor(k)) : "#222222";
    std::string stroke = "stroke=\"" + color + "\"";
    // Patterns repeat after four curves: without colour, curve 4 is solid again and curve 5 has "6
    // 3". With colour all are solid.
    const char* dash = kDashes[chart.useColor ? 0 : k % std::size(kDashes)];
    if (*dash) stroke += std::string(" stroke-dasharray=\"") + dash + "\"";
    entries.push_back({sets[k]->name, stroke});
  }
  const double legendWidth =
      chart.showLegend ? CurveLegendWidth(entries, input.size.width * 0.4) : 0;
  // A section in a report says where it runs, whatever its chart text says.
  const FrameParts parts{true, true, legendWidth};
  // The area comes before the value range, because its height decides how many steps the range is
  // rounded out to.
  const PixelRect area = PlotArea(input.size, parts);
  range = Drawable(range);
  range = RoundedOut(range, NiceStep(range, YAxisSteps(area.height)));
  // Distance and value have different units: the ratio is not kept here.
  const DataToPixel map({0.0, stations.back().distance, range.low, range.high}, area, false);
  SvgWriter svg = StartPicture(input);
  if (!WantsHeadTitle(chart))
    DrawHeadTitle(svg, input.size, SectionTitle(chart.polygon, input.grid, input.units));

  // A curve chart in a report needs its axes, whatever the chart text says.
  const ChartUnits& u = input.units;
  // Stays the axis title when there is one set or all sets share this title.
  std::string valueTitle = QuantityTitle(sets[0]->name, u);
  for (const ValueSet* set : sets)
    if (QuantityTitle(set->name, u) != valueTitle) {
      const std::string units = UnitsOf(sets[0]->name, u);
      valueTitle =
          units.empty() || UnitsOf(set->name, u) != units ? "Value" : "Value (" + units + ")";
      break;
    }
  DrawAxes(svg, map, "Distance along the section (" + LengthUnits(u) + ")", valueTitle, true);
  svg.BeginGroup("class=\"curves\" fill=\"none\" stroke-width=\"2\" stroke-linejoin=\"round\"");
  for (std::size_t k = 0; k < curves.size(); ++k) {
    SvgPath path;
    // Whether the path has a point to go on from. Values 3, 4, NaN, 6, 7 give a move, a line, a
    // gap, then a new move and a line.
    bool open = false;
    for (std::size_t i = 0; i < stations.size(); ++i) {
      const double v = curves[k][i];
      if (!HasValue(v)) {
        open = false;  // a gap where the line leaves the mesh
        continue;
      }
      const Px at = map(stations[i].distance, v);
      open ? path.LineTo(at) : path.MoveTo(at);
      open = true;
    }
    svg.Path(path, "class=\"curve\" " + entries[k].stroke);
  }
  // Closed before the legend, which would otherwise inherit the curves' fill and stroke width.
  svg.EndGroup();

  if (chart.showLegend) DrawCurveLegend(svg, LegendArea(map.drawn(), legendWidth), entries);
  picture.value = svg.Finish();
  return picture;
}

}  // namespace qevhost

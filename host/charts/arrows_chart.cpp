// Arrow charts: one arrow per node from its x and y components, the longest
// a tenth of the plot's width, thinned on dense meshes so that arrows keep
// apart, coloured by speed; the legend holds a reference arrow and its value.
#include <algorithm>
#include <cmath>
#include <optional>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/field_mesh.h"
#include "host/charts/site_overlay.h"

namespace qevhost {
namespace {

constexpr double kLongestShare = 0.1;   // of the plot's width
constexpr double kLeastSpacing = 14.0;  // pixels between the nodes of drawn arrows

SvgPath ArrowPath(Px from, Px to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  const double head = std::min(0.35 * length, 7.0);
  SvgPath path;
  path.MoveTo(from);
  path.LineTo(to);
  if (!(length > 0.0)) return path;
  const double c = std::cos(0.45), s = std::sin(0.45);
  const double ux = -dx / length * head, uy = -dy / length * head;
  path.MoveTo({to.x + ux * c - uy * s, to.y + ux * s + uy * c});
  path.LineTo(to);
  path.LineTo({to.x + ux * c + uy * s, to.y - ux * s + uy * c});
  return path;
}

// The largest 1, 2 or 5 times a power of ten that is not above `value`.
double RoundDown(double value) {
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * power <= value * (1 + 1e-9)) return m * power;
  return power;
}

std::string SpeedColor(double speed, double fastest) {
  return Hex(RampColor(0.8 * std::clamp(speed / fastest, 0.0, 1.0)));
}

}  // namespace

ChartPicture DrawArrows(const ChartInput& input) {
  const Chart& chart = input.chart;
  const MeshData& mesh = input.mesh;
  ChartPicture picture;
  const ValueSet* xs = NeededSet(input, chart.xValue, &picture.error);
  if (xs == nullptr) return picture;
  const ValueSet* ys = NeededSet(input, chart.yValue, &picture.error);
  if (ys == nullptr) return picture;

  // Squares compared, one root: values stop short of 1e30, so no square overflows.
  double fastestSquared = 0.0;
  std::size_t missing = 0;
  for (std::size_t n = 0; n < mesh.x.size(); ++n) {
    const double u = xs->values[n];
    const double v = ys->values[n];
    if (HasValue(u) && HasValue(v))
      fastestSquared = std::max(fastestSquared, u * u + v * v);
    else
      ++missing;
  }
  const double fastest = std::sqrt(fastestSquared);
  Box box = NodeBox(mesh);
  double cell = MedianNeighbourDistance(mesh);
  if (!(cell > 0.0)) cell = std::max({box.width(), box.height(), 1.0}) / 10;
  // Room for the arrows of the outer nodes.
  box = {box.left - cell, box.right + cell, box.bottom - cell, box.top + cell};

  const FrameParts parts{WantsHeadTitle(chart), true, kLegendWidth};
  const PixelRect area = PlotArea(input.size, parts);
  // Directions must stay true: both axes always at one scale.
  const DataToPixel map(box, area, true);
  SvgWriter svg = StartPicture(input);
  const std::vector<Px> at = NodePixels(mesh, map);
  if (chart.overlaySourceData) DrawNodeDots(svg, at, map.drawn());

  const double longest = kLongestShare * map.drawn().width;
  const double perSpeed = fastest > 0.0 ? longest / fastest : 0.0;  // pixels
  // Nodes a whole number of cells apart, so a regular mesh stays regular.
  const double cellPixels = std::max(cell * map.scaleX(), 1e-6);
  const double wanted = std::max(kLeastSpacing, 0.6 * longest);
  const double spacing = cellPixels * std::max(1.0, std::ceil(wanted / cellPixels - 0.25));
  const std::vector<std::size_t> shown =
      ThinnedPoints(at, map.drawn(), spacing > cellPixels * 1.01 ? spacing : 0.5 * cellPixels);
  // The components run along the grid's columns and rows, which a turned grid
  // turns with its nodes.
  const std::optional<double> turn = input.grid != nullptr ? input.grid->angle() : std::nullopt;
  const double c = turn ? std::cos(*turn) : 1.0, s = turn ? std::sin(*turn) : 0.0;
  svg.BeginGroup(
      "class=\"arrows\" fill=\"none\" stroke-width=\"1.3\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\"");
  for (std::size_t n : shown) {
    const double u = xs->values[n], v = ys->values[n];
    if (!HasValue(u) || !HasValue(v)) continue;
    const double speed = std::sqrt(u * u + v * v);
    if (!(speed > 0.0)) continue;
    // The arrow's middle on the node, so that neighbours' arrows do not meet.
    const double hx = (u * c - v * s) * perSpeed / 2, hy = -(u * s + v * c) * perSpeed / 2;
    SvgPath path = ArrowPath({at[n].x - hx, at[n].y - hy}, {at[n].x + hx, at[n].y + hy});
    svg.Path(path, "class=\"arrow\" stroke=\"" + SpeedColor(speed, fastest) + "\"");
  }
  svg.EndGroup();

  DrawSiteOverlay(svg, map, input.over);
  DrawAxes(svg, map, MapXTitle(input.units), MapYTitle(input.units));
  if (fastest > 0.0) {
    const PixelRect legend =
        DrawNoValueCount(svg, LegendBeside(map.drawn(), area, kLegendWidth), missing);
    svg.BeginGroup("class=\"legend\"");
    const std::string title = "Reference arrow, " + QuantityTitle("Velocity", input.units);
    double y = legend.top + DrawLegendTitle(svg, legend, title) + 12;
    const double reference = RoundDown(fastest);
    const double length = reference * perSpeed;
    SvgPath key = ArrowPath({legend.left, y}, {legend.left + length, y});
    svg.Path(key, "class=\"key\" fill=\"none\" stroke=\"" + SpeedColor(reference, fastest) +
                      "\" stroke-width=\"1.3\" stroke-linecap=\"round\"");
    if (y + 34 < input.size.height) {
      svg.Text({legend.left, y + 18}, "= " + TickLabel(reference, reference / 10), kLabelStyle);
      svg.Text({legend.left, y + 32}, "longest " + TickLabel(fastest, RoundDown(fastest) / 100),
               kLabelStyle);
    }
    svg.EndGroup();
    // The colours by speed, as a colour map's legend shows its classes.
    const std::vector<double> levels = NiceLevels({0.0, fastest}, 5);
    std::vector<Rgb> colors;
    for (std::size_t k = 0; k + 1 < levels.size(); ++k)
      colors.push_back(
          RampColor(0.8 * std::clamp((levels[k] + levels[k + 1]) / 2 / fastest, 0.0, 1.0)));
    const PixelRect bands{legend.left, y + 48, legend.width, legend.bottom() - y - 48};
    if (bands.height > 80) DrawBandLegend(svg, bands, levels, colors, "Speed");
  }
  picture.value = svg.Finish();
  return picture;
}

}  // namespace qevhost

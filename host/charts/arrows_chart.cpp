// Arrow charts: one arrow per node from its x and y components, the longest
// as long as one cell, coloured by speed, with a key for the longest.
#include <algorithm>
#include <cmath>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/field_mesh.h"

namespace qevhost {

ChartPicture DrawArrows(const ChartInput& input) {
  const Chart& chart = input.chart;
  const MeshData& mesh = input.mesh;
  ChartPicture picture;
  const ValueSet* xs = NeededSet(input, chart.xValue, &picture.reason);
  if (xs == nullptr) return picture;
  const ValueSet* ys = NeededSet(input, chart.yValue, &picture.reason);
  if (ys == nullptr) return picture;

  std::vector<double> speed(mesh.x.size(), 0.0);
  double fastest = 0.0;
  for (std::size_t n = 0; n < speed.size(); ++n) {
    const double u = xs->values[n];
    const double v = ys->values[n];
    speed[n] = HasValue(u) && HasValue(v) ? std::hypot(u, v) : 0.0;
    if (std::isfinite(speed[n])) fastest = std::max(fastest, speed[n]);
  }
  Box box = NodeBox(mesh);
  double cell = MedianNeighbourDistance(mesh);
  if (!(cell > 0.0)) cell = std::max({box.width(), box.height(), 1.0}) / 10;
  // Room for the arrows of the outer nodes.
  box = {box.left - cell, box.right + cell, box.bottom - cell, box.top + cell};

  const FrameParts parts{WantsHeadTitle(chart), chart.drawAxes, 0.0};
  const PixelRect area = PlotArea(input.size, parts);
  // Directions must stay true: both axes always at one scale.
  const DataToPixel map(box, area, true);
  SvgWriter svg = StartPicture(input);
  if (chart.overlaySourceData) DrawSourceNodes(svg, mesh, map);

  const double perSpeed = fastest > 0.0 ? cell / fastest : 0.0;
  const auto arrow = [&](Px from, Px to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double head = std::min(0.35 * length, 9.0);
    SvgPath path;
    path.MoveTo(from);
    path.LineTo(to);
    const double c = std::cos(0.45), s = std::sin(0.45);
    const double ux = -dx / length * head, uy = -dy / length * head;
    path.MoveTo({to.x + ux * c - uy * s, to.y + ux * s + uy * c});
    path.LineTo(to);
    path.LineTo({to.x + ux * c + uy * s, to.y - ux * s + uy * c});
    return path;
  };
  svg.BeginGroup(
      "class=\"arrows\" fill=\"none\" stroke-width=\"1.3\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\"");
  for (std::size_t n = 0; n < speed.size(); ++n) {
    if (!(speed[n] > 0.0) || !std::isfinite(speed[n])) continue;
    const double x = mesh.x[n], y = mesh.y[n];
    // The arrow's middle on the node, so that neighbours' arrows do not meet.
    const double hx = xs->values[n] * perSpeed / 2, hy = ys->values[n] * perSpeed / 2;
    SvgPath path = arrow(map(x - hx, y - hy), map(x + hx, y + hy));
    const std::string color = Hex(RampColor(0.8 * speed[n] / fastest));
    svg.Path(path, "class=\"arrow\" stroke=\"" + color + "\"");
  }
  svg.EndGroup();

  if (chart.drawAxes) DrawAxes(svg, map);
  if (fastest > 0.0) {
    const double keyLength = cell * map.scaleX();
    const Px start{area.left, input.size.height - 12.0};
    SvgPath key = arrow(start, {start.x + keyLength, start.y});
    svg.Path(key, "class=\"key\" fill=\"none\" stroke=\"" + Hex(RampColor(0.8)) +
                      "\" stroke-width=\"1.3\" stroke-linecap=\"round\"");
    svg.Text({start.x + keyLength + 8, start.y + 4}, TickLabel(fastest, fastest / 1000),
             kLabelStyle);
  }
  picture.svg = svg.Finish();
  return picture;
}

}  // namespace qevhost

#include "host/charts/surface_axes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/charts/chart_decorations.h"
#include "host/charts/nice_scale.h"

namespace qevhost {
namespace {

constexpr const char* kStroke = "stroke=\"#8c8c8c\" stroke-width=\"1\"";

double TextWidth(std::size_t chars) {
  return static_cast<double>(chars) * 11 * 0.62;
}

// Whether 11-pixel text at `at`, anchored as `anchor` says, stays in `room`.
bool InRoom(Px at, std::size_t chars, double anchor, const PixelRect& room) {
  const double width = TextWidth(chars);
  const double left = at.x - width * anchor;
  return left >= room.left + 2 && left + width <= room.right() - 2 && at.y - 10 >= room.top + 2 &&
         at.y + 4 <= room.bottom() - 2;
}

Px Towards(Px from, Px to, double pixels) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return from;
  return {from.x + dx / length * pixels, from.y + dy / length * pixels};
}

// One axis along the edge from `a` to `b` of the plan; `value(t)` is the
// coordinate at share t of the edge, and labels stand away from `centre`.
void DrawEdgeAxis(SvgWriter& svg, Px a, Px b, double low, double high, Px centre,
                  const std::string& title, const PixelRect& room) {
  const double pixels = std::hypot(b.x - a.x, b.y - a.y);
  if (!(pixels > 30) || !(high > low)) return;
  const Px middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  // Outwards: from the base's centre through the edge's middle.
  const Px out = Towards(middle, {2 * middle.x - centre.x, 2 * middle.y - centre.y}, 1.0);
  const Px normal{out.x - middle.x, out.y - middle.y};
  const ValueRange range{low, high};
  const double step = NiceStep(range, XAxisSteps(pixels));
  // Labels left of the edge end there, right of it start there.
  const char* anchor = normal.x < -0.3  ? " text-anchor=\"end\""
                       : normal.x > 0.3 ? ""
                                        : " text-anchor=\"middle\"";
  const double share = normal.x < -0.3 ? 1.0 : normal.x > 0.3 ? 0.0 : 0.5;
  const auto label = [&](Px at, const std::string& text) {
    if (!InRoom(at, text.size(), share, room)) return false;
    svg.Text(at, text, std::string(kLabelStyle) + anchor);
    return true;
  };
  std::size_t longest = 0;
  for (double v : StepsWithin(range, step)) {
    const double t = (v - low) / (high - low);
    const Px at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    svg.Line(at, {at.x + normal.x * 5, at.y + normal.y * 5}, kStroke);
    const std::string text = TickLabel(v, step);
    longest = std::max(longest, text.size());
    label({at.x + normal.x * 16, at.y + normal.y * 16 + 4}, text);
  }
  // Beyond the tick labels, however long world coordinates make them.
  const double clear = 30 + std::abs(normal.x) * TextWidth(longest) + std::abs(normal.y) * 6;
  // Off the middle where the middle has no room (a long edge near the legend).
  for (double t : {0.5, 0.3, 0.7, 0.15}) {
    const Px on{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (label({on.x + normal.x * clear, on.y + normal.y * clear + 4}, title)) break;
  }
}

}  // namespace

void DrawPlanAxes(SvgWriter& svg, const Box& plan, const std::function<Px(double, double)>& at,
                  const ChartUnits& units, const PixelRect& room) {
  const Px southWest = at(plan.left, plan.bottom), southEast = at(plan.right, plan.bottom);
  const Px northEast = at(plan.right, plan.top), northWest = at(plan.left, plan.top);
  const Px centre{(southWest.x + northEast.x + southEast.x + northWest.x) / 4,
                  (southWest.y + northEast.y + southEast.y + northWest.y) / 4};
  // Of two opposite edges, the one lower on the page faces the viewer.
  const bool south = southWest.y + southEast.y >= northWest.y + northEast.y;
  const bool west = southWest.y + northWest.y >= southEast.y + northEast.y;
  svg.BeginGroup("class=\"plan-axes\"");
  if (south)
    DrawEdgeAxis(svg, southWest, southEast, plan.left, plan.right, centre, MapXTitle(units), room);
  else
    DrawEdgeAxis(svg, northWest, northEast, plan.left, plan.right, centre, MapXTitle(units), room);
  if (west)
    DrawEdgeAxis(svg, southWest, northWest, plan.bottom, plan.top, centre, MapYTitle(units), room);
  else
    DrawEdgeAxis(svg, southEast, northEast, plan.bottom, plan.top, centre, MapYTitle(units), room);
  svg.EndGroup();
}

}  // namespace qevhost

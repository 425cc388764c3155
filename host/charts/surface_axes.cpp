#include "host/charts/surface_axes.h"

#include <cmath>
#include <string>

#include "host/charts/chart_decorations.h"
#include "host/charts/nice_scale.h"

namespace qevhost {
namespace {

constexpr const char* kStroke = "stroke=\"#8c8c8c\" stroke-width=\"1\"";

// Whether 11-pixel text at `at`, anchored as `anchor` says, stays on the page.
bool OnPage(Px at, std::size_t chars, double anchor, PictureSize page) {
  const double width = static_cast<double>(chars) * 11 * 0.62;
  const double left = at.x - width * anchor;
  return left >= 2 && left + width <= page.width - 2 && at.y - 10 >= 2 &&
         at.y + 4 <= page.height - 2;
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
                  const std::string& title, PictureSize page) {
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
    if (OnPage(at, text.size(), share, page)) svg.Text(at, text, std::string(kLabelStyle) + anchor);
  };
  for (double v : StepsWithin(range, step)) {
    const double t = (v - low) / (high - low);
    const Px at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    svg.Line(at, {at.x + normal.x * 5, at.y + normal.y * 5}, kStroke);
    label({at.x + normal.x * 16, at.y + normal.y * 16 + 4}, TickLabel(v, step));
  }
  label({middle.x + normal.x * 36, middle.y + normal.y * 36 + 4}, title);
}

}  // namespace

void DrawPlanAxes(SvgWriter& svg, const Box& plan, const std::function<Px(double, double)>& at,
                  const ChartUnits& units, PictureSize page) {
  const Px southWest = at(plan.left, plan.bottom), southEast = at(plan.right, plan.bottom);
  const Px northEast = at(plan.right, plan.top), northWest = at(plan.left, plan.top);
  const Px centre{(southWest.x + northEast.x + southEast.x + northWest.x) / 4,
                  (southWest.y + northEast.y + southEast.y + northWest.y) / 4};
  // Of two opposite edges, the one lower on the page faces the viewer.
  const bool south = southWest.y + southEast.y >= northWest.y + northEast.y;
  const bool west = southWest.y + northWest.y >= southEast.y + northEast.y;
  svg.BeginGroup("class=\"plan-axes\"");
  if (south)
    DrawEdgeAxis(svg, southWest, southEast, plan.left, plan.right, centre, MapXTitle(units), page);
  else
    DrawEdgeAxis(svg, northWest, northEast, plan.left, plan.right, centre, MapXTitle(units), page);
  if (west)
    DrawEdgeAxis(svg, southWest, northWest, plan.bottom, plan.top, centre, MapYTitle(units), page);
  else
    DrawEdgeAxis(svg, southEast, northEast, plan.bottom, plan.top, centre, MapYTitle(units), page);
  svg.EndGroup();
}

}  // namespace qevhost

#include "host/charts/map_marks.h"

#include <cmath>
#include <string>

#include "host/charts/nice_scale.h"

namespace qevhost {

void DrawScaleBar(SvgWriter& svg, const DataToPixel& map, std::string_view unit) {
  const PixelRect& r = map.drawn();
  if (!(map.scaleX() > 0.0) || r.width < 60 || r.height < 40) return;
  const double worldWidth = r.width / map.scaleX();
  // The largest 1, 2, 5 × 10^k not over a fifth of the map.
  const double step = NiceStep({0.0, worldWidth}, 5);
  const double length = step * std::floor(worldWidth / 5 / step + 1e-9);
  const double bar = (length > 0 ? length : step) * map.scaleX();
  const double left = r.left + 12, y = r.bottom() - 14;
  svg.BeginGroup("class=\"scale-bar\"");
  svg.Rect(left - 4, y - 16, bar + 8 + 6.2 * 12, 24,
           "fill=\"#ffffff\" fill-opacity=\"0.8\" stroke=\"none\"");
  svg.Rect(left, y - 3, bar / 2, 5, "fill=\"#222222\" stroke=\"#222222\" stroke-width=\"1\"");
  svg.Rect(left + bar / 2, y - 3, bar / 2, 5,
           "fill=\"#ffffff\" stroke=\"#222222\" stroke-width=\"1\"");
  const double shown = length > 0 ? length : step;
  svg.Text({left, y - 6}, "0", "font-size=\"10\" fill=\"#222222\" text-anchor=\"middle\"");
  svg.Text({left + bar, y - 6}, TickLabel(shown, shown) + " " + std::string(unit),
           "font-size=\"10\" fill=\"#222222\"");
  svg.EndGroup();
}

void DrawNorthArrow(SvgWriter& svg, const PixelRect& drawn) {
  if (drawn.width < 60 || drawn.height < 60) return;
  const double x = drawn.right() - 18, top = drawn.top + 10;
  svg.BeginGroup("class=\"north-arrow\"");
  svg.Polygon({{x, top + 12}, {x + 7, top + 34}, {x, top + 28}, {x - 7, top + 34}},
              "fill=\"#222222\" stroke=\"#ffffff\" stroke-width=\"1\"");
  svg.Text({x, top + 9}, "N",
           "font-size=\"12\" font-weight=\"bold\" fill=\"#222222\" stroke=\"#ffffff\" "
           "stroke-width=\"3\" paint-order=\"stroke\" text-anchor=\"middle\"");
  svg.EndGroup();
}

}  // namespace qevhost

/*
 * Draws a scale bar and a north arrow into the bottom strip of a legend column. The bar's length
 * comes from the map's horizontal scale: the free width is turned into data units, rounded down to
 * a tidy number, then turned back into pixels. The caller gets back the rectangle that remains
 * above the strip.
 */
#include "host/charts/map_marks.h"

#include <cmath>
#include <string>

#include "host/charts/nice_scale.h"

namespace qevhost {
namespace {

constexpr double kMarksHeight = 86.0;  // the arrow, its "N" and the bar with its labels

// The longest 1, 2 or 5 × 10^k that stays within `most`.
double RoundedNotOver(double most) {
  const double power = std::pow(10.0, std::floor(std::log10(most)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * power <= most) return m * power;
  return power;
}

}  // namespace

PixelRect DrawScaleAndNorth(SvgWriter& svg, const DataToPixel& map, PixelRect area,
                            std::string_view unit) {
  const double perUnit = map.scaleX();
  const double room = area.width - 40;
  // Written as a negated comparison so that a NaN scale is refused too. A column under 80 wide or
  // 86 high comes back unchanged.
  if (!(perUnit > 0.0) || !std::isfinite(perUnit) || room < 40 || area.height < kMarksHeight)
    return area;
  // With 160 pixels of room at 0.43 pixels per unit, 372 units would fit, so the bar stands for
  // 200 and is 86 pixels long.
  const double length = RoundedNotOver(room / perUnit);
  const double bar = length * perUnit;
  const double left = area.left + 4, y = area.bottom() - 16;

  svg.BeginGroup("class=\"north-arrow\"");
  // This puts `top` exactly kMarksHeight above the area's bottom.
  const double x = left + 10, top = y - kMarksHeight + 16;
  svg.Text({x, top + 11}, "N",
           "font-size=\"12\" font-weight=\"bold\" fill=\"#222222\" text-anchor=\"middle\"");
  svg.Polygon({{x, top + 14}, {x + 7, top + 38}, {x, top + 32}, {x - 7, top + 38}},
              "fill=\"#222222\" stroke=\"none\"");
  svg.EndGroup();

  svg.BeginGroup("class=\"scale-bar\"");
  svg.Rect(left, y - 3, bar / 2, 5, "fill=\"#222222\" stroke=\"#222222\" stroke-width=\"1\"");
  svg.Rect(left + bar / 2, y - 3, bar / 2, 5,
           "fill=\"#ffffff\" stroke=\"#222222\" stroke-width=\"1\"");
  const std::string style = "font-size=\"10\" fill=\"#222222\"";
  svg.Text({left, y - 7}, "0", style + " text-anchor=\"middle\"");
  svg.Text({left + bar, y - 7}, TickLabel(length, length), style + " text-anchor=\"middle\"");
  svg.Text({left, y + 14}, std::string(unit), style);
  svg.EndGroup();
  return {area.left, area.top, area.width, area.height - kMarksHeight};
}

}  // namespace qevhost

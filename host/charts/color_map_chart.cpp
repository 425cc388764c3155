// Colour maps: the triangles cut into classes between rounded levels, each
// class one colour of the ramp.
#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/field_mesh.h"

namespace qevhost {

ChartPicture DrawColorMap(const ChartInput& input) {
  const Chart& chart = input.chart;
  ChartPicture picture;
  TriangleField field;
  if (!LoadField(input, chart.value, &field, &picture.reason)) return picture;
  const std::vector<double> levels = NiceLevels(field.range, 10);
  const std::vector<Rgb> colors = BandColors(levels.size() - 1);

  // A map in a report needs its axes, whatever the chart text says.
  const FrameParts parts{WantsHeadTitle(chart), true, chart.showLegend ? kLegendWidth : 0.0};
  const PixelRect area = PlotArea(input.size, parts);
  const DataToPixel map(NodeBox(input.mesh), MapArea(chart, area), chart.keepRatio);
  SvgWriter svg = StartPicture(input);

  std::vector<SvgPath> bands(colors.size());
  ForEachBandPiece(input.mesh, field.triangles, field.set->values, field.set->values, levels,
                   [&](std::size_t band, std::size_t, const std::vector<BandCorner>& polygon) {
                     SvgPath& path = bands[band];
                     path.MoveTo(map(polygon[0].x, polygon[0].y));
                     for (std::size_t i = 1; i < polygon.size(); ++i) {
                       path.LineTo(map(polygon[i].x, polygon[i].y));
                     }
                     path.Close();
                   });
  // A hairline of the same colour closes the seams a renderer leaves between pieces.
  svg.BeginGroup("class=\"field\" stroke-width=\"0.6\" stroke-linejoin=\"round\"");
  for (std::size_t band = 0; band < bands.size(); ++band) {
    const std::string color = Hex(colors[band]);
    svg.Path(bands[band], "fill=\"" + color + "\" stroke=\"" + color + "\"");
  }
  svg.EndGroup();

  if (chart.overlaySourceData) DrawSourceNodes(svg, input.mesh, map);
  DrawAxes(svg, map, kMapXTitle, kMapYTitle);
  if (chart.showLegend)
    DrawBandLegend(svg, LegendArea(map.drawn(), kLegendWidth), levels, colors,
                   LegendTitle(chart.value));
  picture.svg = svg.Finish();
  return picture;
}

}  // namespace qevhost

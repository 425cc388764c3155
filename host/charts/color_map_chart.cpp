// Colour maps: the triangles cut into classes between rounded levels, each
// class one colour of the ramp; a mesh of more cells than pixels is painted
// as an image of the classes.
#include <algorithm>
#include <utility>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/field_mesh.h"
#include "host/charts/field_raster.h"
#include "host/charts/site_overlay.h"

namespace qevhost {
namespace {

void DrawBandPaths(SvgWriter& svg, const MeshData& mesh, const TriangleField& field,
                   const std::vector<double>& levels, const std::vector<Rgb>& colors,
                   const DataToPixel& map) {
  std::vector<SvgPath> bands(colors.size());
  ForEachBandPiece(mesh, field.triangles, field.set->values, field.set->values, levels,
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
}

// `at`: where the map puts each node.
void DrawBandImage(SvgWriter& svg, std::vector<Px> at, const TriangleField& field,
                   const std::vector<double>& levels, const std::vector<Rgb>& colors,
                   const PixelRect& area) {
  RgbaImage image = ImageOver(area);
  const ImageNodes nodes = NodesOnImage(std::move(at), area, image);
  const std::vector<double>& values = field.set->values;
  const bool everyValue = field.missing == 0;  // no corner to ask
  for (const Corners c : field.triangles) {
    if (!everyValue &&
        (!HasValue(values[c[0]]) || !HasValue(values[c[1]]) || !HasValue(values[c[2]])))
      continue;
    ForEachPixelIn(nodes, c, [&](int x, int y, const std::array<double, 3>& w) {
      const double v = w[0] * values[c[0]] + w[1] * values[c[1]] + w[2] * values[c[2]];
      image.Set(x, y, colors[BandOf(levels, v)]);
    });
  }
  DrawImage(svg, area, image, "class=\"field\"");
}

}  // namespace

ChartPicture DrawColorMap(const ChartInput& input) {
  const Chart& chart = input.chart;
  ChartPicture picture;
  TriangleField field;
  if (!LoadField(input, chart.value, &field, &picture.error)) return picture;
  const std::vector<double> levels = NiceLevels(field.range, 10);
  const std::vector<Rgb> colors = BandColors(levels.size() - 1);

  // A map in a report needs its axes, whatever the chart text says.
  const FrameParts parts{WantsHeadTitle(chart), true, chart.showLegend ? kLegendWidth : 0.0};
  const PixelRect area = PlotArea(input.size, parts);
  const DataToPixel map(NodeBox(input.mesh), MapArea(chart, area), chart.keepRatio);
  SvgWriter svg = StartPicture(input);

  const bool raster = WantsRaster(field.triangles.size());
  // Nodes placed once for the image and the dots both, the dots picked before
  // the image takes the nodes over.
  std::vector<Px> at =
      raster || chart.overlaySourceData ? NodePixels(input.mesh, map) : std::vector<Px>();
  const std::vector<Px> dots =
      chart.overlaySourceData ? NodeDots(at, map.drawn()) : std::vector<Px>();
  if (raster) {
    DrawBandImage(svg, std::move(at), field, levels, colors, map.drawn());
  } else {
    DrawBandPaths(svg, input.mesh, field, levels, colors, map);
  }

  if (chart.overlaySourceData) DrawDots(svg, dots);
  DrawSiteOverlay(svg, map, input.over);
  DrawAxes(svg, map, MapXTitle(input.units), MapYTitle(input.units));
  if (chart.showLegend)
    DrawBandLegend(
        svg, DrawNoValueCount(svg, LegendBeside(map.drawn(), area, kLegendWidth), field.missing),
        levels, colors, LegendTitle(chart.value, input.units));
  picture.value = svg.Finish();
  return picture;
}

}  // namespace qevhost

/*
 * Turns the objects of each site layer into SVG marks on a chart. Vertices go through the chart's
 * own DataToPixel, and the object's kind then picks a circle, a polyline or a polygon. The marks
 * share one clipped group and follow the order of `layers`, so a later layer covers an earlier
 * one.
 */
#include "host/charts/site_overlay.h"

#include <string>

#include "host/charts/colors.h"

namespace qevhost {
namespace {

// Dark colours that stand out on the light and dark ends of the colour ramp.
constexpr const char* kOverlayColors[] = {"#000000", "#c0143c", "#1f3a93", "#7a1fa2", "#006d2c"};
constexpr const char* kHalo = "stroke=\"#ffffff\" stroke-opacity=\"0.85\" fill=\"none\" ";

}  // namespace

void DrawSiteOverlay(SvgWriter& svg, const DataToPixel& map,
                     const std::vector<const HostLayer*>& layers) {
  // Leaves before anything is written, so the SVG gets no clip path or group.
  if (layers.empty()) return;
  // Objects reach past the chart's area; they stop at its frame.
  const PixelRect& area = map.drawn();
  svg.ClipRect("site-overlay-area", area.left, area.top, area.width, area.height);
  svg.BeginGroup(
      "class=\"site-overlay\" clip-path=\"url(#site-overlay-area)\" stroke-linejoin=\"round\" "
      "stroke-linecap=\"round\"");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Colours repeat after the fifth layer: index 5 takes entry 0 again.
    const std::string color = kOverlayColors[i % std::size(kOverlayColors)];
    const bool domain = layers[i]->kind() == LayerKind::Domain;
    const std::string dash = domain ? " stroke-dasharray=\"9 5\"" : "";
    for (const SiteObject& object : layers[i]->objects()) {
      if (object.vertices.empty()) continue;
      std::vector<Px> points;
      points.reserve(object.vertices.size());
      for (const Vertex& v : object.vertices) points.push_back(map(v.x, v.y));
      if (object.kind == ObjectKind::Point) {
        svg.Circle(points[0], 4.5,
                   "fill=\"" + color + "\" stroke=\"#ffffff\" stroke-width=\"1.5\"");
      } else if (object.kind == ObjectKind::Line) {
        // The halo goes first and wider: 5 under 2.5 leaves 1.25 pixels showing on either side.
        svg.Polyline(points, std::string(kHalo) + "stroke-width=\"5\"");
        svg.Polyline(points, "fill=\"none\" stroke=\"" + color + "\" stroke-width=\"2.5\"");
      } else {
        svg.Polygon(points, std::string(kHalo) + "stroke-width=\"4\"");
        // Only polygons take the dash, which marks Domain layers.
        svg.Polygon(points, "fill=\"none\" stroke=\"" + color + "\" stroke-width=\"1.8\"" + dash);
      }
    }
  }
  svg.EndGroup();
}

}  // namespace qevhost

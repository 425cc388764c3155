// 3D surfaces: the nodes at their values, turned by the chart's view matrix,
// the triangles painted from the back forwards and lit from the upper left.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/field_mesh.h"
#include "host/charts/field_raster.h"
#include "host/charts/surface_axes.h"

namespace qevhost {
namespace {

using Vec = std::array<double, 3>;

// The view the post-processors give every surface chart.
constexpr std::array<double, 16> kDefaultView = {
    0.925417,   -0.163176, 0.34202,  0, 0.378522, 0.44097, -0.813798, 0,
    -0.0180283, 0.882564,  0.469846, 0, 0,        0,       0,         1};
// Heights take this share of the plan's larger side, so that relief shows
// whatever the units of the value.
constexpr double kRelief = 0.45;

Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Minus(const Vec& a, const Vec& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec Unit(const Vec& v) {
  const double length = std::sqrt(Dot(v, v));
  return length > 0.0 ? Vec{v[0] / length, v[1] / length, v[2] / length} : Vec{0, 0, 1};
}

// Points are rows multiplied from the left: column 1 is the screen's right,
// column 2 its up, column 3 points towards the viewer.
class View {
 public:
  explicit View(const std::array<double, 16>& m) : m_(m) {}
  Vec Turn(const Vec& p) const {
    return {p[0] * m_[0] + p[1] * m_[4] + p[2] * m_[8], p[0] * m_[1] + p[1] * m_[5] + p[2] * m_[9],
            p[0] * m_[2] + p[1] * m_[6] + p[2] * m_[10]};
  }
  Vec TowardsViewer() const { return Unit({m_[2], m_[6], m_[10]}); }
  // A direction given on the screen, in the data's frame.
  Vec FromScreen(const Vec& d) const {
    return Unit({d[0] * m_[0] + d[1] * m_[1] + d[2] * m_[2],
                 d[0] * m_[4] + d[1] * m_[5] + d[2] * m_[6],
                 d[0] * m_[8] + d[1] * m_[9] + d[2] * m_[10]});
  }

 private:
  std::array<double, 16> m_;
};

bool UsableMatrix(const Chart& chart) {
  if (!chart.hasMatrix) return false;
  if (!std::all_of(chart.matrix.begin(), chart.matrix.end(),
                   [](double v) { return std::isfinite(v); }))
    return false;
  const View view(chart.matrix);
  const Vec right = view.Turn({1, 0, 0});
  const Vec up = view.Turn({0, 0, 1});
  return std::abs(right[0]) + std::abs(right[1]) + std::abs(up[0]) + std::abs(up[1]) > 1e-6;
}

}  // namespace

ChartPicture DrawSurface(const ChartInput& input) {
  const Chart& chart = input.chart;
  const MeshData& mesh = input.mesh;
  ChartPicture picture;
  TriangleField field;
  if (!LoadField(input, chart.value, &field, &picture.error)) return picture;
  const std::string& colorName = chart.colorValue.empty() ? chart.value : chart.colorValue;
  const ValueSet* colorSet = NeededSet(input, colorName, &picture.error);
  if (colorSet == nullptr) return picture;
  const ValueRange colorRange = RangeOf(colorSet->values);
  const bool colored = chart.showColor && !std::isnan(colorRange.low);
  const std::vector<double> levels = NiceLevels(colored ? colorRange : field.range, 10);
  const std::vector<Rgb> colors = BandColors(levels.size() - 1);

  // x and y to [-1, 1] on the plan's larger side, the value to a comparable height.
  const Box plan = NodeBox(mesh);
  const double half = std::max({plan.width(), plan.height(), 1e-300}) / 2;
  const ValueRange heights = Drawable(field.range);
  const double middleX = (plan.left + plan.right) / 2;
  const double middleY = (plan.bottom + plan.top) / 2;
  const double middleZ = (heights.low + heights.high) / 2;
  const double zScale = 2 * kRelief / (heights.high - heights.low);
  const auto place = [&](double x, double y, double v) {
    return Vec{(x - middleX) / half, (y - middleY) / half, (v - middleZ) * zScale};
  };
  const View view(UsableMatrix(chart) ? chart.matrix : kDefaultView);

  // Turned twice, for the screen's box and then for the pixels: cheaper than
  // holding every turned node in between.
  const auto turned = [&](std::size_t n) {
    const double v = field.set->values[n];
    return view.Turn(place(mesh.x[n], mesh.y[n], HasValue(v) ? v : middleZ));
  };
  Box screen{1e300, -1e300, 1e300, -1e300};
  for (std::size_t n = 0; n < mesh.x.size(); ++n) {
    const Vec p = turned(n);
    if (!std::isfinite(p[0]) || !std::isfinite(p[1])) continue;
    screen = {std::min(screen.left, p[0]), std::max(screen.right, p[0]),
              std::min(screen.bottom, p[1]), std::max(screen.top, p[1])};
  }
  // The base frame at the lowest height, so the relief stands on something.
  const std::array<Vec, 4> base = {view.Turn(place(plan.left, plan.bottom, heights.low)),
                                   view.Turn(place(plan.right, plan.bottom, heights.low)),
                                   view.Turn(place(plan.right, plan.top, heights.low)),
                                   view.Turn(place(plan.left, plan.top, heights.low))};
  // The base corner furthest left on the screen carries the height axis,
  // beside the surface rather than behind it.
  const Vec axisFoot = *std::min_element(base.begin(), base.end(),
                                         [](const Vec& a, const Vec& b) { return a[0] < b[0]; });
  const Vec rise = view.Turn({0, 0, 2 * kRelief});
  const Vec axisTop = {axisFoot[0] + rise[0], axisFoot[1] + rise[1], axisFoot[2]};
  for (const Vec& corner : {base[0], base[1], base[2], base[3], axisTop}) {
    screen = {std::min(screen.left, corner[0]), std::max(screen.right, corner[0]),
              std::min(screen.bottom, corner[1]), std::max(screen.top, corner[1])};
  }

  const bool legend = chart.showLegend && colored;
  // With axes the left margin holds the height labels.
  const FrameParts parts{WantsHeadTitle(chart), chart.drawAxes, legend ? kLegendWidth : 0.0};
  const PixelRect area = PlotArea(input.size, parts);
  const DataToPixel map(screen, area, true);
  const auto pixel = [&](const Vec& p) { return map(p[0], p[1]); };
  SvgWriter svg = StartPicture(input);

  if (chart.drawAxes) {
    svg.BeginGroup("class=\"axes\" stroke=\"#8c8c8c\" stroke-width=\"1\" fill=\"none\"");
    std::vector<Px> frame;
    for (const Vec& corner : base) frame.push_back(pixel(corner));
    svg.Polygon(frame, "");
    svg.EndGroup();
  }

  const Vec light = view.FromScreen(Unit({-0.45, 0.6, 0.75}));
  const Vec viewer = view.TowardsViewer();
  const auto brightness = [&](std::size_t triangle) {
    const Corners c = field.triangles[triangle];
    std::array<Vec, 3> p;
    for (int i = 0; i < 3; ++i) p[i] = place(mesh.x[c[i]], mesh.y[c[i]], field.set->values[c[i]]);
    Vec normal = Unit(Cross(Minus(p[1], p[0]), Minus(p[2], p[0])));
    if (Dot(normal, viewer) < 0) normal = {-normal[0], -normal[1], -normal[2]};
    return 0.45 + 0.55 * std::max(Dot(normal, light), 0.0);
  };
  const Rgb plain{0x9c, 0xb8, 0xd6};
  const std::vector<double> classes =
      colored ? levels : std::vector<double>{levels.front(), levels.back()};
  const std::vector<double>& classValues = colored ? colorSet->values : field.set->values;
  const auto shade = [&](std::size_t band, std::size_t triangle) {
    const Rgb color = colored ? colors[band] : plain;
    return chart.addShading ? Lit(color, brightness(triangle)) : color;
  };

  // Each node on the screen once, for the image and the dots both.
  std::vector<Px> screenAt(mesh.x.size());
  std::vector<double> depths(mesh.x.size());  // towards the viewer
  for (std::size_t n = 0; n < screenAt.size(); ++n) {
    const Vec p = turned(n);
    screenAt[n] = pixel(p);
    depths[n] = p[2];
  }
  // Picked before the image takes the nodes over.
  const std::vector<Px> dots =
      chart.overlaySourceData ? NodeDots(screenAt, map.drawn()) : std::vector<Px>();
  if (WantsRaster(field.triangles.size())) {
    // More cells than pixels: painted into an image, the nearest surface kept at each pixel.
    const PixelRect& drawn = map.drawn();
    RgbaImage image = ImageOver(drawn);
    const ImageNodes nodes = NodesOnImage(std::move(screenAt), drawn, image);
    std::vector<double> nearest(image.pixels.size() / 4, -1e300);
    const bool everyValue = field.missing == 0 && NoValueCount(classValues) == 0;  // none to ask
    for (std::size_t t = 0; t < field.triangles.size(); ++t) {
      const Corners c = field.triangles[t];
      if (!everyValue && !std::all_of(c.begin(), c.end(), [&](int32_t n) {
            return HasValue(field.set->values[n]) && HasValue(classValues[n]);
          }))
        continue;
      double lit = -1.0;  // worked out once the triangle shows at a pixel
      ForEachPixelIn(nodes, c, [&](int x, int y, const std::array<double, 3>& w) {
        const double depth = w[0] * depths[c[0]] + w[1] * depths[c[1]] + w[2] * depths[c[2]];
        double& front = nearest[static_cast<std::size_t>(y) * image.width + x];
        if (depth < front) return;
        front = depth;
        const double v =
            w[0] * classValues[c[0]] + w[1] * classValues[c[1]] + w[2] * classValues[c[2]];
        const std::size_t band = BandOf(classes, v);
        if (!chart.addShading) return image.Set(x, y, shade(band, t));
        if (lit < 0.0) lit = brightness(t);
        image.Set(x, y, Lit(colored ? colors[band] : plain, lit));
      });
    }
    DrawImage(svg, drawn, image, "class=\"surface\"");
  } else {
    // Cut by the colour classes like a colour map, each piece at its own heights.
    struct Piece {
      double depth;
      std::size_t band;
      std::size_t triangle;
      std::vector<Px> corners;
    };
    std::vector<Piece> pieces;
    ForEachBandPiece(
        mesh, field.triangles, classValues, field.set->values, classes,
        [&](std::size_t band, std::size_t triangle, const std::vector<BandCorner>& outline) {
          Piece piece{0.0, band, triangle, {}};
          for (const BandCorner& corner : outline) {
            const Vec p = view.Turn(place(corner.x, corner.y, corner.height));
            piece.depth += p[2] / static_cast<double>(outline.size());
            piece.corners.push_back(pixel(p));
          }
          pieces.push_back(std::move(piece));
        });
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.depth < b.depth; });
    svg.BeginGroup("class=\"surface\" stroke-width=\"0.4\" stroke-linejoin=\"round\"");
    for (const Piece& piece : pieces) {
      const std::string hex = Hex(shade(piece.band, piece.triangle));
      svg.Polygon(piece.corners, "fill=\"" + hex + "\" stroke=\"" + hex + "\"");
    }
    svg.EndGroup();
  }

  if (chart.overlaySourceData) DrawDots(svg, dots);
  if (chart.drawAxes) {
    const double step = NiceStep(heights, 4);
    svg.BeginGroup("class=\"axes\"");
    svg.Line(pixel(axisFoot), pixel(axisTop), "stroke=\"#8c8c8c\" stroke-width=\"1\"");
    for (double v : StepsWithin(heights, step)) {
      const double share = (v - heights.low) / (heights.high - heights.low);
      const Px at = pixel({axisFoot[0] + rise[0] * share, axisFoot[1] + rise[1] * share, 0});
      svg.Line(at, {at.x - 5, at.y}, "stroke=\"#8c8c8c\" stroke-width=\"1\"");
      svg.Text({at.x - 8, at.y + 4}, TickLabel(v, step),
               std::string(kLabelStyle) + " text-anchor=\"end\"");
    }
    svg.EndGroup();
  }
  const PixelRect legendArea = LegendBeside(map.drawn(), area, kLegendWidth);
  if (chart.drawAxes) {
    const double right = legend ? legendArea.left - 4 : input.size.width;
    DrawPlanAxes(svg, plan,
                 [&](double x, double y) { return pixel(view.Turn(place(x, y, heights.low))); },
                 input.units, {0, 0, right, static_cast<double>(input.size.height)});
  }
  if (legend)
    DrawBandLegend(svg, DrawNoValueCount(svg, legendArea, field.missing), levels, colors,
                   LegendTitle(colorName, input.units));
  picture.value = svg.Finish();
  return picture;
}

}  // namespace qevhost

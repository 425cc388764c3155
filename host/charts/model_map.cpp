#include "host/charts/model_map.h"

#include <algorithm>
#include <cmath>

#include "host/charts/chart_decorations.h"
#include "host/charts/colors.h"
#include "host/charts/label_space.h"
#include "host/charts/map_marks.h"
#include "host/geometry/block_geometry.h"

namespace qevhost {
namespace {

// More grid lines than this in one direction would grey the map over; then
// every k-th is drawn.
constexpr std::size_t kMostGridLines = 120;
constexpr double kLegendRow = 18.0;
constexpr std::size_t kLabelChars = 28;
constexpr const char* kDomainStroke =
    "fill=\"none\" stroke=\"#222222\" stroke-width=\"2.2\" stroke-dasharray=\"9 5\"";

struct Extent {
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  void Take(Vertex v) {
    left = std::min(left, v.x), right = std::max(right, v.x);
    bottom = std::min(bottom, v.y), top = std::max(top, v.y);
  }
};

// A colour per layer, and per polygon where a layer has several (two zones
// of another conductivity must not look alike), none used twice while the
// palette lasts.
struct MapColors {
  std::vector<std::string> layer;                // the layer's swatch
  std::vector<std::vector<std::string>> object;  // per layer, per object
};

bool SeveralPolygons(const HostLayer& layer) {
  return std::count_if(layer.objects().begin(), layer.objects().end(),
                       [](const SiteObject& o) { return o.kind == ObjectKind::Polygon; }) > 1;
}

MapColors ColorsOf(const std::vector<const HostLayer*>& layers) {
  MapColors colors;
  std::size_t next = 0;
  for (const HostLayer* layer : layers) {
    const std::string own = Hex(CurveColor(next++));
    colors.layer.push_back(own);
    std::vector<std::string>& objects = colors.object.emplace_back();
    const bool each = SeveralPolygons(*layer);
    bool first = true;
    for (const SiteObject& o : layer->objects()) {
      const bool polygon = o.kind == ObjectKind::Polygon;
      objects.push_back(each && polygon && !first ? Hex(CurveColor(next++)) : own);
      if (polygon) first = false;
    }
  }
  return colors;
}

// The object's label, else its number and the first value it sets, short
// enough to stand beside it.
std::string Label(const HostLayer& layer, const SiteObject& object, std::size_t number) {
  if (!object.label.empty())
    return object.label.size() > kLabelChars ? object.label.substr(0, kLabelChars - 1) + "~"
                                             : object.label;
  std::string label = "#" + std::to_string(number);
  for (const ObjectValue& v : object.values) {
    const Parameter* p = layer.ParameterOf(v.parameter);
    if (p == nullptr || v.value == kMissingValue) continue;
    label += " " + p->name + "=" + v.value;
    break;
  }
  if (label.size() > kLabelChars) label = label.substr(0, kLabelChars - 1) + "~";
  return label;
}

// Where a label goes: a polygon's vertex mean, a line's middle vertex, beside a point.
Vertex LabelPlace(const SiteObject& object) {
  if (object.kind == ObjectKind::Line) return object.vertices[object.vertices.size() / 2];
  Vertex sum{0, 0};
  for (const Vertex& v : object.vertices) sum.x += v.x, sum.y += v.y;
  const auto n = static_cast<double>(object.vertices.size());
  return {sum.x / n, sum.y / n};
}

std::vector<Px> Pixels(const std::vector<Vertex>& vertices, const DataToPixel& map) {
  std::vector<Px> out;
  for (const Vertex& v : vertices) out.push_back(map(v.x, v.y));
  return out;
}

void DrawGrid(SvgWriter& svg, const GridFrame& frame, const std::vector<bool>& active,
              const DataToPixel& map) {
  auto world = [&](double x, double y) {
    const Vertex w = frame.ToWorld({x, y});
    return map(w.x, w.y);
  };
  const auto& xs = frame.xs();
  const auto& ys = frame.ys();
  // Runs of inactive blocks along each row of cells, one quadrilateral each.
  svg.BeginGroup("class=\"inactive\" fill=\"#c9c9c9\" stroke=\"none\"");
  if (active.size() == frame.blocks()) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      for (std::size_t i = 0; i + 1 < xs.size();) {
        if (active[frame.BlockOfCell(i, j)]) {
          ++i;
          continue;
        }
        std::size_t end = i;
        while (end + 1 < xs.size() && !active[frame.BlockOfCell(end, j)]) ++end;
        svg.Polygon({world(xs[i], ys[j]), world(xs[end], ys[j]), world(xs[end], ys[j + 1]),
                     world(xs[i], ys[j + 1])},
                    "");
        i = end;
      }
    }
  }
  svg.EndGroup();
  svg.BeginGroup("class=\"grid\" stroke=\"#b4b4b4\" stroke-width=\"0.6\"");
  const std::size_t xStep = (xs.size() + kMostGridLines - 1) / kMostGridLines;
  const std::size_t yStep = (ys.size() + kMostGridLines - 1) / kMostGridLines;
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (i % xStep == 0 || i + 1 == xs.size())
      svg.Line(world(xs[i], ys.front()), world(xs[i], ys.back()), "");
  for (std::size_t j = 0; j < ys.size(); ++j)
    if (j % yStep == 0 || j + 1 == ys.size())
      svg.Line(world(xs.front(), ys[j]), world(xs.back(), ys[j]), "");
  svg.EndGroup();
}

// What a label needs until it is placed; its text is built only then.
struct MapLabel {
  Px at;
  const HostLayer* layer;
  const SiteObject* object;
  std::size_t number;
  const std::string* color;
  bool besidePoint = false;  // starts right of a point; else centred above
};

// Runs of shapes or texts of one look share a group that holds it, so a
// million points write their colour and font once, not a million times.
// A look is a colour and whether the text is centred.
class StyleRun {
 public:
  explicit StyleRun(SvgWriter& svg) : svg_(svg) {}
  // Opens a group by `begin` unless the one open has this look.
  template <class Begin>
  void Use(const std::string& color, bool centred, Begin begin) {
    if (open_ && color == color_ && centred == centred_) return;
    End();
    color_ = color, centred_ = centred;
    begin();
    open_ = true;
  }
  void End() {
    if (open_) svg_.EndGroup();
    open_ = false;
  }

 private:
  SvgWriter& svg_;
  std::string color_;
  bool centred_ = false;
  bool open_ = false;
};

void DrawObjects(SvgWriter& svg, const HostLayer& layer, const std::vector<std::string>& colors,
                 const DataToPixel& map, std::vector<MapLabel>& labels) {
  svg.BeginGroup("class=\"layer\"");
  StyleRun points(svg);
  std::size_t number = 0;
  for (const SiteObject& object : layer.objects()) {
    const std::string& color = colors[number];
    ++number;
    const bool point = object.kind == ObjectKind::Point;
    if (point) {
      points.Use(color, false, [&] {
        svg.BeginGroup("fill=\"" + color + "\" stroke=\"#ffffff\" stroke-width=\"1.5\"");
      });
      const Vertex& v = object.vertices[0];
      svg.Circle(map(v.x, v.y), 5.0, "");
    } else {
      points.End();
      const std::vector<Px> pixels = Pixels(object.vertices, map);
      if (object.kind == ObjectKind::Polygon)
        svg.Polygon(pixels, "fill=\"" + color + "\" fill-opacity=\"0.18\" stroke=\"" + color +
                                "\" stroke-width=\"1.6\"");
      else
        svg.Polyline(pixels, "fill=\"none\" stroke=\"" + color +
                                 "\" stroke-width=\"3\" stroke-linecap=\"round\" "
                                 "stroke-linejoin=\"round\"");
    }
    const Vertex at = LabelPlace(object);
    const Px px = map(at.x, at.y);
    labels.push_back({{px.x + (point ? 8.0 : 0.0), px.y + (point ? 4.0 : -6.0)},
                      &layer,
                      &object,
                      number,
                      &color,
                      point});
  }
  points.End();
  svg.EndGroup();
}

// Labels last, over every shape; one that would cover an earlier one moves
// down a line at a time.
void DrawLabels(SvgWriter& svg, const std::vector<MapLabel>& labels) {
  constexpr double kCharWidth = 6.2, kLine = 13.0;
  LabelSpace taken;
  StyleRun run(svg);
  for (const MapLabel& label : labels) {
    const std::string text = Label(*label.layer, *label.object, label.number);
    const double width = kCharWidth * static_cast<double>(text.size());
    Px at = label.at;
    const double left = label.besidePoint ? at.x : at.x - width / 2;
    const int moves = taken.PlaceBelow({left, at.y - 10, width, kLine}, kLine, 8);
    for (int k = 0; k < moves; ++k) at.y += kLine;
    run.Use(*label.color, !label.besidePoint, [&] {
      svg.BeginTextGroup("font-size=\"11\" fill=\"" + *label.color +
                         "\" stroke=\"#ffffff\" stroke-width=\"3\" paint-order=\"stroke\"" +
                         (label.besidePoint ? "" : " text-anchor=\"middle\""));
    });
    svg.GroupedText(at, text);
  }
  run.End();
}

// A layer of points alone shows a dot, of lines alone a stroke, else a patch.
void DrawSwatch(SvgWriter& svg, double left, double y, const HostLayer& layer,
                const std::string& color) {
  auto all = [&](ObjectKind kind) {
    return !layer.objects().empty() &&
           std::all_of(layer.objects().begin(), layer.objects().end(),
                       [&](const SiteObject& o) { return o.kind == kind; });
  };
  if (all(ObjectKind::Point))
    svg.Circle({left + 9, y - 4}, 5.0, "fill=\"" + color + "\"");
  else if (all(ObjectKind::Line))
    svg.Line({left, y - 4}, {left + 18, y - 4}, "stroke=\"" + color + "\" stroke-width=\"3\"");
  else
    svg.Rect(left, y - 9, 18, 10,
             "fill=\"" + color + "\" fill-opacity=\"0.5\" stroke=\"" + color + "\"");
}

// The polygons of a layer of several, each in its colour, that many at most.
constexpr std::size_t kLegendPolygons = 8;

void DrawLegend(SvgWriter& svg, PixelRect area, const MapContents& contents,
                const MapColors& colors) {
  double y = area.top + 8;
  auto row = [&](const std::string& swatch, const std::string& name) {
    if (!swatch.empty()) svg.Rect(area.left, y - 9, 18, 10, swatch);
    svg.Text({area.left + 26, y}, name, std::string(kLabelStyle), 0.0, 30);
    y += kLegendRow;
  };
  row("fill=\"#c9c9c9\" stroke=\"none\"", "inactive blocks");
  if (contents.domain != nullptr) row(kDomainStroke, contents.domain->name());
  for (std::size_t i = 0; i < contents.layers.size(); ++i) {
    const HostLayer& layer = *contents.layers[i];
    DrawSwatch(svg, area.left, y, layer, colors.layer[i]);
    row("", layer.name());
    if (!SeveralPolygons(layer)) continue;
    std::size_t shown = 0, number = 0;
    for (const SiteObject& o : layer.objects()) {
      ++number;
      if (o.kind != ObjectKind::Polygon) continue;
      if (++shown > kLegendPolygons) {
        svg.Text({area.left + 34, y}, "…", std::string(kLabelStyle));
        y += kLegendRow;
        break;
      }
      const std::string& color = colors.object[i][number - 1];
      svg.Rect(area.left + 8, y - 9, 18, 10,
               "fill=\"" + color + "\" fill-opacity=\"0.5\" stroke=\"" + color + "\"");
      svg.Text({area.left + 34, y}, Label(layer, o, number), std::string(kLabelStyle), 0.0, 26);
      y += kLegendRow;
    }
  }
}

}  // namespace

std::string DrawModelMap(const Grid& grid, const MapContents& contents, PictureSize size) {
  const GridFrame frame(grid);
  Extent extent;
  if (!frame.empty()) {
    for (double x : {frame.xs().front(), frame.xs().back()})
      for (double y : {frame.ys().front(), frame.ys().back()}) extent.Take(frame.ToWorld({x, y}));
  }
  std::vector<const HostLayer*> all = contents.layers;
  if (contents.domain != nullptr) all.push_back(contents.domain);
  for (const HostLayer* layer : all)
    for (const SiteObject& object : layer->objects())
      for (const Vertex& v : object.vertices) extent.Take(v);
  if (!(extent.left <= extent.right)) extent = {0, 1, 0, 1};
  const double margin = 0.03 * std::max(extent.right - extent.left, extent.top - extent.bottom);
  const Box box{extent.left - margin, extent.right + margin, extent.bottom - margin,
                extent.top + margin};

  SvgWriter svg(size.width, size.height, "Model map");
  std::string title = "Model map: " + std::to_string(grid.NumRows()) + " rows x " +
                      std::to_string(grid.NumColumns()) + " columns";
  DrawHeadTitle(svg, size, title);
  const PixelRect plot = PlotArea(size, {true, true, 200.0});
  const DataToPixel map(box, plot, true);
  if (!frame.empty()) DrawGrid(svg, frame, contents.active, map);
  std::vector<MapLabel> labels;
  const MapColors colors = ColorsOf(contents.layers);
  for (std::size_t i = 0; i < contents.layers.size(); ++i)
    DrawObjects(svg, *contents.layers[i], colors.object[i], map, labels);
  // Dashed, so what runs along the outline still shows through it.
  if (contents.domain != nullptr) {
    svg.BeginGroup(std::string("class=\"domain\" ") + kDomainStroke);
    for (const SiteObject& object : contents.domain->objects())
      if (object.kind == ObjectKind::Polygon) svg.Polygon(Pixels(object.vertices, map), "");
    svg.EndGroup();
  }
  DrawLabels(svg, labels);
  const ChartUnits units{contents.lengthUnit, {}};
  DrawAxes(svg, map, MapXTitle(units), MapYTitle(units));
  const PixelRect legend = LegendBeside(map.drawn(), plot, 200.0);
  DrawLegend(svg, legend, contents, colors);
  DrawScaleAndNorth(svg, map, legend, LengthUnits(units));
  return svg.Finish();
}

}  // namespace qevhost

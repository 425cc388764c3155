#include "host/charts/grid_value_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/charts/chart_decorations.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/field_mesh.h"
#include "host/charts/field_raster.h"
#include "host/charts/map_marks.h"
#include "host/geometry/block_geometry.h"

namespace qevhost {
namespace {

constexpr double kGridMapLegend = 160.0;
// Grid lines go between blocks at least this many pixels wide; else the
// outline alone, so the colours stay readable.
constexpr double kLinedBlockPixels = 6.0;
constexpr std::size_t kNoClass = std::numeric_limits<std::size_t>::max();

// A field of a few whole numbers (zones, IBOUND) gets a colour per number;
// any other, classes between rounded levels.
constexpr std::size_t kMostWholeClasses = 12;

struct Classes {
  std::vector<double> levels;  // bounds of the classes, or the whole numbers themselves
  std::vector<Rgb> colors;
  bool whole = false;
  std::size_t Of(double value) const {
    if (!HasValue(value) || colors.empty()) return kNoClass;
    if (!whole) return BandOf(levels, value);
    return static_cast<std::size_t>(std::lower_bound(levels.begin(), levels.end(), value) -
                                    levels.begin());
  }
};

// The few whole numbers the values hold, in order; empty when there are more
// or any value is not whole.
std::vector<double> FewWholeNumbers(const std::vector<double>& values) {
  std::vector<double> found;
  for (double v : values) {
    if (!HasValue(v)) continue;
    if (v != std::trunc(v)) return {};
    const auto at = std::lower_bound(found.begin(), found.end(), v);
    if (at != found.end() && *at == v) continue;
    if (found.size() == kMostWholeClasses) return {};
    found.insert(at, v);
  }
  return found;
}

Classes ClassesOf(const std::vector<double>& values) {
  Classes classes;
  if (std::vector<double> whole = FewWholeNumbers(values); !whole.empty()) {
    classes.whole = true;
    classes.levels = std::move(whole);
    classes.colors = BandColors(classes.levels.size());
  } else if (const ValueRange range = RangeOf(values); !std::isnan(range.low)) {
    classes.levels = NiceLevels(range, 10);
    classes.colors = BandColors(classes.levels.size() - 1);
  }
  return classes;
}

// A swatch and its number for each whole number, the highest on top.
void DrawWholeLegend(SvgWriter& svg, PixelRect area, const Classes& classes,
                     std::string_view title) {
  svg.BeginGroup("class=\"legend\"");
  double y = area.top + DrawLegendTitle(svg, area, title) + 6;
  for (std::size_t k = classes.levels.size(); k-- > 0 && y + 14 <= area.bottom(); y += 18) {
    const std::string color = Hex(classes.colors[k]);
    svg.Rect(area.left, y, 18, 12,
             "fill=\"" + color + "\" stroke=\"#8c8c8c\" stroke-width=\"0.5\"");
    svg.Text({area.left + 26, y + 10}, TickLabel(classes.levels[k], 1.0), kLabelStyle);
  }
  svg.EndGroup();
}

// The grid in picture pixels: a point of the grid's frame through the world.
struct GridPixels {
  const GridFrame& frame;
  const DataToPixel& map;
  Px operator()(double x, double y) const {
    const Vertex w = frame.ToWorld({x, y});
    return map(w.x, w.y);
  }
};

// Each run of blocks of one class along a row of cells, as `run(j, i, end, k)`
// for cells i..end-1 of row j and class k.
template <class F>
void ForEachRun(const GridFrame& frame, const std::vector<double>& values, const Classes& classes,
                F run) {
  const std::size_t columns = frame.xs().size() - 1, rows = frame.ys().size() - 1;
  for (std::size_t j = 0; j < rows; ++j) {
    for (std::size_t i = 0; i < columns;) {
      const std::size_t k = classes.Of(values[frame.BlockOfCell(i, j)]);
      std::size_t end = i + 1;
      while (end < columns && classes.Of(values[frame.BlockOfCell(end, j)]) == k) ++end;
      run(j, i, end, k);
      i = end;
    }
  }
}

// Whether there are more runs of blocks with a value than `most`.
bool MoreRunsThan(const GridFrame& frame, const std::vector<double>& values, const Classes& classes,
                  std::size_t most) {
  std::size_t runs = 0;
  ForEachRun(frame, values, classes,
             [&](std::size_t, std::size_t, std::size_t, std::size_t k) { runs += k != kNoClass; });
  return runs > most;
}

// One quadrilateral a run, one path per class.
void DrawBlockRuns(SvgWriter& svg, const GridPixels& at, const std::vector<double>& values,
                   const Classes& classes) {
  const GridFrame& frame = at.frame;
  const auto& xs = frame.xs();
  const auto& ys = frame.ys();
  std::vector<SvgPath> paths(classes.colors.size());
  ForEachRun(frame, values, classes,
             [&](std::size_t j, std::size_t i, std::size_t end, std::size_t k) {
               if (k == kNoClass) return;
               SvgPath& path = paths[k];
               path.MoveTo(at(xs[i], ys[j]));
               path.LineTo(at(xs[end], ys[j]));
               path.LineTo(at(xs[end], ys[j + 1]));
               path.LineTo(at(xs[i], ys[j + 1]));
               path.Close();
             });
  // A hairline of the same colour closes the seams a renderer leaves between runs.
  svg.BeginGroup("class=\"blocks\" stroke-width=\"0.5\" stroke-linejoin=\"round\"");
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::string color = Hex(classes.colors[k]);
    svg.Path(paths[k], "fill=\"" + color + "\" stroke=\"" + color + "\"");
  }
  svg.EndGroup();
}

// Each image pixel takes the class of the block under its centre.
void DrawBlockImage(SvgWriter& svg, const GridFrame& frame, const DataToPixel& map,
                    const std::vector<double>& values, const Classes& classes) {
  const PixelRect& area = map.drawn();
  RgbaImage image = ImageOver(area);
  const Box& data = map.data();
  const double perPixel = 1.0 / (map.scaleX() * kRasterScale);  // equal scales
  for (int y = 0; y < image.height; ++y) {
    const double worldY = data.top - (y + 0.5) * perPixel;
    for (int x = 0; x < image.width; ++x) {
      const double worldX = data.left + (x + 0.5) * perPixel;
      const auto block = frame.BlockHolding(frame.ToLocal({worldX, worldY}));
      if (!block) continue;
      if (const std::size_t k = classes.Of(values[*block]); k != kNoClass)
        image.Set(x, y, classes.colors[k]);
    }
  }
  DrawImage(svg, area, image, "class=\"blocks\"");
}

void DrawGridLines(SvgWriter& svg, const GridPixels& at, const DataToPixel& map) {
  const auto& xs = at.frame.xs();
  const auto& ys = at.frame.ys();
  auto narrowest = [&](const std::vector<double>& p) {
    double least = INFINITY;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) least = std::min(least, p[i + 1] - p[i]);
    return least * map.scaleX();
  };
  svg.BeginGroup("class=\"grid\" fill=\"none\" stroke=\"#505050\"");
  if (narrowest(xs) >= kLinedBlockPixels && narrowest(ys) >= kLinedBlockPixels) {
    svg.BeginGroup("stroke-width=\"0.4\" stroke-opacity=\"0.5\"");
    for (std::size_t i = 1; i + 1 < xs.size(); ++i)
      svg.Line(at(xs[i], ys.front()), at(xs[i], ys.back()), "");
    for (std::size_t j = 1; j + 1 < ys.size(); ++j)
      svg.Line(at(xs.front(), ys[j]), at(xs.back(), ys[j]), "");
    svg.EndGroup();
  }
  svg.Polygon({at(xs.front(), ys.front()), at(xs.back(), ys.front()), at(xs.back(), ys.back()),
               at(xs.front(), ys.back())},
              "stroke-width=\"1.2\"");
  svg.EndGroup();
}

Box WorldBox(const GridFrame& frame) {
  Box box{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (double x : {frame.xs().front(), frame.xs().back()})
    for (double y : {frame.ys().front(), frame.ys().back()}) {
      const Vertex w = frame.ToWorld({x, y});
      box.left = std::min(box.left, w.x), box.right = std::max(box.right, w.x);
      box.bottom = std::min(box.bottom, w.y), box.top = std::max(box.top, w.y);
    }
  const double margin = 0.03 * std::max(box.right - box.left, box.top - box.bottom);
  return {box.left - margin, box.right + margin, box.bottom - margin, box.top + margin};
}

}  // namespace

std::string DrawGridValueMap(const Grid& grid, const GridField& field, PictureSize size) {
  const GridFrame frame(grid);
  SvgWriter svg(size.width, size.height, field.name + " on the grid");
  DrawHeadTitle(svg, size,
                field.name + " on the grid, " + std::to_string(grid.NumRows()) + " rows x " +
                    std::to_string(grid.NumColumns()) + " columns");
  if (frame.empty() || field.values.size() != frame.blocks()) return svg.Finish();

  const Classes classes = ClassesOf(field.values);
  const PixelRect plot = PlotArea(size, {true, true, kGridMapLegend});
  const DataToPixel map(WorldBox(frame), plot, true);
  const GridPixels at{frame, map};
  if (CanEncodePng() && MoreRunsThan(frame, field.values, classes, kMostRunsAsShapes))
    DrawBlockImage(svg, frame, map, field.values, classes);
  else
    DrawBlockRuns(svg, at, field.values, classes);
  DrawGridLines(svg, at, map);

  const ChartUnits units{field.lengthUnit, {}};
  DrawAxes(svg, map, MapXTitle(units), MapYTitle(units));
  const PixelRect legend = LegendBeside(map.drawn(), plot, kGridMapLegend);
  const PixelRect above = DrawScaleAndNorth(svg, map, legend, LengthUnits(units));
  const PixelRect room = DrawNoValueCount(svg, above, NoValueCount(field.values), "block");
  if (classes.whole)
    DrawWholeLegend(svg, room, classes, field.name);
  else
    DrawBandLegend(svg, room, classes.levels, classes.colors, field.name);
  return svg.Finish();
}

}  // namespace qevhost

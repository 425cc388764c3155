// Contour maps: lines at rounded levels over the triangulation, each
// labelled with its value in a gap of the line, inside the mesh's outline,
// with axes and a legend of the levels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_kinds.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/contour_texture.h"
#include "host/charts/field_mesh.h"
#include "host/charts/pixel_lines.h"
#include "host/charts/site_overlay.h"
#include "host/charts/triangle_neighbours.h"

namespace qevhost {
namespace {

constexpr double kLabelSpacing = 70.0;  // pixels between any two labels
constexpr double kShortestLabelled = 50.0;
constexpr double kLabelStretch = 320.0;  // a long line gets a label per stretch
constexpr double kLabelCharWidth = 6.2;  // of the labels' 10-pixel text, with room to spare
constexpr double kLineWidth = 1.3;

// The sides of exactly one triangle: the mesh's outline, in node order.
SvgPath Outline(const MeshData& mesh, const TriangleList& triangles,
                std::span<const int32_t> neighbours, const DataToPixel& map) {
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (std::size_t s = 0; s < neighbours.size(); ++s) {
    if (neighbours[s] != kOnOutline) continue;
    const Corners c = triangles[s / 3];
    edges.push_back(std::minmax(c[s % 3], c[(s + 1) % 3]));
  }
  std::sort(edges.begin(), edges.end());
  SvgPath path;
  for (const auto& [low, high] : edges) {
    path.MoveTo(map(mesh.x[low], mesh.y[low]));
    path.LineTo(map(mesh.x[high], mesh.y[high]));
  }
  return path;
}

struct Label {
  Px at;
  double degrees;
  std::string text;
  std::string color;
  double distance = 0.0;  // along its line
};

double HalfGap(const std::string& text) {
  return static_cast<double>(text.size()) * kLabelCharWidth / 2 + 3.0;
}

// The line without the stretches of its labels: the pieces to draw.
std::vector<std::vector<Px>> WithGaps(std::span<const Px> line, const std::vector<Label>& own) {
  std::vector<std::pair<double, double>> gaps;
  for (const Label& l : own)
    gaps.push_back({l.distance - HalfGap(l.text), l.distance + HalfGap(l.text)});
  std::sort(gaps.begin(), gaps.end());
  const auto inGap = [&](double d) {
    for (const auto& [from, to] : gaps)
      if (d > from && d < to) return true;
    return false;
  };
  std::vector<std::vector<Px>> pieces(1);
  double walked = 0.0;
  if (!inGap(0.0)) pieces.back().push_back(line[0]);
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Px a = line[i - 1], b = line[i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // The gap ends that fall inside this segment, in order.
    std::vector<double> cuts;
    for (const auto& [from, to] : gaps)
      for (double d : {from, to})
        if (d > walked && d < walked + length) cuts.push_back(d);
    std::sort(cuts.begin(), cuts.end());
    for (double d : cuts) {
      const double t = (d - walked) / length;
      const Px at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      if (!pieces.back().empty()) {
        pieces.back().push_back(at);
        pieces.emplace_back();
      } else {
        pieces.back().push_back(at);
      }
    }
    walked += length;
    if (!inGap(walked)) {
      pieces.back().push_back(b);
    } else if (!pieces.back().empty()) {
      pieces.emplace_back();
    }
  }
  std::erase_if(pieces, [](const std::vector<Px>& p) { return p.size() < 2; });
  return pieces;
}

// The distance along the line at each of its points, from one walk.
void Distances(std::span<const Px> line, std::vector<double>& along) {
  along.assign(line.size(), 0.0);
  for (std::size_t i = 1; i < line.size(); ++i)
    along[i] = along[i - 1] + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
}

// The point `distance` along the line and the line's direction there,
// turned so that the text never reads upside down.
Label PointAlong(std::span<const Px> line, const std::vector<double>& along, double distance) {
  const auto after = std::lower_bound(along.begin() + 1, along.end(), distance);
  if (after == along.end()) return {line.back(), 0.0, {}, {}, 0.0};
  const std::size_t i = static_cast<std::size_t>(after - along.begin());
  const double dx = line[i].x - line[i - 1].x;
  const double dy = line[i].y - line[i - 1].y;
  const double piece = along[i] - along[i - 1];
  double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  if (degrees > 90.0) degrees -= 180.0;
  if (degrees < -90.0) degrees += 180.0;
  const double t = piece > 0.0 ? (distance - along[i - 1]) / piece : 0.0;
  return {{line[i - 1].x + dx * t, line[i - 1].y + dy * t}, degrees, {}, {}, 0.0};
}

// Labels spread along the line, one per stretch of it, each moved along
// its stretch until it keeps clear of the labels already placed.
void PlaceLabels(std::span<const Px> line, const std::vector<double>& along,
                 const std::string& text, const std::string& color, std::vector<Label>& labels) {
  const double length = along.empty() ? 0.0 : along.back();
  // A small ring bends too much under its straight label: left unlabelled.
  if (length < std::max(kShortestLabelled, 8 * HalfGap(text))) return;
  const int stretches = std::max(1, static_cast<int>(length / kLabelStretch));
  const double stretch = length / stretches;
  for (int k = 0; k < stretches; ++k) {
    for (double shift : {0.0, -0.2, 0.2, -0.35, 0.35}) {
      const double distance = stretch * (k + 0.5 + shift);
      if (distance < HalfGap(text) || distance > length - HalfGap(text)) continue;
      Label at = PointAlong(line, along, distance);
      at.distance = distance;
      bool crowded = false;
      for (const Label& other : labels) {
        crowded = crowded || std::hypot(other.at.x - at.at.x, other.at.y - at.at.y) < kLabelSpacing;
      }
      if (crowded) continue;
      at.text = text;
      at.color = color;
      labels.push_back(std::move(at));
      break;
    }
  }
}

void Draw(std::span<const Px> line, SvgPath& path) {
  path.MoveTo(line[0]);
  for (std::size_t i = 1; i < line.size(); ++i) path.LineTo(line[i]);
}

// The lines as the picture shows them (LineInPixels) into `out`, and their length in pixels.
double LinesInPixels(const Polylines& lines, const DataToPixel& map, Polylines& out,
                     std::vector<Px>& line) {
  out.points.clear();
  out.ends.clear();
  double length = 0.0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LineInPixels(lines[i], map, line);
    if (line.size() < 2) continue;
    for (std::size_t p = 1; p < line.size(); ++p) {
      const double dx = line[p].x - line[p - 1].x, dy = line[p].y - line[p - 1].y;
      length += std::sqrt(dx * dx + dy * dy);  // a measure: no need of hypot's care
    }
    out.points.insert(out.points.end(), line.begin(), line.end());
    out.ends.push_back(out.points.size());
  }
  return length;
}

}  // namespace

ChartPicture DrawContourMap(const ChartInput& input) {
  const Chart& chart = input.chart;
  ChartPicture picture;
  TriangleField field;
  if (!LoadField(input, chart.value, &field, &picture.error)) return picture;
  const std::vector<double> levels = NiceLevels(field.range, 12);

  // A map in a report needs its axes and its legend, whatever the chart text says.
  const FrameParts parts{WantsHeadTitle(chart), true, kLegendWidth};
  const PixelRect area = PlotArea(input.size, parts);
  const DataToPixel map(NodeBox(input.mesh), MapArea(chart, area), chart.keepRatio);
  SvgWriter svg = StartPicture(input);

  const std::vector<int32_t> neighbours = TriangleNeighbours(field.triangles);
  SvgPath outline = Outline(input.mesh, field.triangles, neighbours, map);
  svg.Path(outline, "class=\"outline\" fill=\"none\" stroke=\"#b0b0b0\" stroke-width=\"1\"");

  std::vector<Label> labels;
  std::vector<std::string> levelColors;
  const double step = levels.size() > 1 ? levels[1] - levels[0] : 1.0;
  ContourTracer tracer(input.mesh, field.triangles, neighbours, field.set->values, levels);
  Polylines inPixels;  // of one level
  std::vector<Px> line;
  std::vector<double> along;
  // The texture levels in a row share an image, drawn where they stand among the levels.
  ContourTexture texture(map.drawn(), kLineWidth);
  svg.BeginGroup("class=\"contours\" fill=\"none\" stroke-width=\"" + SvgNumber(kLineWidth) +
                 "\" stroke-linejoin=\"round\"");
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const double level = levels[k];
    // The darker three quarters of the ramp, so that every line reads on white.
    const Rgb rgb = RampColor(levels.size() == 1 ? 0.0
                                                 : 0.78 * static_cast<double>(k) /
                                                       static_cast<double>(levels.size() - 1));
    const std::string color = Hex(rgb);
    levelColors.push_back(color);
    const std::string label = TickLabel(level, step);
    const double length = LinesInPixels(tracer.Lines(k), map, inPixels, line);
    if (inPixels.empty()) continue;
    if (texture.Wants(length)) {
      texture.Paint(inPixels, rgb);
      continue;
    }
    texture.Draw(svg);
    SvgPath path;
    for (std::size_t i = 0; i < inPixels.size(); ++i) {
      const std::span<const Px> drawnLine = inPixels[i];
      Distances(drawnLine, along);
      const std::size_t before = labels.size();
      PlaceLabels(drawnLine, along, label, color, labels);
      if (labels.size() == before) {
        Draw(drawnLine, path);
        continue;
      }
      const std::vector<Label> own(labels.begin() + static_cast<std::ptrdiff_t>(before),
                                   labels.end());
      for (const std::vector<Px>& piece : WithGaps(drawnLine, own)) Draw(piece, path);
    }
    svg.Path(path, "class=\"contour\" data-level=\"" + label + "\" stroke=\"" + color + "\"");
  }
  texture.Draw(svg);
  svg.EndGroup();
  // In the gaps left in the lines for them.
  svg.BeginGroup("class=\"contour-labels\" font-size=\"10\" text-anchor=\"middle\"");
  for (const Label& at : labels) {
    // Moved half a text height across the line, so the text sits centred on it.
    const double turn = at.degrees * std::numbers::pi / 180.0;
    const Px base{at.at.x - std::sin(turn) * 3.5, at.at.y + std::cos(turn) * 3.5};
    svg.Text(base, at.text, "fill=\"" + at.color + "\"", at.degrees);
  }
  svg.EndGroup();

  if (chart.overlaySourceData) DrawSourceNodes(svg, input.mesh, map);
  DrawSiteOverlay(svg, map, input.over);
  DrawAxes(svg, map, MapXTitle(input.units), MapYTitle(input.units));
  DrawLevelLegend(
      svg, DrawNoValueCount(svg, LegendBeside(map.drawn(), area, kLegendWidth), field.missing),
      levels, levelColors,
      chart.value.empty() ? std::string("Levels") : LegendTitle(chart.value, input.units));
  picture.value = svg.Finish();
  return picture;
}

}  // namespace qevhost

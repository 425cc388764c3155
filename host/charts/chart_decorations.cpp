#include "host/charts/chart_decorations.h"

#include <algorithm>
#include <cmath>

#include "host/charts/nice_scale.h"

namespace qevhost {
namespace {

constexpr std::string_view kAxisStroke = "stroke=\"#8c8c8c\" stroke-width=\"1\"";
constexpr double kCharWidth = 6.4;  // of 11-pixel text, near enough for layout
constexpr std::size_t kLegendChars = 40;

}  // namespace

void DrawHeadTitle(SvgWriter& svg, PictureSize size, std::string_view title) {
  svg.Text({size.width / 2.0, 34.0}, title,
           "font-size=\"18\" font-weight=\"bold\" fill=\"#222222\" text-anchor=\"middle\"", 0.0,
           80);
}

int XAxisSteps(double pixels) {
  return std::max(2, static_cast<int>(pixels / 70));
}
int YAxisSteps(double pixels) {
  return std::max(2, static_cast<int>(pixels / 50));
}

void DrawAxes(SvgWriter& svg, const DataToPixel& map, std::string_view xTitle,
              std::string_view yTitle, bool gridLines) {
  const PixelRect& r = map.drawn();
  const Box& data = map.data();
  svg.BeginGroup("class=\"axes\"");
  svg.Line({r.left, r.bottom()}, {r.right(), r.bottom()}, kAxisStroke);
  svg.Line({r.left, r.top}, {r.left, r.bottom()}, kAxisStroke);
  const ValueRange xs{data.left, data.right};
  const double xStep = NiceStep(xs, XAxisSteps(r.width));
  for (double x : StepsWithin(xs, xStep)) {
    const Px at = map(x, data.bottom);
    svg.Line(at, {at.x, at.y + 5}, kAxisStroke);
    svg.Text({at.x, at.y + 18}, TickLabel(x, xStep),
             std::string(kLabelStyle) + " text-anchor=\"middle\"");
  }
  const ValueRange ys{data.bottom, data.top};
  const double yStep = NiceStep(ys, YAxisSteps(r.height));
  for (double y : StepsWithin(ys, yStep)) {
    const Px at = map(data.left, y);
    if (gridLines && y > data.bottom) {
      svg.Line({r.left + 1, at.y}, {r.right(), at.y}, "stroke=\"#ebebeb\" stroke-width=\"1\"");
    }
    svg.Line(at, {at.x - 5, at.y}, kAxisStroke);
    svg.Text({at.x - 8, at.y + 4}, TickLabel(y, yStep),
             std::string(kLabelStyle) + " text-anchor=\"end\"");
  }
  const std::string titleStyle = std::string(kLabelStyle) + " text-anchor=\"middle\"";
  svg.Text({r.left + r.width / 2, r.bottom() + 38}, xTitle, titleStyle);
  svg.Text({r.left - 58, r.top + r.height / 2}, yTitle, titleStyle, -90.0, 50);
  svg.EndGroup();
}

void DrawBandLegend(SvgWriter& svg, PixelRect area, const std::vector<double>& levels,
                    const std::vector<Rgb>& colors, std::string_view title) {
  if (levels.size() < 2 || colors.size() + 1 != levels.size()) return;
  const std::size_t bands = colors.size();
  const double barHeight = std::min(area.height - 24, std::max(bands * 24.0, 160.0));
  const double band = barHeight / bands;
  const double top = area.top + 24;
  const double bottom = top + barHeight;
  const double step = levels[1] - levels[0];
  svg.BeginGroup("class=\"legend\"");
  svg.Text({area.left, area.top + 8}, title, std::string(kLabelStyle) + " font-weight=\"bold\"",
           0.0, 18);
  for (std::size_t k = 0; k < bands; ++k) {
    svg.Rect(
        area.left, bottom - (k + 1) * band, 18, band,
        "fill=\"" + Hex(colors[k]) + "\" stroke=\"" + Hex(colors[k]) + "\" stroke-width=\"0.5\"");
  }
  svg.Rect(area.left, top, 18, barHeight, "fill=\"none\" stroke=\"#8c8c8c\" stroke-width=\"1\"");
  // Every label where they fit, every second or more where they would crowd.
  const std::size_t every = static_cast<std::size_t>(std::ceil(14.0 / band));
  for (std::size_t k = 0; k < levels.size(); k += std::max<std::size_t>(every, 1)) {
    const double y = bottom - k * band;
    svg.Line({area.left + 18, y}, {area.left + 22, y}, kAxisStroke);
    svg.Text({area.left + 26, y + 4}, TickLabel(levels[k], step), kLabelStyle);
  }
  svg.EndGroup();
}

double CurveLegendWidth(const std::vector<LegendEntry>& entries, double limit) {
  std::size_t longest = 0;
  for (const LegendEntry& entry : entries) longest = std::max(longest, entry.name.size());
  return std::min(36.0 + kCharWidth * std::min(longest, kLegendChars), limit);
}

void DrawCurveLegend(SvgWriter& svg, PixelRect area, const std::vector<LegendEntry>& entries) {
  svg.BeginGroup("class=\"legend\"");
  const auto fit = static_cast<std::size_t>(std::max((area.width - 34) / kCharWidth, 4.0));
  double y = area.top + 10;
  for (const LegendEntry& entry : entries) {
    if (y > area.bottom()) break;
    svg.Line({area.left, y}, {area.left + 24, y}, entry.stroke + " stroke-width=\"2.5\"");
    svg.Text({area.left + 30, y + 4}, entry.name, kLabelStyle, 0.0, std::min(fit, kLegendChars));
    y += 20;
  }
  svg.EndGroup();
}

void DrawSourceNodes(SvgWriter& svg, const MeshData& mesh, const DataToPixel& map) {
  svg.BeginGroup("class=\"nodes\" fill=\"#1a1a1a\" fill-opacity=\"0.7\"");
  const std::size_t count = std::min(mesh.x.size(), mesh.y.size());
  for (std::size_t n = 0; n < count; ++n) svg.Circle(map(mesh.x[n], mesh.y[n]), 1.6, "");
  svg.EndGroup();
}

std::vector<double> NiceLevels(ValueRange range, int steps) {
  range = Drawable(range);
  const double step = NiceStep(range, steps);
  return StepsWithin(RoundedOut(range, step), step);
}

std::vector<Rgb> BandColors(std::size_t bands) {
  std::vector<Rgb> colors;
  for (std::size_t k = 0; k < bands; ++k) {
    colors.push_back(RampColor(bands == 1 ? 0.5 : static_cast<double>(k) / (bands - 1)));
  }
  return colors;
}

}  // namespace qevhost

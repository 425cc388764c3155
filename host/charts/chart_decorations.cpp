/*
 * Draws what charts share around their plots: titles, axes, legends, source-node dots and the
 * count of items without a value; it also turns set names into titles with units and picks levels
 * and band colours. The functions keep no state: they write to the SvgWriter they are given, in
 * pixels, and close each group they open. Text is never measured, its width is estimated from its
 * character count, and so titles and names are wrapped or limited by that count. Legend functions
 * work from the top of their rectangle downwards, and a height or a smaller rectangle returned by
 * one tells the caller where the next part may go.
 */
#include "host/charts/chart_decorations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "host/charts/nice_scale.h"

namespace qevhost {
namespace {

constexpr std::string_view kAxisStroke = "stroke=\"#8c8c8c\" stroke-width=\"1\"";
constexpr double kCharWidth = 6.4;  // of 11-pixel text, near enough for layout
constexpr std::size_t kLegendChars = 40;
constexpr std::size_t kLegendTitleChars = 17;  // of bold 11-pixel text in a legend column
constexpr double kLineHeight = 13.0;
constexpr double kNodeSpacing = 5.0;  // pixels: closer source nodes are thinned

enum class Dimension { Length, MassPerVolume, Velocity };
struct Quantity {
  std::string_view type;  // the end of the set's name
  std::string_view title;
  Dimension dimension;
};
// Matched against the end of a set's name, with case, and the first match wins. No type here ends
// in another one, so their order is free; a new type that did would have to stand before the
// shorter one.
constexpr Quantity kQuantities[] = {
    {"HEAD", "Head", Dimension::Length},
    {"DRAWDOWN", "Drawdown", Dimension::Length},
    {"CONCENTRATION", "Concentration", Dimension::MassPerVolume},
    {"Velocity", "Velocity", Dimension::Velocity},
    {"COLUMN", "Velocity", Dimension::Velocity},
    {"ROW", "Velocity", Dimension::Velocity},
};

std::string DimensionUnits(Dimension d, const ChartUnits& units) {
  switch (d) {
    case Dimension::Length:
      return LengthUnits(units);
    case Dimension::MassPerVolume:
      return "model mass per volume";
    case Dimension::Velocity:
      return VelocityUnits(units);
  }
  return {};
}

const Quantity* QuantityOf(std::string_view setName) {
  for (const Quantity& q : kQuantities) {
    // The length is compared first: for a name shorter than the type the subtraction would wrap
    // around and substr would throw.
    if (setName.size() >= q.type.size() && setName.substr(setName.size() - q.type.size()) == q.type)
      return &q;
  }
  return nullptr;
}

}  // namespace

// Replaces the set's name by the quantity in words, where LegendTitle keeps the name and only adds
// the units. A name of no known quantity stands as it is.
std::string QuantityTitle(std::string_view setName, const ChartUnits& units) {
  if (const Quantity* q = QuantityOf(setName))
    return std::string(q->title) + " (" + DimensionUnits(q->dimension, units) + ")";
  return setName.empty() ? std::string("Value") : std::string(setName);
}

std::string UnitsOf(std::string_view setName, const ChartUnits& units) {
  const Quantity* q = QuantityOf(setName);
  return q != nullptr ? DimensionUnits(q->dimension, units) : std::string();
}

std::string LegendTitle(std::string_view setName, const ChartUnits& chartUnits) {
  const std::string units = UnitsOf(setName, chartUnits);
  return units.empty() ? std::string(setName) : std::string(setName) + " (" + units + ")";
}

// Breaks at blanks into lines of at most `width` characters, with 4 as the least width. Runs of
// blanks shrink to one, since the empty words between them are skipped, and an empty text gives no
// lines.
std::vector<std::string> WrapText(std::string_view text, std::size_t width) {
  width = std::max<std::size_t>(width, 4);
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = text.find(' ', at);
    std::string_view word =
        text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
    at = blank == std::string_view::npos ? text.size() : blank + 1;
    while (!word.empty()) {
      // One character is set aside for the blank before the word. The min keeps the unsigned
      // subtraction from wrapping when the line is already full.
      const std::size_t room = line.empty() ? width : width - std::min(width, line.size() + 1);
      if (word.size() <= room) {
        line += (line.empty() ? "" : " ") + std::string(word);
        word = {};
      } else if (line.empty()) {
        // A long word breaks after a colon where it has one ("Type:" "CONCENTRATION").
        const std::size_t colon = word.substr(0, width).rfind(':');
        // The colon is looked for within the first `width` characters, so the cut is never longer
        // than a line and never zero, and the loop moves on. At width 17, "Type:CONCENTRATION" has
        // 18 characters and becomes "Type:" and "CONCENTRATION".
        const std::size_t cut = colon != std::string_view::npos && colon > 0 ? colon + 1 : width;
        lines.push_back(std::string(word.substr(0, cut)));
        word.remove_prefix(cut);
      } else {
        lines.push_back(std::move(line));
        // The word is not used up here: the next pass tries it on the new line. The clear is
        // needed because a moved-from string may hold anything.
        line.clear();
      }
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Returns the height used, from which the caller places what follows. Two lines take 8 + 2 * 13 +
// 4 = 38 pixels.
double DrawLegendTitle(SvgWriter& svg, PixelRect area, std::string_view title) {
  const auto width = static_cast<std::size_t>(std::max(area.width / (kCharWidth + 0.6), 4.0));
  const std::vector<std::string> lines = WrapText(title, std::min(width, kLegendTitleChars));
  double y = area.top + 8;
  for (const std::string& line : lines) {
    if (y > area.bottom()) break;  // a picture too small for the whole title
    svg.Text({area.left, y}, line, std::string(kLabelStyle) + " font-weight=\"bold\"", 0.0,
             line.size());
    y += kLineHeight;
  }
  return y - area.top + 4;
}

// A title in words (quantity, layer, period, step, particle move) runs to
// about 100 characters; longer ones are cut.
constexpr std::size_t kMostTitleChars = 120;

void DrawHeadTitle(SvgWriter& svg, PictureSize size, std::string_view title) {
  // Smaller type where a narrow picture would cut the title (bold text is
  // about 0.7 of its size a character); cut only below 11 pixels.
  const double room = size.width - 24.0;
  const double chars = static_cast<double>(std::min<std::size_t>(title.size(), kMostTitleChars));
  // Rounded down to half a size, so that the rounding never widens the title. In a picture 800
  // wide, 80 characters give 776 / 56 = 13.86 and so size 13.5, at which 82 characters fit. With
  // an empty title the division gives infinity and the clamp makes it 18.
  const double fontSize = std::floor(std::clamp(room / (chars * 0.7), 11.0, 18.0) * 2) / 2;
  char style[128];
  std::snprintf(style, sizeof style,
                "font-size=\"%g\" font-weight=\"bold\" fill=\"#222222\" text-anchor=\"middle\"",
                fontSize);
  const auto fits = static_cast<std::size_t>(std::max(room / (fontSize * 0.7), 8.0));
  svg.Text({size.width / 2.0, 34.0}, title, style, 0.0, std::min(fits, kMostTitleChars));
}

// One step for about 70 pixels, as labels stand side by side here; the y axis, whose labels are
// stacked, takes 50. At least two steps are asked for however small the plot is.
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
  std::size_t widestY = 0;
  for (double y : StepsWithin(ys, yStep)) {
    // Gathered while the ticks are drawn, so the y title can only be placed after this loop.
    widestY = std::max(widestY, TickLabel(y, yStep).size());
    const Px at = map(data.left, y);
    // No grid line at the bottom, where it would paint over the x axis; the others start one pixel
    // in to spare the y axis.
    if (gridLines && y > data.bottom) {
      svg.Line({r.left + 1, at.y}, {r.right(), at.y}, "stroke=\"#ebebeb\" stroke-width=\"1\"");
    }
    svg.Line(at, {at.x - 5, at.y}, kAxisStroke);
    svg.Text({at.x - 8, at.y + 4}, TickLabel(y, yStep),
             std::string(kLabelStyle) + " text-anchor=\"end\"");
  }
  // Titles are cut only where the picture is too small to hold them.
  const std::string titleStyle = std::string(kLabelStyle) + " text-anchor=\"middle\"";
  const auto fits = [](double pixels) {
    return static_cast<std::size_t>(std::max(pixels / (kCharWidth + 0.6), 4.0));
  };
  svg.Text({r.left + r.width / 2, r.bottom() + 38}, xTitle, titleStyle, 0.0, fits(r.width + 60));
  // The y title stands clear of the widest tick label, yet inside the page.
  const double yTitleAt =
      std::max(r.left - 8 - static_cast<double>(widestY) * kCharWidth - 10, 10.0);
  // The title stands 58 pixels left of the plot and moves further out for labels of 7 characters
  // or more. With the plot at 90, 4 characters leave it at 32, while 8 move it to 90 - 8 - 51.2 -
  // 10 = 20.8.
  svg.Text({std::min(yTitleAt, r.left - 58), r.top + r.height / 2}, yTitle, titleStyle, -90.0,
           fits(r.height + 40));
  svg.EndGroup();
}

void DrawBandLegend(SvgWriter& svg, PixelRect area, const std::vector<double>& levels,
                    const std::vector<Rgb>& colors, std::string_view title) {
  // Levels are the edges of the bands, so there must be one more of them than colours; otherwise
  // nothing is drawn. The first gap serves as the step for all labels, so the levels should be
  // evenly spaced.
  if (levels.size() < 2 || colors.size() + 1 != levels.size()) return;
  const std::size_t bands = colors.size();
  const double step = levels[1] - levels[0];
  svg.BeginGroup("class=\"legend\"");
  const double top = area.top + DrawLegendTitle(svg, area, title) + 6;
  // 24 pixels a band but at least 160 in all, as far as the area reaches: 5 bands get 160 and 10
  // get 240.
  const double barHeight =
      std::min(area.bottom() - top, std::max(static_cast<double>(bands) * 24.0, 160.0));
  if (barHeight < 24) return svg.EndGroup();  // a picture too small for the scale
  const double band = barHeight / static_cast<double>(bands);
  const double bottom = top + barHeight;
  // The lowest band comes first and lies at the bottom, as y grows downwards in a picture. The
  // stroke in the band's own colour laps over the edge, so no pale line shows between neighbours.
  for (std::size_t k = 0; k < bands; ++k) {
    svg.Rect(
        area.left, bottom - static_cast<double>(k + 1) * band, 18, band,
        "fill=\"" + Hex(colors[k]) + "\" stroke=\"" + Hex(colors[k]) + "\" stroke-width=\"0.5\"");
  }
  svg.Rect(area.left, top, 18, barHeight, "fill=\"none\" stroke=\"#8c8c8c\" stroke-width=\"1\"");
  // Every label where they fit, every second or more where they would crowd.
  const std::size_t every = static_cast<std::size_t>(std::ceil(14.0 / band));
  for (std::size_t k = 0; k < levels.size(); k += std::max<std::size_t>(every, 1)) {
    const double y = bottom - static_cast<double>(k) * band;
    svg.Line({area.left + 18, y}, {area.left + 22, y}, kAxisStroke);
    svg.Text({area.left + 26, y + 4}, TickLabel(levels[k], step), kLabelStyle);
  }
  svg.EndGroup();
}

// Must agree with the room DrawCurveLegend takes off for the line sample. A longest name of 10
// characters asks for 36 + 64 = 100 pixels, and there (100 - 34) / 6.4 gives 10 characters again,
// so the name stays on one line unless `limit` cuts the width.
double CurveLegendWidth(const std::vector<LegendEntry>& entries, double limit) {
  std::size_t longest = 0;
  for (const LegendEntry& entry : entries) longest = std::max(longest, entry.name.size());
  return std::min(36.0 + kCharWidth * static_cast<double>(std::min(longest, kLegendChars)), limit);
}

void DrawCurveLegend(SvgWriter& svg, PixelRect area, const std::vector<LegendEntry>& entries) {
  svg.BeginGroup("class=\"legend\"");
  const auto fit = static_cast<std::size_t>(std::max((area.width - 34) / kCharWidth, 4.0));
  double y = area.top + 10;
  for (const LegendEntry& entry : entries) {
    if (y > area.bottom()) break;
    svg.Line({area.left, y}, {area.left + 24, y}, entry.stroke + " stroke-width=\"2.5\"");
    // Names are wrapped, never cut: HEAD and DRAWDOWN of one layer differ only at the end.
    for (const std::string& line : WrapText(entry.name, std::min(fit, kLegendChars))) {
      svg.Text({area.left + 30, y + 4}, line, kLabelStyle, 0.0, line.size());
      y += kLineHeight;
    }
    // Brings an entry of one line to 20 pixels and one of two lines to 33.
    y += 20 - kLineHeight;
  }
  svg.EndGroup();
}

// Entry n belongs to node n, so the indices that ThinnedPoints returns for these pixels are node
// numbers and can look up the nodes' values too.
std::vector<Px> NodePixels(const MeshData& mesh, const DataToPixel& map) {
  std::vector<Px> at(std::min(mesh.x.size(), mesh.y.size()));
  for (std::size_t n = 0; n < at.size(); ++n) at[n] = map(mesh.x[n], mesh.y[n]);
  return at;
}

void DrawSourceNodes(SvgWriter& svg, const MeshData& mesh, const DataToPixel& map) {
  // Each node placed as it is thinned: a big mesh's pixels are never all held at once.
  const auto at = [&](std::size_t n) { return map(mesh.x[n], mesh.y[n]); };
  std::vector<Px> dots;
  for (std::size_t n :
       ThinnedPointsOf(std::min(mesh.x.size(), mesh.y.size()), at, map.drawn(), kNodeSpacing))
    dots.push_back(at(n));
  DrawDots(svg, dots);
}

std::vector<Px> NodeDots(const std::vector<Px>& at, const PixelRect& area) {
  std::vector<Px> dots;
  for (std::size_t n : ThinnedPoints(at, area, kNodeSpacing)) dots.push_back(at[n]);
  return dots;
}

void DrawDots(SvgWriter& svg, const std::vector<Px>& dots) {
  svg.BeginGroup("class=\"nodes\"");
  svg.Dots(dots, 0.9, "stroke=\"#404040\" stroke-opacity=\"0.35\"");
  svg.EndGroup();
}

void DrawNodeDots(SvgWriter& svg, const std::vector<Px>& at, const PixelRect& area) {
  DrawDots(svg, NodeDots(at, area));
}

std::vector<std::size_t> ThinnedPoints(const std::vector<Px>& points, const PixelRect& r,
                                       double pixels) {
  return ThinnedPointsOf(
      points.size(), [&](std::size_t n) { return points[n]; }, r, pixels);
}

// Here each level has its own colour, unlike the band legend, so both lists must be equally long.
void DrawLevelLegend(SvgWriter& svg, PixelRect area, const std::vector<double>& levels,
                     const std::vector<std::string>& colors, std::string_view title) {
  if (levels.empty() || colors.size() != levels.size()) return;
  const double step = levels.size() > 1 ? levels[1] - levels[0] : 1.0;
  svg.BeginGroup("class=\"legend\"");
  double y = area.top + DrawLegendTitle(svg, area, title) + 8;
  // Highest first, as the lines of a map rise to it; every second where they would crowd.
  const double room = std::max(area.bottom() - y, 16.0);
  const std::size_t every =
      static_cast<std::size_t>(std::ceil(static_cast<double>(levels.size()) * 16.0 / room));
  // The test comes before the decrement, so the unsigned index runs from the last level to 0
  // without wrapping.
  for (std::size_t k = levels.size(); k-- > 0;) {
    // Counted from the highest level, which is therefore always shown. With 20 levels and every
    // second one kept, 19, 17 and so on down to 1 remain.
    if ((levels.size() - 1 - k) % std::max<std::size_t>(every, 1) != 0) continue;
    svg.Line({area.left, y}, {area.left + 22, y},
             "stroke=\"" + colors[k] + "\" stroke-width=\"2\"");
    svg.Text({area.left + 28, y + 4}, TickLabel(levels[k], step), kLabelStyle);
    y += 16;
  }
  svg.EndGroup();
}

// The same step rounds the range out and divides it, so the levels fall on whole steps and also
// enclose the ends of the range.
std::vector<double> NiceLevels(ValueRange range, int steps) {
  range = Drawable(range);
  const double step = NiceStep(range, steps);
  return StepsWithin(RoundedOut(range, step), step);
}

std::vector<Rgb> BandColors(std::size_t bands) {
  std::vector<Rgb> colors;
  for (std::size_t k = 0; k < bands; ++k) {
    // The ramp is spread from end to end: 5 bands take 0, 0.25, 0.5, 0.75 and 1. A single band
    // takes the middle, as the division would be by zero.
    colors.push_back(
        RampColor(bands == 1 ? 0.5 : static_cast<double>(k) / static_cast<double>(bands - 1)));
  }
  return colors;
}

// Call this before drawing the legend proper and draw that in the rectangle returned, which is 40
// pixels shorter when the count was drawn. With nothing to count, or less than 80 pixels of
// height, the rectangle comes back unchanged.
PixelRect DrawNoValueCount(SvgWriter& svg, PixelRect legend, std::size_t nodes,
                           std::string_view item) {
  if (nodes == 0 || legend.height < 80) return legend;
  const double y = legend.bottom() - 24;
  svg.BeginGroup("class=\"no-value\"");
  svg.Rect(legend.left, y - 9, 18, 12, "fill=\"#ffffff\" stroke=\"#8c8c8c\" stroke-width=\"1\"");
  svg.Text({legend.left + 26, y + 1}, "no value:", kLabelStyle);
  svg.Text({legend.left + 26, y + 1 + kLineHeight},
           std::to_string(nodes) + " " + std::string(item) + (nodes == 1 ? "" : "s"), kLabelStyle);
  svg.EndGroup();
  return {legend.left, legend.top, legend.width, legend.height - 40};
}

}  // namespace qevhost

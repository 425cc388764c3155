/*
 * Builds an SVG document by appending text to one string, `out_`. The constructor writes the head
 * and a white page, drawing calls append their elements or, when a number is unusable, leave them
 * out, and Finish closes the open groups and hands the string over. Coordinates are clamped and
 * rounded to whole hundredths before they become text, so the digits come from integer arithmetic.
 * SvgPath gathers path data apart from the writer, one subpath at a time, until Path copies it in.
 */
#include "host/charts/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/charts/xml_text.h"

namespace qevhost {
namespace {

constexpr double kBound = 1e6;
// The largest value to be written is a step between two dots, up to twice kBound or 2e8
// hundredths, which also fits.
static_assert(kBound * 100 < 4294967295.0, "hundredths within 32 bits");
constexpr std::string_view kFont = "font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\"";

bool Finite(Px point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

// The clamp keeps llround in range but lets a NaN through, so callers test with Finite or isfinite
// first. 3.14159 becomes 314, and -2e7 becomes -1e8.
int64_t Hundredths(double value) {
  return static_cast<int64_t>(std::llround(std::clamp(value, -kBound, kBound) * 100));
}

// Hundredths as a whole number: big charts write millions of coordinates.
// The magnitude fits 32 bits (kBound), whose division a 32-bit build does
// in one instruction where 64 bits take a library call.
void AppendHundredths(std::string& out, int64_t hundredths) {
  uint32_t magnitude = static_cast<uint32_t>(hundredths < 0 ? -hundredths : hundredths);
  char buffer[24];
  // Digits are laid from the buffer's end backwards, lowest first. For -1205 the fraction is 5 and
  // the whole part 12, which gives "-12.05"; for 1250 the fraction 50 loses its zero and gives
  // "12.5".
  char* end = buffer + sizeof buffer;
  char* at = end;
  const auto fraction = static_cast<unsigned>(magnitude % 100);
  magnitude /= 100;
  if (fraction != 0) {
    if (fraction % 10 != 0) *--at = static_cast<char>('0' + fraction % 10);
    *--at = static_cast<char>('0' + fraction / 10);
    *--at = '.';
  }
  // Runs at least once, so that 5 hundredths read "0.05" and zero reads "0".
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  // Tested on the rounded value: -0.001 has become 0 by now and gets no minus sign.
  if (hundredths < 0) *--at = '-';
  out.append(at, static_cast<std::size_t>(end - at));
}

void AppendNumber(std::string& out, double value) {
  AppendHundredths(out, Hundredths(value));
}

void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) {
    // Through uint8_t first, as a signed char of 0x80 or more would spread its sign over the
    // neighbouring bytes of `v`.
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[k]));
  };
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    for (int shift : {18, 12, 6, 0}) out += kDigits[(v >> shift) & 63];
  }
  // One byte left fills two digits and two left fill three; "=" pads the group to four.
  if (i + 1 == bytes.size()) {
    const uint32_t v = byte(i) << 16;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const uint32_t v = byte(i) << 16 | byte(i + 1) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += '=';
  }
}

void AppendPoint(std::string& out, Px point) {
  AppendNumber(out, point.x);
  out += ' ';
  AppendNumber(out, point.y);
}

}  // namespace

std::string SvgNumber(double value) {
  std::string out;
  if (std::isfinite(value)) AppendNumber(out, value);
  return out;
}

void SvgPath::MoveTo(Px point) {
  Flush();
  // The letter is kept even for a broken start: a pending subpath that is not empty stops the next
  // LineTo from starting a new one in the middle of the dropped one.
  pending_ += 'M';
  pendingBroken_ = !Finite(point);
  if (!pendingBroken_) AppendPoint(pending_, point);
}

void SvgPath::LineTo(Px point) {
  // Also the case after data() has flushed: the segment's end becomes the start of a new subpath.
  if (pending_.empty()) return MoveTo(point);
  // The mark stays until Flush, so later finite points of the same subpath are passed over too.
  if (!Finite(point)) pendingBroken_ = true;
  if (pendingBroken_) return;
  pending_ += 'L';
  AppendPoint(pending_, point);
}

void SvgPath::Close() {
  if (!pending_.empty()) pending_ += 'Z';
}

// Commits the pending subpath or drops it, and clears the mark either way, so one bad subpath does
// not affect the next.
void SvgPath::Flush() {
  if (!pendingBroken_) data_ += pending_;
  pending_.clear();
  pendingBroken_ = false;
}

// Not const, because it ends the subpath under way. The reference shows later changes to the path,
// so it is no snapshot.
const std::string& SvgPath::data() {
  Flush();
  return data_;
}

SvgWriter::SvgWriter(int width, int height, std::string_view title) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  out_ = std::string(kSvgStart) + "width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
         " " + h + "\">\n<title>" + XmlText(title) + "</title>\n";
  Rect(0, 0, width, height, "fill=\"#ffffff\"");
}

void SvgWriter::Rect(double x, double y, double width, double height, std::string_view style) {
  if (!Finite({x, y}) || !Finite({width, height}) || width < 0 || height < 0) return;
  Element("rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}, style);
}

void SvgWriter::Line(Px from, Px to, std::string_view style) {
  if (!Finite(from) || !Finite(to)) return;
  Element("line", {{"x1", from.x}, {"y1", from.y}, {"x2", to.x}, {"y2", to.y}}, style);
}

void SvgWriter::Circle(Px center, double radius, std::string_view style) {
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return;
  Element("circle", {{"cx", center.x}, {"cy", center.y}, {"r", radius}}, style);
}

void SvgWriter::Dots(const std::vector<Px>& centres, double radius, std::string_view style) {
  if (!std::isfinite(radius) || radius <= 0) return;
  // Each dot a subpath of no length with round caps, moved to from the one
  // before in whole hundredths, so the moves add up to the centres exactly.
  std::string data;
  data.reserve(centres.size() * 12);
  bool first = true;
  int64_t lastX = 0, lastY = 0;
  for (const Px& c : centres) {
    if (!Finite(c)) continue;
    // Differences are taken between rounded places, so rounding errors do not pile up. Centres
    // (10, 20) and (10.5, 19.25) give "M10 20h0m0.5 -0.75h0"; "h0" leaves the pen on the centre,
    // where the next move starts.
    const int64_t x = Hundredths(c.x), y = Hundredths(c.y);
    data += first ? 'M' : 'm';
    AppendHundredths(data, first ? x : x - lastX);
    data += ' ';
    AppendHundredths(data, first ? y : y - lastY);
    data += "h0";
    lastX = x, lastY = y;
    first = false;
  }
  if (data.empty()) return;
  out_ += "<path d=\"";
  out_ += data;
  out_ += "\" fill=\"none\" stroke-linecap=\"round\" stroke-width=\"";
  // A round cap reaches half the stroke width from the point, hence the diameter.
  AppendNumber(out_, 2 * radius);
  out_ += '"';
  if (!style.empty()) {
    out_ += ' ';
    out_ += style;
  }
  out_ += " />\n";
}

// Tag, names and style go in unescaped, and the numbers must be finite already: Rect, Line and
// Circle check before they call.
void SvgWriter::Element(std::string_view tag,
                        std::initializer_list<std::pair<std::string_view, double>> numbers,
                        std::string_view style) {
  out_ += '<';
  out_ += tag;
  for (const auto& [name, value] : numbers) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    AppendNumber(out_, value);
    out_ += '"';
  }
  out_ += ' ';
  out_ += style;
  out_ += "/>\n";
}

void SvgWriter::Points(const std::vector<Px>& points, std::string_view tag,
                       std::string_view style) {
  // One non-finite point drops the whole shape rather than joining its neighbours by a false
  // segment.
  if (points.size() < 2 || !std::all_of(points.begin(), points.end(), Finite)) return;
  out_ += '<';
  out_ += tag;
  out_ += " points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out_ += ' ';
    AppendNumber(out_, points[i].x);
    out_ += ',';
    AppendNumber(out_, points[i].y);
  }
  out_ += "\" ";
  out_ += style;
  out_ += "/>\n";
}

void SvgWriter::Polyline(const std::vector<Px>& points, std::string_view style) {
  Points(points, "polyline", style);
}

void SvgWriter::Polygon(const std::vector<Px>& points, std::string_view style) {
  Points(points, "polygon", style);
}

void SvgWriter::Path(SvgPath& path, std::string_view style) {
  // Ends the path's open subpath; the data stays in `path`, which can be drawn again or extended.
  const std::string& data = path.data();
  if (data.empty()) return;
  out_ += "<path d=\"";
  out_ += data;
  out_ += "\" ";
  out_ += style;
  out_ += "/>\n";
}

void SvgWriter::Image(double x, double y, double width, double height, std::string_view png,
                      std::string_view style) {
  if (png.empty() || !Finite({x, y}) || !Finite({width, height}) || width <= 0 || height <= 0)
    return;
  out_ += "<image x=\"";
  AppendNumber(out_, x);
  out_ += "\" y=\"";
  AppendNumber(out_, y);
  out_ += "\" width=\"";
  AppendNumber(out_, width);
  out_ += "\" height=\"";
  AppendNumber(out_, height);
  // Without this a viewer would keep the PNG's own proportions and leave part of the rectangle
  // bare.
  out_ += "\" preserveAspectRatio=\"none\" ";
  out_ += style;
  out_ += " href=\"data:image/png;base64,";
  AppendBase64(out_, png);
  out_ += "\"/>\n";
}

void SvgWriter::Text(Px at, std::string_view text, std::string_view style, double degrees,
                     std::size_t maxChars) {
  if (!Finite(at) || text.empty()) return;
  TextStart(at);
  out_ += ' ';
  out_ += kFont;
  out_ += ' ';
  out_ += style;
  // A non-finite angle leaves the text unturned instead of dropping it. -90 at (10, 20) gives
  // "rotate(-90 10 20)"; without the anchor the turn would be about the picture's origin.
  if (std::isfinite(degrees) && degrees != 0.0) {
    out_ += " transform=\"rotate(";
    AppendNumber(out_, degrees);
    out_ += ' ';
    AppendPoint(out_, at);
    out_ += ")\"";
  }
  out_ += '>';
  AppendXmlText(out_, text, maxChars);
  out_ += "</text>\n";
}

void SvgWriter::TextStart(Px at) {
  out_ += "<text x=\"";
  AppendNumber(out_, at.x);
  out_ += "\" y=\"";
  AppendNumber(out_, at.y);
  out_ += '"';
}

void SvgWriter::BeginTextGroup(std::string_view style) {
  out_ += "<g ";
  out_ += kFont;
  out_ += ' ';
  out_ += style;
  out_ += ">\n";
  // Counted together with BeginGroup's groups, so EndGroup closes whichever was opened last.
  ++openGroups_;
}

// Sets no font or style of its own, so it belongs between BeginTextGroup and EndGroup.
void SvgWriter::GroupedText(Px at, std::string_view text, std::size_t maxChars) {
  if (!Finite(at) || text.empty()) return;
  TextStart(at);
  out_ += '>';
  AppendXmlText(out_, text, maxChars);
  out_ += "</text>\n";
}

void SvgWriter::BeginGroup(std::string_view attributes) {
  out_ += "<g ";
  out_ += attributes;
  out_ += ">\n";
  ++openGroups_;
}

void SvgWriter::ClipRect(std::string_view id, double x, double y, double width, double height) {
  out_ += "<clipPath id=\"";
  out_ += id;
  out_ += "\">";
  // If Rect leaves the rectangle out, the clip path is empty, and an empty clip path hides all
  // that refers to it.
  Rect(x, y, width, height, "");
  out_ += "</clipPath>\n";
}

void SvgWriter::EndGroup() {
  // A surplus call writes nothing, which keeps the tags balanced.
  if (openGroups_ == 0) return;
  out_ += "</g>\n";
  --openGroups_;
}

std::string SvgWriter::Finish() {
  while (openGroups_ > 0) EndGroup();
  out_ += "</svg>\n";
  // A member is not moved by a plain return; the explicit move spares a copy of the whole
  // document.
  return std::move(out_);
}

}  // namespace qevhost

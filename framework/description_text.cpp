/*
 * Fills printf-style templates from attribute structs and chart arguments and adds the result to
 * the end of the caller's string. Pieces with placeholders go through one routine that formats
 * into a stack buffer or, when too long for it, straight into the string; pieces without them are
 * appended as they are. Nothing here clears the string or checks the order of calls. The caller
 * must therefore write opening, parameter blocks and closing in that order, or the braces do not
 * balance.
 */
#include "framework/description_text.h"

#include <cstdarg>
#include <cstdio>

namespace qev {
namespace {

// The tables in this group are indexed by enumerator value, so each must keep the order of its
// enum in the header. An enumerator inserted in the middle without its text would shift the names
// after it.
const char* const kLayerTypeTexts[] = {"Domain", "Grid", "Information", "Data", "Maps"};
// The empty entry holds the place of None, whose value is 0, so that Nearest at 1 finds its own
// text.
const char* const kInterpretationTexts[] = {"", "Nearest", "Exact", "Interpolate"};
const char* const kValueTypeTexts[] = {"Real", "Integer", "Boolean"};
const char* const kParameterTypeTexts[] = {"Layer", "Block"};

// Leaves the brace open; kLayerClosing supplies the matching one after the parameters.
constexpr char kLayerOpening[] =
    "Layer:\n{\n\tName: \"%s\"\n\tUnits: \"%s\"\n\tType: \"%s\"\n\tVisible: %s\n";
constexpr char kInterpretationLine[] = "\tInterpretation Method: %s\n";
constexpr char kGridLines[] =
    "\tLock: \"Lock Name, Lock All Params, Inhibit Delete\"\n\tDomain Layer: \"%s\"\n\tDensity "
    "Layer: \"%s\"\n";
constexpr char kTabLine[] = "\t\n";
constexpr char kParameterBlock[] =
    "\tParameter: \n\t{\n\t\tName: \"%s\"\n\t\tUnits: \"%s\"\n\t\tValue Type: %s\n\t\tValue: "
    "\"%s\"\n\t\tParameter Type: %s\n\t}\n";
constexpr char kGridTemplate[] = "\tTemplate: \n\t{\n\t\tLine: \"\"\n\t}\n";
constexpr char kLayerClosing[] = "}\n";

// The value fills both VALUE and Head Title, so it is passed twice. %lf prints six decimals, and
// %ld needs a long, which is why the overlay parameter has that type.
constexpr char kContourChart[] =
    "\nContours Chart:{\n\tSOURCE LAYER: \"%s\"\n\tBOUND RECT:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tVALUE: "
    "\"%s\"\n\tShow Head Title: 1\n\tHead Title: \"%s\"\n\tOverlay Source Data: %ld\n}\n";
constexpr char kColorMapChart[] =
    "\nColor Map Chart:{\n\tSource Layer: \"%s\"\n\tBound Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tShow "
    "Legend: 1\n\tDraw Axes: 1\n\tKeep Ratio: 1\n\tValue: \"%s\"\n\tShow Head Title: 1\n\tHead "
    "Title: \"%s\"\n\tOverlay Source Data: %ld\n}\n";
// The matrix is literal text, the same for each surface chart. Only the source layer, the
// rectangle and three strings at the end are filled in.
constexpr char kSurfaceChart[] =
    "\n3D Chart:{ \n\tSource Layer: \"%s\"\n\tBound Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: %lf\n\t\ty: "
    "%lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tShow Legend: "
    "1\n\tDraw Axes: 1\n\tValue: \"%s\"\n\tColor Value: \"%s\"\n\tMatrix: { \n\t\tCell11:0.925417 "
    "Cell12: -0.163176 Cell13: 0.34202 Cell14: 0\n\t\tCell21:0.378522 Cell22: 0.44097 Cell23: "
    "-0.813798 Cell24: 0\n\t\tCell31:-0.0180283 Cell32: 0.882564 Cell33: 0.469846 Cell34: "
    "0\n\t\tCell41:0 Cell42: 0 Cell43: 0 Cell44: 1\n\t}\n\tShow Color: 1\n\tAdd Shading: "
    "1\n\tShow Head Title: 1\n\tHead Title: \"%s\"\n\tOverlay Source Data: 0\n}\n";
constexpr char kArrowsChart[] =
    "\nArrows Chart:{\n\tSOURCE LAYER: \"%s\"\n\tBOUND RECT:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tX "
    "VALUE: "
    "\"%s\"\n\tY VALUE: \"%s\"\n\tShow Head Title: 1\n\tHead Title: \"%s\"\n\tOverlay Source "
    "Data: %ld\n}\n";
// Stops before the closing brace so that any number of Parameter lines can follow. The eight
// numbers are the rectangle first, then the two ends of the section line.
constexpr char kCrossSectionOpening[] =
    "\nCrossSection Chart:\n{\n\tSource Layer: \"%s\"\n\tBound Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tShow "
    "Legend: 1\n\tDraw Axes: 1\n\tKeep "
    "Ratio: 1\n\tPolygon:\n\t{\n\t\tVertex:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: "
    "%lf\n\t\t}\n\t\tVertex:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tUse Color: "
    "1\n\tShow Head Title: 0\n\tOverlay Source Data: 0\n";
constexpr char kCrossSectionParameter[] = "\tParameter: \"%s\"\n";
constexpr char kCrossSectionClosing[] = "}\n";

// N is deduced from the array, so the bound follows the table's length. A negative value turns
// into a huge index in the cast and, like one past the end, gives an empty text.
template <typename Enum, std::size_t N>
const char* TextOf(const char* const (&table)[N], Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? table[index] : "";
}

void AppendFormatList(std::string& text, const char* format, va_list arguments) {
  // Most pieces fit a small buffer, which saves a second formatting pass.
  char piece[512];
  // The first pass uses up the list it reads, so it works on a copy and leaves `arguments` fresh
  // for a second pass.
  va_list first;
  va_copy(first, arguments);
  const int length = std::vsnprintf(piece, sizeof piece, format, first);
  va_end(first);
  // Zero means an empty result and a negative value a formatting error; in both cases the text
  // stays as it was.
  if (length <= 0) return;
  const auto size = static_cast<std::size_t>(length);
  // The length excludes the NUL, so 511 characters still fit the buffer, while 512 were cut short
  // and need the second pass.
  if (size < sizeof piece) {
    text.append(piece, size);
    return;
  }
  // Taken before resize, which moves the end; the new piece must start where the old text stopped.
  const std::size_t start = text.size();
  // vsnprintf writes the NUL one past the last character; std::string keeps
  // room for it at size().
  text.resize(start + size);
  std::vsnprintf(text.data() + start, size + 1, format, arguments);
}

}  // namespace

void AppendFormat(std::string& text, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  AppendFormatList(text, format, arguments);
  va_end(arguments);
}

std::string Format(const char* format, ...) {
  std::string text;
  va_list arguments;
  va_start(arguments, format);
  AppendFormatList(text, format, arguments);
  va_end(arguments);
  return text;
}

void AppendLayerOpening(std::string& text, const LayerAttributes& layer) {
  AppendFormat(text, kLayerOpening, layer.name, layer.units, TextOf(kLayerTypeTexts, layer.type),
               layer.visible ? "Yes" : "No");
  // None has no line of its own, and its table entry is empty, so without this test the text would
  // get a label with nothing after it.
  if (layer.method != InterpretationMethod::None)
    AppendFormat(text, kInterpretationLine, TextOf(kInterpretationTexts, layer.method));
  // The grid lines come last in the opening, ahead of the parameters and the template block. For
  // other layer types the two layer names are ignored.
  if (layer.type == LayerType::Grid)
    AppendFormat(text, kGridLines, layer.domainLayer, layer.densityLayer);
}

void AppendTabLine(std::string& text) {
  text += kTabLine;
}

void AppendParameterBlock(std::string& text, const ParameterAttributes& parameter) {
  AppendFormat(text, kParameterBlock, parameter.name, parameter.units,
               TextOf(kValueTypeTexts, parameter.valueType), parameter.value,
               TextOf(kParameterTypeTexts, parameter.type));
}

void AppendGridTemplate(std::string& text) {
  text += kGridTemplate;
}

void AppendLayerClosing(std::string& text) {
  text += kLayerClosing;
}

void AppendContourChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                        const char* value, long overlay) {
  AppendFormat(text, kContourChart, sourceLayer, rect.x, rect.y, rect.width, rect.height, value,
               value, overlay);
}

void AppendColorMapChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                         const char* value, long overlay) {
  AppendFormat(text, kColorMapChart, sourceLayer, rect.x, rect.y, rect.width, rect.height, value,
               value, overlay);
}

void AppendSurfaceChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                        const char* value) {
  // One value serves as the height value, the colour value and the head title, in the order of the
  // template's last three strings.
  AppendFormat(text, kSurfaceChart, sourceLayer, rect.x, rect.y, rect.width, rect.height, value,
               value, value);
}

void AppendArrowsChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                       const char* xValue, const char* yValue, const char* headTitle,
                       long overlay) {
  // Unlike the contour chart, the title is an argument of its own, since two values are drawn and
  // neither names the chart.
  AppendFormat(text, kArrowsChart, sourceLayer, rect.x, rect.y, rect.width, rect.height, xValue,
               yValue, headTitle, overlay);
}

void AppendCrossSectionOpening(std::string& text, const char* sourceLayer, const ChartRect& rect,
                               double x1, double y1, double x2, double y2) {
  AppendFormat(text, kCrossSectionOpening, sourceLayer, rect.x, rect.y, rect.width, rect.height, x1,
               y1, x2, y2);
}

void AppendCrossSectionParameter(std::string& text, const char* value) {
  AppendFormat(text, kCrossSectionParameter, value);
}

void AppendCrossSectionClosing(std::string& text) {
  text += kCrossSectionClosing;
}

}  // namespace qev

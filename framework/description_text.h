// The block text in which layers, parameters and charts are described to the
// host (CreateLayer, AddParameter, AddMapsObject). Every block is written
// from a printf-style template; names, units and values are taken as they
// stand, since the format has no escapes.
#pragma once

#include <string>

namespace qev {

enum class LayerType { Domain, Grid, Information, Data, Maps };

// Grid and maps layers carry no interpretation line.
enum class InterpretationMethod { None, Nearest, Exact, Interpolate };

enum class ParameterValueType { Real, Integer, Boolean };

// Layer parameters hold a default value; Block parameters a per-cell formula.
enum class ParameterType { Layer, Block };

// The host's mark for a parameter without a value.
inline constexpr char kNoValue[] = "$N/A";

struct LayerAttributes {
  const char* name;
  const char* units;
  LayerType type;
  bool visible;
  InterpretationMethod method;
  // Grid layers only: the layers outlining the domain and giving the density.
  const char* domainLayer = "";
  const char* densityLayer = "";
};

struct ParameterAttributes {
  const char* name;
  const char* units;
  ParameterValueType valueType;
  const char* value;  // a number, kNoValue or a formula
  ParameterType type;
};

// The bottom-left corner and size of a chart on the maps layer.
struct ChartRect {
  double x;
  double y;
  double width;
  double height;
};

// printf into a growing text; no fixed buffer, whatever the lengths.
void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "Layer:", "{" and the attribute lines (for a grid layer with its lock,
// domain and density lines); the block stays open.
void AppendLayerOpening(std::string& text, const LayerAttributes& layer);
// The line holding one tab that may stand between the parts of a layer.
void AppendTabLine(std::string& text);
void AppendParameterBlock(std::string& text, const ParameterAttributes& parameter);
// The grid layer's template block with its one empty line.
void AppendGridTemplate(std::string& text);
void AppendLayerClosing(std::string& text);

// A chart text is this mark followed by chart blocks, each starting with a
// line end; the mark alone adds no chart.
inline constexpr char kChartTextMark[] = "*";

void AppendContourChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                        const char* value, long overlay);
void AppendColorMapChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                         const char* value, long overlay);
void AppendSurfaceChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                        const char* value);
void AppendArrowsChart(std::string& text, const char* sourceLayer, const ChartRect& rect,
                       const char* xValue, const char* yValue, const char* headTitle, long overlay);
// A cross section is written in three steps: the opening with its section
// line from (x1, y1) to (x2, y2), one line per data set, the closing.
void AppendCrossSectionOpening(std::string& text, const char* sourceLayer, const ChartRect& rect,
                               double x1, double y1, double x2, double y2);
void AppendCrossSectionParameter(std::string& text, const char* value);
void AppendCrossSectionClosing(std::string& text);

}  // namespace qev

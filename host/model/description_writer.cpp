/*
 * Turns layer and parameter structures into description text by appending fixed pieces around each
 * value. The line layouts are constants, and one helper joins them with the values. The block
 * writer for a single parameter serves both parameter texts and layer texts, which differ in where
 * they put the one-tab lines. A stack is written by joining its layers' texts in order. Bytes
 * matter here: the tests compare the output with golden texts exactly, blanks and tabs included.
 */
#include "host/model/description_writer.h"

#include <string_view>

#include "host/model/layer_model.h"

namespace qevhost {
namespace {

// A line of the text: what stands before and after its one value.
struct LineForm {
  // Holds the indentation, the key and, where the value is quoted, the opening quote.
  std::string_view before;
  // Closes what `before` opened and ends the line, so Append needs no knowledge of quoting.
  std::string_view after;
};

// Layer attributes are indented by one tab, the lines inside a parameter or template block by two.
constexpr LineForm kLayerName = {"\tName: \"", "\"\n"};
constexpr LineForm kLayerUnits = {"\tUnits: \"", "\"\n"};
constexpr LineForm kLayerType = {"\tType: \"", "\"\n"};
// Keywords such as Yes or Exact stand without quotes. The layer's Type is the exception and is
// quoted.
constexpr LineForm kVisible = {"\tVisible: ", "\n"};
constexpr LineForm kInterpretation = {"\tInterpretation Method: ", "\n"};
constexpr LineForm kLock = {"\tLock: \"", "\"\n"};
constexpr LineForm kDomainLayer = {"\tDomain Layer: \"", "\"\n"};
constexpr LineForm kDensityLayer = {"\tDensity Layer: \"", "\"\n"};
constexpr LineForm kTemplateLine = {"\t\tLine: \"", "\"\n"};
constexpr LineForm kParameterName = {"\t\tName: \"", "\"\n"};
constexpr LineForm kParameterUnits = {"\t\tUnits: \"", "\"\n"};
constexpr LineForm kValueType = {"\t\tValue Type: ", "\n"};
constexpr LineForm kValue = {"\t\tValue: \"", "\"\n"};
constexpr LineForm kParameterType = {"\t\tParameter Type: ", "\n"};

constexpr std::string_view kLayerOpen = "Layer:\n{\n";
constexpr std::string_view kLayerClose = "}\n";
// The blank after the colon is part of the layout, as it is for the template's header; dropping it
// would break the byte-for-byte match.
constexpr std::string_view kParameterOpen = "\tParameter: \n\t{\n";
constexpr std::string_view kParameterClose = "\t}\n";
constexpr std::string_view kTemplateOpen = "\tTemplate: \n\t{\n";
constexpr std::string_view kTemplateClose = "\t}\n";
constexpr std::string_view kTabLine = "\t\n";
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";

// The value goes in unchanged, without trimming or escaping.
void Append(std::string& out, const LineForm& form, std::string_view value) {
  out.append(form.before);
  out.append(value);
  out.append(form.after);
}

}  // namespace

std::string WriteParameterBlock(const Parameter& parameter) {
  std::string out(kParameterOpen);
  Append(out, kParameterName, parameter.name);
  Append(out, kParameterUnits, parameter.units);
  Append(out, kValueType, ValueTypeName(parameter.valueType));
  Append(out, kValue, parameter.value);
  Append(out, kParameterType, ParameterKindName(parameter.kind));
  out.append(kParameterClose);
  return out;
}

std::string WriteParameterText(const std::vector<Parameter>& parameters) {
  std::string out;
  // The tab line follows the last block too, unlike in a layer text. An empty list gives an empty
  // text.
  for (const Parameter& parameter : parameters) {
    out += WriteParameterBlock(parameter);
    out.append(kTabLine);
  }
  return out;
}

std::string WriteLayerText(const LayerDescription& layer) {
  std::string out(kLayerOpen);
  Append(out, kLayerName, layer.name);
  Append(out, kLayerUnits, layer.units);
  Append(out, kLayerType, LayerKindName(layer.kind));
  Append(out, kVisible, layer.visible ? kYes : kNo);
  // None has no keyword in the text: the line is left out, and reading a layer without it gives
  // None again.
  if (layer.interpretation != Interpretation::None) {
    Append(out, kInterpretation, InterpretationName(layer.interpretation));
  }
  // The parser refuses a Lock line in a layer that is not a Grid, so these attributes are written
  // for grids only, and an empty one is left out.
  if (layer.kind == LayerKind::Grid) {
    if (!layer.lock.empty()) Append(out, kLock, layer.lock);
    if (!layer.domainLayer.empty()) Append(out, kDomainLayer, layer.domainLayer);
    if (!layer.densityLayer.empty()) Append(out, kDensityLayer, layer.densityLayer);
  }
  if (!layer.parameters.empty() || layer.hasTemplate) out.append(kTabLine);
  for (std::size_t i = 0; i < layer.parameters.size(); ++i) {
    out += WriteParameterBlock(layer.parameters[i]);
    // The tab line separates and does not end: parameters P and Q without a template give tab
    // line, P, tab line, Q, closing brace. With a template, one more stands between Q and the
    // template.
    if (layer.hasTemplate || i + 1 < layer.parameters.size()) out.append(kTabLine);
  }
  // Depends on the flag and not on the lines, so a template without lines is still written as an
  // empty block.
  if (layer.hasTemplate) {
    out.append(kTemplateOpen);
    for (const std::string& line : layer.templateLines) Append(out, kTemplateLine, line);
    out.append(kTemplateClose);
  }
  out.append(kLayerClose);
  return out;
}

std::string WriteStackText(const LayerModel& model) {
  std::string out;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    out += WriteLayerText(model.LayerAt(i).description());
  }
  return out;
}

}  // namespace qevhost

// A layer and its parameters as the description text tells them: what the
// parser yields, the writer prints and the layer model keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

enum class LayerKind { Domain, Grid, Information, Data, Maps };
enum class Interpretation { None, Nearest, Exact, Interpolate };  // None: the line is absent
enum class ParameterValueType { Real, Integer, Boolean };
enum class ParameterKind { Layer, Block };

// The words of the text for each value, in enum order.
std::string_view LayerKindName(LayerKind kind);
std::string_view InterpretationName(Interpretation method);
std::string_view ValueTypeName(ParameterValueType type);
std::string_view ParameterKindName(ParameterKind kind);
// Reads a word of the text, in any letter case.
std::optional<LayerKind> LayerKindFromName(std::string_view word);
std::optional<Interpretation> InterpretationFromName(std::string_view word);
std::optional<ParameterValueType> ValueTypeFromName(std::string_view word);
std::optional<ParameterKind> ParameterKindFromName(std::string_view word);

// The host's mark for a missing value.
inline constexpr std::string_view kMissingValue = "$N/A";

struct Parameter {
  std::string name;
  std::string units;
  ParameterValueType valueType = ParameterValueType::Real;
  std::string value{kMissingValue};  // a number, "$N/A" or a formula
  ParameterKind kind = ParameterKind::Layer;
  bool operator==(const Parameter&) const = default;
};

struct LayerDescription {
  std::string name;
  std::string units;
  LayerKind kind = LayerKind::Information;
  bool visible = true;
  Interpretation interpretation = Interpretation::None;
  // Grid layers only.
  std::string lock;
  std::string domainLayer;
  std::string densityLayer;
  bool hasTemplate = false;
  std::vector<std::string> templateLines;

  std::vector<Parameter> parameters;
  bool operator==(const LayerDescription&) const = default;
};

// Why a name or value text cannot stand in a description text (it could not
// be written back and read again), or empty when it can.
std::string TextFieldProblem(std::string_view what, std::string_view text);
// The same for names, which also must not be empty.
std::string NameProblem(std::string_view what, std::string_view name);

}  // namespace qevhost

#include "host/model/layer_description.h"

#include <array>

#include "host/model/text_lines.h"

namespace qevhost {
namespace {

constexpr std::array<std::string_view, 5> kLayerKindNames = {"Domain", "Grid", "Information",
                                                             "Data", "Maps"};
constexpr std::array<std::string_view, 4> kInterpretationNames = {"", "Nearest", "Exact",
                                                                  "Interpolate"};
constexpr std::array<std::string_view, 3> kValueTypeNames = {"Real", "Integer", "Boolean"};
constexpr std::array<std::string_view, 2> kParameterKindNames = {"Layer", "Block"};

template <class Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view word,
                             std::size_t first = 0) {
  for (std::size_t i = first; i < N; ++i) {
    if (EqualsNoCase(names[i], word)) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view LayerKindName(LayerKind kind) {
  return kLayerKindNames.at(static_cast<std::size_t>(kind));
}
std::string_view InterpretationName(Interpretation method) {
  return kInterpretationNames.at(static_cast<std::size_t>(method));
}
std::string_view ValueTypeName(ParameterValueType type) {
  return kValueTypeNames.at(static_cast<std::size_t>(type));
}
std::string_view ParameterKindName(ParameterKind kind) {
  return kParameterKindNames.at(static_cast<std::size_t>(kind));
}

std::optional<LayerKind> LayerKindFromName(std::string_view word) {
  return FromName<LayerKind>(kLayerKindNames, word);
}
std::optional<Interpretation> InterpretationFromName(std::string_view word) {
  return FromName<Interpretation>(kInterpretationNames, word, 1);
}
std::optional<ParameterValueType> ValueTypeFromName(std::string_view word) {
  return FromName<ParameterValueType>(kValueTypeNames, word);
}
std::optional<ParameterKind> ParameterKindFromName(std::string_view word) {
  return FromName<ParameterKind>(kParameterKindNames, word);
}

std::string TextFieldProblem(std::string_view what, std::string_view text) {
  for (char c : text) {
    if (c == '"') return std::string(what) + " must not hold a quote character";
    if (c == '\n' || c == '\r') return std::string(what) + " must not hold a line end";
  }
  return {};
}

std::string NameProblem(std::string_view what, std::string_view name) {
  if (Trim(name).empty()) return std::string(what) + " must not be empty";
  return TextFieldProblem(what, name);
}

}  // namespace qevhost

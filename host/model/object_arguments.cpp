/*
 * Reads the words in one pass from left to right: the kind, then coordinates up to the first word
 * holding '=', then PARAM=VALUE words looked up in the layer. The first word that does not fit
 * ends the pass through Refused, so an error comes with an empty object. Whether the vertex count
 * suits the kind, or a value its parameter, is not checked here.
 */
#include "host/model/object_arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "host/model/layer_model.h"
#include "host/model/printable_text.h"

namespace qevhost {
namespace {

ObjectArguments Refused(std::string error) {
  return {SiteObject{}, std::move(error)};
}

}  // namespace

std::optional<double> FiniteNumber(const std::string& text) {
  // strtod sets errno only on failure, so an old ERANGE would refuse a good number.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // "1e999" is caught by ERANGE, while "inf" and "nan" parse without an error and need isfinite.
  // The empty text needs its own test, as there *end is already the final NUL.
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

ObjectArguments ObjectFromArguments(const HostLayer& layer, const std::vector<std::string>& words) {
  if (words.empty()) return Refused("an object is a point, line or polygon");
  const auto kind = ObjectKindFromName(words[0]);
  if (!kind) return Refused("an object is a point, line or polygon, not " + Quoted(words[0]));
  ObjectArguments out;
  out.object.kind = *kind;
  std::vector<double> coordinates;
  std::size_t i = 1;
  // i is left at the first word with '=' and the parameter loop goes on from there.
  for (; i < words.size() && words[i].find('=') == std::string::npos; ++i) {
    const auto v = FiniteNumber(words[i]);
    if (!v) return Refused("a coordinate is a finite number, not " + Quoted(words[i]));
    coordinates.push_back(*v);
  }
  if (coordinates.size() % 2 != 0) return Refused("coordinates come in pairs X Y");
  for (std::size_t c = 0; c < coordinates.size(); c += 2)
    out.object.vertices.push_back({coordinates[c], coordinates[c + 1]});
  bool labelled = false;
  for (; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    if (equals == std::string::npos)
      return Refused("expected PARAM=VALUE, not " + Quoted(words[i]));
    const std::string name = words[i].substr(0, equals);
    // A parameter the layer itself calls "label" comes first: label=TEXT then sets that parameter
    // and not the object's label.
    if (name == "label" && layer.ParameterHandle("label") == 0) {
      if (labelled) return Refused("label is given twice");
      labelled = true;
      out.object.label = words[i].substr(equals + 1);
      continue;
    }
    const int32_t parameter = layer.ParameterHandle(name);
    if (parameter == 0)
      return Refused("layer " + Quoted(layer.name()) + " has no parameter " + Quoted(name));
    if (out.object.ValueOf(parameter) != nullptr) return Refused(Quoted(name) + " is given twice");
    out.object.values.push_back({parameter, NormalisedValue(words[i].substr(equals + 1))});
  }
  return out;
}

}  // namespace qevhost

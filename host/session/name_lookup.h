// Layer and parameter names as a person types them in a command: the exact
// name, else the one it is but for case and blanks; else the line fails with
// the nearest names.
#pragma once

#include <cstdint>
#include <string>

#include "host/expr/expression_environment.h"

namespace qevhost {

class HostLayer;
class Session;

// Null (and the line failed) when no layer has the name.
const HostLayer* FindNamedLayer(Session& s, const std::string& name);
// The same for a layer that holds site objects (information or domain).
const HostLayer* FindObjectLayer(Session& s, const std::string& name);
// The same without failing the line: null, and in `nearest` "; nearest: ..."
// (or empty), for a caller that says it its own way.
const HostLayer* MatchLayerName(Session& s, const std::string& name, std::string& nearest);
// The first grid layer of the stack, 0 when there is none.
int32_t GridLayerOf(Session& s);
// A parameter of that grid layer; {0, 0} (and the line failed) when there is none.
NameRef FindGridParameter(Session& s, const std::string& name);
// 0 (and the line failed) when `layer` has no parameter of the name.
int32_t FindNamedParameter(Session& s, const HostLayer& layer, const std::string& name);

}  // namespace qevhost

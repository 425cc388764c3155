// An object as the `object` command gives it: a kind, coordinate pairs and
// PARAM=VALUE words (label=TEXT for its label), read into a SiteObject that
// the layer can check. Kept apart from the session so the fuzz target reads
// the same words the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/model/site_object.h"

namespace qevhost {

class HostLayer;

struct ObjectArguments {
  SiteObject object;
  std::string error;  // why the words make no object, empty when they do
};

// A finite number written whole, as coordinates and object numbers are.
std::optional<double> FiniteNumber(const std::string& text);

// `words` are the command's words after the layer name.
ObjectArguments ObjectFromArguments(const HostLayer& layer, const std::vector<std::string>& words);

}  // namespace qevhost

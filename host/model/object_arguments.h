// An object as the `object` command gives it: a kind, coordinate pairs and
// PARAM=VALUE words (label=TEXT for its label), read into a SiteObject that
// the layer can check. Kept apart from the session so the fuzz target reads
// the same words the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/model/site_object.h"
#include "platform/system/result.h"

namespace qevhost {

class HostLayer;

// A finite number written whole, as coordinates and object numbers are.
std::optional<double> FiniteNumber(const std::string& text);

// `words` are the command's words after the layer name; the error says why
// they make no object.
qev::Result<SiteObject> ObjectFromArguments(const HostLayer& layer,
                                            const std::vector<std::string>& words);

}  // namespace qevhost

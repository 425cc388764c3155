// The name vecstore registers its functions under: its own file name without
// directory, cut at the first dot ("my.vec.so" registers myInit ...).
#pragma once

#include <string>

namespace qev {

// Applied to a module file name: scanning back from the last character down
// to the second, every dot ends the name there and the first '/' or '\\'
// stops the scan; the name begins after that separator. The whole path is
// used, however long, so no name is cut short.
std::string ModuleBaseName(const std::string& moduleFileName);

}  // namespace qev

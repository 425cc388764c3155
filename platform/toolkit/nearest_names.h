// Names as a person retypes them: case and blanks aside, and, for one not
// found, the nearest names to offer. Controls, tabs, layers and parameters
// are all matched this way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

// Lower case, blanks trimmed and runs of them made one, a closing colon
// dropped.
QEVTK_API std::string LooseText(std::string_view text);

// How far `typed` is from `name`, both loose: the edit distance, 1 for one
// holding the other (3 characters or more), and a misspelt start of the name
// or of one of its words counts as near ("transprt" and "transportflag").
QEVTK_API std::size_t LooseDistance(const std::string& typed, const std::string& name);
// Whether a distance is near enough to offer the name.
QEVTK_API bool IsNear(std::size_t distance, const std::string& typed);

// The one name of `names` whose loose text is the typed one's; empty when
// none or several are.
QEVTK_API std::string OneLooseMatch(const std::string& typed,
                                    const std::vector<std::string>& names);
// The names near `typed`, nearest first, at most `count`.
QEVTK_API std::vector<std::string> NearestNames(const std::string& typed,
                                                const std::vector<std::string>& names,
                                                std::size_t count = 3);
// "; nearest: A, B" for a message, or empty when none is near.
QEVTK_API std::string NearestNamesText(const std::string& typed,
                                       const std::vector<std::string>& names, bool quoted = false);

}  // namespace qevtk

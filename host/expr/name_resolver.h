// Layer and layer.parameter names inside expression text. Names hold blanks,
// digits and underscores and stand right next to operators, so a name is the
// LONGEST text from its first letter that names an existing layer, or an
// existing layer, ".", and one of its parameters. A name must end where a word
// ends: "Elevation Top Unit1" is never found inside "Elevation Top Unit10".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "host/expr/expression_environment.h"

namespace qevhost {

// Longer candidates are not tried: no layer or parameter name is this long.
inline constexpr std::size_t kMaxNameLength = 256;

struct NameMatch {
  NameRef name;
  std::size_t length = 0;
};

// The longest name starting at text[start]; at equal length a layer alone
// wins over layer.parameter.
std::optional<NameMatch> MatchLongestName(std::string_view text, std::size_t start,
                                          const ExpressionEnvironment& environment);

// The text an error shows for a name that was not found: from `start` up to
// the next operator, parenthesis, comma or quote, without trailing blanks.
std::string_view UnknownNameText(std::string_view text, std::size_t start);

bool IsWordCharacter(char c);

}  // namespace qevhost

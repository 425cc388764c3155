// The project text: how a ProjectRecord is kept inside the host's project
// file. Tokens each end in one blank; strings are length-prefixed, so they
// may hold blanks and line breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contract/project_record.h"

namespace qev {

inline constexpr std::string_view ProjectTextHeader = "ZOVA-AQUINOX";
inline constexpr int32_t ProjectTextVersion = 2;

// The whole text of `record`, always in the current layout.
std::string WriteProjectText(const ProjectRecord& record);

// Overwrites the fields of `record` (freshly constructed) that `text` holds
// and returns how many characters were consumed. Reading stops, without
// reading past the end, at the first token that is missing or malformed;
// fields not reached keep their values. A table count above
// MaxTableEntries keeps the first entries and consumes the rest.
std::size_t ReadProjectText(std::string_view text, ProjectRecord& record);

// The same for the host's NUL-terminated text; null reads nothing.
std::size_t ReadProjectText(const char* text, ProjectRecord& record);

}  // namespace qev

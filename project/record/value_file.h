// Site defaults for new records: the value file "AQUINOX.VAL" beside the
// aquinox module, a free text of @NAME@ markers each followed by its value.
#pragma once

#include <string>
#include <string_view>

#include "contract/project_record.h"

namespace qev {

inline constexpr const char* ValueFileName = "AQUINOX.VAL";

// Where the value file is looked for: the directory of the module holding
// aquinox_core, then "AQUINOX.VAL"; empty when that module is unknown.
std::string ValueFilePath();

// Applies every marker found in `text` (line ends already single line
// feeds) to `record`, in the order counts before the entries they govern.
void ApplyValueFileText(std::string_view text, ProjectRecord& record);

// Reads the value file at `path`, if there is one, and applies it. Never
// throws: an unreadable file, or any failure while applying it, leaves
// `record` as it was.
void ApplyValueFileFrom(const std::string& path, ProjectRecord& record) noexcept;

// The same for the value file beside the aquinox module.
void ApplyValueFile(ProjectRecord& record) noexcept;

}  // namespace qev

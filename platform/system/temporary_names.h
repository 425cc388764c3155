// The one naming scheme of the temporaries a file is written to before it
// is renamed over its target: ".TARGET.PID-SERIAL.tmp" beside the target.
// The owner's process number in the name lets a later run find the leftovers
// of a crashed one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qev {

// The temporary's name for `target` (a file name, no folder), owned by this
// process; a fresh serial for every call. The target part is cut so the
// name stays within the usual 255-byte limit.
std::string TemporaryNameFor(std::string_view target);

// The owner's process number when `name` follows the scheme.
std::optional<int64_t> TemporaryOwner(std::string_view name);

// True when `name` is a temporary of the scheme whose owner is neither this
// process nor any running one: what a crash left behind.
bool IsStaleTemporary(std::string_view name);

}  // namespace qev

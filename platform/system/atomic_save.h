// A file replaced whole or not at all: written to a temporary file beside it
// and renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace qev {

// What a save may replace.
struct ReplaceRules {
  bool force = false;         // --force: also a read-only file, and one not of ownStart
  std::string_view ownStart;  // when set, the file replaced must begin with it
  std::string_view ownWhat;   // what such a file is, for the refusal
};

// Writes to a temporary file beside `path` and renames it over, so a failure
// midway keeps the old file. A link is followed to the file it names, which
// is replaced in its own folder; the file keeps the permissions of the one it
// replaces; a read-only file, or one the rules do not own, is refused unless
// forced. Empty on success, else why not.
std::string SaveFileAtomically(const std::string& path, const std::string& text,
                               const ReplaceRules& rules = {});

}  // namespace qev

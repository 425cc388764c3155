// Texts a callback hands to the host through a `char**`: a fresh buffer of the
// plug-in's own allocator, which the host frees with free().
#pragma once

#include <string>

namespace qev {

// A copy of `text` for the host; throws std::bad_alloc when there is no memory.
char* HandOver(const std::string& text);

}  // namespace qev

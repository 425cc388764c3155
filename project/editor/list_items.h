// The entries of a drop-down list from a literal table of its texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qev {

template <std::size_t N>
std::vector<std::string> ListItems(const char* const (&texts)[N]) {
  return {std::begin(texts), std::end(texts)};
}

}  // namespace qev

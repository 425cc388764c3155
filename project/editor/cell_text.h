// The texts of list cells, as the pages' lists print their numbers.
#pragma once

#include <cstdint>
#include <string>

namespace qev {

std::string CellText(double value);        // "%lg"
std::string CellText(std::int32_t value);  // "%ld"

// The number of table rows a count may show: never more than the table holds.
int TableRows(std::int32_t count);

}  // namespace qev

/*
 * Prints numbers for list cells and limits a row count to between 0 and MaxTableEntries.
 */
#include "project/editor/cell_text.h"

#include <algorithm>
#include <cstdio>

#include "contract/project_record.h"

namespace qev {

std::string CellText(double value) {
  char text[64];
  // Keeps six significant digits: 1234567.0 becomes "1.23457e+06".
  std::snprintf(text, sizeof text, "%lg", value);
  return text;
}

std::string CellText(std::int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  return text;
}

int TableRows(std::int32_t count) {
  return std::clamp<std::int32_t>(count, 0, MaxTableEntries);
}

}  // namespace qev

// A fake host for the tests of pages that call the host: alerts are kept, and
// the grid layer answers "NumRows()" and "NumColumns()" as set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qev::testing {

struct HostAlert {
  std::int32_t host = 0;
  std::string text;
};

std::vector<HostAlert>& Alerts();
// Every expression evaluated, as "layer:expression".
std::vector<std::string>& Evaluations();

// Without a grid FindLayer finds nothing; a reset also clears the logs.
void ResetHost();
void SetGrid(std::int32_t rows, std::int32_t columns);

}  // namespace qev::testing

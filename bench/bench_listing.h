// The benchmarks' head listing: DATA_SETS data sets of GRID x GRID values of
// a smooth field with noise, in the models' layout, in a temporary file.
#pragma once

#include <string>

namespace qevbench {

// The path written, or empty when no temporary file could be made.
std::string WriteListing(int dataSets, int grid);

}  // namespace qevbench

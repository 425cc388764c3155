// Reads chart texts (for AddMapsObject): "*" and chart blocks. Sub-blocks are
// found by their braces, not their indentation; keys are read in any letter
// case, so "SOURCE LAYER" and "Source Layer" are one key; unknown keys and
// sub-blocks are passed over (the chart's own text keeps them).
#pragma once

#include <string_view>
#include <vector>

#include "host/model/chart.h"
#include "host/model/text_lines.h"

namespace qevhost {

// "*" alone gives no chart.
Parsed<std::vector<Chart>> ParseChartText(std::string_view text);

}  // namespace qevhost

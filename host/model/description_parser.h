// Reads layer texts (for CreateLayer) and parameter texts (for AddParameter).
// Structure is strict: blocks open and close where the grammar says, quoted
// fields are quoted and bare words are known. Blank lines (the one-tab lines
// included), key case and unknown keys are tolerated.
#pragma once

#include <string_view>
#include <vector>

#include "host/model/layer_description.h"
#include "host/model/text_lines.h"

namespace qevhost {

// One or more layer blocks, in text order.
Parsed<std::vector<LayerDescription>> ParseLayerText(std::string_view text);
// One or more parameter blocks, in text order.
Parsed<std::vector<Parameter>> ParseParameterText(std::string_view text);

}  // namespace qevhost

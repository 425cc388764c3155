// Writes layers and parameters back as description text, in the layout the
// extensions use: ParseLayerText(WriteLayerText(x)) gives x again.
#pragma once

#include <string>
#include <vector>

#include "host/model/layer_description.h"

namespace qevhost {

class LayerModel;

// One parameter block, without the one-tab line that usually follows it.
std::string WriteParameterBlock(const Parameter& parameter);
// A parameter text for AddParameter: each block followed by a one-tab line.
std::string WriteParameterText(const std::vector<Parameter>& parameters);
// One layer block. A one-tab line follows the attributes when parameters or
// a template follow, and every parameter block that the template follows.
std::string WriteLayerText(const LayerDescription& layer);
// Every layer of the stack, in stack order, as one layer text.
std::string WriteStackText(const LayerModel& model);

}  // namespace qevhost

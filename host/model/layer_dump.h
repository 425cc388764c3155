// The compact listing of the layer stack that the session's `layers` prints.
#pragma once

#include <string>

namespace qevhost {

class LayerModel;

// Per layer `layer "<name>" <Type>` with ` method=<Interpretation Method>`
// where the layer has one, then per parameter
// `  param "<name>" units="<u>" <ValueType> <Layer|Block> "<value or formula>"`,
// each line ended by a line feed.
std::string DumpLayers(const LayerModel& model);

}  // namespace qevhost

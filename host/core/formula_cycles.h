// Block formulas that reach one another in a ring: evaluating any of them
// would never end (the evaluation gives up at a fixed depth and yields
// $N/A), so `check` names them.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

class HostState;

// Each cycle as the names of its parameters ("LAYER.PARAMETER"), in the
// order one formula reads the next; each cycle once, starting from the
// parameter that comes first in the layer stack.
std::vector<std::vector<std::string>> FindFormulaCycles(HostState& state);

// The longest chain of Block formulas each reading the next (reads that
// close a cycle left out), by name, when it holds more than `limit`
// formulas; empty when none does.
std::vector<std::string> FindChainLongerThan(HostState& state, std::size_t limit);

}  // namespace qevhost

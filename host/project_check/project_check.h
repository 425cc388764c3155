// The model's sense of an AQUINOX project, as `check` reports it: what would
// stop the model or make its answer meaningless (errors), and what the
// export would write other than the modeller drew (warnings). Each finding
// is one line naming the unit, layer, parameter, object and block it is
// about; a problem met at many blocks is one line with their count and the
// first of them.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

class HostState;

struct ModelFinding {
  bool error = false;
  std::string text;
};

// Nothing for a project that is not an AQUINOX project (no grid layer of its
// name or no text of its own the host can read).
std::vector<ModelFinding> CheckModel(HostState& host);

}  // namespace qevhost

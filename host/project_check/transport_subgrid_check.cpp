// The transport model works on blocks of one size: its subgrid's columns must
// all be as wide, and its rows as high, as one another.
#include <cmath>

#include "host/core/host_state.h"
#include "host/project_check/project_check_context.h"

namespace qevhost {
namespace {

// The first block of [first, last] (1-based) whose size differs from the
// first one's beyond single precision, which the transport model reads.
void CheckUniform(ProjectCheckContext& context, const std::vector<double>& positions, int32_t first,
                  int32_t last, const char* noun, const char* size) {
  const int32_t count = static_cast<int32_t>(positions.size()) - 1;
  if (first < 1) first = 1;
  if (last < 0 || last > count) last = count;
  if (first > last) return;
  const auto width = [&](int32_t k) {
    return std::fabs(positions[static_cast<std::size_t>(k)] -
                     positions[static_cast<std::size_t>(k - 1)]);
  };
  const double reference = width(first);
  for (int32_t k = first + 1; k <= last; ++k) {
    const double w = width(k);
    if (std::fabs(w - reference) <= 1e-6 * reference) continue;
    context.Error(std::string("the transport subgrid's ") + noun + "s " + std::to_string(first) +
                  "-" + std::to_string(last) + " are not all as " + size +
                  ", which the transport model stops on: " + noun + " " + std::to_string(first) +
                  " is " + NumberText(reference) + " " + size + ", " + noun + " " +
                  std::to_string(k) + " " + NumberText(w));
    return;
  }
}

}  // namespace

void CheckTransportSubgrid(ProjectCheckContext& context) {
  if (!context.settings.transport) return;
  const Grid& grid = context.host.grid();
  CheckUniform(context, grid.columnPositions(), context.settings.iscol1, context.settings.iscol2,
               "column", "wide");
  CheckUniform(context, grid.rowPositions(), context.settings.isrow1, context.settings.isrow2,
               "row", "high");
}

}  // namespace qevhost

// `grid-map PARAM FILE.svg [--force]`: a grid parameter evaluated over the
// project's grid, a row at a time as the export does, and drawn on it.
#include <cmath>
#include <numeric>

#include "host/charts/grid_value_map.h"
#include "host/charts/model_map.h"
#include "host/charts/svg_writer.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/core/project_file.h"
#include "host/expr/row_values.h"
#include "host/session/arguments.h"
#include "host/session/name_lookup.h"
#include "host/session/session.h"
#include "platform/system/atomic_save.h"

namespace qevhost {
namespace {

void GridMap(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  std::vector<std::string> args = given;
  const bool force = TakeFlag(args, "--force");
  if (args.size() != 2) return s.Fail("grid-map takes PARAM FILE.svg, and --force");
  const Grid& grid = s.host().grid();
  if (grid.NumRows() == 0 || grid.NumColumns() == 0) return s.Fail("the project has no grid");
  const NameRef name = FindGridParameter(s, args[0]);
  if (name.parameter == 0) return;
  const auto blocks =
      static_cast<uint64_t>(grid.NumRows()) * static_cast<uint64_t>(grid.NumColumns());
  // Every value is held for the picture: the same bound as the map's shading.
  if (blocks > kMostShadedBlocks)
    return s.Fail("grid-map: " + std::to_string(blocks) + " blocks, more than the " +
                  std::to_string(kMostShadedBlocks) + " a grid map draws");

  GridField field;
  field.name = s.host().layers().Layer(name.layer)->ParameterOf(name.parameter)->name;
  field.lengthUnit = s.host().lengthUnit();
  field.values.reserve(static_cast<std::size_t>(blocks));
  std::vector<int32_t> columns(static_cast<std::size_t>(grid.NumColumns()));
  std::iota(columns.begin(), columns.end(), 1);
  HostEnvironment environment(s.host());
  RowValues row;
  for (int32_t r = 1; r <= grid.NumRows(); ++r) {
    if (s.StopRequested())
      return s.Fail("grid-map: interrupted after " + std::to_string(r - 1) + " of " +
                    std::to_string(grid.NumRows()) + " rows; nothing was written");
    row.Resize(columns.size());
    environment.RowValuesOf(name, r, columns, row);
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const Scalar& v = row.cells()[k];
      field.values.push_back(v.isNumber() ? v.number() : NAN);  // $N/A and texts: no value
    }
  }
  const std::string svg = DrawGridValueMap(grid, field);
  const qev::ReplaceRules rules{force, kSvgStart, "a picture grid-map wrote"};
  if (const std::string failure = qev::SaveFileAtomically(args[1], svg, rules); !failure.empty())
    return s.Fail("grid-map: " + failure);
  s.out() << "grid-map: wrote " << args[1] << '\n';
}

}  // namespace

void AddGridMapCommand(std::vector<Command>& commands) {
  commands.push_back({"grid-map", "grid-map PARAM FILE.svg [--force]",
                      "a grid parameter's values drawn on the grid, with a legend (--force: also "
                      "over a file that is not a picture the host drew)",
                      2, 3, false, &GridMap});
}

}  // namespace qevhost

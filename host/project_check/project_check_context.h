// What the parts of the model check share: the project's settings, the grid
// and its frame, the expression engine, and what the block sweep found per
// unit, so object checks need not evaluate a grid parameter twice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/core/host_environment.h"
#include "host/geometry/block_geometry.h"
#include "host/project_check/model_settings.h"
#include "host/project_check/project_check.h"

namespace qevhost {

class HostState;
class HostLayer;

struct ProjectCheckContext {
  ProjectCheckContext(HostState& host, ModelSettings settings);

  HostState& host;
  ModelSettings settings;
  HostEnvironment environment;
  GridFrame frame;
  int32_t gridLayer = 0;
  // Per unit, per block (row-major from 0): IBOUND is not 0.
  std::vector<std::vector<uint8_t>> active;
  std::vector<ModelFinding> findings;

  void Error(std::string text) { findings.push_back({true, std::move(text)}); }
  void Warning(std::string text) { findings.push_back({false, std::move(text)}); }

  // `unit 2 "Aquitard" (model layers 2-3)`, from 0-based u.
  std::string UnitName(std::size_t u) const;
  // A grid parameter's value at a block, nullopt when it has none or is $N/A.
  std::optional<double> GridValue(const std::string& parameter, std::size_t block);
  // An object's value for a parameter of its layer: its own, else the layer's.
  std::optional<double> ObjectValue(const HostLayer& layer, std::size_t object,
                                    const std::string& parameter) const;
  bool AnyUnitActive(std::size_t block) const;
};

// `block (row 3, column 7)` of a row-major block from 0.
std::string BlockName(const GridFrame& frame, std::size_t block);
// A number as the host prints values.
std::string NumberText(double value);

void CheckUnitTypes(ProjectCheckContext& context);
void CheckUnitBlocks(ProjectCheckContext& context);
void CheckTransportSubgrid(ProjectCheckContext& context);
void CheckObjects(ProjectCheckContext& context);
void CheckSteadyPeriods(ProjectCheckContext& context);

}  // namespace qevhost

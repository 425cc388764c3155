/*
 * Runs the model check and holds the lookups its parts share. CheckModel first makes sure the
 * project has the grid layer and a saved text it can read, giving no findings when either fails,
 * then builds one context that goes through the checks in turn. They append to its list of
 * findings, so the order of calls is the order of the returned list. CheckUnitBlocks comes before
 * CheckObjects, whose tests read the active blocks from the context.
 */
#include "host/project_check/project_check.h"

#include "host/core/host_state.h"
#include "host/core/project_actions.h"
#include "host/expr/parameter_value.h"
#include "host/project_check/model_names.h"
#include "host/project_check/project_check_context.h"
#include "platform/system/quoting.h"

namespace qevhost {

ProjectCheckContext::ProjectCheckContext(HostState& h, ModelSettings s)
    : host(h),
      settings(std::move(s)),
      environment(h),
      frame(h.grid()),
      gridLayer(h.layers().LayerHandle(model_names::kGridLayer)) {}

std::string ProjectCheckContext::UnitName(std::size_t u) const {
  const UnitSettings& unit = settings.units[u];
  const int32_t first = settings.FirstModelLayer(u);
  std::string text =
      "unit " + std::to_string(u + 1) + " " + qev::QuotedPlain(unit.name) + " (model layer";
  // With two divisions, unit 1 reads "model layers 1-2"; with one, "model layer 1".
  if (unit.ndiv > 1)
    text += "s " + std::to_string(first) + "-" + std::to_string(first + unit.ndiv - 1);
  else
    text += " " + std::to_string(first);
  return text + ")";
}

std::optional<double> ProjectCheckContext::GridValue(const std::string& parameter,
                                                     std::size_t block) {
  const int32_t handle = environment.FindParameter(gridLayer, parameter);
  if (handle == 0) return std::nullopt;
  // Row and column count from 1: with 12 columns, block 53 is row 53 / 12 + 1 = 5 and column 53 %
  // 12 + 1 = 6.
  const Block b{static_cast<int32_t>(block / static_cast<std::size_t>(frame.columns())) + 1,
                static_cast<int32_t>(block % static_cast<std::size_t>(frame.columns())) + 1};
  const Value v = environment.ValueOf(NameRef{gridLayer, handle}, &b);
  if (!v.isNumber()) return std::nullopt;
  return v.number();
}

std::optional<double> ProjectCheckContext::ObjectValue(const HostLayer& layer, std::size_t object,
                                                       const std::string& parameter) const {
  const int32_t handle = layer.ParameterHandle(parameter);
  const Parameter* p = layer.ParameterOf(handle);
  if (p == nullptr) return std::nullopt;
  const std::string* own = layer.objects()[object].ValueOf(handle);
  const Value v =
      ParameterValue(own != nullptr ? *own : p->value, p->valueType != ParameterValueType::Real);
  // A value that is no number becomes none rather than 0, so callers leave out a comparison they
  // cannot make.
  if (!v.isNumber()) return std::nullopt;
  return v.number();
}

bool ProjectCheckContext::AnyUnitActive(std::size_t block) const {
  for (const std::vector<uint8_t>& unit : active)
    if (!unit.empty() && unit[block] != 0) return true;
  return false;
}

std::string BlockName(const GridFrame& frame, std::size_t block) {
  const auto columns = static_cast<std::size_t>(frame.columns());
  return "block (row " + std::to_string(block / columns + 1) + ", column " +
         std::to_string(block % columns + 1) + ")";
}

std::string NumberText(double value) {
  return FormatValue(Value::Real(value));
}

std::vector<ModelFinding> CheckModel(HostState& host) {
  if (host.layers().LayerHandle(model_names::kGridLayer) == 0) return {};
  qev::Result<std::string> text;
  try {
    text = ExtensionText(host);
  } catch (...) {
    return {};  // a plug-in that throws is the next command's to report
  }
  if (!text.ok()) return {};
  std::optional<ModelSettings> settings = ReadModelSettings(text.value);
  if (!settings) return {};
  ProjectCheckContext context(host, std::move(*settings));
  CheckUnitTypes(context);
  // Without a grid there are no blocks to look at; the unit types and the steady periods are still
  // checked.
  if (!context.frame.empty()) {
    CheckUnitBlocks(context);
    CheckTransportSubgrid(context);
    CheckObjects(context);
  }
  CheckSteadyPeriods(context);
  // A member of a local is copied on return unless moved.
  return std::move(context.findings);
}

}  // namespace qevhost

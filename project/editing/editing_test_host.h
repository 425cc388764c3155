// Test support for the editing procedure: the real host library's layer
// model holding a new AQUINOX project, the trace of every service call the
// code under test makes, and summaries of the layers for comparison.
// Header-only; link qevcb.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/host_services.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "project/editing/editing_procedure.h"
#include "project/layers/layer_set.h"
#include "contract/project_record.h"

namespace qev::testing {

inline constexpr int32_t kHost = qevhost::TheHostHandle;

// The host with a new project's fixed layers and the trace collected.
class EditingHost {
 public:
  // Without tracing the host neither formats nor parses anything for the
  // trace, which long runs want.
  explicit EditingHost(bool traced = true) {
    auto& trace = qevhost::HostState::Instance().trace();
    trace.SetSink([this](const std::string& line) { lines_.push_back(line); });
    trace.SetEnabled(traced);
  }
  ~EditingHost() {
    auto& trace = qevhost::HostState::Instance().trace();
    trace.SetEnabled(false);
    trace.SetSink(nullptr);
    Model().Clear();
  }
  EditingHost(const EditingHost&) = delete;
  EditingHost& operator=(const EditingHost&) = delete;

  static qevhost::LayerModel& Model() { return qevhost::HostState::Instance().layers(); }

  // Empties the host and creates the layers of a new project for `record`.
  void NewProject(const ProjectRecord& record) {
    Model().Clear();
    HostServices().CreateLayer(kHost, NewProjectText(record).c_str(), 0);
    lines_.clear();
  }

  // A project whose `units` units are all in the host, made by its first
  // edit; the trace starts afresh behind it.
  ProjectRecord Established(int units, ProjectRecord record) {
    record.NLAY = units;
    for (int i = 0; i < units; ++i) record.GeologicUnits[i].EditState = Inserted;
    NewProject(record);
    const ProjectRecord before = record;
    ApplyAcceptedEdit(kHost, record, before);
    lines_.clear();
    return record;
  }

  // Loads the built aquinox plug-in once, for the functions its grid
  // formulas call.
  static void LoadAquinoxFunctions() {
    static const std::string failure = qevhost::HostState::Instance().plugins().Load(
        std::string(QEV_BUILD_DIR) + "/plugins/aquinox.so");
    (void)failure;
  }

  void ClearTrace() { lines_.clear(); }
  // The trace lines (without "trace: ") of calls to the named services.
  std::vector<std::string> Calls(const std::vector<std::string>& services) const {
    std::vector<std::string> calls;
    for (const std::string& line : lines_) {
      if (line.rfind("trace: ", 0) != 0) continue;
      const std::string call = line.substr(7);
      for (const std::string& service : services)
        if (call.rfind(service + "(", 0) == 0) calls.push_back(call);
    }
    return calls;
  }
  // Every call that changes the host.
  std::vector<std::string> Changes() const {
    return Calls({"CreateLayer", "DeleteLayer", "RenameLayer", "AddParameter", "DeleteParameter",
                  "RenameParameter", "SetParameterFormula"});
  }

  static const qevhost::Parameter* FindParameter(const std::string& layer,
                                                 const std::string& name) {
    const qevhost::HostLayer* l = Model().Layer(Model().FindLayer(layer).handle);
    if (l == nullptr) return nullptr;
    for (const qevhost::Parameter& p : l->description().parameters)
      if (p.name == name) return &p;
    return nullptr;
  }
  static bool HasLayer(const std::string& name) { return Model().FindLayer(name).handle != 0; }

 private:
  std::vector<std::string> lines_;
};

// A name without its trailing number.
inline std::string Unnumbered(const std::string& name) {
  std::size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}

using LayerSetMap = std::map<std::string, std::set<std::string>>;

// Per layer its attributes and the set of its parameters, each with units,
// value type, kind and value or formula: the layer set up to order. The
// parameter named like an information layer keeps its number when the layer
// is renumbered, so it is shown under the layer's name.
inline LayerSetMap LayerSet(const qevhost::LayerModel& model) {
  LayerSetMap layers;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const qevhost::LayerDescription& layer = model.LayerAt(i).description();
    std::set<std::string>& entries = layers[layer.name];
    entries.insert("kind " + std::string(qevhost::LayerKindName(layer.kind)) + " units \"" +
                   layer.units + "\" " +
                   std::string(qevhost::InterpretationName(layer.interpretation)) +
                   (layer.visible ? " visible" : " hidden"));
    for (const qevhost::Parameter& p : layer.parameters) {
      std::string name = p.name;
      if (layer.kind == qevhost::LayerKind::Information && name != layer.name &&
          Unnumbered(name) == Unnumbered(layer.name) && Unnumbered(name) != name)
        name = layer.name;
      entries.insert("param \"" + name + "\" units=\"" + p.units + "\" " +
                     std::string(qevhost::ValueTypeName(p.valueType)) + " " +
                     std::string(qevhost::ParameterKindName(p.kind)) + " \"" + p.value + "\"");
    }
  }
  return layers;
}

// The layer set the first edit of a new project creates for `record`.
// Empties the host first.
inline LayerSetMap FirstEditLayerSet(EditingHost& host, const ProjectRecord& record) {
  host.Established(std::min(record.NLAY, MaxTableEntries), record);
  return LayerSet(EditingHost::Model());
}

// What tells two layer sets apart, one line per difference; empty when equal.
inline std::string LayerSetDifference(const LayerSetMap& actual, const LayerSetMap& expected) {
  std::string out;
  for (const auto& [name, entries] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      out += "missing layer \"" + name + "\"\n";
      continue;
    }
    for (const std::string& e : entries)
      if (!found->second.count(e)) out += "layer \"" + name + "\" lacks " + e + "\n";
    for (const std::string& e : found->second)
      if (!entries.count(e)) out += "layer \"" + name + "\" has extra " + e + "\n";
  }
  for (const auto& [name, entries] : actual)
    if (!expected.count(name)) out += "extra layer \"" + name + "\"\n";
  return out;
}

// Every problem `check` would report: Block formulas naming what is not there.
inline std::vector<std::string> FormulaProblems() {
  qevhost::HostState& host = qevhost::HostState::Instance();
  qevhost::HostEnvironment environment(host);
  std::vector<std::string> problems;
  const qevhost::LayerModel& model = host.layers();
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const qevhost::HostLayer& layer = model.LayerAt(i);
    for (const qevhost::Parameter& p : layer.description().parameters) {
      if (p.kind != qevhost::ParameterKind::Block) continue;
      for (const qevhost::CompileError& e : qevhost::CheckExpression(p.value, environment))
        problems.push_back(layer.name() + "." + p.name + ": " + e.Describe());
    }
  }
  return problems;
}

}  // namespace qev::testing

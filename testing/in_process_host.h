// The in-process host of the tests: the real host library (CMake target
// qevcb) linked into the test, so plug-in code linked in or loaded binds
// this program's services and works on its one HostState. Only where a test
// must show a fault the real host cannot produce does a test keep a fake.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/core/host_state.h"
#include "host/model/layer_model.h"

namespace qev::testing {

inline constexpr int32_t kHost = qevhost::TheHostHandle;

// The host, emptied for one test: the trace of every service call and what
// the host shows the user are collected; the layers, the grid, the open
// project and the sinks are cleared again when the object goes.
class InProcessHost {
 public:
  // Without tracing the host neither formats nor parses anything for the
  // trace, which long runs want.
  explicit InProcessHost(bool traced = true);
  ~InProcessHost();
  InProcessHost(const InProcessHost&) = delete;
  InProcessHost& operator=(const InProcessHost&) = delete;

  static qevhost::HostState& State() { return qevhost::HostState::Instance(); }
  static qevhost::LayerModel& Model() { return State().layers(); }

  // Loads the named built plug-in ("aquinox") into the host's registry, once
  // per process, for the functions and commands it registers.
  static void LoadPlugin(const std::string& plugin);

  // A grid layer `name` over a uniform grid of rows x columns unit blocks.
  static void AddGridLayer(const std::string& name, int32_t rows, int32_t columns);

  void ClearTrace() { lines_.clear(); }
  // The trace lines (without "trace: ") of calls to the named services.
  std::vector<std::string> Calls(const std::vector<std::string>& services) const;
  // Every call that changes the host's layers.
  std::vector<std::string> Changes() const;
  // What the host showed the user, one line each ("alert: TEXT" for alerts).
  const std::vector<std::string>& Shown() const { return shown_; }
  // The texts of the alerts shown.
  std::vector<std::string> Alerts() const;

  static const qevhost::Parameter* FindParameter(const std::string& layer, const std::string& name);
  static bool HasLayer(const std::string& name) { return Model().FindLayer(name).handle != 0; }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> shown_;
};

// A name without its trailing number.
std::string Unnumbered(const std::string& name);

using LayerSetMap = std::map<std::string, std::set<std::string>>;

// Per layer its attributes and the set of its parameters, each with units,
// value type, kind and value or formula: the layer set up to order. The
// parameter named like an information layer keeps its number when the layer
// is renumbered, so it is shown under the layer's name.
LayerSetMap LayerSet(const qevhost::LayerModel& model);

// What tells two layer sets apart, one line per difference; empty when equal.
std::string LayerSetDifference(const LayerSetMap& actual, const LayerSetMap& expected);

// Every problem `check` would report: Block formulas naming what is not there.
std::vector<std::string> FormulaProblems();

}  // namespace qev::testing

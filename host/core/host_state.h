// The one host of this process: what every service works on. libqevcb's
// services and qevhost's session share it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "host/charts/no_values.h"
#include "host/core/dialog_answers.h"
#include "host/core/host_memory.h"
#include "host/core/trace.h"
#include "host/expr/object_index.h"
#include "host/geometry/grid.h"
#include "host/loader/registry.h"
#include "host/model/layer_model.h"

namespace qevhost {

// The handle of the host (and its one open project) in every callback.
inline constexpr int32_t TheHostHandle = 1;

// What the host was started with: whether export templates may start the
// models, and the programs they may start (name -> executable).
struct HostSettings {
  bool runModels = false;
  std::map<std::string, std::string, std::less<>> programs;
};

struct ProjectSlot {
  const ProjectTypeInfo* type = nullptr;  // null: no project open
  void* data = nullptr;                   // the extension's record
};

class HostState {
 public:
  static HostState& Instance();

  Trace& trace() { return trace_; }
  HostMemory& memory() { return memory_; }
  PluginRegistry& plugins() { return plugins_; }
  ProjectSlot& project() { return project_; }
  LayerModel& layers() { return layers_; }
  Grid& grid() { return grid_; }
  // The project's coordinate reference as the modeller gave it (`crs`), empty
  // for none; saved with the project.
  std::string& crs() { return crs_; }
  // The length unit the charts name on their axes (`units length`), empty for
  // the model's own; saved with the project.
  std::string& lengthUnit() { return lengthUnit_; }
  // Objects by grid block, per layer, kept while the grid and the layer's
  // objects stay the same.
  ObjectIndexCache& objectIndexes() { return objectIndexes_; }

  // Whether the open project differs from what was last saved, opened or
  // made new: every change the services or the session make marks it.
  bool projectChanged() const { return changed_ && project_.type != nullptr; }
  void MarkProjectChanged() { changed_ = true; }
  void MarkProjectUnchanged() { changed_ = false; }

  DialogAnswers& answers() { return answers_; }
  HostSettings& settings() { return settings_; }
  // The values the charts and `data` take for no value (`no-values`).
  NoValues& noValues() { return noValues_; }
  // The template the last export composed, for the session's `template`.
  std::string& lastTemplate() { return lastTemplate_; }

  // What the host shows the user (alerts, dialogs) goes here, one line at a
  // time; without a sink, to standard output.
  void SetOutput(std::function<void(const std::string&)> sink) { output_ = std::move(sink); }
  void Say(const std::string& line);
  // An alert always reads "alert: TEXT".
  void Alert(const std::string& text) { Say("alert: " + text); }

 private:
  HostState() = default;

  Trace trace_;
  HostMemory memory_;
  PluginRegistry plugins_;
  ProjectSlot project_;
  LayerModel layers_;
  Grid grid_;
  std::string crs_;
  std::string lengthUnit_;
  ObjectIndexCache objectIndexes_;
  DialogAnswers answers_;
  HostSettings settings_;
  std::string lastTemplate_;
  NoValues noValues_;
  bool changed_ = false;
  std::function<void(const std::string&)> output_;
};

}  // namespace qevhost

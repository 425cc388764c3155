// Test support for the editing procedure: the in-process host holding a new
// AQUINOX project, made and first edited by the code under test.
// Header-only; link qev_testing_host.
#pragma once

#include <algorithm>

#include "contract/project_record.h"
#include "framework/host_services.h"
#include "project/editing/editing_procedure.h"
#include "project/layers/layer_set.h"
#include "testing/in_process_host.h"

namespace qev::testing {

// The host with a new project's fixed layers and the trace collected.
class EditingHost : public InProcessHost {
 public:
  using InProcessHost::InProcessHost;

  // Empties the host and creates the layers of a new project for `record`.
  void NewProject(const ProjectRecord& record) {
    Model().Clear();
    HostServices().CreateLayer(kHost, NewProjectText(record).c_str(), 0);
    ClearTrace();
  }

  // A project whose `units` units are all in the host, made by its first
  // edit; the trace starts afresh behind it.
  ProjectRecord Established(int units, ProjectRecord record) {
    record.NLAY = units;
    for (int i = 0; i < units; ++i) record.GeologicUnits[i].EditState = Inserted;
    NewProject(record);
    const ProjectRecord before = record;
    ApplyAcceptedEdit(kHost, record, before);
    ClearTrace();
    return record;
  }

  // Loads the built aquinox plug-in once, for the functions its grid
  // formulas call.
  static void LoadAquinoxFunctions() { LoadPlugin("aquinox"); }
};

// The layer set the first edit of a new project creates for `record`.
// Empties the host first.
inline LayerSetMap FirstEditLayerSet(EditingHost& host, const ProjectRecord& record) {
  host.Established(std::min(record.NLAY, MaxTableEntries), record);
  return LayerSet(EditingHost::Model());
}

}  // namespace qev::testing

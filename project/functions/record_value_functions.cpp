/*
 * Asks the host for its project on each call, keeping nothing in between.
 */
#include "project/functions/record_value_functions.h"

#include "framework/host_services.h"

namespace qev {

const ProjectRecord* CurrentRecord(int32_t host) {
  void* project = nullptr;
  HostServices().GetProjectData(host, &project);
  return AsProjectRecord(project);
}

}  // namespace qev

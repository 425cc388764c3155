/*
 * Runs the editing procedure directly on the host's record and, when that returns 0, moves a copy
 * taken beforehand back into the same object, so the host's pointer keeps its meaning either way.
 */
#include "project/editing/edit_callback.h"

#include <memory>
#include <utility>

#include "project/editing/editing_procedure.h"
#include "contract/project_record.h"

namespace qev {

int32_t QEV_CALL EditProjectCallback(int32_t host, void* project) {
  if (project == nullptr) return 0;
  auto& record = *static_cast<ProjectRecord*>(project);
  std::unique_ptr<ProjectRecord> copy;
  try {
    copy = std::make_unique<ProjectRecord>(record);
  } catch (...) {
    return 0;
  }
  const int32_t result = RunEditingProcedure(host, record);
  // Moving allocates nothing, so the restore itself cannot fail.
  if (result == 0) record = std::move(*copy);
  return result;
}

}  // namespace qev

#include "project/lifecycle.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "project/editing/edit_callback.h"
#include "framework/hand_over.h"
#include "project/layers/layer_set.h"
#include "project/record/project_text.h"
#include "contract/project_record.h"

namespace qev {
namespace {

RegistrationEntry projectTypeEntry;
ProjectTypeDescriptor projectTypeDescriptor;

}  // namespace

void AppendProjectType(RegistrationList& list) {
  projectTypeDescriptor = {0,
                           kProjectTypeName,
                           31,
                           &NewProjectCallback,
                           &EditProjectCallback,
                           &CloseProjectCallback,
                           &SaveProjectCallback,
                           &OpenProjectCallback};
  FillEntry(projectTypeEntry, "New AQUINOX/TRAXO Project...", ProjectKind, &projectTypeDescriptor);
  list.Append(&projectTypeEntry);
}

int32_t QEV_CALL NewProjectCallback(int32_t, void** projectOut, char** layersOut) {
  if (projectOut == nullptr || layersOut == nullptr) return 0;
  try {
    auto record = std::make_unique<ProjectRecord>();
    char* layers = HandOver(NewProjectText(*record));
    *projectOut = record.release();
    *layersOut = layers;
    return 1;
  } catch (...) {
    return 0;
  }
}

void QEV_CALL CloseProjectCallback(int32_t, void* project) {
  try {
    delete static_cast<ProjectRecord*>(project);
  } catch (...) {
  }
}

void QEV_CALL SaveProjectCallback(int32_t, void* project, char** textOut) {
  if (project == nullptr || textOut == nullptr) return;
  try {
    const std::string text = WriteProjectText(*static_cast<const ProjectRecord*>(project));
    // The host takes the text up to its first NUL: one inside would lose the
    // fields after it without a word, so no text at all is handed over and
    // the host's save fails, keeping the saved file as it was.
    if (text.find('\0') != std::string::npos) return;
    *textOut = HandOver(text);
  } catch (...) {
  }
}

void QEV_CALL OpenProjectCallback(int32_t, void** projectOut, const char* text) {
  // No stored text at all is not a project; an empty one is a default record.
  if (projectOut == nullptr || text == nullptr) return;
  try {
    auto record = std::make_unique<ProjectRecord>();
    ReadProjectText(text, *record);
    *projectOut = record.release();
  } catch (...) {
  }
}

}  // namespace qev

// The project type's life-cycle callbacks: the host creates a project (new
// or from its stored text), saves it and closes it through these. The record
// is the host's project data pointer between the calls; texts handed over
// are fresh malloc buffers that belong to the host from then on. Nothing is
// thrown into the host: a failure leaves the out arguments unset.
#pragma once

#include <cstdint>

#include "framework/registration_list.h"
#include "project/record/project_type_name.h"

namespace qev {

// Appends the project type's entry, "New AQUINOX/TRAXO Project...", with the
// callbacks below. The records are static, so they stay valid while the
// library is loaded; a repeated call appends the same record again.
void AppendProjectType(RegistrationList& list);

// Constructs the record and its layer text; 1 when both are handed over.
int32_t QEV_CALL NewProjectCallback(int32_t host, void** projectOut, char** layersOut);
// Destroys the record; null is ignored.
void QEV_CALL CloseProjectCallback(int32_t host, void* project);
void QEV_CALL SaveProjectCallback(int32_t host, void* project, char** textOut);
void QEV_CALL OpenProjectCallback(int32_t host, void** projectOut, const char* text);

}  // namespace qev

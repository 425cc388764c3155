// The C functions behind QEVCB_Service's ordinals, one file per group
// (project and memory, messages and dialogs, layers, expressions).
#pragma once

#include "contract/services.h"

namespace qevhost::services {

// C names, so that QEVCB.def can give each its ordinal in the Windows build.
extern "C" {
#define QEV_SERVICE_DECLARE(ordinal, name, result, parameters) result QEV_CALL name parameters;
QEV_SERVICE_LIST(QEV_SERVICE_DECLARE)
#undef QEV_SERVICE_DECLARE
}

// False (with a trace note) when `host` is not this host's handle.
bool KnownHost(int32_t host, const char* service);

}  // namespace qevhost::services

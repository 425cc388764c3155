// The C functions behind QEVCB_Service's ordinals, one file per group.
#pragma once

#include "framework/host_service_table.h"

namespace qevhost::services {

// Project and memory.
void GetProjectData(int32_t host, void** project);
void YieldToHost(int32_t host);
void* AllocateHostMemory(int32_t host, int32_t bytes);
void FreeHostMemory(int32_t host, void* memory);

// Messages.
void ShowAlert(int32_t host, const char* message);

// False (with a trace note) when `host` is not this host's handle.
bool KnownHost(int32_t host, const char* service);

}  // namespace qevhost::services

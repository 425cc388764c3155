// The C functions behind QEVCB_Service's ordinals, one file per group.
#pragma once

#include "framework/host_service_table.h"

namespace qevhost::services {

// Project and memory.
void GetProjectData(int32_t host, void** project);
void YieldToHost(int32_t host);
void* AllocateHostMemory(int32_t host, int32_t bytes);
void FreeHostMemory(int32_t host, void* memory);

// Messages and the host's dialogs.
void ShowAlert(int32_t host, const char* message);
int32_t AskOkCancel(int32_t host, const char* question);
int32_t ChooseFile(int32_t host, const char* prompt, int32_t, const char* defaultName, int32_t,
                   char* path, int32_t size, const char* pattern, const char* description,
                   uint32_t fileType);
int32_t ChooseOneItem(int32_t host, const char* const* items, const char* title,
                      const char* prompt);
int32_t ChooseItems(int32_t host, const char* const* items, const char* title, const char* prompt,
                    int32_t* count, int32_t** indices);

// False (with a trace note) when `host` is not this host's handle.
bool KnownHost(int32_t host, const char* service);

}  // namespace qevhost::services

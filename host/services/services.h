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

// Layers and parameters.
int32_t FindLayer(int32_t host, const char* name);
int32_t CreateLayer(int32_t host, const char* text, int32_t placeBy);
void ClearLayer(int32_t host, int32_t layer, int32_t);
void AddMapsObject(int32_t host, int32_t layer, const char* chartText);
void DeleteLayer(int32_t host, int32_t layer, int32_t);
void RenameLayer(int32_t host, int32_t layer, const char* name);
int32_t FindParameter(int32_t host, int32_t layer, const char* name);
void RenameParameter(int32_t host, int32_t layer, int32_t parameter, const char* name);
void SetParameterFormula(int32_t host, int32_t layer, int32_t parameter, const char* formula);
void AddParameter(int32_t host, int32_t layer, const char* text, int32_t placeBy);
void DeleteParameter(int32_t host, int32_t layer, int32_t parameter, int32_t);
void SetMeshData(int32_t host, int32_t layer, int32_t nodes, const double* x, const double* y,
                 int32_t triangles, const int32_t* first, const int32_t* second,
                 const int32_t* third, int32_t sets, const double* const* values,
                 const char* const* names);
void SetPointData(int32_t host, int32_t layer, int32_t nodes, const double* x, const double* y,
                  int32_t sets, const double* const* values, const char* const* names);

// Expressions.
int32_t EvaluateExpression(int32_t host, int32_t layer, int32_t valueType, const char* expression,
                           void* result);

// False (with a trace note) when `host` is not this host's handle.
bool KnownHost(int32_t host, const char* service);

}  // namespace qevhost::services

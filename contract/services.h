// The host's services in the library QEVCB, bound by ordinal. The list below is
// the one place they are written: the plug-ins' bindings, the stand-in host's
// table and its declarations all come from it, so adding a service is one line.
#pragma once

#include <stdint.h>

#include "contract/abi.h"

// X(ordinal, name, result, (parameters)); every service takes the host handle first.
#define QEV_SERVICE_LIST(X)                                                                        \
  X(2, GetProjectData, void, (int32_t host, void** project))                                       \
  X(3, YieldToHost, void, (int32_t host))                                                          \
  X(7, AllocateHostMemory, void*, (int32_t host, int32_t bytes))                                   \
  X(8, FreeHostMemory, void, (int32_t host, void* memory))                                         \
  X(31, ChooseFile, int32_t,                                                                       \
    (int32_t host, const char* prompt, int32_t zero1, const char* defaultName, int32_t zero2,      \
     char* path, int32_t size, const char* pattern, const char* description, uint32_t fileType))   \
  X(40, FindLayer, int32_t, (int32_t host, const char* name))                                      \
  X(41, CreateLayer, int32_t, (int32_t host, const char* text, int32_t placeBy))                   \
  X(42, ClearLayer, void, (int32_t host, int32_t layer, int32_t zero))                             \
  X(43, AddMapsObject, void, (int32_t host, int32_t layer, const char* chartText))                 \
  X(45, DeleteLayer, void, (int32_t host, int32_t layer, int32_t one))                             \
  X(46, RenameLayer, void, (int32_t host, int32_t layer, const char* name))                        \
  X(48, FindParameter, int32_t, (int32_t host, int32_t layer, const char* name))                   \
  X(49, RenameParameter, void, (int32_t host, int32_t layer, int32_t parameter, const char* name)) \
  X(50, SetParameterFormula, void,                                                                 \
    (int32_t host, int32_t layer, int32_t parameter, const char* formula))                         \
  X(51, AddParameter, void, (int32_t host, int32_t layer, const char* text, int32_t placeBy))      \
  X(52, DeleteParameter, void, (int32_t host, int32_t layer, int32_t parameter, int32_t one))      \
  X(53, SetMeshData, void,                                                                         \
    (int32_t host, int32_t layer, int32_t nodes, const double* x, const double* y,                 \
     int32_t triangles, const int32_t* first, const int32_t* second, const int32_t* third,         \
     int32_t sets, const double* const* values, const char* const* names))                         \
  X(54, SetPointData, void,                                                                        \
    (int32_t host, int32_t layer, int32_t nodes, const double* x, const double* y, int32_t sets,   \
     const double* const* values, const char* const* names))                                       \
  X(60, ShowAlert, void, (int32_t host, const char* message))                                      \
  X(61, AskOkCancel, int32_t, (int32_t host, const char* question))                                \
  X(63, ChooseOneItem, int32_t,                                                                    \
    (int32_t host, const char* const* items, const char* title, const char* prompt))               \
  X(64, ChooseItems, int32_t,                                                                      \
    (int32_t host, const char* const* items, const char* title, const char* prompt,                \
     int32_t* count, int32_t** indices))                                                           \
  X(80, EvaluateExpression, int32_t,                                                               \
    (int32_t host, int32_t layer, int32_t valueType, const char* expression, void* result))

#ifdef __cplusplus
extern "C" {
#endif

// NameOrdinal and NameService for every service.
#define QEV_SERVICE_ORDINAL(ordinal, name, result, parameters) name##Ordinal = ordinal,
enum ServiceOrdinal { QEV_SERVICE_LIST(QEV_SERVICE_ORDINAL) };
#undef QEV_SERVICE_ORDINAL

#define QEV_SERVICE_TYPE(ordinal, name, result, parameters) \
  typedef result(QEV_CALL* name##Service) parameters;
QEV_SERVICE_LIST(QEV_SERVICE_TYPE)
#undef QEV_SERVICE_TYPE

// The stand-in host's library on Linux exports this one symbol: the service of
// that ordinal, or null. (The Windows library exports each service by ordinal.)
void* QEV_CALL QEVCB_Service(int32_t ordinal);

#ifdef __cplusplus
}  // extern "C"

// Position values of AddParameter's placeBy: before or after every parameter.
inline constexpr int32_t PlaceBeforeAll = -1;
inline constexpr int32_t PlaceAfterAll = 2147483647;
#endif

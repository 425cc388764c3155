// The host's services: ordinals and signatures of the QEVCB library. The
// stand-in host implements them; plug-ins bind them through host_services.h.
#pragma once

#include <cstdint>

extern "C" {

// Each value is the key passed to QEVCB_Service, so the numbers are written out and keep their
// gaps; renumbering one would fetch a different service or none. The fixed underlying type matches
// that function's parameter.
enum ServiceOrdinal : int32_t {
  GetProjectDataOrdinal = 2,
  YieldToHostOrdinal = 3,
  AllocateHostMemoryOrdinal = 7,
  FreeHostMemoryOrdinal = 8,
  ChooseFileOrdinal = 31,
  FindLayerOrdinal = 40,
  CreateLayerOrdinal = 41,
  ClearLayerOrdinal = 42,
  AddMapsObjectOrdinal = 43,
  DeleteLayerOrdinal = 45,
  RenameLayerOrdinal = 46,
  FindParameterOrdinal = 48,
  RenameParameterOrdinal = 49,
  SetParameterFormulaOrdinal = 50,
  AddParameterOrdinal = 51,
  DeleteParameterOrdinal = 52,
  SetMeshDataOrdinal = 53,
  SetPointDataOrdinal = 54,
  ShowAlertOrdinal = 60,
  AskOkCancelOrdinal = 61,
  ChooseOneItemOrdinal = 63,
  ChooseItemsOrdinal = 64,
  EvaluateExpressionOrdinal = 80,
};

// The lookup returns a plain void*, which has to be cast to the type paired with the ordinal by
// name. The compiler cannot check that pairing, so a signature here must agree exactly with the
// function behind the ordinal.
typedef void (*GetProjectDataService)(int32_t host, void** project);
typedef void (*YieldToHostService)(int32_t host);
typedef void* (*AllocateHostMemoryService)(int32_t host, int32_t bytes);
typedef void (*FreeHostMemoryService)(int32_t host, void* memory);
// Several neighbouring parameters share a type, pattern and description among them, so swapped
// arguments still compile.
typedef int32_t (*ChooseFileService)(int32_t host, const char* prompt, int32_t zero1,
                                     const char* defaultName, int32_t zero2, char* path,
                                     int32_t size, const char* pattern, const char* description,
                                     uint32_t fileType);
typedef int32_t (*FindLayerService)(int32_t host, const char* name);
// The text is a whole layer block, from AppendLayerOpening to AppendLayerClosing.
typedef int32_t (*CreateLayerService)(int32_t host, const char* text, int32_t placeBy);
typedef void (*ClearLayerService)(int32_t host, int32_t layer, int32_t zero);
// The chart text starts with kChartTextMark, followed by the chart blocks.
typedef void (*AddMapsObjectService)(int32_t host, int32_t layer, const char* chartText);
typedef void (*DeleteLayerService)(int32_t host, int32_t layer, int32_t one);
typedef void (*RenameLayerService)(int32_t host, int32_t layer, const char* name);
typedef int32_t (*FindParameterService)(int32_t host, int32_t layer, const char* name);
typedef void (*RenameParameterService)(int32_t host, int32_t layer, int32_t parameter,
                                       const char* name);
typedef void (*SetParameterFormulaService)(int32_t host, int32_t layer, int32_t parameter,
                                           const char* formula);
// The text is one parameter block as AppendParameterBlock writes it.
typedef void (*AddParameterService)(int32_t host, int32_t layer, const char* text, int32_t placeBy);
typedef void (*DeleteParameterService)(int32_t host, int32_t layer, int32_t parameter, int32_t one);
// The arrays are passed as bare pointers with separate counts, so the element types must be
// exactly double and int32_t.
typedef void (*SetMeshDataService)(int32_t host, int32_t layer, int32_t nodes, const double* x,
                                   const double* y, int32_t triangles, const int32_t* first,
                                   const int32_t* second, const int32_t* third, int32_t sets,
                                   const double* const* values, const char* const* names);
// Has no triangle count or index arrays, so `sets` comes sixth here but tenth in SetMeshData; the
// two types are not interchangeable.
typedef void (*SetPointDataService)(int32_t host, int32_t layer, int32_t nodes, const double* x,
                                    const double* y, int32_t sets, const double* const* values,
                                    const char* const* names);
typedef void (*ShowAlertService)(int32_t host, const char* message);
typedef int32_t (*AskOkCancelService)(int32_t host, const char* question);
// The items come without a length, here and in ChooseItemsService.
typedef int32_t (*ChooseOneItemService)(int32_t host, const char* const* items, const char* title,
                                        const char* prompt);
typedef int32_t (*ChooseItemsService)(int32_t host, const char* const* items, const char* title,
                                      const char* prompt, int32_t* count, int32_t** indices);
// The result is untyped, so nothing at compile time ties the storage passed in to `valueType`.
typedef int32_t (*EvaluateExpressionService)(int32_t host, int32_t layer, int32_t valueType,
                                             const char* expression, void* result);

// Exported by libqevcb: the service of that ordinal, or null.
void* QEVCB_Service(int32_t ordinal);

}  // extern "C"

// Position values of AddParameter's placeBy: before or after every parameter.
inline constexpr int32_t PlaceBeforeAll = -1;
// The largest int32_t, so no position of that type can lie beyond it.
inline constexpr int32_t PlaceAfterAll = 2147483647;

// QEVCB_Service: the host's services by ordinal, as plug-ins bind them.
#include "framework/registration.h"
#include "host/services/services.h"

namespace qevhost::services {
namespace {

struct Service {
  int32_t ordinal;
  void* function;
};

template <typename F>
void* Entry(F f) {
  return reinterpret_cast<void*>(f);
}

const Service kServices[] = {
    {GetProjectDataOrdinal, Entry<GetProjectDataService>(&GetProjectData)},
    {YieldToHostOrdinal, Entry<YieldToHostService>(&YieldToHost)},
    {AllocateHostMemoryOrdinal, Entry<AllocateHostMemoryService>(&AllocateHostMemory)},
    {FreeHostMemoryOrdinal, Entry<FreeHostMemoryService>(&FreeHostMemory)},
    {ShowAlertOrdinal, Entry<ShowAlertService>(&ShowAlert)},
    {AskOkCancelOrdinal, Entry<AskOkCancelService>(&AskOkCancel)},
    {ChooseFileOrdinal, Entry<ChooseFileService>(&ChooseFile)},
    {ChooseOneItemOrdinal, Entry<ChooseOneItemService>(&ChooseOneItem)},
    {ChooseItemsOrdinal, Entry<ChooseItemsService>(&ChooseItems)},
    {FindLayerOrdinal, Entry<FindLayerService>(&FindLayer)},
    {CreateLayerOrdinal, Entry<CreateLayerService>(&CreateLayer)},
    {ClearLayerOrdinal, Entry<ClearLayerService>(&ClearLayer)},
    {AddMapsObjectOrdinal, Entry<AddMapsObjectService>(&AddMapsObject)},
    {DeleteLayerOrdinal, Entry<DeleteLayerService>(&DeleteLayer)},
    {RenameLayerOrdinal, Entry<RenameLayerService>(&RenameLayer)},
    {FindParameterOrdinal, Entry<FindParameterService>(&FindParameter)},
    {RenameParameterOrdinal, Entry<RenameParameterService>(&RenameParameter)},
    {SetParameterFormulaOrdinal, Entry<SetParameterFormulaService>(&SetParameterFormula)},
    {AddParameterOrdinal, Entry<AddParameterService>(&AddParameter)},
    {DeleteParameterOrdinal, Entry<DeleteParameterService>(&DeleteParameter)},
    {SetMeshDataOrdinal, Entry<SetMeshDataService>(&SetMeshData)},
    {SetPointDataOrdinal, Entry<SetPointDataService>(&SetPointData)},
    {EvaluateExpressionOrdinal, Entry<EvaluateExpressionService>(&EvaluateExpression)},
};

}  // namespace
}  // namespace qevhost::services

QEV_EXPORT void* QEVCB_Service(int32_t ordinal) {
  for (const auto& s : qevhost::services::kServices)
    if (s.ordinal == ordinal) return s.function;
  return nullptr;
}

#include "framework/host_services.h"

#include <type_traits>

namespace qev {
namespace {

template <typename F>
struct Stub;

template <typename R, typename... A>
struct Stub<R (*)(A...)> {
  static R Call(A...) {
    if constexpr (!std::is_void_v<R>) return R{};
  }
};

template <typename F>
F Bind(int32_t ordinal) {
  void* service = QEVCB_Service(ordinal);
  return service ? reinterpret_cast<F>(service) : &Stub<F>::Call;
}

HostServiceTable BindAll() {
  HostServiceTable t{};
  t.GetProjectData = Bind<GetProjectDataService>(GetProjectDataOrdinal);
  t.YieldToHost = Bind<YieldToHostService>(YieldToHostOrdinal);
  t.AllocateHostMemory = Bind<AllocateHostMemoryService>(AllocateHostMemoryOrdinal);
  t.FreeHostMemory = Bind<FreeHostMemoryService>(FreeHostMemoryOrdinal);
  t.ChooseFile = Bind<ChooseFileService>(ChooseFileOrdinal);
  t.FindLayer = Bind<FindLayerService>(FindLayerOrdinal);
  t.CreateLayer = Bind<CreateLayerService>(CreateLayerOrdinal);
  t.ClearLayer = Bind<ClearLayerService>(ClearLayerOrdinal);
  t.AddMapsObject = Bind<AddMapsObjectService>(AddMapsObjectOrdinal);
  t.DeleteLayer = Bind<DeleteLayerService>(DeleteLayerOrdinal);
  t.RenameLayer = Bind<RenameLayerService>(RenameLayerOrdinal);
  t.FindParameter = Bind<FindParameterService>(FindParameterOrdinal);
  t.RenameParameter = Bind<RenameParameterService>(RenameParameterOrdinal);
  t.SetParameterFormula = Bind<SetParameterFormulaService>(SetParameterFormulaOrdinal);
  t.AddParameter = Bind<AddParameterService>(AddParameterOrdinal);
  t.DeleteParameter = Bind<DeleteParameterService>(DeleteParameterOrdinal);
  t.SetMeshData = Bind<SetMeshDataService>(SetMeshDataOrdinal);
  t.SetPointData = Bind<SetPointDataService>(SetPointDataOrdinal);
  t.ShowAlert = Bind<ShowAlertService>(ShowAlertOrdinal);
  t.AskOkCancel = Bind<AskOkCancelService>(AskOkCancelOrdinal);
  t.ChooseOneItem = Bind<ChooseOneItemService>(ChooseOneItemOrdinal);
  t.ChooseItems = Bind<ChooseItemsService>(ChooseItemsOrdinal);
  t.EvaluateExpression = Bind<EvaluateExpressionService>(EvaluateExpressionOrdinal);
  return t;
}

}  // namespace

const HostServiceTable& HostServices() {
  static const HostServiceTable table = BindAll();
  return table;
}

}  // namespace qev

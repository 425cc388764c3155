// Every host service bound once by ordinal; plug-in code calls the host only
// through HostServices(). An ordinal the host lacks binds to a stub that
// returns 0 and writes nothing.
#pragma once

#include "framework/host_service_table.h"

namespace qev {

struct HostServiceTable {
  GetProjectDataService GetProjectData;
  YieldToHostService YieldToHost;
  AllocateHostMemoryService AllocateHostMemory;
  FreeHostMemoryService FreeHostMemory;
  ChooseFileService ChooseFile;
  FindLayerService FindLayer;
  CreateLayerService CreateLayer;
  ClearLayerService ClearLayer;
  AddMapsObjectService AddMapsObject;
  DeleteLayerService DeleteLayer;
  RenameLayerService RenameLayer;
  FindParameterService FindParameter;
  RenameParameterService RenameParameter;
  SetParameterFormulaService SetParameterFormula;
  AddParameterService AddParameter;
  DeleteParameterService DeleteParameter;
  SetMeshDataService SetMeshData;
  SetPointDataService SetPointData;
  ShowAlertService ShowAlert;
  AskOkCancelService AskOkCancel;
  ChooseOneItemService ChooseOneItem;
  ChooseItemsService ChooseItems;
  EvaluateExpressionService EvaluateExpression;
};

const HostServiceTable& HostServices();

}  // namespace qev

// The "PCG" tab: the preconditioned conjugate-gradient solver's parameters.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

class CPCGPage : public qevtk::PropertyPage {
 public:
  CPCGPage();

  std::int32_t MXITER = 0;
  std::int32_t ITER1 = 0;
  std::int32_t NPCONDChoice = -1;  // PCG_NPCOND - 1
  double HCLOSE = 0.0;
  double RCLOSE = 0.0;
  double RELAX = 0.0;
  std::int32_t NBPOLChoice = -1;  // PCG_NBPOL - 1
  std::int32_t IPRPCG = 0;
  std::int32_t MUTPCGChoice = -1;
  std::int32_t IPCGCDChoice = -1;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
};

}  // namespace qev

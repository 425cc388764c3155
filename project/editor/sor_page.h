// The "SOR" tab: the slice-successive overrelaxation solver's parameters.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

// Keeps the tab's values outside the window, so they can be loaded from a record before the sheet
// opens and stored after it closes.
class CSORPage : public qevtk::PropertyPage {
 public:
  CSORPage();

  std::int32_t MXITER = 0;
  double ACCL = 0.0;
  double HCLOSE = 0.0;
  std::int32_t IPRSOR = 0;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
};

}  // namespace qev

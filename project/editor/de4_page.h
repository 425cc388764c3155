// The "DE4" tab: the direct solver's parameters.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

class CDE4Page : public qevtk::PropertyPage {
 public:
  CDE4Page();

  std::int32_t ITMX = 0;
  std::int32_t MXUP = 0;
  std::int32_t MXLOW = 0;
  std::int32_t MXBW = 0;
  std::int32_t IFREQChoice = -1;  // DE4_IFREQ - 1
  std::int32_t MUTD4Choice = -1;
  double ACCL = 0.0;
  double HCLOSE = 0.0;
  std::int32_t IPRD4 = 0;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
};

}  // namespace qev

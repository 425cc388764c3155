// The "SIP" tab: the strongly implicit procedure solver's parameters.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

// Holds the tab's values between record and window: LoadFromRecord fills them before the sheet
// runs, DoDataExchange moves them to and from the controls, and StoreToRecord writes them back.
class CSIPPage : public qevtk::PropertyPage {
 public:
  CSIPPage();

  std::int32_t MXITER = 0;
  std::int32_t NPARM = 0;
  double ACCL = 0.0;
  double HCLOSE = 0.0;
  // -1 stands for no entry chosen.
  std::int32_t IPCALCChoice = -1;
  double WSEED = 0.0;
  std::int32_t IPRSIP = 0;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
};

}  // namespace qev

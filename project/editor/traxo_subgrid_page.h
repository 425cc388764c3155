// The "Transport Subgrid" tab: the part of the grid in which transport is
// simulated, dispersion, decay, diffusion, interpolation and the recharge
// concentration, whose choice follows the RCH package.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kTransportSubgridPageCaption[] = "Transport Subgrid";

class CTRAXO_1 : public qevtk::PropertyPage {
 public:
  CTRAXO_1();

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  bool OnSetActive() override;

  double TRX_CNOFLO = 0.0;
  double TRX_DECAY = 0.0;
  double TRX_DIFFUS = 0.0;
  std::int32_t TRX_INCRCH = -1;  // list positions
  std::int32_t TRX_INTRPL = -1;
  std::int32_t TRX_IOBSFL = -1;
  // Read by the TRAXO Output + Dispersivities page.
  std::int32_t TRX_ISLAY1 = 0;
  std::int32_t TRX_ISLAY2 = 0;
  std::int32_t TRX_ISROW1 = 0;
  std::int32_t TRX_ISROW2 = 0;
  std::int32_t TRX_ISCOL1 = 0;
  std::int32_t TRX_ISCOL2 = 0;
  std::int32_t TRX_NODISP = 0;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  bool OnInitDialog() override;
  void OnClicked(int id) override;

 private:
  void EnableRecharge();
};

}  // namespace qev

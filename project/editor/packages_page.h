// The "Stresses/Solvers" tab: stress packages and their time behaviour, the
// recharge and ET options, the matrix solver and solute transport. Its solver
// buttons and its transport box reshape the sheet at the moment of the click.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kPackagesPageCaption[] = "Stresses/Solvers";

class CPackagesPage : public qevtk::PropertyPage {
 public:
  CPackagesPage();

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  // Package flags, read by the Output Files and Transport Subgrid pages.
  std::int32_t RCH = 0;
  std::int32_t RIV = 0;
  std::int32_t WEL = 0;
  std::int32_t DRN = 0;
  std::int32_t GHB = 0;
  std::int32_t EVT = 0;
  // Stress list positions: 0 steady, 1 time variable.
  std::int32_t STDYRCH = -1;
  std::int32_t STDYRIV = -1;
  std::int32_t STDYWEL = -1;
  std::int32_t STDYDRN = -1;
  std::int32_t STDYGHB = -1;
  std::int32_t STDYEVT = -1;
  std::int32_t RechargeOption = -1;  // NRCHOP - 1
  std::int32_t EtOption = -1;        // NEVTOP - 1
  std::int32_t Solver = -1;
  std::int32_t TransportFlag = 0;
  std::int32_t TransportMethod = 0;  // 0 TRX, 1 TRXIMP

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  bool OnInitDialog() override;
  void OnClicked(int id) override;

 private:
  void EnablePackage(int checkBoxId);
};

}  // namespace qev

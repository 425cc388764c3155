// The "Output Files" tab: the root name of the simulation files, the head and
// drawdown export files and the cell-by-cell flows to save. Its per-package
// boxes follow the packages chosen on the Stresses/Solvers page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kFilesPageCaption[] = "Output Files";

class CFILPage : public qevtk::PropertyPage {
 public:
  CFILPage();

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  // Read by the Output Controls page.
  std::string FileName;
  std::int32_t IDRNCB = 0;
  std::int32_t IEVTCB = 0;
  std::int32_t IGHBCB = 0;
  std::int32_t IRCHCB = 0;
  std::int32_t IRIVCB = 0;
  std::int32_t IWELCB = 0;
  std::int32_t IBCFCB = 0;
  std::int32_t CBFILE = 0;  // gather all cell-by-cell output into one file
  std::int32_t DNFLAG = -1;
  std::int32_t HDFLAG = -1;
  std::int32_t COMPACTBUD = 0;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;

 private:
  void EnableFromPackages();
};

}  // namespace qev

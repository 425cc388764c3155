// The "Misc. Controls" tab: the basic-package options of the flow simulation
// and the controls for rewetting dry cells, which follow the wetting flag.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

class CBASPage : public qevtk::PropertyPage {
 public:
  CBASPage();

  std::int32_t optionChoice = -1;
  std::int32_t matrixStorageChoice = -1;
  double HNOFLO = 0.0;
  std::int32_t initialHeadsChoice = -1;
  double HDRY = 0.0;
  std::int32_t rewettingEquationChoice = -1;
  std::int32_t wettingFlagChoice = -1;
  std::int32_t IWETIT = 0;
  double WETFCT = 0.0;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  bool OnInitDialog() override;
  void OnSelectionChanged(int id) override;

 private:
  void EnableRewettingFields(bool enabled);
};

}  // namespace qev

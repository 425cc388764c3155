// The "Time" tab: steady or transient flow, the time unit and the table of
// stress periods with their lengths, time steps and multipliers.
#pragma once

#include <array>
#include <cstdint>

#include "project/editor/property_page_with_list.h"
#include "contract/project_record.h"

namespace qev {

class CStressPeriodsPage : public CPropertyPageWithList {
 public:
  CStressPeriodsPage();

  double length = 0.0;
  double multiplier = 0.0;
  std::int32_t periodCount = 0;
  std::int32_t steps = 0;
  std::int32_t flowChoice = -1;
  std::int32_t timeUnitChoice = -1;
  std::array<StressPeriod, MaxTableEntries> periods;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  std::string GetCellText(int row, int column) override;
  qevtk::ReportList* GetListControl() override;
  ListColumnInfo GetColumnInfo() override;
  void OnRowSelected(int row) override;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  void OnClicked(int id) override;

 private:
  void Insert(int row);
  void Modify(int row);
  void Delete(int row);
  void ShowPeriodFields();
};

}  // namespace qev

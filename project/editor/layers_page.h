// The "Geology" tab: the geologic units from top to bottom. Units that were
// in the record when the editor opened are only marked Deleted and hidden,
// so that the editing procedure can remove their host layers after OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "project/editor/property_page_with_list.h"
#include "contract/project_record.h"

namespace qev {

class CLayersPage : public CPropertyPageWithList {
 public:
  CLayersPage();

  std::int32_t unitCount = 0;  // entries not marked Deleted
  std::int32_t simulated = 0;
  std::string name;
  double anisotropy = 0.0;
  std::int32_t transmissivityChoice = -1;
  std::int32_t aquiferChoice = -1;
  std::int32_t discretisation = 1;
  std::int32_t entryCount = 0;  // Deleted entries included
  std::array<GeologicUnit, MaxTableEntries> units;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  // The table position that list row `row` shows; the entry count when the
  // row shows none (the empty row stands behind every entry).
  int EntryOfRow(int row) const;

  std::string GetCellText(int row, int column) override;
  qevtk::ReportList* GetListControl() override;
  ListColumnInfo GetColumnInfo() override;
  void OnRowSelected(int row) override;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  void OnClicked(int id) override;

 private:
  void ExchangeUnitFields(qevtk::DataExchange& dx);
  void EnableSimulatedFields();
  GeologicUnit UnitFromFields() const;
  void Insert(int row);
  void Modify(int row);
  void Delete(int row);
};

}  // namespace qev

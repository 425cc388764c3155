// The "Output Controls" tab: when heads, drawdowns and budgets are printed to
// the listing and when heads, drawdowns and flows are saved to the export
// files. Its export rows follow the choices of the Output Files page.
#pragma once

#include <cstdint>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kOutputControlsPageCaption[] = "Output Controls";

// One record integer split into a list choice and an N: 0 none, N > 0 every
// Nth time step, -1 the last time step of each stress period.
struct OutputControlRow {
  std::int32_t choice = -1;  // 0 none, 1 each Nth time step, 2 last of each period
  std::int32_t N = 0;

  static OutputControlRow FromRecordValue(std::int32_t value);
  std::int32_t RecordValue() const;
};

class COCPage : public qevtk::PropertyPage {
 public:
  COCPage();

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  OutputControlRow HDLIST;
  OutputControlRow DNLIST;
  OutputControlRow BUDGETLIST;
  OutputControlRow HDEXP;
  OutputControlRow DNEXP;
  OutputControlRow FLOWEXP;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  void OnSelectionChanged(int id) override;

 private:
  void EnableRows();
  void EnableN(int listId, bool rowEnabled);
};

}  // namespace qev

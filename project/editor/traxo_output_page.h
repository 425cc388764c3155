// The "TRAXO Output + Dispersivities" tab: when and in which form TRAXO writes
// its results, and the transport properties of the units in the subgrid. Its
// rows follow the Geology page, the Transport Subgrid page and the host's grid,
// and are rebuilt each time the page becomes current.
#pragma once

#include <array>
#include <cstdint>

#include "project/editor/property_page_with_list.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kTransportOutputPageCaption[] = "TRAXO Output + Dispersivities";

class CTRAXO_3 : public CPropertyPageWithList {
 public:
  CTRAXO_3();

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  // The edit fields of the selected row.
  double ALONG = 0.0;
  double ATRANH = 0.0;
  double ATRANV = 0.0;
  double CINFL = 0.0;  // boundary concentration
  double RF = 0.0;     // retardation
  std::int32_t TRX_CNC_OPT = -1;
  std::int32_t TRX_VEL_OPT = -1;
  std::int32_t TRX_PRT_OPT = -1;
  std::int32_t TRX_NPNTCL = -1;
  std::int32_t TRX_NPNTVL = -1;
  std::int32_t TRX_NPNTDL = -1;
  std::int32_t TRX_NPNTPL = -1;
  std::int32_t TRX_NPNTCLN = 0;
  std::int32_t TRX_NPNTVLN = 0;
  std::int32_t TRX_NPNTDLN = 0;
  std::int32_t TRX_NPNTPLN = 0;
  std::int32_t TRX_NSLAY = 0;
  double TRX_CINFLBefore = 0.0;
  double TRX_CINFLAfter = 0.0;
  std::array<TransportUnit, MaxTableEntries> units{};
  // A row for the unit just above and just below the subgrid; a subgrid
  // smaller than the grid in plan makes each unit's boundary value editable.
  bool AboveRow = false;
  bool PartialSubgrid = false;
  bool BelowRow = false;
  bool NoDispersion = false;

  bool OnSetActive() override;
  std::string GetCellText(int row, int column) override;
  qevtk::ReportList* GetListControl() override;
  ListColumnInfo GetColumnInfo() override;
  void OnRowSelected(int row) override;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  void OnSelectionChanged(int id) override;
  void OnClicked(int id) override;

 private:
  enum class RowKind { Above, Below, Unit };
  struct RowRole {
    RowKind kind;
    int unit;  // the transport unit of a unit row
  };
  RowRole RoleOf(int row);
  bool IsUnitInTable(int unit) const;
  void EnableOutputRows();
  void ReadSubgrid();
  void Modify();

  // The other pages as they were last left, read at activation.
  std::int32_t geologyUnits_ = 0;
  std::int32_t firstUnit_ = 1;  // TRX_ISLAY1
  std::int32_t lastUnit_ = -1;  // TRX_ISLAY2
};

}  // namespace qev

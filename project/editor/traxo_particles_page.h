// The "Particles" tab: the particle controls and the optional custom
// placement of particles within a cell, one list row per position.
#pragma once

#include <array>
#include <cstdint>

#include "project/editor/property_page_with_list.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kParticlesPageCaption[] = "Particles";

class CTRAXO_2 : public CPropertyPageWithList {
 public:
  CTRAXO_2();

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

  double TRX_FZERO = 0.0;
  double TRX_CELDIS = 0.0;
  std::int32_t TRX_NPMAX = 0;
  // The count of positions in use; any integer may be typed, the list and
  // the table never go beyond 100 positions.
  std::int32_t TRX_NPTPND = 0;
  double PNEWL = 0.0;
  double PNEWR = 0.0;
  double PNEWC = 0.0;
  std::int32_t TRX_NPCUST = 0;
  std::array<ParticlePosition, MaxTableEntries> positions{};

  bool OnSetActive() override;
  std::string GetCellText(int row, int column) override;
  qevtk::ReportList* GetListControl() override;
  ListColumnInfo GetColumnInfo() override;
  void OnRowSelected(int row) override;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  void OnClicked(int id) override;

 private:
  int PositionRows() const;  // positions the list shows
  void EnableCustomPlacement(bool custom);
  void PlaceCustomPosition();
  bool RefusedAsFull() const;  // with a message when the table has no room
  int OpenPosition();
  void Insert();
  void Modify();
  void Delete();
};

}  // namespace qev

/*
 * Edits the particle settings and a table of custom start positions, held in a fixed array whose
 * used length comes from TRX_NPTPND. The three position fields are a buffer: selecting a row loads
 * them, and Insert, Modify and Delete work on the array after UpdateData has read the screen.
 * Custom placement decides who owns the count: typed by the user while off, moved by Insert and
 * Delete while on.
 */
#include "project/editor/traxo_particles_page.h"

#include <algorithm>

#include "platform/toolkit/message_box.h"
#include "project/editor/cell_text.h"
#include "project/editor/field_enabling.h"
#include "project/editor/help_text.h"
#include "project/editor/page_fields.h"

namespace qev {
namespace {

// The button row in kFields is given kInsert alone, so kModify and kDelete have to keep their
// places right after it.
enum : int {
  kNpmax = 1000,
  kCeldis,
  kFzero,
  kNptpnd,
  kPnewl,
  kPnewr,
  kPnewc,
  kCustom = 2000,
  kList,
  kInsert,
  kModify,
  kDelete,
  kCeldisHelpButton,
  kFzeroHelpButton,
  kNptpndHelpButton,
};

// Used with both signs, so a relative position runs from -0.5 to 0.5.
constexpr double kPositionBound = 0.5;

// The number is fixed in the text while RefusedAsFull tests MaxTableEntries; a change to one needs
// the other.
constexpr char kTableFullMessage[] =
    "The particle table already holds 100 positions, as many as it can. Delete a position "
    "before placing another.";

const ListColumnInfo kColumns{4,
                              0,
                              0,
                              {"No.", "Layer", "Row", "Column"},
                              {qevtk::TextAlign::Left, qevtk::TextAlign::Right,
                               qevtk::TextAlign::Right, qevtk::TextAlign::Right},
                              {20, 100, 100, 100}};

using P = CTRAXO_2;
using R = ProjectRecord;

// The position fields under the table edit the selected position; the table
// goes to and from the record with its count.
const PageField<P> kFields[] = {
    GroupRow<P>(0, "TRAXO - Particle information"),
    EditRow(kNpmax, "TRX_NPMAX", "Max. no. particles allowed (0  ---> auto. calc.)", "(NPMAX)",
            &P::TRX_NPMAX)
        .DigitsOnly()
        .Stores(&R::TRX_NPMAX)
        .Turn(2),
    EditRow(kCeldis, "TRX_CELDIS", "Maximum fraction of cell dimension per move", "(CELDIS)",
            &P::TRX_CELDIS)
        .Stores(&R::TRX_CELDIS)
        .Turn(7),
    ButtonRow<P>(kCeldisHelpButton, "Help CELDIS", kHelpCaption),
    EditRow(kFzero, "TRX_FZERO",
            "Limit on number of active cells allowed to be       void of particles (as "
            "fraction)",
            "(FZERO)", &P::TRX_FZERO)
        .Stores(&R::TRX_FZERO)
        .Turn(1),
    ButtonRow<P>(kFzeroHelpButton, "Help FZERO", kHelpCaption),
    EditRow(kNptpnd, "TRX_NPTPND", "Initial number of particles per node:", "(NPTPND)",
            &P::TRX_NPTPND)
        .Stores(&R::TRX_NPTPND)
        .Turn(3),
    ButtonRow<P>(kNptpndHelpButton, "Help NPTPND", kHelpCaption),
    CheckBoxRow(kCustom, "TRX_NPCUST", "Custom particle placement", &P::TRX_NPCUST)
        .Stores(&R::TRX_NPCUST)
        .Turn(8),
    ListRow<P>(kList, "", false),
    EditRow(kPnewl, "TRX_PNEWL", "Relative position in layer (z) direction", "(PNEWL)", &P::PNEWL)
        .Range(-kPositionBound, kPositionBound)
        .Turn(5),
    EditRow(kPnewr, "TRX_PNEWR", "Relative position in row (y) direction", "(PNEWR)", &P::PNEWR)
        .Range(-kPositionBound, kPositionBound)
        .Turn(6),
    EditRow(kPnewc, "TRX_PNEWC", "Relative position in column (x) direction", "(PNEWC)", &P::PNEWC)
        .Range(-kPositionBound, kPositionBound)
        .Turn(4),
    ListButtonsRow<P>(kInsert),
};

}  // namespace

CTRAXO_2::CTRAXO_2() : CPropertyPageWithList(kParticlesPageCaption) {
  BuildFields<P>(Template(), kFields);
}

// The fields come first because the copy takes its length from the TRX_NPTPND they load.
void CTRAXO_2::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
  std::copy_n(record.ParticlePositions.begin(), TableRows(TRX_NPTPND), positions.begin());
}

// The count goes back as typed; the editing procedure cuts it to the table.
void CTRAXO_2::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
  std::copy_n(positions.begin(), PositionRows(), record.ParticlePositions.begin());
}

// Code that indexes positions uses this and not TRX_NPTPND, which can hold any number typed into
// the field.
int CTRAXO_2::PositionRows() const {
  return TableRows(TRX_NPTPND);
}

void CTRAXO_2::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

// In place of the list base's activation: the list is walked only while
// custom placement is on, leaving the empty row selected.
bool CTRAXO_2::OnSetActive() {
  EnableCustomPlacement(TRX_NPCUST != 0);
  if (TRX_NPCUST != 0 && PositionRows() > 0) {
    // With 3 positions this goes through rows 1, 2 and 3; row 3 is the empty row after the data
    // and ends up selected.
    for (int row = 1; row <= PositionRows(); ++row) FillList(row);
    UpdateData(false);
  }
  // Calls PropertyPage directly, passing over the list base, which would walk the list regardless
  // of the box.
  return PropertyPage::OnSetActive();
}

void CTRAXO_2::EnableCustomPlacement(bool custom) {
  // While custom placement is on, the count follows the table, so it can't be typed.
  EnableField(*this, kNptpnd, !custom);
  for (int id : {kList, kInsert, kModify, kDelete}) EnableControl(id, custom);
  for (int id : {kPnewl, kPnewr, kPnewc}) EnableField(*this, id, custom);
}

std::string CTRAXO_2::GetCellText(int row, int column) {
  if (row < 0 || row >= PositionRows()) return {};
  const ParticlePosition& p = positions[row];
  switch (column) {
    case 1:
      return CellText(p.TRX_PNEWL);
    case 2:
      return CellText(p.TRX_PNEWR);
    case 3:
      return CellText(p.TRX_PNEWC);
    default:
      return {};
  }
}

qevtk::ReportList* CTRAXO_2::GetListControl() {
  return Window() ? Window()->FindList(kList) : nullptr;
}

ListColumnInfo CTRAXO_2::GetColumnInfo() {
  ListColumnInfo info = kColumns;
  info.rowCount = PositionRows();
  return info;
}

void CTRAXO_2::OnRowSelected(int row) {
  // On the empty row the fields keep their last values, ready to be inserted again or changed
  // slightly.
  if (IsDataRow(row) && row < PositionRows()) {
    PNEWL = positions[row].TRX_PNEWL;
    PNEWR = positions[row].TRX_PNEWR;
    PNEWC = positions[row].TRX_PNEWC;
    UpdateData(false);
  }
  EnableListButtons(kInsert, kModify, kDelete, row);
}

void CTRAXO_2::OnClicked(int id) {
  switch (id) {
    case kCeldisHelpButton:
      ShowHelp(*this, kCeldisHelp);
      return;
    case kFzeroHelpButton:
      ShowHelp(*this, kFzeroHelp);
      return;
    case kNptpndHelpButton:
      ShowHelp(*this, kNptpndHelp);
      return;
    case kCustom: {
      // Reads the box itself, since TRX_NPCUST still has its old value until UpdateData(true)
      // runs. A missing box counts as off.
      const qevtk::Control* box = GetControl(kCustom);
      const bool custom = box && box->Check() != qevtk::Unchecked;
      if (custom) PlaceCustomPosition();
      EnableCustomPlacement(custom);
      return;
    }
    case kInsert:
      UpdateData(true);
      Insert();
      UpdateData(false);
      return;
    case kModify:
      UpdateData(true);
      Modify();
      UpdateData(false);
      return;
    case kDelete:
      UpdateData(true);
      Delete();
      UpdateData(false);
      return;
  }
}

// Turning custom placement on puts the position fields into the selected
// row (the first when none) without raising the count, so that the list
// shows as many positions as NPTPND says. A full table keeps every position.
void CTRAXO_2::PlaceCustomPosition() {
  // Also takes in a count typed just before the click, which then sets how many positions the list
  // shows.
  UpdateData(true);
  if (RefusedAsFull()) {
    FillList(0);
    return;
  }
  // With A, B, C in the table, row 1 selected and D in the fields, the list becomes A, D, B; C
  // moves to entry 3, past the count of 3.
  FillList(OpenPosition());
}

void CTRAXO_2::Insert() {
  if (RefusedAsFull()) return;
  const int count = PositionRows();
  const int row = OpenPosition();
  // Raised after OpenPosition, which shifts by the old count, and before FillList, so that the
  // list includes the new row. With 3 positions and the empty row selected, the new one goes to
  // entry 3 and the count becomes 4.
  TRX_NPTPND = count + 1;
  FillList(row);
}

// Has to be asked before OpenPosition, which writes one entry past the current count. It also
// shows the warning, so callers just return or redraw.
bool CTRAXO_2::RefusedAsFull() const {
  if (PositionRows() < MaxTableEntries) return false;
  qevtk::MessageBox(kTableFullMessage, qevtk::MessageButtons::Ok, qevtk::MessageIcon::Warning);
  return true;
}

// Moves the positions from the selected row (the first when none) down by
// one and puts the position fields there; the table must have room.
int CTRAXO_2::OpenPosition() {
  const int count = PositionRows();
  // No selection (-1) becomes row 0; the empty row equals count and so appends.
  const int row = std::clamp(SelectedRow(), 0, count);
  // Copied from the end because source and target overlap: for row 1 of 3, entry 2 goes to 3
  // before entry 1 goes to 2. A forward copy would repeat entry 1.
  std::copy_backward(positions.begin() + row, positions.begin() + count,
                     positions.begin() + count + 1);
  positions[row] = {PNEWL, PNEWR, PNEWC};
  return row;
}

void CTRAXO_2::Modify() {
  const int row = SelectedRow();
  // The empty row is refused here; adding a position is left to Insert.
  if (row < 0 || row >= PositionRows()) return;
  positions[row] = {PNEWL, PNEWR, PNEWC};
  FillList(row);
}

void CTRAXO_2::Delete() {
  const int row = SelectedRow();
  const int count = PositionRows();
  if (row < 0 || row >= count) return;
  // Closes the gap: deleting row 1 of 3 moves entry 2 to 1 and leaves a count of 2. The target
  // lies before the source, so a forward copy is right.
  std::copy(positions.begin() + row + 1, positions.begin() + count, positions.begin() + row);
  TRX_NPTPND = count - 1;
  // Moves to the row above the deleted one, or stays at row 0 when the first was deleted.
  FillList(row > 0 ? row - 1 : 0);
}

}  // namespace qev

#include "project/editor/layers_page.h"

#include <algorithm>

#include "project/editor/cell_text.h"
#include "project/editor/list_button.h"
#include "project/editor/page_fields.h"

namespace qev {
namespace {

enum : int {
  kGroup = 1200,
  kCount,
  kList,
  kName,
  kSimulated,
  kTransmissivity,
  kAquifer,
  kAnisotropy,
  kDiscretisation,
  kInsert,
  kModify,
  kDelete
};

constexpr char kCaption[] = "Geology";
const char* const kTransmissivityItems[] = {"Harmonic mean (0)", "Arithmetic mean (1)",
                                            "Logarithmic mean (2)", "Arithmetic & Logarithmic (3)"};
const char* const kAquiferItems[] = {"Confined (0)", "Unconfined (1)", "Convertible (3)"};
// By AVEMETHOD 0 to 3.
const char* const kTransmissivityCells[] = {"Harmonic mean", "Arithmetic mean", "Logarithmic mean",
                                            "Arithmetic/Logarithmic mean"};
constexpr char kYes[] = "Yes";
constexpr char kNo[] = "No";
constexpr char kTableFullMessage[] =
    "The table already holds 100 geologic units, as many as it can, counting the units deleted "
    "in this editing session. Close the editor with OK to remove the deleted units, then insert "
    "again.";

const ListColumnInfo kColumns{
    7,
    0,
    0,
    {"No.", "Name", "Simulated", "Interblock Transmissivity", "Aquifer type", "Anisotropy factor",
     "V. Discretization"},
    {qevtk::TextAlign::Left, qevtk::TextAlign::Left, qevtk::TextAlign::Left, qevtk::TextAlign::Left,
     qevtk::TextAlign::Left, qevtk::TextAlign::Right, qevtk::TextAlign::Right},
    {20, 100, 40, 120, 70, 60, 60}};

constexpr std::int32_t kMinDiscretisation = 1;
constexpr std::int32_t kMaxDiscretisation = 50;

// The aquifer list offers LAYCON 0, 1 and 3; its third entry stands for 3.
constexpr std::int32_t kConvertiblePosition = 2;
constexpr std::int32_t kConvertibleLaycon = 3;

std::int32_t AquiferPosition(std::int32_t laycon) {
  return laycon == kConvertibleLaycon ? kConvertiblePosition : laycon;
}

std::int32_t LayconOfPosition(std::int32_t position) {
  return position == kConvertiblePosition ? kConvertibleLaycon : position;
}

std::string AquiferCell(std::int32_t laycon) {
  switch (laycon) {
    case 0:
      return "Confined";
    case 1:
      return "Unconfined";
    case kConvertibleLaycon:
      return "Convertible";
    default:
      return {};
  }
}

std::string TransmissivityCell(std::int32_t method) {
  return method >= 0 && method < static_cast<std::int32_t>(std::size(kTransmissivityCells))
             ? kTransmissivityCells[method]
             : std::string();
}

using P = CLayersPage;

// The unit fields under the table edit the selected unit (UnitFromFields and
// OnRowSelected); only the count is exchanged before them.
constexpr int kFirstUnitTurn = 2;
const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "Geologic Units"),
    EditRow(kCount, "NLAY", "Number of Geologic Units:", nullptr, &P::unitCount)
        .ReadOnly()
        .DigitsOnly()
        .Turn(1),
    ListRow<P>(kList, "GeologicUnits"),
    EditRow(kName, "NAME", "Name:", nullptr, &P::name).Turn(3),
    CheckBoxRow(kSimulated, "SIMUL", "Simulated", &P::simulated).Turn(2),
    DropDownRow(kTransmissivity, "AVEMETHOD", "Interblock Transmisivity:", nullptr,
                kTransmissivityItems, &P::transmissivityChoice)
        .Turn(5),
    DropDownRow(kAquifer, "LAYCON", "Aquifer type:", "(LAYCON)", kAquiferItems, &P::aquiferChoice)
        .Turn(6),
    EditRow(kAnisotropy, "TRPY", "Anisotropy factor (Ky/Kx):", "(TRPY)", &P::anisotropy).Turn(4),
    EditRow(kDiscretisation, "NDIV", "Vertical discretization:", nullptr, &P::discretisation)
        .DigitsOnly()
        .Range(kMinDiscretisation, kMaxDiscretisation)
        .Turn(7),
    ListButtonsRow<P>(kInsert),
};

}  // namespace

CLayersPage::CLayersPage() : CPropertyPageWithList(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CLayersPage::LoadFromRecord(const ProjectRecord& record) {
  // A stored count outside the table would make the count and the list disagree.
  unitCount = entryCount = TableRows(record.NLAY);
  std::copy_n(record.GeologicUnits.begin(), TableRows(entryCount), units.begin());
}

void CLayersPage::StoreToRecord(ProjectRecord& record) const {
  record.NLAY = entryCount;
  std::copy_n(units.begin(), TableRows(entryCount), record.GeologicUnits.begin());
}

int CLayersPage::EntryOfRow(int row) const {
  const int entries = TableRows(entryCount);
  int shown = 0;
  for (int e = 0; e < entries; ++e) {
    if (units[e].EditState == Deleted) continue;
    if (shown == row) return e;
    ++shown;
  }
  return entries;
}

void CLayersPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

void CLayersPage::ExchangeUnitFields(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields, kFirstUnitTurn);
}

std::string CLayersPage::GetCellText(int row, int column) {
  const int e = EntryOfRow(row);
  if (e >= TableRows(entryCount)) return {};
  const GeologicUnit& unit = units[e];
  const bool shownInFull = unit.SIMUL != 0;
  switch (column) {
    case 1:
      return unit.NAME;
    case 2:
      return shownInFull ? kYes : kNo;
    case 3:
      return shownInFull ? TransmissivityCell(unit.AVEMETHOD) : std::string();
    case 4:
      return shownInFull ? AquiferCell(unit.LAYCON) : std::string();
    case 5:
      return shownInFull ? CellText(unit.TRPY) : std::string();
    case 6:
      return CellText(unit.NDIV);
    default:
      return {};
  }
}

qevtk::ReportList* CLayersPage::GetListControl() {
  return Window() ? Window()->FindList(kList) : nullptr;
}

ListColumnInfo CLayersPage::GetColumnInfo() {
  ListColumnInfo info = kColumns;
  info.rowCount = TableRows(unitCount);
  return info;
}

void CLayersPage::OnRowSelected(int row) {
  const int e = EntryOfRow(row);
  if (IsDataRow(row) && e < TableRows(entryCount) && Window()) {
    const GeologicUnit& unit = units[e];
    name = unit.NAME;
    simulated = unit.SIMUL;
    transmissivityChoice = unit.AVEMETHOD;
    aquiferChoice = AquiferPosition(unit.LAYCON);
    anisotropy = unit.TRPY;
    discretisation = unit.NDIV;
    qevtk::DataExchange dx(*Window(), false);
    ExchangeUnitFields(dx);
  }
  EnableListButtons(kInsert, kModify, kDelete, row);
  EnableSimulatedFields();
}

void CLayersPage::EnableSimulatedFields() {
  const qevtk::Control* box = GetControl(kSimulated);
  const bool on = box && box->Check() != qevtk::Unchecked;
  for (int id : {kTransmissivity, kAquifer, kAnisotropy, kDiscretisation}) EnableControl(id, on);
}

GeologicUnit CLayersPage::UnitFromFields() const {
  GeologicUnit unit;
  unit.NAME = name;
  unit.SIMUL = simulated;
  unit.AVEMETHOD = transmissivityChoice;
  unit.LAYCON = LayconOfPosition(aquiferChoice);
  unit.TRPY = anisotropy;
  unit.NDIV = discretisation;
  return unit;
}

void CLayersPage::OnClicked(int id) {
  if (id == kSimulated) return EnableSimulatedFields();
  const bool handled = RunListButton(*this, {kInsert, kModify, kDelete}, id, TableRows(entryCount),
                                     kTableFullMessage, [this](ListButton button, int row) {
                                       if (button == ListButton::Insert) Insert(row);
                                       if (button == ListButton::Modify) Modify(row);
                                       if (button == ListButton::Delete) Delete(row);
                                     });
  if (!handled) CPropertyPageWithList::OnClicked(id);
}

void CLayersPage::Insert(int row) {
  const int entries = TableRows(entryCount);
  const int e = EntryOfRow(row);
  std::move_backward(units.begin() + e, units.begin() + entries, units.begin() + entries + 1);
  units[e] = UnitFromFields();
  units[e].NDIV = 1;  // a new unit starts undivided, whatever the field holds
  units[e].EditState = Inserted;
  entryCount = entries + 1;
  ++unitCount;
  FillList(row);
}

void CLayersPage::Modify(int row) {
  const int e = EntryOfRow(row);
  if (e >= TableRows(entryCount)) return;
  const std::int32_t state = units[e].EditState;
  units[e] = UnitFromFields();
  units[e].EditState = state;
  FillList(row);
}

void CLayersPage::Delete(int row) {
  const int entries = TableRows(entryCount);
  const int e = EntryOfRow(row);
  if (e >= entries) return;
  if (units[e].EditState == Inserted) {
    // Nothing in the host belongs to it yet.
    std::move(units.begin() + e + 1, units.begin() + entries, units.begin() + e);
    entryCount = entries - 1;
  } else {
    units[e].EditState = Deleted;
  }
  --unitCount;
  FillList(row > 0 ? row - 1 : 0);
}

}  // namespace qev

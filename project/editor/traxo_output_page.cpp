/*
 * Fills a tab from the table kFields and keeps the transport units in a fixed array, of which the
 * first TRX_NSLAY entries count. On activation ReadSubgrid takes the unit range and the grid size
 * from the other pages and the host, and sets the flags for extra rows and blank columns.
 * GetColumnInfo and GetCellText describe the list from that state, with RoleOf turning a row
 * number into a unit or a boundary value. Selecting a row copies its values into the edit fields
 * and Modify copies them back, so ReadSubgrid has to run before the list is drawn.
 */
#include "project/editor/traxo_output_page.h"

#include <algorithm>

#include "contract/registration.h"
#include "framework/host_services.h"
#include "project/editor/cell_text.h"
#include "project/editor/field_enabling.h"
#include "project/editor/layers_page.h"
#include "project/editor/page_fields.h"
#include "project/editor/tabbed_dialog.h"
#include "project/editor/traxo_subgrid_page.h"

namespace qev {
namespace {

enum : int {
  kAlong = 1000,
  kAtranh,
  kAtranv,
  kCinfl,
  kRf,
  kNslay,
  kCncOpt,
  kVelOpt,
  kPrtOpt,
  kNpntcl,
  kNpntvl,
  kNpntdl,
  kNpntpl,
  kNpntcln,
  kNpntvln,
  kNpntdln,
  kNpntpln,
  kConcentrationLabel = 2000,
  kVelocityLabel,
  kDispersionLabel,
  kParticleLabel,
  kList,
  kModify,
};

constexpr char kGridLayerName[] = "AQUINOX FD Grid";
constexpr char kNumRows[] = "NumRows()";
constexpr char kNumColumns[] = "NumColumns()";

// An entry's position is the value kept in the page and the record, so "ASCII" is stored as 1.
// Reordering the entries would change what saved records mean.
const char* const kFileFormItems[] = {"None", "ASCII", "BINARY", "Both"};
// The number in brackets repeats the entry's position in the list and has to stay in step with it,
// here and in the two lists below.
const char* const kParticleMoveTimes[] = {"End of every stress period (0)",
                                          "End of every flow time step (1)",
                                          "End of simulation (2)", "Every Nth particle move (3)"};
const char* const kVelocityTimes[] = {"End of every stress period (0)", "End of simulation (1)",
                                      "Every Nth flow time step (2)"};
const char* const kDispersionTimes[] = {"End of every stress period (0)", "End of simulation (1)",
                                        "None (2)", "Every Nth flow time step (3)"};

// The time choice that shows the row's N field.
constexpr int kConcentrationEveryNth = 3;
// The velocity list has three entries, so its "Every Nth" is 2 where the other lists have 3; the
// rows can't share one constant.
constexpr int kVelocityEveryNth = 2;
constexpr int kDispersionEveryNth = 3;
constexpr int kParticleEveryNth = 3;
// Entry 0 of kFileFormItems, "None". For the particle row it switches off the time list as well.
constexpr int kNoFile = 0;

// The boundary-concentration header and label start with a C and a grave accent.
const ListColumnInfo kColumns{
    6,
    0,
    0,
    {"No.", "ALONG", "ATRANH", "ATRANV", "Retardation", "C`"},
    {qevtk::TextAlign::Left, qevtk::TextAlign::Right, qevtk::TextAlign::Right,
     qevtk::TextAlign::Right, qevtk::TextAlign::Right, qevtk::TextAlign::Right},
    {20, 80, 80, 80, 80, 80}};

// In the member order Modify uses: three dispersivities, retardation, boundary value. A
// retardation of 1 means no retardation, so a fresh unit leaves transport undelayed.
const TransportUnit kNewUnit{0.0, 0.0, 0.0, 1.0, 0.0};

// A failed evaluation counts as 0. ReadSubgrid then sees no last row or column below the grid's,
// so just a first row or column above 1 can still make the subgrid partial.
std::int32_t EvaluateCount(std::int32_t host, std::int32_t layer, const char* expression) {
  std::int32_t value = 0;
  if (!HostServices().EvaluateExpression(host, layer, IntegerValue, expression, &value)) return 0;
  return value;
}

using P = CTRAXO_3;
using R = ProjectRecord;

// An output row: its label, the file-form list (the dispersion row has
// none), the time list and its N.
PageField<P> OutputLabel(int labelId, const char* label) {
  return LabelRow<P>(labelId, label);
}
PageField<P> FileForm(int id, const char* name, const char* label, int labelId,
                      std::int32_t P::*choice, std::int32_t R::*stored, int turn) {
  return DropDownRow(id, name, label, nullptr, kFileFormItems, choice)
      .LabelledBy(labelId)
      .Stores(stored)
      .Turn(turn);
}
// N is deduced from the array, so lists of three and of four entries both fit without passing a
// length.
template <std::size_t N>
PageField<P> Times(int id, const char* name, const char* const (&items)[N], int labelId,
                   const char* label, std::int32_t P::*choice, std::int32_t R::*stored, int turn) {
  return DropDownRow(id, name, label, nullptr, items, choice)
      .LabelledBy(labelId)
      .Stores(stored)
      .Turn(turn);
}
PageField<P> EveryN(int id, const char* name, std::int32_t P::*n, std::int32_t R::*stored,
                    int turn) {
  return EditRow(id, name, "N=", nullptr, n).DigitsOnly().Stores(stored).Turn(turn);
}

// The dispersivity fields under the table edit the selected unit; the table
// goes to and from the record with its count.
const PageField<P> kFields[] = {
    GroupRow<P>(0, "TRAXO"),
    GroupRow<P>(0, "TRAXO output options:"),
    OutputLabel(kConcentrationLabel, "Concentration:"),
    FileForm(kCncOpt, "TRX_CNC_OPT", "Concentration:", kConcentrationLabel, &P::TRX_CNC_OPT,
             &R::TRX_CNC_OPT, 5),
    Times(kNpntcl, "TRX_NPNTCL", kParticleMoveTimes, kNoLabel, "", &P::TRX_NPNTCL, &R::TRX_NPNTCL,
          6),
    EveryN(kNpntcln, "TRX_NPNTCLN", &P::TRX_NPNTCLN, &R::TRX_NPNTCLN, 7),
    OutputLabel(kVelocityLabel, "Velocity:"),
    FileForm(kVelOpt, "TRX_VEL_OPT", "Velocity:", kVelocityLabel, &P::TRX_VEL_OPT, &R::TRX_VEL_OPT,
             15),
    Times(kNpntvl, "TRX_NPNTVL", kVelocityTimes, kNoLabel, "", &P::TRX_NPNTVL, &R::TRX_NPNTVL, 12),
    EveryN(kNpntvln, "TRX_NPNTVLN", &P::TRX_NPNTVLN, &R::TRX_NPNTVLN, 13),
    OutputLabel(kDispersionLabel, "Dispersion eq. coefficients:"),
    Times(kNpntdl, "TRX_NPNTDL", kDispersionTimes, kDispersionLabel,
          "Dispersion eq. coefficients:", &P::TRX_NPNTDL, &R::TRX_NPNTDL, 8),
    EveryN(kNpntdln, "TRX_NPNTDLN", &P::TRX_NPNTDLN, &R::TRX_NPNTDLN, 9),
    OutputLabel(kParticleLabel, "Particle locations:"),
    FileForm(kPrtOpt, "TRX_PRT_OPT", "Particle locations:", kParticleLabel, &P::TRX_PRT_OPT,
             &R::TRX_PRT_OPT, 14),
    Times(kNpntpl, "TRX_NPNTPL", kParticleMoveTimes, kNoLabel, "", &P::TRX_NPNTPL, &R::TRX_NPNTPL,
          10),
    EveryN(kNpntpln, "TRX_NPNTPLN", &P::TRX_NPNTPLN, &R::TRX_NPNTPLN, 11),
    EditRow(kNslay, "TRX_NSLAY", "Number of Geologic Units for transport :", "(NSLAY)",
            &P::TRX_NSLAY)
        .DigitsOnly()
        .ReadOnly()
        .Stores(&R::TRX_NSLAY)
        .Turn(17),
    ListRow<P>(kList, "", false),
    EditRow(kAlong, "TRX_ALONG", "Longitudinal     dispersivity:", "(ALONG)", &P::ALONG).Turn(1),
    LabelRow<P>(0, "(L)"),
    EditRow(kAtranh, "TRX_ATRANH", "Transv. Hor.    dispersivity:", "(ATRANH)", &P::ATRANH).Turn(2),
    LabelRow<P>(0, "(L)"),
    EditRow(kAtranv, "TRX_ATRANV", "Transv. Vert.    dispersivity:", "(ATRANV)", &P::ATRANV)
        .Turn(3),
    LabelRow<P>(0, "(L)"),
    EditRow(kRf, "TRX_RF", "Retardation:", "(RF)", &P::RF).Turn(16),
    EditRow(kCinfl, "TRX_CINFL", "C` boundary:", "(CINFL)", &P::CINFL).Turn(4),
    ButtonRow<P>(kModify, "", kModifyCaption),
    // The boundary values of the units above and below the subgrid, edited in the table.
    ValueRow(&P::TRX_CINFLBefore).Stores(&R::TRX_CINFLBefore),
    ValueRow(&P::TRX_CINFLAfter).Stores(&R::TRX_CINFLAfter),
};

}  // namespace

CTRAXO_3::CTRAXO_3() : CPropertyPageWithList(kTransportOutputPageCaption) {
  BuildFields<P>(Template(), kFields);
}

// The fields come first because the copy needs the TRX_NSLAY they bring. Entries of units past
// that count keep what they held.
void CTRAXO_3::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
  std::copy_n(record.TransportUnits.begin(), TableRows(TRX_NSLAY), units.begin());
}

// The edit fields of the selected row have no record member in kFields, so a value typed there
// reaches the record only after Modify has put it into units. Record entries past the count are
// left as they were.
void CTRAXO_3::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
  std::copy_n(units.begin(), TableRows(TRX_NSLAY), record.TransportUnits.begin());
}

void CTRAXO_3::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

// By what the lists show, so that a choice takes effect at once.
void CTRAXO_3::EnableOutputRows() {
  // A missing list gives -1, which matches none of the "Every Nth" entries and so leaves the N
  // field disabled.
  auto shows = [this](int id) {
    const qevtk::Control* list = GetControl(id);
    return list ? list->CurSel() : -1;
  };
  const bool particles = shows(kPrtOpt) != kNoFile;
  EnableControl(kNpntpl, particles);
  EnableField(*this, kNpntcln, shows(kNpntcl) == kConcentrationEveryNth);
  EnableField(*this, kNpntdln, shows(kNpntdl) == kDispersionEveryNth);
  EnableField(*this, kNpntvln, shows(kNpntvl) == kVelocityEveryNth);
  // Both conditions are needed: with "None" as the file form and 3 as the time choice, N stays
  // disabled although its list shows "Every Nth". Choosing a file form then enables the time list
  // and N together.
  EnableField(*this, kNpntpln, particles && shows(kNpntpl) == kParticleEveryNth);
}

void CTRAXO_3::OnSelectionChanged(int id) {
  // The concentration and velocity file forms are left out because no other field depends on them.
  switch (id) {
    case kPrtOpt:
    case kNpntcl:
    case kNpntvl:
    case kNpntdl:
    case kNpntpl:
      EnableOutputRows();
  }
}

bool CTRAXO_3::OnSetActive() {
  // ReadSubgrid goes before the base's activation, which walks the list and so needs the row flags
  // and the unit range to be current.
  EnableOutputRows();
  ReadSubgrid();
  return CPropertyPageWithList::OnSetActive();
}

// The unit count of the Geology page and the subgrid of the Transport Subgrid
// page as they were last left, and the host's grid.
void CTRAXO_3::ReadSubgrid() {
  // Each lookup may come back null; the code below then goes on with no geologic units, a
  // whole-grid subgrid or host 0.
  auto* sheet = dynamic_cast<CTabbedDialog*>(Sheet());
  const auto* layers = sheet ? dynamic_cast<const CLayersPage*>(sheet->LayersPage) : nullptr;
  const auto* subgrid =
      sheet ? dynamic_cast<const CTRAXO_1*>(sheet->GetAlternativePage(TransportGroup, 0, 0))
            : nullptr;
  // Without the page, the record's defaults: the whole grid.
  struct {
    std::int32_t TRX_ISLAY1 = 1, TRX_ISLAY2 = -1, TRX_ISROW1 = 1, TRX_ISROW2 = -1;
    std::int32_t TRX_ISCOL1 = 1, TRX_ISCOL2 = -1, TRX_NODISP = 0;
  } s;
  if (subgrid) {
    s = {subgrid->TRX_ISLAY1, subgrid->TRX_ISLAY2, subgrid->TRX_ISROW1, subgrid->TRX_ISROW2,
         subgrid->TRX_ISCOL1, subgrid->TRX_ISCOL2, subgrid->TRX_NODISP};
  }
  geologyUnits_ = layers ? layers->unitCount : 0;
  firstUnit_ = s.TRX_ISLAY1;
  lastUnit_ = s.TRX_ISLAY2;
  // A negative last unit stands for the last geologic unit: with 5 units, -1 gives 5.
  const std::int32_t last = lastUnit_ >= 0 ? lastUnit_ : geologyUnits_;

  const std::int32_t host = sheet ? sheet->GetHost() : 0;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  // Without the grid layer nothing is evaluated and both counts stay 0.
  if (const std::int32_t grid = HostServices().FindLayer(host, kGridLayerName)) {
    rows = EvaluateCount(host, grid, kNumRows);
    columns = EvaluateCount(host, grid, kNumColumns);
  }
  // For -1 the last row equals the grid's row count, so the comparison for PartialSubgrid below
  // finds no difference, even when the count is 0.
  const std::int32_t lastRow = s.TRX_ISROW2 == -1 ? rows : s.TRX_ISROW2;
  const std::int32_t lastColumn = s.TRX_ISCOL2 == -1 ? columns : s.TRX_ISCOL2;

  // A subgrid far beyond the units, or starting above the first, still fits
  // the table.
  const long long wanted = static_cast<long long>(last) - firstUnit_ + 1;
  // The minimum is taken in 64 bits before narrowing, so a huge last unit can't wrap.
  const std::int32_t n = static_cast<std::int32_t>(std::min<long long>(wanted, MaxTableEntries));
  // The count is only raised here; GetColumnInfo lowers it. Going from 3 units to 5 fills entries
  // 3 and 4 with kNewUnit. After a return to 3 and another rise to 5 they are filled again, so
  // earlier edits to them are gone.
  if (n > TRX_NSLAY) {
    std::fill(units.begin() + TableRows(TRX_NSLAY), units.begin() + TableRows(n), kNewUnit);
    TRX_NSLAY = n;
  }

  // With 5 geologic units and a subgrid of 2 to 4, unit 1 lies above and unit 5 below, so both
  // rows appear. A first unit past the geology gets no row above.
  AboveRow = firstUnit_ > 1 && geologyUnits_ > 1 && firstUnit_ <= geologyUnits_;
  BelowRow = last < geologyUnits_;
  // One shortened side is enough: on a 10 x 10 grid, a first row of 2 or a last column of 9 makes
  // the subgrid partial.
  PartialSubgrid = s.TRX_ISROW1 > 1 || lastRow < rows || s.TRX_ISCOL1 > 1 || lastColumn < columns;
  NoDispersion = s.TRX_NODISP != 0;
}

// Besides describing the list, this sets TRX_NSLAY to the units that exist. With 3 geologic units,
// a range of 1 to 500 is cut to 1 to 3, giving 3; a range from 0 to the end gives 3 - 0 + 1 = 4,
// which the geologic count cuts to 3.
ListColumnInfo CTRAXO_3::GetColumnInfo() {
  const std::int32_t last =
      lastUnit_ >= 0 && lastUnit_ <= geologyUnits_ ? lastUnit_ : geologyUnits_;
  const long long shown = static_cast<long long>(last) - firstUnit_ + 1;
  TRX_NSLAY = static_cast<std::int32_t>(std::min<long long>(shown, geologyUnits_));
  ListColumnInfo info = kColumns;
  info.FirstRowNumber = firstUnit_;
  // Uses the count just set above. Each flag adds one row: 2 to 4 out of 5 units gives 1 + 1 + 3 =
  // 5.
  info.rowCount = AboveRow + BelowRow + TableRows(TRX_NSLAY);
  return info;
}

CTRAXO_3::RowRole CTRAXO_3::RoleOf(int row) {
  // With both extra rows and 3 units this is 4: row 0 is above, rows 1 to 3 are units 0 to 2, and
  // row 4 is below. Row 5, the empty row after the data, counts as below too. Without a below row,
  // the empty row comes back as a unit just past the table, so callers check IsUnitInTable before
  // indexing.
  const int lastDataRow = AboveRow + BelowRow + TableRows(TRX_NSLAY) - 1;
  if (AboveRow && row == 0) return {RowKind::Above, -1};
  if (BelowRow && (row == lastDataRow || row == lastDataRow + 1)) return {RowKind::Below, -1};
  return {RowKind::Unit, row - AboveRow};
}

bool CTRAXO_3::IsUnitInTable(int unit) const {
  return unit >= 0 && unit < TableRows(TRX_NSLAY);
}

std::string CTRAXO_3::GetCellText(int row, int column) {
  const RowRole role = RoleOf(row);
  if (role.kind != RowKind::Unit) {
    if (column != 5) return {};
    return CellText(role.kind == RowKind::Above ? TRX_CINFLBefore : TRX_CINFLAfter);
  }
  if (!IsUnitInTable(role.unit)) return {};
  const TransportUnit& unit = units[role.unit];
  switch (column) {
    case 1:
      // The value is hidden, not cleared; it shows again once dispersion is back on.
      return NoDispersion ? std::string() : CellText(unit.TRX_ALONG);
    case 2:
      return NoDispersion ? std::string() : CellText(unit.TRX_ATRANH);
    case 3:
      return NoDispersion ? std::string() : CellText(unit.TRX_ATRANV);
    case 4:
      return CellText(unit.TRX_RF);
    case 5:
      // With a subgrid covering the grid in plan, a unit's stored boundary value stays in the
      // table but isn't shown.
      return PartialSubgrid ? CellText(unit.TRX_CINFL) : std::string();
    default:
      return {};
  }
}

qevtk::ReportList* CTRAXO_3::GetListControl() {
  return Window() ? Window()->FindList(kList) : nullptr;
}

void CTRAXO_3::OnRowSelected(int row) {
  const RowRole role = RoleOf(row);
  const bool unitRow = role.kind == RowKind::Unit && IsUnitInTable(role.unit);
  // The empty row loads nothing: the fields keep the values and the enabling of the row selected
  // before.
  if (IsDataRow(row)) {
    if (role.kind == RowKind::Above) CINFL = TRX_CINFLBefore;
    if (role.kind == RowKind::Below) CINFL = TRX_CINFLAfter;
    if (unitRow) {
      const TransportUnit& unit = units[role.unit];
      ALONG = unit.TRX_ALONG;
      ATRANH = unit.TRX_ATRANH;
      ATRANV = unit.TRX_ATRANV;
      RF = unit.TRX_RF;
      CINFL = unit.TRX_CINFL;
    }
    for (int id : {kAlong, kAtranh, kAtranv}) EnableField(*this, id, unitRow && !NoDispersion);
    EnableField(*this, kRf, unitRow);
    EnableField(*this, kCinfl, PartialSubgrid || role.kind != RowKind::Unit);
    UpdateData(false);
  }
  // Stays enabled on the empty row when that row stands for the unit below; otherwise the empty
  // row has nothing to modify.
  EnableControl(kModify, role.kind != RowKind::Unit || unitRow);
}

void CTRAXO_3::OnClicked(int id) {
  if (id != kModify) return;
  // Typed text has to reach the members before Modify copies them.
  UpdateData(true);
  Modify();
  UpdateData(false);
}

void CTRAXO_3::Modify() {
  const int row = SelectedRow();
  if (row < 0) return;
  const RowRole role = RoleOf(row);
  if (role.kind == RowKind::Above) TRX_CINFLBefore = CINFL;
  if (role.kind == RowKind::Below) TRX_CINFLAfter = CINFL;
  if (role.kind == RowKind::Unit) {
    if (!IsUnitInTable(role.unit)) return;
    // All five values are written, disabled fields included. Those still hold what OnRowSelected
    // loaded, so changing the retardation with dispersion off keeps the unit's dispersivities.
    units[role.unit] = {ALONG, ATRANH, ATRANV, RF, CINFL};
  }
  FillList(row);
}

}  // namespace qev

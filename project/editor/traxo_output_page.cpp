#include "project/editor/traxo_output_page.h"

#include <algorithm>

#include "contract/registration.h"
#include "framework/host_services.h"
#include "project/editor/cell_text.h"
#include "project/editor/field_enabling.h"
#include "project/editor/labelled_field.h"
#include "project/editor/layers_page.h"
#include "project/editor/list_items.h"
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

const char* const kFileFormItems[] = {"None", "ASCII", "BINARY", "Both"};
const char* const kParticleMoveTimes[] = {"End of every stress period (0)",
                                          "End of every flow time step (1)",
                                          "End of simulation (2)", "Every Nth particle move (3)"};
const char* const kVelocityTimes[] = {"End of every stress period (0)", "End of simulation (1)",
                                      "Every Nth flow time step (2)"};
const char* const kDispersionTimes[] = {"End of every stress period (0)", "End of simulation (1)",
                                        "None (2)", "Every Nth flow time step (3)"};

// The time choice that shows the row's N field.
constexpr int kConcentrationEveryNth = 3;
constexpr int kVelocityEveryNth = 2;
constexpr int kDispersionEveryNth = 3;
constexpr int kParticleEveryNth = 3;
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

const TransportUnit kNewUnit{0.0, 0.0, 0.0, 1.0, 0.0};

std::int32_t EvaluateCount(std::int32_t host, std::int32_t layer, const char* expression) {
  std::int32_t value = 0;
  if (!HostServices().EvaluateExpression(host, layer, IntegerValue, expression, &value)) return 0;
  return value;
}

void AddOutputRow(qevtk::FormTemplate& form, int labelId, const char* label, int formId,
                  const char* formName, int timeId, const char* timeName,
                  std::vector<std::string> times, int nId, const char* nName) {
  form.Label(labelId, label);
  if (formId) form.DropDown(formId, formName, label, ListItems(kFileFormItems)).LabelledBy(labelId);
  auto& time = form.DropDown(timeId, timeName, formId ? "" : label, std::move(times));
  if (!formId) time.LabelledBy(labelId);
  AddLabelledEdit(form, nId, nName, "N=", nullptr).DigitsOnly();
}

}  // namespace

CTRAXO_3::CTRAXO_3() : CPropertyPageWithList(kTransportOutputPageCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(0, "TRAXO");
  form.Group(0, "TRAXO output options:");
  AddOutputRow(form, kConcentrationLabel, "Concentration:", kCncOpt, "TRX_CNC_OPT", kNpntcl,
               "TRX_NPNTCL", ListItems(kParticleMoveTimes), kNpntcln, "TRX_NPNTCLN");
  AddOutputRow(form, kVelocityLabel, "Velocity:", kVelOpt, "TRX_VEL_OPT", kNpntvl, "TRX_NPNTVL",
               ListItems(kVelocityTimes), kNpntvln, "TRX_NPNTVLN");
  AddOutputRow(form, kDispersionLabel, "Dispersion eq. coefficients:", 0, nullptr, kNpntdl,
               "TRX_NPNTDL", ListItems(kDispersionTimes), kNpntdln, "TRX_NPNTDLN");
  AddOutputRow(form, kParticleLabel, "Particle locations:", kPrtOpt, "TRX_PRT_OPT", kNpntpl,
               "TRX_NPNTPL", ListItems(kParticleMoveTimes), kNpntpln, "TRX_NPNTPLN");
  AddLabelledEdit(form, kNslay, "TRX_NSLAY", "Number of Geologic Units for transport :", "(NSLAY)")
      .DigitsOnly()
      .ReadOnly();
  form.List(kList, "", "");
  AddLabelledEdit(form, kAlong, "TRX_ALONG", "Longitudinal     dispersivity:", "(ALONG)");
  form.Label(0, "(L)");
  AddLabelledEdit(form, kAtranh, "TRX_ATRANH", "Transv. Hor.    dispersivity:", "(ATRANH)");
  form.Label(0, "(L)");
  AddLabelledEdit(form, kAtranv, "TRX_ATRANV", "Transv. Vert.    dispersivity:", "(ATRANV)");
  form.Label(0, "(L)");
  AddLabelledEdit(form, kRf, "TRX_RF", "Retardation:", "(RF)");
  AddLabelledEdit(form, kCinfl, "TRX_CINFL", "C` boundary:", "(CINFL)");
  form.Button(kModify, "", kModifyCaption);
}

void CTRAXO_3::LoadFromRecord(const ProjectRecord& record) {
  TRX_CNC_OPT = record.TRX_CNC_OPT;
  TRX_NPNTCL = record.TRX_NPNTCL;
  TRX_NPNTCLN = record.TRX_NPNTCLN;
  TRX_VEL_OPT = record.TRX_VEL_OPT;
  TRX_NPNTVL = record.TRX_NPNTVL;
  TRX_NPNTVLN = record.TRX_NPNTVLN;
  TRX_NPNTDL = record.TRX_NPNTDL;
  TRX_NPNTDLN = record.TRX_NPNTDLN;
  TRX_PRT_OPT = record.TRX_PRT_OPT;
  TRX_NPNTPL = record.TRX_NPNTPL;
  TRX_NPNTPLN = record.TRX_NPNTPLN;
  TRX_NSLAY = record.TRX_NSLAY;
  TRX_CINFLBefore = record.TRX_CINFLBefore;
  TRX_CINFLAfter = record.TRX_CINFLAfter;
  std::copy_n(record.TransportUnits.begin(), TableRows(TRX_NSLAY), units.begin());
}

void CTRAXO_3::StoreToRecord(ProjectRecord& record) const {
  record.TRX_CNC_OPT = TRX_CNC_OPT;
  record.TRX_NPNTCL = TRX_NPNTCL;
  record.TRX_NPNTCLN = TRX_NPNTCLN;
  record.TRX_VEL_OPT = TRX_VEL_OPT;
  record.TRX_NPNTVL = TRX_NPNTVL;
  record.TRX_NPNTVLN = TRX_NPNTVLN;
  record.TRX_NPNTDL = TRX_NPNTDL;
  record.TRX_NPNTDLN = TRX_NPNTDLN;
  record.TRX_PRT_OPT = TRX_PRT_OPT;
  record.TRX_NPNTPL = TRX_NPNTPL;
  record.TRX_NPNTPLN = TRX_NPNTPLN;
  record.TRX_NSLAY = TRX_NSLAY;
  record.TRX_CINFLBefore = TRX_CINFLBefore;
  record.TRX_CINFLAfter = TRX_CINFLAfter;
  std::copy_n(units.begin(), TableRows(TRX_NSLAY), record.TransportUnits.begin());
}

void CTRAXO_3::DoDataExchange(qevtk::DataExchange& dx) {
  using qevtk::ExchangeListIndex;
  using qevtk::ExchangeText;
  ExchangeText(dx, kAlong, ALONG);
  ExchangeText(dx, kAtranh, ATRANH);
  ExchangeText(dx, kAtranv, ATRANV);
  ExchangeText(dx, kCinfl, CINFL);
  ExchangeListIndex(dx, kCncOpt, TRX_CNC_OPT);
  ExchangeListIndex(dx, kNpntcl, TRX_NPNTCL);
  ExchangeText(dx, kNpntcln, TRX_NPNTCLN);
  ExchangeListIndex(dx, kNpntdl, TRX_NPNTDL);
  ExchangeText(dx, kNpntdln, TRX_NPNTDLN);
  ExchangeListIndex(dx, kNpntpl, TRX_NPNTPL);
  ExchangeText(dx, kNpntpln, TRX_NPNTPLN);
  ExchangeListIndex(dx, kNpntvl, TRX_NPNTVL);
  ExchangeText(dx, kNpntvln, TRX_NPNTVLN);
  ExchangeListIndex(dx, kPrtOpt, TRX_PRT_OPT);
  ExchangeListIndex(dx, kVelOpt, TRX_VEL_OPT);
  ExchangeText(dx, kRf, RF);
  ExchangeText(dx, kNslay, TRX_NSLAY);
}

// By what the lists show, so that a choice takes effect at once.
void CTRAXO_3::EnableOutputRows() {
  auto shows = [this](int id) {
    const qevtk::Control* list = GetControl(id);
    return list ? list->CurSel() : -1;
  };
  const bool particles = shows(kPrtOpt) != kNoFile;
  EnableControl(kNpntpl, particles);
  EnableField(*this, kNpntcln, shows(kNpntcl) == kConcentrationEveryNth);
  EnableField(*this, kNpntdln, shows(kNpntdl) == kDispersionEveryNth);
  EnableField(*this, kNpntvln, shows(kNpntvl) == kVelocityEveryNth);
  EnableField(*this, kNpntpln, particles && shows(kNpntpl) == kParticleEveryNth);
}

void CTRAXO_3::OnSelectionChanged(int id) {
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
  EnableOutputRows();
  ReadSubgrid();
  return CPropertyPageWithList::OnSetActive();
}

// The unit count of the Geology page and the subgrid of the Transport Subgrid
// page as they were last left, and the host's grid.
void CTRAXO_3::ReadSubgrid() {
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
  const std::int32_t last = lastUnit_ >= 0 ? lastUnit_ : geologyUnits_;

  const std::int32_t host = sheet ? sheet->GetHost() : 0;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  if (const std::int32_t grid = HostServices().FindLayer(host, kGridLayerName)) {
    rows = EvaluateCount(host, grid, kNumRows);
    columns = EvaluateCount(host, grid, kNumColumns);
  }
  const std::int32_t lastRow = s.TRX_ISROW2 == -1 ? rows : s.TRX_ISROW2;
  const std::int32_t lastColumn = s.TRX_ISCOL2 == -1 ? columns : s.TRX_ISCOL2;

  // A subgrid far beyond the units, or starting above the first, still fits
  // the table.
  const long long wanted = static_cast<long long>(last) - firstUnit_ + 1;
  const std::int32_t n = static_cast<std::int32_t>(std::min<long long>(wanted, MaxTableEntries));
  if (n > TRX_NSLAY) {
    std::fill(units.begin() + TableRows(TRX_NSLAY), units.begin() + TableRows(n), kNewUnit);
    TRX_NSLAY = n;
  }

  AboveRow = firstUnit_ > 1 && geologyUnits_ > 1 && firstUnit_ <= geologyUnits_;
  BelowRow = last < geologyUnits_;
  PartialSubgrid = s.TRX_ISROW1 > 1 || lastRow < rows || s.TRX_ISCOL1 > 1 || lastColumn < columns;
  NoDispersion = s.TRX_NODISP != 0;
}

ListColumnInfo CTRAXO_3::GetColumnInfo() {
  const std::int32_t last =
      lastUnit_ >= 0 && lastUnit_ <= geologyUnits_ ? lastUnit_ : geologyUnits_;
  const long long shown = static_cast<long long>(last) - firstUnit_ + 1;
  TRX_NSLAY = static_cast<std::int32_t>(std::min<long long>(shown, geologyUnits_));
  ListColumnInfo info = kColumns;
  info.FirstRowNumber = firstUnit_;
  info.rowCount = AboveRow + BelowRow + TableRows(TRX_NSLAY);
  return info;
}

CTRAXO_3::RowRole CTRAXO_3::RoleOf(int row) {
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
      return NoDispersion ? std::string() : CellText(unit.TRX_ALONG);
    case 2:
      return NoDispersion ? std::string() : CellText(unit.TRX_ATRANH);
    case 3:
      return NoDispersion ? std::string() : CellText(unit.TRX_ATRANV);
    case 4:
      return CellText(unit.TRX_RF);
    case 5:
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
  EnableControl(kModify, role.kind != RowKind::Unit || unitRow);
}

void CTRAXO_3::OnClicked(int id) {
  if (id != kModify) return;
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
    units[role.unit] = {ALONG, ATRANH, ATRANV, RF, CINFL};
  }
  FillList(row);
}

}  // namespace qev

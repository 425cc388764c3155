/*
 * Turns a template skeleton into export text by putting record values in place of markers.
 * ReplaceMarkers walks kExportMarkers, has MarkerValue format each marker that occurs, and keeps
 * the text as pieces so that inserted values stay apart from text still to be searched. The type
 * of member pointer in a table entry selects the format, and integers also go through the entry's
 * rule. The grid size is fetched during the walk, so entries that need it must not come before the
 * first subgrid marker. FlattenedFieldsAlert makes a message of the names that ReplaceMarkers
 * returns.
 */
#include "project/export/export_markers.h"

#include <cstdio>

#include "project/export/template_literal.h"

namespace qev {
namespace {

// Both texts end in a blank because the field names are appended directly.
constexpr char kFlattenedFieldAlert[] =
    "Line ends and NUL characters were exported as blanks in the project's text field ";
constexpr char kFlattenedFieldsAlert[] =
    "Line ends and NUL characters were exported as blanks in the project's text fields ";

}  // namespace

// The order is part of the export: see the header.
const std::array<ExportMarker, kExportMarkerCount> kExportMarkers = {{
    {"@FileName@", &ProjectRecord::FileName},
    {"@RunAQUINOX@", {}, MarkerRule::RunAquinox},
    {"@PRNAME@", &ProjectRecord::PRNAME},
    {"@PRDATE@", &ProjectRecord::PRDATE},
    {"@PRDESC@", &ProjectRecord::PRDESC},
    {"@RunTraxo@", &ProjectRecord::RunTraxo},
    {"@ExportBAS@", &ProjectRecord::ExportBAS},
    {"@ExportOC@", &ProjectRecord::ExportOC},
    {"@ExportBCF@", &ProjectRecord::ExportBCF},
    {"@ExportRCH@", &ProjectRecord::ExportRCH},
    {"@ExportRIV@", &ProjectRecord::ExportRIV},
    {"@ExportWEL@", &ProjectRecord::ExportWEL},
    {"@ExportDRN@", &ProjectRecord::ExportDRN},
    {"@ExportGHB@", &ProjectRecord::ExportGHB},
    {"@ExportEVT@", &ProjectRecord::ExportEVT},
    {"@ExportSOL@", &ProjectRecord::ExportSOL},
    {"@RCH@", &ProjectRecord::RCH},
    {"@RIV@", &ProjectRecord::RIV},
    {"@WEL@", &ProjectRecord::WEL},
    {"@DRN@", &ProjectRecord::DRN},
    {"@GHB@", &ProjectRecord::GHB},
    {"@EVT@", &ProjectRecord::EVT},
    {"@Solver@", &ProjectRecord::Solver, MarkerRule::SolverNumber},
    {"@ExportTRANS@", &ProjectRecord::ExportTRANS},
    {"@ExportOBS@", &ProjectRecord::ExportOBS},
    {"@TransportFlag@", &ProjectRecord::TransportFlag},
    {"@Transport@", &ProjectRecord::Transport, MarkerRule::TransportNumber},
    {"@HDFLAG@", &ProjectRecord::HDFLAG},
    {"@DNFLAG@", &ProjectRecord::DNFLAG},
    {"@IRIVCB@", &ProjectRecord::IRIVCB},
    {"@IRCHCB@", &ProjectRecord::IRCHCB},
    {"@IWELCB@", &ProjectRecord::IWELCB},
    {"@IDRNCB@", &ProjectRecord::IDRNCB},
    {"@IEVTCB@", &ProjectRecord::IEVTCB},
    {"@IGHBCB@", &ProjectRecord::IGHBCB},
    {"@CBFILE@", &ProjectRecord::CBFILE},
    {"@HEADING1@", &ProjectRecord::HEADING1},
    {"@HEADING2@", &ProjectRecord::HEADING2},
    {"@ITMUNI@", &ProjectRecord::ITMUNI},
    {"@OPTION@", &ProjectRecord::OPTION},
    {"@IAPART@", &ProjectRecord::IAPART},
    {"@ISTRT@", &ProjectRecord::ISTRT},
    {"@HNOFLO@", &ProjectRecord::HNOFLO},
    {"@COMPACTBUD@", &ProjectRecord::COMPACTBUD},
    {"@HDLIST@", &ProjectRecord::HDLIST},
    {"@DNLIST@", &ProjectRecord::DNLIST},
    {"@BUDGETLIST@", &ProjectRecord::BUDGETLIST},
    {"@HDEXP@", &ProjectRecord::HDEXP},
    {"@DNEXP@", &ProjectRecord::DNEXP},
    {"@FLOWEXP@", &ProjectRecord::FLOWEXP},
    {"@ISS@", &ProjectRecord::ISS},
    {"@IBCFCB@", &ProjectRecord::IBCFCB},
    {"@HDRY@", &ProjectRecord::HDRY},
    {"@IWDFLG@", &ProjectRecord::IWDFLG},
    {"@WETFCT@", &ProjectRecord::WETFCT},
    {"@IWETIT@", &ProjectRecord::IWETIT},
    {"@IHDWET@", &ProjectRecord::IHDWET},
    {"@NRCHOP@", &ProjectRecord::NRCHOP},
    {"@STDYRCH@", &ProjectRecord::STDYRCH},
    {"@STDYRIV@", &ProjectRecord::STDYRIV},
    {"@STDYWEL@", &ProjectRecord::STDYWEL},
    {"@STDYDRN@", &ProjectRecord::STDYDRN},
    {"@STDYEVT@", &ProjectRecord::STDYEVT},
    {"@NEVTOP@", &ProjectRecord::NEVTOP},
    {"@STDYGHB@", &ProjectRecord::STDYGHB},
    {"@SOR_MXITER@", &ProjectRecord::SOR_MXITER},
    {"@SOR_ACCL@", &ProjectRecord::SOR_ACCL},
    {"@SOR_HCLOSE@", &ProjectRecord::SOR_HCLOSE},
    {"@SOR_IPRSOR@", &ProjectRecord::SOR_IPRSOR},
    {"@SIP_MXITER@", &ProjectRecord::SIP_MXITER},
    {"@SIP_NPARM@", &ProjectRecord::SIP_NPARM},
    {"@SIP_ACCL@", &ProjectRecord::SIP_ACCL},
    {"@SIP_HCLOSE@", &ProjectRecord::SIP_HCLOSE},
    {"@SIP_IPCALC@", &ProjectRecord::SIP_IPCALC},
    {"@SIP_WSEED@", &ProjectRecord::SIP_WSEED},
    {"@SIP_IPRSIP@", &ProjectRecord::SIP_IPRSIP},
    {"@PCG_MXITER@", &ProjectRecord::PCG_MXITER},
    {"@PCG_ITER1@", &ProjectRecord::PCG_ITER1},
    {"@PCG_NPCOND@", &ProjectRecord::PCG_NPCOND},
    {"@PCG_HCLOSE@", &ProjectRecord::PCG_HCLOSE},
    {"@PCG_RCLOSE@", &ProjectRecord::PCG_RCLOSE},
    {"@PCG_RELAX@", &ProjectRecord::PCG_RELAX},
    {"@PCG_NBPOL@", &ProjectRecord::PCG_NBPOL},
    {"@PCG_IPRPCG@", &ProjectRecord::PCG_IPRPCG},
    {"@PCG_MUTPCG@", &ProjectRecord::PCG_MUTPCG},
    {"@PCG_IPCGCD@", &ProjectRecord::PCG_IPCGCD},
    {"@DE4_ITMX@", &ProjectRecord::DE4_ITMX},
    {"@DE4_MXUP@", &ProjectRecord::DE4_MXUP},
    {"@DE4_MXLOW@", &ProjectRecord::DE4_MXLOW},
    {"@DE4_MXBW@", &ProjectRecord::DE4_MXBW},
    {"@DE4_IFREQ@", &ProjectRecord::DE4_IFREQ},
    {"@DE4_MUTD4@", &ProjectRecord::DE4_MUTD4},
    {"@DE4_ACCL@", &ProjectRecord::DE4_ACCL},
    {"@DE4_HCLOSE@", &ProjectRecord::DE4_HCLOSE},
    {"@DE4_IPRD4@", &ProjectRecord::DE4_IPRD4},
    {"@TRX_ISLAY1@", &ProjectRecord::TRX_ISLAY1},
    {"@TRX_ISLAY2@", &ProjectRecord::TRX_ISLAY2, MarkerRule::LastSubgridUnit},
    {"@TRX_ISROW1@", &ProjectRecord::TRX_ISROW1},
    {"@TRX_ISROW2@", &ProjectRecord::TRX_ISROW2, MarkerRule::LastSubgridRow},
    {"@TRX_ISCOL1@", &ProjectRecord::TRX_ISCOL1},
    {"@TRX_ISCOL2@", &ProjectRecord::TRX_ISCOL2, MarkerRule::LastSubgridColumn},
    {"@TRX_NODISP@", &ProjectRecord::TRX_NODISP},
    {"@TRX_DECAY@", &ProjectRecord::TRX_DECAY},
    {"@TRX_DIFFUS@", &ProjectRecord::TRX_DIFFUS},
    {"@TRX_INTRPL@", &ProjectRecord::TRX_INTRPL},
    {"@TRX_CNOFLO@", &ProjectRecord::TRX_CNOFLO},
    {"@TRX_INCRCH@", &ProjectRecord::TRX_INCRCH},
    {"@TRX_IOBSFL@", &ProjectRecord::TRX_IOBSFL},
    {"@TRX_NPMAX@", &ProjectRecord::TRX_NPMAX},
    {"@TRX_CELDIS@", &ProjectRecord::TRX_CELDIS},
    {"@TRX_FZERO@", &ProjectRecord::TRX_FZERO},
    {"@TRX_NPCUST@", &ProjectRecord::TRX_NPCUST},
    {"@TRX_NPTPND@", &ProjectRecord::TRX_NPTPND},
    {"@TRX_CNC_OPT@", &ProjectRecord::TRX_CNC_OPT},
    {"@TRX_NPNTCL@", &ProjectRecord::TRX_NPNTCL},
    {"@TRX_NPNTCLN@", &ProjectRecord::TRX_NPNTCLN},
    {"@TRX_VEL_OPT@", &ProjectRecord::TRX_VEL_OPT},
    {"@TRX_NPNTVL@", &ProjectRecord::TRX_NPNTVL},
    {"@TRX_NPNTVLN@", &ProjectRecord::TRX_NPNTVLN},
    {"@TRX_NPNTDL@", &ProjectRecord::TRX_NPNTDL},
    {"@TRX_NPNTDLN@", &ProjectRecord::TRX_NPNTDLN},
    {"@TRX_PRT_OPT@", &ProjectRecord::TRX_PRT_OPT},
    {"@TRX_NPNTPL@", &ProjectRecord::TRX_NPNTPL},
    {"@TRX_NPNTPLN@", &ProjectRecord::TRX_NPNTPLN},
    {"@TRX_NSLAY@", &ProjectRecord::TRX_NSLAY},
    {"@TRX_CINFLBefore@", &ProjectRecord::TRX_CINFLBefore},
    {"@TRX_CINFLAfter@", &ProjectRecord::TRX_CINFLAfter},
    {"@TRX_EPSSLV@", &ProjectRecord::TRX_EPSSLV},
    {"@TRX_FDTMTH@", &ProjectRecord::TRX_FDTMTH},
    {"@TRX_IDIREC@", &ProjectRecord::TRX_IDIREC},
    {"@TRX_MAXIT@", &ProjectRecord::TRX_MAXIT},
    {"@TRX_NCXIT@", &ProjectRecord::TRX_NCXIT},
}};

namespace {

// Where the grid's size is asked for: it serves the subgrid markers from here on.
constexpr std::string_view kFirstSubgridMarker = "@TRX_ISLAY1@";

// The longest result, "-2147483648", takes 11 characters and the NUL, so 16 bytes are enough.
std::string IntegerText(int32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%ld", static_cast<long>(value));
  return buffer;
}

std::string RealText(double value) {
  // %lg never needs more than a sign, six digits, a point and an exponent.
  char buffer[32];
  // Keeps six significant digits, so 1234567.0 comes out as 1.23457e+06. The decimal point follows
  // the C locale.
  std::snprintf(buffer, sizeof buffer, "%lg", value);
  return buffer;
}

// With a count of 40, both -1 and 41 give 40, while 20 stays 20. Zero and negatives other than -1
// pass through when the count is not negative. A count of 0 turns every positive value into 0.
int32_t LastOf(int32_t value, int32_t count) {
  return value == -1 || value > count ? count : value;
}

int32_t IntegerValue(const ExportMarker& marker, const ProjectRecord& record, int32_t runChoice,
                     GridSize grid) {
  // Must come before the std::get below: this entry has no field, and std::get would throw
  // std::bad_variant_access on its monostate.
  if (marker.rule == MarkerRule::RunAquinox) return runChoice == 0 ? 1 : 0;
  const int32_t value = record.*std::get<int32_t ProjectRecord::*>(marker.field);
  switch (marker.rule) {
    case MarkerRule::Field:
    // Already answered above; listed so that the switch names every rule.
    case MarkerRule::RunAquinox:
      return value;
    // Widened so that no stored value can overflow; the result wraps as the
    // models' 32-bit integers would.
    case MarkerRule::SolverNumber:
      // Moves the record's codes round by one place: 0 gives 1 % 4 + 1 = 2, and 3 gives 4 % 4 + 1
      // = 1. A code past 3 starts again, so 4 gives 2 like 0.
      return static_cast<int32_t>((int64_t{value} + 1) % 4 + 1);
    case MarkerRule::TransportNumber:
      return static_cast<int32_t>(int64_t{value} + 1);
    case MarkerRule::LastSubgridUnit:
      // The last unit comes from the record, not from the grid, so this works without a count. A
      // value above NLAY is passed on uncut, unlike rows and columns.
      return value == -1 ? record.NLAY : value;
    case MarkerRule::LastSubgridRow:
      return LastOf(value, grid.rows);
    case MarkerRule::LastSubgridColumn:
      return LastOf(value, grid.columns);
  }
  // Reached only if rule holds a number that is none of the enumerators; the field then goes out
  // as stored.
  return value;
}

}  // namespace

std::string MarkerValue(const ExportMarker& marker, const ProjectRecord& record, int32_t runChoice,
                        GridSize grid) {
  // Flattening comes before escaping, so that a line end at the start of a text first becomes a
  // blank and is then escaped as {%20} like any other leading blank.
  if (const auto* text = std::get_if<std::string ProjectRecord::*>(&marker.field))
    return TemplateLiteral(SingleLineText(record.**text));
  if (const auto* real = std::get_if<double ProjectRecord::*>(&marker.field))
    return RealText(record.**real);
  // Takes the int32_t fields and also the entry without a field, which IntegerValue answers from
  // runChoice alone.
  return IntegerText(IntegerValue(marker, record, runChoice, grid));
}

// Replaces one character by one, so the length stays the same and CR LF becomes two blanks. The
// view carries its length, so a NUL inside the text does not cut it short.
std::string SingleLineText(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
  return line;
}

// `text` is both input and output: its content is moved out at the start and put back at the end,
// so an exception in between, from countGrid for instance, loses the template.
std::vector<std::string> ReplaceMarkers(std::string& text, const ProjectRecord& record,
                                        const MarkerInputs& inputs) {
  // The template as pieces of skeleton and inserted values: only skeleton
  // is searched, so no value can bring in a marker, its own or a later one.
  struct Piece {
    std::string text;
    bool value = false;
  };
  std::vector<Piece> pieces{{std::move(text), false}};
  // Looks at each piece by itself, so a marker cannot form across an inserted value from the
  // skeleton text on either side of it.
  auto holds = [&](std::string_view marker) {
    for (const Piece& piece : pieces)
      if (!piece.value && piece.text.find(marker) != std::string::npos) return true;
    return false;
  };
  // Stays 0 by 0 when countGrid is empty; positive row and column ends then come out as 0.
  GridSize grid;
  std::vector<std::string> flattened;
  // Table order decides when two markers share an "@". In "@RIV@RCH@" the entry for RCH comes
  // first and takes "@RCH@", which leaves "@RIV" as plain text.
  for (const ExportMarker& marker : kExportMarkers) {
    // Stands before the search for the marker, so the grid is counted even if the template has no
    // subgrid marker. The name must match a table entry exactly, or the count never happens.
    if (marker.marker == kFirstSubgridMarker && inputs.countGrid) grid = inputs.countGrid();
    const std::string_view name(marker.marker);
    // A marker that does not occur is skipped here, so its field is not reported as flattened
    // either.
    if (!holds(name)) continue;
    const std::string value = MarkerValue(marker, record, inputs.runChoice, grid);
    // Compares before escaping, so a text that only gained escapes is not reported. The substr
    // drops the "@" at both ends: "@PRNAME@" has 8 characters, and 6 from position 1 give
    // "PRNAME".
    if (const auto* field = std::get_if<std::string ProjectRecord::*>(&marker.field);
        field != nullptr && SingleLineText(record.**field) != record.**field)
      flattened.emplace_back(name.substr(1, name.size() - 2));
    std::vector<Piece> next;
    for (Piece& piece : pieces) {
      // Inserted values move on unsearched and keep their place among the pieces.
      if (piece.value) {
        next.push_back(std::move(piece));
        continue;
      }
      std::size_t from = 0;
      // For "@HDRY@" in "a@HDRY@b", found is 1, so "a" and the value are added and from becomes 7;
      // the next search finds nothing and "b" is left for the line after the loop.
      for (std::size_t found = piece.text.find(name); found != std::string::npos;
           found = piece.text.find(name, from)) {
        next.push_back({piece.text.substr(from, found - from), false});
        next.push_back({value, true});
        from = found + name.size();
      }
      // Adds the whole piece if the marker was not in it. If the marker ended the piece, from
      // equals its size and substr gives an empty string, not an exception.
      next.push_back({piece.text.substr(from), false});
    }
    pieces = std::move(next);
  }
  // The string was moved from above, so its content is unspecified until it is cleared.
  text.clear();
  for (const Piece& piece : pieces) text += piece.text;
  return flattened;
}

std::string FlattenedFieldsAlert(const std::vector<std::string>& fields) {
  std::string names;
  // The separator goes before each name but the first, as in "PRNAME, PRDESC".
  for (const std::string& field : fields) names += (names.empty() ? "" : ", ") + field;
  // An empty list also takes the plural wording, with no names after it.
  return std::string(fields.size() == 1 ? kFlattenedFieldAlert : kFlattenedFieldsAlert) + names;
}

}  // namespace qev

// The @MARKER@ placeholders of the template skeleton and how each gets its
// value from the record. Markers are replaced in table order, one at a time,
// in the skeleton's own text only: a value that holds a marker, its own or
// a later one, is inserted as it is.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "contract/project_record.h"

namespace qev {

// How a marker's value differs from the record field it names.
enum class MarkerRule : int32_t {
  Field,              // the field as it stands
  RunAquinox,         // 1 for "run the model", 0 for files only
  SolverNumber,       // the models' solver numbers: SOR 1, SIP 2, PCG 3, DE4 4
  TransportNumber,    // 0 none, 1 explicit, 2 implicit
  LastSubgridUnit,    // -1 stands for the last unit
  LastSubgridRow,     // -1, or a row past the grid, stands for the last row
  LastSubgridColumn,  // the same for columns
};

using RecordField = std::variant<std::monostate, int32_t ProjectRecord::*, double ProjectRecord::*,
                                 std::string ProjectRecord::*>;

struct ExportMarker {
  const char* marker;
  RecordField field;
  MarkerRule rule = MarkerRule::Field;
};

inline constexpr std::size_t kExportMarkerCount = 132;
extern const std::array<ExportMarker, kExportMarkerCount> kExportMarkers;

// The grid's size as the host reports it; 0 where it could not tell.
struct GridSize {
  int32_t rows = 0;
  int32_t columns = 0;
};

// What the markers need beyond the record. `countGrid` is asked once, just
// before the first transport subgrid marker.
struct MarkerInputs {
  int32_t runChoice = 0;  // 0 run the model, 1 files only
  std::function<GridSize()> countGrid;
};

// The text a marker is replaced by: integers "%ld", reals "%lg", texts on
// one line (SingleLineText) and in the template language's literal form
// (TemplateLiteral), so the host writes them as they are.
std::string MarkerValue(const ExportMarker& marker, const ProjectRecord& record, int32_t runChoice,
                        GridSize grid);

// `text` with each line end (CR, LF) and NUL replaced by a blank: a text
// marker's value can then never start a template line of its own, so no
// stored text can add a directive (a Run: line above all).
std::string SingleLineText(std::string_view text);

// Replaces all markers of the table, in its order. Returns the names of the
// text fields ("PRNAME") that went in changed by SingleLineText.
std::vector<std::string> ReplaceMarkers(std::string& text, const ProjectRecord& record,
                                        const MarkerInputs& inputs);

// The alert of an export whose text fields had to be put on one line.
std::string FlattenedFieldsAlert(const std::vector<std::string>& fields);

}  // namespace qev

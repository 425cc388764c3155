// What both post-processors say and ask, word for word.
#pragma once

namespace qev::postproc {

inline constexpr char kGridLayerName[] = "AQUINOX FD Grid";
// The layer name is spelled out again inside this alert, so a change to kGridLayerName must be
// made here too.
inline constexpr char kNoGridLayerAlert[] = "Can't find \"AQUINOX FD Grid\" layer!";

inline constexpr char kChooseFilePrompt[] = "Please select input file:";
// The four-character file type "TEXT".
inline constexpr unsigned kTextFileType = ('T' << 24) | ('E' << 16) | ('X' << 8) | 'T';

inline constexpr char kDataSetsTitle[] = "Available Data";
inline constexpr char kDataSetsPrompt[] = "Please Select One or More Data Sets:";
inline constexpr char kVelocityTitle[] = "Available Velocity Data";
inline constexpr char kVelocityPrompt[] = "Please Select Pairs of Data Sets:";
inline constexpr char kOddVelocityAlert[] = "Inconsistent number of data sets selected!";

// Said before anything is made, so a listing of another grid never lands unnoticed.
inline constexpr char kSizeMismatchFormat[] =
    "The data sets have %ld rows and %ld columns, the grid %ld rows and %ld columns: they are "
    "laid from its first row and column.";
// The arguments must follow as long long, long, long, long long: values held, subgrid rows,
// subgrid columns and their product, e.g. 961 cells for 31 rows and 31 columns.
inline constexpr char kSubgridSizeMismatchFormat[] =
    "The data sets hold %lld values each, the transport subgrid has %ld rows and %ld columns "
    "(%lld cells): the listing is of another subgrid, and its values are read in subgrid order.";
inline constexpr char kNoDataSetsAlert[] = "The file holds no data sets that can be read!";

inline constexpr char kEmptyWindowAlert[] = "The data sets cover no cells of the grid!";

inline constexpr char kDataLayerAlert[] = "Problem creating new data layer!";
inline constexpr char kColumnsAlert[] = "There are not enough columns in the grid!";
inline constexpr char kRowsAlert[] = "There are not enough rows in the grid!";
inline constexpr char kMapsLayerAlert[] = "Problem creating new maps layer!";

inline constexpr char kColumnCountExpression[] = "NumColumns()";
inline constexpr char kRowCountExpression[] = "NumRows()";
// EvaluateWindowFrame fills %ld with a boundary index that starts one below the 1-based cell
// number, so a window from column 1 begins at NthColumnPos(0).
inline constexpr char kColumnPositionExpression[] = "NthColumnPos(%ld)";
inline constexpr char kRowPositionExpression[] = "NthRowPos(%ld)";
// An NA angle is turned into 0.0 inside the expression itself, so the caller gets a plain number
// in either case.
inline constexpr char kGridAngleExpression[] = "If(IsNA(GridAngle()), 0.0, GridAngle())";

// The nullptr ends the list, so that it can be walked without a count; a new choice goes before
// it.
inline constexpr const char* kChartChoices[] = {"Contour Map", "Color Map", "3D Surface",
                                                "Cross Section", nullptr};
inline constexpr char kChartChoiceTitle[] = "Chart Types";
inline constexpr char kChartChoicePrompt[] = "Please Select chart type:";

}  // namespace qev::postproc

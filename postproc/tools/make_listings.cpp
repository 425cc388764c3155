// Writes the example listings: heads and drawdowns of a steady cone around a
// pumping well, and a solute plume with its velocity field, all on a grid of
// 40 rows and 50 columns of 100 m cells.
//   make_listings OUTPUT_DIRECTORY
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "postproc/tools/listing_writer.h"

namespace {

using qev::listings::WriteValues;

constexpr int32_t kColumns = 50;
constexpr int32_t kRows = 40;
constexpr double kCellSize = 100.0;
constexpr double kWellX = 2550.0;  // centre of column 26
constexpr double kWellY = 1950.0;  // centre of row 20
constexpr int32_t kLayers = 3;
constexpr int32_t kStressPeriods = 2;
constexpr double kPeriodLength = 3650.0;
constexpr double kPumping[kStressPeriods] = {1000.0, 1500.0};  // m3/d
constexpr double kTransmissivity = 500.0;                      // m2/d
constexpr double kRadiusOfInfluence = 2000.0;
constexpr double kWellRadius = 50.0;
constexpr double kStartingHead = 100.0;
// Scales drawdown, and also concentration, by layer; the transport listings use only the first two
// entries.
constexpr double kLayerShare[kLayers] = {1.0, 0.85, 0.7};

// Takes a 0-based column and gives its centre: column 0 lies at 50, column 25 at 2550, which is
// kWellX.
double CellX(int32_t column) {
  return (column + 0.5) * kCellSize;
}
double CellY(int32_t row) {
  return (row + 0.5) * kCellSize;
}

// Thiem's steady drawdown, zero beyond the radius of influence.
double Drawdown(double x, double y, double pumping) {
  // In the well's own cell the distance is 0, which would divide by zero below. Held at 50, the
  // drawdown there for a pumping of 1000 is 0.3183 * ln(40), about 1.17.
  const double r = std::max(std::hypot(x - kWellX, y - kWellY), kWellRadius);
  // Past this radius the logarithm turns negative and would give a rise instead of a drawdown.
  if (r >= kRadiusOfInfluence) return 0.0;
  return pumping / (2.0 * M_PI * kTransmissivity) * std::log(kRadiusOfInfluence / r);
}

// Reports a failed open itself and returns null, so callers only have to return false. The
// directory must already exist, as fopen does not create it.
std::FILE* Create(const std::string& directory, const char* name) {
  const std::string path = directory + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::fprintf(stderr, "make_listings: cannot write %s\n", path.c_str());
  return file;
}

// The error flag has to be read before fclose, which ends the stream's life. fclose comes first in
// the return expression so that the file is closed even after an error, and its own result counts
// because it flushes the last buffered data.
bool Finish(std::FILE* file) {
  const bool ok = !std::ferror(file);
  return std::fclose(file) == 0 && ok;
}

// Writes one data set per stress period and layer, layers inner, six in all. The flag chooses
// between the drawdown itself and the head left after it.
bool WriteHeadListing(const std::string& directory, const char* name, const char* text,
                      bool drawdown) {
  std::FILE* file = Create(directory, name);
  if (!file) return false;
  std::vector<double> values(static_cast<std::size_t>(kColumns * kRows));
  for (int32_t sp = 0; sp < kStressPeriods; ++sp) {
    for (int32_t layer = 0; layer < kLayers; ++layer) {
      qev::headview::DataSetHeader header;
      std::snprintf(header.text, sizeof header.text, "%s", text);
      header.timeStep = 1;
      // Periods and layers count from 1 in the listing but from 0 in the arrays here.
      header.stressPeriod = sp + 1;
      header.layer = layer + 1;
      header.periodTime = kPeriodLength;
      // Time since the start, against the period's own length above: 3650 for the first period,
      // 7300 for the second.
      header.totalTime = kPeriodLength * (sp + 1);
      header.columnCount = kColumns;
      header.rowCount = kRows;
      for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
          const double s = kLayerShare[layer] * Drawdown(CellX(column), CellY(row), kPumping[sp]);
          // Columns run fastest, the order WriteValues expects: row 1, column 0 is element 50.
          // Without drawdown the heads are 100, 98 and 96 in the three layers.
          values[static_cast<std::size_t>(row * kColumns + column)] =
              drawdown ? s : kStartingHead - 2.0 * layer - s;
        }
      }
      qev::listings::WriteHeadHeader(file, header);
      WriteValues(file, values, kColumns);
    }
  }
  return Finish(file);
}

// The cells a transport listing covers: TRAXO writes its subgrid only.
struct Window {
  const char* suffix;                    // file name before ".CNA" / ".VLA"
  int32_t row1, row2, column1, column2;  // 1-based, inclusive
  // Both ends are included, hence the + 1: the SUBGRID window, 5 to 35 by 10 to 40, has 31 rows
  // and 31 columns, so 961 cells.
  int32_t columns() const { return column2 - column1 + 1; }
  std::size_t cells() const { return static_cast<std::size_t>((row2 - row1 + 1) * columns()); }
};
// The whole grid (a new project's subgrid), and the demo's subgrid.
constexpr Window kWindows[] = {{"PLUME", 1, kRows, 1, kColumns}, {"SUBGRID", 5, 35, 10, 40}};

// Fills `values` over the window, rows outer.
template <typename F>
void FillWindow(const Window& w, std::vector<double>& values, F value) {
  // Sizes the vector to exactly the cells the loops visit, so n cannot run past the end, and a
  // vector passed in again is reused.
  values.assign(w.cells(), 0.0);
  std::size_t n = 0;
  // The 1-based inclusive bounds become 0-based half-open ones: rows 5 to 35 run as 4 to 34. The
  // positions are therefore those of the full grid, and a subgrid's values match the same cells of
  // the whole.
  for (int32_t row = w.row1 - 1; row < w.row2; ++row)
    for (int32_t column = w.column1 - 1; column < w.column2; ++column)
      values[n++] = value(CellX(column), CellY(row));
}

// A plume from a line source west of the well, carried east and spread.
constexpr double kSourceX = 850.0;
constexpr double kSourceY = 1950.0;
constexpr double kSeepage = 0.5;  // m/d
constexpr double kLongitudinal = 20.0;
constexpr double kTransverse = 4.0;
constexpr double kTimes[] = {1000.0, 2500.0};
// Paired with kTimes by index, so both arrays need the same length.
constexpr int32_t kMoves[] = {40, 100};
constexpr double kDetectionLimit = 1e-6;

// A Gaussian whose centre moves east at kSeepage: x is 850 + 500 = 1350 at time 1000 and 2100 at
// time 2500. The peak falls as 1 / t, from about 0.0178 at time 1000. t must be above zero, since
// it is a divisor.
double Concentration(double x, double y, double t) {
  const double dl = kLongitudinal * kSeepage * t;
  const double dt = kTransverse * kSeepage * t;
  const double dx = x - kSourceX - kSeepage * t;
  const double dy = y - kSourceY;
  const double c = 1000.0 / (4.0 * M_PI * t * std::sqrt(kLongitudinal * kTransverse) * kSeepage) *
                   std::exp(-dx * dx / (4.0 * dl) - dy * dy / (4.0 * dt));
  // Cuts the endless tail of the exponential to exact zeros, so cells far from the plume hold no
  // tiny values.
  return c < kDetectionLimit ? 0.0 : c;
}

bool WriteConcentrationListing(const std::string& directory, const Window& window) {
  std::FILE* file = Create(directory, (std::string(window.suffix) + ".CNA").c_str());
  if (!file) return false;
  std::vector<double> values;
  // Times are the outer loop and layers the inner one, which gives four data sets per file.
  for (std::size_t k = 0; k < std::size(kTimes); ++k) {
    for (int32_t layer = 0; layer < 2; ++layer) {
      qev::concview::DataSetHeader header;
      std::snprintf(header.text, sizeof header.text, "CONCENTRATION");
      header.layer = layer + 1;
      header.M = kMoves[k];
      header.timeStep = 1;
      header.stressPeriod = 1;
      header.time = kTimes[k];
      // Captures by reference are enough here, as FillWindow calls the function only before it
      // returns.
      FillWindow(window, values, [&](double x, double y) {
        return kLayerShare[layer] * Concentration(x, y, kTimes[k]);
      });
      qev::listings::WriteConcentrationHeader(file, header);
      WriteValues(file, values, window.columns());
    }
  }
  return Finish(file);
}

// Regional flow to the east plus radial flow into the well. The model writes
// "COLUMN" components with the sign the reader turns back.
constexpr double kThickness = 20.0;
constexpr double kPorosity = 0.25;
constexpr const char* kDirections[] = {"COLUMN", "ROW", "LAYER"};

// Splits the flow into components by direction, indexed as in kDirections. The radial part is
// negative, meaning towards the well, and grows as 1 / r up to about 0.64 at kWellRadius.
double Velocity(int direction, double x, double y, int32_t layer) {
  const double dx = x - kWellX;
  const double dy = y - kWellY;
  // Keeps the divisions by r defined in the well's own cell, where dx and dy are 0 and the radial
  // components vanish.
  const double r = std::max(std::hypot(dx, dy), kWellRadius);
  const double radial = -kPumping[0] / (2.0 * M_PI * r * kThickness * kPorosity);
  switch (direction) {
    case 0:
      // Only this component is negated as a whole: far from the well, where the flow is eastward,
      // the file holds negative numbers.
      return -(kSeepage + radial * dx / r);
    case 1:
      return radial * dy / r;
    default:
      // radial is negative, so this comes out positive; it is strongest near the well and doubles
      // from the first layer to the second.
      return -1e-3 * (layer + 1) * radial;
  }
}

bool WriteVelocityListing(const std::string& directory, const Window& window) {
  std::FILE* file = Create(directory, (std::string(window.suffix) + ".VLA").c_str());
  if (!file) return false;
  std::vector<double> values;
  // The three directions of a layer follow one another before the next layer starts, six data sets
  // in all.
  for (int32_t layer = 0; layer < 2; ++layer) {
    for (int direction = 0; direction < 3; ++direction) {
      qev::concview::DataSetHeader header;
      std::snprintf(header.text, sizeof header.text, "%s", kDirections[direction]);
      header.layer = layer + 1;
      header.timeStep = 1;
      header.stressPeriod = 1;
      header.time = kPeriodLength;
      FillWindow(window, values,
                 [&](double x, double y) { return Velocity(direction, x, y, layer); });
      qev::listings::WriteVelocityHeader(file, header);
      WriteValues(file, values, window.columns());
    }
  }
  return Finish(file);
}

}  // namespace

// Exits with 2 for wrong usage, 1 when a file could not be written and 0 when all were.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_listings OUTPUT_DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  // The && chain stops at the first failure, so later listings are then not written, while files
  // already finished stay in place.
  bool ok = WriteHeadListing(directory, "WELL.FHD", "HEAD", false) &&
            WriteHeadListing(directory, "WELL.FDN", "DRAWDOWN", true);
  for (const Window& window : kWindows)
    ok = ok && WriteConcentrationListing(directory, window) &&
         WriteVelocityListing(directory, window);
  return ok ? 0 : 1;
}

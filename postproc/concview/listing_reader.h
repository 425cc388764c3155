// concview's reader of TRAXO concentration and velocity listings (*.CNA,
// *.VLA). Every data set holds the values of the grid window, so the value
// count comes from the grid, not from the header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "postproc/core/data_set_catalogue.h"
#include "postproc/core/grid_window.h"

namespace qev::concview {

using postproc::GridWindow;
using postproc::MakeGridWindow;

enum ListingKind : int32_t {
  Concentration = 0,
  Velocity = 1,
};

inline constexpr int32_t kUnknownKind = -1;

struct DataSetHeader {
  char text[15] = "          ";  // the kind word, or the velocity's direction word
  int32_t M = 0;
  int32_t stressPeriod = 0;
  int32_t timeStep = 0;
  int32_t layer = 0;
  double time = 0.0;
};

// True when all fields of the kind's header format convert.
bool ParseHeader(ListingKind kind, const char* line, DataSetHeader& header);

// The kind named by the first word of the first line, cut to four
// characters: "CONC" or "VEL."; kUnknownKind for anything else or a file
// that cannot be read. Shows nothing.
int32_t DetectKindOfFile(const char* path);

// The values of the file's first data set: numbers after its header up to
// the next one; -1 when the file has no data set of the kind.
int64_t FirstDataSetValueCount(const char* path, ListingKind kind);

class ListingReader {
 public:
  // As DetectKindOfFile, showing "Problem reading data file!" through the
  // host when the kind is unknown.
  static int32_t DetectKind(const char* path, int32_t host);

  // The window comes from the host's "AQUINOX FD Grid" layer.
  void ListDataSets(const char* path, int32_t host, ListingKind kind);
  void ListDataSets(const char* path, ListingKind kind, const GridWindow& window);

  int32_t Count() const { return catalogue_.Count(); }
  const DataSetCatalogue<DataSetHeader>& Catalogue() const { return catalogue_; }

  // Concentration: "Layer:%ld SP:%ld S:%ld M:%ld Type:%s"; Velocity:
  // "Layer:%ld SP:%ld S:%ld Direction:%s". Empty outside the catalogue.
  void DataSetName(int32_t i, char* name, std::size_t size, ListingKind kind) const;

  // Values of data set i of the file for the window, in node order; values of
  // a "COLUMN" velocity are negated. At most values.size() are stored and the
  // rest of the array holds 0.0. Returns the values extracted, or -1 when the
  // file or the data set is missing.
  int64_t ReadDataSet(const char* path, int32_t i, std::span<double> values, int32_t host,
                      ListingKind kind) const;
  int64_t ReadDataSet(const char* path, int32_t i, std::span<double> values, ListingKind kind,
                      const GridWindow& window) const;

 private:
  DataSetCatalogue<DataSetHeader> catalogue_;
};

}  // namespace qev::concview

// headview's reader of formatted head and drawdown listings (*.FHD, *.FDN):
// a catalogue of the data sets found by their header lines, and the values
// of one chosen data set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "postproc/core/data_set_catalogue.h"

namespace qev::headview {

inline constexpr std::size_t kDataSetNameSize = 100;

struct DataSetHeader {
  char text[19] = "          ";  // header field 5, at most 18 characters
  int32_t layer = 0;
  int32_t stressPeriod = 0;
  int32_t timeStep = 0;
  double periodTime = 0.0;
  double totalTime = 0.0;
  int32_t columnCount = 0;
  int32_t rowCount = 0;
};

// True when all eight header fields of `line` convert.
bool ParseHeader(const char* line, DataSetHeader& header);

class ListingReader {
 public:
  // Builds the catalogue of the file; empty when it cannot be opened.
  void ListDataSets(const char* path);

  int32_t Count() const { return catalogue_.Count(); }
  const DataSetCatalogue<DataSetHeader>& Catalogue() const { return catalogue_; }

  // "Layer:%ld SP:%ld S:%ld Type:%s" of entry i; an empty text for an index
  // outside the catalogue.
  void DataSetName(int32_t i, char* name, std::size_t size) const;

  // 0 for an index outside the catalogue.
  int32_t ColumnCount(int32_t i) const;
  int32_t RowCount(int32_t i) const;

  // Values of data set i of the file in node order (row outer, column inner),
  // at most values.size() of them; the rest of the array holds 0.0. Returns
  // the values extracted, or -1 when the file or the data set is missing.
  int64_t ReadDataSet(const char* path, int32_t i, std::span<double> values) const;

 private:
  DataSetCatalogue<DataSetHeader> catalogue_;
};

}  // namespace qev::headview

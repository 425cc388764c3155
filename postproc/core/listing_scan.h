// The scanning scheme both listing readers share: header lines found line by
// line, each followed by the values of its data set. A `Format` supplies
//   using Header = ...;                          a fresh header on construction
//   bool ParseHeader(const char* line, Header&)  true when all fields convert
//   int64_t ValueCount(const Header&)            values that follow the header
//   double ValueSign(const Header&)              1.0, or -1.0 to negate them
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "postproc/core/data_set_catalogue.h"
#include "postproc/core/listing_stream.h"

namespace qev {

// A data set counts only when the scan takes a further step after it, so one
// whose last value ends the file without a line end, or whose values are cut
// short by a failed extraction, stays out of the catalogue.
template <class Format>
void ScanCatalogue(const char* path, const Format& format,
                   DataSetCatalogue<typename Format::Header>& catalogue) {
  catalogue.Clear();
  ListingStream stream;
  if (!stream.Open(path)) return;
  char line[kLineBufferSize];
  int32_t found = 0;
  while (stream.Usable() && !stream.AtEnd()) {
    catalogue.SetCount(found);
    stream.ReadLine(line);
    typename Format::Header header;
    if (!format.ParseHeader(line, header)) continue;
    catalogue.Store(found, header);
    stream.ExtractValues(format.ValueCount(header), nullptr, 0, 1.0);
    if (found == INT32_MAX) break;
    ++found;
  }
}

// Fills `values` with data set `index` (from 0, file order). The array is
// cleared to 0.0 first, so elements the file does not supply hold 0.0.
// Returns the number of values extracted, or -1 when the file cannot be
// opened or has no data set `index`.
template <class Format>
int64_t ScanDataSet(const char* path, int32_t index, const Format& format,
                    std::span<double> values) {
  std::fill(values.begin(), values.end(), 0.0);
  ListingStream stream;
  if (index < 0 || !stream.Open(path)) return -1;
  char line[kLineBufferSize];
  int32_t k = 0;
  while (k <= index && stream.Usable() && !stream.AtEnd()) {
    stream.ReadLine(line);
    typename Format::Header header;
    if (!format.ParseHeader(line, header)) continue;
    const int64_t count = format.ValueCount(header);
    if (k == index) {
      return stream.ExtractValues(count, values.data(), static_cast<int64_t>(values.size()),
                                  format.ValueSign(header));
    }
    stream.ExtractValues(count, nullptr, 0, 1.0);
    ++k;
  }
  return -1;
}

// Rows × columns as a value count; a count field of zero or below gives none.
inline int64_t GridValueCount(int32_t columns, int32_t rows) {
  return columns > 0 && rows > 0 ? int64_t{columns} * rows : 0;
}

}  // namespace qev

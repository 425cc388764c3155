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
  catalogue.SetSource(path, stream.Stamp());
  char line[kLineBufferSize];
  int32_t found = 0;
  while (stream.Usable() && !stream.AtEnd()) {
    catalogue.SetCount(found);
    const int64_t lineStart = stream.Tell();
    stream.ReadLine(line);
    typename Format::Header header;
    if (!format.ParseHeader(line, header)) continue;
    const int64_t count = format.ValueCount(header);
    catalogue.Store(found, header, {lineStart, count});
    stream.ExtractValues(count, nullptr, 0, 1.0);
    if (found == INT32_MAX) break;
    ++found;
  }
}

// Data set `index` of the stream, from where it stands, into `values`.
template <class Format>
int64_t ReadDataSetFrom(ListingStream& stream, int32_t index, const Format& format,
                        std::span<double> values) {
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

// The data set whose header line starts where the stream stands, when its
// header still parses and asks for the value count the catalogue's scan took
// (concview's count comes from the grid window, not from the header); -1
// and nothing read otherwise.
template <class Format>
int64_t ReadPlacedDataSet(ListingStream& stream, const DataSetPlace& place, const Format& format,
                          std::span<double> values) {
  char line[kLineBufferSize];
  stream.ReadLine(line);
  typename Format::Header header;
  if (!format.ParseHeader(line, header) || format.ValueCount(header) != place.valueCount) return -1;
  return stream.ExtractValues(place.valueCount, values.data(), static_cast<int64_t>(values.size()),
                              format.ValueSign(header));
}

// Data set `index` of the file into `values`, from its place when the
// catalogue knows it for this unchanged file, else by a scan from the start.
template <class Format>
int64_t FindDataSet(const char* path, int32_t index, const Format& format, std::span<double> values,
                    const DataSetCatalogue<typename Format::Header>* catalogue) {
  ListingStream stream;
  if (index < 0 || !stream.Open(path)) return -1;
  if (catalogue != nullptr) {
    if (const DataSetPlace* place = catalogue->PlaceIn(path, stream.Stamp(), index)) {
      if (stream.Seek(place->offset)) {
        const int64_t read = ReadPlacedDataSet(stream, *place, format, values);
        if (read >= 0) return read;
      }
      if (!stream.Seek(0)) return -1;
    }
  }
  return ReadDataSetFrom(stream, index, format, values);
}

// Fills `values` with data set `index` (from 0, file order); elements the
// file does not supply hold 0.0. Returns the number of values extracted, or
// -1 when the file cannot be opened or has no data set `index`.
//
// When `catalogue` was built from this file and the file is unchanged since
// (size, modification time, identity), the scan starts at the data set's
// header line instead of at the start: the stream reads the same bytes from
// there in the same state, so the values are the same either way.
template <class Format>
int64_t ScanDataSet(const char* path, int32_t index, const Format& format, std::span<double> values,
                    const DataSetCatalogue<typename Format::Header>* catalogue = nullptr) {
  const int64_t read = FindDataSet(path, index, format, values, catalogue);
  // The values extracted are the first ones; only the rest is cleared.
  const std::size_t written =
      read > 0
          ? static_cast<std::size_t>(std::min<int64_t>(read, static_cast<int64_t>(values.size())))
          : 0;
  std::fill(values.begin() + static_cast<std::ptrdiff_t>(written), values.end(), 0.0);
  return read;
}

// Rows × columns as a value count; a count field of zero or below gives none.
inline int64_t GridValueCount(int32_t columns, int32_t rows) {
  return columns > 0 && rows > 0 ? int64_t{columns} * rows : 0;
}

}  // namespace qev

// headview's listing reader on any file: the catalogue, the names and the
// values of every data set, into arrays of the data set's size and smaller.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "postproc/headview/listing_reader.h"

namespace {

// Values are read into at most this many; a header may promise billions.
constexpr int64_t kMaxValues = 1 << 16;
// Each data set read scans the file anew; a few show every path.
constexpr int32_t kMaxDataSets = 8;

const qevfuzz::ScratchFolder& Folder() {
  static const qevfuzz::ScratchFolder folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = qevfuzz::AsText(data, size);
  const std::string path = Folder().Write("listing.fhd", text);

  // The header parser on the first line alone, as the scan hands it over.
  const std::string firstLine(text.substr(0, text.find('\n')));
  qev::headview::DataSetHeader header;
  (void)qev::headview::ParseHeader(firstLine.c_str(), header);
  qevfuzz::Check(std::memchr(header.text, '\0', sizeof header.text) != nullptr,
                 "a header text without its NUL");

  qev::headview::ListingReader reader;
  reader.ListDataSets(path.c_str());
  qevfuzz::Check(reader.Count() >= 0, "a negative data set count");
  std::vector<double> values;
  const int32_t count = std::min(reader.Count(), kMaxDataSets);
  for (int32_t i = -1; i <= count; ++i) {
    char name[qev::headview::kDataSetNameSize];
    reader.DataSetName(i, name, sizeof name);
    qevfuzz::Check(std::memchr(name, '\0', sizeof name) != nullptr, "a name without its NUL");
    const int64_t nodes =
        int64_t{std::max(reader.ColumnCount(i), 0)} * std::max(reader.RowCount(i), 0);
    // Room for the data set (up to a bound), then for one: the rest are dropped.
    for (const int64_t room : {std::min(nodes, kMaxValues), int64_t{1}}) {
      values.assign(static_cast<std::size_t>(room), -1.0);
      const int64_t read = reader.ReadDataSet(path.c_str(), i, values);
      // Beyond the catalogue the scan may still find a data set it left uncounted.
      const bool listed = reader.Catalogue().At(i) != nullptr;
      qevfuzz::Check(read >= -1 && (!listed || read <= nodes),
                     "more values than the header promised");
    }
  }
  return 0;
}

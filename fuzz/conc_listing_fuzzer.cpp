// concview's listing reader on any file: the kind, then the catalogue and
// the values of every data set for a small grid window, as either kind.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "postproc/concview/listing_reader.h"

namespace {

// Each data set read scans the file anew; a few show every path.
constexpr int32_t kMaxDataSets = 8;

const qevfuzz::ScratchFolder& Folder() {
  static const qevfuzz::ScratchFolder folder;
  return folder;
}

void ReadAs(const std::string& path, qev::concview::ListingKind kind,
            const qev::concview::GridWindow& window) {
  qev::concview::ListingReader reader;
  reader.ListDataSets(path.c_str(), kind, window);
  qevfuzz::Check(reader.Count() >= 0, "a negative data set count");
  std::vector<double> values;
  const int32_t count = std::min(reader.Count(), kMaxDataSets);
  for (int32_t i = -1; i <= count; ++i) {
    char name[100];
    reader.DataSetName(i, name, sizeof name, kind);
    qevfuzz::Check(std::memchr(name, '\0', sizeof name) != nullptr, "a name without its NUL");
    // Room for all the window's values, then for one: the rest are dropped.
    for (const int64_t room : {window.NodeCount(), int64_t{1}}) {
      values.assign(static_cast<std::size_t>(room), -1.0);
      const int64_t read = reader.ReadDataSet(path.c_str(), i, values, kind, window);
      qevfuzz::Check(read >= -1 && read <= window.NodeCount(), "more values than the window");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = qevfuzz::AsText(data, size);
  const std::string path = Folder().Write("listing.cna", text);

  const std::string firstLine(text.substr(0, text.find('\n')));
  for (const auto kind : {qev::concview::Concentration, qev::concview::Velocity}) {
    qev::concview::DataSetHeader header;
    (void)qev::concview::ParseHeader(kind, firstLine.c_str(), header);
    qevfuzz::Check(std::memchr(header.text, '\0', sizeof header.text) != nullptr,
                   "a header text without its NUL");
  }

  const int32_t kind = qev::concview::DetectKindOfFile(path.c_str());
  qevfuzz::Check(kind == qev::concview::kUnknownKind || kind == qev::concview::Concentration ||
                     kind == qev::concview::Velocity,
                 "an unknown kind number");
  // Columns 2..4 of 5 and rows 1..3 of 3.
  const qev::concview::GridWindow window = qev::concview::MakeGridWindow(5, 2, 4, 3, 1, -1);
  ReadAs(path, qev::concview::Concentration, window);
  ReadAs(path, qev::concview::Velocity, window);
  return 0;
}

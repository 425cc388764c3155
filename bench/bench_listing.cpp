/*
 * Writes made-up head data sets to a new temporary file, each a header followed by its grid of
 * values, and returns the path; the file is not deleted here.
 */
#include "bench/bench_listing.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "postproc/tools/listing_writer.h"

namespace qevbench {

std::string WriteListing(int dataSets, int grid) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/listing_bench_XXXXXX";
  // mkstemp replaces the X's inside path itself, so path afterwards names the real file.
  const int fd = mkstemp(path.data());
  if (fd < 0) return {};
  std::FILE* file = fdopen(fd, "wb");
  std::vector<double> values(static_cast<std::size_t>(grid) * grid);
  for (int d = 0; d < dataSets; ++d) {
    qev::headview::DataSetHeader header;
    std::snprintf(header.text, sizeof header.text, "HEAD");
    header.timeStep = 1;
    // Three layers per stress period: d = 4 gives period 2, layer 2 and total time 730.5.
    header.stressPeriod = d / 3 + 1;
    header.layer = d % 3 + 1;
    header.periodTime = 365.25;
    header.totalTime = 365.25 * (d / 3 + 1);
    header.columnCount = grid;
    header.rowCount = grid;
    for (int r = 0; r < grid; ++r) {
      for (int c = 0; c < grid; ++c) {
        const double x = c - grid / 2.0, y = r - grid / 2.0;
        // The noise, 0 to 0.999, depends only on row and column, so runs repeat exactly.
        values[static_cast<std::size_t>(r) * grid + c] = 100.0 - d -
                                                         3.0 * std::log1p(std::hypot(x, y)) +
                                                         1e-3 * ((r * 7919 + c * 104729) % 1000);
      }
    }
    qev::listings::WriteHeadHeader(file, header);
    qev::listings::WriteValues(file, values, grid);
  }
  std::fclose(file);
  return path;
}

}  // namespace qevbench

// Listing reader throughput: ListDataSets plus one ReadDataSet of the last
// data set over a generated ~200 MB head listing, side by side with the same
// two passes done with std::ifstream >> double and with the byte floor (read()
// into a 1 MiB buffer, counting line ends).
//   listing_bench [DATA_SETS [GRID_SIZE]]
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "postproc/headview/listing_reader.h"
#include "postproc/tools/listing_writer.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string WriteListing(int dataSets, int grid) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/listing_bench_XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return {};
  std::FILE* file = fdopen(fd, "wb");
  std::vector<double> values(static_cast<std::size_t>(grid) * grid);
  for (int d = 0; d < dataSets; ++d) {
    qev::headview::DataSetHeader header;
    std::snprintf(header.text, sizeof header.text, "HEAD");
    header.timeStep = 1;
    header.stressPeriod = d / 3 + 1;
    header.layer = d % 3 + 1;
    header.periodTime = 365.25;
    header.totalTime = 365.25 * (d / 3 + 1);
    header.columnCount = grid;
    header.rowCount = grid;
    for (int r = 0; r < grid; ++r) {
      for (int c = 0; c < grid; ++c) {
        const double x = c - grid / 2.0, y = r - grid / 2.0;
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

// The same two passes with formatted stream extraction.
struct IostreamResult {
  int count = 0;
  std::vector<double> values;
};

bool IostreamHeader(const char* line, long& columns, long& rows) {
  long step, period, layer;
  double periodTime, totalTime;
  char text[19];
  return std::sscanf(line, "%6ld %5ld %15lf %15lf %18s %5ld %5ld %5ld", &step, &period, &periodTime,
                     &totalTime, text, &columns, &rows, &layer) == 8;
}

IostreamResult IostreamPasses(const std::string& path) {
  IostreamResult result;
  char line[256];
  {
    std::ifstream in(path);
    int found = 0;
    while ((in.good() || in.eof()) && !in.eof()) {
      result.count = found;
      in.getline(line, 255);
      long columns = 0, rows = 0;
      if (!IostreamHeader(line, columns, rows)) continue;
      double v;
      for (long k = 0; k < columns * rows && in >> v; ++k) {
      }
      ++found;
    }
  }
  const int last = result.count - 1;
  std::ifstream in(path);
  for (int k = 0; k <= last && in.good();) {
    in.getline(line, 255);
    long columns = 0, rows = 0;
    if (!IostreamHeader(line, columns, rows)) continue;
    if (k == last) result.values.assign(static_cast<std::size_t>(columns * rows), 0.0);
    double v;
    for (long n = 0; n < columns * rows && in >> v; ++n) {
      if (k == last) result.values[static_cast<std::size_t>(n)] = v;
    }
    ++k;
  }
  return result;
}

long CountLineEnds(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  std::vector<char> buffer(std::size_t{1} << 20);
  long lines = 0;
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) {
    lines += std::count(buffer.data(), buffer.data() + n, '\n');
  }
  close(fd);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const int dataSets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 14;
  const int grid = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  auto start = Clock::now();
  const std::string path = WriteListing(dataSets, grid);
  if (path.empty()) {
    std::fprintf(stderr, "listing_bench: cannot write a temporary file\n");
    return 1;
  }
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  std::fseek(probe, 0, SEEK_END);
  const double megabytes = static_cast<double>(std::ftell(probe)) / 1e6;
  std::fclose(probe);
  std::printf("listing: %d data sets of %d x %d, %.1f MB, written in %.1f s\n", dataSets, grid,
              grid, megabytes, Seconds(start));

  const double passBytes = 2 * megabytes;  // each method reads the whole file twice
  double best[3] = {1e30, 1e30, 1e30};
  long ourAllocations = 0;
  int ourCount = 0;
  std::vector<double> ours(static_cast<std::size_t>(grid) * grid);
  IostreamResult reference;
  for (int round = 0; round < 3; ++round) {
    start = Clock::now();
    const long before = allocations.load();
    qev::headview::ListingReader reader;
    reader.ListDataSets(path.c_str());
    ourCount = reader.Count();
    reader.ReadDataSet(path.c_str(), ourCount - 1, ours);
    ourAllocations = allocations.load() - before;
    best[0] = std::min(best[0], Seconds(start));

    start = Clock::now();
    reference = IostreamPasses(path);
    best[1] = std::min(best[1], Seconds(start));

    start = Clock::now();
    CountLineEnds(path);
    CountLineEnds(path);
    best[2] = std::min(best[2], Seconds(start));
  }
  const bool agree =
      reference.count == ourCount && reference.values.size() == ours.size() &&
      std::memcmp(reference.values.data(), ours.data(), ours.size() * sizeof(double)) == 0;
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  std::remove(path.c_str());

  std::printf("%-34s %9s %9s %10s\n", "two passes (best of 3)", "seconds", "MB/s", "vs reader");
  std::printf("%-34s %9.3f %9.0f %9.2fx\n", "ListingReader", best[0], passBytes / best[0], 1.0);
  std::printf("%-34s %9.3f %9.0f %9.2fx  (ours is %.1fx faster)\n", "std::ifstream >> double",
              best[1], passBytes / best[1], best[0] / best[1], best[1] / best[0]);
  std::printf("%-34s %9.3f %9.0f %9.2fx  (ours runs at %.0f%% of it)\n",
              "read() 1 MiB, count line ends", best[2], passBytes / best[2], best[0] / best[2],
              100.0 * best[2] / best[0]);
  std::printf("catalogue %d entries (iostream %d); last data set values agree: %s\n", ourCount,
              reference.count, agree ? "yes" : "NO");
  std::printf(
      "allocations during the reader's two passes: %ld (none per value); peak RSS %ld KiB\n",
      ourAllocations, usage.ru_maxrss);
  return agree ? 0 : 1;
}

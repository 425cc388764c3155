// Listing reader throughput over a generated ~200 MB head listing, in one
// interleaved run (best of five), beside three baselines over the same file:
// std::ifstream >> double, a read() + std::from_chars loop, and the byte
// floor (read() into a 1 MiB buffer, memchr for line ends). Then what a user
// waits for: the catalogue and one chosen data set, and all data sets, in
// passes of the catalogue's time and of one pass that converts every value.
//   listing_bench [DATA_SETS [GRID_SIZE]]
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "bench/bench_listing.h"
#include "bench/heap_tracking.h"
#include "postproc/core/listing_stream.h"
#include "postproc/headview/listing_reader.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;

// The catalogue pass with formatted stream extraction.
int IostreamCatalogue(const std::string& path) {
  char line[256];
  std::ifstream in(path);
  int found = 0;
  while ((in.good() || in.eof()) && !in.eof()) {
    in.getline(line, 255);
    long step, period, layer, columns = 0, rows = 0;
    double periodTime, totalTime;
    char text[19];
    if (std::sscanf(line, "%6ld %5ld %15lf %15lf %18s %5ld %5ld %5ld", &step, &period, &periodTime,
                    &totalTime, text, &columns, &rows, &layer) != 8)
      continue;
    double v;
    for (long k = 0; k < columns * rows && in >> v; ++k) {
    }
    ++found;
  }
  return found;
}

// Every number of the file by std::from_chars over read() blocks; a header
// line is skipped where a number does not convert. Returns the values' sum.
double FromCharsPass(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  std::vector<char> buffer(std::size_t{1} << 20);
  std::size_t kept = 0;
  double sum = 0;
  for (ssize_t n; (n = read(fd, buffer.data() + kept, buffer.size() - kept)) > 0;) {
    const char* p = buffer.data();
    const char* end = p + kept + n;
    // Parse up to the last line end; the rest waits for the next block.
    const char* last = end;
    while (last > p && last[-1] != '\n') --last;
    while (p < last) {
      while (p < last && (*p == ' ' || *p == '\n' || *p == '\r')) ++p;
      if (p == last) break;
      double v;
      const auto [next, ec] = std::from_chars(p, last, v);
      if (ec == std::errc()) {
        sum += v;
        p = next;
      } else {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(last - p)));
        p = p ? p + 1 : last;
      }
    }
    kept = static_cast<std::size_t>(end - last);
    std::memmove(buffer.data(), last, kept);
  }
  close(fd);
  return sum;
}

long CountLineEnds(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  std::vector<char> buffer(std::size_t{1} << 20);
  long lines = 0;
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) {
    const char* p = buffer.data();
    const char* end = p + n;
    while (
        (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))))) {
      ++lines;
      ++p;
    }
  }
  close(fd);
  return lines;
}

// One pass that converts every value of the file, each data set into
// `values` in turn: what every pass of the reader cost before the catalogue
// only checked the values it skips. Returns the data sets read.
int ConvertingPass(const std::string& path, std::vector<double>& values) {
  qev::ListingStream stream;
  if (!stream.Open(path.c_str())) return 0;
  char line[qev::kLineBufferSize];
  int read = 0;
  while (stream.Usable() && !stream.AtEnd()) {
    stream.ReadLine(line);
    qev::headview::DataSetHeader header;
    if (!qev::headview::ParseHeader(line, header)) continue;
    const int64_t count = int64_t{header.columnCount} * header.rowCount;
    stream.ExtractValues(count, values.data(), static_cast<int64_t>(values.size()), 1.0);
    ++read;
  }
  return read;
}

template <typename Run>
void Best(double& best, Run run) {
  const auto start = Clock::now();
  run();
  best = std::min(best, Seconds(start));
}

}  // namespace

int main(int argc, char** argv) {
  const int dataSets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 14;
  const int grid = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  auto start = Clock::now();
  const std::string path = qevbench::WriteListing(dataSets, grid);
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

  constexpr int kRounds = 5;
  // One pass each: the catalogue, a data set read by a scan from the start,
  // the three baselines; then the user's operations.
  double catalogue = 1e30, scanRead = 1e30, iostream = 1e30, fromChars = 1e30, floor = 1e30;
  double chooseLast = 1e30, chooseAll = 1e30, converting = 1e30;
  std::int64_t readerAllocations = 0, readerHeap = 0;
  int ourCount = 0, streamCount = 0;
  std::vector<double> ours(static_cast<std::size_t>(grid) * grid);
  std::vector<double> scanned(ours.size()), passed(ours.size());
  double sum = 0;
  for (int round = 0; round < kRounds; ++round) {
    const std::int64_t allocationsBefore = qevbench::Allocations();
    qevbench::ResetHeapPeak();
    const std::int64_t heapBefore = qevbench::HeapBytes();
    qev::headview::ListingReader reader;
    Best(catalogue, [&] { reader.ListDataSets(path.c_str()); });
    ourCount = reader.Count();
    Best(chooseLast, [&] {
      qev::headview::ListingReader user;
      user.ListDataSets(path.c_str());
      user.ReadDataSet(path.c_str(), user.Count() - 1, ours);
    });
    readerAllocations = qevbench::Allocations() - allocationsBefore;
    readerHeap = qevbench::HeapPeak() - heapBefore;
    // A reader without a catalogue scans from the start.
    Best(scanRead, [&] {
      qev::headview::ListingReader fresh;
      fresh.ReadDataSet(path.c_str(), ourCount - 1, scanned);
    });
    Best(chooseAll, [&] {
      qev::headview::ListingReader user;
      user.ListDataSets(path.c_str());
      for (int32_t i = 0; i < user.Count(); ++i) user.ReadDataSet(path.c_str(), i, ours);
    });
    if (round < 2) Best(iostream, [&] { streamCount = IostreamCatalogue(path); });
    Best(converting, [&] { sum += ConvertingPass(path, passed); });
    Best(fromChars, [&] { sum += FromCharsPass(path); });
    Best(floor, [&] { sum += static_cast<double>(CountLineEnds(path)); });
  }
  // The last data set as chooseAll read it, against a scan from the start.
  qev::headview::ListingReader check;
  check.ListDataSets(path.c_str());
  check.ReadDataSet(path.c_str(), ourCount - 1, ours);
  const bool agree = streamCount == ourCount &&
                     std::memcmp(scanned.data(), ours.data(), ours.size() * sizeof(double)) == 0;
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  std::remove(path.c_str());

  const auto rate = [&](double seconds) { return megabytes / seconds; };
  std::printf("%-40s %8s %8s %16s\n", "one pass over the file (best of 5)", "seconds", "MB/s",
              "reader's speed");
  std::printf("%-40s %8.3f %8.0f\n", "reader: catalogue", catalogue, rate(catalogue));
  std::printf("%-40s %8.3f %8.0f\n", "reader: last data set, scanned", scanRead, rate(scanRead));
  std::printf("%-40s %8.3f %8.0f\n", "reader: every value converted, one pass", converting,
              rate(converting));
  const auto baseline = [&](const char* name, double seconds) {
    std::printf("%-40s %8.3f %8.0f %15.2fx\n", name, seconds, rate(seconds), seconds / catalogue);
  };
  baseline("std::ifstream >> double (best of 2)", iostream);
  baseline("read() 1 MiB + std::from_chars", fromChars);
  baseline("read() 1 MiB + memchr line ends", floor);
  std::printf("%-40s %8s %8s %16s\n", "what the user waits for", "seconds", "", "catalogue passes");
  std::printf("%-40s %8.3f %8s %15.2fx\n", "catalogue + the last data set", chooseLast, "",
              chooseLast / catalogue);
  std::printf("%-40s %8.3f %8s %15.2fx\n", "catalogue + every data set", chooseAll, "",
              chooseAll / catalogue);
  std::printf("%-40s %8.3f %8s %15.2fx  (%.2fx a scanning read, %.2fx a converting pass)\n",
              "every data set after the catalogue", chooseAll - catalogue, "",
              (chooseAll - catalogue) / catalogue, (chooseAll - catalogue) / scanRead,
              (chooseAll - catalogue) / converting);
  std::printf(
      "catalogue %d entries (iostream %d); values read after the catalogue equal a scan from"
      " the start: %s\n",
      ourCount, streamCount, agree ? "yes" : "NO");
  std::printf(
      "reader: %lld allocations for a catalogue and a data set (none per value), %.1f MB heap at"
      " most beside the %.1f MB value array; peak RSS %.1f MB%s\n",
      static_cast<long long>(readerAllocations), static_cast<double>(readerHeap) / 1e6, ours.size() * sizeof(double) / 1e6,
      usage.ru_maxrss / 1024.0, sum == 0 ? " " : "");
  return agree ? 0 : 1;
}

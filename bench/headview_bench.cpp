// headview end to end, as a user runs it on a 1000 x 1000 project: choose
// the listing and all of its data sets, read them, build the mesh and hand
// it to the data layer with a chart; beside it, the reader alone doing the
// same catalogue and reads. Prints the peak memory of the run beside the
// size of what it hands over.
//   headview_bench [DATA_SETS [GRID_SIZE]]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "bench/bench_host.h"
#include "bench/bench_listing.h"
#include "bench/heap_tracking.h"
#include "host/core/host_state.h"
#include "host/session/session.h"
#include "postproc/headview/listing_reader.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;

// Resident memory now, from /proc.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The most resident since the last ResetPeakResident (Linux resets the mark
// on writing 5 to clear_refs; elsewhere it is the process's peak).
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) * 1024 / 1e6;
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The time the system takes to give the process `bytes` of fresh memory
// and have each page touched once: what holding the run's arrays costs
// before a value is written.
double FreshMemorySeconds(std::size_t bytes) {
  const Clock::time_point start = Clock::now();
  const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(bytes);
  const long page = sysconf(_SC_PAGESIZE);
  for (std::size_t at = 0; at < bytes; at += static_cast<std::size_t>(page)) block[at] = 1;
  const double seconds = Seconds(start);
  volatile char keep = block[bytes / 2];
  (void)keep;
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int dataSets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 14;
  const int grid = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  const std::string listing = qevbench::WriteListing(dataSets, grid);
  if (listing.empty()) return 1;

  // The reader alone: the catalogue and every data set, best of three.
  std::vector<double> values(static_cast<std::size_t>(grid) * grid);
  double reader = 1e30;
  std::int64_t readerHeap = 0;
  for (int round = 0; round < 3; ++round) {
    qevbench::ResetHeapPeak();
    const std::int64_t heapBefore = qevbench::HeapBytes();
    const Clock::time_point start = Clock::now();
    qev::headview::ListingReader alone;
    alone.ListDataSets(listing.c_str());
    for (int32_t i = 0; i < alone.Count(); ++i) alone.ReadDataSet(listing.c_str(), i, values);
    reader = std::min(reader, Seconds(start));
    readerHeap = qevbench::HeapPeak() - heapBefore;
  }

  qevhost::HostState& host = qevbench::HostWithBuiltPlugins();
  std::ostringstream out;
  qevhost::Session session(out, host);
  std::istringstream setup("new AQUINOX\ngrid " + std::to_string(grid) + " " +
                           std::to_string(grid) + " 10 10\n");
  std::string items = "answer items";
  for (int i = 1; i <= dataSets; ++i) items += " " + std::to_string(i);
  std::istringstream run("answer file " + listing + "\n" + items +
                         "\nanswer one 2\ncommand \"AQUINOX Post Proc...\"\n");
  const bool ready = session.RunScript(setup);
  const double residentBefore = ResidentMegabytes();
  ResetPeakResident();
  const std::int64_t heapBefore = qevbench::HeapBytes();
  qevbench::ResetHeapPeak();
  const Clock::time_point start = Clock::now();
  const bool ran = ready && session.RunScript(run);
  const double endToEnd = Seconds(start);
  const double heapPeak = static_cast<double>(qevbench::HeapPeak() - heapBefore) / 1e6;
  std::remove(listing.c_str());
  if (!ran || out.str().find("error") != std::string::npos) {
    std::printf("headview_bench: the run failed:\n%s", out.str().c_str());
    return 1;
  }
  const double peakResident = PeakResidentMegabytes();
  const double fresh = FreshMemorySeconds(static_cast<std::size_t>(heapPeak * 1e6));
  const double cells = static_cast<double>(grid) * grid;
  const double handed = dataSets * cells * sizeof(double) / 1e6;
  // The nodes' x and y and the three corners of two triangles per square.
  const double mesh =
      (cells * 2 * sizeof(double) + 2.0 * (grid - 1) * (grid - 1) * 3 * sizeof(int32_t)) / 1e6;
  std::printf(
      "headview_bench: %d data sets of %d x %d; reader alone (catalogue and every data set)"
      " %.3f s; headview end to end (choose, read, mesh, data layer, chart) %.3f s: %.2fx the"
      " reader alone (goal 1.3x)\n",
      dataSets, grid, grid, reader, endToEnd, endToEnd / reader);
  std::printf(
      "headview_bench: fresh memory for the run's %.0f MB of arrays, each page touched once: %.3f"
      " s; end to end without it %.3f s: %.2fx the reader alone\n",
      heapPeak, fresh, endToEnd - fresh, (endToEnd - fresh) / reader);
  std::printf(
      "headview_bench: values handed over %.0f MB, with the mesh %.0f MB; heap at most %.0f MB"
      " more during the run (%.2fx the values, %.2fx values and mesh; goal 1.5x), resident %.0f"
      " MB before it, %.0f MB at most (%.2fx values and mesh); the reader alone %.2f MB heap"
      " beside the value array\n",
      handed, handed + mesh, heapPeak, heapPeak / handed, heapPeak / (handed + mesh),
      residentBefore, peakResident, (peakResident - residentBefore) / (handed + mesh),
      static_cast<double>(readerHeap) / 1e6);
  return 0;
}

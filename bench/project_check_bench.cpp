// `check` on a 1000 x 1000 project as a modeller runs it before an export:
// the demo's valley site with 3 units, 20 stress periods and every package,
// its units given elevations and starting heads, checked through the host's
// session. Prints the seconds of the whole check (formulas, cycles and the
// model's sense) and the lines it printed.
//   project_check_bench [ROWS [COLUMNS]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench/bench_clock.h"
#include "bench/bench_host.h"
#include "bench/valley_project.h"
#include "host/core/host_state.h"
#include "host/session/session.h"

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int columns = argc > 2 ? std::atoi(argv[2]) : rows;
  qevhost::HostState& host = qevbench::HostWithBuiltPlugins();

  std::ostringstream out;
  qevhost::Session session(out, host);
  std::string script = qevbench::ValleyProjectScript(rows, columns);
  const char* elevations[] = {"100", "60", "50", "0"};
  for (int u = 1; u <= 3; ++u) {
    const std::string n = std::to_string(u);
    script += "layer-value \"Elevation Top Unit" + n + "\" \"Elevation Top Unit" + n + "\" " +
              elevations[u - 1] + "\nlayer-value \"Elevation Bottom Unit" + n +
              "\" \"Elevation Bottom Unit" + n + "\" " + elevations[u] +
              "\nlayer-value \"Initial Head Unit" + n + "\" \"Initial Head Unit" + n + "\" 90\n";
  }
  std::istringstream setup(script);
  if (!session.RunScript(setup)) {
    std::printf("project_check_bench: the project could not be set up:\n%s", out.str().c_str());
    return 1;
  }
  double best = 1e30;
  std::string printed;
  for (int run = 0; run < 3; ++run) {
    out.str("");
    std::istringstream check("check\n");
    const qevbench::Clock::time_point start = qevbench::Clock::now();
    session.RunScript(check);
    best = std::min(best, qevbench::Seconds(start));
    printed = out.str();
  }
  const long lines = std::count(printed.begin(), printed.end(), '\n');
  std::printf(
      "project_check_bench: %d x %d, 3 units, 20 periods, every package, the valley site: check in"
      " %.3f s (best of 3), %.3f us per block, %ld lines:\n%s",
      rows, columns, best, best * 1e6 / (double{1.0} * rows * columns), lines, printed.c_str());
  return 0;
}

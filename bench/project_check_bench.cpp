// `check` on a 1000 x 1000 project as a modeller runs it before an export:
// the demo's valley site with 3 units, 20 stress periods and every package,
// checked through the host's session before its units have elevations (every
// active block in error) and after (elevations and starting heads given).
// Prints the seconds of the whole check (formulas, cycles and the model's
// sense) and the lines it printed.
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

namespace {

// The best of three whole checks; what the last one printed into `printed`.
double BestCheckSeconds(qevhost::Session& session, std::ostringstream& out, std::string& printed) {
  double best = 1e30;
  for (int run = 0; run < 3; ++run) {
    out.str("");
    std::istringstream check("check\n");
    const qevbench::Clock::time_point start = qevbench::Clock::now();
    session.RunScript(check);
    best = std::min(best, qevbench::Seconds(start));
    printed = out.str();
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int columns = argc > 2 ? std::atoi(argv[2]) : rows;
  qevhost::HostState& host = qevbench::HostWithBuiltPlugins();

  std::ostringstream out;
  qevhost::Session session(out, host);
  std::istringstream setup(qevbench::ValleyProjectScript(rows, columns));
  if (!session.RunScript(setup)) {
    std::printf("project_check_bench: the project could not be set up:\n%s", out.str().c_str());
    return 1;
  }
  // Before its units have ground every active block is in error: the most
  // the check can find.
  std::string printed;
  const double bare = BestCheckSeconds(session, out, printed);
  std::printf(
      "project_check_bench: %d x %d, 3 units, 20 periods, every package, the valley site, no"
      " elevations yet: check in %.3f s (best of 3), %.3f us per block, %ld lines\n",
      rows, columns, bare, bare * 1e6 / (double{1.0} * rows * columns),
      static_cast<long>(std::count(printed.begin(), printed.end(), '\n')));
  std::string script;
  const char* elevations[] = {"100", "60", "50", "0"};
  for (int u = 1; u <= 3; ++u) {
    const std::string n = std::to_string(u);
    script += "layer-value \"Elevation Top Unit" + n + "\" \"Elevation Top Unit" + n + "\" " +
              elevations[u - 1] + "\nlayer-value \"Elevation Bottom Unit" + n +
              "\" \"Elevation Bottom Unit" + n + "\" " + elevations[u] +
              "\nlayer-value \"Initial Head Unit" + n + "\" \"Initial Head Unit" + n + "\" 90\n";
  }
  std::istringstream ground(script);
  session.RunScript(ground);
  const double best = BestCheckSeconds(session, out, printed);
  std::printf(
      "project_check_bench: the same with elevations and heads: check in %.3f s (best of 3), %.3f"
      " us per block, %ld lines:\n%s",
      best, best * 1e6 / (double{1.0} * rows * columns),
      static_cast<long>(std::count(printed.begin(), printed.end(), '\n')), printed.c_str());
  return 0;
}

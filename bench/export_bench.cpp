// A whole export as a user runs it: a 1000 x 1000 project of 3 units and 20
// stress periods with every package and transport on the demo's valley
// site, exported through the host's session into a scratch folder. Prints
// the time per cell per array of the model files (and per array written in
// full), and, beside it, the same Grid: arrays evaluated block by block and
// printed one value text at a time, as the runner did before rows.
//   export_bench [ROWS [COLUMNS]]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "bench/bench_clock.h"
#include "bench/bench_host.h"
#include "bench/valley_project.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "host/session/session.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;

namespace fs = std::filesystem;

// The array records of the written files: those written in full (an
// INTERNAL record and a value per block) and those of one value (CONSTANT).
struct ArrayCount {
  long long full = 0;
  long long constant = 0;
};

ArrayCount CountArrays(const fs::path& folder) {
  ArrayCount count;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.starts_with("INTERNAL")) ++count.full;
      if (line.starts_with("CONSTANT")) ++count.constant;
    }
  }
  return count;
}

// The template's Grid: expressions for unit 1 and period 1, each once.
std::set<std::string> GridExpressions(const std::string& text) {
  std::set<std::string> expressions;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find("Grid: ");
    if (at == std::string::npos) continue;
    std::string expression = line.substr(at + 6);
    for (const char* variable : {"{u}", "{p}"})
      for (std::size_t pos; (pos = expression.find(variable)) != std::string::npos;)
        expression.replace(pos, 3, "1");
    expressions.insert(expression);
  }
  return expressions;
}

// Seconds to print every block of the grid, by rows or block by block.
double PrintSeconds(const qevhost::CompiledExpression& expression,
                    qevhost::HostEnvironment& environment, int rows, int columns, bool byRows,
                    std::size_t* bytes) {
  std::string line;
  qevhost::RowValues values;
  *bytes = 0;
  const Clock::time_point start = Clock::now();
  for (int32_t row = 1; row <= rows; ++row) {
    line.clear();
    if (byRows) {
      expression.EvaluateRow(environment, row, 1, columns, values);
      for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0) line.push_back(' ');
        values.AppendText(line, k);
      }
    } else {
      for (int32_t column = 1; column <= columns; ++column) {
        if (column > 1) line.push_back(' ');
        const qevhost::Block block{row, column};
        line += qevhost::FormatValue(expression.Evaluate(environment, &block));
      }
    }
    *bytes += line.size() + 1;
  }
  return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int columns = argc > 2 ? std::atoi(argv[2]) : rows;
  std::error_code ec;
  qevhost::HostState& host = qevbench::HostWithBuiltPlugins();

  std::ostringstream out;
  qevhost::Session session(out, host);
  std::istringstream setup(qevbench::ValleyProjectScript(rows, columns));
  if (!session.RunScript(setup)) {
    std::printf("export_bench: the project could not be set up:\n%s", out.str().c_str());
    return 1;
  }
  const char* tmp = std::getenv("TMPDIR");
  const fs::path folder =
      fs::path(tmp && *tmp ? tmp : "/tmp") / ("export_bench_" + std::to_string(getpid()));
  std::istringstream run("export " + folder.string() +
                         "\nclick \"Create AQUINOX and/or TRAXO     input files only\"\nok\nend\n");
  const Clock::time_point start = Clock::now();
  const bool ok = session.RunScript(run);
  const double seconds = Seconds(start);
  const ArrayCount arrays = CountArrays(folder);
  std::size_t files = 0, bytes = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    ++files;
    bytes += entry.file_size(ec);
  }
  fs::remove_all(folder, ec);
  if (!ok) {
    std::printf("export_bench: the export did not complete:\n%s", out.str().c_str());
    return 1;
  }
  const double cells = double{1.0} * rows * columns;
  const long long all = arrays.full + arrays.constant;
  std::printf(
      "export_bench: %d x %d, 3 units, 20 periods, every package, the valley site: complete, %zu"
      " files, %.0f MB, %lld arrays (%lld in full, the rest constant) in %.2f s: %.3f us per cell"
      " per array, %.3f us per cell per array written in full\n",
      rows, columns, files, static_cast<double>(bytes) / 1e6, all, arrays.full, seconds,
      seconds * 1e6 / (cells * static_cast<double>(std::max(all, 1LL))),
      seconds * 1e6 / (cells * static_cast<double>(std::max(arrays.full, 1LL))));

  // The same arrays by the two evaluation paths, without the files.
  qevhost::HostEnvironment environment(host);
  double rowSeconds = 0, blockSeconds = 0;
  std::size_t rowBytes = 0, blockBytes = 0;
  const std::set<std::string> expressions = GridExpressions(host.lastTemplate());
  for (const std::string& text : expressions) {
    const qevhost::CompileResult compiled = qevhost::Compile(text, environment);
    if (!compiled.ok()) continue;  // names of packages the project lacks
    std::size_t b = 0;
    rowSeconds += PrintSeconds(*compiled.expression, environment, rows, columns, true, &b);
    rowBytes += b;
    blockSeconds += PrintSeconds(*compiled.expression, environment, rows, columns, false, &b);
    blockBytes += b;
  }
  const double per = 1e6 / (cells * static_cast<double>(expressions.size()));
  std::printf(
      "export_bench: %zu distinct Grid: formulas printed by rows %.3f us per cell, block by block"
      " %.3f us: %.1fx faster; texts %s\n",
      expressions.size(), rowSeconds * per, blockSeconds * per, blockSeconds / rowSeconds,
      rowBytes == blockBytes ? "of equal length" : "DIFFER");
  return rowBytes == blockBytes ? 0 : 1;
}

// A whole export as a user runs it: a 1000 x 1000 project of 3 units and 20
// stress periods with every package and transport on the demo's valley
// site, exported through the host's session into a scratch folder. Prints
// the time per cell per grid-sized array written in full beside a plain
// fprintf writer of as many values, and the same Grid: arrays evaluated block by block and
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
#include <vector>

#include "bench/bench_clock.h"
#include "bench/bench_host.h"
#include "bench/heap_tracking.h"
#include "bench/valley_project.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "host/session/session.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;

namespace fs = std::filesystem;

// The array records of the written files: those written in full over the
// whole grid (an INTERNAL record and then a line of a value per column for
// each row), the 1-D ones (a single line, as the widths of the columns) and
// those of one value (CONSTANT).
struct ArrayCount {
  long long grid = 0;
  long long line = 0;
  long long constant = 0;
};

std::size_t WordCount(const std::string& line) {
  std::istringstream words(line);
  std::size_t count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

ArrayCount CountArrays(const fs::path& folder, int rows, int columns) {
  ArrayCount count;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.starts_with("CONSTANT")) ++count.constant;
      if (!line.starts_with("INTERNAL")) continue;
      int full = 0;
      while (full < rows && std::getline(in, line) &&
             WordCount(line) == static_cast<std::size_t>(columns))
        ++full;
      ++(full == rows ? count.grid : count.line);
    }
  }
  return count;
}

// Seconds a plain C writer takes for one grid-sized array: fprintf("%g")
// of a value per block that varies from block to block, a line per row.
double FprintfSeconds(const fs::path& file, int rows, int columns) {
  std::FILE* out = std::fopen(file.string().c_str(), "w");
  if (out == nullptr) return 0;
  const Clock::time_point start = Clock::now();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      std::fprintf(out, column > 0 ? " %g" : "%g", 12.5 + 0.001 * row * columns + 0.37 * column);
    std::fputc('\n', out);
  }
  std::fclose(out);
  const double seconds = Seconds(start);
  std::error_code ec;
  fs::remove(file, ec);
  return seconds;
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
  const std::int64_t heapBefore = qevbench::HeapBytes();
  qevbench::ResetHeapPeak();
  const Clock::time_point start = Clock::now();
  const bool ok = session.RunScript(run);
  const double seconds = Seconds(start);
  const std::int64_t heapPeak = qevbench::HeapPeak();
  const ArrayCount arrays = CountArrays(folder, rows, columns);
  std::size_t files = 0, bytes = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    ++files;
    bytes += entry.file_size(ec);
  }
  std::vector<double> plain;
  for (int i = 0; i < 3; ++i) plain.push_back(FprintfSeconds(folder / "plain", rows, columns));
  std::sort(plain.begin(), plain.end());
  fs::remove_all(folder, ec);
  if (!ok) {
    std::printf("export_bench: the export did not complete:\n%s", out.str().c_str());
    return 1;
  }
  const double cells = double{1.0} * rows * columns;
  const long long all = arrays.grid + arrays.line + arrays.constant;
  const double perGrid = seconds * 1e6 / (cells * static_cast<double>(std::max(arrays.grid, 1LL)));
  const double perPlain = plain[1] * 1e6 / cells;
  std::printf(
      "export_bench: %d x %d, 3 units, 20 periods, every package, the valley site: complete, %zu"
      " files, %.0f MB, %lld arrays (%lld grid-sized in full, %lld of one line, the rest"
      " constant) in %.2f s: %.3f us per cell per grid-sized array; a plain fprintf(\"%%g\")"
      " writer %.3f us per cell: %.2fx it (goal 2x)\n",
      rows, columns, files, static_cast<double>(bytes) / 1e6, all, arrays.grid, arrays.line,
      seconds, perGrid, perPlain, perGrid / perPlain);
  std::printf(
      "export_bench: heap at the export's peak %.1f bytes per block (goal 30), of which the export"
      " adds %.1f and the project holds %.1f\n",
      static_cast<double>(heapPeak) / cells, static_cast<double>(heapPeak - heapBefore) / cells,
      static_cast<double>(heapBefore) / cells);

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

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "host/core/formula_cycles.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "host/model/printable_text.h"
#include "host/services/evaluation.h"
#include "host/session/session.h"

namespace qevhost {
namespace {

std::optional<double> Number(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

// The first grid layer of the stack, 0 when there is none.
int32_t GridLayer(HostState& host) {
  for (std::size_t i = 0; i < host.layers().LayerCount(); ++i)
    if (host.layers().LayerAt(i).kind() == LayerKind::Grid)
      return host.layers().LayerAt(i).handle();
  return 0;
}

void GridCommand(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  std::vector<double> v;
  for (const std::string& a : args) {
    const auto n = Number(a);
    if (!n) return s.Fail("grid takes numbers, not \"" + a + "\"");
    v.push_back(*n);
  }
  if (v[0] != static_cast<int32_t>(v[0]) || v[1] != static_cast<int32_t>(v[1]))
    return s.Fail("grid ROWS COLS are whole numbers");
  std::optional<double> angle;
  if (v.size() > 4) angle = v[4];
  std::string error;
  Grid grid;
  if (!grid.SetUniform(static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]),
                       v.size() > 2 ? v[2] : 1.0, v.size() > 3 ? v[3] : (v.size() > 2 ? v[2] : 1.0),
                       angle, &error))
    return s.Fail(error);
  s.host().grid() = std::move(grid);
  s.host().MarkProjectChanged();
}

void Positions(Session& s, const std::vector<std::string>& args, bool columns) {
  std::vector<double> v;
  for (const std::string& a : args) {
    const auto n = Number(a);
    if (!n) return s.Fail("positions are numbers, not \"" + a + "\"");
    v.push_back(*n);
  }
  std::string error;
  const bool ok = columns ? s.host().grid().SetColumnPositions(std::move(v), &error)
                          : s.host().grid().SetRowPositions(std::move(v), &error);
  if (!ok) return s.Fail(error);
  s.host().MarkProjectChanged();
}

void GridColumns(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  Positions(s, args, true);
}
void GridRows(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  Positions(s, args, false);
}

void Eval(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const std::string& kind = args[0];
  const int32_t type = kind == "int"    ? IntegerValue
                       : kind == "real" ? RealValue
                       : kind == "text" ? TextValue
                                        : 0;
  if (type == 0) return s.Fail("eval takes int, real or text");
  std::string expression;
  for (std::size_t i = 1; i < args.size(); ++i) expression += (i > 1 ? " " : "") + args[i];
  const auto out = services::Evaluate(GridLayer(s.host()), type, expression.c_str());
  if (!out.ok) return s.Fail("eval: " + out.error);
  s.out() << FormatValue(out.value) << '\n';
}

const Parameter* FindGridParameter(HostState& host, const std::string& name, int32_t& handle) {
  const HostLayer* grid = host.layers().Layer(GridLayer(host));
  if (grid == nullptr) return nullptr;
  handle = grid->ParameterHandle(name);
  return grid->ParameterOf(handle);
}

void GridValues(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  int32_t handle = 0;
  const Parameter* p = FindGridParameter(s.host(), args[0], handle);
  if (p == nullptr) return s.Fail("the grid layer has no parameter \"" + args[0] + "\"");
  HostEnvironment environment(s.host());
  const NameRef name{GridLayer(s.host()), handle};
  const Grid& grid = s.host().grid();
  if (grid.NumRows() == 0 || grid.NumColumns() == 0) return s.Fail("the project has no grid");
  for (int32_t r = 1; r <= grid.NumRows(); ++r) {
    std::string line;
    for (int32_t c = 1; c <= grid.NumColumns(); ++c) {
      const qevhost::Block block{r, c};
      line += (c > 1 ? " " : "") + FormatValue(environment.ValueOf(name, &block));
    }
    s.out() << line << '\n';
  }
}

// A chain of formulas deeper than an evaluation follows gives $N/A at its
// end, as silently as a cycle would.
int ReportDeepChain(Session& s) {
  const std::vector<std::string> chain = FindChainLongerThan(s.host(), kMaxFormulaDepth);
  if (chain.empty()) return 0;
  s.out() << "check: a chain of " << chain.size()
          << " Block formulas, each reading the next, is deeper than the " << kMaxFormulaDepth
          << " an evaluation follows, so it gives $N/A:";
  for (std::size_t i = 0; i < chain.size(); ++i)
    s.out() << (i == 0 ? " " : " -> ") << Quoted(chain[i]);
  s.out() << '\n';
  return 1;
}

void Check(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  if (s.host().project().type == nullptr) return s.Fail("no project is open: nothing to check");
  HostEnvironment environment(s.host());
  int problems = 0;
  const LayerModel& layers = s.host().layers();
  for (std::size_t i = 0; i < layers.LayerCount(); ++i) {
    const HostLayer& layer = layers.LayerAt(i);
    for (const Parameter& p : layer.description().parameters) {
      if (p.kind != ParameterKind::Block) continue;
      for (const CompileError& e : CheckExpression(p.value, environment)) {
        ++problems;
        s.out() << "check: layer \"" << layer.name() << "\" param \"" << p.name
                << "\": " << e.Describe() << '\n';
      }
    }
  }
  for (const std::vector<std::string>& cycle : FindFormulaCycles(s.host())) {
    ++problems;
    s.out() << "check: Block formulas that read one another in a cycle:";
    for (const std::string& name : cycle) s.out() << " \"" << name << "\" ->";
    s.out() << " \"" << cycle.front() << "\"\n";
  }
  problems += ReportDeepChain(s);
  if (problems == 0)
    s.out() << "check: ok\n";
  else
    s.Fail("check found " + std::to_string(problems) + " problem(s)");
}

}  // namespace

void AddExpressionCommands(std::vector<Command>& commands) {
  commands.push_back({"grid", "grid ROWS COLS [DX [DY [ANGLE]]]",
                      "a uniform grid from 0 (angle in degrees; none without)", 2, 5, false,
                      &GridCommand});
  commands.push_back({"grid-columns", "grid-columns P0 P1 ...",
                      "explicit column boundary positions", 2, -1, false, &GridColumns});
  commands.push_back({"grid-rows", "grid-rows P0 P1 ...", "explicit row boundary positions", 2, -1,
                      false, &GridRows});
  commands.push_back({"eval", "eval int|real|text EXPR", "evaluate an expression on the grid layer",
                      2, -1, false, &Eval});
  commands.push_back({"grid-values", "grid-values PARAM",
                      "a grid parameter evaluated per block, one row per line", 1, 1, false,
                      &GridValues});
  commands.push_back({"check", "check",
                      "every Block formula parses, names what exists and is on no cycle", 0, 0,
                      false, &Check});
}

}  // namespace qevhost

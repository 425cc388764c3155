/*
 * Gives the session its commands for setting and describing the grid, evaluating expressions and
 * checking the project's formulas and model. A handler turns its words into numbers or names,
 * works on the host state reached through the session, and answers on the session's output or
 * through Fail. The two forms of `grid` build the new grid aside and store it once it is accepted,
 * then mark the project changed. Handlers index their arguments without a test of their own where
 * the minimum count in the command table at the end covers it, so the two must be changed
 * together.
 */
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "host/core/formula_cycles.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "host/geometry/grid_placement.h"
#include "host/model/printable_text.h"
#include "host/project_check/project_check.h"
#include "host/services/evaluation.h"
#include "host/session/arguments.h"
#include "host/session/name_lookup.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Reads the whole text as one number or gives nothing. strtod reports where it stopped: for "12x"
// that is the x, so the text is refused. Empty text needs its own test, because there the stopping
// place is already the end of the string.
std::optional<double> Number(const std::string& text) {
  // strtod sets errno on a range error but does not clear it, so an older ERANGE would otherwise
  // refuse a good number. With it cleared, "1e999" is the kind of text refused.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

// The numbers of a grid line, ROWS and COLS whole; empty (the line failed) if not.
std::vector<double> GridNumbers(Session& s, const std::vector<std::string>& args) {
  std::vector<double> v;
  for (const std::string& a : args) {
    const auto n = Number(a);
    // Fail gives no value to return, so the comma passes on an empty vector, which the callers
    // take as "already reported".
    if (!n) return s.Fail("grid takes numbers, not " + qev::QuotedPlain(a)), std::vector<double>{};
    v.push_back(*n);
  }
  // Needs at least two numbers: the command table asks for two, PlacedGridCommand for three. A
  // size of 2.5 cuts to 2, differs from itself and is refused.
  if (v[0] != static_cast<int32_t>(v[0]) || v[1] != static_cast<int32_t>(v[1]))
    return s.Fail("grid ROWS COLS are whole numbers"), std::vector<double>{};
  return v;
}

// `grid ROWS COLS DX [DY] --origin X Y [--angle A] [--row1 north|south]`:
// placed in world coordinates, row 1 the north row unless asked otherwise.
void PlacedGridCommand(Session& s, std::vector<std::string> args,
                       std::optional<std::vector<std::string>> origin) {
  std::string error;
  // The options leave the list before the words are counted, so only ROWS, COLS, DX and DY remain
  // for the test below and for GridNumbers.
  const auto angle = TakeOption(args, "--angle", 1, error);
  const auto row1 = TakeOption(args, "--row1", 1, error);
  if (!error.empty()) return s.Fail(error);
  if (args.size() < 3 || args.size() > 4)
    return s.Fail("a placed grid is grid ROWS COLS DX [DY] --origin X Y [--angle A]");
  GridPlacement placement;
  const std::vector<double> v = GridNumbers(s, args);
  if (v.empty()) return;
  placement.rows = static_cast<int32_t>(v[0]);
  placement.columns = static_cast<int32_t>(v[1]);
  placement.dx = v[2];
  // A single spacing makes square blocks: `grid 40 50 10 --origin 0 0` gives 10 by 10.
  placement.dy = v.size() > 3 ? v[3] : v[2];
  // Without --origin, as when only --angle or --row1 was given, the loop does not run and the
  // placement keeps its initial origin.
  for (std::size_t i = 0; origin && i < 2; ++i) {
    const auto n = Number((*origin)[i]);
    if (!n) return s.Fail("--origin takes two numbers, not " + qev::QuotedPlain((*origin)[i]));
    (i == 0 ? placement.origin.x : placement.origin.y) = *n;
  }
  if (angle) {
    placement.angleDegrees = Number((*angle)[0]);
    if (!placement.angleDegrees)
      return s.Fail("--angle takes degrees, not " + qev::QuotedPlain((*angle)[0]));
  }
  if (row1 && (*row1)[0] != "north" && (*row1)[0] != "south")
    return s.Fail("--row1 is north or south, not " + qev::QuotedPlain((*row1)[0]));
  placement.row1North = !row1 || (*row1)[0] == "north";
  // The result is checked before the host's grid is touched, so a refused placement leaves the old
  // grid and the changed mark as they were.
  qev::Result<Grid> grid = PlaceGrid(placement);
  if (!grid.ok()) return s.Fail(grid.error);
  s.host().grid() = std::move(grid.value);
  s.host().MarkProjectChanged();
  s.out() << "grid: " << DescribePlacement(s.host().grid()) << '\n';
}

// Chooses between the two forms of `grid`: any of --origin, --angle and --row1 selects the placed
// one.
void GridCommand(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  std::vector<std::string> args = given;
  std::string error;
  auto origin = TakeOption(args, "--origin", 2, error);
  if (!error.empty()) return s.Fail(error);
  // --angle and --row1 are only looked for here and stay in the list, because PlacedGridCommand
  // takes them out itself, with their values.
  const bool placed = origin || std::find_if(args.begin(), args.end(), [](const std::string& a) {
                                  return a == "--angle" || a == "--row1";
                                }) != args.end();
  if (placed) return PlacedGridCommand(s, std::move(args), std::move(origin));
  // The table sets no upper limit, since the placed form has more words; the plain form ends at
  // ROWS COLS DX DY ANGLE.
  if (args.size() > 5) return s.Fail("wrong number of arguments for grid");
  const std::vector<double> v = GridNumbers(s, args);
  if (v.empty()) return;
  std::optional<double> angle;
  if (v.size() > 4) angle = v[4];
  Grid grid;
  // Missing spacings fall back in turn: `grid 3 4` gives blocks of 1 by 1, `grid 3 4 10` of 10 by
  // 10, and `grid 3 4 10 5` has DX 10 and DY 5. The angle stays unset unless a fifth number is
  // given.
  const qev::Status made = grid.SetUniform(
      static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), v.size() > 2 ? v[2] : 1.0,
      v.size() > 3 ? v[3] : (v.size() > 2 ? v[2] : 1.0), angle);
  if (!made.ok()) return s.Fail(made.error);
  s.host().grid() = std::move(grid);
  s.host().MarkProjectChanged();
}

void GridInfo(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  s.out() << "grid: " << DescribePlacement(s.host().grid()) << '\n';
}

// Shared by grid-columns and grid-rows. All words are read before the grid is touched, so one bad
// number changes nothing.
void Positions(Session& s, const std::vector<std::string>& args, bool columns) {
  std::vector<double> v;
  for (const std::string& a : args) {
    const auto n = Number(a);
    if (!n) return s.Fail("positions are numbers, not " + qev::QuotedPlain(a));
    v.push_back(*n);
  }
  const qev::Status set = columns ? s.host().grid().SetColumnPositions(std::move(v))
                                  : s.host().grid().SetRowPositions(std::move(v));
  if (!set.ok()) return s.Fail(set.error);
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
  // 0 stands for a kind that matched none of the three words.
  if (type == 0) return s.Fail("eval takes int, real or text");
  std::string expression;
  // Joins the words again with one blank each, so an expression may be typed without quotes: G.A +
  // 1 arrives as three words and is evaluated as one text.
  for (std::size_t i = 1; i < args.size(); ++i) expression += (i > 1 ? " " : "") + args[i];
  const auto out = services::Evaluate(GridLayerOf(s), type, expression.c_str());
  if (!out.ok()) return s.Fail("eval: " + out.error);
  s.out() << FormatValue(out.value) << '\n';
}

void GridValues(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const NameRef name = FindGridParameter(s, args[0]);
  // A zero parameter means the name was not found; the handler stops without a message of its own.
  if (name.parameter == 0) return;
  HostEnvironment environment(s.host());
  const Grid& grid = s.host().grid();
  if (grid.NumRows() == 0 || grid.NumColumns() == 0) return s.Fail("the project has no grid");
  for (int32_t r = 1; r <= grid.NumRows(); ++r) {
    // Asked once per row, before the row is begun, so the output holds whole rows only. A stop
    // seen at row 3 reports 2 rows done.
    if (s.StopRequested())
      return s.Fail("grid-values: interrupted after " + std::to_string(r - 1) + " of " +
                    std::to_string(grid.NumRows()) + " rows");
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
  // Returns 1 or 0 for Check to add to its count, so one reported chain is one problem however
  // long it is.
  const std::vector<std::string> chain = FindChainLongerThan(s.host(), kMaxFormulaDepth);
  if (chain.empty()) return 0;
  s.out() << "check: a chain of " << chain.size()
          << " Block formulas, each reading the next, is deeper than the " << kMaxFormulaDepth
          << " an evaluation follows, so it gives $N/A:";
  for (std::size_t i = 0; i < chain.size(); ++i)
    s.out() << (i == 0 ? " " : " -> ") << QuotedTerminalSafe(chain[i]);
  s.out() << '\n';
  return 1;
}

void Check(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  if (s.host().project().type == nullptr) return s.Fail("no project is open: nothing to check");
  const std::string part = args.empty() ? "" : args[0];
  if (!part.empty() && part != "formulas" && part != "model")
    return s.Fail("check takes formulas or model, not " + qev::QuotedPlain(part));
  // Each word switches the other part off; without a word both parts run.
  const bool formulas = part != "model", model = part != "formulas";
  HostEnvironment environment(s.host());
  int problems = 0;
  const LayerModel& layers = s.host().layers();
  for (std::size_t i = 0; i < layers.LayerCount() && formulas; ++i) {
    const HostLayer& layer = layers.LayerAt(i);
    for (const Parameter& p : layer.description().parameters) {
      // Parameters of other kinds are not compiled as formulas here.
      if (p.kind != ParameterKind::Block) continue;
      for (const CompileError& e : CheckExpression(p.value, environment)) {
        ++problems;
        s.out() << "check: layer " << qev::QuotedPlain(layer.name()) << " param "
                << qev::QuotedPlain(p.name) << ": " << e.Describe() << '\n';
      }
    }
  }
  // The names come in reading order and the first is printed again to close the ring, so a formula
  // that reads itself shows as "G.Self" -> "G.Self". Taking the front relies on a cycle having at
  // least one name.
  for (const std::vector<std::string>& cycle :
       formulas ? FindFormulaCycles(s.host()) : std::vector<std::vector<std::string>>{}) {
    ++problems;
    s.out() << "check: Block formulas that read one another in a cycle:";
    for (const std::string& name : cycle) s.out() << " " << qev::QuotedPlain(name) << " ->";
    s.out() << " " << qev::QuotedPlain(cycle.front()) << "\n";
  }
  if (formulas) problems += ReportDeepChain(s);
  int warnings = 0;
  for (const ModelFinding& finding : model ? CheckModel(s.host()) : std::vector<ModelFinding>{}) {
    if (finding.error)
      ++problems;
    else
      ++warnings;
    s.out() << (finding.error ? "check: " : "warning: ") << finding.text << '\n';
  }
  // Only problems fail the command; warnings alone end in a plain summary. Two problems and one
  // warning give "check found 2 problem(s) and 1 warning(s)".
  if (problems > 0)
    s.Fail("check found " + std::to_string(problems) + " problem(s)" +
           (warnings > 0 ? " and " + std::to_string(warnings) + " warning(s)" : ""));
  else if (warnings > 0)
    s.out() << "check: no error, " << warnings << " warning(s)\n";
  else
    s.out() << "check: ok\n";
}

}  // namespace

// The two numbers in an entry are the fewest and the most arguments, -1 meaning no upper limit.
// The minimum of 2 for `eval` covers the kind and at least one word of expression.
void AddExpressionCommands(std::vector<Command>& commands) {
  commands.push_back(
      {"grid", "grid ROWS COLS DX [DY] --origin X Y [--angle A] [--row1 north|south]",
       "a uniform grid placed in world coordinates, row 1 the north row (without --origin: "
       "grid ROWS COLS [DX [DY [ANGLE]]] from 0, row 1 at y = 0)",
       2, -1, false, &GridCommand});
  commands.push_back({"grid-info", "grid-info",
                      "the grid's size, extent and which way its rows and columns run", 0, 0, false,
                      &GridInfo});
  commands.push_back({"grid-columns", "grid-columns P0 P1 ...",
                      "explicit column boundary positions", 2, -1, false, &GridColumns});
  commands.push_back({"grid-rows", "grid-rows P0 P1 ...", "explicit row boundary positions", 2, -1,
                      false, &GridRows});
  commands.push_back({"eval", "eval int|real|text EXPR", "evaluate an expression on the grid layer",
                      2, -1, false, &Eval});
  commands.push_back({"grid-values", "grid-values PARAM",
                      "a grid parameter evaluated per block, one row per line", 1, 1, false,
                      &GridValues});
  commands.push_back({"check", "check [formulas|model]",
                      "the Block formulas, and the model's sense of an AQUINOX project", 0, 1,
                      false, &Check});
}

}  // namespace qevhost

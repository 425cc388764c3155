/*
 * Runs a template: the text is read into directives and, if that succeeds, one run object steps
 * through them with a program counter that loops and conditions move. For a directive with an
 * argument, a step first puts the variables' values into it, then evaluates expressions, writes to
 * the one open file or starts a program. A handler returns a message to stop the run, or nothing
 * to go on. A file is committed when the next File: or Run: comes or the template ends; on a
 * failure the one in progress is dropped, while those already committed stay in the result.
 */
#include "host/template/template_runner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <set>

#include "host/expr/operators.h"
#include "host/template/holding_blocks.h"
#include "host/template/template_messages.h"
#include "host/template/template_text.h"
#include "platform/system/output_file.h"

namespace qevhost {
namespace {

namespace msg = template_messages;
namespace fs = std::filesystem;

// A Grid: row is evaluated in runs of at most this many blocks, so that a
// very wide grid needs no row-sized buffers per formula node.
constexpr int32_t kGridRun = 4096;
// A very long Grid: line goes to the file in parts of about this size.
constexpr std::size_t kGridFlush = std::size_t{1} << 16;

// An error message for the directive at hand, or nothing.
using Failure = std::optional<std::string>;

// The value of a prepared expression at one block.
Value ValueAt(const GridExpression& expression, const Block& block) {
  RowValues one;
  expression.rowValues(block.row, block.column, 1, one);
  return one.ValueAt(0);
}

// Calls visit(block, values, k) for every block, rows outer, the values
// evaluated a run of a row at a time, until visit returns false.
template <typename Visit>
void ForEachValue(const GridExpression& expression, int32_t rows, int32_t columns, Visit visit) {
  RowValues values;
  for (int32_t row = 1; row <= rows; ++row) {
    // With 10000 columns the runs start at 1, 4097 and 8193 and hold 4096, 4096 and 1808 blocks.
    for (int32_t first = 1; first <= columns; first += kGridRun) {
      const int32_t count = std::min(kGridRun, columns - first + 1);
      expression.rowValues(row, first, count, values);
      // A false from visit leaves the whole grid, not just this run or row.
      for (std::size_t k = 0; k < values.size(); ++k)
        if (!visit(Block{row, first + static_cast<int32_t>(k)}, values, k)) return;
    }
  }
}

// The loop's own count, apart from the variable the template sees: a Set: of that variable in the
// body changes neither the number of passes nor the value of the next one.
struct LoopFrame {
  std::string variable;
  int64_t current = 0;
  int64_t last = 0;
};

// The line is that of the File: directive, so that a commit failing at the end of the template can
// be reported there.
struct OpenFile {
  qev::OutputFile file;
  std::string name;
  int32_t line = 0;
};

// The state of one run. It holds its inputs by reference, so they must outlive it, and Execute
// moves the result out, so an object serves for one call.
class TemplateRun {
 public:
  TemplateRun(const TemplateSettings& settings, const TemplateEvaluators& evaluators,
              const AlertSink& alert, const std::vector<Directive>& directives)
      : settings_(settings), evaluators_(evaluators), alert_(alert), directives_(directives) {}

  TemplateRunResult Execute() {
    // Declared outside the try, so that the handlers below can name the directive that was running
    // when something threw.
    int32_t line = 0;
    try {
      while (pc_ < directives_.size()) {
        const Directive& directive = directives_[pc_];
        line = directive.line;
        if (Failure failure = Step(directive)) return Stop(line, std::move(*failure));
      }
      // The last file has no later directive to close it. A failure here is reported at its File:
      // line, not at the last directive run.
      if (Failure failure = CloseFile()) return Stop(closingLine_, std::move(*failure));
    } catch (const std::exception& e) {
      return Stop(line, msg::InternalFailure(e.what()));
    } catch (...) {
      return Stop(line, msg::InternalFailure("unknown exception"));
    }
    return std::move(result_);
  }

 private:
  // Files and programs recorded before the failure stay in the result, next to the error.
  TemplateRunResult Stop(int32_t line, std::string message) {
    file_.reset();  // drops the file in progress
    result_.error = TemplateError{line, std::move(message)};
    return std::move(result_);
  }

  void Alert(const std::string& text) const {
    if (alert_) alert_(text);
  }

  // Runs one directive and moves pc_ on.
  Failure Step(const Directive& directive) {
    // Counts directives run, not lines, so each pass of a loop pays again; this bounds nested
    // loops whatever their bounds.
    if (++steps_ > settings_.maxSteps) return msg::StepLimit(settings_.maxSteps);
    // Moved on before the directive runs, so that a handler can simply overwrite pc_ to jump;
    // `here` keeps the directive's own index for StartLoop.
    const std::size_t here = pc_++;
    // The three kinds without an argument are done first and skip the substitution.
    switch (directive.kind) {
      case DirectiveKind::EndLoop:
        return EndLoop(directive);
      case DirectiveKind::Else:
        // Reached only at the end of a true branch, since a false If: jumps past the Else:. The
        // other branch is skipped, End if included.
        pc_ = directive.partner + 1;
        return std::nullopt;
      case DirectiveKind::EndIf:
        return std::nullopt;
      default:
        break;
    }
    // Done anew at each step, so that a loop body sees the current values. The handlers get views
    // into this object's text, which therefore has to live until they return.
    Substituted argument = SubstituteVariables(directive.argument, variables_, realForm_);
    if (!argument.error.empty()) return std::move(argument.error);
    const std::string_view text = argument.text;
    switch (directive.kind) {
      case DirectiveKind::Alert:
        return ShowAlert(argument);
      case DirectiveKind::File:
        return OpenOutput(text, directive.line);
      case DirectiveKind::Text:
        return WriteLine("Text:", std::string(text));
      case DirectiveKind::Line:
        return WriteValues(text);
      case DirectiveKind::Fields:
        return WriteFields(text);
      case DirectiveKind::Grid:
        return WriteGrid(text);
      case DirectiveKind::Subgrid:
        return WriteSubgrid(text);
      case DirectiveKind::Cells:
        return WriteCells(text);
      case DirectiveKind::Count:
        return CountCells(text);
      case DirectiveKind::Uniform:
        return UniformValue(text);
      case DirectiveKind::Reals:
        return DeclareReals(text);
      case DirectiveKind::Set:
        return SetVariable(text);
      case DirectiveKind::Loop:
        return StartLoop(text, here);
      case DirectiveKind::If:
        return StartIf(text, directive);
      case DirectiveKind::Run:
        return RunDirective(argument);
      default:
        return std::nullopt;
    }
  }

  Failure ShowAlert(const Substituted& line) const {
    const std::string_view text = line.text;
    // A quote that IsLiteral reports as literal does not count as one of the enclosing pair. The
    // size test comes first: a lone quote would pass as both ends, and size - 2 below would wrap.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"' || line.IsLiteral(0) ||
        line.IsLiteral(text.size() - 1))
      return msg::kAlertNotQuoted;
    Alert(std::string(text.substr(1, text.size() - 2)));
    return std::nullopt;
  }

  // The export folder, canonical and held open, found at the first need.
  Failure Folder() {
    if (folder_) return std::nullopt;
    qev::Result<fs::path> canonical = qev::CanonicalFolder(settings_.exportFolder);
    if (!canonical.ok()) return std::move(canonical.error);
    folder_ = std::move(canonical.value);
    int code = 0;
    folderHandle_ = qev::FolderHandle::Open(*folder_, &code);
    if (!folderHandle_) {
      // Keeps the rule that a set folder_ means an open folderHandle_; the early return above
      // relies on it.
      folder_.reset();
      return msg::FolderUnusable(settings_.exportFolder.string(), std::strerror(code));
    }
    return std::nullopt;
  }

  // The temporary for `target` in its folder, opened beneath the export
  // folder's handle with no link followed; a link swapped in on the way
  // since the name was checked refuses the file.
  Failure CreateOutput(std::string_view name, const fs::path& target,
                       std::optional<qev::OutputFile>* file) {
    // For the folder /out and the target /out/sub/f1.txt this is sub/f1.txt: the parent is opened
    // from the held handle, and the file is then named within that parent only.
    const fs::path relative = target.lexically_relative(*folder_);
    int code = 0;
    std::optional<qev::FolderHandle> parent =
        folderHandle_->Subfolder(relative.parent_path(), &code);
    if (!parent) {
      // These two codes are taken as a link met on the way, which is refused with an alert; others
      // are reported as plain failures to create.
      if (code != ELOOP && code != EXDEV) return msg::CannotCreate(name, std::strerror(code));
      const std::string refusal = msg::FileRefused(name, msg::kLinkOnTheWay);
      Alert(refusal);
      return refusal;
    }
    // insert says whether the folder is new to this run, so a loop writing many files into one
    // folder clears it of leftovers once.
    if (cleanedFolders_.insert(relative.parent_path().string()).second)
      qev::RemoveStaleTemporaries(*parent);
    const std::string filename = relative.filename().string();
    // Asked before the handle is moved into Create below; the mode found here is also needed after
    // it.
    const std::optional<qev::ExistingFile> existing = parent->Existing(filename);
    if (existing && !existing->writable && !settings_.force) {
      const std::string refusal = msg::FileRefused(name, msg::kReadOnly);
      Alert(refusal);
      return refusal;
    }
    std::string why;
    std::optional<qev::OutputFile> created =
        qev::OutputFile::Create(std::move(*parent), filename, &why);
    if (!created) return msg::CannotCreate(name, why);
    // A file that replaces another takes over its mode.
    if (existing) created->KeepMode(existing->mode);
    file->emplace(std::move(*created));
    return std::nullopt;
  }

  Failure OpenOutput(std::string_view name, int32_t line) {
    // The previous file is finished before the new name is looked at, so a refusal of the new one
    // does not lose it. Folder comes next because the name is resolved against *folder_.
    if (Failure failure = CloseFile()) return failure;
    if (Failure failure = Folder()) return failure;
    const qev::OutputPath target = qev::ResolveOutputPath(*folder_, name);
    if (!target.ok()) {
      const std::string refusal = msg::FileRefused(name, target.error);
      Alert(refusal);
      return refusal;
    }
    // Compared by resolved path, not by the name as written. A File: with a fixed name inside a
    // loop therefore fails on the second pass, naming its own line as the earlier one.
    if (const auto earlier = writtenAt_.find(target.path.string()); earlier != writtenAt_.end())
      return msg::AlreadyWritten(name, earlier->second);
    std::optional<qev::OutputFile> file;
    if (Failure failure = CreateOutput(name, target.path, &file)) return failure;
    // Recorded only once the file could be created.
    writtenAt_[target.path.string()] = line;
    file_.emplace(OpenFile{std::move(*file), std::string(name), line});
    path_ = target.path;
    return std::nullopt;
  }

  // Completes the current file, if there is one.
  Failure CloseFile() {
    if (!file_) return std::nullopt;
    // The line and the name are saved before the reset destroys them; both are needed after the
    // commit.
    closingLine_ = file_->line;
    const qev::Status committed = file_->file.Commit();
    std::string name = std::move(file_->name);
    file_.reset();
    if (!committed.ok()) return msg::CannotWrite(name, committed.error);
    // Reached only after a successful commit, so the result lists finished files alone.
    result_.files.push_back({std::move(name), path_});
    return std::nullopt;
  }

  // Called first by the handlers that write, so that a missing File: is reported before any
  // expression is evaluated. WriteRaw relies on it, as it uses file_ unchecked.
  Failure NeedFile(std::string_view directive) const {
    if (!file_) return msg::NoOutputFile(directive);
    return std::nullopt;
  }

  Failure WriteLine(std::string_view directive, std::string text) {
    if (Failure failure = NeedFile(directive)) return failure;
    text.push_back('\n');
    return WriteRaw(text);
  }

  // Text that already ends its line, into the open file.
  Failure WriteRaw(std::string_view text) {
    if (file_->file.Write(text)) return std::nullopt;
    // Write only says that it failed; the reason is taken from the status of Commit.
    return msg::CannotWrite(file_->name, file_->file.Commit().error);
  }

  // The value of one expression, or the failure naming it.
  Failure Evaluate(std::string_view expression, Value* value) const {
    if (expression.empty()) return msg::kEmptyExpression;
    qev::Result<Value> outcome = evaluators_.evaluate(expression);
    if (!outcome.ok()) return msg::ExpressionFailed(expression, outcome.error);
    *value = std::move(outcome.value);
    return std::nullopt;
  }

  Failure WriteValues(std::string_view text) {
    if (Failure failure = NeedFile("Line:")) return failure;
    if (text.empty()) return msg::kLineEmpty;
    // The line is put together in full before it is written, so a failing expression leaves no
    // partial line in the file.
    std::string line;
    bool first = true;
    for (const std::string_view piece : SplitOutside(text, ';')) {
      Value value;
      if (Failure failure = Evaluate(TrimBlanks(piece), &value)) return failure;
      if (!first) line.push_back(' ');
      first = false;
      if (Failure failure = AppendValue(line, value)) return failure;
    }
    return WriteLine("Line:", std::move(line));
  }

  // Fields: WIDTH; [LABEL:] EXPR; ... -- each value right-aligned in WIDTH
  // columns, nothing between; one that does not fit is refused with an
  // alert naming its label (or its expression).
  Failure WriteFields(std::string_view text) {
    if (Failure failure = NeedFile("Fields:")) return failure;
    const std::vector<std::string_view> pieces = SplitOutside(text, ';');
    if (pieces.size() < 2) return msg::kFieldsSyntax;
    constexpr int64_t kWidestField = 1000;
    const std::string_view widthText = TrimBlanks(pieces[0]);
    int64_t width = 0;
    // The width is itself an expression, so it may be computed, as long as it comes out whole.
    if (Failure failure = WholeNumber("field width", widthText, &width)) return failure;
    if (width < 1 || width > kWidestField) return msg::FieldWidth(widthText, width);
    std::string line;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      std::string_view expression = TrimBlanks(pieces[i]);
      std::string_view field = expression;
      const std::size_t colon = expression.find(':');
      // Only a variable name directly before the first colon makes a label; otherwise the colon
      // belongs to the expression, which then names the field in an alert.
      if (colon != std::string_view::npos && IsVariableName(expression.substr(0, colon))) {
        field = expression.substr(0, colon);
        expression = TrimBlanks(expression.substr(colon + 1));
      }
      Value value;
      if (Failure failure = Evaluate(expression, &value)) return failure;
      const std::optional<std::string> shown = FieldText(value, realForm_);
      if (!shown) return msg::BeyondSingle(TemplateValueText(value));
      // Tested before the subtraction below, which would wrap for a longer text. With width 8, a
      // value shown in 5 characters gets 3 blanks in front.
      if (shown->size() > static_cast<std::size_t>(width)) {
        const std::string refusal = msg::FieldTooWide(field, *shown, width);
        Alert(refusal);
        return refusal;
      }
      line.append(static_cast<std::size_t>(width) - shown->size(), ' ');
      line += *shown;
    }
    return WriteLine("Fields:", std::move(line));
  }

  // The blocks of rows first.row ... last.row, columns first.column ...
  // last.column: one line per row.
  struct Window {
    Block first, last;
  };

  Failure WriteGrid(std::string_view expression) {
    if (Failure failure = NeedFile("Grid:")) return failure;
    if (settings_.rows <= 0 || settings_.columns <= 0) return msg::kGridEmpty;
    return WriteWindow(expression, Window{{1, 1}, {settings_.rows, settings_.columns}});
  }

  // Subgrid: ROW1; ROW2; COLUMN1; COLUMN2; EXPR -- Grid: over part of the grid.
  Failure WriteSubgrid(std::string_view text) {
    if (Failure failure = NeedFile("Subgrid:")) return failure;
    const std::vector<std::string_view> pieces = SplitOutside(text, ';');
    if (pieces.size() != 5) return msg::kSubgridSyntax;
    int64_t bounds[4] = {};
    for (std::size_t i = 0; i < 4; ++i)
      if (Failure failure = WholeNumber("Subgrid: bound", TrimBlanks(pieces[i]), &bounds[i]))
        return failure;
    const auto& [row1, row2, column1, column2] = bounds;
    // Checked while the bounds are still 64 bits wide, so the narrowing in `at` cannot change
    // them. Reversed bounds are refused too, so a window has at least one row and one column.
    if (row1 < 1 || row1 > row2 || row2 > settings_.rows || column1 < 1 || column1 > column2 ||
        column2 > settings_.columns)
      return msg::SubgridOutside(row1, row2, column1, column2, settings_.rows, settings_.columns);
    const auto at = [](int64_t row, int64_t column) {
      return Block{static_cast<int32_t>(row), static_cast<int32_t>(column)};
    };
    return WriteWindow(TrimBlanks(pieces[4]), Window{at(row1, column1), at(row2, column2)});
  }

  Failure WriteWindow(std::string_view expression, const Window& window) {
    if (expression.empty()) return msg::kEmptyExpression;
    const int32_t rows = window.last.row - window.first.row + 1;
    // All rows are paid for before the first is written. On top of the step for the directive
    // itself, a grid of 100 rows costs 101 steps.
    if (steps_ + rows > settings_.maxSteps) return msg::StepLimit(settings_.maxSteps);
    steps_ += rows;
    // Prepared once for the whole window; a missing rowValues is how a failed preparation shows.
    GridExpression prepared = evaluators_.grid(expression);
    if (!prepared.rowValues) return msg::ExpressionFailed(expression, prepared.error);
    std::string line;
    RowValues values;
    for (int32_t row = window.first.row; row <= window.last.row; ++row) {
      line.clear();
      for (int32_t first = window.first.column; first <= window.last.column; first += kGridRun) {
        const int32_t count = std::min(kGridRun, window.last.column - first + 1);
        prepared.rowValues(row, first, count, values);
        for (std::size_t k = 0; k < values.size(); ++k) {
          // Decided by the column, not by whether the line is empty: after a flush the line is
          // empty in the middle of a row, and the next value still needs its blank.
          if (first > window.first.column || k > 0) line.push_back(' ');
          if (values.IsText(k)) {
            line += values.TextAt(k);
          } else if (!AppendTemplateScalar(line, values.cells()[k], realForm_)) {
            return msg::BeyondSingle(TemplateValueText(values.ValueAt(k)));
          }
        }
        // Tested after each run, so the buffer can pass the limit by what one run adds. Rows
        // already flushed do no harm if a later one fails, as Stop drops the file.
        if (line.size() >= kGridFlush) {
          if (Failure failure = WriteRaw(line)) return failure;
          line.clear();
        }
      }
      line.push_back('\n');
      if (Failure failure = WriteRaw(line)) return failure;
    }
    return std::nullopt;
  }

  // Every grid row visited is a step, counted before the first one.
  Failure ClaimBlocks(std::string_view directive) {
    const int32_t rows = settings_.rows, columns = settings_.columns;
    if (rows <= 0 || columns <= 0) return msg::NoBlocks(directive);
    if (steps_ + rows > settings_.maxSteps) return msg::StepLimit(settings_.maxSteps);
    steps_ += rows;
    return std::nullopt;
  }

  // Each expression is prepared once for all the blocks it is asked at.
  Failure Prepare(std::string_view expression, GridExpression* prepared) const {
    if (expression.empty()) return msg::kEmptyExpression;
    *prepared = evaluators_.grid(expression);
    if (!prepared->rowValues) return msg::ExpressionFailed(expression, prepared->error);
    return std::nullopt;
  }

  // Calls visit(block) for each block, rows outer, where the condition is
  // a number other than 0; $N/A holds nowhere, a text is an error. A
  // condition's blocks are worked out once per text and kept for the run.
  template <typename Visit>
  Failure ForEachHolding(std::string_view directive, std::string_view condition, Visit visit) {
    // Charged before the lookup, so the step count is the same whether or not the blocks were kept
    // from earlier.
    if (Failure failure = ClaimBlocks(directive)) return failure;
    // The key is the text after substitution, so a condition with {i} in it gets an entry for each
    // value of i.
    if (const HoldingBlocks* kept = holding_.Find(condition)) return VisitHolding(*kept, visit);
    HoldingBlocks blocks(settings_.rows, settings_.columns);
    // Holds back the error for a text until the blocks found before it have been visited.
    Failure notCondition;
    if (!WorkOutNested(condition, blocks, notCondition)) {
      GridExpression prepared;
      if (Failure failure = Prepare(condition, &prepared)) return failure;
      ForEachValue(prepared, settings_.rows, settings_.columns,
                   [&](const Block& block, const RowValues& values, std::size_t k) {
                     return MarkHolding(condition, block, values, k, blocks, notCondition);
                   });
    }
    // The blocks before a text come first, as they do block by block.
    if (Failure failure = VisitHolding(blocks, visit)) return failure;
    if (notCondition) return notCondition;
    // Only a complete set is kept: a text in the condition or a failing visit has returned by now.
    if (holding_.HasRoomFor(blocks)) holding_.Keep(condition, std::move(blocks));
    return std::nullopt;
  }

  // Sets the block where the value at k holds; false, with notCondition
  // set, where it is a text.
  static bool MarkHolding(std::string_view condition, const Block& block, const RowValues& values,
                          std::size_t k, HoldingBlocks& blocks, Failure& notCondition) {
    const Scalar value = values.cells()[k];
    // $N/A is passed over before the test for a text, so it neither sets the block nor ends the
    // pass.
    if (value.kind == Value::Kind::NA) return true;
    if (!value.isNumber()) {
      notCondition = msg::NotBlockCondition(condition, values.TextAt(k), block.row, block.column);
      return false;
    }
    if (value.number() != 0.0) blocks.Set(block);
    return true;
  }

  // If(OUTER, INNER, 0) holds where INNER does among OUTER's blocks, so
  // INNER is evaluated only there, as If itself evaluates it, and OUTER's
  // blocks are kept for the next condition inside the same one. Taken only
  // where that cannot change what a plug-in function sees: not both parts
  // call one, and OUTER is a number or $N/A everywhere. False, with
  // nothing set, where the condition is to be evaluated whole.
  bool WorkOutNested(std::string_view condition, HoldingBlocks& blocks, Failure& notCondition) {
    const std::optional<NestedCondition> nested = SplitNestedCondition(condition);
    if (!nested) return false;
    const GridExpression outer = evaluators_.grid(nested->outer);
    const GridExpression inner = evaluators_.grid(nested->inner);
    if (!outer.rowValues || !inner.rowValues || (outer.callsPlugins && inner.callsPlugins))
      return false;
    // A set found here was kept only after a pass that met no text, so OUTER needs no second
    // check.
    const HoldingBlocks* outerBlocks = holding_.Find(nested->outer);
    // An empty stand-by, given its full size only if OUTER has to be worked out here.
    HoldingBlocks worked(settings_.rows, 0);
    if (!outerBlocks) {
      worked = HoldingBlocks(settings_.rows, settings_.columns);
      bool text = false;
      ForEachValue(outer, settings_.rows, settings_.columns,
                   [&](const Block& block, const RowValues& values, std::size_t k) {
                     const Scalar value = values.cells()[k];
                     text = !value.isNumber() && value.kind != Value::Kind::NA;
                     if (!text && value.isNumber() && value.number() != 0.0) worked.Set(block);
                     return !text;
                   });
      // Nothing was set in `blocks` so far, so the caller can start over with the whole condition.
      if (text) return false;
      outerBlocks = &worked;
      if (holding_.HasRoomFor(worked)) {
        holding_.Keep(nested->outer, std::move(worked));
        // Keep has moved `worked` away, so the pointer is taken from the cache. Without room there
        // it goes on pointing at the local set, which lives until this function returns.
        outerBlocks = holding_.Find(nested->outer);
      }
    }
    RowValues values;
    outerBlocks->ForEachRun([&](int32_t row, int32_t first, int32_t count) {
      // A run longer than kGridRun is split: one of 5000 blocks from column 10 is asked as 4096
      // from 10 and 904 from 4106.
      for (int32_t at = first; at < first + count; at += kGridRun) {
        inner.rowValues(row, at, std::min(kGridRun, first + count - at), values);
        for (std::size_t k = 0; k < values.size(); ++k)
          if (!MarkHolding(condition, Block{row, at + static_cast<int32_t>(k)}, values, k, blocks,
                           notCondition))
            return true;
      }
      // Here true means stop, the reverse of the visitors passed to ForEachValue.
      return false;
    });
    // Also when INNER gave a text: notCondition is set then, and the caller reports it after the
    // blocks before it.
    return true;
  }

  template <typename Visit>
  static Failure VisitHolding(const HoldingBlocks& blocks, Visit& visit) {
    Failure failure;
    blocks.ForEach([&](const Block& block) {
      failure = visit(block);
      // Stops at the first failure, which is then returned.
      return failure.has_value();
    });
    return failure;
  }

  // Cells: CONDITION; EXPR; ... -- one line per block where CONDITION holds.
  Failure WriteCells(std::string_view text) {
    if (Failure failure = NeedFile("Cells:")) return failure;
    const std::vector<std::string_view> pieces = SplitOutside(text, ';');
    if (pieces.size() < 2) return msg::kCellsSyntax;
    // All columns are prepared before the condition is looked at, so a bad expression fails even
    // where no block holds.
    std::vector<GridExpression> columns(pieces.size() - 1);
    for (std::size_t i = 1; i < pieces.size(); ++i)
      if (Failure failure = Prepare(TrimBlanks(pieces[i]), &columns[i - 1])) return failure;
    std::string line;
    return ForEachHolding("Cells:", TrimBlanks(pieces[0]), [&](const Block& block) -> Failure {
      line.clear();
      for (const GridExpression& column : columns) {
        if (!line.empty()) line.push_back(' ');
        if (Failure failure = AppendValue(line, ValueAt(column, block))) return failure;
      }
      // Passes a copy, so that `line` keeps its buffer for the next block.
      return WriteLine("Cells:", line);
    });
  }

  // Count: VAR = CONDITION -- the number of blocks where CONDITION holds.
  Failure CountCells(std::string_view text) {
    // The first = ends the name; later ones belong to the condition, so "n = {i} = 2" counts the
    // blocks where {i} = 2.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return msg::kCountSyntax;
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    if (!IsVariableName(name)) return msg::NoVariableName(name);
    int32_t count = 0;
    if (Failure failure = ForEachHolding("Count:", TrimBlanks(text.substr(equals + 1)),
                                         [&](const Block&) -> Failure {
                                           ++count;
                                           return std::nullopt;
                                         }))
      return failure;
    // Set only after a full count; a failure leaves the variable as it was.
    variables_.insert_or_assign(std::string(name), Value::Integer(count));
    return std::nullopt;
  }

  // Uniform: VAR = EXPR -- EXPR's value where it is one and the same number
  // at every block, else $N/A.
  Failure UniformValue(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return msg::kUniformSyntax;
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    if (!IsVariableName(name)) return msg::NoVariableName(name);
    if (Failure failure = ClaimBlocks("Uniform:")) return failure;
    GridExpression prepared;
    if (Failure failure = Prepare(TrimBlanks(text.substr(equals + 1)), &prepared)) return failure;
    std::optional<Scalar> same;
    bool uniform = true;
    ForEachValue(prepared, settings_.rows, settings_.columns,
                 [&](const Block&, const RowValues& values, std::size_t k) {
                   const Scalar value = values.cells()[k];
                   // Each value is compared with the first. 5, 5, 5 gives 5, while 5, 5, 6 stops
                   // at the third with $N/A, as does a text or $N/A at any block.
                   uniform = value.isNumber() && (!same || value.number() == same->number());
                   if (!same) same = value;
                   return uniform;
                 });
    // What is stored is the first block's value; the test of `same` covers a pass that delivered
    // no values.
    variables_.insert_or_assign(std::string(name), uniform && same ? ToValue(*same) : Value::NA());
    return std::nullopt;
  }

  // A value as the file takes it, in the declared form of reals.
  Failure AppendValue(std::string& line, const Value& value) const {
    if (AppendTemplateValue(line, value, realForm_)) return std::nullopt;
    return msg::BeyondSingle(TemplateValueText(value));
  }

  // Reals: single|double -- how the reals that follow print.
  Failure DeclareReals(std::string_view text) {
    if (text == "single") {
      realForm_ = RealForm::Single;
    } else if (text == "double") {
      realForm_ = RealForm::Double;
    } else {
      return msg::kRealsSyntax;
    }
    return std::nullopt;
  }

  Failure SetVariable(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return msg::kSetSyntax;
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    if (!IsVariableName(name)) return msg::NoVariableName(name);
    Value value;
    // The old value is already in the text by now, so a variable can be set from itself: with n at
    // 4, "n = {n} + 1" arrives as "n = 4 + 1".
    if (Failure failure = Evaluate(TrimBlanks(text.substr(equals + 1)), &value)) return failure;
    variables_.insert_or_assign(std::string(name), std::move(value));
    return std::nullopt;
  }

  Failure WholeNumber(std::string_view what, std::string_view expression, int64_t* number) const {
    Value value;
    if (Failure failure = Evaluate(expression, &value)) return failure;
    if (value.kind() == Value::Kind::Integer) return *number = value.integer(), std::nullopt;
    // A real without a fraction counts as whole: 3.0 gives 3, while 3.5 is refused. So is a NaN,
    // which is unequal to itself, and a value that TruncateToInteger does not take.
    if (value.kind() == Value::Kind::Real && std::trunc(value.real()) == value.real()) {
      if (const auto whole = TruncateToInteger(value.real())) return *number = *whole, std::nullopt;
    }
    return msg::NotWholeNumber(what, expression, TemplateValueText(value));
  }

  Failure StartLoop(std::string_view text, std::size_t here) {
    // VAR from EXPR to EXPR
    const std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return msg::kLoopSyntax;
    const std::string_view name = text.substr(0, blank);
    if (!IsVariableName(name)) return msg::NoVariableName(name);
    std::string_view rest = TrimBlanks(text.substr(blank));
    if (rest.substr(0, 5) != "from " && rest.substr(0, 5) != "from\t") return msg::kLoopSyntax;
    rest = rest.substr(4);  // keeps the blank that lets FindWordOutside see " to "
    const auto to = FindWordOutside(rest, "to");
    if (!to) return msg::kLoopSyntax;
    int64_t first = 0, last = 0;
    if (Failure failure = WholeNumber("loop bound", TrimBlanks(rest.substr(0, *to)), &first))
      return failure;
    // The + 2 steps over the word "to" itself.
    if (Failure failure = WholeNumber("loop bound", TrimBlanks(rest.substr(*to + 2)), &last))
      return failure;
    // 1 to 5000 makes 5000 passes. Reversed bounds give 0 or less and so pass this test, to be
    // handled next.
    if (last - first + 1 > settings_.maxLoopIterations)
      return msg::LoopTooLong(first, last, settings_.maxLoopIterations);
    if (last < first) {
      // An empty loop continues after its End loop. No frame is pushed and the variable is left
      // alone, so EndLoop must not be reached for it.
      pc_ = directives_[here].partner + 1;
      return std::nullopt;
    }
    loops_.push_back({std::string(name), first, last});
    variables_.insert_or_assign(loops_.back().variable,
                                Value::Integer(static_cast<int32_t>(first)));
    return std::nullopt;
  }

  Failure EndLoop(const Directive& directive) {
    // There is a frame: blocks were matched on reading, and only a Loop: that pushed one lets
    // control reach its End loop.
    LoopFrame& frame = loops_.back();
    // Tested before counting up, so 1 to 3 runs the body with 1, 2 and 3. The variable is not
    // removed and can still be used after the loop.
    if (frame.current >= frame.last) {
      loops_.pop_back();
      return std::nullopt;
    }
    ++frame.current;
    variables_.insert_or_assign(frame.variable,
                                Value::Integer(static_cast<int32_t>(frame.current)));
    // Goes to the first directive of the body, not to the Loop: itself, so the bounds are
    // evaluated once and no second frame is pushed.
    pc_ = directive.partner + 1;
    return std::nullopt;
  }

  Failure StartIf(std::string_view expression, const Directive& directive) {
    Value value;
    if (Failure failure = Evaluate(expression, &value)) return failure;
    const std::optional<bool> truth = Truth(value);
    if (!truth) return msg::NotCondition(expression, TemplateValueText(value));
    // The partner is the Else: or, without one, the End if; one past it is the start of the other
    // branch or what follows the block.
    if (!*truth) pc_ = directive.partner + 1;
    return std::nullopt;
  }

  Failure RunDirective(const Substituted& line) {
    // The program reads what was written so far, so that file is finished first.
    if (Failure failure = CloseFile()) return failure;
    SplitWords words = SplitProgramWords(line);
    if (words.unclosedQuote) return msg::kRunUnclosedQuote;
    if (words.words.empty()) return msg::kRunEmpty;
    ProgramRun run;
    // The first word names the program, the others are passed to it as separate arguments.
    run.program = std::move(words.words.front());
    run.arguments.assign(std::make_move_iterator(words.words.begin() + 1),
                         std::make_move_iterator(words.words.end()));
    // With models switched off this is no failure: the run is recorded as not done, with an alert,
    // and the template goes on.
    if (!settings_.runModels) {
      Alert(msg::RunDisabled(run.program));
      run.outcome.error = "models run only when the host is started with --run-models";
      result_.programs.push_back(std::move(run));
      return std::nullopt;
    }
    // The template gives only a name; the path that is started comes from the settings, and a name
    // not listed there stops the run.
    const auto allowed = settings_.programs.find(run.program);
    if (allowed == settings_.programs.end()) return msg::ProgramNotAllowed(run.program);
    if (Failure failure = Folder()) return failure;
    // Given the held folder handle and not its path, so the program works in the folder the files
    // went to even if that was renamed meanwhile.
    run.outcome = RunProgram(allowed->second.string(), run.arguments, *folderHandle_);
    // Read out, like the message below, before `run` is moved into the result.
    const bool started = run.outcome.started;
    std::string failure = msg::CannotRun(run.program, run.outcome.error);
    result_.programs.push_back(std::move(run));
    // Only a program that could not be started stops the template; how a started one ended is left
    // to the reader of the result.
    if (!started) return failure;
    return std::nullopt;
  }

  const TemplateSettings& settings_;
  const TemplateEvaluators& evaluators_;
  const AlertSink& alert_;
  const std::vector<Directive>& directives_;

  TemplateRunResult result_;
  TemplateVariables variables_;
  std::vector<LoopFrame> loops_;
  std::optional<fs::path> folder_;  // canonical, found at the first need
  std::optional<qev::FolderHandle> folderHandle_;
  std::set<std::string> cleanedFolders_;  // relative folders rid of stale temporaries
  std::optional<OpenFile> file_;
  // Needs no clearing when a variable changes, because its keys are texts with the values already
  // put in.
  HoldingCache holding_;
  fs::path path_;  // where file_ goes
  // The line of the File: that wrote each resolved path in this run.
  std::map<std::string, int32_t> writtenAt_;
  // The index of the next directive; running past the last one ends the template.
  std::size_t pc_ = 0;
  // Directives run plus grid rows visited, both held against maxSteps.
  int64_t steps_ = 0;
  int32_t closingLine_ = 0;
  RealForm realForm_ = RealForm::Double;
};

}  // namespace

TemplateRunner::TemplateRunner(TemplateSettings settings, TemplateEvaluators evaluators,
                               AlertSink alert)
    : settings_(std::move(settings)),
      evaluators_(std::move(evaluators)),
      alert_(std::move(alert)) {}

// A template with a structure error returns before a run exists, so no folder or file is touched.
// Each call makes its own run object, so variables, kept blocks and the list of written files do
// not carry over.
TemplateRunResult TemplateRunner::Run(std::string_view templateText) const {
  try {
    TemplateProgram program = ReadTemplate(templateText);
    if (program.error) {
      TemplateRunResult result;
      result.error = std::move(program.error);
      return result;
    }
    // `program` and the template text have to last until Execute returns, as the directives hold
    // views into the text.
    return TemplateRun(settings_, evaluators_, alert_, program.directives).Execute();
  } catch (const std::exception& e) {
    TemplateRunResult result;
    // Execute turns its own exceptions into errors with a line; what arrives here came from
    // outside it, so no line is given.
    result.error = TemplateError{0, msg::InternalFailure(e.what())};
    return result;
  }
}

}  // namespace qevhost

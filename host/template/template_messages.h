// The template runner's error and alert texts, in one place. Quoted pieces
// are the template's own text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/quoting.h"

namespace qevhost::template_messages {

// Template text can be of any length, so kShown is passed as the limit of what a message shows of
// it.
inline std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 80;
  return qev::QuotedPlainCut(text, kShown);
}

// Follows the quoted line directly, hence the leading blank. The list is kept by hand: a directive
// added to the language must be added here too, or the message leaves it out.
inline constexpr char kKnownDirectives[] =
    " (known: # comment, Alert:, File:, Text:, Line:, Grid:, Subgrid:, Cells:, Count:, "
    "Uniform:, Fields:, Reals:, Set:, Loop:, End loop, If:, Else:, End if, Run:)";

inline std::string UnknownDirective(std::string_view line) {
  return "unknown directive " + Quoted(line) + kKnownDirectives;
}
// The opener goes in as given and the closer in quotes, so the caller passes the opener as it
// should read, such as Loop:.
inline std::string NotClosed(std::string_view opener, std::string_view closer) {
  return std::string(opener) + " is not closed by " + qev::QuotedPlain(closer);
}
// `opener` with its article: "a Loop:", "an If:".
inline std::string Unopened(std::string_view closer, std::string_view opener) {
  return qev::QuotedPlain(closer) + " without " + std::string(opener);
}
inline std::string ClosesOther(std::string_view closer, std::string_view opener, int32_t line) {
  return qev::QuotedPlain(closer) + " closes the " + std::string(opener) + " of line " +
         std::to_string(line);
}
// The number is the line of the If:, so that the reader can find the block this Else: was counted
// to.
inline std::string SecondElse(int32_t ifLine) {
  return "a second Else: for the If: of line " + std::to_string(ifLine);
}
inline std::string TakesNothing(std::string_view directive) {
  return qev::QuotedPlain(directive) + " takes nothing after it";
}
inline std::string UnknownVariable(std::string_view name) {
  return "unknown variable " + Quoted(name);
}
// The length meant is the one after variables are filled in, so a line that is short in the
// template can still pass the limit.
inline std::string LineTooLong(std::size_t limit) {
  return "the line grows past " + std::to_string(limit) + " characters with its variables";
}

// Texts with nothing to fill in are constants; inline gives the program one object for each,
// however many sources include this header.
inline constexpr char kAlertNotQuoted[] = "Alert: wants its text in double quotes";
inline constexpr char kSetSyntax[] = "Set: wants VAR = EXPR";
inline constexpr char kLoopSyntax[] = "Loop: wants VAR from EXPR to EXPR";
inline constexpr char kLineEmpty[] = "Line: wants at least one expression";
inline constexpr char kEmptyExpression[] = "empty expression";
inline constexpr char kGridEmpty[] = "Grid: the grid has no blocks";
inline constexpr char kSubgridSyntax[] = "Subgrid: wants ROW1; ROW2; COLUMN1; COLUMN2; EXPR";
inline constexpr char kCellsSyntax[] = "Cells: wants CONDITION; EXPR; ...";
inline constexpr char kCountSyntax[] = "Count: wants VAR = CONDITION";
inline constexpr char kUniformSyntax[] = "Uniform: wants VAR = EXPR";
inline constexpr char kRealsSyntax[] = "Reals: wants single or double";
inline constexpr char kFieldsSyntax[] = "Fields: wants WIDTH; EXPR; ...";
inline constexpr char kRunEmpty[] = "Run: wants a program name";
inline constexpr char kRunUnclosedQuote[] = "Run: a quoted argument has no closing quote";

// The number is the largest finite float to nine digits, which is enough to tell any float from
// its neighbours. The value arrives as text, so the caller settles how its digits look.
inline std::string BeyondSingle(std::string_view value) {
  return std::string(value) + " is beyond single precision, whose reals reach 3.40282347e+38";
}
// The range is written into the text, so the check that leads here must use the same 1 to 1000.
// The width is 64-bit so that one far out of range is still shown as it was given.
inline std::string FieldWidth(std::string_view expression, int64_t width) {
  return "field width " + Quoted(expression) + " is " + std::to_string(width) + ", not 1 to 1000";
}
// `field` is the label of the field, or else its expression.
inline std::string FieldTooWide(std::string_view field, std::string_view value, int64_t width) {
  // A value of 123456 in a field of width 5 reads as 123456 does not fit its 5 columns.
  return "Field " + Quoted(field) + " refused: " + std::string(value) + " does not fit its " +
         std::to_string(width) + " columns";
}
// The rule in brackets must agree with the check that refuses the name.
inline std::string NoVariableName(std::string_view name) {
  return Quoted(name) +
         " is no variable name (letters, digits and \"_\", not starting with a digit)";
}
inline std::string NoOutputFile(std::string_view directive) {
  return std::string(directive) + " has no output file: a File: line must come first";
}
inline std::string ExpressionFailed(std::string_view expression, std::string_view why) {
  return Quoted(expression) + ": " + std::string(why);
}
// `what`: "loop bound", "Subgrid: bound".
inline std::string NotWholeNumber(std::string_view what, std::string_view expression,
                                  std::string_view value) {
  // The expression is the template's own text and is quoted; its value stays bare. For N / 2 with
  // N = 5 the message shows the expression in quotes and then 2.5, which tells the author what it
  // came to.
  return std::string(what) + " " + Quoted(expression) + " is " + std::string(value) +
         ", not a whole number";
}
// The bounds asked for are 64-bit and may lie far outside the grid, whose size is 32-bit. Rows and
// columns count from 1 here, so a bound of 0 is already outside.
inline std::string SubgridOutside(int64_t row1, int64_t row2, int64_t column1, int64_t column2,
                                  int32_t rows, int32_t columns) {
  return "Subgrid: rows " + std::to_string(row1) + " to " + std::to_string(row2) + ", columns " +
         std::to_string(column1) + " to " + std::to_string(column2) +
         " are not blocks of the grid (rows 1 to " + std::to_string(rows) + ", columns 1 to " +
         std::to_string(columns) + ")";
}
// The directive must bring its own colon, since none is added: Count: gives the same form that
// kGridEmpty holds ready for Grid:.
inline std::string NoBlocks(std::string_view directive) {
  return std::string(directive) + " the grid has no blocks";
}
// Row and column are printed as passed, so a caller that counts from 0 must add 1 first to agree
// with the ranges in SubgridOutside.
inline std::string NotBlockCondition(std::string_view expression, std::string_view value,
                                     int32_t row, int32_t column) {
  return "condition " + Quoted(expression) + " is " + std::string(value) + " at row " +
         std::to_string(row) + ", column " + std::to_string(column) + ", not a number";
}
// The form for a condition that has no block to name.
inline std::string NotCondition(std::string_view expression, std::string_view value) {
  return "condition " + Quoted(expression) + " is " + std::string(value) + ", not a number";
}
// Both ends are run, hence the + 1: from 3 to 7 gives 7 - 3 + 1 = 5 times. The caller must pass
// from no greater than to, with a difference that fits 64 bits, or the count printed means
// nothing.
inline std::string LoopTooLong(int64_t from, int64_t to, int64_t limit) {
  return "a loop from " + std::to_string(from) + " to " + std::to_string(to) + " would run " +
         std::to_string(to - from + 1) + " times; at most " + std::to_string(limit) +
         " are allowed";
}
// Directives and grid lines draw on one limit, so a few directives over a tall grid can use it up.
inline std::string StepLimit(int64_t limit) {
  return "the template would run more than " + std::to_string(limit) +
         " steps (directives and grid lines); it stops here";
}
// The reason stands after a colon, so it should be a clause without a capital or a full stop, as
// kLinkOnTheWay and kReadOnly are.
inline std::string FileRefused(std::string_view name, std::string_view why) {
  return "Output file " + Quoted(name) + " refused: " + std::string(why);
}
inline constexpr char kLinkOnTheWay[] = "a link appeared on its way during the export";
inline constexpr char kReadOnly[] = "it is read-only (export --force replaces it)";
inline std::string FolderUnusable(std::string_view folder, std::string_view why) {
  return "the export folder " + Quoted(folder) + " cannot be opened: " + std::string(why);
}
// The line is that of the earlier write, which the reader needs in order to find the clash.
inline std::string AlreadyWritten(std::string_view name, int32_t line) {
  return Quoted(name) + " was already written by line " + std::to_string(line);
}
inline std::string CannotCreate(std::string_view name, std::string_view why) {
  return "cannot create " + Quoted(name) + ": " + std::string(why);
}
inline std::string CannotWrite(std::string_view name, std::string_view why) {
  return "cannot write " + Quoted(name) + ": " + std::string(why);
}
inline std::string RunDisabled(std::string_view program) {
  return "Program " + Quoted(program) +
         " was not started: models run only when the host is started with --run-models";
}
// Kept apart from RunDisabled because the remedy differs: there the --run-models switch is
// missing, here the name is absent from the host's list.
inline std::string ProgramNotAllowed(std::string_view program) {
  return "program " + Quoted(program) + " is not in the host's list of programs";
}
inline std::string CannotRun(std::string_view program, std::string_view why) {
  return "cannot run " + Quoted(program) + ": " + std::string(why);
}
// Left without quotes, since in these messages quotes mark the template's own text and this comes
// from the host.
inline std::string InternalFailure(std::string_view what) {
  return "stopped by an internal failure: " + std::string(what);
}

}  // namespace qevhost::template_messages

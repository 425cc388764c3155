// The session language of qevhost: one command per line, run from a script
// or typed at a prompt. Errors name the line and never end the session.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "host/charts/chart_units.h"
#include "host/session/terminal_safe_output.h"
#include "host/session/undo_history.h"

namespace qevhost {

class HostState;
class LineReader;
class Session;

// The lines of a block command (edit ... end), or the live prompt.
struct CommandBlock {
  std::vector<std::string> lines;  // the lines between the command and "end"
  int firstLine = 0;               // the number of lines[0] in the script
  LineReader* live = nullptr;      // at a prompt: actions are typed as they come
};

struct Command {
  const char* name;
  const char* usage;  // as `help` shows it
  const char* help;   // one line
  int minArguments;
  int maxArguments;  // -1: any number
  bool takesBlock;   // followed by lines up to "end"
  void (*run)(Session& session, const std::vector<std::string>& arguments,
              const CommandBlock& block);
};

class Session {
 public:
  // Errors go to `errors` (standard error in qevhost), the rest to `out`;
  // without `errors`, both to `out`.
  Session(std::ostream& out, HostState& host, std::ostream* errors = nullptr);
  ~Session();

  // Runs a whole script; returns false if any line failed.
  bool RunScript(std::istream& in);
  // Reads commands at a prompt until the input ends or "quit".
  bool RunPrompt(LineReader& in);
  // Runs one line; `number` names it in error messages.
  void RunLine(const std::string& line, int number, const CommandBlock& block = {});

  std::ostream& out() { return out_; }
  // Where error lines go; what was written to out() before comes first.
  std::ostream& errors();
  HostState& host() { return host_; }
  bool failed() const { return failed_; }
  int line() const { return line_; }

  // Prints "error: line N: MESSAGE" and marks the session failed.
  void Fail(const std::string& message);
  // Marks the session failed where the error line was printed elsewhere.
  void MarkFailed() { failed_ = true; }
  // The same for a line other than the current one (inside a block).
  void FailAt(int line, const std::string& message);

  const std::vector<Command>& commands() const { return commands_; }
  UndoHistory& history() { return history_; }

  // Before `command` closes or replaces the project: true when no unsaved
  // change would be lost, `discard` was written, or the person agreed at
  // the prompt; else the line fails with how to go on.
  bool MayDropProject(const std::string& command, bool discard);
  // Ends the session after the current line.
  void Quit() { quit_ = true; }
  // True once Ctrl-C asked the running command to stop: a long command
  // checks it where it can stop safely, and fails saying so.
  bool StopRequested() const;

 private:
  const Command* Find(const std::string& name) const;
  // Runs the line numbered `number`; a block command also takes its lines up
  // to "end", advancing `number` past them.
  bool Dispatch(const std::string& line, int& number, std::istream* script, LineReader* live);
  // What a command leaves behind: a dialog refused for want of an answer
  // fails it, answers it did not take are said and dropped.
  void EndCommand();

  // At the end of the prompt's input: whether the session may end there.
  bool MayEndAtEndOfInput(LineReader& in, int number);

  TerminalSafeBuffer safeBuffer_;
  std::ostream safeOut_;
  TerminalSafeBuffer safeErrorBuffer_;
  std::ostream safeErrors_;
  std::ostream& out_;  // safeOut_
  std::ostream& err_;  // safeErrors_, or safeOut_ when errors share the output
  HostState& host_;
  std::vector<Command> commands_;
  bool failed_ = false;
  bool interactive_ = false;
  int line_ = 0;
  bool quit_ = false;
  LineReader* prompt_ = nullptr;
  UndoHistory history_;
};

// Runs `command` on `line`, keeping the project's state before it for undo
// when it changed the project (undo_commands.cpp).
void RunTracked(Session& session, const Command& command, const std::vector<std::string>& arguments,
                const CommandBlock& block, const std::string& line);

// Each group of commands adds its own.
void AddGeneralCommands(std::vector<Command>& commands);
void AddPluginCommands(std::vector<Command>& commands);
void AddAnswerCommands(std::vector<Command>& commands);
void AddProjectCommands(std::vector<Command>& commands);
void AddExpressionCommands(std::vector<Command>& commands);
void AddEditCommands(std::vector<Command>& commands);
void AddResultCommands(std::vector<Command>& commands);
// `no-values`, one of the result commands.
void AddNoValueCommand(std::vector<Command>& commands);
// `units`, one of the result commands, and the units a chart names.
void AddUnitsCommand(std::vector<Command>& commands);
void AddGridMapCommand(std::vector<Command>& commands);
ChartUnits ProjectChartUnits(HostState& host);
void AddExportCommands(std::vector<Command>& commands);
void AddSiteCommands(std::vector<Command>& commands);
void AddGisCommands(std::vector<Command>& commands);
void AddUndoCommands(std::vector<Command>& commands);

}  // namespace qevhost

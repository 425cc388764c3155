/*
 * Runs command lines from a script stream or a prompt and reports what fails by line number. Both
 * loops pass a line to Dispatch, which gathers the body of a block command when it comes from a
 * script, and on to RunLine, which splits the line, finds the command, checks its argument count
 * and runs it through RunTracked. EndCommand then settles the queued dialog answers. A failed
 * command does not stop either loop; it sets failed_, which decides the result at the end. The
 * host's trace and output sinks point into the Session while it lives.
 */
#include "host/session/session.h"

#include <iostream>

#include "host/core/host_state.h"
#include "host/core/input_line.h"
#include "host/interrupt/console_interrupt.h"
#include "host/model/layer_model.h"
#include "host/session/arguments.h"
#include "host/ui/line_reader.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Carriage returns count as blanks, so a script with CRLF line ends still closes its blocks: "
// end\r" has begin 2 and end 4, and substr(2, 3) gives "end".
std::string Trimmed(const std::string& line) {
  const auto begin = line.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(begin, end - begin + 1);
}

// Commands that show no dialog and touch no project: queued answers wait
// past them for the command that follows.
bool KeepsAnswers(const std::string& command) {
  // "answer" has to be here, or EndCommand would drop the answer the line has just queued.
  return command == "answer" || command == "echo" || command == "trace" || command == "help";
}

// Commands whose arguments name files or folders, and those whose first
// names a layer.
constexpr const char* kFileCommands[] = {"load",      "plugins", "save",    "open",
                                         "open-text", "import",  "map",     "render",
                                         "export",    "command", "grid-map"};
constexpr const char* kLayerCommands[] = {"object",        "objects",     "object-value",
                                          "delete-object", "layer-value", "import",
                                          "data",          "charts",      "render"};

CompletionContext PromptCompletions(const std::vector<Command>& commands,
                                    const LayerModel& layers) {
  CompletionContext context;
  for (const Command& c : commands) context.first.push_back(c.name);
  context.fileCommands.insert(std::begin(kFileCommands), std::end(kFileCommands));
  std::vector<std::string> names;
  for (std::size_t i = 0; i < layers.LayerCount(); ++i) names.push_back(layers.LayerAt(i).name());
  for (const char* command : kLayerCommands) context.second[command] = names;
  context.second["answer"] = {"file", "items", "one", "ok", "cancel"};
  return context;
}

}  // namespace

// The members are built in the header's order: each buffer before the stream on it, and the
// streams before the references. Without `errors`, err_ is bound to safeOut_ itself, which
// errors() detects by address.
Session::Session(std::ostream& out, HostState& host, std::ostream* errors)
    : safeBuffer_(out.rdbuf()),
      safeOut_(&safeBuffer_),
      safeErrorBuffer_(errors != nullptr ? errors->rdbuf() : out.rdbuf()),
      safeErrors_(&safeErrorBuffer_),
      out_(safeOut_),
      err_(errors != nullptr ? safeErrors_ : safeOut_),
      host_(host) {
  AddGeneralCommands(commands_);
  AddPluginCommands(commands_);
  AddProjectCommands(commands_);
  AddExpressionCommands(commands_);
  AddSiteCommands(commands_);
  AddGisCommands(commands_);
  AddEditCommands(commands_);
  AddResultCommands(commands_);
  AddExportCommands(commands_);
  AddAnswerCommands(commands_);
  AddUndoCommands(commands_);
  host_.trace().SetSink([this](const std::string& line) { out_ << line << '\n'; });
  host_.SetOutput([this](const std::string& line) { out_ << line << '\n'; });
}

Session::~Session() {
  // Both sinks capture `this`, and the host outlives the session, so they must be cleared here or
  // a later trace or output line would call into a destroyed object.
  host_.trace().SetSink(nullptr);
  host_.SetOutput(nullptr);
}

// The pointer stays valid because commands_ is filled only in the constructor.
const Command* Session::Find(const std::string& name) const {
  for (const Command& c : commands_)
    if (name == c.name) return &c;
  return nullptr;
}

std::ostream& Session::errors() {
  if (&err_ != &out_) out_.flush();
  return err_;
}

bool Session::StopRequested() const {
  return InterruptRequested();
}

void Session::Fail(const std::string& message) {
  FailAt(line_, message);
}

void Session::FailAt(int line, const std::string& message) {
  failed_ = true;
  errors() << "error: line " << line << ": " << message << '\n';
}

void Session::RunLine(const std::string& line, int number, const CommandBlock& block) {
  // Set before any return, since Fail takes its line number from here.
  line_ = number;
  if (IsSkippedLine(line)) return;
  SplitLine split = SplitArguments(line);
  if (!split.error.empty()) return Fail(split.error);
  const std::string name = split.value.front();
  const Command* command = Find(name);
  if (command == nullptr) return Fail("unknown command " + qev::QuotedPlain(name) + " (try help)");
  std::vector<std::string> arguments(split.value.begin() + 1, split.value.end());
  const int count = static_cast<int>(arguments.size());
  // The count leaves out the command's name. Commands rely on this check and index their arguments
  // without testing the size again.
  if (count < command->minArguments ||
      (command->maxArguments >= 0 && count > command->maxArguments))
    return Fail("wrong number of arguments; usage: " + std::string(command->usage));
  TakeInterrupt();  // a Ctrl-C typed before the command asked nothing of it
  // Exceptions become failures here, so EndCommand still runs after them. The returns above skip
  // it: answers queued before a mistyped command stay for the next one.
  try {
    RunTracked(*this, *command, arguments, block, Trimmed(line));
  } catch (const std::exception& e) {
    Fail(name + " failed: " + e.what());
  } catch (...) {
    // A plug-in callback that breaks the no-exception rule must not end the session.
    Fail(name + " failed: a plug-in threw an exception");
  }
  TakeInterrupt();
  if (!KeepsAnswers(name)) EndCommand();
}

void Session::EndCommand() {
  DialogAnswers& answers = host_.answers();
  // A refused dialog fails the line even when the command itself reported no error.
  if (const auto refusal = answers.TakeRefusal()) Fail(*refusal);
  for (const DialogAnswer& unused : answers.DropUnused())
    out_ << "note: unused answer " << qev::QuotedPlain(DescribeAnswer(unused))
         << " dropped (answers belong to the command that follows them)\n";
}

// A refusal at the prompt only prints a note, while in a script it fails the line, as nobody is
// there to ask.
bool Session::MayDropProject(const std::string& command, bool discard) {
  if (discard || !host_.projectChanged()) return true;
  if (prompt_ != nullptr) {
    const auto reply =
        prompt_->ReadLine("the project has unsaved changes; " + command + " and lose them? [y/N] ");
    // Anything else keeps the project, including an empty reply or the end of input.
    if (reply && (*reply == "y" || *reply == "yes" || *reply == "Y")) return true;
    out_ << command << ": kept the project (save it, or answer y)\n";
    return false;
  }
  Fail(command + ": the project has unsaved changes; save it first, or write " + command +
       " --discard");
  return false;
}

// Returns false only when the script cannot go on: an overlong line inside a block, or a block
// without "end". A command that fails still returns true.
bool Session::Dispatch(const std::string& line, int& number, std::istream* script,
                       LineReader* live) {
  const int first = number;
  SplitLine split = SplitArguments(line);
  const Command* command =
      split.error.empty() && !split.value.empty() ? Find(split.value.front()) : nullptr;
  // Unknown and badly quoted lines also go this way, so that RunLine alone reports them.
  if (command == nullptr || !command->takesBlock) {
    RunLine(line, first);
    return true;
  }
  CommandBlock block;
  block.firstLine = first + 1;
  if (live != nullptr) {
    block.live = live;
    RunLine(line, first, block);
    return true;
  }
  std::string inner;
  bool closed = false;
  for (LineRead read; (read = ReadBoundedLine(*script, inner)) != LineRead::End;) {
    ++number;
    if (read == LineRead::TooLong) {
      FailAt(number, TooLongLineText() + "; the script stops here");
      return false;
    }
    if (Trimmed(inner) == "end") {
      closed = true;
      break;
    }
    block.lines.push_back(inner);
  }
  if (!closed) {
    // RunLine has not run for this command, so line_ still holds an earlier line.
    line_ = first;
    Fail(std::string(command->name) + " block has no \"end\"");
    return false;
  }
  RunLine(line, first, block);
  return true;
}

bool Session::RunScript(std::istream& in) {
  interactive_ = false;
  std::string line;
  int number = 0;
  for (LineRead read; !quit_ && (read = ReadBoundedLine(in, line)) != LineRead::End;) {
    ++number;
    if (read == LineRead::TooLong) {
      FailAt(number, TooLongLineText() + "; the script stops here");
      break;
    }
    if (!Dispatch(line, number, &in, nullptr)) break;
  }
  return !failed_;
}

bool Session::MayEndAtEndOfInput(LineReader& in, int number) {
  // The overlong line was never counted by RunPrompt, hence the + 1.
  if (in.EndedAtTooLongLine()) FailAt(number + 1, TooLongLineText() + "; input stops here");
  if (!host_.projectChanged()) return true;
  // Ctrl-D on a terminal: the person can still answer, as for quit.
  if (in.ReadsPastEnd() && !in.EndedAtTooLongLine()) return MayDropProject("quit", false);
  Fail("the input ended: the project's unsaved changes are lost");
  return true;
}

bool Session::RunPrompt(LineReader& in) {
  interactive_ = true;
  prompt_ = &in;
  // A dialog with no answer queued asks the person at the prompt.
  host_.answers().SetAsker([&in](const std::string& question) {
    CompletionContext files;
    files.filesOnly = true;  // the plug-ins' dialogs ask for files; Tab offers them
    in.SetCompletions(files);
    return in.ReadLine(question);
  });
  int number = 0;
  while (!quit_) {
    // Rebuilt for each line, because the last command may have changed the layers and a dialog may
    // have left its files-only completions.
    in.SetCompletions(PromptCompletions(commands_, host_.layers()));
    const auto line = in.ReadLine("qevhost> ");
    if (!line) {
      out_ << '\n';
      if (MayEndAtEndOfInput(in, number)) break;
      continue;
    }
    ++number;
    Dispatch(*line, number, nullptr, &in);
  }
  // The asker holds a reference to `in`, which belongs to the caller, so it must not outlast this
  // call.
  host_.answers().SetAsker(nullptr);
  prompt_ = nullptr;
  out_ << '\n';
  return !failed_;
}

}  // namespace qevhost

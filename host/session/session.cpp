#include "host/session/session.h"

#include <iostream>

#include "host/core/host_state.h"
#include "host/core/input_line.h"
#include "host/session/arguments.h"

namespace qevhost {
namespace {

std::string Trimmed(const std::string& line) {
  const auto begin = line.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(begin, end - begin + 1);
}

}  // namespace

Session::Session(std::ostream& out, HostState& host) : out_(out), host_(host) {
  AddGeneralCommands(commands_);
  AddPluginCommands(commands_);
  AddProjectCommands(commands_);
  AddExpressionCommands(commands_);
  AddEditCommands(commands_);
  AddResultCommands(commands_);
  AddExportCommands(commands_);
  AddAnswerCommands(commands_);
  host_.trace().SetSink([this](const std::string& line) { out_ << line << '\n'; });
  host_.SetOutput([this](const std::string& line) { out_ << line << '\n'; });
}

Session::~Session() {
  host_.trace().SetSink(nullptr);
  host_.SetOutput(nullptr);
}

const Command* Session::Find(const std::string& name) const {
  for (const Command& c : commands_)
    if (name == c.name) return &c;
  return nullptr;
}

void Session::Fail(const std::string& message) {
  FailAt(line_, message);
}

void Session::FailAt(int line, const std::string& message) {
  failed_ = true;
  out_ << "error: line " << line << ": " << message << '\n';
}

void Session::RunLine(const std::string& line, int number, const CommandBlock& block) {
  line_ = number;
  if (IsSkippedLine(line)) return;
  SplitLine split = SplitArguments(line);
  if (!split.error.empty()) return Fail(split.error);
  const std::string name = split.arguments.front();
  const Command* command = Find(name);
  if (command == nullptr) return Fail("unknown command \"" + name + "\" (try help)");
  std::vector<std::string> arguments(split.arguments.begin() + 1, split.arguments.end());
  const int count = static_cast<int>(arguments.size());
  if (count < command->minArguments ||
      (command->maxArguments >= 0 && count > command->maxArguments))
    return Fail("wrong number of arguments; usage: " + std::string(command->usage));
  try {
    command->run(*this, arguments, block);
  } catch (const std::exception& e) {
    Fail(name + " failed: " + e.what());
  } catch (...) {
    // A plug-in callback that breaks the no-exception rule must not end the session.
    Fail(name + " failed: a plug-in threw an exception");
  }
}

bool Session::Dispatch(const std::string& line, int& number, std::istream& in) {
  const int first = number;
  SplitLine split = SplitArguments(line);
  const Command* command =
      split.error.empty() && !split.arguments.empty() ? Find(split.arguments.front()) : nullptr;
  if (command == nullptr || !command->takesBlock) {
    RunLine(line, first);
    return true;
  }
  CommandBlock block;
  block.firstLine = first + 1;
  if (interactive_) {
    block.live = &in;
    RunLine(line, first, block);
    return true;
  }
  std::string inner;
  bool closed = false;
  for (LineRead read; (read = ReadBoundedLine(in, inner)) != LineRead::End;) {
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
  for (LineRead read; (read = ReadBoundedLine(in, line)) != LineRead::End;) {
    ++number;
    if (read == LineRead::TooLong) {
      FailAt(number, TooLongLineText() + "; the script stops here");
      break;
    }
    if (!Dispatch(line, number, in)) break;
  }
  return !failed_;
}

bool Session::RunPrompt(std::istream& in) {
  interactive_ = true;
  // A dialog with no answer queued asks the person at the prompt.
  host_.answers().SetAsker([this, &in](const std::string& question) -> std::optional<std::string> {
    out_ << question << std::flush;
    std::string typed;
    if (ReadBoundedLine(in, typed) != LineRead::Line) return std::nullopt;
    return typed;
  });
  std::string line;
  int number = 0;
  while (true) {
    out_ << "qevhost> " << std::flush;
    const LineRead read = ReadBoundedLine(in, line);
    if (read == LineRead::End) break;
    ++number;
    if (read == LineRead::TooLong) {
      FailAt(number, TooLongLineText() + "; input stops here");
      break;
    }
    const std::string word = Trimmed(line);
    if (word == "quit" || word == "exit") break;
    Dispatch(line, number, in);
  }
  host_.answers().SetAsker(nullptr);
  out_ << '\n';
  return !failed_;
}

}  // namespace qevhost

#include "host/ui/text_input.h"

#include <istream>
#include <ostream>

#include "host/core/input_line.h"
#include "host/ui/action_line.h"

namespace qevhost {

int TextInput::AnswerMessage(const std::string& text, qevtk::MessageButtons buttons,
                             qevtk::MessageIcon) {
  out_ << "message: " << text << "\n";
  return buttons == qevtk::MessageButtons::YesNo ? qevtk::AnswerYes : qevtk::AnswerOk;
}

void TextInput::Show(const std::string& rendering) {
  out_ << rendering;
}

ScriptedInput::ScriptedInput(std::vector<ScriptLine> lines, std::ostream& out) : TextInput(out) {
  for (ScriptLine& line : lines) {
    if (IsBlankLine(line.text)) continue;
    texts_[line.number] = line.text;
    lines_.push_back(std::move(line));
  }
}

std::size_t ScriptedInput::Remaining() const {
  return lines_.size();
}

void ScriptedInput::ReportLeftover() {
  while (!lines_.empty()) {
    Error(lines_.front().number, "not used: the dialog had closed");
    lines_.pop_front();
  }
}

void ScriptedInput::Error(int line, const std::string& reason) {
  failed_ = true;
  out_ << "line " << line;
  if (auto it = texts_.find(line); it != texts_.end()) out_ << " (" << it->second << ")";
  out_ << ": " << reason << "\n";
}

std::optional<qevtk::Action> ScriptedInput::NextAction(const qevtk::ModalView&) {
  while (!lines_.empty()) {
    ScriptLine line = std::move(lines_.front());
    lines_.pop_front();
    auto parsed = ParseActionLine(line.text);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      Error(line.number, *error);
      continue;
    }
    qevtk::Action action = std::get<qevtk::Action>(std::move(parsed));
    action.origin = line.number;
    return action;
  }
  return std::nullopt;
}

void ScriptedInput::ActionFailed(const qevtk::Action& action, const std::string& reason) {
  Error(action.origin, reason);
}

InteractiveInput::InteractiveInput(std::istream& in, std::ostream& out, std::string prompt)
    : TextInput(out), in_(in), prompt_(std::move(prompt)) {}

std::optional<qevtk::Action> InteractiveInput::NextAction(const qevtk::ModalView& window) {
  if (!just_shown_) out_ << window.Render();
  just_shown_ = false;
  std::string line;
  for (;;) {
    out_ << prompt_ << std::flush;
    const LineRead read = ReadBoundedLine(in_, line);
    if (read != LineRead::Line) {
      out_ << (read == LineRead::TooLong ? "error: " + TooLongLineText() + "; input stops here"
                                         : "")
           << "\n";
      failed_ = failed_ || read == LineRead::TooLong;
      return std::nullopt;
    }
    if (IsBlankLine(line)) continue;
    auto parsed = ParseActionLine(line);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      out_ << "error: " << *error << "\n";
      failed_ = true;
      continue;
    }
    return std::get<qevtk::Action>(std::move(parsed));
  }
}

void InteractiveInput::ActionFailed(const qevtk::Action&, const std::string& reason) {
  failed_ = true;
  out_ << "error: " << reason << "\n";
}

void InteractiveInput::Show(const std::string& rendering) {
  TextInput::Show(rendering);
  just_shown_ = true;
}

}  // namespace qevhost

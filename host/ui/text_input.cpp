/*
 * Feeds dialogs with actions parsed from text, either queued script lines or lines typed at a
 * prompt. NextAction hands over one action at a time and skips lines that do not parse after
 * reporting them; a refusal by the dialog comes back through ActionFailed. Both routes end in
 * Error, which keeps the failure count.
 */
#include "host/ui/text_input.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "host/ui/action_line.h"

namespace qevhost {
namespace {

// The action words, then what each takes: tab captions, control names and
// a drop-down's entries.
CompletionContext ActionCompletions(const qevtk::WindowNames& names) {
  CompletionContext context;
  context.first = {"tab", "set", "choose", "click", "row", "ok", "cancel", "show"};
  context.second["tab"] = names.tabs;
  // The three actions share one list of control names, whatever kind of control each name belongs
  // to.
  for (const char* action : {"set", "choose", "click"}) context.second[action] = names.controls;
  context.choices = names.entries;
  return context;
}

}  // namespace

int TextInput::AnswerMessage(const std::string& text, qevtk::MessageButtons buttons,
                             qevtk::MessageIcon) {
  out_ << "message: " << text << "\n";
  // Nobody is asked: a yes-or-no question gets Yes, and any other set of buttons gets OK.
  return buttons == qevtk::MessageButtons::YesNo ? qevtk::AnswerYes : qevtk::AnswerOk;
}

void TextInput::Show(const std::string& rendering) {
  out_ << rendering;
}

std::ostream& TextInput::Error() {
  ++failures_;
  // Flushing first keeps the error after the output that led to it when two separate streams end
  // up on one terminal.
  if (&err_ != &out_) out_.flush();
  return err_;
}

ScriptedInput::ScriptedInput(std::vector<ScriptLine> lines, std::ostream& out, std::ostream* errors)
    : TextInput(out, errors) {
  for (ScriptLine& line : lines) {
    if (IsBlankLine(line.text)) continue;
    // A copy is kept by number because a line has already left the queue when the dialog refuses
    // its action, and the error still quotes it. It must be made before the move below.
    texts_[line.number] = line.text;
    lines_.push_back(std::move(line));
  }
}

std::size_t ScriptedInput::Remaining() const {
  return lines_.size();
}

void ScriptedInput::ReportLeftover() {
  while (!lines_.empty()) {
    LineError(lines_.front().number, "not used: the dialog had closed");
    lines_.pop_front();
  }
}

void ScriptedInput::LineError(int line, const std::string& reason) {
  std::ostream& err = Error();
  err << "line " << line;
  if (auto it = texts_.find(line); it != texts_.end()) err << " (" << it->second << ")";
  err << ": " << reason << "\n";
}

std::optional<qevtk::Action> ScriptedInput::NextAction(const qevtk::ModalView&) {
  // A line that does not parse is used up and reported, and the next is tried, so one bad line
  // does not end the block. Nullopt means the queue has run out.
  while (!lines_.empty()) {
    ScriptLine line = std::move(lines_.front());
    lines_.pop_front();
    auto parsed = ParseActionLine(line.text);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      LineError(line.number, *error);
      continue;
    }
    qevtk::Action action = std::get<qevtk::Action>(std::move(parsed));
    // Carries the script line number through the dialog, so that ActionFailed can name the line.
    action.origin = line.number;
    return action;
  }
  return std::nullopt;
}

void ScriptedInput::ActionFailed(const qevtk::Action& action, const std::string& reason) {
  LineError(action.origin, reason);
}

InteractiveInput::InteractiveInput(LineReader& in, std::ostream& out, std::string prompt,
                                   std::ostream* errors)
    : TextInput(out, errors), in_(in), prompt_(std::move(prompt)) {}

std::optional<qevtk::Action> InteractiveInput::NextAction(const qevtk::ModalView& window) {
  const std::string rendering = window.Render();
  if (!just_shown_) out_ << rendering;
  // The flag spares one showing only; the next call prints the window again unless Show or
  // ActionFailed sets it anew.
  just_shown_ = false;
  in_.SetCompletions(ActionCompletions(window.Names()));
  // Blank and unparsable lines stay in this loop, so they bring back the prompt but not the
  // window.
  for (;;) {
    const auto typed = in_.ReadLine(prompt_);
    if (!typed) {
      out_ << "\n";
      return std::nullopt;
    }
    const std::string& line = *typed;
    if (IsBlankLine(line)) continue;
    auto parsed = ParseActionLine(line);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      Error() << "error: " << *error << "\n";
      continue;
    }
    return std::get<qevtk::Action>(std::move(parsed));
  }
}

void InteractiveInput::ActionFailed(const qevtk::Action&, const std::string& reason) {
  Error() << "error: " << reason << "\n";
  just_shown_ = true;  // nothing changed: the window stays as shown above the error
}

void InteractiveInput::Show(const std::string& rendering) {
  TextInput::Show(rendering);
  // The window has just been printed on request, so the next NextAction goes straight to the
  // prompt.
  just_shown_ = true;
}

}  // namespace qevhost

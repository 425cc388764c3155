// The host's input sources for the editor's dialogs: from the action lines of
// a session's edit block, or typed by a person at a prompt. Both print
// message boxes as "message: TEXT" (answered OK) and remember failures.
#pragma once

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "host/ui/line_reader.h"
#include "platform/toolkit/input_source.h"

namespace qevhost {

class TextInput : public qevtk::InputSource {
 public:
  // Error lines go to `errors` (without it, to `out`).
  explicit TextInput(std::ostream& out, std::ostream* errors = nullptr)
      : out_(out), err_(errors != nullptr ? *errors : out) {}

  // True once an action was refused or a line was not an action.
  bool Failed() const { return failures_ > 0; }
  // How many actions were refused or lines were no action.
  int Failures() const { return failures_; }

  int AnswerMessage(const std::string& text, qevtk::MessageButtons buttons,
                    qevtk::MessageIcon icon) override;
  void Show(const std::string& rendering) override;

 protected:
  // Counts the failure; the error line goes after what `out_` holds.
  std::ostream& Error();

  std::ostream& out_;
  std::ostream& err_;
  int failures_ = 0;
};

struct ScriptLine {
  int number = 0;  // in the session script, for error lines
  std::string text;
};

class ScriptedInput : public TextInput {
 public:
  ScriptedInput(std::vector<ScriptLine> lines, std::ostream& out, std::ostream* errors = nullptr);

  // Lines not taken yet (blank lines not counted).
  std::size_t Remaining() const;
  // Reports every line left when the dialogs have closed, as a failure.
  void ReportLeftover();

  std::optional<qevtk::Action> NextAction(const qevtk::ModalView& window) override;
  void ActionFailed(const qevtk::Action& action, const std::string& reason) override;

 private:
  void LineError(int line, const std::string& reason);
  std::deque<ScriptLine> lines_;
  std::map<int, std::string> texts_;
};

class InteractiveInput : public TextInput {
 public:
  InteractiveInput(LineReader& in, std::ostream& out, std::string prompt = "edit> ",
                   std::ostream* errors = nullptr);

  // Shows the window before every prompt, but not again after a refused
  // action (the error stays in sight); the end of input cancels. Tab
  // completes actions and the window's control names.
  std::optional<qevtk::Action> NextAction(const qevtk::ModalView& window) override;
  void ActionFailed(const qevtk::Action& action, const std::string& reason) override;
  void Show(const std::string& rendering) override;

 private:
  LineReader& in_;
  std::string prompt_;
  bool just_shown_ = false;
};

// Installs a source for the editor's dialogs while it lives, then puts back
// the one that was there before.
class InstalledInput {
 public:
  explicit InstalledInput(qevtk::InputSource& source) : previous_(qevtk::SetInputSource(&source)) {}
  ~InstalledInput() { qevtk::SetInputSource(previous_); }
  InstalledInput(const InstalledInput&) = delete;
  InstalledInput& operator=(const InstalledInput&) = delete;

 private:
  qevtk::InputSource* previous_;
};

}  // namespace qevhost

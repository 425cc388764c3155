// The one process-wide source of user actions. The host installs it; every
// modal loop and every message box of the toolkit takes its input from it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

enum class ActionKind { SelectTab, SetText, Choose, Click, SelectRow, Ok, Cancel, Show };

struct Action {
  ActionKind kind = ActionKind::Show;
  std::string target;  // a control's script name, or a tab's caption
  std::string text;    // the text typed, or the drop-down entry chosen by text
  int position = -1;   // the drop-down entry chosen by position, or the list row
  int origin = 0;      // the source's own mark for the action, such as its script line
};

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Error, Question };

// Answers to a message box.
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerCancel = 2;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// The names a person may type into the window's actions.
struct WindowNames {
  std::vector<std::string> tabs;      // tab captions
  std::vector<std::string> controls;  // script names of the visible controls that take actions
  std::map<std::string, std::vector<std::string>> entries;  // a drop-down's entries by its name
};

// What a source may see of the modal window that asks it for input.
class QEVTK_API ModalView {
 public:
  virtual ~ModalView();
  virtual std::string Render() const = 0;
  virtual WindowNames Names() const { return {}; }
};

class QEVTK_API InputSource {
 public:
  virtual ~InputSource();
  // The next action for `window`, or nothing once the source has run dry.
  virtual std::optional<Action> NextAction(const ModalView& window) = 0;
  // A message box: shows it and returns one of the answers above.
  virtual int AnswerMessage(const std::string& text, MessageButtons buttons, MessageIcon icon) = 0;
  // An action that could not be carried out; the window goes on.
  virtual void ActionFailed(const Action& action, const std::string& reason) = 0;
  // The text of the window, for the action `show`.
  virtual void Show(const std::string& rendering) = 0;
};

// The name under which a stand-in host's service library offers the source
// installed in its toolkit, to plug-ins that carry a toolkit of their own.
inline constexpr char kHostInputSourceExport[] = "QEVTK_HostInputSource";

// Installs `source` (null: none) and returns the one it replaces.
QEVTK_API InputSource* SetInputSource(InputSource* source);
// The installed source; with none, the one the host offers (see
// host_input_source.h).
QEVTK_API InputSource* CurrentInputSource();

}  // namespace qevtk

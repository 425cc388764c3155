// The description of a form, from which its controls are made each time the
// form gets a window: kinds, ids, script names, texts, styles, in tab order.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

enum class ControlKind {
  Label,
  GroupBox,
  Edit,
  CheckBox,
  DropDown,
  RadioButton,
  Button,
  ReportList
};

// Ids of the buttons that close a dialog.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

struct QEVTK_API ControlTemplate {
  ControlKind kind = ControlKind::Label;
  int id = 0;
  // The name scripts use; when empty, the caption, else the label.
  std::string name;
  // The control's own text: label, group box, button, check box, radio button.
  std::string caption;
  // The text that describes an edit, a drop-down or a list beside it.
  std::string label;
  int labelId = 0;                 // the label control showing `label`, when the form has one
  std::vector<std::string> items;  // a drop-down's entries
  bool digitsOnly = false;
  bool readOnly = false;
  bool multiLine = false;
  bool wantReturn = false;  // a multi-line edit that takes Enter as a line break
  bool startsGroup = false;
  bool disabled = false;
  bool hidden = false;
  bool alwaysShowSelection = false;  // a list that shows its selection without the focus

  ControlTemplate& DigitsOnly() { return digitsOnly = true, *this; }
  ControlTemplate& ReadOnly() { return readOnly = true, *this; }
  ControlTemplate& MultiLine(bool enterBreaksLine) {
    multiLine = true;
    wantReturn = enterBreaksLine;
    return *this;
  }
  ControlTemplate& StartsGroup() { return startsGroup = true, *this; }
  ControlTemplate& Disabled() { return disabled = true, *this; }
  ControlTemplate& AlwaysShowSelection() { return alwaysShowSelection = true, *this; }
  ControlTemplate& LabelledBy(int labelControl) { return labelId = labelControl, *this; }
  ControlTemplate& Named(std::string scriptName) { return name = std::move(scriptName), *this; }
};

// The name scripts use for the control: its name, else its caption, else
// its label.
QEVTK_API std::string ScriptNameOf(const ControlTemplate& t);

// The script name of a control known by a number of the system's: "#1120".
QEVTK_API std::string IdName(int id);

class QEVTK_API FormTemplate {
 public:
  ControlTemplate& Label(int id, std::string text);
  ControlTemplate& Group(int id, std::string caption);
  ControlTemplate& Edit(int id, std::string name, std::string label);
  ControlTemplate& CheckBox(int id, std::string name, std::string caption);
  ControlTemplate& DropDown(int id, std::string name, std::string label,
                            std::vector<std::string> items);
  ControlTemplate& Radio(int id, std::string name, std::string caption);
  ControlTemplate& Button(int id, std::string name, std::string caption);
  ControlTemplate& List(int id, std::string name, std::string label);

  const std::vector<ControlTemplate>& Controls() const { return controls_; }

 private:
  ControlTemplate& Add(ControlKind kind, int id, std::string name, std::string caption,
                       std::string label);
  std::vector<ControlTemplate> controls_;
};

}  // namespace qevtk

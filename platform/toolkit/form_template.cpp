/*
 * Builds a form's control list in memory, one entry per call and in the order of the calls. Each
 * public maker picks a kind and decides whether its text is the control's own caption or a label
 * describing it, then goes through Add, which appends the entry and hands back a reference for
 * chained settings such as ReadOnly or LabelledBy.
 */
#include "platform/toolkit/form_template.h"

namespace qevtk {

std::string ScriptNameOf(const ControlTemplate& t) {
  if (!t.name.empty()) return t.name;
  if (!t.caption.empty()) return t.caption;
  return t.label;
}

std::string IdName(int id) {
  return "#" + std::to_string(id);
}

ControlTemplate& FormTemplate::Add(ControlKind kind, int id, std::string name, std::string caption,
                                   std::string label) {
  // The reference points into the vector, and adding another control may move the entries. It
  // holds only until then, so finish one control's settings before adding the next.
  ControlTemplate& t = controls_.emplace_back();
  t.kind = kind;
  t.id = id;
  t.name = std::move(name);
  t.caption = std::move(caption);
  t.label = std::move(label);
  return t;
}

// The text is kept as the caption, so ScriptNameOf returns it as the script name unless Named sets
// another.
ControlTemplate& FormTemplate::Label(int id, std::string text) {
  return Add(ControlKind::Label, id, {}, std::move(text), {});
}

ControlTemplate& FormTemplate::Group(int id, std::string caption) {
  return Add(ControlKind::GroupBox, id, {}, std::move(caption), {});
}

ControlTemplate& FormTemplate::Edit(int id, std::string name, std::string label) {
  return Add(ControlKind::Edit, id, std::move(name), {}, std::move(label));
}

ControlTemplate& FormTemplate::CheckBox(int id, std::string name, std::string caption) {
  return Add(ControlKind::CheckBox, id, std::move(name), std::move(caption), {});
}

ControlTemplate& FormTemplate::DropDown(int id, std::string name, std::string label,
                                        std::vector<std::string> items) {
  ControlTemplate& t = Add(ControlKind::DropDown, id, std::move(name), {}, std::move(label));
  t.items = std::move(items);
  return t;
}

ControlTemplate& FormTemplate::Radio(int id, std::string name, std::string caption) {
  return Add(ControlKind::RadioButton, id, std::move(name), std::move(caption), {});
}

ControlTemplate& FormTemplate::Button(int id, std::string name, std::string caption) {
  return Add(ControlKind::Button, id, std::move(name), std::move(caption), {});
}

ControlTemplate& FormTemplate::List(int id, std::string name, std::string label) {
  return Add(ControlKind::ReportList, id, std::move(name), {}, std::move(label));
}

}  // namespace qevtk

/*
 * Keeps the state of one control, begun from a copy of its template and then changed through the
 * setters. Focus is not stored here but asked of the form, so two controls cannot both claim it.
 */
#include "platform/toolkit/control.h"

#include "platform/toolkit/form.h"

namespace qevtk {

Control::Control(Form& form, const ControlTemplate& t)
    : form_(form),
      t_(t),
      name_(ScriptNameOf(t)),
      enabled_(!t.disabled),
      visible_(!t.hidden),
      text_(t.kind == ControlKind::Edit ? std::string() : t.caption),
      items_(t.items) {}

Control::~Control() = default;

bool Control::HasFocus() const {
  return form_.Focus() == this;
}

bool Control::StartsGroup() const {
  switch (t_.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
      return false;
    case ControlKind::RadioButton:
      return t_.startsGroup;
    default:
      return true;
  }
}

void Control::SetText(std::string text) {
  text_ = std::move(text);
  // New text drops the selection made on the old one.
  selected_all_ = false;
}

void Control::SelectAllText() {
  selected_all_ = true;
}

void Control::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The old position referred to the replaced entries.
  cur_sel_ = -1;
}

void Control::SetCurSel(int position) {
  cur_sel_ = position >= 0 && position < static_cast<int>(items_.size()) ? position : -1;
}

int Control::FindItem(std::string_view text) const {
  // Matches exactly, case included; of equal entries the first wins.
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace qevtk

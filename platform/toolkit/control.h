// One control of a form's window: its state, its enabling and its place in
// the form's tab order. Report lists add their own state (report_list.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/form_template.h"
#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

class Form;

enum class Notification { Clicked, SelectionChanged, TextChanged, FocusGained, FocusLost };

// Check box states.
inline constexpr int Unchecked = 0;
inline constexpr int Checked = 1;
inline constexpr int Indeterminate = 2;

class QEVTK_API Control {
 public:
  Control(Form& form, const ControlTemplate& t);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return t_.kind; }
  int Id() const { return t_.id; }
  const std::string& Name() const { return name_; }
  const std::string& Label() const { return t_.label; }
  const ControlTemplate& Template() const { return t_; }
  Form& OwnerForm() const { return form_; }

  bool IsEnabled() const { return enabled_; }
  void Enable(bool enabled) { enabled_ = enabled; }
  bool IsVisible() const { return visible_; }
  void Show(bool visible) { visible_ = visible; }
  bool HasFocus() const;
  // Labels and group boxes never start a group; radio buttons only when their
  // template says so; every other control does.
  bool StartsGroup() const;

  // The window text: an edit's content, the caption of every other kind.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  bool IsReadOnly() const { return t_.readOnly; }
  void SelectAllText();
  bool AllTextSelected() const { return selected_all_; }

  // Check boxes and radio buttons.
  int Check() const { return check_; }
  void SetCheck(int state) { check_ = state; }

  // Drop-down lists; a position outside the entries selects none (-1).
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  int CurSel() const { return cur_sel_; }
  void SetCurSel(int position);
  int FindItem(std::string_view text) const;

 private:
  Form& form_;
  ControlTemplate t_;
  std::string name_;
  bool enabled_;
  bool visible_;
  std::string text_;
  bool selected_all_ = false;
  int check_ = Unchecked;
  std::vector<std::string> items_;
  int cur_sel_ = -1;
};

}  // namespace qevtk

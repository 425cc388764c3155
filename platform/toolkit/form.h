// The window of a dialog or a property page: the controls made from its
// template, the focus, the user's actions on controls and the text rendering.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/control.h"
#include "platform/toolkit/form_template.h"
#include "platform/toolkit/input_source.h"
#include "platform/toolkit/report_list.h"

namespace qevtk {

// What a window tells the dialog or page that owns it.
class QEVTK_API FormEvents {
 public:
  virtual ~FormEvents();
  virtual void ControlNotified(Control& control, Notification what) = 0;
  virtual void ListItemChanged(ReportList& list, const ListItemChange& change) = 0;
  virtual void DrawListItem(ReportList& list, Device& device, const ListItemDraw& item) = 0;
};

// "no control named "NAME"": how an unknown name starts its error.
QEVTK_API std::string NoControlText(const std::string& name);

class QEVTK_API Form {
 public:
  Form(const FormTemplate& t, FormEvents& events);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  FormEvents& Events() const { return events_; }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* Find(int id) const;
  ReportList* FindList(int id) const;
  ReportList* FirstList() const;

  Control* Focus() const { return focus_; }
  void SetFocus(Control* control);  // tells the old and the new control
  void FocusFirstControl();         // the first enabled, visible control that takes focus

  // Checks `radio` and clears the other radio buttons of its group.
  void CheckRadio(Control& radio);
  // The radio buttons from `first` up to the next control that starts a group.
  std::vector<Control*> RadioGroup(const Control& first) const;

  // Carries out a control action (set, choose, click, row); "" on success,
  // else the reason it was refused.
  std::string Perform(const Action& action);

  // What a user does to one control, as an action or a real window reports
  // it; "" on success, else the reason it was refused.
  std::string TypeText(Control& edit, const std::string& text);
  std::string ChooseItem(Control& dropDown, int position);
  std::string ClickControl(Control& control);
  std::string SelectListRow(ReportList& list, int row);

  // The visible controls' names and the drop-downs' entries.
  void AddNames(WindowNames& names) const;
  // Every visible control as "name: value" lines, labels and states included.
  void Render(std::string& out) const;
  // Repaints the rows of owner-drawn lists that wait for it.
  void Paint();

 private:
  // The control of that name; else the one control whose caption or label
  // it is (case and blanks aside); else an error naming the nearest names.
  std::string Resolve(const std::string& name, Control*& found) const;
  Control* ByCaption(const std::string& typed) const;
  std::string NearestNames(const std::string& typed) const;
  std::string ChooseAction(Control& dropDown, const Action& action);
  bool IsLabelOfField(const Control& label) const;

  FormEvents& events_;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focus_ = nullptr;
};

}  // namespace qevtk

/*
 * Runs a modal dialog from the making of its window to a result code. DoModal builds a Form from
 * the template, lets OnInitDialog fill the fields and hands over to RunWindowLoop; running_, read
 * through ContinueModal, says whether the dialog goes on. Actions come in through Perform, reach
 * the Form and return as FormEvents calls, which are passed on to the virtual handlers by control
 * id. EndDialog just records the result and clears running_, so the window stays up until the loop
 * has returned.
 */
#include "platform/toolkit/dialog.h"

#include "platform/toolkit/window_system.h"

namespace qevtk {

Dialog::Dialog(std::string caption) : caption_(std::move(caption)) {}

Dialog::~Dialog() = default;

void Dialog::EnableControl(int id, bool enabled) {
  if (Control* c = GetControl(id)) c->Enable(enabled);
}

void Dialog::CreateWindow() {
  retired_.reset();
  form_ = std::make_unique<Form>(template_, *this);
  ++window_serial_;
}

void Dialog::DestroyWindow() {
  // Without the test, a second call would move a null form_ into retired_ and free a window whose
  // handler may still be running.
  if (form_) retired_ = std::move(form_);
}

int Dialog::DoModal() {
  InputSource* source = CurrentInputSource();
  if (!source && !HasWindowSystem()) return IdCancel;
  result_ = IdCancel;
  // Set before the window is made, so that an EndDialog call from OnInitDialog holds and the loop
  // below is skipped.
  running_ = true;
  CreateWindow();
  if (OnInitDialog()) form_->FocusFirstControl();
  if (running_) RunWindowLoop(*this, source);
  running_ = false;
  DestroyWindow();
  return result_;
}

void Dialog::EndDialog(int result) {
  result_ = result;
  running_ = false;
}

bool Dialog::UpdateData(bool saveAndValidate) {
  if (!form_) return false;
  DataExchange dx(*form_, saveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

std::string Dialog::Render() const {
  std::string out = "dialog \"" + caption_ + "\"\n";
  if (form_) form_->Render(out);
  return out;
}

WindowNames Dialog::Names() const {
  WindowNames names;
  if (form_) form_->AddNames(names);
  return names;
}

void Dialog::Perform(const Action& action, InputSource& source) {
  switch (action.kind) {
    case ActionKind::Ok:
      OnOK();
      return;
    case ActionKind::Cancel:
      OnCancel();
      return;
    case ActionKind::Show:
      source.Show(Render());
      return;
    case ActionKind::SelectTab:
      source.ActionFailed(action, "this dialog has no tabs");
      return;
    default:
      if (!form_) return;
      if (std::string error = form_->Perform(action); !error.empty())
        source.ActionFailed(action, error);
  }
}

void Dialog::Paint() {
  retired_.reset();
  if (form_) form_->Paint();
}

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::OnOK() {
  // A field that fails validation keeps the dialog open, since EndDialog is not reached.
  if (UpdateData(true)) EndDialog(IdOk);
}

void Dialog::OnCancel() {
  EndDialog(IdCancel);
}

void Dialog::OnClicked(int id) {
  if (id == IdOk) OnOK();
  if (id == IdCancel) OnCancel();
}

void Dialog::OnSelectionChanged(int) {}
void Dialog::OnTextChanged(int) {}
void Dialog::OnFocusChanged(int, bool) {}
void Dialog::OnListItemChanged(int, const ListItemChange&) {}
void Dialog::OnDrawListItem(int, Device&, const ListItemDraw&) {}

void Dialog::ControlNotified(Control& control, Notification what) {
  switch (what) {
    case Notification::Clicked:
      OnClicked(control.Id());
      break;
    case Notification::SelectionChanged:
      OnSelectionChanged(control.Id());
      break;
    case Notification::TextChanged:
      OnTextChanged(control.Id());
      break;
    case Notification::FocusGained:
    case Notification::FocusLost:
      OnFocusChanged(control.Id(), what == Notification::FocusGained);
      break;
  }
}

void Dialog::ListItemChanged(ReportList& list, const ListItemChange& change) {
  OnListItemChanged(list.Id(), change);
}

void Dialog::DrawListItem(ReportList& list, Device& device, const ListItemDraw& item) {
  OnDrawListItem(list.Id(), device, item);
}

}  // namespace qevtk

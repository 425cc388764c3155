// A dialog: a form template, the window made from it while the dialog is up,
// data exchange between the window's fields and the dialog's members, and a
// modal run that ends with IdOk or IdCancel.
#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/data_exchange.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/modal_loop.h"

namespace qevtk {

class QEVTK_API Dialog : public FormEvents, public ModalWindow {
 public:
  explicit Dialog(std::string caption);
  ~Dialog() override;

  const std::string& Caption() const { return caption_; }
  FormTemplate& Template() { return template_; }
  const FormTemplate& Template() const { return template_; }

  bool HasWindow() const { return form_ != nullptr; }
  // Counts the windows made, so that a real window can tell it still shows
  // the form it was made for.
  int WindowSerial() const { return window_serial_; }
  Form* Window() const { return form_.get(); }
  Control* GetControl(int id) const { return form_ ? form_->Find(id) : nullptr; }
  // Enables or disables the control of `id` when the window has it.
  void EnableControl(int id, bool enabled);

  // Shows the dialog until it ends; IdCancel at once without an input source
  // where there are no windows.
  int DoModal();
  void EndDialog(int result);

  // Members to fields (false) or fields to members with validation (true);
  // false when a field failed.
  bool UpdateData(bool saveAndValidate);

  // ModalWindow
  std::string Render() const override;
  WindowNames Names() const override;
  bool ContinueModal() const override { return running_; }
  void Perform(const Action& action, InputSource& source) override;
  void EndAsCancel() override { OnCancel(); }
  void Paint() override;

 protected:
  virtual void DoDataExchange(DataExchange& dx);
  // Runs when the window has been made; the base sets fields from members.
  virtual bool OnInitDialog();
  virtual void OnOK();  // the base takes the fields and ends with IdOk
  virtual void OnCancel();
  virtual void OnClicked(int id);  // buttons, check boxes, radio buttons
  virtual void OnSelectionChanged(int id);
  virtual void OnTextChanged(int id);
  virtual void OnFocusChanged(int id, bool gained);
  virtual void OnListItemChanged(int id, const ListItemChange& change);
  virtual void OnDrawListItem(int id, Device& device, const ListItemDraw& item);

  void CreateWindow();
  void DestroyWindow();

  // FormEvents
  void ControlNotified(Control& control, Notification what) override;
  void ListItemChanged(ReportList& list, const ListItemChange& change) override;
  void DrawListItem(ReportList& list, Device& device, const ListItemDraw& item) override;

 private:
  std::string caption_;
  FormTemplate template_;
  std::unique_ptr<Form> form_;
  // A window destroyed from inside one of its own handlers lives until the
  // next turn of the loop.
  std::unique_ptr<Form> retired_;
  bool running_ = false;
  int result_ = IdCancel;
  int window_serial_ = 0;
};

}  // namespace qevtk

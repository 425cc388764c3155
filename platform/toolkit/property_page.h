// A page of a property sheet. Its window is made the first time it is shown
// (fields from members, then the page's own initialisation); becoming current
// again sets fields from members; leaving it takes members from fields with
// validation, and a page that fails stays current.
#pragma once

#include "platform/toolkit/dialog.h"

namespace qevtk {

class PropertySheet;

class QEVTK_API PropertyPage : public Dialog {
 public:
  explicit PropertyPage(std::string caption);
  ~PropertyPage() override;

  PropertySheet* Sheet() const { return sheet_; }

  virtual bool OnSetActive();
  virtual bool OnKillActive();
  // The sheet closed with OK or Cancel; the base does nothing for either.
  void OnOK() override;
  void OnCancel() override;

 private:
  friend class PropertySheet;
  void Attach(PropertySheet* sheet) { sheet_ = sheet; }
  void MakeWindow();
  void DropWindow() { DestroyWindow(); }

  PropertySheet* sheet_ = nullptr;
  bool first_activation_ = true;
};

}  // namespace qevtk

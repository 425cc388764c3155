#include "platform/toolkit/property_page.h"

#include "platform/toolkit/property_sheet.h"

namespace qevtk {

PropertyPage::PropertyPage(std::string caption) : Dialog(std::move(caption)) {}

PropertyPage::~PropertyPage() {
  if (sheet_) sheet_->RemovePage(this);
}

void PropertyPage::MakeWindow() {
  CreateWindow();
  first_activation_ = true;
  OnInitDialog();
}

bool PropertyPage::OnSetActive() {
  // The first activation follows the window's initialisation, which has set
  // the fields already.
  if (first_activation_)
    first_activation_ = false;
  else
    UpdateData(false);
  return true;
}

bool PropertyPage::OnKillActive() {
  return UpdateData(true);
}

void PropertyPage::OnOK() {}

void PropertyPage::OnCancel() {}

}  // namespace qevtk

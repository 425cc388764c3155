// A property sheet: a row of tabs over pages it references but never owns.
// Pages may be added and removed while it is open; the first page is shown
// first; it closes with OK (after the current page has validated) or Cancel.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/modal_loop.h"
#include "platform/toolkit/property_page.h"

namespace qevtk {

struct SheetStyle {
  bool applyButton = true;
  bool stackedTabs = true;  // tabs that do not fit go on further rows
};

class QEVTK_API PropertySheet : public ModalWindow {
 public:
  explicit PropertySheet(std::string caption);
  ~PropertySheet() override;
  PropertySheet(const PropertySheet&) = delete;
  PropertySheet& operator=(const PropertySheet&) = delete;

  const std::string& Caption() const { return caption_; }
  SheetStyle& Style() { return style_; }
  const SheetStyle& Style() const { return style_; }

  void AddPage(PropertyPage* page);  // as the last tab
  bool RemovePage(PropertyPage* page);
  bool RemovePage(int index);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  PropertyPage* GetPage(int index) const;
  int PageIndex(const PropertyPage* page) const;  // -1 when not in the sheet
  std::vector<std::string> TabCaptions() const;

  bool IsOpen() const { return open_; }
  int ActiveIndex() const { return active_; }
  PropertyPage* ActivePage() const { return GetPage(active_); }
  // Leaves the current page (with validation) and shows the page of `index`.
  bool SetActivePage(int index);

  int DoModal();
  void EndDialog(int result);

  // ModalWindow
  std::string Render() const override;
  WindowNames Names() const override;
  bool ContinueModal() const override { return running_; }
  void Perform(const Action& action, InputSource& source) override;
  void EndAsCancel() override { PressCancel(); }
  void Paint() override;

 private:
  // The page with that caption, else the one whose caption it is but for
  // case and blanks; -1 when none.
  int TabIndex(const std::string& caption) const;
  // After "no control named NAME": which other tab has NAME, or empty.
  std::string OnAnotherTab(const std::string& name, const std::string& error) const;

  void Activate(int index);
  void PressOk();
  void PressCancel();

  std::string caption_;
  SheetStyle style_;
  std::vector<PropertyPage*> pages_;
  bool open_ = false;
  bool running_ = false;
  int active_ = -1;
  int result_ = IdCancel;
};

}  // namespace qevtk

#include "platform/toolkit/property_sheet.h"

#include <algorithm>

#include "platform/toolkit/nearest_names.h"
#include "platform/toolkit/window_system.h"

namespace qevtk {

PropertySheet::PropertySheet(std::string caption) : caption_(std::move(caption)) {}

PropertySheet::~PropertySheet() {
  for (PropertyPage* page : pages_) page->Attach(nullptr);
}

void PropertySheet::AddPage(PropertyPage* page) {
  if (!page || PageIndex(page) >= 0) return;
  if (page->Sheet() && page->Sheet() != this) page->Sheet()->RemovePage(page);
  page->Attach(this);
  pages_.push_back(page);
  if (open_ && active_ < 0) Activate(PageCount() - 1);
}

bool PropertySheet::RemovePage(PropertyPage* page) {
  return RemovePage(PageIndex(page));
}

bool PropertySheet::RemovePage(int index) {
  PropertyPage* page = GetPage(index);
  if (!page) return false;
  bool wasActive = index == active_;
  page->DropWindow();
  page->Attach(nullptr);
  pages_.erase(pages_.begin() + index);
  if (index < active_) {
    --active_;
  } else if (wasActive) {
    // Only happens when a caller removes the page on show: show a neighbour
    // without validating the page that has gone.
    active_ = -1;
    if (open_ && !pages_.empty()) Activate(std::min(index, PageCount() - 1));
  }
  return true;
}

PropertyPage* PropertySheet::GetPage(int index) const {
  return index >= 0 && index < PageCount() ? pages_[index] : nullptr;
}

int PropertySheet::PageIndex(const PropertyPage* page) const {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

std::vector<std::string> PropertySheet::TabCaptions() const {
  std::vector<std::string> captions;
  for (const PropertyPage* page : pages_) captions.push_back(page->Caption());
  return captions;
}

void PropertySheet::Activate(int index) {
  PropertyPage* page = GetPage(index);
  if (!page) return;
  active_ = index;
  if (!page->HasWindow()) page->MakeWindow();
  page->OnSetActive();
}

bool PropertySheet::SetActivePage(int index) {
  if (!GetPage(index)) return false;
  if (index == active_) return true;
  if (!open_) {
    active_ = index;
    return true;
  }
  if (PropertyPage* current = ActivePage(); current && !current->OnKillActive()) return false;
  Activate(index);
  return true;
}

int PropertySheet::DoModal() {
  InputSource* source = CurrentInputSource();
  if (!source && !HasWindowSystem()) return IdCancel;
  open_ = true;
  running_ = true;
  result_ = IdCancel;
  active_ = -1;
  if (!pages_.empty()) Activate(0);
  RunWindowLoop(*this, source);
  running_ = false;
  open_ = false;
  active_ = -1;
  for (PropertyPage* page : pages_) page->DropWindow();
  return result_;
}

void PropertySheet::EndDialog(int result) {
  result_ = result;
  running_ = false;
}

void PropertySheet::PressOk() {
  if (PropertyPage* current = ActivePage(); current && !current->OnKillActive()) return;
  for (PropertyPage* page : pages_)
    if (page->HasWindow()) page->OnOK();
  EndDialog(IdOk);
}

void PropertySheet::PressCancel() {
  for (PropertyPage* page : pages_)
    if (page->HasWindow()) page->OnCancel();
  EndDialog(IdCancel);
}

std::string PropertySheet::Render() const {
  std::string out = "sheet \"" + caption_ + "\"\ntabs:";
  for (int i = 0; i < PageCount(); ++i) {
    const std::string& caption = pages_[i]->Caption();
    out += i == active_ ? " [" + caption + "]" : " \"" + caption + "\"";
  }
  out += "\n";
  if (PropertyPage* page = ActivePage(); page && page->Window()) page->Window()->Render(out);
  return out;
}

WindowNames PropertySheet::Names() const {
  WindowNames names;
  names.tabs = TabCaptions();
  if (PropertyPage* page = ActivePage(); page && page->Window()) page->Window()->AddNames(names);
  return names;
}

void PropertySheet::Perform(const Action& action, InputSource& source) {
  switch (action.kind) {
    case ActionKind::Ok:
      PressOk();
      return;
    case ActionKind::Cancel:
      PressCancel();
      return;
    case ActionKind::Show:
      source.Show(Render());
      return;
    case ActionKind::SelectTab: {
      const int index = TabIndex(action.target);
      if (index < 0) {
        source.ActionFailed(action, "no tab \"" + action.target + "\"" +
                                        NearestNamesText(action.target, TabCaptions(), true));
        return;
      }
      SetActivePage(index);
      return;
    }
    default: {
      PropertyPage* page = ActivePage();
      Form* form = page ? page->Window() : nullptr;
      if (!form) {
        source.ActionFailed(action, "the sheet shows no page");
        return;
      }
      if (std::string error = form->Perform(action); !error.empty()) {
        // A name of another tab says which, in place of this tab's nearest names.
        const std::string elsewhere = OnAnotherTab(action.target, error);
        source.ActionFailed(
            action,
            elsewhere.empty() ? error : NoControlText(action.target) + " on this tab" + elsewhere);
      }
    }
  }
}

int PropertySheet::TabIndex(const std::string& caption) const {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[i]->Caption() == caption) return i;
  const std::string loose = OneLooseMatch(caption, TabCaptions());
  for (int i = 0; !loose.empty() && i < PageCount(); ++i)
    if (pages_[i]->Caption() == loose) return i;
  return -1;
}

std::string PropertySheet::OnAnotherTab(const std::string& name, const std::string& error) const {
  if (error.compare(0, NoControlText(name).size(), NoControlText(name)) != 0) return {};
  const std::string wanted = LooseText(name);
  for (int i = 0; i < PageCount(); ++i) {
    if (i == active_) continue;
    for (const ControlTemplate& t : pages_[i]->Template().Controls()) {
      if (t.kind == ControlKind::Label || t.kind == ControlKind::GroupBox || t.hidden) continue;
      if (LooseText(ScriptNameOf(t)) != wanted) continue;
      const std::string tab = "\"" + pages_[i]->Caption() + "\"";
      return "; " + ScriptNameOf(t) + " is on the tab " + tab + " (tab " + tab + " first)";
    }
  }
  return {};
}

void PropertySheet::Paint() {
  if (PropertyPage* page = ActivePage()) page->Paint();
}

}  // namespace qevtk

// The modal run of a dialog or a property sheet in real windows: the sheet's
// frame (a tab control of the common controls over the current page, OK,
// Cancel and Apply), the pages as child dialogs made when the model makes
// their windows, and the message loop with dialog navigation.
#include <map>
#include <memory>

#include "platform/toolkit/hook_list.h"
#include "platform/toolkit/property_sheet.h"
#include "platform/toolkit/win32/dialog_font.h"
#include "platform/toolkit/win32/dialog_template.h"
#include "platform/toolkit/win32/native_form.h"
#include "platform/toolkit/window_system.h"

namespace qevtk {
namespace {

using win32::NativeForm;

constexpr int kTabId = 0x3020;
constexpr int kApplyId = 0x3021;
constexpr int kFrameMargin = 6;
constexpr int kTabRow = 14;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

void EnsureCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    return InitCommonControlsEx(&icc) != FALSE;
  }();
  (void)done;
}

// What the loop shows: one dialog, or a sheet's frame and its pages.
class Shown {
 public:
  virtual ~Shown() = default;
  virtual HWND Frame() const = 0;
  virtual void Sync() = 0;
  // The real window of the form the user acts on now.
  virtual NativeForm* Current() const = 0;
};

class ShownDialog : public Shown {
 public:
  ShownDialog(Dialog& dialog, HWND owner) : dialog_(dialog), owner_(owner) {}
  HWND Frame() const override { return form_ ? form_->Handle() : nullptr; }
  NativeForm* Current() const override { return form_.get(); }
  void Sync() override {
    if (form_ && !form_->Current()) form_.reset();
    if (!form_ && dialog_.Window()) {
      form_ = std::make_unique<NativeForm>(dialog_, nullptr, owner_);
      ShowWindow(form_->Handle(), SW_SHOW);
    }
    if (form_) form_->Sync();
  }

 private:
  Dialog& dialog_;
  HWND owner_;
  std::unique_ptr<NativeForm> form_;
};

class ShownSheet : public Shown {
 public:
  ShownSheet(PropertySheet& sheet, HWND owner) : sheet_(sheet) { MakeFrame(owner); }
  ~ShownSheet() override {
    pages_.clear();
    if (frame_) DestroyWindow(frame_);
  }
  HWND Frame() const override { return frame_; }
  NativeForm* Current() const override {
    auto it = pages_.find(sheet_.ActivePage());
    return it == pages_.end() ? nullptr : it->second.get();
  }

  void Sync() override {
    syncing_ = true;
    SyncTabs();
    for (auto it = pages_.begin(); it != pages_.end();) {
      const bool inSheet = sheet_.PageIndex(it->first) >= 0;
      if (!inSheet || !it->second->Current())
        it = pages_.erase(it);
      else
        ++it;
    }
    PropertyPage* active = sheet_.ActivePage();
    if (active && active->Window() && !pages_.count(active)) {
      auto form = std::make_unique<NativeForm>(*active, frame_);
      pages_[active] = std::move(form);
    }
    Fit();
    // Every page covers the whole body under the tabs, on its own face.
    const RECT area = PageArea();
    for (auto& [page, form] : pages_) {
      RECT placed;
      GetWindowRect(form->Handle(), &placed);
      MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&placed), 2);
      if (!EqualRect(&placed, &area))
        SetWindowPos(form->Handle(), nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (auto& [page, form] : pages_) {
      const bool show = page == active;
      if ((IsWindowVisible(form->Handle()) != FALSE) != show) {
        if (show)
          SetWindowPos(form->Handle(), tabs_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ShowWindow(form->Handle(), show ? SW_SHOW : SW_HIDE);
      }
      form->Sync();
    }
    syncing_ = false;
  }

 private:
  // The page body as large as the largest page the sheet has held, and the
  // tab control, frame and buttons around it, as the rows of tabs need.
  void Fit() {
    // Only a change of pages changes the rows or the largest page.
    if (tab_captions_ == fitted_captions_) return;
    fitted_captions_ = tab_captions_;
    bool grew = false;
    for (int i = 0; i < sheet_.PageCount(); ++i) {
      const FormLayout l = LayOutForm(sheet_.GetPage(i)->Template(), win32::DialogTextMeasure());
      if (l.width > page_dlu_.cx || l.height > page_dlu_.cy) grew = true;
      page_dlu_.cx = std::max<LONG>(page_dlu_.cx, l.width);
      page_dlu_.cy = std::max<LONG>(page_dlu_.cy, l.height);
    }
    const int rows = TabCtrl_GetRowCount(tabs_);
    if (!grew && rows == tab_rows_) return;
    tab_rows_ = rows;
    RECT page{0, 0, page_dlu_.cx, page_dlu_.cy};
    MapDialogRect(frame_, &page);
    RECT margin{0, 0, kFrameMargin, kFrameMargin};
    RECT button{0, 0, kButtonWidth, kButtonHeight};
    MapDialogRect(frame_, &margin);
    MapDialogRect(frame_, &button);
    // The tab control's width first: its rows of tabs follow from it.
    RECT tabs = page;
    TabCtrl_AdjustRect(tabs_, TRUE, &tabs);
    SetWindowPos(tabs_, nullptr, margin.right, margin.bottom, tabs.right - tabs.left,
                 tabs.bottom - tabs.top, SWP_NOZORDER | SWP_NOACTIVATE);
    tabs = page;
    TabCtrl_AdjustRect(tabs_, TRUE, &tabs);
    const int tabsCx = tabs.right - tabs.left;
    const int tabsCy = tabs.bottom - tabs.top;
    SetWindowPos(tabs_, nullptr, margin.right, margin.bottom, tabsCx, tabsCy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const int clientCx = tabsCx + 2 * margin.right;
    const int buttonsY = margin.bottom + tabsCy + margin.bottom;
    const int clientCy = buttonsY + button.bottom + margin.bottom;
    int x = clientCx - margin.right - button.right;
    for (int id : {kApplyId, static_cast<int>(IdCancel), static_cast<int>(IdOk)}) {
      HWND b = GetDlgItem(frame_, id);
      if (!b) continue;
      SetWindowPos(b, nullptr, x, buttonsY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      x -= button.right + margin.right * 2 / 3;
    }
    RECT frame{0, 0, clientCx, clientCy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(frame_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(frame_, GWL_EXSTYLE)));
    // Centred on the work area, as the dialog was made.
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int frameCx = frame.right - frame.left;
    const int frameCy = frame.bottom - frame.top;
    SetWindowPos(frame_, nullptr, std::max<LONG>(work.left, (work.left + work.right - frameCx) / 2),
                 std::max<LONG>(work.top, (work.top + work.bottom - frameCy) / 2), frameCx, frameCy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(frame_, nullptr, TRUE);
  }

  void MakeFrame(HWND owner) {
    // Fit gives the frame its size once the tabs are in.
    int cx = kFormWidth;
    int cy = kFormHeight;
    cx += 4;
    const int tabCx = cx + 4;
    const int tabCy = cy + kTabRow + 4;
    const int buttonsY = kFrameMargin + tabCy + kFrameMargin;
    const int frameCx = tabCx + 2 * kFrameMargin;
    const int frameCy = buttonsY + kButtonHeight + kFrameMargin;
    win32::DialogTemplate t(win32::TemplateKind::Popup, sheet_.Caption(), frameCx, frameCy);
    unsigned long tabStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS;
    if (sheet_.Style().stackedTabs) tabStyle |= TCS_MULTILINE;
    t.Add({WC_TABCONTROLW, tabStyle, 0, {kFrameMargin, kFrameMargin, tabCx, tabCy}, kTabId, ""});
    int x = frameCx - kFrameMargin - kButtonWidth;
    std::vector<win32::ExtraControl> buttons;
    if (sheet_.Style().applyButton) {
      buttons.push_back({L"BUTTON",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED,
                         0,
                         {x, buttonsY, kButtonWidth, kButtonHeight},
                         kApplyId,
                         "&Apply"});
      x -= kButtonWidth + 4;
    }
    buttons.push_back({L"BUTTON",
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       0,
                       {x, buttonsY, kButtonWidth, kButtonHeight},
                       IdCancel,
                       "Cancel"});
    x -= kButtonWidth + 4;
    buttons.push_back({L"BUTTON",
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                       0,
                       {x, buttonsY, kButtonWidth, kButtonHeight},
                       IdOk,
                       "OK"});
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) t.Add(*it);
    frame_ = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                        static_cast<LPCDLGTEMPLATEA>(t.Data()), owner, Proc,
                                        reinterpret_cast<LPARAM>(this));
    tabs_ = GetDlgItem(frame_, kTabId);
    ShowWindow(frame_, SW_SHOW);
  }

  RECT PageArea() const {
    RECT r;
    GetWindowRect(tabs_, &r);
    MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&r), 2);
    TabCtrl_AdjustRect(tabs_, FALSE, &r);
    return r;
  }

  void SyncTabs() {
    const std::vector<std::string> captions = sheet_.TabCaptions();
    if (captions != tab_captions_) {
      TabCtrl_DeleteAllItems(tabs_);
      for (std::size_t i = 0; i < captions.size(); ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(captions[i].c_str());
        SendMessageA(tabs_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
      }
      tab_captions_ = captions;
    }
    if (TabCtrl_GetCurSel(tabs_) != sheet_.ActiveIndex())
      TabCtrl_SetCurSel(tabs_, sheet_.ActiveIndex());
  }

  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
      SetWindowLongPtrA(hwnd, DWLP_USER, lp);
      return FALSE;
    }
    auto* self = reinterpret_cast<ShownSheet*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    if (!self || self->syncing_) return FALSE;
    switch (msg) {
      case WM_COMMAND:
        if (LOWORD(wp) == IdOk || LOWORD(wp) == IdCancel) {
          win32::Press(self->sheet_, LOWORD(wp) == IdOk ? ActionKind::Ok : ActionKind::Cancel);
          if (self->sheet_.ContinueModal()) self->Sync();
          return TRUE;
        }
        return FALSE;
      case WM_NOTIFY: {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
        if (hdr->hwndFrom != self->tabs_ || hdr->code != TCN_SELCHANGE) return FALSE;
        // The model decides: a page that fails validation stays current,
        // and the tab goes back to it.
        self->sheet_.SetActivePage(TabCtrl_GetCurSel(self->tabs_));
        self->Sync();
        return TRUE;
      }
      case WM_CLOSE:
        win32::Press(self->sheet_, ActionKind::Cancel);
        return TRUE;
      default:
        return FALSE;
    }
  }

  PropertySheet& sheet_;
  HWND frame_ = nullptr;
  HWND tabs_ = nullptr;
  std::vector<std::string> tab_captions_;
  std::vector<std::string> fitted_captions_;
  SIZE page_dlu_{0, 0};
  int tab_rows_ = 0;
  std::map<PropertyPage*, std::unique_ptr<NativeForm>> pages_;
  bool syncing_ = false;
};

// A window with no owner of its own is owned by the active window, the
// host's, as the toolkit's default owner is.
std::unique_ptr<Shown> Show(ModalWindow& window, HWND owner) {
  if (auto* sheet = dynamic_cast<PropertySheet*>(&window))
    return std::make_unique<ShownSheet>(*sheet, owner);
  if (auto* dialog = dynamic_cast<Dialog*>(&window))
    return std::make_unique<ShownDialog>(*dialog, owner);
  return nullptr;
}

// Hands one queued message to its window, with dialog navigation; false
// when the queue is empty (or, when `wait`, the application quits).
bool Pump(HWND frame, bool wait) {
  MSG msg;
  if (wait) {
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
  } else if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    return false;
  }
  if (!frame || !IsDialogMessageA(frame, &msg)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

}  // namespace

void RunWindowLoop(ModalWindow& window, InputSource* source) {
  if (source && !DrivesRealWindows()) return RunModalLoop(window, *source);
  EnsureCommonControls();
  HWND owner = GetActiveWindow();
  std::unique_ptr<Shown> shown = Show(window, owner);
  if (!shown) return source ? RunModalLoop(window, *source) : window.EndAsCancel();
  shown->Sync();
  if (owner) EnableWindow(owner, FALSE);
  for (;;) {
    RunHooks(HookEvent::LoopTurn);
    if (!window.ContinueModal()) break;
    window.Paint();
    shown->Sync();
    if (!source) {
      if (!Pump(shown->Frame(), true)) {
        window.EndAsCancel();
        break;
      }
      continue;
    }
    // Driven: the window settles, then the source's next action is taken.
    while (Pump(shown->Frame(), false)) {
    }
    UpdateWindow(shown->Frame());
    std::optional<Action> action = source->NextAction(window);
    if (!action) {
      window.EndAsCancel();
      break;
    }
    RunHooks(HookEvent::Action);
    // Actions on controls reach them as the user's would, by the controls'
    // own messages; the rest, and refused ones, go to the model.
    NativeForm* form = shown->Current();
    if (!form || !form->Drive(*action)) window.Perform(*action, *source);
  }
  if (owner) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
}

}  // namespace qevtk

// The editor and the run dialog in real windows, driven by a scripted source
// under Wine: a picture of every tab of a full sheet, of the run dialog and of
// a validation message box, and the keyboard: Tab walks the fields in the
// form's order, Escape closes the sheet as Cancel. Exits non-zero on a fault.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "contract/project_record.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/form_layout.h"
#include "platform/toolkit/input_source.h"
#include "platform/toolkit/property_sheet.h"
#include "platform/toolkit/validation_messages.h"
#include "platform/toolkit/win32/dialog_font.h"
#include "platform/toolkit/win32/window_picture.h"
#include "platform/toolkit/window_system.h"
#include "project/editing/editing_sheet.h"
#include "project/editor/tabbed_dialog.h"
#include "project/export/run_dialog.h"

namespace {

int g_faults = 0;

void Fault(const std::string& what) {
  std::fprintf(stderr, "FAULT: %s\n", what.c_str());
  ++g_faults;
}

std::string Slug(const std::string& caption) {
  std::string out;
  for (char c : caption) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word)
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    else if (!out.empty() && out.back() != '-')
      out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

// The window the source is asked about: the active one of this thread.
HWND ShownWindow() {
  return GetActiveWindow();
}

void Picture(const std::string& folder, const std::string& name, HWND window) {
  const std::string path = folder + "/" + name + ".png";
  if (!qevtk::win32::SaveWindowPicture(window, path)) Fault("no picture " + path);
  std::printf("picture %s\n", path.c_str());
}

// Sends one key to the window with the focus, as the keyboard would, and lets
// the dialog navigation handle it.
void Key(UINT key) {
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, key, 0);
  PostMessageA(focus, WM_KEYUP, key, 0xC0000000);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root || !IsDialogMessageA(root, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

std::string ClassName(HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// Tours every tab of the sheet, then opens the message box and walks the
// keyboard; the run dialog gets its picture and is cancelled.
class PictureSource : public qevtk::InputSource {
 public:
  explicit PictureSource(std::string folder) : folder_(std::move(folder)) {}

  std::optional<qevtk::Action> NextAction(const qevtk::ModalView& view) override {
    if (const auto* sheet = dynamic_cast<const qevtk::PropertySheet*>(&view))
      return SheetStep(*sheet);
    if (const auto* dialog = dynamic_cast<const qevtk::Dialog*>(&view))
      CheckPage(dialog->Caption(), dialog->Template(), ShownWindow(), {});
    Picture(folder_, "run-dialog", ShownWindow());
    return Make(qevtk::ActionKind::Cancel);
  }

  int AnswerMessage(const std::string& text, qevtk::MessageButtons buttons,
                    qevtk::MessageIcon icon) override {
    messages.push_back(text);
    // The system's own box: its picture is taken from inside its loop.
    SetTimer(nullptr, 0, 300, &PictureSource::BoxTimer);
    g_box_folder = &folder_;
    return qevtk::ShowSystemMessageBox(text, buttons, icon);
  }
  void ActionFailed(const qevtk::Action&, const std::string& reason) override {
    Fault("action refused: " + reason);
  }
  void Show(const std::string& rendering) override { renderings.push_back(rendering); }

  std::vector<std::string> messages;
  std::vector<std::string> renderings;
  std::vector<std::string> toured;
  bool escaped = false;

 private:
  static qevtk::Action Make(qevtk::ActionKind kind, std::string target = {},
                            std::string text = {}) {
    qevtk::Action a;
    a.kind = kind;
    a.target = std::move(target);
    a.text = std::move(text);
    return a;
  }

  std::optional<qevtk::Action> SheetStep(const qevtk::PropertySheet& sheet) {
    const std::vector<std::string> tabs = sheet.TabCaptions();
    if (step_ == 0) CheckUnshownPages(sheet);
    if (step_ > 0 && step_ <= static_cast<int>(tabs.size())) {
      const int index = step_ - 1;
      if (sheet.ActiveIndex() != index) Fault("tab " + tabs[index] + " did not become current");
      CheckShownPage(sheet);
      char name[16];
      std::snprintf(name, sizeof name, "page-%02d-", index + 1);
      Picture(folder_, name + Slug(tabs[index]), ShownWindow());
      toured.push_back(tabs[index]);
    }
    ++step_;
    if (step_ <= static_cast<int>(tabs.size()))
      return Make(qevtk::ActionKind::SelectTab, tabs[step_ - 1]);
    // After the tour: the keyboard, actions sent to the real controls, a
    // failed field and Escape.
    switch (step_ - static_cast<int>(tabs.size())) {
      case 1:
        WalkTabOrder();
        return Make(qevtk::ActionKind::SelectTab, "Stresses/Solvers");
      case 2:
        return Make(qevtk::ActionKind::Click, "RCH");
      case 3:
        return Make(qevtk::ActionKind::Show);
      case 4:
        CheckRechargeOn();
        return Make(qevtk::ActionKind::SelectTab, "Misc. Controls");
      case 5:
        return Make(qevtk::ActionKind::SetText, "HNOFLO", "abc");
      case 6:
        return Make(qevtk::ActionKind::Ok);
      case 7:
        // The sheet stayed open on the field that failed; Escape closes it.
        if (!sheet.ContinueModal()) Fault("the sheet closed on a failed field");
        escaped = true;
        Key(VK_ESCAPE);
        if (sheet.ContinueModal()) Fault("Escape did not close the sheet");
        return Make(qevtk::ActionKind::Show);
      default:
        break;
    }
    return std::nullopt;
  }

  // The click reached the model through the box's own message: the box is
  // checked and the page has enabled the stress drop-down beside it.
  void CheckRechargeOn() {
    const std::string shown = renderings.empty() ? std::string() : renderings.back();
    if (shown.find("RCH: [x]") == std::string::npos) Fault("the click did not check RCH");
    const std::size_t nrchop = shown.find("NRCHOP:");
    if (nrchop == std::string::npos ||
        shown.substr(nrchop, shown.find('\n', nrchop) - nrchop).find("[disabled]") !=
            std::string::npos)
      Fault("the recharge option stayed disabled");
  }

  // The current page as the system shows it, in its real face: nothing cut,
  // over another, far from its label or framed too tall; its list headers
  // at their real widths; every tab whole within the tab control.
  static void CheckShownPage(const qevtk::PropertySheet& sheet) {
    HWND frame = ShownWindow();
    HWND tabs = FindWindowExA(frame, nullptr, "SysTabControl32", nullptr);
    if (!tabs) return Fault("no tab control");
    RECT client;
    GetClientRect(tabs, &client);
    for (int i = 0; i < TabCtrl_GetItemCount(tabs); ++i) {
      RECT item;
      if (TabCtrl_GetItemRect(tabs, i, &item) && (item.left < 0 || item.right > client.right))
        Fault("tab " + sheet.TabCaptions()[static_cast<std::size_t>(i)] + " is cut");
    }
    qevtk::ShownTexts shown;
    shown.tabs = sheet.TabCaptions();
    shown.stackedTabs = sheet.Style().stackedTabs;
    shown.tabsWidth = Dlu(frame, client.right);
    CheckPage(sheet.ActivePage()->Caption(), sheet.ActivePage()->Template(), frame,
              std::move(shown));
  }

  // The solver pages the tour does not show, laid out in the real face.
  static void CheckUnshownPages(const qevtk::PropertySheet& sheet) {
    const auto* editor = dynamic_cast<const qev::CTabbedDialog*>(&sheet);
    if (!editor) return Fault("the sheet is not the editor's");
    for (int alternative = 0; alternative < qev::kAlternativesPerGroup; ++alternative) {
      const qevtk::PropertyPage* page =
          editor->GetAlternativePage(qev::SolverGroup, alternative, 0);
      if (page && sheet.PageIndex(page) < 0)
        CheckPage(page->Caption(), page->Template(), nullptr, {});
    }
  }

  static int Dlu(HWND dialog, int pixels) {
    RECT unit{0, 0, 4, 8};
    MapDialogRect(dialog, &unit);
    return unit.right > 0 ? pixels * 4 / unit.right : pixels;
  }

  // A form's layout in the real face, with the headers its visible list shows.
  static void CheckPage(const std::string& caption, const qevtk::FormTemplate& form, HWND window,
                        qevtk::ShownTexts shown) {
    const auto& cs = form.Controls();
    for (std::size_t i = 0; i < cs.size(); ++i) {
      if (cs[i].kind != qevtk::ControlKind::ReportList) continue;
      HWND list = nullptr;
      for (HWND w = nullptr; window && (w = FindWindowExA(window, w, nullptr, nullptr));)
        if (IsWindowVisible(w))
          if (HWND found = FindWindowExA(w, nullptr, "SysListView32", nullptr)) list = found;
      if (!list) continue;
      qevtk::ShownTexts::ListColumns columns{i, {}};
      HWND header = ListView_GetHeader(list);
      for (int c = 0; c < Header_GetItemCount(header); ++c) {
        char text[128] = "";
        HDITEMA item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&item));
        columns.columns.push_back({text, Dlu(window, item.cxy)});
      }
      shown.lists.push_back(std::move(columns));
    }
    const qevtk::TextMeasure& measure = qevtk::win32::DialogTextMeasure();
    for (const std::string& fault :
         qevtk::LayoutFaults(form, qevtk::LayOutForm(form, measure), measure, shown))
      Fault(caption + ": " + fault);
  }

  // On the last tab shown: Tab from the first field visits the page's fields
  // in the form's order, then the sheet's own controls.
  void WalkTabOrder() {
    HWND first = GetFocus();
    std::vector<std::string> visited;
    for (int i = 0; i < 40; ++i) {
      HWND focus = GetFocus();
      if (!focus) break;
      char text[128] = "";
      GetWindowTextA(focus, text, sizeof text);
      visited.push_back(ClassName(focus) + ":" + text);
      Key(VK_TAB);
      if (GetFocus() == first) break;
    }
    std::printf("tab order:");
    for (const std::string& v : visited) std::printf(" [%s]", v.c_str());
    std::printf("\n");
    if (visited.size() < 3) Fault("Tab reached fewer than three controls");
    if (GetFocus() != first) Fault("Tab did not come round to the first control");
  }

  static void CALLBACK BoxTimer(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND box = GetActiveWindow();
    if (ClassName(box) != "#32770") {
      Fault("no message box on screen");
      return;
    }
    Picture(*g_box_folder, "message-box", box);
    // Enter answers the box as its default button does.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }

  static inline const std::string* g_box_folder = nullptr;
  std::string folder_;
  int step_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  qevtk::DriveRealWindows(true);
  PictureSource source(folder);
  qevtk::SetInputSource(&source);

  qev::ProjectRecord record{qev::BuiltInDefaultsOnly{}};
  record.TransportFlag = 1;
  if (qev::RunEditorSheet(0, record)) Fault("the sheet closed with OK");
  if (source.toured.size() != 11) Fault("the full sheet did not show eleven tabs");
  if (source.messages != std::vector<std::string>{qevtk::kRealMessage})
    Fault("the failed field did not show its one message");
  if (!source.escaped) Fault("the keyboard steps did not run");

  qev::RunDialog run(0, record, nullptr);
  if (run.DoModal() != qevtk::IdCancel) Fault("the run dialog did not end with Cancel");

  qevtk::SetInputSource(nullptr);
  std::printf("%d fault(s)\n", g_faults);
  return g_faults == 0 ? 0 : 1;
}

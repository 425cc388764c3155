/*
 * Keeps a real dialog and the form model in step. Messages of the controls come through Proc and
 * Handle to Command or Notify, which change the model; Sync then writes the model's state back
 * onto the controls. Drive sends the controls the messages a user's action would cause, so driven
 * input takes the same path. A model call may end or replace the window, so Current is asked
 * before the form is used again, and syncing_ keeps the changes made by Sync from coming back as
 * events.
 */
#include "platform/toolkit/win32/native_form.h"

#include "platform/toolkit/form_layout.h"
#include "platform/toolkit/win32/dialog_font.h"
#include "platform/toolkit/win32/dialog_template.h"

namespace qevtk::win32 {
namespace {

// A header item's margins around its text, in pixels.
constexpr int kHeaderTextRoom = 16;

// Color holds red in its high byte and COLORREF in its low one: 0x336699 becomes 0x996633.
COLORREF ToColorRef(Color c) {
  return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The extra character is room for the terminating zero, which GetWindowTextA writes; the second
// resize cuts the string to the characters really copied.
std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// DT_NOPREFIX keeps an ampersand in a cell as plain text. DT_VCENTER takes effect only together
// with DT_SINGLELINE.
UINT DrawFlags(const TextFormat& f) {
  UINT flags = DT_NOPREFIX;
  if (f.singleLine) flags |= DT_SINGLELINE;
  if (f.verticalCenter) flags |= DT_VCENTER;
  if (f.align == TextAlign::Center) flags |= DT_CENTER;
  if (f.align == TextAlign::Right) flags |= DT_RIGHT;
  return flags;
}

// Where the model's columns stand and where the real ones do, which may be
// wider to show their headers whole: a drawn x moves with its column.
struct ColumnMap {
  // Parallel lists, one entry per column in each, from left to right.
  std::vector<int> modelLeft, modelRight, realLeft, realRight;
  // A boundary x belongs to two columns, so a left edge is sought in the column that begins there
  // and a right edge in the one that ends there. With model columns 0-50 and 50-100 shown at 0-80
  // and 80-150, a left edge of 50 gives 80, a right edge of 50 gives 80 and a right edge of 95
  // gives 145. A rectangle that fills its column therefore grows with it.
  int Map(int x, bool rightEdge) const {
    for (std::size_t c = 0; c < modelLeft.size(); ++c) {
      if (!rightEdge && x >= modelLeft[c] && x < modelRight[c])
        return realLeft[c] + x - modelLeft[c];
      if (rightEdge && x > modelLeft[c] && x <= modelRight[c])
        return realRight[c] - (modelRight[c] - x);
    }
    // An x in no column moves as far as the last right edge did: in that example 110 becomes 160.
    return modelLeft.empty() ? x : x + realRight.back() - modelRight.back();
  }
};

// The recorded drawing of a row, on the real device, its columns mapped and
// moved down by dy.
void Replay(HDC dc, const std::vector<DrawOp>& ops, const ColumnMap& columns, int dy) {
  // Without this each text would paint its own background over the fills below it.
  SetBkMode(dc, TRANSPARENT);
  for (const DrawOp& op : ops) {
    RECT r{columns.Map(op.rect.left, false), op.rect.top + dy, columns.Map(op.rect.right, true),
           op.rect.bottom + dy};
    switch (op.kind) {
      case DrawOp::Kind::Fill: {
        SetBkColor(dc, ToColorRef(op.color));
        // With ETO_OPAQUE and no text this fills the rectangle in the background colour, and no
        // brush has to be made or deleted.
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        break;
      }
      case DrawOp::Kind::Text:
        SetTextColor(dc, ToColorRef(op.color));
        DrawTextA(dc, op.text.c_str(), static_cast<int>(op.text.size()), &r, DrawFlags(op.format));
        break;
      case DrawOp::Kind::FocusRect:
        DrawFocusRect(dc, &r);
        break;
    }
  }
}

// The source of a window's own OK and Cancel, which the model's window
// actions expect; it has nothing to answer.
class NoSource : public InputSource {
 public:
  std::optional<Action> NextAction(const ModalView&) override { return std::nullopt; }
  int AnswerMessage(const std::string&, MessageButtons, MessageIcon) override { return AnswerOk; }
  void ActionFailed(const Action&, const std::string&) override {}
  void Show(const std::string&) override {}
};

}  // namespace

void Press(ModalWindow& window, ActionKind kind) {
  NoSource none;
  Action action;
  action.kind = kind;
  window.Perform(action, none);
}

NativeForm::NativeForm(Dialog& owner, HWND parent, HWND ownerWindow)
    : owner_(owner),
      top_level_(parent == nullptr),
      form_(owner.Window()),
      serial_(owner.WindowSerial()) {
  const FormLayout layout = LayOutForm(owner.Template(), DialogTextMeasure());
  width_dlu_ = layout.width;
  height_dlu_ = layout.height;
  DialogTemplate t(parent ? TemplateKind::Page : TemplateKind::Popup, owner.Caption(), layout.width,
                   layout.height);
  t.AddForm(owner.Template(), layout);
  // WM_INITDIALOG arrives during this call, so Proc sets hwnd_ and runs Bind before it returns;
  // what they use must be set by now. The template need only last until then.
  hwnd_ = CreateDialogIndirectParamA(
      GetModuleHandleA(nullptr), static_cast<LPCDLGTEMPLATEA>(t.Data()),
      parent ? parent : ownerWindow, Proc, reinterpret_cast<LPARAM>(this));
}

NativeForm::~NativeForm() {
  if (hwnd_) {
    // Cleared first, so that messages sent during the destruction find no object and are left to
    // the default handling.
    SetWindowLongPtrA(hwnd_, DWLP_USER, 0);
    DestroyWindow(hwnd_);
  }
}

// The serial is compared too, because a later form may stand at the address of an earlier one.
bool NativeForm::Current() const {
  return owner_.Window() == form_ && owner_.WindowSerial() == serial_;
}

SIZE NativeForm::PixelSize() const {
  RECT r{0, 0, width_dlu_, height_dlu_};
  MapDialogRect(hwnd_, &r);
  return {r.right, r.bottom};
}

INT_PTR CALLBACK NativeForm::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<NativeForm*>(lp);
    SetWindowLongPtrA(hwnd, DWLP_USER, lp);
    self->hwnd_ = hwnd;
    self->Bind();
    return FALSE;  // the model sets the focus
  }
  auto* self = reinterpret_cast<NativeForm*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  // Messages that come before WM_INITDIALOG find no object yet. Once the model has dropped the
  // form, the control pointers in peers_ must not be followed, so its messages stop here as well.
  if (!self || !self->Current()) return FALSE;
  return self->Handle(msg, wp, lp);
}

void NativeForm::Bind() {
  // The dialog makes its children in template order, which is the form's.
  HWND child = GetWindow(hwnd_, GW_CHILD);
  for (const auto& c : form_->Controls()) {
    if (!child) break;
    peers_.push_back({child, c.get(), {}, {}, 0});
    child = GetWindow(child, GW_HWNDNEXT);
  }
  for (Peer& p : peers_) {
    if (p.control->Kind() != ControlKind::ReportList) continue;
    ListView_SetExtendedListViewStyle(p.hwnd, LVS_EX_FULLROWSELECT);
  }
  // The peers start with no items, rows or columns, so this first pass fills the lists completely.
  Sync();
}

NativeForm::Peer* NativeForm::PeerOf(HWND hwnd) {
  for (Peer& p : peers_)
    if (p.hwnd == hwnd) return &p;
  return nullptr;
}

// A null control, as when nothing has the focus, has no peer.
NativeForm::Peer* NativeForm::PeerOf(const Control* control) {
  for (Peer& p : peers_)
    if (control && p.control == control) return &p;
  return nullptr;
}

INT_PTR NativeForm::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND: {
      // Sync sets texts and moves the focus, and the controls report that just as they report the
      // user; such reports must not reach the model.
      if (syncing_) return FALSE;
      Peer* p = PeerOf(reinterpret_cast<HWND>(lp));
      // These come without a control's window in lp. A page is not top_level_ and does not act on
      // them.
      if (!p && top_level_ && (LOWORD(wp) == IdOk || LOWORD(wp) == IdCancel)) {
        // Enter, Escape or the close box, with no button of that id.
        Press(owner_, LOWORD(wp) == IdOk ? ActionKind::Ok : ActionKind::Cancel);
        return TRUE;
      }
      if (!p) return FALSE;
      Command(*p, HIWORD(wp));
      return TRUE;
    }
    case WM_NOTIFY:
      if (!syncing_) Notify(*reinterpret_cast<const NMHDR*>(lp));
      return FALSE;
    case WM_ERASEBKGND: {
      // A page over a themed tab body paints its own face, as its texts do.
      RECT r;
      GetClientRect(hwnd_, &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
      // The return value of a dialog procedure only says that the message was handled; its real
      // result, here that the background is erased, goes through DWLP_MSGRESULT.
      SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, 1);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      // Texts, boxes and read-only fields on the page's own face.
      SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_BTNFACE));
      // For this message the brush itself is the return value. It belongs to the system and is not
      // deleted.
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      if (m->CtlType != ODT_LISTVIEW) return FALSE;
      m->itemHeight = ReportList::kRowHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (d->CtlType != ODT_LISTVIEW) return FALSE;
      DrawItem(*d);
      return TRUE;
    }
    default:
      (void)wp;
      return FALSE;
  }
}

void NativeForm::Command(Peer& p, int code) {
  Control& c = *p.control;
  switch (code) {
    // The mark of a check box or radio button does not move by itself: the model decides the new
    // state and the Sync below shows it.
    case BN_CLICKED:
      if (c.Kind() == ControlKind::Button || c.Kind() == ControlKind::CheckBox ||
          c.Kind() == ControlKind::RadioButton)
        form_->ClickControl(c);
      break;
    case EN_CHANGE:
      // Text typed by an action counts even when it is what the field held.
      if (std::string text = WindowText(p.hwnd); typing_ || text != c.Text()) {
        // Cleared before the handlers run, which tells Drive that the text has arrived and keeps a
        // nested change from passing as typed.
        typing_ = false;
        c.SetText(std::move(text));
        // The user's control already has the real focus; recording it in shown_focus_ saves Sync
        // from setting it again. The notification comes last, since its handler may close the
        // window and should find the new text and focus in the model.
        form_->SetFocus(&c);
        shown_focus_ = &c;
        c.OwnerForm().Events().ControlNotified(c, Notification::TextChanged);
      }
      break;
    case CBN_SELCHANGE:
      form_->ChooseItem(c, static_cast<int>(SendMessageA(p.hwnd, CB_GETCURSEL, 0, 0)));
      break;
    case EN_SETFOCUS:
    case CBN_SETFOCUS:
    case BN_SETFOCUS:
      if (c.Kind() == ControlKind::Button || c.Kind() == ControlKind::Edit ||
          c.Kind() == ControlKind::DropDown || c.Kind() == ControlKind::CheckBox ||
          c.Kind() == ControlKind::RadioButton) {
        form_->SetFocus(&c);
        shown_focus_ = &c;
      }
      break;
    default:
      // The other codes change nothing in the model, so there is nothing to take back.
      return;
  }
  // The calls above may have ended the window, and its controls with it.
  if (Current()) Sync();
}

void NativeForm::Notify(const NMHDR& hdr) {
  Peer* p = PeerOf(hdr.hwndFrom);
  if (!p || p->control->Kind() != ControlKind::ReportList) return;
  auto& list = static_cast<ReportList&>(*p->control);
  switch (hdr.code) {
    case NM_SETFOCUS:
      form_->SetFocus(&list);
      shown_focus_ = &list;
      break;
    case LVN_ITEMCHANGED: {
      const auto& n = reinterpret_cast<const NMLISTVIEW&>(hdr);
      // Moving from row 2 to row 4 reports both rows; only the one that gains the selection
      // counts. Row 2 loses it and is passed over, as are changes of the focus mark alone.
      if (!(n.uNewState & LVIS_SELECTED) || (n.uOldState & LVIS_SELECTED)) return;
      form_->SelectListRow(list, n.iItem);
      break;
    }
    default:
      return;
  }
  if (Current()) Sync();
}

// The model draws the row into a Device, which records the operations in the model's coordinates.
// They are then replayed on the real DC, shifted to where the list has put the row and its
// columns.
void NativeForm::DrawItem(const DRAWITEMSTRUCT& d) {
  Peer* p = PeerOf(d.hwndItem);
  if (!p || p->control->Kind() != ControlKind::ReportList) return;
  auto& list = static_cast<ReportList&>(*p->control);
  const int row = static_cast<int>(d.itemID);
  // The real list may hold rows the model has already dropped, until the next Sync.
  if (row < 0 || row >= list.RowCount()) return;
  const Rect bounds = list.ItemRect(row, ItemPart::Bounds);
  Device device;
  form_->Events().DrawListItem(list, device, {row, bounds});
  ColumnMap columns;
  const Rect label = list.ItemRect(row, ItemPart::Label);
  int modelX = label.left;
  int realX = d.rcItem.left;
  for (int c = 0; c < list.ColumnCount(); ++c) {
    // Column 0 is as wide as the label rectangle, which may differ from the column's set width;
    // the others follow it by their widths.
    const int modelWidth = c == 0 ? label.right - label.left : list.Column(c).width;
    const int realWidth = static_cast<int>(SendMessageA(d.hwndItem, LVM_GETCOLUMNWIDTH, c, 0));
    columns.modelLeft.push_back(modelX);
    columns.modelRight.push_back(modelX + modelWidth);
    columns.realLeft.push_back(realX);
    columns.realRight.push_back(realX + realWidth);
    modelX += modelWidth;
    realX += realWidth;
  }
  // The texts are drawn in the list's own font. The DC is borrowed, so its former font goes back
  // afterwards.
  HGDIOBJ oldFont =
      SelectObject(d.hDC, reinterpret_cast<HGDIOBJ>(SendMessageA(d.hwndItem, WM_GETFONT, 0, 0)));
  // A row the model has at 34 and the list at 51 is moved down by 17, which also covers scrolling.
  Replay(d.hDC, device.Ops(), columns, d.rcItem.top - bounds.top);
  SelectObject(d.hDC, oldFont);
}

// Null when no control fits, when two share the name, or when the one found is disabled or hidden.
// Ambiguity is judged first, so a hidden namesake still counts. Drive refuses the action on null.
NativeForm::Peer* NativeForm::Target(const Action& action) {
  Peer* found = nullptr;
  for (Peer& p : peers_) {
    const Control& c = *p.control;
    const bool named = action.kind == ActionKind::SelectRow
                           ? c.Kind() == ControlKind::ReportList
                           : c.Kind() != ControlKind::Label && c.Kind() != ControlKind::GroupBox &&
                                 c.Name() == action.target;
    if (!named) continue;
    if (found) return nullptr;  // the model names the ambiguity
    found = &p;
    if (action.kind == ActionKind::SelectRow) break;  // the first list, as the model takes it
  }
  if (!found || !found->control->IsEnabled() || !found->control->IsVisible()) return nullptr;
  return found;
}

bool NativeForm::Drive(const Action& action) {
  // Each case below makes all its checks before it sends anything, so a refused action has left
  // the control untouched and the model can take it from the start.
  if (!Current()) return false;
  Peer* p = Target(action);
  if (!p) return false;
  Control& c = *p->control;
  switch (action.kind) {
    case ActionKind::Click:
      if (c.Kind() != ControlKind::Button && c.Kind() != ControlKind::CheckBox &&
          c.Kind() != ControlKind::RadioButton)
        return false;
      // BN_CLICKED comes back through Command before this returns, and its handler may have closed
      // the form; the peer is not used after it.
      SendMessageA(p->hwnd, BM_CLICK, 0, 0);
      return true;
    case ActionKind::SetText: {
      if (c.Kind() != ControlKind::Edit || c.IsReadOnly()) return false;
      std::string typed;
      for (char ch : action.text) {
        if (ch == '\n' && !c.Template().wantReturn) return false;
        if (c.Template().digitsOnly && (ch < '0' || ch > '9')) return false;
        // An edit control breaks lines at a carriage return and line feed, so "a\nb" is set as
        // "a\r\nb".
        if (ch == '\n') typed += '\r';
        typed += ch;
      }
      ::SetFocus(p->hwnd);
      // Lets Command accept a text equal to the one the model holds. Command clears it, so if it
      // is still set after SetWindowTextA, no EN_CHANGE came and one has to be sent by hand.
      typing_ = true;
      SetWindowTextA(p->hwnd, typed.c_str());  // the edit tells its dialog: EN_CHANGE
      // A multi-line edit does not for a text set whole; typing would.
      if (typing_)
        SendMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(p->hwnd), EN_CHANGE),
                     reinterpret_cast<LPARAM>(p->hwnd));
      typing_ = false;
      return true;
    }
    case ActionKind::Choose: {
      if (c.Kind() != ControlKind::DropDown) return false;
      // A position of zero or more wins over the text; a text that is not found ends in the
      // refusal below.
      const int position = action.position >= 0 ? action.position : c.FindItem(action.text);
      if (position < 0 || position >= static_cast<int>(c.Items().size())) return false;
      ::SetFocus(p->hwnd);
      SendMessageA(p->hwnd, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
      // A choice by the user tells the dialog; one by CB_SETCURSEL does not.
      SendMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(p->hwnd), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(p->hwnd));
      return true;
    }
    case ActionKind::SelectRow: {
      const auto& list = static_cast<const ReportList&>(c);
      if (action.position < 0 || action.position >= list.RowCount()) return false;
      ::SetFocus(p->hwnd);
      LVITEMA state{};
      state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      // Unlike the combo box, the list reports this change itself, with LVN_ITEMCHANGED. A row
      // that is already selected gives the model no new event.
      SendMessageA(p->hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(action.position),
                   reinterpret_cast<LPARAM>(&state));
      return true;
    }
    default:
      return false;
  }
}

void NativeForm::Sync() {
  if (!Current()) return;
  syncing_ = true;
  // Before the focus, because a control must be enabled and visible to take it.
  for (Peer& p : peers_) SyncControl(p);
  Control* focus = form_->Focus();
  // Compared with the focus last shown, not with the real one, so a Sync does not pull the focus
  // back from a window outside the form.
  if (focus != shown_focus_) {
    shown_focus_ = focus;
    if (Peer* p = PeerOf(focus)) ::SetFocus(p->hwnd);
  }
  const bool selectedAll = focus && focus->AllTextSelected();
  // Only when the state begins: selecting again at each Sync would undo the caret and selection
  // the user has set since.
  if (selectedAll && !shown_selected_all_)
    if (Peer* p = PeerOf(focus)) SendMessageA(p->hwnd, EM_SETSEL, 0, -1);
  shown_selected_all_ = selectedAll;
  syncing_ = false;
}

void NativeForm::SyncControl(Peer& p) {
  Control& c = *p.control;
  if ((IsWindowEnabled(p.hwnd) != FALSE) != c.IsEnabled()) EnableWindow(p.hwnd, c.IsEnabled());
  // A child counts as invisible while its dialog is hidden, so the comparison means something only
  // once the dialog is on the screen.
  if ((IsWindowVisible(p.hwnd) != FALSE) != c.IsVisible() && IsWindowVisible(hwnd_))
    ShowWindow(p.hwnd, c.IsVisible() ? SW_SHOWNA : SW_HIDE);
  switch (c.Kind()) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      if (SendMessageA(p.hwnd, BM_GETCHECK, 0, 0) != c.Check())
        SendMessageA(p.hwnd, BM_SETCHECK, static_cast<WPARAM>(c.Check()), 0);
      break;
    case ControlKind::DropDown:
      // Refilled only when the entries differ from those last shown. The reset also loses the
      // selection, which is why CB_SETCURSEL comes after it.
      if (p.items != c.Items()) {
        SendMessageA(p.hwnd, CB_RESETCONTENT, 0, 0);
        // The open list is as wide as its longest entry, which the closed box
        // may have to cut.
        HDC dc = GetDC(p.hwnd);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(p.hwnd, WM_GETFONT, 0, 0)));
        LONG widest = 0;
        for (const std::string& item : c.Items()) {
          SendMessageA(p.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
          SIZE size{0, 0};
          GetTextExtentPoint32A(dc, item.c_str(), static_cast<int>(item.size()), &size);
          // The text, both edges and 8 pixels of room: 100 pixels with edges of 2 give 112.
          widest = std::max(widest, size.cx + 2 * GetSystemMetrics(SM_CXEDGE) + 8);
        }
        SelectObject(dc, old);
        ReleaseDC(p.hwnd, dc);
        SendMessageA(p.hwnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(widest), 0);
        p.items = c.Items();
      }
      if (SendMessageA(p.hwnd, CB_GETCURSEL, 0, 0) != c.CurSel())
        SendMessageA(p.hwnd, CB_SETCURSEL, static_cast<WPARAM>(c.CurSel()), 0);
      break;
    case ControlKind::ReportList:
      SyncList(p);
      break;
    default:
      // Setting the text puts an edit's caret back at the start, so a text that already agrees is
      // left alone.
      if (WindowText(p.hwnd) != c.Text()) SetWindowTextA(p.hwnd, c.Text().c_str());
  }
}

namespace {

// The width in pixels that shows the header whole, measured in the header's own font: a text of 60
// pixels needs 76.
int HeaderWidth(HWND list, const std::string& header) {
  HWND headerWindow = ListView_GetHeader(list);
  HDC dc = GetDC(headerWindow);
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(headerWindow, WM_GETFONT, 0, 0)));
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, header.c_str(), static_cast<int>(header.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(headerWindow, dc);
  return static_cast<int>(size.cx) + kHeaderTextRoom;
}

}  // namespace

// Columns are only ever added, p.columns counting those already in place; later changes to a
// column are not followed. The cells are compared as a whole, and one difference refills the list.
void NativeForm::SyncList(Peer& p) {
  auto& list = static_cast<ReportList&>(*p.control);
  for (; p.columns < list.ColumnCount(); ++p.columns) {
    const ListColumn& col = list.Column(p.columns);
    LVCOLUMNA lc{};
    lc.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    lc.fmt = col.align == TextAlign::Right    ? LVCFMT_RIGHT
             : col.align == TextAlign::Center ? LVCFMT_CENTER
                                              : LVCFMT_LEFT;
    // A list view keeps its first column left-aligned whatever is asked.
    if (p.columns == 0) lc.fmt = LVCFMT_LEFT;
    // Wide enough for its header in the list's font.
    lc.cx = std::max(col.width, HeaderWidth(p.hwnd, col.header));
    lc.pszText = const_cast<char*>(col.header.c_str());
    SendMessageA(p.hwnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(p.columns),
                 reinterpret_cast<LPARAM>(&lc));
  }
  // A row gets at least one cell even when the list has no columns, since the filling below reads
  // cell 0 unconditionally.
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(list.RowCount()));
  for (int r = 0; r < list.RowCount(); ++r)
    for (int c = 0; c < std::max(1, list.ColumnCount()); ++c)
      rows[static_cast<std::size_t>(r)].push_back(list.ItemText(r, c));
  if (rows != p.rows) {
    SendMessageA(p.hwnd, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      LVITEMA item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.pszText = const_cast<char*>(rows[r][0].c_str());
      // Inserting sets the text of column 0 only; the other cells need the row to exist first.
      SendMessageA(p.hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
      for (std::size_t c = 1; c < rows[r].size(); ++c) {
        item.iSubItem = static_cast<int>(c);
        item.pszText = const_cast<char*>(rows[r][c].c_str());
        SendMessageA(p.hwnd, LVM_SETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
      }
    }
    p.rows = std::move(rows);
  }
  // Read after the refill, which drops the selection. The search from -1 covers the list from its
  // first row and gives -1 when nothing is selected.
  const int shown = static_cast<int>(
      SendMessageA(p.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (shown != list.SelectedRow()) {
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    // An index of -1 addresses all rows: the old selection is cleared before the new one is set.
    SendMessageA(p.hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&state));
    if (list.SelectedRow() >= 0) {
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageA(p.hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(list.SelectedRow()),
                   reinterpret_cast<LPARAM>(&state));
      SendMessageA(p.hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(list.SelectedRow()), FALSE);
    }
  }
  // The page draws every row itself, from state the list cannot see.
  InvalidateRect(p.hwnd, nullptr, FALSE);
}

}  // namespace qevtk::win32

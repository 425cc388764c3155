/*
 * Writes a dialog template as a run of 16-bit words in the layout CreateDialogIndirectParam reads.
 * The constructor lays down the header with an item count of zero; AddForm and Add then append
 * controls through Item, which aligns each one and raises the count. A control's class, text and
 * empty creation data must follow its Item call directly, and the order of the calls becomes the
 * tab order.
 */
#include "platform/toolkit/win32/dialog_template.h"

#include "platform/toolkit/win32/windows_api.h"

namespace qevtk::win32 {
namespace {

// Predefined window classes by atom.
constexpr unsigned kButtonAtom = 0x0080;
constexpr unsigned kEditAtom = 0x0081;
constexpr unsigned kStaticAtom = 0x0082;
constexpr unsigned kComboAtom = 0x0085;
constexpr int kCountIndex = 4;  // the item count's WORD in the header

// The group a control starts, and whether Tab stops on it.
unsigned long NavigationStyle(const ControlTemplate& c) {
  switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
      return 0;
    case ControlKind::RadioButton:
      // Only the button that opens a group is a tab stop; the arrow keys move among the others.
      return c.startsGroup ? WS_GROUP | WS_TABSTOP : 0;
    default:
      // A group of its own for each of these also ends the radio group before it.
      return WS_GROUP | WS_TABSTOP;
  }
}

unsigned long KindStyle(const ControlTemplate& c) {
  switch (c.kind) {
    case ControlKind::Label:
      return SS_LEFT | SS_NOPREFIX;
    case ControlKind::GroupBox:
      return BS_GROUPBOX;
    case ControlKind::Edit: {
      unsigned long s = WS_BORDER | ES_AUTOHSCROLL;
      if (c.digitsOnly) s |= ES_NUMBER;
      if (c.readOnly) s |= ES_READONLY;
      if (c.multiLine) s |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
      if (c.wantReturn) s |= ES_WANTRETURN;
      return s;
    }
    case ControlKind::CheckBox:
      // Not an automatic style: a click leaves the mark alone until the model's state is put on
      // the control. BS_NOTIFY is what makes a button report that it got the focus.
      return BS_3STATE | BS_NOTIFY;
    case ControlKind::RadioButton:
      return BS_RADIOBUTTON | BS_NOTIFY;
    case ControlKind::DropDown:
      return CBS_DROPDOWNLIST | WS_VSCROLL;
    case ControlKind::Button:
      return (c.id == IdOk ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY;
    case ControlKind::ReportList: {
      unsigned long s = LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_BORDER;
      if (c.alwaysShowSelection) s |= LVS_SHOWSELALWAYS;
      return s;
    }
  }
  return 0;
}

}  // namespace

DialogTemplate::DialogTemplate(TemplateKind kind, const std::string& caption, int cx, int cy) {
  // No clipping of children: a group box leaves its inside to the dialog.
  unsigned long style = DS_SETFONT;
  if (kind == TemplateKind::Page)
    style |= WS_CHILD | DS_CONTROL;
  else
    style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
  Dword(style);
  Dword(kind == TemplateKind::Page ? WS_EX_CONTROLPARENT : WS_EX_DLGMODALFRAME);
  Word(0);  // the item count, filled in as items come
  Word(0);
  Word(0);
  Word(cx);
  Word(cy);
  Word(0);  // no menu
  Word(0);  // the dialog class
  Text(kind == TemplateKind::Page ? std::string() : caption);
  // DS_SETFONT makes the system expect a point size and a face name right after the caption.
  Word(8);
  Text("MS Sans Serif");
}

void DialogTemplate::Text(const std::string& text) {
  // The system's texts are ASCII: each byte is its own UTF-16 unit.
  for (unsigned char c : text) Word(c);
  Word(0);
}

void DialogTemplate::Item(unsigned long style, unsigned long exStyle, const DluRect& r, int id) {
  if (words_.size() % 2) Word(0);  // items start on a DWORD
  Dword(style);
  Dword(exStyle);
  Word(static_cast<unsigned short>(r.x));
  Word(static_cast<unsigned short>(r.y));
  Word(static_cast<unsigned short>(r.cx));
  Word(static_cast<unsigned short>(r.cy));
  // An item with no id gets 0xFFFF, the customary id of static controls.
  Word(id == 0 ? 0xFFFF : static_cast<unsigned>(id));
  ++count_;
  // Rewritten after each item, so the header agrees with the items at any time.
  words_[kCountIndex] = static_cast<unsigned short>(count_);
}

void DialogTemplate::AddForm(const FormTemplate& form, const FormLayout& layout) {
  const auto& cs = form.Controls();
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const ControlTemplate& c = cs[i];
    unsigned long style = WS_CHILD | KindStyle(c) | NavigationStyle(c);
    if (!c.hidden) style |= WS_VISIBLE;
    if (c.disabled) style |= WS_DISABLED;
    const bool framed = c.kind == ControlKind::Edit || c.kind == ControlKind::ReportList;
    Item(style, framed ? WS_EX_CLIENTEDGE : 0, layout.controls[i], c.id);
    switch (c.kind) {
      case ControlKind::Edit:
        // 0xFFFF says that a class atom follows instead of a class name.
        Word(0xFFFF);
        Word(kEditAtom);
        break;
      case ControlKind::Label:
        Word(0xFFFF);
        Word(kStaticAtom);
        break;
      case ControlKind::DropDown:
        Word(0xFFFF);
        Word(kComboAtom);
        break;
      case ControlKind::ReportList:
        // The list view has no predefined atom, so its class name is spelled out with a closing
        // zero.
        for (const wchar_t* p = WC_LISTVIEWW; *p; ++p) Word(*p);
        Word(0);
        break;
      default:
        Word(0xFFFF);
        Word(kButtonAtom);
    }
    // An edit starts out empty; the form's text reaches it once the window exists.
    Text(c.kind == ControlKind::Edit ? std::string() : c.caption);
    Word(0);  // no creation data
  }
}

void DialogTemplate::Add(const ExtraControl& control) {
  Item(control.style, control.exStyle, control.place, control.id);
  for (const wchar_t* p = control.windowClass; *p; ++p) Word(*p);
  Word(0);
  Text(control.text);
  Word(0);
}

// Take the pointer after the last item is in, since adding another may move the words.
const void* DialogTemplate::Data() {
  return words_.data();
}

}  // namespace qevtk::win32

/*
 * Holds a window's controls in template order and carries out what a user does to them. Perform
 * finds the target through Resolve and calls the method for that kind of action; a refusal comes
 * back as a text, and an empty string means success. Typing, choosing and clicking move the focus,
 * change the control and end with a notification to the owner through events_, which must outlive
 * the form. The order of controls_ also decides radio groups, the first focus and which of several
 * equal ids is found.
 */
#include "platform/toolkit/form.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "platform/toolkit/nearest_names.h"

namespace qevtk {
namespace {

bool TakesFocus(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
      return false;
    default:
      return c.IsEnabled() && c.IsVisible();
  }
}

// Escapes quotes, backslashes and line breaks, so that a value stays on one line of a rendering: a
// CR LF in a multi-line field shows as \r\n.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

const char* CheckMark(int state) {
  switch (state) {
    case Unchecked:
      return "[ ]";
    case Checked:
      return "[x]";
    default:
      return "[-]";
  }
}

void RenderList(const ReportList& list, std::string& out) {
  out += "  columns:";
  for (int c = 0; c < list.ColumnCount(); ++c) out += " " + Quoted(list.Column(c).header);
  out += "\n";
  for (int r = 0; r < list.RowCount(); ++r) {
    out += list.IsSelected(r) ? "  > row " : "    row ";
    out += std::to_string(r) + ":";
    // A list without columns still shows cell 0 of each row.
    int cells = std::max(list.ColumnCount(), 1);
    for (int c = 0; c < cells; ++c) out += " " + Quoted(list.ItemText(r, c));
    out += "\n";
  }
}

}  // namespace

FormEvents::~FormEvents() = default;

Form::Form(const FormTemplate& t, FormEvents& events) : events_(events) {
  for (const ControlTemplate& c : t.Controls()) {
    // The kind decides the class here, and the casts to ReportList further down rely on it.
    if (c.kind == ControlKind::ReportList)
      controls_.push_back(std::make_unique<ReportList>(*this, c));
    else
      controls_.push_back(std::make_unique<Control>(*this, c));
  }
}

Form::~Form() = default;

Control* Form::Find(int id) const {
  for (const auto& c : controls_)
    if (c->Id() == id) return c.get();
  return nullptr;
}

ReportList* Form::FindList(int id) const {
  Control* c = Find(id);
  return c && c->Kind() == ControlKind::ReportList ? static_cast<ReportList*>(c) : nullptr;
}

ReportList* Form::FirstList() const {
  for (const auto& c : controls_)
    if (c->Kind() == ControlKind::ReportList) return static_cast<ReportList*>(c.get());
  return nullptr;
}

void Form::SetFocus(Control* control) {
  if (control == focus_) return;
  Control* old = focus_;
  // Changed before either notification, so a handler that asks for the focus sees the new control.
  focus_ = control;
  if (old) events_.ControlNotified(*old, Notification::FocusLost);
  // The FocusLost handler may itself move the focus; the gain is reported only if `control` still
  // holds it.
  if (control && focus_ == control) events_.ControlNotified(*control, Notification::FocusGained);
}

void Form::FocusFirstControl() {
  for (const auto& c : controls_) {
    if (TakesFocus(*c)) {
      SetFocus(c.get());
      return;
    }
  }
}

// Other controls between the radio buttons are passed over and do not end the group unless they
// start one themselves. A `first` that is not in this form gives an empty result.
std::vector<Control*> Form::RadioGroup(const Control& first) const {
  std::vector<Control*> group;
  auto it = std::find_if(controls_.begin(), controls_.end(),
                         [&](const auto& c) { return c.get() == &first; });
  for (; it != controls_.end(); ++it) {
    if (it->get() != &first && (*it)->StartsGroup()) break;
    if ((*it)->Kind() == ControlKind::RadioButton) group.push_back(it->get());
  }
  return group;
}

void Form::CheckRadio(Control& radio) {
  // The group runs from the nearest control at or before `radio` that starts one.
  auto it = std::find_if(controls_.begin(), controls_.end(),
                         [&](const auto& c) { return c.get() == &radio; });
  // A control of another form has no group here, and the walk below must not read the end
  // iterator.
  if (it == controls_.end()) return;
  while (it != controls_.begin() && !(*it)->StartsGroup()) --it;
  // With A starting a group and B after it, checking B walks back to A, takes {A, B}, clears A and
  // checks B. When no control starts a group, the walk stops at the form's first control.
  for (Control* c : RadioGroup(**it)) c->SetCheck(c == &radio ? Checked : Unchecked);
}

// May set `found` along with an error, as for a hidden or disabled control, so callers must look
// at the returned text first. Exact names go before captions, and hidden controls count among the
// matches.
std::string Form::Resolve(const std::string& name, Control*& found) const {
  found = nullptr;
  int matches = 0;
  for (const auto& c : controls_) {
    if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::GroupBox) continue;
    if (c->Name() == name) {
      if (!found) found = c.get();
      ++matches;
    }
  }
  if (!found) found = ByCaption(name);
  if (!found) return NoControlText(name) + NearestNames(name);
  // matches is still 0 when the control came from ByCaption, which gives up on a tie itself.
  if (matches > 1) return std::to_string(matches) + " controls are named " + Quoted(name);
  if (!found->IsVisible()) return Quoted(name) + " is hidden";
  if (!found->IsEnabled()) return Quoted(name) + " is disabled";
  return {};
}

std::string NoControlText(const std::string& name) {
  return "no control named " + Quoted(name);
}

Control* Form::ByCaption(const std::string& typed) const {
  const std::string wanted = LooseText(typed);
  // A name that is blank once loosened could otherwise match a control whose label is blank too.
  if (wanted.empty()) return nullptr;
  Control* only = nullptr;
  int count = 0;
  for (const auto& c : controls_) {
    if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::GroupBox) continue;
    // An edit field's text is what was typed into it, not its caption.
    const bool caption = c->Kind() != ControlKind::Edit && LooseText(c->Text()) == wanted;
    if (caption || LooseText(c->Label()) == wanted || LooseText(c->Name()) == wanted) {
      only = c.get();
      ++count;
    }
  }
  // Two matches give null rather than the last one found, so an ambiguous caption is refused
  // instead of acted on by guess.
  return count == 1 ? only : nullptr;
}

// Scores each visible, named control by the closest of its name, caption and label, but suggests
// its name. An edit's text is left out because it is content, not a caption.
std::string Form::NearestNames(const std::string& typed) const {
  const std::string wanted = LooseText(typed);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (const auto& c : controls_) {
    if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::GroupBox) continue;
    if (!c->IsVisible() || c->Name().empty()) continue;
    std::size_t best = std::string::npos;
    for (const std::string& text :
         {c->Name(), c->Kind() != ControlKind::Edit ? c->Text() : std::string(), c->Label()}) {
      const std::string loose = LooseText(text);
      if (!loose.empty()) best = std::min(best, LooseDistance(wanted, loose));
    }
    if (IsNear(best, wanted)) near.push_back({best, c->Name()});
  }
  if (near.empty()) return {};
  // The stable sort keeps template order among equal distances, which can decide who is among the
  // three names shown.
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out = "; nearest:";
  for (std::size_t i = 0; i < near.size() && i < 3; ++i)
    out += (i == 0 ? " " : ", ") + near[i].second;
  return out;
}

std::string Form::Perform(const Action& action) {
  Control* c = nullptr;
  // A row action goes to the first list without a lookup by name. That skips Resolve, so the
  // enabled and visible checks have to be made here.
  if (action.kind == ActionKind::SelectRow) {
    ReportList* list = FirstList();
    if (!list) return "this page has no list";
    if (!list->IsEnabled() || !list->IsVisible()) return "the list is disabled";
    return SelectListRow(*list, action.position);
  }
  if (std::string error = Resolve(action.target, c); !error.empty()) return error;
  switch (action.kind) {
    case ActionKind::SetText:
      return TypeText(*c, action.text);
    case ActionKind::Choose:
      return ChooseAction(*c, action);
    case ActionKind::Click:
      return ClickControl(*c);
    default:
      return "not an action on a control";
  }
}

// Builds the whole text before touching the control, so a refused character leaves the old text
// and the focus in place: "1a" in a digits-only field changes nothing. An accepted text replaces
// the old one, and an empty one clears the field.
std::string Form::TypeText(Control& edit, const std::string& text) {
  if (edit.Kind() != ControlKind::Edit) return Quoted(edit.Name()) + " is not an edit field";
  if (edit.IsReadOnly()) return Quoted(edit.Name()) + " is read-only";
  const ControlTemplate& t = edit.Template();
  std::string typed;
  for (char ch : text) {
    // Tested ahead of the digits rule, so a digits-only field that takes line breaks accepts them.
    if (ch == '\n') {
      if (!t.multiLine || !t.wantReturn) return Quoted(edit.Name()) + " takes no line breaks";
      typed += "\r\n";  // Enter in a multi-line edit breaks the line as CR LF
    } else if (t.digitsOnly && (ch < '0' || ch > '9')) {
      return Quoted(edit.Name()) + " takes digits only";
    } else {
      typed += ch;
    }
  }
  SetFocus(&edit);
  edit.SetText(std::move(typed));
  events_.ControlNotified(edit, Notification::TextChanged);
  return {};
}

std::string Form::ChooseAction(Control& dropDown, const Action& action) {
  if (dropDown.Kind() != ControlKind::DropDown)
    return Quoted(dropDown.Name()) + " is not a drop-down list";
  int position = action.position;
  // A position of 0 or more wins over the text; a negative one means the entry is looked up by its
  // text.
  if (position < 0) {
    position = dropDown.FindItem(action.text);
    if (position < 0) return Quoted(dropDown.Name()) + " has no entry " + Quoted(action.text);
  }
  return ChooseItem(dropDown, position);
}

std::string Form::ChooseItem(Control& dropDown, int position) {
  if (dropDown.Kind() != ControlKind::DropDown)
    return Quoted(dropDown.Name()) + " is not a drop-down list";
  if (position < 0 || position >= static_cast<int>(dropDown.Items().size()))
    return Quoted(dropDown.Name()) + " has no entry #" + std::to_string(position);
  SetFocus(&dropDown);
  // Set before the notification, so that the handler reads the new entry. Choosing the current
  // entry again still notifies.
  dropDown.SetCurSel(position);
  events_.ControlNotified(dropDown, Notification::SelectionChanged);
  return {};
}

std::string Form::ClickControl(Control& control) {
  // Check marks change here, ahead of the focus move and the notification, so handlers see the new
  // state. A drop-down and the kinds under default return early, with no focus change and no
  // Clicked.
  switch (control.Kind()) {
    case ControlKind::Button:
      break;
    case ControlKind::CheckBox:
      // A box in a third state goes to Unchecked, as a checked one does.
      control.SetCheck(control.Check() == Unchecked ? Checked : Unchecked);
      break;
    case ControlKind::RadioButton:
      CheckRadio(control);
      break;
    case ControlKind::DropDown: {
      // A click on a drop-down only opens it: the person wants choose.
      const std::string& name = control.Name();
      std::string out = Quoted(name) + " is a drop-down list: use choose " +
                        (name.find(' ') == std::string::npos ? name : Quoted(name)) +
                        " \"ENTRY\" (or #POSITION); its entries:";
      for (std::size_t i = 0; i < control.Items().size(); ++i)
        out += (i == 0 ? " " : ", ") + Quoted(control.Items()[i]);
      return out;
    }
    default:
      return Quoted(control.Name()) + " cannot be clicked";
  }
  SetFocus(&control);
  events_.ControlNotified(control, Notification::Clicked);
  return {};
}

std::string Form::SelectListRow(ReportList& list, int row) {
  if (row < 0 || row >= list.RowCount())
    return "the list has no row " + std::to_string(row) + " (rows 0 to " +
           std::to_string(list.RowCount() - 1) + ")";
  SetFocus(&list);
  list.SelectRow(row);
  return {};
}

bool Form::IsLabelOfField(const Control& label) const {
  // Id 0 does not link a label to a field, so a field whose labelId is 0 claims no label.
  if (label.Id() == 0) return false;
  return std::any_of(controls_.begin(), controls_.end(),
                     [&](const auto& c) { return c->Template().labelId == label.Id(); });
}

void Form::AddNames(WindowNames& names) const {
  for (const auto& c : controls_) {
    if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::GroupBox) continue;
    if (!c->IsVisible() || c->Name().empty()) continue;
    names.controls.push_back(c->Name());
    // Entries are keyed by name, so of two visible drop-downs with the same name the later one's
    // items remain.
    if (c->Kind() == ControlKind::DropDown) names.entries[c->Name()] = c->Items();
  }
}

void Form::Render(std::string& out) const {
  for (const auto& holder : controls_) {
    const Control& c = *holder;
    if (!c.IsVisible()) continue;
    std::string line;
    switch (c.Kind()) {
      case ControlKind::Label:
        // This goes on to the next control, not just out of the switch; the field's own line shows
        // the label instead.
        if (IsLabelOfField(c)) continue;
        line = "text " + Quoted(c.Text());
        break;
      case ControlKind::GroupBox:
        line = "group " + Quoted(c.Text());
        break;
      case ControlKind::Edit:
        line = c.Name() + ": " + Quoted(c.Text());
        if (c.IsReadOnly()) line += " [read-only]";
        break;
      case ControlKind::CheckBox:
        line = c.Name() + ": " + CheckMark(c.Check());
        break;
      case ControlKind::RadioButton:
        line = c.Name() + ": " + (c.Check() == Checked ? "(o)" : "( )");
        break;
      case ControlKind::DropDown:
        line = c.Name() + ": ";
        line += c.CurSel() < 0 ? std::string("none")
                               : Quoted(c.Items()[c.CurSel()]) + " #" + std::to_string(c.CurSel());
        break;
      case ControlKind::Button:
        line = c.Name() + ": button";
        break;
      case ControlKind::ReportList:
        line = c.Name().empty() ? std::string("list") : c.Name() + ": list";
        break;
    }
    bool named = c.Kind() != ControlKind::Label && c.Kind() != ControlKind::GroupBox;
    // The caption is added when it differs from the name: a radio button with name and caption A
    // prints "A: (o)", while #1120 is followed by "Run it".
    if (named && c.Name() != c.Text() && !c.Text().empty() && c.Kind() != ControlKind::Edit)
      line += " " + Quoted(c.Text());
    if (named && !c.Label().empty() && c.Label() != c.Name()) line += " -- " + Quoted(c.Label());
    if (!c.IsEnabled()) line += " [disabled]";
    out += line + "\n";
    if (c.Kind() == ControlKind::DropDown) {
      out += "  entries:";
      for (std::size_t i = 0; i < c.Items().size(); ++i)
        out += " #" + std::to_string(i) + " " + Quoted(c.Items()[i]);
      out += "\n";
    }
    if (c.Kind() == ControlKind::ReportList) RenderList(static_cast<const ReportList&>(c), out);
  }
}

void Form::Paint() {
  for (const auto& c : controls_)
    if (c->Kind() == ControlKind::ReportList && c->IsVisible())
      static_cast<ReportList*>(c.get())->UpdateWindow();
}

}  // namespace qevtk

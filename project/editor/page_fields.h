// A page's fields declared once, in the order its form shows them: each row
// names its control, where the page keeps the value, the record field it is
// loaded from and stored to, its turn in the page's data exchange and how the
// exchange checks it. The form, LoadFromRecord, StoreToRecord and
// DoDataExchange all walk the same rows, so no field can be built, loaded,
// stored or exchanged against another field's value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "contract/project_record.h"
#include "platform/toolkit/data_exchange.h"
#include "platform/toolkit/form_template.h"
#include "project/editor/labelled_field.h"

namespace qev {

enum class FieldControl {
  None,  // a value the page keeps from the record without a control of its own
  Group,
  Label,
  Edit,
  DropDown,
  CheckBox,
  LabelledCheckBox,
  Radio,
  List,         // a page's table, filled by the page itself
  ListButtons,  // "Insert", "Modify" and "Delete" from `id` on
  Button,
};

template <typename Page>
struct PageField {
  using PageMember =
      std::variant<std::monostate, std::int32_t Page::*, double Page::*, std::string Page::*>;
  using RecordMember = std::variant<std::monostate, std::int32_t ProjectRecord::*,
                                    double ProjectRecord::*, std::string ProjectRecord::*>;

  FieldControl control = FieldControl::Group;
  int id = 0;
  const char* name = "";
  // The field's label; a group's or a plain check box's caption.
  const char* label = "";
  // The model's name beside the field ("(MXITER)"), or a labelled check box's caption.
  const char* tag = nullptr;
  std::span<const char* const> items;
  PageMember value;
  RecordMember stored;
  // A list that numbers its entries from 1 keeps its index and stores index + 1.
  std::int32_t firstNumber = 0;
  // The 1-based place in DoDataExchange; 0 for a row that is not exchanged.
  int turn = 0;
  bool digitsOnly = false;
  bool multiLine = false;
  int maxChars = 0;  // checked right after the field is taken, when not 0
  // An edit or drop-down without a label of its own: named by this label
  // control, or by none when kNoLabel.
  int labelControl = 0;
  bool startsGroup = false;  // the first radio button of its group
  bool readOnly = false;
  // A whole number's allowed range, checked right after it is taken, when min <= max.
  std::int32_t min = 1;
  std::int32_t max = 0;
  // A real's allowed range, likewise.
  double realMin = 1.0;
  double realMax = 0.0;
  bool showsSelection = true;  // a list that shows its selection without the focus

  PageField Turn(int place) const {
    return With([&](PageField& f) { f.turn = place; });
  }
  PageField DigitsOnly() const {
    return With([](PageField& f) { f.digitsOnly = true; });
  }
  PageField MultiLine() const {
    return With([](PageField& f) { f.multiLine = true; });
  }
  PageField MaxChars(int chars) const {
    return With([&](PageField& f) { f.maxChars = chars; });
  }
  PageField FromOne() const {
    return With([](PageField& f) { f.firstNumber = 1; });
  }
  PageField LabelledBy(int labelId) const {
    return With([&](PageField& f) { f.labelControl = labelId; });
  }
  PageField Range(std::int32_t low, std::int32_t high) const {
    return With([&](PageField& f) { f.min = low, f.max = high; });
  }
  PageField Range(double low, double high) const {
    return With([&](PageField& f) { f.realMin = low, f.realMax = high; });
  }
  PageField ReadOnly() const {
    return With([](PageField& f) { f.readOnly = true; });
  }
  PageField StartsGroup() const {
    return With([](PageField& f) { f.startsGroup = true; });
  }
  template <typename T>
  PageField Stores(T ProjectRecord::*field) const {
    return With([&](PageField& f) { f.stored = field; });
  }

 private:
  template <typename Change>
  PageField With(Change change) const {
    PageField copy = *this;
    change(copy);
    return copy;
  }
};

inline constexpr int kNoLabel = -1;

template <typename Page>
PageField<Page> GroupRow(int id, const char* caption) {
  PageField<Page> f;
  f.control = FieldControl::Group;
  f.id = id;
  f.label = caption;
  return f;
}

// A text of the form's own; `id` is 0, or the label id of the field it names.
template <typename Page>
PageField<Page> LabelRow(int id, const char* text) {
  PageField<Page> f = GroupRow<Page>(id, text);
  f.control = FieldControl::Label;
  return f;
}

template <typename Page, typename T>
PageField<Page> EditRow(int id, const char* name, const char* label, const char* tag,
                        T Page::*value) {
  PageField<Page> f;
  f.control = FieldControl::Edit;
  f.id = id;
  f.name = name;
  f.label = label;
  f.tag = tag;
  f.value = value;
  return f;
}

template <typename Page, typename T>
PageField<Page> ValueRow(T Page::*value) {
  PageField<Page> f;
  f.control = FieldControl::None;
  f.value = value;
  return f;
}

template <typename Page, std::size_t N>
PageField<Page> DropDownRow(int id, const char* name, const char* label, const char* tag,
                            const char* const (&items)[N], std::int32_t Page::*value) {
  PageField<Page> f = EditRow<Page>(id, name, label, tag, value);
  f.control = FieldControl::DropDown;
  f.items = items;
  return f;
}

template <typename Page>
PageField<Page> CheckBoxRow(int id, const char* name, const char* caption,
                            std::int32_t Page::*value) {
  PageField<Page> f = EditRow<Page>(id, name, caption, nullptr, value);
  f.control = FieldControl::CheckBox;
  return f;
}

template <typename Page>
PageField<Page> ListRow(int id, const char* name, bool showsSelection = true) {
  PageField<Page> f;
  f.control = FieldControl::List;
  f.id = id;
  f.name = name;
  f.showsSelection = showsSelection;
  return f;
}

template <typename Page>
PageField<Page> ButtonRow(int id, const char* name, const char* caption) {
  PageField<Page> f = GroupRow<Page>(id, caption);
  f.control = FieldControl::Button;
  f.name = name;
  return f;
}

template <typename Page>
PageField<Page> ListButtonsRow(int firstId) {
  PageField<Page> f;
  f.control = FieldControl::ListButtons;
  f.id = firstId;
  return f;
}

// A radio button; the first of a group holds the number of the checked one.
template <typename Page>
PageField<Page> RadioRow(int id, const char* caption, std::int32_t Page::*value = nullptr) {
  PageField<Page> f;
  f.control = FieldControl::Radio;
  f.id = id;
  f.label = caption;
  if (value) f.value = value;
  return f;
}

// A check box with a label on its left as well as its own caption.
template <typename Page>
PageField<Page> LabelledCheckBoxRow(int id, const char* name, const char* label,
                                    const char* caption, std::int32_t Page::*value) {
  PageField<Page> f = EditRow<Page>(id, name, label, caption, value);
  f.control = FieldControl::LabelledCheckBox;
  return f;
}

namespace page_fields_detail {

template <typename Page>
qevtk::ControlTemplate& BareControl(qevtk::ControlTemplate& control, const PageField<Page>& f) {
  return f.labelControl == kNoLabel ? control : control.LabelledBy(f.labelControl);
}

}  // namespace page_fields_detail

template <typename Page>
void BuildFields(qevtk::FormTemplate& form, std::span<const PageField<Page>> fields) {
  using page_fields_detail::BareControl;
  for (const PageField<Page>& f : fields) {
    switch (f.control) {
      case FieldControl::None:
        break;
      case FieldControl::Group:
        form.Group(f.id, f.label);
        break;
      case FieldControl::Label:
        form.Label(f.id, f.label);
        break;
      case FieldControl::List:
        if (f.showsSelection)
          form.List(f.id, f.name, "").AlwaysShowSelection();
        else
          form.List(f.id, f.name, "");
        break;
      case FieldControl::Button:
        form.Button(f.id, f.name, f.label);
        break;
      case FieldControl::ListButtons:
        AddListButtons(form, f.id, f.id + 1, f.id + 2);
        break;
      case FieldControl::Radio: {
        qevtk::ControlTemplate& radio = form.Radio(f.id, f.name, f.label);
        if (f.startsGroup) radio.StartsGroup();
        break;
      }
      case FieldControl::Edit: {
        qevtk::ControlTemplate& edit = f.labelControl
                                           ? BareControl(form.Edit(f.id, f.name, f.label), f)
                                           : AddLabelledEdit(form, f.id, f.name, f.label, f.tag);
        if (f.digitsOnly) edit.DigitsOnly();
        if (f.multiLine) edit.MultiLine(true);
        if (f.readOnly) edit.ReadOnly();
        break;
      }
      case FieldControl::DropDown: {
        std::vector<std::string> items(f.items.begin(), f.items.end());
        if (f.labelControl)
          BareControl(form.DropDown(f.id, f.name, f.label, std::move(items)), f);
        else
          AddLabelledDropDown(form, f.id, f.name, f.label, f.tag, std::move(items));
        break;
      }
      case FieldControl::CheckBox:
        form.CheckBox(f.id, f.name, f.label);
        break;
      case FieldControl::LabelledCheckBox:
        form.Label(f.id + kFieldLabelIdOffset, f.label);
        form.CheckBox(f.id, f.name, f.tag).LabelledBy(f.id + kFieldLabelIdOffset).label = f.label;
        break;
    }
  }
}

namespace page_fields_detail {

// Visits the page's value and the record's field of `f` when both are of
// type T.
template <typename T, typename Page, typename PageObject, typename RecordObject, typename Visit>
void WithBoth(const PageField<Page>& f, PageObject& page, RecordObject& record, Visit visit) {
  const auto* value = std::get_if<T Page::*>(&f.value);
  const auto* stored = std::get_if<T ProjectRecord::*>(&f.stored);
  if (value && stored) visit(page.*(*value), record.*(*stored));
}

}  // namespace page_fields_detail

template <typename Page>
void LoadFields(Page& page, const ProjectRecord& record, std::span<const PageField<Page>> fields) {
  using page_fields_detail::WithBoth;
  for (const PageField<Page>& f : fields) {
    WithBoth<std::int32_t>(f, page, record,
                           [&](std::int32_t& v, const std::int32_t& r) { v = r - f.firstNumber; });
    WithBoth<double>(f, page, record, [](double& v, const double& r) { v = r; });
    WithBoth<std::string>(f, page, record, [](std::string& v, const std::string& r) { v = r; });
  }
}

template <typename Page>
void StoreFields(const Page& page, ProjectRecord& record, std::span<const PageField<Page>> fields) {
  using page_fields_detail::WithBoth;
  for (const PageField<Page>& f : fields) {
    WithBoth<std::int32_t>(f, page, record,
                           [&](const std::int32_t& v, std::int32_t& r) { r = v + f.firstNumber; });
    WithBoth<double>(f, page, record, [](const double& v, double& r) { r = v; });
    WithBoth<std::string>(f, page, record, [](const std::string& v, std::string& r) { r = v; });
  }
}

template <typename Page>
void ExchangeField(qevtk::DataExchange& dx, Page& page, const PageField<Page>& f) {
  if (f.control == FieldControl::Edit) {
    std::visit(
        [&](auto member) {
          if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
            qevtk::ExchangeText(dx, f.id, page.*member);
            if constexpr (std::is_same_v<decltype(member), std::string Page::*>)
              if (f.maxChars > 0) qevtk::CheckMaxChars(dx, page.*member, f.maxChars);
            if constexpr (std::is_same_v<decltype(member), std::int32_t Page::*>)
              if (f.min <= f.max) qevtk::CheckRange(dx, page.*member, f.min, f.max);
            if constexpr (std::is_same_v<decltype(member), double Page::*>)
              if (f.realMin <= f.realMax) qevtk::CheckRange(dx, page.*member, f.realMin, f.realMax);
          }
        },
        f.value);
    return;
  }
  const auto* choice = std::get_if<std::int32_t Page::*>(&f.value);
  if (!choice) return;
  if (f.control == FieldControl::DropDown) qevtk::ExchangeListIndex(dx, f.id, page.*(*choice));
  if (f.control == FieldControl::CheckBox || f.control == FieldControl::LabelledCheckBox)
    qevtk::ExchangeCheck(dx, f.id, page.*(*choice));
  if (f.control == FieldControl::Radio) qevtk::ExchangeRadio(dx, f.id, page.*(*choice));
}

// The rows in their turns, from `firstTurn` on; a page has a few dozen at most.
template <typename Page>
void ExchangeFields(qevtk::DataExchange& dx, Page& page, std::span<const PageField<Page>> fields,
                    int firstTurn = 1) {
  int last = 0;
  for (const PageField<Page>& f : fields) last = f.turn > last ? f.turn : last;
  for (int turn = firstTurn; turn <= last; ++turn)
    for (const PageField<Page>& f : fields)
      if (f.turn == turn) ExchangeField(dx, page, f);
}

}  // namespace qev

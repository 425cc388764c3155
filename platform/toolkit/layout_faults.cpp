// LayoutFaults: what a user would see wrong in a laid-out form.
#include <algorithm>
#include <cstdlib>

#include "platform/toolkit/form_layout.h"
#include "platform/toolkit/layout_rules.h"

namespace qevtk {
namespace {

using namespace layout;

// The comparisons are strict, so a control that starts exactly at another's Right() or Bottom()
// only touches it and does not count as overlapping.
bool Overlap(const DluRect& r, const DluRect& s) {
  return r.x < s.Right() && s.x < r.Right() && r.y < s.Bottom() && s.y < r.Bottom();
}

bool Inside(const DluRect& inner, const DluRect& outer) {
  return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y &&
         inner.Bottom() <= outer.Bottom();
}

// Collects faults as text, one check at a time. An index means the same control in cs_ and in
// layout_.controls, which LayoutFaults ensures by comparing the sizes first. The form, layout and
// measure are held by reference and must outlive the checker, and Run moves the faults out, so a
// checker serves one run.
class Checker {
 public:
  Checker(const FormTemplate& form, const FormLayout& layout, const TextMeasure& measure)
      : cs_(form.Controls()), layout_(layout), measure_(measure) {}

  std::vector<std::string> Run(const ShownTexts& shown) {
    for (std::size_t i = 0; i < cs_.size(); ++i) {
      CheckText(i);
      CheckPlace(i);
      CheckLabel(i);
      if (cs_[i].kind == ControlKind::GroupBox) CheckGroup(i);
    }
    for (const ShownTexts::ListColumns& list : shown.lists) CheckHeaders(list);
    CheckTabs(shown);
    return std::move(faults_);
  }

 private:
  // A drop-down's box, without the list it opens.
  DluRect Box(std::size_t i) const {
    DluRect r = layout_.controls[i];
    if (cs_[i].kind == ControlKind::DropDown) r.cy -= FormLayout::kDropHeight;
    return r;
  }
  std::string Name(std::size_t i) const {
    const ControlTemplate& c = cs_[i];
    return "control " + std::to_string(i) + " \"" + (c.caption.empty() ? c.label : c.caption) +
           "\"";
  }
  void Fault(std::string what) { faults_.push_back(std::move(what)); }

  void CheckText(std::size_t i) {
    const DluRect r = Box(i);
    const ControlTemplate& c = cs_[i];
    if (c.kind == ControlKind::DropDown) {
      for (const std::string& item : c.items)
        if (std::min(measure_(item) + kDropArrowRoom, kLongestDropDown) > r.cx) {
          Fault(Name(i) + " cuts \"" + item + "\"");
          break;
        }
      return;
    }
    const bool box = c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton;
    if (c.kind != ControlKind::Label && !box) return;
    const int room = box ? r.cx - kCheckBoxRoom : r.cx;
    // Only boxes up to 10 units high are held to one line; a taller one may wrap its text and is
    // not measured. A check box 60 wide leaves 46 for its caption, so a text of 50 is cut.
    if (!c.caption.empty() && r.cy <= kTextLine + 2 && measure_(c.caption) > room)
      Fault(Name(i) + " is cut");
  }

  void CheckPlace(std::size_t i) {
    const DluRect r = Box(i);
    if (r.x < 0 || r.y < 0 || r.Right() > layout_.width || r.Bottom() > layout_.height)
      Fault(Name(i) + " leaves the form");
    // Starting at i + 1 reports each pair once. Group boxes are left out because they are meant to
    // surround other controls.
    for (std::size_t j = i + 1; j < cs_.size(); ++j) {
      if (cs_[i].kind == ControlKind::GroupBox || cs_[j].kind == ControlKind::GroupBox) continue;
      if (Overlap(r, Box(j))) Fault(Name(i) + " and " + Name(j) + " overlap");
    }
  }

  // An edit or drop-down stands on its label's row, close to it; a field
  // with a short label right after a drop-down stands on the drop-down's row.
  void CheckLabel(std::size_t i) {
    const ControlTemplate& c = cs_[i];
    if ((c.kind != ControlKind::Edit && c.kind != ControlKind::DropDown) || c.labelId == 0) return;
    std::size_t label = cs_.size();
    for (std::size_t k = 0; k < cs_.size(); ++k)
      if (cs_[k].kind == ControlKind::Label && cs_[k].id == c.labelId) label = k;
    // A labelId that matches no label control leaves nothing to compare, so the field passes.
    if (label == cs_.size()) return;
    // A label of several fields stands by the first.
    for (std::size_t k = label + 1; k < i; ++k)
      if (cs_[k].labelId == c.labelId) return;
    const DluRect field = Box(i);
    const DluRect text = Box(label);
    // Distance counts from the end of the visible text, not of the label's box: a label 100 wide
    // showing a text of 30 ends at 30. The box still limits a text longer than itself.
    int textEnd = text.x + std::min(text.cx, measure_(cs_[label].caption));
    // A box between the label and its field ("RCH") carries the label on.
    for (std::size_t k = label + 1; k < i; ++k)
      if (cs_[k].kind == ControlKind::CheckBox && Box(k).x >= textEnd && Box(k).Right() <= field.x)
        textEnd = Box(k).Right();
    // Any shared height makes one row. Otherwise the label may stand above, with a gap of 0 to 4
    // units and left edges at most 2 apart.
    const bool sameRow = text.y < field.Bottom() && field.y < text.Bottom();
    const bool above =
        text.Bottom() <= field.y && field.y - text.Bottom() <= 4 && std::abs(text.x - field.x) <= 2;
    // The sideways limit applies only on a shared row: with the text ending at 50, a field at 170
    // passes and one at 171 is a fault.
    if (!(sameRow || above) || (sameRow && field.x - textEnd > kFarLabel))
      Fault(Name(label) + " stands far from " + Name(i));
    // The companion rule needs drop-down, label and edit directly after one another in the
    // template. The edit must then share the drop-down's row and start at or beyond its right
    // edge.
    if (label > 0 && label + 1 == i && IsCompanion(cs_, measure_, label - 1, label, i)) {
      const DluRect before = Box(label - 1);
      if (!(before.y < field.Bottom() && field.y < before.Bottom()) || field.x < before.Right())
        Fault(Name(label) + " stands far from " + Name(label - 1));
    }
  }

  void CheckGroup(std::size_t g) {
    const DluRect frame = Box(g);
    // Stays -1 when no control lies wholly inside the frame, and an empty group is then not
    // judged. With the lowest control ending at 100, a frame may end at 128 but not at 129.
    int lowest = -1;
    for (std::size_t j = 0; j < cs_.size(); ++j)
      if (j != g && Inside(Box(j), frame)) lowest = std::max(lowest, Box(j).Bottom());
    if (lowest >= 0 && frame.Bottom() - lowest > kGroupSlack)
      Fault(Name(g) + " is far taller than what it holds");
  }

  void CheckHeaders(const ShownTexts::ListColumns& list) {
    for (const ShownTexts::Column& column : list.columns)
      if (!column.header.empty() && measure_(column.header) + kHeaderPadding > column.width)
        Fault(Name(list.control) + " cuts its header \"" + column.header + "\"");
  }

  void CheckTabs(const ShownTexts& shown) {
    // A width of zero or less means there is no tab row to check.
    if (shown.tabsWidth <= 0) return;
    int x = 0;
    for (const std::string& tab : shown.tabs) {
      const int w = measure_(tab) + kTabPadding;
      // x is where the current tab ends in its row. With stacked tabs, a width of 100 and tabs of
      // 60 and 50, the second would end at 110, so it opens a new row and x becomes 50. Without
      // stacking x keeps growing, and each tab ending past the width is reported.
      x = shown.stackedTabs && x > 0 && x + w > shown.tabsWidth ? w : x + w;
      if (x > shown.tabsWidth) Fault("tab \"" + tab + "\" is cut");
    }
  }

  const std::vector<ControlTemplate>& cs_;
  const FormLayout& layout_;
  const TextMeasure& measure_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> LayoutFaults(const FormTemplate& form, const FormLayout& layout,
                                      const TextMeasure& measure, const ShownTexts& shown) {
  if (layout.controls.size() != form.Controls().size())
    return {"the layout does not place every control"};
  return Checker(form, layout, measure).Run(shown);
}

}  // namespace qevtk

#include "platform/toolkit/form_layout.h"

#include <algorithm>

#include "platform/toolkit/font_metrics.h"
#include "platform/toolkit/layout_rules.h"

namespace qevtk {
namespace {

using namespace layout;

// Dialog units of the dialogs' font: 4 across and 8 down per character cell
// of 6 by 13 pixels.
constexpr int kMargin = 7;
constexpr int kColumnGap = 12;
constexpr int kFieldGap = 4;
constexpr int kFieldHeight = 12;
constexpr int kFieldPitch = 14;
constexpr int kCheckHeight = 10;
constexpr int kCheckPitch = 12;
constexpr int kButtonHeight = 14;
constexpr int kButtonPitch = 18;
constexpr int kButtonGap = 6;
constexpr int kMinButtonWidth = 50;
constexpr int kMultiLineLines = 3;
constexpr int kGroupTop = 11;
constexpr int kGroupBottom = 4;
constexpr int kGroupInset = 6;
constexpr int kBlockGap = 4;
constexpr int kListLabel = 10;
constexpr int kMinListHeight = 52;
constexpr int kMinFieldWidth = 40;
constexpr int kCompanionField = 40;

// The form's controls and the widths of texts in the font they are shown in.
struct Controls {
  const std::vector<ControlTemplate>& list;
  const TextMeasure& measure;
  const ControlTemplate& operator[](int i) const { return list[static_cast<std::size_t>(i)]; }
  int size() const { return static_cast<int>(list.size()); }
  int Width(const std::string& text) const { return measure(text); }
  // The widest the label column gets, so that no label stands far from its field.
  int labelLimit = 1 << 20;
  int tagColumn = 0;  // the widest tag of the form's tag column
};

enum class RowKind { Field, Text, Check, Buttons, List };

struct Row {
  RowKind kind = RowKind::Field;
  int label = -1;           // the field's label
  int tag = -1;             // the model's name of the value, right of the field
  int lead = -1;            // a box standing between the label and the field
  int companionLabel = -1;  // a short-labelled field beside the field ("N=")
  int companion = -1;
  std::vector<int> controls;  // a Text row's texts, which run on as one paragraph
};

struct Block {
  int group = -1;  // the group box around the rows, if any
  std::vector<Row> rows;
  int columns = 1;
};

bool IsFieldKind(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::DropDown || k == ControlKind::ReportList;
}

bool IsFieldLabel(const Controls& cs, int id) {
  if (id == 0) return false;
  return std::any_of(cs.list.begin(), cs.list.end(), [id](const ControlTemplate& c) {
    return c.labelId == id && IsFieldKind(c.kind);
  });
}

int WidestItem(const Controls& cs, const ControlTemplate& c) {
  int widest = 0;
  for (const std::string& item : c.items) widest = std::max(widest, cs.Width(item));
  return widest;
}

// The least width that shows a field's text whole.
int FieldNeed(const Controls& cs, const ControlTemplate& f) {
  if (f.kind == ControlKind::DropDown)
    return std::max(kMinFieldWidth, std::min(WidestItem(cs, f) + kDropArrowRoom, kLongestDropDown));
  return kMinFieldWidth;
}

struct Parsed {
  std::vector<Block> blocks;
  Row footer;  // the buttons that close a dialog, bottom right
};

bool ClosesDialog(const ControlTemplate& c) {
  return c.kind == ControlKind::Button && (c.id == IdOk || c.id == IdCancel);
}

Parsed ParseBlocks(const Controls& cs) {
  Parsed parsed;
  std::vector<Block>& blocks = parsed.blocks;
  blocks.resize(1);
  const int n = static_cast<int>(cs.size());
  for (int i = 0; i < n; ++i) {
    const ControlTemplate& c = cs[i];
    Row row;
    switch (c.kind) {
      case ControlKind::GroupBox:
        if (blocks.back().rows.empty() && blocks.back().group < 0)
          blocks.back().group = i;
        else
          blocks.push_back({i, {}, 1});
        continue;
      case ControlKind::Label: {
        if (i + 1 < n && (cs[i + 1].kind == ControlKind::CheckBox ||
                          cs[i + 1].kind == ControlKind::RadioButton)) {
          // A text with a box after it labels the box: one row; when the
          // text labels a field after the box as well, the box leads the field.
          row.kind = RowKind::Field;
          row.label = i;
          if (i + 2 < n && IsFieldKind(cs[i + 2].kind) && cs[i + 2].labelId == c.id && c.id != 0) {
            row.lead = i + 1;
            row.controls.push_back(i + 2);
            i += 2;
          } else {
            row.controls.push_back(++i);
          }
          break;
        }
        int j = i + 1;
        while (j < n && cs[j].kind == ControlKind::Label && !IsFieldLabel(cs, cs[j].id)) ++j;
        if (!IsFieldLabel(cs, c.id) || j >= n || cs[j].labelId != c.id) {
          std::vector<Row>& rows = blocks.back().rows;
          // A text right after a check box is its tag.
          if (!rows.empty() && rows.back().kind == RowKind::Check &&
              rows.back().controls.front() == i - 1) {
            rows.back().kind = RowKind::Field;
            rows.back().tag = i;
            continue;
          }
          // A text right after a field is the field's (its unit, say).
          if (!rows.empty() && rows.back().kind == RowKind::Field &&
              rows.back().controls.front() == i - 1 && cs[i - 1].kind != ControlKind::CheckBox) {
            if (rows.back().tag < 0)
              rows.back().tag = i;
            else
              rows.back().controls.push_back(i);
            continue;
          }
          if (!rows.empty() && rows.back().kind == RowKind::Text) {
            rows.back().controls.push_back(i);
            continue;
          }
          row.kind = RowKind::Text;
          row.controls.push_back(i);
          break;
        }
        if (j == i + 1) {
          std::vector<Row>& rows = blocks.back().rows;
          if (!rows.empty() && rows.back().kind == RowKind::Field && rows.back().tag < 0 &&
              rows.back().companion < 0 && rows.back().controls.front() == i - 1 &&
              IsCompanion(cs.list, cs.measure, static_cast<std::size_t>(i - 1),
                          static_cast<std::size_t>(i), static_cast<std::size_t>(j))) {
            rows.back().companionLabel = i;
            rows.back().companion = j;
            i = j;
            continue;
          }
        }
        row.kind = cs[j].kind == ControlKind::ReportList ? RowKind::List : RowKind::Field;
        row.label = i;
        if (j > i + 1) row.tag = i + 1;
        // Further texts between the label and the field stay beside the tag.
        for (int k = i + 2; k < j; ++k) row.controls.push_back(k);
        row.controls.insert(row.controls.begin(), j);
        i = j;
        break;
      }
      case ControlKind::Edit:
      case ControlKind::DropDown:
        row.kind = RowKind::Field;
        row.controls.push_back(i);
        break;
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        row.kind = RowKind::Check;
        row.controls.push_back(i);
        break;
      case ControlKind::Button:
        row.kind = RowKind::Buttons;
        while (i < n && cs[i].kind == ControlKind::Button) row.controls.push_back(i++);
        --i;
        if (std::any_of(row.controls.begin(), row.controls.end(),
                        [&](int k) { return ClosesDialog(cs[k]); })) {
          parsed.footer = std::move(row);
          blocks.push_back({});
          continue;
        }
        break;
      case ControlKind::ReportList:
        row.kind = RowKind::List;
        row.controls.push_back(i);
        break;
    }
    blocks.back().rows.push_back(std::move(row));
  }
  std::erase_if(blocks, [](const Block& b) { return b.rows.empty() && b.group < 0; });
  return parsed;
}

// The texts right of a field: its tag, then any further texts of the row.
std::vector<int> TagTexts(const Row& row) {
  std::vector<int> texts;
  if (row.kind != RowKind::Field || row.tag < 0) return texts;
  texts.push_back(row.tag);
  texts.insert(texts.end(), row.controls.begin() + 1, row.controls.end());
  return texts;
}

int TagWidth(const Controls& cs, const Row& row) {
  int w = 0;
  for (int t : TagTexts(row)) w += cs.Width(cs[t].caption) + 2;
  return w > 0 ? w - 2 : 0;
}

int TextLines(const Controls& cs, const std::string& text, int width) {
  if (width <= 0) return 1;
  return std::max(1, (cs.Width(text) + width - 1) / width);
}

// The texts of a paragraph one after another, a new line for a text that does
// not fit on the rest of one; the paragraph's height. Places them when `out`.
int FlowTexts(const Controls& cs, const Row& row, int x0, int y0, int width,
              std::vector<DluRect>* out) {
  int x = 0;
  int y = 0;
  for (int k : row.controls) {
    const int w = std::min(width, cs.Width(cs[k].caption));
    if (x > 0 && x + w > width) {
      x = 0;
      y += kTextLine;
    }
    const int lines = TextLines(cs, cs[k].caption, width);
    if (out) (*out)[k] = {x0 + x, y0 + y, w, lines * kTextLine};
    if (lines > 1) {
      y += lines * kTextLine;
      x = 0;
    } else {
      x += w + 2;
    }
  }
  return y + (x > 0 ? kTextLine : 0);
}

int ButtonWidth(const Controls& cs, int button) {
  return std::max(kMinButtonWidth, cs.Width(cs[button].caption) + 12);
}

int ButtonsWidth(const Controls& cs, const Row& row) {
  int w = 0;
  for (int c : row.controls) w += ButtonWidth(cs, c) + kButtonGap;
  return w - kButtonGap;
}

int TagCap(int width) {
  return width / 6;
}

// The widest a label column gets; longer labels wrap.
int LabelCap(int width) {
  return width * 3 / 5;
}

// The lines of a row's label in a label column `cap` wide.
int LabelLines(const Controls& cs, const Row& row, int cap) {
  if (row.label < 0 || cs.Width(cs[row.label].caption) <= cap) return 1;
  return TextLines(cs, cs[row.label].caption, cap);
}

int LeadWidth(const Controls& cs, const Row& row) {
  return row.lead >= 0 ? cs.Width(cs[row.lead].caption) + kCheckBoxRoom : 0;
}

int CompanionWidth(const Controls& cs, const Row& row) {
  return row.companion >= 0 ? cs.Width(cs[row.companionLabel].caption) + 2 + kCompanionField : 0;
}

// What a field row needs right of its label to keep every text whole, its
// tag in a tag column `tagColumn` wide and its field after a column of boxes
// `leadColumn` wide.
int RestNeed(const Controls& cs, const Row& row, int tagColumn = 0, int leadColumn = 0) {
  const ControlTemplate& f = cs[row.controls.front()];
  int need =
      f.kind == ControlKind::CheckBox ? cs.Width(f.caption) + kCheckBoxRoom : FieldNeed(cs, f);
  need += kFieldGap;  // after the label column, even without a label
  if (row.tag >= 0) need += std::max(TagWidth(cs, row), tagColumn) + kFieldGap;
  const int lead = std::max(LeadWidth(cs, row), leadColumn);
  if (lead > 0) need += lead + kFieldGap;
  if (row.companion >= 0) need += CompanionWidth(cs, row) + kFieldGap;
  return need;
}

// A drop-down that leaves its label too little room beside it stands under
// the label, across the column.
constexpr int kMinLabelRoom = 60;
bool Stacked(const Controls& cs, const Row& row, int width) {
  if (row.kind != RowKind::Field || row.label < 0) return false;
  if (cs[row.controls.front()].kind != ControlKind::DropDown) return false;
  return width - RestNeed(cs, row) < std::min(cs.Width(cs[row.label].caption), kMinLabelRoom);
}

// The label column of a block's rows in a column `width` wide: at most its
// cap, and narrow enough (its labels wrapping) that every field keeps its
// text whole.
constexpr int kMinLabelCap = 24;
int BlockLabelCap(const Controls& cs, const Block& b, int width) {
  int cap = LabelCap(width);
  int tagColumn = cs.tagColumn;
  int leadColumn = 0;
  for (const Row& r : b.rows) {
    if (TagWidth(cs, r) <= TagCap(width)) tagColumn = std::max(tagColumn, TagWidth(cs, r));
    if (r.kind == RowKind::Field) leadColumn = std::max(leadColumn, LeadWidth(cs, r));
  }
  for (const Row& r : b.rows)
    if (r.kind == RowKind::Field && !Stacked(cs, r, width) &&
        cs[r.controls.front()].kind != ControlKind::CheckBox)
      cap = std::min(cap, width - RestNeed(cs, r, std::min(tagColumn, TagCap(width)), leadColumn));
  return std::max(std::min(cap, cs.labelLimit), kMinLabelCap);
}

// Whether a row keeps its texts whole in a column `width` wide.
bool RowFits(const Controls& cs, const Row& row, int width) {
  switch (row.kind) {
    case RowKind::Check:
      return cs.Width(cs[row.controls.front()].caption) + kCheckBoxRoom <= width;
    case RowKind::Field: {
      // A long label wraps within its cap.
      if (Stacked(cs, row, width)) return RestNeed(cs, row) - kFieldGap <= width;
      const int label =
          row.label >= 0 ? std::min(cs.Width(cs[row.label].caption), LabelCap(width)) : 0;
      return label + RestNeed(cs, row) <= width;
    }
    case RowKind::Buttons:
      return ButtonsWidth(cs, row) <= width;
    default:
      return true;
  }
}

// The height of a row in a column `width` wide whose labels take `labelCap`;
// lists count their least height.
int RowHeight(const Controls& cs, const Row& row, int width, int labelCap) {
  switch (row.kind) {
    case RowKind::Field: {
      const ControlTemplate& f = cs[row.controls.front()];
      if (f.multiLine) return kFieldHeight * kMultiLineLines + (kFieldPitch - kFieldHeight);
      if (Stacked(cs, row, width))
        return TextLines(cs, cs[row.label].caption, width) * kTextLine + 2 + kFieldPitch;
      return std::max(kFieldPitch, LabelLines(cs, row, labelCap) * kTextLine + 4);
    }
    case RowKind::Text:
      return FlowTexts(cs, row, 0, 0, width, nullptr) + 4;
    case RowKind::Check:
      return kCheckPitch;
    case RowKind::Buttons:
      return kButtonPitch;
    case RowKind::List:
      return kMinListHeight + (row.label >= 0 ? kListLabel : 0) + 4;
  }
  return 0;
}

// Rows between lists flow together; a list stands across the block.
struct Run {
  std::size_t first = 0;
  std::size_t last = 0;  // one past
  bool list = false;
};

std::vector<Run> Runs(const Block& b) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < b.rows.size(); ++i) {
    bool list = b.rows[i].kind == RowKind::List;
    if (runs.empty() || list || runs.back().list)
      runs.push_back({i, i + 1, list});
    else
      runs.back().last = i + 1;
  }
  return runs;
}

// Where a run of rows breaks into its second column.
std::size_t SplitPoint(const Controls& cs, const Block& b, const Run& r, int width) {
  const int cap = BlockLabelCap(cs, b, width);
  int total = 0;
  for (std::size_t i = r.first; i < r.last; ++i) total += RowHeight(cs, b.rows[i], width, cap);
  int sum = 0;
  for (std::size_t i = r.first; i < r.last; ++i) {
    sum += RowHeight(cs, b.rows[i], width, cap);
    if (sum * 2 >= total) return i + 1;
  }
  return r.last;
}

int ColumnWidth(int inner, int columns) {
  return columns == 1 ? inner : (inner - kColumnGap) / 2;
}

int BlockHeight(const Controls& cs, const Block& b, int inner) {
  const int width = ColumnWidth(inner, b.columns);
  const int cap = BlockLabelCap(cs, b, width);
  int height = b.group >= 0 ? kGroupTop + kGroupBottom : 0;
  for (const Run& r : Runs(b)) {
    if (r.list || b.columns == 1) {
      for (std::size_t i = r.first; i < r.last; ++i) height += RowHeight(cs, b.rows[i], inner, cap);
      continue;
    }
    std::size_t split = SplitPoint(cs, b, r, width);
    int left = 0;
    int right = 0;
    for (std::size_t i = r.first; i < r.last; ++i)
      (i < split ? left : right) += RowHeight(cs, b.rows[i], width, cap);
    height += std::max(left, right);
  }
  return height;
}

int InnerWidth(const Block& b, int width) {
  return width - 2 * kMargin - (b.group >= 0 ? 2 * kGroupInset : 0);
}

int PageHeight(const Controls& cs, const std::vector<Block>& blocks, int width) {
  int height = 2 * kMargin;
  for (const Block& b : blocks) height += BlockHeight(cs, b, InnerWidth(b, width)) + kBlockGap;
  return height - (blocks.empty() ? 0 : kBlockGap);
}

struct ColumnPlan {
  int x = 0;
  int width = 0;
  int labelWidth = 0;
  int tagWidth = 0;
  int leadWidth = 0;
};

ColumnPlan PlanColumn(const Controls& cs, const Block& b, std::size_t first, std::size_t last,
                      int x, int width) {
  ColumnPlan p{x, width, 0, 0};
  for (std::size_t i = first; i < last; ++i) {
    const Row& r = b.rows[i];
    if (r.kind != RowKind::Field || Stacked(cs, r, width)) continue;
    if (r.label >= 0) p.labelWidth = std::max(p.labelWidth, cs.Width(cs[r.label].caption));
    if (r.lead >= 0) p.leadWidth = std::max(p.leadWidth, LeadWidth(cs, r));
    // The tag column fits the short tags; a longer one shortens its own field.
    if (TagWidth(cs, r) <= TagCap(width)) p.tagWidth = std::max(p.tagWidth, TagWidth(cs, r));
  }
  p.labelWidth = std::min(p.labelWidth, BlockLabelCap(cs, b, width));
  return p;
}

class Placer {
 public:
  Placer(const Controls& cs, FormLayout& out) : cs_(cs), out_(out) {}

  // Places `row` at `y` in column `p`; a list takes `listHeight` for itself.
  int Place(const Row& row, const ColumnPlan& p, int y, int listHeight) {
    switch (row.kind) {
      case RowKind::Field: {
        if (Stacked(cs_, row, p.width)) return PlaceStacked(row, p, y);
        const int boxX = p.x + (p.labelWidth > 0 ? p.labelWidth + kFieldGap : 0);
        const int fieldX = boxX + (p.leadWidth > 0 ? p.leadWidth + kFieldGap : 0);
        if (row.lead >= 0) Set(row.lead, {boxX, y + 1, p.leadWidth, kCheckHeight});
        const int tagRoom = p.tagWidth > 0 ? p.tagWidth + kFieldGap : 0;
        const int field = row.controls.front();
        const ControlTemplate& f = cs_[field];
        int cy = f.multiLine ? kFieldHeight * kMultiLineLines : kFieldHeight;
        if (f.kind == ControlKind::CheckBox) cy = kCheckHeight;
        if (row.label >= 0)
          Set(row.label,
              {p.x, y + 2, p.labelWidth, LabelLines(cs_, row, p.labelWidth) * kTextLine});
        // A field without a tag reaches across the tag column; a companion
        // stands at the row's end.
        const int ownTag = TagWidth(cs_, row) + kFieldGap;
        const int rowEnd = p.x + p.width - (row.tag >= 0 ? std::max(tagRoom, ownTag) : 0);
        const int companion = row.companion >= 0 ? CompanionWidth(cs_, row) + kFieldGap : 0;
        const int fieldWidth = rowEnd - companion - fieldX;
        Set(field, {fieldX, y, fieldWidth,
                    f.kind == ControlKind::DropDown ? cy + FormLayout::kDropHeight : cy});
        if (row.companion >= 0) {
          const int labelWidth = cs_.Width(cs_[row.companionLabel].caption);
          Set(row.companionLabel,
              {rowEnd - kCompanionField - 2 - labelWidth, y + 2, labelWidth, kTextLine});
          Set(row.companion, {rowEnd - kCompanionField, y, kCompanionField, kFieldHeight});
        }
        int tagX = fieldX + fieldWidth + kFieldGap;
        for (int t : TagTexts(row)) {
          const int w = std::min(cs_.Width(cs_[t].caption), p.x + p.width - tagX);
          Set(t, {tagX, y + 2, w, kTextLine});
          tagX += w + 2;
        }
        return y + RowHeight(cs_, row, p.width, p.labelWidth);
      }
      case RowKind::Text:
        return y + FlowTexts(cs_, row, p.x, y + 1, p.width, &out_.controls) + 4;
      case RowKind::Check:
        Set(row.controls.front(), {p.x, y, p.width, kCheckHeight});
        return y + kCheckPitch;
      case RowKind::Buttons: {
        int x = p.x;
        for (int c : row.controls) {
          int w = ButtonWidth(cs_, c);
          Set(c, {x, y, w, kButtonHeight});
          x += w + kButtonGap;
        }
        return y + kButtonPitch;
      }
      case RowKind::List: {
        int top = y;
        if (row.label >= 0) {
          Set(row.label, {p.x, y, p.width, kTextLine});
          top += kListLabel;
        }
        Set(row.controls.front(), {p.x, top, p.width, listHeight});
        return top + listHeight + 4;
      }
    }
    return y;
  }

 private:
  void Set(int index, DluRect r) {
    if (index >= 0 && index < static_cast<int>(out_.controls.size())) out_.controls[index] = r;
  }
  int PlaceStacked(const Row& row, const ColumnPlan& p, int y) {
    const int lines = TextLines(cs_, cs_[row.label].caption, p.width);
    Set(row.label, {p.x, y, p.width, lines * kTextLine});
    const int fieldY = y + lines * kTextLine + 2;
    int rowEnd = p.x + p.width;
    if (row.tag >= 0) rowEnd -= TagWidth(cs_, row) + kFieldGap;
    int tagX = rowEnd + kFieldGap;
    for (int t : TagTexts(row)) {
      const int w = cs_.Width(cs_[t].caption);
      Set(t, {tagX, fieldY + 2, w, kTextLine});
      tagX += w + 2;
    }
    Set(row.controls.front(), {p.x, fieldY, rowEnd - p.x, kFieldHeight + FormLayout::kDropHeight});
    return y + RowHeight(cs_, row, p.width, p.labelWidth);
  }

  const Controls& cs_;
  FormLayout& out_;
};

}  // namespace

int TextWidthDlu(const std::string& text) {
  return (TextWidth(text) * 4 + 5) / 6 + 2;
}

FormLayout LayOutForm(const FormTemplate& form, int width, int height) {
  return LayOutForm(form, TextWidthDlu, width, height);
}

FormLayout LayOutForm(const FormTemplate& form, const TextMeasure& measure, int width, int height) {
  Controls cs{form.Controls(), measure};
  FormLayout out;
  out.width = width;
  out.controls.resize(form.Controls().size());
  Parsed parsed = ParseBlocks(cs);
  std::vector<Block>& blocks = parsed.blocks;
  for (const Block& b : blocks)
    for (const Row& r : b.rows)
      if (r.kind == RowKind::Field && r.label >= 0 &&
          cs[r.controls.front()].kind != ControlKind::CheckBox)
        cs.labelLimit =
            std::min(cs.labelLimit, cs.Width(cs[r.label].caption) + kFarLabel - kFieldGap);
  for (const Block& b : blocks)
    for (const Row& r : b.rows)
      if (TagWidth(cs, r) <= TagCap(width)) cs.tagColumn = std::max(cs.tagColumn, TagWidth(cs, r));
  const bool hasFooter = !parsed.footer.controls.empty();
  const int footerRoom = hasFooter ? kButtonHeight + kBlockGap : 0;
  // A group box with nothing of its own before further groups frames them all.
  int outer = -1;
  if (blocks.size() > 1 && blocks.front().group >= 0 && blocks.front().rows.empty()) {
    outer = blocks.front().group;
    blocks.erase(blocks.begin());
  }
  const int frameX = outer >= 0 ? kGroupInset : 0;
  const int frameTop = outer >= 0 ? kGroupTop : 0;
  const int frameRoom = outer >= 0 ? kGroupTop + kGroupBottom : 0;
  const int pageWidth = width;
  width -= 2 * frameX;  // what the blocks inside see
  height -= footerRoom + frameRoom;

  // Fold the tallest blocks into two columns until the form fits.
  for (;;) {
    if (PageHeight(cs, blocks, width) <= height) break;
    Block* best = nullptr;
    int bestSaving = 0;
    for (Block& b : blocks) {
      if (b.columns == 2) continue;
      const int half = ColumnWidth(InnerWidth(b, width), 2);
      if (!std::all_of(b.rows.begin(), b.rows.end(),
                       [&](const Row& r) { return RowFits(cs, r, half); }))
        continue;
      int one = BlockHeight(cs, b, InnerWidth(b, width));
      b.columns = 2;
      int saving = one - BlockHeight(cs, b, InnerWidth(b, width));
      b.columns = 1;
      if (saving > bestSaving) {
        bestSaving = saving;
        best = &b;
      }
    }
    if (!best) break;
    best->columns = 2;
  }
  out.height = std::max(height, PageHeight(cs, blocks, width)) + footerRoom + frameRoom;

  // Room left over goes to the lists, shared evenly.
  int lists = 0;
  for (const Block& b : blocks)
    for (const Row& r : b.rows) lists += r.kind == RowKind::List;
  const int spare = out.height - footerRoom - frameRoom - PageHeight(cs, blocks, width);
  const int listExtra = lists > 0 ? spare / lists : 0;

  // The one-column rows of every block share one label column and one tag
  // column, so that fields line up down the whole form.
  int sharedLabel = 0;
  int sharedTag = 0;
  for (const Block& b : blocks) {
    if (b.columns != 1) continue;
    const int inner = InnerWidth(b, width);
    ColumnPlan p = PlanColumn(cs, b, 0, b.rows.size(), 0, inner);
    sharedLabel = std::max(sharedLabel, p.labelWidth + (b.group >= 0 ? kGroupInset : 0));
    sharedTag = std::max(sharedTag, p.tagWidth + (b.group >= 0 ? kGroupInset : 0));
  }

  Placer placer(cs, out);
  int y = kMargin + frameTop;
  for (const Block& b : blocks) {
    const int top = y;
    const int inner = InnerWidth(b, width);
    const int x = kMargin + frameX + (b.group >= 0 ? kGroupInset : 0);
    if (b.group >= 0) y += kGroupTop;
    for (const Run& r : Runs(b)) {
      if (r.list) {
        y = placer.Place(b.rows[r.first], {x, inner, 0, 0}, y, kMinListHeight + listExtra);
        continue;
      }
      if (b.columns == 1) {
        ColumnPlan p = PlanColumn(cs, b, r.first, r.last, x, inner);
        const int inset = b.group >= 0 ? kGroupInset : 0;
        if (p.labelWidth > 0)
          p.labelWidth = std::min(sharedLabel - inset, BlockLabelCap(cs, b, inner));
        if (p.tagWidth > 0) p.tagWidth = std::min(sharedTag - inset, TagCap(inner));
        for (std::size_t i = r.first; i < r.last; ++i) y = placer.Place(b.rows[i], p, y, 0);
        continue;
      }
      const int cw = ColumnWidth(inner, 2);
      const std::size_t split = SplitPoint(cs, b, r, cw);
      ColumnPlan left = PlanColumn(cs, b, r.first, split, x, cw);
      ColumnPlan right = PlanColumn(cs, b, split, r.last, x + cw + kColumnGap, cw);
      int ly = y;
      int ry = y;
      for (std::size_t i = r.first; i < split; ++i) ly = placer.Place(b.rows[i], left, ly, 0);
      for (std::size_t i = split; i < r.last; ++i) ry = placer.Place(b.rows[i], right, ry, 0);
      y = std::max(ly, ry);
    }
    if (b.group >= 0) {
      y += kGroupBottom;
      out.controls[b.group] = {kMargin + frameX, top, width - 2 * kMargin, y - top};
    }
    y += kBlockGap;
  }
  if (outer >= 0) {
    const int bottom = y - kBlockGap + kGroupBottom;
    out.controls[outer] = {kMargin, kMargin, pageWidth - 2 * kMargin, bottom - kMargin};
  }
  if (hasFooter) {
    int x = pageWidth - kMargin - ButtonsWidth(cs, parsed.footer);
    const int footerY = out.height - kMargin - kButtonHeight;
    for (int c : parsed.footer.controls) {
      out.controls[c] = {x, footerY, ButtonWidth(cs, c), kButtonHeight};
      x += ButtonWidth(cs, c) + kButtonGap;
    }
  }
  return out;
}

}  // namespace qevtk

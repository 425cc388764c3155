#include "platform/toolkit/report_list.h"

#include "platform/toolkit/form.h"

namespace qevtk {

ReportList::ReportList(Form& form, const ControlTemplate& t) : Control(form, t) {}

void ReportList::InsertColumn(int index, ListColumn column) {
  if (index < 0 || index > ColumnCount()) index = ColumnCount();
  columns_.insert(columns_.begin() + index, std::move(column));
  for (Row& r : rows_) r.invalid = true;
}

void ReportList::DeleteAllItems() {
  rows_.clear();
  selected_ = -1;
  focused_ = -1;
}

int ReportList::InsertItem(int row, std::string text) {
  if (row < 0 || row > RowCount()) row = RowCount();
  Row r;
  r.cells.push_back(std::move(text));
  rows_.insert(rows_.begin() + row, std::move(r));
  if (selected_ >= row) ++selected_;
  if (focused_ >= row) ++focused_;
  for (int i = row; i < RowCount(); ++i) Invalidate(i);
  return row;
}

void ReportList::SetItemText(int row, int column, std::string text) {
  if (row < 0 || row >= RowCount() || column < 0) return;
  auto& cells = rows_[row].cells;
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column] = std::move(text);
  Invalidate(row);
}

std::string ReportList::ItemText(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0) return {};
  const auto& cells = rows_[row].cells;
  return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

void ReportList::SelectRow(int row) {
  if (row < -1 || row >= RowCount()) return;
  int old = selected_;
  if (old == row) {
    focused_ = row;
    return;
  }
  selected_ = -1;
  if (old >= 0) {
    Invalidate(old);
    OwnerForm().Events().ListItemChanged(*this, {old, true, false});
  }
  // The owner may have refilled the list while it heard of the old row.
  if (row >= RowCount()) return;
  selected_ = row;
  if (focused_ >= 0) Invalidate(focused_);
  focused_ = row;
  if (row >= 0) {
    Invalidate(row);
    OwnerForm().Events().ListItemChanged(*this, {row, false, true});
  }
}

Rect ReportList::ItemRect(int row, ItemPart part) const {
  int top = kHeaderHeight + row * kRowHeight;
  int right = 0;
  if (part == ItemPart::Label) {
    right = columns_.empty() ? 0 : columns_[0].width;
  } else {
    for (const ListColumn& c : columns_) right += c.width;
  }
  return {0, top, right, top + kRowHeight};
}

void ReportList::Invalidate(int row) {
  if (row >= 0 && row < RowCount()) rows_[row].invalid = true;
}

void ReportList::RedrawItems(int first, int last) {
  for (int row = first; row <= last; ++row) Invalidate(row);
}

void ReportList::UpdateWindow() {
  for (int row = 0; row < RowCount(); ++row) {
    if (!rows_[row].invalid) continue;
    rows_[row].invalid = false;
    Device device;
    OwnerForm().Events().DrawListItem(*this, device, {row, ItemRect(row, ItemPart::Bounds)});
    // Drawing may have changed the list; keep only what still has a row.
    if (row < RowCount()) rows_[row].drawing = device.Ops();
  }
}

const std::vector<DrawOp>& ReportList::Drawing(int row) const {
  static const std::vector<DrawOp> kNone;
  return row >= 0 && row < RowCount() ? rows_[row].drawing : kNone;
}

}  // namespace qevtk

#include "project/editor/property_page_with_list.h"

#include "project/editor/fit_text.h"

namespace qev {
namespace {

constexpr int kLabelMargin = 4;
constexpr int kLabelInset = 2;
constexpr int kCellMargin = 12;
constexpr int kCellInset = 6;

template <typename T>
T At(const std::vector<T>& values, int index, T fallback) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : fallback;
}

std::string Bounded(std::string text) {
  if (text.size() > static_cast<std::size_t>(kMaxCellChars)) text.resize(kMaxCellChars);
  return text;
}

}  // namespace

void CPropertyPageWithList::RedrawSelection() {
  qevtk::ReportList* list = GetListControl();
  if (!list) return;
  list->RedrawItems(list->FocusedRow(), list->FocusedRow());
  if (!list->AlwaysShowsSelection()) list->RedrawItems(list->SelectedRow(), list->SelectedRow());
  list->UpdateWindow();
}

std::string CPropertyPageWithList::GetCellText(int, int) {
  return {};
}

void CPropertyPageWithList::FillList(int selectedRow) {
  qevtk::ReportList* list = GetListControl();
  if (!list) return;
  list->DeleteAllItems();
  ListColumnInfo info = GetColumnInfo();
  if (list->ColumnCount() == 0) {
    for (int c = 0; c < info.columnCount; ++c)
      list->InsertColumn(
          c, {At(info.headers, c, std::string()), At(info.alignments, c, qevtk::TextAlign::Left),
              At(info.widths, c, 0)});
  }
  const int rows = info.rowCount > 0 ? info.rowCount : 0;
  for (int i = 0; i < rows; ++i) {
    int number = info.FirstRowNumber <= 1 ? i + 1 : i + info.FirstRowNumber - 1;
    list->InsertItem(i, std::to_string(number));
  }
  list->InsertItem(rows, "");
  for (int i = 0; i < rows; ++i)
    for (int c = 1; c < list->ColumnCount(); ++c)
      list->SetItemText(i, c, Bounded(GetCellText(i, c)));
  if (selectedRow >= 0) list->SelectRow(selectedRow);
}

qevtk::ReportList* CPropertyPageWithList::GetListControl() {
  return nullptr;
}

const char* CPropertyPageWithList::FitText(qevtk::Device& device, const char* text, int width,
                                           int margin) {
  return FitTextToWidth(device, text, width, margin);
}

ListColumnInfo CPropertyPageWithList::GetColumnInfo() {
  return {};
}

void CPropertyPageWithList::OnRowSelected(int) {}

bool CPropertyPageWithList::OnSetActive() {
  bool active = PropertyPage::OnSetActive();
  UpdateData(true);
  FillList(0);
  return active;
}

int CPropertyPageWithList::SelectedRow() {
  qevtk::ReportList* list = GetListControl();
  return list ? list->SelectedRow() : -1;
}

bool CPropertyPageWithList::IsDataRow(int row) {
  qevtk::ReportList* list = GetListControl();
  return list && row >= 0 && row < list->RowCount() - 1;
}

void CPropertyPageWithList::EnableListButtons(int insertId, int modifyId, int deleteId, int row) {
  EnableControl(insertId, true);
  EnableControl(modifyId, IsDataRow(row));
  EnableControl(deleteId, IsDataRow(row));
}

void CPropertyPageWithList::OnFocusChanged(int id, bool) {
  qevtk::ReportList* list = GetListControl();
  if (list && list->Id() == id && list->IsReportView()) RedrawSelection();
}

void CPropertyPageWithList::OnListItemChanged(int id, const qevtk::ListItemChange& change) {
  qevtk::ReportList* list = GetListControl();
  if (list && list->Id() == id && change.isSelected && !change.wasSelected)
    OnRowSelected(change.row);
}

void CPropertyPageWithList::OnDrawListItem(int id, qevtk::Device& device,
                                           const qevtk::ListItemDraw& item) {
  qevtk::ReportList* list = GetListControl();
  if (list && list->Id() == id) DrawRow(*list, device, item.row);
}

void CPropertyPageWithList::DrawRow(qevtk::ReportList& list, qevtk::Device& dc, int row) {
  using qevtk::GetSystemColor;
  using qevtk::SystemColor;
  const bool highlight =
      (list.IsSelected(row) && (list.HasFocus() || list.AlwaysShowsSelection())) ||
      list.IsDropTarget(row);
  const qevtk::Rect bounds = list.ItemRect(row, qevtk::ItemPart::Bounds);
  const qevtk::Rect label = list.ItemRect(row, qevtk::ItemPart::Label);
  const qevtk::Rect full{label.left, bounds.top, bounds.right, bounds.bottom};
  const qevtk::Color oldText = dc.TextColor();
  const qevtk::Color oldBack = dc.BackColor();

  if (highlight) {
    dc.SetTextColor(GetSystemColor(SystemColor::HighlightText));
    dc.SetBackColor(GetSystemColor(SystemColor::Highlight));
  }
  dc.FillSolidRect(full, GetSystemColor(highlight ? SystemColor::Highlight : SystemColor::Window));

  std::string text = Bounded(list.ItemText(row, 0));
  const char* fitted = FitText(dc, text.c_str(), label.Width(), kLabelMargin);
  dc.DrawText(fitted,
              {label.left + kLabelInset, label.top, label.right - kLabelInset, label.bottom},
              {qevtk::TextAlign::Left, true, true});

  int left = label.right;
  for (int c = 1; c < list.ColumnCount(); ++c) {
    const qevtk::ListColumn& column = list.Column(c);
    const qevtk::Rect cell{left, bounds.top, left + column.width, bounds.bottom};
    left = cell.right;
    text = Bounded(list.ItemText(row, c));
    if (text.empty()) continue;
    fitted = FitText(dc, text.c_str(), column.width, kCellMargin);
    const bool shortened = fitted != text.c_str();
    dc.DrawText(fitted, {cell.left + kCellInset, cell.top, cell.right - kCellInset, cell.bottom},
                {shortened ? qevtk::TextAlign::Left : column.align, true, true});
  }

  if (list.FocusedRow() == row && list.HasFocus()) dc.DrawFocusRect(full);
  dc.SetTextColor(oldText);
  dc.SetBackColor(oldBack);
}

}  // namespace qev

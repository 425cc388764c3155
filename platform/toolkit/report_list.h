// A report-view list with a single selection and fixed row height, drawn by
// its owner: every repaint asks the form's owner to draw the row on a Device,
// and the last drawing of every row is kept as data.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/control.h"
#include "platform/toolkit/device.h"

namespace qevtk {

struct ListColumn {
  std::string header;
  TextAlign align = TextAlign::Left;
  int width = 0;
};

struct ListItemChange {
  int row = -1;
  bool wasSelected = false;
  bool isSelected = false;
};

struct ListItemDraw {
  int row = -1;
  Rect item;  // the whole row
};

enum class ItemPart { Bounds, Label };

class QEVTK_API ReportList : public Control {
 public:
  static constexpr int kRowHeight = 16;
  static constexpr int kHeaderHeight = 17;

  ReportList(Form& form, const ControlTemplate& t);

  bool IsReportView() const { return true; }
  bool AlwaysShowsSelection() const { return Template().alwaysShowSelection; }

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  void InsertColumn(int index, ListColumn column);
  const ListColumn& Column(int index) const { return columns_.at(index); }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  void DeleteAllItems();
  int InsertItem(int row, std::string text);  // the row's index, or -1
  void SetItemText(int row, int column, std::string text);
  std::string ItemText(int row, int column) const;  // "" outside the list

  // Single selection; selecting a row also gives it the focus state. Every
  // row whose selection changes is reported to the form's owner.
  int SelectedRow() const { return selected_; }
  int FocusedRow() const { return focused_; }
  bool IsSelected(int row) const { return row >= 0 && row == selected_; }
  bool IsDropTarget(int) const { return false; }
  void SelectRow(int row);  // -1 clears the selection

  Rect ItemRect(int row, ItemPart part) const;

  // Rows waiting to be repainted are drawn by UpdateWindow.
  void RedrawItems(int first, int last);
  void UpdateWindow();
  const std::vector<DrawOp>& Drawing(int row) const;  // empty when never drawn

 private:
  struct Row {
    std::vector<std::string> cells;
    std::vector<DrawOp> drawing;
    bool invalid = true;
  };
  void Invalidate(int row);
  std::vector<ListColumn> columns_;
  std::vector<Row> rows_;
  int selected_ = -1;
  int focused_ = -1;
};

}  // namespace qevtk

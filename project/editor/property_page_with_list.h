// The base of the pages that show their table entries in an owner-drawn
// report list with an edit area below it. The list has one row per entry and
// one empty row after them (selecting it means: after the last entry).
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/property_page.h"
#include "platform/toolkit/report_list.h"

namespace qev {

struct ListColumnInfo {
  int columnCount = 0;
  int rowCount = 0;
  int FirstRowNumber = 0;
  std::vector<std::string> headers;
  std::vector<qevtk::TextAlign> alignments;
  std::vector<int> widths;
};

class CPropertyPageWithList : public qevtk::PropertyPage {
 public:
  using PropertyPage::PropertyPage;

  // In this order after the property page's own operations.
  virtual void RedrawSelection();
  virtual std::string GetCellText(int row, int column);
  virtual void FillList(int selectedRow);
  virtual qevtk::ReportList* GetListControl();
  virtual const char* FitText(qevtk::Device& device, const char* text, int width, int margin);
  virtual ListColumnInfo GetColumnInfo();

  // A row that has just become selected, the empty row included.
  virtual void OnRowSelected(int row);

  bool OnSetActive() override;

 protected:
  int SelectedRow();
  bool IsDataRow(int row);  // a row of an entry, not the empty row
  // Insert enabled; Modify and Delete exactly when `row` is a data row.
  void EnableListButtons(int insertId, int modifyId, int deleteId, int row);

  void OnFocusChanged(int id, bool gained) override;
  void OnListItemChanged(int id, const qevtk::ListItemChange& change) override;
  void OnDrawListItem(int id, qevtk::Device& device, const qevtk::ListItemDraw& item) override;

 private:
  void DrawRow(qevtk::ReportList& list, qevtk::Device& device, int row);
};

}  // namespace qev

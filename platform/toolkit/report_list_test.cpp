#include "platform/toolkit/report_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/toolkit/dialog.h"
#include "platform/toolkit/font_metrics.h"
#include "platform/toolkit/test_input.h"

namespace qevtk {
namespace {

using ::testing::ElementsAre;

enum { kList = 50, kEdit };

class ListDialog : public Dialog {
 public:
  ListDialog() : Dialog("List") {
    Template().List(kList, "ROWS", "Rows:");
    Template().Edit(kEdit, "FIELD", "Field:");
    CreateWindow();
    list = Window()->FindList(kList);
    list->InsertColumn(0, {"No.", TextAlign::Left, 20});
    list->InsertColumn(1, {"Name", TextAlign::Right, 60});
    for (const char* n : {"1", "2"})
      list->SetItemText(list->InsertItem(list->RowCount(), n), 1, "x");
  }
  ReportList* list;
  std::vector<std::string> events;

 protected:
  void OnListItemChanged(int, const ListItemChange& c) override {
    events.push_back("row " + std::to_string(c.row) + (c.isSelected ? " selected" : " cleared"));
  }
  void OnFocusChanged(int id, bool gained) override {
    events.push_back(std::to_string(id) + (gained ? " focus" : " blur"));
  }
  void OnDrawListItem(int, Device& dc, const ListItemDraw& item) override {
    dc.DrawText(list->ItemText(item.row, 0), item.item, {});
  }
};

TEST(ReportList, SingleSelectionIsReportedRowByRow) {
  ListDialog d;
  d.list->SelectRow(0);
  d.list->SelectRow(1);
  d.list->SelectRow(1);
  d.list->SelectRow(9);  // outside: ignored
  EXPECT_EQ(d.list->SelectedRow(), 1);
  EXPECT_EQ(d.list->FocusedRow(), 1);
  EXPECT_THAT(d.events, ElementsAre("row 0 selected", "row 0 cleared", "row 1 selected"));
  d.list->DeleteAllItems();
  EXPECT_EQ(d.list->SelectedRow(), -1);
  EXPECT_EQ(d.list->ColumnCount(), 2);  // columns stay
}

TEST(ReportList, UserRowSelectionMovesTheFocusToTheList) {
  testing::TestInput input;
  input.Set("FIELD", "a").Row(1).Set("FIELD", "b").Row(2).Show().Cancel();
  ListDialog d;
  d.Window()->SetFocus(nullptr);
  Form* form = d.Window();
  for (;;) {  // drive the window by hand: the dialog's modal run would make a new one
    auto a = input.NextAction(d);
    if (!a || a->kind == ActionKind::Cancel) break;
    if (a->kind == ActionKind::Show) {
      input.Show(d.Render());
      continue;
    }
    if (auto e = form->Perform(*a); !e.empty()) input.ActionFailed(*a, e);
  }
  EXPECT_THAT(d.events, ElementsAre("51 focus", "51 blur", "50 focus", "row 1 selected", "50 blur",
                                    "51 focus"));
  EXPECT_THAT(input.failures, ElementsAre("4: the list has no row 2 (rows 0 to 1)"));
  EXPECT_THAT(input.renderings[0], ::testing::HasSubstr("ROWS: list -- \"Rows:\"\n"
                                                        "  columns: \"No.\" \"Name\"\n"
                                                        "    row 0: \"1\" \"x\"\n"
                                                        "  > row 1: \"2\" \"x\"\n"));
}

TEST(ReportList, OnlyInvalidRowsAreRedrawnAndTheDrawingIsKept) {
  ListDialog d;
  d.list->UpdateWindow();
  ASSERT_EQ(d.list->Drawing(1).size(), 1u);
  EXPECT_EQ(d.list->Drawing(1)[0].text, "2");
  EXPECT_EQ(d.list->Drawing(1)[0].rect,
            (Rect{0, ReportList::kHeaderHeight + ReportList::kRowHeight, 80,
                  ReportList::kHeaderHeight + 2 * ReportList::kRowHeight}));
  d.list->SetItemText(0, 0, "one");
  d.list->UpdateWindow();
  EXPECT_EQ(d.list->Drawing(0)[0].text, "one");
  EXPECT_EQ(d.list->ItemRect(0, ItemPart::Label).right, 20);
  EXPECT_TRUE(d.list->Drawing(7).empty());
  EXPECT_EQ(d.list->ItemText(7, 0), "");
}

TEST(FontMetrics, WidthsAddUpFromTheTable) {
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("..."), 3 * CharWidth('.'));
  EXPECT_EQ(TextWidth("Wi"), CharWidth('W') + CharWidth('i'));
  EXPECT_GT(CharWidth('W'), CharWidth('i'));
  EXPECT_EQ(CharWidth(0xE9), CharWidth(0x07));  // outside the table: the average
}

}  // namespace
}  // namespace qevtk

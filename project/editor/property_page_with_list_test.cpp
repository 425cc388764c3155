#include "project/editor/property_page_with_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "project/editor/fit_text.h"

namespace qev {
namespace {

using qevtk::DrawOp;
using qevtk::TextAlign;
using ::testing::ElementsAre;

enum { kList = 2000, kName, kInsert, kModify, kDelete };

// A list page over a table of names, with a right-aligned and a centred column.
class NamesPage : public CPropertyPageWithList {
 public:
  NamesPage(std::vector<std::string> rows, int firstRowNumber, bool alwaysShow)
      : CPropertyPageWithList("Names"), names(std::move(rows)), first(firstRowNumber) {
    auto& list = Template().List(kList, "", "");
    if (alwaysShow) list.AlwaysShowSelection();
    Template().Edit(kName, "NAME", "Name:");
    Template().Button(kInsert, "", "Insert");
    Template().Button(kModify, "", "Modify");
    Template().Button(kDelete, "", "Delete");
  }
  std::vector<std::string> names;
  int first;
  std::string field;
  std::vector<int> selected;

  qevtk::ReportList* GetListControl() override {
    return Window() ? Window()->FindList(kList) : nullptr;
  }
  ListColumnInfo GetColumnInfo() override {
    return {3,
            static_cast<int>(names.size()),
            first,
            {"No.", "Name", "Size"},
            {TextAlign::Left, TextAlign::Right, TextAlign::Center},
            {20, 120, 40}};
  }
  std::string GetCellText(int row, int column) override {
    return column == 1 ? names.at(row) : std::to_string(names.at(row).size());
  }
  void OnRowSelected(int row) override {
    selected.push_back(row);
    if (IsDataRow(row)) {
      field = names[row];
      UpdateData(false);
    }
    EnableListButtons(kInsert, kModify, kDelete, row);
  }
  // Makes the window as a sheet does on first showing it, and keeps it.
  bool Activate() {
    CreateWindowForTest();
    return OnSetActive();
  }
  void CreateWindowForTest() {
    CreateWindow();
    OnInitDialog();
  }

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override { qevtk::ExchangeText(dx, kName, field); }
};

using OpenPage = NamesPage;

std::vector<std::string> Column0(qevtk::ReportList& list) {
  std::vector<std::string> labels;
  for (int r = 0; r < list.RowCount(); ++r) labels.push_back(list.ItemText(r, 0));
  return labels;
}

TEST(PropertyPageWithList, RowsAreNumberedFromFirstRowNumber) {
  const struct {
    int first;
    std::vector<std::string> labels;
  } cases[] = {{0, {"1", "2", "3", ""}}, {1, {"1", "2", "3", ""}}, {3, {"2", "3", "4", ""}}};
  for (const auto& c : cases) {
    OpenPage page({"a", "bb", "ccc"}, c.first, true);
    page.CreateWindowForTest();
    page.FillList(-1);
    EXPECT_EQ(Column0(*page.GetListControl()), c.labels) << c.first;
    EXPECT_EQ(page.GetListControl()->ItemText(1, 1), "bb");
    EXPECT_EQ(page.GetListControl()->ItemText(1, 2), "2");
    EXPECT_EQ(page.GetListControl()->ItemText(3, 1), "");  // the empty last row
    EXPECT_EQ(page.GetListControl()->SelectedRow(), -1);
  }
}

TEST(PropertyPageWithList, ActivationSelectsRowZeroAndFillsTheEditArea) {
  OpenPage page({"alpha", "beta"}, 1, true);
  ASSERT_TRUE(page.Activate());
  EXPECT_EQ(page.GetListControl()->SelectedRow(), 0);
  EXPECT_EQ(page.GetListControl()->FocusedRow(), 0);
  EXPECT_EQ(page.GetControl(kName)->Text(), "alpha");
  EXPECT_THAT(page.selected, ElementsAre(0));
  EXPECT_EQ(page.GetListControl()->ColumnCount(), 3);
  page.FillList(1);
  EXPECT_EQ(page.GetListControl()->ColumnCount(), 3);  // columns are made once
}

TEST(PropertyPageWithList, RowTwoOfTwoEntriesIsTheEmptyRow) {
  OpenPage page({"alpha", "beta"}, 1, true);
  page.Activate();
  page.FillList(2);
  EXPECT_EQ(page.GetListControl()->SelectedRow(), 2);
  EXPECT_THAT(page.selected, ElementsAre(0, 2));
  EXPECT_EQ(page.GetControl(kName)->Text(), "alpha");  // the empty row fills nothing
  EXPECT_TRUE(page.GetControl(kInsert)->IsEnabled());
  EXPECT_FALSE(page.GetControl(kModify)->IsEnabled());
  EXPECT_FALSE(page.GetControl(kDelete)->IsEnabled());
}

TEST(PropertyPageWithList, AListWithoutEntriesShowsOnlyTheEmptyRow) {
  OpenPage page({}, 1, true);
  page.Activate();
  EXPECT_EQ(page.GetListControl()->RowCount(), 1);
  EXPECT_EQ(page.GetListControl()->SelectedRow(), 0);
  EXPECT_TRUE(page.GetControl(kInsert)->IsEnabled());
  EXPECT_FALSE(page.GetControl(kModify)->IsEnabled());
}

TEST(PropertyPageWithList, LongCellsAreCutTo259Characters) {
  OpenPage page({std::string(400, 'x')}, 1, true);
  page.Activate();
  EXPECT_EQ(page.GetListControl()->ItemText(0, 1).size(), 259u);
}

TEST(FitText, ShortensFromTheEndAndAppendsAnEllipsis) {
  qevtk::Device dc;
  const char* mean = "Arithmetic/Logarithmic mean";
  const int full = dc.TextWidth(mean);
  EXPECT_EQ(FitTextToWidth(dc, mean, full + 12, 12), mean);  // fits: unchanged
  EXPECT_EQ(FitTextToWidth(dc, "", 1, 12), std::string(""));

  std::string narrow = FitTextToWidth(dc, mean, 120, 12);
  ASSERT_LT(full + 12, 200);
  ASSERT_GT(full + 12, 120);
  ASSERT_TRUE(narrow.ends_with("..."));
  std::string prefix = narrow.substr(0, narrow.size() - 3);
  EXPECT_TRUE(std::string(mean).starts_with(prefix));
  EXPECT_LE(dc.TextWidth(narrow) + 12, 120);
  // One more character would not have fitted.
  EXPECT_GT(dc.TextWidth(std::string(mean, prefix.size() + 1) + "...") + 12, 120);

  EXPECT_STREQ(FitTextToWidth(dc, mean, 1, 12), "A...");
  const char* a = FitTextToWidth(dc, "first text", 1, 12);
  const char* b = FitTextToWidth(dc, "second text", 1, 12);
  EXPECT_EQ(a, b);  // one shared buffer
  EXPECT_STREQ(b, "s...");
}

TEST(FitText, LongTextsStayInsideTheSharedBuffer) {
  qevtk::Device dc;
  std::string huge(5000, 'm');
  // Room for 300 characters, more than a cell holds.
  const char* fitted = FitTextToWidth(dc, huge.c_str(), dc.TextWidth(huge.substr(0, 300)), 12);
  EXPECT_EQ(std::strlen(fitted), static_cast<std::size_t>(kMaxCellChars) + 3);
}

const DrawOp* TextAt(const std::vector<DrawOp>& ops, int index) {
  int n = 0;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Text && n++ == index) return &op;
  return nullptr;
}

TEST(PropertyPageWithList, RowDrawing) {
  OpenPage page({"Arithmetic/Logarithmic mean", "ab", ""}, 1, false);
  page.Activate();
  qevtk::ReportList& list = *page.GetListControl();
  list.UpdateWindow();
  using qevtk::GetSystemColor;
  using qevtk::SystemColor;

  // Row 0 is selected, but the list lacks the focus and does not always show it.
  const auto& row0 = list.Drawing(0);
  ASSERT_FALSE(row0.empty());
  EXPECT_EQ(row0[0].kind, DrawOp::Kind::Fill);
  EXPECT_EQ(row0[0].color, GetSystemColor(SystemColor::Window));
  EXPECT_EQ(row0[0].rect, (qevtk::Rect{0, 17, 180, 33}));
  const DrawOp* number = TextAt(row0, 0);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->text, "1");
  EXPECT_EQ(number->rect, (qevtk::Rect{2, 17, 18, 33}));
  const DrawOp* name = TextAt(row0, 1);
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->text.ends_with("..."));
  EXPECT_EQ(name->format.align, TextAlign::Left);  // shortened: left-aligned
  EXPECT_EQ(name->rect, (qevtk::Rect{26, 17, 134, 33}));
  EXPECT_EQ(TextAt(row0, 2)->format.align, TextAlign::Center);

  // Row 1 fits: its own alignment. Row 2's name is empty and skipped.
  EXPECT_EQ(TextAt(list.Drawing(1), 1)->format.align, TextAlign::Right);
  EXPECT_EQ(TextAt(list.Drawing(2), 1)->text, "0");

  // With the focus the selected row is highlighted and framed.
  page.Window()->SetFocus(&list);
  const auto& focused = list.Drawing(0);
  EXPECT_EQ(focused[0].color, GetSystemColor(SystemColor::Highlight));
  EXPECT_EQ(TextAt(focused, 0)->color, GetSystemColor(SystemColor::HighlightText));
  EXPECT_EQ(focused.back().kind, DrawOp::Kind::FocusRect);

  // Losing the focus repaints the row plain again.
  page.Window()->SetFocus(page.GetControl(kName));
  EXPECT_EQ(list.Drawing(0)[0].color, GetSystemColor(SystemColor::Window));
  EXPECT_NE(list.Drawing(0).back().kind, DrawOp::Kind::FocusRect);
}

TEST(PropertyPageWithList, AlwaysShownSelectionIsHighlightedWithoutFocus) {
  OpenPage page({"a", "b"}, 1, true);
  page.Activate();
  page.GetListControl()->UpdateWindow();
  EXPECT_EQ(page.GetListControl()->Drawing(0)[0].color,
            qevtk::GetSystemColor(qevtk::SystemColor::Highlight));
  EXPECT_EQ(page.GetListControl()->Drawing(1)[0].color,
            qevtk::GetSystemColor(qevtk::SystemColor::Window));
}

}  // namespace
}  // namespace qev

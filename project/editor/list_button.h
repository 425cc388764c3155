// The Insert, Modify and Delete buttons of the pages that edit a table.
#pragma once

#include <functional>

#include "project/editor/property_page_with_list.h"

namespace qev {

struct ListButtonIds {
  int insert;
  int modify;
  int remove;
};

enum class ListButton { Insert, Modify, Delete };

// When `id` is one of `ids`: takes the fields into the members (a failed
// check is shown and the button still acts), hands the selected row to `act`
// and sets the fields from the members; nothing without a selected row. An
// Insert into a table that holds `entries` = 100 already is refused with
// `fullMessage`, so nothing is written past the table. False for other ids.
bool RunListButton(CPropertyPageWithList& page, const ListButtonIds& ids, int id, int entries,
                   const char* fullMessage, const std::function<void(ListButton, int row)>& act);

}  // namespace qev

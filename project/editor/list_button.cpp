/*
 * Turns a control id into one of three buttons and runs the caller's action between taking the
 * fields in and writing them back.
 */
#include "project/editor/list_button.h"

#include "contract/project_record.h"
#include "platform/toolkit/message_box.h"

namespace qev {

bool RunListButton(CPropertyPageWithList& page, const ListButtonIds& ids, int id, int entries,
                   const char* fullMessage, const std::function<void(ListButton, int row)>& act) {
  ListButton button;
  if (id == ids.insert)
    button = ListButton::Insert;
  else if (id == ids.modify)
    button = ListButton::Modify;
  else if (id == ids.remove)
    button = ListButton::Delete;
  else
    return false;
  // Comes before the action, which works from the members filled here.
  page.UpdateData(true);
  const qevtk::ReportList* list = page.GetListControl();
  const int row = list ? list->SelectedRow() : -1;
  // True still means that the id was one of the buttons.
  if (row < 0) return true;
  // Only Insert adds an entry, so Modify and Delete still work at 100.
  if (button == ListButton::Insert && entries >= MaxTableEntries) {
    // The fields keep what the user typed, for an Insert after a Delete.
    qevtk::MessageBox(fullMessage, qevtk::MessageButtons::Ok, qevtk::MessageIcon::Warning);
    return true;
  }
  act(button, row);
  page.UpdateData(false);
  return true;
}

}  // namespace qev

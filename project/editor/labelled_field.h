// Page fields laid out as the system's forms show them: a label on the left
// and, where the form has one, the model's name of the value on the right.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/form_template.h"

namespace qev {

// Label controls take the id of their field plus this offset.
inline constexpr int kFieldLabelIdOffset = 500;

// `tag` (such as "(NPER)") is null for a field without one. The tag goes into
// the template before the field, so the field comes back for further styling
// (static texts take no focus: the tab order is the same).
qevtk::ControlTemplate& AddLabelledEdit(qevtk::FormTemplate& form, int id, const char* name,
                                        const char* label, const char* tag);
qevtk::ControlTemplate& AddLabelledDropDown(qevtk::FormTemplate& form, int id, const char* name,
                                            const char* label, const char* tag,
                                            std::vector<std::string> items);

// The list buttons of the pages that edit a table.
inline constexpr char kInsertCaption[] = "Insert";
inline constexpr char kModifyCaption[] = "Modify";
inline constexpr char kDeleteCaption[] = "Delete";
void AddListButtons(qevtk::FormTemplate& form, int insertId, int modifyId, int deleteId);

}  // namespace qev

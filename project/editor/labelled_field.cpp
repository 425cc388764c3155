#include "project/editor/labelled_field.h"

namespace qev {
namespace {

void AddLabels(qevtk::FormTemplate& form, int id, const char* label, const char* tag) {
  form.Label(id + kFieldLabelIdOffset, label);
  if (tag) form.Label(0, tag);
}

}  // namespace

qevtk::ControlTemplate& AddLabelledEdit(qevtk::FormTemplate& form, int id, const char* name,
                                        const char* label, const char* tag) {
  AddLabels(form, id, label, tag);
  return form.Edit(id, name, label).LabelledBy(id + kFieldLabelIdOffset);
}

qevtk::ControlTemplate& AddLabelledDropDown(qevtk::FormTemplate& form, int id, const char* name,
                                            const char* label, const char* tag,
                                            std::vector<std::string> items) {
  AddLabels(form, id, label, tag);
  return form.DropDown(id, name, label, std::move(items)).LabelledBy(id + kFieldLabelIdOffset);
}

void AddListButtons(qevtk::FormTemplate& form, int insertId, int modifyId, int deleteId) {
  form.Button(insertId, "", kInsertCaption);
  form.Button(modifyId, "", kModifyCaption);
  form.Button(deleteId, "", kDeleteCaption);
}

}  // namespace qev

// Enabling a page's field together with the label that names it.
#pragma once

#include "platform/toolkit/dialog.h"
#include "project/editor/labelled_field.h"

namespace qev {

inline void EnableField(qevtk::Dialog& page, int id, bool enabled) {
  page.EnableControl(id, enabled);
  page.EnableControl(id + kFieldLabelIdOffset, enabled);
}

}  // namespace qev

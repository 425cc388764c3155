// The modal loop shared by dialogs and property sheets: every turn runs the
// hooks, asks the window whether it goes on, repaints, takes the next action
// from the input source, runs the hooks for it and hands it to the window.
#pragma once

#include "platform/toolkit/input_source.h"

namespace qevtk {

class QEVTK_API ModalWindow : public ModalView {
 public:
  virtual bool ContinueModal() const = 0;
  virtual void Perform(const Action& action, InputSource& source) = 0;
  // The source has run dry: the window ends as if Cancel was pressed.
  virtual void EndAsCancel() = 0;
  virtual void Paint() {}
};

QEVTK_API void RunModalLoop(ModalWindow& window, InputSource& source);

}  // namespace qevtk

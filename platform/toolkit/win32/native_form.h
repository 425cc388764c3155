// The real window of one form: a dialog made from the form's template, whose
// controls report what the user does to the form model, and which takes the
// model's state back onto the controls after every event (Sync).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/dialog.h"
#include "platform/toolkit/win32/windows_api.h"

namespace qevtk::win32 {

// Carries out a window's own OK or Cancel through the model.
void Press(ModalWindow& window, ActionKind kind);

class NativeForm {
 public:
  // A child page of `parent`, or, when `parent` is null, a top-level dialog
  // owned by `ownerWindow` (it stays above it).
  NativeForm(Dialog& owner, HWND parent, HWND ownerWindow = nullptr);
  ~NativeForm();
  NativeForm(const NativeForm&) = delete;
  NativeForm& operator=(const NativeForm&) = delete;

  HWND Handle() const { return hwnd_; }
  Dialog& Owner() const { return owner_; }
  // False once the model has dropped the window this was made for.
  bool Current() const;
  // The size the form's layout gave it, in pixels.
  SIZE PixelSize() const;

  // Takes the model's state onto the controls.
  void Sync();

  // Carries out a control action by sending the control its own messages;
  // false when the action is not one the control would take (the model then
  // says why).
  bool Drive(const Action& action);

 private:
  struct Peer {
    HWND hwnd = nullptr;
    Control* control = nullptr;
    std::vector<std::string> items;              // a drop-down's entries shown
    std::vector<std::vector<std::string>> rows;  // a list's cells shown
    int columns = 0;
  };
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  INT_PTR Handle(UINT msg, WPARAM wp, LPARAM lp);
  void Bind();
  Peer* PeerOf(HWND hwnd);
  Peer* PeerOf(const Control* control);
  Peer* Target(const Action& action);
  void Command(Peer& p, int code);
  void Notify(const NMHDR& hdr);
  void DrawItem(const DRAWITEMSTRUCT& d);
  void SyncControl(Peer& p);
  void SyncList(Peer& p);

  Dialog& owner_;
  bool top_level_;
  Form* form_;
  int serial_;
  HWND hwnd_ = nullptr;
  std::vector<Peer> peers_;
  Control* shown_focus_ = nullptr;
  bool shown_selected_all_ = false;
  bool syncing_ = false;
  bool typing_ = false;
  int width_dlu_ = 0;
  int height_dlu_ = 0;
};

}  // namespace qevtk::win32

/*
 * Holds a bare pointer to the installed source, without owning or deleting it, and asks the host
 * afresh on each call while none is installed.
 */
#include "platform/toolkit/input_source.h"

#include "platform/toolkit/host_input_source.h"

namespace qevtk {
namespace {
InputSource* g_source = nullptr;
}  // namespace

ModalView::~ModalView() = default;
InputSource::~InputSource() = default;

InputSource* SetInputSource(InputSource* source) {
  InputSource* old = g_source;
  g_source = source;
  return old;
}

InputSource* CurrentInputSource() {
  return g_source ? g_source : HostInputSource();
}

}  // namespace qevtk

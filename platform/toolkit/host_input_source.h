// The input source a host offers to a plug-in's own copy of the toolkit, for
// when nothing was installed in that copy; null where the host offers none.
#pragma once

namespace qevtk {

class InputSource;

InputSource* HostInputSource();

}  // namespace qevtk

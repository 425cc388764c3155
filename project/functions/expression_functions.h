// The thirty expression functions aquinox registers for the host's
// expression language: project values, the transport subgrid, the zone list,
// the effective conductivity of a well screen and the extension's directory.
#pragma once

#include "framework/registration_list.h"

namespace qev {

inline constexpr int kExpressionFunctionCount = 30;

// Appends the thirty function entries in their registration order. The
// entries and descriptors are static, so they stay valid while the library
// is loaded; a repeated call appends the same records again.
void AppendExpressionFunctions(RegistrationList& list);

}  // namespace qev

// The project type's name, as the host lists it and as the commands and
// functions of this project type name the type they belong to.
#pragma once

namespace qev {

inline constexpr char kProjectTypeName[] = "AQUINOX";

}  // namespace qev

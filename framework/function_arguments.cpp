/*
 * Accepts a call only when it gives enough arguments and none of the needed ones is null.
 */
#include "framework/function_arguments.h"

namespace qev {

bool FunctionArguments::Has(int32_t needed) const {
  // Needing nothing succeeds even with a null array.
  if (needed <= 0) return true;
  if (given_ < needed || arguments_ == nullptr) return false;
  for (int32_t i = 0; i < needed; ++i)
    if (arguments_[i] == nullptr) return false;
  return true;
}

}  // namespace qev

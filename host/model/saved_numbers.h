// Numbers in the host's saved project sections: reals written so that they
// read back to the same double, and read back only when the text is all number.
#pragma once

#include <string>
#include <string_view>

namespace qevhost {

void AppendReal(std::string& out, double value);
// The whole of `text` as one real; false for anything else.
bool ParseReal(std::string_view text, double& out);
// `count` reals separated by one blank each, the whole of `text` and nothing more.
bool ParseReals(std::string_view text, double* out, int count);

}  // namespace qevhost

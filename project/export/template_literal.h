// A project's text as the host's template language reads it literally: the
// bytes that the language gives a meaning (braces, double quotes, and blanks
// at either end, which a directive's argument loses) are written as the
// language's escape {%XX}, so no title or file name can name a variable,
// split a program's argument or end an alert.
#pragma once

#include <string>
#include <string_view>

namespace qev {

std::string TemplateLiteral(std::string_view text);

}  // namespace qev

// A template read into its directives, with every block matched up before
// anything runs: an unknown directive or an unbalanced block stops the
// template before it writes a byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

enum class DirectiveKind : uint8_t {
  Alert,
  File,
  Text,
  Line,
  Grid,
  Subgrid,
  Cells,
  Count,
  Uniform,
  Fields,
  Reals,
  Set,
  Loop,
  EndLoop,
  If,
  Else,
  EndIf,
  Run,
};

struct Directive {
  DirectiveKind kind = DirectiveKind::Text;
  int32_t line = 0;           // 1-based template line
  std::string_view argument;  // after the keyword; a view into the template text
  // Loop: its End loop; End loop: its Loop; If: its Else or End if;
  // Else: its End if. Indices into the directive list.
  std::size_t partner = 0;
};

struct TemplateError {
  int32_t line = 0;  // 0 when the failure belongs to no line
  std::string message;
  // "line 12: unknown variable "x""
  std::string Describe() const;
};

struct TemplateProgram {
  std::vector<Directive> directives;
  std::optional<TemplateError> error;
};

// Blank lines and "#" comments are dropped; lines end at "\n", a "\r"
// before it is ignored.
TemplateProgram ReadTemplate(std::string_view text);

}  // namespace qevhost

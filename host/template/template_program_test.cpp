/*
 * Checks the reader alone, without running anything: one well-formed template for its directives,
 * line numbers, arguments and block links, then a table of malformed ones for the exact text of
 * their errors.
 */
#include "host/template/template_program.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

TEST(TemplateProgramTest, ReadsDirectivesAndMatchesNestedBlocks) {
  const TemplateProgram program = ReadTemplate(
      "# comment\r\n"
      "\n"
      "   \t\n"
      "Loop: i from 1 to 2\n"        // 0
      "  If: {i} = 1\n"              // 1
      "    Text:  two blanks  \r\n"  // 2
      "  Else:\n"                    // 3
      "    If: 1\n"                  // 4
      "    End if\n"                 // 5
      "  End if\n"                   // 6
      "End loop\n"                   // 7
      "Line: 1 ;2");                 // 8, no final line end
  ASSERT_FALSE(program.error) << program.error->Describe();
  // Stops the test on a wrong count, as the checks below index up to 8.
  ASSERT_EQ(program.directives.size(), 9u);
  const auto& d = program.directives;
  EXPECT_EQ(d[0].kind, DirectiveKind::Loop);
  // The comment and the two blank lines before it count, though they yield no directive.
  EXPECT_EQ(d[0].line, 4);
  EXPECT_EQ(d[0].argument, "i from 1 to 2");
  EXPECT_EQ(d[0].partner, 7u);
  // End loop points back to its Loop:, which stands at index 0.
  EXPECT_EQ(d[7].partner, 0u);
  EXPECT_EQ(d[1].partner, 3u);  // If: to its Else:
  EXPECT_EQ(d[3].partner, 6u);  // Else: to its End if
  EXPECT_EQ(d[4].partner, 5u);
  EXPECT_EQ(d[2].argument, " two blanks  ");  // one blank after the colon goes
  EXPECT_EQ(d[8].argument, "1 ;2");
  EXPECT_EQ(d[8].line, 12);
}

TEST(TemplateProgramTest, StructureErrorsNameTheirLine) {
  const struct {
    const char* text;
    const char* described;
  } cases[] = {
      {"Text: a\nline: 1\n",
       "line 2: unknown directive \"line: 1\" (known: # comment, Alert:, File:, Text:, Line:, "
       "Grid:, Subgrid:, Cells:, Count:, Uniform:, Fields:, Reals:, Set:, Loop:, End loop, If:, "
       "Else:, End if, Run:)"},
      {"End loop\n", "line 1: \"End loop\" without a Loop:"},
      {"Else:\n", "line 1: \"Else:\" without an If:"},
      {"If: 1\nText: a\n", "line 1: If: is not closed by \"End if\""},
      {"Loop: i from 1 to 2\nIf: 1\nEnd loop\n", "line 3: \"End loop\" closes the If: of line 2"},
      {"If: 1\nLoop: i from 1 to 2\nEnd if\n", "line 3: \"End if\" closes the Loop: of line 2"},
      {"Loop: i from 1 to 2\nElse:\n", "line 2: \"Else:\" closes the Loop: of line 1"},
      {"If: 1\nElse:\nElse:\nEnd if\n", "line 3: a second Else: for the If: of line 1"},
      {"If: 1\nEnd if 2\n", "line 2: \"End if\" takes nothing after it"},
      {"Loop: i from 1 to 2\nLoop: j from 1 to 2\nEnd loop\n",
       "line 1: Loop: is not closed by \"End loop\""},
  };
  for (const auto& c : cases) {
    const TemplateProgram program = ReadTemplate(c.text);
    // The error is dereferenced next, so a template that passes by mistake must end the test here.
    ASSERT_TRUE(program.error) << c.text;
    EXPECT_EQ(program.error->Describe(), c.described) << c.text;
  }
}

}  // namespace
}  // namespace qevhost

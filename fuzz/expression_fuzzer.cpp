// The expression compiler and evaluator on any text, in the fuzz
// environment. A compiled expression is evaluated on the layer and on every block, off
// the grid too.
#include <string>

#include "fuzz/fuzz_environment.h"
#include "fuzz/fuzz_support.h"
#include "host/expr/expression_compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = qevfuzz::AsText(data, size);
  qevhost::FakeExpressionEnvironment environment;
  qevfuzz::Populate(environment);
  const qevhost::CompileResult compiled = qevhost::Compile(text, environment);
  const auto problems = qevhost::CheckExpression(text, environment);
  qevfuzz::Check(compiled.ok() == problems.empty(),
                 "Compile and CheckExpression disagree on whether the text compiles");
  if (!compiled.ok()) {
    qevfuzz::Check(compiled.error.column <= text.size() + 1, "an error column past the text");
    (void)compiled.error.Describe();
    return 0;
  }
  (void)compiled.expression->Evaluate(environment, nullptr);
  for (int32_t row = 0; row <= 4; ++row) {
    for (int32_t column = 0; column <= 5; ++column) {
      const qevhost::Block block{row, column};
      (void)compiled.expression->Evaluate(environment, &block);
    }
  }
  return 0;
}

/*
 * Tests that plug-in functions receive the right arguments and that their results, or the refusal
 * to call them, come out as expected. The callbacks write what they receive into one shared
 * record, and the fixture registers them in a fake environment under the names the expressions
 * use. An expression is compiled first and evaluated second, so a wrong argument count or a bad
 * descriptor must show up as a compile error, while an argument without a value gives $N/A on
 * evaluation. The last test binds descriptors directly, without an expression.
 */
#include "host/expr/plugin_function.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "host/expr/expression_compiler.h"
#include "host/expr/fake_expression_environment.h"

namespace qevhost {
namespace {

// What the last callback saw.
struct Seen {
  // The -1 starting values differ from the zeros expected for the reserved words, so a check for 0
  // fails if no callback ran.
  int32_t reserved1 = -1, reserved2 = -1, count = -1, host = -1, calls = 0;
  std::vector<double> reals;
  std::vector<int32_t> integers;
  std::string text;
} seen;

void Record(int32_t r1, int32_t r2, int32_t count, int32_t host) {
  seen.reserved1 = r1;
  seen.reserved2 = r2;
  seen.count = count;
  seen.host = host;
  ++seen.calls;
}

// Adds up thickness times value over the layers that overlap the well. The first two arguments are
// the well's top and bottom, then come three per layer: top, bottom and value. For (10, 0, 20, 5,
// 2, 5, -5, 3) the first layer overlaps from 10 to 5 and gives 5 * 2 = 10, the second from 5 to 0
// and gives 5 * 3 = 15, together 25.
void EffectiveK(int32_t r1, int32_t r2, int32_t count, void** arguments, int32_t host,
                void* result) {
  Record(r1, r2, count, host);
  seen.reals.clear();
  for (int32_t i = 0; i < count; ++i) seen.reals.push_back(*static_cast<double*>(arguments[i]));
  const double wellTop = seen.reals[0], wellBottom = seen.reals[1];
  double sum = 0.0;
  for (int32_t t = 0; t < (count - 2) / 3; ++t) {
    const double top = seen.reals[2 + 3 * t], bottom = seen.reals[3 + 3 * t];
    const double upper = wellTop <= top ? wellTop : top;
    const double lower = wellBottom < bottom ? bottom : wellBottom;
    // A layer wholly above or below the well has upper <= lower and adds nothing.
    if (upper > lower) sum += (upper - lower) * seen.reals[4 + 3 * t];
  }
  std::memcpy(result, &sum, sizeof sum);
}

void MinusOne(int32_t r1, int32_t r2, int32_t count, void**, int32_t host, void* result) {
  Record(r1, r2, count, host);
  const int32_t value = -1;
  std::memcpy(result, &value, sizeof value);
}

// Leaves the result slot as the host prepared it, so the zeroed bytes must read back as 0.0.
void WritesNothing(int32_t r1, int32_t r2, int32_t count, void**, int32_t host, void*) {
  Record(r1, r2, count, host);
}

void Twice(int32_t r1, int32_t r2, int32_t count, void** arguments, int32_t host, void* result) {
  Record(r1, r2, count, host);
  const int32_t value = 2 * *static_cast<int32_t*>(arguments[0]);
  std::memcpy(result, &value, sizeof value);
}

void Directory(int32_t r1, int32_t r2, int32_t count, void** arguments, int32_t host,
               void* result) {
  Record(r1, r2, count, host);
  seen.text = *static_cast<const char**>(arguments[0]);
  // The two extra bytes hold the slash and the terminator. The host takes over this block, so it
  // must not be freed here.
  char* text = static_cast<char*>(std::malloc(seen.text.size() + 2));
  std::snprintf(text, seen.text.size() + 2, "%s/", seen.text.c_str());
  std::memcpy(result, &text, sizeof text);
}

// The descriptor gives a count of 5, so the sixth type lies beyond the fixed arguments; the
// callback reads the further ones as doubles too.
constexpr int32_t kEffectiveKTypes[] = {RealValue, RealValue, RealValue, RealValue,
                                        RealValue, RealValue, 0};
constexpr int32_t kIntegerArgument[] = {IntegerValue, 0};
constexpr int32_t kTextArgument[] = {TextValue, 0};
constexpr int32_t kNoArguments[] = {0};
constexpr int32_t kUnknownType[] = {77, 0};

FunctionDescriptor Descriptor(const char* name, FunctionCallback callback, int32_t resultType,
                              int16_t count, const int32_t* types, int16_t extra = 0) {
  return FunctionDescriptor{2,     9,       name,  callback, resultType, count,
                            extra, nullptr, types, 0,        nullptr,    "AQUINOX"};
}

class PluginCall : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is global, so without this reset the call counts would carry over from one test
    // to the next.
    seen = Seen{};
    // The descriptors are members of the fixture, so the pointers given here stay valid for the
    // whole test.
    env.AddFunction("AQUINOX_EffectiveK", &effectiveK, 42);
    env.AddFunction("TRX_ISCOL2", &minusOne);
    env.AddFunction("Nothing", &nothing);
    env.AddFunction("Twice", &twice);
    env.AddFunction("Directory", &directory);
    // Registering this descriptor raises no error; it is refused once an expression names it.
    env.AddFunction("Broken", &broken);
  }
  CompileResult Compiled(std::string_view text) { return Compile(text, env); }
  Value Eval(std::string_view text) {
    CompileResult compiled = Compiled(text);
    EXPECT_TRUE(compiled.ok()) << compiled.error.Describe();
    // The test goes on after a failed compile, so there must be no evaluation then; the text
    // equals none of the expected results.
    return compiled.ok() ? compiled.expression->Evaluate(env, nullptr) : Value::Text("error");
  }

  FunctionDescriptor effectiveK =
      Descriptor("AQUINOX_EffectiveK", EffectiveK, RealValue, 5, kEffectiveKTypes, -1);
  FunctionDescriptor minusOne = Descriptor("TRX_ISCOL2", MinusOne, IntegerValue, 0, kNoArguments);
  FunctionDescriptor nothing = Descriptor("Nothing", WritesNothing, RealValue, 0, kNoArguments);
  FunctionDescriptor twice = Descriptor("Twice", Twice, IntegerValue, 1, kIntegerArgument);
  FunctionDescriptor directory = Descriptor("Directory", Directory, TextValue, 1, kTextArgument);
  FunctionDescriptor broken = Descriptor("Broken", WritesNothing, RealValue, 1, kUnknownType);
  FakeExpressionEnvironment env;
};

TEST_F(PluginCall, FurtherArgumentsReachTheCallbackAsDeclared) {
  EXPECT_EQ(Eval("AQUINOX_EffectiveK(10, 0, 20, 5, 2, 5, -5, 3)"), Value::Real(25.0));
  EXPECT_EQ(seen.count, 8);
  EXPECT_EQ(seen.host, 42);
  EXPECT_EQ(seen.reserved1, 0);
  EXPECT_EQ(seen.reserved2, 0);
  EXPECT_EQ(seen.reals, (std::vector<double>{10, 0, 20, 5, 2, 5, -5, 3}));
  EXPECT_EQ(Eval("AQUINOX_EffectiveK(10, 0, 20, 5, 2)"), Value::Real(10.0));
  // More arguments than the engine keeps on the stack.
  EXPECT_EQ(Eval("AQUINOX_EffectiveK(6,0, 1,0,1, 2,1,1, 3,2,1, 4,3,1, 5,4,1, 6,5,1)"),
            Value::Real(6.0));
  // Two arguments for the well and three for each of six layers make 20; each layer is 1 thick
  // with value 1, hence the result 6.
  EXPECT_EQ(seen.count, 20);
}

TEST_F(PluginCall, ResultsOfEachType) {
  EXPECT_EQ(Eval("TRX_ISCOL2()"), Value::Integer(-1));
  EXPECT_EQ(seen.count, 0);
  EXPECT_EQ(Eval("Nothing()"), Value::Real(0.0));
  // 2.7 reaches the integer argument as 2, so the result is 4; rounding to 3 would give 6.
  EXPECT_EQ(Eval("Twice(2.7)"), Value::Integer(4));
  EXPECT_EQ(Eval("Directory(\"/opt/qev\")"), Value::Text("/opt/qev/"));
  EXPECT_EQ(Eval("Directory(12)"), Value::Text("12/"));
  EXPECT_EQ(seen.text, "12");
  // Each text result was handed back exactly once, in the order of the calls.
  EXPECT_EQ(env.freedTexts(), (std::vector<std::string>{"/opt/qev/", "12/"}));
}

TEST_F(PluginCall, ArgumentWithoutAValueSkipsTheCall) {
  EXPECT_EQ(Eval("Twice($N/A)"), Value::NA());
  // A text is not read as a number even when it looks like one, although a number does become a
  // text, as Directory(12) shows.
  EXPECT_EQ(Eval("Twice(\"2\")"), Value::NA());
  EXPECT_EQ(Eval("AQUINOX_EffectiveK(10, 0, 20, 5, 1/0)"), Value::NA());
  EXPECT_EQ(seen.calls, 0);
}

TEST_F(PluginCall, ArgumentCountsAndDescriptorsAreCheckedWhenCompiling) {
  // Columns count from 1 and point at the function's name, so Twice after "1+" is at column 3.
  // Names are case-sensitive, hence the last case.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"AQUINOX_EffectiveK(1, 2, 3, 4)",
       "column 1: \"AQUINOX_EffectiveK\" takes at least 5 arguments, 4 given"},
      {"1+Twice(1, 2)", "column 3: \"Twice\" takes 1 argument, 2 given"},
      {"TRX_ISCOL2(1)", "column 1: \"TRX_ISCOL2\" takes no arguments, 1 given"},
      {"Broken(1)", "column 1: function \"Broken\" cannot be called: an argument type is unknown"},
      {"trx_iscol2()", "column 1: unknown function \"trx_iscol2\""},
  };
  for (const auto& [text, described] : cases) {
    const CompileResult compiled = Compiled(text);
    ASSERT_FALSE(compiled.ok()) << text;
    EXPECT_EQ(compiled.error.Describe(), described);
  }
  EXPECT_EQ(seen.calls, 0);
}

// Each descriptor differs from a usable one in a single point: result type 5, no callback, one
// argument without a type list, a negative count, and finally no descriptor at all.
TEST(PluginBinding, RefusesDescriptorsItCannotCall) {
  FunctionDescriptor d = Descriptor("F", WritesNothing, 5, 0, kNoArguments);
  std::string problem;
  EXPECT_FALSE(BindPluginFunction("F", {&d, 1}, &problem));
  EXPECT_EQ(problem, "its result type is unknown");
  d = Descriptor("F", nullptr, RealValue, 0, kNoArguments);
  EXPECT_FALSE(BindPluginFunction("F", {&d, 1}, &problem));
  d = Descriptor("F", WritesNothing, RealValue, 1, nullptr);
  EXPECT_FALSE(BindPluginFunction("F", {&d, 1}, &problem));
  d = Descriptor("F", WritesNothing, RealValue, -1, kNoArguments);
  EXPECT_FALSE(BindPluginFunction("F", {&d, 1}, &problem));
  EXPECT_FALSE(BindPluginFunction("F", {nullptr, 1}, &problem));
}

}  // namespace
}  // namespace qevhost

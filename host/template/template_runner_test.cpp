/*
 * Runs small templates through TemplateRunner over a fake grid of 3 rows and 4 columns, and
 * compares the files, alerts and error texts with exact expectations. A test passes a template to
 * the fixture's Run, which builds a runner from the current settings and evaluators over the fake
 * environment; output lands in a temporary folder and alerts in a vector. Settings must therefore
 * be changed before the Run they are meant for. Files and alerts pile up over several runs in one
 * test, and the call counters of Visited are globals that a test has to reset itself.
 */
#include "host/template/template_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "host/expr/fake_expression_environment.h"
#include "testing/temporary_folder.h"

namespace qevhost {
namespace {

using qev::testing::TemporaryFolder;

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// AQUINOX_PERLEN(i): 10.5 times the period, as a project function would.
void Perlen(int32_t, int32_t, int32_t, void** arguments, int32_t, void* result) {
  // The argument arrives as an untyped pointer; reading it as int32_t is right only because
  // kPerlenTypes declares it IntegerValue. A period of 3 gives 31.5.
  const double value = 10.5 * *static_cast<int32_t*>(arguments[0]);
  std::memcpy(result, &value, sizeof value);
}
const char* const kPerlenNames[] = {"i"};
// Both descriptors below share this array and the name array, so a change to the parameter here
// changes Visited as well.
const int32_t kPerlenTypes[] = {IntegerValue};
const FunctionDescriptor kPerlen = {
    0, 0, "AQUINOX_PERLEN", Perlen, RealValue, 1, 0, kPerlenNames, kPerlenTypes, 0, "", "AQUINOX"};

// Visited(i): 1, counting its calls and keeping their arguments, to tell how
// often and where a condition is evaluated.
int visitedCalls = 0;
// Holds the arguments in call order. Neither this nor visitedCalls is part of the fixture, so
// values left by one test are still there in the next one of the same process.
std::vector<int32_t> visitedArguments;
void Visited(int32_t, int32_t, int32_t, void** arguments, int32_t, void* result) {
  ++visitedCalls;
  visitedArguments.push_back(*static_cast<int32_t*>(arguments[0]));
  const double value = 1.0;
  std::memcpy(result, &value, sizeof value);
}
const FunctionDescriptor kVisited = {
    0, 0, "Visited", Visited, RealValue, 1, 0, kPerlenNames, kPerlenTypes, 0, "", "TEST"};

// GoogleTest builds a new fixture for each test, so a test may change settings, the grid or the
// program list without affecting the others.
class TemplateRunnerTest : public testing::Test {
 protected:
  TemplateRunnerTest() {
    // The grid size is given twice, here to the environment that evaluates expressions and below
    // to the runner's settings. A test that evaluates on a larger grid has to change both.
    environment.mutableGrid().SetUniform(3, 4, 10.0, 10.0, std::nullopt);
    environment.AddLayer("NPER", Value::Integer(3));
    environment.AddFunction("AQUINOX_PERLEN", &kPerlen);
    environment.AddFunction("Visited", &kVisited);
    settings.exportFolder = folder.path();
    settings.rows = 3;
    settings.columns = 4;
    // The keys are the names a Run: line uses, the values the executables. These must exist on the
    // machine for the tests that really start them.
    settings.programs = {
        {"true", "/bin/true"}, {"false", "/bin/false"}, {"touch", "/bin/touch"}, {"cp", "/bin/cp"}};
  }

  // Makes a new runner per call, so each run sees the settings as they are now and starts without
  // variables or a list of written files from an earlier run. The folder and the alerts do carry
  // over.
  TemplateRunResult Run(std::string_view text) {
    const TemplateRunner runner(settings, EnvironmentEvaluators(environment),
                                [this](const std::string& alert) { alerts.push_back(alert); });
    return runner.Run(text);
  }
  static std::vector<std::string> Names(const TemplateRunResult& result) {
    std::vector<std::string> names;
    for (const WrittenFile& file : result.files) names.push_back(file.name);
    return names;
  }
  // Gives a plain text for success too, so a test that expects an error fails with a readable
  // comparison, and a failed ASSERT_TRUE can print the reason.
  static std::string ErrorOf(const TemplateRunResult& result) {
    return result.error ? result.error->Describe() : "<no error>";
  }

  TemporaryFolder folder;
  FakeExpressionEnvironment environment;
  TemplateSettings settings;
  std::vector<std::string> alerts;
};

// NPER is 3, so n is 6, and "{n}" + "x" becomes "6" + "x", or 6x, because variables are replaced
// inside quotes too. The semicolon in "a;b" does not split the list, {not a name} stays as it is,
// and 1/0 prints $N/A without stopping the run. The first two lines end in CR LF, which must not
// become part of the file name.
TEST_F(TemplateRunnerTest, WritesTextLinesAndVariables) {
  const TemplateRunResult fixed =
      Run("# the basic file\r\n"
          "File: model.bas\r\n"
          "Text: HEADING  with  blanks;  {not a name}  \n"
          "Text:\n"
          "  Set: n = NPER * 2\n"
          "Line: 1; 0.1; 1/3; \"a;b\"; {n}; \"{n}\" + \"x\"; 1/0\n"
          "Set: title = \"Run \" + \"one\"\n"
          "Text: {title} of {n} periods\n");
  ASSERT_TRUE(fixed.ok()) << ErrorOf(fixed);
  EXPECT_EQ(folder.Read("model.bas"),
            "HEADING  with  blanks;  {not a name}  \n"
            "\n"
            "1 0.1 0.3333333333333333 a;b 6 6x $N/A\n"
            "Run one of 6 periods\n");
  ASSERT_EQ(fixed.files.size(), 1u);
  EXPECT_EQ(fixed.files[0].path, folder / "model.bas");
}

// The loop bound is an expression, here the layer NPER with value 3. Each File: line completes the
// file before it, so the names come out in loop order; the third holds 10.5 * 3 = 31.5.
TEST_F(TemplateRunnerTest, SubstitutesLoopVariablesInExpressionsAndFileNames) {
  const TemplateRunResult result =
      Run("Loop: i from 1 to NPER\n"
          "File: period{i}.dat\n"
          "Line: {i}; AQUINOX_PERLEN({i})\n"
          "End loop\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_THAT(Names(result), ElementsAre("period1.dat", "period2.dat", "period3.dat"));
  EXPECT_EQ(folder.Read("period1.dat"), "1 10.5\n");
  EXPECT_EQ(folder.Read("period3.dat"), "3 31.5\n");
}

// The inner loop's start is read again on every outer pass: with r = 2 it begins at 2, so there is
// no "r2 c1". A loop from 3 to 1 runs zero times and is no error. After a loop its variable keeps
// the last value it ran with, 2 and 3 here, not one past the end.
TEST_F(TemplateRunnerTest, NestsLoopsAndIfs) {
  const TemplateRunResult result =
      Run("File: nest.txt\n"
          "Loop: r from 1 to 2\n"
          "  Loop: c from {r} to 3\n"
          "    If: {c} = 2\n"
          "      If: {r} = 1\n"
          "        Text: r{r} c{c} two, first row\n"
          "      Else:\n"
          "        Text: r{r} c{c} two\n"
          "      End if\n"
          "    Else:\n"
          "      Text: r{r} c{c}\n"
          "    End if\n"
          "  End loop\n"
          "End loop\n"
          "Loop: k from 3 to 1\n"
          "  Text: never\n"
          "End loop\n"
          "Text: r ends at {r}, c at {c}\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("nest.txt"),
            "r1 c1\n"
            "r1 c2 two, first row\n"
            "r1 c3\n"
            "r2 c2 two\n"
            "r2 c3\n"
            "r ends at 2, c at 3\n");
}

// Row 2, column 3 gives 100 + 20 + 3 = 123. Dividing integers gives a real, so row 1 prints 0.5,
// while a whole result such as 2 / 2 prints as 1 without a decimal point.
TEST_F(TemplateRunnerTest, GridWritesOneRowPerLine) {
  const TemplateRunResult result =
      Run("File: grid.txt\n"
          "Set: base = 100\n"
          "Grid: {base} + Row() * 10 + Column()\n"
          "Grid: Row() / 2\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("grid.txt"),
            "111 112 113 114\n"
            "121 122 123 124\n"
            "131 132 133 134\n"
            "0.5 0.5 0.5 0.5\n"
            "1 1 1 1\n"
            "1.5 1.5 1.5 1.5\n");

  settings.rows = 0;
  EXPECT_EQ(ErrorOf(Run("File: g.txt\nGrid: 1\n")), "line 2: Grid: the grid has no blocks");
  // Each line written is a step, whatever its width; refused before a block is evaluated.
  settings.rows = 200;
  settings.columns = 1;
  // File: takes one step and Grid: one plus its 200 rows, 202 in all, which is over 150.
  settings.maxSteps = 150;
  EXPECT_THAT(ErrorOf(Run("File: g.txt\nGrid: 1\n")),
              HasSubstr("line 2: the template would run more than 150 steps"));
  EXPECT_EQ(folder.Read("g.txt"), "<missing>");
}

// The bounds are first row, last row, first column, last column, all inclusive, and each is an
// expression: {last} is 3 and 1 + 2 is 3, so rows 2 to 3 and columns 2 to 3 are written. The
// semicolon inside "a;b" does not end the last part.
TEST_F(TemplateRunnerTest, SubgridWritesItsRowsAndColumnsOnly) {
  // 3 rows of 4 columns.
  const TemplateRunResult result =
      Run("File: part.txt\n"
          "Set: last = 3\n"
          "Subgrid: 2; {last}; 2; 1 + 2; Row() * 10 + Column()\n"
          "Subgrid: 1; 1; 4; 4; \"a;b\"\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("part.txt"), "22 23\n32 33\na;b\n");

  // The loop adds "; 1" as the expression, so the last entry, with three bounds, has four parts
  // where five are wanted. Unlike a Loop:, a range that runs backwards, such as rows 2 to 1, is
  // refused rather than taken as empty.
  for (const auto& [bounds, error] : std::vector<std::pair<std::string, std::string>>{
           {"0; 1; 1; 1",
            "rows 0 to 1, columns 1 to 1 are not blocks of the grid (rows 1 to 3, "
            "columns 1 to 4)"},
           {"2; 1; 1; 1", "rows 2 to 1"},
           {"1; 4; 1; 1", "rows 1 to 4"},
           {"1; 1; 3; 5", "columns 3 to 5"},
           {"1; 1.5; 1; 1", "Subgrid: bound \"1.5\" is 1.5, not a whole number"},
           {"1; 1; 1", "Subgrid: wants ROW1; ROW2; COLUMN1; COLUMN2; EXPR"}})
    EXPECT_THAT(ErrorOf(Run("File: s.txt\nSubgrid: " + bounds + "; 1\n")), HasSubstr(error))
        << bounds;
  EXPECT_EQ(folder.Read("s.txt"), "<missing>");
}

TEST_F(TemplateRunnerTest, AWideGridStillWritesOneLinePerRow) {
  // Wider than a run of blocks and than a part of a line the runner writes at once.
  settings.rows = 2;
  settings.columns = 20000;
  // The environment has to grow with the settings, since the expression is evaluated on all 40000
  // blocks.
  environment.mutableGrid().SetUniform(2, 20000, 1.0, 1.0, std::nullopt);
  const TemplateRunResult result =
      Run("File: wide.txt\nGrid: If(Column() = 4097, \"t\", Row() * 100000 + Column())\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  std::string expected;
  for (int32_t row = 1; row <= 2; ++row) {
    // Column 4097 holds the one text in a row of numbers, so the values after it must still come
    // out in their places: row 2, column 4098 is 204098.
    for (int32_t column = 1; column <= 20000; ++column) {
      if (column > 1) expected += ' ';
      expected += column == 4097 ? "t" : std::to_string(row * 100000 + column);
    }
    expected += '\n';
  }
  EXPECT_EQ(folder.Read("wide.txt"), expected);
}

// Only the first "=" of a Count: line assigns; the rest is the condition. Row() + Column() = 4
// holds at (1,3), (2,2) and (3,1), listed in row order. A condition that holds nowhere counts 0
// and writes no line. In the last Count: column 1 is $N/A, which counts as not holding, so only
// the three blocks of column 2 remain.
TEST_F(TemplateRunnerTest, CellsListTheBlocksWhereAConditionHoldsAndCountCountsThem) {
  const TemplateRunResult result =
      Run("File: list.txt\n"
          "Set: layer = 7\n"
          "Count: n = Row() + Column() = 4\n"
          "Line: {n}\n"
          "Cells: Row() + Column() = 4; {layer}; Row(); Column(); Row() / 4\n"
          "Count: none = Row() > 3\n"
          "Line: {none}\n"
          "Cells: Row() > 3; 1\n"
          "Count: na = If(Column() = 1, 1/0, Column() = 2)\n"
          "Line: {na}\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("list.txt"),
            "3\n"
            "7 1 3 0.25\n"
            "7 2 2 0.5\n"
            "7 3 1 0.75\n"
            "0\n"
            "3\n");

  EXPECT_EQ(ErrorOf(Run("File: a\nCells: 1\n")), "line 2: Cells: wants CONDITION; EXPR; ...");
  EXPECT_EQ(ErrorOf(Run("Cells: 1; 2\n")),
            "line 1: Cells: has no output file: a File: line must come first");
  EXPECT_EQ(ErrorOf(Run("Count: 1\n")), "line 1: Count: wants VAR = CONDITION");
  // A text as a condition's value is an error, unlike $N/A, and the message names the first such
  // block in row order.
  EXPECT_EQ(ErrorOf(Run("Count: n = If(Row() = 2, \"x\", 0)\n")),
            "line 1: condition \"If(Row() = 2, \"x\", 0)\" is x at row 2, column 1, not a number");
  EXPECT_EQ(ErrorOf(Run("File: a\nCells: 1; Nowhere()\n")),
            "line 2: \"Nowhere()\": column 1: unknown function \"Nowhere\"");
  settings.rows = 0;
  EXPECT_EQ(ErrorOf(Run("Count: n = 1\n")), "line 1: Count: the grid has no blocks");
  settings.rows = 200;
  // File: takes 1 step and Cells: 1 + 200, so 202 are used when Count: asks for 201 more. The
  // condition 0 writes nothing, yet the rows gone through still count.
  settings.maxSteps = 250;
  EXPECT_THAT(ErrorOf(Run("File: a\nCells: 0; 1\nCount: n = 1\n")),
              HasSubstr("line 3: the template would run more than 250 steps"));
}

// The skeleton counts a condition's blocks and then lists them, period after
// period: the same condition text is evaluated once per run.
TEST_F(TemplateRunnerTest, ACountedConditionIsNotEvaluatedAgainForItsCellsOrItsNextCount) {
  // Conditions are compared after {p} is replaced, so in the first period the text for n equals
  // the one for m and for Cells:. Later periods add one new text each. Evaluating every condition
  // afresh would make 3 * 3 * 12 = 108 calls instead of 36.
  visitedCalls = 0;
  const TemplateRunResult result =
      Run("File: wells.txt\n"
          "Loop: p from 1 to 3\n"
          "  Count: n = Visited(Row()) * (Column() = {p})\n"
          "  Count: m = Visited(Row()) * (Column() = 1)\n"
          "  Line: {n}; {m}\n"
          "  Cells: Visited(Row()) * (Column() = 1); Row(); {p}\n"
          "End loop\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("wells.txt"),
            "3 3\n1 1\n2 1\n3 1\n"
            "3 3\n1 2\n2 2\n3 2\n"
            "3 3\n1 3\n2 3\n3 3\n");
  // Three condition texts (Column() = 1, 2 and 3) of 12 blocks each.
  EXPECT_EQ(visitedCalls, 3 * 12);
}

// The skeleton's per-period conditions hold only inside their location:
// in If(OUTER, INNER, 0) INNER is evaluated only on OUTER's blocks, in block
// order, and OUTER once for every condition inside it -- unless both call
// plug-in functions, whose calls must then stay as the whole condition makes
// them.
TEST_F(TemplateRunnerTest, AConditionInsideAnotherIsEvaluatedOnlyWhereTheOuterOneHolds) {
  // Puts the same If(OUTER, INNER, 0) into a Count: and a Cells: for three periods and clears the
  // call records first, so the checks after each call see that run alone. On failure it returns
  // the error text, which then shows up in the comparison.
  const auto listing = [this](std::string_view outer, std::string_view inner) {
    const std::string condition = "If(" + std::string(outer) + ", " + std::string(inner) + ", 0)";
    visitedCalls = 0;
    visitedArguments.clear();
    const TemplateRunResult result =
        Run("File: list.txt\nLoop: p from 1 to 3\n  Count: n = " + condition +
            "\n  Line: {n}\n  Cells: " + condition + "; Row(); Column()\nEnd loop\n");
    return result.ok() ? folder.Read("list.txt") : ErrorOf(result);
  };
  // The outer part holds at five blocks, row 2 and (3,1). Of these the inner part keeps columns
  // above p and the block in row 3: for p = 1 that is (2,2), (2,3), (2,4) and (3,1), then one
  // fewer each period.
  const std::string expected =
      "4\n2 2\n2 3\n2 4\n3 1\n"
      "3\n2 3\n2 4\n3 1\n"
      "2\n2 4\n3 1\n";
  // Row 2 and the first block of row 3: a run of blocks that ends a row.
  const std::string place = "(Row() = 2) | ((Row() = 3) & (Column() = 1))";
  // Only the inner part contains {p}, so its text changes every period while the outer one stays
  // the same and can be reused.
  const std::string kept = "(Column() > {p}) | (Row() = 3)";
  EXPECT_EQ(listing("Visited(Row()) * (" + place + ")", kept), expected);
  EXPECT_EQ(visitedCalls, 12);  // the outer condition once, at every block
  EXPECT_EQ(listing(place, "Visited(Column()) * (" + kept + ")"), expected);
  // Columns 1 to 4 of row 2 and then column 1 of row 3, once per period: five calls, not twelve,
  // and none added by the Cells: that follows the Count:.
  EXPECT_THAT(visitedArguments, ElementsAre(1, 2, 3, 4, 1, 1, 2, 3, 4, 1, 1, 2, 3, 4, 1));
  EXPECT_EQ(listing("Visited(Row()) * (" + place + ")", "Visited(Column()) * (" + kept + ")"),
            expected);
  // The outer function is called at all 12 blocks and the inner one at the 5 where the outer part
  // holds, which makes 17 calls per period and 51 in all.
  EXPECT_EQ(visitedCalls, 3 * (12 + 5));  // the whole condition, once per period
  // A text in the outer part is $N/A to If, not an error.
  EXPECT_EQ(listing("If(Row() = 1, \"x\", " + place + ")", kept), expected);
}

// The integer 1 and the real 1.0 count as the same value, so b is 1. The other three become $N/A:
// c differs between columns, d is $N/A in row 3, and e is a text, which is not accepted even
// though every block shares it.
TEST_F(TemplateRunnerTest, UniformGivesTheValueEveryBlockShares) {
  const TemplateRunResult result =
      Run("File: same.txt\n"
          "Uniform: a = 2.5 + 0 * Row()\n"
          "Uniform: b = Row() * 0 + If(Column() = 4, 1, 1.0)\n"
          "Uniform: c = Column()\n"
          "Uniform: d = If(Row() = 3, 1/0, 7)\n"
          "Uniform: e = \"x\"\n"
          "Line: {a}; {b}; IsNA({c}); IsNA({d}); IsNA({e})\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("same.txt"), "2.5 1 1 1 1\n");
  EXPECT_EQ(ErrorOf(Run("Uniform: 1\n")), "line 1: Uniform: wants VAR = EXPR");
  settings.rows = 0;
  EXPECT_EQ(ErrorOf(Run("Uniform: v = 1\n")), "line 1: Uniform: the grid has no blocks");
}

// Models that keep reals in single precision convert at most 20 characters
// of a number: `Reals: single` prints the shortest form that reads back as
// the same single, wherever a real reaches a file.
TEST_F(TemplateRunnerTest, RealsSinglePrintsWhatReadsBackAsTheSameSingle) {
  // A variable keeps its full value; the setting in force when it is printed decides the digits,
  // so {leakance} changes from 0.00030000000000000003 to 3e-04. It holds for Text:, Line:, Grid:
  // and Cells: until Reals: double. 1e-50 is too small for a single and prints 0, 123456789.0
  // prints its nearest single, 123456792, while the integer 2147483647 and the text "1/3" are left
  // alone.
  const TemplateRunResult result =
      Run("File: reals.txt\n"
          "Set: leakance = 0.0001 * 3\n"
          "Set: ratio = 2 / 1010\n"
          "Text: CONSTANT {leakance} {ratio}\n"
          "Reals: single\n"
          "Text: CONSTANT {leakance} {ratio}\n"
          "Line: {leakance}; 1 / 3; 1e-50; 3.4e38; 123456789.0; 2147483647; -2.5; \"1/3\"\n"
          "Grid: If(Column() < 3, Row() / 3, 0.1 + 0.2)\n"
          "Cells: Column() = 4; Row(); Row() / 7\n"
          "Reals: double\n"
          "Line: 1 / 3\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("reals.txt"),
            "CONSTANT 0.00030000000000000003 0.0019801980198019802\n"
            "CONSTANT 3e-04 0.001980198\n"
            "3e-04 0.33333334 0 3.4e+38 123456792 2147483647 -2.5 1/3\n"
            "0.33333334 0.33333334 0.3 0.3\n"
            "0.6666667 0.6666667 0.3 0.3\n"
            "1 1 0.3 0.3\n"
            "1 0.14285715\n"
            "2 0.2857143\n"
            "3 0.42857143\n"
            "0.3333333333333333\n");
  // No word longer than 20 characters, whatever the real.
  for (const char* real : {"-1.17549435e-38", "-0.000123456789123", "-98765.4321987654321"}) {
    const TemplateRunResult one = Run(std::string("Reals: single\nFile: r.txt\nLine: ") + real);
    ASSERT_TRUE(one.ok()) << ErrorOf(one);
    // The 21 is 20 characters for the number and one for the line end.
    EXPECT_LE(folder.Read("r.txt").size(), 21u) << real << ": " << folder.Read("r.txt");
  }
  EXPECT_EQ(ErrorOf(Run("Reals: single\nFile: big.txt\nLine: 1e300\n")),
            "line 3: 1e+300 is beyond single precision, whose reals reach 3.40282347e+38");
  EXPECT_EQ(ErrorOf(Run("Reals: single\nFile: big2.txt\nGrid: -1e39 * Row()\n")),
            "line 3: -1e+39 is beyond single precision, whose reals reach 3.40282347e+38");
  EXPECT_EQ(ErrorOf(Run("Reals: single\nSet: v = 1e300\nFile: big3.txt\nText: {v}\n")),
            "line 4: 1e+300 is beyond single precision, whose reals reach 3.40282347e+38");
  EXPECT_EQ(ErrorOf(Run("Reals: half\n")), "line 1: Reals: wants single or double");
}

// Readers that take a record by columns: each value right-aligned in its
// field, and one too wide refused by name rather than run into the next.
TEST_F(TemplateRunnerTest, FieldsWriteEachValueRightAlignedInItsColumns) {
  // The first part is the width, the rest are values, and nothing separates the fields, so values
  // that fill theirs touch. A name before a colon, such as HCLOSE, labels the field for messages
  // and is not written. Exponents are printed shorter here than in Line: to save columns:
  // 1.23456e-05 has 11 characters, but 1.23456e-5 fits in 10.
  const TemplateRunResult result =
      Run("File: fixed.txt\n"
          "Fields: 10; 20; 30; 1\n"
          "Set: w = 5\n"
          "Fields: {w}; 0.001; -2; \"ab\"; 1 / 0\n"
          "Reals: single\n"
          "Fields: 10; HCLOSE: 0.0001 * 3; 1.23456e-05; 2147483647; 1e30; 1 / 3\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("fixed.txt"),
            "        20        30         1\n"
            "0.001   -2   ab $N/A\n"
            "      3e-41.23456e-52147483647      1e300.33333334\n");
  EXPECT_TRUE(alerts.empty());

  // 1 / 3 in double precision takes 18 characters. The refusal reaches the user as an alert as
  // well as the result's error, and the file is dropped instead of holding a shortened number.
  const std::string wide = ErrorOf(Run("File: wide.txt\nFields: 10; RCLOSE: 1 / 3\n"));
  EXPECT_EQ(wide,
            "line 2: Field \"RCLOSE\" refused: 0.3333333333333333 does not fit its 10 columns");
  EXPECT_THAT(
      alerts,
      ElementsAre("Field \"RCLOSE\" refused: 0.3333333333333333 does not fit its 10 columns"));
  EXPECT_EQ(folder.Read("wide.txt"), "<missing>");
  // Without a label the message uses the expression's own text as the field's name.
  EXPECT_EQ(ErrorOf(Run("File: n.txt\nFields: 3; -1000\n")),
            "line 2: Field \"-1000\" refused: -1000 does not fit its 3 columns");
  EXPECT_EQ(ErrorOf(Run("File: s.txt\nFields: 10\n")), "line 2: Fields: wants WIDTH; EXPR; ...");
  EXPECT_EQ(ErrorOf(Run("File: z.txt\nFields: 0; 1\n")),
            "line 2: field width \"0\" is 0, not 1 to 1000");
  EXPECT_EQ(ErrorOf(Run("File: h.txt\nFields: 2.5; 1\n")),
            "line 2: field width \"2.5\" is 2.5, not a whole number");
  EXPECT_EQ(ErrorOf(Run("Fields: 10; 1\n")),
            "line 1: Fields: has no output file: a File: line must come first");
}

TEST_F(TemplateRunnerTest, AlertShowsItsQuotedText) {
  const TemplateRunResult result = Run("Alert: \"Error: AQUINOX.MET file missing!\"\n");
  // An alert needs no File: line before it, and a template that writes nothing still succeeds.
  EXPECT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_TRUE(result.files.empty());
  EXPECT_THAT(alerts, ElementsAre("Error: AQUINOX.MET file missing!"));
  // What a cancelled export hands over.
  EXPECT_TRUE(Run("#\n").ok());
  EXPECT_EQ(ErrorOf(Run("Alert: not quoted\n")), "line 1: Alert: wants its text in double quotes");
}

TEST_F(TemplateRunnerTest, StopsAtTheFirstErrorKeepingFinishedFiles) {
  folder.Write("second.txt", "older\n");
  const TemplateRunResult result =
      Run("File: first.txt\n"
          "Text: one\n"
          "File: second.txt\n"
          "Text: two\n"
          "Line: 1 +\n"
          "Text: never\n"
          "File: third.txt\n");
  // The column is counted within the expression: "1 +" has three characters, so its end is column
  // 4.
  EXPECT_EQ(ErrorOf(result), "line 5: \"1 +\": column 4: unexpected end of expression");
  EXPECT_THAT(Names(result), ElementsAre("first.txt"));
  EXPECT_EQ(folder.Read("first.txt"), "one\n");
  EXPECT_EQ(folder.Read("second.txt"), "older\n");  // the file in progress is dropped
  EXPECT_EQ(folder.Read("third.txt"), "<missing>");
}

TEST_F(TemplateRunnerTest, ErrorsNameTheLineAndWhatIsWrong) {
  // Each entry is a whole template and its exact error. All run in one folder, where "a" already
  // exists by the time later entries name it; only a second File: for the same path within one run
  // is refused, and "./a" counts as the same path. Here 1/0 as an If: condition is an error,
  // though a Count: takes $N/A as not holding.
  const struct {
    const char* text;
    const char* described;
  } cases[] = {
      {"Text: {kept}\n", "line 1: unknown variable \"kept\""},
      {"Text: x\n", "line 1: Text: has no output file: a File: line must come first"},
      {"File: a\nLine:\n", "line 2: Line: wants at least one expression"},
      {"File: a\nLine: 1;;2\n", "line 2: empty expression"},
      {"File: a\nLine: Nowhere()\n",
       "line 2: \"Nowhere()\": column 1: unknown function "
       "\"Nowhere\""},
      {"Set: x 1\n", "line 1: Set: wants VAR = EXPR"},
      {"Set: 2x = 1\n",
       "line 1: \"2x\" is no variable name (letters, digits and \"_\", not starting with a "
       "digit)"},
      {"Loop: i 1 to 2\nEnd loop\n", "line 1: Loop: wants VAR from EXPR to EXPR"},
      {"Loop: i from 1\nEnd loop\n", "line 1: Loop: wants VAR from EXPR to EXPR"},
      {"Loop: i from 1.5 to 2\nEnd loop\n",
       "line 1: loop bound \"1.5\" is 1.5, not a whole number"},
      {"Loop: i from 1 to \"x\"\nEnd loop\n",
       "line 1: loop bound \"\"x\"\" is x, not a whole number"},
      {"If: \"yes\"\nEnd if\n", "line 1: condition \"\"yes\"\" is yes, not a number"},
      {"If: 1/0\nEnd if\n", "line 1: condition \"1/0\" is $N/A, not a number"},
      {"File: a\nFile: a\n", "line 2: \"a\" was already written by line 1"},
      {"File: a\nFile: ./a\n", "line 2: \"./a\" was already written by line 1"},
      {"File: no-such-folder/a\n",
       "line 1: cannot create \"no-such-folder/a\": No such file or directory"},
      {"Run:\n", "line 1: Run: wants a program name"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(Run(c.text)), c.described) << c.text;
  }
  // The export folder must already exist; the runner reports a missing one and does not create it.
  settings.exportFolder = folder / "missing";
  EXPECT_EQ(ErrorOf(Run("File: a\n")), "line 1: the export folder \"" +
                                           (folder / "missing").string() +
                                           "\" is not an existing folder");
}

TEST_F(TemplateRunnerTest, LowerLimitsFromTheSettingsBoundLoopsAndSteps) {
  settings.maxLoopIterations = 10;
  EXPECT_TRUE(Run("Loop: i from 1 to 10\nEnd loop\n").ok());
  EXPECT_EQ(ErrorOf(Run("Loop: i from 1 to 11\nEnd loop\n")),
            "line 1: a loop from 1 to 11 would run 11 times; at most 10 are allowed");
  // Each loop stays within 10 passes, but together they run the inner one up to 10 times, far more
  // than 25 steps.
  settings.maxSteps = 25;
  // Nested loops within their own limit still meet the step limit.
  EXPECT_THAT(ErrorOf(Run("Loop: i from 1 to 10\nLoop: j from 1 to 10\nEnd loop\nEnd loop\n")),
              HasSubstr("the template would run more than 25 steps"));
  settings.rows = 12;  // File: 1, Grid: 1 + 12, Grid: 1 + 12
  EXPECT_THAT(ErrorOf(Run("File: g.txt\nGrid: 1\nGrid: 1\n")),
              HasSubstr("line 3: the template would run more than 25 steps"));
}

TEST_F(TemplateRunnerTest, BoundsLoopsAndGrowingVariables) {
  EXPECT_EQ(ErrorOf(Run("File: a\nLoop: i from 1 to 2000000000\nText: x\nEnd loop\n")),
            "line 2: a loop from 1 to 2000000000 would run 2000000000 times; at most 1000000 "
            "are allowed");
  EXPECT_EQ(folder.Read("a"), "<missing>");
  // From -1000000 to -1 is exactly 1000000 passes, the highest number allowed, so both ends are
  // counted.
  EXPECT_TRUE(Run("Loop: i from -1000000 to -1\nEnd loop\n").ok());
  // The text doubles on each pass, from 2 characters to 4, 8 and so on, and would pass 1048576
  // after about twenty of the 100 passes. The loop limit alone would not stop this.
  EXPECT_EQ(ErrorOf(Run("Set: s = \"ab\"\n"
                        "Loop: i from 1 to 100\n"
                        "Set: s = \"{s}{s}\"\n"
                        "End loop\n")),
            "line 3: the line grows past 1048576 characters with its variables");
  // This is 2097152 characters, twice the limit above, and is still written: the limit applies to
  // lines that grow through their variables, not to long text in the template.
  const std::string longText(2 << 20, 'x');
  EXPECT_TRUE(Run("File: long.txt\nText: " + longText + "\n").ok());
  EXPECT_EQ(folder.Read("long.txt"), longText + "\n");
}

TEST_F(TemplateRunnerTest, RefusesFileNamesOutsideTheFolderWithAnAlert) {
  TemporaryFolder outside;
  // The link lies inside the export folder but points out of it, so "out/x" is relative, has no
  // ".." part and must still be refused by where it leads.
  fs::create_directory_symlink(outside.path(), folder / "out");
  const struct {
    std::string name;
    const char* why;
  } cases[] = {
      {(outside / "abs.txt").string(), "it is an absolute path"},
      {"../x", "it holds a \"..\" part"},
      {"a/../../x", "it holds a \"..\" part"},
      {"out/x", "it leaves the export folder"},
  };
  for (const auto& c : cases) {
    // Run appends to alerts, so without this the second case would also find the first case's
    // refusal.
    alerts.clear();
    const TemplateRunResult result = Run("File: ok.txt\nText: a\nFile: " + c.name + "\nText: b\n");
    const std::string refusal = "Output file \"" + c.name + "\" refused: " + c.why;
    EXPECT_EQ(ErrorOf(result), "line 3: " + refusal);
    EXPECT_THAT(alerts, ElementsAre(refusal));
    EXPECT_THAT(Names(result), ElementsAre("ok.txt"));
    fs::remove(folder / "ok.txt");
  }
  // Checks that the refusals came before anything was created, both through the absolute path and
  // through the link.
  EXPECT_TRUE(fs::is_empty(outside.path()));
}

TEST_F(TemplateRunnerTest, RunStartsOnlyAllowedProgramsWhenModelsMayRun) {
  const char* const kTemplate =
      "File: input.txt\n"
      "Text: model input\n"
      "Run: cp input.txt \"copy of input.txt\"\n"
      "Run: true\n"
      "Run: false\n"
      "Text: after\n";
  // Without --run-models nothing starts, and the user is told.
  TemplateRunResult result = Run(kTemplate);
  // A Run: line completes the current file even when the program is not started, so the Text:
  // after it has no file to go to. The three programs that were not started are no errors
  // themselves: the run went past them and recorded each one.
  EXPECT_EQ(ErrorOf(result), "line 6: Text: has no output file: a File: line must come first");
  ASSERT_EQ(result.programs.size(), 3u);
  EXPECT_FALSE(result.programs[0].outcome.started);
  EXPECT_EQ(folder.Read("copy of input.txt"), "<missing>");
  EXPECT_EQ(alerts.size(), 3u);
  EXPECT_EQ(alerts[0],
            "Program \"cp\" was not started: models run only when the host is started with "
            "--run-models");

  settings.runModels = true;
  alerts.clear();
  // Cuts off the last line, whose Text: fails by design, so that this run can succeed.
  result = Run(std::string(kTemplate, std::strlen(kTemplate) - std::strlen("Text: after\n")));
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_TRUE(alerts.empty());
  ASSERT_EQ(result.programs.size(), 3u);
  EXPECT_EQ(result.programs[0].program, "cp");
  // Quotes keep a name with blanks together as one argument, and the quotes themselves are not
  // passed on.
  EXPECT_THAT(result.programs[0].arguments, ElementsAre("input.txt", "copy of input.txt"));
  // The file was complete when the program ran, in the export folder.
  EXPECT_EQ(folder.Read("copy of input.txt"), "model input\n");
  EXPECT_EQ(result.programs[1].outcome.Describe(), "exit status 0");
  // A program that starts and ends with a nonzero status does not stop the template; its outcome
  // is only recorded. A name that is not listed, or an executable that cannot be started, does
  // stop it, as the checks below show.
  EXPECT_EQ(result.programs[2].outcome.Describe(), "exit status 1");

  EXPECT_EQ(ErrorOf(Run("Run: rm -rf x\nRun: true\n")),
            "line 1: program \"rm\" is not in the host's list of programs");
  settings.programs["gone"] = folder / "gone";
  EXPECT_EQ(ErrorOf(Run("Run: gone\n")),
            "line 1: cannot run \"gone\": cannot start it: No such file or directory");
}

// An escape {%XX} is its byte, taken literally wherever the line is read.
TEST_F(TemplateRunnerTest, EscapesAreTheirBytesTakenLiterally) {
  settings.runModels = true;
  settings.programs["echo"] = "/bin/echo";
  // Bytes from an escape are not read again: {%7B}transport{%7D} gives {transport}, not the
  // variable's value 1, and {%7b}%41} gives {%41}, not A. Hex digits may be in either case; {%4}
  // and {%zz} are no escapes and stay. The escaped blank at the end of the file name is kept, and
  // in Run: escaped quotes and blanks neither group nor split arguments.
  const TemplateRunResult result =
      Run("Set: transport = 1\n"
          "File: {%7B}transport{%7D}{%20}\n"
          "Text: {%7B}transport{%7D} {transport} {%7b}%41} {%4} {%zz}\n"
          "Alert: \"say {%22}hi{%22}\"\n"
          "Run: echo \"a{%22} {%22}--b\" c{%20}d {%22}\n");
  ASSERT_TRUE(result.ok()) << ErrorOf(result);
  EXPECT_EQ(folder.Read("{transport} "), "{transport} 1 {%41} {%4} {%zz}\n");
  EXPECT_THAT(alerts, ElementsAre("say \"hi\""));
  ASSERT_EQ(result.programs.size(), 1u);
  EXPECT_THAT(result.programs[0].arguments, ElementsAre("a\" \"--b", "c d", "\""));
  // Escaped quotes are text, so they cannot serve as the quotes that Alert: requires around its
  // argument.
  EXPECT_EQ(ErrorOf(Run("Alert: {%22}x{%22}\n")), "line 1: Alert: wants its text in double quotes");
}

TEST_F(TemplateRunnerTest, EvaluatorFailuresAndThrowsBecomeErrors) {
  // Only evaluate is set, so the templates here must keep to directives that need no other
  // evaluator.
  TemplateEvaluators evaluators;
  evaluators.evaluate = [](std::string_view text) -> qev::Result<Value> {
    if (text == "boom") throw std::runtime_error("evaluator broke");
    return qev::Refused("no value here");
  };
  // No alert function is given, which is accepted as long as the templates below raise no alert.
  const TemplateRunner runner(settings, evaluators, nullptr);
  // A refusal is reported with the expression's text in front, while a thrown exception becomes an
  // internal failure with its message. Both name the template line, and in both cases the file in
  // progress is dropped.
  EXPECT_EQ(runner.Run("File: a\nLine: x\n").error->Describe(), "line 2: \"x\": no value here");
  EXPECT_EQ(runner.Run("File: a\nLine: boom\n").error->Describe(),
            "line 2: stopped by an internal failure: evaluator broke");
  EXPECT_EQ(folder.Read("a"), "<missing>");
}

}  // namespace
}  // namespace qevhost

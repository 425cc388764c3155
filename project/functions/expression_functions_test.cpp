/*
 * Drives the expression functions as a host would: registers them into a local list, finds a
 * descriptor by name and calls its callback with raw argument pointers, a host number and a result
 * slot. Record functions read a ProjectRecord that the fixture plants in the fake host. Zone
 * functions share one list for the whole process, so their fixture ends it before and after each
 * test. Result slots start with an unlikely value, which tells a written zero from no write at
 * all. The expected table is spelled out separately from the registered one, so a change to either
 * shows up.
 */
#include "project/functions/expression_functions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/module_path.h"
#include "project/functions/directory_function.h"
#include "project/functions/fake_host_services.h"
#include "contract/project_record.h"

namespace qev {
namespace {

constexpr int32_t kHost = 7;
// Equal to kHost + 1, which one record test does fill. The fixture clears the fake's projects
// after each test, so this host has no record elsewhere.
constexpr int32_t kHostWithoutRecord = 8;

// One argument as the host hands it: a 32-bit integer or a double.
struct Argument {
  // Implicit, like the next one, so that the literal in a braced list picks the type: {1} passes
  // an integer and {5.0} a double. The literal must fit what the called function reads.
  Argument(int32_t value) : real(false), integer(value) {}
  Argument(double value) : real(true), number(value) {}
  // Points into this object, which therefore has to stay alive and in place until the callback
  // returns.
  void* address() { return real ? static_cast<void*>(&number) : static_cast<void*>(&integer); }
  bool real;
  int32_t integer = 0;
  double number = 0.0;
};

// A fresh registration with its own count and slots. The slots point at the library's static
// entries, so two objects of this class see the same records.
class Registered {
 public:
  Registered() {
    // The list writes through these pointers and may go once the constructor is done; the outcome
    // stays in the members.
    RegistrationList list(&count_, slots_, 32);
    AppendExpressionFunctions(list);
  }

  int32_t count() const { return count_; }
  RegistrationEntry& entry(int i) const { return *slots_[i]; }
  const FunctionDescriptor& descriptor(int i) const {
    return *static_cast<const FunctionDescriptor*>(slots_[i]->descriptor);
  }
  const FunctionDescriptor& Named(const std::string& name) const {
    for (int i = 0; i < count_; ++i)
      if (name == descriptor(i).name) return descriptor(i);
    // A reference has to be returned and there is nothing to refer to, so the test run stops after
    // reporting the name.
    ADD_FAILURE() << "no function " << name;
    std::abort();
  }

  // Calls `name` with a result slot holding `slot`, and returns the slot.
  template <typename Slot>
  Slot Call(const std::string& name, Slot slot, std::vector<Argument> arguments = {},
            int32_t host = kHost) const {
    std::vector<void*> pointers;
    // Addresses are taken only after the vector is complete, since growing it would move the
    // arguments.
    for (Argument& a : arguments) pointers.push_back(a.address());
    // The argument count comes from the pointers, so an empty list is a call that gives no
    // arguments.
    Named(name).callback(0, 0, static_cast<int32_t>(pointers.size()), pointers.data(), host, &slot);
    return slot;
  }
  // The slot starts at -12345, so a result of 0 proves that the function wrote it.
  int32_t Integer(const std::string& name, std::vector<Argument> arguments = {},
                  int32_t host = kHost) const {
    return Call<int32_t>(name, -12345, std::move(arguments), host);
  }
  // As Integer, but with a slot as wide as a double; use it for functions declared with RealValue.
  double Real(const std::string& name, std::vector<Argument> arguments = {},
              int32_t host = kHost) const {
    return Call<double>(name, -12345.5, std::move(arguments), host);
  }

 private:
  // Starts at an impossible count, so that finding 30 also shows that the list sets its starting
  // count itself.
  int32_t count_ = -1;
  RegistrationEntry* slots_[32] = {};
};

// The functions, their order and their declared signatures as the host
// must see them.
struct Expected {
  // Compared by text, while the registered entry and descriptor must share one pointer.
  const char* name;
  ValueType result;
  std::vector<const char*> argumentNames;
  std::vector<int32_t> argumentTypes;  // with the further arguments' type
  int16_t extraArguments;
};

// Built once on the first call, so the returned reference stays valid. Rows stand in registration
// order, and the vectors carry no terminators; the test looks for those in the descriptors.
const std::vector<Expected>& ExpectedTable() {
  const std::vector<const char*> number = {"Number"};
  const std::vector<int32_t> integer = {IntegerValue};
  const std::vector<int32_t> real = {RealValue};
  static const std::vector<Expected> table = {
      {"AQUINOX_GetDirectory", TextValue, {}, {}, 0},
      {"AQUINOX_NPER", IntegerValue, {}, {}, 0},
      {"AQUINOX_PERLEN", RealValue, number, integer, 0},
      {"AQUINOX_NSTP", IntegerValue, number, integer, 0},
      {"AQUINOX_TSMULT", RealValue, number, integer, 0},
      {"AQUINOX_NLAY", IntegerValue, {}, {}, 0},
      {"AQUINOX_TRPY", RealValue, number, integer, 0},
      {"AQUINOX_SIMUL", IntegerValue, number, integer, 0},
      {"AQUINOX_AVEMETHOD", IntegerValue, number, integer, 0},
      {"AQUINOX_LAYCON", IntegerValue, number, integer, 0},
      {"AQUINOX_NDIV", IntegerValue, number, integer, 0},
      {"TRX_ISROW1", IntegerValue, {}, {}, 0},
      {"TRX_ISROW2", IntegerValue, {}, {}, 0},
      {"TRX_ISCOL1", IntegerValue, {}, {}, 0},
      {"TRX_ISCOL2", IntegerValue, {}, {}, 0},
      {"AQUINOX_TRX_ALONG", RealValue, number, integer, 0},
      {"AQUINOX_TRX_ATRANH", RealValue, number, integer, 0},
      {"AQUINOX_TRX_ATRANV", RealValue, number, integer, 0},
      {"AQUINOX_TRX_RF", RealValue, number, integer, 0},
      {"AQUINOX_TRX_CINFL", RealValue, number, integer, 0},
      {"AQUINOX_TRX_PNEWL", RealValue, number, integer, 0},
      {"AQUINOX_TRX_PNEWR", RealValue, number, integer, 0},
      {"AQUINOX_TRX_PNEWC", RealValue, number, integer, 0},
      {"AQUINOX_TRX_StartZones", IntegerValue, {}, {}, 0},
      {"AQUINOX_TRX_EndZones", IntegerValue, {}, {}, 0},
      {"AQUINOX_TRX_NZONES", IntegerValue, {}, {}, 0},
      {"AQUINOX_TRX_AddZone", IntegerValue, number, real, 0},
      {"AQUINOX_TRX_GetZoneIndex", IntegerValue, number, real, 0},
      {"AQUINOX_TRX_NthZone", RealValue, number, integer, 0},
      {"AQUINOX_EffectiveK",
       RealValue,
       {"WellTop", "WellBot", "Top", "Bot", "K"},
       {RealValue, RealValue, RealValue, RealValue, RealValue, RealValue},
       -1},
  };
  return table;
}

TEST(ExpressionFunctions, RegisterThirtyDescriptorsExactlyAsTabled) {
  const Registered functions;
  const auto& expected = ExpectedTable();
  // Asserted, as is the table size, because the loop below indexes both tables with the same
  // number.
  ASSERT_EQ(functions.count(), kExpressionFunctionCount);
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kExpressionFunctionCount));
  for (int i = 0; i < functions.count(); ++i) {
    const Expected& want = expected[i];
    SCOPED_TRACE(want.name);
    const RegistrationEntry& e = functions.entry(i);
    EXPECT_EQ(e.reserved1, 0);
    EXPECT_EQ(e.reserved2, 0);
    EXPECT_EQ(e.reserved3, 0);
    EXPECT_STREQ(e.name, want.name);
    EXPECT_EQ(e.kind, FunctionKind);
    const FunctionDescriptor& f = functions.descriptor(i);
    EXPECT_EQ(f.version, 2);
    EXPECT_EQ(f.flags, 9);
    // Compares pointers, not text: the entry must carry the descriptor's own name.
    EXPECT_EQ(f.name, e.name);
    EXPECT_NE(f.callback, nullptr);
    EXPECT_EQ(f.resultType, want.result);
    // Asserted because this count bounds the reads of the names and types below.
    ASSERT_EQ(f.argumentCount, static_cast<int16_t>(want.argumentNames.size()));
    EXPECT_EQ(f.extraArguments, want.extraArguments);
    for (int a = 0; a < f.argumentCount; ++a)
      EXPECT_STREQ(f.argumentNames[a], want.argumentNames[a]);
    // Reads the slot after the last name, which must hold the terminator; for a function without
    // arguments that is element 0.
    EXPECT_EQ(f.argumentNames[f.argumentCount], nullptr);
    const std::size_t types = want.argumentTypes.size();
    // An open argument list has one extra type: AQUINOX_EffectiveK has 5 names and 6 types, so its
    // terminating 0 is at index 6.
    ASSERT_EQ(types, f.argumentCount + (f.extraArguments == -1 ? 1u : 0u));
    for (std::size_t a = 0; a < types; ++a) EXPECT_EQ(f.argumentTypes[a], want.argumentTypes[a]);
    EXPECT_EQ(f.argumentTypes[types], 0);
    EXPECT_EQ(f.reserved, 0);
    EXPECT_EQ(f.note, nullptr);
    EXPECT_STREQ(f.projectType, "AQUINOX");
  }
}

TEST(ExpressionFunctions, AppendAfterEarlierEntriesAndRebuildTheSameRecords) {
  int32_t count = 0;
  RegistrationEntry* slots[32] = {};
  RegistrationEntry first{}, second{};
  RegistrationList list(&count, slots, 32);
  // Two foreign entries go first, so the thirty functions must land in slots 2 to 31 and fill the
  // array exactly.
  list.Append(&first);
  list.Append(&second);
  AppendExpressionFunctions(list);
  EXPECT_EQ(count, 32);
  EXPECT_STREQ(slots[2]->name, "AQUINOX_GetDirectory");
  EXPECT_STREQ(slots[31]->name, "AQUINOX_EffectiveK");

  const Registered again;
  EXPECT_EQ(again.count(), 30);
  // Compares addresses: a second registration hands out the same static entries, so pointers held
  // by the first list stay good.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(&again.entry(i), slots[i + 2]);
}

// Gives the host kHost a record for the length of one test. The fake keeps only the address, so
// the record is built before the constructor body sets it and is still alive when the destructor
// body clears it.
class RecordFunctions : public ::testing::Test {
 protected:
  RecordFunctions() { fake::SetProjectData(kHost, &record); }
  ~RecordFunctions() override { fake::ClearProjectData(); }

  ProjectRecord record{BuiltInDefaultsOnly{}};
  const Registered functions;
};

TEST_F(RecordFunctions, NewProjectValuesIncludeTheSubgridDefaults) {
  EXPECT_EQ(functions.Integer("AQUINOX_NPER"), 1);
  EXPECT_EQ(functions.Integer("AQUINOX_NLAY"), 3);
  EXPECT_EQ(functions.Real("AQUINOX_PERLEN", {1}), 1.0);
  EXPECT_EQ(functions.Integer("AQUINOX_NSTP", {1}), 1);
  EXPECT_EQ(functions.Real("AQUINOX_TSMULT", {1}), 1.0);
  EXPECT_EQ(functions.Integer("AQUINOX_SIMUL", {2}), 0);
  EXPECT_EQ(functions.Real("AQUINOX_TRX_RF", {3}), 1.0);
  // -1 means "the last row/column"; the functions hand the stored -1 on.
  EXPECT_EQ(functions.Integer("TRX_ISROW1"), 1);
  EXPECT_EQ(functions.Integer("TRX_ISROW2"), -1);
  EXPECT_EQ(functions.Integer("TRX_ISCOL1"), 1);
  EXPECT_EQ(functions.Integer("TRX_ISCOL2"), -1);
}

TEST_F(RecordFunctions, ReadTheRecordAfreshOnEveryCall) {
  record.NPER = 4;
  record.TRX_ISCOL2 = 17;
  EXPECT_EQ(functions.Integer("AQUINOX_NPER"), 4);
  EXPECT_EQ(functions.Integer("TRX_ISCOL2"), 17);
  // A value remembered from the first call would still read 4 here.
  record.NPER = 5;
  EXPECT_EQ(functions.Integer("AQUINOX_NPER"), 5);

  ProjectRecord other{BuiltInDefaultsOnly{}};
  other.NPER = 9;
  fake::SetProjectData(kHost + 1, &other);
  EXPECT_EQ(functions.Integer("AQUINOX_NPER", {}, kHost + 1), 9);
  // Asked again after the other host, to show that the record found for one host is not carried
  // over to another.
  EXPECT_EQ(functions.Integer("AQUINOX_NPER"), 5);
}

// Every table function reads its own field of entry Number - 1.
TEST_F(RecordFunctions, TableFunctionsReadTheirFieldOfEntryNumber) {
  // Number 42 must reach index 41. Each field gets a different value, so a function wired to a
  // neighbouring field fails.
  const int32_t n = 42;
  StressPeriod& period = record.StressPeriods[n - 1];
  // In member order: PERLEN, NSTP, TSMULT.
  period = {2.5, 6, 1.25};
  GeologicUnit& unit = record.GeologicUnits[n - 1];
  unit.TRPY = 0.75;
  unit.SIMUL = 11;
  unit.AVEMETHOD = 12;
  unit.LAYCON = 13;
  unit.NDIV = 14;
  record.TransportUnits[n - 1] = {3.5, 4.5, 5.5, 6.5, 7.5};
  // In member order: left, right, column as in PNEWL, PNEWR, PNEWC. The fractions used in this
  // test are exact in binary, so plain equality works.
  record.ParticlePositions[n - 1] = {0.125, 0.25, 0.375};

  const struct {
    const char* name;
    double value;
  } reals[] = {
      {"AQUINOX_PERLEN", 2.5},     {"AQUINOX_TSMULT", 1.25},     {"AQUINOX_TRPY", 0.75},
      {"AQUINOX_TRX_ALONG", 3.5},  {"AQUINOX_TRX_ATRANH", 4.5},  {"AQUINOX_TRX_ATRANV", 5.5},
      {"AQUINOX_TRX_RF", 6.5},     {"AQUINOX_TRX_CINFL", 7.5},   {"AQUINOX_TRX_PNEWL", 0.125},
      {"AQUINOX_TRX_PNEWR", 0.25}, {"AQUINOX_TRX_PNEWC", 0.375},
  };
  for (const auto& c : reals) EXPECT_EQ(functions.Real(c.name, {n}), c.value) << c.name;
  const struct {
    const char* name;
    int32_t value;
  } integers[] = {
      {"AQUINOX_NSTP", 6},    {"AQUINOX_SIMUL", 11}, {"AQUINOX_AVEMETHOD", 12},
      {"AQUINOX_LAYCON", 13}, {"AQUINOX_NDIV", 14},
  };
  for (const auto& c : integers) EXPECT_EQ(functions.Integer(c.name, {n}), c.value) << c.name;
}

TEST_F(RecordFunctions, IndicesOutsideTheTableGiveZeroAndEntriesPastTheCountAreRead) {
  // Index 99 is Number 100, the highest one accepted. NPER stays 1, so reading it shows that the
  // table size sets the limit and not the count.
  record.StressPeriods[99].PERLEN = 8.0;
  record.StressPeriods[99].NSTP = 8;
  record.StressPeriods[0].PERLEN = 3.0;
  ASSERT_EQ(record.NPER, 1);
  EXPECT_EQ(functions.Real("AQUINOX_PERLEN", {100}), 8.0);
  EXPECT_EQ(functions.Integer("AQUINOX_NSTP", {100}), 8);
  EXPECT_EQ(functions.Real("AQUINOX_PERLEN", {50}), 0.0);  // zeroed, never set

  // 0 and 101 are the nearest numbers outside 1..100. INT32_MIN would overflow if 1 were
  // subtracted before the range check.
  for (int32_t n : {0, -1, 101, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(functions.Real("AQUINOX_PERLEN", {n}), 0.0);
    EXPECT_EQ(functions.Integer("AQUINOX_NSTP", {n}), 0);
    EXPECT_EQ(functions.Integer("AQUINOX_NDIV", {n}), 0);
    EXPECT_EQ(functions.Real("AQUINOX_TRX_PNEWC", {n}), 0.0);
  }
  // A call that gives no Number reads none.
  EXPECT_EQ(functions.Real("AQUINOX_PERLEN"), 0.0);
  EXPECT_EQ(functions.Call<double>("AQUINOX_PERLEN", -1.0, {std::vector<Argument>{}}), 0.0);
}

TEST_F(RecordFunctions, NoRecordForTheProjectGivesZero) {
  for (const Expected& f : ExpectedTable()) {
    const std::string name = f.name;
    // Leaves out the functions that do not read the record; "ZONES" is needed for
    // AQUINOX_TRX_NZONES, which "Zone" does not match.
    if (name.find("Zone") != std::string::npos || name.find("ZONES") != std::string::npos ||
        name == "AQUINOX_GetDirectory" || name == "AQUINOX_EffectiveK")
      continue;
    SCOPED_TRACE(name);
    // The declared result type picks the slot width. All get a Number of 1, which the functions
    // without arguments ignore.
    if (f.result == IntegerValue)
      EXPECT_EQ(functions.Integer(name, {1}, kHostWithoutRecord), 0);
    else
      EXPECT_EQ(functions.Real(name, {1}, kHostWithoutRecord), 0.0);
  }
}

// The zone list outlives a test, so it is ended on both sides: no test inherits zones, and none
// leaves any behind. The member functions is ready by the time the constructor body calls through
// it.
class ZoneFunctions : public ::testing::Test {
 protected:
  ZoneFunctions() { Leave("AQUINOX_TRX_EndZones"); }
  ~ZoneFunctions() override { Leave("AQUINOX_TRX_EndZones"); }

  // Runs a function that must write no result.
  void Leave(const std::string& name, std::vector<Argument> arguments = {}) {
    // The slot must come back unchanged, which a function that wrote 0 or a count would fail.
    EXPECT_EQ(functions.Call<int32_t>(name, 31337, std::move(arguments)), 31337) << name;
  }

  const Registered functions;
};

TEST_F(ZoneFunctions, NumberDistinctValuesAcrossCalls) {
  Leave("AQUINOX_TRX_StartZones");
  Leave("AQUINOX_TRX_AddZone", {5.0});
  Leave("AQUINOX_TRX_AddZone", {2.0});
  // A repeated value takes no new number, so the count stays at 2 and 2.0 keeps position 2.
  Leave("AQUINOX_TRX_AddZone", {5.0});
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_NZONES"), 2);
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_GetZoneIndex", {2.0}), 2);
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_GetZoneIndex", {7.0}), 0);
  EXPECT_EQ(functions.Real("AQUINOX_TRX_NthZone", {1}), 5.0);

  // As doubles this sum is slightly more than 0.3, so it becomes zone 3 and 0.3 becomes zone 4.
  const double sum = 0.1 + 0.2;
  Leave("AQUINOX_TRX_AddZone", {sum});
  Leave("AQUINOX_TRX_AddZone", {0.3});
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_NZONES"), 4);
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_GetZoneIndex", {0.3}), 4);

  Leave("AQUINOX_TRX_EndZones");
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_NZONES"), 0);
}

TEST_F(ZoneFunctions, CallsOutsideAStartedListOrItsCountGiveZero) {
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_NZONES"), 0);
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_GetZoneIndex", {1.0}), 0);
  EXPECT_EQ(functions.Real("AQUINOX_TRX_NthZone", {1}), 0.0);

  Leave("AQUINOX_TRX_AddZone", {1.5});  // starts a list
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_NZONES"), 1);
  // With one zone in the list, 0 and 2 are the nearest numbers outside it.
  for (int32_t n : {0, -3, 2, 10, INT32_MAX})
    EXPECT_EQ(functions.Real("AQUINOX_TRX_NthZone", {n}), 0.0) << n;

  // Calls that give no Number read none and change nothing.
  Leave("AQUINOX_TRX_AddZone");
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_GetZoneIndex"), 0);
  EXPECT_EQ(functions.Real("AQUINOX_TRX_NthZone"), 0.0);
  EXPECT_EQ(functions.Integer("AQUINOX_TRX_NZONES"), 1);
}

TEST(EffectiveKFunction, SumsOverAnyNumberOfTriples) {
  const Registered functions;
  EXPECT_EQ(functions.Real("AQUINOX_EffectiveK", {10.0, 0.0, 20.0, 5.0, 2.0, 5.0, -5.0, 3.0}),
            25.0);
  // Layer i reaches from 100 - i down to 99 - i, so it is 1 thick and lies inside the screen, with
  // K = 1 + i. The sum is 1 + 2 + ... + 100 = 5050, from 302 arguments.
  std::vector<Argument> many = {100.0, 0.0};
  for (int layer = 0; layer < 100; ++layer) {
    many.emplace_back(100.0 - layer);
    many.emplace_back(99.0 - layer);
    many.emplace_back(1.0 + layer);
  }
  EXPECT_EQ(functions.Real("AQUINOX_EffectiveK", many), 5050.0);
  EXPECT_EQ(functions.Real("AQUINOX_EffectiveK", {10.0}), 0.0);
}

TEST(GetDirectoryFunction, HandsTheHostACopyOfThisModulesDirectory) {
  const Registered functions;
  // Its address serves to look up this executable, into which the function under test is linked
  // too, so both find the same directory.
  static const char inThisModule = 0;
  const std::string expected = DirectoryPart(ModuleFileName(&inThisModule));
  ASSERT_FALSE(expected.empty());

  char* text = functions.Call<char*>("AQUINOX_GetDirectory", nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text), expected);
  EXPECT_EQ(text[std::strlen(text) - 1], '/');
  // One byte more than the text, for the terminating null.
  EXPECT_EQ(fake::LastAllocationBytes(), static_cast<int32_t>(expected.size() + 1));
  // The caller owns the copy. The fake allocates with malloc, hence free.
  std::free(text);

  fake::RefuseAllocations(true);
  // A non-null start value, so that a null result must have been written by the function.
  char junk = 'x';
  EXPECT_EQ(functions.Call<char*>("AQUINOX_GetDirectory", &junk), nullptr);
  // The refusal is global to the process and would otherwise reach later tests.
  fake::RefuseAllocations(false);
}

TEST(GetDirectoryFunction, KeepsAModulePathOfAnyLength) {
  std::string directory = "/";
  while (directory.size() < 1000) directory += "a-rather-long-directory-name/";
  // Called directly with a made-up path, because a test cannot choose where its own module lies.
  // The directory ends in a slash, so cutting off the file name must give it back whole.
  char* text = HostDirectoryOf(kHost, directory + "aquinox.so");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text), directory);
  std::free(text);
}

}  // namespace
}  // namespace qev

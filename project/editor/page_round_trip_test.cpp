// Every field every page keeps goes from the record to the page and back to
// the same field: a record whose every stored field holds a value of its own
// is loaded into all the pages and stored from them into a record of
// defaults, and the two must agree field by field. A store that writes one
// field's value into another (MXUP from MXLOW, say) shows at once, however
// alike the two fields' defaults are.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "project/editor/bas_page.h"
#include "project/editor/de4_page.h"
#include "project/editor/fil_page.h"
#include "project/editor/layers_page.h"
#include "project/editor/oc_page.h"
#include "project/editor/packages_page.h"
#include "project/editor/page_test_support.h"
#include "project/editor/pcg_page.h"
#include "project/editor/project_page.h"
#include "project/editor/sip_page.h"
#include "project/editor/sor_page.h"
#include "project/editor/stress_periods_page.h"
#include "project/editor/traxo_output_page.h"
#include "project/editor/traxo_particles_page.h"
#include "project/editor/traxo_subgrid_page.h"
#include "project/record/stored_fields.h"

namespace qev {
namespace {

constexpr std::int32_t kEntries = 3;

// The implicit solution's settings are on no page: a stored record keeps what it had.
const std::set<std::string> kOnNoPage = {"@TRX_EPSSLV@", "@TRX_FDTMTH@", "@TRX_IDIREC@",
                                         "@TRX_MAXIT@", "@TRX_NCXIT@"};

// Gives every stored field a value no other field has.
struct DistinctValues {
  int next = 1;
  bool Version2() const { return true; }
  void Int(std::int32_t& v, const char*) { v = 100 + next++; }
  void IntStoredAsReal(std::int32_t& v, const char* m) { Int(v, m); }
  void Real(double& v, const char*) { v = 0.25 + next++; }
  void Text(std::string& v, const char*) { v = "text " + std::to_string(next++); }
  std::int32_t Count(std::int32_t& count, const char*) { return count = kEntries; }
  template <class Table, class Visit>
  void Entries(std::int32_t count, Table& table, Visit visit) {
    for (std::int32_t i = 0; i < count; ++i) visit(table[static_cast<std::size_t>(i)]);
  }
};

// Every stored field as its marker and value, entries numbered.
struct FieldTexts {
  std::vector<std::pair<std::string, std::string>> fields;
  std::string entry;
  bool Version2() const { return true; }
  void Add(const char* marker, std::string value) { fields.emplace_back(marker + entry, value); }
  void Int(const std::int32_t& v, const char* m) { Add(m, std::to_string(v)); }
  void IntStoredAsReal(const std::int32_t& v, const char* m) { Int(v, m); }
  void Real(const double& v, const char* m) { Add(m, std::to_string(v)); }
  void Text(const std::string& v, const char* m) { Add(m, v); }
  std::int32_t Count(const std::int32_t& count, const char* m) {
    Int(count, m);
    return count;
  }
  template <class Table, class Visit>
  void Entries(std::int32_t count, const Table& table, Visit visit) {
    for (std::int32_t i = 0; i < count; ++i) {
      entry = std::to_string(i + 1);
      visit(table[static_cast<std::size_t>(i)]);
    }
    entry.clear();
  }
};

std::vector<std::pair<std::string, std::string>> Texts(const ProjectRecord& record) {
  FieldTexts texts;
  VisitStoredFields(texts, record);
  return texts.fields;
}

struct AllPages {
  CProjectPage project;
  CStressPeriodsPage time;
  CLayersPage layers;
  CBASPage misc;
  CPackagesPage packages;
  CFILPage files;
  COCPage oc;
  CSIPPage sip;
  CPCGPage pcg;
  CDE4Page de4;
  CSORPage sor;
  CTRAXO_1 subgrid;
  CTRAXO_2 particles;
  CTRAXO_3 output;

  template <class Visit>
  void Each(Visit visit) {
    visit(project), visit(time), visit(layers), visit(misc), visit(packages), visit(files);
    visit(oc), visit(sip), visit(pcg), visit(de4), visit(sor), visit(subgrid);
    visit(particles), visit(output);
  }
};

TEST(EditorPages, EveryStoredFieldGoesBackToItsOwnField) {
  ProjectRecord distinct = testing::DefaultRecord();
  DistinctValues values;
  VisitStoredFields(values, distinct);
  // The option list knows two texts only; any other is shown and stored as the second.
  distinct.OPTION = "FREE CHTOCH";

  AllPages pages;
  pages.Each([&](auto& page) { page.LoadFromRecord(distinct); });
  ProjectRecord stored = testing::DefaultRecord();
  pages.Each([&](auto& page) { page.StoreToRecord(stored); });

  const auto distinctTexts = Texts(distinct);
  const auto defaultTexts = Texts(testing::DefaultRecord());
  const auto got = Texts(stored);
  ASSERT_EQ(distinctTexts.size(), got.size());
  std::size_t d = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const std::string& marker = got[i].first;
    if (kOnNoPage.contains(marker)) {
      // The default record has no table entries, so its fields come in another order.
      while (d < defaultTexts.size() && defaultTexts[d].first != marker) ++d;
      ASSERT_LT(d, defaultTexts.size()) << marker;
      EXPECT_EQ(got[i].second, defaultTexts[d].second) << marker;
    } else {
      EXPECT_EQ(got[i].second, distinctTexts[i].second) << marker;
    }
  }
}

}  // namespace
}  // namespace qev

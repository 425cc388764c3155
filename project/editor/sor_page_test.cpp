/*
 * Checks that the tab starts with zeros, takes its values from a loaded record and exchanges its
 * fields in the order of their turns.
 */
#include "project/editor/sor_page.h"

#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"

namespace qev {
namespace {

TEST(CSORPage, AfterConstructionLoadAndStore) {
  CSORPage page;
  EXPECT_EQ(page.Caption(), "SOR");
  EXPECT_EQ(page.MXITER, 0);
  EXPECT_EQ(page.ACCL, 0.0);
  ProjectRecord record = testing::DefaultRecord();
  page.LoadFromRecord(record);
  EXPECT_EQ(page.ACCL, 1.67);
  EXPECT_EQ(page.IPRSOR, 999);
}

TEST(CSORPage, ExchangeOrder) {
  // Kept in Turn order, which puts the bottom field of the tab first.
  const std::vector<testing::ExchangeField> fields = {
      {"SOR_IPRSOR", false, "5", [](const ProjectRecord& r) -> double { return r.SOR_IPRSOR; }, 5},
      {"SOR_MXITER", false, "50", [](const ProjectRecord& r) -> double { return r.SOR_MXITER; },
       50},
      {"SOR_ACCL", false, "1.2", [](const ProjectRecord& r) { return r.SOR_ACCL; }, 1.2},
      {"SOR_HCLOSE", false, "0.01", [](const ProjectRecord& r) { return r.SOR_HCLOSE; }, 0.01},
  };
  // Failures are tried at the first field, SOR_IPRSOR, and at the last two, SOR_ACCL and
  // SOR_HCLOSE.
  for (std::size_t failing : {0u, 2u, 3u})
    testing::ExpectExchangeStopsAt<CSORPage>(fields, failing);
}

}  // namespace
}  // namespace qev

// Every page of the editor laid out as the real windows show it: no control
// over another, no text cut, all within the page, and the pages' sizes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/toolkit/form_layout.h"
#include "project/editor/bas_page.h"
#include "project/editor/de4_page.h"
#include "project/editor/fil_page.h"
#include "project/editor/layers_page.h"
#include "project/editor/oc_page.h"
#include "project/editor/packages_page.h"
#include "project/editor/pcg_page.h"
#include "project/editor/project_page.h"
#include "project/editor/sip_page.h"
#include "project/editor/sor_page.h"
#include "project/editor/stress_periods_page.h"
#include "project/editor/traxo_output_page.h"
#include "project/editor/traxo_particles_page.h"
#include "project/editor/traxo_subgrid_page.h"

namespace qev {
namespace {

template <typename Page>
void ExpectLaidOut(int maxHeight) {
  Page page;
  const qevtk::FormLayout layout = qevtk::LayOutForm(page.Template());
  EXPECT_THAT(qevtk::LayoutFaults(page.Template(), layout, qevtk::TextWidthDlu),
              ::testing::IsEmpty())
      << page.Caption();
  EXPECT_EQ(layout.width, qevtk::kFormWidth) << page.Caption();
  EXPECT_LE(layout.height, maxHeight) << page.Caption();
}

TEST(PageLayout, EveryPageIsSoundAtTheFormWidth) {
  ExpectLaidOut<CProjectPage>(qevtk::kFormHeight);
  ExpectLaidOut<CLayersPage>(200);  // the lists keep three rows
  ExpectLaidOut<CStressPeriodsPage>(190);
  ExpectLaidOut<CBASPage>(qevtk::kFormHeight);
  ExpectLaidOut<CFILPage>(qevtk::kFormHeight);
  ExpectLaidOut<COCPage>(qevtk::kFormHeight);
  ExpectLaidOut<CSIPPage>(qevtk::kFormHeight);
  ExpectLaidOut<CPCGPage>(qevtk::kFormHeight);
  ExpectLaidOut<CDE4Page>(185);  // two long drop-downs stand under their labels
  ExpectLaidOut<CSORPage>(qevtk::kFormHeight);
  // The taller pages: rows whose labels and tags fill the width keep one
  // column, so these grow past their forms' height of 215.
  ExpectLaidOut<CPackagesPage>(240);
  ExpectLaidOut<CTRAXO_1>(230);
  ExpectLaidOut<CTRAXO_2>(275);
  ExpectLaidOut<CTRAXO_3>(300);  // each "N=" beside its drop-down
}

}  // namespace
}  // namespace qev

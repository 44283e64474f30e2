// Interlocks, the sprue bushing and the locating ring placed as a designer places them, on the
// sample mold base, on a pin-point base of 350 x 400 (type DAI: the runner stripper plate
// lifts the top clamp plate) and on a HASCO base: the mold check finds nothing wrong with
// them. Findings the mold base has of its own plates and standard parts are not these tests'
// business.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace placed_cavityside_session_test {

namespace {

const char* const kNewProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n";

// A top lock on the right edge 80 from the centre, a taper pin on the left edge 20 from the
// edge and 90 from the centre with its screws, the sprue bushing changed to type B.
const char* const kPlacements =
    "open t1.asm\n"
    "run TaperedLock\nselect 2966 顶锁\nselect 2411 LKM\nselect 2563 TPL38\nset 2976 80\nclick 2968\nclick 1\n"
    "select 2966 定位柱\nselect 2411 HASCO\nselect 2563 Z083_16\nset 2975 20\nset 2976 90\nclick 2971\nclick 1\n"
    "set 2979 2\nselect 2982 25\nselect 2238 35\nclick 1\nclick 2\n"
    "run DFSprueBushing\nselect 2410 B型\nselect 2411 LKM\nselect 2413 16\nclick 1\n"
    "check-mold t1\n";

void ExpectNoPlacedFindings(const std::string& rebase) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(std::string(kNewProject) + rebase + kPlacements, work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(testing_support::PlacedFindings(output), std::vector<std::string>{}) << output;
  EXPECT_NE(output.find("TPL38"), std::string::npos) << output;
}

TEST(PlacedCavitySideSession, OnTheSampleBase) { ExpectNoPlacedFindings(""); }

TEST(PlacedCavitySideSession, OnAPinPointBaseOf350By400) {
  ExpectNoPlacedFindings(
      "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n");
}

TEST(PlacedCavitySideSession, OnAHascoBase) {
  ExpectNoPlacedFindings(
      "run MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\nselect 2015 350\nselect 2016 400\n"
      "select 2017 HBI型\nclick IDOK\n");
}

}  // namespace

}  // namespace placed_cavityside_session_test

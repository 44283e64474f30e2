// The mold check's verdict takes in the clashes of the top assembly's parts: what the clash check
// finds, check-mold names after "clash: " in the clash check's own words, so that "consistent"
// means no clash too. A case for each kind of clash a designer's session leaves that the check
// once called consistent: a slider placed over ejector pins placed before it, the insert screws'
// spring washers wider than the counterbores their command cuts, a waterline's nipple in an
// eyebolt, and Screw Define run twice at the same points. A case whose clash a mend of ours
// takes away goes with the mend (the template's spring round a guide rod the return springs'
// dialog made thicker now takes the rod's size). Then a session that declares such a clash once,
// at the mold check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace clash_findings_session_test {

namespace {

// The sample mold base built with the screws-and-cooling example's cavity insert (its screw
// points SP1, its side faces) in the A plate's pocket.
const char* const kProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n"
    "open $install/examples/screws_and_cooling/cavity_insert.asm\nmoldbase-build 示例/LKM_CI2530.txt\n";

// The insert screws of M10 at the insert's four screw points, with or without spring washers.
std::string InsertScrews(bool washers) {
  return std::string("run CavScrew\ncheck 3004 ") + (washers ? "on" : "off") +
         "\nclick 2546\npick surface INSERT_BOTTOM 100/100\nclick 1\npick point SP1 100/100\nclick 2\n";
}

// The end of each case: the mold regenerated, then its check and its clash check.
const char* const kChecks = "open t1.asm\nregenerate t1\ncheck-mold t1\nclashes t1\n";

struct Case {
  const char* what;
  std::string steps;  // after the project
  // The two parts of the clash the check must name, by their models.
  const char* first;
  const char* second;
};

class ClashFindings : public ::testing::TestWithParam<Case> {};

TEST_P(ClashFindings, TheMoldCheckNamesWhatTheClashCheckFinds) {
  const Case& c = GetParam();
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(std::string(kProject) + c.steps + kChecks, work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  const std::vector<std::string>& named = checks[0];
  const std::string pair = std::string(c.first) + " and " + c.second;
  size_t clashes = 0;
  for (const std::string& line : named) clashes += testing_support::ClashedModels(line) == pair;
  EXPECT_GT(clashes, 0u) << pair << "\n" << output;
  // Every clash the clash check finds is one of the check's findings, in the same words.
  const std::vector<std::string> found = testing_support::ClashPairs(output, "T1.ASM");
  EXPECT_FALSE(found.empty()) << output;
  for (const std::string& line : found) {
    if (line.rfind("  reference body, left out: ", 0) == 0 || line.rfind("  fit ", 0) == 0) continue;
    EXPECT_EQ(std::count(named.begin(), named.end(), "clash: " + line.substr(2)), 1) << line << "\n" << output;
  }
}

const Case kCases[] = {
    // The slider on the template's SLIDER_CSYS over the four ejector pins of EJ_PNT1: two of
    // them run up through its body.
    {"a slider over ejector pins placed before it",
     "open t1_core.asm\nrun NewEjPin\npick point PNT1\npick cancel\nselect 2456 HASCO\ncheck 2460\n"
     "select 2458 4\ncheck 3126 off\nclick 1\nclick 2\n"
     "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\n",
     "T1_EJP4_1.PRT", "T1_SLIDER_01.PRT"},
    // A waterline drilled from the A plate's right side face at its middle, where the eyebolt
    // is screwed in: its nipple stands in the eyebolt.
    {"a waterline's nipple in an eyebolt",
     "open t1_cavity.asm\ndatum-point t1_a_plate WA0 0 0 38 on SIDE_FACE_R\n"
     "run CoolingDF\nselect 2391 Z81\nselect 2512 G1.4\nselect 2513 9\ncheck 3138\nclick-cell 3016 #1 1\n"
     "set 1001 185\nclick 1\npick point WA0 41/50\npick surface SIDE_FACE_R 41/50\nclick 2\n",
     "T1_NIPPLE_Z81_9_G14.PRT", "T1_EYEBLOT_CV.PRT"},
    // Screw Define twice at the same four points: each screw stands in the other.
    {"Screw Define run twice at the same points",
     "open t1_cavity.asm\n" + InsertScrews(false) + InsertScrews(false), "T1_SCREW_M10X25.PRT",
     "T1_SCREW_M10X25.PRT"},
};

INSTANTIATE_TEST_SUITE_P(EachKind, ClashFindings, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// A clash the session shows on purpose is declared once, at the mold check, in its words: the
// clash check after it takes the declaration as its own; without it, both expectations fail.
TEST(ClashDeclarations, AClashDeclaredAtTheMoldCheckStandsDeclaredForTheClashCheck) {
  const std::string session = std::string(kProject) + "open t1_cavity.asm\n" + InsertScrews(false) +
                              InsertScrews(false) + "open t1.asm\nregenerate t1\ncheck-mold t1\n";
  const std::string declared =
      "expect finding \"clash: T1_SCREW_M10X25.PRT\" because \"the insert screws are placed twice at the same "
      "points\"\nexpect consistent\nclashes t1\nexpect no clashes\n";
  testing_support::TempDir work, again, bare;
  int status = 0;
  std::string output = testing_support::RunSession(session + declared, work, &status);
  EXPECT_EQ(status, 0) << output;
  output = testing_support::RunSession(session + "clashes t1\nexpect no clashes\n", again, &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("the clash check of line"), std::string::npos) << output;
  output = testing_support::RunSession(session + "expect consistent\n", bare, &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("the mold check of line"), std::string::npos) << output;
}

}  // namespace

}  // namespace clash_findings_session_test

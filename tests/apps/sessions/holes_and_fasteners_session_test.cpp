// Holes and fasteners the mold check names as a designer meets them, on the fresh project and
// on the project saved and opened again in a new host: ejector pins placed at the core
// template's own points (+-60, 0) on the sample base (250 x 300) go down through the ejector
// retainer plate where its eyebolts' tapped holes reach in from its sides (each pin's cut
// opening into the eyebolt hole is named, and the pin standing there); the limit pin's screw
// deleted in the model tree leaves its counterbored hole in the retainer plate and the limit
// pin's tapped hole empty, the limit pin deleted leaves its screw's thread in air; the cavity
// insert suppressed leaves its sub-insert standing on nothing, its screws gone with the insert.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace holes_and_fasteners_session_test {
namespace {

const char* const kPinsAtTheEyebolts =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
    "open t1_core.asm\n"
    "run NewEjPin\npick point PNT7\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\n"
    "check 3126 off\nclick 1\nclick 2\n"
    "regenerate t1\ncheck-mold t1\nsave t1\n";

// The lines of each check-mold step of a session run in the working folder, in order (none when
// the session failed, which the test is told of with its output).
std::vector<std::vector<std::string>> CheckSteps(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return status == 0 ? testing_support::CheckMoldSteps(output) : std::vector<std::vector<std::string>>{};
}

// The check's lines that name a cut of the retainer plate opening into another.
std::vector<std::string> Meeting(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind("T1_ERP: ", 0) == 0 && line.find(" opens into ") != std::string::npos) found.push_back(line);
  return found;
}

TEST(HolesAndFastenersSession, PinsThroughTheRetainerPlatesEyeboltHolesAreNamed) {
  testing_support::TempDir work;
  const std::vector<std::vector<std::string>> checks = CheckSteps(kPinsAtTheEyebolts, work);
  ASSERT_EQ(checks.size(), 1u);
  const std::vector<std::string> expected = {
      "T1_ERP: feature 9900 (EYEBOLT_HOLES) opens into feature 9904 (ASM_QUILT_CUT) with no wall between them at "
      "(60, 0, -107.5), where T1_EJP4_1 at (60, 0, -4) stands",
      "T1_ERP: feature 9901 (EYEBOLT_HOLES_XN) opens into feature 9905 (ASM_QUILT_CUT) with no wall between them at "
      "(-60, 0, -107.5), where T1_EJP4_2 at (-60, 0, -4) stands"};
  EXPECT_EQ(Meeting(checks[0]), expected);
  // Opened again in a new host, the check names them as it did.
  EXPECT_EQ(CheckSteps("start\nopen t1.asm\ncheck-mold t1\n", work), checks);
}

// What the model tree's deletes of the ejector space's parts leave, named by the check.
TEST(HolesAndFastenersSession, WhatADeletedScrewOrPinLeavesIsNamed) {
  const struct {
    const char* deleted;
    std::vector<std::string> named;
  } cases[] = {
      // The screw's counterbored hole in the retainer plate goes with it; the pin's own tapped
      // hole, drilled for its M8, is left empty and names the pin that no screw holds.
      {"T1_SCREW_LIMPIN",
       {"T1_LIMITED_PIN at (27.9, 30, -100): feature 12 (SCREW_THREAD): a hole of 6.8 across holds no part, at x "
        "27.9, y 30 along z -100 .. -91"}},
      // The screw, constrained to the pin it holds, goes with it, and its hole with the screw.
      {"T1_LIMITED_PIN", {"consistent"}},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    const std::vector<std::vector<std::string>> named = {c.named};
    EXPECT_EQ(CheckSteps(std::string("start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n"
                                     "moldbase-build 示例/LKM_CI2530.txt\ndelete t1_core_else ") +
                             c.deleted + "\nregenerate t1\ncheck-mold t1\nsave t1\n",
                         work),
              named)
        << c.deleted;
    EXPECT_EQ(CheckSteps("start\nopen t1.asm\ncheck-mold t1\n", work), named) << c.deleted << ", reopened";
  }
}

// The screws and cooling example's cavity insert suppressed in the model tree takes its
// sub-insert, constrained to it, and the sub-insert's screws and their holes; resumed, the mold
// checks as it did. A project whose insert alone was suppressed outside the host's edits (its
// file edited) keeps the sub-insert and its screws in the empty pocket: the screws are named.
TEST(HolesAndFastenersSession, ASubInsertLeftByItsSuppressedInsertIsNamed) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/screws_and_cooling.tarnis");
  std::stringstream example;
  example << in.rdbuf();
  testing_support::TempDir work;
  const std::vector<std::vector<std::string>> checks =
      CheckSteps(example.str() + "save scd\nsuppress scd_cavity_insert SCD_CV_INSERT\ncheck-mold scd\n", work);
  ASSERT_GE(checks.size(), 2u);
  const std::vector<std::string> example_check = checks[checks.size() - 2];
  EXPECT_EQ(checks.back(), std::vector<std::string>{"consistent"});
  nlohmann::json assembly = nlohmann::json::parse(work.ReadFile("scd_cavity_insert.asm"));
  size_t suppressed = 0;
  for (nlohmann::json& feature : assembly["features"])
    if (feature.contains("component") && feature["component"].value("model", "") == "scd_cv_insert.prt") {
      feature["status"] = "suppressed";
      ++suppressed;
    }
  ASSERT_EQ(suppressed, 1u);
  work.WriteFile("scd_cavity_insert.asm", assembly.dump(1));
  // Opened so, and resumed: the insert holds its sub-insert and screws again, and the check
  // says what the example's own last check said.
  const std::vector<std::vector<std::string>> after =
      CheckSteps("start\nopen scd.asm\ncheck-mold scd\nresume scd_cavity_insert SCD_CV_INSERT\ncheck-mold scd\n", work);
  ASSERT_EQ(after.size(), 2u);
  // The sub-insert's screws, through it into the insert that is no longer there, hold nothing.
  for (const char* screw : {"(28, -12, 30)", "(52, -12, 30)", "(40, 12, 30)"})
    EXPECT_NE(std::find(after[0].begin(), after[0].end(),
                        std::string("SCD_SCREW_M10X20 at ") + screw +
                            ": its head of 16 bears on no face: its face at z 20, no steel of SCD_A_PLATE under it"),
              after[0].end())
        << screw << ": " << testing::PrintToString(after[0]);
  EXPECT_EQ(after[1], example_check);
}

}  // namespace
}  // namespace holes_and_fasteners_session_test

// Holes and fasteners the mold check names as a designer meets them, on the fresh project and
// on the project saved and opened again in a new host: ejector pins placed at the core
// template's own points (+-60, 0) on the sample base (250 x 300) go down through the ejector
// retainer plate where its eyebolts' tapped holes reach in from its sides (each pin's cut
// opening into the eyebolt hole is named, and the pin standing there); the limit pin's screw
// deleted in the model tree leaves its counterbored hole in the retainer plate and the limit
// pin's tapped hole empty, the limit pin deleted leaves its screw's thread in air; the cavity
// insert suppressed leaves its sub-insert standing on nothing, its screws gone with the insert.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "example_session.h"
#include "placed_findings.h"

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
      {"T1_SCREW_LIMPIN",
       {"T1_ERP: feature 9005 (LIMIT_PIN_SCREW_HOLE): a hole of 9 across holds no part, at x 27.9, y 30 along z -115 .. "
        "-100",
        "T1_LIMITED_PIN at (27.9, 30, -100): feature 12 (SCREW_THREAD): a hole of 8 across holds no part, at x 27.9, y "
        "30 along z -100 .. -91"}},
      {"T1_LIMITED_PIN",
       {"T1_SCREW_LIMPIN at (27.9, 30, -107): its thread of 8 at z -98 .. -96 holds in nothing: no steel of another "
        "part round it"}},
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

// The screws and cooling example's cavity insert suppressed in the model tree: the sub-insert
// sunk in its parting face stands on nothing, and the tapped holes of its screws (placed on the
// insert's items, they went with it) are empty; resumed, the mold checks as it did.
TEST(HolesAndFastenersSession, ASubInsertLeftByItsSuppressedInsertIsNamed) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/screws_and_cooling.tarnis");
  std::stringstream example;
  example << in.rdbuf();
  testing_support::TempDir work;
  const std::vector<std::vector<std::string>> checks =
      CheckSteps(example.str() + "suppress scd_cavity_insert SCD_CV_INSERT\ncheck-mold scd\nsave scd\n", work);
  ASSERT_GE(checks.size(), 2u);
  const std::vector<std::string> named = {
      "SCD_CV_SUB_INSERT at (0, 0, 0): feature 61 (THREAD_HOLE): a hole of 10 across holds no part, at x 28, y -12 "
      "along z 0 .. 12",
      "SCD_CV_SUB_INSERT at (0, 0, 0): feature 74 (THREAD_HOLE): a hole of 10 across holds no part, at x 52, y -12 "
      "along z 0 .. 12",
      "SCD_CV_SUB_INSERT at (0, 0, 0): feature 87 (THREAD_HOLE): a hole of 10 across holds no part, at x 40, y 12 "
      "along z 0 .. 12",
      "SCD_CV_SUB_INSERT at (0, 0, 0): stands on no steel of its half of the mold (above the parting plane): it "
      "touches nothing, and falls out when the mold opens"};
  EXPECT_EQ(checks.back(), named);
  // Opened again, and resumed: the insert holds its sub-insert and screws again, and the check
  // says what the example's own last check said.
  const std::vector<std::vector<std::string>> after =
      CheckSteps("start\nopen scd.asm\ncheck-mold scd\nresume scd_cavity_insert SCD_CV_INSERT\ncheck-mold scd\n",
                 work);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], named);
  EXPECT_EQ(after[1], checks[checks.size() - 2]);
}

}  // namespace
}  // namespace holes_and_fasteners_session_test

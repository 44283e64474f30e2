// Holes and fasteners the mold check names as a designer meets them, on the fresh project and
// on the project saved and opened again in a new host: ejector pins placed at the core
// template's own points (+-60, 0) on the sample base (250 x 300) go down through the ejector
// retainer plate where its eyebolts' tapped holes reach in from its sides (each pin's cut
// opening into the eyebolt hole is named, and the pin standing there); the limit pin's screw
// deleted in the model tree leaves its counterbored hole in the retainer plate and the limit
// pin's tapped hole empty, the limit pin deleted leaves its screw's thread in air.
#include <gtest/gtest.h>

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

// The check's lines that name a cut of the retainer plate opening into another.
std::vector<std::string> Meeting(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind("T1_ERP: ", 0) == 0 && line.find(" opens into ") != std::string::npos) found.push_back(line);
  return found;
}

TEST(HolesAndFastenersSession, PinsThroughTheRetainerPlatesEyeboltHolesAreNamed) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(kPinsAtTheEyebolts, work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  const std::vector<std::string> expected = {
      "T1_ERP: feature 9900 (EYEBOLT_HOLES) opens into feature 9904 (ASM_QUILT_CUT) with no wall between them at "
      "(60, 0, -107.5), where T1_EJP4_1 at (60, 0, -4) stands",
      "T1_ERP: feature 9901 (EYEBOLT_HOLES_XN) opens into feature 9905 (ASM_QUILT_CUT) with no wall between them at "
      "(-60, 0, -107.5), where T1_EJP4_2 at (-60, 0, -4) stands"};
  EXPECT_EQ(Meeting(checks[0]), expected) << output;
  // Opened again in a new host, the check names them as it did.
  int reopened = 0;
  const std::string second = testing_support::RunSession("start\nopen t1.asm\ncheck-mold t1\n", work, &reopened);
  ASSERT_EQ(reopened, 0) << second;
  const std::vector<std::vector<std::string>> after = testing_support::CheckMoldSteps(second);
  ASSERT_EQ(after.size(), 1u) << second;
  EXPECT_EQ(after[0], checks[0]) << second;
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
    int status = 0;
    const std::string output = testing_support::RunSession(
        std::string("start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
                    "delete t1_core_else ") +
            c.deleted + "\nregenerate t1\ncheck-mold t1\nsave t1\n",
        work, &status);
    ASSERT_EQ(status, 0) << c.deleted << "\n" << output;
    const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 1u) << output;
    EXPECT_EQ(checks[0], c.named) << c.deleted << "\n" << output;
    int reopened = 0;
    const std::string second = testing_support::RunSession("start\nopen t1.asm\ncheck-mold t1\n", work, &reopened);
    ASSERT_EQ(reopened, 0) << second;
    const std::vector<std::vector<std::string>> after = testing_support::CheckMoldSteps(second);
    ASSERT_EQ(after.size(), 1u) << second;
    EXPECT_EQ(after[0], c.named) << c.deleted << "\n" << second;
  }
}

}  // namespace
}  // namespace holes_and_fasteners_session_test

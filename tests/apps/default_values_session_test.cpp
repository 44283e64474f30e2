// Values a template's default relation gives follow the part until a command or the designer
// writes one: a size typed in the BOM list stays through regenerations, a rebuild and a reopened
// project, while the parts whose size nobody typed follow the rebuild.
#include <gtest/gtest.h>

#include <string>

#include "example_session.h"

namespace default_values_session_test {

namespace {

std::string RunIn(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// The size column of a part's row in the last BOM list the output printed ("#8 T1_EYEBLOT_CV |
// 吊环 | M16 | ..." gives "M16").
std::string LastListedSize(const std::string& output, const std::string& part) {
  const size_t at = output.rfind(" " + part + " | ");
  if (at == std::string::npos) return "(not listed)";
  const size_t name_end = output.find(" | ", at + part.size() + 2);
  const size_t size_end = output.find(" | ", name_end + 3);
  return output.substr(name_end + 3, size_end - name_end - 3);
}

const char* const kList = "run BOMList\nlist 2623\nclick 1\n";

}  // namespace

// The cavity-side eyebolt's size typed in the BOM list: the next regeneration keeps it, and so
// does a rebuild to a width whose catalogue gives larger eyebolts, which the core-side eyebolt's
// size follows (M16 to M20); the project saved and reopened in a new host keeps both.
TEST(DefaultValues, ASizeTypedInTheBomListStaysWhereTheOthersFollowTheRebuild) {
  testing_support::TempDir work;
  const std::string typed = RunIn(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n"
      "run BOMList\nselect 2623 T1_EYEBLOT_CV\nset 2605 MY-OWN-SIZE\nclick 1\nclick 1\nregenerate\n" +
          std::string(kList) + "save t1\n",
      work);
  EXPECT_EQ(LastListedSize(typed, "T1_EYEBLOT_CV"), "MY-OWN-SIZE") << typed;
  EXPECT_EQ(LastListedSize(typed, "T1_EYEBLOT_CR"), "M16") << typed;
  const std::string rebuilt = RunIn(
      "start\nopen t1.asm\nrun MoldBaseDF\nselect 2015 300\nclick IDOK\nopen t1.asm\nregenerate\n" +
          std::string(kList) + "save t1\n",
      work);
  EXPECT_EQ(LastListedSize(rebuilt, "T1_EYEBLOT_CV"), "MY-OWN-SIZE") << rebuilt;
  EXPECT_EQ(LastListedSize(rebuilt, "T1_EYEBLOT_CR"), "M20") << rebuilt;
  const std::string reopened = RunIn("start\nopen t1.asm\nregenerate\n" + std::string(kList), work);
  EXPECT_EQ(LastListedSize(reopened, "T1_EYEBLOT_CV"), "MY-OWN-SIZE") << reopened;
  EXPECT_EQ(LastListedSize(reopened, "T1_EYEBLOT_CR"), "M20") << reopened;
}

}  // namespace default_values_session_test

// Values a template's default relation gives follow the part until a command or the designer
// writes one: a size typed in the BOM list stays through regenerations, a rebuild and a reopened
// project, while the parts whose size nobody typed follow the rebuild; the sprue bushing's length
// follows the stack to the runner until the sprue bushing's command writes one, the length it
// held among them; the guide
// rod's spring takes the size of the rod the return-spring command writes.
#include <gtest/gtest.h>

#include <string>

#include "apps/example_session.h"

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

// The length of a part's dimension in the last `dimensions` listing of it the output printed.
double LastDimension(const std::string& output, const std::string& model, const std::string& symbol) {
  const size_t at = output.rfind("dimensions of " + model);
  const size_t line = at == std::string::npos ? at : output.find("\n  " + symbol + " = ", at);
  return line == std::string::npos ? -1 : std::stod(output.substr(line + symbol.size() + 6));
}

// The check's lines about the sprue bushing after the last `check-mold`.
std::string BushingFindings(const std::string& output) {
  std::string found;
  const size_t at = output.rfind("\ncheck-mold:\n");
  for (size_t line = at == std::string::npos ? at : output.find('\n', at + 1) + 1;
       line != std::string::npos && line < output.size() && output.compare(line, 2, "  ") == 0;) {
    const size_t end = output.find('\n', line);
    const std::string text = output.substr(line, end - line + 1);
    if (text.rfind("  T1_SPRUE_BUSH", 0) == 0) found += text;
    line = end == std::string::npos ? end : end + 1;
  }
  return found;
}

// The sample base rebuilt as a pin-point base of 400 x 450: the bushing's length (d6) follows the
// stack to the runner stripper plate's lower face (60, where the template's is 55) and the check
// finds it at the runner; then the sprue bushing's command writes 70, which stays through a
// rebuild to 350 x 400 (the check names the bushing that no longer ends at the runner).
TEST(DefaultValues, TheSprueBushingFollowsTheRunnerUntilItsCommandWritesItsLength) {
  testing_support::TempDir work;
  const auto rebuilt = [](const char* width, const char* length) {
    return std::string("open t1.asm\nrun MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 ") + width +
           "\nselect 2016 " + length + "\nclick IDOK\nopen t1.asm\nregenerate\ndimensions t1_sprue_bush\ncheck-mold t1\n";
  };
  const std::string output =
      RunIn("start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n" +
                rebuilt("400", "450"),
            work);
  EXPECT_EQ(LastDimension(output, "T1_SPRUE_BUSH", "d6"), 60) << output;
  EXPECT_EQ(BushingFindings(output), "") << output;
  const std::string written = RunIn("start\nopen t1.asm\nrun DFSprueBushing\nset 2419 70\nclick 1\nsave t1\n" +
                                        rebuilt("350", "400"),
                                    work);
  EXPECT_EQ(LastDimension(written, "T1_SPRUE_BUSH", "d6"), 70) << written;
  EXPECT_NE(BushingFindings(written).find("not at the runner"), std::string::npos) << written;
}

// The length the sprue bushing's dialog shows confirmed as it is (the template's 55, which the
// default relation gives on the sample base) is the command's length all the same: a rebuild to
// the pin-point base of 400 x 450, which would take a bushing nobody wrote down to the runner
// (60), leaves it at 55, and the check names the bushing that does not end at the runner.
TEST(DefaultValues, ASprueBushingLengthConfirmedAsItStoodStaysThroughARebuild) {
  testing_support::TempDir work;
  const std::string output = RunIn(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
      "dimensions t1_sprue_bush\nopen t1.asm\nrun DFSprueBushing\nclick 1\n"
      "open t1.asm\nrun MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 400\nselect 2016 450\nclick IDOK\n"
      "open t1.asm\nregenerate\ndimensions t1_sprue_bush\ncheck-mold t1\n",
      work);
  const size_t first = output.find("dimensions of T1_SPRUE_BUSH");
  ASSERT_NE(first, std::string::npos) << output;
  EXPECT_NE(output.find("\n  d6 = 55\n", first), std::string::npos) << output;
  EXPECT_EQ(LastDimension(output, "T1_SPRUE_BUSH", "d6"), 55) << output;
  EXPECT_NE(BushingFindings(output).find("not at the runner"), std::string::npos) << output;
}

// On a HASCO pin-point base of 300 x 350, where the templates' spring stands on the guide rod,
// the return-spring dialog writes springs of 30 (bore 15) round the return pins alone, and the
// guide rod 14 across for them: the rod's spring takes the size the rod asks for (30 across, its
// hole 32) where the templates' 25 (bore 12.5) stood round it; it then has no room and the mold
// leaves it out as the templates' own. No clash names the rod or its spring.
TEST(DefaultValues, TheGuideRodsSpringTakesTheSizeOfItsRod) {
  testing_support::TempDir work;
  const std::string output = RunIn(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n"
      "run MoldBaseDF\nselect 2012 细水口\nselect 2013 HASCO\nselect 2015 300\nselect 2016 350\nclick IDOK\n"
      "open t1_core.asm\nrun NewRTSpring\nselect 2572 MISUMI\nselect 2574 SWL\nselect 2458 30\nselect 2539 60\n"
      "set 2582 3\nset 2584 20\ncheck 2591 on\ncheck 2592 off\nclick 1\nopen t1.asm\nregenerate\n"
      "dimensions t1_spring_gp\ndimensions t1_spring_rt2\ncheck-mold t1\nclashes t1\n",
      work);
  EXPECT_EQ(LastDimension(output, "T1_SPRING_GP", "d0"), 14) << output;
  EXPECT_EQ(LastDimension(output, "T1_SPRING_RT2", "d2"), 30) << output;
  EXPECT_EQ(LastDimension(output, "T1_SPRING_RT2", "d5"), 32) << output;
  // The check and the clash check, up to the session's end.
  const size_t check = output.rfind("\ncheck-mold:\n");
  ASSERT_NE(check, std::string::npos) << output;
  const std::string judged = output.substr(check, output.find("\nsession ended", check) - check);
  EXPECT_NE(judged.find("clashes of T1.ASM"), std::string::npos) << judged;
  // Of the springs and the rod, only the return pins' springs the dialog wrote are named: left out.
  size_t named = 0;
  for (size_t at = judged.find("T1_SPRING"); at != std::string::npos; at = judged.find("T1_SPRING", at + 1)) ++named;
  EXPECT_EQ(named, 1u) << judged;
  EXPECT_NE(judged.find("T1_SPRING_RT1 (return spring): SWL30x60 left out"), std::string::npos) << judged;
}

}  // namespace default_values_session_test

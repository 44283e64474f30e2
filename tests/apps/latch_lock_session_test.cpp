// The latch lock placed into a mold as a designer places it: the example session, and the
// same placement with the distances typed wrong or a pick cancelled, judged by the mold check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "example_session.h"
#include "placed_findings.h"

namespace {

using testing_support::CheckMoldSteps;

size_t Count(const std::string& output, const std::string& what) {
  size_t n = 0;
  for (size_t at = output.find(what); at != std::string::npos; at = output.find(what, at + 1)) ++n;
  return n;
}

// The holes the latches' quilts cut in the project's A plate and in its two latch bars of size 2.
std::vector<size_t> CutsOfSize2(const std::string& output, const std::string& project) {
  std::vector<size_t> cuts;
  for (const char* part : {"_A_PLATE.PRT", "_LATCH01_2.PRT", "_LATCH02_2.PRT"})
    cuts.push_back(Count(output, "UDF CUT_QUILT placed in " + project + part));
  return cuts;
}

// The lines of the clash list that begins with `heading`.
std::vector<std::string> ClashLines(const std::string& output, const std::string& heading) {
  std::vector<std::string> lines;
  const size_t clashes = output.find(heading);
  if (clashes == std::string::npos) return {"no " + heading};
  for (size_t line = output.find('\n', clashes) + 1; output.compare(line, 2, "  ") == 0;
       line = output.find('\n', line) + 1)
    lines.push_back(output.substr(line, output.find('\n', line) - line));
  return lines;
}

// Whether a clash names a part of a latch and not the machine's placeholder model.
bool LatchClash(const std::string& text, const std::vector<std::string>& sizes) {
  bool latch = text.find("SCREW_LATCH") != std::string::npos || text.find("DOWELPIN") != std::string::npos;
  for (const std::string& size : sizes) latch = latch || text.find(size + ".PRT") != std::string::npos;
  return latch && text.find("INJECTOR_MACHINE") == std::string::npos;
}

TEST(LatchLockSession, TheLatchStandsOnTheMoldsSideAcrossThePartingLineAndFollowsARebuild) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("latch_lock", work);
  for (const char* line : {"[model] renamed Z171.ASM to LTC_Z171_2.ASM", "[model] saved LTC_Z171_2.ASM",
                           "[model] assembled LTC_Z171_2.ASM into LTC.ASM",
                           // Where it stands: on the side face at x 125, 95 along it, on the parting plane.
                           "LTC_Z171_2.ASM  placed  at (125 95 0) x (1 0 0) y (0 1 0) z (0 0 1)"})
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  // Each screw and dowel pin cut its hole in the bar it holds and in the A plate, and nothing
  // else.
  EXPECT_EQ(CutsOfSize2(output, "LTC"), (std::vector<size_t>{4, 2, 2})) << output;
  EXPECT_EQ(Count(output, "UDF CUT_QUILT placed in"), 8u) << output;
  // No part of the latch clashes with a part of the mold (the machine's placeholder model,
  // which the mold check leaves out too, stands across the whole cavity side).
  for (const std::string& text : ClashLines(output, "clashes of LTC.ASM"))
    EXPECT_FALSE(text.find("(104/") != std::string::npos && text.find("INJECTOR_MACHINE") == std::string::npos)
        << text;
  // Not in a window of its own: the mold stays the current model.
  EXPECT_EQ(output.find("opened on LTC_Z171_2.ASM"), std::string::npos) << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 2u) << output;
  for (const std::vector<std::string>& check : checks) EXPECT_EQ(check, std::vector<std::string>{"consistent"}) << output;
  EXPECT_TRUE(work.Exists("latch.svg"));
}

// The project, its mold and the latch dialog up to the picks.
const char* const kLatch =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
    "open t1.asm\nrun NewLatch\nselect 2893 Z171_2\nset 2682 40\nset 2951 180\nclick 1\n";
TEST(LatchLockSession, TheCheckNamesALatchAwayFromTheMoldsSide) {
  // The parting face and the plane the side face is measured from.
  const std::string kPlanes = "pick surface TOP 46/41/50\npick surface RIGHT 46/41/50\n";
  const struct {
    std::string picks;
    std::vector<std::string> findings;
  } cases[] = {
      // Typed 15 too far out: it stands off the side face, its fasteners short of the A plate.
      {kPlanes + "number 140\npick surface FRONT 46/41/50\nnumber 95\n",
       {"T1_Z171_2.ASM at (160.5, 95): its mounting face at x 140, not on the side faces of T1_A_PLATE (125) and "
        "T1_B_PLATE (125)",
        "T1_SCREW_LATCH_M6X25 at (159, 50, 20): does not reach into T1_A_PLATE or T1_B_PLATE (its tip at x 134, Z 20)"}},
      // Typed 25 too short: inside the plates.
      {kPlanes + "number 100\npick surface FRONT 46/41/50\nnumber 95\n",
       {"T1_Z171_2.ASM at (120.5, 95): stands inside the A and B plates' outline, not on a side face"}},
      // The first pick cancelled: the latch is saved, not placed, and there is nothing to judge.
      {"pick cancel\n", {"consistent"}},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    int status = 0;
    const std::string output =
        testing_support::RunSession(kLatch + c.picks + "check-mold t1\n", work, &status);
    ASSERT_EQ(status, 0) << c.picks << "\n" << output;
    const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
    ASSERT_EQ(checks.size(), 1u) << output;
    if (c.findings.front() == "consistent") {
      EXPECT_NE(output.find("[message] 定距开模机构已保存，未装配到模具中"), std::string::npos) << output;
      EXPECT_EQ(output.find("assembled T1_Z171_2.ASM"), std::string::npos) << output;
    }
    for (const std::string& finding : c.findings)
      EXPECT_NE(std::find(checks[0].begin(), checks[0].end(), finding), checks[0].end())
          << c.picks << ": " << finding << "\n" << output;
  }
}

// A negative distance out from the A plate's RIGHT puts the latch on the mold's other side,
// turned round about the mold's axis; with one of another size on the first side the mold has
// a latch on each side, both judged consistent and neither clashing with the mold.
TEST(LatchLockSession, ANegativeDistancePutsTheLatchOnTheOtherSide) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      std::string(kLatch) +
          "pick surface TOP 46/41/50\npick surface RIGHT 46/41/50\nnumber -125\npick surface FRONT 46/41/50\n"
          "number 95\nopen t1.asm\nrun NewLatch\nselect 2893 Z171_3\nset 2682 40\nset 2881 150\nset 2951 180\n"
          "click 1\npick surface TOP 46/41/50\npick surface RIGHT 46/41/50\nnumber 125\npick surface FRONT 46/41/50\n"
          "number 95\ncomponents t1\ncheck-mold t1\nclashes t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  for (const char* line : {"T1_Z171_2.ASM  placed  at (-125 95 0) x (-1 0 0) y (0 -1 0) z (0 0 1)",
                           "T1_Z171_3.ASM  placed  at (125 95 0) x (1 0 0) y (0 1 0) z (0 0 1)"})
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  for (const std::string& text : ClashLines(output, "clashes of T1.ASM"))
    EXPECT_FALSE(LatchClash(text, {"_2", "_3"})) << text;
}

// A pair of one size, one each side, as a mold usually has them: the second latch of size 2 is
// the first one placed again (its models shared, its bars' holes cut once, the A plate's for
// each), both judged consistent and neither clashing with the mold. A second latch typed with
// other lengths than the one it would share is refused, and nothing more is placed.
TEST(LatchLockSession, APairOfOneSizeSharesItsModels) {
  testing_support::TempDir work;
  int status = 0;
  const std::string second = "open t1.asm\nrun NewLatch\nselect 2893 Z171_2\n";
  const std::string picks = "pick surface TOP 46/41/50\npick surface RIGHT 46/41/50\nnumber %s\n"
                            "pick surface FRONT 46/41/50\nnumber 95\n";
  auto at = [&picks](const char* distance) {
    std::string p = picks;
    return p.replace(p.find("%s"), 2, distance);
  };
  const std::string output = testing_support::RunSession(
      std::string(kLatch) + at("-125") + second + "text 2682 2881 2951\nclick 1\n" + at("125") + second +
          "set 2951 150\nclick 1\nclick 2\ncomponents t1\ncheck-mold t1\nclashes t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  for (const char* line : {"T1_Z171_2.ASM  placed  at (-125 95 0) x (-1 0 0) y (0 -1 0) z (0 0 1)",
                           "T1_Z171_2.ASM  placed  at (125 95 0) x (1 0 0) y (0 1 0) z (0 0 1)",
                           "[message] 该规格的定距开模机构已存在：确定后把它再装配到模具中（成对的共用一套模型）",
                           // The dialog shows the first latch's values for the second.
                           "  2682 = 40\n", "  2951 = 180\n",
                           "该规格的定距开模机构已存在，成对的共用一套模型：请输入它的行程和L1、L2，或先打开它修改"})
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  EXPECT_EQ(Count(output, "T1_Z171_2.ASM  placed"), 2u) << output;
  EXPECT_EQ(CutsOfSize2(output, "T1"), (std::vector<size_t>{8, 2, 2})) << output;
  EXPECT_EQ(Count(output, "renamed Z171.ASM to T1_Z171_2.ASM"), 1u) << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  for (const std::string& text : ClashLines(output, "clashes of T1.ASM")) EXPECT_FALSE(LatchClash(text, {"_2"})) << text;
}

}  // namespace

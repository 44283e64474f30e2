// The latch lock example session: with the mold's top assembly current, each new latch is an
// assembly of its own, saved and shown in its own window and placed into no other; a size the
// project has is refused at its choice; the parts of each size stand clear of each other, and
// the mold, without a latch, is what its check and its clashes say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace latch_lock_session_test {

namespace {

using testing_support::CheckMoldSteps;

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

TEST(LatchLockSession, EachLatchIsAnAssemblyOfItsOwnWhosePartsStandClear) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("latch_lock", work);
  for (const char* line : {"[model] renamed Z171.ASM to LTC_Z171_2.ASM", "[model] saved LTC_Z171_2.ASM",
                           "opened on LTC_Z171_2.ASM", "[model] renamed Z171.ASM to LTC_Z171_3.ASM",
                           "[model] saved LTC_Z171_3.ASM", "opened on LTC_Z171_3.ASM",
                           "[message box] \"该规格的定距开模机构在当前目录中已存在，请选择另外的规格\"",
                           // The housing under the parting plane, the bars beside it from 45 above.
                           "LTC_HOUSING_2.PRT  placed  at (0 0 -5)", "LTC_LATCH01_2.PRT  placed  at (0 44.5 45)",
                           "LTC_LATCH02_3.PRT  placed  at (0 -55 45)"})
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  EXPECT_EQ(output.find("assembled LTC_Z171"), std::string::npos) << output;
  for (const char* latch : {"clashes of LTC_Z171_2.ASM", "clashes of LTC_Z171_3.ASM"})
    EXPECT_EQ(ClashLines(output, latch), std::vector<std::string>{"  no clashes"}) << latch << "\n" << output;
  const std::vector<std::vector<std::string>> checks = CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  const std::vector<std::string> mold = ClashLines(output, "clashes of LTC.ASM");
  ASSERT_FALSE(mold.empty()) << output;
  EXPECT_EQ(mold[0], "  no clashes") << output;
  EXPECT_TRUE(work.Exists("latch.svg"));
}

}  // namespace

}  // namespace latch_lock_session_test

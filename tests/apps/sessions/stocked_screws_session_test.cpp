// The mold check names a cap screw no supplier stocks: the sprue bushing command writes its
// screw's length itself (0.65 x M + H - 1), and where that falls between the lengths of the
// screw catalogue the part keeps it and the check names it for the buyer; a length the
// catalogue lists passes.
#include <gtest/gtest.h>

#include <string>

#include "apps/example_session.h"

namespace stocked_screws_session {

using testing_support::TempDir;

TEST(StockedScrewsSession, TheCheckNamesAScrewLengthTheCatalogueDoesNotStock) {
  const struct {
    const char* type;
    const char* size;
    std::string found;
  } cases[] = {
      {"A型", "20",
       "  SP_SCREW_SPRUE: a cap screw M6x18, a length the screw catalogue does not stock for M6 (its lengths: 10, 12, "
       "16, 20, 25, 30, 35, 40, 45, 50, 55, 60)\n"},
      {"B型", "20", "  consistent\n"},
  };
  for (const auto& c : cases) {
    TempDir work;
    int status = 0;
    const std::string out = testing_support::RunSession(
        std::string("start\nrun NewProJect\nset 2000 \"x\"\nset 2001 sp\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
                    "run DFSprueBushing\nselect 2410 ") +
            c.type + "\nselect 2411 LKM\nselect 2413 " + c.size + "\nclick 1\nopen sp.asm\nregenerate\ncheck-mold sp\n",
        work, &status);
    ASSERT_EQ(status, 0) << out;
    const size_t check = out.rfind("check-mold:\n");
    ASSERT_NE(check, std::string::npos) << out;
    EXPECT_EQ(out.substr(check + 12, c.found.size()), c.found) << c.type << c.size << "\n" << out;
  }
}

}  // namespace stocked_screws_session

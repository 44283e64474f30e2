// A project given a new prefix after parts were placed on it: an ejector pin on the core's
// point and a waterline with its nipple on the A plate's side face, then Edit ProJect's new
// prefix and the renaming build, a regeneration and a rebuild to 400 x 450. The groups' records
// name the core, the plate and their paths by the models' identities, so that they follow the
// rename: the regeneration finds every reference, and after the rebuild the nipple stands on
// the wider plate's face, clear of its steel. The same holds for a project reopened from its
// files (the records read by name, bound to their models at the rename), and the project saved
// under its new prefix reopens with every record naming the new models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/example_session.h"

namespace renamed_project_session_test {

namespace {

// The project "rn": the sample base, an ejector pin of HASCO at the core's points EJ_PNT1, a
// waterline drilled 185 from the A plate's right side face with a nipple at its mouth.
const char* const kPlaced =
    "start\nrun NewProJect\nset 2000 改名\nset 2001 rn\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
    "open rn_core.asm\nrun NewEjPin\npick point PNT1\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\n"
    "click 1\nclick 2\n"
    "open rn_cavity.asm\ndatum-point rn_a_plate WA1 0 60 38 on SIDE_FACE_R\nrun CoolingDF\nselect 2391 Z81\n"
    "select 2512 G1.4\nselect 2513 9\ncheck 3138\nclick-cell 3016 #1 1\nset 1001 185\nclick 1\n"
    "pick point WA1 41/50\npick surface SIDE_FACE_R 41/50\nclick 2\n";
// The new prefix "pa", the renaming build, a regeneration, the rebuild to 400 x 450, a
// regeneration and the clash check; the project saved under its new names.
const char* const kRenamedAndRebuilt =
    "run EditProJect\nset 2001 pa\nclick 1\nrun MoldBaseDF\nclick IDOK\nregenerate pa\n"
    "run MoldBaseDF\nselect 2015 400\nselect 2016 450\nclick IDOK\nregenerate pa\nclashes pa\nsave pa\n";

std::string RunIn(const std::string& script, const testing_support::TempDir& work) {
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// What a regeneration says of a reference it could not find again, and the clash check's verdict.
void ExpectFollowed(const std::string& output) {
  EXPECT_EQ(output.find("not in session"), std::string::npos) << output;
  EXPECT_EQ(output.find("stays where it stands"), std::string::npos) << output;
  EXPECT_NE(output.find("clashes of PA.ASM"), std::string::npos) << output;
  const std::string clashes = output.substr(output.find("clashes of PA.ASM"));
  EXPECT_NE(clashes.find("\n  no clashes\n"), std::string::npos) << clashes;
}

// The project's files under the new prefix reopen: a regeneration finds every reference, and no
// record of a file names a model by the old prefix (a path's top, a reference's or a cut part's
// model).
void ExpectReopens(const testing_support::TempDir& work) {
  const std::string output = RunIn("start\nopen pa.asm\nregenerate pa\n", work);
  EXPECT_EQ(output.find("stays where it stands"), std::string::npos) << output;
  for (const char* name : {"pa_core.asm", "pa_cavity.asm", "pa_cav_screw.asm", "pa_a_plate.prt", "pa.asm"}) {
    std::ifstream in(std::filesystem::path(work.path()) / name);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty()) << name;
    for (const char* key : {"\"owner\": \"RN_", "\"model\": \"RN_", "\"part\": \"RN_"})
      EXPECT_EQ(text.str().find(key), std::string::npos) << name << " still names a model of the old prefix";
  }
}

}  // namespace

TEST(RenamedProject, ThePlacedPartsFollowTheirModelsThroughANewPrefixInOneSession) {
  testing_support::TempDir work;
  ExpectFollowed(RunIn(std::string(kPlaced) + kRenamedAndRebuilt, work));
  ExpectReopens(work);
}

TEST(RenamedProject, AProjectReopenedFromItsFilesFollowsANewPrefixToo) {
  testing_support::TempDir work;
  RunIn(std::string(kPlaced) + "save rn\n", work);
  ExpectFollowed(RunIn(std::string("start\nopen rn.asm\n") + kRenamedAndRebuilt, work));
  ExpectReopens(work);
}

}  // namespace renamed_project_session_test

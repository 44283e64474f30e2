// The example session of waterlines and screws, run in the command-line host with the built
// module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

namespace screws_and_cooling_session_test {

namespace {

TEST(ScrewsAndCoolingSession, TheExampleBuildsAMoldPlacesWaterlinesAndScrewsTakesTheScrewsAwayAndPlacesThemAgain) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("screws_and_cooling", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line :
       {"[model] renamed CV_INSERT.PRT to SCD_CV_INSERT.PRT", "[model] renamed _NIPPLE_Z81_9_G14.PRT to SCD_NIPPLE_Z81_9_G14.PRT",
        "[model] assembled SCD_NIPPLE_Z81_9_G14.PRT into SCD_CAV_SCREW.ASM as component 10",
        "[model] renamed _O_RING.PRT to SCD_O_RING_OR12X2.PRT", "[model] renamed SCREW.PRT to SCD_SCREW_M10X20.PRT",
        "[model] renamed SPRING_WASHER.PRT to SCD_SPRING_WASHER10.PRT",
        "[model] renamed SCREW.PRT to SCD_SCREW_M10X25.PRT", "  2550 = 20\n", "  2540 = 25\n"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // The screws' second features were named after their points before the deletion found them.
  EXPECT_TRUE(printed("datum_axis S_SS2100101")) << output;
  EXPECT_TRUE(printed("[model] deleted feature 14 (SCREW_PNT) of SCD_CAV_SCREW.ASM")) << output;
  EXPECT_TRUE(printed("[model] deleted feature 84 (THREAD_PNT) of SCD_CV_INSERT.PRT")) << output;
  // After the deletions the trees printed hold no screw, only the O-ring's waterline; then
  // the screws are placed again and kept through the checks.
  const size_t deleted = output.rfind("[command] DelScrew");
  ASSERT_NE(deleted, std::string::npos) << output;
  const std::string after = output.substr(deleted, output.find("[command] PtScrew", deleted) - deleted);
  EXPECT_EQ(after.find("S_S"), std::string::npos) << after;
  EXPECT_NE(after.find("50 datum_point WL_FITTING_PNT"), std::string::npos) << after;
  // The nipples' channels are drilled into the A plate from its right side face, at the
  // designer's points 10 under its outer face, and the nipples stand on that face, pointing
  // out of the mold; the O-ring's seat is the insert's.
  for (const char* line :
       {"[model] datum_point 9962 WA1 made in SCD_A_PLATE.PRT at (125 60 38) on SIDE_FACE_R",
        "[selection] picked surface SIDE_FACE_R of SCD_A_PLATE.PRT in 41/50",
        "[note] UDF WL_THREAD_P placed in SCD_A_PLATE.PRT as group 9966",
        "[note] UDF WL_THREAD_P placed in SCD_A_PLATE.PRT as group 9984",
        "[note] UDF WL_RING_ST_P placed in SCD_CV_INSERT.PRT"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  EXPECT_FALSE(printed("UDF WL_THREAD_P placed in SCD_CV_INSERT")) << output;
  EXPECT_FALSE(printed("refused")) << output;
  EXPECT_TRUE(work.Exists("cooling.svg"));
  EXPECT_TRUE(work.Exists("common_screw.svg"));
  EXPECT_NE(work.ReadFile("cooling.svg").find("<image"), std::string::npos);  // the preview
  // The mold check at the end, of the mold regenerated: every screw bears on the part it
  // fastens and holds another (the insert screws' heads on their spring washers, the washers on
  // the counterbores' floors, DIN 7980's narrower than the counterbores, and each thread in
  // its tapped hole), every nipple stands out of the mold: consistent.
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  // The whole mold clashes nowhere (the reference bodies aside): the insert fills the A
  // plate's pocket with the sub-insert in its pocket and the sprue bushing in its bore, the
  // nipples' threads stand in their seats in the plate's side face, the O-ring lies pressed
  // into its groove, the screws, eyebolts and safety strap stand in their holes, the spring
  // washers in the counterbores. The two lines' nipples in the A plate stand apart, one in
  // each line's mouth, after the regeneration too.
  EXPECT_EQ(testing_support::ClashPairs(output, "SCD.ASM", {"INJECTOR_MACHINE", "WORKPIECE"}),
            std::vector<std::string>{})
      << output;
}

// A cooling line drilled 185 into the A plate from its right side face at the designer's datum
// point, its nipple (HASCO Z81, G1/4, hose 9) at the mouth.
std::string CoolingLine(const char* point) {
  return std::string("run CoolingDF\nselect 2391 Z81\nselect 2512 G1.4\nselect 2513 9\ncheck 3138\n"
                     "click-cell 3016 #1 1\nset 1001 185\nclick 1\npick point ") +
         point + " 46/41/50\npick surface SIDE_FACE_R 46/41/50\nclick 2\n";
}

// Two cooling lines drilled into the A plate from its right side face, at designer's points 60
// to each side of its middle: each line's group makes a datum point WL_FITTING_PNT in the plate
// and stands its nipple on it. Each nipple keeps the point it was placed on (its constraint
// keeps the point's id, the shared name only to show) through a regeneration of the mold, a
// rebuild of the mold base to 300 x 350 and back, and a save and a second session that opens
// and regenerates the project: the nipples stand apart, one in each line's mouth, and nothing
// clashes.
TEST(ScrewsAndCoolingSession, TwoCoolingLinesInOnePlateKeepTheirNipplesApart) {
  const std::string nipples = "components t1_mold_comp.asm\nclashes t1\n";
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n"
      "datum-point t1_a_plate WA1 0 60 39.5 on SIDE_FACE_R\ndatum-point t1_a_plate WA2 0 -60 39.5 on SIDE_FACE_R\n" +
          CoolingLine("WA1") + CoolingLine("WA2") + "regenerate t1\n" + nipples +
          "run MoldBaseDF\nselect 2015 300\nselect 2016 350\nclick IDOK\n"
          "run MoldBaseDF\nselect 2015 250\nselect 2016 300\nclick IDOK\nopen t1.asm\nregenerate t1\n" + nipples +
          "save t1\nsave t1_moldbase.asm\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  const std::string reopened =
      testing_support::RunSession("start\nopen t1.asm\nregenerate t1\n" + nipples, work, &status);
  ASSERT_EQ(status, 0) << reopened;
  // Where the nipples stand after each regeneration: one on each side of the plate's middle.
  for (const std::string* text : {&output, &reopened}) {
    size_t at = 0;
    for (int regeneration = 0; regeneration < (text == &output ? 2 : 1); ++regeneration) {
      at = text->find("components of T1_MOLD_COMP.ASM:", at + 1);
      ASSERT_NE(at, std::string::npos) << *text;
      const std::string listed = text->substr(at, text->find("\nclashes of", at) - at);
      std::vector<double> ys;
      for (size_t n = listed.find("T1_NIPPLE_Z81_9_G14.PRT  placed  at ("); n != std::string::npos;
           n = listed.find("T1_NIPPLE_Z81_9_G14.PRT  placed  at (", n + 1)) {
        const size_t y = listed.find(' ', n + 37) + 1;
        ys.push_back(std::stod(listed.substr(y)));
      }
      ASSERT_EQ(ys.size(), 2u) << listed;
      EXPECT_EQ(std::min(ys[0], ys[1]), -60) << listed;
      EXPECT_EQ(std::max(ys[0], ys[1]), 60) << listed;
      const size_t clashes = text->find("\nclashes of T1.ASM", at);
      EXPECT_EQ(testing_support::ClashPairs(text->substr(clashes), "T1.ASM", {"INJECTOR_MACHINE", "WORKPIECE"}),
                std::vector<std::string>{})
          << *text;
    }
  }
  // The file of the assembly that holds the nipples records each one's point by its id.
  const std::string held = work.ReadFile("t1_mold_comp.asm");
  EXPECT_NE(held.find("\"asm_item\""), std::string::npos) << held;
}

// The two lines of one UDF in one plate, each with its own datum point WL_FITTING_PNT: an edit
// in the host's tree of one line's channel takes that line's nipple only, whichever line, in the
// session that placed them, after a save and a reopening and under a new prefix; the other
// line's nipple stands where it stood, and the bill of materials keeps the nipple's row.
TEST(ScrewsAndCoolingSession, OneOfTwoCoolingLinesInOnePlateTakesOnlyItsOwnNippleWhenEdited) {
  testing_support::TempDir work;
  int status = 0;
  const std::string fresh = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n"
      "datum-point t1_a_plate WA1 0 60 39.5 on SIDE_FACE_R\ndatum-point t1_a_plate WA2 0 -60 39.5 on SIDE_FACE_R\n" +
          CoolingLine("WA1") + CoolingLine("WA2") +
          "regenerate t1\nsuppress t1_a_plate #9987\ncomponents t1_mold_comp.asm\nresume t1_a_plate #9987\nsave t1\n",
      work, &status);
  ASSERT_EQ(status, 0) << fresh;
  // The ids the edits name: each line's channel (WATERLINE) and point.
  for (const char* placed :
       {"UDF WL_THREAD_P placed in T1_A_PLATE.PRT as group 9966 (features 9967, 9969, 9974, 9982)",
        "UDF WL_THREAD_P placed in T1_A_PLATE.PRT as group 9984 (features 9985, 9987, 9992, 10000)"})
    ASSERT_NE(fresh.find(placed), std::string::npos) << placed << "\n" << fresh;
  const std::string reopened = testing_support::RunSession(
      "start\nopen t1.asm\nregenerate t1\nrun EditProJect\nset 2001 t2\nclick 1\nrun MoldBaseDF\nclick IDOK\n"
      "suppress t2_a_plate #9969\ncomponents t2_mold_comp.asm\nresume t2_a_plate #9969\ndelete t2_a_plate #9987\n"
      "check-mold t2\nsave t2\n",
      work, &status);
  ASSERT_EQ(status, 0) << reopened;
  const std::string last =
      testing_support::RunSession("start\nopen t2.asm\nregenerate t2\ncomponents t2_mold_comp.asm\n", work, &status);
  ASSERT_EQ(status, 0) << last;
  // What each edit took: one line's channel, seat and point, and the nipple on that point.
  struct Edit {
    const std::string* output;
    std::string said, plate, nipple;
  };
  for (const Edit& e :
       std::vector<Edit>{{&fresh, "suppressed #9987 of T1_A_PLATE.PRT",
                          "  T1_A_PLATE.PRT: 9987 (WATERLINE), 9992 (WL_SEAT), 10000 (WL_FITTING_PNT)\n",
                          "  T1_MOLD_COMP.ASM: 28 (T1_NIPPLE_Z81_9_G14.PRT)\n"},
                         {&reopened, "suppressed #9969 of T2_A_PLATE.PRT",
                          "  T2_A_PLATE.PRT: 9969 (WATERLINE), 9974 (WL_SEAT), 9982 (WL_FITTING_PNT)\n",
                          "  T2_MOLD_COMP.ASM: 27 (T2_NIPPLE_Z81_9_G14.PRT)\n"},
                         {&reopened, "deleted #9987 of T2_A_PLATE.PRT",
                          "  T2_A_PLATE.PRT: 9987 (WATERLINE), 9992 (WL_SEAT), 10000 (WL_FITTING_PNT)\n",
                          "  T2_MOLD_COMP.ASM: 28 (T2_NIPPLE_Z81_9_G14.PRT)\n"}}) {
    const size_t at = e.output->find(e.said + ", with what depends on it:\n");
    ASSERT_NE(at, std::string::npos) << e.said << "\n" << *e.output;
    const size_t body = e.output->find('\n', at) + 1;
    EXPECT_EQ(e.output->substr(body, e.output->find("regenerated", body) - body), e.plate + e.nipple) << *e.output;
    // The other nipple stands: the bill of materials keeps the nipple's row (the regeneration
    // names no part it no longer lists).
    const size_t after = e.output->find('\n', e.output->find("regenerated", body)) + 1;
    EXPECT_NE(e.output->compare(after, 25, "  the bill of materials o"), 0) << *e.output;
  }
  // The nipple of the line left as it was stands on its own line's point, in each listing.
  for (const auto& [output, stands, gone] : std::vector<std::tuple<const std::string*, std::string, std::string>>{
           {&fresh, "  27 T1_NIPPLE_Z81_9_G14.PRT  placed  at (125 60 39.5)",
            "  28 T1_NIPPLE_Z81_9_G14.PRT (suppressed)  placed  at (125 -60 39.5)"},
           {&reopened, "  28 T2_NIPPLE_Z81_9_G14.PRT  placed  at (125 -60 39.5)",
            "  27 T2_NIPPLE_Z81_9_G14.PRT (suppressed)  placed  at (125 60 39.5)"},
           {&last, "  27 T2_NIPPLE_Z81_9_G14.PRT  placed  at (125 60 39.5)", "  28 T2_NIPPLE"}}) {
    const size_t at = output->find("components of T");
    ASSERT_NE(at, std::string::npos) << *output;
    const std::string listed = output->substr(at);
    EXPECT_NE(listed.find(stands), std::string::npos) << stands << "\n" << listed;
    EXPECT_EQ(listed.find(gone) != std::string::npos, output != &last) << gone << "\n" << listed;
  }
  EXPECT_EQ(testing_support::CheckMoldSteps(reopened), std::vector<std::vector<std::string>>{{"consistent"}})
      << reopened;
}

}  // namespace

}  // namespace screws_and_cooling_session_test

// The designer's own edits in the host's tree take what the edited item made: a placed slider
// deleted or suppressed takes its seat, pockets and screw holes in the A and B plates (the cuts
// made from its quilt), a suppressed lifter its holes in the B and ejector plates, and resume
// brings them back; an item the project's record lives on is refused with the host's reason,
// nothing changed; and the project saved after a deletion reopens in a new host and checks as
// the session left it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "example_session.h"

namespace designer_edits_session_test {

namespace {

// The sample base as project t1, a slider on the template's slider csys with a wear plate under
// it in its own window, and a lifter in the core; the mold regenerated.
const std::string kMold =
    testing_support::SampleBase() +
    "run NewSlider\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\nopen t1_slider_01.asm\n"
    "run AddWearPlt\npick surface SLIDER_BOTTOM_FACE at -65 -20 -40\npick cancel\nselect 2800 W20L60\nclick 1\n"
    "open t1_core.asm\nrun NewLifterA\nset 2846 8\nset 2847 95\ncheck 3008\ncheck 3009\nclick 1\n"
    "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\nopen t1.asm\nregenerate t1\n";

// The lines of each check-mold step the session printed, in order, journal lines left out.
std::vector<std::string> Checks(const std::string& output) {
  std::vector<std::string> checks;
  for (size_t at = output.find("\ncheck-mold:\n"); at != std::string::npos;
       at = output.find("\ncheck-mold:\n", at + 1)) {
    std::string lines;
    for (size_t line = output.find('\n', at + 1) + 1;
         line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
      const size_t end = output.find('\n', line);
      if (output[line] == ' ') lines += output.substr(line, end - line + 1);
      line = end + 1;
    }
    checks.push_back(lines);
  }
  return checks;
}

class DesignerEdits : public testing_support::HostRun {};

}  // namespace

TEST_F(DesignerEdits, ADeletionOrSuppressionTakesTheCutsOfWhatItTakesAndTheRecordIsKept) {
  ASSERT_EQ(Run(kMold +
                "check-mold t1\n"
                "suppress t1_lifter T1_LIFTER_01\ncheck-mold t1\nresume t1_lifter T1_LIFTER_01\ncheck-mold t1\n"
                "suppress t1_slider T1_SLIDER_01\ncheck-mold t1\nresume t1_slider T1_SLIDER_01\ncheck-mold t1\n"
                "delete t1_slider T1_SLIDER_01\ncheck-mold t1\ntree t1_a_plate\nsave t1\n"),
            0)
      << Output();
  // Each edit takes the component and the cuts its quilts made in the plates.
  for (const char* taken :
       {"suppressed T1_LIFTER_01 of T1_LIFTER.ASM, with what depends on it:\n"
        "  T1_B_PLATE.PRT: 9967 (CUT_QUILT_COPY), 9969 (QUILT_CUT)\n"
        "  T1_ERP.PRT: 9905 (CUT_QUILT_COPY), 9907 (QUILT_CUT)\n"
        "  T1_EP.PRT: 9905 (CUT_QUILT_COPY), 9907 (QUILT_CUT)\n"
        "  T1_LIFTER.ASM: 102 (T1_LIFTER_01.ASM)\n",
        "resumed T1_LIFTER_01 of T1_LIFTER.ASM, with what depends on it:\n"
        "  T1_B_PLATE.PRT: 9967 (CUT_QUILT_COPY), 9969 (QUILT_CUT)\n",
        "suppressed T1_SLIDER_01 of T1_SLIDER.ASM, with what depends on it:\n"
        "  T1_A_PLATE.PRT: 9963 (CUT_QUILT_COPY), 9965 (QUILT_CUT)\n"
        "  T1_B_PLATE.PRT: 9963 (CUT_QUILT_COPY), 9965 (QUILT_CUT)\n"
        "  T1_SLIDER.ASM: 103 (T1_SLIDER_01.ASM)\n",
        "resumed T1_SLIDER_01 of T1_SLIDER.ASM, with what depends on it:\n"
        "  T1_A_PLATE.PRT: 9963 (CUT_QUILT_COPY), 9965 (QUILT_CUT)\n",
        "deleted T1_SLIDER_01 of T1_SLIDER.ASM, with what depends on it:\n"
        "  T1_A_PLATE.PRT: 9963 (CUT_QUILT_COPY), 9965 (QUILT_CUT)\n"
        "  T1_B_PLATE.PRT: 9963 (CUT_QUILT_COPY), 9965 (QUILT_CUT)\n"
        "  T1_SLIDER.ASM: 103 (T1_SLIDER_01.ASM)\n"})
    EXPECT_TRUE(Printed(taken)) << taken << "\n" << Output();
  // No hole is left empty of what stood in it; what was resumed checks as it did before.
  const std::vector<std::string> checks = Checks(Output());
  ASSERT_EQ(checks.size(), 6u) << Output();
  for (const std::string& check : checks) {
    EXPECT_EQ(check.find("hold no part"), std::string::npos) << check;
    EXPECT_EQ(check.find("holds no part"), std::string::npos) << check;
    EXPECT_EQ(check.find("not whole"), std::string::npos) << check;
  }
  EXPECT_EQ(checks[2], checks[0]);  // the lifter resumed
  EXPECT_EQ(checks[4], checks[0]);  // the slider resumed
  const std::string plate = Output().substr(Output().find("model tree of T1_A_PLATE.PRT"));
  EXPECT_EQ(plate.find(" QUILT_CUT\n"), std::string::npos) << plate;

  // The project saved after the deletion opens in a new host and checks as it was left.
  out_.str("");
  ASSERT_EQ(Run("start\nopen t1.asm\ncheck-mold t1\n"), 0) << Output();
  ASSERT_EQ(Checks(Output()).size(), 1u) << Output();
  EXPECT_EQ(Checks(Output())[0], checks[5]);

  // The top assembly's coordinate system carries the project's prefix: its deletion (or that of
  // the datum it stands on, which would take it along) is refused and changes nothing.
  for (const char* item : {"#7", "ASM_DEF_CSYS"}) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen t1.asm\ndelete t1 ") + item + "\n"), 1) << Output();
    EXPECT_TRUE(Printed("script error: line 3: the host refused to delete " + std::string(item) +
                        " of T1.ASM: 7 (ASM_DEF_CSYS) of T1.ASM carries the parameters PARTPREFIX, on which the "
                        "project's record lives: the host keeps it, and nothing changed\n"))
        << Output();
    EXPECT_FALSE(Printed("deleted")) << Output();
    EXPECT_FALSE(Printed("not saved")) << Output();
  }
  out_.str("");
  EXPECT_EQ(Run("start\nopen t1_moldbase.asm\nsuppress t1_moldbase ASM_RIGHT\n"), 1) << Output();
  EXPECT_TRUE(Printed("the host refused to suppress ASM_RIGHT of T1_MOLDBASE.ASM: 1 (ASM_RIGHT) of T1_MOLDBASE.ASM "
                      "carries the parameters MBTYPE, MBSUPPLIER, GPSUPPLIER, MBWIDTH and "))
      << Output();
}

// An insert screw deleted in the host's tree (its axis, and with it the screw and its spring
// washer) takes the counterbore placed for it in the A plate, the plate it fastens: the hole
// group placed on the very items the screw's group was placed on. A spring washer deleted
// alone takes no hole: its screw still stands in it.
TEST_F(DesignerEdits, AnInsertScrewDeletedTakesItsCounterbore) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/screws_and_cooling.tarnis");
  std::stringstream example;
  example << in.rdbuf();
  ASSERT_EQ(Run(example.str() + "tree scd_a_plate\ndelete scd_cav_screw S_SP1100100\ntree scd_a_plate\n"
                                    "delete scd_cav_screw #102\nsave scd\n"), 0)
      << Output();
  const size_t deleted = Output().find("deleted S_SP1100100 of SCD_CAV_SCREW.ASM, with what depends on it:\n");
  ASSERT_NE(deleted, std::string::npos) << Output();
  const std::string taken = Output().substr(deleted, Output().find("regenerated", deleted) - deleted);
  EXPECT_NE(taken.find("  SCD_A_PLATE.PRT: "), std::string::npos) << taken;
  EXPECT_NE(taken.find(" (SHD_HOLE)\n"), std::string::npos) << taken;
  EXPECT_NE(taken.find(" (SCD_SCREW_M10X25.PRT), "), std::string::npos) << taken;
  // Four counterbores before, three after.
  auto counterbores = [](const std::string& tree) {
    size_t n = 0;
    for (size_t at = tree.find(" hole SHD_HOLE\n"); at != std::string::npos; at = tree.find(" hole SHD_HOLE\n", at + 1)) ++n;
    return n;
  };
  const size_t before = Output().rfind("model tree of SCD_A_PLATE.PRT", deleted);
  const size_t after = Output().find("model tree of SCD_A_PLATE.PRT", deleted);
  ASSERT_NE(before, std::string::npos);
  ASSERT_NE(after, std::string::npos);
  EXPECT_EQ(counterbores(Output().substr(before, deleted - before)), 4u) << Output().substr(before, deleted - before);
  EXPECT_EQ(counterbores(Output().substr(after)), 3u) << Output().substr(after);
  // A spring washer deleted alone leaves the counterbore to the screw that stands in it.
  const size_t washer = Output().find("deleted #102 of SCD_CAV_SCREW.ASM, with what depends on it:\n");
  ASSERT_NE(washer, std::string::npos) << Output();
  EXPECT_EQ(Output().substr(washer, Output().find("regenerated", washer) - washer),
            "deleted #102 of SCD_CAV_SCREW.ASM, with what depends on it:\n  SCD_CAV_SCREW.ASM: 102 "
            "(SCD_SPRING_WASHER10.PRT)\n");
  // The project saved so opens again whole, the screw whose washer went standing on nothing
  // (the two washers left, wider than the counterbores the command cuts, as it places them),
  // and the tapped hole in the insert that the deleted screw no longer fills named while the
  // delete leaves it.
  out_.str("");
  ASSERT_EQ(Run("start\nopen scd.asm\ncheck-mold scd\n"), 0) << Output();
  EXPECT_EQ(Checks(Output()),
            std::vector<std::string>{
                "  SCD_SCREW_M10X25 at (-60, 80, 50): its head of 16 bears on no face: its face at z 40, 2.3 above "
                "the steel of SCD_A_PLATE under it\n"
                "  SCD_CV_INSERT at (0, 0, 0): feature 170 (THREAD_HOLE): a hole of 10 across holds no part, at x 60, "
                "y 80 along z 4 .. 30\n"
                "  clash: SCD_A_PLATE.PRT (46/41/50) and SCD_SPRING_WASHER10.PRT (46/44/110): 36.907 mm3 at (-69.0 "
                "-89.0 37.8) .. (-51.0 -71.0 40.0)\n"
                "  clash: SCD_A_PLATE.PRT (46/41/50) and SCD_SPRING_WASHER10.PRT (46/44/118): 36.907 mm3 at (51.0 "
                "-89.0 37.8) .. (69.0 -71.0 40.0)\n"})
      << Output();
}

}  // namespace designer_edits_session_test

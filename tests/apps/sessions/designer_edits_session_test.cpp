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
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/example_session.h"
#include "apps/placed_findings.h"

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
  // (the two washers left lie in their counterbores, narrower than them).
  out_.str("");
  ASSERT_EQ(Run("start\nopen scd.asm\ncheck-mold scd\n"), 0) << Output();
  EXPECT_EQ(Checks(Output()),
            std::vector<std::string>{
                "  SCD_SCREW_M10X25 at (-60, 80, 50): its head of 16 bears on no face: its face at z 40, 2.6 above "
                "the steel of SCD_A_PLATE under it\n"})
      << Output();
}

// A screw component suppressed or deleted in the host's tree takes every hole placed for it at
// its point, whatever face each was drilled from: an insert screw its counterbore in the A plate
// and its tapped hole in the insert, a common screw its counterbore in the insert and its tapped
// hole in the sub-insert; resume brings them back. So in the session that placed them and in one
// that reopened the project: the insert keeps no tapped hole its screw no longer fills.
TEST_F(DesignerEdits, AScrewSuppressedOrDeletedTakesItsTappedHoleInThePartItHolds) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/screws_and_cooling.tarnis");
  std::stringstream example;
  example << in.rdbuf();
  ASSERT_EQ(Run(example.str() + "suppress scd_cav_screw #92\nresume scd_cav_screw #92\ndelete scd_cav_screw #92\n"
                                    "delete scd_cav_screw #71\nsave scd\n"),
            0)
      << Output();
  const std::string fresh = Output();
  out_.str("");
  ASSERT_EQ(Run("start\nopen scd.asm\ndelete scd_cav_screw #100\ntree scd_cv_insert\ncheck-mold scd\n"), 0) << Output();
  const std::string reopened = Output();
  const std::string insert_screw =
      "  SCD_CV_INSERT.PRT: 166 (THREAD_PNT), 168 (S_SP1100100), 170 (THREAD_HOLE), 175 (THREAD_COSMETIC)\n"
      "  SCD_A_PLATE.PRT: 10044 (SHD_PNT), 10046 (S_SP1100100), 10048 (SHD_HOLE)\n"
      "  SCD_CAV_SCREW.ASM: 92 (SCD_SCREW_M10X25.PRT), 94 (SCD_SPRING_WASHER10.PRT)\n";
  for (const auto& [output, said, taken] : std::vector<std::tuple<const std::string*, std::string, std::string>>{
           {&fresh, "suppressed #92", insert_screw},
           {&fresh, "resumed #92", insert_screw},
           {&fresh, "deleted #92", insert_screw},
           {&fresh, "deleted #71",
            "  SCD_CV_INSERT.PRT: 136 (SHD_PNT), 138 (S_SS1100101), 140 (SHD_HOLE)\n"
            "  SCD_CV_SUB_INSERT.PRT: 57 (THREAD_PNT), 59 (S_SS1100101), 61 (THREAD_HOLE), 66 (THREAD_COSMETIC)\n"
            "  SCD_CAV_SCREW.ASM: 71 (SCD_SCREW_M10X20.PRT)\n"},
           {&reopened, "deleted #100",
            "  SCD_A_PLATE.PRT: 10054 (SHD_PNT), 10056 (S_SP2100100), 10058 (SHD_HOLE)\n"
            "  SCD_CAV_SCREW.ASM: 100 (SCD_SCREW_M10X25.PRT), 102 (SCD_SPRING_WASHER10.PRT)\n"
            "  SCD_CV_INSERT.PRT: 179 (THREAD_PNT), 181 (S_SP2100100), 183 (THREAD_HOLE), 188 (THREAD_COSMETIC)\n"}}) {
    const size_t at = output->find(said + " of SCD_CAV_SCREW.ASM, with what depends on it:\n");
    ASSERT_NE(at, std::string::npos) << said << "\n" << *output;
    const size_t body = output->find('\n', at) + 1;
    EXPECT_EQ(output->substr(body, output->find("regenerated", body) - body), taken) << said << "\n" << *output;
  }
  // Two insert screws left, and two tapped holes in the insert.
  size_t tapped = 0;
  const std::string tree = reopened.substr(reopened.find("model tree of SCD_CV_INSERT.PRT"));
  for (size_t at = tree.find(" hole THREAD_HOLE\n"); at != std::string::npos; at = tree.find(" hole THREAD_HOLE\n", at + 1))
    ++tapped;
  EXPECT_EQ(tapped, 2u) << tree;
}

// The sub-insert sits in the cavity insert's pocket, constrained to the insert: the insert
// suppressed in the host's tree takes the sub-insert along, with the screws that hold them and
// the holes drilled for those screws in every part, and resume brings them all back; so too in a
// session that reopened the project. No part is left standing on nothing.
TEST_F(DesignerEdits, TheCavityInsertSuppressedTakesItsSubInsertAndWhatHoldsThem) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/screws_and_cooling.tarnis");
  std::stringstream example;
  example << in.rdbuf();
  const std::string edits = "suppress scd_cavity_insert #100\ncheck-mold scd\nresume scd_cavity_insert #100\n";
  ASSERT_EQ(Run(example.str() + edits + "save scd\n"), 0) << Output();
  const std::string fresh = Output();
  out_.str("");
  ASSERT_EQ(Run("start\nopen scd.asm\n" + edits), 0) << Output();
  const std::string reopened = Output();
  for (const std::string* output : {&fresh, &reopened}) {
    for (const char* said : {"suppressed #100", "resumed #100"}) {
      const size_t edit = output->find(std::string(said) + " of SCD_CAVITY_INSERT.ASM, with what depends on it:\n");
      ASSERT_NE(edit, std::string::npos) << said << "\n" << *output;
      const std::string taken = output->substr(edit, output->find("\nregenerated", edit) - edit);
      EXPECT_NE(taken.find("\n  SCD_CAVITY_INSERT.ASM: 100 (SCD_CV_INSERT.PRT), 101 (SCD_CV_SUB_INSERT.PRT)\n"),
                std::string::npos)
          << taken;
    }
    const size_t at = output->find("\n  the bill of materials of SCD");
    ASSERT_NE(at, std::string::npos) << *output;
    EXPECT_EQ(output->substr(at, output->find('\n', at + 1) - at),
              "\n  the bill of materials of SCD" + std::string(output == &fresh ? "_CAVITY" : "") +
                  ".ASM no longer lists SCD_CV_INSERT.PRT, SCD_CV_SUB_INSERT.PRT, SCD_O_RING_OR12X2.PRT, "
                  "SCD_SCREW_M10X20.PRT, SCD_SCREW_M10X25.PRT, SCD_SPRING_WASHER10.PRT")
        << *output;
    EXPECT_EQ(testing_support::CheckMoldSteps(*output).back(), std::vector<std::string>{"consistent"}) << *output;
  }
}

// The limit pin's screw holds the pin to the retainer plate, constrained to it: the pin deleted in
// the host's tree takes its screw along, as a parametric host takes a part constrained to one that
// goes, and the screw deleted or suppressed (in the session that built the project or in one that
// reopened it) takes its counterbored hole through the retainer plate, whose relation cuts it
// while the screw stands; resumed, the screw brings its hole back.
TEST(DesignerEditsOfTheLimitPin, TheLimitPinTakesItsScrewAndTheScrewItsHole) {
  const struct {
    std::string edits;
    bool reopened;
    std::string said, taken, hole;
  } cases[] = {
      {"delete T1_CORE_ELSE #101\n", false, "deleted #101",
       "  T1_CORE_ELSE.ASM: 101 (T1_LIMITED_PIN.PRT), 102 (T1_SCREW_LIMPIN.PRT)\n", "NO"},
      {"delete T1_CORE_ELSE #102\n", true, "deleted #102", "  T1_CORE_ELSE.ASM: 102 (T1_SCREW_LIMPIN.PRT)\n", "NO"},
      {"suppress T1_CORE_ELSE #102\n", true, "suppressed #102", "  T1_CORE_ELSE.ASM: 102 (T1_SCREW_LIMPIN.PRT)\n",
       "NO"},
      {"suppress T1_CORE_ELSE #101\nresume T1_CORE_ELSE #101\n", false, "resumed #101",
       "  T1_CORE_ELSE.ASM: 101 (T1_LIMITED_PIN.PRT), 102 (T1_SCREW_LIMPIN.PRT)\n", "YES"},
  };
  for (const auto& c : cases) {
    testing_support::TempDir work;
    int status = 0;
    const std::string edit = c.edits + "save t1\n";
    std::string output = testing_support::RunSession(
        testing_support::SampleBase() + "regenerate\nsave t1\n" + (c.reopened ? "" : edit), work, &status);
    ASSERT_EQ(status, 0) << output;
    if (c.reopened) output = testing_support::RunSession("start\nopen t1.asm\nregenerate\n" + edit, work, &status);
    ASSERT_EQ(status, 0) << output;
    const std::string said = c.said + " of T1_CORE_ELSE.ASM, with what depends on it:\n";
    const size_t at = output.find(said);
    ASSERT_NE(at, std::string::npos) << output;
    EXPECT_EQ(output.substr(at + said.size(), output.find("regenerated", at) - at - said.size()), c.taken) << output;
    // The retainer plate saved cuts the hole while the screw stands, and only then.
    const nlohmann::json erp = nlohmann::json::parse(work.ReadFile("t1_erp.prt"));
    size_t told = 0;
    for (const nlohmann::json& p : erp["parameters"])
      if (p["name"] == "LIMIT_PIN") {
        EXPECT_EQ(p["value"], c.hole) << c.said;
        ++told;
      }
    EXPECT_EQ(told, 1u) << c.said;
  }
}

}  // namespace designer_edits_session_test

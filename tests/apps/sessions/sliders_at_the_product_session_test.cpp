// The designer's datums kept on what they were made on, as a designer uses them: the example
// that brings in a product and places two sliders at its edge on coordinate systems of its own,
// checked, saved and opened again in a new host, where the sliders still follow their points;
// a datum point on a plate's side face that follows the face through a rebuild that widens the
// plate, and through a save and a rebuild back in a new host; a coordinate system on the edge of
// two faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"

namespace sliders_at_the_product_session_test {

namespace {

using testing_support::HostRun;

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

// The example: the coordinate systems stand 5 mm off the product's front and back on the
// parting plane, pointing out of it; each slider is placed on its own and cuts the plates; the
// front one follows its point when the point is moved; the mold is consistent and clashes
// nowhere. Opened again in a new host, the regenerated project is as it was saved, and a move of
// the back point takes its slider along there too.
TEST(SlidersAtTheProductSession, TheExamplePlacesTwoSlidersAtTheProductsEdgeAndTheyFollowIt) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("sliders_at_the_product", work);
  for (const char* line :
       {"[model] csys 35 SL_F made in SPE_CV_INSERT.PRT at (0 -105 0) on the point SLP_F, x along END_FACE_F, z along "
        "-PARTING_FACE",
        "          csys SL_F at (0 -105 0) x (0 -1 0) y (1 0 0)\n", "          csys SL_B at (0 105 0) x (0 1 0) y (-1 0 0)\n",
        "[selection] picked csys SL_B of SPE_CV_INSERT.PRT in 46/100/100 at (0, 105, 0) (csys)",
        "[selection] picked csys SL_F of SPE_CV_INSERT.PRT in 46/100/100 at (0, -105, 0) (csys)",
        "[note] UDF CUT_QUILT placed in SPE_B_PLATE.PRT", "moved the datum point SLP_F of SPE_CV_INSERT.PRT\n",
        "    csys SL_F at (-10 -105 0) x (0 -1 0) y (1 0 0)\n"})
    EXPECT_TRUE(Has(output, line)) << line << "\n" << output;
  EXPECT_TRUE(work.Exists("slider.svg"));
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_EQ(checks.size(), 1u) << output;
  EXPECT_EQ(checks[0], std::vector<std::string>{"consistent"}) << output;
  EXPECT_EQ(testing_support::ClashPairs(output, "SPE.ASM", {"reference body"}), std::vector<std::string>{}) << output;

  // A new host on the saved project: the sliders where they were (each assembly's origin 105
  // ahead of its coordinate system, the slider's front on it), the mold as it was; the back point
  // moved 10 towards +x, its slider follows at the regeneration.
  int status = 0;
  const std::string again = testing_support::RunSession(
      "start\nopen spe.asm\ncomponents spe_slider.asm\nregenerate spe\ncomponents spe_slider.asm\ncheck-mold spe\n"
      "expect consistent\nclashes spe\nexpect no clashes\n",
      work, &status);
  EXPECT_EQ(status, 0) << again;
  EXPECT_FALSE(Has(again, "not saved")) << "the regeneration of the saved project changed nothing\n" << again;
  const std::string moved = testing_support::RunSession(
      "start\nopen spe.asm\nmove spe_cv_insert SLP_B 10 105 0 on PARTING_FACE\ncomponents spe_slider.asm\n"
      "check-mold spe\nexpect consistent\nclashes spe\nexpect no clashes\n",
      work, &status);
  EXPECT_EQ(status, 0) << moved;
  const auto placed = [](const std::string& out, size_t from, int id) {
    const std::string text = "  " + std::to_string(id) + " SPE_SLIDER_0";
    const size_t at = out.find(text, from);
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  const size_t first = again.find("components of SPE_SLIDER.ASM:"),
               second = again.find("components of SPE_SLIDER.ASM:", first + 1);
  ASSERT_NE(second, std::string::npos) << again;
  EXPECT_TRUE(Has(placed(again, first, 103), "placed  at (0 210 0)")) << again;
  EXPECT_TRUE(Has(placed(again, first, 104), "placed  at (-10 -210 0)")) << again;
  EXPECT_EQ(placed(again, first, 103), placed(again, second, 103)) << again;
  EXPECT_EQ(placed(again, first, 104), placed(again, second, 104)) << again;
  EXPECT_TRUE(Has(placed(moved, 0, 103), "placed  at (10 210 0)")) << moved;
}

// A datum point on the A plate's right side face: a rebuild to a wider base takes it to the
// face where it stands now, a waterline-free point as a designer's mark; saved, and rebuilt
// back in a new host, it follows the face there too.
TEST_F(HostRun, APointOnASideFaceFollowsTheFaceThroughARebuildAndAReopenedProject) {
  const std::string wider = testing_support::SampleBase("400", "450");
  const std::string start = testing_support::SampleBase();
  ASSERT_EQ(Run(start + "datum-point t1_a_plate WA1 0 60 38 on SIDE_FACE_R\npoints t1_a_plate point\n" +
                wider.substr(start.size()) + "points t1_a_plate point\nsave t1\n"),
            0)
      << Output();
  const std::string out = Output();
  const size_t rebuilt = out.rfind("datum items of T1_A_PLATE.PRT");
  ASSERT_NE(rebuilt, std::string::npos) << out;
  EXPECT_TRUE(Has(out.substr(0, rebuilt), "    point WA1 at (125 60 38)")) << out;
  EXPECT_TRUE(Has(out.substr(rebuilt), "    point WA1 at (200 60 38)")) << out;
  out_.str("");
  const std::string back = testing_support::SampleBase("250", "300");
  ASSERT_EQ(Run("start\nopen t1.asm\n" + back.substr(back.find("run MoldBaseDF")) + "points t1_a_plate point\n"), 0)
      << Output();
  EXPECT_TRUE(Printed("    point WA1 at (125 60 38)")) << Output();
}

// A coordinate system on the edge where the product's right side face meets its parting face:
// the middle of that edge, its x out of the product, its z up; and the refusals of the step.
TEST_F(HostRun, ACoordinateSystemOnAnEdgeStandsAtItsMiddleAndTheStepSaysWhatItRefuses) {
  ASSERT_EQ(Run("start\nopen $install/examples/screws_and_cooling/cv_insert.prt\n"
                "datum-csys cv_insert SL_R edge END_FACE_R PARTING_FACE x END_FACE_R z -PARTING_FACE\n"
                "points cv_insert csys\ntree cv_insert kind csys\n"),
            0)
      << Output();
  EXPECT_TRUE(Printed("    csys SL_R at (80 0 0) x (1 0 0) y (0 1 0)\n")) << Output();
  EXPECT_TRUE(Printed("  33 csys SL_R\n")) << Output();
  struct Refusal {
    const char* step;
    const char* error;
  };
  const Refusal refusals[] = {
      {"datum-csys cv_insert C at NOPE x +x z +z", "the host made no coordinate system C: CV_INSERT.PRT has no datum point NOPE"},
      {"datum-csys cv_insert C edge END_FACE_R END_FACE_L x +x z +z",
       "the host made no coordinate system C: no coordinate system C on the edge of END_FACE_R and END_FACE_L, x along "
       "+x, z along +z: the planes do not meet"},
      {"datum-csys cv_insert C edge END_FACE_R CORE_ROUND x +x z +z",
       "the host made no coordinate system C: the surface CORE_ROUND is no plane"},
      {"datum-csys cv_insert C at SP1 x +x x +y", "the host made no coordinate system C: the axis x is given twice"},
      {"datum-csys cv_insert C at SP1 +x x z +z", "datum-csys takes MODEL NAME at POINT AXIS DIRECTION"},
      {"datum-csys cv_insert C on SP1 x +x z +z", "datum-csys takes MODEL NAME at POINT AXIS DIRECTION"},
      {"datum-csys cv_insert PRT_CSYS_DEF at SP1 x +x z +z",
       "the host made no coordinate system PRT_CSYS_DEF: CV_INSERT.PRT has a coordinate system PRT_CSYS_DEF already"},
      {"datum-csys nothing C at SP1 x +x z +z", "no model nothing in session (the step `models` lists them)"},
  };
  for (const Refusal& r : refusals) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen $install/examples/screws_and_cooling/cv_insert.prt\n") + r.step + "\n"), 1)
        << r.step;
    EXPECT_TRUE(Printed(std::string("script error: line 3: ") + r.error)) << r.step << "\n" << Output();
  }
}

}  // namespace

}  // namespace sliders_at_the_product_session_test

// The picture of the plate stack a build left: a band for each plate at its place, its
// label, the optional plates marked with what the build did to them and the removed ones
// listed; the development step that saves the picture of the session's last build.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "build_fixture.h"
#include "moldbase/builder/stack_picture.h"
#include "moldbase/record/moldbase_record.h"

namespace moldbase_testing {

namespace stack_picture_test {
namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

StackedPlate Plate(PlateKind kind, const char* model, double thickness, double bottom, double left, double right,
                   PlateChange change = PlateChange::None) {
  StackedPlate p{kind, model, thickness, bottom, bottom + thickness, left, right, -150, 150};
  p.change = change;
  return p;
}

// The plates as built, the one the model lacks dashed at the record's place, the record's
// place of a plate that stands elsewhere outlined and labelled, the removed plates and the
// findings below.
TEST(StackPicture, ABandAndALabelForEachPlateTheRecordsPlaceWhereItDiffersAndTheFindings) {
  MoldBaseBuildResult result;
  result.Outcome = MoldBaseBuildOutcome::Built;
  result.Mode = MoldBaseBuildMode::Rebuild;
  result.RecordStack = {Plate(PlateKind::APlate, "T1_A_PLATE", 50, 0, -125, 125),
                        Plate(PlateKind::CushionPlate, "T1_CUSHION_PLATE", 20, 50, -125, 125),
                        Plate(PlateKind::TopClampPlate, "T1_TOP_PLATE", 25, 70, -150, 150),
                        Plate(PlateKind::BPlate, "T1_B_PLATE", 50, -50, -125, 125),
                        Plate(PlateKind::RightSpaceBlock, "T1_SPACE_BLOCK_R", 80, -130, 78, 125),
                        Plate(PlateKind::LeftSpaceBlock, "T1_SPACE_BLOCK_L", 80, -130, -125, -78)};
  result.Stack = {Plate(PlateKind::APlate, "T1_A_PLATE", 50, 0, -125, 125),
                  Plate(PlateKind::CushionPlate, "T1_CUSHION_PLATE", 20, 50, -125, 125, PlateChange::Added),
                  Plate(PlateKind::TopClampPlate, "T1_TOP_PLATE", 25, 70, -150, 150, PlateChange::Missing),
                  Plate(PlateKind::BPlate, "T1_B_PLATE", 60, -60, -125, 125),
                  Plate(PlateKind::RightSpaceBlock, "T1_SPACE_BLOCK_R", 80, -130, 78, 125, PlateChange::Kept),
                  Plate(PlateKind::LeftSpaceBlock, "T1_SPACE_BLOCK_L", 80, -130, -125, -78, PlateChange::Kept)};
  result.Stack[2].built = false;
  result.StackFindings = {"T1_B_PLATE: 60 thick (the record: 50)", "T1_B_PLATE overlaps T1_SPACE_BLOCK_R by 10"};
  StackedPlate removed{PlateKind::StripperPlate, "T1_STRIPPER_PLATE"};
  removed.change = PlateChange::Removed;
  result.Removed = {removed};
  const std::string svg = StackPictureSvg(result);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
  // A band each, the record's place of the B plate, and the white ground.
  EXPECT_EQ(Count(svg, "<rect "), result.Stack.size() + 2);
  EXPECT_EQ(Count(svg, "stroke-dasharray=\"3 3\""), 1u);
  for (const char* label :
       {"T1_A_PLATE  50  (0 .. 50)", "T1_CUSHION_PLATE  20  (50 .. 70)  added",
        "T1_TOP_PLATE  not in the model  not found  the record: 25  (70 .. 95)",
        "T1_B_PLATE  60  (-60 .. 0)  the record: 50  (-50 .. 0)", "T1_SPACE_BLOCK_R  80  (-130 .. -50)  kept",
        "T1_STRIPPER_PLATE  removed", "plate stack as built, rebuild", "where it differs from the record:",
        "T1_B_PLATE: 60 thick (the record: 50)", "T1_B_PLATE overlaps T1_SPACE_BLOCK_R by 10"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  EXPECT_EQ(svg.find("T1_SPACE_BLOCK_R  80  (-130 .. -50)  kept  the record"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  // The widest plate (the top clamp plate) fills the stack's room; the space blocks stand
  // at its sides, narrower.
  EXPECT_NE(svg.find("<rect x=\"20\""), std::string::npos);
  // An empty stack is a picture all the same, and says it is the record's.
  const std::string empty = StackPictureSvg(MoldBaseBuildResult());
  EXPECT_NE(empty.find("</svg>"), std::string::npos);
  EXPECT_NE(empty.find("the stack as built is the record&apos;s"), std::string::npos);
}

// The stack of a built project: each plate across the width as it stands, the picture of the
// session's last build saved by the development step; the type AH then removes the top clamp
// plate.
TEST_F(BuildTest, TheStepSavesThePictureOfTheLastBuild) {
  std::vector<std::string> printed;
  auto print = [&](const std::string& line) { printed.push_back(line); };
  std::string error;
  const std::string file = work().path() + "/stack.svg";
  BuildNewProject();
  const MoldBaseBuildResult* built = LastBuiltMoldBase();
  ASSERT_NE(built, nullptr);
  for (const StackedPlate& p : built->Stack) {
    SCOPED_TRACE(p.model.str());
    switch (p.kind) {
      case PlateKind::TopClampPlate:
      case PlateKind::BottomClampPlate:
        EXPECT_EQ(p.left, -150);  // 25 of clamp edges on both sides
        EXPECT_EQ(p.right, 150);
        break;
      case PlateKind::RightSpaceBlock:
        EXPECT_EQ(p.left, 125 - 47);
        EXPECT_EQ(p.right, 125);
        break;
      case PlateKind::LeftSpaceBlock:
        EXPECT_EQ(p.left, -125);
        EXPECT_EQ(p.right, -125 + 47);
        break;
      case PlateKind::EjectorPlate:
      case PlateKind::EjectorRetainerPlate:
        EXPECT_EQ(p.left, -125 + 47 + 2);
        EXPECT_EQ(p.right, 125 - 47 - 2);
        break;
      default:
        EXPECT_EQ(p.left, -125);
        EXPECT_EQ(p.right, 125);
    }
  }
  ASSERT_TRUE(RunStackPictureStep({file}, print, &error)) << error;
  EXPECT_EQ(printed.back(), "picture of the plate stack saved: " + file);
  std::ifstream in(file);
  std::stringstream picture;
  picture << in.rdbuf();
  EXPECT_NE(picture.str().find("T1_TOP_PLATE  25  (50 .. 75)  kept"), std::string::npos);

  Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MOLDBASETYPE = "AH";
    TakeChoices(in);
  });
  ASSERT_TRUE(RunStackPictureStep({file}, print, &error)) << error;
  std::ifstream again(file);
  std::stringstream after;
  after << again.rdbuf();
  EXPECT_NE(after.str().find("T1_TOP_PLATE  removed"), std::string::npos);
  EXPECT_EQ(after.str().find("(50 .. 75)"), std::string::npos);
  const std::vector<std::string> lines = DescribeBuildResult(*LastBuiltMoldBase());
  EXPECT_EQ(lines.back(), "optional plates: T1_SPACE_BLOCK_R kept, T1_SPACE_BLOCK_L kept, T1_EP kept, T1_ERP kept, "
                         "T1_TOP_PLATE removed");

  EXPECT_FALSE(RunStackPictureStep({}, print, &error));
  EXPECT_FALSE(RunStackPictureStep({work().path() + "/no/such/folder/stack.svg"}, print, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace stack_picture_test

}  // namespace moldbase_testing

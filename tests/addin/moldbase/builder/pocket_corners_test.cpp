// The pocket corners of the A and B plates: the radius and the lug relief placed once in a
// plate's life (their guards POCKET_R and POCKET_LUG), on the named edges and surfaces, with
// the corner value; nothing without the pocket, without the named items, or for another
// style; a placement the host refuses is tried again and named.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "build_fixture.h"
#include "host/files/model_file.h"
#include "host/solids/solids.h"
#include "solid/shape.h"
#include "moldbase/builder/pocket_corners.h"
#include "moldbase/record/moldbase_record.h"

namespace moldbase_testing {

namespace pocket_corners_test {
namespace {

class PocketCorners : public BuildTest {
 protected:
  // The system UDFs of the installation, as a shipped installation has them.
  void WithSystemUdfs() {
    namespace fs = std::filesystem;
    fs::create_directory_symlink(fs::u8path(testing_support::InstallDir()) / "udf",
                                 fs::u8path(root().path()) / "udf");
  }
  static std::vector<const host::UdfGroup*> Groups(const host::Model* plate) {
    std::vector<const host::UdfGroup*> groups;
    for (const auto& g : plate->groups()) groups.push_back(&g);
    return groups;
  }
  static double ValueOf(const host::UdfGroup& g, const std::string& symbol) {
    for (const auto& v : g.values)
      if (v.symbol == symbol) return v.value;
    return -1;
  }
  // The corner choices of the cavity-pocket dialog.
  static std::function<void(MoldBaseBuildInput&)> Corners(int styleA, const char* sizeA, int styleB, const char* sizeB) {
    return [=](MoldBaseBuildInput& in) {
      in.State.PocketCornerStyleA = styleA;
      in.State.PocketCornerRadiusA = sizeA;
      in.State.PocketCornerStyleB = styleB;
      in.State.PocketCornerRadiusB = sizeB;
    };
  }
};

TEST(PocketLugWidth, OneAboveTenElseAHalf) {
  EXPECT_EQ(PocketLugWidth(10), 0.5);
  EXPECT_EQ(PocketLugWidth(5), 0.5);
  EXPECT_EQ(PocketLugWidth(10.5), 1);
  EXPECT_EQ(PocketLugWidth(12), 1);
}

// A radius on the A plate, a lug relief on the B plate: each placed on the first build with
// its corner value, and never again, also when the value changes.
TEST_F(PocketCorners, EachReliefIsPlacedOnceWithItsCornerValue) {
  WithSystemUdfs();
  const MoldBaseBuildResult first = Build(Corners(2, "12", 1, "10"));
  ASSERT_EQ(first.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_TRUE(first.Failures.empty()) << Texts(first.Failures).front();
  const host::Model* a = Prt("T1_A_PLATE");
  const host::Model* b = Prt("T1_B_PLATE");
  ASSERT_EQ(Groups(a).size(), 1u);
  const host::UdfGroup& radius = *Groups(a)[0];
  EXPECT_EQ(radius.name, "POCKET_RADIUS");
  EXPECT_EQ(ValueOf(radius, "d4"), 12);
  ASSERT_EQ(radius.references.size(), 4u);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(radius.references[n].item_name, "POCKET_EDGE" + std::to_string(n + 1));
  EXPECT_EQ(Param(a, 0, "POCKET_R"), "YES");
  EXPECT_EQ(Param(a, 0, "POCKET_LUG"), "NO");

  ASSERT_EQ(Groups(b).size(), 1u);
  const host::UdfGroup& lug = *Groups(b)[0];
  EXPECT_EQ(lug.name, "POCKET_DEL_CORNER");
  EXPECT_EQ(ValueOf(lug, "d5"), 10);
  EXPECT_EQ(ValueOf(lug, "d6"), 0.5);
  const char* const surfaces[] = {"POCKET_BOTTOM_SUR", "POCKET_BELOW_SUR", "POCKET_RIGHT_SUR", "POCKET_UP_SUR",
                                  "POCKET_LEFT_SUR"};
  ASSERT_EQ(lug.references.size(), 5u);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(lug.references[n].item_name, surfaces[n]);
  EXPECT_EQ(Param(b, 0, "POCKET_LUG"), "YES");
  EXPECT_EQ(Param(b, 0, "POCKET_R"), "NO");

  // Another value, and the other style on the other plate: each plate keeps the relief it
  // got, and takes the other once.
  const MoldBaseBuildResult second = Build(Corners(2, "20", 1, "12"));
  EXPECT_TRUE(second.Failures.empty());
  EXPECT_EQ(Groups(a).size(), 1u);
  EXPECT_EQ(Groups(b).size(), 1u);
  Build(Corners(1, "12", 2, "8"));
  ASSERT_EQ(Groups(a).size(), 2u);
  EXPECT_EQ(ValueOf(*Groups(a)[1], "d6"), 1);
  ASSERT_EQ(Groups(b).size(), 2u);
  EXPECT_EQ(ValueOf(*Groups(b)[1], "d4"), 8);
  Build(Corners(1, "12", 2, "8"));
  EXPECT_EQ(Groups(a).size(), 2u);
  EXPECT_EQ(Groups(b).size(), 2u);
}

// The relieved corners are solid geometry: a radius of 12 leaves the corner's square less its
// quarter circle at each of the A plate's four pocket corners, through the pocket's depth; a
// relief of 10 at the B plate's corners, its circle through the corner and its centre on the
// diagonal, takes from the two walls the circle's two segments beyond them (each r^2 (pi/4 -
// 1/2), r = 5) through the pocket's depth.
TEST_F(PocketCorners, TheRadiusAndTheReliefsShapeThePocket) {
  WithSystemUdfs();
  ASSERT_EQ(Build().Outcome, MoldBaseBuildOutcome::Built);
  auto volume = [this](const char* name) { return solid::Volume(host::SolidOfPart(Prt(name)).shape); };
  const double sharpA = volume("T1_A_PLATE"), sharpB = volume("T1_B_PLATE");
  const MoldBaseBuildResult treated = Build(Corners(2, "12", 1, "10"));
  ASSERT_TRUE(treated.Failures.empty()) << Texts(treated.Failures).front();
  for (const char* name : {"T1_A_PLATE", "T1_B_PLATE"})
    for (const std::string& failure : host::SolidOfPart(Prt(name)).failures) ADD_FAILURE() << name << ": " << failure;
  const double pi = 3.14159265358979323846;
  const double depthA = Dim(Prt("T1_A_PLATE"), "d187")->value, depthB = Dim(Prt("T1_B_PLATE"), "d261")->value;
  EXPECT_NEAR(volume("T1_A_PLATE") - sharpA, 4 * (12.0 * 12 - pi * 12 * 12 / 4) * depthA, 1e-3);
  EXPECT_NEAR(sharpB - volume("T1_B_PLATE"), 4 * 2 * 25 * (pi / 4 - 0.5) * depthB, 1e-3);
}

// No pocket, another style, or a plate without the named items: nothing is placed and the
// guards stay "NO".
TEST_F(PocketCorners, NothingWithoutThePocketTheStyleOrTheNamedItems) {
  WithSystemUdfs();
  std::unique_ptr<host::Model> b;
  std::string error;
  ASSERT_TRUE(host::LoadModelFile(CustomerFile("b_plate.prt").u8string(), &b, &error)) << error;
  ASSERT_TRUE(b->RemoveFeature(b->FindFeatureByName("POCKET")->id));
  // Nor the relations that set where the pocket's faces stand (their dimensions went with it).
  std::vector<std::string> relations = b->relations();
  relations.erase(std::remove_if(relations.begin(), relations.end(),
                                 [](const std::string& r) { return r.rfind("d90", 0) == 0; }),
                  relations.end());
  b->SetRelations(std::move(relations));
  ASSERT_TRUE(host::SaveModelFile(*b, CustomerFile("").u8string(), &error)) << error;
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.POCKETA = "NO";
    in.State.PocketCornerStyleA = 2;
    in.State.PocketCornerStyleB = 2;
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built) << result.Reason;
  EXPECT_TRUE(result.Failures.empty()) << testing::PrintToString(Texts(result.Failures));
  // The plate's other holes and slots still read the pocket's rows, which the plate keeps.
  for (const std::string& failure : host::SolidOfPart(Prt("T1_B_PLATE")).failures) ADD_FAILURE() << failure;
  EXPECT_TRUE(Groups(Prt("T1_A_PLATE")).empty());
  EXPECT_TRUE(Groups(Prt("T1_B_PLATE")).empty());
  EXPECT_EQ(Param(Prt("T1_A_PLATE"), 0, "POCKET_R"), "NO");
  EXPECT_EQ(Param(Prt("T1_B_PLATE"), 0, "POCKET_R"), "NO");
  Build(Corners(3, "10", 0, "10"));
  EXPECT_TRUE(Groups(Prt("T1_A_PLATE")).empty());
}

// An installation without the system UDFs: the host refuses the placement, the guard stays
// "NO" (the next build tries again) and the summary names the plate.
TEST_F(PocketCorners, ARefusedPlacementIsTriedAgainAndNamed) {
  const MoldBaseBuildResult result = Build(Corners(2, "10", 0, "10"));
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{"模框R角未能放置：A_PLATE.PRT"});
  EXPECT_EQ(Param(Prt("T1_A_PLATE"), 0, "POCKET_R"), "NO");
  WithSystemUdfs();
  const MoldBaseBuildResult again = Build(Corners(2, "10", 0, "10"));
  EXPECT_TRUE(again.Failures.empty());
  EXPECT_EQ(Groups(Prt("T1_A_PLATE")).size(), 1u);
  EXPECT_EQ(Param(Prt("T1_A_PLATE"), 0, "POCKET_R"), "YES");
}

}  // namespace
}  // namespace pocket_corners_test

}  // namespace moldbase_testing

/*
 * Builds solids, writes them as STEP files into a scratch folder, reads them back and compares
 * what returns with what went in. Trees of assembly nodes go to the writer; the reader gives a
 * flat list of solids, matched to the tree by name and compared by volume, face areas, centre or
 * bounding box rather than by topology. The loading test depends on process-wide state, so its
 * first checks run only if no earlier test has brought the STEP module in. Failures come back as
 * results with a text, which the assertions print.
 */
#include <gtest/gtest.h>

#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solid/journal.h"
#include "solid/part.h"
#include "solid/step.h"

namespace step_test {

namespace {

namespace fs = std::filesystem;

class SolidStep : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side, and tests within
    // one process, out of each other's files.
    folder_ = fs::temp_directory_path() / ("solid-step-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The journal callback a test installs captures a vector local to its body, which is gone by
    // now. Dropping it here also covers a test that an ASSERT ended early.
    solid::SetJournal(nullptr);
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

// Whether a library whose file name holds `name` is loaded in the process.
bool Loaded(const char* name) {
  struct Search {
    const char* name;
    bool found;
  } search{name, false};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        // The loader reports whole paths, hence the substring search. Callers include ".so" in the
        // name so that "libTKSTEP.so" does not match a longer name such as libTKSTEPBase.so.
        if (info->dlpi_name && std::string(info->dlpi_name).find(s->name) != std::string::npos) s->found = true;
        // Zero tells dl_iterate_phdr to go on to the next library; a hit is kept in found, so
        // later libraries cannot undo it.
        return 0;
      },
      &search);
  return search.found;
}

// Difference as a share of b, the expected value: 101 against 100 gives 0.01. The floor of 1e-12
// avoids a division by zero when b is 0.
double Relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-12); }

// A plate with its four guide pin bores, the four pins (one solid placed four times) and an
// ejector assembly of two plates, moved as a whole.
TEST_F(SolidStep, AssemblyRoundTripKeepsSolidsVolumesNamesAndColours) {
  solid::Hole bores;
  bores.at = {{20, 20, 30}, {180, 20, 30}, {180, 130, 30}, {20, 130, 30}};
  bores.diameter = 16;
  const solid::Shape plate = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {200, 150, 30}}}, {"BORES", bores}}).solid;
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{22, 5}, {16, 60}}}}}).solid;
  const solid::Shape ejector = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {120, 150, 15}}}}).solid;
  const solid::Shape retainer = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {120, 150, 12}}}}).solid;

  solid::AssemblyNode mold{"MOLD", std::nullopt, solid::Translation({5, 0, 0}), {}, {}};
  mold.children.push_back({"A_PLATE", solid::Colour{200, 30, 30}, solid::Frame(), plate, {}});
  for (const auto& b : bores.at)
    mold.children.push_back({"GUIDE_PIN", solid::Colour{40, 160, 40}, solid::Translation({b[0], b[1], -5}), pin, {}});
  solid::AssemblyNode ejection{"EJECTION", std::nullopt, solid::Translation({40, 0, -60}), {}, {}};
  ejection.children.push_back({"EJECTOR_PLATE", solid::Colour{30, 30, 200}, solid::Translation({0, 0, 12}), ejector, {}});
  ejection.children.push_back({"RETAINER_PLATE", solid::Colour{30, 30, 160}, solid::Frame(), retainer, {}});
  // push_back copies the node, so both plates must be in ejection before this line; children added
  // to it later would not reach mold.
  mold.children.push_back(ejection);

  std::vector<std::string> journal;
  solid::SetJournal([&journal](const std::string& line) { journal.push_back(line); });
  const std::string path = (folder_ / "mold.step").string();
  // Captures the write alone. The capture must end before the assertions below, or their failure
  // messages would be swallowed with it.
  testing::internal::CaptureStdout();
  const solid::StepWritten written = solid::WriteStep(mold, path);
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(written.ok) << written.failure;
  // Parts count distinct solids: plate, pin, ejector and retainer. Instances count placements: 1 +
  // 4 + 1 + 1 = 7, as the one pin stands four times.
  EXPECT_EQ(written.parts, 4);
  EXPECT_EQ(written.instances, 7);
  EXPECT_EQ(printed, "");  // the writer's statistics went to the journal
  EXPECT_FALSE(journal.empty());

  const solid::StepContents read = solid::ReadStep(path);
  ASSERT_TRUE(read.ok) << read.failure;
  ASSERT_EQ(read.solids.size(), 7u);
  struct Expected {
    const char* name;
    solid::Shape shape;
    solid::Colour colour;
    int count;
  };
  const std::vector<Expected> expected = {{"A_PLATE", plate, {200, 30, 30}, 1},
                                          {"GUIDE_PIN", pin, {40, 160, 40}, 4},
                                          {"EJECTOR_PLATE", ejector, {30, 30, 200}, 1},
                                          {"RETAINER_PLATE", retainer, {30, 30, 160}, 1}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    int found = 0;
    for (const solid::StepSolid& s : read.solids) {
      if (s.name != e.name) continue;
      ++found;
      // Placement does not change a volume, so the solid read back in its place can be compared
      // with the unplaced original.
      EXPECT_LT(Relative(solid::Volume(s.shape), solid::Volume(e.shape)), 1e-6);
      ASSERT_TRUE(s.colour.has_value());
      EXPECT_EQ(s.colour->r, e.colour.r);
      EXPECT_EQ(s.colour->g, e.colour.g);
      EXPECT_EQ(s.colour->b, e.colour.b);
    }
    // Catches a name that was lost or changed, which the loop above would merely skip.
    EXPECT_EQ(found, e.count);
  }
  // Placed where the tree put them: the ejector plate at x 45..165, z -48..-33.
  for (const solid::StepSolid& s : read.solids) {
    if (s.name != "EJECTOR_PLATE") continue;
    const solid::Box box = solid::BoundingBox(s.shape);
    // The frames add up from plate to root: x starts at 0 + 40 + 5 = 45 and ends 120 further on; z
    // starts at 12 - 60 + 0 = -48 and ends 15 higher.
    EXPECT_NEAR(box.min[0], 45, 1e-6);
    EXPECT_NEAR(box.max[0], 165, 1e-6);
    EXPECT_NEAR(box.min[2], -48, 1e-6);
    EXPECT_NEAR(box.max[2], -33, 1e-6);
  }
}

// A plate pierced by many holes (its faces met in whatever order the writer takes them) comes
// back face for face: the same areas, volume and centre, where its frame placed it, alone and
// as a component.
TEST_F(SolidStep, APlateOfManyHolesComesBackFaceForFace) {
  solid::Hole holes;
  // A grid of 16 by 12, 192 holes, with centres from (15, 12) to (285, 188). Spacings of 18 and 16
  // against a diameter of 6 keep them apart, and the corner bores clear of them.
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 12; ++j) holes.at.push_back({15.0 + 18 * i, 12.0 + 16 * j, 25});
  holes.diameter = 6;
  solid::Hole bores;
  bores.at = {{5, 5, 25}, {295, 195, 25}};
  bores.diameter = 8;
  const solid::Shape plate =
      solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {300, 200, 25}}}, {"HOLES", holes}, {"BORES", bores}}).solid;
  ASSERT_FALSE(plate.IsNull());
  std::vector<double> areas = solid::FaceAreas(plate);
  // Faces may come back in another order, so both lists are sorted and compared by rank.
  std::sort(areas.begin(), areas.end());

  const solid::Frame at = solid::Translation({10, -20, 30});
  const solid::AssemblyNode alone{"PLATE", solid::Colour{90, 90, 90}, at, plate, {}};
  solid::AssemblyNode mold{"MOLD", std::nullopt, solid::Frame(), {}, {}};
  mold.children.push_back(alone);
  // The same placed plate is written first as the root itself, then as a child under an identity
  // frame, so both must give the same name and centre. The tree's name keeps the two files apart.
  for (const solid::AssemblyNode& tree : {alone, mold}) {
    SCOPED_TRACE(tree.name);
    const std::string path = (folder_ / (tree.name + ".step")).string();
    const solid::StepWritten written = solid::WriteStep(tree, path);
    ASSERT_TRUE(written.ok) << written.failure;
    const solid::StepContents read = solid::ReadStep(path);
    ASSERT_TRUE(read.ok) << read.failure;
    ASSERT_EQ(read.solids.size(), 1u);
    const solid::Shape& back = read.solids[0].shape;
    EXPECT_EQ(read.solids[0].name, "PLATE");
    EXPECT_LT(Relative(solid::Volume(back), solid::Volume(plate)), 1e-9);
    std::vector<double> read_areas = solid::FaceAreas(back);
    std::sort(read_areas.begin(), read_areas.end());
    // Must stop the test on a mismatch, as the loop below indexes both lists by the length of one.
    ASSERT_EQ(read_areas.size(), areas.size());
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_LT(Relative(read_areas[i], areas[i]), 1e-9) << i;
    const solid::Vec3 centre = solid::Centroid(plate), back_centre = solid::Centroid(back);
    // The frame only translates, so the centre shifts by the image of the origin, (10, -20, 30).
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(back_centre[k], centre[k] + at.PointToParent({0, 0, 0})[k], 1e-6);
  }
}

// A program carries Open CASCADE's exchange libraries only once it writes or reads a STEP file:
// before the first (when no other test of the program wrote one) neither the STEP module nor
// the STEP library is loaded; after it both are.
TEST_F(SolidStep, TheExchangeLibrariesLoadWithTheFirstStepFile) {
  // A library loaded by an earlier test stays in the process, so its absence can be checked only
  // while the module is not yet there.
  if (!Loaded("libtarnis_step.so")) {
    EXPECT_FALSE(Loaded("libTKSTEP.so"));
    EXPECT_FALSE(Loaded("libTKXCAF.so"));
  }
  const solid::Shape block = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {10, 10, 10}}}}).solid;
  const solid::StepWritten written =
      solid::WriteStep({"PART", std::nullopt, solid::Frame(), block, {}}, (folder_ / "part.step").string());
  EXPECT_TRUE(written.ok) << written.failure;
  EXPECT_TRUE(Loaded("libtarnis_step.so"));
  EXPECT_TRUE(Loaded("libTKSTEP.so"));
  const solid::StepContents read = solid::ReadStep((folder_ / "part.step").string());
  ASSERT_TRUE(read.ok) << read.failure;
  ASSERT_EQ(read.solids.size(), 1u);
  EXPECT_NEAR(solid::Volume(read.solids[0].shape), 1000, 1e-6);
}

TEST_F(SolidStep, RefusalsSayWhy) {
  const solid::Shape block = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {10, 10, 10}}}}).solid;
  solid::AssemblyNode both{"BOTH", std::nullopt, solid::Frame(), block, {}};
  both.children.push_back({"PART", std::nullopt, solid::Frame(), block, {}});
  EXPECT_EQ(solid::WriteStep(both, (folder_ / "x.step").string()).failure, "BOTH holds both a solid and components");
  EXPECT_EQ(solid::WriteStep({"EMPTY", std::nullopt, solid::Frame(), {}, {}}, (folder_ / "x.step").string()).failure,
            "EMPTY holds neither a solid nor components");
  // The parent folders do not exist, and the writer is expected to report failure rather than
  // create them. Only the flag is checked, not the wording.
  const solid::StepWritten unwritable =
      solid::WriteStep({"PART", std::nullopt, solid::Frame(), block, {}}, (folder_ / "no" / "such" / "x.step").string());
  EXPECT_FALSE(unwritable.ok);

  const fs::path text = folder_ / "text.step";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ReadStep opens the file.
  std::ofstream(text) << "not a STEP file\n";
  const solid::StepContents read = solid::ReadStep(text.string());
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.failure.empty());
  EXPECT_FALSE(solid::ReadStep((folder_ / "missing.step").string()).ok);
}

}  // namespace

}  // namespace step_test

// The measures the mold check and the clash check take from the parts near each other (the
// sections of round parts, the boxes and round tools a plate is made of, the pieces of solids
// near a pair) against the same measures on the whole solids, on the built sample base with
// some of its parts moved off their places: the clash check finds the same clashes, fits,
// volumes and places both ways, and the steel within the
// cylinders the screw check measures (round every screw, across and along its axis, from
// inside its hole to past its counterbore) is the same volume both ways; a repeated
// measure is kept, not measured again; the mold check finds the same with every cylinder
// measured on the whole solids. The plates whose cuts are judged from their tools alone, and
// the round parts judged by their profile, are judged as their built solids judge them: each
// cut's box, and sound.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "addin/moldbase/builder/build_fixture.h"
#include "host/solids/clashes.h"
#include "host/model/geometry.h"
#include "host/solids/interference.h"
#include "host/solids/part_soundness.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "moldcheck/check_step.h"
#include "solid/shape.h"
#include "solid/soundness.h"

namespace moldbase_testing {

namespace local_measures_test {
namespace {

// Every fifth part of the mold moved a little off its place, across and along the mold's axis,
// so that pins, screws, bushes and plates stand in each other's steel.
void MoveEveryFifthPart(host::Model* top) {
  const std::vector<host::PartOccurrence> placed = host::PartsBelow(top);
  for (size_t i = 0; i < placed.size(); i += 5) {
    host::ModelPath parent{top, {placed[i].path.ids.begin(), placed[i].path.ids.end() - 1}};
    host::Model* owner = nullptr;
    ASSERT_TRUE(host::FollowPath(parent, &owner));
    const host::Feature* component = owner->FindFeature(placed[i].path.ids.back());
    ASSERT_TRUE(component && component->component);
    owner->EditFeature(component->id, [](host::Feature& f) {
      host::Vec3& origin = f.component->placement.origin;
      origin = {origin[0] + 2.5, origin[1] - 1.5, origin[2] + 0.7};
    });
  }
}

TEST_F(BuildTest, TheLocalMeasuresFindWhatTheWholeSolidsFind) {
  BuildNewProject();
  host::Model* top = host::TheSession().FindModel("T1", host::ModelType::Assembly);
  ASSERT_NE(top, nullptr);
  MoveEveryFifthPart(top);

  // The clash check both ways, and the mold check's, which pairs the parts by their outlines:
  // every pair whose solids meet is among the pairs whose outlines do, and all three find the
  // same clashes.
  const host::ClashReport local = host::FindClashes(top, solid::kClashVolume);
  const host::ClashReport outlines = host::FindClashesByOutlines(top, solid::kClashVolume);
  const host::ClashReport whole = host::FindClashesOnWholeSolids(top, solid::kClashVolume);
  EXPECT_EQ(local.parts, whole.parts);
  EXPECT_EQ(outlines.parts, whole.parts);
  EXPECT_EQ(local.pairs_measured, whole.pairs_measured);
  EXPECT_GE(outlines.pairs_measured, whole.pairs_measured);
  EXPECT_GT(local.clashes.size(), 20u);
  for (const host::ClashReport* report : {&local, &outlines}) {
    const char* way = report == &local ? "local" : "outlines";
    EXPECT_EQ(report->unmeasured, whole.unmeasured) << way;
    ASSERT_EQ(report->clashes.size(), whole.clashes.size()) << way;
    for (size_t i = 0; i < report->clashes.size(); ++i) {
      const host::Clash& a = report->clashes[i];
      const host::Clash& b = whole.clashes[i];
      EXPECT_EQ(a.first.name + " / " + a.second.name, b.first.name + " / " + b.second.name) << way;
      EXPECT_EQ(a.fit, b.fit) << a.first.name;
      EXPECT_NEAR(a.volume, b.volume, 1e-6 * b.volume + 1e-6) << way << ": " << a.first.name << " and " << a.second.name;
      EXPECT_EQ(a.where.valid, b.where.valid);
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(a.where.min[k], b.where.min[k], 1e-6) << way << ": " << a.first.name << " and " << a.second.name;
        EXPECT_NEAR(a.where.max[k], b.where.max[k], 1e-6) << way << ": " << a.first.name << " and " << a.second.name;
      }
    }
  }

  // The steel round every screw of the base, in each plate its box meets: cylinders on its
  // axis from a little inside its shank to past its head's counterbore, over its whole length.
  std::vector<host::PartOccurrence> parts = host::PartsBelow(top);
  std::vector<host::CylinderMeasure> asked;
  std::vector<solid::Placed> steels;
  for (const host::PartOccurrence& screw : parts) {
    if (screw.part->FindParameter("DESCRIPTION") == nullptr ||
        screw.part->FindParameter("DESCRIPTION")->value.text != "Screw")
      continue;
    host::Box box;
    host::Transform at;
    ASSERT_TRUE(host::OccurrenceBox(screw.path, &box));
    ASSERT_TRUE(host::FollowPath(screw.path, nullptr, &at));
    const host::Vec3 axis = at.ApplyVector({0, 0, 1});
    host::Vec3 centre;
    for (size_t k = 0; k < 3; ++k) centre[k] = (box.min[k] + box.max[k]) / 2;
    double length = 0;
    for (size_t k = 0; k < 3; ++k) length += std::fabs(axis[k]) * (box.max[k] - box.min[k]);
    for (const host::PartOccurrence& plate : parts) {
      host::Box plate_box;
      host::Transform plate_at;
      if (plate.part == screw.part || !host::OccurrenceBox(plate.path, &plate_box) ||
          !host::Overlap(box, plate_box).valid || !host::FollowPath(plate.path, nullptr, &plate_at))
        continue;
      solid::Placed steel;
      ASSERT_TRUE(host::PlacedSolidOf(plate.path, &steel));
      for (double diameter : {2.0, 9.0, 13.5, 21.0}) {
        host::CylinderMeasure c;
        c.part = plate.part;
        c.part_at = plate_at;
        c.axis = axis;
        for (size_t k = 0; k < 3; ++k) c.base[k] = centre[k] - axis[k] * (length / 2 + 2);
        c.diameter = diameter;
        c.length = length + 4;
        asked.push_back(c);
        steels.push_back(steel);
      }
    }
  }
  ASSERT_GT(asked.size(), 40u);
  const std::vector<double> measured = host::MeasureCylinders(asked);
  ASSERT_EQ(measured.size(), asked.size());
  for (size_t i = 0; i < asked.size(); ++i) {
    const host::CylinderMeasure& c = asked[i];
    const solid::Placed cylinder{solid::MakeCylinder(c.base, c.axis, c.diameter, c.length), solid::Frame()};
    const solid::Overlap exact = solid::CommonVolume(cylinder, steels[i]);
    ASSERT_TRUE(exact.failure.empty()) << exact.failure;
    EXPECT_NEAR(measured[i], exact.volume, 1e-6 * exact.volume + 1e-6)
        << c.part->DisplayName() << ", a cylinder of " << c.diameter;
  }
  // Asked again of the unchanged mold: the same volumes, kept.
  EXPECT_EQ(host::MeasureCylinders(asked), measured);
}

// The mold check of the sample base with parts moved off their places: the steel round its
// screws, pins and threads measured from the parts' sections, boxes and round tools (and kept)
// gives the findings, with their values, that the modeller's measures on the whole solids give.
TEST_F(BuildTest, TheMoldCheckFindsTheSameWithTheCylindersMeasuredOnTheWholeSolids) {
  BuildNewProject();
  host::Model* top = host::TheSession().FindModel("T1", host::ModelType::Assembly);
  ASSERT_NE(top, nullptr);
  MoveEveryFifthPart(top);
  struct WholeSolids {
    WholeSolids() { host::MeasureCylindersOnWholeSolids(true); }
    ~WholeSolids() { host::MeasureCylindersOnWholeSolids(false); }
  };
  std::vector<std::string> whole, local;
  std::string error;
  {
    const WholeSolids on;
    ASSERT_TRUE(CheckMoldAssembly(AssemblyNamed("T1"), &whole, &error)) << error;
  }
  ASSERT_TRUE(CheckMoldAssembly(AssemblyNamed("T1"), &local, &error)) << error;
  EXPECT_EQ(local, whole);
  EXPECT_GT(whole.size(), 10u);
}

// The plates judged from their tools, and the other parts judged before their solids are
// built (the pins, bushes, screws, springs and the locating ring, sound by their profile).
TEST_F(BuildTest, ThePartsJudgedWithoutTheirSolidsAreJudgedAsTheirSolidsAre) {
  BuildNewProject();
  host::Model* top = host::TheSession().FindModel("T1", host::ModelType::Assembly);
  ASSERT_NE(top, nullptr);
  std::set<host::Model*> seen;
  int judged = 0, by_profile = 0, bounded_by_blank = 0;
  for (const host::PartOccurrence& o : host::PartsBelow(top)) {
    if (!seen.insert(o.part).second) continue;
    if (!host::CutsJudgedClean(o.part)) {
      solid::Soundness sound;
      if (!host::SoundnessOfPart(o.part, &sound)) continue;
      ++by_profile;
      const solid::Soundness checked = solid::CheckSoundness(host::SolidOfPart(o.part).shape);
      EXPECT_EQ(sound.valid, checked.valid) << o.name;
      EXPECT_EQ(sound.knife_edges, checked.knife_edges) << o.name;
      continue;
    }
    ++judged;
    // Before the part's solid is built: each feature's box (or none), and its soundness.
    std::vector<std::pair<bool, solid::Box>> outlines;
    for (const auto& f : o.part->features()) {
      solid::Box box;
      const bool cut = host::CutOutline(o.part, f->id, &box);
      outlines.emplace_back(cut, box);
    }
    solid::Soundness sound;
    ASSERT_TRUE(host::SoundnessOfPart(o.part, &sound)) << o.name;
    solid::Shape blank;
    const bool bounded = host::BlankBoundsSolid(o.part, &blank);
    bounded_by_blank += bounded;
    // Built: what the build removed, and the modeller's check of the solid.
    const host::PartSolid& built = host::SolidOfPart(o.part);
    ASSERT_FALSE(built.shape.IsNull()) << o.name;
    if (bounded) {
      // The clash check takes a part's box from its blank where that bounds it: the very box.
      const solid::Box of_blank = solid::BoundingBox(blank), of_solid = solid::BoundingBox(built.shape);
      EXPECT_EQ(of_blank.min, of_solid.min) << o.name;
      EXPECT_EQ(of_blank.max, of_solid.max) << o.name;
    }
    EXPECT_TRUE(built.failures.empty()) << o.name;
    const solid::Soundness checked = solid::CheckSoundness(built.shape);
    EXPECT_EQ(sound.valid, checked.valid) << o.name;
    EXPECT_EQ(sound.knife_edges, checked.knife_edges) << o.name;
    for (size_t i = 0; i < o.part->features().size(); ++i) {
      const host::Feature& f = *o.part->features()[i];
      solid::Box box;
      ASSERT_EQ(host::CutOutline(o.part, f.id, &box), outlines[i].first) << o.name << " feature " << f.id;
      for (int k = 0; k < 3 && outlines[i].first; ++k) {
        EXPECT_DOUBLE_EQ(box.min[k], outlines[i].second.min[k]) << o.name << " feature " << f.id;
        EXPECT_DOUBLE_EQ(box.max[k], outlines[i].second.max[k]) << o.name << " feature " << f.id;
      }
    }
  }
  EXPECT_GE(judged, 8) << "the plates of the sample base";
  EXPECT_GE(bounded_by_blank, 8) << "the plates of the sample base";
  EXPECT_GE(by_profile, 15) << "the round parts of the sample base";
}

}  // namespace
}  // namespace local_measures_test

}  // namespace moldbase_testing

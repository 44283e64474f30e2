// Waterlines drilled as a designer drills them into the B plate of a built mold base (the
// sample base LKM CI 250 x 300, project T1): from the plate's side face, at a datum point the
// designer made, with the waterline dialog. The plate loses the channel's volume, and the mold
// check says where a channel leaves less steel than its setting to the hole an ejector pin
// stands in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "addin/moldbase/builder/build_fixture.h"
#include "cooling/cooling_dialog.h"
#include "ejection/ejector_placement.h"
#include "host/solids/clashes.h"
#include "host/solids/solids.h"
#include "mfc/designer.h"
#include "moldcheck/check_step.h"
#include "solid/shape.h"
#include "support/hasco_round_ejector.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"

namespace waterline_steel_test {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kBlind = 2505, kPointMode = 3138, kSpecTree = 2513, kList = 3016;

class WaterlineSteel : public dialog_test::DialogTestOn<moldbase_testing::BuildTest> {
 protected:
  void SetUp() override {
    DialogTestOn::SetUp();
    BuildNewProject();
    // The commands after the build read the shipped catalogues and UDF library.
    AddInRootFolder = CString(testing_support::InstallDir() + "\\");
    top_ = Asm("T1");
    plate_ = Prt("T1_B_PLATE");
    ASSERT_NE(top_, nullptr);
    ASSERT_NE(plate_, nullptr);
    session().ShowModel(top_);
    for (const host::PartOccurrence& o : host::PartsBelow(top_))
      if (o.part == plate_) plate_at_ = o.path;
    ASSERT_FALSE(plate_at_.ids.empty());
    // The plate's side face at +x, which the plate's outline has and the template leaves unnamed.
    const host::Feature* body = plate_->FindFeature(11);
    ASSERT_NE(body, nullptr);
    host::GeomItem face;
    face.id = plate_->NewId();
    face.type = host::ItemType::Surface;
    face.surface = host::SurfaceKind::Plane;
    face.name = "SIDE_R";
    face.origin = {125, 0, -30};
    face.direction = {1, 0, 0};
    plate_->EditFeature(body->id, [&face](host::Feature& f) { f.items.push_back(face); });
    points_ = plate_->AddFeature(host::feature_type::kDatumPoint, "WL_PNTS");
  }
  void TearDown() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
    DialogTestOn::TearDown();
  }

  std::string PlatePath() const {
    std::string path;
    for (int id : plate_at_.ids) path += (path.empty() ? "" : "/") + std::to_string(id);
    return path;
  }
  void Pick(const std::vector<std::string>& words) { Designer(host::StepKind::Pick, "pick", words); }

  // A datum point of the plate on its side face, where a channel is to start.
  std::string Point(double y, double z) {
    host::GeomItem p;
    p.id = plate_->NewId();
    p.type = host::ItemType::Point;
    p.name = "WP" + std::to_string(points_->items.size() + 1);
    p.origin = {125, y, z};
    plate_->EditFeature(points_->id, [&p](host::Feature& f) { f.items.push_back(p); });
    return p.name;
  }

  // A blind channel of 8, L long, drilled square into the side face at the point.
  void Drill(const std::string& point, double length) {
    if (!dialog_) {
      dialog_ = std::make_unique<CDlgCoolingDF>();
      ASSERT_TRUE(dialog_->Create(CDlgCoolingDF::IDD));
      dialog_->ShowWindow(SW_SHOW);
    }
    Click(kBlind);
    Step("select", {std::to_string(kSpecTree), "8"});
    Click(kPointMode);
    Step("click-cell", {std::to_string(kList), "#1", "1"});
    Step("set", {"1001", std::to_string(length)});
    Click(1);
    Pick({"point", point, PlatePath()});
    Pick({"surface", "SIDE_R", PlatePath()});
    while (auto step = host::TheScript().TakeIf(host::StepKind::Dialog)) mfc::PerformDialogStep(*step);
    mfc::PumpMessages();
  }

  // One round ejector pin of 4 at (x, y) on the parting plane, placed by the ejector command's
  // placement into the core, its cut in the plates it crosses.
  bool PlaceEjector(double x, double y) {
    host::Model* core = Asm("T1_CORE");
    if (!core) return false;
    const std::vector<EjectorPick> picks = ejector_fixture::PickedPoints(core, "EJ", {{x, y, 0}});
    return ejector_fixture::HascoRoundOf4::OnTheRecordsBase().PlaceInto(core, picks).placed == 1;
  }

  // What the B plate's cuts named `name` removed, as one box in the plate's frame.
  solid::Box Removed(const std::string& name) {
    solid::Box box;
    for (const auto& [id, shape] : host::SolidOfPart(plate_).removed)
      if (plate_->FindFeature(id)->name == name) box = solid::Union(box, solid::BoundingBox(shape));
    return box;
  }

  std::vector<std::string> Findings(double steel = 3) {
    std::vector<std::string> findings;
    std::string error;
    MoldCheckSettings settings;
    settings.waterlineSteel = steel;
    settings.partsInHoles = true;
    EXPECT_TRUE(CheckMoldAssembly(toolkit::HandleOf(top_), &findings, &error, settings)) << error;
    return findings;
  }
  static std::vector<std::string> About(const std::vector<std::string>& findings, const std::string& what) {
    std::vector<std::string> found;
    for (const std::string& f : findings)
      if (f.find(what) != std::string::npos) found.push_back(f);
    return found;
  }

  host::Model* top_ = nullptr;
  host::Model* plate_ = nullptr;
  host::ModelPath plate_at_;
  const host::Feature* points_ = nullptr;
  std::unique_ptr<CDlgCoolingDF> dialog_;
};

// A channel of 8, 100 long with its drill point of 118, from the side face below the pocket:
// the plate loses exactly that, and the channel runs where the point and the face put it.
TEST_F(WaterlineSteel, TheBPlateLosesTheChannelsVolume) {
  const double before = solid::Volume(host::SolidOfPart(plate_).shape);
  Drill(Point(0, -45), 100);
  ASSERT_EQ(plate_->groups().size(), 1u);
  EXPECT_EQ(plate_->groups()[0].name, "WATERLINE_P");
  const double tip = 4 / std::tan(59 * kPi / 180);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(plate_).shape), before - kPi * 16 * 100 - kPi / 3 * 16 * tip, 1e-3);
  const solid::Box channel = Removed("WATERLINE");
  EXPECT_NEAR(channel.max[0], 125, 1e-6);
  EXPECT_NEAR(channel.min[0], 25 - tip, 1e-6);
  EXPECT_NEAR(channel.min[1], -4, 1e-6);
  EXPECT_NEAR(channel.max[2], -41, 1e-6);
  const std::vector<std::string> findings = Findings();
  EXPECT_TRUE(About(findings, "T1_B_PLATE: waterline").empty()) << testing::PrintToString(findings);
}

// An ejector pin through the B plate, then a channel passing its hole 2 mm away on one side and
// another 10 mm away on the other (between the core screws' rows): the check says the first
// leaves too little steel (unless its setting asks for less), not the second; the pin stands in
// its hole, not in steel.
TEST_F(WaterlineSteel, AChannelTwoMillimetresFromAnEjectorsHoleIsFound) {
  ASSERT_TRUE(PlaceEjector(60, 55));
  // The cut takes the catalogue's clearances: down there, under the pin's fitted length, the
  // hole of its shank of 4 and AD 1 through the plate (its head, wider, far below in the
  // retainer plate).
  const solid::Box cut = Removed("ASM_QUILT_CUT");
  ASSERT_FALSE(cut.empty);
  const double axis = (cut.min[1] + cut.max[1]) / 2, z = -45, hole = 2.5;
  Drill(Point(axis + hole + 2 + 4, z), 100);
  Drill(Point(axis - hole - 10 - 4, z), 100);
  ASSERT_EQ(plate_->groups().size(), 2u);
  const int near = plate_->groups()[0].feature_ids[1], far = plate_->groups()[1].feature_ids[1];

  const std::vector<std::string> findings = Findings();
  const std::vector<std::string> steel = About(findings, "of steel");
  ASSERT_EQ(steel.size(), 1u) << testing::PrintToString(findings);
  EXPECT_EQ(steel[0].find("T1_B_PLATE: waterline feature " + std::to_string(near) + " (WATERLINE) leaves 2 mm of steel to feature "),
            0u)
      << steel[0];
  EXPECT_NE(steel[0].find("(ASM_QUILT_CUT), less than 3"), std::string::npos) << steel[0];
  EXPECT_TRUE(About(findings, "feature " + std::to_string(far) + " (WATERLINE)").empty());
  EXPECT_TRUE(About(findings, "stands in the steel").empty()) << testing::PrintToString(findings);
  EXPECT_TRUE(About(Findings(1.5), "of steel").empty());
}

// Any hole or cut of the plate counts, not only a placed part's: a channel 2 mm under the
// pocket's floor and one passing 2 mm beside the tapped hole of the core screw at (101, 94)
// are named with the pocket and the screw holes; the same channels 6 mm away are not.
TEST_F(WaterlineSteel, AChannelTooCloseToThePocketOrAScrewHoleIsFound) {
  const solid::Box pocket = Removed("POCKET");
  const solid::Box screws = Removed("CR_SCREW_HOLES_R");
  ASSERT_FALSE(pocket.empty);
  ASSERT_FALSE(screws.empty);
  // The row's last hole reaches to Y 94 + its radius, up from the plate's lower face; the
  // channels under the pocket run between the eyebolt's hole (Y 0) and the screws at Y -31 and -94.
  const double screw = screws.max[0] - screws.min[0], screw_z = screws.min[2] + 8;
  struct Case {
    double y, z;
    const char* near;  // the feature named, "" for none
  };
  const Case cases[] = {
      {-60, pocket.min[2] - 2 - 4, "(POCKET), less than 3"},
      {-60, pocket.min[2] - 6 - 4, ""},
      {screws.max[1] - screw - 2 - 4, screw_z, "(CR_SCREW_HOLES_R), less than 3"},
      {screws.max[1] - screw - 6 - 4, screw_z, ""},
  };
  for (const Case& c : cases) {
    const size_t before = plate_->groups().size();
    Drill(Point(c.y, c.z), 100);
    ASSERT_EQ(plate_->groups().size(), before + 1);
    const std::string channel =
        "T1_B_PLATE: waterline feature " + std::to_string(plate_->groups().back().feature_ids[1]) + " (WATERLINE) ";
    const std::vector<std::string> steel = About(About(Findings(), channel), "of steel");
    if (*c.near == 0) {
      EXPECT_TRUE(steel.empty()) << c.y << " " << c.z << testing::PrintToString(steel);
    } else {
      ASSERT_EQ(steel.size(), 1u) << c.y << " " << c.z << testing::PrintToString(steel);
      EXPECT_NE(steel[0].find(channel + "leaves 2 mm of steel to feature "), std::string::npos) << steel[0];
      EXPECT_NE(steel[0].find(c.near), std::string::npos) << steel[0];
    }
  }
}

// A channel drilled across the ejector pin at (60, 0) crosses the pin, one drilled across the
// core screw at (101, 94) crosses the screw, and one drilled 300 long into the plate of 250
// runs out of its far side: the check names each (the channel that stands clear inside the
// plate is the first test's, of which it says nothing).
TEST_F(WaterlineSteel, AChannelAcrossAPinOrAScrewOrOutOfItsPlateIsFound) {
  ASSERT_TRUE(PlaceEjector(60, 0));
  Drill(Point(0, -45), 100);
  Drill(Point(-45, -45), 300);
  const solid::Box screws = Removed("CR_SCREW_HOLES_R");
  ASSERT_FALSE(screws.empty);
  Drill(Point(94, screws.min[2] + 8), 100);
  ASSERT_EQ(plate_->groups().size(), 3u);
  const std::string across = "T1_B_PLATE: waterline feature " + std::to_string(plate_->groups()[0].feature_ids[1]) +
                             " (WATERLINE) at X ";
  const std::string out = "T1_B_PLATE: waterline feature " + std::to_string(plate_->groups()[1].feature_ids[1]) +
                          " (WATERLINE) at X ";
  const std::vector<std::string> findings = Findings();
  const std::vector<std::string> crossing = About(About(findings, across), " crosses ");
  ASSERT_EQ(crossing.size(), 1u) << testing::PrintToString(findings);
  EXPECT_NE(crossing[0].find(" crosses T1_EJP4_"), std::string::npos) << crossing[0];
  EXPECT_NE(crossing[0].find(" at (60, 0, "), std::string::npos) << crossing[0];
  EXPECT_TRUE(About(About(findings, across), "runs out").empty()) << testing::PrintToString(findings);
  const std::vector<std::string> leaving = About(About(findings, out), " runs out of its part (X -125 .. 125");
  EXPECT_EQ(leaving.size(), 1u) << testing::PrintToString(findings);
  const std::string screwed = "T1_B_PLATE: waterline feature " + std::to_string(plate_->groups()[2].feature_ids[1]) +
                              " (WATERLINE) at X ";
  const std::vector<std::string> screw = About(About(findings, screwed), " crosses T1_SCREW_CR");
  EXPECT_EQ(screw.size(), 1u) << testing::PrintToString(findings);
}

}  // namespace
}  // namespace waterline_steel_test

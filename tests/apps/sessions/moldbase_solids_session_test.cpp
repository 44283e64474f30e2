// The solids of a built mold base, as a designer checks them in the command-line host: the
// plates' holes and pockets follow the record, a plate weighs what its solid does, and the
// clash check runs over the whole mold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "host/solids/clashes.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
#include "solid/shape.h"
#include "toolkit/geometry.h"
#include "toolkit/handles.h"

namespace moldbase_solids_session_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

const char* const kNewProject =
    "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n";

double Round(double diameter, double length) { return kPi / 4 * diameter * diameter * length; }

// Every plate of a built mold is a solid of one piece, none of its features failed.
void ExpectWholePlates(const std::vector<const char*>& plates) {
  for (const char* name : plates) {
    host::Model* plate = host::TheSession().FindModel(name, host::ModelType::Part);
    ASSERT_NE(plate, nullptr) << name;
    const host::PartSolid& s = host::SolidOfPart(plate);
    ASSERT_FALSE(s.shape.IsNull()) << name;
    EXPECT_EQ(solid::SolidCount(s.shape), 1) << name;
    for (const std::string& failure : s.failures) ADD_FAILURE() << name << ": " << failure;
  }
}

// The clashes of an assembly in session (fits aside) that involve a part whose model name
// holds one of `parts`, a line each.
std::string Clashes(const char* assembly, const std::vector<std::string>& parts) {
  host::Model* top = host::TheSession().FindModel(assembly, host::ModelType::Assembly);
  if (!top) return std::string("there is no assembly ") + assembly;
  std::string lines;
  const host::ClashReport report = host::FindClashes(top, solid::kClashVolume);
  for (const host::Clash& c : report.clashes) {
    if (c.fit) continue;
    for (const std::string& part : parts)
      if (c.first.name.find(part) != std::string::npos || c.second.name.find(part) != std::string::npos) {
        lines += c.first.name + " and " + c.second.name + ": " + std::to_string(c.volume) + " mm3\n";
        break;
      }
  }
  for (const std::string& line : report.unmeasured) lines += "not measured: " + line + "\n";
  return lines;
}

// The sample base, LKM CI 250 x 300: the A plate (50 thick) holds four shouldered guide bushes
// of 30 with their 35.5 x 6 flanges' seats, eight M12 cavity screws' tapped holes (thread 31.5
// deep, drilled at ISO 2306's 10.2 to 0.15 of the size past it), the insert pocket 160 x 200 x 30, a pry slot 15 long, 7.5 in
// and 5 deep at the middle of each of its parting face's edges along x, the two M16 eyebolts'
// tapped holes in the middle of its side faces along x (1.7 x 16 and half a diameter deep,
// drilled 14), the safety strap's M5 screw's tapped hole in its -y end face (12 of thread,
// drilled 4.2 to 15) and the sprue bushing's bore of 16 through the 20 mm over the pocket.
TEST(SolidsSession, TheSampleBasesAPlateIsItsBlockLessItsHolesAndPocket) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(std::string(kNewProject) + "clashes t1\n", work, &status);
  ASSERT_EQ(status, 0) << output;
  host::Model* a = host::TheSession().FindModel("T1_A_PLATE", host::ModelType::Part);
  ASSERT_NE(a, nullptr) << output;
  const double block = 250.0 * 300 * 50;
  const double bushes = 4 * (Round(30, 50 - 6) + Round(35.5, 6));
  const double screws = 8 * Round(10.2, 25.5 + 6 + 0.15 * 12);
  const double pocket = 160.0 * 200 * 30;
  const double prySlots = 2 * 15.0 * 7.5 * 5;
  const double eyebolts = 2 * Round(14, 1.7 * 16 + 8);
  const double sprue = Round(16, 50 - 30);
  const double strapScrew = Round(4.2, 12 + 3);
  const host::PartSolid& s = host::SolidOfPart(a);
  ASSERT_FALSE(s.shape.IsNull());
  EXPECT_NEAR(solid::Volume(s.shape),
              block - bushes - screws - pocket - prySlots - eyebolts - strapScrew - sprue, 1e-2);

  // The bill of materials weighs the plate by its mass properties: the solid's volume at the
  // default density.
  ProMassProperty mass{};
  ASSERT_EQ(ProSolidMassPropertyGet(toolkit::HandleOf(a), nullptr, &mass),
            PRO_TK_NO_ERROR);
  EXPECT_NEAR(mass.volume, solid::Volume(s.shape), 1e-6);
  EXPECT_NEAR(mass.mass, solid::Volume(s.shape) * mass.density, 1e-6);

  ExpectWholePlates({"T1_A_PLATE", "T1_B_PLATE", "T1_TOP_PLATE", "T1_ERP", "T1_EP", "T1_BOTTOM_PLATE"});
  EXPECT_NE(output.find("\nclashes of T1.ASM ("), std::string::npos) << output;
  EXPECT_EQ(Clashes("T1_MOLDBASE", {""}), "");
  // The sprue bushing stands in its head's seat and bore through the top clamp plate into the A
  // plate, the locating ring in its recess round the bushing's head: neither shares material
  // with a plate.
  std::string seats;
  const std::string lines = Clashes("T1", {"_SPRUE_BUSH.", "_LOCATING_RING."});
  for (size_t at = 0, end; at < lines.size(); at = end + 1) {
    end = lines.find('\n', at);
    const std::string line = lines.substr(at, end - at + 1);
    if (line.find("_TOP_PLATE.") != std::string::npos || line.find("_A_PLATE.") != std::string::npos) seats += line;
  }
  EXPECT_EQ(seats, "");
}


// A pin-point base of another size, DAI 350 x 400 chosen in the definition dialog: every
// plate builds whole with its holes, support pins and pocket.
TEST(SolidsSession, APinPointBaseOf350By400HasWholePlates) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n"
      "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DAI型\nselect 2015 350\nselect 2016 400\nclick IDOK\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  ExpectWholePlates({"T1_A_PLATE", "T1_B_PLATE", "T1_TOP_PLATE", "T1_ERP", "T1_EP", "T1_BOTTOM_PLATE"});
  host::Model* a = host::TheSession().FindModel("T1_A_PLATE", host::ModelType::Part);
  ASSERT_NE(a, nullptr);
  // Less than its block: the support pins' and guide bushes' holes and the pocket are cut.
  const host::Box box = a->box();
  const double block = (box.max[0] - box.min[0]) * (box.max[1] - box.min[1]) * (box.max[2] - box.min[2]);
  EXPECT_NEAR(box.max[0] - box.min[0], 350, 1e-9);
  EXPECT_LT(solid::Volume(host::SolidOfPart(a).shape), block - 4 * Round(30, 40));
  // (Not the runner stripper plate: the catalogue puts every puller bolt of the size on the
  // mold's axis until the designer places them, so that their holes there fall in one.)
  ExpectWholePlates({"T1_SUPPORT_PLATE", "T1_SPACE_BLOCK_R", "T1_SPACE_BLOCK_L"});
  // The support pins stand in their bushes, collars and the holes of the runner stripper
  // plate, the A, B and support plates; the bushes and collars in theirs.
  EXPECT_EQ(Clashes("T1_MOLDBASE", {"_SUPPORT_PIN.", "_SP_COLLAR.", "_SP_BUSHING.", "_SP_STR_BUSHING."}), "");
}

// A HASCO hot runner with its support plate and stripper plate (HBI 350 x 400): the centre
// sleeves stand in the top clamp plate and the spacer plate, in the support plate, the space
// blocks and the bottom clamp plate; the cavity screws pass through the spacer plate, the
// guide pins through the stripper plate's bushings, the return pins' screws through the
// stripper plate into the pins; the core screws and ejector guide pins through the support
// plate.
TEST(SolidsSession, AHascoBasesSleevesBushingsAndScrewsStandInTheirHoles) {
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n"
      "run MoldBaseDF\nselect 2012 热流道\nselect 2013 HASCO\nselect 2014 HASCO\nselect 2015 350\n"
      "select 2016 400\nselect 2017 HBI型\nclick IDOK\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  ExpectWholePlates({"T1_HR_SPACER_PLATE", "T1_SUPPORT_PLATE", "T1_STRIPPER_PLATE", "T1_SPACE_BLOCK_R",
                     "T1_SPACE_BLOCK_L", "T1_BOTTOM_PLATE", "T1_TOP_PLATE"});
  const std::vector<std::string> plates = {"_TOP_PLATE.", "_HR_SPACER_PLATE.", "_A_PLATE.", "_B_PLATE.",
                                           "_SUPPORT_PLATE.", "_STRIPPER_PLATE.", "_SPACE_BLOCK_R.",
                                           "_SPACE_BLOCK_L.", "_BOTTOM_PLATE.", "_ERP."};
  EXPECT_EQ(Clashes("T1_MOLDBASE", plates), "");
  EXPECT_EQ(Clashes("T1_MOLDBASE", {"_SCREW_RP.", "_SCREW_CV.", "_SCREW_CR.", "_RETURN_PIN1."}), "");
}

}  // namespace
}  // namespace moldbase_solids_session_test

// The mold check of placed screws, waterline fittings, interlocks, parting locks and the sprue
// system, on small hand-made molds: parts of the host (their models carry the DESCRIPTION the
// checks know them by and the dimensions they read) standing where each case puts them among
// an A plate, a B plate and a top clamp plate.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/wide_text.h"
#include "moldcheck/placed_parts.h"
#include "support/session_fixture.h"

namespace placed_cavityside_check_test {

namespace {

// A part model: its DESCRIPTION and its dimensions (symbol, value).
std::string PartModel(const std::string& name, const std::string& description,
                      const std::vector<std::pair<std::string, double>>& dims = {}) {
  std::string text = R"({"format": "tarnis-model 1", "name": ")" + name +
                     R"(", "type": "part", "parameters": [{"name": "DESCRIPTION", "type": "string", "value": ")" +
                     description + R"("}], "features": [{"id": 1, "type": "protrusion", "name": "BODY"}])";
  if (!dims.empty()) {
    text += R"(, "dimensions": [)";
    int id = 2;
    for (const auto& [symbol, value] : dims) {
      if (id > 2) text += ", ";
      text += R"({"id": )" + std::to_string(id++) + R"(, "symbol": ")" + symbol + R"(", "value": )" +
              std::to_string(value) + R"(, "feature": 1})";
    }
    text += "]";
  }
  return text + "}";
}

StackedPlate Plate(PlateKind kind, const char* model, double bottom, double top) {
  StackedPlate p{kind, model};
  p.bottom = bottom;
  p.top = top;
  p.thickness = top - bottom;
  p.left = -125;
  p.right = 125;
  p.front = -150;
  p.back = 150;
  return p;
}

class PlacedCavitySideCheck : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A cap screw M10 x 30 (head 10, its frame at the head's outer end), a nipple, an
    // interlock's halves, a parting lock, the sprue bushing and the locating ring.
    Add("t1_screw_m10x30", PartModel("t1_screw_m10x30", "Screw", {{"d0", 10}, {"d3", 30}, {"d17", 5}}));
    Add("t1_nipple", PartModel("t1_nipple", "Nipple"));
    Add("t1_lock_m", PartModel("t1_lock_m", "Interlock"));
    Add("t1_lock_f", PartModel("t1_lock_f", "Interlock"));
    Add("t1_parting_lock", PartModel("t1_parting_lock", "Parting_Lock"));
    Add("t1_sprue_bush", PartModel("t1_sprue_bush", "Sprue_Bush"));
    Add("t1_locating_ring", PartModel("t1_locating_ring", "Locating_Ring"));
    Add("t1_insert", PartModel("t1_insert", "Cavity_Insert"));
    plates_ = {Plate(PlateKind::TopClampPlate, "T1_TOP_PLATE", 50, 75), Plate(PlateKind::APlate, "T1_A_PLATE", 0, 50),
               Plate(PlateKind::BPlate, "T1_B_PLATE", -60, 0)};
  }

  void Add(const std::string& name, const std::string& json) {
    WriteModel(name + ".prt", json);
    ProMdl model = nullptr;
    ASSERT_EQ(ProMdlRetrieve(ToWide(name + ".prt").c_str(), PRO_MDL_PART, &model), PRO_TK_NO_ERROR);
    models_[name] = model;
  }

  // A part standing with its own z axis along `z` (+-1 on one of the mold's axes), its
  // origin at `origin` and its outline `lo` .. `hi` in the mold's frame.
  PlacedComponent Part(const std::string& model, int path, std::vector<double> origin, std::vector<double> lo,
                       std::vector<double> hi, std::vector<double> z = {0, 0, 1}) {
    PlacedComponent c;
    c.path = {44, path};
    c.parent = "T1_CAV_SCREW.ASM";
    c.model = CString(model.c_str()).MakeUpper();
    c.handle = models_[model];
    c.hasBox = true;
    for (int i = 0; i < 3; ++i) {
      c.origin[i] = origin[i];
      c.box.min[i] = lo[i];
      c.box.max[i] = hi[i];
      c.z[i] = z[i];
    }
    return c;
  }

  std::vector<std::string> Check(std::vector<PlacedComponent> parts) {
    MoldReading reading;
    reading.placed = std::move(parts);
    std::vector<std::string> findings;
    CheckPlacedParts(reading, plates_, &findings);
    return findings;
  }

  std::map<std::string, ProMdl> models_;
  std::vector<StackedPlate> plates_;
};

std::string Joined(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& f : findings) text += f + "\n";
  return text;
}

TEST_F(PlacedCavitySideCheck, AScrewBearsOnThePartItFastensAndHoldsAnotherWithItsTip) {
  // The insert in the A plate's pocket (z 0 .. 30); screws from the A plate's outer face
  // (z 50) down into the insert, head 10 and shank 30.
  const PlacedComponent insert = Part("t1_insert", 1, {0, 0, 0}, {-80, -100, 0}, {80, 100, 30});
  struct Case {
    const char* what;
    double headTop;  // the head's outer end along Z (the screw points down)
    double x;
    const char* finding;  // "" when the check finds nothing
  };
  const Case cases[] = {
      {"sunk 5 in its counterbore: head in the A plate, tip in the insert", 45, 0, ""},
      {"flush with the A plate's face", 50, 0, ""},
      {"hanging above the mold: its head bears on nothing", 90, 0, "bears on no plate or part"},
      {"its tip past the mold's side: in nothing", 45, 140, "bears on no plate or part"},
      {"beside the insert: head and tip both in the A plate", 50, 100,
       "T1_SCREW_M10X30 at (100, 0, 50): its head and its tip are both in T1_A_PLATE, it holds nothing to it"},
  };
  for (const Case& c : cases) {
    const PlacedComponent screw =
        Part("t1_screw_m10x30", 2, {c.x, 0, c.headTop}, {c.x - 8, -8, c.headTop - 40}, {c.x + 8, 8, c.headTop});
    const std::string found = Joined(Check({insert, screw}));
    if (*c.finding == 0)
      EXPECT_EQ(found, "") << c.what;
    else
      EXPECT_NE(found.find(c.finding), std::string::npos) << c.what << "\n" << found;
  }
  // A screw across the parting plane, and one lying along no axis of the mold.
  const PlacedComponent across = Part("t1_screw_m10x30", 3, {0, 120, 20}, {-8, 112, -20}, {8, 128, 20});
  EXPECT_NE(Joined(Check({across})).find("crosses the parting plane (Z -20 .. 20)"), std::string::npos);
  const PlacedComponent aslant = Part("t1_screw_m10x30", 4, {0, 0, 40}, {-8, -8, 0}, {8, 8, 40}, {0.6, 0, 0.8});
  EXPECT_EQ(Joined(Check({aslant})), "T1_SCREW_M10X30 at (0, 0, 40): does not stand along the mold's axes\n");
}

TEST_F(PlacedCavitySideCheck, AFittingsBodyStandsOutOfThePartItIsScrewedInto) {
  // The insert alone (no plate round it at its end): the nipple on its end face (x 80),
  // pointing out along +x, its thread 12 into the insert and its body 35 out.
  plates_ = {Plate(PlateKind::BPlate, "T1_B_PLATE", -60, 0)};
  const PlacedComponent insert = Part("t1_insert", 1, {0, 0, 0}, {-80, -100, 0}, {80, 100, 30});
  const PlacedComponent out = Part("t1_nipple", 2, {80, 0, 15}, {68, -6, 9}, {115, 6, 21}, {1, 0, 0});
  EXPECT_EQ(Joined(Check({insert, out})), "");
  // Turned round, its body goes into the insert and its thread into the open.
  const PlacedComponent in = Part("t1_nipple", 2, {80, 0, 15}, {45, -6, 9}, {92, 6, 21}, {-1, 0, 0});
  EXPECT_NE(Joined(Check({insert, in})).find("is in no plate or part"), std::string::npos);
  // With the A plate round the insert, the body standing out of the insert lies in the plate.
  plates_.push_back(Plate(PlateKind::APlate, "T1_A_PLATE", 0, 50));
  EXPECT_EQ(Joined(Check({insert, out})),
            "T1_NIPPLE at (80, 0, 15): screwed into T1_INSERT, its body reaches into T1_A_PLATE\n");
}

TEST_F(PlacedCavitySideCheck, InterlocksAndPartingLocksActAcrossThePartingPlane) {
  // The halves of one lock (one assembly) at (125, 80): across, then both above the plane.
  const PlacedComponent fixed = Part("t1_lock_f", 1, {110, 80, 0}, {95, 60, 0}, {125, 100, 25});
  const PlacedComponent moving = Part("t1_lock_m", 2, {110, 80, 0}, {95, 60, -25}, {125, 100, 0});
  EXPECT_EQ(Joined(Check({fixed, moving})), "");
  PlacedComponent lifted = moving;
  lifted.box.min[2] = 25;
  lifted.box.max[2] = 50;
  EXPECT_EQ(Joined(Check({fixed, lifted})),
            "T1_CAV_SCREW.ASM at (110, 80): stands at Z 0 .. 50, not across the parting plane\n");
  // A side lock on the mold's edge stands out of the plates in plan.
  PlacedComponent out = fixed;
  out.box.max[0] = 144;
  EXPECT_EQ(Joined(Check({out, moving})), "");
  // A parting lock only on the B plate's side.
  const PlacedComponent lock = Part("t1_parting_lock", 3, {100, 120, 0}, {92, 112, -30}, {108, 128, 0});
  EXPECT_EQ(Joined(Check({lock})),
            "T1_PARTING_LOCK at (100, 120, 0): stands at Z -30 .. 0, not across the parting plane\n");
}

TEST_F(PlacedCavitySideCheck, TheSprueBushingRunsFromTheTopClampPlatesFaceTheRingStandsOnIt) {
  struct Case {
    const char* what;
    double bushTop, bushBottom, ringBottom, ringTop;
    std::vector<const char*> findings;
  };
  const Case cases[] = {
      {"on the face", 75, 15, 75, 90, {}},
      {"the ring sunk 5 in its recess", 75, 15, 70, 85, {}},
      {"both left 25 inside the plate when it moved up",
       50,
       -10,
       50,
       65,
       {"T1_SPRUE_BUSH at (0, 0, 50): its head at Z 50, not at T1_TOP_PLATE's face at 75",
        "T1_LOCATING_RING at (0, 0, 50): stands at Z 50 .. 65, not on T1_TOP_PLATE's face at 75"}},
      {"the bushing short of the plate's lower face",
       75,
       55,
       75,
       90,
       {"T1_SPRUE_BUSH at (0, 0, 75): ends at Z 55, not through T1_TOP_PLATE (50 .. 75)"}},
  };
  for (const Case& c : cases) {
    const PlacedComponent bush =
        Part("t1_sprue_bush", 1, {0, 0, c.bushTop}, {-18, -18, c.bushBottom}, {18, 18, c.bushTop});
    const PlacedComponent ring = Part("t1_locating_ring", 2, {0, 0, c.ringBottom}, {-50, -50, c.ringBottom},
                                      {50, 50, c.ringTop});
    std::string wanted;
    for (const char* f : c.findings) wanted += std::string(f) + "\n";
    EXPECT_EQ(Joined(Check({bush, ring})), wanted) << c.what;
  }
}

}  // namespace

}  // namespace placed_cavityside_check_test

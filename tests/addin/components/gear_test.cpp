// Spur and bevel gears: the diameters and the undercut table, the gear types; the dialog
// defining gears from the templates (the type switched by its entry's text, numbered,
// saved, shown), redefining a picked or current gear (changed and regenerated, nothing
// saved, the type kept), and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/command_modes.h"
#include "components/cylinder_gear_dialog.h"
#include "host/solids/solids.h"
#include "solid/shape.h"

namespace gear_test {

namespace {

enum : int {
  kModuleList = 2937, kModule = 2938, kTeeth = 2939, kFaceWidth = 2940, kAddendum = 2941, kShift = 2942,
  kPitch = 2946, kOutside = 2947, kType = 3205, kMatingLabel = 3206, kMating = 3207, kPressureAngle = 2943,
  kBore = 2570
};

TEST(GearRules, DiametersUndercutsAndTypes) {
  EXPECT_EQ(PitchDiameterText(2, 20), "分度圆直径: 40.0 (mm)");
  EXPECT_EQ(OutsideDiameterText(2, 20, 1), "外圆直径：44.0 (mm)");
  EXPECT_EQ(OutsideDiameterText(1.25, 17, 0.8), "外圆直径：23.2 (mm)");
  struct Case {
    double teeth, shift;
    bool warn, refuse;
  };
  for (const Case c : {Case{16, 0, true, false}, Case{17, 0, false, false}, Case{13, 0, true, true},
                       Case{13, 0.1, true, false}, Case{14, 0, true, false}, Case{13, -0.2, true, true}}) {
    EXPECT_EQ(TeethWarnUndercut(c.teeth), c.warn) << c.teeth;
    EXPECT_EQ(TeethRefuseUndercut(c.teeth, c.shift), c.refuse) << c.teeth << " " << c.shift;
  }
  EXPECT_EQ(GearTypeOf("Cylinder_Gear"), 1);
  EXPECT_EQ(GearTypeOf("Conic_Gear"), 2);
  EXPECT_EQ(GearTypeOf("Hydro_Cylinder"), 0);
}

class Gears : public components_testing::ComponentsTest {
 protected:
  bool Open(bool define) {
    CommandModes.GearDefineMode = define;
    return OpenModeless(dialog_);
  }
  void CloseWindows() override { CloseModeless(dialog_); }
  std::unique_ptr<CDlgCylinderGear> dialog_;
};

TEST_F(Gears, DefiningStartsFromTheSpurTemplateAndSwitchesTypeByItsEntry) {
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kType), "直齿轮");
    EXPECT_EQ(ComboItems(d, kType), (std::vector<std::string>{"伞齿轮", "直齿轮"}));
    EXPECT_EQ(Text(d, kModule), "2.00");
    EXPECT_EQ(Text(d, kTeeth), "20");
    EXPECT_EQ(Text(d, kAddendum), "1.00");
    EXPECT_EQ(Text(d, kPitch), "分度圆直径: 40.0 (mm)");
    EXPECT_EQ(Text(d, kOutside), "外圆直径：44.0 (mm)");
    EXPECT_TRUE(Visible(d, kPitch));
    EXPECT_FALSE(Visible(d, kMating));
    EXPECT_FALSE(Visible(d, kMatingLabel));
    EXPECT_EQ(ListItems(d, kModuleList).front(), "0.5");
  });
  ASSERT_TRUE(Open(true));
  EXPECT_EQ(ProbesRun(), 1);
  Step("select", {std::to_string(kType), "伞齿轮"});
  Probe([](HWND d) {
    EXPECT_TRUE(Visible(d, kMating));
    EXPECT_FALSE(Visible(d, kPitch));
    EXPECT_EQ(Text(d, kMating), "30");
    EXPECT_EQ(Text(d, kType), "伞齿轮");
  });
  Step("set", {std::to_string(kTeeth), "25"});
  Step("select", {std::to_string(kType), "直齿轮"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kTeeth), "20");  // the spur template's values again
    EXPECT_EQ(Text(d, kMating), "");
  });
  Step("select", {std::to_string(kModuleList), "3"});
  Step("set", {std::to_string(kShift), "0.5"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kPitch), "分度圆直径: 60.0 (mm)");
    EXPECT_EQ(Text(d, kOutside), "外圆直径：66.0 (mm)");  // the shift changes nothing
  });
  Ok();
  EXPECT_EQ(ProbesRun(), 4);
  host::Model* gear = Model("PIL_gear_1");
  ASSERT_NE(gear, nullptr);
  EXPECT_EQ(gear->FindParameter("M")->value.real, 3);
  EXPECT_EQ(gear->FindParameter("X")->value.real, 0.5);
  EXPECT_TRUE(work().Exists("pil_gear_1.prt"));
  EXPECT_EQ(session().CurrentWindow()->model, gear);
  // A second gear takes the next number; a bevel gear writes its mating teeth too.
  ASSERT_TRUE(Open(true));
  Step("select", {std::to_string(kType), "伞齿轮"});
  Step("set", {std::to_string(kMating), "45"});
  Ok();
  host::Model* bevel = Model("PIL_gear_2");
  ASSERT_NE(bevel, nullptr);
  EXPECT_EQ(Param(bevel, "DESCRIPTION"), "Conic_Gear");
  EXPECT_EQ(bevel->FindParameter("Z_ASM")->value.integer, 45);
}

// A spur gear's solid is its teeth round its bore, sized by what the dialog wrote: each tooth a
// trapezoid from the root circle to the tip circle, its flanks leaning by the pressure angle
// through the pitch circle where it is half the pitch thick (and the profile shift's more),
// never wider than 0.8 of half the pitch at the tip or 0.9 at the root; every tooth is drawn,
// up to 1000 (more are drawn as 1000 round the same circles). A bevel gear's teeth have that
// profile at its large end and run along its pitch cone, which its mating gear's teeth set,
// towards the cone's apex: its solid is the frustum of that toothed outline, as high as its
// face width reaches along the axis, its small end the large end scaled by what is left of the
// cone's length; its volume is the frustum's, area times height times (1 + k + k²) / 3.
TEST_F(Gears, AGearsSolidIsItsTeethRoundItsBore) {
  constexpr double kPi = 3.14159265358979323846;
  const struct {
    const char *module, *teeth, *shift, *width, *angle, *bore, *mating;
  } cases[] = {{"3", "25", "0.5", "12", "20", "10", nullptr},
               {"1", "120", "0", "8", "20", "0", nullptr},
               {"0.5", "1200", "0", "5", "20", "0", nullptr},
               {"2", "17", "0", "15", "25", "12", nullptr},
               {"2", "20", "0", "20", "20", "10", "45"},
               {"1", "150", "0.2", "10", "20", "8", "30"},
               // A face width past the apex: the teeth end nine tenths of the way there.
               {"2", "18", "0", "60", "20", "0", "24"}};
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.teeth) + (c.mating ? " bevel" : " spur"));
    ASSERT_TRUE(Open(true));
    if (c.mating) {
      Step("select", {std::to_string(kType), "伞齿轮"});
      Step("set", {std::to_string(kMating), c.mating});
    }
    Step("select", {std::to_string(kModuleList), c.module});
    Step("set", {std::to_string(kTeeth), c.teeth});
    Step("set", {std::to_string(kShift), c.shift});
    Step("set", {std::to_string(kFaceWidth), c.width});
    Step("set", {std::to_string(kPressureAngle), c.angle});
    Step("set", {std::to_string(kBore), c.bore});
    Ok();
    host::Model* gear = Model("PIL_gear_" + std::to_string(++number));
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(Param(gear, "DESCRIPTION"), c.mating ? "Conic_Gear" : "Cylinder_Gear");
    const double m = std::atof(c.module), z = std::atof(c.teeth), x = std::atof(c.shift);
    const double alpha = std::atof(c.angle) * kPi / 180, bore = std::atof(c.bore), width = std::atof(c.width);
    const double n = std::min(z, 1000.0), half_pitch = kPi / n;
    const double tip = m * (z / 2 + 1 + x), root = m * (z / 2 - 1.25 + x);
    auto half_angle = [&](double r) { return (m * (kPi / 4 + x * std::tan(alpha)) - (r - m * z / 2) * std::tan(alpha)) / r; };
    const double at_tip = std::clamp(half_angle(tip), half_pitch / 10, 0.8 * half_pitch);
    const double at_root = std::clamp(half_angle(root), at_tip, 0.9 * half_pitch);
    const double area = n * (root * tip * std::sin(at_root - at_tip) + tip * tip * std::sin(2 * at_tip) / 2 +
                             root * root * std::sin(2 * half_pitch - 2 * at_root) / 2);
    // The height along the axis and the scale of the top: 1 for a spur gear; for a bevel gear
    // its cone's length from the large end to the apex L, the face along it b, the cone's
    // half angle d with tan d = z / mating.
    double height = width, scale = 1;
    if (c.mating) {
      const double mating = std::atof(c.mating);
      const double cone = m * std::hypot(z, mating) / 2, face = std::min(width, 0.9 * cone);
      height = face * mating / std::hypot(z, mating);
      scale = 1 - face / cone;
    }
    const host::PartSolid& built = host::SolidOfPart(gear);
    for (const std::string& failure : built.failures) ADD_FAILURE() << failure;
    const double frustum = (1 + scale + scale * scale) / 3;
    EXPECT_NEAR(solid::Volume(built.shape), (area * frustum - kPi * bore * bore / 4) * height, 1e-6 * area * height);
    const solid::Box box = solid::BoundingBox(built.shape);
    EXPECT_NEAR(box.max[2] - box.min[2], height, 1e-6);
    EXPECT_NEAR(box.max[0], tip * std::cos(at_tip), 1e-6);  // the first tooth's tip lies along +x, at the large end
    if (c.mating) {
      // Every line of the teeth runs towards the apex of the pitch cone: the pitch circle of the
      // large end (z = 0) on the cone whose apex stands over it by r / tan d.
      const double pitch = m * z / 2, apex = pitch * std::atof(c.mating) / z;
      EXPECT_NEAR(height / (1 - scale), apex, 1e-6 * apex);
    }
  }
}

TEST_F(Gears, FewTeethAreWarnedOfAndRefused) {
  ASSERT_TRUE(Open(true));
  Step("set", {std::to_string(kTeeth), "16"});
  Step("set", {std::to_string(kFaceWidth), "12"});  // the tooth count loses the focus
  Work();
  EXPECT_EQ(Messages().back(), "齿数太少将在齿的根部产生根切现象");
  Step("set", {std::to_string(kTeeth), "13"});
  Ok();
  EXPECT_EQ(Boxes().back(), "齿数太少将在齿的根部产生严重的根切现象！请重新输入齿数值。");
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(Model("PIL_gear_1"), nullptr);
  Step("set", {std::to_string(kShift), "0.1"});
  Ok();
  EXPECT_NE(Model("PIL_gear_1"), nullptr);
}

TEST_F(Gears, RedefiningChangesThePickedGearAndKeepsItsType) {
  ASSERT_TRUE(Open(true));
  Ok();
  WriteModel("drive.asm", R"({"format": "tarnis-model 1", "name": "drive", "type": "assembly",
    "features": [{"id": 100, "type": "component", "component": {"model": "pil_gear_1.prt"}}]})");
  host::Model* drive = session().OpenModel(work().path() + "/drive.asm", host::ModelType::Assembly);
  session().journal().Clear();
  Pick("part PIL_gear_1 100");
  ASSERT_TRUE(Open(false));
  EXPECT_TRUE(HasMessage("请选择需要重定义的齿轮零件"));
  Step("select", {std::to_string(kType), "伞齿轮"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kType), "直齿轮"); });
  Step("set", {std::to_string(kTeeth), "32"});
  Ok();
  host::Model* gear = Model("PIL_gear_1");
  EXPECT_EQ(gear->FindParameter("Z")->value.integer, 32);
  EXPECT_GT(gear->regenerations(), 0);
  EXPECT_EQ(drive->regenerations(), 0);
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model)) EXPECT_EQ(e.rfind("saved", 0), std::string::npos) << e;
}

TEST_F(Gears, OpeningRefusals) {
  struct Case {
    const char* what;
    bool define;
    const char* model;  // "" none
    const char* pick;
    const char* prefix;
    const char* message;
    bool box;
  };
  const Case cases[] = {
      {"a current part that is no gear", false, "b_plate.prt", nullptr, "PIL", "当前的模型不是齿轮。", true},
      {"a picked part that is no gear", false, "core.asm", "part b_plate 46/64", "PIL", "您所选的模型不是齿轮。", true},
      {"the pick cancelled", false, "core.asm", "cancel", "PIL", "请选择需要重定义的齿轮零件", false},
      {"a gear part current, no prefix known", false, "gear", nullptr, "", "没能找到零件或组件的前缀名", false},
      {"define without a prefix", true, "", nullptr, "", "没能找到零件或组件的前缀名", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().journal().Clear();
    ProjectSettings.PartPrefix = c.prefix;
    if (std::string(c.model) == "gear")
      session().OpenModel(testing_support::InstallDir() + "/component_model/Gear/conic_gear.prt", host::ModelType::Part);
    else if (*c.model)
      OpenTemplate(c.model);
    if (c.pick) Pick(c.pick);
    EXPECT_FALSE(Open(c.define));
    ExpectLastSaid(c.message, c.box);
  }
  // No template to define from.
  session().Reset();
  ProjectSettings.PartPrefix = "PIL";
  AddInRootFolder = (work().path() + "\\").c_str();
  EXPECT_FALSE(Open(true));
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
}

}  // namespace

}  // namespace gear_test

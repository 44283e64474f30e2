// "应用" of the ejector definition dialog on the small core of ejector_fixture.h: the parts
// prepared from the templates (dimensions, parameters, anti-rotation codes), their names,
// the same-model mode, the cuts of the plates each ejector crosses (never of components 48,
// 49 and 50, nor of the ejector itself), and what a build refuses or passes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "addin/ejection/ejector_fixture.h"
#include "ejection/ejector_pin_dialog.h"
#include "ejection/ejector_placement.h"
#include "host/solids/clashes.h"
#include "host/solids/interference.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
#include "solid/shape.h"
#include "win32/file_system.h"

namespace ejector_placement_test {

namespace {

using ejection_testing::CoreOptions;

class EjectorPlacement : public ejection_testing::EjectorDialogTest {
 protected:
  // The dialog opens with the opening picks queued so far, then works the queued steps.
  void Run() {
    dialog_ = std::make_unique<CDlgEjectorPin>();
    ASSERT_TRUE(dialog_->Create(CDlgEjectorPin::IDD));
    Work();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  host::Model* PartNamed(const std::string& name) { return session().FindModel(name, host::ModelType::Part); }
  static double Dim(const host::Model* m, const char* symbol) {
    for (const auto& d : m->dimensions())
      if (d.symbol == symbol) return d.value;
    return -999;
  }
  static std::string Param(const host::Model* m, const char* name) {
    const host::Parameter* p = m->FindParameter(name);
    return p ? p->value.text : "(none)";
  }
  // The components of the core that bring a model, by feature id.
  std::vector<int> ComponentsOf(const host::Model* model) {
    std::vector<int> ids;
    for (const auto& f : core_->features())
      if (f->component && f->component->model == model) ids.push_back(f->id);
    return ids;
  }
  // The paths of the components each assembly cut acts on, in the order of the cuts.
  std::vector<std::vector<std::vector<int>>> Cuts() {
    std::vector<std::vector<std::vector<int>>> cuts;
    for (const auto& g : core_->groups()) {
      if (g.name != "ASMQUILTCUT") continue;
      cuts.emplace_back();
      for (const auto& x : g.intersections) cuts.back().push_back(x.path.ids);
    }
    return cuts;
  }
  std::unique_ptr<CDlgEjectorPin> dialog_;
};

const std::vector<std::vector<int>> kCrossed = {{12}, {46, 64}, {46, 65}};

TEST_F(EjectorPlacement, RoundPinsOnePartAPoint) {
  WriteCore();
  Pick({"point", "P0"});
  Step("select", {"2458", "3"});
  Step("set", {"2466", "1.5"});  // L1
  Step("set", {"2468", "1.5"});  // T1
  Step("set", {"2469", "0.5"});
  Step("set", {"2467", "14"});
  Step("check", {"2480"});     // anti-rotation type 2
  Step("set", {"2481", "45"});
  Step("check", {"3126", "off"});
  Step("click", {"1"});
  Run();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(dialog_->m_bPointsPicked);
  // One part per point, each with its own point's height: 115 + h - T1 + L1.
  const struct {
    const char* name;
    double height;
  } parts[] = {{"P1_EJP3_1", 0}, {"P1_EJP3_2", -2}, {"P1_EJP3_3", 5}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.name);
    host::Model* part = PartNamed(p.name);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(ComponentsOf(part).size(), 1u);
    const std::map<std::string, double> expected = {
        {"d0", 0.2}, {"d1", 0.1}, {"d3", 3}, {"d4", 115 + p.height}, {"d5", 3}, {"d6", 6}, {"d8", 0.2},
        {"d9", 0.5}, {"d10", 0.5}, {"d12", 45}, {"d15", 1.5}, {"d16", 0.5}, {"d17", 20}, {"d19", 0.5}, {"d20", 14}};
    for (const auto& [symbol, value] : expected) EXPECT_DOUBLE_EQ(Dim(part, symbol.c_str()), value) << symbol;
    // The part stands on ADTM1 (its length reaches down from its point, less T1, plus L1).
    EXPECT_DOUBLE_EQ(part->box().min[2], -(115 + p.height));
    EXPECT_EQ(Param(part, "SUPPLIER"), "HASCO");
    EXPECT_EQ(Param(part, "SUPPLIER_STD"), "HASCO");
    EXPECT_EQ(Param(part, "SPECIFICATION"), "3");
    EXPECT_EQ(Param(part, "CLEARANCE_EP"), "0.5");
    EXPECT_EQ(Param(part, "ORD_NUMBER"), "Z40/3x125");
  }
  EXPECT_EQ(Param(core_, "SUPPLIER_EJP"), "HASCO");
  EXPECT_EQ(Param(core_, "TYPE_EJP"), "RoundEJP");
  // The template's name is free again.
  EXPECT_EQ(PartNamed("EJPIN"), nullptr);
  // Each pin cuts the insert, the B plate and the retainer plate it crosses; the guide (48)
  // and the stop (50) in its way are never cut, nor the ejector plate its head sits on.
  EXPECT_EQ(Cuts(), (std::vector<std::vector<std::vector<int>>>{kCrossed, kCrossed, kCrossed}));
}

// The cut list comes from the interference of the pins' cutting quilts, the space each pin
// takes with the catalogue's clearances: where the B plate already has the hole that space
// asks for (the pin's own 3 under the fitted length of the top, 4 below it for AD 1), nothing
// is cut; where it is steel, it is cut, and afterwards no pin clashes with a plate it was cut
// from.
TEST_F(EjectorPlacement, APlateIsCutWhereAPinMeetsSteelAndNotWhereItHasTheHole) {
  WriteCore();
  host::Model* plate = PartNamed("B_PLATE");
  ASSERT_NE(plate, nullptr);
  plate->EditFeature(plate->features().front()->id, [](host::Feature& f) { f.solid = R"({"kind": "block"})"; });
  plate->AddFeature(host::feature_type::kHole, "EJ_HOLE",
                    [](host::Feature* f) { f->solid = R"({"kind": "hole", "at": [[10, 10, 0]], "diameter": 4})"; });
  Pick({"point", "P0"});
  Step("select", {"2458", "3"});
  Step("set", {"2466", "1.5"});  // L1
  Step("set", {"2468", "1.5"});  // T1
  Step("check", {"3126", "off"});  // a part a point, each as long as its point's height asks
  Step("click", {"1"});
  Run();
  const std::vector<std::vector<int>> inTheHole = {{12}, {46, 65}};
  EXPECT_EQ(Cuts(), (std::vector<std::vector<std::vector<int>>>{inTheHole, kCrossed, kCrossed}));
  // No pin clashes with a plate (the guide and the stop of the fixture stand in steel of
  // their own, which no pin concerns).
  for (const host::Clash& c : host::FindClashes(core_, 1e-3).clashes) {
    const bool pin = c.first.name.rfind("P1_EJP", 0) == 0 || c.second.name.rfind("P1_EJP", 0) == 0;
    const bool plate = c.first.name.rfind("B_PLATE.PRT", 0) == 0 || c.first.name.rfind("ERP.PRT", 0) == 0 ||
                       c.second.name.rfind("B_PLATE.PRT", 0) == 0 || c.second.name.rfind("ERP.PRT", 0) == 0;
    EXPECT_FALSE(pin && plate) << c.first.name << " and " << c.second.name << ": " << c.volume;
  }
}

// An ejector's cut takes the catalogue's clearances round it (the sizes the command wrote from
// the ejector data): its fitted length LL under its top at its own size, the rest of the way
// up to 5 over the retainer plate with AD on its top part, then BD on its shank through the
// retainer plate and CD on its head's counterbore; so the plates lose just that and the
// ejector stands in its cut without a clash. HASCO's round pin of 3 (head 6 x 3, LL 12, AD,
// BD and CD 1) and blade of 6 x 1.5 (round shank 8, LL 15, AD 0.5, BD and CD 1).
TEST_F(EjectorPlacement, AnEjectorsCutTakesTheCataloguesClearances) {
  constexpr double kPi = 3.14159265358979323846;
  auto disc = [](double diameter) { return kPi * diameter * diameter / 4; };
  // The pick takes the feature's three points, their tops at 0, -2 and 5 over the B plate
  // (60 thick); the heads stand on the ejector plate, at the foot of the retainer plate (15
  // thick), which the B plate stands well above.
  const struct {
    const char* type;
    const char* size;
    const char* name;
    double b_plate;  // what the B plate loses
    double erp;      // what the retainer plate loses, when the case knows it
  } cases[] = {
      // The fitted 12 of each pin (7 of the last one's in the plate) at 3, the rest at 4; in the
      // retainer plate the head's counterbore of 7 by 3 and 12 of the shank's hole of 4 each.
      {"RoundEJP", "3", "P1_EJP3_1", disc(3) * (12 + 12 + 7) + disc(4) * (48 + 46 + 53),
       3 * (disc(7) * 3 + disc(4) * 12)},
      // The blades, 60 long (60, 58 and 55 of them in the plate): their fitted 15 (10 of the
      // last one's in the plate) at 6 x 1.5, the rest at 6.5 x 2; and 5 of the last one's shank
      // of 8 (the round pin that holds the blade's diagonal), in its hole of 9.
      {"FaltEJP", "6x1.5", "P1_FLATEJP8_1", 6 * 1.5 * (15 + 15 + 10) + 6.5 * 2 * (45 + 43 + 45) + disc(9) * 5, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    session().Reset();
    ResetProjectSettings();
    CoreOptions o;
    o.type = c.type;
    WriteCore(o);
    host::Model* plate = PartNamed("B_PLATE");
    host::Model* erp = PartNamed("ERP");
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(erp, nullptr);
    const double plate_before = solid::Volume(host::SolidOfPart(plate).shape);
    const double erp_before = solid::Volume(host::SolidOfPart(erp).shape);
    Pick({"point", "P0"});
    Step("select", {"2458", c.size});
    Step("check", {"3126", "off"});
    Step("click", {"1"});
    Run();
    ASSERT_NE(PartNamed(c.name), nullptr);
    EXPECT_NEAR(plate_before - solid::Volume(host::SolidOfPart(plate).shape), c.b_plate, 1e-6);
    if (c.erp > 0) {
      EXPECT_NEAR(erp_before - solid::Volume(host::SolidOfPart(erp).shape), c.erp, 1e-6);
      // The hole's diameter in the B plate (whose frame is the core's), round the first pin at
      // (10, 10), its top at the plate's face: no steel within 3 across down its fitted length,
      // nor within 4 below it, and steel just outside either.
      std::vector<host::CylinderMeasure> asked;
      for (const auto& [top, length, hole] : {std::tuple{-1.0, 10.0, 3.0}, {-14.0, 40.0, 4.0}})
        for (double diameter : {hole, hole + 0.2})
          asked.push_back({plate, host::Transform(), {10, 10, top}, {0, 0, -1}, diameter, length});
      const std::vector<double> steel = host::MeasureCylinders(asked);
      ASSERT_EQ(steel.size(), 4u);
      EXPECT_NEAR(steel[0], 0, 1e-6);
      EXPECT_NEAR(steel[1], kPi * (3.2 * 3.2 - 3 * 3) / 4 * 10, 1e-6);
      EXPECT_NEAR(steel[2], 0, 1e-6);
      EXPECT_NEAR(steel[3], kPi * (4.2 * 4.2 - 4 * 4) / 4 * 40, 1e-6);
    }
    for (const host::Clash& clash : host::FindClashes(core_, 1e-3).clashes) {
      const bool ejector = clash.first.name.rfind("P1_", 0) == 0 || clash.second.name.rfind("P1_", 0) == 0;
      const bool cut = clash.first.name.rfind("B_PLATE.PRT", 0) == 0 || clash.first.name.rfind("ERP.PRT", 0) == 0 ||
                       clash.first.name.rfind("INSERT.PRT", 0) == 0 || clash.second.name.rfind("B_PLATE.PRT", 0) == 0 ||
                       clash.second.name.rfind("ERP.PRT", 0) == 0 || clash.second.name.rfind("INSERT.PRT", 0) == 0;
      EXPECT_FALSE(ejector && cut) << clash.first.name << " and " << clash.second.name << ": " << clash.volume;
    }
    CloseWindows();
  }
}

// A sleeve's cut takes the clearances round it and its core pin: the sleeve's tube through the
// insert and the B plate, its head in the retainer plate, the core pin on down through the
// ejector plate in a hole of its size and the sleeve's BD (HASCO's 5 x 2.5: 1), so that neither
// stands in steel and the ejector plate loses just that hole.
TEST_F(EjectorPlacement, ASleeveAndItsCorePinStandInTheirOwnCuts) {
  constexpr double kPi = 3.14159265358979323846;
  CoreOptions o;
  o.type = "Sleeve";
  WriteCore(o);
  host::Model* ep = PartNamed("EP");
  ASSERT_NE(ep, nullptr);
  const double ep_before = solid::Volume(host::SolidOfPart(ep).shape);
  Pick({"point", "Q0"});
  Step("select", {"2458", "5x2.5"});
  Step("click", {"1"});
  Run();
  const host::Model* pin = nullptr;
  for (const auto& f : core_->features())
    if (f->component && f->component->model && Param(f->component->model, "DESCRIPTION") == "Sleeve_Core_Pin")
      pin = f->component->model;
  ASSERT_NE(pin, nullptr);
  const double hole = Dim(pin, "d3") + 1;
  EXPECT_NEAR(ep_before - solid::Volume(host::SolidOfPart(ep).shape), kPi * hole * hole / 4 * 20, 1e-6);
  for (const host::Clash& clash : host::FindClashes(core_, 1e-3).clashes) {
    const bool ejector = clash.first.name.rfind("P1_", 0) == 0 || clash.second.name.rfind("P1_", 0) == 0;
    bool cut = false;
    for (const char* plate : {"B_PLATE.PRT", "ERP.PRT", "EP.PRT", "INSERT.PRT"})
      cut = cut || clash.first.name.rfind(plate, 0) == 0 || clash.second.name.rfind(plate, 0) == 0;
    EXPECT_FALSE(ejector && cut) << clash.first.name << " and " << clash.second.name << ": " << clash.volume;
  }
}

TEST_F(EjectorPlacement, SameModelPlacesOnePartAtEveryPoint) {
  WriteCore();
  Pick({"point", "P1"});  // the first point's height, -2, sizes the part
  Step("select", {"2458", "3"});
  Step("click", {"1"});
  Run();
  host::Model* part = PartNamed("P1_EJP3_1");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(ComponentsOf(part).size(), 3u);
  EXPECT_DOUBLE_EQ(Dim(part, "d4"), 113);
  EXPECT_DOUBLE_EQ(Dim(part, "d0"), 0);
  EXPECT_EQ(PartNamed("P1_EJP3_2"), nullptr);
  EXPECT_EQ(Cuts().size(), 3u);
  // Parts numbered 1 and 2 exist: the next size-3 pin is number 3.
  host::Model* other = nullptr;
  ASSERT_EQ(session().RetrieveModel(testing_support::InstallDir() + "/component_model/ejector_pins/ejpin.prt",
                                    host::ModelType::Part, &other),
            host::kOk);
  ASSERT_TRUE(session().RenameModel(other, "P1_ejp3_2"));
  Step("click", {"2965"});
  Pick({"point", "Q0"});
  Step("click", {"1"});
  Work();
  EXPECT_NE(PartNamed("P1_EJP3_3"), nullptr);
}

// Each kind from its template, under its name: shoulder pins by their small diameter, flat
// pins by their outer diameter, sleeves by the size with their core pin beside them.
TEST_F(EjectorPlacement, EachKindIsBuiltFromItsTemplate) {
  struct Case {
    const char* type;
    const char* supplier;
    const char* size;
    std::vector<std::string> names;
    std::map<std::string, double> dims;  // of the first part
    std::map<std::string, double> pin_dims;
  };
  const Case cases[] = {
      {"ShoulderEJP", "HASCO", "2x4", {"P1_EJPSH2_1"},
       {{"d0", 0.1}, {"d1", 0.1}, {"d3", 2}, {"d4", 115}, {"d5", 4}, {"d6", 50}, {"d14", 5}, {"d22", 20}}, {}},
      {"ShoulderEJP", "LKM", "2.5x4", {"P1_EJPSH2_5_1"}, {{"d0", 0}, {"d3", 2.5}, {"d6", 31}}, {}},
      {"FaltEJP", "HASCO", "6x1.5", {"P1_FLATEJP8_1"},
       {{"d1", 8}, {"d2", 115}, {"d9", 1.5}, {"d10", 60}, {"d13", 6}, {"d6", 90}}, {}},  // a shank of 8
      {"Sleeve", "HASCO", "5x2.5", {"P1_EJSLEEVE5X2_5_1", "P1_SLPIN2_5_1"},
       {{"d1", 0.1}, {"d3", 5}, {"d4", 2.5}, {"d5", 115}, {"d12", 6}, {"d23", 28}, {"d24", 20}},
       {{"d0", 0.1}, {"d3", 2.5}, {"d4", 165}, {"d5", 2}, {"d6", 5}, {"d16", 55}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.supplier);
    session().Reset();
    ResetProjectSettings();
    CoreOptions o;
    o.type = c.type;
    o.supplier = c.supplier;
    WriteCore(o);
    Pick({"point", "Q0"});  // one point at height -1
    Pick({"point", "P0"});
    Step("select", {"2458", c.size});
    Step("check", {"2479"});  // type 1: 0.1 where the kind keeps it
    Step("click", {"1"});
    Run();
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(dialog_ != nullptr, true);
    host::Model* part = PartNamed(c.names[0]);
    ASSERT_NE(part, nullptr);
    for (const auto& [symbol, value] : c.dims) {
      // The lengths of the same-model part follow the first point, at height -1.
      const bool length = (symbol == "d4" && std::string(c.type) == "ShoulderEJP") ||
                          (symbol == "d2" && std::string(c.type) == "FaltEJP") ||
                          (symbol == "d5" && std::string(c.type) == "Sleeve");
      EXPECT_DOUBLE_EQ(Dim(part, symbol.c_str()), value - (length ? 1 : 0)) << symbol;
    }
    EXPECT_EQ(ComponentsOf(part).size(), 4u);
    if (c.names.size() > 1) {
      host::Model* pin = PartNamed(c.names[1]);
      ASSERT_NE(pin, nullptr);
      EXPECT_EQ(Param(part, "SLPIN_NAME"), "P1_slpin2_5_1");  // as it was named
      EXPECT_EQ(Param(pin, "SPECIFICATION"), "2.5");
      EXPECT_EQ(Param(pin, "EX_LENGTH"), "20");
      EXPECT_EQ(Param(pin, "ORD_NUMBER"), "Z40/2.5x200");
      for (const auto& [symbol, value] : c.pin_dims)
        EXPECT_DOUBLE_EQ(Dim(pin, symbol.c_str()), value - (symbol == "d4" ? 1 : 0)) << "core pin " << symbol;
      EXPECT_EQ(ComponentsOf(pin).size(), 4u);
      // The sleeve's quilt, in the core, cuts what the sleeve crosses and not the sleeve
      // nor its core pin, which stand inside it.
      std::vector<int> own = ComponentsOf(part);
      for (int id : ComponentsOf(pin)) own.push_back(id);
      for (const auto& cut : Cuts()) {
        EXPECT_EQ(std::vector<std::vector<int>>(cut.begin(), cut.begin() + 3), kCrossed);
        for (const auto& path : cut) EXPECT_EQ(std::count(own.begin(), own.end(), path[0]), 0);
      }
      EXPECT_EQ(PartNamed("PINSL"), nullptr);
    }
    EXPECT_EQ(PartNamed("EJPSHD"), nullptr);
    EXPECT_EQ(PartNamed("EJSL"), nullptr);
    EXPECT_EQ(Cuts().size(), 4u);
    CloseWindows();
  }
}

// A build that cannot be made writes nothing: every datum plane and the templates are
// checked first.
TEST_F(EjectorPlacement, WhatCannotBeBuiltIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    const char* type;
    const char* size;
    const char* removed_plane;  // removed from the core after it opened
    bool no_templates;
    std::string message;        // in the message area, or else a message box
    std::string box;
  };
  const Case cases[] = {
      {"no FRONT", "RoundEJP", "3", "FRONT", false, kNoPlacementPlanesMessage, ""},
      {"a sleeve without ADTM2", "Sleeve", "5x2.5", "ADTM2", false, kNoPlacementPlanesMessage, ""},
      {"no templates", "RoundEJP", "3", nullptr, true, "", kNoTemplateMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    ResetProjectSettings();
    testing_support::TempDir root;
    if (c.no_templates) {
      // The shipped catalogue without the template parts.
      for (const char* f : {"order_code.txt", "3/EjectorData.txt", "3/LengthSeries.txt"}) {
        std::string bytes;
        ASSERT_TRUE(win32::ReadFileBytes(testing_support::InstallDir() + "/component_info/ejector_pins/HASCO/RoundEJP/" + f, bytes));
        root.WriteFile(std::string("component_info/ejector_pins/HASCO/RoundEJP/") + f, bytes);
      }
      AddInRootFolder = ejection_testing::RootOf(root.path());
    }
    CoreOptions o;
    o.type = c.type;
    o.supplier = "";
    WriteCore(o);
    if (c.removed_plane) core_->RemoveFeature(core_->FindFeatureByName(c.removed_plane)->id);
    Pick({"point", "P0"});
    Step("select", {"2456", "HASCO"});
    Step("select", {"2458", c.size});
    Step("click", {"1"});
    Run();
    if (!c.message.empty()) {
      EXPECT_EQ(Messages().back(), c.message);
    }
    if (!c.box.empty()) {
      EXPECT_EQ(Boxes().back(), c.box);
    }
    EXPECT_EQ(Param(core_, "SUPPLIER_EJP"), "");
    EXPECT_TRUE(Cuts().empty());
    EXPECT_TRUE(dialog_->m_bPointsPicked);  // the points are still there for another try
    for (const char* name : {"EJPIN", "EJSL", "PINSL"}) EXPECT_EQ(PartNamed(name), nullptr) << name;
    CloseWindows();
  }
}

// A point whose ejector cannot be placed is passed over with a message; the others are
// built, and nothing is left under the template's name.
TEST_F(EjectorPlacement, APointThatCannotTakeAnEjectorIsPassedOver) {
  WriteCore();
  Pick({"point", "Q0"});
  Pick({"point", "P0"});
  Step("select", {"2458", "3"});
  Step("check", {"3126", "off"});
  Run();
  // The feature of the first pick goes before Apply.
  core_->RemoveFeature(core_->FindFeatureByName("ONE")->id);
  Step("click", {"1"});
  Work();
  EXPECT_TRUE(HasMessage(kPointSkippedMessage));
  EXPECT_NE(PartNamed("P1_EJP3_3"), nullptr);
  EXPECT_EQ(PartNamed("P1_EJP3_4"), nullptr);
  EXPECT_EQ(PartNamed("EJPIN"), nullptr);
  EXPECT_EQ(Cuts().size(), 3u);
  // A second Apply needs new points.
  Step("click", {"1"});
  Answer();
  Work();
  EXPECT_EQ(Boxes().back(), kChoosePointsMessage);
}

// A prefix that leaves no room for the number: the parts are named without it, and never
// keep their templates' names.
TEST_F(EjectorPlacement, ANameTooLongForThePrefixIsFormedWithoutIt) {
  CoreOptions o;
  o.type = "Sleeve";
  o.prefix = "P1234567890123456789012";
  WriteCore(o);
  Pick({"point", "Q0"});
  Step("select", {"2458", "5x2.5"});
  Step("click", {"1"});
  Run();
  EXPECT_NE(PartNamed("EJSLEEVE5X2_5_1"), nullptr);
  EXPECT_NE(PartNamed("SLPIN2_5_1"), nullptr);
  EXPECT_EQ(PartNamed("EJSL"), nullptr);
  EXPECT_EQ(PartNamed("PINSL"), nullptr);
  EXPECT_TRUE(HasMessage("顶出件零件的名称不能由前缀组成，已改用不带前缀的名称"));
}

// A sleeve's core pin size typed in its "d1" field must be a round pin of the catalogue.
TEST_F(EjectorPlacement, ASleevesCorePinSizeComesFromTheCatalogue) {
  CoreOptions o;
  o.type = "Sleeve";
  WriteCore(o);
  Pick({"point", "Q0"});
  Step("select", {"2458", "5x2.5"});
  Step("set", {"2473", "../x"});
  Step("click", {"1"});
  Answer();
  Run();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kNoCorePinSizeMessage}));
  EXPECT_TRUE(Cuts().empty());
}

}  // namespace

}  // namespace ejector_placement_test

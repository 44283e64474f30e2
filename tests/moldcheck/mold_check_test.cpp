// The mold check: the record's stack it judges against (order, places, footprints in both
// space-block layouts), its table of part families against the build's tables, and each kind
// of finding on small hand-made mold bases read from the host (plates out of order, apart,
// overlapping, of another thickness or footprint, missing or stray; parts missing, stray,
// unwanted, outside their plates, of another length, turned away from the mold's axis).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "addin/moldbase/builder/build_fixture.h"
#include "common/wide_text.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/builder/standard_part_tables.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/derived_values.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldcheck/check_step.h"
#include "moldcheck/mold_check.h"
#include "moldcheck/mold_reading.h"
#include "moldcheck/part_families.h"
#include "moldcheck/placed_parts.h"
#include "support/sample.h"
#include "support/session_fixture.h"

namespace moldbase_testing {

namespace mold_check_test {
namespace {

MoldBaseBuildInput InputOf(const MoldBaseChoices& choices) {
  MoldBaseBuildInput input;
  input.Choices = choices;
  const char* const names[] = {"a_plate", "top_plate", "runner_str_plate", "hr_spacer_plate", "b_plate",
                               "support_plate", "stripper_plate", "erp", "ep", "space_block_l", "space_block_r",
                               "bottom_plate", "cushion_plate", "hot_runner_plate", "pallet_plate"};
  for (int kind = 0; kind < kPlateKindCount; ++kind) input.ModelNames.Set(static_cast<PlateKind>(kind), names[kind]);
  return input;
}

std::vector<StackedPlate> RecordStack(const MoldBaseRecordType& r, const MoldBaseChoices& choices) {
  StackValues v;
  ComputeStartValues(r, choices, &v);
  ComputeCoreValues(r, choices, &v);
  return PlateStack(r, InputOf(choices), v, "T1");
}

const StackedPlate* InStack(const std::vector<StackedPlate>& stack, PlateKind kind) {
  for (const StackedPlate& p : stack)
    if (p.kind == kind) return &p;
  return nullptr;
}

// The record's stack of a mold base with every core-side plate: the mold's order (the pallet
// plate under the B plate, over the support plate), the ejector plates apart by CLEARANCE_EP,
// the heights where the derived heights put the plates' faces, and the footprints in plan,
// turned a quarter clockwise in the crosswise layout.
TEST(RecordStack, OrderPlacesAndFootprintsInBothLayouts) {
  MoldBaseRecordType r = Record({{"THICKNESS_A", "50"},      {"THICKNESS_TP", "25"},        {"THICKNESS_B", "60"},
                                 {"STR_PLT", "YES"},         {"THICKNESS_STR", "20"},       {"SUPPORT_PLT", "YES"},
                                 {"THICKNESS_SP", "30"},     {"CORE_ADDITION_PLT1", "YES"}, {"CORE_ADDPLT1_THICK", "15"},
                                 {"SPACEBLOCK", "YES"},      {"THICKNESS_SB", "80"},        {"EJPLATE", "YES"},
                                 {"THICKNESS_EP", "20"},     {"THICKNESS_ERP", "15"},       {"CLEARANCE_EP", "2"},
                                 {"STOP_PIN", "YES"},        {"THICKNESS_STOPPIN", "5"},    {"THICKNESS_BP", "25"},
                                 {"CLEARANCE", "1"},         {"CLEARANCE_TYPE", "2"},       {"WIDTH_SB", "47"},
                                 {"CLEARANCE_SB", "2"},      {"OFFSETSB1", "3"},            {"OFFSETSB2", "0"},
                                 {"OFFSETEP_X1", "4"},       {"OFFSETEP_X2", "0"},          {"OFFSETEP_Y1", "10"},
                                 {"OFFSETEP_Y2", "5"},       {"CLAMPW_X1", "25"},           {"CLAMPW_X2", "20"},
                                 {"CLAMPW_Y1", "5"},         {"CLAMPW_Y2", "0"},            {"SBLAYOUT", "纵向"}});
  const MoldBaseChoices choices = Choices("大水口", true, "250", "300");
  struct Want {
    PlateKind kind;
    double bottom, top, left, right, front, back;
  };
  const Want lengthwise[] = {
      {PlateKind::APlate, 0.5, 50.5, -125, 125, -150, 150},
      {PlateKind::TopClampPlate, 50.5, 75.5, -145, 150, -150, 155},
      {PlateKind::StripperPlate, -20.5, -0.5, -125, 125, -150, 150},
      {PlateKind::BPlate, -80.5, -20.5, -125, 125, -150, 150},
      {PlateKind::PalletPlate, -95.5, -80.5, -125, 125, -150, 150},
      {PlateKind::SupportPlate, -125.5, -95.5, -125, 125, -150, 150},
      {PlateKind::RightSpaceBlock, -205.5, -125.5, 125 - 4 - 47, 125 - 3, -150, 150},
      {PlateKind::LeftSpaceBlock, -205.5, -125.5, -125, -125 + 47, -150, 150},
      {PlateKind::EjectorPlate, -200.5, -180.5, -125 + 47 + 2, 125 - 47 - 2 - 4, -150 + 5, 150 - 10},
      {PlateKind::EjectorRetainerPlate, -178.5, -163.5, -125 + 47 + 2, 125 - 47 - 2 - 4, -145, 140},
      {PlateKind::BottomClampPlate, -230.5, -205.5, -145, 150, -150, 155},
  };
  const std::vector<StackedPlate> stack = RecordStack(r, choices);
  ASSERT_EQ(stack.size(), std::size(lengthwise));
  for (const Want& w : lengthwise) {
    const StackedPlate* p = InStack(stack, w.kind);
    ASSERT_NE(p, nullptr) << static_cast<int>(w.kind);
    SCOPED_TRACE(p->model.str());
    EXPECT_DOUBLE_EQ(p->bottom, w.bottom);
    EXPECT_DOUBLE_EQ(p->top, w.top);
    EXPECT_DOUBLE_EQ(p->thickness, w.top - w.bottom);
    EXPECT_DOUBLE_EQ(p->left, w.left);
    EXPECT_DOUBLE_EQ(p->right, w.right);
    EXPECT_DOUBLE_EQ(p->front, w.front);
    EXPECT_DOUBLE_EQ(p->back, w.back);
  }
  EXPECT_EQ(InStack(stack, PlateKind::BPlate)->model, "T1_B_PLATE");
  // The derived heights name the same faces: the space blocks' top, the ejector plate's top
  // and the bottom clamp plate's bottom.
  const MoldBaseRecordType held = MoldBaseRecord;
  MoldBaseRecord = r;
  ComputeDerivedHeights("大水口");
  EXPECT_DOUBLE_EQ(-std::atof(MoldBaseRecord.H_SB), InStack(stack, PlateKind::RightSpaceBlock)->top);
  EXPECT_DOUBLE_EQ(-std::atof(MoldBaseRecord.H_EP), InStack(stack, PlateKind::EjectorPlate)->top);
  EXPECT_DOUBLE_EQ(-std::atof(MoldBaseRecord.H_BP), InStack(stack, PlateKind::BottomClampPlate)->bottom);
  MoldBaseRecord = held;

  // Crosswise: the blocks run along the width, the right one in front; the ejector plates
  // between them, their ends OFFSETEP_Y1 and OFFSETEP_Y2 in from the plates' sides.
  r.SBLAYOUT = "横向";
  const std::vector<StackedPlate> turned = RecordStack(r, choices);
  const Want crosswise[] = {
      {PlateKind::RightSpaceBlock, 0, 0, -125, 125, -150 + 3, -150 + 4 + 47},
      {PlateKind::LeftSpaceBlock, 0, 0, -125, 125, 150 - 47, 150},
      {PlateKind::EjectorPlate, 0, 0, -125 + 5, 125 - 10, -150 + 47 + 2 + 4, 150 - 47 - 2},
      {PlateKind::APlate, 0, 0, -125, 125, -150, 150},
  };
  for (const Want& w : crosswise) {
    const StackedPlate* p = InStack(turned, w.kind);
    SCOPED_TRACE(p->model.str());
    EXPECT_DOUBLE_EQ(p->left, w.left);
    EXPECT_DOUBLE_EQ(p->right, w.right);
    EXPECT_DOUBLE_EQ(p->front, w.front);
    EXPECT_DOUBLE_EQ(p->back, w.back);
  }
  // A pallet plate switched on without a support plate is not built, but its room stays, as
  // the derived heights count it.
  r.SUPPORT_PLT = "NO";
  const std::vector<StackedPlate> roomOnly = RecordStack(r, choices);
  EXPECT_EQ(InStack(roomOnly, PlateKind::PalletPlate), nullptr);
  EXPECT_DOUBLE_EQ(InStack(roomOnly, PlateKind::RightSpaceBlock)->top, -95.5);
}

// Every family of the build's tables has its row in the check's table, and every row is a
// family of the build's; the values each row sums to a length are rows of its family's table,
// for every gate type, both sides of the guide pins, both suppliers and both variants of the
// support-plate bushings.
// The table of what the mold check judges (docs/MOLD_CHECK.md) names every family the check
// runs, and no other.
TEST(PlacedFamilies, TheDocumentNamesEveryFamilyTheCheckRuns) {
  std::ifstream document(std::string(TARNIS_SOURCE_DIR) + "/docs/MOLD_CHECK.md");
  ASSERT_TRUE(document) << "docs/MOLD_CHECK.md";
  std::set<std::string> named;
  bool in_section = false;
  for (std::string line; std::getline(document, line);) {
    if (line.rfind("### ", 0) == 0 || line.rfind("## ", 0) == 0) in_section = line == "## What the mold check judges";
    if (!in_section || line.rfind("| ", 0) != 0) continue;
    const std::string name = line.substr(2, line.find(" |", 2) - 2);
    if (name != "family") named.insert(name);
  }
  std::set<std::string> registered;
  for (const PlacedFamily& family : PlacedFamilies()) registered.insert(family.name);
  EXPECT_EQ(named, registered);
}

TEST(PartFamilies, EveryFamilyOfTheBuildHasItsPlacesAndItsWrittenLength) {
  const MoldBaseRecordType held = MoldBaseRecord;
  std::set<std::string> built;
  for (const char* gate : {"大水口", "细水口", "简化型细水口", "热流道"})
    for (const char* pins : {"Core_Side", "Cavity_Side"})
      for (const char* supplier : {"LKM", "HASCO"}) {
        const MoldBaseRecordType r = Record({{"GPINLOCATION", pins}, {"GPSUPPLIER", supplier}, {"EGPSUPPLIER", supplier},
                                             {"OPEN_SP", "YES"}, {"SUPPORT_PLT", "YES"}, {"HRGP", "YES"},
                                             {"HRGPINLOCATION", "Top_Plate"}});
        const MoldBaseBuildInput input = InputOf(Choices(gate));
        StackValues v;
        ComputeStartValues(r, input.Choices, &v);
        ComputeCoreValues(r, input.Choices, &v);
        const ComponentCatalogueDataType catalogue;
        const StandardPartInputs in{r, catalogue, input, v};
        std::vector<StandardPartFamily> families = CavityFamilies(in);
        for (const StandardPartFamily& f : CoreFamilies(in)) families.push_back(f);
        std::vector<std::string> findings;
        std::set<std::pair<std::string, int>> claimed;
        const MoldReading reading;
        const std::vector<StackedPlate> plates;
        const MoldCheckContext x{reading, r, input, v, families, families, plates, &findings, &claimed};
        for (const StandardPartFamily& f : families) {
          SCOPED_TRACE(std::string(f.base) + " " + gate + " " + pins + " " + supplier);
          built.insert(f.base);
          const PartFamilyRule* rule = FindPartFamilyRule(f.base);
          ASSERT_NE(rule, nullptr);
          const PartPlaces places = rule->places(x);
          EXPECT_FALSE(places.length.empty());
          EXPECT_FALSE(places.lower.plates.empty());
          EXPECT_FALSE(places.upper.plates.empty());
          for (const char* symbol : places.length) {
            bool row = false;
            for (const DimensionRow& d : f.rows) row = row || (d.symbol == symbol && d.set);
            EXPECT_TRUE(row) << symbol;
          }
        }
      }
  for (const PartFamilyRule& rule : PartFamilyRules()) EXPECT_EQ(built.count(rule.model), 1u) << rule.model;
  MoldBaseRecord = held;
}

// ---- hand-made mold bases ----

// A large-gate mold base 200 x 250 of type CI without space blocks: A plate 0..40, top clamp
// plate 40..60 (clamp edges of 20 across), B plate -50..0, bottom clamp plate -70..-50; four
// guide bushes in the A plate (40 long) and four guide pins from the B plate's lower face 30
// into the A plate (80 long, 50 of them in the B plate).
MoldBaseRecordType FixtureRecord() {
  return Record({{"MBTYPE", "大水口"},     {"MOLDBASETYPE", "CI"},   {"MBWIDTH", "200"},        {"MBLENGTH", "250"},
                 {"THICKNESS_A", "40"},    {"THICKNESS_B", "50"},    {"THICKNESS_TP", "20"},    {"THICKNESS_BP", "20"},
                 {"CLAMPW_X1", "20"},      {"CLAMPW_X2", "20"},      {"CLEARANCE_TYPE", "1"},   {"GPSUPPLIER", "LKM"},
                 {"GPINLOCATION", "Core_Side"}, {"GBUSHTYPE", "Shoulder"}, {"DIA_GPIN", "16"}, {"GPINLENGTH", "80"},
                 {"GPIN_S2", "50"},        {"GBUSHLENGTH", "40"},    {"GPX1", "80"},            {"GPY1", "100"},
                 {"GPX2", "80"},           {"GPY2", "100"},          {"GPX3", "80"},            {"GPY3", "100"},
                 {"GPX4", "80"},           {"GPY4", "100"},          {"SBLAYOUT", "纵向"}});
}

// A component of a fixture assembly: the model (file name), where its origin stands and its
// own z axis (the x axis stays along x unless z is turned onto it).
struct Placed {
  int id;
  std::string model;
  double x = 0, y = 0, z = 0;
  double axis[3] = {0, 0, 1};
};

// A plate or part model: its outline below its origin, from -depth to 0 along its z axis.
struct Body {
  double x0, x1, y0, y1, depth;
};

struct MoldFixture {
  std::string prefix;  // "C1": the models are named "c1_a_plate" ...
  std::map<std::string, Body> bodies;  // by model suffix
  std::vector<Placed> cavityPlates, corePlates, cavityParts, coreParts;
  std::map<std::string, std::string> cavityIds, coreIds, cavityPartIds, corePartIds;
  std::set<int> withoutHoles;  // the parts no plate has a hole for
  bool coreComp = true;

  std::string Name(const std::string& suffix) const {
    std::string n = prefix + "_" + suffix;
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
  }
  std::string Top() const { return Name("").substr(0, prefix.size()); }
  Placed* Find(std::vector<Placed>& list, int id) {
    for (Placed& p : list)
      if (p.id == id) return &p;
    return nullptr;
  }
};

MoldFixture DefaultFixture(const std::string& prefix) {
  MoldFixture f;
  f.prefix = prefix;
  f.bodies = {{"a_plate", {-100, 100, -125, 125, 40}},      {"top_plate", {-120, 120, -125, 125, 20}},
              {"b_plate", {-100, 100, -125, 125, 50}},      {"bottom_plate", {-120, 120, -125, 125, 20}},
              {"guide_bush01", {-8, 8, -8, 8, 40}},         {"guide_bush02", {-8, 8, -8, 8, 40}},
              {"guide_pin01", {-8, 8, -8, 8, 80}},          {"guide_pin02", {-8, 8, -8, 8, 80}},
              {"cushion_plate", {-100, 100, -125, 125, 20}}, {"support_pin", {-8, 8, -8, 8, 100}},
              {"screw_x", {-4, 4, -4, 4, 20}}};
  f.cavityPlates = {{50, "a_plate", 0, 0, 40}, {51, "top_plate", 0, 0, 60}};
  f.corePlates = {{64, "b_plate", 0, 0, 0}, {71, "bottom_plate", 0, 0, -50}};
  f.cavityIds = {{"TOP_PLT_ID", "51"}};
  const double sx[] = {80, -80, -80, 80}, sy[] = {100, 100, -100, -100};
  for (int n = 1; n <= 4; ++n) {
    const char* bush = n < 4 ? "guide_bush01" : "guide_bush02";
    const char* pin = n < 4 ? "guide_pin01" : "guide_pin02";
    f.cavityParts.push_back({100 + n, bush, sx[n - 1], sy[n - 1], 40});
    f.coreParts.push_back({200 + n, pin, sx[n - 1], sy[n - 1], 30});
    f.cavityPartIds["GBUSH" + std::to_string(n) + "_ID"] = std::to_string(100 + n);
    f.corePartIds["GPIN" + std::to_string(n) + "_ID"] = std::to_string(200 + n);
  }
  return f;
}

std::string Param(const std::string& name, const std::string& value) {
  return R"({"name": ")" + name + R"(", "type": "string", "value": ")" + value + "\"}";
}

std::string Carrier(const std::map<std::string, std::string>& ids) {
  std::string params = Param("PARTPREFIX", "");
  for (const auto& [name, value] : ids) params += ", " + Param(name, value);
  return R"({"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "parameters": [)" + params + "]}";
}

std::string Component(const MoldFixture& f, const Placed& p, const char* extension) {
  const double* z = p.axis;
  // x stays along x unless z is turned onto it; y completes the frame.
  double x[3] = {1, 0, 0};
  if (std::fabs(z[0]) > 0.5) x[0] = 0, x[2] = -z[0];
  const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
  auto v = [](const double* a) {
    return "[" + std::to_string(a[0]) + ", " + std::to_string(a[1]) + ", " + std::to_string(a[2]) + "]";
  };
  const double o[3] = {p.x, p.y, p.z};
  return R"({"id": )" + std::to_string(p.id) + R"(, "type": "component", "component": {"model": ")" + f.Name(p.model) +
         extension + R"(", "placement": {"origin": )" + v(o) + R"(, "x": )" + v(x) + R"(, "y": )" + v(y) +
         R"(, "z": )" + v(z) + "}}}";
}

std::string Assembly(const std::string& name, const std::string& features) {
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "assembly", "features": [)" + features +
         "]}";
}

std::string Joined(const std::vector<std::string>& lines);

class MoldCheckFixture : public testing_support::SessionTest {
 protected:
  // Writes the fixture's models: the top assembly PREFIX.asm (the cavity and core assemblies
  // shifted apart and the plate and component assemblies shifted back, so that the frames
  // compose), the mold-base assembly with the record and the four sub-assemblies at the
  // mold's frame, and every plate and part.
  // Each plate has a hole through it for every upright part crossing it in its footprint, as wide
  // as the part's square outline is across its corners, so that the parts stand in holes of
  // their own.
  void Write(const MoldFixture& f, const MoldBaseRecordType& record) {
    for (const auto& [suffix, b] : f.bodies) {
      std::string holes;
      std::set<std::string> cut;  // one hole for the parts that share one
      int id = 100;
      for (const std::vector<Placed>* plates : {&f.cavityPlates, &f.corePlates})
        for (const Placed& plate : *plates) {
          if (plate.model != suffix) continue;
          for (const std::vector<Placed>* parts : {&f.cavityParts, &f.coreParts})
            for (const Placed& part : *parts) {
              const auto body = f.bodies.find(part.model);
              const double x = part.x - plate.x, y = part.y - plate.y;
              // Upright, in the plate's footprint and across its thickness.
              if (body == f.bodies.end() || f.withoutHoles.count(part.id) || part.axis[2] < 1 - 1e-9 || x <= b.x0 ||
                  x >= b.x1 || y <= b.y0 || y >= b.y1 || part.z <= plate.z - b.depth ||
                  part.z - body->second.depth >= plate.z)
                continue;
              const Body& p = body->second;
              const double across = std::hypot(p.x1 - p.x0, p.y1 - p.y0) + 0.01;
              if (!cut.insert(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(across)).second)
                continue;
              holes += std::string(holes.empty() ? "" : ", ") + R"({"id": )" + std::to_string(++id) +
                       R"(, "type": "hole", "solid": {"kind": "hole", "at": [[)" + std::to_string(x) + ", " +
                       std::to_string(y) + R"(, 0]], "diameter": )" + std::to_string(across) + "}}";
            }
        }
      WriteModel(f.Name(suffix) + ".prt", R"({"format": "tarnis-model 1", "name": ")" + f.Name(suffix) +
                                              R"(", "type": "part", "box": {"min": [)" + std::to_string(b.x0) + ", " +
                                              std::to_string(b.y0) + ", " + std::to_string(-b.depth) +
                                              R"(], "max": [)" + std::to_string(b.x1) + ", " + std::to_string(b.y1) +
                                              R"(, 0]}, "features": [)" + holes + "]}");
    }
    auto sub = [&](const std::string& suffix, const std::vector<Placed>& parts,
                   const std::map<std::string, std::string>& ids) {
      std::string features = Carrier(ids);
      for (const Placed& p : parts) features += ", " + Component(f, p, ".prt");
      WriteModel(f.Name(suffix) + ".asm", Assembly(f.Name(suffix), features));
    };
    sub("cavity_plate", f.cavityPlates, f.cavityIds);
    sub("core_plate", f.corePlates, f.coreIds);
    sub("cavity_comp", f.cavityParts, f.cavityPartIds);
    if (f.coreComp) sub("core_comp", f.coreParts, f.corePartIds);
    const std::string top = f.Top();
    std::string cavity = Component(f, {41, "cavity_plate", 0, 0, -10}, ".asm") + ", " +
                         Component(f, {42, "cavity_comp", 0, 0, -10}, ".asm");
    std::string core = Component(f, {46, "core_plate"}, ".asm");
    if (f.coreComp) core += ", " + Component(f, {48, "core_comp"}, ".asm");
    WriteModel(f.Name("cavity") + ".asm", Assembly(f.Name("cavity"), Carrier({}) + ", " + cavity));
    WriteModel(f.Name("core") + ".asm", Assembly(f.Name("core"), Carrier({}) + ", " + core));
    WriteModel(top + ".asm",
               Assembly(top, R"({"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "parameters": [)" +
                                 Param("PARTPREFIX", f.prefix) + "]}, " + Component(f, {46, "cavity", 0, 0, 10}, ".asm") +
                                 ", " + Component(f, {47, "core"}, ".asm")));
    // The mold-base assembly: the record, and the four sub-assemblies in the mold's frame.
    std::string moldBase = ProjectAssembly(f.Name("moldbase"), "MoldBase", f.prefix, record);
    moldBase.resize(moldBase.size() - 2);
    moldBase += ", " + Component(f, {41, "cavity_plate"}, ".asm") + ", " + Component(f, {42, "cavity_comp"}, ".asm") +
                ", " + Component(f, {46, "core_plate"}, ".asm") +
                (f.coreComp ? ", " + Component(f, {48, "core_comp"}, ".asm") : std::string()) + "]}";
    WriteModel(f.Name("moldbase") + ".asm", moldBase);
  }

  ProMdl Retrieve(const std::string& name) {
    ProMdl model = nullptr;
    EXPECT_EQ(ProMdlRetrieve(ToWide(name).c_str(), PRO_MDL_ASSEMBLY, &model), PRO_TK_NO_ERROR)
        << name << "\n" << Joined(session().journal().TextsOf(host::JournalKind::Model));
    return model;
  }

  // The findings on the fixture, read from its top assembly (or its mold-base assembly).
  std::vector<std::string> Check(const MoldFixture& f, bool fromMoldBase = false) {
    const MoldBaseRecordType record = FixtureRecord();
    Write(f, record);
    MoldReading reading;
    std::string error;
    const std::string root = fromMoldBase ? f.Name("moldbase") : f.Top();
    EXPECT_TRUE(ReadMold(Retrieve(root), &reading, &error)) << error;
    EXPECT_TRUE(reading.hasRecord);
    EXPECT_EQ(reading.record.MBWIDTH, "200");  // read from the mold-base assembly
    const ComponentCatalogueDataType catalogue;
    // The fixture's parts are boxes, a bush without its pin's bore: the clashes are judged on
    // built molds (the session tests, the walks).
    MoldCheckSettings settings;
    settings.clashes = false;
    return CheckMold(reading, record, InputOf(Choices("大水口", true, "200", "250")), catalogue, settings);
  }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(MoldCheckFixture, AMoldBaseAsTheRecordSaysIsConsistentFromEitherAssembly) {
  EXPECT_EQ(Joined(Check(DefaultFixture("C0"))), "");
  EXPECT_EQ(Joined(Check(DefaultFixture("C1"), true)), "");
}

// Each kind of finding: a change of the consistent mold base, and the lines it must bring.
TEST_F(MoldCheckFixture, EachKindOfFinding) {
  struct Case {
    const char* what;
    std::function<void(MoldFixture&)> change;
    std::vector<std::string> findings;  // each must be among the lines
  };
  const Case cases[] = {
      {"the B plate and the bottom clamp plate change places",
       [](MoldFixture& f) {
         f.Find(f.corePlates, 64)->z = -20;
         f.Find(f.corePlates, 71)->z = 0;
       },
       {"X_B_PLATE: stands at -70 .. -20 (the record: -50 .. 0)", "X_B_PLATE stands below X_BOTTOM_PLATE (the record: above it)"}},
      {"a gap under the B plate",
       [](MoldFixture& f) { f.Find(f.corePlates, 71)->z = -60; },
       {"X_BOTTOM_PLATE: stands at -80 .. -60 (the record: -70 .. -50)",
        "X_B_PLATE does not touch X_BOTTOM_PLATE: a gap of 10 (the record: they touch)",
        "total height 140 (the record: 130)"}},
      {"the top clamp plate sunk into the A plate",
       [](MoldFixture& f) { f.Find(f.cavityPlates, 51)->z = 50; },
       {"X_TOP_PLATE overlaps X_A_PLATE by 10 (the record: they touch)", "total height 120 (the record: 130)"}},
      {"the bottom clamp plate inside the A plate, the B plate between them",
       [](MoldFixture& f) { f.Find(f.corePlates, 71)->z = 40; },
       {"X_A_PLATE overlaps X_BOTTOM_PLATE in x -100 .. 100, y -125 .. 125, z 20 .. 40 (the record: apart)",
        "X_B_PLATE stands below X_BOTTOM_PLATE (the record: above it)"}},
      {"a B plate of another thickness",
       [](MoldFixture& f) { f.bodies["b_plate"].depth = 60; },
       {"X_B_PLATE: 60 thick (the record: 50)", "X_B_PLATE: stands at -60 .. 0 (the record: -50 .. 0)",
        "X_B_PLATE overlaps X_BOTTOM_PLATE by 10 (the record: they touch)"}},
      {"an A plate off the mold's axis",
       [](MoldFixture& f) { f.Find(f.cavityPlates, 50)->x = 10; },
       {"X_A_PLATE: footprint 200 x 250 at x -90 .. 110, y -125 .. 125 (the record: 200 x 250 at x -100 .. 100, y -125 "
        ".. 125)"}},
      {"a top clamp plate without its clamp edges",
       [](MoldFixture& f) { f.bodies["top_plate"] = {-100, 100, -125, 125, 20}; },
       {"X_TOP_PLATE: footprint 200 x 250 at x -100 .. 100, y -125 .. 125 (the record: 240 x 250 at x -120 .. 120, y "
        "-125 .. 125)"}},
      {"the top clamp plate not assembled",
       [](MoldFixture& f) {
         f.cavityIds["TOP_PLT_ID"] = "0";
         f.cavityPlates.pop_back();
       },
       {"X_TOP_PLATE: not in X_CAVITY_PLATE.ASM (the record: 20 thick at 40 .. 60)",
        "total height 110 (the record: 130)"}},
      {"a cushion plate the record does not have",
       [](MoldFixture& f) { f.cavityPlates.push_back({52, "cushion_plate", 0, 0, 80}); },
       {"X_CUSHION_PLATE: in X_CAVITY_PLATE.ASM as component 52 (the record's stack has no such plate)"}},
      {"a guide pin outside the plates",
       [](MoldFixture& f) { f.Find(f.coreParts, 201)->x = 130; },
       {"X_GUIDE_PIN01 on GP_1 at (130, 100): lower end outside the footprint of X_B_PLATE (x -100 .. 100, y -125 .. "
        "125)",
        "X_GUIDE_PIN01 on GP_1 at (130, 100): upper end outside the footprint of X_A_PLATE (x -100 .. 100, y -125 .. "
        "125)"}},
      {"a guide pin that stops at the parting plane",
       [](MoldFixture& f) { f.Find(f.coreParts, 202)->z = 0; },
       {"X_GUIDE_PIN01 on GP_2 at (-80, 100): lower end at -80, not in X_B_PLATE (-50 .. 0)",
        "X_GUIDE_PIN01 on GP_2 at (-80, 100): upper end at 0, not in X_A_PLATE (0 .. 40)"}},
      {"guide pins of another length",
       [](MoldFixture& f) { f.bodies["guide_pin02"].depth = 70; },
       {"X_GUIDE_PIN02 on GP_4 at (80, -100): 70 long (the record: 80)"}},
      {"a guide pin turned across the mold",
       [](MoldFixture& f) {
         Placed* pin = f.Find(f.coreParts, 203);
         pin->axis[0] = 1;
         pin->axis[2] = 0;
       },
       {"X_GUIDE_PIN01 on GP_3: stands along (1, 0, 0) (the record: along the mold's axis)"}},
      {"a guide pin not there",
       [](MoldFixture& f) {
         f.corePartIds["GPIN4_ID"] = "0";
         f.coreParts.pop_back();
       },
       {"X_GUIDE_PIN02 on GP_4: not in X_CORE_COMP.ASM (GPIN4_ID = \"0\"; the record: a guide pin there)"}},
      {"a support pin the record does not want",
       [](MoldFixture& f) {
         f.cavityParts.push_back({110, "support_pin", 50, 50, 60});
         f.cavityPartIds["SPIN1_ID"] = "110";
       },
       {"X_SUPPORT_PIN on SP_1: in X_CAVITY_COMP.ASM (the record: no support pin there)"}},
      {"a stored id that names another family's part",
       [](MoldFixture& f) { f.cavityPartIds["GBUSH4_ID"] = "101"; },
       {"X_CAVITY_COMP.ASM GBUSH4_ID = 101: names X_GUIDE_BUSH01, not a guide bush (X_GUIDE_BUSH02)",
        "X_GUIDE_BUSH02: in X_CAVITY_COMP.ASM as component 104 (the record: no part of its families there)"}},
      {"a component no family claims",
       [](MoldFixture& f) { f.coreParts.push_back({120, "screw_x", 0, 0, -50}); },
       {"X_SCREW_X: in X_CORE_COMP.ASM as component 120 (the record: no part of its families there)"}},
      {"no core component assembly",
       [](MoldFixture& f) { f.coreComp = false; },
       {"X_CORE_COMP.ASM: not in X.ASM (the record: its standard parts)"}},
      {"a guide pin whose hole the B plate lacks (the A plate has its bush's)",
       [](MoldFixture& f) { f.withoutHoles.insert(201); },
       {"X_GUIDE_PIN01 (component 201 of X_CORE_COMP.ASM): stands in the steel of X_B_PLATE around (80, 100, -25) "
        "(12800.0 mm3 shared): no hole or cut of its size there"}},
  };
  int n = 0;
  for (const Case& c : testing_support::Sampled(cases, {0, 4, 8, 10, 15, 18})) {
    SCOPED_TRACE(c.what);
    MoldFixture f = DefaultFixture("K" + std::to_string(++n));
    c.change(f);
    std::string found = Joined(Check(f));
    // The names of the case's models.
    const std::string prefix = "K" + std::to_string(n) + "_";
    for (std::string want : c.findings) {
      for (size_t at = want.find("X_"); at != std::string::npos; at = want.find("X_", at + prefix.size()))
        want.replace(at, 2, prefix);
      for (size_t at = want.find("X.ASM"); at != std::string::npos; at = want.find("X.ASM", at + 1))
        want.replace(at, 1, "K" + std::to_string(n));
      EXPECT_NE(found.find(want + "\n"), std::string::npos) << want << "\nfound:\n" << found;
    }
  }
}

TEST_F(MoldCheckFixture, AnAssemblyWithoutItsMoldBaseSaysSo) {
  MoldFixture f = DefaultFixture("N1");
  Write(f, FixtureRecord());
  std::filesystem::remove(work().path() + "/n1_moldbase.asm");
  MoldReading reading;
  std::string error;
  ASSERT_TRUE(ReadMold(Retrieve("n1"), &reading, &error)) << error;
  EXPECT_FALSE(reading.hasRecord);
  const std::vector<std::string> findings =
      CheckMold(reading, reading.record, InputOf(Choices("大水口")), ComponentCatalogueDataType());
  EXPECT_EQ(Joined(findings), "N1.ASM: no mold-base assembly with its record (N1_moldbase.asm)\n");
  // A part is no assembly.
  ProMdl part = nullptr;
  ASSERT_EQ(ProMdlRetrieve(ToWide("n1_a_plate").c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
  EXPECT_FALSE(ReadMold(part, &reading, &error));
}

// ---- a mold base the build made on the templates ----

// The check of a built project reads the record the mold base carries, sets up what the
// build reads besides it and gives one answer from the top assembly and from the mold-base
// assembly; the record, catalogue values, model names and configuration the module holds
// (a dialog may be open on them) are as they were, and so is every model: the check changes
// nothing it reads.
TEST_F(BuildTest, TheCheckReadsTheRecordOfTheMoldBaseAndLeavesTheModulesValues) {
  BuildNewProject();
  std::map<const host::Model*, std::pair<unsigned long long, bool>> models;
  for (const host::Model* m : session().Models()) models[m] = {m->revision(), m->modified()};
  MoldBaseRecord.THICKNESS_A = "99";
  MoldBaseRecord.GPSUPPLIER = "HASCO";
  ComponentCatalogueData.GPDATA_8 = "wall";
  ModelNameTable.Set(PlateKind::APlate, "plate_a");
  ConfigOptions.PlateConfigDim = "dim";
  MoldBaseDialogState.PlateDrawings = true;
  std::vector<std::string> fromTop, fromMoldBase;
  std::string error;
  ASSERT_TRUE(CheckMoldAssembly(AssemblyNamed("T1"), &fromTop, &error)) << error;
  ASSERT_TRUE(CheckMoldAssembly(AssemblyNamed("T1_MOLDBASE"), &fromMoldBase, &error)) << error;
  EXPECT_EQ(fromTop, fromMoldBase);
  // Read with the record of the model (an A plate of 50, not 99): its plates stand as it says.
  for (const std::string& line : fromTop) EXPECT_EQ(line.find("T1_A_PLATE:"), std::string::npos) << line;
  EXPECT_EQ(MoldBaseRecord.THICKNESS_A, "99");
  EXPECT_EQ(MoldBaseRecord.GPSUPPLIER, "HASCO");
  EXPECT_EQ(ComponentCatalogueData.GPDATA_8, "wall");
  EXPECT_EQ(ModelNameTable.Name(PlateKind::APlate), "plate_a");
  EXPECT_EQ(ConfigOptions.PlateConfigDim, "dim");
  EXPECT_TRUE(MoldBaseDialogState.PlateDrawings);
  EXPECT_EQ(session().Models().size(), models.size());
  for (const host::Model* m : session().Models()) {
    const auto before = models.find(m);
    ASSERT_NE(before, models.end()) << m->DisplayName();
    EXPECT_EQ(m->revision(), before->second.first) << m->DisplayName();
    EXPECT_EQ(m->modified(), before->second.second) << m->DisplayName();
  }
  ProMdl part = nullptr;
  ASSERT_EQ(ProMdlInit(ToWide("T1_A_PLATE").c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
  EXPECT_FALSE(CheckMoldAssembly(part, &fromTop, &error));
}

// The build's result is the stack the model holds: a top clamp plate deleted by hand (its
// id still stored, so the rebuild does not assemble it again) is not in the stack as built,
// and the result says where the stack differs from the record.
TEST_F(BuildTest, TheResultIsTheStackAsBuilt) {
  const MoldBaseBuildResult first = BuildNewProject();
  EXPECT_TRUE(first.StackFindings.empty()) << first.StackFindings.front();
  ASSERT_EQ(first.Stack.size(), first.RecordStack.size());
  ASSERT_TRUE(Asm("T1_CAVITY_PLATE")->RemoveFeature(51));
  const MoldBaseBuildResult again = Build();
  const StackedPlate* top = InStack(again.Stack, PlateKind::TopClampPlate);
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->built);
  EXPECT_EQ(top->change, PlateChange::Kept);
  EXPECT_TRUE(InStack(again.Stack, PlateKind::APlate)->built);
  const std::vector<std::string> lines = DescribeBuildResult(again);
  for (const char* line : {"  T1_TOP_PLATE  not in the model", "where it differs from the record: 2",
                           "  T1_TOP_PLATE: not in T1_CAVITY_PLATE.ASM (the record: 25 thick at 50 .. 75)",
                           "  total height 215 (the record: 240)"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << Joined(lines);
}

// The crosswise space-block layout of the sample base (chosen as the space-block dialog does,
// which lays the ejector side out anew), and a type without a top clamp plate after the sample
// base, are consistent, the sprue bushing of the latter too: sunk with the ring into the A plate,
// its length follows the stack no further than the parting plane (the template's 55 reached past
// it).
TEST_F(BuildTest, TheCrosswiseLayoutAndATypeWithoutTopClampPlateAreConsistent) {
  BuildNewProject();
  for (const auto& change : std::vector<std::function<void(MoldBaseBuildInput&)>>{
           [](MoldBaseBuildInput&) {
             // The size the designer chose names the component parameter file the layout reads.
             MoldBaseDialogState.StandardWidth = MoldBaseRecord.MBWIDTH;
             MoldBaseDialogState.StandardLength = MoldBaseRecord.MBLENGTH;
             MoldBaseRecord.SBLAYOUT = "横向";
             PlaceForSpaceBlocks(false);
           },
           [](MoldBaseBuildInput& in) {
             MoldBaseRecord.MOLDBASETYPE = "AH";
             TakeChoices(in);
           }}) {
    Build(change);
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(CheckMoldAssembly(AssemblyNamed("T1"), &findings, &error)) << error;
    EXPECT_EQ(Joined(findings), "");
  }
}

TEST(MoldCheckFormat, LengthsWithAtMostTwoDecimals) {
  const std::pair<double, const char*> cases[] = {{50, "50"}, {-62.5, "-62.5"}, {0.126, "0.13"}, {-0.001, "0"},
                                                  {114.8, "114.8"}, {std::numeric_limits<double>::infinity(), "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatLength(value), text) << value;
}

}  // namespace
}  // namespace mold_check_test

}  // namespace moldbase_testing

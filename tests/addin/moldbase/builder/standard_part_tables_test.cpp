// The tables of the standard parts without a host: the two component assemblies' datum
// dimensions, and the families' conditions, copies, datums and dimension rows.
#include <cmath>
#include <limits>
#include <set>

#include "build_fixture.h"
#include "moldbase/builder/build_values.h"
#include "moldbase/builder/standard_part_tables.h"
#include "moldbase/record/component_catalogue.h"

namespace moldbase_testing {

namespace standard_part_tables_test {
namespace {

// The value a table gives a symbol, NaN when it has no such row.
double Row(const DimensionTable& rows, const std::string& symbol) {
  for (const DimensionRow& row : rows)
    if (row.symbol == symbol) return row.value;
  return std::numeric_limits<double>::quiet_NaN();
}

std::vector<std::string> SymbolsOf(const DimensionTable& rows) {
  std::vector<std::string> symbols;
  for (const DimensionRow& row : rows) symbols.push_back(row.symbol);
  return symbols;
}

class StandardPartTables : public ::testing::Test {
 protected:
  // A large-gate mold base of 250 x 300 with ejector plates and space blocks.
  MoldBaseRecordType r = Record({{"THICKNESS_A", "50"}, {"THICKNESS_B", "60"}, {"THICKNESS_TP", "25"},
                                 {"THICKNESS_SB", "80"}, {"THICKNESS_EP", "20"}, {"THICKNESS_BP", "25"},
                                 {"SPACEBLOCK", "YES"}, {"EJPLATE", "YES"}, {"CLEARANCE_TYPE", "1"},
                                 {"SBLAYOUT", "纵向"}, {"GPSUPPLIER", "LKM"}, {"DIA_GPIN", "20"},
                                 {"GPINLOCATION", "Core_Side"}, {"GBUSHTYPE", "Shoulder"}, {"RSP_OPEN", "NO"}});
  ComponentCatalogueDataType c;
  MoldBaseBuildInput in;
  StackValues v;

  void SetUp() override {
    in.Choices = Choices("大水口");
    in.Config.PullerBoltAExtended = in.Config.PullerBoltBExtended = "NO";
  }
  StandardPartInputs Inputs() {
    v = StackValues();
    ComputeStartValues(r, in.Choices, &v);
    ComputeCoreValues(r, in.Choices, &v);
    return {r, c, in, v};
  }
  void Gate(const char* gate, bool topClampPlate = true) { in.Choices = Choices(gate, topClampPlate); }
  static const StandardPartFamily& Of(const std::vector<StandardPartFamily>& families, const std::string& base) {
    for (const StandardPartFamily& f : families)
      if (base == f.base) return f;
    ADD_FAILURE() << "no family " << base;
    return families.front();
  }
  static std::set<std::string> Wanted(const std::vector<StandardPartFamily>& families) {
    std::set<std::string> wanted;
    for (const StandardPartFamily& f : families)
      if (f.wanted) wanted.insert(f.base);
    return wanted;
  }
};

// d0 to d3 climb the cavity stack: the A plate, the cushion plate, the runner stripper and
// hot-runner plates, the top clamp plate; without a top clamp plate d3 is d2. The guide
// bushes' plane d4 is 0 (their flanges on the A plate's lower face, which the template's
// relation follows) unless straight bushes end inside the plate.
TEST_F(StandardPartTables, TheCavityAssemblysPlanesClimbTheStack) {
  struct Case {
    const char* what;
    const char* gate;
    bool top;
    std::vector<std::pair<const char*, const char*>> values;
    double d0, d1, d2, d3, d4 = 0;
  } cases[] = {
      {"large gate, no added plates, whole clearance on the core side", "大水口", true, {}, 50, 50, 50, 75},
      {"half the clearance on each side", "大水口", true, {{"CLEARANCE_TYPE", "0"}, {"CLEARANCE", "2"}}, 51, 51, 51, 76},
      {"pin-point gate: the bushes' offset, the cushion and runner stripper plates", "细水口", true,
       {{"SPINBUSH_OFFSET", "12"}, {"CAV_ADDITION_PLT1", "YES"}, {"CAV_ADDPLT1_THICK", "20"}, {"THICKNESS_RSP", "30"}},
       12, 70, 100, 125},
      {"an opened runner stripper plate does not count", "细水口", true,
       {{"RSP_OPEN", "YES"}, {"THICKNESS_RSP", "30"}}, 0, 50, 50, 75},
      {"hot runner: its plate counts by its switch", "热流道", true,
       {{"THICKNESS_RSP", "30"}, {"CAV_ADDITION_PLT2", "YES"}, {"CAV_ADDPLT2_THICK", "40"}}, 50, 50, 120, 145},
      {"no top clamp plate", "大水口", false, {{"CAV_ADDITION_PLT1", "YES"}, {"CAV_ADDPLT1_THICK", "20"}}, 50, 70, 70,
       70},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const auto& [name, value] : k.values) r.Field(FindMoldBaseField(name)) = value;
    Gate(k.gate, k.top);
    const DimensionTable rows = CavityComponentRows(Inputs());
    EXPECT_EQ(Row(rows, "d0"), k.d0);
    EXPECT_EQ(Row(rows, "d1"), k.d1);
    EXPECT_EQ(Row(rows, "d2"), k.d2);
    EXPECT_EQ(Row(rows, "d3"), k.d3);
    EXPECT_EQ(Row(rows, "d4"), k.d4);
    EXPECT_EQ(Row(rows, "d5"), 150);
    r = Record({{"THICKNESS_A", "50"}, {"THICKNESS_TP", "25"}, {"CLEARANCE_TYPE", "1"}, {"RSP_OPEN", "NO"}});
  }
}

// The screw rows keep or turn the record's X by copy and measure Y from half the length;
// the hot-runner guide pins' rows are set only with those pins; d7 is never set.
TEST_F(StandardPartTables, TheCavityAssemblysPositions) {
  for (int n = 1; n <= 20; ++n) {
    r.Field(FindMoldBaseField(("CVSCREWX" + std::to_string(n)).c_str())) = "100";
    r.Field(FindMoldBaseField(("CVSCREWY" + std::to_string(n)).c_str())) = std::to_string(-n).c_str();
  }
  r.GPX2 = "103";
  r.GPY2 = "-127";  // a position keeps its sign
  r.HRGPX1 = "88";
  DimensionTable rows = CavityComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d24"), 100);
  EXPECT_EQ(Row(rows, "d25"), 151);
  EXPECT_EQ(Row(rows, "d26"), -100);
  EXPECT_EQ(Row(rows, "d28"), -100);
  EXPECT_EQ(Row(rows, "d30"), 100);
  EXPECT_EQ(Row(rows, "d32"), 100);
  EXPECT_EQ(Row(rows, "d34"), -100);
  EXPECT_EQ(Row(rows, "d62"), -100);
  EXPECT_EQ(Row(rows, "d63"), 170);
  EXPECT_EQ(Row(rows, "d10"), 103);
  EXPECT_EQ(Row(rows, "d11"), -127);
  EXPECT_TRUE(std::isnan(Row(rows, "d7")));
  EXPECT_TRUE(std::isnan(Row(rows, "d80")));
  EXPECT_EQ(rows.size(), 79u);  // d0-d6, d8-d79
  r.HRGP = "YES";
  rows = CavityComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d80"), 88);
  EXPECT_EQ(SymbolsOf(rows).back(), "d87");
}

TEST_F(StandardPartTables, TheCoreAssemblysRows) {
  // The layout: the screws' Y from half the length along "纵向" space blocks, else half the width.
  in.Choices = Choices("大水口", true, "350", "400");
  r.CRSCREWRY1 = "150";
  r.EPSCREWY1 = "120";
  DimensionTable rows = CoreComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d10"), 0);
  EXPECT_EQ(Row(rows, "d12"), 200);
  EXPECT_EQ(Row(rows, "d54"), 50);
  EXPECT_EQ(Row(rows, "d94"), 80);
  r.SBLAYOUT = "横向";
  rows = CoreComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d10"), 90);
  EXPECT_EQ(Row(rows, "d12"), 175);
  EXPECT_EQ(Row(rows, "d54"), 25);
  EXPECT_TRUE(std::isnan(Row(rows, "d11")));
  EXPECT_EQ(SymbolsOf(rows).back(), "d140");
  EXPECT_EQ(rows.size(), 140u);  // d0-d10, d12-d140

  // Without space blocks their thickness leaves d3 and d6 but stays in d4 and d5.
  r.SPACEBLOCK = "NO";
  r.THICKNESS_SB = "80";
  r.STOP_PIN = "YES";
  r.THICKNESS_STOPPIN = "5";
  rows = CoreComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d2"), 60);
  EXPECT_EQ(Row(rows, "d3"), 60);
  EXPECT_EQ(Row(rows, "d4"), 115);
  EXPECT_EQ(Row(rows, "d5"), 135);
  EXPECT_EQ(Row(rows, "d6"), 85);

  // d0 takes the whole clearance, the stripper plate present or not; d1 the core side's share.
  r.CLEARANCE_TYPE = "0";
  r.CLEARANCE = "2";
  r.THICKNESS_STR = "25";
  rows = CoreComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d0"), 27);
  EXPECT_EQ(Row(rows, "d1"), 61);
  EXPECT_EQ(Row(rows, "d8"), 2);
  r.STR_PLT = "YES";
  rows = CoreComponentRows(Inputs());
  EXPECT_EQ(Row(rows, "d0"), 27);
  EXPECT_EQ(Row(rows, "d1"), 86);

  // An opened support plate with its pallet plate, and the guide pins on the core side.
  r.SUPPORT_PLT = r.OPEN_SP = r.CORE_ADDITION_PLT1 = "YES";
  r.THICKNESS_SP = "30";
  r.CORE_ADDPLT1_THICK = "15";
  EXPECT_EQ(Row(CoreComponentRows(Inputs()), "d7"), 45);
  r.GPINLOCATION = "Cavity_Side";
  EXPECT_EQ(Row(CoreComponentRows(Inputs()), "d7"), 0);
  r.GBUSHTYPE = "Straight";
  r.GBUSHLENGTH = "40";
  EXPECT_EQ(Row(CoreComponentRows(Inputs()), "d9"), 20);
}

// The pins' positions: pin 3 of the ejector guide pins before pin 2; return pins and ejector
// guide pins 5 and 6 keep the record's sign; the ejector-plate screws keep or turn X by copy;
// the space-block screws take fixed signs per corner.
TEST_F(StandardPartTables, TheCoreAssemblysPositionsTakeTheirSigns) {
  const std::pair<const char*, const char*> values[] = {
      {"EGPX1", "41"}, {"EGPY1", "101"}, {"EGPX2", "42"}, {"EGPY2", "102"}, {"EGPX3", "43"}, {"EGPY3", "103"},
      {"EGPX4", "44"}, {"EGPY4", "104"}, {"RPX5", "60"},  {"RPY5", "-40"}, {"RPY6", "40"},  {"EGPY5", "-30"},
      {"EGPY6", "35"}, {"EPSCREWX3", "60"}, {"EPSCREWX4", "60"}, {"SBSCREWX1", "100"}, {"SBSCREWY1", "130"},
      {"SBSCREWX2", "-100"}, {"SBSCREWY2", "130"}, {"SBSCREWX3", "-100"}, {"SBSCREWY3", "-130"},
      {"SBSCREWX4", "100"}, {"SBSCREWY4", "-130"}};
  for (const auto& [name, value] : values) r.Field(FindMoldBaseField(name)) = value;
  // The side-change flags of the dialogs are not what decides the side: the sign is.
  in.State.ReturnPin5SideChanged = "YES";
  in.State.Egp6SideChanged = "YES";
  const DimensionTable rows = CoreComponentRows(Inputs());
  const double egp[] = {41, 101, 43, 103, 42, 102, 44, 104};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Row(rows, "d" + std::to_string(41 + i)), egp[i]) << 41 + i;
  EXPECT_EQ(Row(rows, "d37"), 60);
  EXPECT_EQ(Row(rows, "d38"), -40);
  EXPECT_EQ(Row(rows, "d40"), 40);
  EXPECT_EQ(Row(rows, "d50"), -30);
  EXPECT_EQ(Row(rows, "d52"), 35);
  EXPECT_EQ(Row(rows, "d97"), -60);
  EXPECT_EQ(Row(rows, "d99"), 60);
  const double sb[] = {100, 130, 100, 130, 100, 130, 100, 130};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Row(rows, "d" + std::to_string(133 + i)), sb[i]) << 133 + i;
}

// Which families each gate type wants.
TEST_F(StandardPartTables, TheGateTypeChoosesTheFamilies) {
  struct Case {
    const char* gate;
    const char* rspOpen;
    bool top;
    std::set<std::string> cavity;
  } cases[] = {
      {"大水口", "NO", true, {"guide_bush01", "guide_bush02", "screw_cv"}},
      {"大水口", "NO", false, {"guide_bush01", "guide_bush02"}},
      {"细水口", "NO", true,
       {"guide_bush01", "guide_bush02", "support_pin", "sp_collar", "sp_bushing", "sp_str_bushing", "pullerbolt_a",
        "pullerbolt_b"}},
      {"细水口", "YES", true, {"guide_bush01", "guide_bush02", "support_pin", "sp_collar", "sp_bushing"}},
      {"简化型细水口", "YES", true, {"support_pin", "sp_bushing", "pullerbolt_a"}},
      {"简化型细水口", "NO", true, {"support_pin", "sp_bushing", "sp_str_bushing", "pullerbolt_a", "pullerbolt_b"}},
      {"热流道", "NO", true, {"guide_bush01", "guide_bush02", "screw_cv", "guide_pin_hr", "guide_bush_hr"}},
  };
  r.HRGP = "YES";
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.gate) + " " + k.rspOpen);
    r.RSP_OPEN = k.rspOpen;
    Gate(k.gate, k.top);
    EXPECT_EQ(Wanted(CavityFamilies(Inputs())), k.cavity);
  }
  // The hot runner's centre sleeves come with the HASCO guide parts, its guide pins with HRGP.
  Gate("热流道");
  r.GPSUPPLIER = "HASCO";
  r.HRGP = "NO";
  EXPECT_EQ(Wanted(CavityFamilies(Inputs())),
            (std::set<std::string>{"guide_bush01", "guide_bush02", "screw_cv", "center_sleeve2"}));

  // The core side: the default mold base; then no ejector plates, a stripper plate, HASCO.
  Gate("大水口");
  r.GPSUPPLIER = "LKM";
  r.EGP = "YES";
  r.QTY_RP = "4";
  EXPECT_EQ(Wanted(CoreFamilies(Inputs())),
            (std::set<std::string>{"guide_pin01", "guide_pin02", "return_pin1", "egp", "egp_bush", "screw_cr",
                                   "screw_sb", "screw_ep"}));
  r.QTY_RP = "6";
  r.STR_PLT = "YES";
  EXPECT_EQ(Wanted(CoreFamilies(Inputs())),
            (std::set<std::string>{"guide_pin01", "guide_pin02", "return_pin1", "return_pin2", "egp", "egp_bush",
                                   "screw_cr", "screw_sb", "screw_ep", "gp_str_bushing", "gp_str_bushing02", "screw_rp",
                                   "screw_rp1"}));
  r.EJPLATE = "NO";
  r.GPSUPPLIER = "HASCO";
  EXPECT_EQ(Wanted(CoreFamilies(Inputs())),
            (std::set<std::string>{"guide_pin01", "guide_pin02", "screw_cr", "screw_sb", "gp_str_bushing",
                                   "gp_str_bushing02", "center_sleeve1"}));
  // The stripper bushings even with the simplified gate, which builds no stripper plate.
  Gate("简化型细水口");
  r.SPACEBLOCK = "NO";
  EXPECT_EQ(Wanted(CoreFamilies(Inputs())),
            (std::set<std::string>{"screw_cr", "sp_bushing1", "sp_bushing1_02", "gp_str_bushing", "gp_str_bushing02"}));
}

// The HASCO supplier's guide bush and guide pin 02 grow by the step: 2 from a 16 mm guide
// pin, else 1; another supplier's are the same as 01. The stripper plate's fourth bushing is
// bored for pin 02, its wall thinner by half the step, so that it fills the same bore.
TEST_F(StandardPartTables, TheHascoGuideBushStep) {
  struct Case {
    const char* supplier;
    const char* diameter;
    double first, second;
  } cases[] = {{"HASCO", "16", 16, 18}, {"HASCO", "12", 12, 13}, {"LKM", "16", 16, 16}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.supplier) + " " + k.diameter);
    r.GPSUPPLIER = k.supplier;
    r.DIA_GPIN = k.diameter;
    for (const auto& families : {CavityFamilies(Inputs()), CoreFamilies(Inputs())}) {
      const StandardPartFamily& first = families[0];
      const StandardPartFamily& second = families[1];
      EXPECT_EQ(Row(first.rows, "d13"), k.first) << first.base;
      EXPECT_EQ(Row(second.rows, "d13"), k.second) << second.base;
      EXPECT_EQ(first.copies[0].first, 1);
      EXPECT_EQ(first.copies[0].last, 3);
      EXPECT_EQ(second.copies[0].first, 4);
      EXPECT_EQ(second.copies[0].last, 4);
    }
    // The bush 02's d7 grows on the core side (guide pins there): the pin's stays 5.
    const std::vector<StandardPartFamily> cavity = CavityFamilies(Inputs());
    EXPECT_EQ(Row(cavity[1].rows, "d7"), k.second);
    EXPECT_EQ(Row(CoreFamilies(Inputs())[1].rows, "d7"), 5);
    const StandardPartFamily bushings = Of(CoreFamilies(Inputs()), "gp_str_bushing");
    const StandardPartFamily fourth = Of(CoreFamilies(Inputs()), "gp_str_bushing02");
    EXPECT_EQ(Row(bushings.rows, "d1"), k.first);
    EXPECT_EQ(Row(fourth.rows, "d1"), k.second);
    EXPECT_EQ(Row(fourth.rows, "d1") + 2 * Row(fourth.rows, "d3"),
              Row(bushings.rows, "d1") + 2 * Row(bushings.rows, "d3"));
    EXPECT_EQ(bushings.copies[0].last, 3);
    EXPECT_EQ(fourth.copies[0].first, 4);
  }
  // The guide pins on the core side, not HASCO, 20 mm, GPIN_S2 8; then on the cavity side
  // with a straight bush.
  r.GPSUPPLIER = "LKM";
  r.DIA_GPIN = "20";
  r.GPIN_S2 = "8";
  r.GBUSHLENGTH = "40";
  for (const StandardPartFamily& pin : {CoreFamilies(Inputs())[0], CoreFamilies(Inputs())[1]}) {
    EXPECT_EQ(Row(pin.rows, "d0"), 0);
    EXPECT_EQ(Row(pin.rows, "d6"), 20);
    EXPECT_EQ(Row(pin.rows, "d7"), 5);
    EXPECT_EQ(Row(pin.rows, "d8"), 8);
    EXPECT_EQ(Row(pin.rows, "d20"), 0);
    EXPECT_EQ(Row(pin.rows, "d2"), 0);
  }
  r.GPINLOCATION = "Cavity_Side";
  r.GBUSHTYPE = "Straight";
  const StandardPartFamily pin = CoreFamilies(Inputs())[0];
  EXPECT_EQ(Row(pin.rows, "d0"), 0.1);
  EXPECT_EQ(Row(pin.rows, "d2"), 0.1);
  EXPECT_EQ(Row(pin.rows, "d8"), 40);
  EXPECT_EQ(Row(pin.rows, "d20"), 20);
  EXPECT_EQ(SymbolsOf(pin.rows), (std::vector<std::string>{"d1", "d14", "d28", "d13", "d15", "d16", "d0", "d6", "d7",
                                                            "d8", "d10", "d11", "d19", "d20", "d2"}));
  r.GBUSHTYPE = "Shoulder";
  EXPECT_EQ(Row(CoreFamilies(Inputs())[0].rows, "d2"), 0);
  EXPECT_EQ(Row(CavityFamilies(Inputs())[0].rows, "d2"), 0);
}

// Lines 7 to 10 of the configuration file: bolt A's end face stands off by line 8, bolt B
// grows by line 10 and stands off the other way; the offset goes to the placement as it is
// (its band decides the constraint: 0.005 is a plain align).
TEST_F(StandardPartTables, ThePullerBoltsTakeTheConfigurationsExtensions) {
  Gate("细水口");
  r.SHDBOLTTYPE = "独立式";
  r.LENGTH_SHDBOLTB = "40";
  r.THICKNESS_RSP = "30";
  c.SHDBOLTDATA_8 = "6";
  c.SHDBOLTDATA_17 = "20";
  struct Case {
    const char* a;
    const char* lengthA;
    const char* b;
    const char* lengthB;
    bool coaxial;
    double offsetA, offsetB, d2, d4;
  } cases[] = {
      {"NO", "3", "NO", "3", false, 0, 0, 40, 20},
      {"YES", "0.005", "YES", "5", false, 0.005, -5, 45, 15},
      {"YES", "0.01", "YES", "5", true, 0.01, -5, 45, 36},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.lengthA) + " " + k.lengthB);
    in.Config.PullerBoltAExtended = k.a;
    in.Config.PullerBoltAExtension = k.lengthA;
    in.Config.PullerBoltBExtended = k.b;
    in.Config.PullerBoltBExtension = k.lengthB;
    r.SHDBOLTTYPE = k.coaxial ? "同轴式" : "独立式";
    const std::vector<StandardPartFamily> families = CavityFamilies(Inputs());
    const StandardPartFamily& a = Of(families, "pullerbolt_a");
    const StandardPartFamily& b = Of(families, "pullerbolt_b");
    EXPECT_EQ(a.offset, k.offsetA);
    EXPECT_EQ(a.align, 1);
    EXPECT_EQ(b.offset, k.offsetB);
    EXPECT_EQ(b.align, 0);
    EXPECT_EQ(Row(b.rows, "d2"), k.d2);
    EXPECT_EQ(Row(b.rows, "d4"), k.d4);
    EXPECT_EQ(Row(a.rows, "d0"), k.coaxial ? 0.1 : 0);
  }
}

// The bushings' lengths are the thicknesses taken down to a multiple of 5; the support pin
// carries the gate's code and the top clamp plate's thickness / 100.
TEST_F(StandardPartTables, BushingLengthsAndTheSupportPinsCodes) {
  Gate("简化型细水口");
  const std::pair<const char*, double> lengths[] = {{"23", 20}, {"25", 25}, {"24.9", 20}, {"38", 35}, {"40", 40}};
  for (const auto& [thickness, length] : lengths) {
    r.THICKNESS_RSP = r.THICKNESS_STR = thickness;
    EXPECT_EQ(Row(Of(CavityFamilies(Inputs()), "sp_str_bushing").rows, "d2"), length) << thickness;
    EXPECT_EQ(Row(Of(CoreFamilies(Inputs()), "gp_str_bushing").rows, "d2"), length) << thickness;
  }
  const StandardPartFamily pin = Of(CavityFamilies(Inputs()), "support_pin");
  EXPECT_EQ(Row(pin.rows, "d0"), 0.3);
  EXPECT_EQ(Row(pin.rows, "d1"), 0.25);
  EXPECT_EQ(Row(Of(CavityFamilies(Inputs()), "sp_bushing").rows, "d1"), 180);
  Gate("细水口");
  EXPECT_EQ(Row(Of(CavityFamilies(Inputs()), "support_pin").rows, "d0"), 0.2);
  EXPECT_EQ(Row(Of(CavityFamilies(Inputs()), "sp_bushing").rows, "d1"), 0);
}

// The support-plate bushings: on the guide pins with an opened support plate, sized from
// the guide pin catalogue; on the support pins for the simplified gate, from theirs; cleared
// first when the gate went to or from the simplified gate.
TEST_F(StandardPartTables, TheSupportPlateBushingsFollowTheGate) {
  r.OPEN_SP = r.SUPPORT_PLT = "YES";
  r.DIA_SUPPORTPIN = "25";
  c.GPDATA_8 = "4";
  c.SPINDATA_6 = "6";
  in.State.StartGateType = "细水口";
  Gate("细水口");
  StandardPartFamily f = Of(CoreFamilies(Inputs()), "sp_bushing1");
  EXPECT_TRUE(f.wanted);
  EXPECT_STREQ(f.copies[0].axisPrefix, "GP_");
  EXPECT_EQ(Row(f.rows, "d2"), 20);
  EXPECT_EQ(Row(f.rows, "d4"), 4);
  EXPECT_FALSE(f.clearStoredFirst);
  Gate("简化型细水口");
  f = Of(CoreFamilies(Inputs()), "sp_bushing1");
  EXPECT_STREQ(f.copies[0].axisPrefix, "SP_");
  EXPECT_EQ(Row(f.rows, "d2"), 25);
  EXPECT_EQ(Row(f.rows, "d4"), 6);
  EXPECT_TRUE(f.clearStoredFirst);
  Gate("大水口");  // between two gates that are not the simplified one nothing is cleared
  EXPECT_FALSE(Of(CoreFamilies(Inputs()), "sp_bushing1").clearStoredFirst);
  r.SUPPORT_PLT = "NO";  // opened, but there is no support plate
  EXPECT_FALSE(Of(CoreFamilies(Inputs()), "sp_bushing1").wanted);
  EXPECT_FALSE(Of(CoreFamilies(Inputs()), "sp_bushing1_02").wanted);
}

// On the guide pin axes the fourth support-plate bushing is bored for HASCO's fourth guide
// pin, one step wider, its wall thinner by half the step so that its outside fills the same
// bore; another supplier's is the first three's. On the support pin axes all four are alike.
TEST_F(StandardPartTables, TheFourthSupportPlateBushingTakesTheFourthGuidePin) {
  r.OPEN_SP = r.SUPPORT_PLT = "YES";
  r.DIA_GPIN = "20";
  c.GPDATA_8 = "4";
  Gate("大水口");
  const StandardPartFamily first = Of(CoreFamilies(Inputs()), "sp_bushing1");
  StandardPartFamily fourth = Of(CoreFamilies(Inputs()), "sp_bushing1_02");
  EXPECT_EQ(fourth.copies[0].first, 4);
  EXPECT_EQ(fourth.formerBase, std::string("sp_bushing1"));
  EXPECT_EQ(Row(fourth.rows, "d2"), Row(first.rows, "d2"));
  r.GPSUPPLIER = "HASCO";
  fourth = Of(CoreFamilies(Inputs()), "sp_bushing1_02");
  EXPECT_EQ(Row(fourth.rows, "d2"), Row(first.rows, "d2") + 2);
  EXPECT_EQ(Row(fourth.rows, "d4"), Row(first.rows, "d4") - 1);
  Gate("简化型细水口");
  EXPECT_EQ(Row(Of(CoreFamilies(Inputs()), "sp_bushing1_02").rows, "d2"),
            Row(Of(CoreFamilies(Inputs()), "sp_bushing1").rows, "d2"));
}

// The return pins' length by the stripper plate, and their clearance.
TEST_F(StandardPartTables, TheReturnPinsLength) {
  r.THICKNESS_B = "50";
  r.STR_PLT = "YES";
  r.CLEARANCE = "1";
  r.SHORT_RP = "5";
  c.RPDATA_2 = "1";
  StandardPartFamily pins = Of(CoreFamilies(Inputs()), "return_pin1");
  EXPECT_EQ(Row(pins.rows, "d4"), 110);
  EXPECT_EQ(Row(pins.rows, "d5"), 1);
  r.STR_PLT = "NO";
  r.CLEARANCE_EP = "1.5";
  pins = Of(CoreFamilies(Inputs()), "return_pin1");
  EXPECT_EQ(Row(pins.rows, "d4"), 106);
  EXPECT_EQ(Row(pins.rows, "d5"), 1.5);
  r.QTY_RP = "4.5";
  EXPECT_FALSE(Of(CoreFamilies(Inputs()), "return_pin2").wanted);
  r.QTY_RP = "5";
  EXPECT_TRUE(Of(CoreFamilies(Inputs()), "return_pin2").wanted);
  EXPECT_EQ(Of(CoreFamilies(Inputs()), "return_pin2").copies[0].first, 5);
}

// The ejector guide pin's sizes are set only when its diameter or supplier changed since the
// dialog opened; its bush always, its length from the catalogue's line 10.
TEST_F(StandardPartTables, TheEjectorGuidePinResizesOnlyOnAChange) {
  r.DIA_EGP = in.State.StartEgpDiameter = "20";
  r.EGPSUPPLIER = in.State.StartEgpSupplier = "LKM";
  r.CLEARANCE_EP = "1";
  auto symbols = [&](const char* base) { return SymbolsOf(Of(CoreFamilies(Inputs()), base).rows); };
  EXPECT_EQ(symbols("egp"), (std::vector<std::string>{"d0", "d10", "d7"}));
  EXPECT_EQ(symbols("egp_bush").size(), 8u);
  EXPECT_EQ(Row(Of(CoreFamilies(Inputs()), "egp_bush").rows, "d8"), 0);
  r.EGPSUPPLIER = "HASCO";
  EXPECT_EQ(symbols("egp"), (std::vector<std::string>{"d0", "d10", "d7", "d9", "d11", "d13", "d14", "d16", "d17",
                                                      "d19", "d20"}));
  r.DIA_EGP = "25";
  EXPECT_EQ(symbols("egp").size(), 12u);
  r.CLEARANCE_EP = "2";
  EXPECT_EQ(Row(Of(CoreFamilies(Inputs()), "egp_bush").rows, "d8"), 2);
  // The bush's length d4 is line 10 of the ejector guide pin's data, whatever the ejector
  // plate's thickness (the template seats its flange).
  c.EGPDATA_10 = "16";
  r.THICKNESS_EP = "25";
  EXPECT_EQ(Row(Of(CoreFamilies(Inputs()), "egp_bush").rows, "d4"), 16);
}

// A quantity is held within its table, the count the build writes with it.
TEST_F(StandardPartTables, QuantitiesAreHeldWithinTheirTables) {
  struct Case {
    const char* text;
    int last;
    bool out;
    const char* count;
  } cases[] = {{"8", 8, false, "8"}, {"20", 20, false, "20"}, {"25", 20, true, "20"}, {"-3", 0, true, "0"},
               {"", 0, false, ""},   {"6.7", 6, false, "6.7"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    r.QTY_CVSCREW = k.text;
    const StandardCopies copies = Of(CavityFamilies(Inputs()), "screw_cv").copies[0];
    EXPECT_EQ(copies.last, k.last);
    EXPECT_EQ(copies.quantityOutOfRange, k.out);
    EXPECT_EQ(copies.countText, k.count);
    EXPECT_EQ(copies.tableSize, 20);
  }
  r.QTY_EGP = "7";
  r.QTY_CRSCREWL = "11";
  const std::vector<StandardPartFamily> core = CoreFamilies(Inputs());
  EXPECT_EQ(Of(core, "egp").copies[0].last, 6);
  EXPECT_EQ(Of(core, "egp_bush").copies[0].last, 6);
  EXPECT_FALSE(Of(core, "egp_bush").copies[0].writesCount);
  EXPECT_EQ(Of(core, "screw_cr").copies[1].last, 10);
  EXPECT_EQ(Of(core, "screw_cr").source, StandardPartSource::CustomerOnly);
}

}  // namespace
}  // namespace standard_part_tables_test

}  // namespace moldbase_testing

// The values the mold-base build works out and writes into its own models, at their edges:
// the safety strap, the cavity and core plate sub-assemblies, the derived heights and the
// stack, and the models that carry them after a build.
#include "build_fixture.h"
#include "moldbase/builder/build_values.h"
#include "moldbase/builder/plate_pattern.h"
#include "moldbase/record/derived_values.h"
#include "moldbase/record/moldbase_record.h"

namespace moldbase_testing {

namespace build_values_test {
namespace {

// The whole text must match: a trailing space, an empty string or an English name gives no code.
// The codes are compared exactly, without a tolerance.
TEST(BuildValues, GateTypeCodesAndNoneForAnotherText) {
  const std::pair<const char*, double> codes[] = {{"大水口", 0.1}, {"细水口", 0.2}, {"简化型细水口", 0.3}, {"热流道", 0.4}};
  for (const auto& [gate, code] : codes) {
    double value = 0;
    EXPECT_TRUE(GateTypeCode(gate, &value)) << gate;
    EXPECT_EQ(value, code) << gate;
  }
  // These calls pass a null result pointer, so a text that is not matched has to return false
  // without writing through it.
  for (const char* other : {"", "大水口 ", "Hot runner"}) EXPECT_FALSE(GateTypeCode(other, nullptr)) << other;
}

TEST(BuildValues, TheSafetyStrapFollowsTheWidthAndThePinPointStack) {
  // The limits belong to the smaller type: 305 is still "1" and 655 still "2", and the next width
  // listed above each takes the following type.
  const std::pair<double, const char*> types[] = {{150, "1"}, {305, "1"}, {305.5, "2"}, {655, "2"}, {656, "3"}};
  for (const auto& [width, type] : types) EXPECT_EQ(SafetyStrapType(width), type) << width;

  // Clearance type "1" keeps the clearance out of the strap's height, so the cases below show
  // plate thicknesses alone: 50 + 25 = 75.0, or 50.0 when RSP_OPEN is "YES" and the 25 drops out.
  // The gates without a pin-point stack give a bare "0", not "0.0", because the comparison is of
  // text.
  const MoldBaseRecordType r = Record({{"THICKNESS_A", "50"}, {"THICKNESS_RSP", "25"}, {"CLEARANCE_TYPE", "1"},
                                       {"CLEARANCE", "1"}});
  struct Case {
    const char* gate;
    const char* rspOpen;
    const char* height;
  } cases[] = {{"细水口", "NO", "75.0"}, {"简化型细水口", "NO", "75.0"}, {"细水口", "YES", "50.0"},
               {"大水口", "NO", "0"},    {"热流道", "NO", "0"}};
  for (const Case& c : cases) {
    MoldBaseRecordType record = r;
    record.RSP_OPEN = c.rspOpen;
    StackValues v;
    ComputeStartValues(record, Choices(c.gate), &v);
    EXPECT_EQ(SafetyStrapHeight(record, c.gate, v), c.height) << c.gate << " " << c.rspOpen;
  }
  // Half the clearance counts on the cavity side unless the clearance type is "1".
  MoldBaseRecordType halves = r;
  // Only the clearance type changes here: 50 + 25 + 1 / 2 = 75.5.
  halves.CLEARANCE_TYPE = "2";
  StackValues v;
  ComputeStartValues(halves, Choices("细水口"), &v);
  EXPECT_EQ(SafetyStrapHeight(halves, "细水口", v), "75.5");
}

// The height is a thousandth of the summed thicknesses: 25 + 60 gives 0.085. The second case keeps
// its THICKNESS_TP of 25 but chooses no top clamp plate, so only the A plate's 60 counts. The
// third adds up 25 + 60 + 20 + 15 + 30 and half of the clearance of 2, which makes 151.
TEST(BuildValues, TheCavityStackHeightAndTheCoreLayout) {
  struct Case {
    const char* what;
    MoldBaseRecordType record;
    MoldBaseChoices choices;
    double height;
  } cases[] = {
      {"top clamp plate and A plate",
       Record({{"THICKNESS_TP", "25"}, {"THICKNESS_A", "60"}, {"CLEARANCE_TYPE", "1"}, {"CLEARANCE", "1"}}),
       Choices("大水口"), 0.085},
      {"no top clamp plate", Record({{"THICKNESS_TP", "25"}, {"THICKNESS_A", "60"}, {"CLEARANCE_TYPE", "1"}}),
       Choices("大水口", false), 0.06},
      {"a runner stripper plate and both added plates, half a clearance",
       Record({{"THICKNESS_TP", "25"}, {"THICKNESS_A", "60"}, {"THICKNESS_RSP", "20"}, {"CAV_ADDITION_PLT1", "YES"},
               {"CAV_ADDPLT1_THICK", "15"}, {"CAV_ADDITION_PLT2", "YES"}, {"CAV_ADDPLT2_THICK", "30"},
               {"CLEARANCE_TYPE", "2"}, {"CLEARANCE", "2"}}),
       Choices("热流道"), 0.151},
  };
  for (const Case& c : cases) {
    StackValues v;
    ComputeStartValues(c.record, c.choices, &v);
    EXPECT_NEAR(CavityStackHeight(c.record, c.choices, v), c.height, 1e-12) << c.what;
  }
  EXPECT_EQ(CoreLayoutAngle(Record({{"SBLAYOUT", "纵向"}})), 0);
  EXPECT_EQ(CoreLayoutAngle(Record({{"SBLAYOUT", "横向"}})), 90);
  // An empty layout falls to the same 90 as "横向"; of these three texts only "纵向" gives 0.
  EXPECT_EQ(CoreLayoutAngle(Record({{"SBLAYOUT", ""}})), 90);
}

// The derived heights the build stores, and the core side's values beside them.
TEST(BuildValues, DerivedHeightsAndTheCoreSide) {
  // ComputeDerivedHeights reads and writes the global record, so the test keeps a copy and puts it
  // back at the end. The checks in between are EXPECTs, which do not leave the test early and skip
  // that restore.
  const MoldBaseRecordType saved = MoldBaseRecord;
  struct Case {
    const char* what;
    MoldBaseRecordType record;
    const char* hsb;
    const char* hep;
    const char* hbp;
  } cases[] = {
      {"half a clearance, no stripper or support plate",
       Record({{"THICKNESS_B", "50"}, {"CLEARANCE", "1"}, {"CLEARANCE_TYPE", "2"}, {"THICKNESS_SB", "80"},
               {"SPACEBLOCK", "YES"}, {"THICKNESS_EP", "20"}, {"THICKNESS_BP", "25"}}),
       "50.5", "110.5", "155.5"},
      {"no space blocks: H_EP still counts their thickness",
       Record({{"THICKNESS_B", "50"}, {"CLEARANCE", "1"}, {"CLEARANCE_TYPE", "2"}, {"THICKNESS_SB", "80"},
               {"THICKNESS_EP", "20"}, {"THICKNESS_BP", "25"}}),
       "50.5", "110.5", "75.5"},
      {"stripper, support and pallet plates, stop pins",
       Record({{"THICKNESS_B", "50"}, {"CLEARANCE", "1"}, {"CLEARANCE_TYPE", "1"}, {"STR_PLT", "YES"},
               {"THICKNESS_STR", "20"}, {"SUPPORT_PLT", "YES"}, {"THICKNESS_SP", "30"},
               {"CORE_ADDITION_PLT1", "YES"}, {"CORE_ADDPLT1_THICK", "15"}, {"SPACEBLOCK", "YES"},
               {"THICKNESS_SB", "80"}, {"STOP_PIN", "YES"}, {"THICKNESS_STOPPIN", "5"}, {"THICKNESS_EP", "20"},
               {"THICKNESS_BP", "25"}}),
       "116.0", "171.0", "221.0"},
  };
  // H_SB sums the core plates and the clearance share, H_EP adds the space block less the ejector
  // plate and stop pins, and H_BP adds the space block, if present, and the bottom plate. In the
  // last case 50 + 20 + 30 + 15 + 1 = 116, then 116 + 80 - 20 - 5 = 171 and 116 + 80 + 25 = 221.
  // Clearance type "1" puts the whole clearance on this side, where "2" puts half.
  for (const Case& c : cases) {
    MoldBaseRecord = c.record;
    ComputeDerivedHeights("大水口");
    EXPECT_EQ(MoldBaseRecord.H_SB, c.hsb) << c.what;
    EXPECT_EQ(MoldBaseRecord.H_EP, c.hep) << c.what;
    EXPECT_EQ(MoldBaseRecord.H_BP, c.hbp) << c.what;
  }
  // The simplified pin-point gate has no stripper plate.
  StackValues v;
  // The record still says STR_PLT "YES" with a thickness of 20, so the gate type has to override
  // it: the opening is the clearance of 1 alone here, and 20 + 1 = 21 with the other gate below.
  // The same v is reused, so the second call must replace the first one's values.
  ComputeCoreValues(cases[2].record, Choices("简化型细水口"), &v);
  EXPECT_EQ(v.stripperPlatePresent, 0);
  EXPECT_EQ(v.coreSideOpening, 1);
  ComputeCoreValues(cases[2].record, Choices("大水口"), &v);
  EXPECT_EQ(v.coreSideOpening, 21);
  EXPECT_EQ(v.spaceBlockPlateCount, 4);
  EXPECT_EQ(v.halfLayoutSpan, 125);  // not "纵向": half the width
  MoldBaseRecord = saved;
}

TEST(BuildValues, StoredIdsAndTheirNames) {
  // The results fit reading the leading whole number and asking whether it is above zero: "0.5"
  // counts as 0 and "65 " as 65, while "x" and an empty text count as no id.
  const std::pair<const char*, bool> texts[] = {{"0", false}, {"", false}, {"0.5", false}, {"1", true},
                                                {"12", true}, {"x", false}, {"65 ", true}};
  for (const auto& [text, present] : texts) EXPECT_EQ(StoredIdPresent(text), present) << "\"" << text << "\"";
  EXPECT_EQ(StoredCopyIdName("GBUSH", 4), "GBUSH4_ID");
  EXPECT_EQ(StoredCountName("SCREW"), "SCREW_COUNT");
}

// The built models carry the values: the mold component assembly, the workpiece, the
// safety strap, the plate sub-assemblies and the injector model.
TEST_F(BuildTest, TheBuildsOwnModelsCarryTheValues) {
  MoldBaseRecordType& r = MoldBaseRecord;
  // The lambda fills the global record through r, and the ASSERT ends the test if the build fails,
  // before any model is looked up.
  ASSERT_EQ(Build([&](MoldBaseBuildInput& in) {
              r.MBTYPE = "细水口";
              r.MBWIDTH = "305.5";
              r.MBLENGTH = "355";
              r.THICKNESS_A = "50";
              r.THICKNESS_RSP = "25";
              r.RSP_OPEN = "NO";
              r.CLEARANCE = "1";
              r.CLEARANCE_TYPE = "1";
              r.SBLAYOUT = "横向";
              r.POCKETX1 = "81";
              r.POCKETY2 = "-95";
              TakeChoices(in);
            }).Outcome,
            MoldBaseBuildOutcome::Built);
  const host::Model* comp = Asm("T1_MOLD_COMP");
  // The dimensions come in equal pairs, half the width and half the length: 305.5 / 2 = 152.75 and
  // 355 / 2 = 177.5.
  for (const auto& [symbol, value] : {std::pair<const char*, double>{"d0", 152.75}, {"d1", 152.75}, {"d2", 177.5},
                                      {"d3", 177.5}})
    EXPECT_EQ(Dim(comp, symbol)->value, value) << symbol;
  const host::Model* strap = Asm("T1_SAFETY_STRAP");
  // The width of 305.5 lies just past the limit of 305, hence type "2"; the height is 50 + 25, as
  // RSP_OPEN is "NO".
  EXPECT_EQ(Param(strap, 0, "TYPE"), "2");
  EXPECT_EQ(Param(strap, 0, "H_TP"), "75.0");
  const host::Model* workpiece = Prt("T1_WORKPIECE");
  EXPECT_EQ(Dim(workpiece, "d1")->value, 81);
  // The dimension holds the size of POCKETY2 without its sign, and the flipped flag carries the
  // direction, so both have to be checked.
  EXPECT_EQ(Dim(workpiece, "d5")->value, 95);  // a pocket edge below the centre line
  EXPECT_TRUE(Dim(workpiece, "d5")->flipped);
  EXPECT_NEAR(Dim(Asm("T1_CAVITY_PLATE"), "d3")->value, 0.1, 1e-12);  // 25 + 50 + 25, no clearance share
  EXPECT_EQ(Dim(Asm("T1_CORE_PLATE"), "d7")->value, 90);
  const host::Model* injector = Prt("T1_INJECTOR_MACHINE");
  // Comparing with the record shows that the two agree, and the literal below catches a value that
  // is wrong in both.
  EXPECT_EQ(Param(injector, 7, "H_SB"), MoldBaseRecord.H_SB.str());
  EXPECT_EQ(Param(injector, 7, "H_SB"), "61.0");
  EXPECT_EQ(Param(injector, 1, "MBTYPE"), "细水口");
  EXPECT_EQ(Param(Asm("T1_MOLDBASE"), 5, "H_SB"), "61.0");  // in the parameter set too
}

}  // namespace
}  // namespace build_values_test

}  // namespace moldbase_testing

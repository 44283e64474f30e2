// The plates' dimension tables without a host: the rows each plate's table gives for the
// record, the catalogue values, the build-wide values and the dialog's state, at the edges
// where a row changes its value, its source or whether it is set at all.
#include <algorithm>
#include <set>

#include "addin/moldbase/record/moldbase_fixture.h"
#include "moldbase/builder/plate_rows.h"
#include "moldbase/record/moldbase_types.h"

namespace moldbase_testing {

namespace plate_rows_test {
namespace {

// The shipped example mold base (LKM, large gate, 250 x 300, type CI) with its catalogue
// values replaced by values that name their file and line (guide pins 100 + line, hot-runner
// guide pins 200 + line, support pins 300 + line, shoulder bolts 400 + line, return pins 500
// and 600 + line, ejector guide pins 700 + line, screws of the core 800, cavity 900, space
// blocks 1000, ejector plates 1100, return pins 1200 + line), so that a row read from
// another line shows.
class PlateRows : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    UseShippedInstallation();
    ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("moldbase/UserDFMoldBase/示例/LKM_CI2530.txt")), 0);
    r = MoldBaseRecord;
    ReadConfigOptions();
    StartMoldBaseDialogState();
    input.Config = ConfigOptions;
    input.State = MoldBaseDialogState;
    input.State.EyeboltCountA = input.State.EyeboltCountB = "2";
    auto lines = [](std::initializer_list<CString*> values, int firstLine, int base) {
      int line = firstLine;
      for (CString* value : values) value->Format("%d", base + line++);
    };
    ComponentCatalogueDataType& k = c;
    lines({&k.GPDATA_2, &k.GPDATA_3, &k.GPDATA_4, &k.GPDATA_5, &k.GPDATA_6, &k.GPDATA_7, &k.GPDATA_8, &k.GPDATA_9,
           &k.GPDATA_10, &k.GPDATA_11},
          2, 100);
    lines({&k.HRGPDATA_2, &k.HRGPDATA_3, &k.HRGPDATA_4, &k.HRGPDATA_5, &k.HRGPDATA_6, &k.HRGPDATA_7, &k.HRGPDATA_8,
           &k.HRGPDATA_9, &k.HRGPDATA_10, &k.HRGPDATA_11},
          2, 200);
    lines({&k.SPINDATA_2, &k.SPINDATA_3, &k.SPINDATA_4, &k.SPINDATA_5, &k.SPINDATA_6, &k.SPINDATA_7, &k.SPINDATA_8},
          2, 300);
    lines({&k.SPINDATA_11, &k.SPINDATA_12, &k.SPINDATA_13, &k.SPINDATA_14, &k.SPINDATA_15, &k.SPINDATA_16,
           &k.SPINDATA_17, &k.SPINDATA_18},
          11, 300);
    lines({&k.SHDBOLTDATA_2, &k.SHDBOLTDATA_3, &k.SHDBOLTDATA_4, &k.SHDBOLTDATA_5, &k.SHDBOLTDATA_6,
           &k.SHDBOLTDATA_7, &k.SHDBOLTDATA_8, &k.SHDBOLTDATA_9, &k.SHDBOLTDATA_10, &k.SHDBOLTDATA_11,
           &k.SHDBOLTDATA_12, &k.SHDBOLTDATA_13, &k.SHDBOLTDATA_14, &k.SHDBOLTDATA_15, &k.SHDBOLTDATA_16,
           &k.SHDBOLTDATA_17},
          2, 400);
    lines({&k.RPDATA_2, &k.RPDATA_3, &k.RPDATA_4, &k.RPDATA_5, &k.RPDATA_6, &k.RPDATA_7}, 2, 500);
    lines({&k.RP2DATA_2, &k.RP2DATA_3, &k.RP2DATA_4, &k.RP2DATA_5, &k.RP2DATA_6, &k.RP2DATA_7}, 2, 600);
    lines({&k.EGPDATA_2, &k.EGPDATA_3, &k.EGPDATA_4, &k.EGPDATA_5, &k.EGPDATA_6, &k.EGPDATA_7, &k.EGPDATA_8,
           &k.EGPDATA_9, &k.EGPDATA_10, &k.EGPDATA_11, &k.EGPDATA_12, &k.EGPDATA_13, &k.EGPDATA_14},
          2, 700);
    lines({&k.CRSCREWDATA_3, &k.CRSCREWDATA_4, &k.CRSCREWDATA_5, &k.CRSCREWDATA_6, &k.CRSCREWDATA_7,
           &k.CRSCREWDATA_8, &k.CRSCREWDATA_9, &k.CRSCREWDATA_10, &k.CRSCREWDATA_11},
          3, 800);
    lines({&k.CVSCREWDATA_3, &k.CVSCREWDATA_4, &k.CVSCREWDATA_5, &k.CVSCREWDATA_6, &k.CVSCREWDATA_7,
           &k.CVSCREWDATA_8, &k.CVSCREWDATA_9, &k.CVSCREWDATA_10, &k.CVSCREWDATA_11},
          3, 900);
    lines({&k.SBSCREWDATA_3, &k.SBSCREWDATA_4, &k.SBSCREWDATA_5, &k.SBSCREWDATA_6, &k.SBSCREWDATA_7,
           &k.SBSCREWDATA_8, &k.SBSCREWDATA_9, &k.SBSCREWDATA_10, &k.SBSCREWDATA_11},
          3, 1000);
    lines({&k.EPSCREWDATA_3, &k.EPSCREWDATA_4, &k.EPSCREWDATA_5, &k.EPSCREWDATA_6, &k.EPSCREWDATA_7,
           &k.EPSCREWDATA_8, &k.EPSCREWDATA_9, &k.EPSCREWDATA_10, &k.EPSCREWDATA_11},
          3, 1100);
    lines({&k.RPSCREWDATA_3, &k.RPSCREWDATA_4, &k.RPSCREWDATA_5, &k.RPSCREWDATA_6, &k.RPSCREWDATA_7,
           &k.RPSCREWDATA_8, &k.RPSCREWDATA_9},
          3, 1200);
    Recompute();
  }

  // The build-wide values and the dialog's choices of the record as it stands.
  void Recompute() {
    input.Choices.GateType = r.MBTYPE;
    input.Choices.GuideSupplier = r.GPSUPPLIER;
    input.Choices.Width = r.MBWIDTH;
    input.Choices.Length = r.MBLENGTH;
    input.Choices.HasTopClampPlate = HasTopClampPlate(r.MOLDBASETYPE);
    v = StackValues();
    ComputeStartValues(r, input.Choices, &v);
    ComputeCoreValues(r, input.Choices, &v);
    depths = ComputeCoreDepths(In());
  }
  PlateInputs In() const { return {r, c, v, input, customer, depths}; }
  PlateTable Table(PlateKind kind) const { return PlateTableOf(kind, In()); }
  // The value a table writes into a symbol (a failure when it writes none).
  double Value(PlateKind kind, const std::string& symbol) const {
    double value = 0;
    EXPECT_TRUE(RowValue(Table(kind).rows, symbol, &value)) << symbol << " is not set";
    return value;
  }
  bool IsSet(PlateKind kind, const std::string& symbol) const {
    double value = 0;
    return RowValue(Table(kind).rows, symbol, &value);
  }
  std::string Number(PlateKind kind) const { return Table(kind).number.str(); }

  MoldBaseRecordType r;
  ComponentCatalogueDataType c;
  StackValues v;
  MoldBaseBuildInput input;
  CString customer = "common";
  CoreDepths depths;
};

const PlateKind kAllPlates[] = {
    PlateKind::APlate,       PlateKind::TopClampPlate,        PlateKind::RunnerStripperPlate,
    PlateKind::CushionPlate, PlateKind::HotRunnerPlate,       PlateKind::BPlate,
    PlateKind::EjectorRetainerPlate, PlateKind::EjectorPlate, PlateKind::BottomClampPlate,
    PlateKind::SupportPlate, PlateKind::StripperPlate,        PlateKind::RightSpaceBlock,
    PlateKind::LeftSpaceBlock, PlateKind::PalletPlate};

// A table names each symbol once (a pasted row would set a neighbour's symbol twice), but
// for the pocket depth the customer "QMV" sets a second time.
TEST_F(PlateRows, EveryTableNamesEachSymbolOnce) {
  for (const char* who : {"common", "QMV"}) {
    customer = who;
    for (PlateKind kind : kAllPlates) {
      std::set<std::string> seen;
      for (const DimensionRow& row : Table(kind).rows) {
        const bool again = !seen.insert(row.symbol).second;
        const bool pocketAgain = customer == "QMV" && ((kind == PlateKind::APlate && row.symbol == "d187") ||
                                                       (kind == PlateKind::BPlate && row.symbol == "d261"));
        EXPECT_TRUE(!again || pocketAgain) << static_cast<int>(kind) << " " << row.symbol << " " << who;
      }
    }
  }
}

// ---- the A plate ----

TEST_F(PlateRows, TheCavityScrewEngagementTakesOneAndThreeQuartersOfTheDiameterUpToTen) {
  // E = line 10 + LENGTH_CVSCREW + line 9 - THICKNESS_TP - the counted plates between.
  c.CVSCREWDATA_9 = "2";
  c.CVSCREWDATA_10 = "3";
  r.THICKNESS_TP = "25";
  r.DIA_CVSCREW = "10";
  const struct {
    const char* length;
    double engagement;
  } cases[] = {{"30", 17.5}, {"30.5", 10.5}, {"10", 17.5}, {"40", 20}};
  for (const auto& k : cases) {
    r.LENGTH_CVSCREW = k.length;
    Recompute();
    EXPECT_DOUBLE_EQ(Value(PlateKind::APlate, "d38"), k.engagement) << k.length;
  }
  // The plates between the top clamp plate and the A plate shorten it.
  r.LENGTH_CVSCREW = "60";
  r.MBTYPE = kPinPointGate;
  r.RSP_OPEN = "NO";
  r.THICKNESS_RSP = "20";
  Recompute();
  EXPECT_DOUBLE_EQ(Value(PlateKind::APlate, "d38"), 20);
  EXPECT_DOUBLE_EQ(Value(PlateKind::APlate, "d39"), 911);
}

TEST_F(PlateRows, TheAPlatesNumberCountsThePlatesAboveIt) {
  const struct {
    bool top;
    const char* gate;
    const char* add1;
    const char* add2;
    const char* number;
    double d6;
  } cases[] = {{true, kLargeGate, "NO", "NO", "2", 0},
               {false, kLargeGate, "NO", "NO", "1", 0.1},
               {false, kHotRunnerGate, "YES", "YES", "4", 0.1},
               {true, kPinPointGate, "YES", "NO", "4", 0}};
  for (const auto& k : cases) {
    r.MBTYPE = k.gate;
    r.RSP_OPEN = "NO";
    r.CAV_ADDITION_PLT1 = k.add1;
    r.CAV_ADDITION_PLT2 = k.add2;
    Recompute();
    v.topClampPlatePresent = k.top ? 1 : 0;
    EXPECT_EQ(Number(PlateKind::APlate), k.number) << k.gate << " " << k.top;
    EXPECT_EQ(Value(PlateKind::APlate, "d6"), k.d6);
  }
}

TEST_F(PlateRows, TheAPlatesGuidePinHolesFollowTheLocationAndTheBush) {
  // DIA_GPIN 20, bush wall (line 8) 108.
  const struct {
    const char* location;
    const char* bush;
    const char* supplier;
    double d1, d24, d33, d34;
  } cases[] = {
      {"Core_Side", "Shoulder", "LKM", 0, 20 + 2 * 108, 107, 109.5},
      {"Core_Side", "Straight", "LKM", 0.1, 25, 107, 109.5},
      {"Core_Side", "Straight", "HASCO", 0.1, 25, 107, 109.5},
      {"Cavity_Side", "Shoulder", "HASCO", 0, 20 + 2 * 108, 102, 103.5},
      {"Cavity_Side", "Shoulder", "LKM", 0, 20, 102, 103.5},
      {"Cavity_Side", "Straight", "LKM", 0, 20, 102, 103.5},
  };
  for (const auto& k : cases) {
    r.GPINLOCATION = k.location;
    r.GBUSHTYPE = k.bush;
    r.GPSUPPLIER = k.supplier;
    Recompute();
    SCOPED_TRACE(std::string(k.location) + " " + k.bush + " " + k.supplier);
    EXPECT_EQ(Value(PlateKind::APlate, "d1"), k.d1);
    EXPECT_EQ(Value(PlateKind::APlate, "d24"), k.d24);
    EXPECT_EQ(Value(PlateKind::APlate, "d33"), k.d33);
    EXPECT_EQ(Value(PlateKind::APlate, "d34"), k.d34);
    EXPECT_EQ(Value(PlateKind::APlate, "d36"), 20 + 2 * 108);
  }
}

// Twenty cavity screws, four symbols each: the mirrored ones (2, 3, then every even one from
// 6) with their X negated, Y measured from the length's centre, screw 1 packed closer.
TEST_F(PlateRows, TheCavityScrewsOfTheAPlate) {
  EXPECT_EQ(Value(PlateKind::APlate, "d41"), 101);  // CVSCREWX1 101
  EXPECT_EQ(Value(PlateKind::APlate, "d42"), 150 - 94);
  EXPECT_EQ(Value(PlateKind::APlate, "d43"), 903);
  EXPECT_EQ(Value(PlateKind::APlate, "d45"), 12);
  const struct {
    int screw;
    int x;
    double value;
  } cases[] = {{2, 46, 101}, {3, 52, 101}, {4, 58, 101}, {5, 64, 101}, {6, 70, 101}, {7, 76, 101}, {20, 154, 101}};
  for (const auto& k : cases) {
    // The record's mirrored screws stand at -101: negated they are 101; the others at 101.
    EXPECT_EQ(Value(PlateKind::APlate, "d" + std::to_string(k.x)), k.value) << k.screw;
    EXPECT_EQ(Value(PlateKind::APlate, "d" + std::to_string(k.x + 3)), 903) << k.screw;
    EXPECT_EQ(Value(PlateKind::APlate, "d" + std::to_string(k.x + 5)), 12) << k.screw;
  }
  EXPECT_EQ(Value(PlateKind::APlate, "d54"), 150 + 94);  // screw 3 at Y -94
  r.CVSCREWX4 = "-30";  // screw 4 is not mirrored: its side is its sign
  EXPECT_EQ(Value(PlateKind::APlate, "d58"), -30);
  EXPECT_FALSE(IsSet(PlateKind::APlate, "d44"));
  EXPECT_FALSE(IsSet(PlateKind::APlate, "d47"));
}

TEST_F(PlateRows, TheAPlatesPocketEyeboltsAndHotRunnerGuidePins) {
  // The customer "QMV": the pocket's depth is the A plate and half the clearance.
  r.THICKNESS_A = "70";
  r.CLEARANCE = "1";
  r.CLEARANCE_TYPE = "1";
  r.POCKETDPA = "30";
  EXPECT_EQ(Value(PlateKind::APlate, "d187"), 30);
  customer = "QMV";
  EXPECT_EQ(Value(PlateKind::APlate, "d187"), 70.5);
  // Eyebolts centred in the thickness set eight symbols; otherwise the model keeps them.
  for (const char* symbol : {"d199", "d200", "d203", "d204", "d207", "d208", "d211", "d212"})
    EXPECT_FALSE(IsSet(PlateKind::APlate, symbol)) << symbol;
  input.State.EyeboltCentredA = "YES";
  for (const char* symbol : {"d199", "d200", "d203", "d204", "d207", "d208", "d211", "d212"})
    EXPECT_EQ(Value(PlateKind::APlate, symbol), 35) << symbol;
  input.State.EyeboltCountA = "4";
  EXPECT_DOUBLE_EQ(Value(PlateKind::APlate, "d5"), 0.4);
  // The hot-runner guide pins take the support pins' symbols.
  EXPECT_EQ(Value(PlateKind::APlate, "d161"), 25 + 2 * 306);
  EXPECT_EQ(Value(PlateKind::APlate, "d162"), 100);  // SPINX1
  EXPECT_EQ(Value(PlateKind::APlate, "d172"), 305);
  r.MBTYPE = kHotRunnerGate;
  r.HRGP = "YES";
  r.HRGPX1 = "90";
  r.HRGBUSHTYPE = "Shoulder";
  Recompute();
  EXPECT_EQ(Value(PlateKind::APlate, "d013"), 0.1);
  EXPECT_EQ(Value(PlateKind::APlate, "d161"), 16 + 2 * 208);
  EXPECT_EQ(Value(PlateKind::APlate, "d162"), 90);
  EXPECT_EQ(Value(PlateKind::APlate, "d172"), 207);
  EXPECT_EQ(Value(PlateKind::APlate, "d173"), 209.5);
  r.HRGBUSHTYPE = "Straight";
  EXPECT_EQ(Value(PlateKind::APlate, "d161"), 21);
  EXPECT_EQ(Value(PlateKind::APlate, "d172"), 25);  // HRGBUSHLENGTH
  EXPECT_EQ(Value(PlateKind::APlate, "d173"), 16 + 2 * 208);
  // "d12" and "d012" are two symbols.
  r.CLEARANCE_TYPE = "2";
  r.CLEARANCE = "2";
  r.RSP_OPEN = "YES";
  Recompute();
  EXPECT_EQ(Value(PlateKind::APlate, "d12"), 1);
  EXPECT_EQ(Value(PlateKind::APlate, "d012"), 0.1);
}

// ---- top clamp plate, runner stripper plate, cushion and hot-runner plates ----

// The clamp edges are cut when a clamp width is above 0 and the plate is thicker than the
// clamp: "d3" of the top clamp plate, "d8" of the bottom clamp plate.
TEST_F(PlateRows, TheClampPlatesEdgesAtTheirBoundaries) {
  const struct {
    const char* widths[4];
    const char* plate;
    const char* clamp;
    double flag;
  } cases[] = {
      {{"0", "0", "0", "0"}, "25", "15", 0.1},  {{"20", "0", "0", "0"}, "25", "15", 0},
      {{"0", "0", "0", "20"}, "25", "15", 0},   {{"20", "0", "0", "0"}, "15", "15", 0.1},
      {{"0", "0", "0", "0.1"}, "15.1", "15", 0}, {{"-5", "0", "0", "0"}, "25", "15", 0.1},
  };
  for (const auto& k : cases) {
    r.CLAMPW_X1 = k.widths[0];
    r.CLAMPW_X2 = k.widths[1];
    r.CLAMPW_Y1 = k.widths[2];
    r.CLAMPW_Y2 = k.widths[3];
    r.THICKNESS_TP = r.THICKNESS_BP = k.plate;
    r.CLAMPT_CV = r.CLAMPT_CR = k.clamp;
    SCOPED_TRACE(std::string(k.widths[0]) + " " + k.widths[3] + " " + k.plate);
    EXPECT_EQ(Value(PlateKind::TopClampPlate, "d3"), k.flag);
    EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d8"), k.flag);
  }
  r.CLAMPW_X1 = "25";
  r.CLAMPW_Y2 = "10";
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d14"), 150);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d11"), 160);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d14"), 150);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d11"), 160);
}

TEST_F(PlateRows, TheTopClampPlate) {
  EXPECT_EQ(Number(PlateKind::TopClampPlate), "1");
  r.QTY_CVSCREW = "6";
  r.DIA_EYEBOLT2 = "16";
  EXPECT_DOUBLE_EQ(Value(PlateKind::TopClampPlate, "d1"), 0.6);
  EXPECT_DOUBLE_EQ(Value(PlateKind::TopClampPlate, "d4"), 0.16);
  // Screws 1 and 2 apart, then the run of five symbols a screw.
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d27"), 101);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d29"), 909);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d33"), 101);  // -CVSCREWX2
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d37"), 101);  // -CVSCREWX3
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d39"), 244);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d126"), 908);
  // The offset on the machine is written with its sign, whatever the side flags say.
  r.MBOFFSET_X = "-30";
  input.State.OffsetXSideChanged = "NO";
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d167"), -30);
  r.MBOFFSET_Y = "12";
  input.State.OffsetYSideChanged = "YES";
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d168"), 12);
  // The hot-runner guide pins stand in it only from the top clamp plate.
  r.MBTYPE = kHotRunnerGate;
  r.HRGP = "YES";
  r.HRGPINLOCATION = "Top_Plate";
  Recompute();
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d6"), 0.1);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d128"), 16);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d137"), 202);
  r.HRGPINLOCATION = "A_Plate";
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d6"), 0);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d128"), 25);
  EXPECT_EQ(Value(PlateKind::TopClampPlate, "d138"), 303.5);
}

TEST_F(PlateRows, TheRunnerStripperPlate) {
  r.MBTYPE = kPinPointGate;
  r.RSP_OPEN = "NO";
  r.DIA_EYEBOLT1 = "30";
  r.DIA_EYEBOLT2 = "36";
  Recompute();
  EXPECT_EQ(Number(PlateKind::RunnerStripperPlate), "2");
  EXPECT_DOUBLE_EQ(Value(PlateKind::RunnerStripperPlate, "d3"), 0.36);  // not a hot runner
  r.MBTYPE = kHotRunnerGate;
  Recompute();
  EXPECT_DOUBLE_EQ(Value(PlateKind::RunnerStripperPlate, "d3"), 0.3);
  r.DIA_EYEBOLT1 = "36";
  EXPECT_DOUBLE_EQ(Value(PlateKind::RunnerStripperPlate, "d3"), 0.36);
  // The shoulder bolts' counterbores: the plate's thickness up to line 17 + 10.
  r.THICKNESS_RSP = "427";  // line 17 is 417
  r.SHDBOLTTYPE = "独立式";
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d104"), 427);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d130"), 427);
  r.THICKNESS_RSP = "427.5";
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d104"), 422);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d130"), 422);
  r.SHDBOLTTYPE = "同轴式";
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d104"), 427.5);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d130"), 422);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d4"), 0);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d109"), 406.5);
  // The hot-runner guide pins in this plate, while no hot-runner plate holds them.
  r.HRGP = "YES";
  r.HRGPINLOCATION = "A_Plate";
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d8"), 0.1);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d215"), 202);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d216"), 203.5);
  r.CAV_ADDITION_PLT2 = "YES";
  Recompute();
  EXPECT_EQ(Number(PlateKind::RunnerStripperPlate), "3");
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d8"), 0);
  EXPECT_FALSE(IsSet(PlateKind::RunnerStripperPlate, "d215"));
  EXPECT_FALSE(IsSet(PlateKind::RunnerStripperPlate, "d216"));
  // Lines 7 to 10 of the configuration file.
  input.Config.PullerBoltAExtended = "YES";
  input.Config.PullerBoltAExtension = "3";
  input.Config.PullerBoltBExtension = "4.5";
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d5"), 0.1);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d6"), 0);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d211"), 3);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d213"), 4.5);
  // The screw run: X at 22 + 3i, Y at 23 + 3i.
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d25"), 101);
  EXPECT_EQ(Value(PlateKind::RunnerStripperPlate, "d83"), 150);  // screw 20 at Y 0
}

TEST_F(PlateRows, TheCushionAndHotRunnerPlates) {
  r.DIA_EYEBOLT1 = "30";
  EXPECT_DOUBLE_EQ(Value(PlateKind::CushionPlate, "d3"), 0.3);
  EXPECT_DOUBLE_EQ(Value(PlateKind::HotRunnerPlate, "d3"), 0.3);
  r.DIA_EYEBOLT1 = "36";
  EXPECT_FALSE(IsSet(PlateKind::CushionPlate, "d3"));
  EXPECT_FALSE(IsSet(PlateKind::HotRunnerPlate, "d3"));
  // Large gate, HASCO guides: the guide pins pass through; a pin-point gate passes its
  // shoulder bolts A.
  r.GPSUPPLIER = "HASCO";
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d2"), 0);
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d96"), 20 + 2 * 108);
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d97"), 103);  // GPX1
  r.GPSUPPLIER = "LKM";
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d2"), 0.1);
  r.MBTYPE = kPinPointGate;
  r.SHDBOLTAX1 = "40";
  Recompute();
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d2"), 0);
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d96"), 13);
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d97"), 40);
  // The hot-runner plate: always the guide pins, the hot-runner guide pins only when there
  // are some.
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d97"), 103);
  EXPECT_FALSE(IsSet(PlateKind::HotRunnerPlate, "d0"));
  EXPECT_EQ(Number(PlateKind::HotRunnerPlate), "2");
  r.HRGP = "YES";
  r.MBTYPE = kHotRunnerGate;
  r.HRGPINLOCATION = "Top_Plate";
  Recompute();
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d4"), 0.1);
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d86"), 16);
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d4"), 0.1);
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d5"), 0);
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d86"), 16);
  EXPECT_FALSE(IsSet(PlateKind::HotRunnerPlate, "d160"));
  r.HRGPINLOCATION = "A_Plate";
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d5"), 0.1);
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d160"), 202);
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d161"), 203.5);
  r.HRGP = "NO";
  for (const char* symbol : {"d86", "d87", "d94", "d160", "d161"})
    EXPECT_FALSE(IsSet(PlateKind::HotRunnerPlate, symbol)) << symbol;
  // Its place: the A plate, the clearance and the runner stripper plate, the cushion plate's
  // thickness not part of it (the worked example: 95).
  r.THICKNESS_A = "70";
  r.CLEARANCE_TYPE = "1";
  r.RSP_OPEN = "NO";
  r.THICKNESS_RSP = "25";
  r.CAV_ADDITION_PLT1 = "YES";
  r.CAV_ADDPLT1_THICK = "20";
  Recompute();
  EXPECT_EQ(Value(PlateKind::HotRunnerPlate, "d12"), 95);
  EXPECT_EQ(Value(PlateKind::CushionPlate, "d12"), 70);
  v.topClampPlatePresent = v.rspPresent = v.cavityAddPlate2Present = 1;
  EXPECT_EQ(Number(PlateKind::CushionPlate), "4");
  EXPECT_EQ(Number(PlateKind::HotRunnerPlate), "2");
}

// ---- the B plate and the core side's depths ----

// The reaches of the support pins and shoulder bolts snap to the level they end less than 10
// short of: B plate 60 with an opening of 0.5 (T1 to T4 = 60.5), bottom clamp plate 25 (T5
// 85.5).
TEST_F(PlateRows, TheCoreSideReachesSnapToTheLevelsOfTheStack) {
  r.THICKNESS_B = "60";
  r.CLEARANCE = "1";
  r.CLEARANCE_TYPE = "2";
  r.SPACEBLOCK = "NO";
  r.THICKNESS_BP = "25";
  r.THICKNESS_A = "50";
  r.THICKNESS_TP = "25";
  Recompute();
  ASSERT_EQ(depths.level[0], 60.5);
  ASSERT_EQ(depths.level[3], 60.5);
  ASSERT_EQ(depths.level[4], 85.5);
  // A support pin's reach: LENGTH_SPIN - A - TP - the half clearance + 5.
  const struct {
    double reach;
    double snapped;
  } cases[] = {{55, 60.5}, {50.5, 50.5}, {50.6, 60.5}, {60.5, 60.5}, {61, 61}, {80, 85.5}, {85.5, 85.5}, {90, 90}};
  for (const auto& k : cases) {
    r.LENGTH_SPIN.Format("%g", k.reach + 50 + 25 + 0.5 - 5);
    Recompute();
    EXPECT_DOUBLE_EQ(depths.supportPinHoleDepth, k.snapped) << k.reach;
  }
  // The shoulder bolts: line 2 + LENGTH_SHDBOLTA - A + 5, less line 8 when line 7 is "YES".
  c.SHDBOLTDATA_2 = "10";
  r.LENGTH_SHDBOLTA = "100";
  Recompute();
  EXPECT_DOUBLE_EQ(depths.pullerHoleDepth, 65);
  input.Config.PullerBoltAExtended = "YES";
  input.Config.PullerBoltAExtension = "3";
  Recompute();
  EXPECT_DOUBLE_EQ(depths.pullerHoleDepth, 62);
  input.Config.PullerBoltAExtended = "yes";
  Recompute();
  EXPECT_DOUBLE_EQ(depths.pullerHoleDepth, 65);
  r.LENGTH_SHDBOLTA = "95";  // 60 ends less than 10 short of 60.5
  Recompute();
  EXPECT_DOUBLE_EQ(depths.pullerHoleDepth, 60.5);
}

TEST_F(PlateRows, TheCoreScrewsThreadDepthAndTheHotRunnerGuidePinsReach) {
  // E = line 10 + line 9 + LENGTH_CRSCREW - THICKNESS_BP - space blocks - support - pallet.
  c.CRSCREWDATA_9 = "2";
  c.CRSCREWDATA_10 = "3";
  r.THICKNESS_BP = "25";
  r.THICKNESS_SB = "80";
  r.DIA_CRSCREW = "10";
  const struct {
    const char* length;
    double depth;
  } cases[] = {{"110", 17.5}, {"110.5", 10.5}, {"50", 17.5}, {"120", 20}};
  for (const auto& k : cases) {
    r.LENGTH_CRSCREW = k.length;
    Recompute();
    EXPECT_DOUBLE_EQ(depths.screwThreadDepth, k.depth) << k.length;
    EXPECT_DOUBLE_EQ(Value(PlateKind::BPlate, "d58"), k.depth);
  }
  // The hot-runner guide pins snap to the B plate's level only; through the top clamp plate
  // its thickness is not theirs.
  r.MBTYPE = kHotRunnerGate;
  r.HRGP = "YES";
  r.HRGPINLOCATION = "A_Plate";
  r.CLEARANCE = "0";
  r.THICKNESS_A = "50";
  r.THICKNESS_B = "60";
  r.THICKNESS_RSP = "0";
  r.HRGPINLENGTH = "100";
  Recompute();
  ASSERT_EQ(depths.level[0], 60);
  EXPECT_DOUBLE_EQ(depths.hotRunnerGuidePinDepth, 60);  // 55 snaps to 60
  r.HRGPINLOCATION = "Top_Plate";
  r.THICKNESS_TP = "25";
  Recompute();
  EXPECT_DOUBLE_EQ(depths.hotRunnerGuidePinDepth, 30);
  EXPECT_EQ(Value(PlateKind::BPlate, "d10"), 0.1);
  EXPECT_EQ(Value(PlateKind::BPlate, "d241"), 30);
  // Not deeper than the opening + 5: "d10" off, the depth symbols left as they are.
  r.HRGPINLENGTH = "80";
  Recompute();
  EXPECT_DOUBLE_EQ(depths.hotRunnerGuidePinDepth, 10);
  r.HRGPINLENGTH = "75";
  Recompute();
  EXPECT_DOUBLE_EQ(depths.hotRunnerGuidePinDepth, 5);
  EXPECT_EQ(Value(PlateKind::BPlate, "d10"), 0);
  for (const char* symbol : {"d241", "d247", "d253", "d259"}) EXPECT_FALSE(IsSet(PlateKind::BPlate, symbol));
  EXPECT_EQ(Value(PlateKind::BPlate, "d240"), 21);
}

TEST_F(PlateRows, TheBPlatesSupportPinHolesByGateType) {
  r.THICKNESS_B = "80";
  r.CLEARANCE = "1";
  r.CLEARANCE_TYPE = "1";
  for (const char* gate : {kLargeGate, kSimplifiedPinPointGate, kHotRunnerGate}) {
    r.MBTYPE = gate;
    Recompute();
    EXPECT_EQ(Value(PlateKind::BPlate, "d214"), 25 + 2 * 306) << gate;
    EXPECT_EQ(Value(PlateKind::BPlate, "d215"), 81) << gate;
    EXPECT_EQ(depths.supportPinHoleDiameter, 30) << gate;
  }
  r.MBTYPE = kPinPointGate;
  Recompute();
  EXPECT_EQ(depths.supportPinHoleDiameter, 319);
  for (const char* symbol : {"d214", "d220", "d226", "d232"}) EXPECT_EQ(Value(PlateKind::BPlate, symbol), 319);
  EXPECT_EQ(Value(PlateKind::BPlate, "d215"), depths.supportPinHoleDepth);
  // The customer "QMV" cuts the pocket through the plate and the opening.
  r.POCKETDPB = "30";
  customer = "QMV";
  EXPECT_EQ(Value(PlateKind::BPlate, "d261"), 81);
}

TEST_F(PlateRows, TheBPlatesNumberFlagsAndSignedPins) {
  EXPECT_EQ(Number(PlateKind::BPlate), "3");  // the top clamp plate above
  v.topClampPlatePresent = v.rspPresent = v.cavityAddPlate1Present = v.cavityAddPlate2Present = 1;
  v.stripperPlatePresent = 1;
  EXPECT_EQ(Number(PlateKind::BPlate), "7");
  v.topClampPlatePresent = v.rspPresent = v.cavityAddPlate1Present = v.cavityAddPlate2Present = 0;
  v.stripperPlatePresent = 0;
  EXPECT_EQ(Number(PlateKind::BPlate), "2");
  // Return pin 5 and ejector guide pin 5: their Y with its sign, whatever the flags say.
  const struct {
    const char* y;
    const char* flag;
    double value;
  } cases[] = {{"85", "YES", 85}, {"-85", "NO", -85}, {"-85", "YES", -85}, {"0", "YES", 0}};
  for (const auto& k : cases) {
    r.RPY5 = r.EGPY5 = r.RPY6 = k.y;
    input.State.ReturnPin5SideChanged = input.State.Egp5SideChanged = k.flag;
    EXPECT_EQ(Value(PlateKind::BPlate, "d54"), k.value) << k.y << " " << k.flag;
    EXPECT_EQ(Value(PlateKind::BPlate, "d56"), k.value);
    EXPECT_EQ(Value(PlateKind::BPlate, "d81"), k.value);
    EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d42"), k.value);
    EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d60"), k.value);
    EXPECT_EQ(Value(PlateKind::EjectorPlate, "d43"), k.value);
    EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d40"), k.value);
  }
  // The eyebolt count and the pocket switch.
  input.State.EyeboltCountB = "4";
  EXPECT_DOUBLE_EQ(Value(PlateKind::BPlate, "d11"), 0.4);
  r.POCKETB = "NO";
  EXPECT_EQ(Value(PlateKind::BPlate, "d9"), 0.1);
  // The core screws in their order R1, L1, L2, R2: X, Y from the layout span, size, diameter.
  r.CRSCREWLX2 = "77";
  EXPECT_EQ(Value(PlateKind::BPlate, "d92"), 101);
  EXPECT_EQ(Value(PlateKind::BPlate, "d93"), 150 - 94);
  EXPECT_EQ(Value(PlateKind::BPlate, "d94"), 803);
  EXPECT_EQ(Value(PlateKind::BPlate, "d96"), 12);
  EXPECT_EQ(Value(PlateKind::BPlate, "d103"), 77);
  EXPECT_EQ(Value(PlateKind::BPlate, "d105"), 150 + 94);
  EXPECT_EQ(Value(PlateKind::BPlate, "d210"), 12);
}

// ---- the ejector plates ----

TEST_F(PlateRows, TheEjectorPlatesClearanceAndDepths) {
  const struct {
    const char* clearance;
    double flag;
  } cases[] = {{"1", 0}, {"1.01", 0.1}, {"0", 0}, {"1.5", 0.1}};
  for (const auto& k : cases) {
    r.CLEARANCE_EP = k.clearance;
    EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d5"), k.flag) << k.clearance;
    EXPECT_EQ(Value(PlateKind::EjectorPlate, "d4"), k.flag) << k.clearance;
  }
  // The screw depths: through the plate when they end less than 5 short of its far face.
  c.EPSCREWDATA_9 = "2";
  c.EPSCREWDATA_10 = "3";
  c.EPSCREWDATA_11 = "4";
  r.THICKNESS_EP = "20";
  r.THICKNESS_ERP = "15";
  r.LENGTH_EPSCREW = "25";  // 2 + 3 + 25 - 20 = 10: exactly ERP - 5
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d64"), 15);
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d65"), 15);
  r.LENGTH_EPSCREW = "24.99";
  EXPECT_DOUBLE_EQ(Value(PlateKind::EjectorRetainerPlate, "d64"), 9.99);
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d65"), 15);  // 13.99 reaches within 5
  r.LENGTH_EPSCREW = "20";
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d65"), 9);
  // Heights in the core-side stack: T4 less the stop pins and the plates.
  Recompute();
  const double t4 = depths.level[3];
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d12"), t4 - 5 - 20);
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d12"), t4 - 5 - 20 - 15 - 1.5);
  r.STOP_PIN = "NO";
  Recompute();
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d12"), t4 - 20);
  // The plate numbers, one apart.
  v.topClampPlatePresent = v.stripperPlatePresent = v.supportPlatePresent = 1;
  EXPECT_EQ(Number(PlateKind::EjectorRetainerPlate), "8");
  EXPECT_EQ(Number(PlateKind::EjectorPlate), "9");
}

TEST_F(PlateRows, TheEjectorPlatesPullerHolesAndScrews) {
  r.MBTYPE = kPinPointGate;
  r.RSP_OPEN = "NO";
  Recompute();
  const double height = Value(PlateKind::EjectorPlate, "d12");
  depths.pullerHoleDepth = height + 1;
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d5"), 0.1);
  depths.pullerHoleDepth = height;
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d5"), 0);
  r.RSP_OPEN = "YES";
  depths.pullerHoleDepth = height + 100;
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d5"), 0);
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "Dp_PullerHole"), height + 100);
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "Dia_PullerHole"), 404);
  // The bolts' holes along the length, and turned a quarter across.
  r.SHDBOLTAX1 = "1";
  r.SHDBOLTAY1 = "11";
  r.SHDBOLTAX2 = "2";
  r.SHDBOLTAY2 = "22";
  for (PlateKind plate : {PlateKind::EjectorRetainerPlate, PlateKind::EjectorPlate}) {
    r.SBLAYOUT = "纵向";
    Recompute();
    EXPECT_EQ(Value(plate, "PullerHole_X1"), 1);
    EXPECT_EQ(Value(plate, "PullerHole_Y1"), 11);
    EXPECT_EQ(Value(plate, "d18"), 5);
    r.SBLAYOUT = "横向";
    Recompute();
    EXPECT_EQ(Value(plate, "PullerHole_X1"), 22);
    EXPECT_EQ(Value(plate, "PullerHole_Y1"), 2);
    EXPECT_EQ(Value(plate, "PullerHole_X4"), 11);
    EXPECT_EQ(Value(plate, "PullerHole_Y4"), 1);
    EXPECT_EQ(Value(plate, "d18"), 1);
    EXPECT_EQ(Value(plate, "d19"), 5);
    // Across: the length's half less the space block and its clearance.
    EXPECT_EQ(Value(plate, "d14"), 150 - 47 - 2);
    EXPECT_EQ(Value(plate, "d11"), 125);
  }
  // Ejector-plate screws: 2 and 3 mirrored, 4 and 5 not, then every even one.
  r.SBLAYOUT = "纵向";
  Recompute();
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d72"), 62);  // -EPSCREWX2 (-62)
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d78"), 62);  // screw 3
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d84"), 62);  // screw 4 at 62
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d180"), 62);
  EXPECT_EQ(Value(PlateKind::EjectorRetainerPlate, "d185"), 8);
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d51"), 1107);
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d53"), 1109);
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d54"), 62);  // screw 2
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d148"), 1108);
  EXPECT_EQ(Value(PlateKind::EjectorPlate, "d34"), 32);  // ejector guide pin 2 at d34
}

// ---- bottom clamp plate, support, stripper, space blocks, pallet ----

TEST_F(PlateRows, TheBottomClampPlate) {
  EXPECT_EQ(Number(PlateKind::BottomClampPlate), "8");  // top clamp plate, 4 for the space blocks
  r.SPACEBLOCK = "NO";
  Recompute();
  EXPECT_EQ(Number(PlateKind::BottomClampPlate), "4");
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d0"), 0.1);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d12"), 60);
  r.EGPSUPPLIER = "HASCO";
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d28"), 20 + 2 * 706);
  r.EGPSUPPLIER = "LKM";
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d28"), 20);
  r.MBTYPE = kHotRunnerGate;
  Recompute();
  EXPECT_DOUBLE_EQ(Value(PlateKind::BottomClampPlate, "d5"), 0.4);
  r.MBTYPE = kPinPointGate;
  Recompute();
  EXPECT_DOUBLE_EQ(Value(PlateKind::BottomClampPlate, "d5"), 0.2);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d173"), 319);
  r.SBLAYOUT = "横向";
  Recompute();
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d25"), 90);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d50"), 125 - 94);
  r.MBOFFSET_X = "-20";
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d209"), -20);
  // Space-block screws 2 and 3 mirrored.
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d156"), 101);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d157"), 137);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d162"), 137);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d167"), 137);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d152"), 1009);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d51"), 809);
  EXPECT_EQ(Value(PlateKind::BottomClampPlate, "d148"), 808);
}

// The customer "QMV" has a support plate of its own, built whatever SUPPORT_PLT says: the
// head of the table and four sizes of the core pocket, nothing more.
TEST_F(PlateRows, TheSupportPlateOfTheCustomerQmv) {
  customer = "QMV";
  r.POCKETY1 = r.POCKETY2 = "100";
  r.POCKETX1 = r.POCKETX2 = "80";
  r.POCKETDPB = "30";
  r.THICKNESS_B = "60";
  r.THICKNESS_SP = "35";
  Recompute();
  const PlateTable table = Table(PlateKind::SupportPlate);
  std::vector<std::string> symbols;
  for (const DimensionRow& row : table.rows) symbols.push_back(row.symbol);
  EXPECT_EQ(symbols, (std::vector<std::string>{"d0", "d1", "d7", "d56", "d2", "d3", "d4", "d5", "d6", "d8", "d9",
                                               "d10", "d11", "d12", "d13", "d14", "d15", "d16"}));
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d1"), 0.1);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d56"), 35);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d13"), 200);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d15"), 30);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d16"), 160);
  customer = "common";
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d13"), 300);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d258"), 15);
}

TEST_F(PlateRows, TheSupportPlateOpensWithTheBPlate) {
  r.SUPPORT_PLT = "YES";
  r.OPEN_SP = "YES";
  Recompute();
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d1"), 0);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d7"), 0);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d56"), depths.screwThreadDepth);
  for (int b = 92; b <= 206; b += 6) EXPECT_EQ(Value(PlateKind::SupportPlate, "d" + std::to_string(b)), 803) << b;
  r.OPEN_SP = "NO";
  Recompute();
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d1"), 0.1);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d56"), 30);
  for (int b = 92; b <= 206; b += 6) EXPECT_EQ(Value(PlateKind::SupportPlate, "d" + std::to_string(b)), 807) << b;
  r.DIA_EYEBOLT1 = "30";
  EXPECT_DOUBLE_EQ(Value(PlateKind::SupportPlate, "d12"), 0.3);
  r.DIA_EYEBOLT1 = "36";
  EXPECT_DOUBLE_EQ(Value(PlateKind::SupportPlate, "d12"), 0.16);
  r.RSP_OPEN = "YES";
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d11"), 1);
  // The guide supplier as the dialog shows it: a HASCO guide pin's bush diameter.
  input.Choices.GuideSupplier = "HASCO";
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d2"), 0.1);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d26"), 20 + 2 * 108);
  // Pin-point with top clamp plate, runner stripper plate, stripper plate and pallet plate.
  r.MBTYPE = kPinPointGate;
  r.RSP_OPEN = "NO";
  r.STR_PLT = "YES";
  r.CORE_ADDITION_PLT1 = "YES";
  Recompute();
  EXPECT_EQ(Number(PlateKind::PalletPlate), "6");
  EXPECT_EQ(Number(PlateKind::SupportPlate), "7");
}

// The pallet plate: the support plate's standard table without the ejector guide pins and
// the guide bush values, "d7" always 0 and the screws' sizes always line 3.
TEST_F(PlateRows, ThePalletPlateHasNoEjectorGuidePinRows) {
  r.SUPPORT_PLT = "YES";
  r.CORE_ADDITION_PLT1 = "YES";
  r.CORE_ADDPLT1_THICK = "22";
  r.OPEN_SP = "NO";
  Recompute();
  for (const char* symbol : {"d5", "d6", "d35", "d36", "d58", "d59", "d60", "d63", "d68", "d73", "d79", "d84", "d85"})
    EXPECT_FALSE(IsSet(PlateKind::PalletPlate, symbol)) << symbol;
  for (const char* symbol : {"d5", "d6", "d35", "d36", "d58", "d60", "d85"})
    EXPECT_TRUE(IsSet(PlateKind::SupportPlate, symbol)) << symbol;
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d55"), Value(PlateKind::SupportPlate, "d55"));
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d1"), 0.1);
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d7"), 0);
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d56"), depths.screwThreadDepth);
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d92"), 803);
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d15"), 22);
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d14"), 60);
  EXPECT_EQ(Value(PlateKind::SupportPlate, "d14"), 82);
  // The ejector guide pins' reach, a HASCO pin's step added.
  r.EGPLENGTH = "120";
  r.THICKNESS_SB = "80";
  r.THICKNESS_BP = "25";
  r.EGP_S2 = "25";
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d55"), 20);
  r.EGPSUPPLIER = "HASCO";
  EXPECT_EQ(Value(PlateKind::PalletPlate, "d55"), 45);
  EXPECT_EQ(Value(PlateKind::BPlate, "d57"), 45);
}

TEST_F(PlateRows, TheStripperPlate) {
  v.topClampPlatePresent = 1;
  EXPECT_EQ(Number(PlateKind::StripperPlate), "3");
  depths.pullerHoleDepth = 2;
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d2"), 0.1);
  depths.pullerHoleDepth = 2.5;
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d2"), 0);
  r.RSP_OPEN = "YES";
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d2"), 0.1);
  r.DIA_EYEBOLT2 = "24";
  EXPECT_DOUBLE_EQ(Value(PlateKind::StripperPlate, "d1"), 0.24);
  for (const char* layout : {"横向", ""}) {
    r.SBLAYOUT = layout;
    EXPECT_EQ(Value(PlateKind::StripperPlate, "d25"), 90) << layout;
  }
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d50"), 1209);
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d66"), 1207);
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d67"), 1208);
  EXPECT_EQ(Value(PlateKind::StripperPlate, "d64"), 62);  // RPX4
}

// The space blocks of a 350 x 400 mold base along the length and across it.
TEST_F(PlateRows, TheSpaceBlocksForBothLayouts) {
  r.MBWIDTH = "350";
  r.MBLENGTH = "400";
  r.OFFSETSB1 = "0";
  r.OFFSETEP_X1 = "30";
  r.WIDTH_SB = "58";
  const struct {
    const char* layout;
    double d10, d13, d14, d17, d18;
  } cases[] = {{"纵向", 200, 175, 87, 20, 1}, {"横向", 175, 200, 112, 1, 20}};
  for (const auto& k : cases) {
    r.SBLAYOUT = k.layout;
    Recompute();
    SCOPED_TRACE(k.layout);
    EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d10"), k.d10);
    EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d15"), k.d10);
    EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d13"), k.d13);
    EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d14"), k.d14);
    EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d17"), k.d17);
    EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d18"), k.d18);
    EXPECT_FALSE(IsSet(PlateKind::LeftSpaceBlock, "d17"));
    EXPECT_FALSE(IsSet(PlateKind::LeftSpaceBlock, "d18"));
  }
  // The pins of each block's side: along the length (X, Y) of 1 and 4, 2 and 3; across it
  // (Y, X) of 4 and 3, 1 and 2.
  r.SPINX1 = "11";
  r.SPINY1 = "12";
  r.SPINX4 = "41";
  r.SPINY4 = "42";
  r.SBLAYOUT = "纵向";
  Recompute();
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d73"), 11);
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d80"), 42);
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d68"), 100);  // SPINX2
  r.SBLAYOUT = "横向";
  Recompute();
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d73"), 42);
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d74"), 41);
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d68"), 12);
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d69"), 11);
  // The left block's space-block screws 2 and 3, mirrored in X.
  r.SBSCREWX2 = "120";
  r.SBSCREWY2 = "80";
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d52"), -120);
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d53"), 80);
  // The screws' thread and drilled depths: lines 9 and 10 + the length - the bottom plate.
  c.SBSCREWDATA_9 = "2";
  c.SBSCREWDATA_10 = "3";
  c.SBSCREWDATA_11 = "4";
  r.LENGTH_SBSCREW = "30";
  r.THICKNESS_BP = "25";
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d62"), 10);
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d60"), 14);
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d65"), 10);
  // Numbers: the left block one above the support plate, the right one above the left.
  r.SUPPORT_PLT = "YES";
  r.STR_PLT = "YES";
  Recompute();
  const int support = std::atoi(Number(PlateKind::SupportPlate).c_str());
  EXPECT_EQ(std::atoi(Number(PlateKind::LeftSpaceBlock).c_str()), support + 1);
  EXPECT_EQ(std::atoi(Number(PlateKind::RightSpaceBlock).c_str()), support + 2);
  r.GPSUPPLIER = "HASCO";
  EXPECT_EQ(Value(PlateKind::RightSpaceBlock, "d4"), 0);
  EXPECT_EQ(Value(PlateKind::LeftSpaceBlock, "d4"), 0);
}

}  // namespace
}  // namespace plate_rows_test

}  // namespace moldbase_testing

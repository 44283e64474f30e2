// The derived heights of the core half and the weights and centres of gravity of the
// definition dialog, on the worked examples of the plate stack.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "moldbase/record/derived_values.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase_fixture.h"

namespace derived_values_test {

namespace {

using moldbase_testing::RecordTest;

class DerivedValues : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    Zero();
  }
  // Every switch off, every thickness 0.
  static void Zero() {
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) MoldBaseRecord.Field(line) = "0";
    for (CString* s : {&R().STR_PLT, &R().SUPPORT_PLT, &R().SPACEBLOCK, &R().STOP_PIN, &R().CAV_ADDITION_PLT1,
                       &R().CAV_ADDITION_PLT2, &R().CORE_ADDITION_PLT1, &R().RSP_OPEN})
      *s = "NO";
  }
  static MoldBaseRecordType& R() { return MoldBaseRecord; }
  // The example stack of the core half.
  static void CoreStack() {
    R().THICKNESS_B = "50";
    R().CLEARANCE = "1";
    R().CLEARANCE_TYPE = "1";
    R().SUPPORT_PLT = "YES";
    R().THICKNESS_SP = "30";
    R().SPACEBLOCK = "YES";
    R().THICKNESS_SB = "80";
    R().STOP_PIN = "YES";
    R().THICKNESS_STOPPIN = "5";
    R().THICKNESS_EP = "20";
    R().THICKNESS_BP = "25";
  }
  static std::string Heights(const char* gate = "大水口") {
    ComputeDerivedHeights(gate);
    return R().H_SB.str() + " " + R().H_EP.str() + " " + R().H_BP.str();
  }
};

TEST_F(DerivedValues, HeightsOfTheCoreHalf) {
  CoreStack();
  EXPECT_EQ(Heights(), "81.0 136.0 186.0");
  R().CLEARANCE_TYPE = "2";  // the clearance split in halves
  EXPECT_EQ(Heights(), "80.5 135.5 185.5");
  R().CLEARANCE_TYPE = "1";
  R().CORE_ADDPLT1_THICK = "20";  // switched off: counts nowhere
  EXPECT_EQ(Heights(), "81.0 136.0 186.0");
  R().CORE_ADDITION_PLT1 = "YES";
  EXPECT_EQ(Heights(), "101.0 156.0 206.0");
  R().CORE_ADDITION_PLT1 = "NO";
  R().STR_PLT = "YES";
  R().THICKNESS_STR = "25";
  EXPECT_EQ(Heights("简化型细水口"), "81.0 136.0 186.0");  // no stripper plate in a simplified base
  EXPECT_EQ(Heights("大水口"), "106.0 161.0 211.0");
  R().STR_PLT = "NO";
  R().SPACEBLOCK = "NO";  // the bottom clamp plate moves up, the ejector plate does not
  EXPECT_EQ(Heights(), "81.0 136.0 106.0");
  R().THICKNESS_B = "nan";  // no "nan" reaches the record
  R().THICKNESS_SB = "1e999";
  EXPECT_EQ(Heights(), "31.0 6.0 56.0");
}

struct WeightCase {
  const char* name;
  const char* gate;
  const char* width;
  const char* length;
  bool topPlate;
  std::function<void(MoldBaseRecordType&)> stack;
  const char* texts;  // cavity, core, total weight; cavity, core, total centre
};

std::string Texts(const WeightTexts& t) {
  return t.cavityWeight.str() + " " + t.coreWeight.str() + " " + t.totalWeight.str() + " " + t.cavityCentroid.str() +
         " " + t.coreCentroid.str() + " " + t.totalCentroid.str();
}

TEST_F(DerivedValues, WeightsAndCentresOfTheHalves) {
  auto plates = [](MoldBaseRecordType& r) {
    r.THICKNESS_A = "60";
    r.THICKNESS_B = "40";
  };
  const WeightCase cases[] = {
      {"A and B plates", "大水口", "300", "300", false, plates,
       "定模重量：42kg 动模重量：28kg 模架总重：71kg 定模重心：30mm 动模重心：-20mm 模架重心：10mm"},
      {"an A plate of 300 x 350", "大水口", "300", "350", false, [](MoldBaseRecordType& r) { r.THICKNESS_A = "60"; },
       "定模重量：49kg 动模重量：0kg 模架总重：49kg 定模重心：30mm 动模重心：0mm 模架重心：30mm"},
      {"core added plate", "大水口", "300", "300", false,
       [&](MoldBaseRecordType& r) {
         plates(r);
         r.CORE_ADDITION_PLT1 = "YES";
         r.CORE_ADDPLT1_THICK = "20";
       },
       "定模重量：42kg 动模重量：42kg 模架总重：85kg 定模重心：30mm 动模重心：-30mm 模架重心：0mm"},
      {"top clamp plate with clamp edges", "大水口", "300", "300", true,
       [&](MoldBaseRecordType& r) {
         plates(r);
         r.THICKNESS_TP = "20";
         r.CLAMPW_X1 = r.CLAMPW_X2 = "25";
       },
       "定模重量：59kg 动模重量：28kg 模架总重：87kg 定模重心：41mm 动模重心：-20mm 模架重心：21mm"},
      {"pin-point, runner plate opens", "细水口", "300", "300", false,
       [&](MoldBaseRecordType& r) {
         plates(r);
         r.THICKNESS_RSP = "20";
         r.RSP_OPEN = "YES";
       },
       "定模重量：42kg 动模重量：28kg 模架总重：71kg 定模重心：30mm 动模重心：-20mm 模架重心：10mm"},
      {"pin-point, runner plate closed", "细水口", "300", "300", false,
       [&](MoldBaseRecordType& r) {
         plates(r);
         r.THICKNESS_RSP = "20";
       },
       "定模重量：57kg 动模重量：28kg 模架总重：85kg 定模重心：40mm 动模重心：-20mm 模架重心：20mm"},
      {"hot runner, opening or not", "热流道", "300", "300", false,
       [&](MoldBaseRecordType& r) {
         plates(r);
         r.THICKNESS_RSP = "20";
         r.RSP_OPEN = "YES";
       },
       "定模重量：57kg 动模重量：28kg 模架总重：85kg 定模重心：40mm 动模重心：-20mm 模架重心：20mm"},
      {"nothing at all", "大水口", "", "", true, [](MoldBaseRecordType&) {},
       "定模重量：0kg 动模重量：0kg 模架总重：0kg 定模重心：0mm 动模重心：0mm 模架重心：0mm"},
      {"not numbers", "大水口", "inf", "nan", true, [](MoldBaseRecordType& r) { r.THICKNESS_A = "1e999"; },
       "定模重量：0kg 动模重量：0kg 模架总重：0kg 定模重心：0mm 动模重心：0mm 模架重心：0mm"},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    Zero();
    c.stack(R());
    EXPECT_EQ(Texts(ComputeWeightsAndCentroids(c.gate, c.width, c.length, c.topPlate)), c.texts);
  }
}

// The space blocks run along the length in the vertical layout and along the width in the
// other; the ejector plates lie between them, on the stop pins.
TEST_F(DerivedValues, TheSpaceBlockLayoutTurnsTheEjectorHousing) {
  R().SPACEBLOCK = "YES";
  R().THICKNESS_SB = "100";
  R().WIDTH_SB = "50";
  R().THICKNESS_EP = "20";
  R().THICKNESS_ERP = "10";
  R().STOP_PIN = "YES";
  R().THICKNESS_STOPPIN = "5";
  R().SBLAYOUT = "纵向";
  // Blocks 100 x 400 x 50 (15.7 kg each) at -50; plates 400 x 200 (12.56 and 6.28 kg) at -85 and -70.
  EXPECT_EQ(Texts(ComputeWeightsAndCentroids("大水口", "300", "400", true)),
            "定模重量：0kg 动模重量：50kg 模架总重：50kg 定模重心：0mm 动模重心：-61mm 模架重心：-61mm");
  R().SBLAYOUT = "横向";  // blocks 300 long (11.775 kg), plates 300 x 300 (14.13 and 7.065 kg)
  EXPECT_EQ(Texts(ComputeWeightsAndCentroids("大水口", "300", "400", true)),
            "定模重量：0kg 动模重量：45kg 模架总重：45kg 定模重心：0mm 动模重心：-64mm 模架重心：-64mm");
}

TEST(RecordNumbers, NumbersAndMirroredPositions) {
  EXPECT_EQ(RecordNumber("455mm"), 455.0);
  EXPECT_EQ(RecordNumber("abc"), 0.0);
  EXPECT_EQ(RecordNumber("inf"), 0.0);
  EXPECT_EQ(RecordNumber("-1e300"), -kRecordNumberLimit);
  EXPECT_EQ(RecordWholeNumber("7.9"), 7);
  EXPECT_EQ(RecordWholeNumber("99999999999999999999"), static_cast<int>(kRecordNumberLimit));
  EXPECT_EQ(FormatWhole(-0.4), "-0");
  EXPECT_EQ(FormatWhole(2.5), "2");  // halves to even, as the C library rounds
  EXPECT_EQ(FormatOneDecimal(1.0 / 0.0), "0.0");
  const std::pair<const char*, const char*> mirrors[] = {{"40", "-40"}, {"-40", "40"}, {"0", "-0"},
                                                         {"-0", "0"}, {"", "-"}, {"--40", "-40"}};
  for (const auto& [text, mirrored] : mirrors) EXPECT_EQ(NegatePosition(text), mirrored) << text;
}

}  // namespace

}  // namespace derived_values_test

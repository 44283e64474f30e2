// The return springs: the spring calculations with their texts and checks, the life entries
// to the ratio lines, the dialog's opening on the project's spring models, and OK writing
// only the ticked springs, the limit pin, the guide rod and EJ_STROKE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/return_spring_dialog.h"
#include "components/spring_catalogue.h"

namespace return_spring_test {

namespace {

enum : int {
  kSupplierTree = 2572, kLoadSeriesTree = 2574, kDiameterTree = 2458, kLengthList = 2539, kLimitPinTree = 2580,
  kPreload = 2582, kLife = 2583, kEjectStroke = 2584, kMaxStroke = 2104, kReturnPin = 2585, kRatio = 2586,
  kRated = 2587, kMaxComp = 2588, kLimitComp = 2589, kForce = 2590, kReturnPinSprings = 2591,
  kGuideRodSprings = 2592, kHole = 3048, kLength = 2540, kDiameter = 2398
};

SpringNumbers Numbers(double l, double p, double s, double f6, double r, double m) {
  SpringNumbers n;
  n.length = l;
  n.preload = p;
  n.stroke = s;
  n.load = f6;
  n.rated = r;
  n.limit = m;
  return n;
}

TEST(SpringCalculations, TheWorkedExampleAndTheChecksAtTheirBoundaries) {
  const SpringNumbers n = Numbers(50, 5, 20, 100, 0.3, 0.4);
  EXPECT_EQ(SpringForceText(n), "每支弹簧推力：25N");
  EXPECT_EQ(MaxCompressionText(n), "最大压缩长度: 15.0 mm");
  EXPECT_EQ(LimitCompressionText(n), "极限压缩长度: 20.0 mm");
  EXPECT_EQ(CompressionRatioText(n, false), "压缩率: 50.0%");
  EXPECT_EQ(CompressionRatioText(n, true), "压缩率: 50%");
  EXPECT_EQ(RatedRatioText(n), "额定压缩率: 30%");
  EXPECT_EQ(SpringForceParam(n), "25 N");
  struct Case {
    double preload, stroke;
    bool rated, limit;
  };
  // L x R = 15, L x M = 20: equality passes, one more is too much.
  for (const Case c : {Case{5, 10, false, false}, Case{5, 11, true, false}, Case{5, 15, true, false},
                       Case{5, 16, true, true}, Case{5, 20, true, true}}) {
    const SpringNumbers m = Numbers(50, c.preload, c.stroke, 100, 0.3, 0.4);
    EXPECT_EQ(ExceedsRatedCompression(m), c.rated) << c.stroke;
    EXPECT_EQ(ExceedsLimitCompression(m), c.limit) << c.stroke;
  }
}

TEST(SpringCalculations, NoFreeLengthShowsNoForceAndNoRatio) {
  for (double length : {0.0, -5.0}) {
    const SpringNumbers n = Numbers(length, 0, 0, 100, 0.3, 0.4);
    EXPECT_EQ(SpringForceText(n), "每支弹簧推力：-N");
    EXPECT_EQ(CompressionRatioText(n, false), "压缩率: -%");
    EXPECT_EQ(SpringForceParam(n), "");
  }
  EXPECT_FALSE(ExceedsLimitCompression(Numbers(0, 0, 0, 100, 0.3, 0.4)));  // reached only with P + S = 0
  EXPECT_TRUE(ExceedsLimitCompression(Numbers(0, 5, 0, 100, 0.3, 0.4)));
}

TEST(SpringCalculations, TheLifeEntriesReadTheirLines) {
  CompressRatios ratios{"0.32", "0.30", "0.28", "0.40"};
  EXPECT_EQ(*RatedRatioOfLife(ratios, "30万次"), "0.32");
  EXPECT_EQ(*RatedRatioOfLife(ratios, "50万次"), "0.30");
  EXPECT_EQ(*RatedRatioOfLife(ratios, "100万次"), "0.28");
  EXPECT_EQ(RatedRatioOfLife(ratios, "20万次"), nullptr);
  EXPECT_EQ(SpringDiameterFolder("6.5"), "6_5");
  EXPECT_EQ(SpringDataFile("MISUMI", "..", "30"), "");
}

class ReturnSprings : public components_testing::ComponentsTest {
 protected:
  // The project's models of the mold base under the prefix PIL: copies of the templates.
  void Project(bool first = true, bool second = true) {
    for (const char* name : {"spring_gp.prt", "limited_pin.prt"}) CopyTemplate(name);
    if (first) CopyTemplate("spring_rt1.prt");
    if (second) CopyTemplate("spring_rt2.prt");
    WriteModel("pil_core_else.asm", R"({"format": "tarnis-model 1", "name": "pil_core_else", "type": "assembly",
      "parameters": [{"name": "EJ_STROKE", "type": "real", "value": 20.0}]})");
  }
  int Run() {
    CDlgReturnSpring dialog;
    return static_cast<int>(dialog.DoModal());
  }
  host::Model* Spring(int n) { return Model("PIL_spring_rt" + std::to_string(n)); }
  host::Model* LimitPin() { return Model("PIL_limited_pin"); }
  host::Model* GuideRod() { return Model("PIL_spring_gp"); }
  host::Model* CoreElseOfProject() { return Model("PIL_core_else", host::ModelType::Assembly); }
};

TEST_F(ReturnSprings, TheOpeningShowsTheSpringTheMoldBaseHas) {
  Project();
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2338), "MISUMI");
    EXPECT_EQ(Text(d, 2575), "SWL");
    EXPECT_EQ(Text(d, kDiameter), "25");
    EXPECT_EQ(Text(d, kLength), "60");
    EXPECT_EQ(Text(d, kPreload), "3");
    EXPECT_EQ(Text(d, kLife), "30万次");
    EXPECT_EQ(Text(d, kEjectStroke), "20.00");
    EXPECT_EQ(Text(d, 2581), "16");
    EXPECT_EQ(Text(d, kHole), "27");
    EXPECT_EQ(Text(d, kForce), "每支弹簧推力：70N");  // 562 N at 24 mm, 3 mm of preload
    EXPECT_EQ(Text(d, kMaxComp), "最大压缩长度: 24.0 mm");
    EXPECT_EQ(Text(d, kLimitComp), "极限压缩长度: 24.0 mm");  // SWL, the light class: 0.40
    EXPECT_EQ(Text(d, kRatio), "压缩率: 38.3%");  // 3 + 20 of 60
    EXPECT_EQ(Text(d, kRated), "额定压缩率: 40%");
    // Without an injector model: a return pin of 25 and 161 - 20 - 101 - 10 = 30.
    EXPECT_EQ(Text(d, kReturnPin), "回针直径: 25 mm");
    EXPECT_EQ(Text(d, kMaxStroke), "最大顶出行程: 30 mm");
    EXPECT_EQ(TreeItems(d, kSupplierTree), (std::vector<std::string>{"DME", "MISUMI"}));
    EXPECT_EQ(TreeItems(d, kLoadSeriesTree), (std::vector<std::string>{"SWH", "SWL", "SWM"}));
    EXPECT_EQ(ListItems(d, kLengthList).front(), "40");
    EXPECT_EQ(TreeItems(d, kLimitPinTree).size(), 5u);
    EXPECT_FALSE(Checked(d, kReturnPinSprings));
    EXPECT_FALSE(Checked(d, kGuideRodSprings));
  });
  Run();
  EXPECT_EQ(ProbesRun(), 1);
  // The compression of 23 is within the rated and limit 24: nothing said at the opening.
  EXPECT_FALSE(HasMessage(kRatedCompressionMessage));
}

TEST_F(ReturnSprings, OpeningRefusals) {
  ProjectSettings.PartPrefix = "";
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Messages().back(), "没能找到零件或组件的前缀名");
  ProjectSettings.PartPrefix = "PIL";
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
  // Only the guide rod springs: the dialog opens with their values.
  Project(false, true);
  Probe([](HWND d) { EXPECT_EQ(Text(d, kLength), "60"); });
  Run();
  EXPECT_EQ(ProbesRun(), 1);
}

TEST_F(ReturnSprings, TheChoicesReadTheCatalogueAndTheLifeItsRatio) {
  Project();
  Step("select", {std::to_string(kSupplierTree), "DME"});
  Probe([](HWND d) {
    EXPECT_EQ(TreeItems(d, kLoadSeriesTree), (std::vector<std::string>{"HD", "LD", "MD"}));
    EXPECT_EQ(Text(d, kDiameter), "25");  // everything else stays until chosen
  });
  Step("select", {std::to_string(kLoadSeriesTree), "MD"});
  Step("select", {std::to_string(kDiameterTree), "12.5"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kDiameter), "12.5");
    EXPECT_EQ(Text(d, kHole), "13.5");
    EXPECT_EQ(ListItems(d, kLengthList).front(), "20");  // from the folder 12_5
  });
  Step("select", {std::to_string(kLengthList), "40"});
  Step("select", {std::to_string(kLife), "100万次"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kRated), "额定压缩率: 25%"); });  // line 3 of MD
  Step("select", {std::to_string(kLife), "30万次"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kRated), "额定压缩率: 30%"); });  // line 1
  Step("set", {std::to_string(kPreload), "10"});
  Step("set", {std::to_string(kEjectStroke), "1"});
  // (10 + 1) / 40, no decimals after the stroke; within MD's limit of 40 x 0.32.
  Probe([](HWND d) { EXPECT_EQ(Text(d, kRatio), "压缩率: 28%"); });
  Step("check", {std::to_string(kReturnPinSprings), "on"});
  Step("click", {"1"});
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(ProbesRun(), 5);
  host::Model* spring = Spring(1);
  EXPECT_EQ(Param(spring, "SUPPLIER"), "DME");
  EXPECT_EQ(Param(spring, "DIAMETER"), "12.5");
  EXPECT_EQ(Param(spring, "ORD_NUMBER"), "MD12_5x40");
  EXPECT_EQ(Param(spring, "LIFETIME"), "30万次");
  EXPECT_EQ(Param(spring, "COMRATIO"), "0.3");
  EXPECT_EQ(Param(spring, "FORCE"), "171 N");  // 273 x 10 / 16
  EXPECT_EQ(spring->dimensions()[0].value, 40);
  EXPECT_EQ(spring->dimensions()[2].value, 12.5);
  EXPECT_DOUBLE_EQ(spring->dimensions()[4].value, (12.5 - 6.3) / 2);
}

TEST_F(ReturnSprings, OkWritesTheTickedSpringsTheLimitPinTheRodAndTheStroke) {
  Project();
  WriteInjector("PIL", {{"H_EP", "115"}, {"THICKNESS_ERP", "15"}, {"H_SB", "60"}, {"RP_DIA", "15"},
                        {"CLEARANCE_EP", "1"}});
  Step("check", {std::to_string(kGuideRodSprings), "on"});
  Step("set", {std::to_string(kPreload), "7"});
  Step("set", {std::to_string(kEjectStroke), "14"});  // 7 + 14 within 60 x 0.40
  Step("select", {std::to_string(kLimitPinTree), "20"});
  Step("click", {"1"});
  EXPECT_EQ(Run(), IDOK);
  // Only the ticked springs change.
  EXPECT_EQ(Spring(1)->dimensions()[1].value, 3);
  EXPECT_EQ(Spring(2)->dimensions()[1].value, 7);
  EXPECT_EQ(Param(Spring(2), "FORCE"), "164 N");  // the templates' SWL 25: 562 x 7 / (0.4 x 60)
  // The limit pin: 115 - 15 - 60 - 14 - 1 = 25 long, and its new size of 20.
  EXPECT_EQ(LimitPin()->dimensions()[1].value, 25);
  EXPECT_EQ(LimitPin()->dimensions()[0].value, 20);
  EXPECT_EQ(LimitPin()->dimensions()[3].value, 12);
  EXPECT_EQ(LimitPin()->dimensions()[9].value, 8);
  EXPECT_EQ(GuideRod()->dimensions()[0].value, 11.5);  // inner diameter 12.5 less 1
  EXPECT_EQ(CoreElseOfProject()->FindParameter("EJ_STROKE")->value.real, 14);
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model)) EXPECT_EQ(e.rfind("saved", 0), std::string::npos) << e;
}

TEST_F(ReturnSprings, OkRefusesACompressionBeyondTheLimit) {
  Project();
  Step("set", {std::to_string(kEjectStroke), "22"});  // 3 + 22 above 60 x 0.40
  Step("check", {std::to_string(kReturnPinSprings), "on"});
  Step("click", {"1"});
  EXPECT_EQ(Run(), IDCANCEL);  // the designer gives up afterwards
  EXPECT_EQ(Messages().back(), kLimitCompressionMessage);
  EXPECT_EQ(CoreElseOfProject()->FindParameter("EJ_STROKE")->value.real, 20);
  EXPECT_EQ(LimitPin()->dimensions()[1].value, 12);  // the template's, unchanged
}

TEST_F(ReturnSprings, WithoutAFreeLengthNothingNonPositiveIsWritten) {
  Project();
  // A spring model whose LENGTH is empty: its free length reads as 0 (the list offers none).
  std::string text = ReadInstall("mold_model/common/spring_rt1.prt");
  text.replace(text.find("\"name\": \"spring_rt1\""), 20, "\"name\": \"pil_spring_rt1\"");
  const std::string length = "\"name\": \"LENGTH\",\n      \"type\": \"string\",\n      \"value\": \"60\"";
  ASSERT_NE(text.find(length), std::string::npos);
  text.replace(text.find(length), length.size(),
               "\"name\": \"LENGTH\",\n      \"type\": \"string\",\n      \"value\": \"\"");
  WriteModel("pil_spring_rt1.prt", text);
  Step("set", {std::to_string(kPreload), "0"});
  Step("set", {std::to_string(kEjectStroke), "0"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kForce), "每支弹簧推力：-N");
    EXPECT_EQ(Text(d, kRatio), "压缩率: -%");
  });
  Step("check", {std::to_string(kReturnPinSprings), "on"});
  Step("click", {"1"});
  EXPECT_EQ(Run(), IDOK);  // P + S = 0 passes the limit check
  host::Model* spring = Spring(1);
  EXPECT_EQ(Param(spring, "FORCE"), "");  // not written: the templates' spring carries none
  EXPECT_EQ(spring->dimensions()[0].value, 60);  // no free length of 0
  EXPECT_EQ(spring->dimensions()[1].value, 0);   // a preload of 0 is one
  EXPECT_EQ(Param(spring, "LENGTH"), "");
  EXPECT_TRUE(HasMessage("PIL_spring_rt1 的尺寸未能全部更新"));
}

}  // namespace

}  // namespace return_spring_test

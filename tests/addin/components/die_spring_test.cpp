// The die springs: the dialog's texts and warnings on the template's spring, the values only
// a spring data file gives cleared at each opening, OK refused without spring data, with a
// zero free length and with a name the host cannot take; define mode without an assembly
// (named, saved, shown) and in one (UDFs at picked faces and axes or points, nothing saved),
// the template never left under its name "spring"; redefine renamed only when the load
// series, the diameter or the free length changed; the opening's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/command_modes.h"
#include "components/spring_dialog.h"
#include "toolkit/handles.h"

namespace die_spring_test {

namespace {

enum : int {
  kSupplierTree = 2593, kSupplier = 2594, kLoadSeriesTree = 2595, kLoadSeries = 2596, kDiameterTree = 2597,
  kDiameter = 2598, kLengthList = 2539, kLength = 2540, kPreload = 2582, kLife = 2583, kRatio = 2586,
  kRated = 2587, kMaxComp = 2588, kLimitComp = 2589, kForce = 2590, kAxisFace = 3042, kPointFace = 3043,
  kHole = 3048
};

TEST(DieSpringTexts, TheForceTextShowsADashWithoutAFreeLength) {
  SpringNumbers n;
  n.length = 50;
  n.preload = 10;
  n.load = 360;
  EXPECT_EQ(DieSpringForceText(n), "弹簧的推力：180 (N)");
  n.length = 0;
  EXPECT_EQ(DieSpringForceText(n), "弹簧的推力：- (N)");
}

class DieSprings : public components_testing::ComponentsTest {
 protected:
  void TearDown() override {
    SpringModel = nullptr;
    ComponentsTest::TearDown();
  }
  bool Open(bool define) {
    CommandModes.SpringDefineMode = define;
    return OpenModeless(dialog_);
  }
  void CloseWindows() override { CloseModeless(dialog_); }
  // A dialog step the designer takes at once.
  void Act(const std::string& verb, std::vector<std::string> args) {
    Step(verb, std::move(args));
    Work();
  }
  bool IsOpen() const { return dialog_ && dialog_->GetSafeHwnd(); }
  host::Model* Template() { return Model("spring"); }

  // An assembly "rig" of one plate: its top face, a bore, an axis and a datum point.
  void OpenRig() {
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
      "features": [
        {"id": 10, "type": "protrusion", "name": "BODY", "items": [
          {"id": 11, "type": "surface", "name": "TOP_FACE", "surface": "plane", "origin": [0, 0, 25],
           "direction": [0, 0, 1]},
          {"id": 12, "type": "surface", "name": "BORE", "surface": "cylinder", "origin": [30, 0, 0],
           "direction": [0, 0, 1], "diameter": 10}]},
        {"id": 20, "type": "datum_axis", "name": "A_1", "items": [
          {"id": 21, "type": "axis", "name": "A_1", "origin": [20, 0, 0], "direction": [0, 0, 1]}]},
        {"id": 30, "type": "datum_point", "name": "PNTS", "items": [
          {"id": 31, "type": "point", "name": "P1", "origin": [-20, 0, 25]}]}],
      "box": {"min": [-50, -50, 0], "max": [50, 50, 25]}})");
    WriteModel("rig.asm", R"({"format": "tarnis-model 1", "name": "rig", "type": "assembly",
      "features": [{"id": 100, "type": "component", "component": {"model": "plate.prt"}}]})");
    session().OpenModel(work().path() + "/rig.asm", host::ModelType::Assembly);
  }
  std::unique_ptr<CDlgSpring> dialog_;
};

TEST_F(DieSprings, TheOpeningShowsTheTemplatesSpringWithoutWarnings) {
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSupplier), "MISUMI");
    EXPECT_EQ(Text(d, kLoadSeries), "SWL");
    EXPECT_EQ(Text(d, kDiameter), "20");
    EXPECT_EQ(Text(d, kLength), "50");
    EXPECT_EQ(Text(d, kPreload), "10");
    EXPECT_EQ(Text(d, kLife), "50万次");
    EXPECT_EQ(Text(d, kHole), "22");
    // SWL 20: 0.9 x 20 x 20 = 360 N at 20 mm; the ratios of the template's parameters.
    EXPECT_EQ(Text(d, kForce), "弹簧的推力：180 (N)");
    EXPECT_EQ(Text(d, kRatio), "压缩率: 20.0%");
    EXPECT_EQ(Text(d, kRated), "额定压缩率: 38%");
    EXPECT_EQ(Text(d, kMaxComp), "最大压缩长度: 18.8 mm");
    EXPECT_EQ(Text(d, kLimitComp), "极限压缩长度: 20.0 mm");  // SWL, the light class: 0.40
    EXPECT_EQ(TreeItems(d, kSupplierTree), (std::vector<std::string>{"DME", "MISUMI"}));
    EXPECT_EQ(TreeItems(d, kLoadSeriesTree), (std::vector<std::string>{"SWH", "SWL", "SWM"}));
    EXPECT_EQ(ComboItems(d, kLife), (std::vector<std::string>{"100万次", "30万次", "50万次"}));
    EXPECT_FALSE(Checked(d, kAxisFace));
    EXPECT_FALSE(Checked(d, kPointFace));
  });
  ASSERT_TRUE(Open(true));
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_NE(Template(), nullptr);
  // A preload past both limits at the opening says nothing; typing it warns.
  EXPECT_FALSE(HasMessage(kRatedCompressionMessage));
  Act("set", {std::to_string(kPreload), "30"});
  EXPECT_TRUE(HasMessage(kRatedCompressionMessage));
  EXPECT_TRUE(HasMessage(kLimitCompressionMessage));
  // Cancel leaves no spring under the template's name.
  Act("click", {"2"});
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Template(), nullptr);
  EXPECT_EQ(SpringModel, nullptr);
}

TEST_F(DieSprings, TheHandlersFollowTheirChoicesAndTheWarningsTheirBoundaries) {
  ASSERT_TRUE(Open(true));
  // The life entries read their lines of SWL's ratios (0.40, 0.375, 0.35; limit 0.40).
  struct Life {
    const char* entry;
    const char* rated;
  };
  for (const Life l : {Life{"30万次", "额定压缩率: 40%"}, Life{"100万次", "额定压缩率: 35%"},
                       Life{"50万次", "额定压缩率: 38%"}}) {
    Act("select", {std::to_string(kLife), l.entry});
    Probe([l](HWND d) { EXPECT_EQ(Text(d, kRated), l.rated) << l.entry; });
    Work();
  }
  // L 50 x 0.375 = 18.75, x 0.4 = 20: equality passes.
  struct Case {
    const char* preload;
    bool rated, limit;
  };
  for (const Case c : {Case{"18.75", false, false}, Case{"19", true, false}, Case{"20", true, false},
                       Case{"20.5", true, true}}) {
    // The text is typed key by key: the life chosen again checks the whole value.
    Act("set", {std::to_string(kPreload), c.preload});
    const size_t before = Messages().size();
    Act("select", {std::to_string(kLife), "50万次"});
    const std::vector<std::string> all = Messages();
    const std::vector<std::string> said(all.begin() + static_cast<long>(before), all.end());
    auto has = [&said](const char* text) { return std::find(said.begin(), said.end(), text) != said.end(); };
    EXPECT_EQ(has(kRatedCompressionMessage), c.rated) << c.preload;
    EXPECT_EQ(has(kLimitCompressionMessage), c.limit) << c.preload;
  }
  // Another supplier refreshes the load series only; a load series of it reads its data
  // where the diameter exists (DME has no 20: the values stay), a diameter refills the lengths.
  Act("select", {std::to_string(kSupplierTree), "DME"});
  Probe([](HWND d) {
    EXPECT_EQ(TreeItems(d, kLoadSeriesTree), (std::vector<std::string>{"HD", "LD", "MD"}));
    EXPECT_EQ(Text(d, kLoadSeries), "SWL");
  });
  Work();
  Act("select", {std::to_string(kLoadSeriesTree), "MD"});
  Act("select", {std::to_string(kDiameterTree), "12.5"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kDiameter), "12.5");
    EXPECT_EQ(Text(d, kLength), "50");  // kept until a length is chosen
    EXPECT_EQ(ListItems(d, kLengthList).front(), "20");
    EXPECT_EQ(Text(d, kHole), "13.5");
  });
  Work();
  // The mounting boxes exclude each other; both may be off.
  Act("check", {std::to_string(kAxisFace), "on"});
  Act("check", {std::to_string(kPointFace), "on"});
  Probe([](HWND d) {
    EXPECT_FALSE(Checked(d, kAxisFace));
    EXPECT_TRUE(Checked(d, kPointFace));
  });
  Work();
  EXPECT_TRUE(dialog_->m_bPointAndFace);
  EXPECT_FALSE(dialog_->m_bAxisAndFace);
  Act("check", {std::to_string(kPointFace), "off"});
  EXPECT_FALSE(dialog_->m_bPointAndFace);
}

TEST_F(DieSprings, DefiningWithoutAnAssemblyNamesSavesAndShowsTheSpring) {
  ASSERT_TRUE(Open(true));
  Act("select", {std::to_string(kDiameterTree), "25"});
  Act("select", {std::to_string(kLengthList), "60"});
  Act("set", {std::to_string(kPreload), "12"});
  Ok();
  EXPECT_FALSE(IsOpen());
  host::Model* spring = Model("PIL_Spring_SWL25x60_1");
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(Template(), nullptr);
  EXPECT_EQ(toolkit::ModelOf(SpringModel), spring);
  EXPECT_EQ(Param(spring, "ORD_NUMBER"), "SWL25x60");
  EXPECT_EQ(Param(spring, "DIAMETER"), "25");
  EXPECT_EQ(Param(spring, "LIFETIME"), "50万次");
  EXPECT_EQ(Param(spring, "FORCE"), "281 N");  // 562 N at 24 mm, 12 of preload
  EXPECT_EQ(spring->dimensions()[0].value, 60);
  EXPECT_EQ(spring->dimensions()[1].value, 12);
  EXPECT_EQ(spring->dimensions()[2].value, 25);
  EXPECT_DOUBLE_EQ(spring->dimensions()[4].value, 6.25);
  EXPECT_EQ(spring->dimensions()[5].value, 27);
  EXPECT_TRUE(work().Exists("pil_spring_swl25x60_1.prt"));
  EXPECT_EQ(session().CurrentWindow()->model, spring);
  // The next spring of that size takes the next number; the template file never changed.
  ASSERT_TRUE(Open(true));
  Probe([](HWND d) { EXPECT_EQ(Text(d, kDiameter), "20"); });
  Work();
  Act("select", {std::to_string(kDiameterTree), "25"});
  Act("select", {std::to_string(kLengthList), "60"});
  Ok();
  // With the first spring's part current: a part is no assembly, so this one is saved too.
  EXPECT_NE(Model("PIL_Spring_SWL25x60_2"), nullptr);
  EXPECT_TRUE(work().Exists("pil_spring_swl25x60_2.prt"));
}

TEST_F(DieSprings, DefiningInAnAssemblyPlacesHolesAtPicksAndSavesNothing) {
  OpenRig();
  host::Model* rig = Model("rig", host::ModelType::Assembly);
  ASSERT_TRUE(Open(true));
  Act("check", {std::to_string(kAxisFace), "on"});
  Step("click", {"1"});
  // The plate's axis, by its path: the first spring brings an axis A_1 of its own.
  Pick("surface TOP_FACE");
  Pick("axis A_1 100");
  Pick("surface TOP_FACE");
  Pick("axis A_1 100");
  Pick("cancel");
  Work();
  EXPECT_TRUE(HasMessage("请选择弹簧的安装面"));
  EXPECT_TRUE(HasMessage("请选择弹簧的安装轴线"));
  size_t holes = 0;
  for (const auto& f : rig->features()) holes += f->name == "SPRING_HOLE";
  EXPECT_EQ(holes, 2u);  // the axis UDF is ungrouped by its placer
  host::Model* spring = Model("PIL_Spring_SWL20x50_1");
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(Template(), nullptr);
  EXPECT_FALSE(work().Exists("pil_spring_swl20x50_1.prt"));
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model))
    EXPECT_EQ(e.rfind("saved", 0), std::string::npos) << e;
  // By point and face; a face that is no plane ends the placement after its box, the spring
  // still named.
  ASSERT_TRUE(Open(true));
  Act("check", {std::to_string(kPointFace), "on"});
  Step("click", {"1"});
  Pick("surface TOP_FACE");
  Pick("point P1");
  Pick("surface BORE");
  Work();
  EXPECT_EQ(Groups(rig, "SPRING_PNT").size(), 1u);  // the point UDF stays a group
  EXPECT_EQ(Boxes().back(), "您选择的安装面不是平面，请重新选择参考");
  EXPECT_NE(Model("PIL_Spring_SWL20x50_2"), nullptr);
  // Neither box on: nothing asked for, the spring named.
  ASSERT_TRUE(Open(true));
  auto asked = [this] {
    const std::vector<std::string> all = Messages();
    return std::count(all.begin(), all.end(), "请选择弹簧的安装面");
  };
  const auto before = asked();
  Ok();
  EXPECT_EQ(asked(), before);
  EXPECT_NE(Model("PIL_Spring_SWL20x50_3"), nullptr);
  EXPECT_EQ(Template(), nullptr);
  // Axis and face with the first face pick cancelled: nothing placed, the spring named.
  const size_t groups = rig->groups().size();
  ASSERT_TRUE(Open(true));
  Act("check", {std::to_string(kAxisFace), "on"});
  Step("click", {"1"});
  Pick("cancel");
  Work();
  EXPECT_EQ(rig->groups().size(), groups);
  EXPECT_NE(Model("PIL_Spring_SWL20x50_4"), nullptr);
}

TEST_F(DieSprings, OkRefusesWithoutSpringDataWithoutALengthAndWithAnUnusableName) {
  // A root of the test's own: the template, a load series whose files are missing for 20,
  // a length series with a 0, and a load series whose name no model may carry.
  const std::string swl = "component_info/spring/MISUMI/SWL/";
  for (const char* file : {"Compress_Ratio.txt", "20/SpringData.txt"})
    work().WriteFile("root/" + swl + file, ReadInstall(swl + file));
  work().WriteFile("root/" + swl + "20/LengthSeries.txt", "# 0\r\n# 50\r\n");
  work().WriteFile("root/component_info/spring/MISUMI/SWX/Compress_Ratio.txt", ReadInstall(swl + "Compress_Ratio.txt"));
  work().WriteFile("root/component_info/spring/MISUMI/S W/20/SpringData.txt", ReadInstall(swl + "20/SpringData.txt"));
  work().WriteFile("root/component_model/spring/spring.prt", ReadInstall("component_model/spring/spring.prt"));
  AddInRootFolder = (work().path() + "/root\\").c_str();

  ASSERT_TRUE(Open(true));
  // The values of the template's data file are read at the opening; another load series
  // without a data file for 20 leaves them, but they are not that series' data.
  Act("select", {std::to_string(kLoadSeriesTree), "SWX"});
  Ok();
  EXPECT_EQ(Boxes().back(), "没有读到所选弹簧的数据，请重新选择弹簧的外径");
  ASSERT_TRUE(IsOpen());
  EXPECT_NE(Template(), nullptr);
  Act("select", {std::to_string(kLoadSeriesTree), "SWL"});
  Act("select", {std::to_string(kLengthList), "0"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kForce), "弹簧的推力：- (N)");
    EXPECT_EQ(Text(d, kRatio), "压缩率: -%");
  });
  Work();
  Act("set", {std::to_string(kPreload), "0"});
  Ok();
  EXPECT_EQ(Boxes().back(), "弹簧的自由长度不是正数，请选择弹簧的长度");
  ASSERT_TRUE(IsOpen());
  Act("set", {std::to_string(kPreload), "10"});
  Act("select", {std::to_string(kLengthList), "50"});
  Act("select", {std::to_string(kLoadSeriesTree), "S W"});
  Ok();
  EXPECT_EQ(Boxes().back(), "弹簧的名称不能使用：PIL_Spring_S W20x50");
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Param(Template(), "LOADSERIES"), "SWL");  // nothing written
  Act("click", {"2"});
  EXPECT_EQ(Template(), nullptr);
}

TEST_F(DieSprings, SpringDataOfAnEarlierRunIsClearedAtTheOpening) {
  ASSERT_TRUE(Open(true));
  Act("select", {std::to_string(kDiameterTree), "25"});
  Act("click", {"2"});
  // The template names a diameter the catalogue now lacks: no data, so no hole and no OK.
  work().WriteFile("root/component_model/spring/spring.prt", ReadInstall("component_model/spring/spring.prt"));
  work().WriteFile("root/component_info/spring/MISUMI/SWL/Compress_Ratio.txt",
                   ReadInstall("component_info/spring/MISUMI/SWL/Compress_Ratio.txt"));
  AddInRootFolder = (work().path() + "/root\\").c_str();
  Probe([](HWND d) { EXPECT_EQ(Text(d, kHole), ""); });
  ASSERT_TRUE(Open(true));
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(dialog_->m_strInnerDiameter.IsEmpty());
  EXPECT_TRUE(dialog_->m_strLoad.IsEmpty());
  Ok();
  EXPECT_EQ(Boxes().back(), "没有读到所选弹簧的数据，请重新选择弹簧的外径");
  EXPECT_TRUE(IsOpen());
}

TEST_F(DieSprings, RedefiningRenamesOnlyForAnotherSeriesDiameterOrLength) {
  ASSERT_TRUE(Open(true));
  Ok();
  host::Model* spring = Model("PIL_Spring_SWL20x50_1");
  ASSERT_NE(spring, nullptr);
  ASSERT_EQ(session().CurrentWindow()->model, spring);
  session().journal().Clear();
  // The current part: the life, the preload and the hole keep its name.
  ASSERT_TRUE(Open(false));
  Act("select", {std::to_string(kLife), "30万次"});
  Act("set", {std::to_string(kPreload), "15"});
  Act("set", {std::to_string(kHole), "23"});
  Ok();
  EXPECT_EQ(Model("PIL_Spring_SWL20x50_1"), spring);
  EXPECT_EQ(Param(spring, "COMRATIO"), "0.4");
  EXPECT_EQ(spring->dimensions()[1].value, 15);
  EXPECT_EQ(spring->dimensions()[5].value, 23);
  // Another supplier's spring of the same series name would rename; a new length does.
  struct Change {
    int tree;
    const char* choice;
    const char* name;
  };
  for (const Change c : {Change{kLengthList, "60", "PIL_Spring_SWL20x60_1"},
                         Change{kDiameterTree, "25", "PIL_Spring_SWL25x60_1"},
                         Change{kLoadSeriesTree, "SWM", "PIL_Spring_SWM25x60_1"}}) {
    ASSERT_TRUE(Open(false)) << c.name;
    Act("select", {std::to_string(c.tree), c.choice});
    Ok();
    EXPECT_EQ(Model(c.name), spring) << c.name;
  }
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model))
    EXPECT_EQ(e.rfind("saved", 0), std::string::npos) << e;
}

TEST_F(DieSprings, ASpringPickedInAnAssemblyIsRedefinedAndTheAssemblyRegenerated) {
  ASSERT_TRUE(Open(true));
  Ok();
  WriteModel("rig.asm", R"({"format": "tarnis-model 1", "name": "rig", "type": "assembly",
    "features": [{"id": 100, "type": "component", "component": {"model": "pil_spring_swl20x50_1.prt"}}]})");
  session().OpenModel(work().path() + "/rig.asm", host::ModelType::Assembly);
  const int regenerations = Model("rig", host::ModelType::Assembly)->regenerations();
  Pick("part PIL_Spring_SWL20x50_1 100");
  ASSERT_TRUE(Open(false));
  EXPECT_TRUE(HasMessage("请选择需要重定义的弹簧零件"));
  Act("set", {std::to_string(kPreload), "5"});
  Ok();
  EXPECT_EQ(Model("PIL_Spring_SWL20x50_1")->dimensions()[1].value, 5);
  EXPECT_GT(Model("rig", host::ModelType::Assembly)->regenerations(), regenerations);
}

TEST_F(DieSprings, OpeningRefusals) {
  struct Case {
    const char* what;
    bool define;
    const char* model;  // "" none
    const char* pick;   // the designer's pick in an assembly
    const char* prefix;
    const char* message;  // the message area's last text, "" none
    const char* box;      // "" none
  };
  WriteModel("other.prt", R"({"format": "tarnis-model 1", "name": "other", "type": "part",
    "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "spring"}]})");
  WriteModel("holder.asm", R"({"format": "tarnis-model 1", "name": "holder", "type": "assembly",
    "features": [{"id": 100, "type": "component", "component": {"model": "other.prt"}}]})");
  for (const Case c : {
           Case{"define without a prefix", true, "", "", "", "没能找到零件或组件的前缀名", ""},
           Case{"define on a part never reads its prefix", true, "other.prt", "", "", "没能找到零件或组件的前缀名", ""},
           Case{"redefine with no model", false, "", "", "PIL", "", ""},
           Case{"redefine of a part that is no die spring", false, "other.prt", "", "PIL", "",
                "当前的模型不是普通的弹簧或是复位弹簧。"},
           Case{"redefine, the pick cancelled", false, "holder.asm", "cancel", "PIL", "请选择需要重定义的弹簧零件", ""},
           Case{"redefine, the picked part no die spring", false, "holder.asm", "part other 100", "PIL",
                "请选择需要重定义的弹簧零件", "您所选的模型不是弹簧或您所选的弹簧是复位弹簧。"},
       }) {
    session().Reset();
    session().journal().Clear();
    if (*c.model)
      session().OpenModel(work().path() + "/" + c.model,
                          std::string(c.model).find(".asm") != std::string::npos ? host::ModelType::Assembly
                                                                                  : host::ModelType::Part);
    ProjectSettings.PartPrefix = c.prefix;
    if (*c.pick) Pick(c.pick);
    EXPECT_FALSE(Open(c.define)) << c.what;
    EXPECT_EQ(Template(), nullptr) << c.what;
    if (*c.message) {
      ASSERT_FALSE(Messages().empty()) << c.what;
      EXPECT_EQ(Messages().back(), c.message) << c.what;
    } else {
      EXPECT_TRUE(Messages().empty()) << c.what;
    }
    if (*c.box) {
      ASSERT_FALSE(Boxes().empty()) << c.what;
      EXPECT_EQ(Boxes().back(), c.box) << c.what;
    } else {
      EXPECT_TRUE(Boxes().empty()) << c.what;
    }
  }
  // The template missing: "没找到相关的3D文件".
  ProjectSettings.PartPrefix = "PIL";
  AddInRootFolder = (work().path() + "/empty\\").c_str();
  EXPECT_FALSE(Open(true));
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
}

}  // namespace

}  // namespace die_spring_test

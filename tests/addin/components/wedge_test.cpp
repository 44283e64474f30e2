// The insert wedges on the template mold: the opening's refusals, the point list filled by
// the opening's picks, Add and Reduce, the catalogue's section and length, OK's models,
// names and one pocket group per row (with and without spring washers, on either side and
// in either direction), the preview's drawing record, and the rules behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/command_modes.h"
#include "components/wedge_catalogue.h"
#include "components/wedge_dialog.h"
#include "components/wedge_preview.h"
#include "mfc/paint.h"

namespace wedge_test {

namespace {

// Most tests here work on a modeless wedge dialog that the fixture owns: OpenOnCavity() writes the
// injector model, opens the template assembly, queues the picks and opens the window, whose
// opening takes those picks. Later clicks and choices are queued with Step() and run by Work(),
// and Ok() places the pockets, after which the session's models are examined. The preview tests
// read back the record of drawing calls, some through the dialog and some with a window of their
// own. The rule tests call the naming and data functions without any dialog.
enum : int { kSectionTree = 2553, kSectionEdit = 2554, kLengthTree = 2555, kLengthEdit = 2540, kPointList = 2557,
             kCoordLabel = 3011, kFixedEdit = 2558, kHeightEdit = 2559, kWasherCheck = 3004, kAdd = 2963,
             kReduce = 3089 };

// The mold base the injector model describes: a pin-point gate, 250 x 300, ejector plates
// and space blocks, four return pins.
const std::vector<std::pair<std::string, std::string>> kLayout = {
    {"MBTYPE", "细水口"}, {"MBWIDTH", "250"}, {"MBLENGTH", "300"}, {"SBLAYOUT", "横向"},
    {"DIA_GPIN", "20"},  {"GPX1", "95"},     {"GPY1", "120"},     {"GPX2", "95"},  {"GPY2", "120"},
    {"GPX3", "95"},      {"GPY3", "120"},    {"GPX4", "95"},      {"GPY4", "110"}, {"DIA_RP", "15"},
    {"RPX1", "60"},      {"RPY1", "100"},    {"RPX2", "60"},      {"RPY2", "100"}, {"RPX3", "60"},
    {"RPY3", "100"},     {"RPX4", "60"},     {"RPY4", "100"},     {"QTY_RP", "4"}, {"DIA_RP2", "15"},
    {"RPX5", "0"},       {"RPY5", "100"},    {"RPX6", "0"},       {"RPY6", "100"}, {"DIA_SUPPORTPIN", "16"},
    {"SPINX1", "105"},   {"SPINY1", "135"},  {"SPINX2", "105"},   {"SPINY2", "135"}, {"SPINX3", "105"},
    {"SPINY3", "135"},   {"SPINX4", "105"},  {"SPINY4", "135"},   {"POCKETX1", "80"}, {"POCKETX2", "80"},
    {"POCKETY1", "100"}, {"POCKETY2", "100"}};

// Joins the rows as JSON objects, with a comma before each one but the first, so no rows give an
// empty text. Values go in unescaped and as strings, numbers included; a quote or backslash in one
// would break the model file.
std::string Params(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string text;
  for (const auto& [name, value] : rows)
    text += std::string(text.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "type": "string", "value": ")" +
            value + "\"}";
  return text;
}

class Wedges : public components_testing::ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    // The mode is a global that OpenOnCavity() changes, so each test starts again from horizontal
    // whatever the one before left.
    CommandModes.WedgeHorizontalMode = true;
  }
  void CloseWindows() override { CloseModeless(dialog_); }
  // Returns false when the opening refuses. dialog_ is still set then, and tests go on to read its
  // mount face.
  bool Open() { return OpenModeless(dialog_); }
  // The project's injector model with the layout on feature 1 and the stack on feature 7.
  void WriteMoldBase(std::vector<std::pair<std::string, std::string>> layout = kLayout,
                     const std::string& ejector_plates = "YES") {
    WriteModel("pil_injector_machine.prt",
               R"({"format": "tarnis-model 1", "name": "pil_injector_machine", "type": "part",
  "features": [{"id": 1, "type": "datum_plane", "name": "RIGHT", "parameters": [)" + Params(layout) + R"(]},
    {"id": 7, "type": "csys", "name": "PRT_CSYS_DEF", "parameters": [)" +
                   Params({{"EJPLATE", ejector_plates}, {"SPACEBLOCK", "YES"}}) + "]}]}");
  }
  // A pick of the A plate's pocket bottom at (x, y).
  void PickFace(int x, int y) {
    Pick("surface POCKET_BOTTOM_SUR at " + std::to_string(x) + " " + std::to_string(y) + " -20");
  }
  // The template cavity, the mold base, and three picks at the opening.
  bool OpenOnCavity(bool horizontal = true, const char* model = "cavity.asm") {
    // The direction is set before the window opens because the opening turns each pick into a row
    // by it.
    CommandModes.WedgeHorizontalMode = horizontal;
    WriteMoldBase();
    OpenTemplate(model);
    // The three points differ in both x and y, so the rows show which was taken: -40, 0, 40 in
    // horizontal mode and 10, 20, 30 in vertical.
    PickFace(-40, 10);
    PickFace(0, 20);
    PickFace(40, 30);
    Pick("done");
    return Open();
  }
  // The section goes first: it fills the length tree and empties the length chosen before. Work()
  // then runs both queued choices.
  void ChooseLength(const char* section = "20x25", const char* length = "50") {
    Step("select", {std::to_string(kSectionTree), section});
    Step("select", {std::to_string(kLengthTree), length});
    Work();
  }
  std::vector<std::string> Rows(int column) const {
    std::vector<std::string> rows;
    for (int i = 0; i < dialog_->m_listPoints.GetItemCount(); ++i)
      rows.push_back(dialog_->m_listPoints.GetItemText(i, column).str());
    return rows;
  }
  host::Model* Cavity() { return Model("cavity", host::ModelType::Assembly); }
  std::unique_ptr<CDlgWedge> dialog_;
};

TEST_F(Wedges, AnOpeningThatRefusesClosesTheWindowWithItsText) {
  // A refusal's text comes in one of two ways, and box tells whether it is expected in a message
  // box or among the messages.
  struct Case {
    const char* what;
    const char* model;
    const char* prefix;
    bool mold_base;
    bool picks;
    const char* text;
    bool box;
  };
  const Case cases[] = {
      {"no model", "", "PIL", true, true, "没找到当前模型", false},
      {"a part", "b_plate.prt", "PIL", true, true, "当前模型不是装配图", false},
      {"neither cavity nor core", "core_else.asm", "PIL", true, true,
       "请打开动模装配图或定模装配图来进行加镶件挤紧块的操作。", true},
      {"no prefix", "cavity.asm", "", true, true, "没能找到零件或组件的前缀名", false},
      {"no injector model", "cavity.asm", "PIL", false, true, "没找到相关的3D文件", false},
      {"no face picked", "cavity.asm", "PIL", true, false, "未选择镶件挤紧块的安装面", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().journal().Clear();
    ProjectSettings.PartPrefix = c.prefix;
    if (c.mold_base) WriteMoldBase();
    if (*c.model) OpenTemplate(c.model);
    if (c.picks) PickFace(0, 0);
    Pick("done");
    EXPECT_FALSE(Open());
    if (c.box)
      EXPECT_EQ(Boxes().back(), c.text);
    else
      EXPECT_EQ(Messages().back(), c.text);
    EXPECT_EQ(dialog_->MountFace(), nullptr);
    // The file outlives the session's reset. Left in place, the one written for the "no prefix"
    // case would let the "no injector model" case find its model.
    std::remove((work().path() + "/pil_injector_machine.prt").c_str());
  }
}

// Without the model-name configuration the wedges could not be named: the opening stops
// there and closes, before any pick.
TEST_F(Wedges, AnInstallationWithoutTheModelNameFileClosesTheOpening) {
  WriteMoldBase();
  OpenTemplate("cavity.asm");
  // The folder is a global, so it is kept here and put back right after the opening, for the tests
  // that follow.
  const CString shipped = AddInRootFolder;
  AddInRootFolder = CString(work().path().c_str()) + "\\";  // no text\model_name_config.txt there
  PickFace(0, 0);
  Pick("done");
  EXPECT_FALSE(Open());
  AddInRootFolder = shipped;
  EXPECT_EQ(Boxes().back(), "没找到模型名称配置文件");
  // A pick is waiting, yet no prompt for it appeared, which shows that the opening stopped before
  // asking.
  EXPECT_FALSE(HasMessage("请选择镶件挤紧块的安装面"));
  EXPECT_EQ(dialog_->MountFace(), nullptr);
}

TEST_F(Wedges, TheOpeningsPicksFillTheListAndAddAndReduceKeepTheNumbersInOrder) {
  ASSERT_TRUE(OpenOnCavity());
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"-40", "0", "40"}));  // X in horizontal mode
  EXPECT_EQ(dialog_->m_strFixedCoord, "100");                          // POCKETY2
  EXPECT_EQ(dialog_->m_strCoordLabel, "Y坐标");
  EXPECT_EQ(dialog_->m_strHeight, "1");
  EXPECT_EQ(dialog_->m_data.Line(1), "30");
  EXPECT_NE(dialog_->MountFace(), nullptr);

  Step("click", {std::to_string(kAdd)});
  PickFace(60, 0);
  PickFace(80, 0);
  Pick("done");
  Work();
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"-40", "0", "40", "60", "80"}));

  // Taking out row 1, the X of 0, moves the later rows up and numbers them anew, so a number stays
  // equal to its row's index.
  Step("select", {std::to_string(kPointList), "1"});
  Step("click", {std::to_string(kReduce)});
  Work();
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"-40", "40", "60", "80"}));

  // An Add without a pick says so and changes nothing.
  Step("click", {std::to_string(kAdd)});
  Pick("done");
  Work();
  EXPECT_EQ(Messages().back(), "未选择镶件挤紧块的安装面");
  EXPECT_EQ(Rows(1).size(), 4u);
}

TEST_F(Wedges, VerticalWedgesListYAndLieAlongPocketX2) {
  ASSERT_TRUE(OpenOnCavity(false));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(dialog_->m_strFixedCoord, "80");
  EXPECT_EQ(dialog_->m_strCoordLabel, "X坐标");
}

TEST_F(Wedges, ASectionListsItsLengthsAndALengthReadsTheDataFile) {
  ASSERT_TRUE(OpenOnCavity());
  EXPECT_EQ(TreeItems(dialog_->GetSafeHwnd(), kSectionTree), (std::vector<std::string>{"16x20", "20x25", "25x32"}));
  ChooseLength();
  EXPECT_EQ(TreeItems(dialog_->GetSafeHwnd(), kLengthTree), (std::vector<std::string>{"40", "50", "60", "80"}));
  EXPECT_EQ(dialog_->m_strSection, "20x25");
  EXPECT_EQ(dialog_->m_strLength, "50");
  EXPECT_EQ(dialog_->m_data.Line(1), "20");
  EXPECT_EQ(dialog_->m_data.Line(6), "8");
  // The M8 screw's lines 3, 4, 5, 6 and 9 of the screw data.
  EXPECT_EQ(dialog_->m_screwValues[0], "8");
  EXPECT_EQ(dialog_->m_screwValues[2], "13");
  EXPECT_EQ(dialog_->m_screwValues[4], "8");
  // Another section empties the length.
  Step("select", {std::to_string(kSectionTree), "16x20"});
  Work();
  EXPECT_EQ(dialog_->m_strLength, "");
}

TEST_F(Wedges, OkWithoutALengthSaysSoAndCloses) {
  ASSERT_TRUE(OpenOnCavity());
  Ok();
  EXPECT_EQ(Messages().back(), "请选择镶件挤紧块的长度");
  // A missing length closes the window, unlike a bad fixed coordinate or name, which keeps it open
  // for another try.
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(dialog_->MountFace(), nullptr);
}

TEST_F(Wedges, OkPlacesOnePocketPerRowAndNamesTheModels) {
  struct Case {
    bool washers, horizontal;
    const char* udf;
    const char* name;
    double d12;  // screw line 9 (+ washer line 5 of M8)
  };
  for (const Case& c : {Case{false, true, "wedge_cv_x", "PIL_WEDGE20X25X50", 8},
                        Case{true, true, "wedge_wcv_x", "PIL_WEDGE_W20X25X50", 10},
                        Case{false, false, "wedge_cv_y", "PIL_WEDGE20X25X50", 8}}) {
    SCOPED_TRACE(c.udf);
    // The first and third cases make the same model names. Without the reset the third would reuse
    // the first one's models instead of making its own.
    session().Reset();
    ASSERT_TRUE(OpenOnCavity(c.horizontal));
    ChooseLength();
    if (c.washers) Step("check", {std::to_string(kWasherCheck), "on"});
    Step("set", {std::to_string(kHeightEdit), "2"});
    Ok();
    EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr) << Messages().back();
    // The host keeps names in capitals, so the template name is normalised before the groups are
    // looked up.
    const auto groups = Groups(Cavity(), host::NormalizeName(c.udf));
    ASSERT_EQ(groups.size(), 3u);
    const double rows[] = {c.horizontal ? -40.0 : 10.0, c.horizontal ? 0.0 : 20.0, c.horizontal ? 40.0 : 30.0};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Value(*groups[i], "d0"), 2);
      EXPECT_EQ(Value(*groups[i], "d1"), c.horizontal ? 100 : 80);
      EXPECT_EQ(Value(*groups[i], "d2"), rows[i]);
    }
    host::Model* part = Model(c.name);
    host::Model* assembly = Model(c.name, host::ModelType::Assembly);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(Dim(part, "d3"), 50);
    EXPECT_EQ(Dim(part, "d4"), 20);
    EXPECT_EQ(Dim(part, "d12"), c.d12);
    EXPECT_EQ(Param(part, "STORE"), "v");
    EXPECT_EQ(Param(part, "DRW"), "no");
    EXPECT_NE(Model("PIL_SCREW_M8X25"), nullptr);
    EXPECT_EQ(Model("PIL_SPRING_WASHER8") != nullptr, c.washers);
    // Each pocket's group brings the wedge assembly, under its project name, where its row is.
    for (size_t i = 0; i < 3; ++i) {
      // The second feature of each group is the component that the pocket brings in, so a group of
      // one would have no wedge.
      ASSERT_GE(groups[i]->feature_ids.size(), 2u);
      const host::Feature* brought = Cavity()->FindFeature(groups[i]->feature_ids[1]);
      ASSERT_TRUE(brought->component);
      EXPECT_EQ(brought->component->model, assembly) << i;
      // The row's coordinate lies along the chosen direction and the fixed one across it: the
      // first horizontal wedge is at x -40, y 100, the first vertical one at x 80, y 10.
      EXPECT_EQ(brought->component->placement.origin[c.horizontal ? 0 : 1], rows[i]) << i;
      EXPECT_EQ(brought->component->placement.origin[c.horizontal ? 1 : 0], c.horizontal ? 100 : 80) << i;
    }
    int wedges = 0;
    for (const auto& f : Cavity()->features()) wedges += f->component && f->component->model == assembly;
    EXPECT_EQ(wedges, 3);
    // The assembly holds the wedge, its screw and (with washers) its washer, all named.
    std::vector<std::string> members;
    for (const auto& f : assembly->features())
      if (f->component) members.push_back(f->component->model->DisplayName());
    std::vector<std::string> expected = {std::string(c.name) + ".PRT", "PIL_SCREW_M8X25.PRT"};
    if (c.washers) expected.push_back("PIL_SPRING_WASHER8.PRT");
    EXPECT_EQ(members, expected);
    // No model is left under a placement name.
    for (const char* left : {"wedge", "screw", "spring_washer"}) EXPECT_EQ(Model(left), nullptr) << left;
    EXPECT_EQ(Model("wedge", host::ModelType::Assembly), nullptr);
    EXPECT_EQ(Model("wedge_w", host::ModelType::Assembly), nullptr);
    // The next case opens its own dialog in dialog_, so this one's window is closed first.
    CloseWindows();
  }
}

TEST_F(Wedges, TheCoreSideTakesTheCorePlatesPocketTemplate) {
  ASSERT_TRUE(OpenOnCavity(true, "core.asm"));
  ChooseLength();
  Ok();
  EXPECT_EQ(Groups(Model("core", host::ModelType::Assembly), "WEDGE_CR_X").size(), 3u);
}

TEST_F(Wedges, AFixedCoordinateNotAboveZeroKeepsTheWindowAndPlacesNothing) {
  ASSERT_TRUE(OpenOnCavity());
  ChooseLength();
  // Text that is no number counts as not above zero. The window survives each refusal, so the loop
  // goes on in the same dialog.
  for (const char* fixed : {"0", "-5", "abc"}) {
    Step("set", {std::to_string(kFixedEdit), fixed});
    Ok();
    EXPECT_NE(dialog_->GetSafeHwnd(), nullptr) << fixed;
    EXPECT_TRUE(Groups(Cavity(), "WEDGE_CV_X").empty()) << fixed;
  }
}

TEST_F(Wedges, ATypedLengthThatMakesNoModelNameOrATakenPlacementNameIsRefused) {
  ASSERT_TRUE(OpenOnCavity());
  ChooseLength();
  // The dot is what spoils the name. It reaches the message as built, in lower case, before the
  // host would turn it to capitals.
  Step("set", {std::to_string(kLengthEdit), "50.5"});
  Ok();
  EXPECT_EQ(Messages().back(), "PIL_wedge20x25x50.5 不能作为模型名，请重新选择截面和长度");
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
  // A part "screw" in session would be brought by the pockets in place of the wedge's own.
  Step("set", {std::to_string(kLengthEdit), "50"});
  // The length is 50 again, so the name is good and the refusal comes from the screw part now in
  // the session.
  session().OpenModel(testing_support::InstallDir() + "/component_model/screw/screw.prt", host::ModelType::Part);
  Ok();
  EXPECT_EQ(Messages().back(), "内存中已有名为 screw 的零件，请先将它改名或拭除");
  EXPECT_EQ(Model("wedge"), nullptr);
  EXPECT_EQ(Model("wedge", host::ModelType::Assembly), nullptr);
  EXPECT_TRUE(Groups(Cavity(), "WEDGE_CV_X").empty());
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(Wedges, ASecondOkReusesTheModelsOfTheProjectNames) {
  ASSERT_TRUE(OpenOnCavity());
  ChooseLength();
  Ok();
  host::Model* part = Model("PIL_WEDGE20X25X50");
  ASSERT_NE(part, nullptr);
  // The catalogue's value is 20. Setting 21 marks the model, so a second OK that wrote the
  // dimensions again would show.
  testing_support::SetDimensionValue(part, "d4", 21);  // a change the second OK must not undo
  ASSERT_TRUE(OpenOnCavity());
  ChooseLength();
  Ok();
  EXPECT_EQ(Model("PIL_WEDGE20X25X50"), part);
  EXPECT_EQ(Dim(part, "d4"), 21);
  // The session was not reset, so the cavity still has the first three pockets: 3 + 3 = 6.
  EXPECT_EQ(Groups(Cavity(), "WEDGE_CV_X").size(), 6u);
}

// ---- the preview ----

struct Drawn {
  // Each circle counts in ellipses and, by its pen's colour, in at most one of guide, support and
  // returns. first_wedge holds the first outline as x, y, x, y and so on.
  int ellipses = 0, wedges = 0, guide = 0, support = 0, returns = 0;
  std::vector<LONG> first_wedge;
};

Drawn Record(HWND dialog) {
  Drawn d;
  for (const win32::gdi::Call& call : mfc::PaintCalls(dialog)) {
    // The pen is the one in use at that call, and its colour is all that tells the kinds of pins
    // apart, so a colour changed in the preview has to change here as well.
    const COLORREF pen = call.state.pen.colour;
    if (call.op == "Ellipse") {
      ++d.ellipses;
      d.guide += pen == RGB(255, 0, 255);
      d.support += pen == RGB(18, 118, 38);
      d.returns += pen == RGB(158, 58, 0);
    }
    if (call.op == "Polyline" && pen == RGB(0, 0, 255)) {
      if (d.wedges == 0) d.first_wedge = call.args;
      ++d.wedges;
    }
  }
  return d;
}

TEST_F(Wedges, ThePreviewDrawsThePinsOfTheGateTypeAndAWedgePerRowOnceALengthIsKnown) {
  ASSERT_TRUE(OpenOnCavity());
  dialog_->OnPaint();
  Drawn before = Record(dialog_->GetSafeHwnd());
  EXPECT_EQ(before.wedges, 0);  // no length yet
  EXPECT_EQ(before.guide, 8);   // a pin-point gate: guide pins (two circles each) ...
  EXPECT_EQ(before.support, 4);  // ... and support pins
  EXPECT_EQ(before.returns, 4);
  EXPECT_GT(dialog_->m_previewScale, 0);
  ChooseLength();
  // No OnPaint() call is needed here: choosing the length has the preview drawn again, now with
  // one outline for each of the three rows.
  const Drawn after = Record(dialog_->GetSafeHwnd());
  EXPECT_EQ(after.wedges, 3);
}

TEST(WedgePreview, PinsFollowTheGateTypeAndTheSidesMirror) {
  struct Case {
    const char* type;
    int guide, support;
  };
  // The gate type decides which pins are drawn: 大水口 has guide pins alone, 简化型细水口 support pins
  // alone, and 细水口 both.
  for (const Case& c : {Case{"大水口", 8, 0}, Case{"简化型细水口", 0, 4}, Case{"细水口", 8, 4}}) {
    MoldBaseView view;
    for (const auto& [name, value] : kLayout) view.Set(name.c_str(), value.c_str());
    view.Set("MBTYPE", c.type);
    view.Set("EJPLATE", "NO");
    view.Set("SPACEBLOCK", "YES");
    HWND window = ::CreateWindowEx(0, "STATIC", "", WS_VISIBLE | WS_POPUP, 0, 0, 700, 500, nullptr, nullptr, nullptr,
                                   nullptr);
    std::vector<LONG> wedge[2];
    for (int side = 0; side < 2; ++side) {
      {
        CClientDC dc(CWnd::FromHandle(window));
        WedgePreviewInput in;
        in.cavity = side == 0;
        in.view = &view;
        in.width = "20";
        in.chamfer = "2";
        in.length = "50";
        in.rows = {"30"};
        in.left = 100;
        in.top = 10;
        in.width_px = 428;
        in.height_px = 262;
        EXPECT_GT(DrawWedgePreview(&dc, in), 0);
      }
      const Drawn d = Record(window);
      EXPECT_EQ(d.guide, c.guide) << c.type;
      EXPECT_EQ(d.support, c.support) << c.type;
      EXPECT_EQ(d.returns, 0) << c.type;  // no ejector plates: no return pins
      ASSERT_EQ(d.wedges, 1);
      wedge[side] = d.first_wedge;
    }
    // The same row: the x of the wedge's points stay, the y mirror about the sides' centres.
    ASSERT_EQ(wedge[0].size(), wedge[1].size());
    // The sides have their centres at different heights: 10 + 136.004 gives 146 for the cavity and
    // 10 + 120.004 gives 130 for the core.
    const LONG cy_cavity = static_cast<LONG>(10 + 0.5191 * 262), cy_core = static_cast<LONG>(10 + 0.45803 * 262);
    std::vector<std::pair<LONG, LONG>> cavity_points, core_points;  // (x, offset from the side's centre)
    for (size_t i = 0; i + 2 < wedge[0].size(); i += 2) {  // the closing point repeats the first
      cavity_points.emplace_back(wedge[0][i], wedge[0][i + 1] - cy_cavity);
      // The core's offset is negated, so a point 5 below one centre matches a point 5 above the
      // other.
      core_points.emplace_back(wedge[1][i], -(wedge[1][i + 1] - cy_core));
    }
    // Mirroring may change the order in which the points come, so both lists are sorted before
    // they are matched.
    std::sort(cavity_points.begin(), cavity_points.end());
    std::sort(core_points.begin(), core_points.end());
    for (size_t i = 0; i < cavity_points.size(); ++i) {
      EXPECT_EQ(cavity_points[i].first, core_points[i].first) << i;
      EXPECT_NEAR(cavity_points[i].second, core_points[i].second, 1) << i;  // each side truncates on its own
    }
    ::DestroyWindow(window);
  }
}

// A zero width leaves nothing to scale by. The drawing is given up as a whole, with 0 returned and
// no circle drawn, though a row, a length and a wedge width are there.
TEST(WedgePreview, AMoldBaseWithoutASizeIsNotDrawn) {
  MoldBaseView view;
  view.Set("MBWIDTH", "0");
  view.Set("MBLENGTH", "300");
  HWND window =
      ::CreateWindowEx(0, "STATIC", "", WS_VISIBLE | WS_POPUP, 0, 0, 700, 500, nullptr, nullptr, nullptr, nullptr);
  {
    CClientDC dc(CWnd::FromHandle(window));
    WedgePreviewInput in;
    in.view = &view;
    in.rows = {"0"};
    in.length = "50";
    in.width = "20";
    in.width_px = 400;
    in.height_px = 260;
    EXPECT_EQ(DrawWedgePreview(&dc, in), 0);
  }
  EXPECT_EQ(Record(window).ellipses, 0);
  ::DestroyWindow(window);
}

// ---- the rules ----

TEST(WedgeRules, NamesAndPocketTemplatesFollowWashersSideAndDirection) {
  WedgeChoice c;
  c.prefix = "PIL";
  c.model_word = "wedge";
  c.section = "20x25";
  c.length = "50";
  EXPECT_EQ(WedgeModelName(c), "PIL_wedge20x25x50");
  c.washers = true;
  EXPECT_EQ(WedgeModelName(c), "PIL_wedge_w20x25x50");
  struct Case {
    bool washers, cavity, horizontal;
    const char* udf;
  };
  // The name is built from three choices: w for washers, cv or cr for the side, x or y for the
  // direction. The eight rows cover every combination.
  for (const Case& t : {Case{false, true, true, "wedge_cv_x"}, Case{true, true, true, "wedge_wcv_x"},
                        Case{false, false, true, "wedge_cr_x"}, Case{true, false, true, "wedge_wcr_x"},
                        Case{false, true, false, "wedge_cv_y"}, Case{true, true, false, "wedge_wcv_y"},
                        Case{false, false, false, "wedge_cr_y"}, Case{true, false, false, "wedge_wcr_y"}}) {
    c.washers = t.washers;
    c.cavity = t.cavity;
    c.horizontal = t.horizontal;
    EXPECT_EQ(WedgePocketTemplate(c), t.udf);
  }
  EXPECT_STREQ(WedgeAssemblyName(true), "wedge_w");
  EXPECT_STREQ(WedgeAssemblyName(false), "wedge");
}

TEST(WedgeRules, ChamferedEndsStockPartsAndWashersChangeTheirDimensions) {
  WedgeData d;
  ASSERT_TRUE(ParseWedgeData("20^25^50^YES^1.5^8^25^20^25^10^4.8^13.8^0^30^5^5^2^1^10^12.5^YES^", &d));
  const CString screw[5] = {"8", "6", "13", "4", "8"}, washer[4] = {"8.2", "14.8", "2", "3"};
  auto at = [](const PositionRows& rows, int position) {
    for (const auto& [p, v] : rows)
      if (p == position) return v;
    // A position that is not in the rows gives NaN, which equals nothing, so its check fails
    // instead of passing on a default.
    return std::nan("");
  };
  PositionRows rows = WedgePartRows(d, "50", screw, washer, false);
  EXPECT_EQ(rows.front().first, 0);  // set first, then 21
  EXPECT_EQ(rows[1].first, 21);
  EXPECT_EQ(at(rows, 0), 0);
  EXPECT_EQ(at(rows, 21), 1.5);
  EXPECT_EQ(at(rows, 1), 3);
  EXPECT_EQ(at(rows, 12), 8);
  EXPECT_EQ(at(WedgePartRows(d, "50", screw, washer, true), 12), 10);
  EXPECT_EQ(WedgeStoreAndDrawing(d), std::make_pair(CString("v"), CString("no")));
  d.line[4] = "NO";
  d.line[21] = "no";
  rows = WedgePartRows(d, "50", screw, washer, false);
  EXPECT_EQ(at(rows, 0), 0.1);
  EXPECT_EQ(at(rows, 21), 0.5);
  EXPECT_EQ(WedgeStoreAndDrawing(d), std::make_pair(CString(" "), CString("2")));
  EXPECT_EQ(WedgeWasherRows("8", washer), (PositionRows{{1, 8}, {2, 8.2}, {3, 14.8}, {4, 2}, {5, 3}}));
}

TEST(WedgeRules, ModelNamesHoldOnlyPlainCharactersWithinTheHostsLength) {
  // Letters, digits, _ and - are accepted up to 31 characters: the last good name has exactly 31,
  // and the last bad one has 32.
  for (const char* ok : {"PIL_wedge20x25x50", "A-1", "x", "abcdefghij0123456789ABCDEFGHIJ_"})
    EXPECT_TRUE(IsPlainModelName(ok)) << ok;
  for (const char* bad : {"", "PIL_wedge20.5x25", "a/b", "a b", "楔块", "..", "abcdefghij0123456789ABCDEFGHIJ_x"})
    EXPECT_FALSE(IsPlainModelName(bad)) << bad;
}

TEST(WedgeRules, AnEmptyFileChangesNothingAndAShortOneReadsEmptyLines) {
  WedgeData d;
  d.line[1] = "30";
  EXPECT_FALSE(ParseWedgeData("", &d));
  EXPECT_EQ(d.Line(1), "30");
  EXPECT_TRUE(ParseWedgeData("16^20^", &d));
  EXPECT_EQ(d.Line(2), "20");
  EXPECT_EQ(d.Line(21), "");
  EXPECT_EQ(d.Line(22), "");
  // A section of .. is refused, so a name cannot lead out of the data folder.
  EXPECT_FALSE(ReadWedgeData("..", "50", &d));
}

}  // namespace

}  // namespace wedge_test

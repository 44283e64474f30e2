// The waterline dialog driven by the scripted designer: its opening on the template mold's
// assemblies and on a part, the kinds, modes and options with their previews (all 65), list
// rows and placers, and the cooling catalogue read through the supplier and the three trees.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "addin/cooling/cooling_fixture.h"
#include "cooling/cooling_dialog.h"

namespace cooling_dialog_test {
namespace {

constexpr int kNipple = 2501, kPlug = 2502, kORing = 2503, kBlind = 2505;
constexpr int kModes[] = {3136, 3137, 3138, 3139, 3140};
constexpr int kSupplier = 2507, kStandardTree = 2391, kDiameterTree = 2512, kSpecTree = 2513;
constexpr int kStandardLabel = 2508, kDiameterLabel = 2509, kSpecLabel = 2510;
constexpr int kHoleOnly = 2536, kStep = 2524, kCounterbore = 2521, kList = 3016;

class CoolingDialog : public cooling_testing::CoolingTest {
 protected:
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgCoolingDF>();
    const bool created = dialog_->Create(CDlgCoolingDF::IDD) != FALSE;
    if (created) dialog_->ShowWindow(SW_SHOW);
    Work();
    return created && dialog_->GetSafeHwnd();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  HWND Hwnd() const { return dialog_->GetSafeHwnd(); }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (int i = 0; i < dialog_->m_listParams.GetItemCount(); ++i) labels.push_back(dialog_->m_listParams.GetItemText(i, 0).str());
    return labels;
  }
  std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (int i = 0; i < dialog_->m_listParams.GetItemCount(); ++i)
      values.push_back(dialog_->m_listParams.GetItemText(i, 1).str());
    return values;
  }
  static std::vector<std::string> Tree(HWND dialog, int id) {
    std::vector<std::string> items;
    auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(Control(dialog, id)));
    for (HTREEITEM i = tree->GetRootItem(); i; i = tree->GetNextSiblingItem(i)) items.push_back(tree->GetItemText(i).str());
    return items;
  }
  std::unique_ptr<CDlgCoolingDF> dialog_;
};

const std::vector<std::string> kThreadRows = {"运水孔径 φd", "延伸长度  K", "底孔孔径 φd1", "底孔深度 L1"};

TEST_F(CoolingDialog, TheFirstOpeningOnTheCoreOffersHascoNipplesAndCreatesTheSupplierParameter) {
  host::Model* core = OpenCavity("core.asm");
  ASSERT_EQ(core->FindParameter("SUPPLIER_COOLING"), nullptr);
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, kNipple));
    EXPECT_TRUE(Checked(d, kModes[0]));
    EXPECT_TRUE(Checked(d, kCounterbore));
    EXPECT_FALSE(Checked(d, kStep));
    EXPECT_FALSE(Checked(d, kHoleOnly));
    EXPECT_EQ(Text(d, kSupplier), "HASCO");
    EXPECT_EQ(Text(d, kStandardLabel), "标准号");
    EXPECT_EQ(Text(d, kDiameterLabel), "连接直径");
    EXPECT_EQ(Text(d, kSpecLabel), "管螺纹");
    EXPECT_EQ(Tree(d, kStandardTree), (std::vector<std::string>{"Z81", "Z85"}));
    EXPECT_TRUE(Tree(d, kDiameterTree).empty());
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(dialog_->m_bIsCore);
  EXPECT_EQ(dialog_->m_nPreview, 2364u);
  EXPECT_EQ(Labels(), kThreadRows);
  EXPECT_EQ(Values(), (std::vector<std::string>{"", "", "", ""}));
  ASSERT_NE(core->FindParameter("SUPPLIER_COOLING"), nullptr);
  EXPECT_EQ(core->FindParameter("SUPPLIER_COOLING")->value.text, "");
  EXPECT_EQ(ComboItems(Hwnd(), kSupplier), (std::vector<std::string>{"HASCO", "DME"}));
  CRect frame;
  dialog_->GetWindowRect(&frame);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.top, 100);

  // A second opening finds the parameter, still empty: no supplier, no standards.
  Click(2);
  Work();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(dialog_->m_strSupplier.IsEmpty());
  EXPECT_TRUE(Tree(Hwnd(), kStandardTree).empty());
}

TEST_F(CoolingDialog, OpeningsThatRefuseAndOneOnAPart) {
  EXPECT_FALSE(Open());
  EXPECT_EQ(Messages().back(), "没找到当前模型");
  ProjectSettings.PartPrefix = "";
  OpenCavity();  // the cavity's feature 7 has no prefix either
  EXPECT_FALSE(Open());
  EXPECT_EQ(Messages().back(), "没能找到零件或组件的前缀名");

  // On a part the dialog opens to drill holes only, whatever the kind.
  session().Reset();
  OpenCavity("a_plate.prt");
  ASSERT_TRUE(Open());
  EXPECT_TRUE(HasMessage("当前模型不是装配图"));
  EXPECT_TRUE(Checked(Hwnd(), kHoleOnly));
  EXPECT_FALSE(dialog_->m_bIsAssembly);
  Click(kPlug);
  Click(kNipple);
  Work();
  EXPECT_TRUE(Checked(Hwnd(), kHoleOnly));
  EXPECT_TRUE(dialog_->m_bHoleOnly);
  EXPECT_FALSE(dialog_->Request().with_fitting);
}

// Every kind, option and mode: the preview, the list's rows in order and the placer.
TEST_F(CoolingDialog, EveryVariantShowsItsPreviewRowsAndPlacer) {
  struct Variant {
    int kind_button;
    bool counterbore, step;
    std::vector<std::string> rows;  // without the K|L row and the a, b rows
    UINT previews[5];
    WaterlineFamily family;
  };
  const std::vector<std::string> seat = {"底孔孔径 φd1", "底孔深度 L1"};
  const std::vector<std::string> counterbore = {"沉头孔径 φD", "沉头孔深 Dp"};
  const std::vector<std::string> step = {"台阶孔径 φd2", "台阶孔深 L2"};
  const std::vector<std::string> groove = {"槽外径   φD", "槽内径   φD1", "槽深      Dp"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<std::string> angle = {"端部角度 β"};
  const Variant variants[] = {
      {kNipple, true, false, join({seat, counterbore, angle}), {2364, 2368, 2372, 2360, 2412}, WaterlineFamily::Thread},
      {kNipple, true, true, join({seat, counterbore, step, angle}), {2366, 2370, 2374, 2362, 2414},
       WaterlineFamily::ThreadStep},
      {kNipple, false, false, join({seat, angle}), {2363, 2367, 2371, 2359, 2411}, WaterlineFamily::Thread},
      {kNipple, false, true, join({seat, step, angle}), {2365, 2369, 2373, 2361, 2413}, WaterlineFamily::ThreadStep},
      {kPlug, true, false, join({seat, counterbore, angle}), {2389, 2393, 2397, 2385, 2419}, WaterlineFamily::Thread},
      {kPlug, true, true, join({seat, counterbore, step, angle}), {2391, 2395, 2399, 2387, 2421},
       WaterlineFamily::ThreadStep},
      {kPlug, false, false, join({seat, angle}), {2388, 2392, 2396, 2384, 2418}, WaterlineFamily::Thread},
      {kPlug, false, true, join({seat, step, angle}), {2390, 2394, 2398, 2386, 2420}, WaterlineFamily::ThreadStep},
      {kORing, true, false, {}, {2378, 2381, 2408, 2375, 2415}, WaterlineFamily::Groove},
      {kORing, false, false, join({groove, angle}), {2379, 2382, 2409, 2376, 2416}, WaterlineFamily::Ring},
      {kORing, false, true, join({groove, step, angle}), {2380, 2383, 2410, 2377, 2417}, WaterlineFamily::RingStep},
      {kBlind, false, false, angle, {2402, 2404, 2406, 2400, 2422}, WaterlineFamily::Blind},
      {kBlind, false, true, join({step, angle}), {2403, 2405, 2407, 2401, 2423}, WaterlineFamily::BlindStep},
  };
  OpenCavity();
  ASSERT_TRUE(Open());
  std::set<UINT> seen;
  for (const Variant& v : variants) {
    for (int mode = 0; mode < 5; ++mode) {
      SCOPED_TRACE(std::to_string(v.kind_button) + (v.counterbore ? " counterbore" : "") + (v.step ? " step" : "") +
                   " mode " + std::to_string(mode));
      Click(v.kind_button);
      Click(kModes[mode]);
      if (v.kind_button != kBlind) Check(kCounterbore, v.counterbore);
      if (v.step) Check(kStep, true);
      Work();
      EXPECT_EQ(dialog_->m_nPreview, v.previews[mode]);
      seen.insert(dialog_->m_nPreview);
      std::vector<std::string> rows = {"运水孔径 φd", mode == 2 || mode == 3 ? "运水长度  L" : "延伸长度  K"};
      rows.insert(rows.end(), v.rows.begin(), v.rows.end());
      if (mode == 4) rows.insert(rows.end(), {"边距     a", "偏距     b"});
      EXPECT_EQ(Labels(), rows);
      EXPECT_EQ(WaterlineFamilyOf(dialog_->Request()), v.family);
      EXPECT_EQ(dialog_->m_nStepRows, v.step ? 2 : 0);
      if (v.kind_button == kNipple || v.kind_button == kPlug) {
        EXPECT_EQ(dialog_->m_nCounterboreRows, v.counterbore ? 2 : 0);
      }
    }
  }
  EXPECT_EQ(seen.size(), 65u);
  // Every bitmap of the table is in the module.
  for (UINT id : seen) {
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(id)) << id;
  }
}

// The kind buttons: what each shows, hides and clears.
TEST_F(CoolingDialog, TheKindsRelabelAndClearWhatTheyDoNotTake) {
  OpenCavity();
  ASSERT_TRUE(Open());
  Check(kStep, true);
  Click(kPlug);
  Work();
  EXPECT_FALSE(Checked(Hwnd(), kStep));
  EXPECT_FALSE(Checked(Hwnd(), kCounterbore));
  EXPECT_FALSE(Visible(Hwnd(), kDiameterTree));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"运水孔径 φd", "延伸长度  K", "底孔孔径 φd1", "底孔深度 L1", "端部角度 β"}));
  EXPECT_EQ(Tree(Hwnd(), kStandardTree), (std::vector<std::string>{"Z941"}));

  // The O-ring: the groove only hides the step and shows φd and K alone.
  Click(kORing);
  Check(kCounterbore, true);
  Work();
  EXPECT_EQ(Text(Hwnd(), kCounterbore), "仅打O型圈槽");
  EXPECT_EQ(Text(Hwnd(), kDiameterLabel), "线径");
  EXPECT_EQ(Text(Hwnd(), kSpecLabel), "内径");
  EXPECT_FALSE(Visible(Hwnd(), kStep));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"运水孔径 φd", "延伸长度  K"}));
  EXPECT_EQ(dialog_->m_nPreview, 2378u);
  Check(kCounterbore, false);
  Work();
  EXPECT_TRUE(Visible(Hwnd(), kStep));
  EXPECT_FALSE(Checked(Hwnd(), kStep));
  EXPECT_EQ(Labels().size(), 6u);

  // The blind hole: no standard, no diameter, no counterbore; its diameters are the
  // WaterLine files, one of which gives φd.
  Click(kBlind);
  Work();
  for (int hidden : {kStandardLabel, kStandardTree, 2392, kDiameterLabel, kDiameterTree, 2516, kCounterbore})
    EXPECT_FALSE(Visible(Hwnd(), hidden)) << hidden;
  EXPECT_EQ(Text(Hwnd(), kSpecLabel), "水孔直径");
  EXPECT_TRUE(Checked(Hwnd(), kHoleOnly));
  EXPECT_EQ(Tree(Hwnd(), kSpecTree).size(), 7u);
  Step("select", {std::to_string(kSpecTree), "8"});
  Work();
  EXPECT_EQ(dialog_->m_strHoleDia, "8");
  EXPECT_EQ(Values(), (std::vector<std::string>{"8", "0", "59"}));
  // A supplier chosen now empties the diameter files; the kind again fills them.
  Step("select", {std::to_string(kSupplier), "DME"});
  Work();
  EXPECT_TRUE(Tree(Hwnd(), kSpecTree).empty());
  Click(kBlind);
  Work();
  EXPECT_EQ(Tree(Hwnd(), kSpecTree).size(), 7u);
}

// The trees show "." for "_" and "/" for "~" and open what is on disk; a specification fills
// the values, a new standard keeps them, a typed value goes with the next refresh.
TEST_F(CoolingDialog, TheCatalogueTreesShowTheirNamesAndOpenTheFilesOnDisk) {
  OpenCavity();
  ASSERT_TRUE(Open());
  Step("select", {std::to_string(kStandardTree), "Z81"});
  Probe([](HWND d) { EXPECT_EQ(Tree(d, kDiameterTree), (std::vector<std::string>{"G1.4", "G1.8", "G3.8"})); });
  Step("select", {std::to_string(kDiameterTree), "G1.4"});
  Probe([](HWND d) { EXPECT_EQ(Tree(d, kSpecTree), (std::vector<std::string>{"8", "9"})); });
  Step("select", {std::to_string(kSpecTree), "9"});
  Work();
  EXPECT_EQ(dialog_->m_strDiameter, "G1.4");
  EXPECT_EQ(dialog_->m_strDiameterFolder, "G1_4");
  EXPECT_EQ(dialog_->m_strFittingModel, "Z81_9_G14");
  EXPECT_EQ(Values(), (std::vector<std::string>{"9", "0", "11.8", "11", "20", "2", "59"}));
  EXPECT_EQ(dialog_->m_strSpecLine3, "13.157");
  EXPECT_EQ(dialog_->m_strSpecLine6, "1.337");
  EXPECT_EQ(ProbesRun(), 2);

  // Another standard keeps the values until another specification is chosen.
  Step("select", {std::to_string(kStandardTree), "Z85"});
  Work();
  EXPECT_EQ(dialog_->m_strFittingModel, "Z81_9_G14");
  EXPECT_EQ(dialog_->m_strSpec, "9");

  // A value typed into the list lives only until the next refresh.
  Step("click-cell", {std::to_string(kList), "#1", "1"});
  Step("set", {"1001", "33"});
  Click(kModes[1]);
  Work();
  EXPECT_EQ(Values()[1], "0");

  // The plug's specifications lie in its standard's folder, one per thread.
  Click(kPlug);
  Step("select", {std::to_string(kStandardTree), "Z941"});
  Step("select", {std::to_string(kSpecTree), "1/4"});
  Work();
  EXPECT_EQ(Tree(Hwnd(), kSpecTree), (std::vector<std::string>{"1/4", "1/8", "3/8"}));
  EXPECT_EQ(dialog_->m_strSpecFile, "1~4.txt");
  EXPECT_EQ(dialog_->m_strFittingModel, "Z941_G14");
  EXPECT_EQ(dialog_->m_strHoleDia, "8");
}

// A specification file that cannot be read leaves none of an earlier one's values; a supplier
// that is no folder name reads nothing.
TEST_F(CoolingDialog, AnUnreadableSpecificationAndASupplierThatIsAPathReadNothing) {
  const std::string own = work().Path("own");
  work().WriteFile("own/component_info/Cooling/Cooling_supplier.txt", "# ACME\r\n");
  work().WriteFile("own/component_info/Cooling/Nipple/ACME/N1/G1_4/9.txt", "M9  model\r\n9\r\n1\r\n11\r\n12\r\n2\r\n20\r\n3\r\n");
  work().WriteFile("own/component_info/Cooling/Nipple/ACME/N1/G1_4/10.txt", "");
  OpenCavity();
  AddInRootFolder = ejection_testing::RootOf(own);
  ASSERT_TRUE(Open());
  Step("select", {std::to_string(kSupplier), "ACME"});
  Step("select", {std::to_string(kStandardTree), "N1"});
  Step("select", {std::to_string(kDiameterTree), "G1.4"});
  Step("select", {std::to_string(kSpecTree), "9"});
  Work();
  EXPECT_EQ(dialog_->m_strFittingModel, "M9");
  Step("select", {std::to_string(kSpecTree), "10"});
  Work();
  EXPECT_EQ(dialog_->m_strFittingModel, "");
  EXPECT_EQ(Values(), (std::vector<std::string>{"", "0", "", "", "", "", "59"}));

  // A supplier typed as a path is not taken by Apply, and lists nothing.
  Step("select", {std::to_string(kSpecTree), "9"});
  Step("set", {std::to_string(kSupplier), "..\\..\\text"});
  Click(1);
  Answer();
  Work();
  EXPECT_EQ(Boxes().back(), "请选择或输入正确的供应商名称");
  EXPECT_FALSE(host::TheScript().FrontIs(host::StepKind::Pick));
  EXPECT_EQ(Model("cavity", host::ModelType::Assembly)->FindParameter("SUPPLIER_COOLING")->value.text, "");
  Click(kNipple);
  Work();
  EXPECT_TRUE(Tree(Hwnd(), kStandardTree).empty());
  EXPECT_EQ(Messages().back(), "供应商名称 ..\\..\\text 不是冷却目录中的文件夹名");
}

}  // namespace
}  // namespace cooling_dialog_test

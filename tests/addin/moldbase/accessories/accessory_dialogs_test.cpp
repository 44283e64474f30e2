// The plate list, the cavity pocket and the injection machine dialogs, each run alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "accessories_fixture.h"
#include "moldbase/accessories/cavity_pocket_dialog.h"
#include "moldbase/accessories/injector_machine_dialog.h"
#include "moldbase/accessories/plate_list_dialog.h"
#include "moldbase/record/injection_machine.h"

namespace accessory_dialogs_test {

namespace {

using moldbase_testing::AccessoriesTest;
using moldbase_testing::PartWithDimensions;

MoldBaseRecordType& R() { return MoldBaseRecord; }
MoldBaseDialogStateType& S() { return MoldBaseDialogState; }

class AccessoryDialogs : public AccessoriesTest {
 protected:
  void SetUp() override {
    AccessoriesTest::SetUp();
    LoadDefaultMoldBase();
  }
  // The rows of the plate list as the list shows them: name, thickness, material, state.
  static std::vector<std::string> Rows(HWND dialog) {
    std::vector<std::string> rows;
    CListCtrl* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog, kPlateList)));
    for (int i = 0; i < list->GetItemCount(); ++i) {
      std::string row;
      for (int c = 0; c < 4; ++c) row += (c ? " " : "") + list->GetItemText(i, c).str();
      rows.push_back(row);
    }
    return rows;
  }
};

// ---- the plate list ----

// Which plates the list shows, in order, for each gate type and the plate switches.
TEST_F(AccessoryDialogs, ThePlateListRowsFollowTheGateTypeAndTheSwitches) {
  struct Case {
    const char* gate;
    const char* runnerOpen;
    const char* support;
    const char* stripper;
    const char* ejectorPlates;
    const char* spaceBlocks;
    std::vector<std::string> names;
    std::vector<std::string> states;  // space block, retainer plate, ejector plate
  };
  const std::vector<std::string> always = {"A板", "B板", "面板", "底板", "方铁", "顶针面板", "顶针底板"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> names = always;
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const Case cases[] = {
      {"大水口", "NO", "YES", "YES", "YES", "YES", with({"支撑板", "推板"}), {"正常", "正常", "正常"}},
      {"热流道", "NO", "NO", "NO", "YES", "YES", with({"热流道隔板"}), {"正常", "正常", "正常"}},
      {"细水口", "NO", "NO", "YES", "YES", "YES", with({"水口推板", "推板"}), {"正常", "正常", "正常"}},
      {"细水口", "YES", "NO", "NO", "YES", "YES", with({}), {"正常", "正常", "正常"}},
      {"简化型细水口", "NO", "YES", "YES", "NO", "YES", with({"水口推板", "支撑板"}), {"正常", "被压缩", "被压缩"}},
      {"大水口", "NO", "NO", "NO", "YES", "NO", with({}), {"被压缩", "被压缩", "被压缩"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gate) + " RSP_OPEN " + c.runnerOpen + " SUPPORT_PLT " + c.support + " STR_PLT " +
                 c.stripper + " EJPLATE " + c.ejectorPlates + " SPACEBLOCK " + c.spaceBlocks);
    R().MBTYPE = c.gate;
    R().RSP_OPEN = c.runnerOpen;
    R().SUPPORT_PLT = c.support;
    R().STR_PLT = c.stripper;
    R().EJPLATE = c.ejectorPlates;
    R().SPACEBLOCK = c.spaceBlocks;
    std::vector<std::string> names, states;
    std::vector<int> kinds;
    for (const PlateListRow& row : ListedPlates()) {
      names.push_back(row.name.str());
      kinds.push_back(row.kind);
      if (row.kind >= 5 && row.kind <= 7) states.push_back(row.state.str());
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(states, c.states);
    EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end()));
  }
}

// The list shows each plate's thickness and its model's material; the runner stripper plate's
// model is the hot-runner plate's only when the mold base opened as a hot runner. An existing
// project hides the two switches, and OK turns them off.
TEST_F(AccessoryDialogs, ThePlateListShowsTheModelsMaterials) {
  UseExistingProject();
  for (PlateKind kind : {PlateKind::APlate, PlateKind::BPlate, PlateKind::TopClampPlate, PlateKind::BottomClampPlate})
    WriteProjectPlate(kind, "718");
  WriteProjectPlate(PlateKind::RunnerStripperPlate, "S50C");
  WriteProjectPlate(PlateKind::HotRunnerStripperPlate, "2738");
  R().MBTYPE = "热流道";
  R().RSP_OPEN = "NO";
  R().STR_PLT = R().SUPPORT_PLT = "NO";
  S().InsulatingPlate = S().PlateDrawings = true;
  for (const char* opened : {"大水口", "热流道"}) {
    SCOPED_TRACE(opened);
    S().StartGateType = opened;
    Probe([&](HWND d) {
      const std::vector<std::string> rows = Rows(d);
      ASSERT_EQ(rows.size(), 8u);
      EXPECT_EQ(rows[0], "A板 " + R().THICKNESS_A.str() + " 718 正常");
      EXPECT_EQ(rows[4], "方铁 " + R().THICKNESS_SB.str() + "  正常");  // no model of the space blocks
      EXPECT_EQ(rows[7], "热流道隔板 " + R().THICKNESS_RSP.str() + (std::string(opened) == "热流道" ? " 2738" : " S50C") +
                             " 正常");
      EXPECT_FALSE(Visible(d, kPlateDrawingsCheck));
      EXPECT_FALSE(Visible(d, kInsulatingPlateCheck));
    });
    Step("set", {std::to_string(kPrySlotWidthEdit), "18"});
    Step("click", {"IDOK"});
    ASSERT_EQ(Run<CDlgPlateParam>(), IDOK);
    EXPECT_EQ(R().W_PRY_SLOT, "18");
    EXPECT_FALSE(S().InsulatingPlate);
    EXPECT_FALSE(S().PlateDrawings);
  }
  EXPECT_EQ(MessageAreaTexts().back(), kPlateListHint);
}

// Without one of the first four models the list stays empty and says so; a double click on a
// row of a plate switched off still opens its dialog.
TEST_F(AccessoryDialogs, ThePlateListNeedsTheFirstFourModels) {
  std::filesystem::remove(root().Path("mold_model/common/top_plate.prt"));
  Probe([](HWND d) { EXPECT_TRUE(Rows(d).empty()); });
  Step("click", {"IDCANCEL"});
  Run<CDlgPlateParam>();
  EXPECT_TRUE(MessageAreaHas("没找到相关的3D文件"));

  File("mold_model/common/top_plate.prt", moldbase_testing::PlatePart("top_plate", "S50C"));
  R().EJPLATE = "NO";
  Step("dblclick", {std::to_string(kPlateList), "顶针底板"});
  Step("click", {"IDCANCEL"});
  Step("click", {"IDCANCEL"});
  Run<CDlgPlateParam>();
  EXPECT_EQ(OpenedDialogs().back(), "2094");
}

// ---- the cavity pocket ----

// What remains under each pocket: the A plate less TA; the B plate (with the stripper plate
// between the A and B plates, except for the simplified pin-point gate) less TB.
TEST_F(AccessoryDialogs, ThePocketBottomTexts) {
  R().THICKNESS_A = "70";
  R().THICKNESS_B = "60";
  R().THICKNESS_STR = "25";
  R().STR_PLT = "YES";
  EXPECT_EQ(PocketBottomTextA("30"), "A板框底厚度: 40 mm");
  EXPECT_EQ(PocketBottomTextA("x"), "A板框底厚度: 70 mm");
  EXPECT_EQ(PocketBottomTextA("32.5"), "A板框底厚度: 37.5 mm");
  R().MBTYPE = "大水口";
  EXPECT_EQ(PocketBottomTextB("35"), "B板框底厚度: 50 mm");
  R().MBTYPE = "简化型细水口";
  EXPECT_EQ(PocketBottomTextB("35"), "B板框底厚度: 25 mm");
  R().MBTYPE = "大水口";
  R().STR_PLT = "NO";
  EXPECT_EQ(PocketBottomTextB("35"), "B板框底厚度: 25 mm");
}

// Typing a depth follows every keystroke in its own text only; OK stores everything as typed
// (a radius not in the list too) and keeps a plate's depth and relief when its pocket is
// switched off; Cancel stores nothing.
TEST_F(AccessoryDialogs, ThePocketDialogStoresWhatWasTyped) {
  R().THICKNESS_A = "70";
  R().POCKETA = R().POCKETB = "YES";
  for (const char* close : {"IDCANCEL", "IDOK"}) {
    SCOPED_TRACE(close);
    const MoldBaseRecordType before = R();
    Probe([](HWND d) {
      EXPECT_EQ(Text(d, kReliefRadiusACombo), "10");
      EXPECT_TRUE(Checked(d, kReliefARadio));
    });
    Step("set", {std::to_string(kPocketDepthAEdit), "35"});
    Probe([](HWND d) { EXPECT_EQ(Text(d, kPocketBottomAText), "A板框底厚度: 35 mm"); });
    Step("set", {std::to_string(kPocketEdit), "81"});
    Step("check", {std::to_string(kPocketACheck), "off"});
    Step("check", {std::to_string(kReliefARadio + 2)});
    Step("check", {std::to_string(kReliefBRadio + 1)});
    Step("set", {std::to_string(kReliefRadiusACombo), "9"});
    Step("click", {close});
    Run<CDlgCavityPocket>();
    if (std::string(close) == "IDCANCEL") {
      EXPECT_EQ(R().POCKETDPA, before.POCKETDPA);
      EXPECT_EQ(S().PocketCornerStyleA, 0);
      EXPECT_EQ(S().PocketCornerRadiusA, "10");
      continue;
    }
    EXPECT_EQ(R().POCKETDPA, "35");
    EXPECT_EQ(R().POCKETX1, "81");
    EXPECT_EQ(R().POCKETA, "NO");
    EXPECT_EQ(R().POCKETB, "YES");
    EXPECT_EQ(S().PocketCornerStyleA, 2);
    EXPECT_EQ(S().PocketCornerStyleB, 1);
    EXPECT_EQ(S().PocketCornerRadiusA, "9");
    EXPECT_EQ(S().PocketCornerRadiusB, "10");
  }
}

// ---- the injection machine ----

class MachineDialog : public AccessoryDialogs {
 protected:
  void SetUp() override {
    AccessoryDialogs::SetUp();
    // The maker "测试_厂" (shown "测试.厂") with a machine "M~1" (shown "M/1").
    InjectionMachineRecordType m;
    for (int k = 1; k <= 39; ++k) m.Slot(k) = std::to_string(10 * k).c_str();
    m.MaxMoldHeight = "600";
    m.MinMoldHeight = "100";
    m.TieBarSpaceH = "500";
    m.TieBarSpaceV = "300";
    File("moldbase/注塑机/测试_厂/M~1.txt", InjectionMachineFileBytes("M/1", m));
    File("moldbase/注塑机/other/X.txt", InjectionMachineFileBytes("X", m));
    R().INJECTORMSUPPLIER = "other";
    R().INJECTORMTYPE = "X";
    R().INJECTORMLOC = "Vertical";
    R().MBOFFSET_X = "20";
    R().MBOFFSET_Y = "0";
  }
};

// The stack height the fit check compares, by gate type and the plates that are there.
TEST_F(MachineDialog, TheStackHeightCountsThePlatesThatAreThere) {
  R().THICKNESS_TP = "25";
  R().THICKNESS_A = "50";
  R().THICKNESS_B = "60";
  R().THICKNESS_BP = "25";
  R().THICKNESS_RSP = "30";
  R().THICKNESS_STR = "20";
  R().CLEARANCE = "1";
  R().THICKNESS_SP = "40";
  R().THICKNESS_SB = "80";
  struct Case {
    const char* gate;
    const char* runnerOpen;
    const char* stripper;
    const char* support;
    const char* blocks;
    double height;
  };
  const Case cases[] = {{"大水口", "NO", "NO", "NO", "YES", 241},        {"细水口", "NO", "NO", "NO", "YES", 271},
                        {"细水口", "YES", "NO", "NO", "YES", 241},       {"简化型细水口", "NO", "YES", "NO", "NO", 191},
                        {"热流道", "YES", "YES", "YES", "YES", 330}};
  for (const Case& c : cases) {
    R().MBTYPE = c.gate;
    R().RSP_OPEN = c.runnerOpen;
    R().STR_PLT = c.stripper;
    R().SUPPORT_PLT = c.support;
    R().SPACEBLOCK = c.blocks;
    EXPECT_DOUBLE_EQ(MoldBaseStackHeight(), c.height) << c.gate << " " << c.runnerOpen;
  }
}

// The warnings at their boundaries: a stack as high as the largest mold height is too high,
// as high as the smallest too low; the clamping edges may reach half the tie-bar space + 5.
TEST_F(MachineDialog, TheFitWarningsAtTheirBoundaries) {
  R().MBTYPE = "大水口";
  R().THICKNESS_TP = "25";
  R().THICKNESS_A = "50";
  R().THICKNESS_B = "60";
  R().THICKNESS_BP = "25";
  R().STR_PLT = R().SUPPORT_PLT = "NO";
  R().CLEARANCE = "1";
  R().SPACEBLOCK = "YES";
  R().THICKNESS_SB = "80";  // 241
  R().MBWIDTH = "350";
  R().CLAMPW_X1 = R().CLAMPW_X2 = "25";
  struct Case {
    const char* max;
    const char* min;
    const char* tieX;
    const char* tieY;
    const char* offset;
    int mode;
    std::vector<const char*> warnings;
  };
  const Case cases[] = {
      {"241", "100", "400", "0", "0", 0, {kMoldTooHighMessage}},
      {"241.5", "241", "400", "0", "0", 0, {kMoldTooLowMessage}},
      {"500", "240.5", "400", "0", "0", 0, {}},
      {"500", "100", "400", "0", "10", 0, {kTieBarMessage}},
      {"500", "100", "0", "400", "0", 1, {}},
      {"", "241", "0", "400", "-10", 1, {kMoldTooHighMessage, kMoldTooLowMessage, kTieBarMessage}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InjectorMachineFitWarnings(c.max, c.min, c.tieX, c.tieY, c.offset, c.mode), c.warnings)
        << c.max << " " << c.min << " " << c.offset;
}

// The machine model's dimensions: groups 3 and 9 give V before H, the others H before V.
TEST_F(MachineDialog, TheDimensionTableOfTheMachineModel) {
  InjectionMachineRecordType m;
  for (int k = 1; k <= 39; ++k) m.Slot(k) = std::to_string(k).c_str();
  m.ClampTonnage = "30000";
  m.PlateWidth = "690";
  m.TieBarSpaceH = "460";
  const auto dims = InjectorMachineDimensions(m, "Vertical");
  ASSERT_EQ(dims.size(), 39u);
  auto value = [&dims](const std::string& symbol) {
    for (const auto& [s, v] : dims)
      if (symbol == s) return v;
    ADD_FAILURE() << symbol;
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(value("d0"), 0.8);
  EXPECT_DOUBLE_EQ(value("d1"), 0.0);
  EXPECT_DOUBLE_EQ(value("d2"), 135);  // 5 x floor(27.6)
  EXPECT_DOUBLE_EQ(value("d3"), 0);
  EXPECT_DOUBLE_EQ(value("d11"), 85);  // 5 x floor(17.25)
  EXPECT_DOUBLE_EQ(value("d16"), 12);
  EXPECT_DOUBLE_EQ(value("d18"), 9);
  for (int g = 2; g <= 10; ++g) {
    const int base = 20 + 4 * (g - 2);
    const bool swapped = g == 3 || g == 9;
    EXPECT_DOUBLE_EQ(value("d" + std::to_string(base)), 3 * g + 7) << g;
    EXPECT_DOUBLE_EQ(value("d" + std::to_string(base + 1)), swapped ? 3 * g + 9 : 3 * g + 8) << g;
    EXPECT_DOUBLE_EQ(value("d" + std::to_string(base + 2)), swapped ? 3 * g + 8 : 3 * g + 9) << g;
  }
  m.ClampTonnage = "30000.5";
  EXPECT_DOUBLE_EQ(InjectorMachineDimensions(m, "Horizontal")[1].second, 0.1);
  EXPECT_DOUBLE_EQ(InjectorMachineDimensions(m, "Horizontal")[3].second, 90);
}

// Choosing a maker and a machine in the trees (shown with "." and "/", kept by their real
// names), the values and the warnings of the machine, OK with "再生模型": the offsets and their
// flags, the maker and machine by their real names, and the project's machine model in session
// set and regenerated.
TEST_F(MachineDialog, AMachineChosenInTheTreesRegeneratesTheModelInSession) {
  WriteModel("t1_injector_machine.prt", PartWithDimensions("t1_injector_machine", {{"d0", 0}, {"d3", 0}, {"d25", 0}}));
  ProMdl model = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"t1_injector_machine.prt", PRO_MDL_PART, &model), PRO_TK_NO_ERROR);
  Probe([](HWND d) { EXPECT_EQ(Text(d, kMakerEdit), "other"); });
  Step("select", {std::to_string(kMakerTree), "测试.厂"});
  Step("select", {std::to_string(kMachineTree), "M/1"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kMakerEdit), "测试_厂");
    EXPECT_EQ(Text(d, kMachineEdit), "M~1");
    EXPECT_EQ(Text(d, kMachineValueEdit), "10");
  });
  Step("check", {std::to_string(kHorizontalRadio)});
  Step("set", {std::to_string(kOffsetXEdit), "-20"});
  Step("check", {std::to_string(kRegenerateCheck), "on"});
  Step("click", {"IDOK"});
  ASSERT_EQ(Run<CDlgInjectorMachine>(), IDOK);
  EXPECT_EQ(R().INJECTORMSUPPLIER, "测试_厂");
  EXPECT_EQ(R().INJECTORMTYPE, "M~1");
  EXPECT_EQ(R().INJECTORMLOC, "Horizontal");
  EXPECT_EQ(R().MBOFFSET_X, "-20");
  EXPECT_EQ(S().OffsetXSideChanged, "YES");
  EXPECT_EQ(S().OffsetYSideChanged, "NO");
  const host::Model* machine = session().FindModelByName("t1_injector_machine");
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->regenerations(), 1);
  EXPECT_DOUBLE_EQ(machine->dimensions()[0].value, 8.0);  // 80 groups / 10
  EXPECT_DOUBLE_EQ(machine->dimensions()[1].value, 90.0);  // horizontal
  EXPECT_DOUBLE_EQ(machine->dimensions()[2].value, 180.0);  // group 3's V (slot 18)
  EXPECT_TRUE(MessageBoxes().empty());  // 600 > the stack > 100, tie bars wide enough
}

// The side flags compare the new offset with the one before this edit only.
TEST_F(MachineDialog, TheOffsetFlagsTellACrossingOfZero) {
  const std::pair<const char*, const char*> crossings[] = {{"20", "-20"}, {"0", "15"}, {"-5", "0"}, {"-5", "-1"}};
  const char* expected[] = {"YES", "NO", "YES", "NO"};
  for (int i = 0; i < 4; ++i) {
    R().MBOFFSET_Y = crossings[i].first;
    Step("set", {std::to_string(kOffsetYEdit), crossings[i].second});
    Step("click", {"IDOK"});
    ASSERT_EQ(Run<CDlgInjectorMachine>(), IDOK);
    EXPECT_EQ(S().OffsetYSideChanged, expected[i]) << crossings[i].first << " -> " << crossings[i].second;
    EXPECT_EQ(S().OffsetXSideChanged, "NO");
  }
}

// Cancel puts maker, machine and mounting back, not the machine's values read meanwhile;
// without the model in session OK regenerates nothing and says nothing.
TEST_F(MachineDialog, CancelPutsMakerMachineAndMountingBack) {
  Step("select", {std::to_string(kMakerTree), "测试.厂"});
  Step("select", {std::to_string(kMachineTree), "M/1"});
  Step("check", {std::to_string(kHorizontalRadio)});
  Step("click", {"IDCANCEL"});
  Run<CDlgInjectorMachine>();
  EXPECT_EQ(R().INJECTORMSUPPLIER, "other");
  EXPECT_EQ(R().INJECTORMTYPE, "X");
  EXPECT_EQ(R().INJECTORMLOC, "Vertical");
  EXPECT_EQ(InjectionMachineRecord.ClampTonnage, "10");
  Step("check", {std::to_string(kRegenerateCheck), "on"});
  Step("click", {"IDOK"});
  ASSERT_EQ(Run<CDlgInjectorMachine>(), IDOK);
  EXPECT_EQ(session().FindModelByName("t1_injector_machine"), nullptr);
}

// A maker or machine typed that is no single name is refused by OK and by the save button; the
// dialog stays open and nothing is read or written.
TEST_F(MachineDialog, AMakerOrMachineThatIsNoNameIsRefused) {
  for (const char* bad : {"..", "..\\..\\x", "a/b", "/tmp", "C:x"}) {
    SCOPED_TRACE(bad);
    const size_t boxes = MessageBoxes().size();
    Step("set", {std::to_string(kMachineEdit), bad});
    Step("click", {"IDOK"});
    Step("click", {std::to_string(kSaveMachineButton)});
    Probe([](HWND d) { EXPECT_TRUE(::IsWindowVisible(d)); });
    Step("click", {"IDCANCEL"});
    Run<CDlgInjectorMachine>();
    EXPECT_EQ(MessageBoxes().size() - boxes, 2u);
    EXPECT_EQ(R().INJECTORMTYPE, "X");
  }
  EXPECT_EQ(OpenedDialogs().back(), "2163");  // never the save dialog
}

}  // namespace

}  // namespace accessory_dialogs_test

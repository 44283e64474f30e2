// The type list of the definition dialog (a click applies the type's options) and the load
// of a saved mold base.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "definition_fixture.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_types.h"

namespace definition_type_load_test {
namespace {

using moldbase_testing::DefinitionTest;

MoldBaseRecordType& R() { return MoldBaseRecord; }
const MoldBaseDialogStateType& S() { return MoldBaseDialogState; }

using TypeList = DefinitionTest;

// Every type of every family, clicked in the list: its code and options go into the record,
// the clamp widths and the guide-pin side come back to the values at the opening, the top
// clamp plate and button 2028 follow the type and the gate.
TEST_F(TypeList, EveryTypeAppliesItsOptions) {
  CString startClamp;
  Probe([&startClamp](HWND) {
    startClamp = S().StartClampWidthX1;
    R().CLAMPW_X1 = R().CLAMPW_Y2 = "99";  // as a plate dialog could have set them
    R().GPINLOCATION = "elsewhere";
  });
  int clicked = 0;
  for (const char* gate : {"大水口", "细水口", "简化型细水口", "热流道"}) {
    Step("select", {"2012", gate});
    for (const MoldBaseTypeRow* row : MoldBaseTypesShown(gate, "LKM")) {
      Step("select", {"2017", row->Label().str()});
      ++clicked;
      Probe([row, gate, &startClamp](HWND d) {
        SCOPED_TRACE(row->code);
        EXPECT_EQ(R().MOLDBASETYPE, row->code);
        EXPECT_EQ(R().SUPPORT_PLT, row->supportPlate);
        EXPECT_EQ(R().STR_PLT, row->stripperPlate);
        EXPECT_EQ(R().CLEARANCE, row->clearance);
        EXPECT_EQ(R().OPEN_SP, row->openSupportPlate);
        EXPECT_EQ(R().RSP_OPEN, row->runnerPlateOpen);
        EXPECT_EQ(R().CLAMPW_X1, row->clampEdges ? startClamp : CString("0"));
        EXPECT_EQ(R().CLAMPW_Y2, row->clampEdges ? S().StartClampWidthY2 : CString("0"));
        EXPECT_EQ(R().GPINLOCATION, row->coreSidePins ? CString("Core_Side") : S().StartGuidePinLocation);
        EXPECT_EQ(Dialog(d).m_bHasTopPlate, row->topClampPlate);
        EXPECT_EQ(Enabled(d, 2028), row->topClampPlate && !IsPinPointGate(gate));
        if (R().SUPPORT_PLT != "YES") {
          EXPECT_EQ(R().CORE_ADDITION_PLT1, "NO");
        }
      });
    }
  }
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(clicked, 60);
  EXPECT_EQ(ProbesRun(), 61);
}

// AT then AI: the clamp widths of the opening come back, not those before AT. EI then AI:
// the guide-pin side of the opening, and the guide pin length follows. A type without
// support plate switches the added core plate off for good. The cavity screw length is
// recomputed on every click; a click before any item was chosen does nothing, and a click on
// the empty part applies the item chosen last.
TEST_F(TypeList, EdgesOfTheTypeList) {
  LoadMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt"));
  R().GPINLOCATION = "Cavity_Side";
  ASSERT_EQ(WriteMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt")), 0);
  auto clickEmpty = [](HWND d) {
    CListCtrl& list = Dialog(d).m_listType;
    CRect client;
    list.GetClientRect(&client);
    ::SendMessage(list.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 1, client.bottom - 1));
    ::SendMessage(list.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(client.right - 1, client.bottom - 1));
  };
  Probe([&clickEmpty](HWND d) {
    R().MOLDBASETYPE = "before";
    clickEmpty(d);
    EXPECT_EQ(R().MOLDBASETYPE, "before");  // nothing chosen yet
    R().CLAMPW_X1 = "77";
    R().CORE_ADDITION_PLT1 = "YES";
  });
  Step("select", {"2017", "AT型"});
  Probe([](HWND) {
    EXPECT_EQ(R().CLAMPW_X1, "0");
    EXPECT_EQ(R().CLAMPW_Y1, "0");
  });
  Step("select", {"2017", "AI型"});
  Probe([](HWND) { EXPECT_EQ(R().CLAMPW_X1, S().StartClampWidthX1); });
  Step("select", {"2017", "EI型"});
  Probe([](HWND) {
    EXPECT_EQ(R().GPINLOCATION, "Core_Side");
    R().GPINLENGTH = "stale";
  });
  Step("select", {"2017", "AI型"});
  Probe([](HWND) {
    EXPECT_EQ(R().GPINLOCATION, "Cavity_Side");
    EXPECT_NE(R().GPINLENGTH, "stale");  // OPEN_SP changed: the pin length is recomputed
    EXPECT_EQ(R().CORE_ADDITION_PLT1, "YES");
  });
  Step("select", {"2017", "CI型"});
  Step("select", {"2017", "AI型"});
  Probe([&clickEmpty](HWND d) {
    EXPECT_EQ(R().CORE_ADDITION_PLT1, "NO");  // CI switched it off, AI does not switch it on
    R().LENGTH_CVSCREW = "stale";
    R().MOLDBASETYPE = "before";
    clickEmpty(d);
    EXPECT_EQ(R().MOLDBASETYPE, "AI");  // the item chosen last
    EXPECT_NE(R().LENGTH_CVSCREW, "stale");
  });
  Step("select", {"2017", "AH型"});
  Probe([](HWND d) {
    EXPECT_FALSE(Enabled(d, 2028));
    EXPECT_EQ(Text(d, 2019).find("定模重量："), 0u);
    EXPECT_FALSE(Dialog(d).m_bHasTopPlate);
  });
  Step("select", {"2012", "热流道"});
  Step("select", {"2017", "HAH型"});  // key 105 of the hot runner keeps its top clamp plate
  Probe([](HWND d) {
    EXPECT_EQ(R().MOLDBASETYPE, "HAH");
    EXPECT_TRUE(Dialog(d).m_bHasTopPlate);
    EXPECT_TRUE(Enabled(d, 2028));
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 8);
}

// ---- load ----

class Load : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    File("moldbase/UserDFMoldBase/示例/.keep", "");
  }
  // Saves the default mold base, changed, as 示例\<name>.txt.
  void Save(const std::string& name, std::function<void(MoldBaseRecordType&)> change) {
    const MoldBaseRecordType kept = R();
    LoadMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt"));
    change(R());
    ASSERT_EQ(WriteMoldBaseDataFile(SystemPath("moldbase/UserDFMoldBase/示例/" + name + ".txt")), 0);
    R() = kept;
  }
  void LoadSteps(const std::string& name) {
    Step("click", {"2037"});
    Step("select", {"2038", "示例"});
    Step("select", {"2039", name});
    Step("click", {"IDOK"});
  }
};

// A pin-point mold base whose runner plate opens: the combos show it, its buttons and lists
// are those of its gate, the catalogue data of its components is loaded; the values of the
// opening stay (the build compares with them), and the positions are taken as saved.
TEST_F(Load, ALoadedMoldBaseSetsTheDialogAsTheOpeningWould) {
  Save("PP_OPEN", [](MoldBaseRecordType& r) {
    r.MBTYPE = "细水口";
    r.RSP_OPEN = "YES";
    r.MOLDBASETYPE = "EAI";
    r.MBWIDTH = r.MBW = "300";
    r.MBLENGTH = r.MBL = "350";
    r.GPX1 = "111";
    r.DIA_CENTERSLEEVE1 = "60";
    r.DIA_CENTERSLEEVE2 = "48";
  });
  Save("PP_SIMPLE", [](MoldBaseRecordType& r) {
    r.MBTYPE = "简化型细水口";
    r.RSP_OPEN = "YES";
    r.MOLDBASETYPE = "GAI";
  });
  Save("AH", [](MoldBaseRecordType& r) { r.MOLDBASETYPE = "AH"; });
  LoadSteps("PP_OPEN");
  Probe([this](HWND d) {
    EXPECT_EQ(Text(d, 2012), "细水口");
    EXPECT_EQ(Text(d, 2015), "300");
    EXPECT_EQ(Text(d, 2016), "350");
    EXPECT_EQ(ComboItems(d, 2014), std::vector<std::string>{"LKM"});
    EXPECT_EQ(ComboItems(d, 2016).front(), "300");  // the lengths of 300
    EXPECT_EQ(TypeLabels(d).size(), 24u);
    EXPECT_TRUE(Enabled(d, 2032));
    EXPECT_FALSE(Enabled(d, 2033));
    EXPECT_FALSE(Enabled(d, 2028));
    EXPECT_TRUE(Enabled(d, 2025));
    EXPECT_EQ(R().GPX1, "111");
    EXPECT_EQ(S().StartGateType, "大水口");
    EXPECT_EQ(S().StandardWidth, "300");
    EXPECT_EQ(S().StandardLength, "350");
    // The core-side sleeve of 60 reads the file of 54, as one of 54 would; 48 its own.
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE1DATA_3, ReadCatalogue("HASCO/定位套/54CenterSleeveData.txt", 3));
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE1DATA_2, "48");
    EXPECT_EQ(ComponentCatalogueData.CENTERSLEEVE2DATA_3, ReadCatalogue("HASCO/定位套/48CenterSleeveData.txt", 3));
    EXPECT_TRUE(MessageAreaTexts().empty());
  });
  LoadSteps("PP_SIMPLE");
  Probe([](HWND d) {
    EXPECT_TRUE(Enabled(d, 2033));
    EXPECT_FALSE(Enabled(d, 2025));
    EXPECT_EQ(TypeLabels(d).size(), 8u);
  });
  LoadSteps("AH");
  Probe([](HWND d) {
    EXPECT_FALSE(Dialog(d).m_bHasTopPlate);
    EXPECT_FALSE(Enabled(d, 2028));
    EXPECT_FALSE(Enabled(d, 2032));
    EXPECT_EQ(TypeLabels(d).size(), 16u);
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 3);
}

// A file whose gate type is none of the four is refused and nothing changes; a cancelled
// choice changes nothing; a screw diameter the table lacks keeps that screw's values and
// the load goes on.
TEST_F(Load, RefusalsAndCancelLeaveTheDialogAsItWas) {
  Save("BADGATE", [](MoldBaseRecordType& r) {
    r.MBTYPE = "水口";
    r.MBWIDTH = "400";
    r.DIA_GPIN = "16";
  });
  Save("SCREW7", [](MoldBaseRecordType& r) {
    r.DIA_CVSCREW = "7";
    r.MBWIDTH = "270";
  });
  MoldBaseRecordType before;
  ComponentCatalogueDataType catalogue;
  Probe([&](HWND) {
    before = R();
    catalogue = ComponentCatalogueData;
    ComponentCatalogueData.CVSCREWDATA_5 = "kept";
  });
  LoadSteps("BADGATE");
  Probe([&](HWND d) {
    EXPECT_EQ(MessageAreaTexts(), std::vector<std::string>{"模架数据文件中的浇口类型无效"});
    for (int line = 1; line <= kMoldBaseFieldCount; ++line)
      EXPECT_EQ(R().Field(line), before.Field(line)) << MoldBaseField(line).name;
    EXPECT_EQ(ComponentCatalogueData.GPDATA_2, catalogue.GPDATA_2);
    EXPECT_EQ(ComponentCatalogueData.CVSCREWDATA_5, "kept");
    EXPECT_EQ(Text(d, 2015), "250");
  });
  Step("click", {"2037"});
  Step("click", {"IDCANCEL"});
  Probe([&](HWND) {
    EXPECT_EQ(R().MBWIDTH, "250");
    EXPECT_EQ(MessageAreaTexts().size(), 1u);
  });
  LoadSteps("SCREW7");
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2015), "270");
    EXPECT_EQ(ComponentCatalogueData.CVSCREWDATA_5, "kept");
    EXPECT_FALSE(ComponentCatalogueData.CRSCREWDATA_5.IsEmpty());
    EXPECT_FALSE(ComponentCatalogueData.CENTERSLEEVE2DATA_2.IsEmpty());  // loaded after the screws
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(MessageAreaTexts().back(), std::string(kNoScrewRowMessage) + "7");
  EXPECT_EQ(ProbesRun(), 4);
}

}  // namespace
}  // namespace definition_type_load_test

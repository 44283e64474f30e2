// The plate dialogs of the mold base, each run alone as its opener runs it: the plate model
// they find and write the material into, what their OK recomputes, the clearance type, the
// gate types some of them refuse, and the note a material gets that no model takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "accessories_fixture.h"
#include "moldbase/accessories/a_plate_dialog.h"
#include "moldbase/accessories/b_plate_dialog.h"
#include "moldbase/accessories/bottom_plate_dialog.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/accessories/rs_plate_dialog.h"
#include "moldbase/accessories/stripper_plate_dialog.h"
#include "moldbase/accessories/support_plate_dialog.h"
#include "moldbase/accessories/top_plate_dialog.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace plate_dialogs_test {

namespace {

using moldbase_testing::AccessoriesTest;
using moldbase_testing::PlatePart;

MoldBaseRecordType& R() { return MoldBaseRecord; }
MoldBaseDialogStateType& S() { return MoldBaseDialogState; }

class PlateDialogs : public AccessoriesTest {
 protected:
  void SetUp() override {
    AccessoriesTest::SetUp();
    LoadDefaultMoldBase();
  }
};

// Where a plate dialog finds its model, for a new and an existing project, with the project's
// model and the template there or not, for the top clamp plate (which looks for the template
// once more) and the bottom clamp plate (which does not); and where OK's new material goes.
TEST_F(PlateDialogs, ThePlateModelIsFoundAndTakesTheMaterialAsThePatternSays) {
  struct Case {
    const char* what;
    bool newProject, projectModel, templateThere, top;
    bool opens;
    const char* shown;    // the material the dialog opens with
    const char* writtenTo;  // the model in session that takes the new material ("" none)
  };
  const Case cases[] = {
      {"new project, template", true, false, true, true, true, "S50C", "top_plate"},
      {"new project, template, bottom", true, false, true, false, true, "S50C", "bottom_plate"},
      {"new project, no template", true, false, false, true, false, "", ""},
      {"existing, project model", false, true, true, true, true, "718", "p1_top_plate"},
      {"existing, project model, bottom", false, true, false, false, true, "718", "p1_bottom_plate"},
      {"existing, template only, second lookup", false, false, true, true, true, "S50C", ""},
      {"existing, template only, no second lookup", false, false, true, false, false, "", ""},
      {"existing, neither", false, false, false, true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().set_working_dir(work().path());
    ProjectSettings.IsNewProject = c.newProject;
    ProjectSettings.PartPrefix = c.newProject ? "T1" : "P1";
    const char* name = c.top ? "top_plate" : "bottom_plate";
    const PlateKind kind = c.top ? PlateKind::TopClampPlate : PlateKind::BottomClampPlate;
    std::filesystem::remove(root().Path(std::string("mold_model/common/") + name + ".prt"));
    if (c.templateThere) File(std::string("mold_model/common/") + name + ".prt", PlatePart(name, "S50C"));
    std::filesystem::remove(work().Path(std::string("p1_") + name + ".prt"));
    if (c.projectModel) WriteProjectPlate(kind, "718");
    const size_t messages = MessageAreaTexts().size();
    bool opened = false;
    Probe([&](HWND d) {
      opened = true;
      EXPECT_EQ(Text(d, kPlateMaterialEdit), c.shown);
    });
    Step("set", {std::to_string(kPlateMaterialEdit), "NAK80"});
    Step("click", {"IDOK"});
    if (c.top) {
      Run<CDlgTopPlate>();
    } else {
      Run<CDlgBottomPlate>();
    }
    host::TheScript().Clear();
    EXPECT_EQ(opened, c.opens);
    if (!c.opens) {
      EXPECT_EQ(MessageAreaTexts().back(), "没找到相关的3D文件");
      continue;
    }
    if (*c.writtenTo) {
      EXPECT_EQ(MaterialInSession(c.writtenTo), "NAK80");
      EXPECT_EQ(MessageAreaTexts().size(), messages);
    } else {
      // The template stands in for the missing model: it keeps its material, and the
      // message area says that the project's model took none.
      EXPECT_EQ(MaterialInSession(name), "S50C");
      EXPECT_TRUE(MessageAreaHas(std::string(kMaterialNotWrittenMessage) + "P1_" + name + ".prt"))
          << MessageAreaTexts().back();
    }
  }
}

// Names from the model-name file, the prefix or the customer that are no single name are
// never retrieved.
TEST_F(PlateDialogs, NamesThatAreNoModelNameAreNotRetrieved) {
  ProjectSettings.Customer = "..";
  EXPECT_EQ(PlateTemplatePath({"a_plate.prt", PlateKind::APlate, false}), "");
  EXPECT_EQ(RetrievePlateModel({"a_plate.prt", PlateKind::APlate, true}), nullptr);
  ProjectSettings.Customer = "common";
  UseExistingProject();
  ModelNameTable.Set(PlateKind::APlate, "..\\a_plate");
  EXPECT_EQ(PlateModelRetrievalName({"a_plate.prt", PlateKind::APlate, false}), "");
  EXPECT_EQ(PlateModelSessionName({"a_plate.prt", PlateKind::APlate, false}), "");
  EXPECT_FALSE(WritePlateMaterial({"a_plate.prt", PlateKind::APlate, false}, "P20"));
}

// What the A plate's OK recomputes: the lengths follow a new thickness or a change of the
// plate added under it, never a new material or eyebolt value alone; the eyebolt box opens off
// and writes "NO" unless ticked.
TEST_F(PlateDialogs, TheAPlateRecomputesAfterItsThicknessOrItsAddedPlate) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> steps;
    bool recomputed;
  };
  const Case cases[] = {
      {"nothing", {}, false},
      {"material", {{"set", std::to_string(kPlateMaterialEdit), "S136"}}, false},
      {"eyebolt", {{"set", std::to_string(kEyeboltDiameterCombo), "20"}}, false},
      {"thickness", {{"set", std::to_string(kPlateThicknessEdit), "65"}}, true},
      {"added plate",
       {{"check", std::to_string(kAddPlateCheck), "on"}, {"set", std::to_string(kAddPlateThicknessEdit), "20"}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadDefaultMoldBase();
    R().LENGTH_SPIN = R().LENGTH_SHDBOLTA = R().LENGTH_CVSCREW = "marker";
    S().EyeboltCentredA = "YES";
    for (const auto& step : c.steps) Step(step[0], {step.begin() + 1, step.end()});
    Step("click", {"IDOK"});
    ASSERT_EQ(Run<CDlgAPlate>(), IDOK);
    EXPECT_EQ(R().LENGTH_SPIN != "marker", c.recomputed);
    EXPECT_EQ(R().LENGTH_SHDBOLTA != "marker", c.recomputed);
    EXPECT_EQ(R().LENGTH_CVSCREW != "marker", c.recomputed);
    EXPECT_EQ(S().EyeboltCentredA, "NO");
  }
  EXPECT_EQ(R().CAV_ADDITION_PLT1, "YES");
  EXPECT_EQ(R().CAV_ADDPLT1_THICK, "20");
  // LENGTH_SHDBOLTA = THICKNESS_A + the added plate - SPHOLEDP + STROKE_A.
  EXPECT_EQ(R().LENGTH_SHDBOLTA, FormatWhole(RecordNumber(R().THICKNESS_A) + 20 - RecordNumber(R().SPHOLEDP) +
                                             RecordNumber(R().STROKE_A)));
}

// The added plate's thickness is writable only while its box is ticked.
TEST_F(PlateDialogs, TheAddedPlateThicknessFollowsItsBox) {
  R().CAV_ADDITION_PLT1 = "NO";
  auto readOnly = [](HWND d) {
    return (::GetWindowLongPtr(Control(d, kAddPlateThicknessEdit), GWL_STYLE) & ES_READONLY) != 0;
  };
  Probe([&](HWND d) { EXPECT_TRUE(readOnly(d)); });
  Step("check", {std::to_string(kAddPlateCheck), "on"});
  Probe([&](HWND d) { EXPECT_FALSE(readOnly(d)); });
  Step("set", {std::to_string(kAddPlateThicknessEdit), "15"});
  Step("check", {std::to_string(kAddPlateCheck), "off"});
  Probe([&](HWND d) { EXPECT_TRUE(readOnly(d)); });
  Step("click", {"IDOK"});
  ASSERT_EQ(Run<CDlgAPlate>(), IDOK);
  EXPECT_EQ(R().CAV_ADDITION_PLT1, "NO");
  EXPECT_NE(R().CAV_ADDPLT1_THICK, "15");  // kept while the plate is off
}

// The B plate: the plate under it only while the mold base has a support plate; a new
// thickness recomputes the guide pin.
TEST_F(PlateDialogs, TheBPlateTakesAnAddedPlateOnlyWithASupportPlate) {
  for (const char* support : {"NO", "YES"}) {
    SCOPED_TRACE(support);
    LoadDefaultMoldBase();
    R().SUPPORT_PLT = support;
    R().CORE_ADDITION_PLT1 = "YES";
    R().GPINLENGTH = "marker";
    const bool allowed = std::string(support) == "YES";
    Probe([&](HWND d) { EXPECT_EQ(Checked(d, kAddPlateCheck), allowed); });
    Step("check", {std::to_string(kAddPlateCheck), "off"});
    Step("check", {std::to_string(kAddPlateCheck), "on"});
    Probe([&](HWND d) { EXPECT_EQ(Checked(d, kAddPlateCheck), allowed); });
    Step("set", {std::to_string(kPlateThicknessEdit), "70"});
    Step("click", {"IDOK"});
    ASSERT_EQ(Run<CDlgBPlate>(), IDOK);
    EXPECT_EQ(R().CORE_ADDITION_PLT1, allowed ? "YES" : "NO");
    EXPECT_EQ(R().THICKNESS_B, "70");
    EXPECT_NE(R().GPINLENGTH, "marker");
  }
}

// CLEARANCE_TYPE by the text chosen, in the B plate's and the stripper plate's lists (the
// split entry first in both); Cancel puts the value of the opening back.
TEST_F(PlateDialogs, TheClearanceTypeIsTheValueOfTheTextChosen) {
  EXPECT_EQ(ClearanceTypeOfText("间隙平分"), "0");
  EXPECT_EQ(ClearanceTypeOfText("间隙在B板"), "1");
  EXPECT_EQ(ClearanceTypeOfText("间隙在推板"), "1");
  EXPECT_EQ(ClearanceTypeText("1", kClearanceAtBPlate), "间隙在B板");
  for (const char* other : {"0", "", "2", "x"}) EXPECT_EQ(ClearanceTypeText(other, kClearanceAtBPlate), "间隙平分");

  struct Case {
    bool stripper;
    const char* start;
    const char* chosen;
    const char* stored;
  };
  const Case cases[] = {{false, "0", "间隙在B板", "1"}, {false, "1", "间隙平分", "0"},
                        {true, "1", "间隙平分", "0"},   {true, "", "间隙在推板", "1"}};
  for (const Case& c : cases) {
    for (const char* close : {"IDOK", "IDCANCEL"}) {
      SCOPED_TRACE(std::string(c.chosen) + " " + close);
      LoadDefaultMoldBase();
      R().STR_PLT = c.stripper ? "YES" : "NO";
      R().CLEARANCE_TYPE = c.start;
      R().CLEARANCE = "0";
      Probe([&](HWND d) {
        auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(Control(d, kClearanceTypeCombo)));
        CString first;
        combo->GetLBText(0, first);
        EXPECT_EQ(first, "间隙平分");
        EXPECT_EQ(Text(d, kClearanceCombo), "0");  // the record's text, not "0.5"
      });
      Step("select", {std::to_string(kClearanceTypeCombo), c.chosen});
      Probe([&](HWND) { EXPECT_EQ(R().CLEARANCE_TYPE, c.stored); });  // at once
      Step("click", {close});
      if (c.stripper) {
        Run<CDlgStripperPlt>();
      } else {
        Run<CDlgBPlate>();
      }
      EXPECT_EQ(R().CLEARANCE_TYPE, std::string(close) == "IDOK" ? c.stored : c.start);
      EXPECT_EQ(R().CLEARANCE, "0");
    }
  }
}

// The B plate's clearance is the stripper plate's while a stripper plate lies between the
// plates: hidden, and OK leaves it.
TEST_F(PlateDialogs, TheBPlateHidesTheClearanceTheStripperPlateCarries) {
  R().STR_PLT = "YES";
  R().MBTYPE = "细水口";
  R().CLEARANCE = "1";
  Probe([&](HWND d) {
    for (int id : {kClearanceLabel, kClearanceCombo, kClearanceTypeCombo}) EXPECT_FALSE(Visible(d, id)) << id;
  });
  Step("click", {"IDOK"});
  ASSERT_EQ(Run<CDlgBPlate>(), IDOK);
  EXPECT_EQ(R().CLEARANCE, "1");
}

// The runner stripper and stripper plates refuse the gate types without that plate, with
// their message box, before they show; the support plate opens for every gate type.
TEST_F(PlateDialogs, GateTypesWithoutThePlateAreRefused) {
  struct Case {
    const char* gate;
    const char* runnerOpen;
    const char* stripper;
    bool runnerPlate, stripperPlate;
  };
  const Case cases[] = {{"大水口", "NO", "YES", false, true},       {"细水口", "NO", "YES", true, true},
                        {"细水口", "YES", "NO", false, false},      {"简化型细水口", "NO", "YES", true, false},
                        {"热流道", "NO", "NO", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gate) + " RSP_OPEN " + c.runnerOpen + " STR_PLT " + c.stripper);
    R().MBTYPE = c.gate;
    R().RSP_OPEN = c.runnerOpen;
    R().STR_PLT = c.stripper;
    const size_t boxes = MessageBoxes().size();
    Run<CDlgRSPlate>();
    Run<CDlgStripperPlt>();
    Run<CDlgSupportPlate>();
    std::vector<std::string> expected;
    if (!c.runnerPlate) expected.push_back(kNoRunnerStripperPlateMessage);
    if (!c.stripperPlate) expected.push_back(kNoStripperPlateMessage);
    const std::vector<std::string> all = MessageBoxes();
    std::vector<std::string> shown(all.begin() + static_cast<long>(boxes), all.end());
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(Contains(shown[i], expected[i])) << shown[i];
    std::vector<std::string> opened = OpenedDialogs();
    EXPECT_EQ(opened.back(), "2096");  // the support plate
  }
}

// A changed material whose model is not in session (an existing project whose dialog showed
// the template) is noted, and OK still writes and recomputes everything: no second OK sees a
// thickness that the first one wrote.
TEST_F(PlateDialogs, AMaterialNoModelTakesLeavesANoteAndOkFinishes) {
  UseExistingProject();
  R().MBTYPE = "细水口";
  R().RSP_OPEN = "NO";
  R().STR_PLT = "YES";
  struct Case {
    const char* what;
    std::function<INT_PTR()> run;
    const char* model;
    CString MoldBaseRecordType::*thickness;
    CString MoldBaseRecordType::*recomputed;
  };
  const Case cases[] = {
      {"runner stripper plate", [this] { return Run<CDlgRSPlate>(); }, "P1_runner_str_plate.prt",
       &MoldBaseRecordType::THICKNESS_RSP, &MoldBaseRecordType::LENGTH_SPIN},
      {"stripper plate", [this] { return Run<CDlgStripperPlt>(); }, "P1_stripper_plate.prt",
       &MoldBaseRecordType::THICKNESS_STR, &MoldBaseRecordType::GPINLENGTH},
      {"support plate", [this] { return Run<CDlgSupportPlate>(); }, "P1_support_plate.prt",
       &MoldBaseRecordType::THICKNESS_SP, &MoldBaseRecordType::GPINLENGTH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    R().*c.recomputed = "marker";
    Step("set", {std::to_string(kPlateMaterialEdit), "NAK80"});
    Step("set", {std::to_string(kPlateThicknessEdit), "33"});
    Step("click", {"IDOK"});
    EXPECT_EQ(c.run(), IDOK);
    EXPECT_EQ(R().*c.thickness, "33");
    EXPECT_NE(R().*c.recomputed, "marker");
    EXPECT_TRUE(MessageAreaHas(std::string(kMaterialNotWrittenMessage) + c.model)) << c.model;
  }
}

// The clamp plates share the edge widths; the copy box gives T to the other plate; a new
// thickness alone recomputes, a material alone does not.
TEST_F(PlateDialogs, TheClampPlatesShareTheirEdgesAndCopyT) {
  R().CLAMPT_CV = "25";
  R().CLAMPT_CR = "25";
  Probe([](HWND d) { EXPECT_FALSE(Checked(d, kClampCopyCheck)); });
  Step("set", {std::to_string(kClampThicknessEdit), "30"});
  Step("set", {std::to_string(kClampWidthEdit), "28"});
  Step("check", {std::to_string(kClampCopyCheck), "on"});
  Step("set", {std::to_string(kPlateMaterialEdit), "S55C"});
  Step("click", {"IDOK"});
  R().LENGTH_CENTERSLEEVE1 = "marker";
  ASSERT_EQ(Run<CDlgBottomPlate>(), IDOK);
  EXPECT_EQ(R().CLAMPT_CR, "30");
  EXPECT_EQ(R().CLAMPT_CV, "30");
  EXPECT_EQ(R().CLAMPW_X1, "28");
  EXPECT_EQ(R().LENGTH_CENTERSLEEVE1, "marker");  // the material alone
  EXPECT_EQ(MaterialInSession("bottom_plate"), "S55C");
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kClampThicknessEdit), "30");
    EXPECT_EQ(Text(d, kClampWidthEdit), "28");
  });
  Step("set", {std::to_string(kPlateThicknessEdit), "35"});
  Step("click", {"IDOK"});
  R().LENGTH_CENTERSLEEVE2 = R().LENGTH_SHDBOLTB = "marker";
  ASSERT_EQ(Run<CDlgTopPlate>(), IDOK);
  EXPECT_EQ(R().THICKNESS_TP, "35");
  EXPECT_NE(R().LENGTH_CENTERSLEEVE2, "marker");
  EXPECT_EQ(R().LENGTH_SHDBOLTB,
            FormatWhole(35.0 - RecordNumber(ComponentCatalogueData.SHDBOLTDATA_11) - 1.0));
}

// The bottom clamp plate's check of the ejector guide pin after a new thickness: what the pin
// reaches beyond the space block and the plate (with EGP_S2 for HASCO) plus 5 at most 8 draws
// the warning, and the dialog closes all the same. Without a length series the length stays
// as the test sets it.
TEST_F(PlateDialogs, TheBottomPlateChecksTheEjectorGuidePin) {
  struct Case {
    const char* supplier;
    const char* length;
    bool warned;
  };
  const Case cases[] = {{"LKM", "113", true}, {"LKM", "113.5", false}, {"HASCO", "83", true}, {"HASCO", "83.5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.supplier) + " " + c.length);
    LoadDefaultMoldBase();
    R().EGPSUPPLIER = c.supplier;
    R().DIA_EGP = "99";  // no catalogue: the length stays, EGP_S2 is the plate's thickness
    R().EGPLENGTH = c.length;
    R().THICKNESS_SB = "80";
    const size_t boxes = MessageBoxes().size();
    Step("set", {std::to_string(kPlateThicknessEdit), "30"});
    Step("click", {"IDOK"});
    ASSERT_EQ(Run<CDlgBottomPlate>(), IDOK);
    EXPECT_EQ(R().EGP_S2, "30");
    EXPECT_EQ(MessageBoxes().size() - boxes, c.warned ? 1u : 0u);
  }
}

// The support pin's length rule, as the A, top clamp and runner stripper plates apply it.
TEST_F(PlateDialogs, TheSupportPinLengthRule) {
  R().RSP_OPEN = "NO";
  R().THICKNESS_RSP = "30";
  R().THICKNESS_TP = "25";
  R().THICKNESS_A = "60";
  R().STROKE_A = "100";
  R().STROKE_RSP = "10";
  R().SPINBUSH_OFFSET = "20";
  R().SP_L = "15";
  R().CAV_ADDITION_PLT1 = R().CAV_ADDITION_PLT2 = "NO";
  R().MBTYPE = "细水口";
  ComputeSupportPinLength();
  EXPECT_EQ(R().LENGTH_SPIN, "203");
  R().MBTYPE = "热流道";
  ComputeSupportPinLength();
  EXPECT_EQ(R().LENGTH_SPIN, "240");
  R().CAV_ADDITION_PLT2 = "YES";
  R().CAV_ADDPLT2_THICK = "12";
  R().RSP_OPEN = "YES";
  ComputeSupportPinLength();
  EXPECT_EQ(R().LENGTH_SPIN, "222");  // 240 - 30 + 12
}

}  // namespace

}  // namespace plate_dialogs_test

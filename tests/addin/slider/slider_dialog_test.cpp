// The slider dialog driven by the scripted designer in the template mold's top assembly: its
// opening and the mode it decides, the number check while typing, the choices of the
// combos (preview, buttons, the first pin's row), the check boxes, the design of a slider
// read back for a redefinition or taken from another slider, and the accessory buttons
// running their modal dialogs from the modeless one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "addin/slider/slider_fixture.h"
#include "common/grid_list.h"
#include "ejection/lifter_common.h"
#include "toolkit/handles.h"
#include "slider/slider_build.h"

namespace slider_dialog_test {

namespace {

using slider_testing::kCancel;
using slider_testing::kOk;
using slider_testing::SliderTest;

class SliderDialog : public SliderTest {
 protected:
  std::string Row(int row) {
    return static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog_->GetSafeHwnd(), kSliderParamList)))
        ->GetItemText(row, 1)
        .str();
  }
  bool Enabled(int id) { return ::IsWindowEnabled(Control(dialog_->GetSafeHwnd(), id)) != FALSE; }
  // A slider built from the defaults in the working folder, number 01 (then closed); placed
  // in the top assembly's slider host when asked.
  void BuildFirst(bool place = false) {
    if (place) Check(kSliderAssembleCheck);
    Click(kOk);
    if (place) Pick({"csys", "SLIDER_CSYS"});
    ASSERT_TRUE(Open());
    ASSERT_NE(Asm("SLD_SLIDER_01"), nullptr);
  }
};

TEST_F(SliderDialog, ANewSliderOpensOnTheDefaultsWithTheFirstFreeNumber) {
  OpenTop();
  ASSERT_TRUE(Open());
  EXPECT_EQ(SliderDesign.IsNewSlider, 1);
  EXPECT_EQ(dialog_->m_strSliderNumber, "01");
  EXPECT_TRUE(HasMessage(kSliderNumberedMessage));
  EXPECT_EQ(dialog_->m_fields.SL_L, "80");
  EXPECT_EQ(dialog_->m_fields.AGPIN_TYPE, "带托(Z)");  // whatever the defaults file says
  EXPECT_EQ(SliderAccessoryRecord.GRRBIKONGQ, "尖角");
  EXPECT_EQ(SliderDesign.AngularPinDiameter, "16");
  EXPECT_EQ(dialog_->m_strSavedFirstPinLoc, "25");
  EXPECT_EQ(dialog_->m_strPinCountAtOpen, "2");
  EXPECT_EQ(dialog_->m_strHolderAtOpen, "YES");
  EXPECT_EQ(dialog_->m_nPreviewBitmap, 2238u);
  EXPECT_EQ(SliderDesign.GuideRailSide, 1);
  EXPECT_EQ(SliderDesign.SliderModelNames.RightRail, "guiderail_r");
  EXPECT_EQ(SliderDesign.SliderModelNames.Body, "slider");
  EXPECT_EQ(Row(0), "80");
  EXPECT_EQ(Row(13), "5");
  for (int id : {kLeftRailButton, kRightRailButton, kLockBlockButton, kHolderButton}) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(kSliderCutCheck));
  EXPECT_EQ(Text(dialog_->GetSafeHwnd(), kPinTypeCombo), "带托(Z)");
}

// The mode of each current model: only an assembly of the role Slider_TypeA whose SL_INDEX
// is not "0" is redefined; its body and pin must be in session under the project's prefix.
TEST_F(SliderDialog, TheOpeningDecidesTheModeByTheCurrentModel) {
  WriteModel("part.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "part"})");
  WriteModel("other.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "other",
    "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "CORE"},
                   {"name": "SL_INDEX", "type": "string", "value": "05"}]})");
  WriteModel("zero.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "zero",
    "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "Slider_TypeA"},
                   {"name": "SL_INDEX", "type": "string", "value": "0"}]})");
  WriteModel("lone.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "lone",
    "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "Slider_TypeA"},
                   {"name": "SL_INDEX", "type": "string", "value": "07"}]})");
  const struct {
    const char* file;
    host::ModelType type;
    int is_new;
    bool stays;
  } kCases[] = {{"part.prt", host::ModelType::Part, 1, true},
                {"other.asm", host::ModelType::Assembly, 1, true},
                {"zero.asm", host::ModelType::Assembly, 1, true},
                {"lone.asm", host::ModelType::Assembly, 0, false}};  // no SLD_slider_07.prt in session
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    ASSERT_NE(session().OpenModel(work().path() + "/" + c.file, c.type), nullptr);
    session().messages().Clear();
    Open();
    EXPECT_EQ(SliderDesign.IsNewSlider, c.is_new);
    EXPECT_EQ(dialog_->GetSafeHwnd() != nullptr, c.stays);
    if (!c.stays) {
      EXPECT_TRUE(HasMessage(kNoSliderModelMessage));
    }
    CloseWindows();
  }
  EXPECT_EQ(SliderDesign.RedefinedSliderIndex, "07");
  // Without a part prefix and without an assembly that has one, the window closes.
  ProjectSettings.PartPrefix.Empty();
  ASSERT_NE(session().OpenModel(work().path() + "/part.prt", host::ModelType::Part), nullptr);
  EXPECT_FALSE(Open() && dialog_->GetSafeHwnd());
  EXPECT_TRUE(HasMessage(kNoPrefixMessage));
}

TEST_F(SliderDialog, TheTypedNumberIsCheckedAsTyped) {
  OpenTop();
  WriteModel("sld_slider_03.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "SLD_slider_03"})");
  Set(kSliderNumberEdit, "03");  // typed key by key: "0" is free, "03" taken and back to "0"
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSliderNumberEdit), "0"); });
  Set(kSliderNumberEdit, "0a");  // no number: back as well
  Set(kSliderNumberEdit, "3");   // as typed: SLD_slider_3 is free
  Set(kSliderNumberEdit, "");    // free as well; the OK refuses it
  Click(kOk);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kSliderNumberTakenMessage, kSliderNumberDigitsMessage,
                                               kEnterSliderNumberMessage}));
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(HasMessage(kSliderNumberFreeMessage));
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(Asm("SLIDER_TYP_A"), nullptr);  // nothing was built
}

TEST_F(SliderDialog, TheCombosChooseThePreviewTheButtonsAndTheFirstPinsRow) {
  OpenTop();
  Cell(9, "22");                  // the first pin's location typed into the list
  Select(kPinCountCombo, "1");    // row 9 shows 0
  Probe([this](HWND) { EXPECT_EQ(Row(9), "0"); });
  Select(kPinCountCombo, "2");    // and the location the fields were loaded with again
  Probe([this](HWND) { EXPECT_EQ(Row(9), "25"); });
  Select(kHolderCombo, "NO");
  Probe([this](HWND) {
    EXPECT_EQ(dialog_->m_nPreviewBitmap, 2240u);
    EXPECT_FALSE(Enabled(kHolderButton));
  });
  Select(kLockBlockCombo, "NO");
  Probe([this](HWND) {
    EXPECT_EQ(dialog_->m_nPreviewBitmap, 2239u);
    EXPECT_FALSE(Enabled(kLockBlockButton));
  });
  Select(kLeftRailCombo, "NO");
  Select(kRightRailCombo, "NO");
  Select(kPinDiameterCombo, "25");
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 4);
  EXPECT_FALSE(Enabled(kLeftRailButton));
  EXPECT_FALSE(Enabled(kRightRailButton));
  EXPECT_EQ(dialog_->m_fields.QTY_AGP, "2");
  EXPECT_EQ(SliderDesign.AngularPinDiameter, "25");
  EXPECT_EQ(dialog_->m_fields.AGP1_LOC, "25");  // the field itself takes the cell at OK or save
}

// A diameter typed into the combo (no choice from its list) reaches the holder dialog's
// diameter at the next exchange: the holder dialog lists that diameter's holders.
TEST_F(SliderDialog, ATypedDiameterIsTheHoldersDiameter) {
  OpenTop();
  Set(kPinDiameterCombo, "30");
  Click(kHolderButton);
  Probe([](HWND holder) {
    EXPECT_EQ(TreeItems(holder, 2766), (std::vector<std::string>{"Type_A", "Type_B", "Type_C", "Type_D"}));
    EXPECT_EQ(Text(holder, 2774), "8");  // the screw of the defaults' holder, as it stood
  });
  Click(kCancel);
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(SliderDesign.AngularPinDiameter, "30");
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);  // the modeless dialog stays after its modal one
  const auto events = DialogEvents();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) { return Contains(e, "2265"); }));
}

TEST_F(SliderDialog, TheCheckBoxesAskForTheTopAssembly) {
  WriteModel("part.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "part"})");
  ASSERT_NE(session().OpenModel(work().path() + "/part.prt", host::ModelType::Part), nullptr);
  Check(kSliderAssembleCheck);  // a part: refused ("切口" stays disabled)
  ASSERT_TRUE(Open());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kAssembleInTopMessage}));
  EXPECT_FALSE(Checked(dialog_->GetSafeHwnd(), kSliderAssembleCheck));
  EXPECT_FALSE(Checked(dialog_->GetSafeHwnd(), kSliderCutCheck));
  CloseWindows();
  OpenTop();
  Check(kSliderAssembleCheck);
  Probe([](HWND d) { EXPECT_TRUE(::IsWindowEnabled(Control(d, kSliderCutCheck))); });
  Check(kSliderCutCheck);
  Check(kSliderAssembleCheck, false);  // clears "切口" as well
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Checked(dialog_->GetSafeHwnd(), kSliderCutCheck));
  EXPECT_FALSE(Enabled(kSliderCutCheck));
}

// A built slider reopened: its values come back from its models (the list, the switches,
// the accessory values, the pin type), its number cannot be typed over.
TEST_F(SliderDialog, ARedefinitionReadsTheSliderBack) {
  OpenTop();
  Cell(0, "95");                       // L
  Cell(2, "0.004");                    // H1 reads back "0"
  Set(kSliderStrokeEdit, "18");
  Select(kPinTypeCombo, "带托(H)");
  Select(kRightRailCombo, "NO");
  BuildFirst();
  ASSERT_NE(session().OpenModel(work().path() + "/sld_slider_01.asm", host::ModelType::Assembly), nullptr);
  SliderAccessoryRecord = SliderAccessoryValues();
  dialog_->m_fields = SliderDialogValues();
  ASSERT_TRUE(Open());
  EXPECT_EQ(SliderDesign.IsNewSlider, 0);
  EXPECT_EQ(SliderDesign.RedefinedSliderIndex, "01");
  EXPECT_EQ(dialog_->m_strSliderNumber, "01");
  EXPECT_EQ(Text(dialog_->GetSafeHwnd(), kSliderNumberEdit), "01");
  const SliderDialogValues& f = dialog_->m_fields;
  EXPECT_EQ(f.SL_L, "95");
  EXPECT_EQ(f.SL_H1, "0");
  EXPECT_EQ(f.STROKE, "18");
  EXPECT_EQ(f.AGP1_LOC, "25.00");
  EXPECT_EQ(dialog_->m_strSavedFirstPinLoc, "25.00");
  EXPECT_EQ(f.GR_H, "5");
  EXPECT_EQ(f.GUIDERAIL_R, "NO");
  EXPECT_EQ(f.QTY_AGP, "2");
  EXPECT_EQ(f.DIA_AGP, "16");
  EXPECT_EQ(f.AGPIN_TYPE, "带托(H)");
  EXPECT_EQ(SliderDesign.AngularPinDiameter, "16");
  EXPECT_EQ(SliderAccessoryRecord.GRRBIKONGQ, "尖角");
  EXPECT_EQ(SliderAccessoryRecord.GRR_L2, "20.00");  // from the real DOWELPINL_GRR, read last
  EXPECT_EQ(SliderAccessoryRecord.GRR_K, "6");       // the body's d7
  EXPECT_EQ(toolkit::ModelOf(dialog_->RedefinedAssembly()), session().CurrentModel());
  EXPECT_NE(::GetWindowLongPtr(Control(dialog_->GetSafeHwnd(), kSliderNumberEdit), GWL_STYLE) & ES_READONLY, 0);
}

// Another slider's design taken over: read whole or not at all. A slider whose parts carry
// another project's prefix is refused with its message, and nothing of it is taken.
TEST_F(SliderDialog, TheDesignOfAnotherSliderIsTakenWholeOrNotAtAll) {
  OpenTop();
  Cell(0, "120");
  Select(kLockBlockCombo, "NO");
  BuildFirst(true);
  const auto pick = [this] { Pick({"assembly", "SLD_SLIDER_01"}); };
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strSliderNumber, "02");
  Click(kFromModelButton);
  pick();
  Work();
  EXPECT_EQ(dialog_->m_fields.SL_L, "120");
  EXPECT_EQ(dialog_->m_fields.LOCKING_BLOCK, "NO");
  EXPECT_EQ(dialog_->m_nPreviewBitmap, 2242u);
  EXPECT_EQ(dialog_->m_strSliderNumber, "02");  // the dialog keeps its own number
  EXPECT_EQ(Text(dialog_->GetSafeHwnd(), kLockBlockCombo), "NO");
  // Under another prefix the body is not found: nothing changes.
  ProjectSettings.PartPrefix = "XYZ";
  dialog_->m_fields.SL_L = "77";
  SliderAccessoryRecord.GRR_W = "99";
  Click(kFromModelButton);
  pick();
  Work();
  EXPECT_TRUE(HasMessage(kNoSliderModelMessage));
  EXPECT_EQ(dialog_->m_fields.SL_L, "77");
  EXPECT_EQ(SliderAccessoryRecord.GRR_W, "99");
  // A pick that is no slider assembly, or a cancelled pick, reads nothing and says nothing.
  ProjectSettings.PartPrefix = "SLD";
  session().messages().Clear();
  Click(kFromModelButton);
  Pick({"part", "A_PLATE"});
  Work();
  Click(kFromModelButton);
  Pick({"cancel"});
  Work();
  EXPECT_EQ(dialog_->m_fields.SL_L, "77");
  EXPECT_FALSE(HasMessage(kNoSliderModelMessage));
}

}  // namespace

}  // namespace slider_dialog_test

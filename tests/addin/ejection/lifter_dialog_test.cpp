// The lifter dialogs of types A and B driven by the scripted designer in the template mold's
// core: the opening's numbers and values, a new lifter of each type (names, parameters,
// dimensions, saved with its parts, its own window), the placement with its constraints and
// cuts, the check boxes, edits with the same and a new number, the copy of another lifter
// and the refusals of the OK.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "addin/ejection/lifter_fixture.h"
#include "ejection/lifter_a_dialog.h"
#include "ejection/lifter_b_dialog.h"
#include "ejection/lifter_common.h"
#include "ejection/lifter_placement.h"

namespace lifter_dialog_test {

namespace {

using ejection_testing::LifterTest;

enum : int { kAssemble = 3008, kCutA = 3009, kCutB = 3200, kLifterNo = 2866, kFromModel = 3202 };

class LifterDialogs : public LifterTest {
 protected:
  template <class Dialog>
  bool Open(std::unique_ptr<Dialog>& dialog) {
    if (!dialog) dialog = std::make_unique<Dialog>();
    const bool open = dialog->Create(Dialog::IDD) != FALSE;
    if (open) dialog->ShowWindow(SW_SHOW);
    Work();
    return open;
  }
  void CloseWindows() override {
    for (CWnd* d : {static_cast<CWnd*>(a_.get()), static_cast<CWnd*>(b_.get())})
      if (d && d->GetSafeHwnd()) d->DestroyWindow();
  }
  void PickPlace() {
    Pick({"surface", "LIFTER_RIGHT_FACE"});
    Pick({"edge", "LIFTER_FRONT_EDGE"});
  }
  // The cuts a lifter's quilt made in a plate.
  int Cuts(const std::string& plate) {
    int cuts = 0;
    for (const auto& g : Prt(plate)->groups())
      if (g.name == "CUT_QUILT") ++cuts;
    return cuts;
  }
  std::unique_ptr<CDlgLifterA> a_;
  std::unique_ptr<CDlgLifterB> b_;
};

TEST_F(LifterDialogs, BothTypesProposeTheFirstNumberNoLifterOfAnyKindHolds) {
  OpenCore();
  TakeNumber("01");
  TakeNumber("02");
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(a_->m_strLifterNo, "03");
  EXPECT_TRUE(a_->m_bNewLifter);
  EXPECT_TRUE(HasMessage(kNumberedMessage));
  a_->DestroyWindow();
  ASSERT_TRUE(Open(b_));
  EXPECT_EQ(b_->m_strLifterNo, "03");
  // The template's values, the mold base's and the derived texts.
  EXPECT_EQ(a_->m_strT, "16");
  EXPECT_EQ(a_->m_strT2, "5");    // d11 less 0.5
  EXPECT_EQ(a_->m_strDelta, "3");  // d12 less the T-block's d8
  EXPECT_EQ(a_->m_strK, "15.00");
  EXPECT_EQ(a_->m_strM, "8");
  EXPECT_EQ(a_->m_strHEP, "115");
  EXPECT_EQ(a_->m_strThicknessEP, "20");
  EXPECT_EQ(a_->m_strEjPlate, "YES");
  EXPECT_EQ(a_->m_strEjectStrokeText, "顶出行程: 20 mm");  // the template's EJECTOR_STROKE
  EXPECT_EQ(a_->m_strLifterStrokeText, "斜顶行程: 1.7 mm");
  EXPECT_EQ(b_->m_strScrewCol8, "14");  // line 8 of the column of M 8
  EXPECT_EQ(b_->m_strPText.Left(2), "P=");
}

TEST_F(LifterDialogs, TheNumberCheckWhileTypingAndAtOk) {
  OpenCore();
  TakeNumber("03");
  Set(kLifterNo, "0");
  Set(kLifterNo, "03");  // taken: put back
  Probe([](HWND d) { EXPECT_EQ(Text(d, kLifterNo), "01"); });
  Set(kLifterNo, "0a");  // no number: put back as well
  Set(kLifterNo, "");
  Click(1);  // an empty number builds nothing
  Set(kLifterNo, "0");
  Click(1);
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kNumberTakenMessage, kNumberDigitsMessage, kEnterNumberMessage,
                                               kEnterNumberMessage}));
  EXPECT_EQ(Asm("EJD_LIFTER_01"), nullptr);
  EXPECT_NE(Asm("EJD_LIFTER_03"), nullptr);  // the check retrieved it
  EXPECT_TRUE(a_->GetSafeHwnd());
  // Another dialog took the number since: the OK checks it again.
  TakeNumber("01");
  Set(kLifterNo, "01");  // the check while typing is answered by the taken number's box
  Work();
  a_->m_strLifterNo = "01";
  a_->UpdateData(FALSE);
  host::TheScript().Clear();
  Click(1);
  Work();
  EXPECT_EQ(Boxes().back(), kNumberTakenMessage);
  EXPECT_NE(a_->GetSafeHwnd(), nullptr);
}

TEST_F(LifterDialogs, ANewLifterOfTypeAIsNamedSizedSavedAndOpened) {
  OpenCore();
  Set(2846, "-8");   // α
  Set(2847, "100");  // β
  Set(2849, "3");    // t2
  Set(2854, "4");    // δ
  Set(2859, "25");   // H1
  Click(1);
  ASSERT_TRUE(Open(a_));
  host::Model* lifter = Asm("EJD_LIFTER_01");
  ASSERT_NE(lifter, nullptr);
  EXPECT_EQ(Param(lifter, "LIFTER_INDEX"), "01");
  EXPECT_EQ(Param(lifter, "EJECTOR_STROKE"), "20");
  EXPECT_EQ(FeatureParam(lifter, 7, "PARTPREFIX"), "EJD");
  host::Model* body = Prt("EJD_LIFTER_01");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(Dim(body, "d0"), 8.0);  // abs(α)
  EXPECT_EQ(Dim(body, "d11"), 3.5);
  host::Model* tblock = Prt("EJD_LIFTER_TB_01");
  ASSERT_NE(tblock, nullptr);
  EXPECT_EQ(Dim(tblock, "d8"), 16.0);  // E 20 less δ 4
  EXPECT_EQ(Dim(tblock, "d4"), 80.0);
  // The screw through the ejector plate: its thickness 20, M 8: 20 - 1 + 7.2 = 26.2, the
  // series entry 25.
  host::Model* screw = Prt("EJD_SCREW_TB01");
  ASSERT_NE(screw, nullptr);
  EXPECT_EQ(Param(screw, "LL"), "25");
  EXPECT_EQ(Dim(tblock, "d21"), 25 - 20 + 8 + 1 + 2.5 + 4);  // with lines 10 and 11 of M 8
  EXPECT_EQ(Dim(tblock, "d24"), 25 - 20 + 8 + 1 + 2.5);
  EXPECT_EQ(Dim(Prt("EJD_LIFTER_GB1_01"), "d5"), -8.0);  // type A: α with its sign
  EXPECT_EQ(Param(Prt("EJD_SCREW_GB01"), "LL"), "28");  // H1 25: 28
  EXPECT_EQ(Dim(lifter, "d3"), 15.0);
  EXPECT_EQ(Dim(lifter, "d4"), 20 - 8 - 1.0);  // the ejector plate's thickness less M less 1
  for (const char* file : {"ejd_lifter_01.asm", "ejd_lifter_01.prt", "ejd_lifter_tb_01.prt", "ejd_lifter_gb1_01.prt",
                           "ejd_lifter_gb2_01.prt", "ejd_screw_tb01.prt", "ejd_screw_gb01.prt"})
    EXPECT_TRUE(FileInWork(file)) << file;
  // No model keeps a template name, and the new lifter is the current window's model.
  for (const char* templ : {"LIFTER_A", "LIFTER_T_BLOCK", "LIFTER_GB_1", "LIFTER_GB_2", "SCREW_TB", "SCREW_GB"})
    EXPECT_EQ(Prt(templ), nullptr) << templ;
  EXPECT_EQ(session().CurrentModel(), lifter);
  EXPECT_EQ(a_->GetSafeHwnd(), nullptr);
}

TEST_F(LifterDialogs, TheGuideScrewOfH1Of20KeepsItsLengthAndAnIntegralGuideItsSecondBlock) {
  OpenCore();
  Set(2859, "20");
  Select(2867, "YES");
  Click(1);
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(Param(Prt("EJD_SCREW_GB01"), "LL"), "28");  // the template's length
  EXPECT_EQ(Dim(Prt("EJD_LIFTER_GB1_01"), "d0"), 0.0);
  host::Model* gb2 = Prt("EJD_LIFTER_GB2_01");
  ASSERT_NE(gb2, nullptr);   // numbered all the same
  EXPECT_EQ(Dim(gb2, "d0"), 25.0);  // its template values
  EXPECT_EQ(Param(Asm("EJD_LIFTER_01"), "INTEGER_GB"), "YES");
}

TEST_F(LifterDialogs, TheCheckBoxes) {
  // Away from the core, "装配" is refused and "切口" stays off.
  WriteModel("lone.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "lone"})");
  OpenCore();
  Probe([](HWND d) { EXPECT_FALSE(::IsWindowEnabled(Control(d, kCutA))); });  // without "装配"
  Check(kAssemble);
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, kAssemble));
    EXPECT_TRUE(::IsWindowEnabled(Control(d, kCutA)));
  });
  Check(kCutA);
  Probe([](HWND d) { EXPECT_TRUE(Checked(d, kCutA)); });
  Check(kAssemble, false);
  Probe([](HWND d) {
    EXPECT_FALSE(Checked(d, kCutA));
    EXPECT_FALSE(::IsWindowEnabled(Control(d, kCutA)));
  });
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(ProbesRun(), 4);
  EXPECT_EQ(a_->m_nErpId, 65);
  EXPECT_EQ(a_->m_nEpId, 66);
  EXPECT_EQ(a_->m_nSupportPltId, 0);
  ASSERT_NE(session().OpenModel(work().path() + "/lone.asm", host::ModelType::Assembly), nullptr);
  Check(kAssemble);
  Work();
  EXPECT_EQ(Boxes().back(), kAssembleInCoreMessage);
  EXPECT_FALSE(Checked(a_->GetSafeHwnd(), kAssemble));
}

TEST_F(LifterDialogs, PlacedInTheCoreAndCutThroughThePlates) {
  struct Case {
    bool type_a;
    int b_plate, erp, ep;
  };
  // The second quilt cuts a plate only where the lifter's foot or its screw reaches into it:
  // both feet stand on the ejector plate up through the retainer plate; a type A lifter's
  // T-block screw holds its block from the ejector plate, a type B lifter's slide-block screw
  // stands in its block.
  for (const Case& c : {Case{true, 1, 1, 1}, Case{false, 1, 1, 0}}) {
    SCOPED_TRACE(c.type_a ? "A" : "B");
    session().Reset();
    OpenCore();
    const int cut = c.type_a ? kCutA : kCutB;
    Check(kAssemble);
    Check(cut);
    Click(1);
    PickPlace();
    if (c.type_a)
      ASSERT_TRUE(Open(a_));
    else
      ASSERT_TRUE(Open(b_));
    host::Model* host = Asm("LIFTER");
    ASSERT_NE(host, nullptr);
    const host::Feature* placed = host->features().back();
    ASSERT_TRUE(placed->component);
    const CString number = c.type_a ? a_->m_strLifterNo : b_->m_strLifterNo;
    EXPECT_EQ(placed->component->model, Asm("EJD_LIFTER_" + number.str()));
    EXPECT_TRUE(placed->component->placed);
    const auto& k = placed->component->constraints;
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].type, "align");
    EXPECT_EQ(k[0].asm_ref, "ADTM2");
    EXPECT_EQ(k[0].comp_ref, "TOP");
    EXPECT_EQ(k[1].asm_ref, "101:LIFTER_RIGHT_FACE");
    EXPECT_EQ(k[1].comp_ref, c.type_a ? "ADTM3" : "ADTM5");
    EXPECT_EQ(k[2].type, "edge_on_surface");
    EXPECT_EQ(k[2].asm_ref, "101:LIFTER_FRONT_EDGE");
    EXPECT_EQ(k[2].comp_ref, c.type_a ? "ADTM4" : "ADTM6");
    // The lifter stands on the ejector plate (-115), at the face and the edge.
    EXPECT_DOUBLE_EQ(placed->component->placement.origin[0], 30);
    EXPECT_DOUBLE_EQ(placed->component->placement.origin[1], -20);
    EXPECT_DOUBLE_EQ(placed->component->placement.origin[2], -115);
    EXPECT_EQ(Cuts("B_PLATE"), c.b_plate);
    EXPECT_EQ(Cuts("ERP"), c.erp);
    EXPECT_EQ(Cuts("EP"), c.ep);
    EXPECT_TRUE(FileInWork("ejd_lifter_" + number.str() + ".asm"));
    if (a_ && a_->GetSafeHwnd()) a_->DestroyWindow();
    if (b_ && b_->GetSafeHwnd()) b_->DestroyWindow();
  }
}

TEST_F(LifterDialogs, ACancelledPickLeavesTheSavedLifterInItsOwnWindow) {
  OpenCore();
  Check(kAssemble);
  Check(kCutA);
  Click(1);
  Pick({"cancel"});  // the face; the edge is asked all the same
  ASSERT_TRUE(Open(a_));
  EXPECT_TRUE(HasMessage(kPickFrontEdgePrompt));
  EXPECT_TRUE(HasMessage(kNotPlacedMessage));
  host::Model* lifter = Asm("EJD_LIFTER_01");
  EXPECT_EQ(session().CurrentModel(), lifter);
  EXPECT_EQ(Cuts("B_PLATE"), 0);
  EXPECT_TRUE(FileInWork("ejd_lifter_01.asm"));
}

TEST_F(LifterDialogs, AnEditKeepsOrTakesItsNumber) {
  OpenCore();
  Click(1);
  ASSERT_TRUE(Open(a_));
  host::Model* lifter = Asm("EJD_LIFTER_01");
  ASSERT_EQ(session().CurrentModel(), lifter);
  host::TheJournal().Clear();
  // The same number: values in place, nothing renamed or saved.
  Set(2844, "18");  // T
  Click(1);
  ASSERT_TRUE(Open(a_));
  EXPECT_FALSE(a_->m_bNewLifter);
  EXPECT_EQ(Dim(Prt("EJD_LIFTER_01"), "d2"), 18.0);
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model)) {
    EXPECT_FALSE(Contains(e, "renamed")) << e;
    EXPECT_FALSE(Contains(e, "saved")) << e;
  }
  // Its own number is free at OK; a new one renames every model.
  Set(kLifterNo, "07");
  Click(1);
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(Asm("EJD_LIFTER_07"), lifter);
  EXPECT_EQ(Param(lifter, "LIFTER_INDEX"), "07");
  for (const char* part : {"EJD_LIFTER_07", "EJD_LIFTER_TB_07", "EJD_LIFTER_GB1_07", "EJD_LIFTER_GB2_07",
                           "EJD_SCREW_TB07", "EJD_SCREW_GB07"})
    EXPECT_NE(Prt(part), nullptr) << part;
  EXPECT_EQ(Prt("EJD_LIFTER_01"), nullptr);
}

TEST_F(LifterDialogs, AnEditWritesIntoTheLifterItOpenedOn) {
  OpenCore();
  Click(1);
  ASSERT_TRUE(Open(a_));
  host::Model* lifter = Asm("EJD_LIFTER_01");
  ASSERT_TRUE(Open(a_));  // an edit of lifter 01
  // The designer switches to the core window and back is not needed: the OK writes lifter 01.
  ASSERT_NE(session().OpenModel(testing_support::InstallDir() + "/mold_model/common/core.asm", host::ModelType::Assembly),
            nullptr);
  Set(2844, "19");
  Click(1);
  Work();
  EXPECT_EQ(Dim(Prt("EJD_LIFTER_01"), "d2"), 19.0);
  EXPECT_EQ(session().FindModel("EJD_LIFTER_01", host::ModelType::Assembly), lifter);
  // A lifter renamed behind the dialog's back is not written into.
  ASSERT_EQ(session().OpenModel(work().path() + "/ejd_lifter_01.asm", host::ModelType::Assembly), lifter);
  ASSERT_TRUE(Open(a_));
  testing_support::SetParameterText(lifter, "LIFTER_INDEX", "09");
  Set(2844, "21");
  Click(1);
  Work();
  EXPECT_EQ(Boxes().back(), kEditedLifterGoneMessage);
  EXPECT_EQ(Dim(Prt("EJD_LIFTER_01"), "d2"), 19.0);
}

TEST_F(LifterDialogs, TheOkRefusesEntriesWithoutAFiniteStrokeAndAScrewWithoutData) {
  OpenCore();
  Set(2846, "30");
  Set(2847, "30");  // β = α
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2868), "斜顶行程: - mm"); });
  Click(1);
  Set(2847, "95");
  Set(2861, "7");  // no screw data for M 7
  Click(1);
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kLifterAnglesMessage, kLifterScrewSizeMessage}));
  EXPECT_NE(Prt("LIFTER_A"), nullptr);  // nothing renamed
  EXPECT_EQ(Asm("EJD_LIFTER_01"), nullptr);
}

TEST_F(LifterDialogs, TypeBFollowsItsEntries) {
  OpenCore();
  Set(2430, "10.5");  // B: W follows
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2791), "12.5"); });
  Set(2791, "13");  // typed W stays until B changes
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2791), "13"); });
  Select(2407, "6");
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2407), "6"); });
  Set(2871, "90");
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2868), "斜顶行程: - mm");
    EXPECT_EQ(Text(d, 2890), "P=- mm");
  });
  Set(2871, "5");
  Click(1);
  ASSERT_TRUE(Open(b_));
  EXPECT_EQ(b_->m_strScrewCol8, "11");
  host::Model* lifter = Asm("EJD_LIFTER_01");
  ASSERT_NE(lifter, nullptr);
  EXPECT_EQ(Param(lifter, "STROKE"), "1.7");  // 20 tan 5
  host::Model* screw = Prt("EJD_SCREW_SLB01");
  ASSERT_NE(screw, nullptr);
  const std::string order = Param(screw, "ORD_NUMBER");
  EXPECT_EQ(order.substr(0, 3), "M6x");
  EXPECT_EQ(Dim(screw, "d3"), std::atof(order.substr(3).c_str()));
  EXPECT_NE(Prt("EJD_LIFTER_SLB_01"), nullptr);
  // The guide blocks hang from the plate over the space blocks, H_EP - H_SB over the ejector
  // plate's upper face where the lifter stands; the assembly takes the rows d2, d0 and d1
  // alone.
  const double hep = std::atof(b_->m_strHEP), hsb = std::atof(b_->m_strHSB);
  // (A length written negative is kept as its size, turned round.)
  EXPECT_EQ(Dim(lifter, "d0"), std::fabs(hep - hsb));
  EXPECT_EQ(Dim(lifter, "d22"), std::fabs(hep - hsb));
}

TEST_F(LifterDialogs, CopyingALifterOfTypeA) {
  OpenCore();
  Set(2846, "10");
  Set(2847, "100");
  Set(2849, "2");
  Set(2854, "3");
  Set(2856, "-15");
  Click(1);
  ASSERT_TRUE(Open(a_));
  // Back in the core, a new dialog copies lifter 01 (picked as an assembly).
  ASSERT_NE(session().OpenModel(testing_support::InstallDir() + "/mold_model/common/core.asm", host::ModelType::Assembly),
            nullptr);
  WriteModel("holder.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "holder", "features": [
    {"id": 100, "type": "component", "component": {"model": "ejd_lifter_01.asm"}}]})");
  ASSERT_NE(session().OpenModel(work().path() + "/holder.asm", host::ModelType::Assembly), nullptr);
  Click(kFromModel);
  Pick({"part", "EJD_LIFTER_TB_01"});  // a part of the lifter: nothing
  Click(kFromModel);
  Pick({"assembly", "EJD_LIFTER_01"});
  ASSERT_TRUE(Open(a_));
  EXPECT_EQ(a_->m_strAlpha, "10");
  EXPECT_EQ(a_->m_strBeta, "100");
  EXPECT_EQ(a_->m_strT2, "2");
  EXPECT_EQ(a_->m_strDelta, "3");
  EXPECT_EQ(a_->m_strK, "15.00");
  EXPECT_EQ(a_->m_strM, "8");
  EXPECT_EQ(a_->m_strLifterNo, "02");  // the dialog's own number stays
  EXPECT_TRUE(a_->m_bNewLifter);
}

}  // namespace

}  // namespace lifter_dialog_test

// The VectorForm dialogs driven by the scripted designer for the project "EJD" (spacer
// blocks of 80): the size tree and its refusal, the checks of the OK, the set built by each
// series' table (every dimension checked on the built models against the slots of the
// chosen size and the screw data), a redefinition, and the refusals made before anything is
// renamed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "addin/ejection/lifter_fixture.h"
#include "common/record_file.h"
#include "common/screw_data.h"
#include "ejection/lifter_common.h"
#include "ejection/vf_js_dialog.h"
#include "ejection/vf_ss_dialog.h"
#include "ejection/vf_us_dialog.h"

namespace vf_lifter_test {

namespace {

using ejection_testing::LifterTest;

enum : int { kTree = 2893, kSize = 2041, kAlpha = 2896, kBeta = 2897, kF = 2432, kRange = 2904, kNo = 2866, kM = 2915 };

class VectorForm : public LifterTest {
 protected:
  template <class Dialog>
  int Run() {
    Dialog dialog;
    const int result = static_cast<int>(dialog.DoModal());
    slots_ = dialog.m_strVfSlot;
    size_ = dialog.m_strSize;
    alpha_ = dialog.m_strAlpha;
    phi_ = dialog.m_strPhiD;
    return result;
  }
  // The slots of a size as the data file holds them.
  static double SlotOf(const std::string& series, const std::string& size, int k) {
    FixedWidthRecords file;
    file.Read((testing_support::InstallDir() + "/component_info/lifter/DME_VectorForm/VectorForm_" + series + "/" + size +
               "/VectorFormData.txt").c_str());
    return std::atof(file.Field(k, 0, 20));
  }
  std::vector<CString> slots_;
  CString size_, alpha_, phi_;
};

TEST_F(VectorForm, TheSizeRangeAtItsBoundsAndTheRestoreAfterARefusal) {
  OpenCore();  // THICKNESS_SB 80
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSize), "SS1525");  // the template's TYPE
    EXPECT_EQ(Text(d, kRange), "80-120 mm");
    EXPECT_EQ(Text(d, 2903), "80 mm");
    EXPECT_EQ(TreeItems(d, kTree), (std::vector<std::string>{"SS1020", "SS1525", "SS2030", "SS2535"}));
  });
  Select(kTree, "SS1020");  // 60-100 holds 80
  Select(kTree, "SS2030");  // 100-150: refused, SS1020 comes back
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSize), "SS1020");
    EXPECT_EQ(Text(d, kRange), "60-100 mm");
    auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(Control(d, kTree)));
    EXPECT_EQ(tree->GetItemText(tree->GetSelectedItem()), "SS2030");  // the tree keeps the refused item
  });
  Step("close");
  EXPECT_EQ(Run<CDlgVF_SS>(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kVfSizeRangeMessage}));
  EXPECT_EQ(size_, "SS1020");
  EXPECT_EQ(slots_[13], "60");  // the slots are SS1020's again
  EXPECT_EQ(slots_[3], "14");
}

TEST_F(VectorForm, TheAngleAndNumberChecksOfTheOk) {
  OpenCore();
  struct Case {
    const char* alpha;
    const char* beta;
    const char* number;
    const char* box;  // "" when the OK builds
  };
  const Case cases[] = {
      {"30.01", "90", "01", kVfAlphaMessage}, {"0", "90", "01", kVfAlphaMessage}, {"-5", "90", "01", kVfAlphaMessage},
      {"", "90", "01", kVfAlphaMessage},      {"10", "59.99", "01", kVfBetaMessage}, {"10", "120.01", "01", kVfBetaMessage},
      {"10", "90", "0", kEnterNumberMessage}, {"10", "90", "", kEnterNumberMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alpha) + " " + c.beta + " " + c.number);
    session().journal().Clear();
    Set(kAlpha, c.alpha);
    Set(kBeta, c.beta);
    Set(kNo, c.number);
    Click(1);
    Step("close");
    Answer();  // any message box of the number check while typing
    EXPECT_EQ(Run<CDlgVF_JS>(), IDCANCEL);
    host::TheScript().Clear();
    auto boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), c.box);
    if (std::string(c.box) == kVfAlphaMessage) {
      EXPECT_EQ(alpha_, "5");  // back to the value at opening
    }
  }
  EXPECT_EQ(Asm("EJD_LIFTER_01"), nullptr);
  // The bounds themselves and "00" pass.
  Set(kAlpha, "30");
  Set(kBeta, "120");
  Set(kNo, "00");
  Click(1);
  EXPECT_EQ(Run<CDlgVF_JS>(), IDOK);
  EXPECT_NE(Asm("EJD_LIFTER_00"), nullptr);
}

TEST_F(VectorForm, TheLimitOfF) {
  OpenCore();
  // SS1525: slot 3 is 17; α 30 and β 120 make θ 0, so F may be 17 and not more.
  Set(kAlpha, "30");
  Set(kBeta, "120");
  Set(kF, "17.01");
  Click(1);
  Set(kF, "17");
  Click(1);
  EXPECT_EQ(Run<CDlgVF_SS>(), IDOK);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"F的最大值不能超过17.00mm"}));
  EXPECT_EQ(DimAt(Asm("EJD_LIFTER_01"), 8), 17.0);
}

// Every dimension a series' table sets, on the models built for a size.
TEST_F(VectorForm, EachSeriesBuildsItsSetByPosition) {
  struct Check {
    const char* model;
    size_t position;
    double value;
  };
  auto screw = [](const char* size, int line) {
    CStringArray row;
    ReadScrewDataRow(size, row);
    return std::atof(row[line - 2]);
  };
  for (const std::string series : {"JS", "SS", "US"}) {
    SCOPED_TRACE(series);
    session().Reset();
    for (const auto& entry : std::filesystem::directory_iterator(work().path())) std::filesystem::remove_all(entry);
    OpenCore();
    const std::string size = series + "1020";
    auto s = [&](int k) { return SlotOf(series, size, k); };
    Select(kTree, size);
    Set(kAlpha, "10");
    Set(kBeta, "95");
    Set(2403, "-12");  // E
    if (series == "SS") Select(kM, "6");
    Click(1);
    int result = series == "JS" ? Run<CDlgVF_JS>() : series == "SS" ? Run<CDlgVF_SS>() : Run<CDlgVF_US>();
    ASSERT_EQ(result, IDOK);
    const double hsb = 140, hep = 115, hbp = 165, pdb = 30, tbp = 25, alpha = 10;
    const double rod = 1 / std::cos(alpha * kDegree);
    std::vector<Check> checks;
    const std::string n = "_01";
    if (series == "JS") {
      checks = {{"EJD_LIFTER_01", 0, alpha}, {"EJD_LIFTER_01", 4, s(11)}, {"EJD_LIFTER_01", 6, hsb - pdb + 1},
                {"EJD_VF_JB_01", 0, s(5)},   {"EJD_VF_JB_01", 7, s(13)},  {"EJD_VF_JB_01", 13, s(6) - 2 * s(10)},
                {"EJD_VF_JB_01", 14, s(12)}, {"EJD_VF_GBUSH_01", 1, s(47)}, {"EJD_VF_GBUSH_01", 5, s(12)},
                {"EJD_VF_GR_01", 1, 2 * s(16) + (hbp - hsb - s(35) - s(36) + s(21)) * rod},
                {"EJD_VF_HB_01", 6, s(41) + (s(39) < 5 ? 2 : 3)}, {"EJD_VF_HB_01", 12, 2 * (s(33) - s(36) - s(35))},
                {"EJD_VF_HB_01", 20, s(44)}, {"EJD_VFJS_GP_01", 2, s(19) * 0.5 - s(22)}, {"EJD_VFJS_GP_01", 14, s(23)},
                {"EJD_VFJS_PIN2_01", 1, s(32) - 0.5}, {"EJD_VFJS_PIN3_01", 1, (s(5) - s(7)) * 0.5},
                {"EJD_VFJS_PIN4_01", 1, s(5)}, {"EJD_SCREW1_VFJS_01", 0, screw("5", 9)},
                {"EJD_SCREW1_VFJS_01", 15, screw("5", 11)}, {"EJD_SCREW2_VFJS_01", 2, s(45)},
                {"EJD_SCREW2_VFJS_01", 6, screw("4", 3)}};
      EXPECT_EQ(Param(Prt("EJD_SCREW1_VFJS_01"), "ORD_NUMBER"), "M5x12");
    } else if (series == "SS") {
      checks = {{"EJD_LIFTER_01", 5, screw("6", 3)},  {"EJD_LIFTER_01", 9, 6},          {"EJD_LIFTER_01", 10, hsb - pdb + 1},
                {"EJD_VF_SB_01", 7, s(12)},           {"EJD_VF_SB_01", 14, screw("6", 7)}, {"EJD_VF_SB_01", 15, screw("6", 8)},
                {"EJD_VF_GBUSH_01", 1, s(46)},        {"EJD_VF_GBUSH_01", 5, s(11)},
                {"EJD_VF_GR_01", 1, 2 * s(15) + (s(20) + hbp - hsb - s(34) - s(35)) * rod},
                {"EJD_VF_HB_01", 0, s(33)},           {"EJD_VFSS_GP_01", 10, s(29)},   {"EJD_VFSS_PIN1_01", 0, s(22)},
                {"EJD_SCREW3_VFSS_01", 2, 6},         {"EJD_SCREW1_VFSS_01", 2, s(27)}, {"EJD_SCREW2_VFSS_01", 3, s(45)}};
      host::Model* lifter_screw = Prt("EJD_SCREW3_VFSS_01");
      ASSERT_NE(lifter_screw, nullptr);
      const double length = DimAt(lifter_screw, 3);
      EXPECT_EQ(length, 30.0);  // J 20 + 2.0 x 6 = 32: the largest entry of 6ScrewLSeries not above it
      EXPECT_EQ(Param(lifter_screw, "ORD_NUMBER"), "M6x30");
      EXPECT_EQ(DimAt(Prt("EJD_LIFTER_01"), 8), screw("6", 10) + length - 20);
      EXPECT_EQ(DimAt(Asm("EJD_LIFTER_01"), 10), s(29));
      EXPECT_EQ(DimAt(Asm("EJD_LIFTER_01"), 16), tbp);
    } else {
      checks = {{"EJD_LIFTER_PIN01", 2, s(51) + 2},
                {"EJD_LIFTER_PIN01", 4, s(56) - s(53) + s(51) + s(59) + screw("6", 10) + screw("6", 11)},
                {"EJD_LIFTER_PIN01", 9, s(60)}, {"EJD_VF_UB_01", 13, s(6) - 2 * s(10)},
                {"EJD_VFUS_PIN4_01", 1, (s(5) - std::atof(phi_)) * 0.5 - 0.5},
                {"EJD_SCREW3_VFUS_01", 0, screw("6", 9)}, {"EJD_SCREW3_VFUS_01", 3, s(56)},
                {"EJD_VFUS_JIONT_HOUSING_01", 0, s(57)}, {"EJD_VFUS_JIONT_HOUSING_01", 12, std::atof(phi_)},
                {"EJD_VFUS_JIONT_HOUSING_01", 14, s(60)}};
      EXPECT_EQ(phi_, "10");  // slot 50 of the 1020 fills φd
    }
    for (const Check& c : checks) {
      host::Model* m = Prt(c.model);
      ASSERT_NE(m, nullptr) << c.model;
      EXPECT_NEAR(DimAt(m, c.position), c.value, 1e-9) << c.model << " " << c.position;
    }
    host::Model* lifter = Asm("EJD_LIFTER_01");
    ASSERT_NE(lifter, nullptr);
    EXPECT_EQ(DimAt(lifter, 0), 12.0);  // abs(E)
    EXPECT_EQ(DimAt(lifter, 4), std::fabs(hep - hsb));  // a length keeps its size
    EXPECT_EQ(Param(lifter, "TYPE"), size);
    EXPECT_EQ(Param(lifter, "LIFTER_INDEX"), "01");
    EXPECT_EQ(Param(lifter, "STROKE"), "3.5");  // 20 tan 10
    EXPECT_EQ(FeatureParam(lifter, 7, "PARTPREFIX"), "EJD");
    EXPECT_EQ(Param(Prt("EJD_VF_GBUSH_01"), "ORD_NUMBER"), size);
    EXPECT_TRUE(FileInWork("ejd_lifter_01.asm"));  // backed up into the working folder
    EXPECT_EQ(session().CurrentModel(), lifter);
  }
}

TEST_F(VectorForm, ARedefinitionKeepsOrTakesItsNumber) {
  OpenCore();
  Click(1);
  ASSERT_EQ(Run<CDlgVF_US>(), IDOK);
  host::Model* lifter = Asm("EJD_LIFTER_01");
  ASSERT_EQ(session().CurrentModel(), lifter);
  host::TheJournal().Clear();
  Set(2535, "14");  // K
  Click(1);
  ASSERT_EQ(Run<CDlgVF_US>(), IDOK);
  EXPECT_EQ(DimAt(lifter, 6), 14.0);
  for (const auto& e : session().journal().TextsOf(host::JournalKind::Model)) EXPECT_FALSE(Contains(e, "renamed")) << e;
  Set(kNo, "06");
  Click(1);
  ASSERT_EQ(Run<CDlgVF_US>(), IDOK);
  EXPECT_EQ(Asm("EJD_LIFTER_06"), lifter);
  EXPECT_NE(Prt("EJD_LIFTER_PIN06"), nullptr);
  EXPECT_NE(Prt("EJD_VFUS_JIONT_HOUSING_06"), nullptr);
  EXPECT_EQ(Prt("EJD_VF_UB_01"), nullptr);
}

TEST_F(VectorForm, RefusedBeforeTheFirstRename) {
  // An installation of the test's own: the shipped templates, texts and screw data, and JS
  // sizes of its own.
  namespace fs = std::filesystem;
  for (const char* folder : {"component_model/lifter", "text", "component_info/screw"}) {
    fs::create_directories(own().path() + "/" + folder);
    fs::copy(testing_support::InstallDir() + "/" + folder, own().path() + "/" + folder, fs::copy_options::recursive);
  }
  auto record = [](const std::string& value) {
    std::string r = value;
    r.resize(50, ' ');
    return r;
  };
  std::string full = record("head");
  for (int k = 1; k <= 49; ++k) full += record(k == 14 ? "60" : k == 15 ? "100" : k == 28 ? "6" : k == 45 ? "5" : "8");
  std::string no_screw = full;
  no_screw.replace(50 * 28, 50, record("7"));  // no screw data for M 7
  const std::string base = "component_info/lifter/DME_VectorForm/VectorForm_JS/";
  File(base + "JSSHORT/VectorFormData.txt", full.substr(0, 50 * 40));
  File(base + "JSNOSCREW/VectorFormData.txt", no_screw);
  UseOwnInstallation();
  OpenCore();
  struct Case {
    const char* size;  // "" for none chosen: the template's TYPE has no folder here
    std::string box;
  };
  const Case cases[] = {{"", kVfChooseSizeMessage},
                        {"JSSHORT", std::string(kVfShortDataMessage) + (own().path() + "/" + base + "JSSHORT").c_str()},
                        {"JSNOSCREW", std::string(kVfScrewSizeMessage) + "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    session().journal().Clear();
    if (*c.size) Select(kTree, c.size);
    Click(1);
    Step("close");
    EXPECT_EQ(Run<CDlgVF_JS>(), IDCANCEL);
    ASSERT_FALSE(Boxes().empty());
    std::string box = Boxes().back();
    std::replace(box.begin(), box.end(), '\\', '/');
    EXPECT_EQ(box.substr(0, c.box.size()), c.box);
    // Nothing was renamed: the template models keep their names.
    EXPECT_NE(Asm("LIFTER_VF_JS"), nullptr);
    EXPECT_NE(Prt("VF_GUIDE_BUSH"), nullptr);
    EXPECT_EQ(Asm("EJD_LIFTER_01"), nullptr);
  }
}

}  // namespace

}  // namespace vf_lifter_test

// The ejector definition dialog driven by the scripted designer: what its opening refuses,
// what it reads of the core and the injector model, how each kind presents itself, the
// picking of locating points at the opening and from its button, and the lengths, support
// lengths, clearance and order numbers that follow the entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejector_fixture.h"
#include "ejection/ejector_pin_dialog.h"

namespace ejector_pin_dialog_test {

namespace {

using ejection_testing::CoreOptions;

class EjectorPinDialog : public ejection_testing::EjectorDialogTest {
 protected:
  // Creates the dialog's window as its command does (the opening pick takes the picks
  // queued so far) and works the steps queued after them.
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgEjectorPin>();
    const bool open = dialog_->Create(CDlgEjectorPin::IDD) != FALSE;
    if (open) dialog_->ShowWindow(SW_SHOW);
    Work();
    return open && dialog_->GetSafeHwnd();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  HWND Hwnd() const { return dialog_->GetSafeHwnd(); }
  std::vector<std::string> Rows(int list) { return ListItems(Hwnd(), list); }
  std::unique_ptr<CDlgEjectorPin> dialog_;
};

TEST_F(EjectorPinDialog, AnOpeningThatRefusesLeavesNoWindow) {
  struct Case {
    const char* what;
    CoreOptions core;
    bool open_core;
    bool part_current;
    std::string message;      // in the message area
    std::string message_box;  // or in a message box
  };
  CoreOptions cavity;
  cavity.description = "CAVITY";
  CoreOptions no_prefix;
  no_prefix.prefix = "";
  CoreOptions no_plates;
  no_plates.ejector_plates = "NO";
  CoreOptions no_datums;
  no_datums.datums = false;
  const Case cases[] = {
      {"no model", {}, false, false, "没找到当前模型", ""},
      {"a part", {}, false, true, "当前模型不是装配图", ""},
      {"not the core", cavity, true, false, "", "请打开Core.asm来进行加顶针操作。"},
      {"no prefix", no_prefix, true, false, "没能找到零件或组件的前缀名", ""},
      {"no ejector plates", no_plates, true, false, "", "当前的组件不需进行加顶针操作。"},
      {"no TOP or ADTM1", no_datums, true, false, kNoHeightReferenceMessage, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    ResetProjectSettings();
    if (c.open_core) WriteCore(c.core);
    if (c.part_current) {
      WriteModel("lone.prt", ejection_testing::Part("lone", R"({"min": [0, 0, 0], "max": [1, 1, 1]})"));
      ASSERT_NE(session().OpenModel(work().path() + "/lone.prt", host::ModelType::Part), nullptr);
    }
    Pick({"point", "P0"});  // never asked for
    EXPECT_FALSE(Open());
    EXPECT_EQ(host::TheScript().Size(), 1u);
    host::TheScript().Clear();
    if (!c.message.empty()) {
      EXPECT_EQ(Messages().back(), c.message);
    }
    auto boxes = Boxes();
    EXPECT_EQ(boxes.empty() ? "" : boxes.back(), c.message_box);
    auto events = DialogEvents();
    EXPECT_TRUE(Contains(events.back(), "destroyed 2188")) << events.back();
  }
}

TEST_F(EjectorPinDialog, WithoutAnInjectorModelTheDefaultsHold) {
  CoreOptions o;
  o.injector = false;
  WriteCore(o);
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strEpHeight, "161");
  EXPECT_EQ(dialog_->m_strBpHeight, "221");
  EXPECT_EQ(dialog_->m_strErpThickness, "35");
  EXPECT_EQ(dialog_->m_strEpClearance, "0");
  EXPECT_EQ(ProjectSettings.PartPrefix, "P1");  // read from the core's feature 7
}

TEST_F(EjectorPinDialog, TheOpeningReadsTheCoreAndTheInjectorModel) {
  WriteCore();
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2456), "HASCO");
    EXPECT_EQ(ComboItems(d, 2456), (std::vector<std::string>{"HASCO", "HASCO_A", "LKM"}));
    EXPECT_TRUE(Checked(d, 2460));
    EXPECT_TRUE(Checked(d, 2478));
    EXPECT_FALSE(Visible(d, 2481));  // the angle: no anti-rotation
    EXPECT_FALSE(Visible(d, 3124));
    EXPECT_EQ(Text(d, 2481), "90");
    EXPECT_TRUE(Checked(d, 3126));
    EXPECT_EQ(Text(d, 2466), "0");
    EXPECT_EQ(Text(d, 2468), "0");
    EXPECT_EQ(Text(d, 2469), "0");
    for (int hidden : {2473, 2474, 2477, 3122, 3123, 3127, 3120, 3204}) EXPECT_FALSE(Visible(d, hidden)) << hidden;
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strEpHeight, "115");
  EXPECT_EQ(dialog_->m_strBpHeight, "165");
  EXPECT_EQ(dialog_->m_strErpThickness, "15");
  EXPECT_EQ(dialog_->m_strEpClearance, "0.5");
  EXPECT_EQ(dialog_->m_strEjectorType, "RoundEJP");
  EXPECT_EQ(ProbesRun(), 1);
  // The window stands at the right edge of the screen, 100 pixels down.
  CRect frame;
  dialog_->GetWindowRect(&frame);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.top, 100);
}

TEST_F(EjectorPinDialog, ASleeveOpensWithItsCorePinFields) {
  CoreOptions o;
  o.type = "Sleeve";
  WriteCore(o);
  Probe([](HWND d) {
    EXPECT_TRUE(Checked(d, 2463));
    EXPECT_EQ(Text(d, 2282), "d1");
    EXPECT_EQ(Text(d, 2475), "L2");
    EXPECT_EQ(Text(d, 2476), "T3");
    EXPECT_EQ(Text(d, 2474), "20");
    EXPECT_EQ(Text(d, 2477), "0");
    for (int shown : {2473, 2474, 2477, 3122, 3123}) EXPECT_TRUE(Visible(d, shown)) << shown;
    EXPECT_FALSE(::GetWindowLongPtr(Control(d, 2398), GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(TreeItems(d, 2458)[0], "10x5");
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
}

// The kinds' presentation, by their radios; a catalogue or supplier the catalogue does not
// list leaves the tree empty.
TEST_F(EjectorPinDialog, EachKindShowsItsFieldsAndSizes) {
  CoreOptions o;
  o.supplier = "../../text";
  o.type = "Unknown";
  WriteCore(o);
  struct Case {
    int radio;
    const char* labels[3];
    bool shown[3];
    bool read_only;
    const char* first_size;
  };
  const Case cases[] = {
      {2461, {"l", "", ""}, {true, false, false}, true, "1.5x3"},
      {2462, {"l", "a", "b"}, {true, true, true}, true, "10x2.5"},
      {2463, {"d1", "L2", "T3"}, {true, true, true}, false, "10x5"},
      {2460, {"", "", ""}, {false, false, false}, false, "10"},
  };
  Probe([](HWND d) {
    // An empty supplier selects the combo's first entry, as the data exchange does; the
    // tree stays empty until a kind is chosen.
    EXPECT_EQ(Text(d, 2456), "HASCO");
    EXPECT_TRUE(TreeItems(d, 2458).empty());
    for (int radio : {2460, 2461, 2462, 2463}) EXPECT_FALSE(Checked(d, radio));
  });
  for (const Case& c : cases) {
    Step("check", {std::to_string(c.radio)});
    Probe([c](HWND d) {
      SCOPED_TRACE(c.radio);
      const int labels[] = {2282, 2475, 2476}, edits[] = {2473, 2474, 2477};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(d, labels[i]), c.labels[i]);
        EXPECT_EQ(Visible(d, edits[i]), c.shown[i]);
      }
      EXPECT_EQ((::GetWindowLongPtr(Control(d, 2398), GWL_STYLE) & ES_READONLY) != 0, c.read_only);
      ASSERT_FALSE(TreeItems(d, 2458).empty());
      EXPECT_EQ(TreeItems(d, 2458)[0], c.first_size);
      EXPECT_EQ(Text(d, 2474), c.radio == 2463 ? "20" : "");
      EXPECT_EQ(Text(d, 2477), c.radio == 2463 ? "0" : "");
    });
  }
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 5);
  EXPECT_EQ(dialog_->m_strEjectorType, "RoundEJP");
}

// ---------------------------------------------------------------------------------------
// Picking.

TEST_F(EjectorPinDialog, OnePickOfAFeatureOfThreePointsMeasuresThemAll) {
  WriteCore();
  Pick({"point", "P1"});
  Pick({"point", "IP1", "12"});
  Pick({"cancel"});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Rows(3120), (std::vector<std::string>{"0", "1_12"}));
  EXPECT_EQ(Rows(3204), (std::vector<std::string>{"P1", "IP1"}));
  EXPECT_EQ(Rows(3127), (std::vector<std::string>{"0.", "-2", "5", "0.", "-2"}));  // FormatNumber, 5 digits
  EXPECT_TRUE(dialog_->m_bPointsPicked);
  EXPECT_DOUBLE_EQ(dialog_->m_dPointHeight, -2.0);  // the point clicked first
  ASSERT_EQ(dialog_->m_picks.size(), 2u);
  EXPECT_EQ(dialog_->m_picks[0].points.size(), 3u);
  EXPECT_EQ(dialog_->m_picks[1].points[1].path.table_num, 1);
  EXPECT_EQ(dialog_->m_picks[1].points[1].path.comp_id_table[0], 12);
  auto shown = session().journal().TextsOf(host::JournalKind::Window);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const std::string& t) { return t.rfind("highlighted point", 0) == 0; }),
            5);
  EXPECT_TRUE(HasMessage("请选择顶针的放置点"));
}

// A point picked twice, or another point of a feature picked already, would put ejectors
// on top of each other: the feature is kept once.
TEST_F(EjectorPinDialog, AFeatureIsKeptOnce) {
  WriteCore();
  Pick({"point", "P0"});
  Pick({"point", "Q0"});
  Pick({"point", "P2"});
  Pick({"point", "P0"});
  Pick({"point", "IP0", "12"});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Rows(3204), (std::vector<std::string>{"P0", "Q0", "IP0"}));
  EXPECT_EQ(Rows(3127).size(), 6u);
  EXPECT_TRUE(HasMessage("该基准点所在的特征已选过"));
}

TEST_F(EjectorPinDialog, QuittingTheOpeningPickLeavesNothingPicked) {
  WriteCore();
  Step("click", {"1"});
  Answer();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Rows(3120).empty());
  EXPECT_TRUE(Rows(3127).empty());
  EXPECT_FALSE(dialog_->m_bPointsPicked);
  EXPECT_EQ(dialog_->m_dPointHeight, 0.0);
  // A size, then Apply: the points are asked for.
  Step("select", {"2458", "3"});
  Step("click", {"1"});
  Answer();
  Work();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kChooseSizeMessage, kChoosePointsMessage}));
}

// The button drops the earlier picks; quitting it at once leaves the points picked but
// none to build at, so Apply does nothing.
TEST_F(EjectorPinDialog, TheButtonPicksAfresh) {
  WriteCore();
  Pick({"point", "P0"});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Rows(3204).size(), 1u);
  Step("select", {"2458", "3"});
  Step("click", {"2965"});
  Pick({"point", "Q0"});
  Pick({"cancel"});
  Work();
  EXPECT_EQ(Rows(3204), (std::vector<std::string>{"Q0"}));
  EXPECT_EQ(Rows(3127), (std::vector<std::string>{"-1"}));
  EXPECT_DOUBLE_EQ(dialog_->m_dPointHeight, -1.0);
  // With a size chosen, the new height gives the length: H_EP 115 - 1 + 3 = 117, so 125.
  EXPECT_EQ(dialog_->m_strTotalLength, "125");
  EXPECT_EQ(dialog_->m_strOrderNo, "Z40/3x125");
  Step("click", {"2965"});
  Pick({"cancel"});
  Step("click", {"1"});
  Work();
  EXPECT_TRUE(dialog_->m_bPointsPicked);
  EXPECT_TRUE(Rows(3120).empty());
  EXPECT_TRUE(MessageBoxes().empty());
}

// ---------------------------------------------------------------------------------------
// Sizes, lengths and order numbers.

TEST_F(EjectorPinDialog, ASizeGivesItsValuesLengthsAndOrderNumber) {
  WriteCore();
  Pick({"point", "P1"});  // height -2: a pin of 115 - 2 = 113, ordered for 116
  Step("select", {"2458", "2.5"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2398), "2.5");
    EXPECT_EQ(Text(d, 3090), "Z40/2.5x125");
    EXPECT_EQ(Text(d, 2467), "12");  // LL, AD, BD, CD of the catalogue
    EXPECT_EQ(Text(d, 2470), "1");
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strSizeName, "2.5");
  EXPECT_EQ(dialog_->m_strTotalLength, "125");
  EXPECT_EQ(dialog_->m_strCatValue2, "5");
  EXPECT_EQ(ProbesRun(), 1);
}

TEST_F(EjectorPinDialog, AShoulderPinGetsItsSupportLengthAndClearance) {
  CoreOptions o;
  o.type = "ShoulderEJP";
  o.supplier = "LKM";
  WriteCore(o);
  Pick({"point", "P0"});  // height 0: ordered for 118, so 125; 2.5x4 gives a quarter
  Step("select", {"2458", "2.5x4"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2473), "31");  // 125 / 4
    EXPECT_EQ(Text(d, 2398), "2.5x4");
    EXPECT_EQ(Text(d, 3090), "EJS 2.5x4-125-31");
    EXPECT_EQ(Text(d, 2464), "顶出避空长度S=74 mm");  // 115 - 10 - 31
  });
  // Leaving LL, l or T1 computes S again; leaving the size edit shows the bare template.
  Step("set", {"2467", "20"});
  Step("set", {"2473", "100"});
  Step("click", {"2398"});  // read-only for shoulder pins: focused and left
  Step("set", {"2466", "0"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2464), "顶出避空长度S=-5 mm");
    EXPECT_EQ(Text(d, 3090), "EJS 小径x外径-总长-托长");
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 2);
}

// The example of the clearance length: H_EP 161, height 0, T1 0, LL 20 and l 100 give 41.
TEST_F(EjectorPinDialog, TheClearanceOfAShoulderPinFollowsLL) {
  CoreOptions o;
  o.type = "ShoulderEJP";
  o.injector = false;
  WriteCore(o);
  Pick({"point", "P0"});
  Step("select", {"2458", "2x4"});
  Step("set", {"2473", "100"});
  Step("set", {"2467", "20"});
  Step("set", {"2468", "0"});
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strClearanceText, "顶出避空长度S=41 mm");
}

TEST_F(EjectorPinDialog, ASleeveNumbersItsCorePin) {
  CoreOptions o;
  o.type = "Sleeve";
  WriteCore(o);
  Pick({"point", "P0"});
  Step("select", {"2458", "5x2.5"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2398), "5");         // the outer diameter of line 1
    EXPECT_EQ(Text(d, 2473), "2.5");       // the core pin size in "d1"
    EXPECT_EQ(Text(d, 3090), "Z43/5x2.5x125");
    // The core pin: H_BP 165 + 0 + L1 0 + L2 20 - T3 0 + 3 = 188, so 200.
    EXPECT_EQ(Text(d, 3123), "Z40/2.5x200");
  });
  Step("set", {"2474", "60"});  // L2 60: 165 + 60 + 3 = 228, so 250
  Step("set", {"2477", "0"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, 3123), "Z40/2.5x250"); });
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strPinCatValue2, "5");
  EXPECT_EQ(ProbesRun(), 2);
}

// Another kind after a size: the tree is filled anew without taking any of its sizes, and
// the kind's own fields show.
TEST_F(EjectorPinDialog, AnotherKindAfterASizeShowsItsOwnFields) {
  WriteCore();
  Pick({"point", "P0"});
  Step("select", {"2458", "3"});
  Step("check", {"2462"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2282), "l");
    EXPECT_EQ(Text(d, 2475), "a");
    EXPECT_TRUE(Visible(d, 2477));
    EXPECT_EQ(Text(d, 2398), "");
    EXPECT_EQ(Text(d, 3090), "");
    EXPECT_EQ(TreeItems(d, 2458).front(), "10x2.5");
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strSizeName, "");
  EXPECT_EQ(ProbesRun(), 1);
}

TEST_F(EjectorPinDialog, AnotherSupplierAsksForASizeAgain) {
  WriteCore();
  Pick({"point", "P0"});
  Step("select", {"2458", "3"});
  Step("select", {"2456", "LKM"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2398), "");
    EXPECT_EQ(Text(d, 3090), "");
    EXPECT_EQ(TreeItems(d, 2458).front(), "10");
  });
  Step("click", {"1"});
  Answer();
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strSizeName, "");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kChooseSizeMessage}));
}

TEST_F(EjectorPinDialog, TheAntiRotationChoiceShowsTheAngle) {
  WriteCore();
  Step("check", {"2479"});
  Probe([](HWND d) {
    EXPECT_TRUE(Visible(d, 2481));
    EXPECT_EQ(Text(d, 2481), "90");
  });
  Step("check", {"2478"});
  Probe([](HWND d) { EXPECT_FALSE(Visible(d, 2481)); });
  Step("check", {"2480"});
  Step("check", {"3126", "off"});
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->m_strAntiRotation, "Type2");
  EXPECT_FALSE(dialog_->m_bSameModel);
  EXPECT_EQ(ProbesRun(), 2);
}

// The object outlives its window: a second opening shows the design clearances of the
// first, and sets anew what the opening names.
TEST_F(EjectorPinDialog, ASecondOpeningKeepsTheDesignValues) {
  WriteCore();
  Step("set", {"2467", "18"});
  Step("set", {"2470", "0.7"});
  Step("set", {"2471", "1.2"});
  Step("set", {"2472", "0.9"});
  Step("set", {"2466", "4"});
  Step("check", {"2479"});
  Step("click", {"2"});
  ASSERT_FALSE(Open());
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2467), "18");
    EXPECT_EQ(Text(d, 2470), "0.7");
    EXPECT_EQ(Text(d, 2471), "1.2");
    EXPECT_EQ(Text(d, 2472), "0.9");
    EXPECT_EQ(Text(d, 2466), "0");  // L1 is preset
    EXPECT_TRUE(Checked(d, 2478));
  });
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
}

// The close box closes as "关闭" does: the window goes and the host's window gets the focus.
TEST_F(EjectorPinDialog, TheCloseBoxClosesLikeItsButton) {
  WriteCore();
  Step("close");
  EXPECT_FALSE(Open());
  auto shown = session().journal().TextsOf(host::JournalKind::Window);
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().find(" activated"), std::string::npos) << shown.back();
}

// What the catalogue cannot give refuses Apply instead of building from another size's
// values, and says why.
TEST_F(EjectorPinDialog, ApplyRefusesWhatTheCatalogueCannotGive) {
  struct Case {
    const char* what;
    const char* type;
    const char* size;
    std::vector<std::pair<std::string, std::string>> files;  // of the test's own catalogue
    const char* message;
  };
  const std::string base = "component_info/ejector_pins/LKM/";
  const std::string data9 = "3\r\n6\r\n3\r\n0.2\r\n12\r\n1\r\n1\r\n1\r\n1\r\n";
  const std::string series = "# 100\r\n# 125\r\n";
  const Case cases[] = {
      {"no data file", "RoundEJP", "3",
       {{base + "RoundEJP/order_code.txt", "EJP 外径-总长\r\n"}, {base + "RoundEJP/3/LengthSeries.txt", series}},
       kNoCatalogueDataMessage},
      {"no length series", "RoundEJP", "3",
       {{base + "RoundEJP/order_code.txt", "EJP 外径-总长\r\n"}, {base + "RoundEJP/3/EjectorData.txt", data9}},
       kNoLengthSeriesMessage},
      {"no order code", "RoundEJP", "3",
       {{base + "RoundEJP/3/EjectorData.txt", data9}, {base + "RoundEJP/3/LengthSeries.txt", series}},
       kNoOrderCodeMessage},
      {"a shoulder size without a factor", "ShoulderEJP", "2x0",
       {{base + "ShoulderEJP/order_code.txt", "EJS 小径-总长-托长\r\n"},
        {base + "ShoulderEJP/2x0/EjectorData.txt", "2\r\n4\r\n8\r\n3\r\n0.3\r\n10\r\n1\r\n2\r\n1\r\n"},
        {base + "ShoulderEJP/2x0/LengthSeries.txt", series}},
       kNoSupportLengthMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    testing_support::TempDir root;
    for (const auto& [path, text] : c.files) root.WriteFile(path, text);
    AddInRootFolder = ejection_testing::RootOf(root.path());
    CoreOptions o;
    o.supplier = "LKM";
    o.type = c.type;
    WriteCore(o);
    Pick({"point", "P0"});
    Step("select", {"2458", c.size});
    Step("click", {"1"});
    Answer();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Boxes().back(), c.message);
    if (std::string(c.type) == "ShoulderEJP") {
      EXPECT_EQ(dialog_->m_strSmallL, "");
    }
    CloseWindows();
    session().journal().Clear();
  }
}

}  // namespace

}  // namespace ejector_pin_dialog_test

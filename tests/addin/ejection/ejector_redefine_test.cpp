// The ejector redefinition dialog on ejectors the definition built in the small core of
// ejector_fixture.h: what its opening refuses, what it reads back, that an OK without a
// change leaves a pin and a sleeve's core pin as they were, a new size with its catalogue
// values, order number and name, and a sleeve's core pin typed in its "d1" field.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejector_fixture.h"
#include "ejection/ejector_pin_dialog.h"
#include "ejection/ejector_redefine_dialog.h"

namespace ejector_redefine_test {

namespace {

using ejection_testing::CoreOptions;

class EjectorRedefine : public ejection_testing::EjectorDialogTest {
 protected:
  // Builds ejectors of a kind at the points of P0's feature (one part each), with the
  // definition dialog.
  void Define(const char* type, const char* size, const std::string& supplier = "HASCO",
              std::vector<std::pair<std::string, std::string>> edits = {}) {
    CoreOptions o;
    o.type = type;
    o.supplier = supplier;
    WriteCore(o);
    Pick({"point", "P0"});
    Step("select", {"2458", size});
    for (const auto& [id, text] : edits) Step("set", {id, text});
    Step("check", {"3126", "off"});
    Step("click", {"1"});
    CDlgEjectorPin definition;
    ASSERT_TRUE(definition.Create(CDlgEjectorPin::IDD));
    Work();
    definition.DestroyWindow();
    ASSERT_TRUE(Boxes().empty()) << Boxes().front();
    session().journal().Clear();
  }
  // Opens the redefinition and works the steps queued (the pick of the part first): whether
  // the opening kept its window (OK and Cancel close it afterwards).
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgEjPinRedefine>();
    const bool open = dialog_->Create(CDlgEjPinRedefine::IDD) != FALSE && dialog_->GetSafeHwnd();
    Work();
    return open;
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }
  host::Model* PartNamed(const std::string& name) { return session().FindModel(name, host::ModelType::Part); }
  // Every dimension and parameter of a model, as the fields would show them.
  static std::map<std::string, std::string> Snapshot(const host::Model* m) {
    std::map<std::string, std::string> all;
    for (const auto& d : m->dimensions()) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", d.value);
      all[d.symbol] = text;
    }
    for (const auto& p : m->parameters()) all[p.name] = p.value.text;
    return all;
  }
  static double Dim(const host::Model* m, const char* symbol) {
    for (const auto& d : m->dimensions())
      if (d.symbol == symbol) return d.value;
    return -999;
  }
  static std::string Param(const host::Model* m, const char* name) {
    const host::Parameter* p = m->FindParameter(name);
    return p ? p->value.text : "(none)";
  }
  std::unique_ptr<CDlgEjPinRedefine> dialog_;
};

TEST_F(EjectorRedefine, AnOpeningThatRefusesLeavesNoWindow) {
  struct Case {
    const char* what;
    bool core;
    std::string description;
    std::string pick;
    std::string message;
    std::string box;
  };
  const Case cases[] = {
      {"no model", false, "", "", "没找到当前模型", ""},
      {"not the core", true, "CAVITY", "", "", "请打开Core.asm来进行顶针重定义的操作。"},
      {"the pick cancelled", true, "CORE", "", "请选择需要重定义的顶出件", ""},
      {"not an ejector", true, "CORE", "insert", "您选择的零件不是顶针件", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    if (c.core) {
      CoreOptions o;
      o.description = c.description;
      WriteCore(o);
    }
    if (!c.pick.empty()) Pick({"part", c.pick});
    EXPECT_FALSE(Open());
    if (!c.message.empty()) {
      EXPECT_EQ(Messages().back(), c.message);
    }
    EXPECT_EQ(Boxes().empty() ? "" : Boxes().back(), c.box);
    EXPECT_TRUE(Contains(DialogEvents().back(), "destroyed 2200")) << DialogEvents().back();
  }
}

// An OK that changes nothing leaves every dimension and parameter of the part (and of a
// sleeve's core pin) as it was, to the two decimals the fields show.
TEST_F(EjectorRedefine, AnOkWithoutAChangeLeavesTheEjectorAsItWas) {
  struct Case {
    const char* type;
    const char* size;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {"RoundEJP", "3", {"P1_EJP3_1"}},
      {"ShoulderEJP", "2x4", {"P1_EJPSH2_1"}},
      {"FaltEJP", "6x1.5", {"P1_FLATEJP8_1"}},
      {"Sleeve", "5x2.5", {"P1_EJSLEEVE5X2_5_1", "P1_SLPIN2_5_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    session().Reset();
    Define(c.type, c.size, "HASCO", {{"2469", "0.5"}, {"2467", "13"}});
    std::vector<std::map<std::string, std::string>> before;
    for (const char* name : c.parts) before.push_back(Snapshot(PartNamed(name)));
    Pick({"part", c.parts[0]});
    Step("click", {"1"});
    EXPECT_TRUE(Open());
    EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);  // OK closed it
    for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(Snapshot(PartNamed(c.parts[i])), before[i]) << c.parts[i];
  }
}

TEST_F(EjectorRedefine, TheFieldsShowWhatThePartHolds) {
  Define("RoundEJP", "3");
  host::Model* pin = PartNamed("P1_EJP3_1");
  testing_support::SetDimensionValue(pin, "d9", 0.25);
  testing_support::SetDimensionValue(pin, "d0", 0.05);
  Pick({"part", "P1_ejp3_1"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2487), "0.5");  // BD: twice d9
    EXPECT_EQ(Text(d, 2484), "12");   // L: LL of the definition
    EXPECT_EQ(Text(d, 2399), "0.");   // T, as FormatNumber writes 0
    EXPECT_EQ(Text(d, 2398), "3");
    EXPECT_TRUE(Checked(d, 2478));    // 0.05 reads as no anti-rotation
    EXPECT_EQ(Text(d, 2473), "");
    EXPECT_EQ(Text(d, 2474), "");
    EXPECT_EQ(Text(d, 2497), "");
    EXPECT_EQ(TreeItems(d, 2458).front(), "10");
  });
  EXPECT_TRUE(Open());
  EXPECT_DOUBLE_EQ(dialog_->m_dPinLength, 115);
  testing_support::SetDimensionValue(pin, "d0", 0.15);
  dialog_->DestroyWindow();
  Pick({"part", "P1_ejp3_1"});
  Probe([](HWND d) { EXPECT_TRUE(Checked(d, 2479)); });  // 0.15: type 1
  EXPECT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 2);
}

TEST_F(EjectorRedefine, AShoulderPinShowsItsClearanceAndBD) {
  Define("ShoulderEJP", "2x4");
  host::Model* pin = PartNamed("P1_EJPSH2_1");
  testing_support::SetDimensionValue(pin, "d14", 10.5);
  testing_support::SetDimensionValue(pin, "d5", 10);
  testing_support::SetDimensionValue(pin, "d4", 100.6);
  testing_support::SetDimensionValue(pin, "d25", 50);
  testing_support::SetDimensionValue(pin, "d6", 20);
  Pick({"part", "P1_ejpsh2_1"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2487), "0.5");
    EXPECT_EQ(Text(d, 2282), "l");
    EXPECT_EQ(Text(d, 2497), "顶出避空长度S=31 mm");  // 100.6 - 50 - 20
  });
  Step("set", {"2473", "60"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2497), "顶出避空长度S=-9 mm"); });
  Step("click", {"2"});
  EXPECT_TRUE(Open());
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(ProbesRun(), 2);
  EXPECT_DOUBLE_EQ(Dim(pin, "d6"), 20);  // Cancel changed nothing
}

// A new size: the catalogue's values, the order number with the largest standard length not
// above the part's length + 3, and a name of the kind's word and the size without the
// prefix; the length stays.
TEST_F(EjectorRedefine, ANewSizeRewritesAndRenamesThePart) {
  Define("RoundEJP", "3");
  Pick({"part", "P1_ejp3_1"});
  Step("select", {"2458", "4"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2398), "4"); });
  Step("check", {"2480"});
  Step("click", {"1"});
  EXPECT_TRUE(Open());
  host::Model* pin = PartNamed("EJP4_1");
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(PartNamed("P1_EJP3_1"), nullptr);
  EXPECT_DOUBLE_EQ(Dim(pin, "d3"), 4);
  EXPECT_DOUBLE_EQ(Dim(pin, "d6"), 8);  // the head of size 4
  EXPECT_DOUBLE_EQ(Dim(pin, "d4"), 115);
  EXPECT_DOUBLE_EQ(Dim(pin, "d0"), 0.2);
  EXPECT_EQ(Param(pin, "SPECIFICATION"), "4");
  EXPECT_EQ(Param(pin, "ORD_NUMBER"), "Z40/4x100");  // 118: 100 of 100, 125 ...
}

TEST_F(EjectorRedefine, ASleevesCorePinFollowsItsD1) {
  Define("Sleeve", "5x2.5");
  host::Model* sleeve = PartNamed("P1_EJSLEEVE5X2_5_1");
  host::Model* pin = PartNamed("P1_SLPIN2_5_1");
  Pick({"part", "P1_ejsleeve5x2_5_1"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2282), "d1");
    EXPECT_EQ(Text(d, 2475), "L1");
    EXPECT_EQ(Text(d, 2473), "2.5");
    EXPECT_EQ(Text(d, 2474), "20");
    EXPECT_EQ(Text(d, 2487), "1");  // BD: d12 less the outer diameter
  });
  // A core pin size the catalogue lacks is refused and changes nothing.
  Step("set", {"2473", "2.7"});
  Step("click", {"1"});
  Answer();
  Probe([](HWND) {});
  Step("set", {"2473", "3"});
  Step("set", {"2487", "1.5"});
  Step("click", {"1"});
  EXPECT_TRUE(Open());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kNoCorePinSizeMessage}));
  EXPECT_EQ(ProbesRun(), 2);
  EXPECT_DOUBLE_EQ(Dim(sleeve, "d12"), 6.5);  // 5 + 1.5
  EXPECT_DOUBLE_EQ(Dim(pin, "d9"), 0.75);
  EXPECT_DOUBLE_EQ(Dim(pin, "d3"), 3);
  EXPECT_DOUBLE_EQ(Dim(pin, "d6"), 6);  // the head of the round pin 3
  EXPECT_EQ(Param(pin, "SPECIFICATION"), "3");
  // 20 + 165 + 3 = 188: the largest of HASCO's 3 mm lengths not above it.
  EXPECT_EQ(Param(pin, "ORD_NUMBER"), "Z40/3x160");
  EXPECT_EQ(Param(sleeve, "SLPIN_NAME"), "P1_slpin2_5_1");  // no new size: no new names
}

// The core pin of an earlier opening never stays: a sleeve whose core pin is not in memory
// writes no core pin.
TEST_F(EjectorRedefine, EachOpeningFindsItsOwnCorePin) {
  Define("Sleeve", "5x2.5");
  Pick({"part", "P1_ejsleeve5x2_5_1"});
  Step("click", {"2"});
  EXPECT_TRUE(Open());
  host::Model* pin = PartNamed("P1_SLPIN2_5_1");
  const auto before = Snapshot(pin);
  host::Model* sleeve = PartNamed("P1_EJSLEEVE5X2_5_1");
  testing_support::SetParameterText(sleeve, "SLPIN_NAME", "gone");
  Pick({"part", "P1_ejsleeve5x2_5_1"});
  Step("set", {"2487", "3"});
  Step("click", {"1"});
  EXPECT_TRUE(Open());
  EXPECT_EQ(EjRedefine.EjRedefineSleevePin, nullptr);
  EXPECT_EQ(Snapshot(pin), before);
  EXPECT_DOUBLE_EQ(Dim(sleeve, "d12"), 8);
}

}  // namespace

}  // namespace ejector_redefine_test

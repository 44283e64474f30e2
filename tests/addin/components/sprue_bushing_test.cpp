// The sprue bushing: the symbols' conversions and their round trip through the dialog, the
// screw length LL, the spec files, the type layouts, OK writing the bushing, its screw and
// the anti-rotation pin (the template pin never left under its own name), and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/sprue_bushing_dialog.h"
#include "components/sprue_bushing_spec.h"
#include "support/temp_dir.h"

namespace sprue_bushing_test {
namespace {

// The first tests call the conversion, length and spec-file functions directly; the rest drive the
// real dialog. For those, Project() first puts a PIL project in the work folder, then the test
// queues steps and probes, and Run() works through them while the modal dialog is open, so
// whatever the dialog should meet has to be queued before Run(). Probes read the controls by the
// ids below, and after the dialog closes the models in the session show what was written.
enum : int {
  kD = 2398, kBigD = 2418, kL = 2419, kH = 2427, kSR = 2420, kT = 2399, kA = 2421, kD1 = 2429, kE = 2403,
  kBeta = 2430, kBigD1 = 2423, kH1 = 2431, kP = 2424, kF = 2432, kN = 2406, kM = 2407, kR = 2426, kPin = 2434,
  kTypeText = 2416, kDiameter = 2414, kSupplier = 2338, kTypeList = 2410, kDiameterTree = 2413,
  kSupplierTree = 2411
};

// Every row is checked both ways: the model's value gives the field's text, and that text gives
// the value written back. d0, d13 and d23 hold half of what the field shows, so d13 1.5 reads 3
// and 3 writes 1.5.
TEST(SprueBushingRules, EachSymbolReadsAndWritesItsOwnWay) {
  struct Case {
    const char* symbol;
    double model;
    const char* field;
    double written;  // what the field writes back
  };
  // d1 is a switch, so its round trip does not keep the number: 0.05 reads YES, and YES writes
  // 0.0.
  for (const Case c : {Case{"d0", 0.5, "5", 0.5}, Case{"d1", 0.0, "YES", 0.0}, Case{"d1", 0.05, "YES", 0.0},
                       Case{"d1", 0.1, "NO", 0.1}, Case{"d13", 1.5, "3", 1.5}, Case{"d23", 28, "56", 28},
                       Case{"d25", 6, "6", 6}, Case{"p34", 4, "4", 4}, Case{"d4", 12.25, "12.25", 12.25},
                       Case{"d47", 4, "4", 4}}) {
    EXPECT_EQ(SprueBushingFieldText(c.symbol, c.model), c.field) << c.symbol << " " << c.model;
    EXPECT_DOUBLE_EQ(SprueBushingModelValue(c.symbol, c.field), c.written) << c.symbol;
  }
  EXPECT_EQ(SprueBushingModelValue("d1", "yes"), 0.1);  // only "YES" is a pin
  // Text that is no number, and a number too large for a double, both write 0 instead of failing.
  EXPECT_EQ(SprueBushingModelValue("d6", "abc"), 0.0);
  EXPECT_EQ(SprueBushingModelValue("d6", "1e999"), 0.0);
}

// The length is 0.65 x m + h - 1, rounded to a whole number: 6 and 25 give 27.9, so 28, while 5
// and 20 give 22.25, so 22. An empty m counts as 0, which leaves 10 - 1 = 9.
TEST(SprueBushingRules, TheScrewLengthRoundsTheFormula) {
  struct Case {
    const char *m, *h, *ll;
  };
  for (const Case c : {Case{"6", "25", "28"}, Case{"5", "20", "22"}, Case{"8", "30", "34"}, Case{"", "10", "9"}})
    EXPECT_EQ(SprueBushingScrewLength(c.m, c.h), c.ll) << c.m << " " << c.h;
}

TEST(SprueBushingRules, SpecFilesAndTheirPaths) {
  testing_support::TempDir dir;
  AddInRootFolder = (dir.path() + "/").c_str();
  EXPECT_EQ(SprueBushingSpecFile("LKM", "A型", "12"), AddInRootFolder + "component_info\\sprue_bushing\\LKM\\A型\\12.txt");
  // A part that is empty, is .. or holds a separator gives no path at all, so a name cannot lead
  // out of the catalogue's folder.
  for (const auto& [supplier, type, d] : {std::tuple<const char*, const char*, const char*>{"..", "A型", "12"},
                                          {"LKM", "a/b", "12"}, {"LKM", "A型", ""}, {"LKM", "A型", "..\\x"}})
    EXPECT_EQ(SprueBushingSpecFile(supplier, type, d), "") << supplier << type << d;
  SprueBushingSpec spec;
  spec.d = "kept";
  dir.WriteFile("short.txt", "B  type\r\n5\r\n0\r\n16\r\n");
  ASSERT_TRUE(ReadSprueBushingSpec((dir.path() + "/short.txt").c_str(), &spec));
  EXPECT_EQ(spec.type, "B");
  EXPECT_EQ(spec.pin, "YES");
  EXPECT_EQ(spec.d, "16");
  EXPECT_EQ(spec.r, "");  // a line past the end reads empty
  for (const char* flag : {"1", "NO", ""}) {
    dir.WriteFile("flag.txt", std::string("C\r\n5\r\n") + flag + "\r\n");
    ASSERT_TRUE(ReadSprueBushingSpec((dir.path() + "/flag.txt").c_str(), &spec));
    EXPECT_EQ(spec.pin, "NO") << flag;
  }
  // An empty file returns false and leaves the spec alone, so the C of the last flag file is still
  // there.
  dir.WriteFile("empty.txt", "");
  EXPECT_FALSE(ReadSprueBushingSpec((dir.path() + "/empty.txt").c_str(), &spec));
  EXPECT_EQ(spec.type, "C");  // unchanged
  EXPECT_FALSE(ReadSprueBushingSpec((dir.path() + "/missing.txt").c_str(), &spec));
}

class SprueBushings : public components_testing::ComponentsTest {
 protected:
  // The project's sprue system under the prefix PIL, with its cavity assembly.
  void Project() {
    for (const char* part : {"sprue_bush.prt", "screw_sprue.prt", "locating_ring.prt", "screw_loc.prt"})
      CopyTemplate(part);
    std::string system = ReadInstall("mold_model/common/sprue_sys.asm");
    // Every use of each name (the ring's screws share one model).
    for (const std::string name : {"sprue_sys\"", "locating_ring.prt", "screw_loc.prt", "sprue_bush.prt",
                                   "screw_sprue.prt"}) {
      ASSERT_NE(system.find("\"" + name), std::string::npos) << name;
      // The search goes on 5 characters further, past the quote and the pil_ just inserted, so
      // each use gets the prefix once.
      for (size_t at = system.find("\"" + name); at != std::string::npos; at = system.find("\"" + name, at + 5))
        system.insert(at + 1, "pil_");
    }
    WriteModel("pil_sprue_sys.asm", system);
    WriteModel("pil_cavity.asm", R"({"format": "tarnis-model 1", "name": "pil_cavity", "type": "assembly",
      "features": [{"id": 43, "type": "component", "component": {"model": "pil_sprue_sys.asm"}}]})");
  }
  // DoModal() returns when the dialog closes, with the id that closed it. Each run builds a new
  // dialog, so a second run reads its values afresh from the models.
  int Run() {
    CDlgSprueBushing dialog;
    return static_cast<int>(dialog.DoModal());
  }
  host::Model* Bushing() { return Model("pil_sprue_bush"); }
  host::Model* Screw() { return Model("pil_screw_sprue"); }
  // Sets a bushing dimension of the project's file before the dialog loads it.
  void SetInFile(const std::string& symbol, double value) {
    Project();
    host::Model* bush = session().OpenModel(work().path() + "/pil_sprue_bush.prt", host::ModelType::Part);
    ASSERT_NE(bush, nullptr);
    testing_support::SetDimensionValue(bush, symbol, value);
  }
};

TEST_F(SprueBushings, TheOpeningShowsTheBushingsValuesAndTypeLayout) {
  Project();
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kD), "16");
    EXPECT_EQ(Text(d, kDiameter), "16");
    EXPECT_EQ(Text(d, kBigD), "42");
    EXPECT_EQ(Text(d, kL), "55");
    EXPECT_EQ(Text(d, kA), "3");   // d13 1.5
    EXPECT_EQ(Text(d, kP), "24");  // d23 12
    EXPECT_EQ(Text(d, kN), "0");
    EXPECT_EQ(Text(d, kM), "6");
    EXPECT_EQ(Text(d, kPin), "NO");  // d1 0.1
    EXPECT_EQ(Text(d, kTypeText), "C型");
    EXPECT_EQ(Text(d, kSupplier), "LKM");
    for (int shown : {kPin, kD, kR, kF}) EXPECT_TRUE(Visible(d, shown)) << shown;
    // A hidden field still has its text: P reads 24 and M reads 6 above although the C layout does
    // not show them, and OK writes hidden values too.
    for (int hidden : {kBigD1, kH1, kP, kN, kM}) EXPECT_FALSE(Visible(d, hidden)) << hidden;
    EXPECT_EQ(TreeItems(d, kSupplierTree), (std::vector<std::string>{"HASCO", "LKM"}));
    EXPECT_EQ(TreeItems(d, kDiameterTree), (std::vector<std::string>{"12", "16", "20"}));
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(d, kTypeList)));
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(1, 0), "B型");
    EXPECT_EQ(list->GetSelectionMark(), -1);
  });
  Run();
  // The expectations sit inside the probe, so a probe that did not run would pass unnoticed
  // without this count.
  EXPECT_EQ(ProbesRun(), 1);
  // Cancel changed nothing, and no pin template came into the session.
  EXPECT_EQ(Model("dowel_pin5x12"), nullptr);
  EXPECT_EQ(Screw()->regenerations(), 0);
}

TEST_F(SprueBushings, TheAntiRotationSwitchReadsAtItsThreshold) {
  for (const auto& [d1, shown] : {std::pair<double, const char*>{0.0, "YES"}, {0.05, "YES"}, {0.1, "NO"}}) {
    // The reset drops the bushing of the pass before, so its d1 is not carried into this one.
    session().Reset();
    SetInFile("d1", d1);
    Probe([shown = shown](HWND d) { EXPECT_EQ(Text(d, kPin), shown); });
    Run();
  }
  EXPECT_EQ(ProbesRun(), 3);
}

TEST_F(SprueBushings, OkWithoutAChangeWritesEverySymbolBackAsItWas) {
  Project();
  // Buttons are clicked by their id: 1 is IDOK and 2 is IDCANCEL.
  Step("click", {"1"});
  ASSERT_EQ(Run(), IDOK);
  host::Model* bush = Bushing();
  ASSERT_NE(bush, nullptr);
  // The install folder's own bushing serves as the reference. It has another name than the
  // project's, so both can be in the session together.
  host::Model* original =
      session().OpenModel(testing_support::InstallDir() + "/mold_model/common/sprue_bush.prt", host::ModelType::Part);
  ASSERT_NE(original, nullptr);
  for (const char* symbol : kSprueBushingSymbols) EXPECT_DOUBLE_EQ(Dim(bush, symbol), Dim(original, symbol)) << symbol;
  EXPECT_GT(bush->regenerations(), 0);
  // The screw: size 6, LL = 0.65 x 6 + 10 - 1 = 12.9, as long as the template's screw.
  EXPECT_EQ(Screw()->dimensions()[1].value, 6);
  EXPECT_EQ(Param(Screw(), "LL"), "13");
  EXPECT_GT(Model("pil_cavity", host::ModelType::Assembly)->regenerations(), 0);
  EXPECT_EQ(Model("dowel_pin5x12"), nullptr);
}

TEST_F(SprueBushings, ACatalogueBushingWithItsPinTakesTheProjectsName) {
  Project();
  // HASCO's B型 18: the type clicked, the supplier and the diameter chosen.
  Step("select", {std::to_string(kTypeList), "B型"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kDiameter), "");
    EXPECT_TRUE(Visible(d, kBigD1));
    EXPECT_TRUE(Visible(d, kPin));
    EXPECT_FALSE(Visible(d, kP));
  });
  Step("select", {std::to_string(kSupplierTree), "HASCO"});
  Step("select", {std::to_string(kDiameterTree), "18"});
  // L is typed after the diameter is chosen, because that choice fills the fields from the spec
  // file and 72 has to be the last word.
  Step("set", {std::to_string(kL), "72"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kTypeText), "B型");
    EXPECT_EQ(Text(d, kD), "18");
    EXPECT_EQ(Text(d, kBigD1), "52");
    EXPECT_EQ(Text(d, kPin), "YES");
    EXPECT_EQ(Text(d, kM), "6");
  });
  Step("click", {"1"});
  ASSERT_EQ(Run(), IDOK);
  EXPECT_EQ(ProbesRun(), 2);
  host::Model* bush = Bushing();
  EXPECT_EQ(Param(bush, "TYPE"), "B");
  EXPECT_EQ(Param(bush, "STANDARD"), "HASCO");
  EXPECT_EQ(Dim(bush, "d4"), 18);
  EXPECT_EQ(Dim(bush, "d6"), 72);
  EXPECT_EQ(Dim(bush, "d16"), 52);
  EXPECT_EQ(Dim(bush, "d1"), 0);
  EXPECT_DOUBLE_EQ(Dim(bush, "d0"), 0.5);
  EXPECT_EQ(Dim(bush, "d23"), 16);  // φP 32 of the hidden field, halved
  EXPECT_EQ(Param(Screw(), "LL"), "13");  // 0.65 x 6 + 10 - 1 = 12.9
  // The template pin now carries the project's name; none is left under its own.
  EXPECT_NE(Model("PIL_dowel_pin5x12"), nullptr);
  EXPECT_EQ(Model("dowel_pin5x12"), nullptr);
  // Again: the project's pin is found and keeps its name.
  Step("click", {"1"});
  ASSERT_EQ(Run(), IDOK);
  EXPECT_NE(Model("PIL_dowel_pin5x12"), nullptr);
  EXPECT_EQ(Model("dowel_pin5x12"), nullptr);
}

TEST_F(SprueBushings, ATypeClickEmptiesTheDiameterSoThatOkAsksForOne) {
  Project();
  // 99 is typed before the type click, so the probe can see the click put the bushing's own 55
  // back.
  Step("set", {std::to_string(kL), "99"});
  Step("select", {std::to_string(kTypeList), "C型"});
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kL), "55");  // what was typed went back
    EXPECT_EQ(Text(d, kTypeText), "C型");
    EXPECT_EQ(TreeItems(d, kDiameterTree), (std::vector<std::string>{"12", "16", "20"}));
  });
  // OK without a diameter is refused and the dialog stays open, so the second click has to cancel
  // it.
  Step("click", {"1"});
  Step("click", {"2"});
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Boxes().back(), "请选择直径系列");
  EXPECT_EQ(Bushing()->regenerations(), 0);
}

TEST_F(SprueBushings, RefusalsLeaveEveryModelAsItWas) {
  ProjectSettings.PartPrefix = "";
  // A refusal at the opening also ends with IDOK, though no button was clicked, so this result
  // alone does not mean that a bushing was written.
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Messages().back(), "没能找到零件或组件的前缀名");
  // With the prefix set, the next check fails, since Project() has not yet put any model in the
  // work folder.
  ProjectSettings.PartPrefix = "PIL";
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
  // A screw part without its size dimension: refused before anything is written.
  Project();
  WriteModel("pil_screw_sprue.prt", R"({"format": "tarnis-model 1", "name": "pil_screw_sprue", "type": "part",
    "features": [{"id": 10, "type": "protrusion", "name": "SCREW"}],
    "dimensions": [{"id": 50, "symbol": "d0", "value": 8.5, "feature": 10}]})");
  Step("select", {std::to_string(kDiameterTree), "16"});
  Step("click", {"1"});
  Step("click", {"2"});
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Boxes().back(), "遇到不适当的参数。");
  EXPECT_EQ(Dim(Bushing(), "d4"), 16);
  // No regeneration shows that the refusal came before the bushing was rebuilt.
  EXPECT_EQ(Bushing()->regenerations(), 0);
}

}  // namespace
}  // namespace sprue_bushing_test

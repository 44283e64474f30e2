// The locating ring: the screws' required lengths, the pictures of the types, the spec
// file's name, writing and reading back with its refusals, and the dialog on the project's
// sprue system: the opening from the ring part, a chosen spec, OK into the ring and screw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "components/locating_ring_dialog.h"

namespace locating_ring_test {

namespace {

enum : int {
  kSeriesTree = 2391, kSeries = 2392, kSpecTree = 2393, kSpecName = 2394, kDia = 2398, kThickness = 2399,
  kBore = 2400, kInner = 2401, kT1 = 2402, kPitchCircle = 2405, kScrews = 2406, kScrewSize = 2407, kHorn = 2409,
  kSave = 2396
};

RingSpec Ring(const char* type, const char* t, const char* t1, const char* inner, const char* p, const char* m) {
  RingSpec s;
  s.type = type;
  s.thickness = t;
  s.t1 = t1;
  s.inner = inner;
  s.pitch_circle = p;
  s.screw_size = m;
  return s;
}

TEST(LocatingRingRules, TheScrewsRequiredLengthByType) {
  struct Case {
    RingSpec spec;
    std::optional<double> length;
  };
  const Case cases[] = {
      {Ring("A", "20", "5", "36", "85", "8"), 26.4},  {Ring("B", "20", "5", "36", "85", "8"), 26.4},
      {Ring("C", "20", "5", "60", "85", "6"), 19.8},  {Ring("C", "20", "5", "85", "85", "6"), 24.8},
      {Ring("D", "20", "10", "36", "85", "10"), 18.0}, {Ring("E", "20", "10", "36", "85", "10"), std::nullopt},
      {Ring("a", "20", "10", "36", "85", "10"), std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> length = RequiredRingScrewLength(c.spec);
    ASSERT_EQ(length.has_value(), c.length.has_value()) << c.spec.type;
    if (length) {
      EXPECT_NEAR(*length, *c.length, 1e-9) << c.spec.type;
    }
  }
}

TEST(LocatingRingRules, ThePicturesOfTheTypes) {
  using E = RingPictureEvent;
  struct Case {
    E event;
    const char* type;
    bool horn;
    UINT drawing, sketch;
  };
  const Case cases[] = {
      {E::Opening, "A", false, 2168, 2174},    {E::Opening, "A", true, 2169, 2175},
      {E::Opening, "B", false, 2169, 2174},    {E::SpecChosen, "A", true, 2168, 2175},
      {E::SpecChosen, "B", false, 2169, 2174}, {E::HornChoice, "B", false, 2168, 2174},
      {E::HornChoice, "B", true, 2169, 2175},  {E::SpecChosen, "C", true, 2171, 2175},
      {E::Opening, "D", false, 2172, 2174},    {E::HornChoice, "D", true, 2173, 2175},
      {E::Opening, "X", false, 0, 2174},
  };
  for (const Case& c : cases) {
    const RingPictures p = RingPicturesFor(c.event, c.type, c.horn);
    EXPECT_EQ(p.drawing, c.drawing) << c.type << " " << c.horn;
    EXPECT_EQ(p.sketch, c.sketch) << c.type << " " << c.horn;
  }
}

class LocatingRing : public components_testing::ComponentsTest {
 protected:
  // The project's sprue system: its ring and screw copied from the templates.
  void Project() {
    CopyTemplate("locating_ring.prt");
    CopyTemplate("screw_loc.prt");
    WriteModel("pil_sprue_sys.asm", R"({"format": "tarnis-model 1", "name": "pil_sprue_sys", "type": "assembly",
      "features": [{"id": 100, "type": "component", "component": {"model": "pil_locating_ring.prt"}},
                   {"id": 101, "type": "component", "component": {"model": "pil_screw_loc.prt"}}]})");
    WriteModel("pil_cavity.asm", R"({"format": "tarnis-model 1", "name": "pil_cavity", "type": "assembly"})");
  }
  int Run() { return static_cast<int>(dialog_.DoModal()); }
  host::Model* RingPart() { return Model("pil_locating_ring"); }
  host::Model* Screw() { return Model("pil_screw_loc"); }
  // A root folder of the test's own that a save may write into: the shipped catalogue's series.
  void WritableRoot() {
    for (const char* series : {"LKM", "HASCO"})
      for (const auto& e : win32::ListFolder(testing_support::InstallDir() + "/component_info/locating_ring/" + series))
        work().WriteFile(std::string("root/component_info/locating_ring/") + series + "/" + e.name,
                         ReadInstall(std::string("component_info/locating_ring/") + series + "/" + e.name));
    AddInRootFolder = (work().path() + "/root\\").c_str();
  }
  CDlgLocatingRing dialog_;
};

TEST_F(LocatingRing, SavedSpecsAreNamedByTheirValuesAndReadBackTheSame) {
  WritableRoot();
  RingSpec spec = Ring("C", "15", "6", "50", "85", "6");
  spec.dia = "100";
  spec.switch1 = "0";
  spec.switch2 = "1";
  spec.switch3 = "0";
  spec.bore = "36";
  spec.outer = "60";
  spec.horn_depth = "10";
  spec.chamfer = "1";
  spec.screws = "2";
  spec.horn = "NO";
  EXPECT_EQ(RingSpecFileName(spec), "100x15(Type_C).txt");
  spec.horn = "YES";
  EXPECT_EQ(RingSpecFileName(spec), "100x15(Type_CY).txt");
  ASSERT_TRUE(SaveRingSpec("OWN", spec));  // a new series folder
  ASSERT_TRUE(SaveRingSpec("OWN", spec));  // saved again over it
  const std::string folder = work().path() + "/root/component_info/locating_ring/OWN";
  EXPECT_EQ(win32::ListFolder(folder).size(), 1u);
  std::string text;
  ASSERT_TRUE(win32::ReadFileBytes(folder + "/100x15(Type_CY).txt", text));
  EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
            "C  Type of the Locating Ring(A,B,C,D)\r\n0  Locating Ring Type 1\r\n");
  RingSpec back;
  ASSERT_TRUE(ReadRingSpec((AddInRootFolder + "component_info\\locating_ring\\OWN\\100x15(Type_CY).txt"), &back));
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(*back.Line(n), *spec.Line(n)) << n;

  // A name that would lead out of the catalogue, or a file that cannot be written, is said.
  struct Refused {
    const char* series;
    const char* dia;
    const char* thickness;
    const char* box;
  };
  const Refused refused[] = {
      {"..", "100", "15", "标准、Dia、T和类型组成的文件名不能含有\\、/或..：..\\100x15(Type_CY).txt"},
      {"OWN", "../100", "15", "标准、Dia、T和类型组成的文件名不能含有\\、/或..：OWN\\../100x15(Type_CY).txt"},
      {"OWN", "100", "15\\..", "标准、Dia、T和类型组成的文件名不能含有\\、/或..：OWN\\100x15\\..(Type_CY).txt"},
  };
  for (const Refused& r : refused) {
    spec.dia = r.dia;
    spec.thickness = r.thickness;
    EXPECT_FALSE(SaveRingSpec(r.series, spec)) << r.box;
    EXPECT_EQ(Boxes().back(), r.box);
  }
  EXPECT_EQ(win32::ListFolder(folder).size(), 1u);
  // A value the file could not give back as it is: empty, or with a blank.
  spec.dia = "100";
  spec.thickness = "15";
  for (const char* chamfer : {"", "1 5"}) {
    spec.chamfer = chamfer;
    EXPECT_FALSE(SaveRingSpec("OWN", spec)) << chamfer;
    EXPECT_EQ(Boxes().back(), "第13行（Chamfer）的数值为空或含有空格，规格未保存");
  }
  spec.chamfer = "1";
  spec.dia = "120";
  spec.thickness = "15";
  ASSERT_TRUE(win32::CreateFolder(folder + "/120x15(Type_CY).txt"));  // a folder where the file goes
  EXPECT_FALSE(SaveRingSpec("OWN", spec));
  EXPECT_EQ(Boxes().back(), "规格文件未能保存：OWN\\120x15(Type_CY).txt");
}

TEST_F(LocatingRing, TheOpeningShowsTheRingAndItsSeries) {
  Project();
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kSeries), "LKM");
    EXPECT_EQ(Text(d, kDia), "100");
    EXPECT_EQ(Text(d, kThickness), "15");
    EXPECT_EQ(Text(d, kPitchCircle), "85");
    EXPECT_EQ(Text(d, kScrews), "2");
    EXPECT_EQ(Text(d, kScrewSize), "6");
    EXPECT_EQ(Text(d, kHorn), "NO");
    EXPECT_EQ(Text(d, kSpecName), "");
    EXPECT_EQ(TreeItems(d, kSeriesTree), (std::vector<std::string>{"HASCO", "LKM"}));
    EXPECT_EQ(TreeItems(d, kSpecTree).size(), 6u);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(dialog_.m_spec.type, "A");
  EXPECT_EQ(dialog_.m_drawingId, 2168u);
  EXPECT_EQ(dialog_.m_sketchId, 2174u);
}

TEST_F(LocatingRing, OpeningRefusals) {
  ProjectSettings.PartPrefix = "";
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Messages().back(), "没能找到零件或组件的前缀名");
  ProjectSettings.PartPrefix = "PIL";
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
}

TEST_F(LocatingRing, AChosenSpecAndOkWriteTheRingAndItsScrew) {
  Project();
  Step("select", {std::to_string(kSpecTree), "120x20(Type_DY)"});
  Probe([this](HWND d) {
    EXPECT_EQ(Text(d, kSpecName), "120x20(Type_DY)");
    EXPECT_EQ(Text(d, kDia), "120");
    EXPECT_EQ(Text(d, kHorn), "YES");
    EXPECT_EQ(dialog_.m_drawingId, 2173u);
    EXPECT_EQ(dialog_.m_sketchId, 2175u);
  });
  Step("click", {"1"});
  EXPECT_EQ(Run(), IDOK);
  host::Model* ring = RingPart();
  EXPECT_EQ(Dim(ring, "d0"), 0.1);   // the horn hole, from the combo's entry
  EXPECT_EQ(Dim(ring, "d2"), 0.1);   // the spigot switch of type D
  EXPECT_EQ(Dim(ring, "d5"), 120);
  EXPECT_EQ(Dim(ring, "d26"), 50);   // half of P 100
  EXPECT_EQ(Dim(ring, "p37"), 4);
  EXPECT_EQ(Param(ring, "TYPE"), "D");
  EXPECT_EQ(Param(ring, "STANDARD"), "LKM");
  // Type D: T1 10 + 0.8 x 8 = 16.4; the series of M8 gives 16.
  EXPECT_EQ(Dim(Screw(), "d1"), 8);
  EXPECT_EQ(Dim(Screw(), "d3"), 16);
  EXPECT_GT(Model("pil_sprue_sys", host::ModelType::Assembly)->regenerations(), 0);
  EXPECT_GT(Model("pil_cavity", host::ModelType::Assembly)->regenerations(), 0);
}

TEST_F(LocatingRing, TheHornChoiceSetsTheSwitchAndAnUnknownTypeLeavesTheScrewLength) {
  Project();
  Step("select", {std::to_string(kHorn), "YES"});
  Probe([this](HWND) {
    EXPECT_EQ(dialog_.m_drawingId, 2169u);
    EXPECT_EQ(dialog_.m_spec.switch1, "0");  // the switch follows the entry only at OK
    dialog_.m_spec.type = "X";
  });
  Step("set", {std::to_string(kThickness), ""});
  Step("click", {"1"});
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Dim(RingPart(), "d0"), 0.1);
  // An empty field sets its dimension to 0, which the host refuses for the ring's thickness (a
  // ring of no solid, whose file would not read back): the template's thickness stays.
  EXPECT_EQ(Dim(RingPart(), "d7"), 15);
  EXPECT_EQ(Dim(Screw(), "d3"), 20);     // the template's length stays
}

}  // namespace

}  // namespace locating_ring_test

// The rules both BOM dialogs follow: the size, rough-stock and heat-treatment texts, the
// rough-stock mark, the weight, the transforms of a picked coordinate system, and the orders
// in which the 15 parameters are created and written (the parameter settings file first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/bom_parameters.h"
#include "common/parameters.h"
#include "toolkit/handles.h"

namespace bom_parameters_test {

namespace {

using bom_testing::PartJson;
using bom_testing::StringParam;

TEST(BomSizeRules, SizeRoughStockAndHeatTreatmentTexts) {
  // One row gives three extents, the allowance as the user's text, and the three texts expected
  // from them.
  struct Case {
    OutlineExtents e;
    const char* allowance;
    const char* outline;  // the outline size text
    const char* rough;    // "" when the allowance changes nothing
    const char* heat;
  };
  // Twice the allowance is added to each extent before rounding. In the first row 100.25, 50.5 and
  // 20.75 with "1" become 102.25, 52.5 and 22.75, expected as whole numbers in the rough text and
  // with up to one decimal in the heat text. A zero, negative, empty or non-numeric allowance
  // yields neither text.
  const Case cases[] = {
      {{100.25, 50.5, 20.75}, "1", "100.25x50.5x20.75", "102x53x23", "102.3x52.5x22.8"},
      {{120, 40.94, 10.96}, "0.0001", "120x40.94x10.96", "120x41x11", "120x41.0x11"},
      {{120, 80.5, 35.25}, "0", "120x80.5x35.25", "", ""},
      {{120.004, 0.456, 1}, "-1", "120.x0.46x1", "", ""},
      {{10, 10, 10}, "", "10x10x10", "", ""},
      {{10, 10, 10}, "abc", "10x10x10", "", ""},
      // Roundings of single values, each extent plus twice 1 mm.
      {{118.3, 118.46, 118.03}, "1", "118.3x118.46x118.03", "120x121x120", "120.3x120.5x120"},
      {{118.96, 118.302, 118.34}, "1", "118.96x118.3x118.34", "121x120x120", "121x120.3x120.4"},
      {{118.25, 118.94, 118.5}, "1", "118.25x118.94x118.5", "120x121x121", "120.3x121.0x120.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outline);
    EXPECT_EQ(OutlineSizeText(c.e).str(), c.outline);
    // The preset text shows that a call returning false also leaves its output alone, which an
    // empty preset could not tell from a cleared string.
    CString rough = "unchanged", heat = "unchanged";
    EXPECT_EQ(RoughStockSizeText(c.e, c.allowance, &rough), *c.rough != '\0');
    EXPECT_EQ(HeatTreatSizeText(c.e, c.allowance, &heat), *c.heat != '\0');
    EXPECT_EQ(rough.str(), *c.rough ? c.rough : "unchanged");
    EXPECT_EQ(heat.str(), *c.heat ? c.heat : "unchanged");
  }
}

TEST(BomSizeRules, RoughMaterialMark) {
  // 0.05 is the smallest allowance tried that earns the mark, and a leading blank in the number
  // does not matter.
  for (const char* yl1 : {"0.05", "1", " 2"}) EXPECT_EQ(RoughMaterialMark(yl1, "V").str(), "V") << yl1;
  // Below that, or without a usable number, the result is one blank and not an empty string.
  for (const char* yl1 : {"0.04", "", "abc", "-1"}) EXPECT_EQ(RoughMaterialMark(yl1, "v").str(), " ") << yl1;
  // The mark comes back as the caller gave it, so a lower-case v stays lower-case.
  EXPECT_EQ(RoughMaterialMark("0.05", "v").str(), "v");
}

TEST(BomSizeRules, TransformsOfACoordinateSystem) {
  const double x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1}, o[3] = {10, 20, 5};
  ProMatrix m, r;
  MatrixFromAxes(x, y, z, o, m);
  // MatrixFromAxes builds the transform from the system to the model, so its inverse is what takes
  // model points into the system.
  ASSERT_EQ(InvertTransform(&m, r), 1);
  // A point of the model in the system's coordinates: (p - o) along each axis.
  const double p[3] = {11, 23, 5};
  double local[3];
  // Points are row vectors: the first index of r runs over the point's coordinates and row 3 holds
  // the shift. Here p - o is (1, 3, 0), which gives 3 along x (0, 1, 0), -1 along y (-1, 0, 0) and
  // 0 along z.
  for (int j = 0; j < 3; ++j) local[j] = p[0] * r[0][j] + p[1] * r[1][j] + p[2] * r[2][j] + r[3][j];
  EXPECT_DOUBLE_EQ(local[0], 3);
  EXPECT_DOUBLE_EQ(local[1], -1);
  EXPECT_DOUBLE_EQ(local[2], 0);
  // No transform is the identity; an x axis of no length cannot be inverted.
  ASSERT_EQ(InvertTransform(nullptr, r), 1);
  EXPECT_EQ(r[0][0] * r[1][1] * r[2][2] * r[3][3], 1);
  const double none[3] = {0, 0, 0};
  MatrixFromAxes(none, y, z, o, m);
  // r still holds the identity from the call above, so a marker value is needed to notice a
  // failing call that writes to it.
  r[0][0] = 42;
  EXPECT_EQ(InvertTransform(&m, r), 0);
  EXPECT_EQ(r[0][0], 42);  // untouched
}

class BomParameters : public bom_testing::BomTest {
 protected:
  // Goes through the toolkit call to get the ProMdl handle that the functions under test take. The
  // name is widened char by char, which is right for ASCII names only. A failed retrieval is
  // recorded but does not stop the test.
  ProMdl Retrieve(const std::string& name) {
    ProMdl part = nullptr;
    const std::wstring wide(name.begin(), name.end());
    EXPECT_EQ(ProMdlRetrieve(wide.c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR);
    return part;
  }
};

TEST_F(BomParameters, CreationOrdersOfEachMoment) {
  struct Case {
    BomCreation moment;
    std::vector<std::string> names;
  };
  // The two opening orders differ only in DRW, which stands before ERP_NO in the first and after
  // ROUGH_MAT in the second. PartPicked leaves out MOLD_NO and MODELED_BY and so has 13 names.
  const Case cases[] = {
      {BomCreation::SetupOpening, {"MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN", "ORD_NUMBER", "MATERIAL", "COMMENT",
                                   "BUY", "STORE", "SUPPLIER", "DRW", "ERP_NO", "ROUGH_MAT", "YL1", "YL2"}},
      {BomCreation::PartOpening, {"MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN", "ORD_NUMBER", "MATERIAL", "COMMENT",
                                  "BUY", "STORE", "SUPPLIER", "ERP_NO", "ROUGH_MAT", "DRW", "YL1", "YL2"}},
      {BomCreation::PartPicked, {"PART_NAME", "NAME_EN", "ORD_NUMBER", "MATERIAL", "COMMENT", "BUY", "STORE",
                                 "SUPPLIER", "DRW", "ERP_NO", "ROUGH_MAT", "YL1", "YL2"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each moment needs a new part: parameters that exist are not created again, so a reused part
    // would still show the first order.
    const std::string name = "part" + std::to_string(n++);
    WriteModel(name + ".prt", PartJson(name, "[0, 0, 0], [1, 1, 1]", StringParam("BUY", "02")));
    ProMdl part = Retrieve(name);
    EnsureBomParameters(part, c.moment);
    // These two are in the model file already, so they keep their places at the front and BUY is
    // skipped in the creation order below.
    std::vector<std::string> expected = {"DESCRIPTION", "BUY"};
    for (const auto& p : c.names)
      if (p != "BUY") expected.push_back(p);
    EXPECT_EQ(ParamNames(toolkit::ModelOf(part)), expected) << name;
    EXPECT_EQ(Param(toolkit::ModelOf(part), "BUY"), "02");  // an existing value is kept
    EXPECT_EQ(Param(toolkit::ModelOf(part), "PART_NAME"), "");
  }
}

TEST_F(BomParameters, TheSettingsFileComesFirstAndTheDialogsValuesWin) {
  // An installation whose settings file sets a BOM parameter and another one.
  own().WriteFile("text/Parameter.txt", "# MATERIAL P20\r\n# HARDNESS HRC50\r\n# SUPPLIER -\r\n");
  UseOwnInstallation();
  WriteModel("insert.prt", PartJson("insert", "[0, 0, 0], [1, 1, 1]",
                                    StringParam("HARDNESS", "HRC30") + ", " + StringParam("MOLD_NO", "OLD")));
  ProMdl part = Retrieve("insert");
  // Creation comes before writing so that the parameters exist to be written; it leaves the stored
  // MOLD_NO "OLD" for the write to replace.
  EnsureBomParameters(part, BomCreation::SetupOpening);
  BomValues values;
  values.partName = "型腔";
  values.material = "NAK80";
  values.comment = "淬火(HRC52)";  // the brackets are forbidden symbols
  // Just under the 0.05 limit, so ROUGH_MAT becomes a blank although "V" is passed below.
  values.yl1 = "0.04";
  values.supplier = "LKM";
  // The result names the refused parameters; one refusal does not keep the other values from being
  // written.
  const auto refused = WriteBomParameters(part, values, "", "李工", "V");
  EXPECT_EQ(refused, std::vector<std::string>{"COMMENT"});
  EXPECT_EQ(Boxes(), std::vector<std::string>{kForbiddenSymbolMessage});
  host::Model* m = toolkit::ModelOf(part);
  EXPECT_EQ(Param(m, "MATERIAL"), "NAK80");   // the file's P20 came first
  EXPECT_EQ(Param(m, "HARDNESS"), "HRC50");   // reset by the file at every write
  EXPECT_EQ(Param(m, "SUPPLIER"), "LKM");
  EXPECT_EQ(Param(m, "COMMENT"), "");          // refused: kept as it was
  EXPECT_EQ(Param(m, "PART_NAME"), "型腔");
  EXPECT_EQ(Param(m, "MOLD_NO"), "");          // the injector model's value, empty or not
  EXPECT_EQ(Param(m, "MODELED_BY"), "李工");
  EXPECT_EQ(Param(m, "ROUGH_MAT"), " ");
  ProModelitem item;
  ProMdlToModelitem(part, &item);
  EXPECT_EQ(GetParamValue("ROUGH_MAT", &item).str(), "");  // one blank reads as empty
  EXPECT_EQ(ReadBomValues(part).partName.str(), "型腔");
}

TEST_F(BomParameters, ProjectAndDesignerComeFromTheInjectorModel) {
  WriteInjectorModel("P1", "示例项目", "张工");
  // The presets show that both outputs are overwritten, also when nothing is found.
  CString project = "x", designer = "x";
  // The prefix selects the model by file name, here P1_injector_machine.prt.
  ProjectSettings.PartPrefix = "P1";
  ReadBomProjectAndDesigner(&project, &designer);
  EXPECT_EQ(project.str(), "示例项目");
  EXPECT_EQ(designer.str(), "张工");
  // No prefix, a prefix without a model and one that contains a folder step all give empty texts.
  for (const char* prefix : {"", "P2", "..\\P1"}) {
    ProjectSettings.PartPrefix = prefix;
    ReadBomProjectAndDesigner(&project, &designer);
    EXPECT_EQ(project.str(), "") << prefix;
    EXPECT_EQ(designer.str(), "") << prefix;
  }
}

TEST_F(BomParameters, WeightFromTheHostsMassProperties) {
  struct Case {
    const char* mass;
    const char* unit;
    const char* text;
  };
  // A density of exactly 1.0 counts as not set, and the mass is worked out again for steel:
  // 1000000 x 7.85e-06 gives 7.850. At 1.0000001 the host's mass stands. The 100 cubic mm box
  // weighs 0.000785, shown as 0.001. The unit is appended as passed, with or without its blank.
  const Case cases[] = {
      {R"(, "mass": {"density": 1.0, "mass": 1000000})", " kg", " 7.850 kg"},
      {R"(, "mass": {"density": 1.0000001, "mass": 1000000})", "kg", " 1000000.000kg"},
      {"", " kg", " 0.001 kg"},  // the default density: 1 x 1 x 100 mm of steel
      {R"(, "mass": {"density": 7.85e-06})", "kg", " 0.001kg"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "w" + std::to_string(n++);
    WriteModel(name + ".prt", PartJson(name, "[0, 0, 0], [1, 1, 100]", "", c.mass));
    EXPECT_EQ(BomWeightText(Retrieve(name), c.unit).str(), c.text) << c.mass;
  }
  // A solid the host cannot weigh.
  WriteModel("empty.prt", R"({"format": "tarnis-model 1", "name": "empty", "type": "part"})");
  // The dash stands alone, without the unit.
  EXPECT_EQ(BomWeightText(Retrieve("empty"), " kg").str(), "-");
}

TEST_F(BomParameters, OutlineExtentsUnderACoordinateSystem) {
  WriteModel("block.prt", PartJson("block", "[0, 0, 0], [120, 80, 30]"));
  ProMdl part = Retrieve("block");
  const double x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1}, o[3] = {0, 0, 0};
  ProMatrix m, r;
  MatrixFromAxes(x, y, z, o, m);
  ASSERT_EQ(InvertTransform(&m, r), 1);
  OutlineExtents e;
  // The extents are measured after the transform, so the quarter turn about z makes 120 x 80 into
  // 80 x 120.
  ASSERT_TRUE(ComputeOutlineExtents(part, r, &e));
  EXPECT_EQ(OutlineSizeText(e).str(), "80x120x30");
  // With the transform unchanged, the default box alone makes the call return false instead of
  // reporting sizes.
  toolkit::ModelOf(part)->SetBox(host::Box());
  EXPECT_FALSE(ComputeOutlineExtents(part, r, &e));
}

}  // namespace

}  // namespace bom_parameters_test

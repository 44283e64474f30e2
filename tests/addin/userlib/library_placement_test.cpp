// The placement of a library component without its dialog: the reference loop with the
// designer's picks and offsets, and how instance and typed values reach the members of an
// assembly component.
#include <string>
#include <vector>

#include "addin/userlib/userlib_fixture.h"
#include "userlib/library_placement.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace library_placement_test {

namespace {

using userlib_test::UserLibTest;

// The target: a datum plane, and a block (component 40) with a flat and a round face and an
// axis. The component: a part with its bottom plane, axis, point and coordinate system.
const char* kBlock = R"({"format": "tarnis-model 1", "name": "blk", "type": "part", "features": [
  {"id": 1, "type": "protrusion", "name": "BODY", "items": [
    {"id": 2, "type": "surface", "name": "FLAT", "surface": "plane", "origin": [0, 0, 10], "direction": [0, 0, 1]},
    {"id": 3, "type": "surface", "name": "ROUND", "surface": "cylinder", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 4, "type": "datum_axis", "name": "AX", "items": [{"id": 5, "type": "axis", "name": "AX", "direction": [0, 0, 1]}]}],
  "box": {"min": [-20, -20, 0], "max": [20, 20, 10]}})";
const char* kTarget = R"({"format": "tarnis-model 1", "name": "tgt", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "name": "PLANE_T", "items": [{"id": 2, "type": "surface", "name": "PLANE_T"}]},
  {"id": 40, "type": "component", "component": {"model": "blk.prt"}}]})";
const char* kComponent = R"({"format": "tarnis-model 1", "name": "cmp", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "name": "BOTTOM", "items": [
    {"id": 2, "type": "surface", "name": "BOTTOM", "origin": [0, 0, 0], "direction": [0, 0, -1]}]},
  {"id": 3, "type": "datum_axis", "name": "A_1", "items": [{"id": 4, "type": "axis", "name": "A_1"}]},
  {"id": 5, "type": "datum_point", "name": "PNTS", "items": [{"id": 6, "type": "point", "name": "P1"}]}],
  "box": {"min": [-5, -5, -5], "max": [5, 5, 5]}})";

LibraryReference Row(const char* symbol, const char* name, const char* asm_kind) {
  return {symbol, name, "-", "-", asm_kind, "请选择"};
}

class ReferenceLoop : public UserLibTest {
 protected:
  void SetUp() override {
    UserLibTest::SetUp();
    WriteModel("blk.prt", kBlock);
    WriteModel("tgt.asm", kTarget);
    WriteModel("cmp.prt", kComponent);
    target_ = session().OpenModel("tgt.asm", host::ModelType::Assembly);
    ASSERT_NE(target_, nullptr);
    ProMdl component = nullptr;
    ASSERT_EQ(ProMdlRetrieve(L"cmp.prt", PRO_MDL_PART, &component), PRO_TK_NO_ERROR);
    component_ = component;
  }
  LibraryAssembly Assemble(const std::vector<LibraryReference>& rows) {
    ProAsmcomp placed{};
    return AssembleByLibraryReferences(toolkit::HandleOf(target_), component_, false, rows, &placed);
  }
  const host::Component* Placed() {
    auto all = Components(target_);
    return all.size() > 1 ? all.back()->component.get() : nullptr;
  }

  host::Model* target_ = nullptr;
  ProMdl component_ = nullptr;
};

TEST_F(ReferenceLoop, PlanarFacesOffsetsAndTheDesignersCancels) {
  // A round face where a plane is mated is refused, and nothing is assembled.
  Pick("surface ROUND 40");
  EXPECT_EQ(Assemble({Row("1_1_4_0", "BOTTOM", "面")}), LibraryAssembly::kEnded);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find("您选择的参照面不是平面，请重新选择"), std::string::npos);
  EXPECT_EQ(Placed(), nullptr);
  // A point on a surface takes a round face.
  Pick("surface ROUND 40");
  EXPECT_EQ(Assemble({Row("1_3_3_0", "P1", "面")}), LibraryAssembly::kPlaced);
  ASSERT_NE(Placed(), nullptr);
  EXPECT_EQ(Placed()->constraints[0].type, "point_on_surface");
}

TEST_F(ReferenceLoop, EachOffsetRowAsksAnewAndAQuitEndsTheStep) {
  Pick("surface FLAT 40");
  Number("quit");
  EXPECT_EQ(Assemble({Row("1_1_5_0", "BOTTOM", "面")}), LibraryAssembly::kEnded);
  EXPECT_EQ(Placed(), nullptr);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择", "请输入偏移值 0.0"}));

  Pick("surface FLAT 40");
  Number("5");
  Pick("surface PLANE_T -");
  Number("");
  EXPECT_EQ(Assemble({Row("1_1_5_0", "BOTTOM", "面"), Row("1_1_2_0", "BOTTOM", "面")}), LibraryAssembly::kPlaced);
  ASSERT_NE(Placed(), nullptr);
  ASSERT_EQ(Placed()->constraints.size(), 2u);
  EXPECT_EQ(Placed()->constraints[0].type, "mate_offset");
  EXPECT_EQ(Placed()->constraints[0].offset, 5.0);
  EXPECT_EQ(Placed()->constraints[1].type, "align_offset");
  EXPECT_EQ(Placed()->constraints[1].offset, 0.0);  // the empty entry, not the first row's 5
  EXPECT_TRUE(Placed()->constraints[1].offset_set);
}

TEST_F(ReferenceLoop, AnAssemblyTheHostRefusesIsReported) {
  // A tangent constraint (index 9), which only a hand-written file can ask for: this host has
  // no tangent placement and refuses it.
  Pick("surface FLAT 40");
  EXPECT_EQ(Assemble({Row("1_1_9_0", "BOTTOM", "面")}), LibraryAssembly::kRefused);
  EXPECT_EQ(Messages().back(), "元件装配失败");
  ASSERT_NE(Placed(), nullptr);
  EXPECT_FALSE(Placed()->placed);
}

TEST_F(ReferenceLoop, RowsThatCannotBeUsedEndTheStep) {
  // An unknown selection kind and an unknown item kind are reported; a name the component
  // lacks, or one of another kind, ends the step before any pick.
  EXPECT_EQ(Assemble({Row("1_1_4_0", "BOTTOM", "平面")}), LibraryAssembly::kEnded);
  EXPECT_EQ(Assemble({Row("1_7_4_0", "BOTTOM", "面")}), LibraryAssembly::kEnded);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"数据文件中的装配参照无法使用", "数据文件中的装配参照无法使用"}));
  Pick("surface FLAT 40");
  EXPECT_EQ(Assemble({Row("1_1_4_0", "TOP", "面")}), LibraryAssembly::kEnded);
  EXPECT_EQ(Assemble({Row("1_2_1_0", "BOTTOM", "基准轴")}), LibraryAssembly::kEnded);
  EXPECT_EQ(host::TheScript().Size(), 1u);  // the pick was never asked for
  host::TheScript().Clear();
  // A cancelled pick.
  Pick("cancel");
  EXPECT_EQ(Assemble({Row("1_2_1_0", "A_1", "基准轴")}), LibraryAssembly::kEnded);
  // No rows at all: assembled with no constraint at the identity position.
  EXPECT_EQ(Assemble({}), LibraryAssembly::kPlaced);
  ASSERT_NE(Placed(), nullptr);
  EXPECT_TRUE(Placed()->constraints.empty());
}

// An assembly component read from a library folder of the test's own.
class AssemblyValues : public UserLibTest {
 protected:
  void SetUp() override {
    UserLibTest::SetUp();
    const std::string from = testing_support::InstallDir() + "/component_model/Library/Sets/";
    for (const char* file : {"guide_set.asm", "g_bush.prt", "g_pin.prt"}) {
      std::string bytes;
      ASSERT_TRUE(win32::ReadFileBytes(from + file, bytes));
      work().WriteFile(std::string("lib/") + file, bytes);
    }
    OpenMold();
  }
  void WriteDat(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    work().WriteFile("lib/guide_set.dat", win32::Utf8ToGbk(text));
  }
  bool Place(int instance, std::vector<CString> typed) {
    LibraryPlacementRequest request;
    request.component_path = CString(work().Path("lib") + "\\guide_set");
    request.instance = instance;
    request.typed_values = std::move(typed);
    Pick("surface TOP 46/41/50");
    Pick("axis GP_1 46/42");
    return PlaceLibraryComponent(request);
  }
};

const std::vector<std::string> kSetReferences = {
    "Tarnis_Asm_Reference_Data_Start",
    "! RefSymbol RefName ConstraintType CompSelType AsmSelType SelPrompting",
    "# 0_1_4_1_100 BOTTOM PRO_ASM_MATE 面 面 请选择面",
    "# 0_2_1_0 A_1 PRO_ASM_ALIGN 基准轴 基准轴 请选择基准轴",
    "Tarnis_Asm_Reference_Data_End"};

TEST_F(AssemblyValues, RowsAreGroupedByMemberAndATypedValueBeatsTheInstanceValue) {
  std::vector<std::string> lines = kSetReferences;
  for (const char* line :
       {"Tarnis_Lib_Dimemsion_Data_Start", "! h", "# 1_100 d1 a", "# 1_101 d1 b", "# 1_100 d2 c",
        "Tarnis_Lib_Dimemsion_Data_End", "Tarnis_Lib_CanEdit_Dimemsion_Data_Start", "! h", "# 1_100 d2 len",
        "# 0 d9 none", "Tarnis_Lib_CanEdit_Dimemsion_Data_End", "Tarnis_Lib_Instance_Data_Start",
        "! InstanceName ModelName OrderNumber d1 d1 d2", "# K1 gs_k1 - 31 21 41", "# K2 gs_k2 K-2 32 - 42",
        "Tarnis_Lib_Instance_Data_End"})
    lines.push_back(line);
  WriteDat(lines);
  ASSERT_TRUE(Place(0, {"77", "5"}));
  host::Model* bush = Find("T27_GS_K1_G_BUSH");
  host::Model* pin = Find("T27_GS_K1_G_PIN");
  ASSERT_NE(bush, nullptr);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(Dim(bush, "d1"), 31);
  EXPECT_EQ(Dim(bush, "d2"), 77);  // typed, over the instance's 41
  EXPECT_EQ(Dim(pin, "d1"), 21);
  EXPECT_EQ(Param(bush, "ORD_NUMBER"), "-");  // the order number, whatever it is
  EXPECT_EQ(Param(Find("T27_GS_K1"), "ORD_NUMBER"), "");

  // "-" and nothing leave a dimension unchanged: the instance's value stays, and an instance
  // value left "-" keeps the model's own.
  ASSERT_TRUE(Place(1, {"-"}));
  bush = Find("T27_GS_K2_G_BUSH");
  pin = Find("T27_GS_K2_G_PIN");
  EXPECT_EQ(Dim(bush, "d2"), 42);
  EXPECT_EQ(Dim(pin, "d1"), 16);  // the template's
  EXPECT_EQ(Param(pin, "ORD_NUMBER"), "K-2");
}

TEST_F(AssemblyValues, AModelNameThatIsNoModelNameIsRefused) {
  std::vector<std::string> lines = kSetReferences;
  for (const char* line : {"Tarnis_Lib_Instance_Data_Start", "! InstanceName ModelName OrderNumber",
                           "# K1 ..\\..\\x -", "Tarnis_Lib_Instance_Data_End"})
    lines.push_back(line);
  WriteDat(lines);
  EXPECT_FALSE(Place(0, {}));
  EXPECT_EQ(Messages().back(), "元件的模型名称无效");
  host::TheScript().Clear();
}

}  // namespace

}  // namespace library_placement_test

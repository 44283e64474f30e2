/*
 * Runs the model commands end to end on the host session that the toolbox fixture provides. Each
 * test opens a model, queues picks and typed numbers in a script, calls the command, and then
 * reads back the features, UDF groups, messages and activation count it left behind. The script
 * must be queued before the call, because the command takes its input from it while running.
 * Models, messages and counts live in the session, so table-driven tests reset it before each case
 * to keep one case from affecting the next.
 */
#include <string>
#include <vector>

#include "addin/placement/toolbox_fixture.h"
#include "host/model/assembly.h"
#include "placement/model_tools.h"

namespace model_tools_test {

namespace {

using toolbox_test::Toolbox;

class ModelTools : public Toolbox {
 protected:
  // Ids come in feature order, and the tests compare whole vectors, so a reordered feature fails
  // as surely as a missing one.
  std::vector<int> Ids(const host::Model* model) {
    std::vector<int> ids;
    for (const auto& f : model->features()) ids.push_back(f->id);
    return ids;
  }
  // Brings another part into the insert assembly (component id returned).
  int AddClampPlateTo(host::Model* assembly) {
    ProMdl plate = nullptr;
    EXPECT_EQ(ProMdlRetrieve(ToWide(ToolboxFile("cv_clamp_plate.prt")).c_str(), PRO_MDL_PART, &plate), PRO_TK_NO_ERROR);
    const host::Feature* component = nullptr;
    // The plate goes in with a default transform; the tests need it only as a second part that
    // owns surfaces, not at a particular place.
    EXPECT_EQ(host::AssembleComponent(assembly, toolkit::ModelOf(plate), host::Transform(), &component), host::kOk);
    return component->id;
  }
  // Widens char by char, so it holds for plain ASCII paths only.
  static std::wstring ToWide(const std::string& text) { return std::wstring(text.begin(), text.end()); }
};

TEST_F(ModelTools, PurgeDeletesSuppressedComponentsOfTheAssemblyAndItsActiveSubassemblies) {
  host::Model* cavity = Open("cavity.asm");
  host::Model* clamp = Find("cv_clamp.asm");
  // The sub-assembly pointers are taken before the purge and read after it, even for the set whose
  // component is deleted: removing a component leaves its model in the session.
  host::Model* old_set = Find("old_set.asm");
  EXPECT_EQ(PurgeSuppressedComponents(0, nullptr, nullptr), 0);
  EXPECT_EQ(cavity->FindFeature(80), nullptr);
  EXPECT_EQ(cavity->FindFeature(90), nullptr);
  EXPECT_NE(cavity->FindFeature(70), nullptr);
  EXPECT_EQ(Ids(clamp), (std::vector<int>{1, 3, 5, 50}));
  // The old set went whole; its own suppressed component was never visited.
  EXPECT_EQ(Ids(old_set), (std::vector<int>{3, 4}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Activations(), 0);

  // Nothing left to purge: nothing changes, nothing is shown.
  auto before = Ids(cavity);
  // Return value 0 means the same here as in the first run, so only the unchanged ids show that
  // nothing was deleted.
  EXPECT_EQ(PurgeSuppressedComponents(0, nullptr, nullptr), 0);
  EXPECT_EQ(Ids(cavity), before);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ModelTools, OnlySuppressedAndProgramSuppressedComponentsArePurged) {
  // Each status is paired with whether the component must go. Family-table suppression and the
  // inactive state also keep a component out of use, yet they must survive the purge.
  const std::pair<host::FeatureStatus, bool> statuses[] = {
      {host::FeatureStatus::Suppressed, true},
      {host::FeatureStatus::ProgramSuppressed, true},
      {host::FeatureStatus::FamilyTableSuppressed, false},
      {host::FeatureStatus::Inactive, false},
      {host::FeatureStatus::Active, false},
  };
  for (const auto& [status, purged] : statuses) {
    SCOPED_TRACE(host::FeatureStatusName(status));
    session().Reset();
    host::Model* cavity = Open("cavity.asm");
    // Component 70 survives the purge in the test above, so here only the status set on this line
    // can cause its removal.
    cavity->SetFeatureStatus(70, status);
    PurgeSuppressedComponents(0, nullptr, nullptr);
    EXPECT_EQ(cavity->FindFeature(70) == nullptr, purged);
  }
  // A part has no components to purge, so the command answers with a message instead.
  session().Reset();
  Open("cv_plate.prt");
  PurgeSuppressedComponents(0, nullptr, nullptr);
  EXPECT_EQ(session().messages().Last(), "当前模型不是装配图");
}

TEST_F(ModelTools, DatumSymbolsArePlacedForEachThreeFacesUntilTheDesignerCancels) {
  struct Case {
    const char* role;
    const char* group;
  };
  // The DESCRIPTION parameter of the insert assembly decides which symbol group is placed, while
  // the picks stay the same for both roles.
  for (const Case c : {Case{"CAVITY_INSERT", "DATUMSYMBOL_CV"}, Case{"CORE_INSERT", "DATUMSYMBOL_CR"}}) {
    SCOPED_TRACE(c.role);
    session().Reset();
    host::Model* insert_asm = Open("cv_insert_asm.asm");
    testing_support::SetParameterText(insert_asm, "DESCRIPTION", c.role);
    Pick("surface INSERT_BOTTOM");
    Pick("surface INSERT_FRONT");
    Pick("surface INSERT_SIDE");
    // The second round swaps the side and front faces, so the checks below can tell that
    // references follow the order of picking and not a fixed order of faces.
    Pick("surface INSERT_BOTTOM");
    Pick("surface INSERT_SIDE");
    Pick("surface INSERT_FRONT");
    // Six picks make two symbols; this seventh ends the loop during a third round and must not
    // leave a partial group.
    Pick("cancel");
    MakeDatumSymbols(0, nullptr, nullptr);
    ExpectScriptFine();
    auto groups = Groups(Find("cv_insert.prt"), c.group);
    ASSERT_EQ(groups.size(), 2u);
    const host::UdfGroup& second = *groups[1];
    ASSERT_EQ(second.references.size(), 3u);
    EXPECT_EQ(second.references[0].prompt, "请选择镶件的底面");
    EXPECT_EQ(second.references[1].item_name, "INSERT_SIDE");
    EXPECT_EQ(second.references[2].item_name, "INSERT_FRONT");
    EXPECT_FALSE(second.references[2].external);
    // The insert part is component 5 of the insert assembly, so the group's context is the
    // one-step path {5}.
    EXPECT_EQ(second.context.ids, (std::vector<int>{5}));
    EXPECT_TRUE(second.dissolved);
    // One activation covers the whole run, not one per symbol.
    EXPECT_EQ(Activations(), 1);
  }
}

TEST_F(ModelTools, DatumSymbolRefusals) {
  struct Case {
    const char* what;
    std::vector<const char*> picks;
    const char* message;     // the last message-area text
    const char* box;         // the message box, if any
    // Whether the window is activated depends on where the run ends: a refused bottom face or a
    // cancel at the third face gives one activation, a refused length face gives none.
    bool activated;
  };
  const Case cases[] = {
      {"a round bottom", {"surface INSERT_CORE_PIN"}, "您选择的曲面不是平面，请重新选择", nullptr, true},
      {"a round length face", {"surface INSERT_BOTTOM", "surface INSERT_CORE_PIN"}, "您选择的曲面不是平面，请重新选择",
       nullptr, false},
      {"a length face of another part", {"surface INSERT_BOTTOM", "surface CLAMP_TOP"}, "请选择长度方向的基准面",
       "\"您选择的曲面与底面不属于同一个零件, 请重新选择\" [OK] -> OK", false},
      {"a cancel at the third face", {"surface INSERT_BOTTOM", "surface INSERT_FRONT", "cancel"}, "请选择基准角的另一面",
       nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    host::Model* insert_asm = Open("cv_insert_asm.asm");
    // The plate is added in every case, though only one picks CLAMP_TOP, so that all cases run on
    // the same assembly.
    AddClampPlateTo(insert_asm);
    for (const char* p : c.picks) Pick(p);
    MakeDatumSymbols(0, nullptr, nullptr);
    ExpectScriptFine();
    // With its DESCRIPTION left as opened, this assembly gets the DATUMSYMBOL_CV group, as the
    // successful run below shows; that is the name to look for when nothing may be placed.
    EXPECT_TRUE(Groups(Find("cv_insert.prt"), "DATUMSYMBOL_CV").empty());
    EXPECT_EQ(session().messages().Last(), c.message);
    // A null box becomes an empty list, so an unexpected message box fails the case too.
    EXPECT_EQ(MessageBoxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    EXPECT_EQ(Activations(), c.activated ? 1 : 0);
  }

  // The third face may lie on another part: an external reference.
  session().Reset();
  host::Model* insert_asm = Open("cv_insert_asm.asm");
  AddClampPlateTo(insert_asm);
  Pick("surface INSERT_BOTTOM");
  Pick("surface INSERT_FRONT");
  Pick("surface CLAMP_TOP");
  // No cancel is queued: with the script used up after three picks, the command returns and keeps
  // the one finished symbol.
  MakeDatumSymbols(0, nullptr, nullptr);
  auto groups = Groups(Find("cv_insert.prt"), "DATUMSYMBOL_CV");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_TRUE(groups[0]->references[2].external);

  // The cavity is not an insert assembly.
  session().Reset();
  Open("cavity.asm");
  MakeDatumSymbols(0, nullptr, nullptr);
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"\"请打开Core_insert.asm或Cavity_insert.asm来进行操作。\" [OK] -> OK"}));
}

TEST_F(ModelTools, SurfaceReplaceInAnAssemblyAndInAPart) {
  // In the assembly: the target is the part of the replaced face, seen through its path;
  // the replacing surface is external only when it lies on another part.
  struct Case {
    const char* replacing;
    bool external;
  };
  for (const Case c : {Case{"surface PARTING_SURFACE", false}, Case{"surface CLAMP_TOP", true}}) {
    SCOPED_TRACE(c.replacing);
    session().Reset();
    host::Model* insert_asm = Open("cv_insert_asm.asm");
    AddClampPlateTo(insert_asm);
    Pick("surface INSERT_TOP");
    Pick(c.replacing);
    ReplaceSurface(0, nullptr, nullptr);
    ExpectScriptFine();
    auto groups = Groups(Find("cv_insert.prt"), "REPLACE");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(groups[0]->has_context);
    EXPECT_EQ(groups[0]->context.ids, (std::vector<int>{5}));
    // Reference 0 is the replaced face and reference 1 the replacing one, in pick order.
    EXPECT_EQ(groups[0]->references[1].external, c.external);
    EXPECT_EQ(Activations(), 1);
  }

  // In the part itself: no path, no context, nothing external.
  session().Reset();
  Open("cv_insert.prt");
  Pick("surface INSERT_TOP");
  Pick("surface PARTING_SURFACE");
  ReplaceSurface(0, nullptr, nullptr);
  auto groups = Groups(Find("cv_insert.prt"), "REPLACE");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_FALSE(groups[0]->has_context);
  EXPECT_FALSE(groups[0]->references[0].has_path);
  EXPECT_FALSE(groups[0]->references[1].has_path);

  // A cancelled pick ends the command silently.
  session().Reset();
  Open("cv_insert.prt");
  Pick("surface INSERT_TOP");
  // Only the first face is queued, so the pick for the replacing surface comes back empty-handed
  // and counts as cancelled.
  ReplaceSurface(0, nullptr, nullptr);
  EXPECT_TRUE(Groups(Find("cv_insert.prt"), "REPLACE").empty());
  EXPECT_EQ(Activations(), 0);
}

TEST_F(ModelTools, ErasePocketCornerTakesTheTypedRadius) {
  struct Case {
    const char* typed;
    double radius;
    double clearance;
  };
  // The clearance steps with the radius: 12 gives 1.0, while 11.9 just below it still gives 0.5.
  // The last row expects 8.0, the default offered in the prompt.
  const Case cases[] = {{"12", 12.0, 1.0}, {"11.9", 11.9, 0.5}, {"6", 6.0, 0.5}, {"", 8.0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    session().Reset();
    Open("cv_plate.prt");
    Number(c.typed);
    Pick("surface POCKET_BOTTOM");
    Pick("surface POCKET_SIDE");
    // The third pick is an edge end and the fourth an edge start, but they are stored differently:
    // the first as a point, the second under its edge's name.
    Pick("edge_end POCKET_EDGE2");
    Pick("edge_start POCKET_EDGE1");
    ErasePocketCorner(0, nullptr, nullptr);
    ExpectScriptFine();
    auto groups = Groups(Find("cv_plate.prt"), "ERASE_CORNER");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_DOUBLE_EQ(Value(*groups[0], "d2"), c.radius);
    EXPECT_DOUBLE_EQ(Value(*groups[0], "d3"), c.clearance);
    EXPECT_EQ(groups[0]->references[2].item_type, host::ItemType::Point);  // the vertex stands as a point
    EXPECT_EQ(groups[0]->references[3].item_name, "POCKET_EDGE1");
    EXPECT_EQ(Messages().front(), "请输入避空角的R值 8.0");
    EXPECT_EQ(session().CurrentWindow()->repaints, 1);
    EXPECT_EQ(Activations(), 1);
  }

  // A quit, a cancelled pick, or a model that is not a part: nothing is cut.
  session().Reset();
  Open("cv_plate.prt");
  Number("quit");
  Pick("surface POCKET_BOTTOM");
  ErasePocketCorner(0, nullptr, nullptr);
  // The face pick is still queued, which shows that quitting at the number stops the command
  // before it asks for a surface.
  EXPECT_TRUE(ScriptLeft());
  // Without this the unused pick would be taken by the next run and shift its input by one.
  session().script().Clear();
  Number("10");
  Pick("surface POCKET_BOTTOM");
  Pick("cancel");
  ErasePocketCorner(0, nullptr, nullptr);
  EXPECT_TRUE(Groups(Find("cv_plate.prt"), "ERASE_CORNER").empty());
  // There is no reset between the two runs, so this count covers both of them.
  EXPECT_EQ(Activations(), 0);
  session().Reset();
  Open("cavity.asm");
  Number("10");
  ErasePocketCorner(0, nullptr, nullptr);
  EXPECT_TRUE(Messages().empty());
  // The number is still queued and no prompt was shown: the model type is checked before the
  // radius is asked for.
  EXPECT_TRUE(ScriptLeft());
}

}  // namespace

}  // namespace model_tools_test

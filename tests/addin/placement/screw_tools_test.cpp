/*
 * Drives the screw deletion and screw hole commands on the small cavity assembly, with the
 * designer's picks, dialog entries and message box answers queued beforehand. A command takes
 * those steps from the front of the queue, so a test has to queue them in the order the command
 * asks. The checks then look at what the command left behind: features and groups in the models,
 * prompts, message boxes, window activations and steps still in the queue. The diameter choice is
 * a global shared with the commands, so the fixture sets it before each test.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "placement/screw_hole_dialog.h"
#include "placement/screw_tools.h"
#include "addin/placement/toolbox_fixture.h"

namespace screw_tools_test {

namespace {

using toolbox_test::Toolbox;

// The names follow ScrewAxisName: "S_", the point, then the component ids run together, so PNT1 at
// 12/5 gives S_PNT1125. A pattern is two points with an axis and a hole apiece, four features per
// model.
const std::vector<std::string> kPattern125 = {"S_PNT0125", "S_PNT0125_HOLE", "S_PNT1125", "S_PNT1125_HOLE"};
const std::vector<std::string> kPattern135 = {"S_PNT0135", "S_PNT0135_HOLE", "S_PNT1135", "S_PNT1135_HOLE"};

class ScrewTools : public Toolbox {
 protected:
  void SetUp() override {
    Toolbox::SetUp();
    // No diameter entry has this text, so an empty choice after a run shows that the command
    // cleared it, not that it was empty from the start.
    ScrewHoleDiameterChoice = "left over";
  }
  host::Model* Plate() { return Find("cv_plate.prt"); }
  host::Model* ClampPlate() { return Find("cv_clamp_plate.prt"); }
  host::Model* Insert() { return Find("cv_insert.prt"); }
  // Which of the three models still have every hole of a pattern, and have none of it.
  static bool HasAll(const host::Model* m, const std::vector<std::string>& names) {
    // One missing name is enough for false here, and one surviving name is enough for false in
    // HasNone, so a half-deleted pattern fails both.
    for (const auto& n : names)
      if (!Has(m, n)) return false;
    return true;
  }
  static bool HasNone(const host::Model* m, const std::vector<std::string>& names) {
    for (const auto& n : names)
      if (Has(m, n)) return false;
    return true;
  }
  // The role is text in the model's DESCRIPTION parameter, so it has to be written before the
  // command runs.
  void SetRole(host::Model* model, const std::string& role) {
    testing_support::SetParameterText(model, "DESCRIPTION", role);
  }
};

TEST(ScrewAxisNames, JoinThePointNameAndThePathIds) {
  ProAsmcomppath path{};
  path.table_num = 2;
  path.comp_id_table[0] = 12;
  path.comp_id_table[1] = 5;
  EXPECT_EQ(ScrewAxisName("PNT0", path), "S_PNT0125");
  // The ids 12 and 5 are still in the table, but with a length of 0 neither may reach the name.
  path.table_num = 0;
  EXPECT_EQ(ScrewAxisName("PNT0", path), "S_PNT0");
}

TEST_F(ScrewTools, DeleteInsertScrewRemovesEveryHoleOfThePatternAndNothingElse) {
  // The role decides the plates: the cavity's are 44 and 50 inside 41; the core's (49, 64
  // inside 46) are not in this assembly, so only the insert loses its holes.
  struct Case {
    const char* role;
    bool plates_lose_holes;
  };
  for (const Case c : {Case{"CAVITY", true}, Case{"CORE", false}}) {
    SCOPED_TRACE(c.role);
    // The first case deletes holes from the models in session, so the second needs a fresh session
    // and a newly opened assembly. The exact message list and activation count below also rely on
    // starting from nothing.
    session().Reset();
    session().set_text_path(testing_support::InstallDir());
    SetRole(Open("cavity.asm"), c.role);
    size_t plate_features = Plate()->features().size();
    // The same part also stands at 13/5. The path in the pick ties the deletion to pattern 12/5
    // and leaves 13/5 whole.
    Pick("part cv_insert 12/5");
    Pick("point PNT1 12/5");  // either point of the feature: both points' holes go
    DeleteInsertScrew(0, nullptr, nullptr);
    ExpectScriptFine();
    EXPECT_FALSE(ScriptLeft());
    EXPECT_TRUE(HasNone(Insert(), kPattern125));
    EXPECT_EQ(HasNone(Plate(), kPattern125), c.plates_lose_holes);
    EXPECT_EQ(HasNone(ClampPlate(), kPattern125), c.plates_lose_holes);
    for (host::Model* m : {Plate(), ClampPlate(), Insert()}) EXPECT_TRUE(HasAll(m, kPattern135)) << m->name();
    // Two axes and two holes make the 4. The exact count also shows that no other feature of the
    // plate went with them.
    EXPECT_EQ(Plate()->features().size(), plate_features - (c.plates_lose_holes ? 4 : 0));
    EXPECT_TRUE(Has(Plate(), "COOLING_HOLE"));
    EXPECT_TRUE(Has(Insert(), "SCREW_PNTS"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择需要删除螺丝孔的镶件", "请选择需要删除的螺丝的放置点"}));
    EXPECT_EQ(Activations(), 1);
  }
}

TEST_F(ScrewTools, DeleteCommonScrewTakesTheHeadPartAndTheInsert) {
  Open("cavity.asm");
  // The command asks for the head part, then the insert, then the point. The plate is not picked,
  // yet it is expected to lose its 13/5 holes as well.
  Pick("part cv_clamp_plate");
  Pick("part cv_insert 13/5");
  Pick("point PNT0 13/5");
  DeleteCommonScrew(0, nullptr, nullptr);
  ExpectScriptFine();
  for (host::Model* m : {Plate(), ClampPlate(), Insert()}) {
    EXPECT_TRUE(HasNone(m, kPattern135)) << m->name();
    EXPECT_TRUE(HasAll(m, kPattern125)) << m->name();
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择需要删除的螺丝杯头所在的零件", "请选择需要删除螺丝孔的镶件",
                                                  "请选择需要删除的螺丝的放置点"}));
  EXPECT_EQ(Activations(), 1);
}

// Any other assembly is its own plate: the holes in it go as well.
TEST_F(ScrewTools, DeleteCommonScrewInAnotherAssemblyLooksInTheAssemblyItself) {
  host::Model* insert_asm = Open("cv_insert_asm.asm");
  // With the insert assembly as the top model, the insert's path is the single id 5, so point PNT0
  // gives the axis name S_PNT05.
  const host::Feature* axis = insert_asm->AddFeature(host::feature_type::kDatumAxis, "S_PNT05", [&](host::Feature* f) {
    f->items.push_back({});
    f->items.back().id = insert_asm->NewId();
    f->items.back().type = host::ItemType::Axis;
    f->items.back().name = "S_PNT05";
  });
  // The cut's own name fits no pattern. It is a child of the axis and has to go when the axis is
  // deleted.
  insert_asm->AddFeature(host::feature_type::kCut, "ASM_HOLE", [&](host::Feature* f) { f->parents = {axis->id}; });
  // The first pick answers for the head part and the second for the insert; one part may serve as
  // both.
  Pick("part cv_insert");
  Pick("part cv_insert");
  Pick("point PNT0");
  DeleteCommonScrew(0, nullptr, nullptr);
  ExpectScriptFine();
  EXPECT_FALSE(Has(insert_asm, "S_PNT05"));
  EXPECT_FALSE(Has(insert_asm, "ASM_HOLE"));
  EXPECT_TRUE(HasAll(Insert(), kPattern125));
}

TEST_F(ScrewTools, TheCommandsRefuseWhatTheyCannotWorkOn) {
  using Command = std::function<void()>;
  const std::pair<const char*, Command> commands[] = {
      {"DeleteInsertScrew", [] { DeleteInsertScrew(0, nullptr, nullptr); }},
      {"DeleteCommonScrew", [] { DeleteCommonScrew(0, nullptr, nullptr); }},
      {"AddScrewHole", [] { AddScrewHole(0, nullptr, nullptr); }},
  };
  for (const auto& [name, run] : commands) {
    SCOPED_TRACE(name);
    session().Reset();
    session().set_text_path(testing_support::InstallDir());
    // Queued before both refusals: if the pick is still there afterwards, the command stopped
    // before asking for one.
    Pick("part cv_insert 12/5");
    run();
    EXPECT_EQ(session().messages().Last(), "没找到当前模型");
    Open("cv_plate.prt");
    run();
    EXPECT_EQ(session().messages().Last(), "当前模型不是装配图");
    EXPECT_TRUE(ScriptLeft());  // nothing was asked of the designer
    EXPECT_TRUE(MessageBoxes().empty());
  }
  // Delete Insert Screw wants the cavity or the core.
  session().Reset();
  session().set_text_path(testing_support::InstallDir());
  Open("cv_insert_asm.asm");
  DeleteInsertScrew(0, nullptr, nullptr);
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"\"请打开Cavity.asm或Core.asm来进行操作。\" [OK] -> OK"}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ScrewTools, ACancelledPickEndsTheDeletionWithNothingDeleted) {
  Open("cavity.asm");
  size_t before = Plate()->features().size() + ClampPlate()->features().size() + Insert()->features().size();
  Pick("part cv_insert 12/5");
  // The insert is accepted and the point is cancelled, so the command stops between its two picks,
  // before a deletion or a window activation.
  Pick("cancel");
  DeleteInsertScrew(0, nullptr, nullptr);
  EXPECT_EQ(Plate()->features().size() + ClampPlate()->features().size() + Insert()->features().size(), before);
  EXPECT_EQ(Activations(), 0);
}

TEST_F(ScrewTools, AddScrewHoleMeasuresTheScrewAndKeysItsDataByTheRoundedDiameter) {
  Open("cavity.asm");
  Pick("axis A_SCREW screw_m8");
  Pick("surface PLATE_TOP 44");
  AddScrewHole(0, nullptr, nullptr);  // then the script ends: the next axis pick is cancelled
  ExpectScriptFine();
  auto holes = Groups(Plate(), "SCREW_HOLE");
  ASSERT_EQ(holes.size(), 1u);
  const host::UdfGroup& hole = *holes[0];
  // The measured 7.98 sizes the hole; the data of size "8": thread 8, tapping 2.5 and
  // drilling 4 beyond the screw.
  EXPECT_DOUBLE_EQ(Value(hole, "d3"), 7.98);
  EXPECT_DOUBLE_EQ(Value(hole, "d8"), 7.98);
  EXPECT_DOUBLE_EQ(Value(hole, "d4"), 8.0);
  EXPECT_DOUBLE_EQ(Value(hole, "d5"), 6.5);
  EXPECT_DOUBLE_EQ(Value(hole, "d7"), 2.5);
  // The references come as axis, start face, end face. The end face was not picked: it is found in
  // the screw part by the name SCREW_END_SURFACE.
  ASSERT_EQ(hole.references.size(), 3u);
  EXPECT_EQ(hole.references[0].model, "SCREW_M8.PRT");
  EXPECT_EQ(hole.references[0].path.ids, (std::vector<int>{60}));
  EXPECT_EQ(hole.references[1].item_name, "PLATE_TOP");
  EXPECT_EQ(hole.references[2].item_name, "SCREW_END_SURFACE");
  // The face was picked on the plate at component 44, and that path becomes the context of the
  // hole.
  EXPECT_EQ(hole.context.ids, (std::vector<int>{44}));
  EXPECT_TRUE(ScrewHoleDiameterChoice.IsEmpty());
  EXPECT_TRUE(session().journal().TextsOf(host::JournalKind::Dialog).empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择螺丝的轴线", "请选择零件的端面", "请选择螺丝的轴线"}));
  EXPECT_EQ(Activations(), 1);
}

TEST_F(ScrewTools, AddScrewHoleAsksForTheDiameterAndGoesOnScrewAfterScrew) {
  Open("cavity.asm");
  Pick("axis A_SCREW screw_plain");
  Dialog("click", {"1"});  // nothing chosen yet: refused, the dialog stays
  Designer(host::StepKind::Answer, "ok");
  Dialog("select", {"3026", "#4"});  // the fifth entry of the series file: 8
  Dialog("click", {"1"});
  Pick("surface PLATE_TOP 44");
  // This screw has no SCREW_END_SURFACE, so its end face is picked by hand. The next screw has
  // one, and needs a single surface pick.
  Pick("surface SCREW_TIP screw_plain");
  Pick("axis A_SCREW screw_m8");
  Pick("surface PLATE_TOP 44");
  Pick("cancel");
  AddScrewHole(0, nullptr, nullptr);
  ExpectScriptFine();
  EXPECT_FALSE(ScriptLeft());
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"\"请选择螺丝孔的直径\" [OK] -> OK"}));
  // Still "8" although the second screw was measured without the dialog: going on to the next
  // screw does not clear the choice.
  EXPECT_EQ(ScrewHoleDiameterChoice, "8");
  auto holes = Groups(Plate(), "SCREW_HOLE");
  ASSERT_EQ(holes.size(), 2u);
  EXPECT_DOUBLE_EQ(Value(*holes[0], "d3"), 8.0);
  EXPECT_DOUBLE_EQ(Value(*holes[0], "d5"), 6.5);
  EXPECT_EQ(holes[0]->references[2].item_name, "SCREW_TIP");
  EXPECT_DOUBLE_EQ(Value(*holes[1], "d3"), 7.98);
  auto messages = Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "请选择螺丝的端面"), 1);
}

TEST_F(ScrewTools, AddScrewHoleEndsWhenTheDiameterDialogIsCancelled) {
  Open("cavity.asm");
  Pick("axis A_SCREW screw_plain");
  // Selecting an entry is not enough. Cancelling afterwards has to leave the choice empty and the
  // queued face pick untouched.
  Dialog("select", {"3026", "6"});
  Dialog("click", {"2"});
  Pick("surface PLATE_TOP 44");
  AddScrewHole(0, nullptr, nullptr);
  ExpectScriptFine();
  EXPECT_TRUE(Groups(Plate(), "SCREW_HOLE").empty());
  EXPECT_TRUE(ScrewHoleDiameterChoice.IsEmpty());
  EXPECT_TRUE(session().script().FrontIs(host::StepKind::Pick));  // the face was never asked for
}

// A screw whose diameter has no column in the screw data, or whose diameter surface is not
// round, gets no hole: the designer is told, and the command ends.
TEST_F(ScrewTools, AddScrewHoleWithoutScrewDataEndsWithoutAHoleAndSaysWhy) {
  struct Case {
    host::SurfaceKind kind;
    double diameter;
    const char* message;
  };
  // The diameter is rounded before the lookup, so 42.2 is reported as 42. The plane is turned away
  // for its shape, with a message of its own.
  const Case cases[] = {{host::SurfaceKind::Cylinder, 7.0, "螺丝数据中没有直径 7 的数据"},
                        {host::SurfaceKind::Cylinder, 42.2, "螺丝数据中没有直径 42 的数据"},
                        {host::SurfaceKind::Plane, 0.0, "螺丝的DIAMETER_SURFACE不是圆柱面"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    session().Reset();
    session().set_text_path(testing_support::InstallDir());
    Open("cavity.asm");
    host::Model* screw = Find("screw_m8.prt");
    const host::Feature* owner = nullptr;
    const host::GeomItem* surface = screw->FindItemByName("DIAMETER_SURFACE", host::ItemType::Surface, &owner);
    screw->EditFeature(owner->id, [&](host::Feature& f) {
      // The lookup above gave read-only pointers, so the surface is found again by id in the
      // feature handed over for editing.
      host::GeomItem* written = f.FindItem(surface->id);
      written->surface = c.kind;
      written->diameter = c.diameter;
    });
    Pick("axis A_SCREW screw_m8");
    Pick("surface PLATE_TOP 44");
    AddScrewHole(0, nullptr, nullptr);
    EXPECT_TRUE(Groups(Plate(), "SCREW_HOLE").empty());
    EXPECT_EQ(session().messages().Last(), c.message);
    EXPECT_TRUE(session().script().FrontIs(host::StepKind::Pick));  // the face was never asked for
    EXPECT_EQ(Activations(), 1);
  }
}

TEST_F(ScrewTools, TheDiameterDialogListsTheSeriesInFileOrder) {
  Open("cavity.asm");
  // Each entry by its position gives the data of that size.
  const std::pair<const char*, double> entries[] = {{"#0", 3.0}, {"#5", 10.0}, {"#11", 30.0}};
  for (const auto& [index, size] : entries) {
    SCOPED_TRACE(index);
    Pick("axis A_SCREW screw_plain");
    Dialog("select", {"3026", index});
    Dialog("click", {"1"});
    Pick("surface PLATE_TOP 44");
    Pick("surface SCREW_TIP screw_plain");
    Pick("cancel");
    AddScrewHole(0, nullptr, nullptr);
    ExpectScriptFine();
    // The session is not reset between entries, so holes pile up in the plate and the newest is
    // the last one.
    auto holes = Groups(Plate(), "SCREW_HOLE");
    ASSERT_FALSE(holes.empty());
    EXPECT_DOUBLE_EQ(Value(*holes.back(), "d4"), size);
  }
}

}  // namespace

}  // namespace screw_tools_test

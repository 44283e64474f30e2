// What the command-line host shows of what it holds, and what it says when a step cannot be
// carried out, as a designer who writes a script meets them: the open dialog's controls and
// a list's rows, the datum items to pick and a datum point of one's own, the tree by depth
// and kind, pictures with control ids, the errors that name what exists, and the note when
// a dialog puts back a value that was typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "apps/example_session.h"

namespace host_queries_test {
namespace {

using testing_support::HostRun;

const char kProject[] = "start\nrun NewProJect\nset 2000 \"示例项目\"\nset 2001 demo\nclick 1\n";

TEST_F(HostRun, ControlsListTheOpenDialogAndListPrintsEveryRowOfTheBomList) {
  ASSERT_EQ(Run(std::string(kProject) + "run MoldBaseDF\ncontrols\nclick 2\n"
                                        "moldbase-build 示例/LKM_CI2530.txt\nopen demo_cavity.asm\nrun BOMList\n"
                                        "select 2623 DEMO_A_PLATE\nselect 2603 A板\nset 2610 P20\nclick 1\n"
                                        "list 2623\ncontrols\nclick 1\n"),
            0)
      << Output();
  // The definition dialog: its kinds, texts, states and the items of its lists.
  for (const char* line :
       {"controls of dialog 2003 \"   模架定义\" (id, kind, text, items):\n", "  1      default button  \"确定\"\n",
        "  -1     label  \"水口型式\"\n", "  2012   combo box  \"大水口\"  4 items\n", "           #3 \"细水口\"\n",
        "  2015   combo box  \"250\"  10 items\n", "  2017   list view (icons)  16 rows\n", "           #1 \"BI型\"\n",
        "  2032   push button  \"大拉杆\"  (disabled)\n"})
    EXPECT_TRUE(Printed(line)) << line << Output();
  // The bill of materials of the cavity side: every row with every column, the one filled in
  // and the last one as well (the cooling curve, no part to buy, is not listed, nor an
  // insulating plate: the plate list of the project's build left it off).
  for (const char* line : {"list view 2623 of dialog 2230 \"   材料清单\":\n",
                           "  columns: 模型名称 | 零件名称 | 规格大小 | 材质 | 供应商 | 备注 | 采购 | 出图\n",
                           "  #0 DEMO_A_PLATE | A板 | 250x300x50 | P20 | ", "  #8 DEMO_EYEBLOT_CV | 吊环 | M16 | C15 | "})
    EXPECT_TRUE(Printed(line)) << line << Output();
  EXPECT_TRUE(Printed("  2623   list view (report)  9 rows, 8 columns\n")) << Output();
  EXPECT_FALSE(Printed("  #9 DEMO")) << Output();
  EXPECT_FALSE(Printed("COOL_CURVE |")) << Output();
  // A list step on a control that holds no rows says which controls do.
  out_.str("");
  EXPECT_EQ(Run("start\nrun NewProJect\nlist 2000\n"), 1);
  EXPECT_TRUE(
      Printed("script error: line 3: control 2000 (edit) holds no items: a list box, combo box, list view, "
              "tree view or tab control does"))
      << Output();
}

// The points of a template mold with their paths, a datum point made where none was and
// picked for an ejector pin, and the refusals of the datum point tool.
TEST_F(HostRun, PointsShowWhatToPickAndADatumPointMadeInTheSessionIsPickedForAnEjector) {
  ASSERT_EQ(Run("start\nrun NewProJect\nset 2000 \"顶针演示\"\nset 2001 EJD\nclick 1\n"
                "open $install/examples/ejector_pins/ejd_injector_machine.prt\n"
                "open $install/mold_model/common/core.asm\npoints core point\n"
                "datum-point core MY_PIN 30 25 7 on TOP\npoints core point\n"
                "run NewEjPin\npick point MY_PIN\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\nclick 1\n"
                "points core_else csys\n"),
            0)
      << Output();
  for (const char* line : {"datum items of CORE.ASM (in its frame; PATH as `pick` takes it):\n",
                           "    point PNT4 at (40 -60 -5)  (feature 19 EJ_PNT1)\n",
                           // Only the components that hold points, with their paths.
                           "    point PNT10 at (-20 0 0)  (feature 30 EJ_PNT4)\n    50  CORE_ELSE.ASM\n"
                           "      point PLP1 at (48 114 0)  (feature 13 PL_PNTS)\n",
                           // The point goes onto the plane TOP (z = 0), built on its feature.
                           " MY_PIN made in CORE.ASM at (30 25 0) on TOP\n", "    point MY_PIN at (30 25 0)\n",
                           "[selection] picked point MY_PIN of CORE.ASM in - at (30, 25, 0)",
                           "datum items of CORE_ELSE.ASM", "    csys ASM_DEF_CSYS at (0 0 0) x (1 0 0) y (0 1 0)\n"})
    EXPECT_TRUE(Printed(line)) << line << Output();
  EXPECT_TRUE(Printed("[model] renamed")) << "the ejector pin was made\n" << Output();
  EXPECT_FALSE(Printed("64  B_PLATE.PRT")) << "no plate holds a point\n" << Output();

  struct Refusal {
    const char* step;
    const char* error;
  };
  const Refusal refusals[] = {
      {"datum-point core PNT1 0 0 0", "the host made no datum point PNT1: CORE.ASM has a datum point PNT1 already"},
      {"datum-point core P 0 0 0 on NOWHERE", "the host made no datum point P: CORE.ASM has no surface NOWHERE"},
      {"datum-point core P 0 0 x", "datum-point needs numbers for X Y Z, found \"x\""},
      {"datum-point core P 0 0 nan", "datum-point needs numbers for X Y Z, found \"nan\""},
      {"datum-point core \"a b\" 0 0 0", "the host made no datum point a b: \"a b\" is no datum name"},
      {"datum-point core P 0 0 0 at TOP", "datum-point takes MODEL NAME X Y Z [on SURFACE]"},
      {"datum-point nothing P 0 0 0", "no model nothing in session (the step `models` lists them)"},
      {"datum-axis core A 0 0 0", "datum-axis takes MODEL NAME X Y Z on PLANE"},
      {"datum-axis core A 0 0 0 on NOWHERE", "the host made no datum axis A: CORE.ASM has no surface NOWHERE"},
      {"datum-axis core A 0 y 0 on TOP", "datum-axis needs numbers for X Y Z, found \"y\""},
      {"points core corner",
       "points shows the kinds point, axis, surface, csys, quilt, curve and edge, not \"corner\""},
  };
  for (const Refusal& r : refusals) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen $install/mold_model/common/core.asm\n") + r.step + "\n"), 1) << r.step;
    EXPECT_TRUE(Printed(std::string("script error: line 3: ") + r.error)) << r.step << "\n" << Output();
  }
  // A point moved takes the datum point tool's bounds and refusals: none beyond the solids'
  // reach, none onto a surface the model lacks.
  const Refusal moves[] = {
      {"move core MINE 1e308 0 0",
       "the host did not move the datum point MINE: a datum point stands within 100000 mm of the model's origin on "
       "each axis, not at (1e+308 0 0)"},
      {"move core MINE 0 100001 0", "not at (0 100001 0)"},
      {"move core MINE 0 0 0 on NOSURF", "the host did not move the datum point MINE: CORE.ASM has no surface NOSURF"},
      {"move core MINE 0 0 1e999", "move needs numbers for X Y Z, found \"1e999\""},
  };
  for (const Refusal& r : moves) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen $install/mold_model/common/core.asm\ndatum-point core MINE 1 2 3\n") +
                  r.step + "\npoints core point\n"),
              1)
        << r.step;
    EXPECT_TRUE(Printed(std::string("script error: line 4: ")) && Printed(r.error)) << r.step << "\n" << Output();
  }
}

TEST_F(HostRun, TheTreeGoesToADepthShowsKindsAndIsPrintedAtTheEndOnlyWhenAsked) {
  ASSERT_EQ(Run("start\nopen $install/mold_model/common/core.asm\ntree depth 1\ntree core depth 2 kind datum_point\n"),
            0)
      << Output();
  for (const char* line :
       {"  30 datum_point EJ_PNT4\n", "  46 component CORE_PLATE CORE_PLATE.ASM (12 features below)\n",
        "model tree of CORE.ASM:\n  19 datum_point EJ_PNT1\n",
        "  50 component CORE_ELSE CORE_ELSE.ASM\n    13 datum_point PL_PNTS\n",
        "current model: CORE.ASM (the step `tree` or the host's --tree prints its model tree)\n"})
    EXPECT_TRUE(Printed(line)) << line << Output();
  // Only components that lead to a point: not the plates.
  const std::string kinds = Output().substr(Output().rfind("model tree of CORE.ASM"));
  EXPECT_EQ(kinds.find("CORE_PLATE"), std::string::npos) << kinds;
  EXPECT_EQ(kinds.find("layer "), std::string::npos) << kinds;
  EXPECT_TRUE(Printed("session ended; message area:\ncurrent model: CORE.ASM")) << "no tree at the end\n" << Output();

  out_.str("");
  options_.tree_at_end = true;
  ASSERT_EQ(Run("start\nopen $install/mold_model/common/core.asm\n"), 0);
  EXPECT_TRUE(Printed("session ended; message area:\nmodel tree of CORE.ASM:\n  1 datum_plane ASM_RIGHT\n"))
      << Output();

  for (const auto& [step, error] : {std::pair<const char*, const char*>{"tree depth 0",
                                                                        "tree depth takes a whole number "
                                                                        "from 1"},
                                    {"tree kind bolt",
                                     "tree kind takes feature types joined by \",\", written as the tree "
                                     "prints them (datum_point, component ...): \"bolt\" is none"},
                                    {"tree core depth",
                                     "tree takes [MODEL] [depth N] [kind TYPE[,TYPE...]], found "
                                     "\"depth\""},
                                    {"tree nothing", "no model nothing in session"},
                                    {"regenerate nothing", "no part or assembly nothing in session"}}) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen $install/mold_model/common/core.asm\n") + step + "\n"), 1) << step;
    EXPECT_TRUE(Printed(std::string("script error: line 3: ") + error)) << step << "\n" << Output();
  }
}

TEST_F(HostRun, APictureTagsTheControlsWithTheirIdsWhenAsked) {
  ASSERT_EQ(Run("start\nrun NewProJect\nsvg plain.svg\nsvg tagged.svg ids\nclick 2\n"), 0) << Output();
  EXPECT_EQ(work_.ReadFile("plain.svg").find("control-ids"), std::string::npos);
  const std::string tagged = work_.ReadFile("tagged.svg");
  EXPECT_NE(tagged.find("<g id=\"control-ids\""), std::string::npos);
  EXPECT_NE(tagged.find(">2000</text>"), std::string::npos) << tagged;
  options_.svg_ids = true;
  ASSERT_EQ(Run("start\nrun NewProJect\nsvg flagged.svg\nclick 2\n"), 0) << Output();
  EXPECT_NE(work_.ReadFile("flagged.svg").find(">2000</text>"), std::string::npos);
  EXPECT_EQ(Run("start\nrun NewProJect\nsvg x.svg tags\n"), 1);
  EXPECT_TRUE(Printed("svg takes a file and, to tag the controls with their ids, the word ids; found \"tags\""));
}

// A step that cannot be carried out says what there is instead.
TEST_F(HostRun, ErrorsSayWhatToDo) {
  const std::string assembly = R"({"format": "tarnis-model 1", "type": "assembly", "name": "mold", "features": [
    {"id": 10, "type": "component", "component": {"model": "plate.prt"}}]})";
  work_.WriteFile("parts/mold.asm", assembly);
  work_.WriteFile("mold.asm", assembly);
  struct Case {
    std::string script;
    std::string error;
  };
  const std::string work = work_.path();
  const Case cases[] = {
      {"start\nrun NewProjekt\n", "line 2: no command \"NewProjekt\" in the menu; did you mean \"NewProJect\"?"},
      {"run NewProJect\n",
       "line 1: no command \"NewProJect\" in the menu; the menu is empty: is the add-in started "
       "(`start`)?"},
      {"start\nrun NewProJect\nclick 2051\n",
       "line 3: dialog 2332 has no control 2051; of its 15 controls the nearest are 2000 (edit), 2001 (edit), 2002 "
       "(edit), 2011 (edit \"common\"), 3010 (list box) (`controls` lists them all)"},
      {std::string(kProject) + "run MoldBaseDF\nselect 2012 小水口\n",
       "line 7: combo box 2012 of dialog 2003 has no item \"小水口\"; it holds \"大水口\", \"简化型细水口\", "
       "\"热流道\" and "
       "\"细水口\""},
      // A file that is not there: the system's reason and every place the host looked.
      {"open nc_cor.asm\n", "line 1: cannot open nc_cor.asm: no file nc_cor.asm in " + work + ": No such file or directory"},
      {"open parts/mold.asm\n", "line 1: cannot open parts/mold.asm: MOLD.ASM: its component PLATE.PRT is missing (looked "
                                 "for in " + work + "/parts and " + work + ": No such file or directory)"},
      // The working folder is the assembly's own: looked in once.
      {"open mold.asm\n", "line 1: cannot open mold.asm: MOLD.ASM: its component PLATE.PRT is missing (looked for in " +
                               work + ": No such file or directory)\n"},
      // A folder that is not there: the system says so.
      {"open none/mold.asm\n", "line 1: cannot open none/mold.asm: no file mold.asm in " + work +
                                    "/none: No such file or directory"},
      {"show none.txt\n", "line 1: cannot read " + work + "/none.txt: No such file or directory"},
      // A dialog step after a command that opened none, or whose dialog is closed, or that
      // did not run at all.
      {"start\nrun MoldBaseDF\nclick 1\n",
       "line 3: no dialog is open for \"click\": the command MoldBaseDF (PushButtonAct5) of line 2 has ended; its "
       "dialog closed 2003 \"   模架定义\": IDCANCEL; the last it showed: [message] 没找到当前模型"},
      {"start\nrun ChangeProJect\nset 2000 x\n",
       "line 3: no dialog is open for \"set\": the command ChangeProJect "
       "(PushButtonAct3) of line 2 has ended without opening a dialog; the "
       "last it showed: [message] 已成功清除项目信息"},
      {"start\nrun EditProJect\nclick 1\n",
       "line 3: no dialog is open for \"click\": the command EditProJect "
       "(PushButtonAct2) of line 2 was not run, as it is unavailable now"},
      {"start\nclick 1\n",
       "line 2: no dialog is open for \"click\": a dialog opens when a command runs (`run NAME`; "
       "`menu` lists the commands)"},
      // A list's cell is edited in the edit box its click opens: a text typed into the list, or
      // into that box while it is hidden, says so.
      {"start\nrun NewProJect\nselect 3052 参数设置\nset 1001 HRC50\n",
       "line 4: control 1001 of dialog 2332 is hidden (a list's cell is edited in an edit box its click "
       "opens: click-cell 3115 ROW COLUMN, then set 1001 TEXT)"},
      {"start\nrun NewProJect\nselect 3052 参数设置\nset 3115 HRC50\n",
       "line 4: control 3115 of dialog 2332 is a list view, not an edit box (a list's cell is edited in "
       "an edit box its click opens: click-cell 3115 ROW COLUMN, then set EDIT TEXT)"},
      // Without an assembly named, the checks take the current one: there is none here.
      {"start\ncheck-mold\n",
       "line 2: check-mold without an assembly takes the current one, and the current model is none: open the top "
       "assembly first, or name it (check-mold ASSEMBLY)"},
  };
  for (const Case& c : cases) {
    out_.str("");
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_TRUE(Printed("script error: " + c.error)) << c.error << "\n" << Output();
  }
}

TEST_F(HostRun, AWidthTheDefinitionPutsBackIsNotedAndOneItTakesIsNot) {
  ASSERT_EQ(
      Run(std::string(kProject) + "run MoldBaseDF\nset 2015 abc\nselect 2012 细水口\nset 2015 0\nset 2016 -50\n"
                                  "select 2012 大水口\nset 2015 260\nselect 2012 细水口\ntext 2015 2016\nclick 2\n"),
      0)
      << Output();
  for (const char* line :
       {"[note] 2015 holds \"250\", not the typed \"abc\"\n", "[note] 2015 holds \"250\", not the typed \"0\"\n",
        "[note] 2016 holds \"300\", not the typed \"-50\"\n", "  2015 = 260\n"})
    EXPECT_TRUE(Printed(line)) << line << Output();
  EXPECT_FALSE(Printed("not the typed \"260\"")) << Output();
}

// The clash check's words: the current assembly when none is named, a tolerance, and the last
// word "references" taking in a reference body (a workpiece block standing half in a plate).
TEST_F(HostRun, TheClashCheckTakesTheReferenceBodiesInWhenAsked) {
  work_.WriteFile("plate.prt", R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
    "box": {"min": [-50, -50, -20], "max": [50, 50, 0]},
    "features": [{"id": 1, "type": "protrusion", "name": "PLATE", "solid": {"kind": "block"}}]})");
  work_.WriteFile("workpiece.prt", R"({"format": "tarnis-model 1", "name": "workpiece", "type": "part",
    "parameters": [{"name": "REFERENCE_BODY", "type": "string", "value": "YES"}],
    "box": {"min": [-10, -10, -10], "max": [10, 10, 10]},
    "features": [{"id": 1, "type": "protrusion", "name": "BLOCK", "solid": {"kind": "block"}}]})");
  work_.WriteFile("mold.asm", R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly",
    "features": [{"id": 40, "type": "component", "name": "PLATE", "component": {"model": "plate.prt"}},
      {"id": 41, "type": "component", "name": "WORKPIECE", "component": {"model": "workpiece.prt"}}]})");
  ASSERT_EQ(Run("start\nopen mold.asm\nclashes\nclashes references\nclashes mold 5000 references\n"
                "clashes mold references\n"),
            0)
      << Output();
  const std::string left_out =
      "clashes of the current assembly, MOLD.ASM:\nclashes of MOLD.ASM (1 parts, 0 pairs whose boxes meet):\n"
      "  no clashes\n  reference body, left out: WORKPIECE.PRT (41)\n";
  const std::string clash =
      "  PLATE.PRT (40) and WORKPIECE.PRT (41): 4000.000 mm3 at (-10.0 -10.0 -10.0) .. (10.0 10.0 0.0)\n";
  const std::string taken_in =
      "clashes of the current assembly, MOLD.ASM:\nclashes of MOLD.ASM (2 parts, 1 pairs whose boxes meet):\n" + clash;
  EXPECT_TRUE(Printed(left_out + taken_in)) << Output();
  // Above the tolerance of 5000 mm3 the same overlap is no clash; named, the assembly is taken in
  // as the current one was.
  EXPECT_TRUE(Printed("clashes of MOLD.ASM (2 parts, 1 pairs whose boxes meet):\n  no clashes\n"
                      "clashes of MOLD.ASM (2 parts, 1 pairs whose boxes meet):\n" + clash))
      << Output();
}

TEST(WorkingFolder, TheRepositoryAndTheInstallationAreRefused) {
  const std::string repo = "/src/tarnis", install = "/src/tarnis/install";
  struct Case {
    std::string work;
    bool anywhere;
    bool refused;
  };
  const Case cases[] = {
      {"/src/tarnis", false, true},
      {"/src/tarnis/examples", false, true},
      {"/src/tarnis/build", false, true},
      {"/src/tarnis/build/my-session", false, false},
      {"/src/tarnis/build-x/a", false, false},
      {"/src/tarnis/install/text", true, true},
      {"/src/tarnis/examples", true, false},
      {"/home/me/molds", false, false},
      {"/src/tarnis-work", false, false},
      {"/src/tarnis/./examples/..", false, true},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(tarnis_host::RefusedWorkingFolder(c.work, repo, install, c.anywhere, &why), c.refused) << c.work;
    EXPECT_EQ(why.empty(), !c.refused) << c.work << ": " << why;
  }
}

}  // namespace
}  // namespace host_queries_test

// The example session of bills of materials, drawings and the tool box, run in the
// command-line host with the built module on the shipped installation folder (which it only
// reads: the record file it edits is a copy in the working folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/bom_rows.h"
#include "apps/example_session.h"

namespace bom_and_toolbox_session_test {

namespace {

TEST(BomAndToolboxSession, TheExampleFillsListsAndCompletesTheBomSortsInsertsCopiesQuiltsDrawsAndEditsRecords) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("bom_and_toolbox", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line :
       {"  2604 = A Plate\n", "  2605 = 250x300x50\n", "[message] BOM参数已经保存",
        "  9 DEMO_CAV_INSERT.PRT  placed", "      csys ASM_DEF_CSYS / CSYS_COPY",
        "[message] CORE_SURF 不是装配本身的面组", "[window] highlighted quilt PARTING_SURF_2 of DEMO_SPLIT.ASM in colour 5",
        "  22 datum_quilt QUILT_COPY",
        "[model] created drawing DEMO_CAV_INSERT.DRW of DEMO_CAV_INSERT.PRT from template a3.drw.2",
        "[model] saved DEMO_CAV_INSERT.DRW", "  2045 = 9\n"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // The saved drawing names its sheet, its template and the part it shows.
  const std::string drawing = work.ReadFile("demo_cav_insert.drw");
  for (const char* text : {"\"template\": \"a3\"", "\"size\": \"A3\"", "\"demo_cav_insert.prt\""})
    EXPECT_NE(drawing.find(text), std::string::npos) << text << "\n" << drawing;
  // The edited copy: record 4 rewritten, records 6 and 7 NUL bytes, record 8 written.
  const std::string records = work.ReadFile("ejector_pins.txt");
  ASSERT_EQ(records.size(), 450u);
  EXPECT_EQ(records.substr(200, 21), "26" + std::string(19, ' '));
  EXPECT_EQ(records.substr(300, 100), std::string(100, '\0'));
  EXPECT_EQ(records.substr(400, 3), "300");
  for (const char* picture : {"bom_list_complete.svg", "bom_setup.svg", "bom_parameter_set.svg", "insert_classify.svg",
                              "quilt_copy.svg", "new_drawing.svg", "edit_data.svg"})
    EXPECT_TRUE(work.Exists(picture)) << picture;
  // The parts left out of the BOM (bought with the mold base, or no part to buy) are not listed.
  const std::string list = work.ReadFile("bom_list_complete.svg");
  EXPECT_NE(list.find("DEMO_SCREW_LOC"), std::string::npos);
  EXPECT_EQ(list.find("DEMO_TOP_PLATE"), std::string::npos);
  EXPECT_EQ(list.find("DEMO_CAV_COOL_CURVE"), std::string::npos);
  // The inserts sorted into the mold stand in their pockets: the core insert placed by the
  // split's coordinate system on the parting plane, in the B plate's pocket clear of the space
  // blocks and springs; the sub-insert, the lifter head and the sprue bushing in the inserts'
  // own pockets and bore.
  EXPECT_EQ(testing_support::ClashPairs(output, "DEMO.ASM"), std::vector<std::string>{}) << output;
  EXPECT_EQ(list.find("DEMO_INSULATED_PLT"), std::string::npos);
  // No part lacks a name or a size: the templates name and size every part, and BOM
  // Parameters Setup finds none to ask for.
  const size_t setup = output.find("[command] BOMSetup");
  ASSERT_NE(setup, std::string::npos);
  const std::string asked = output.substr(setup, output.find("[command]", setup + 1) - setup);
  EXPECT_EQ(asked.find("[dialog] opened 2231"), std::string::npos) << asked;
  EXPECT_NE(asked.find("[message box] \"当前装配中没找到未定义BOM参数的零件。\""), std::string::npos) << asked;
  for (const auto& row : testing_support::BomListRows(output)) EXPECT_FALSE(row.size.empty()) << row.model;

  // The project's bill of materials at the end: the drawing's table lists the models the BOM
  // list lists, the inserts sorted into the mold among them, every row weighed as its part's
  // solid at its density (the plates, pins, bushes, screws, the ring and the bushing, the
  // inserts), nothing bought with the mold base and nothing that is no part to make or buy.
  // (The BOM list a row a model; the drawing's table a row for the models ordered alike.)
  std::vector<std::string> names = testing_support::WeighedBomTable("DEMO_BOM1", 8);
  std::vector<std::string> listed = testing_support::LastBomList(output);
  std::sort(names.begin(), names.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(names, listed);
  for (const char* part : {"DEMO_A_PLATE", "DEMO_GUIDE_PIN01", "DEMO_GUIDE_BUSH01", "DEMO_SCREW_CV",
                           "DEMO_LOCATING_RING", "DEMO_SPRUE_BUSH", "DEMO_CAV_INSERT", "DEMO_CORE_INSERT"})
    EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
  for (const std::string& name : names)
    for (const char* left_out : {"TOP_PLATE", "INSULATED_PLT", "INJECTOR_MACHINE", "WORKPIECE", "QUILT", "COOL_CURVE"})
      EXPECT_EQ(name.find(left_out), std::string::npos) << name;
  EXPECT_TRUE(printed("drawing DEMO_BOM1.DRW rendered: bom.svg (sheet A2, scale 1:2.5)\n")) << output;
}

}  // namespace

}  // namespace bom_and_toolbox_session_test

// Drawings from templates: the sheet names a template folder lists (versions once each), the
// drawing made from the chosen sheet's highest version and shown in its own window, and the
// refusals (a model that is no part or assembly, a drawing name in use, no sheet chosen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/bom/bom_fixture.h"
#include "bom/create_drawing_dialog.h"
#include "common/wide_text.h"
#include "framework/commands.h"
#include "win32/file_system.h"

namespace create_drawing_test {

namespace {

using bom_testing::PartJson;

constexpr int kSheets = 3002, kSheet = 3003;

class CreateDrawing : public bom_testing::BomTest {
 protected:
  void SetUp() override {
    BomTest::SetUp();
    WriteModel("prt_0001.prt", PartJson("prt_0001"));
  }
  int WindowCount() {
    int count = 0;
    for (int id = 0; id < 100; ++id) count += session().FindWindow(id) ? 1 : 0;
    return count;
  }
};

TEST(DrawingSheets, EachSheetOnceWhateverItsVersions) {
  testing_support::TempDir folder;
  for (const char* file : {"a3.drw.1", "a3.drw.2", "a4.drw.1", "a4.drw.2", "a2.drw", "b1.DRW.7", "notes.txt"})
    folder.WriteFile(file, "{}");
  folder.WriteFile("old.drw/readme.txt", "a folder, not a template");
  const auto names = DrawingSheetNames(ejection_testing::RootOf(folder.path()));
  std::vector<std::string> texts;
  for (const CString& n : names) texts.push_back(n.str());
  EXPECT_EQ(texts, (std::vector<std::string>{"a2", "a3", "a4", "b1"}));
  testing_support::TempDir empty;
  EXPECT_TRUE(DrawingSheetNames(ejection_testing::RootOf(empty.path() + "/Template")).empty());
}

TEST_F(CreateDrawing, AnA3DrawingOfThePartInItsOwnWindow) {
  host::Model* part = Open("prt_0001.prt");
  const int windows = WindowCount();
  Probe([](HWND d) { EXPECT_EQ(ListItems(d, kSheets), (std::vector<std::string>{"a2", "a3", "a4"})); });
  Step("click", {"1"});  // no sheet chosen: nothing happens
  Step("select", {std::to_string(kSheets), "a3"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, kSheet), "a3"); });
  Step("click", {"1"});
  RunNewDrawings(0, nullptr, nullptr);
  EXPECT_EQ(ProbesRun(), 2);
  EXPECT_EQ(FromWide(DrawingTemplatePath), (AddInRootFolder + "Template\\a3.drw").str());
  host::Model* drawing = session().FindModel("prt_0001", host::ModelType::Drawing);
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->sheet().size, "A3");
  EXPECT_EQ(drawing->sheet().width, 420);
  EXPECT_EQ(drawing->sheet().format, "A3_TITLE_2");  // the highest version
  ASSERT_EQ(drawing->drawing_models().size(), 1u);
  EXPECT_EQ(drawing->drawing_models()[0].model, part);
  EXPECT_EQ(session().CurrentModel(), drawing);
  EXPECT_EQ(WindowCount(), windows + 1);
  EXPECT_GE(session().CurrentWindow()->activations, 1);

  // Saved with the part it shows.
  ASSERT_EQ(session().SaveModel(drawing), host::kOk);
  EXPECT_TRUE(win32::FileExists(work().path() + "/prt_0001.drw"));

  // Again on the part: the drawing's name is in use. Said, and no window on the old drawing.
  session().ShowModel(part);
  const int before = WindowCount();
  Step("select", {std::to_string(kSheets), "a4"});
  Step("click", {"1"});
  Answer();
  RunNewDrawings(0, nullptr, nullptr);
  EXPECT_EQ(Boxes().back(), "工程图 PRT_0001 已经存在，没有创建新的工程图。");
  EXPECT_EQ(WindowCount(), before);
  EXPECT_EQ(drawing->sheet().size, "A3");
}

TEST_F(CreateDrawing, OnlyAPartOrAnAssemblyIsDrawn) {
  RunNewDrawings(0, nullptr, nullptr);
  EXPECT_EQ(Messages().back(), "没找到当前模型");
  Open("prt_0001.prt");
  Step("select", {std::to_string(kSheets), "a2"});
  Step("click", {"1"});
  RunNewDrawings(0, nullptr, nullptr);
  host::Model* drawing = session().FindModel("prt_0001", host::ModelType::Drawing);
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->sheet().size, "A2");
  ASSERT_EQ(session().CurrentModel(), drawing);
  RunNewDrawings(0, nullptr, nullptr);
  EXPECT_EQ(Boxes().back(), "当前模型不是零件或组件。");
  EXPECT_TRUE(Contains(DialogEvents().back(), "closed 2301"));
}

TEST_F(CreateDrawing, AnInstallationWithoutTemplatesListsNone) {
  UseOwnInstallation();
  Open("prt_0001.prt");
  Probe([](HWND d) { EXPECT_TRUE(ListItems(d, kSheets).empty()); });
  Step("click", {"1"});
  Step("click", {"2"});
  RunNewDrawings(0, nullptr, nullptr);
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(session().FindModel("prt_0001", host::ModelType::Drawing), nullptr);
}

}  // namespace

}  // namespace create_drawing_test

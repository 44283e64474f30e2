// Outlines under a transform, mass properties, coordinate-system data, drawings made from
// versioned templates, the assembly of a manufacturing model, and highlights that a repaint
// clears, and the steel a part has within a cylinder or a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "host/files/model_file.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"
#include "win32/file_system.h"

namespace drawing_and_mass_test {

namespace {

const char* kBlock = R"({
  "format": "tarnis-model 1", "name": "block", "type": "part",
  "features": [
    {"id": 7, "type": "csys", "name": "TURNED",
     "items": [{"id": 8, "type": "csys", "name": "TURNED", "origin": [10, 20, 0], "x": [0, 1, 0], "y": [-1, 0, 0]}]},
    {"id": 9, "type": "datum_plane", "name": "TOP",
     "items": [{"id": 10, "type": "surface", "name": "TOP", "origin": [0, 0, 30]}]}
  ],
  "box": {"min": [-60, -40, 0], "max": [60, 40, 30]}
})";

class DrawingAndMass : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("block.prt", kBlock);
    ASSERT_EQ(ProMdlRetrieve(L"block", PRO_MDL_PART, &block_), PRO_TK_NO_ERROR);
  }
  host::Model* Block() { return toolkit::ModelOf(block_); }
  // A drawing template in the folder "templates" of the working folder.
  std::string TemplateFolder() {
    const std::string folder = work().path() + "/templates";
    win32::CreateFolders(folder);
    return folder;
  }
  void WriteTemplate(const std::string& file, const std::string& name, const std::string& size) {
    ASSERT_TRUE(win32::WriteFileBytes(
        TemplateFolder() + "/" + file,
        R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "drawing",
            "sheet": {"size": ")" + size + R"(", "width": 420, "height": 297, "format": "TITLE_)" + size + R"(",
                      "title_block": [{"label": "零件名称", "parameter": "PART_NAME"}, {"label": "模具"}],
                      "views": [{"name": "A-A", "projection": "front", "x": 20, "y": 20, "width": 150, "height": 100,
                                 "section": {"axis": "y", "offset": 0}}],
                      "table": {"x": 200, "y": 20, "columns": [{"title": "质量", "kind": "mass"},
                                                              {"title": "材料", "parameter": "MATERIAL"}]}}})"));
  }
  ProError Create(const wchar_t* name, const std::string& template_leaf, ProDrawing* drawing) {
    ProMdldata data;
    EXPECT_EQ(ProMdlDataGet(block_, &data), PRO_TK_NO_ERROR);
    const std::string folder = TemplateFolder();
    const std::wstring path(std::wstring(folder.begin(), folder.end()) + L"\\" +
                            std::wstring(template_leaf.begin(), template_leaf.end()));
    ProDwgcreateErrs errors{-1};
    return ProDrawingFromTmpltCreate(name, path.c_str(), &data, PRO_DWGCREATE_DISPLAY_DRAWING, drawing, &errors);
  }
  ProMdl block_ = nullptr;
};

ProMatrix kIdentity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

TEST_F(DrawingAndMass, OutlineUnderATransformIsTheBoxOfTheTurnedCorners) {
  ProSolidOutlExclTypes excludes[] = {PRO_OUTL_EXC_DATUM_POINT, PRO_OUTL_EXC_DATUM_CSYS, PRO_OUTL_EXC_DATUM_AXES,
                                      PRO_OUTL_EXC_FACETS, PRO_OUTL_EXC_ALL_CRVS, PRO_OUTL_EXC_NOT_DISPLAYED};
  ProPoint3d outline[2];
  ASSERT_EQ(ProSolidOutlineCompute(block_, kIdentity, excludes, 6, outline), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(outline[1][0] - outline[0][0], 120);
  EXPECT_DOUBLE_EQ(outline[1][1] - outline[0][1], 80);
  EXPECT_DOUBLE_EQ(outline[1][2] - outline[0][2], 30);
  // Turned 90 degrees about z and moved: the x extent is the part's y extent.
  ProMatrix turned = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {5, 5, 5, 1}};
  ASSERT_EQ(ProSolidOutlineCompute(block_, turned, excludes, 6, outline), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(outline[0][0], -35);
  EXPECT_DOUBLE_EQ(outline[1][0], 45);
  EXPECT_DOUBLE_EQ(outline[1][1] - outline[0][1], 120);
  EXPECT_DOUBLE_EQ(outline[0][2], 5);
  // 45 degrees: the box of the turned corners, larger than the part.
  const double h = std::sqrt(0.5);
  ProMatrix oblique = {{h, h, 0, 0}, {-h, h, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ASSERT_EQ(ProSolidOutlineCompute(block_, oblique, nullptr, 0, outline), PRO_TK_NO_ERROR);
  EXPECT_NEAR(outline[1][0] - outline[0][0], 200 * h, 1e-9);

  // Refusals: no outline, a bad kind, a transform that is not finite, a model of no solid.
  ProSolidOutlExclTypes unknown[] = {static_cast<ProSolidOutlExclTypes>(12)};
  EXPECT_EQ(ProSolidOutlineCompute(block_, kIdentity, unknown, 1, outline), PRO_TK_BAD_INPUTS);
  ProMatrix broken = {{NAN, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  EXPECT_EQ(ProSolidOutlineCompute(block_, broken, nullptr, 0, outline), PRO_TK_BAD_INPUTS);
  Block()->SetBox(host::Box());
  EXPECT_EQ(ProSolidOutlineCompute(block_, kIdentity, nullptr, 0, outline), PRO_TK_GENERAL_ERROR);
}

// The steel within a cylinder, one at a time or many side by side: the block (a solid of its
// outline) holds all of a cylinder inside it, half of one standing out of its top, none of one
// beside it, and a transform moves the block under the cylinders; a bad cylinder is refused
// without keeping the others from being measured.
TEST_F(DrawingAndMass, TheSteelWithinCylindersOneByOneOrSideBySide) {
  ProSolid block = static_cast<ProSolid>(block_);
  ProMatrix moved = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {100, 0, 0, 1}};
  const double area = M_PI * 25;
  struct Case {
    double base[3];
    double diameter, length;
    bool moved;
    ProError error;
    double volume;
  };
  const std::vector<Case> cases = {
      {{0, 0, 5}, 10, 20, false, PRO_TK_NO_ERROR, 20 * area},   // inside
      {{0, 0, 20}, 10, 20, false, PRO_TK_NO_ERROR, 10 * area},  // half out of the top
      {{100, 0, 5}, 10, 20, false, PRO_TK_NO_ERROR, 0},         // beside it
      {{100, 0, 5}, 10, 20, true, PRO_TK_NO_ERROR, 20 * area},  // the block moved under it
      {{0, 0, 5}, 0, 20, false, PRO_TK_BAD_INPUTS, 0},          // no diameter
  };
  std::vector<ProSolidCylinder> cylinders;
  for (const Case& c : cases) {
    ProSolidCylinder cylinder{};
    cylinder.part = block;
    std::copy(&(c.moved ? moved : kIdentity)[0][0], &(c.moved ? moved : kIdentity)[0][0] + 16,
              &cylinder.transform[0][0]);
    std::copy(c.base, c.base + 3, cylinder.base);
    cylinder.axis[2] = 1;
    cylinder.diameter = c.diameter;
    cylinder.length = c.length;
    cylinders.push_back(cylinder);
    double volume = -1;
    EXPECT_EQ(ProSolidCylinderVolumeGet(block, cylinder.transform, cylinder.base, cylinder.axis, c.diameter,
                                        c.length, &volume),
              c.error);
    if (c.error == PRO_TK_NO_ERROR) {
      EXPECT_NEAR(volume, c.volume, 0.5) << cylinders.size();
    }
  }
  std::vector<double> volumes(cases.size(), -1);
  std::vector<ProError> errors(cases.size(), PRO_TK_GENERAL_ERROR);
  ASSERT_EQ(ProSolidCylinderVolumesGet(cylinders.data(), static_cast<int>(cylinders.size()), volumes.data(),
                                       errors.data()),
            PRO_TK_NO_ERROR);
  for (size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(errors[k], cases[k].error) << k;
    if (cases[k].error == PRO_TK_NO_ERROR) {
      EXPECT_NEAR(volumes[k], cases[k].volume, 0.5) << k;
    }
  }
  EXPECT_EQ(ProSolidCylinderVolumesGet(nullptr, 1, volumes.data(), errors.data()), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSolidCylinderVolumesGet(cylinders.data(), -1, volumes.data(), errors.data()), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSolidCylinderVolumesGet(nullptr, 0, nullptr, nullptr), PRO_TK_NO_ERROR);
}

// The steel within boxes, side by side: the block holds all of a box inside it, half of one
// standing out of its top, none of one beside it, and a transform moves the block under a box;
// a box given corner by corner either way round is the same box, and one of no volume holds
// nothing; a box that is not finite, or a model that is no part, is refused without keeping the
// others from being measured.
TEST_F(DrawingAndMass, TheSteelWithinBoxesSideBySide) {
  ProSolid block = static_cast<ProSolid>(block_);
  ProMatrix moved = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {100, 0, 0, 1}};
  struct Case {
    double from[3], to[3];
    bool moved;
    ProError error;
    double volume;
  };
  const std::vector<Case> cases = {
      {{-10, -10, 5}, {10, 10, 25}, false, PRO_TK_NO_ERROR, 8000},   // inside
      {{-10, -10, 20}, {10, 10, 40}, false, PRO_TK_NO_ERROR, 4000},  // half out of the top
      {{10, 10, 40}, {-10, -10, 20}, false, PRO_TK_NO_ERROR, 4000},  // the same, corners the other way
      {{90, -10, 5}, {110, 10, 25}, false, PRO_TK_NO_ERROR, 0},      // beside it
      {{90, -10, 5}, {110, 10, 25}, true, PRO_TK_NO_ERROR, 8000},    // the block moved under it
      {{-10, -10, 5}, {10, -10, 25}, false, PRO_TK_NO_ERROR, 0},     // no volume
      {{-10, -10, 5}, {NAN, 10, 25}, false, PRO_TK_BAD_INPUTS, 0},   // not finite
  };
  std::vector<ProSolidBox> boxes;
  for (const Case& c : cases) {
    ProSolidBox box{};
    box.part = block;
    std::copy(&(c.moved ? moved : kIdentity)[0][0], &(c.moved ? moved : kIdentity)[0][0] + 16, &box.transform[0][0]);
    std::copy(c.from, c.from + 3, box.box[0]);
    std::copy(c.to, c.to + 3, box.box[1]);
    boxes.push_back(box);
  }
  ProSolidBox assembly = boxes[0];
  assembly.part = nullptr;
  boxes.push_back(assembly);
  std::vector<double> volumes(boxes.size(), -1);
  std::vector<ProError> errors(boxes.size(), PRO_TK_GENERAL_ERROR);
  ASSERT_EQ(ProSolidBoxVolumesGet(boxes.data(), static_cast<int>(boxes.size()), volumes.data(), errors.data()),
            PRO_TK_NO_ERROR);
  for (size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(errors[k], cases[k].error) << k;
    if (cases[k].error == PRO_TK_NO_ERROR) EXPECT_NEAR(volumes[k], cases[k].volume, 1e-6) << k;
  }
  EXPECT_EQ(errors.back(), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSolidBoxVolumesGet(nullptr, 1, volumes.data(), errors.data()), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSolidBoxVolumesGet(boxes.data(), -1, volumes.data(), errors.data()), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSolidBoxVolumesGet(nullptr, 0, nullptr, nullptr), PRO_TK_NO_ERROR);
}

TEST_F(DrawingAndMass, MassPropertiesFromTheFileOrTheOutline) {
  ProMassProperty mass;
  ASSERT_EQ(ProSolidMassPropertyGet(block_, nullptr, &mass), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(mass.density, 1.0);
  EXPECT_DOUBLE_EQ(mass.volume, 120 * 80 * 30);
  EXPECT_DOUBLE_EQ(mass.mass, 120 * 80 * 30);
  EXPECT_DOUBLE_EQ(mass.center_of_gravity[2], 15);
  // The centre of gravity in the turned coordinate system: its x is the part's y - 20.
  ASSERT_EQ(ProSolidMassPropertyGet(block_, L"TURNED", &mass), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(mass.center_of_gravity[0], -20);
  EXPECT_DOUBLE_EQ(mass.center_of_gravity[1], 10);
  EXPECT_EQ(ProSolidMassPropertyGet(block_, L"NO_SUCH", &mass), PRO_TK_E_NOT_FOUND);

  // The file's density and mass, kept through a save and a reading.
  Block()->SetMass({7.85e-6, false, 0.0});
  ASSERT_EQ(ProSolidMassPropertyGet(block_, nullptr, &mass), PRO_TK_NO_ERROR);
  EXPECT_NEAR(mass.mass, 7.85e-6 * 288000, 1e-12);
  Block()->SetMass({7.85e-6, true, 2.5});
  host::Model read;
  std::string error;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(*Block()), &read, &error)) << error;
  EXPECT_DOUBLE_EQ(read.mass().density, 7.85e-6);
  EXPECT_DOUBLE_EQ(read.mass().mass, 2.5);

  // Without an outline the file's mass alone answers; without either the host cannot.
  Block()->SetBox(host::Box());
  ASSERT_EQ(ProSolidMassPropertyGet(block_, nullptr, &mass), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(mass.mass, 2.5);
  Block()->SetMass({7.85e-6, false, 0.0});
  EXPECT_EQ(ProSolidMassPropertyGet(block_, nullptr, &mass), PRO_TK_GENERAL_ERROR);
  for (const char* bad : {R"({"density": 0})", R"({"density": 1, "mass": -1})", R"({"volume": 3})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "x", "type": "part", "mass": )" +
                                      std::string(bad) + "}",
                                  &read, &error));
  }
}

TEST_F(DrawingAndMass, CoordinateSystemDataInItsOwnersFrame) {
  ProGeomitem csys{PRO_CSYS, 8, block_};
  ProGeomitemdata* data = nullptr;
  ASSERT_EQ(ProGeomitemdataGet(&csys, &data), PRO_TK_NO_ERROR);
  ASSERT_EQ(data->obj_type, PRO_CSYS);
  EXPECT_DOUBLE_EQ(data->data.p_csys_data->x_vector[1], 1);
  EXPECT_DOUBLE_EQ(data->data.p_csys_data->y_vector[0], -1);
  EXPECT_DOUBLE_EQ(data->data.p_csys_data->z_vector[2], 1);
  EXPECT_DOUBLE_EQ(data->data.p_csys_data->origin[1], 20);
  ASSERT_EQ(ProGeomitemdataFree(&data), PRO_TK_NO_ERROR);
  EXPECT_EQ(data, nullptr);
  ProGeomitem plane{PRO_SURFACE, 10, block_};
  EXPECT_EQ(ProGeomitemdataGet(&plane, &data), PRO_TK_NOT_IMPLEMENTED);
  ProGeomitem wrong{PRO_CSYS, 10, block_};
  EXPECT_EQ(ProGeomitemdataGet(&wrong, &data), PRO_TK_BAD_INPUTS);
}

TEST_F(DrawingAndMass, ADrawingFromTheHighestVersionOfItsTemplate) {
  WriteTemplate("a3.drw.1", "a3", "A3_OLD");
  WriteTemplate("a3.drw.12", "a3", "A3");
  WriteTemplate("a3.drw.2", "a3", "A3_MID");
  ProDrawing drawing = nullptr;
  ASSERT_EQ(Create(L"block", "a3.drw", &drawing), PRO_TK_NO_ERROR);
  host::Model* made = toolkit::ModelOf(drawing);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->DisplayName(), "BLOCK.DRW");
  EXPECT_EQ(made->sheet().size, "A3");  // version 12, compared as a number
  EXPECT_EQ(made->sheet().format, "TITLE_A3");
  EXPECT_EQ(made->sheet().made_from, "a3");
  ASSERT_EQ(made->sheet().title_block.size(), 2u);
  ASSERT_EQ(made->drawing_models().size(), 1u);
  EXPECT_EQ(made->drawing_models()[0].model, Block());

  // Saved, it writes its sheet and the part; read again it shows the part.
  ASSERT_EQ(ProMdlSave(drawing), PRO_TK_NO_ERROR);
  EXPECT_TRUE(win32::FileExists(work().path() + "/block.drw"));
  std::unique_ptr<host::Model> back;
  std::string error;
  ASSERT_TRUE(host::LoadModelFile(work().path() + "/block.drw", &back, &error)) << error;
  EXPECT_EQ(back->sheet().made_from, "a3");
  EXPECT_EQ(back->sheet().title_block[0].parameter, "PART_NAME");
  // The template's views and table come with the sheet, and are kept through a save.
  ASSERT_EQ(back->sheet().views.size(), 1u);
  EXPECT_EQ(back->sheet().views[0].projection, "front");
  EXPECT_TRUE(back->sheet().views[0].has_section);
  EXPECT_EQ(back->sheet().views[0].section_axis, "y");
  ASSERT_TRUE(back->sheet().table.valid);
  ASSERT_EQ(back->sheet().table.columns.size(), 2u);
  EXPECT_EQ(back->sheet().table.columns[0].kind, "mass");
  EXPECT_EQ(back->sheet().table.columns[1].parameter, "MATERIAL");

  // A name in use (in session, or as a file of the working folder) is refused.
  EXPECT_EQ(Create(L"block", "a3.drw", &drawing), PRO_TK_E_FOUND);
  session().EraseModel(made);
  EXPECT_EQ(Create(L"block", "a3.drw", &drawing), PRO_TK_E_FOUND);
}

TEST_F(DrawingAndMass, DrawingCreationRefusals) {
  WriteTemplate("a2.drw", "a2", "A2");
  ASSERT_TRUE(win32::WriteFileBytes(TemplateFolder() + "/broken.drw", "{"));
  ASSERT_TRUE(win32::WriteFileBytes(TemplateFolder() + "/bare.drw",
                                    R"({"format": "tarnis-model 1", "name": "bare", "type": "drawing"})"));
  ProDrawing drawing = nullptr;
  EXPECT_EQ(Create(L"block", "a4.drw", &drawing), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(Create(L"block", "broken.drw", &drawing), PRO_TK_INVALID_FILE);
  EXPECT_EQ(Create(L"block", "bare.drw", &drawing), PRO_TK_INVALID_FILE);
  EXPECT_EQ(Create(L"block", "a2.prt", &drawing), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Create(L"two words", "a2.drw", &drawing), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(session().FindModel("block", host::ModelType::Drawing), nullptr);
  ProMdldata data;
  ASSERT_EQ(ProMdlDataGet(block_, &data), PRO_TK_NO_ERROR);
  std::wcscpy(data.type, L"DRW");
  const std::string folder = TemplateFolder();
  const std::wstring path = std::wstring(folder.begin(), folder.end()) + L"/a2.drw";
  EXPECT_EQ(ProDrawingFromTmpltCreate(L"x", path.c_str(), &data, 0, &drawing, nullptr), PRO_TK_INVALID_TYPE);
  EXPECT_EQ(ProDrawingFromTmpltCreate(L"x", path.c_str(), &data, 4, &drawing, nullptr), PRO_TK_BAD_INPUTS);
  // A drawing without a version in its name: a2.
  ASSERT_EQ(Create(L"block", "A2.DRW", &drawing), PRO_TK_NO_ERROR);
  EXPECT_EQ(toolkit::ModelOf(drawing)->sheet().size, "A2");
}

TEST_F(DrawingAndMass, AManufacturingModelGivesItsAssembly) {
  WriteModel("mold.asm", R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly"})");
  WriteModel("mold.mfg", R"({"format": "tarnis-model 1", "name": "mold", "type": "manufacturing",
                             "models": ["mold.asm"]})");
  WriteModel("empty.mfg", R"({"format": "tarnis-model 1", "name": "empty", "type": "manufacturing"})");
  ProMdl mfg = nullptr, empty = nullptr;
  ProAssembly assembly = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"mold", PRO_MDL_MFG, &mfg), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMfgAssemGet(mfg, &assembly), PRO_TK_NO_ERROR);
  EXPECT_EQ(toolkit::ModelOf(assembly), session().FindModel("mold", host::ModelType::Assembly));
  ASSERT_EQ(ProMdlRetrieve(L"empty", PRO_MDL_MFG, &empty), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProMfgAssemGet(empty, &assembly), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProMfgAssemGet(block_, &assembly), PRO_TK_BAD_INPUTS);
  host::Model read;
  std::string error;
  EXPECT_FALSE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "m", "type": "manufacturing",
                                    "models": ["mold.prt"]})",
                                &read, &error));
}

TEST_F(DrawingAndMass, ARepaintClearsTheHighlights) {
  session().ShowModel(Block());
  ProSelection selection = nullptr;
  ProModelitem plane{PRO_SURFACE, 10, block_};
  ASSERT_EQ(ProSelectionAlloc(nullptr, &plane, &selection), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSelectionHighlight(selection, PRO_COLOR_EDGE_HIGHLIGHT), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSelectionHighlight(selection, PRO_COLOR_HIGHLITE), PRO_TK_NO_ERROR);
  host::Window* window = session().CurrentWindow();
  EXPECT_EQ(window->highlights,
            (std::vector<std::string>{"surface TOP of BLOCK.PRT in colour 5", "surface TOP of BLOCK.PRT in colour 1"}));
  ASSERT_EQ(ProWindowRepaint(PRO_VALUE_UNUSED), PRO_TK_NO_ERROR);
  EXPECT_TRUE(window->highlights.empty());
  ProSelectionFree(&selection);
}

}  // namespace

}  // namespace drawing_and_mass_test

// What a drawing shows of an assembly: its table is the bill of materials (the parts the
// add-in's BOM list names, weighed in kilograms), its title block the drawing's and the
// model's values, its views the mold framed without the reference bodies; and what a picture
// draws of the reference bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/model/status.h"
#include "host/drawings/views.h"
#include "solid/shape.h"
#include "support/session_fixture.h"

namespace bom_drawing_test {

namespace {

std::string Block(const std::string& name, const std::string& params, const std::string& lo, const std::string& hi,
                  const std::string& mass = "") {
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "part", "parameters": [)" + params +
         R"(], "box": {"min": )" + lo + R"(, "max": )" + hi +
         R"(}, "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}}])" + mass + "}";
}

std::string Text(const char* name, const char* value) {
  return std::string(R"({"name": ")") + name + R"(", "type": "string", "value": ")" + value + R"("})";
}

std::string Component(int id, const char* model, const char* extra = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "type": "component", "component": {"model": ")" + model + "\"" +
         extra + "}}";
}

// A mold of a steel plate 200 x 100 x 20 (3.14 kg at 7.85e-6 kg/mm3), a block of 100 mm a
// side made before parts had a material (density 1.0), a pin used twice in a sub-assembly and
// once at the top, what the list leaves out (a quilt and a base of BUY "no", a plate bought
// with the mold base, "mb"), a part marked "NO" in capitals (which the list does not take for
// "no"), a pin below a suppressed component, and the machine's platen, a reference body of
// 800 across that stands on the mold.
class BomDrawingTest : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("plate.prt", Block("plate", Text("PART_NAME", "A板") + "," + Text("BUY", ""), "[-100, -50, 0]",
                                  "[100, 50, 20]", R"(, "mass": {"density": 7.85e-06})"));
    WriteModel("old.prt", Block("old", Text("PART_NAME", "旧件"), "[0, 0, -100]", "[100, 100, 0]"));
    WriteModel("pin.prt", Block("pin", Text("PART_NAME", "导柱"), "[-5, -5, 0]", "[5, 5, 40]",
                                R"(, "mass": {"density": 7.85e-06})"));
    WriteModel("other_pin.prt", Block("other_pin", "", "[-5, -5, 0]", "[5, 5, 40]"));
    WriteModel("quilt.prt", R"({"format": "tarnis-model 1", "name": "quilt", "type": "part",
      "parameters": [{"name": "BUY", "type": "string", "value": "no"}],
      "features": [{"id": 1, "type": "datum_quilt", "name": "Q", "items": [{"id": 2, "type": "quilt", "name": "Q"}]}]})");
    WriteModel("bought.prt", Block("bought", Text("BUY", "mb"), "[-100, -50, -10]", "[100, 50, 0]"));
    WriteModel("capital.prt", Block("capital", Text("BUY", "NO"), "[0, 0, 0]", "[1, 1, 1]"));
    WriteModel("platen.prt", Block("platen", Text("REFERENCE_BODY", "YES") + "," + Text("BUY", "no"),
                                   "[-400, -400, 20]", "[400, 400, 80]"));
    WriteModel("sub.asm", R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly", "features": [)" +
                              Component(40, "pin.prt") + "," + Component(41, "pin.prt") + "]}");
    WriteModel("held.asm", R"({"format": "tarnis-model 1", "name": "held", "type": "assembly", "features": [)" +
                               Component(40, "other_pin.prt") + "]}");
    WriteModel("mold.asm", R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly", "features": [
        {"id": 7, "type": "csys", "name": "CS", "items": [{"id": 8, "type": "csys", "name": "CS", "origin": [0, 0, 0],
          "x": [1, 0, 0], "y": [0, 1, 0]}], "parameters": [)" + Text("PROJECT", "示例项目") + "," +
                               Text("PARTPREFIX", "m1") + "]}," + Component(40, "plate.prt") + "," +
                               Component(41, "sub.asm") + "," + Component(42, "quilt.prt") + "," +
                               Component(43, "old.prt") + "," + Component(44, "bought.prt") + "," +
                               Component(45, "pin.prt") + "," + Component(46, "capital.prt") + "," +
                               R"({"id": 47, "type": "component", "status": "suppressed", "component": {"model": "held.asm"}},)" +
                               Component(48, "platen.prt") + "]}");
  }

  host::Model* Retrieve(const char* name, host::ModelType type) {
    host::Model* m = nullptr;
    EXPECT_EQ(session().RetrieveModel(name, type, &m), host::kOk) << name;
    return m;
  }

  // A drawing of the mold on an A2 sheet with the given views, table and title block.
  host::Model* Drawing(const std::string& views, const std::string& extra = "") {
    WriteModel("mold.drw", R"({"format": "tarnis-model 1", "name": "mold", "type": "drawing", "models": ["mold.asm"],
      )" + extra + R"("sheet": {"size": "A2", "width": 594, "height": 420, "format": "A2_BOM",
        "title_block": [{"label": "项目名称", "parameter": "PROJECT|MOLD_NO"}, {"label": "设计", "parameter": "DESIGNER|MODELED_BY"},
                        {"label": "模号", "parameter": "PARTPREFIX"}, {"label": "图号", "parameter": "&model"},
                        {"label": "比例", "parameter": "&scale"}],
        "views": [)" + views + R"(],
        "table": {"x": 15, "y": 15, "row_height": 6, "columns": [{"title": "序号", "kind": "index"},
          {"title": "零件名称", "kind": "parameter", "parameter": "PART_NAME"}, {"title": "数量", "kind": "quantity"},
          {"title": "质量", "kind": "mass"}, {"title": "模型", "kind": "model"}]}}})");
    return Retrieve("mold", host::ModelType::Drawing);
  }
};

TEST_F(BomDrawingTest, TheTableListsWhatTheBomListsWeighedInKilograms) {
  host::Model* drawing = Drawing("");
  const host::RenderedDrawing out = host::RenderDrawing(drawing);
  ASSERT_EQ(out.failure, "");
  // The plate at its density; the pin once, where it first stands, with its three places;
  // the block of the default density weighed as steel (1000000 mm3 x 7.85 / 1000000); "NO"
  // listed as the list lists it; nothing of "no", "mb", a suppressed component or the platen.
  const std::vector<std::vector<std::string>> expected = {
      {"1", "A板", "1", "3.140", "PLATE"}, {"2", "导柱", "3", "0.031", "PIN"}, {"3", "旧件", "1", "7.850", "OLD"},
      {"4", "", "1", "0.000", "CAPITAL"}};
  EXPECT_EQ(out.table_rows, expected);

  const std::vector<host::BomRow> rows = host::BomRowsOf(drawing->drawing_models().front().model);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].part->name(), "PIN");
  EXPECT_EQ(rows[1].quantity, 3);
}

// The weight of a model made before parts carried a material (density 1.0) follows the rule
// of the BOM dialogs: its volume weighed as steel; a density only near 1.0 is taken as it is.
TEST_F(BomDrawingTest, AModelOfTheDefaultDensityIsWeighedAsSteel) {
  const struct {
    const char* mass;
    double kilograms;
  } cases[] = {{"", 7.85}, {R"(, "mass": {"density": 1.0})", 7.85}, {R"(, "mass": {"density": 1.0000001})", 1000000.1},
               {R"(, "mass": {"density": 2.7e-06})", 2.7}, {R"(, "mass": {"density": 1.0, "mass": 1000000})", 7.85}};
  for (const auto& c : cases) {
    session().Reset();
    session().set_working_dir(work().path());
    WriteModel("cube.prt", Block("cube", "", "[0, 0, 0]", "[100, 100, 100]", c.mass));
    double kilograms = 0;
    ASSERT_TRUE(host::BomWeightOf(Retrieve("cube", host::ModelType::Part), &kilograms)) << c.mass;
    EXPECT_NEAR(kilograms, c.kilograms, 1e-6 * c.kilograms) << c.mass;
  }
  // Without a solid or a given mass there is no weight: the table writes "-".
  double kilograms = 0;
  EXPECT_FALSE(host::BomWeightOf(Retrieve("quilt", host::ModelType::Part), &kilograms));
}

TEST_F(BomDrawingTest, TheTitleBlockShowsTheDrawingsAndTheModelsValues) {
  struct Case {
    const char* drawing_parameters;
    std::vector<std::string> shown;  // the values written after the labels, in order
  } cases[] = {
      // The model's feature carries the project and the prefix; no designer anywhere.
      {"", {"示例项目", "m1", "MOLD", "1:1"}},
      // The drawing's own values come first; "|" falls back to the next name that has one.
      {R"("parameters": [{"name": "DESIGNER", "type": "string", "value": ""},
                         {"name": "MODELED_BY", "type": "string", "value": "王工"},
                         {"name": "PARTPREFIX", "type": "string", "value": "m2"}],)",
       {"示例项目", "王工", "m2", "MOLD", "1:1"}},
  };
  const std::string front = R"({"name": "FRONT", "projection": "front", "x": 200, "y": 20, "width": 210, "height": 150})";
  for (const Case& c : cases) {
    const host::RenderedDrawing out = host::RenderDrawing(Drawing(front, c.drawing_parameters));
    ASSERT_EQ(out.failure, "");
    const size_t block = out.svg.find("<g class=\"title-block\">");
    ASSERT_NE(block, std::string::npos);
    size_t at = block;
    for (const std::string& value : c.shown) {
      at = out.svg.find(">" + value + "</text>", at);
      EXPECT_NE(at, std::string::npos) << value << "\n" << out.svg.substr(block);
      if (at == std::string::npos) break;
    }
    session().Reset();
    session().set_working_dir(work().path());
  }
}

// The platen (800 across) is no part of the mold's extent: the views take the scale the mold
// alone gives them; a view that asks for it draws it, cut off at its area; a fitting view
// takes its own scale, written under it; a view's name stands just under what it draws.
TEST_F(BomDrawingTest, TheViewsFrameTheMoldAndDrawTheReferencesOnlyWhereAsked) {
  const std::string views =
      R"({"name": "FRONT", "projection": "front", "x": 200, "y": 20, "width": 210, "height": 150},
         {"name": "TOP", "projection": "top", "x": 200, "y": 190, "width": 210, "height": 170, "references": true},
         {"name": "ISO", "projection": "iso", "x": 15, "y": 100, "width": 60, "height": 60, "fit": true})";
  const host::RenderedDrawing out = host::RenderDrawing(Drawing(views));
  ASSERT_EQ(out.failure, "");
  // The mold is 200 x 150 across and 140 high (from the old block's -100 up to the pin's
  // 40): 1:1 is the largest scale at which both shared views hold it; the platen would have
  // made it 1:4.
  EXPECT_EQ(out.scale_text, "1:1");
  ASSERT_EQ(out.views.size(), 3u);
  EXPECT_EQ(out.views[0].solids_drawn, 7);  // every part with a solid but the platen
  EXPECT_EQ(out.views[1].solids_drawn, 8);  // and the platen
  EXPECT_NE(out.svg.find("<clipPath id=\"view1_area\"><rect x=\"200.00\" y=\"190.00\" width=\"210.00\""),
            std::string::npos);
  EXPECT_EQ(out.svg.find("view0_area"), std::string::npos);
  // The iso view fits its 60 x 60 at a scale of its own, below the sheet's.
  EXPECT_LT(out.views[2].scale, out.scale);
  EXPECT_NE(out.svg.find(">ISO  " + solid::ScaleText(out.views[2].scale) + "</text>"), std::string::npos);
  // The front view, 140 high at 1:1 in the middle of its 150: its name 6 under its bottom.
  EXPECT_NE(out.svg.find("y=\"171.00\" font-family=\"sans-serif\" font-size=\"3.50\" text-anchor=\"middle\" "
                         "fill=\"#000000\">FRONT</text>"),
            std::string::npos)
      << out.svg;
}

// A picture draws the reference bodies only when asked, and then they set no extent; a
// picture of the reference body itself draws it.
TEST_F(BomDrawingTest, APictureDrawsTheReferenceBodiesOnlyWhenAsked) {
  host::Model* mold = Retrieve("mold", host::ModelType::Assembly);
  host::PictureChoice plain;
  const std::vector<solid::PictureItem> items = host::PictureItemsOf(mold, &plain);
  EXPECT_EQ(items.size(), 7u);  // plate, three pins, old block, the bought plate, capital
  EXPECT_EQ(plain.references_left_out, std::vector<std::string>{"PLATEN.PRT"});
  EXPECT_EQ(plain.without_solid, std::vector<std::string>{"QUILT.PRT"});

  host::PictureChoice asked;
  asked.references = true;
  const std::vector<solid::PictureItem> with = host::PictureItemsOf(mold, &asked);
  ASSERT_EQ(with.size(), 8u);
  EXPECT_TRUE(asked.references_left_out.empty());
  EXPECT_EQ(std::count_if(with.begin(), with.end(), [](const solid::PictureItem& i) { return !i.frames; }), 1);

  solid::PictureOptions options;
  options.view = solid::View::Front;
  const solid::Picture without_platen = solid::DrawPicture(items, options);
  const solid::Picture with_platen = solid::DrawPicture(with, options);
  ASSERT_EQ(with_platen.failure, "");
  EXPECT_EQ(with_platen.scale, without_platen.scale);
  EXPECT_NE(with_platen.svg.find("clip-path=\"url(#view-area)\""), std::string::npos);
  EXPECT_EQ(without_platen.svg.find("clip-path"), std::string::npos);

  host::PictureChoice own;
  EXPECT_EQ(host::PictureItemsOf(Retrieve("platen", host::ModelType::Part), &own).size(), 1u);
  EXPECT_TRUE(own.references_left_out.empty());
}

}  // namespace

}  // namespace bom_drawing_test

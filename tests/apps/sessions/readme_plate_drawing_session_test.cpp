// A part's drawing as a shop machines from it, tried on the README's first mold base: the B
// plate drawn on the A3 template by Crease New Drawings gives its width, length and thickness
// as dimensions and every hole its features cut in its hole table, each at its place from the
// datum corner with its diameter, depth, thread or counterbore; the views use the sheet; and
// the project's drawing the build copies (the whole mold's) carries its sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/svg_elements.h"
#include "host/drawings/drawing_sizes.h"
#include "host/session/session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"

namespace readme_plate_drawing_session_test {

using testing_support::TempDir;

// The README's first mold base, then Crease New Drawings of its B plate on the A3 template.
const char kReadmeBaseAndPlateDrawing[] =
    "start\nrun NewProJect\nset 2000 \"我的模具\"\nset 2001 my\nclick 1\nrun MoldBaseDF\nclick 1\n"
    "open my_b_plate.prt\nrun NewDrawing\nselect 3002 a3\nclick 1\ndrawing my_b_plate.drw b_plate.svg\n";

using testing_support::Attribute;
using testing_support::Elements;

struct TableHole {
  std::string tag, callout;
  double x = 0, y = 0;
  std::string z;
};

// The hole table as the SVG gives it: each hole's row with its kind's callout (the kind whose
// letter its tag begins with).
std::vector<TableHole> HoleTable(const std::string& svg) {
  std::vector<TableHole> holes;
  const size_t table = svg.find("<g class=\"hole-table\">");
  if (table == std::string::npos) return holes;
  const std::string text = svg.substr(table);
  std::map<std::string, std::string> callouts;
  for (const std::string& kind : Elements(text, "hole-kind"))
    callouts[Attribute(kind, "data-letter")] = Attribute(kind, "data-callout");
  for (const std::string& tag : Elements(text, "hole")) {
    const std::string name = Attribute(tag, "data-tag");
    const std::string letter = name.substr(0, name.find_first_of("0123456789"));
    holes.push_back({name, callouts[letter], std::stod(Attribute(tag, "data-x")), std::stod(Attribute(tag, "data-y")),
                     Attribute(tag, "data-z")});
  }
  return holes;
}

class ReadmePlateDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    work_ = new TempDir;
    int status = 0;
    output_ = new std::string(testing_support::RunSession(kReadmeBaseAndPlateDrawing, *work_, &status));
    ASSERT_EQ(status, 0) << *output_;
    svg_ = new std::string(work_->ReadFile("b_plate.svg"));
  }
  static void TearDownTestSuite() {
    delete work_;
    delete output_;
    delete svg_;
  }
  static TempDir* work_;
  static std::string* output_;
  static std::string* svg_;
};
TempDir* ReadmePlateDrawing::work_ = nullptr;
std::string* ReadmePlateDrawing::output_ = nullptr;
std::string* ReadmePlateDrawing::svg_ = nullptr;

// Width, length and thickness as dimensions, the sizes the plate is ordered by (its BOM size,
// which its relation works out from the plate's own dimensions).
TEST_F(ReadmePlateDrawing, GivesTheWidthLengthAndThicknessAsDimensions) {
  host::Model* plate = host::TheSession().FindModel("MY_B_PLATE", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  const host::Parameter* size = plate->FindParameter("ORD_NUMBER");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->value.text, "250x300x60");
  std::map<std::string, std::string> dimensions;
  for (const std::string& d : Elements(*svg_, "dimension"))
    EXPECT_TRUE(dimensions.emplace(Attribute(d, "data-axis"), Attribute(d, "data-value")).second) << d;
  EXPECT_EQ(dimensions, (std::map<std::string, std::string>{{"x", "250"}, {"y", "300"}, {"z", "60"}}));
  // Each dimension's text is its value, as the shop reads it.
  for (const char* value : {">250</text>", ">300</text>", ">60</text>"})
    EXPECT_NE(svg_->find(value), std::string::npos) << value;
}

// Every hole the plate's solid was cut with stands in the table at its place from the datum
// corner (the least x and y), and its kind's callout gives each of its diameters (or its
// thread); the tags are on the top view, one a hole.
TEST_F(ReadmePlateDrawing, CallsOutEveryHoleOfThePlate) {
  host::Model* plate = host::TheSession().FindModel("MY_B_PLATE", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  const solid::Box box = solid::BoundingBox(host::SolidOfPart(plate).shape);
  const std::vector<TableHole> table = HoleTable(*svg_);
  ASSERT_FALSE(table.empty()) << *output_;
  std::set<std::string> tags;
  for (const TableHole& h : table) EXPECT_TRUE(tags.insert(h.tag).second) << h.tag;
  size_t kinds_seen = 0;
  std::set<std::string> callouts_met, rows_met;
  for (const auto& feature : plate->features()) {
    std::vector<solid::RoundTool> tools;
    if (!host::RoundToolsOfCut(plate, feature->id, &tools) || feature->name.find("POCKET") != std::string::npos) continue;
    ++kinds_seen;
    for (const solid::RoundTool& tool : tools) {
      const bool in_plan = std::fabs(tool.direction[2]) > 0.9;
      const TableHole* row = nullptr;
      for (const TableHole& h : table) {
        const bool here = std::fabs(h.x - (tool.point[0] - box.min[0])) < 0.01 &&
                          std::fabs(h.y - (tool.point[1] - box.min[1])) < 0.01;
        const bool level =
            in_plan ? h.z.empty() : !h.z.empty() && std::fabs(std::stod(h.z) - (box.max[2] - tool.point[2])) < 0.01;
        if (here && level) row = &h;
      }
      ASSERT_NE(row, nullptr) << feature->name << " at " << tool.point[0] << " " << tool.point[1] << " "
                              << tool.point[2] << " along " << tool.direction[0] << " " << tool.direction[1] << " "
                              << tool.direction[2] << "\n" << *svg_;
      callouts_met.insert(row->callout);
      rows_met.insert(row->tag);
      for (const solid::RoundSpan& span : tool.spans) {
        if (span.taper) continue;
        const std::string diameter = "Ø" + host::LengthText(2 * span.radius);
        EXPECT_TRUE(row->callout.find(diameter) != std::string::npos || row->callout.find('M') != std::string::npos)
            << feature->name << ": " << row->callout << " lacks " << diameter;
      }
      // A tapped hole names its thread.
      if (feature->name.find("THREAD") != std::string::npos || feature->name.find("DRILL") != std::string::npos)
        EXPECT_NE(row->callout.find('M'), std::string::npos) << row->callout;
    }
  }
  EXPECT_GE(kinds_seen, 6u) << "guide pins' holes and seats, return pins', ejector guide pins', screws', eyebolts'";
  EXPECT_EQ(rows_met, tags) << "a row of the table names no hole of the plate";
  // Each kind's callout in the table, and every tag on the top view.
  for (const std::string& callout : callouts_met)
    EXPECT_NE(svg_->find(solid::SvgText(callout)), std::string::npos) << callout;
  const std::string tags_group = svg_->substr(svg_->find("<g class=\"hole-tags\">"));
  for (const std::string& tag : tags) EXPECT_NE(tags_group.find(">" + tag + "</text>"), std::string::npos) << tag;
}

// The views use the sheet: the plate is drawn at 1:2.5 on A3 (the template's fixed areas drew
// it at 1:5), a section through its holes shows their depths, and the title block names the
// mold's number and the part from the model and the project.
TEST_F(ReadmePlateDrawing, FillsTheSheetAndItsTitleBlock) {
  EXPECT_NE(output_->find("drawing MY_B_PLATE.DRW"), std::string::npos) << *output_;
  EXPECT_NE(svg_->find(">1:2.5</text>"), std::string::npos);
  // The section A-A cuts holes: its cut faces run round them (more than the plate's outline).
  const size_t section = svg_->find("<title>SECTION A-A</title>");
  ASSERT_NE(section, std::string::npos);
  const std::string view = svg_->substr(section, svg_->find("<g class=\"view\"", section) - section);
  size_t faces = 0;
  for (size_t hatched = view.find("class=\"section\""); hatched != std::string::npos;
       hatched = view.find("class=\"section\"", hatched + 1)) {
    const std::string d = Attribute(view.substr(hatched, view.find("/>", hatched) - hatched), "d");
    faces += static_cast<size_t>(std::count(d.begin(), d.end(), 'Z'));
  }
  EXPECT_GT(faces, 2u) << "a section through the holes is cut into several faces";
  for (const char* cell : {">B板</text>", ">P20</text>", ">MY</text>", ">我的模具</text>", ">250x300x60</text>"})
    EXPECT_NE(svg_->find(cell), std::string::npos) << cell;
}

// The whole mold's drawing, which the build copies from aaa.drw (my.drw), has its sheet: the
// session draws it instead of stopping.
TEST(MoldDrawing, TheBuildsDrawingOfTheWholeMoldHasItsSheet) {
  TempDir work;
  int status = 0;
  const std::string out = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 \"我的模具\"\nset 2001 tp\nclick 1\nrun MoldBaseDF\nclick 1\n"
      "drawing tp.drw tp.svg\n",
      work, &status);
  ASSERT_EQ(status, 0) << out;
  const std::string svg = work.ReadFile("tp.svg");
  for (const char* view : {"SECTION A-A", "SECTION B-B", "TOP", "ISO"})
    EXPECT_NE(svg.find(std::string("<title>") + view + "</title>"), std::string::npos) << view;
  EXPECT_NE(svg.find("<g class=\"balloon\""), std::string::npos);
  EXPECT_NE(svg.find(">模具总装</text>"), std::string::npos);
  EXPECT_NE(svg.find(">TP</text>"), std::string::npos) << "the mold's number from the project";
}

}  // namespace readme_plate_drawing_session_test

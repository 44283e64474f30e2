// The examples' plate and insert drawings read against the parts' solids, on molds made with
// every command that cuts a plate (ejector pins, flat pins and sleeves, the sprue bushing and
// locating ring, sliders with their rails and angular pins, waterlines with their seats, insert
// screws): every axis of a round cut of the part, whatever feature made it, is named by a tag
// of the drawing's hole table at the place its axis enters the part, every tapped hole is called
// out by its thread and its drill, and the pockets and seats are sized on the views.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/svg_elements.h"
#include "host/drawings/drawing_sizes.h"
#include "host/solids/part_holes.h"
#include "host/session/session.h"
#include "host/solids/solids.h"

namespace plate_drawings_session {

using testing_support::TempDir;

using testing_support::Attribute;
using testing_support::Elements;

struct Row {
  std::string tag, callout;
  double x = 0, y = 0;
  bool side = false;
  double z = 0;
};

// The hole table's rows, each with its kind's callout.
std::vector<Row> TableRows(const std::string& svg) {
  std::vector<Row> rows;
  const size_t table = svg.find("<g class=\"hole-table\">");
  if (table == std::string::npos) return rows;
  const std::string text = svg.substr(table);
  std::map<std::string, std::string> callouts;
  for (const std::string& kind : Elements(text, "hole-kind"))
    callouts[Attribute(kind, "data-letter")] = Attribute(kind, "data-callout");
  for (const std::string& hole : Elements(text, "hole")) {
    Row row;
    row.tag = Attribute(hole, "data-tag");
    row.callout = callouts[row.tag.substr(0, row.tag.find_first_of("0123456789"))];
    row.x = std::stod(Attribute(hole, "data-x"));
    row.y = std::stod(Attribute(hole, "data-y"));
    const std::string z = Attribute(hole, "data-z");
    row.side = !z.empty();
    if (row.side) row.z = std::stod(z);
    rows.push_back(row);
  }
  return rows;
}

// Whether the row's place (the datum corner's x and y, z down from the top face; for a hole in
// plan, on the top face or the back) lies on the tool's axis.
bool OnAxis(const Row& row, const solid::RoundTool& tool, const solid::Box& box) {
  const double x = box.min[0] + row.x, y = box.min[1] + row.y;
  auto distance = [&](double z) {
    const solid::Vec3 v{x - tool.point[0], y - tool.point[1], z - tool.point[2]};
    const double along = v[0] * tool.direction[0] + v[1] * tool.direction[1] + v[2] * tool.direction[2];
    return std::hypot(v[0] - along * tool.direction[0], v[1] - along * tool.direction[1],
                      v[2] - along * tool.direction[2]);
  };
  if (row.side) return distance(box.max[2] - row.z) < 0.05;
  return distance(box.max[2]) < 0.05 || distance(box.min[2]) < 0.05;
}

struct Drawn {
  const char* part;  // the model's name
  const char* svg;   // the drawing the example writes of it
  std::vector<std::string> pockets;  // callouts of pockets and seats the drawing must give
};
struct Example {
  const char* name;
  std::vector<Drawn> drawings;
};

class PlateDrawings : public ::testing::TestWithParam<Example> {};

TEST_P(PlateDrawings, EveryRoundCutIsTaggedEveryTappedHoleCalledOutByItsThreadAndThePocketsSized) {
  const Example& example = GetParam();
  TempDir work;
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/" + example.name + ".tarnis");
  std::stringstream script;
  script << in.rdbuf();
  int status = 0;
  const std::string output = testing_support::RunSession(script.str(), work, &status);
  ASSERT_EQ(status, 0) << output;
  for (const Drawn& drawn : example.drawings) {
    SCOPED_TRACE(drawn.part);
    host::Model* part = host::TheSession().FindModel(drawn.part, host::ModelType::Part);
    ASSERT_NE(part, nullptr);
    const std::string svg = work.ReadFile(drawn.svg);
    const std::vector<Row> rows = TableRows(svg);
    ASSERT_FALSE(rows.empty()) << svg;
    const solid::Box box = solid::BoundingBox(host::SolidOfPart(part).shape);
    size_t axes = 0;
    for (const auto& feature : part->features()) {
      std::vector<solid::RoundTool> tools;
      if (!host::RoundToolsOfCut(part, feature->id, &tools)) continue;
      for (const solid::RoundTool& tool : tools) {
        ++axes;
        const bool tagged = std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return OnAxis(r, tool, box); });
        EXPECT_TRUE(tagged) << feature->name << ": no row of the table stands on its axis through (" << tool.point[0]
                            << ", " << tool.point[1] << ", " << tool.point[2] << ") along (" << tool.direction[0]
                            << ", " << tool.direction[1] << ", " << tool.direction[2] << ")";
      }
    }
    EXPECT_GE(rows.size(), 5u);
    // The pockets and seats sized where the view looks into them.
    for (const std::string& pocket : drawn.pockets)
      EXPECT_NE(svg.find(">" + pocket + "</text>"), std::string::npos) << pocket;
    EXPECT_LE(rows.size(), axes) << "a row of the table stands on no cut of the part";
    // A tapped hole's row names its thread and its tap drill, and nothing of a plain bore there.
    for (const host::PartHole& h : host::HolesOfPart(part)) {
      if (h.hole.thread_diameter <= 0) continue;
      solid::HoleThread cut;
      ASSERT_TRUE(solid::ThreadOfHole(h.hole, &cut)) << h.name;
      const std::string thread = cut.designation + " ";
      const std::string drill = "钻Ø" + host::LengthText(cut.drill_diameter);
      for (const solid::Vec3& at : h.hole.at) {
        const solid::RoundTool axis{at, h.hole.direction, {}};
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return OnAxis(r, axis, box); });
        ASSERT_NE(row, rows.end()) << h.name;
        EXPECT_NE(row->callout.find(thread), std::string::npos) << h.name << ": " << row->callout;
        EXPECT_NE(row->callout.find(drill), std::string::npos) << h.name << ": " << row->callout;
        // A bore further along the same axis (a waterline's channel beyond its nipple's seat) is
        // narrower than the drill: nothing on the row widens the thread's own hole.
        for (size_t step = row->callout.find("; Ø"); step != std::string::npos;
             step = row->callout.find("; Ø", step + 1))
          EXPECT_LT(std::stod(row->callout.substr(step + std::string("; Ø").size())), cut.drill_diameter)
              << h.name << ": " << row->callout;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PlateDrawings,
    ::testing::Values(
        // The 140 x 120 pocket typed for the inserts, the pry slots at the plates' ends, the
        // slider's seat in the B plate (40 deep under the parting plane), the lock block's
        // pocket in the A plate.
        Example{"first_mold",
                {{"FM_A_PLATE", "first_mold_a_plate.svg", {"□140×120 深30", "□15×15 深5", "□60×40 深32"}},
                 {"FM_B_PLATE", "first_mold_b_plate.svg", {"□140×120 深30", "□15×15 深5", "□100×104.17 深40"}}}},
        // The cavity pocket of 160 x 200 x 30 for the designer's insert.
        Example{"sliders_at_the_product",
                {{"SPE_A_PLATE", "sliders_at_the_product_a_plate.svg", {"□160×200 深30"}},
                 {"SPE_B_PLATE", "sliders_at_the_product_b_plate.svg", {"□160×200 深30"}}}},
        Example{"ejector_pins", {{"EJD_B_PLATE", "ejector_pins_b_plate.svg", {}}}},
        // The sub-insert's pocket in the cavity insert.
        Example{"screws_and_cooling",
                {{"SCD_A_PLATE", "screws_and_cooling_a_plate.svg", {"□160×200 深30"}},
                 {"SCD_CV_INSERT", "screws_and_cooling_cv_insert.svg", {"□40×40 深12"}}}}),
    [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

// A hole's steps in the shop's form, each from the face it is machined from: a tapped hole's
// thread and its drill, 通 where they reach through, a pipe thread by its G size, a counterbore
// before its bore, a bore that locates a part with its fit and the fit's deviations where the
// sheet gives the class for that size (ISO 286's H7 of 18 to 30 mm: +0.021/0), its class alone
// where the sheet does not.
TEST(HoleCallouts, StepsInTheShopsFormFromTheFaceTheyAreMachinedFrom) {
  using host::HoleStep;
  using host::HoleStepKind;
  const auto thread = [](const char* name, double nominal, double drill, double depth, bool through = false) {
    HoleStep s;
    s.kind = HoleStepKind::Thread, s.thread = name, s.diameter = nominal, s.drill = drill, s.depth = depth;
    s.through = through;
    return s;
  };
  const auto step = [](HoleStepKind kind, double diameter, double depth, bool through = false, const char* fit = "") {
    HoleStep s;
    s.kind = kind, s.diameter = diameter, s.depth = depth, s.through = through, s.fit = fit;
    return s;
  };
  std::vector<host::SheetFit> fits(1);
  fits[0].name = "H7";
  fits[0].ranges = {{10, 18, 0, 18}, {18, 30, 0, 21}};
  const struct {
    std::vector<HoleStep> steps;
    std::string text;
  } cases[] = {
      {{thread("M12", 12, 10.2, 24), step(HoleStepKind::Drill, 10.2, 30)}, "M12 深24 / 钻Ø10.2 深30"},
      {{thread("M12", 12, 10.2, 24), step(HoleStepKind::Drill, 10.2, 30, true)}, "M12 深24 / 钻Ø10.2 通"},
      {{thread("M12", 12, 10.2, 40, true)}, "M12 通 / 钻Ø10.2 通"},
      {{thread("G1/4", 13.157, 11.8, 12), step(HoleStepKind::Drill, 11.8, 15)}, "G1/4 深12 / 钻Ø11.8 深15"},
      {{step(HoleStepKind::Counterbore, 35.5, 6), step(HoleStepKind::Bore, 20, 60, true, "H7")},
       "沉孔Ø35.5 深6 / Ø20H7(+0.021/0) 通"},
      {{step(HoleStepKind::Bore, 5, 15.5, false, "H7"), step(HoleStepKind::Bore, 6, 60, true)}, "Ø5H7 深15.5 / Ø6 通"},
      {{step(HoleStepKind::Taper, 8.5, 60)}, "锥Ø8.5 深60"},
  };
  for (const auto& c : cases) EXPECT_EQ(host::HoleStepsText(c.steps, &fits), c.text) << c.text;
  EXPECT_EQ(host::FitText("H7", 20, nullptr), "H7");
  EXPECT_EQ(host::FitText("H7", 18, &fits), "H7(+0.018/0)") << "a size at a range's upper end is of that range";
  EXPECT_EQ(host::FitText("", 20, &fits), "");
}

}  // namespace plate_drawings_session

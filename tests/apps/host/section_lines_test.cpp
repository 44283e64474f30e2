// A built mold's sections, drawn from the meshes its parts keep, hold the lines the exact removal
// finds on the cut parts' curves, edge for edge (support/svg_lines.h): a mold base's front
// section through the sprue and right one across it; the front section of a mold of 200 ejector
// pins, where an eyebolt's hole in the B plate has its rim along an inner edge of the mesh of the
// eyebolt's cut face (the polygonal removal alone leaves it visible).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/example_session.h"
#include "host/session/session.h"
#include "host/drawings/views.h"
#include "runner.h"
#include "solid/picture.h"
#include "support/parts_in_the_way.h"
#include "support/svg_lines.h"

namespace section_lines_test {

namespace {

using SectionLines = testing_support::HostRun;

// The sections of the model `name` drawn both ways hold the same lines.
void ExpectTheExactSections(const std::string& name,
                            const std::vector<std::pair<solid::View, solid::Section>>& sections) {
  host::Model* model = host::TheSession().FindModel(name, host::ModelType::Assembly);
  ASSERT_NE(model, nullptr) << name;
  const std::vector<solid::PictureItem> items = host::PictureItemsOf(model, nullptr);
  ASSERT_GT(items.size(), 20u);
  for (const auto& [view, section] : sections) {
    SCOPED_TRACE(solid::ViewName(view));
    const solid::Projection polygons = solid::Project(items, view, section, true);
    const solid::Projection exact = solid::Project(items, view, section, true, true);
    ASSERT_TRUE(polygons.failure().empty()) << polygons.failure();
    ASSERT_TRUE(exact.failure().empty()) << exact.failure();
    EXPECT_EQ(polygons.solids_drawn(), exact.solids_drawn());
    EXPECT_EQ(polygons.hatched_faces(), exact.hatched_faces());
    testing_support::ExpectTheSameLines(exact.Svg(1, 500, 500, "e"), polygons.Svg(1, 500, 500, "p"), "visible");
  }
}

TEST_F(SectionLines, AMoldBasesSectionsHaveTheExactLinesEdgeForEdge) {
  ASSERT_EQ(Run("start\nrun NewProJect\nset 2000 x\nset 2001 demo\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"), 0)
      << out_.str();
  ExpectTheExactSections("DEMO_MOLDBASE", {{solid::View::Front, {solid::Axis::Y, 0}}, {solid::View::Right, {solid::Axis::X, 0}}});
}

TEST_F(SectionLines, AMoldOfEjectorPinsHasTheExactLinesEdgeForEdge) {
  // One session: the pins' steps follow from the base as built.
  tarnis_host::SessionRunner runner({TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work_.path()}, out_);
  ASSERT_EQ(runner.Run("start\nrun NewProJect\nset 2000 bench\nset 2001 B1\nclick 1\nrun MoldBaseDF\n"
                       "select 2015 450\nselect 2016 600\nclick 2034\nset 3120 130\nset 3121 130\nset 3122 180\n"
                       "set 3123 180\nclick IDOK\nclick IDOK\nopen b1_core.asm\n"),
            0)
      << out_.str();
  const std::string pins =
      testing_support::EjectorPinSteps(host::TheSession().FindModel("B1", host::ModelType::Assembly), 200);
  ASSERT_FALSE(pins.empty());
  ASSERT_EQ(runner.Run(pins), 0) << out_.str();
  ExpectTheExactSections("B1", {{solid::View::Front, {solid::Axis::Y, 0}}});
}

}  // namespace

}  // namespace section_lines_test

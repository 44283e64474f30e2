// A built mold base's sections, drawn from the meshes its parts keep, hold the lines the exact
// removal finds on the cut parts' curves, edge for edge (support/svg_lines.h): the front section
// through the sprue and the right one across it, every part of the base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/session.h"
#include "host/views.h"
#include "host_session.h"
#include "solid/picture.h"
#include "support/svg_lines.h"

namespace section_lines_test {

namespace {

using SectionLines = HostSession;

TEST_F(SectionLines, AMoldBasesSectionsHaveTheExactLinesEdgeForEdge) {
  ASSERT_EQ(Run("start\nrun NewProJect\nset 2000 x\nset 2001 demo\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"), 0)
      << out_.str();
  host::Model* base = host::TheSession().FindModel("DEMO_MOLDBASE", host::ModelType::Assembly);
  ASSERT_NE(base, nullptr);
  const std::vector<solid::PictureItem> items = host::PictureItemsOf(base, nullptr);
  ASSERT_GT(items.size(), 20u);
  for (const auto& [view, section] : {std::pair{solid::View::Front, solid::Section{solid::Axis::Y, 0}},
                                      std::pair{solid::View::Right, solid::Section{solid::Axis::X, 0}}}) {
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

}  // namespace

}  // namespace section_lines_test

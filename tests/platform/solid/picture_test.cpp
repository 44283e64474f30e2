#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "solid/part.h"
#include "solid/picture.h"
#include "support/sample.h"
#include "support/svg_lines.h"

namespace picture_test {

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Two plates stacked, 400 wide, the lower one with a bore of 20 at x = 100 and a pin of 20
// standing in it, its head under the lower plate.
class SolidPicture : public testing::Test {
 protected:
  void SetUp() override {
    solid::Hole bore;
    bore.at = {{100, 0, 40}};
    bore.diameter = 20;
    const solid::Shape lower = solid::BuildPart({{"BODY", solid::Block{{0, -60, 0}, {400, 60, 40}}}, {"BORE", bore}}).solid;
    const solid::Shape upper = solid::BuildPart({{"BODY", solid::Block{{0, -60, 0}, {400, 60, 30}}}}).solid;
    const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{30, 5}, {20, 40}}}}}).solid;
    items_ = {{"B_PLATE", {0x1f, 0x77, 0xb4}, lower, solid::Frame()},
              {"A_PLATE & <cavity>", {0xd6, 0x27, 0x28}, upper, solid::Translation({0, 0, 40})},
              {"GUIDE_PIN", {0x2c, 0xa0, 0x2c}, pin, solid::Translation({100, 0, -5})}};
  }
  std::vector<solid::PictureItem> items_;
};

TEST_F(SolidPicture, SectionThroughThePinHatchesWhatItCuts) {
  solid::PictureOptions options;
  options.view = solid::View::Front;
  options.section = solid::Section{solid::Axis::Y, 0};
  options.title = "MOLD";
  const solid::Picture picture = solid::DrawPicture(items_, options);
  ASSERT_TRUE(picture.failure.empty()) << picture.failure;
  EXPECT_EQ(picture.solids_drawn, 3);
  // The lower plate's cut face is split in two by its bore; the upper plate and the pin one each.
  EXPECT_EQ(picture.hatched_faces, 4);
  EXPECT_EQ(Count(picture.svg, "class=\"section\""), 4u);
  // 400 wide does not fit an A4 sheet at 1:1; it does at the next scale of the drawings' series.
  EXPECT_DOUBLE_EQ(picture.scale, 1 / 1.5);
  EXPECT_EQ(picture.scale_text, "1:1.5");
  EXPECT_NE(picture.svg.find("MOLD   VIEW front   SECTION y = 0.00   SCALE 1:1.5"), std::string::npos);
  EXPECT_NE(picture.svg.find("<title>A_PLATE &amp; &lt;cavity&gt;</title>"), std::string::npos);
  for (const char* colour : {"#1f77b4", "#d62728", "#2ca02c"}) EXPECT_NE(picture.svg.find(colour), std::string::npos);
  // The same input, the same bytes.
  EXPECT_EQ(solid::DrawPicture(items_, options).svg, picture.svg);

  // Looking down across the section plane, its cut faces are edge-on: none hatched.
  options.view = solid::View::Top;
  const solid::Picture across = solid::DrawPicture(items_, options);
  EXPECT_EQ(across.solids_drawn, 3);
  EXPECT_EQ(across.hatched_faces, 0);

  // A section beyond everything on the viewer's side takes everything away.
  options.view = solid::View::Front;
  options.section = solid::Section{solid::Axis::Y, 100};
  const solid::Picture empty = solid::DrawPicture(items_, options);
  EXPECT_EQ(empty.solids_drawn, 0);
  EXPECT_EQ(empty.hatched_faces, 0);
}

TEST_F(SolidPicture, HiddenEdgesDashedOrLeftOut) {
  solid::PictureOptions options;
  options.view = solid::View::Front;
  const solid::Picture dashed = solid::DrawPicture(items_, options);
  ASSERT_TRUE(dashed.failure.empty()) << dashed.failure;
  EXPECT_EQ(dashed.solids_drawn, 3);
  EXPECT_EQ(dashed.hatched_faces, 0);
  // Every solid has hidden edges: the plates their back edges and the bore, the pin its
  // shank inside the bore.
  EXPECT_EQ(Count(dashed.svg, "class=\"hidden\""), 3u);
  options.hidden_edges = false;
  EXPECT_EQ(Count(solid::DrawPicture(items_, options).svg, "class=\"hidden\""), 0u);

  options.view = solid::View::Iso;
  options.scale = 0.2;
  const solid::Picture iso = solid::DrawPicture(items_, options);
  EXPECT_EQ(iso.solids_drawn, 3);
  EXPECT_EQ(iso.scale_text, "1:5");
}

// A plate counterbored from below six times, the counterbores side by side at their diameter:
// the plate's lower face has their rims touching.
solid::BuiltPart RimToRimCounterbores() {
  solid::Hole counterbores;
  for (int i = 0; i < 6; ++i) counterbores.at.push_back({20.0 + 20 * i, 0, 0});
  counterbores.direction = {0, 0, 1};
  counterbores.diameter = 13.5;
  counterbores.form = solid::HoleForm::Counterbored;
  counterbores.counterbore_diameter = 20;
  counterbores.counterbore_depth = 13;
  return solid::BuildPart({{"BODY", solid::Block{{0, -40, 0}, {140, 40, 30}}}, {"SCREW_HOLES", counterbores}});
}

// The polygons of the meshes the solids keep stand where the exact curves stand: the same
// solids and cut faces, the same extent within the mesh's fineness; a solid drawn again gives
// the same bytes. Counterbores side by side at their diameter (their round faces only touch),
// which the polygonal removal cannot take, are drawn by the exact one.
TEST_F(SolidPicture, PolygonsStandWhereTheExactCurvesStand) {
  for (const auto& section : {std::optional<solid::Section>(), std::optional<solid::Section>({solid::Axis::Y, 0})}) {
    const solid::Projection polygons = solid::Project(items_, solid::View::Iso, section, true);
    const solid::Projection exact = solid::Project(items_, solid::View::Iso, section, true, true);
    ASSERT_TRUE(polygons.failure().empty()) << polygons.failure();
    ASSERT_TRUE(exact.failure().empty()) << exact.failure();
    EXPECT_EQ(polygons.solids_drawn(), exact.solids_drawn());
    EXPECT_EQ(polygons.hatched_faces(), exact.hatched_faces());
    EXPECT_NEAR(polygons.width(), exact.width(), 0.1);
    EXPECT_NEAR(polygons.height(), exact.height(), 0.1);
    EXPECT_EQ(solid::Project(items_, solid::View::Iso, section, true).Svg(0.5, 100, 100, "v"),
              polygons.Svg(0.5, 100, 100, "v"));
  }
  const solid::BuiltPart plate = RimToRimCounterbores();
  ASSERT_EQ(plate.FailedCount(), 0);
  const solid::Picture picture = solid::DrawPicture({{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}}, {});
  ASSERT_TRUE(picture.failure.empty()) << picture.failure;
  EXPECT_EQ(picture.solids_drawn, 1);
  EXPECT_EQ(Count(picture.svg, "class=\"visible\""), 1u);
}

using testing_support::LineLength;

// A view of the items drawn from their meshes has the lines the exact removal finds on their
// curves: as long, of each kind ("visible", "hidden"), within the polygons' fineness.
void ExpectTheExactLinesLength(const std::vector<solid::PictureItem>& items, solid::View view = solid::View::Iso,
                               const std::vector<const char*>& kinds = {"visible", "hidden"}) {
  const std::string polygons = solid::Project(items, view, std::nullopt, true).Svg(1, 100, 100, "p");
  const std::string exact = solid::Project(items, view, std::nullopt, true, true).Svg(1, 100, 100, "e");
  for (const char* kind : kinds) {
    const double want = LineLength(exact, kind);
    EXPECT_GT(want, 0) << kind;
    EXPECT_NEAR(LineLength(polygons, kind), want, 0.01 * want) << kind;
  }
}

// A section drawn from the meshes the solids keep (the faces the plane made meshed for it) has the
// lines the exact removal finds on the cut solids' curves, edge for edge: every visible line of
// either within the meshes' fineness (0.1 mm) of one of the other's at 1:1 (support/svg_lines.h);
// the same solids, the same cut faces, the same hatches. The polygonal removal draws it (it counts its segments). A section draws no hidden
// lines, asked or not.
void ExpectTheExactSection(const std::vector<solid::PictureItem>& items, solid::View view, const solid::Section& section) {
  SCOPED_TRACE(std::string(solid::ViewName(view)) + " section");
  const solid::HiderCounts before = solid::HiderCountsSoFar();
  const solid::Projection polygons = solid::Project(items, view, section, true);
  EXPECT_GT(solid::HiderCountsSoFar().segments, before.segments);
  const solid::Projection exact = solid::Project(items, view, section, true, true);
  ASSERT_TRUE(polygons.failure().empty()) << polygons.failure();
  ASSERT_TRUE(exact.failure().empty()) << exact.failure();
  EXPECT_EQ(polygons.solids_drawn(), exact.solids_drawn());
  EXPECT_EQ(polygons.hatched_faces(), exact.hatched_faces());
  EXPECT_GT(polygons.hatched_faces(), 0);
  const std::string drawn = polygons.Svg(1, 300, 300, "p"), wanted = exact.Svg(1, 300, 300, "p");
  EXPECT_EQ(Count(drawn, "class=\"hidden\""), 0u);
  EXPECT_EQ(Count(wanted, "class=\"hidden\""), 0u);
  EXPECT_EQ(Count(drawn, "class=\"section\""), Count(wanted, "class=\"section\""));
  testing_support::ExpectTheSameLines(wanted, drawn, "visible");
}

TEST_F(SolidPicture, ASectionHasTheExactLinesEdgeForEdge) {
  for (const solid::View view : {solid::View::Front, solid::View::Iso}) ExpectTheExactSection(items_, view, {solid::Axis::Y, 0});
}

// A plate drilled for a grid of counterbored screws and bored for pins that stand in it, cut
// through a row of its holes and through the pins, across and along: the halves of the holes the
// plane made are meshed for the section, the plate's other faces keep their meshes.
TEST(SolidPictureSections, APlateCutThroughItsHolesHasTheExactLinesEdgeForEdge) {
  solid::Hole screws;
  for (int column = 0; column < 6; ++column)
    for (int row = 0; row < 4; ++row) screws.at.push_back({-75.0 + 30 * column, -45.0 + 30 * row, 0});
  screws.direction = {0, 0, 1};
  screws.diameter = 9;
  screws.form = solid::HoleForm::Counterbored;
  screws.counterbore_diameter = 15;
  screws.counterbore_depth = 9;
  solid::Hole bores;
  for (int column = 0; column < 5; ++column) bores.at.push_back({-60.0 + 30 * column, 0, 30});
  bores.diameter = 8;
  const solid::BuiltPart plate =
      solid::BuildPart({{"BODY", solid::Block{{-100, -70, 0}, {100, 70, 30}}}, {"SCREW_HOLES", screws}, {"BORES", bores}});
  ASSERT_EQ(plate.FailedCount(), 0);
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{12, 4}, {8, 50}}}}}).solid;
  std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}};
  for (size_t i = 0; i < bores.at.size(); ++i)
    items.push_back({"PIN" + std::to_string(i), {4, 5, 6}, pin, solid::Translation({bores.at[i][0], 0, -4})});
  ExpectTheExactSection(items, solid::View::Front, {solid::Axis::Y, 0});
  ExpectTheExactSection(items, solid::View::Front, {solid::Axis::Y, -45});
  ExpectTheExactSection(items, solid::View::Right, {solid::Axis::X, -75});
  ExpectTheExactSection(items, solid::View::Iso, {solid::Axis::Y, 0});
}

// Blocks on either side of the section plane, touching it, and one across it: the one on the
// far side is drawn whole and unhatched, the near one taken away, the one across cut and hatched;
// by the meshes and by the exact curves alike.
TEST(SolidPictureSections, ASolidThatOnlyTouchesThePlaneIsDrawnWhole) {
  const solid::Shape block = solid::BuildPart({{"BODY", solid::Block{{0, 0, 0}, {50, 40, 30}}}}).solid;
  const std::vector<solid::PictureItem> items{{"FAR", {1, 2, 3}, block, solid::Frame()},
                                              {"NEAR", {4, 5, 6}, block, solid::Translation({60, -40, 0})},
                                              {"ACROSS", {7, 8, 9}, block, solid::Translation({120, -20, 0})}};
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "polygons");
    const solid::Projection section = solid::Project(items, solid::View::Front, solid::Section{solid::Axis::Y, 0}, true, exact);
    ASSERT_TRUE(section.failure().empty()) << section.failure();
    EXPECT_EQ(section.solids_drawn(), 2);
    EXPECT_EQ(section.hatched_faces(), 1);
    const std::string svg = section.Svg(1, 100, 100, "s");
    EXPECT_NE(svg.find("<title>FAR</title>"), std::string::npos);
    EXPECT_EQ(svg.find("<title>NEAR</title>"), std::string::npos);
  }
}

// Each solid's hatch in a section's SVG: the box of its cut faces' outlines and its pattern's
// angle and spacing, by the solid's group id.
struct Hatch {
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  std::string angle, spacing;
};
std::map<std::string, Hatch> HatchesOf(const std::string& svg) {
  std::map<std::string, Hatch> hatches;
  std::string solid;
  for (size_t at = 0; (at = svg.find('<', at)) != std::string::npos; ++at) {
    if (svg.compare(at, 9, "<pattern ") == 0) {
      const auto value = [&](const std::string& key) {
        const size_t from = svg.find(key, at) + key.size();
        return svg.substr(from, svg.find_first_of("\")", from) - from);
      };
      Hatch& h = hatches[value("id=\"").substr(value("id=\"").find("hatch") + 5)];
      h.angle = value("rotate(");
      h.spacing = value("width=\"");
    } else if (svg.compare(at, 7, "<g id=\"") == 0) {
      solid = svg.substr(at + 7, svg.find('"', at + 7) - at - 7);
      solid = solid.substr(solid.find("solid") + 5);
    } else if (svg.compare(at, 21, "<path class=\"section\"") == 0) {
      Hatch& h = hatches[solid];
      std::istringstream path(svg.substr(svg.find("d=\"", at) + 3, svg.find('"', svg.find("d=\"", at) + 3) - svg.find("d=\"", at) - 3));
      std::string word;
      while (path >> word) {
        if (word == "Z") continue;
        if (word[0] == 'M' || word[0] == 'L') word.erase(0, 1);
        std::string y;
        path >> y;
        const double px = std::stod(word), py = std::stod(y);
        h.x0 = std::min(h.x0, px), h.x1 = std::max(h.x1, px), h.y0 = std::min(h.y0, py), h.y1 = std::max(h.y1, py);
      }
    }
  }
  return hatches;
}

// The solids whose cut faces touch one another in a section are hatched apart, by the lines'
// angle or spacing and not by colour alone: a print without colour tells them apart. Two plates
// and a pin standing in both, and a stack of plates with a row of pins cut through.
TEST(SolidPictureSections, NeighboursAreHatchedApart) {
  const solid::Shape plate = solid::BuildPart({{"BODY", solid::Block{{-60, -30, 0}, {60, 30, 20}}}}).solid;
  solid::Hole bores;
  for (int i = 0; i < 5; ++i) bores.at.push_back({-40.0 + 20 * i, 0, 20});
  bores.diameter = 8;
  const solid::Shape bored = solid::BuildPart({{"BODY", solid::Block{{-60, -30, 0}, {60, 30, 20}}}, {"BORES", bores}}).solid;
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{8, 60}}}}}).solid;
  std::vector<solid::PictureItem> stack;
  for (int level = 0; level < 4; ++level)
    stack.push_back({"PLATE" + std::to_string(level), {1, 2, 3}, level == 3 ? plate : bored,
                     solid::Translation({0, 0, 20.0 * level})});
  for (int i = 0; i < 5; ++i)
    stack.push_back({"PIN" + std::to_string(i), {4, 5, 6}, pin, solid::Translation({bores.at[static_cast<size_t>(i)][0], 0, 0})});
  for (const solid::View view : {solid::View::Front, solid::View::Iso}) {
    SCOPED_TRACE(solid::ViewName(view));
    const solid::Projection section = solid::Project(stack, view, solid::Section{solid::Axis::Y, 0}, true);
    ASSERT_TRUE(section.failure().empty()) << section.failure();
    const std::map<std::string, Hatch> hatches = HatchesOf(section.Svg(1, 150, 150, "s"));
    ASSERT_EQ(hatches.size(), 9u);
    int touching = 0;
    for (auto a = hatches.begin(); a != hatches.end(); ++a)
      for (auto b = std::next(a); b != hatches.end(); ++b) {
        const Hatch &p = a->second, &q = b->second;
        ASSERT_FALSE(p.angle.empty() || q.angle.empty());
        if (p.x0 > q.x1 + 0.02 || q.x0 > p.x1 + 0.02 || p.y0 > q.y1 + 0.02 || q.y0 > p.y1 + 0.02) continue;
        ++touching;
        EXPECT_TRUE(p.angle != q.angle || p.spacing != q.spacing)
            << "solids " << a->first << " and " << b->first << " both at " << p.angle << " degrees, " << p.spacing << " apart";
      }
    // The plates one on another, each pin in the three bored plates and the plain one above.
    EXPECT_GE(touching, 3 + 5 * 3);
  }
}

// A plate whose holes repeat one profile, drawn from its meshes, has the lines the exact
// removal finds on its curves: as long, visible and hidden, within the polygons' fineness.
TEST_F(SolidPicture, APlateOfRepeatedHolesHasTheExactLinesLength) {
  solid::Hole screws;
  for (int i = 0; i < 6; ++i)
    for (const double y : {-40.0, 40.0}) screws.at.push_back({-75.0 + 30 * i, y, 0});
  screws.direction = {0, 0, 1};
  screws.diameter = 13.5;
  screws.form = solid::HoleForm::Counterbored;
  screws.counterbore_diameter = 20;
  screws.counterbore_depth = 13;
  solid::Hole bores;
  bores.at = {{-60, 0, 30}, {0, 0, 30}, {60, 0, 30}};
  bores.diameter = 16;
  const solid::BuiltPart plate =
      solid::BuildPart({{"BODY", solid::Block{{-100, -60, 0}, {100, 60, 30}}}, {"SCREW_HOLES", screws}, {"BORES", bores}});
  ASSERT_EQ(plate.FailedCount(), 0);
  const std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}};
  ExpectTheExactLinesLength(items);
}

// Counterbores side by side at their diameter: the lines of the face where their rims touch
// are drawn all the same, as long as the exact removal finds them: seen from above, the rims
// hidden by the plate; in an isometric view, what the holes show of them.
TEST(SolidPictureTouching, RimsThatTouchAreDrawn) {
  const solid::BuiltPart plate = RimToRimCounterbores();
  ASSERT_EQ(plate.FailedCount(), 0);
  const std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}};
  ExpectTheExactLinesLength(items, solid::View::Iso, {"visible"});
  ExpectTheExactLinesLength(items, solid::View::Top);
}

// Ejector pins in a column, their heads' counterbores running into one another, cut from a
// plate: the plate built face by face (its cluster of counterbores a few holes at a time, the
// pieces laid out alike moved into place) draws the lines the Boolean's plate draws, no seam of
// a counterbore's wall among them.
TEST(SolidPictureClusters, APlateBuiltInPiecesDrawsAsTheBooleansPlate) {
  std::vector<solid::Feature> features{{"BODY", solid::Block{{-30, -60, 0}, {30, 60, 40}}}};
  for (int j = -4; j <= 4; ++j) {
    solid::QuiltCut pin;
    pin.frame = solid::FrameFromAxes({0, j * 8.5, 0}, {0, 0, 1}, {1, 0, 0});
    pin.volume = solid::Bodies{{solid::Cylinder{{0, 0, -5}, {0, 0, 1}, 9, 8, ""}, solid::Cylinder{{0, 0, 3}, {0, 0, 1}, 5, 50, ""}}};
    features.push_back({"PIN", pin});
  }
  const solid::BuiltPart built = solid::BuildPart(features), boolean = solid::BuildPartByBooleans(features);
  ASSERT_EQ(built.FailedCount(), 0);
  ASSERT_TRUE(built.cut_directly);
  const std::string faced = solid::Project({{"P", {1, 2, 3}, built.solid, solid::Frame()}}, solid::View::Iso,
                                           std::nullopt, true, true).Svg(1, 100, 100, "f");
  const std::string general = solid::Project({{"P", {1, 2, 3}, boolean.solid, solid::Frame()}}, solid::View::Iso,
                                             std::nullopt, true, true).Svg(1, 100, 100, "b");
  for (const char* kind : {"visible", "hidden"}) {
    const double want = LineLength(general, kind);
    EXPECT_GT(want, 0) << kind;
    EXPECT_NEAR(LineLength(faced, kind), want, 1e-6 * want) << kind;
  }
}

// Columns of ejector pins whose heads' counterbores run into one another, cut from a plate built
// face by face: the walls of its counterbores come in pieces that meet at their cylinders' seams,
// the plate's faces hold enough triangles to be taken in tiles. Its sections (the copies of the
// cut plate on which the faces the plane made are meshed) have the exact lines, and so has its
// picture (the copy whose large faces hide in tiles); the plate itself is drawn afterwards as it
// was drawn before them.
TEST(SolidPictureClusters, APlateBuiltInPiecesIsCutAndTiledOnCopiesOfIt) {
  std::vector<solid::Feature> features{{"BODY", solid::Block{{-50, -60, 0}, {50, 60, 40}}}};
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j) {
      solid::QuiltCut pin;
      pin.frame = solid::FrameFromAxes({i * 9.5, j * 8.5, 0}, {0, 0, 1}, {1, 0, 0});
      pin.volume = solid::Bodies{{solid::Cylinder{{0, 0, -5}, {0, 0, 1}, 9, 8, ""}, solid::Cylinder{{0, 0, 3}, {0, 0, 1}, 5, 50, ""}}};
      features.push_back({"PIN", pin});
    }
  const solid::BuiltPart built = solid::BuildPart(features);
  ASSERT_EQ(built.FailedCount(), 0);
  ASSERT_TRUE(built.cut_directly);
  const std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, built.solid, solid::Frame()}};
  const std::string before = solid::Project(items, solid::View::Iso, std::nullopt, true).Svg(1, 100, 100, "p");
  ExpectTheExactSection(items, solid::View::Front, {solid::Axis::Y, 4.25});
  ExpectTheExactSection(items, solid::View::Right, {solid::Axis::X, 0});
  ExpectTheExactLinesLength(items);
  EXPECT_EQ(solid::Project(items, solid::View::Iso, std::nullopt, true).Svg(1, 100, 100, "p"), before);
}

// A plate drilled for many pins, some of them standing in its holes and out of it: the plate's
// faces hold thousands of triangles, which the polygonal removal takes in tiles, and the pins'
// lines inside the plate are hidden by them as the exact removal hides them behind its faces.
TEST(SolidPictureTiles, PinsInAPlateOfManyHolesHaveTheExactLinesLength) {
  solid::Hole holes;
  for (int column = 0; column < 8; ++column)
    for (int row = 0; row < 6; ++row) holes.at.push_back({-70.0 + 20 * column, -50.0 + 20 * row, 30});
  holes.diameter = 6;
  const solid::BuiltPart plate = solid::BuildPart({{"BODY", solid::Block{{-90, -70, 0}, {90, 70, 30}}}, {"HOLES", holes}});
  ASSERT_EQ(plate.FailedCount(), 0);
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{5, 50}}}}}).solid;
  std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}};
  for (size_t i = 0; i < holes.at.size(); i += 2)
    items.push_back({"PIN" + std::to_string(i), {4, 5, 6}, pin, solid::Translation({holes.at[i][0], holes.at[i][1], -10})});
  ExpectTheExactLinesLength(items);
}

// A view drawn with the faces that nearer faces hide wholly left out of the hiding and the
// segments they hide wholly drawn hidden untested, and with every face hiding every segment:
// lines as long, of each kind, with the hidden lines drawn and without; at least `least_share`
// of the faces that could hide left out, and `least_segments` of the segments drawn taken out of
// the hiding. Returns the culled view's SVG.
std::string ExpectCullingChangesNothing(const std::vector<solid::PictureItem>& items, solid::View view,
                                        double least_share, double least_segments) {
  const solid::HiderCounts before = solid::HiderCountsSoFar();
  const std::string culled = solid::Project(items, view, std::nullopt, true).Svg(1, 100, 100, "p");
  const solid::HiderCounts after = solid::HiderCountsSoFar();
  const std::string culled_seen = solid::Project(items, view, std::nullopt, false).Svg(1, 100, 100, "p");
  solid::SetHiderCulling(false);
  const std::string whole = solid::Project(items, view, std::nullopt, true).Svg(1, 100, 100, "p");
  const std::string whole_seen = solid::Project(items, view, std::nullopt, false).Svg(1, 100, 100, "p");
  solid::SetHiderCulling(true);
  const long hiding = after.hiding - before.hiding, left_out = after.culled - before.culled;
  EXPECT_GE(static_cast<double>(left_out), least_share * static_cast<double>(hiding))
      << left_out << " of " << hiding << " faces left out, view " << solid::ViewName(view);
  const long drawn = after.segments - before.segments - (after.undrawn - before.undrawn);
  const long covered = after.covered - before.covered;
  EXPECT_GE(static_cast<double>(covered), least_segments * static_cast<double>(drawn))
      << covered << " of " << drawn << " segments taken out, view " << solid::ViewName(view);
  for (const char* kind : {"visible", "hidden"}) {
    const double want = LineLength(whole, kind);
    EXPECT_GT(want, 0) << kind;
    EXPECT_NEAR(LineLength(culled, kind), want, 1e-6 * want) << kind << ", view " << solid::ViewName(view);
  }
  const double seen = LineLength(whole_seen, "visible");
  EXPECT_NEAR(LineLength(culled_seen, "visible"), seen, 1e-6 * seen) << "without hidden lines, view "
                                                                    << solid::ViewName(view);
  EXPECT_EQ(LineLength(culled_seen, "hidden"), 0);
  return culled;
}

// The visible and hidden length of the lines of the solid titled `title` in a picture.
std::pair<double, double> LinesOf(const std::string& svg, const std::string& title) {
  const size_t at = svg.find("<title>" + title + "</title>");
  if (at == std::string::npos) return {0, 0};
  const std::string group = svg.substr(at, svg.find("</g>", at) - at);
  return {LineLength(group, "visible"), LineLength(group, "hidden")};
}

// A grid of holes of `diameter` through a plate from z = 0 to `thickness`, 20 apart.
solid::Hole GridOfHoles(double diameter, double thickness) {
  solid::Hole holes;
  for (int column = 0; column < 8; ++column)
    for (int row = 0; row < 6; ++row) holes.at.push_back({-70.0 + 20 * column, -50.0 + 20 * row, thickness});
  holes.diameter = diameter;
  return holes;
}

// Pins in blind holes drilled from below into a plate, on a plate below it: the holes' faces,
// the pins' and the lower plate's top are most of the faces, and hide nothing that the drilled
// plate's faces in front do not. Left out of the hiding, they change no line.
TEST(SolidPictureCulling, PinsInBlindHolesDrawAsWithEveryFaceHiding) {
  solid::Hole holes = GridOfHoles(6, 0);
  holes.direction = {0, 0, 1};
  holes.through = false;
  holes.depth = 20;
  const solid::BuiltPart plate = solid::BuildPart({{"BODY", solid::Block{{-90, -70, 0}, {90, 70, 30}}}, {"HOLES", holes}});
  ASSERT_EQ(plate.FailedCount(), 0);
  const solid::Shape below = solid::BuildPart({{"BODY", solid::Block{{-90, -70, -40}, {90, 70, 0}}}}).solid;
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{5, 15}}}}}).solid;
  std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()},
                                        {"BELOW", {1, 2, 4}, below, solid::Frame()}};
  for (size_t i = 0; i < holes.at.size(); i += 2)
    items.push_back({"PIN" + std::to_string(i), {4, 5, 6}, pin, solid::Translation({holes.at[i][0], holes.at[i][1], 2})});
  for (const solid::View view : {solid::View::Iso, solid::View::Top}) {
    const auto [visible, hidden] = LinesOf(ExpectCullingChangesNothing(items, view, 0.7, 0.7), "PIN0");
    EXPECT_GT(hidden, 0) << solid::ViewName(view);
    EXPECT_EQ(visible, 0) << solid::ViewName(view);
  }
}

// Pins under a plate, each under a hole of a drilled plate above: seen through the holes, the
// plate between is all that hides them, and stays hiding though the drilled plate's face covers
// all of it but the holes.
TEST(SolidPictureCulling, AFaceSeenThroughAHoleStillHides) {
  const solid::Hole holes = GridOfHoles(12, 20);
  const solid::BuiltPart drilled = solid::BuildPart({{"BODY", solid::Block{{-90, -70, 0}, {90, 70, 20}}}, {"HOLES", holes}});
  ASSERT_EQ(drilled.FailedCount(), 0);
  const solid::Shape between = solid::BuildPart({{"BODY", solid::Block{{-90, -70, -20}, {90, 70, -10}}}}).solid;
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{5, 15}}}}}).solid;
  std::vector<solid::PictureItem> items{{"DRILLED", {1, 2, 3}, drilled.solid, solid::Frame()},
                                        {"BETWEEN", {1, 2, 4}, between, solid::Frame()}};
  for (size_t i = 0; i < holes.at.size(); ++i)
    items.push_back({"PIN" + std::to_string(i), {4, 5, 6}, pin, solid::Translation({holes.at[i][0], holes.at[i][1], -40})});
  ExpectCullingChangesNothing(items, solid::View::Iso, 0.2, 0.2);
  // From above, the pins are drawn hidden, and nothing of them visible.
  {
    const std::string svg = ExpectCullingChangesNothing(items, solid::View::Top, 0.2, 0.2);
    for (size_t at = svg.find("<title>PIN"); at != std::string::npos; at = svg.find("<title>PIN", at + 1)) {
      const std::string group = svg.substr(at, svg.find("</g>", at) - at);
      EXPECT_GT(LineLength(group, "hidden"), 0);
      EXPECT_EQ(LineLength(group, "visible"), 0);
    }
  }
}

// Pins under a drilled plate, each standing half under a hole: seen through the hole, part of
// each of their lines is visible and the rest hidden by the plate, and the segments of a line
// that the hole shows in part stay in the hiding: the lines are those with every segment
// hidden, from above and across.
TEST(SolidPictureCulling, APinSeenInPartThroughAHoleKeepsItsVisibleLines) {
  const solid::Hole holes = GridOfHoles(12, 20);
  const solid::BuiltPart drilled = solid::BuildPart({{"BODY", solid::Block{{-90, -70, 0}, {90, 70, 20}}}, {"HOLES", holes}});
  ASSERT_EQ(drilled.FailedCount(), 0);
  const solid::Shape pin = solid::BuildPart({{"PIN", solid::SteppedCylinder{{0, 0, 0}, {0, 0, 1}, {{5, 15}}}}}).solid;
  std::vector<solid::PictureItem> items{{"DRILLED", {1, 2, 3}, drilled.solid, solid::Frame()}};
  for (size_t i = 0; i < holes.at.size(); ++i)
    items.push_back({"PIN" + std::to_string(i), {4, 5, 6}, pin, solid::Translation({holes.at[i][0] + 6, holes.at[i][1], -40})});
  for (const solid::View view : {solid::View::Iso, solid::View::Top}) {
    const auto [visible, hidden] = LinesOf(ExpectCullingChangesNothing(items, view, 0.0, 0.1), "PIN0");
    EXPECT_GT(visible, 0) << solid::ViewName(view);
    EXPECT_GT(hidden, 0) << solid::ViewName(view);
  }
}

// A plate of hundreds of faces, counterbored all over, its corners rounded: the polygonal
// removal takes its faces in clusters that stand near one another, and still leaves out the
// edges where its faces meet smoothly (the rounds' sides, seen across in a front view), as the
// exact removal does. (In the front view the holes' hidden outlines fall on one another, and
// the two removals keep a different share of them: only the visible lines are compared.)
TEST(SolidPictureTiles, APlateOfHundredsOfFacesHasTheExactLinesLength) {
  solid::Hole screws;
  for (int column = 0; column < 12; ++column)
    for (int row = 0; row < 9; ++row) screws.at.push_back({-82.5 + 15 * column, -60.0 + 15 * row, 30});
  screws.diameter = 6;
  screws.form = solid::HoleForm::Counterbored;
  screws.counterbore_diameter = 10;
  screws.counterbore_depth = 6;
  const solid::BuiltPart plate =
      solid::BuildPart({{"BODY", solid::Block{{-100, -80, 0}, {100, 80, 30}}},
                        {"CORNERS", solid::Round{solid::EdgesAlong{solid::Axis::Z, true}, 15}},
                        {"SCREW_HOLES", screws}});
  ASSERT_EQ(plate.FailedCount(), 0);
  EXPECT_GT(solid::FaceAreas(plate.solid).size(), 300u);
  const std::vector<solid::PictureItem> items{{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}};
  ExpectTheExactLinesLength(items);
  ExpectTheExactLinesLength(items, solid::View::Front, {"visible"});
}

// A plate with rows of equal holes: the faces that are one another moved (the holes' walls,
// floors and counterbores) take the mesh of one of them, moved, and it is the mesh the mesher
// makes of each: as many triangles of the same area, the same points along every edge, the same
// picture, its nodes where their parameters put them on the surfaces; the plate built face by
// face and by the general Boolean alike. Holes of one size turned about their axes (their
// walls' surfaces turned, their seams elsewhere) or of other depths are no others' equals.
TEST(SolidPictureMesh, EqualFacesTakeTheMeshersMeshMoved) {
  solid::Hole counterbored;
  for (int i = 0; i < 5; ++i) counterbored.at.push_back({-60.0 + 30 * i, -15, 30});
  counterbored.form = solid::HoleForm::Counterbored;
  counterbored.diameter = 6;
  counterbored.counterbore_diameter = 10;
  counterbored.counterbore_depth = 6;
  solid::Hole blind;
  blind.at = {{-60, 15, 30}, {-40, 15, 30}};
  blind.diameter = 8;
  blind.through = false;
  blind.depth = 12;
  blind.tip_angle = 118;
  solid::Hole deeper = blind;
  deeper.at = {{-20, 15, 30}};
  deeper.depth = 16;
  std::vector<solid::Feature> features{{"BODY", solid::Block{{-80, -30, 0}, {80, 30, 30}}},
                                       {"COUNTERBORED", counterbored},
                                       {"BLIND", blind},
                                       {"DEEPER", deeper}};
  const double turns[] = {0, 0, 90, 45};  // degrees about the pins' axes
  for (int i = 0; i < 4; ++i) {
    solid::QuiltCut pin;
    const double a = turns[i] * M_PI / 180;
    pin.frame = solid::FrameFromAxes({10.0 + 20 * i, 15, 0}, {0, 0, 1}, {std::cos(a), std::sin(a), 0});
    pin.volume = solid::Cylinder{{0, 0, -5}, {0, 0, 1}, 8, 40, ""};
    features.push_back({"PIN", pin});
  }
  const std::vector<std::pair<const char*, solid::BuiltPart>> plates{{"face by face", solid::BuildPart(features)},
                                                                     {"Boolean", solid::BuildPartByBooleans(features)}};
  for (const auto& [how, plate] : plates) {
    SCOPED_TRACE(how);
    ASSERT_EQ(plate.FailedCount(), 0);
    const solid::Shape alone = solid::MeshedByTheMesherAlone(plate.solid);
    const solid::SolidMesh kept = solid::PictureMesh(plate.solid), own = solid::PictureMesh(alone);
    EXPECT_EQ(own.faces_moved, 0);
    // The counterbored holes' three faces four times, the blind holes' wall and floor once, the
    // pins' two walls not turned once.
    EXPECT_GE(kept.faces_moved, 4 * 3 + 2 + 1);
    ASSERT_EQ(kept.faces.size(), own.faces.size());
    for (size_t f = 0; f < kept.faces.size(); ++f) {
      SCOPED_TRACE("face " + std::to_string(f));
      const solid::FaceMesh &a = kept.faces[f], &b = own.faces[f];
      EXPECT_GT(a.triangles, 0);
      EXPECT_EQ(a.triangles, b.triangles);
      EXPECT_NEAR(a.area, b.area, 1e-9 * b.area);
      EXPECT_LT(a.stray, 1e-9);
      ASSERT_EQ(a.edges.size(), b.edges.size());
      for (size_t e = 0; e < a.edges.size(); ++e) {
        EXPECT_GE(a.edges[e].size(), 2u) << "edge " << e;
        ASSERT_EQ(a.edges[e].size(), b.edges[e].size()) << "edge " << e;
        double apart = 0;
        for (size_t i = 0; i < a.edges[e].size(); ++i)
          for (int k = 0; k < 3; ++k) apart = std::max(apart, std::fabs(a.edges[e][i][k] - b.edges[e][i][k]));
        EXPECT_LT(apart, 1e-9) << "edge " << e;
      }
    }
    for (const solid::View view : {solid::View::Iso, solid::View::Top}) {
      const std::string kept_picture =
          solid::Project({{"P", {1, 2, 3}, plate.solid, solid::Frame()}}, view, std::nullopt, true).Svg(1, 100, 100, "p");
      const std::string own_picture =
          solid::Project({{"P", {1, 2, 3}, alone, solid::Frame()}}, view, std::nullopt, true).Svg(1, 100, 100, "p");
      EXPECT_EQ(kept_picture, own_picture) << solid::ViewName(view);
    }
  }
}

// Plates' faces, large ones with a few holes, ones with rows of more than a hundred, ones whose
// outlines run round holes in the plate's sides, and ones whose holes stand all but touching
// one another and the plate's sides, are each meshed
// whole: every face has triangles, and they cover its area but for what the polygons of its
// curved edges cut off or add (at most the mesh's deflection along each edge), so no hole is
// filled and no stretch between holes is left open.
TEST(SolidPictureMesh, PlatesFacesAreMeshedWhole) {
  solid::Hole few;
  few.at = {{-120, -80, 40}, {120, -80, 40}, {-120, 80, 40}, {120, 80, 40}};
  few.diameter = 16;
  // Positions 20 apart in columns and rows from (x0, y0) on the plate's lower face.
  auto grid = [](int columns, int rows, double x0, double y0) {
    std::vector<solid::Vec3> at;
    for (int column = 0; column < columns; ++column)
      for (int row = 0; row < rows; ++row) at.push_back({x0 + 20 * column, y0 + 20 * row, 0});
    return at;
  };
  solid::Hole rows;
  rows.at = grid(12, 10, -110, -90);
  rows.direction = {0, 0, 1};
  rows.diameter = 4.5;
  rows.form = solid::HoleForm::Counterbored;
  rows.counterbore_diameter = 6;
  rows.counterbore_depth = 10;
  solid::Hole close;
  for (int i = 0; i < 8; ++i) close.at.push_back({-40.0 + 10.05 * i, 0, 20});
  close.diameter = 10;
  // Holes drilled into the plate's sides, their centres on the side: the faces' outlines run
  // round the halves of them, rows of whole holes beside.
  solid::Hole notches;
  for (int i = 0; i < 6; ++i) {
    notches.at.push_back({-100.0 + 40 * i, -60, 0});
    notches.at.push_back({-100.0 + 40 * i, 60, 0});
  }
  notches.direction = {0, 0, 1};
  notches.diameter = 10;
  solid::Hole inside;
  inside.at = grid(11, 5, -100, -40);
  inside.direction = {0, 0, 1};
  inside.diameter = 6;
  const std::vector<std::pair<const char*, std::vector<solid::Feature>>> plates{
      {"a few holes", {{"BODY", solid::Block{{-150, -100, 0}, {150, 100, 40}}}, {"HOLES", few}}},
      {"halves of holes in its sides",
       {{"BODY", solid::Block{{-130, -60, 0}, {130, 60, 25}}}, {"NOTCHES", notches}, {"HOLES", inside}}},
      {"holes all but touching", {{"BODY", solid::Block{{-45.04, -5.05, 0}, {35.39, 5.05, 20}}}, {"HOLES", close}}},
      {"rows of holes", {{"BODY", solid::Block{{-130, -110, 0}, {130, 110, 30}}}, {"HOLES", rows}}}};
  for (const auto& [name, features] : plates) {
    SCOPED_TRACE(name);
    const solid::BuiltPart plate = solid::BuildPart(features);
    ASSERT_EQ(plate.FailedCount(), 0);
    const std::vector<double> areas = solid::FaceAreas(plate.solid);  // smallest first
    const solid::SolidMesh mesh = solid::PictureMesh(plate.solid);
    ASSERT_EQ(mesh.faces.size(), areas.size());
    std::vector<std::pair<double, double>> meshed;  // each face's mesh area and how far it may stray
    for (const solid::FaceMesh& face : mesh.faces) {
      EXPECT_GT(face.triangles, 0);
      double boundary = 0;
      for (const std::vector<solid::Vec3>& edge : face.edges)
        for (size_t i = 1; i < edge.size(); ++i)
          boundary += std::hypot(edge[i][0] - edge[i - 1][0], edge[i][1] - edge[i - 1][1], edge[i][2] - edge[i - 1][2]);
      meshed.push_back({face.area, 0.1 * boundary + 1e-6});
    }
    std::sort(meshed.begin(), meshed.end());
    for (size_t f = 0; f < areas.size(); ++f) EXPECT_NEAR(meshed[f].first, areas[f], meshed[f].second) << "face " << f;
  }
}

TEST_F(SolidPicture, NamesAndRefusals) {
  EXPECT_EQ(solid::ViewByName("top"), solid::View::Top);
  EXPECT_FALSE(solid::ViewByName("Top").has_value());
  EXPECT_EQ(solid::AxisByName("z"), solid::Axis::Z);
  EXPECT_FALSE(solid::AxisByName("w").has_value());
  EXPECT_EQ(solid::ScaleText(2), "2:1");
  EXPECT_EQ(solid::ScaleText(0.05), "1:20");

  items_[1].shape = solid::Shape();
  EXPECT_EQ(solid::DrawPicture(items_, {}).failure, "the solid of A_PLATE & <cavity> is missing");
  solid::PictureOptions tiny;
  tiny.sheet_width = 10;
  EXPECT_FALSE(solid::DrawPicture({}, tiny).failure.empty());
}

}  // namespace

// Solids placed alike share their work: one shape placed twice, moved along the section plane,
// is cut once and meshed once, and draws byte for byte as two shapes of its own would. A solid
// wholly on one side of the plane is kept whole (nothing hatched) or taken away. The views of a
// drawing, worked out side by side, are the views worked out one by one.
TEST_F(SolidPicture, AlikeSolidsDrawAsSolidsOfTheirOwn) {
  const auto plate = [] {
    solid::Hole bore;
    bore.at = {{100, 0, 40}};
    bore.diameter = 20;
    return solid::BuildPart({{"BODY", solid::Block{{0, -60, 0}, {400, 60, 40}}}, {"BORE", bore}}).solid;
  };
  const solid::Shape one = plate(), other = plate();
  const auto items = [&](const solid::Shape& second) {
    return std::vector<solid::PictureItem>{{"FIRST", {1, 2, 3}, one, solid::Frame()},
                                           {"SECOND", {4, 5, 6}, second, solid::Translation({500, 0, 100})},
                                           {"KEPT", {7, 8, 9}, second, solid::Translation({0, 200, 100})},
                                           {"AWAY", {7, 8, 9}, second, solid::Translation({0, -200, 100})}};
  };
  const std::vector<solid::PictureItem> shared = items(one), own = items(other);
  const std::optional<solid::Section> middle = solid::Section{solid::Axis::Y, 0};
  const std::vector<std::pair<solid::View, std::optional<solid::Section>>> views = {
      {solid::View::Front, middle}, {solid::View::Iso, middle}, {solid::View::Top, std::nullopt},
      {solid::View::Iso, std::nullopt}, {solid::View::Front, std::nullopt}};
  std::vector<solid::ViewAsked> asked;
  for (const auto& [view, section] : views) asked.push_back({&shared, view, section, true, false});
  const std::vector<solid::Projection> side_by_side = solid::ProjectViews(asked);
  ASSERT_EQ(side_by_side.size(), views.size());
  for (size_t i = 0; i < views.size(); ++i) {
    const auto& [view, section] = views[i];
    SCOPED_TRACE(std::string(solid::ViewName(view)) + (section ? " section" : ""));
    const solid::Projection alike = solid::Project(shared, view, section, true);
    const solid::Projection apart = solid::Project(own, view, section, true);
    ASSERT_TRUE(alike.failure().empty()) << alike.failure();
    ASSERT_TRUE(apart.failure().empty()) << apart.failure();
    EXPECT_EQ(alike.solids_drawn(), section ? 3 : 4);
    EXPECT_EQ(alike.hatched_faces(), section ? 4 : 0);
    EXPECT_EQ(apart.hatched_faces(), alike.hatched_faces());
    const std::string svg = alike.Svg(0.2, 150, 100, "v");
    EXPECT_EQ(apart.Svg(0.2, 150, 100, "v"), svg);
    EXPECT_EQ(side_by_side[i].Svg(0.2, 150, 100, "v"), svg);
  }
}

namespace picture_test_repeats {

// The straight pieces of every path of each solid's group, as written ("x y" pairs, each piece
// with its ends in order), keyed by the solid's id and the path's class: what a solid's lines
// cover, whichever way they are joined into paths.
std::map<std::string, std::set<std::pair<std::string, std::string>>> Pieces(const std::string& svg) {
  std::map<std::string, std::set<std::pair<std::string, std::string>>> pieces;
  std::string solid;
  for (size_t at = 0; (at = svg.find('<', at)) != std::string::npos; ++at) {
    if (svg.compare(at, 7, "<g id=\"") == 0) {
      solid = svg.substr(at + 7, svg.find('"', at + 7) - at - 7);
      continue;
    }
    if (svg.compare(at, 13, "<path class=\"") != 0) continue;
    const size_t kind_end = svg.find('"', at + 13);
    auto& set = pieces[solid + " " + svg.substr(at + 13, kind_end - at - 13)];
    const size_t data = svg.find("d=\"", kind_end) + 3;
    std::istringstream words(svg.substr(data, svg.find('"', data) - data));
    std::string word, x, last;
    while (words >> word) {
      const bool starts = word[0] == 'M';
      if (word[0] == 'M' || word[0] == 'L') word.erase(0, 1);
      if (word == "Z") continue;
      std::string y;
      words >> y;
      const std::string point = word + " " + y;
      if (!starts && !last.empty() && last != point) set.insert(std::minmax(last, point));
      last = point;
    }
  }
  return pieces;
}

// A row of one plate with a counterbored hole placed again and again across the view (and once
// turned, which repeats nothing), drawn as each plate of its own would draw: the same pieces
// of line for every solid, in a view by the meshes and in a section by the exact curves.
TEST(SolidPictureRepeats, ARowOfOneSolidDrawsAsSolidsOfTheirOwn) {
  const auto plate = [] {
    solid::Hole bore;
    bore.at = {{30, 0, 40}};
    bore.diameter = 12;
    bore.form = solid::HoleForm::Counterbored;
    bore.counterbore_diameter = 20;
    bore.counterbore_depth = 8;
    return solid::BuildPart({{"BODY", solid::Block{{0, -25, 0}, {80, 25, 40}}}, {"BORE", bore}}).solid;
  };
  const solid::Shape one = plate();
  std::vector<solid::Shape> own;
  for (int i = 0; i < 8; ++i) own.push_back(plate());
  // The first three in a row, the fourth turned, then two stacked (they hide each other) and the
  // pair again higher up: a group of two repeated.
  const auto row = [](const std::vector<solid::Shape>& shapes) {
    std::vector<solid::PictureItem> items;
    for (int i = 0; i < 3; ++i)
      items.push_back({"PLATE" + std::to_string(i), {1, 2, 3}, shapes[static_cast<size_t>(i)],
                       solid::Translation({100.0 * i, 0, 10.0 * i})});
    solid::Frame turned = solid::Translation({400, 30, 0});
    turned.x = {0, 1, 0};
    turned.y = {-1, 0, 0};
    items.push_back({"TURNED", {4, 5, 6}, shapes[3], turned});
    items.push_back({"LOW", {7, 8, 9}, shapes[4], solid::Translation({0, 0, 200})});
    items.push_back({"HIGH", {7, 8, 9}, shapes[5], solid::Translation({0, 0, 240})});
    items.push_back({"LOW_AGAIN", {7, 8, 9}, shapes[6], solid::Translation({0, 0, 400})});
    items.push_back({"HIGH_AGAIN", {7, 8, 9}, shapes[7], solid::Translation({0, 0, 440})});
    return items;
  };
  const std::vector<solid::PictureItem> alike = row(std::vector<solid::Shape>(8, one)), apart = row(own);
  for (const auto& section : {std::optional<solid::Section>(), std::optional<solid::Section>({solid::Axis::Y, 0})}) {
    for (const solid::View view : {solid::View::Front, solid::View::Top}) {
      SCOPED_TRACE(std::string(solid::ViewName(view)) + (section ? " section" : ""));
      const solid::Projection repeated = solid::Project(alike, view, section, true);
      const solid::Projection worked = solid::Project(apart, view, section, true);
      ASSERT_TRUE(repeated.failure().empty()) << repeated.failure();
      ASSERT_TRUE(worked.failure().empty()) << worked.failure();
      // A section along y seen from above takes the turned plate away whole (it stands at y > 0).
      EXPECT_EQ(repeated.solids_drawn(), section && view == solid::View::Top ? 7 : 8);
      EXPECT_EQ(worked.solids_drawn(), repeated.solids_drawn());
      EXPECT_NEAR(repeated.width(), worked.width(), 1e-9);
      EXPECT_NEAR(repeated.height(), worked.height(), 1e-9);
      const auto pieces = Pieces(repeated.Svg(0.5, 150, 100, "v"));
      EXPECT_EQ(pieces, Pieces(worked.Svg(0.5, 150, 100, "v")));
      // From the front every plate shows; from above the highest of those stacked hides the rest.
      for (int i = 0; view == solid::View::Front && i < repeated.solids_drawn(); ++i) {
        const auto visible = pieces.find("vsolid" + std::to_string(i) + " visible");
        EXPECT_TRUE(visible != pieces.end() && !visible->second.empty()) << "solid " << i;
      }
    }
  }
}

}  // namespace picture_test_repeats

namespace {

// A hole of the most positions a part may have (a plate drilled all over) is pictured in
// seconds: the faces its holes pierce are meshed by the mesher whose work grows with their
// holes, not with the square of them (minutes and gigabytes). Should a change bring that back,
// a limit on the processor time the program takes (which a loaded machine does not stretch, as
// it does the time on the clock) stops it instead of letting it run on.
TEST(SolidPictureLimits, APlateDrilledAtTheMostPositionsAHoleHasIsPicturedInSeconds) {
  solid::Hole holes;
  for (int i = 0; i < solid::kMaxHolePositions; ++i) holes.at.push_back({-490.0 + (i % 50) * 20, -390.0 + (i / 50) * 20, 20});
  holes.diameter = 5;
  const solid::BuiltPart plate = solid::BuildPart({{"BODY", solid::Block{{-500, -400, 0}, {500, 400, 20}}}, {"HOLES", holes}});
  ASSERT_EQ(plate.FailedCount(), 0);
  solid::PictureOptions options;
  options.view = solid::View::Top;
  // SIGPROF, which ends the program, once it has taken that much more processor time.
  itimerval limit{};
  limit.it_value.tv_sec = testing_support::SampleRun() ? 600 : 120;
  setitimer(ITIMER_PROF, &limit, nullptr);
  const solid::Picture picture = solid::DrawPicture({{"PLATE", {1, 2, 3}, plate.solid, solid::Frame()}}, options);
  limit.it_value.tv_sec = 0;
  setitimer(ITIMER_PROF, &limit, nullptr);
  ASSERT_TRUE(picture.failure.empty()) << picture.failure;
  EXPECT_EQ(picture.solids_drawn, 1);
  // Each hole's rim is drawn: a circle of the top face.
  EXPECT_GT(Count(picture.svg, "class=\"visible\""), 0u);
}

}  // namespace

}  // namespace picture_test

// The sizes a part's drawing gives: lengths as a drawing writes them, the section through the
// most kinds of holes, and the hole table, a row a hole where it fits over the title block and
// in blocks side by side where a plate has more holes than that room takes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/drawings/drawing_sizes.h"

namespace drawing_sizes_test {

host::TabledHole Hole(const std::string& tag, double x, double y) {
  host::TabledHole h;
  h.tag = tag;
  h.at = {x, y, 0};
  h.x = x, h.y = y;
  return h;
}

// A plate 200 x 100 with `count` holes of 6 in a row along y 20 and, where `pins`, four pins'
// holes of 20 at y 50.
host::PartSizes Plate(size_t count, bool pins) {
  host::PartSizes sizes;
  sizes.box.min = {0, 0, -30};
  sizes.box.max = {200, 100, 0};
  sizes.box.empty = false;
  if (pins) {
    host::HoleKind kind{"A", "Ø20 通", 20, {}};
    for (int i = 0; i < 4; ++i) kind.holes.push_back(Hole("A" + std::to_string(i + 1), 30 + 40 * i, 50));
    sizes.kinds.push_back(kind);
  }
  host::HoleKind small{pins ? "B" : "A", "Ø6 深10", 6, {}};
  for (size_t i = 0; i < count; ++i)
    small.holes.push_back(Hole(small.letter + std::to_string(i + 1), 1 + static_cast<double>(i) * 0.9, 20));
  sizes.kinds.push_back(small);
  return sizes;
}

TEST(DrawingSizes, LengthsAreWrittenToTwoDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{26, "26"}, {6.8, "6.8"}, {35.25, "35.25"}, {166.666667, "166.67"}, {-0.001, "0"}, {0.005, "0.01"}};
  for (const auto& c : cases) EXPECT_EQ(host::LengthText(c.value), c.text) << c.value;
}

TEST(DrawingSizes, TheSectionStandsThroughTheMostKindsOfHoles) {
  host::PartSizes sizes = Plate(3, true);
  // The pins' row at y 50 holds one kind, the small holes' row at 20 another: a tie, and the
  // pins' row is the nearer to the middle (50).
  EXPECT_DOUBLE_EQ(host::SectionThroughHoles(sizes, "y", 0), 50);
  // A small hole on the pins' row: that row now holds both kinds.
  sizes.kinds[1].holes.push_back(Hole("B4", 10, 50));
  EXPECT_DOUBLE_EQ(host::SectionThroughHoles(sizes, "y", 0), 50);
  sizes.kinds[1].holes.back().at[1] = 19.999;  // on the small holes' row, within a quarter of 6
  sizes.kinds[0].holes[0].at[1] = 20;          // and a pin hole too
  EXPECT_DOUBLE_EQ(host::SectionThroughHoles(sizes, "y", 0), 20);
  // No holes: where the template puts it.
  EXPECT_DOUBLE_EQ(host::SectionThroughHoles(host::PartSizes{}, "x", 7), 7);
}

TEST(DrawingSizes, TheHoleTableListsEveryHoleOnceInRowsOrBlocksThatFit) {
  const struct {
    size_t count;
    double room;
    size_t blocks;
  } cases[] = {{8, 200, 1}, {60, 150, 2}, {200, 150, 5}, {300, 150, 6}};
  for (const auto& c : cases) {
    const host::PartSizes sizes = Plate(c.count, true);
    const host::HoleTableLayout layout = host::LayOutHoleTable(sizes, c.room, 70);
    EXPECT_EQ(layout.blocks, c.blocks) << c.count;
    if (c.blocks == 1) EXPECT_EQ(layout.rows, 1 + 4 + c.count);
    EXPECT_GE(layout.row_height, c.blocks < host::kMostHoleBlocks ? 3.0 : 0.1) << c.count;
    EXPECT_LE(layout.row_height, 4.0);
    if (c.blocks < host::kMostHoleBlocks) EXPECT_LE(layout.Height(), c.room + 1e-9) << c.count;
    const std::string svg = host::HoleTable(sizes, layout, 0, 0, 180);
    std::set<std::string> tags;
    for (size_t at = svg.find("data-tag=\""); at != std::string::npos; at = svg.find("data-tag=\"", at + 1))
      EXPECT_TRUE(tags.insert(svg.substr(at + 10, svg.find('"', at + 10) - at - 10)).second);
    EXPECT_EQ(tags.size(), 4 + c.count) << c.count;
    for (const char* kind : {"data-letter=\"A\"", "data-letter=\"B\""})
      EXPECT_NE(svg.find(kind), std::string::npos) << c.count;
  }
  // A part without holes has no table.
  EXPECT_EQ(host::HoleTable(host::PartSizes{}, host::HoleTableLayout{}, 0, 0, 180), "");
}

}  // namespace drawing_sizes_test

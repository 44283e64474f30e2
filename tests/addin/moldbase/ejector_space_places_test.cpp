// Where the build puts the limit pin and the support pillars' points in the ejector space: the
// template's place where it is clear, the nearest clear place where it is not, the largest
// pillar that leaves the limit pin room, and none where nothing fits.
#include "moldbase/build/ejector_space_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A space of 44 x 75 a quarter (a base 150 wide), the pillars of 30 and 25 (holes 31 and 26).
EjectorSpaceLayout Space(std::vector<PlanCircle> taken) {
  EjectorSpaceLayout l;
  l.plateX = 44;
  l.plateY = 75;
  l.taken = std::move(taken);
  l.limitRadius = 15;
  l.pillarRadii = {15.5, 13};
  l.preferredLimitX = 16;
  l.preferredLimitY = 8;
  l.preferredPillarX = 20;
  l.preferredPillarY = 45;
  return l;
}

bool ClearOf(double x, double y, double r, const std::vector<PlanCircle>& taken) {
  for (const PlanCircle& c : taken)
    if (std::hypot(x - c.x, y - c.y) < c.r + r + kEjectorSpaceGap - 1e-9) return false;
  return true;
}

TEST(EjectorSpacePlaces, EachPartStandsClearAndNearTheTemplatesPlace) {
  const struct {
    const char* what;
    std::vector<PlanCircle> taken;
    bool kept;            // both parts stay at the preferred places
    double pillarRadius;  // 0: no place for the pillars
  } cases[] = {
      {"an empty space", {}, true, 15.5},
      {"a screw beside the pillars' place", {{33, 48, 5.5}}, false, 15.5},
      // The pin-point base of 150: return pins, guide bushes and screws leave room for 25 only.
      {"a narrow pin-point space", {{33, 35, 13}, {11, 31, 12}, {33, 19, 5.5}}, false, 13},
      {"a space filled", {{22, 37, 40}}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EjectorSpaceLayout l = Space(c.taken);
    const EjectorSpacePlaces p = PlaceEjectorSpaceParts(l);
    EXPECT_EQ(p.pillarRadius, c.pillarRadius);
    EXPECT_EQ(p.pillars.found, c.pillarRadius > 0);
    if (c.kept) {
      EXPECT_EQ(p.limitPin.x, l.preferredLimitX);
      EXPECT_EQ(p.limitPin.y, l.preferredLimitY);
      EXPECT_EQ(p.pillars.x, l.preferredPillarX);
      EXPECT_EQ(p.pillars.y, l.preferredPillarY);
    }
    if (p.limitPin.found) {
      // Clear of what stands there and of the guide rod across the middle, on the plates.
      EXPECT_TRUE(ClearOf(p.limitPin.x, p.limitPin.y, l.limitRadius, c.taken));
      EXPECT_GE(2 * p.limitPin.x, 2 * l.limitRadius + kEjectorSpaceGap);
      EXPECT_LE(p.limitPin.x + l.limitRadius + kEjectorSpaceGap, l.plateX);
    }
    if (p.pillars.found) {
      std::vector<PlanCircle> taken = c.taken;
      taken.push_back({p.limitPin.x, p.limitPin.y, l.limitRadius});
      EXPECT_TRUE(ClearOf(p.pillars.x, p.pillars.y, p.pillarRadius, taken));
      // Clear of their own mirrors in the other quarters, inside the plates.
      EXPECT_GE(p.pillars.x, p.pillarRadius + kEjectorSpaceGap / 2);
      EXPECT_GE(p.pillars.y, p.pillarRadius + kEjectorSpaceGap / 2);
      EXPECT_LE(p.pillars.y + p.pillarRadius + kEjectorSpaceGap, l.plateY);
    }
  }
}

}  // namespace

namespace {

// A width typed far beyond any mold (1e308 mm, which adding half a millimetre no longer
// changes) ends the search at once with no place, instead of walking a grid without end;
// a quarter far out with the preferred places clear keeps them.
TEST(EjectorSpacePlaces, AQuarterBeyondAnyMoldEndsTheSearchWithoutAPlace) {
  EjectorSpaceLayout l = Space({{16, 8, 40}, {20, 45, 40}});
  for (double size : {1e308, 1e9}) {
    SCOPED_TRACE(size);
    l.plateX = l.plateY = size;
    const EjectorSpacePlaces places = PlaceEjectorSpaceParts(l);
    EXPECT_FALSE(places.limitPin.found);
    EXPECT_FALSE(places.pillars.found);
  }
  l = Space({});
  l.plateX = l.plateY = 1e308;
  const EjectorSpacePlaces clear = PlaceEjectorSpaceParts(l);
  EXPECT_TRUE(clear.pillars.found);
  EXPECT_TRUE(clear.limitPin.found);
}

}  // namespace

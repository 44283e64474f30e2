// Where the ejector space's own parts stand in plan on a base: the limit pin (its guide rod
// and spring mirrored across the middle) and the support pillars' points, each clear of what
// the base puts between the space blocks. The plan is the one seen with the space blocks left
// and right (X across towards the blocks, Y along them); every part and every obstacle is
// mirrored into the four quarters, so a place is given for the first quarter only.
#pragma once

#include <vector>

struct PlanCircle {
  double x = 0, y = 0, r = 0;
};

struct EjectorSpaceLayout {
  double plateX = 0;  // the ejector plates' half extent across (inside the space blocks)
  double plateY = 0;  // and along
  // Everything that stands between the space blocks: return pins with their heads, stop pins
  // and springs, the ejector guide bushes' heads, the ejector plates' screws' counterbores.
  std::vector<PlanCircle> taken;
  double limitRadius = 0;   // the limit pin with its screw, the guide rod's spring
  // The pillars' holes in the ejector plates, largest first: the place is the one the
  // largest that has room can take.
  std::vector<double> pillarRadii;
  // The places the template's fractions of return pin 1's place give: kept where clear.
  double preferredLimitX = 0, preferredLimitY = 0;
  double preferredPillarX = 0, preferredPillarY = 0;
};

struct PlanPlace {
  double x = 0, y = 0;
  bool found = false;
};

struct EjectorSpacePlaces {
  PlanPlace limitPin;
  PlanPlace pillars;
  double pillarRadius = 0;  // the largest pillar hole the pillars' place clears
};

// The steel left between neighbours, and between a part and the ejector plates' edge.
constexpr double kEjectorSpaceGap = 2.0;

// The pillars' place for the largest pillar that leaves the limit pin (its mirror the guide
// rod) a place clear of them, then the limit pin's. A preferred place that is clear is kept;
// else the clear place nearest it on a half-millimetre grid. Where no pillar leaves the limit
// pin room, the pillars are not found.
EjectorSpacePlaces PlaceEjectorSpaceParts(const EjectorSpaceLayout& layout);

// The places of a base: its layout from the record and the catalogue values of its return
// pins, ejector guide bushes and ejector plates' screws, the template's parts (the stop pin,
// the limit pin, the guide rod's spring) and the pillars of 30 and 25 of the catalogue. The
// spring on the return pins is taken as large as the space block beside it allows, as the
// build chooses it. The ejector retainer plate's table (the limit pin screw's hole) and
// core_else's parameters both take their places from here.
struct MoldBaseRecordType;
struct ComponentCatalogueDataType;
EjectorSpacePlaces EjectorSpacePlacesOfRecord(const MoldBaseRecordType& r, const ComponentCatalogueDataType& c);

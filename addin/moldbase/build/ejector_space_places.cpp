#include "moldbase/build/ejector_space_places.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "components/pillar_placement.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

constexpr double kGrid = 0.5;
// The most grid places one search tries: a quarter of 2 x 2 m at half a millimetre.
constexpr double kMostGridPlaces = 16e6;

bool Clear(double x, double y, double r, const std::vector<PlanCircle>& taken) {
  for (const PlanCircle& c : taken)
    if (std::hypot(x - c.x, y - c.y) < c.r + r + kEjectorSpaceGap - 1e-9) return false;
  return true;
}

// A place of the first quarter for a part of radius r mirrored across (at -x) whose mirror
// across is a part of radius mirrorR, and, when alongToo, mirrored along as well: inside the
// ejector plates and clear of the parts taken and of its mirrors.
PlanPlace Place(const EjectorSpaceLayout& l, double r, double mirrorR, bool alongToo, double preferredX,
                double preferredY, const std::vector<PlanCircle>& taken) {
  const double minX = (r + mirrorR + kEjectorSpaceGap) / 2;
  const double minY = alongToo ? r + kEjectorSpaceGap / 2 : 0.0;
  const double maxX = l.plateX - kEjectorSpaceGap - r, maxY = l.plateY - kEjectorSpaceGap - r;
  auto fits = [&](double x, double y) {
    return x >= minX - 1e-9 && x <= maxX + 1e-9 && y >= minY - 1e-9 && y <= maxY + 1e-9 && Clear(x, y, r, taken);
  };
  PlanPlace best;
  if (fits(preferredX, preferredY)) return {preferredX, preferredY, true};
  double bestDistance = std::numeric_limits<double>::max();
  // The grid is walked by index: a coordinate far out would not change by adding a step to
  // it, and the walk would not end. A quarter larger than any mold's (a typed size the host
  // will refuse) has no place searched at all.
  const double fromX = std::ceil(minX / kGrid) * kGrid, fromY = std::ceil(minY / kGrid) * kGrid;
  const double columns = std::floor((maxX + 1e-9 - fromX) / kGrid) + 1;
  const double rows = std::floor((maxY + 1e-9 - fromY) / kGrid) + 1;
  if (!(columns >= 1 && rows >= 1 && columns * rows <= kMostGridPlaces)) return best;
  for (long long i = 0; i < static_cast<long long>(columns); ++i)
    for (long long j = 0; j < static_cast<long long>(rows); ++j) {
      const double x = fromX + static_cast<double>(i) * kGrid, y = fromY + static_cast<double>(j) * kGrid;
      const double distance = std::hypot(x - preferredX, y - preferredY);
      if (distance < bestDistance && fits(x, y)) {
        best = {x, y, true};
        bestDistance = distance;
      }
    }
  return best;
}

// The template's parts of the ejector space: the stop pin under return pin 1 (20 across), the
// limit pin (16) with its screw's counterbore (12), the spring on the guide rod (30).
constexpr double kStopPinRadius = 10;
constexpr double kLimitRadius = 15;

// A field of the record by its name ("RPX" and a number), 0 for a name it lacks.
double RecordField(const MoldBaseRecordType& r, const std::string& name) {
  const int line = FindMoldBaseField(name.c_str());
  return line > 0 ? RecordNumber(r.*(MoldBaseField(line).member)) : 0.0;
}

// Positions from to count of a family, each folded into the first quarter, as circles of r.
void AddFamily(const MoldBaseRecordType& rec, std::vector<PlanCircle>* taken, const char* x, const char* y, int from,
               int count, double r) {
  for (int n = from; n <= count; ++n)
    taken->push_back({std::fabs(RecordField(rec, x + std::to_string(n))),
                      std::fabs(RecordField(rec, y + std::to_string(n))), r});
}

// The hole a pillar of the catalogue's diameter (its file name) takes in the ejector plates.
double PillarHoleRadius(const char* file) {
  PillarValues values;
  return ReadPillarSpec(file, &values) ? RecordNumber(values.hole_diameter) / 2 : 0.0;
}

}  // namespace

EjectorSpacePlaces EjectorSpacePlacesOfRecord(const MoldBaseRecordType& r, const ComponentCatalogueDataType& c) {
  const bool lengthwise = r.SBLAYOUT == "纵向";
  const double across = RecordNumber(lengthwise ? r.MBWIDTH : r.MBLENGTH);
  const double along = RecordNumber(lengthwise ? r.MBLENGTH : r.MBWIDTH);
  EjectorSpaceLayout l;
  l.plateX = across / 2 - RecordNumber(r.WIDTH_SB) - RecordNumber(r.CLEARANCE_SB) -
             std::max(RecordNumber(r.OFFSETEP_X1), RecordNumber(r.OFFSETEP_X2));
  l.plateY = along / 2 - std::max(RecordNumber(r.OFFSETEP_Y1), RecordNumber(r.OFFSETEP_Y2));
  // A return pin takes its head in the retainer plate, the stop pin under it and the spring
  // round it, which reaches at most to the space block beside it.
  const double pinX = std::fabs(RecordNumber(r.RPX1)), pinY = std::fabs(RecordNumber(r.RPY1));
  const double spring = std::max(0.0, across / 2 - RecordNumber(r.WIDTH_SB) - pinX);
  const double around = std::max(kStopPinRadius, spring);
  AddFamily(r, &l.taken, "RPX", "RPY", 1, 4, std::max({RecordNumber(c.RPDATA_3) / 2, RecordNumber(r.DIA_RP) / 2, around}));
  if (RecordWholeNumber(r.QTY_RP) > 4)
    AddFamily(r, &l.taken, "RPX", "RPY", 5, 6,
              std::max({RecordNumber(c.RP2DATA_3) / 2, RecordNumber(r.DIA_RP2) / 2, kStopPinRadius}));
  if (r.EGP != "NO")
    AddFamily(r, &l.taken, "EGPX", "EGPY", 1, std::min(RecordWholeNumber(r.QTY_EGP), 6),
              std::max(RecordNumber(c.EGPDATA_7), RecordNumber(r.DIA_EGP)) / 2);
  AddFamily(r, &l.taken, "EPSCREWX", "EPSCREWY", 1, std::min(RecordWholeNumber(r.QTY_EPSCREW), 20),
            std::max(RecordNumber(c.EPSCREWDATA_8), RecordNumber(r.DIA_EPSCREW)) / 2);
  l.limitRadius = kLimitRadius;
  for (const char* file : {"30.txt", "25.txt"})
    if (const double hole = PillarHoleRadius(file); hole > 0) l.pillarRadii.push_back(hole);
  // The template's places: fractions of return pin 1's place.
  l.preferredLimitX = pinX * 0.375;
  l.preferredLimitY = pinY * 0.1875;
  l.preferredPillarX = pinX * 0.5;
  l.preferredPillarY = pinY * 0.6;
  return PlaceEjectorSpaceParts(l);
}

EjectorSpacePlaces PlaceEjectorSpaceParts(const EjectorSpaceLayout& l) {
  EjectorSpacePlaces places;
  // The pillars first, the largest that leave the limit pin a place beside them.
  for (double r : l.pillarRadii) {
    const PlanPlace pillars = Place(l, r, r, true, l.preferredPillarX, l.preferredPillarY, l.taken);
    if (!pillars.found) continue;
    std::vector<PlanCircle> taken = l.taken;
    taken.push_back({pillars.x, pillars.y, r});
    const PlanPlace limitPin =
        Place(l, l.limitRadius, l.limitRadius, false, l.preferredLimitX, l.preferredLimitY, taken);
    if (!limitPin.found) continue;
    places.pillars = pillars;
    places.limitPin = limitPin;
    places.pillarRadius = r;
    return places;
  }
  // Where no pillar leaves the limit pin room, the limit pin stands and the pillars have none.
  places.limitPin = Place(l, l.limitRadius, l.limitRadius, false, l.preferredLimitX, l.preferredLimitY, l.taken);
  return places;
}

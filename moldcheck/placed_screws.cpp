// Placed screws: the screws the screw placements, the support pillars, the interlocks, the
// wedges and the sprue system put into the mold. A screw fastens one part to another: the
// face under its head bears on the part it fastens (on its face, or sunk in its counterbore),
// its tip is in the part it holds, another part than the head's, and no screw
// crosses the parting plane, where the mold opens.
//
// What the solids show of every screw, the mold base's own and the placed ones: its thread
// stands in a hole of its size in the part it holds (a tapped hole of its thread, cut at the
// drill, where the part's hole carries one; else a hole of its nominal diameter), and the
// part it fastens has a clearance hole and a counterbore round its shank and head no larger
// than the screw data's for its size allow; a screw in a hole too large shows no interference,
// so the steel round it is measured.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/current_model.h"
#include "common/screw_data.h"
#include "host/solids/part_holes.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/part_families.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"
#include "toolkit/handles.h"

namespace {

// The slider's screws stand in its own parts and in the plates as any other screw does: the
// steel round them is measured here too.
bool InSliderHost(const PlacedComponent& part) { return !part.path.empty() && part.path[0] == 48; }

bool IsFastener(const PlacedComponent& part) {
  return IsScrew(part) || DescribedAs(part, "Spring_Washer") || DescribedAs(part, "Set_Screw");
}

// The sprue system stands on the top clamp plate; a mold base without one leaves it where
// the template puts it, and its screws are not judged there.
bool InSprueSystemWithoutItsPlate(const PlacedCheck& check, const PlacedComponent& part) {
  const int dot = part.parent.ReverseFind('.');
  return ModelNamedAs(dot >= 0 ? part.parent.Left(dot) : part.parent, "sprue_sys") &&
         !check.Plate(PlateKind::TopClampPlate);
}

void CheckScrews(const PlacedCheck& check) {
  const std::vector<MoldSolid> solids = MoldSolids(check, IsFastener);
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !IsScrew(part) || JudgedWithItsPart(part) || InSprueSystemWithoutItsPlate(check, part))
      continue;
    PartRun run;
    // A slider's adjustment plates stand on its inclined back, their screws square to it: the
    // sliders' check judges those along their own axes.
    if (!RunOf(part, &run) && !InSliderHost(part)) RunOrSay(check, part, &run);
    if (!RunOf(part, &run)) continue;
    if (run.axis == 2 && part.box.min[2] < -kMoldCheckTolerance && part.box.max[2] > kMoldCheckTolerance)
      check.Add(PlacedCheck::At(part) + ": crosses the parting plane (Z " + FormatLength(part.box.min[2]) + " .. " +
                FormatLength(part.box.max[2]) + ")");
    const double head = ScrewHeadHeight(part);
    double bearing[3], tip[3];
    run.At(head >= 0 ? run.head - run.sense * head : part.origin[run.axis], bearing);
    const double reach = std::fabs(run.head - run.foot);
    run.At(run.foot + run.sense * std::min(0.5, reach / 2), tip);
    const MoldSolid* fastened = SmallestHolding(solids, bearing);
    const MoldSolid* held = SmallestHolding(solids, tip);
    // The part it holds: one its tip is in besides the part its head bears on (parts in
    // pockets lie inside their plates' boxes too).
    if (!fastened)
      check.Add(PlacedCheck::At(part) + ": the face under its head at " + FormatPoint(bearing) +
                " bears on no plate or part");
    if (!held)
      check.Add(PlacedCheck::At(part) + ": its tip at " + FormatPoint(tip) + " is in no plate or part");
    else if (fastened && !HeldByAnother(solids, tip, fastened))
      check.Add(PlacedCheck::At(part) + ": its head and its tip are both in " + held->name +
                ", it holds nothing to it");
  }
}

REGISTER_PLACED_FAMILY("screws", CheckScrews);

// A solid of the mold a screw may stand in, with what the host needs to measure its steel.
struct Steel {
  std::string name;
  ProMdl handle = nullptr;
  const ProMatrix* placement = nullptr;
  MoldBox box;
  double Volume() const { return box.Size(0) * box.Size(1) * box.Size(2); }
};

// A screw's own solid measured along its axis: `s` counts along the axis towards the head.
struct ScrewAxis {
  PartRun run;
  double S(double coordinate) const { return run.sense * coordinate; }
  // The point on the axis at s.
  void Point(double s, double point[3]) const { run.At(run.sense * s, point); }
};

// The volume of a part's solid within the cylinder of `diameter` on the screw's axis from s
// `from` to `to`; negative when the host cannot tell.
double SteelWithin(const Steel& solid, const ScrewAxis& axis, double from, double to, double diameter) {
  ProMatrix placement;
  std::copy(&(*solid.placement)[0][0], &(*solid.placement)[0][0] + 16, &placement[0][0]);
  ProPoint3d base;
  axis.Point(from, base);
  ProVector along = {0, 0, 0};
  along[axis.run.axis] = axis.run.sense;
  double volume = 0;
  if (ProSolidCylinderVolumeGet(static_cast<ProSolid>(solid.handle), placement, base, along, diameter, to - from,
                                &volume) != PRO_TK_NO_ERROR)
    return -1;
  return volume;
}

// The least steel (cubic millimetres a millimetre of the stretch) that counts as a wall there.
constexpr double kWall = 0.02;

// The steel round every screw, measured together: a first pass over the screws asks for each
// measure and takes it as steel, the host measures them all side by side, and a second pass
// over the screws in the same order reads them. A hole too large, which only the second pass
// finds, is measured where it is found.
struct Measures {
  bool asking = true;
  std::vector<ProSolidCylinder> asked;
  std::vector<double> volumes;
  std::vector<ProError> errors;
  size_t next = 0;

  void MeasureAll() {
    volumes.assign(asked.size(), 0);
    errors.assign(asked.size(), PRO_TK_GENERAL_ERROR);
    if (!asked.empty() &&
        ProSolidCylinderVolumesGet(asked.data(), static_cast<int>(asked.size()), volumes.data(), errors.data()) !=
            PRO_TK_NO_ERROR)
      errors.assign(asked.size(), PRO_TK_GENERAL_ERROR);
    asking = false;
    next = 0;
  }
};

// Whether the part has steel within `diameter` of the axis over the middle half of a stretch;
// with `measures`, as they ask for it or found it.
bool SteelAround(const Steel& solid, const ScrewAxis& axis, double from, double to, double diameter,
                 Measures* measures = nullptr) {
  const double quarter = (to - from) / 4;
  double v = 0;
  if (!measures) {
    v = SteelWithin(solid, axis, from + quarter, to - quarter, diameter);
  } else if (measures->asking) {
    ProSolidCylinder c{};
    c.part = static_cast<ProSolid>(solid.handle);
    std::copy(&(*solid.placement)[0][0], &(*solid.placement)[0][0] + 16, &c.transform[0][0]);
    axis.Point(from + quarter, c.base);
    c.axis[axis.run.axis] = axis.run.sense;
    c.diameter = diameter;
    c.length = to - from - 2 * quarter;
    measures->asked.push_back(c);
    return true;
  } else {
    const size_t k = measures->next++;
    v = k < measures->volumes.size() && measures->errors[k] == PRO_TK_NO_ERROR ? measures->volumes[k] : -1;
  }
  return v < 0 || v > kWall * (to - from) / 2;  // what cannot be measured is not a finding
}

// The hole's diameter there: the least diameter (to a twentieth of a millimetre) within which
// the part has steel, between `least` and `most`; `most` when there is none.
double HoleAcross(const Steel& solid, const ScrewAxis& axis, double from, double to, double least, double most) {
  for (int n = 0; n < 12 && most - least > 0.05; ++n) {
    const double middle = (least + most) / 2;
    if (SteelAround(solid, axis, from, to, middle))
      most = middle;
    else
      least = middle;
  }
  return std::round(most * 10) / 10;
}

// The section of the screw's own solid across its axis at s (square millimetres).
double Section(const Steel& screw, const ScrewAxis& axis, double s) {
  const double across = screw.box.Size(0) + screw.box.Size(1) + screw.box.Size(2);
  const double v = SteelWithin(screw, axis, s - 0.1, s + 0.1, across);
  return v > 0 ? v / 0.2 : 0;
}
// The screw data's clearance hole and counterbore of each nominal size asked for in one check,
// by the size as the screw data names it; {0, 0} for a size it has none of. The screw data is
// read from its files for each size once a check, not once for each screw of the size.
using CatalogueHoleSizes = std::map<std::string, std::pair<double, double>>;

// The screw data's clearance hole and counterbore of a nominal size; false when it has none.
bool CatalogueHoles(double nominal, CatalogueHoleSizes* known, double* clearance, double* counterbore) {
  const std::string size = FormatLength(nominal);
  auto found = known->find(size);
  if (found == known->end()) {
    std::pair<double, double> holes{0, 0};
    CStringArray values;
    if (ReadScrewDataRow(size.c_str(), values, 8) == 0 && values.GetSize() >= 7)
      holes = {std::atof(values.GetAt(5).str().c_str()), std::atof(values.GetAt(6).str().c_str())};
    found = known->emplace(size, holes).first;
  }
  *clearance = found->second.first;
  *counterbore = found->second.second;
  return *clearance > 0 && *counterbore > 0;
}

// Where the stretch of the screw between `from` and `to` (s) lies in a solid's box, or false
// when it is shorter than `least`.
bool Within(const ScrewAxis& axis, const Steel& solid, double* from, double* to, double least) {
  const int a = axis.run.axis;
  const double lo = std::min(axis.S(solid.box.min[a]), axis.S(solid.box.max[a]));
  const double hi = std::max(axis.S(solid.box.min[a]), axis.S(solid.box.max[a]));
  *from = std::max(*from, lo);
  *to = std::min(*to, hi);
  return *to - *from >= least;
}

// The smallest solid holding the point, as SmallestHolding takes it; with `round`, a round part
// (a locating ring beside the clamp plate's screws) holds it within its round outline only.
const Steel* SmallestSteel(const std::vector<Steel>& solids, const double point[3], bool round = false) {
  const Steel* smallest = nullptr;
  for (const Steel& s : solids) {
    if (!Holds(s.box, point) || (smallest && s.Volume() >= smallest->Volume())) continue;
    if (!round || RoundOutlineHolds(s.handle, *s.placement, point)) smallest = &s;
  }
  return smallest;
}

// The part that holds the screw's thread at `point` (s along its axis): the smallest solid
// holding the point, as SmallestSteel takes it with `round`, that has steel round the axis
// there within three times the screw's size `d`; a part whose box only reaches over the screw
// holds nothing of it (an eyebolt in the plate's side beside the screw), and the next smallest
// is asked. What cannot be measured counts as steel.
const Steel* ThreadHolder(const std::vector<Steel>& solids, const ScrewAxis& axis, const double point[3], double s,
                          double d) {
  std::vector<const Steel*> passed;
  for (int tries = 0; tries < 4; ++tries) {
    const Steel* smallest = nullptr;
    for (const Steel& one : solids) {
      if (!Holds(one.box, point) || (smallest && one.Volume() >= smallest->Volume())) continue;
      if (std::find(passed.begin(), passed.end(), &one) != passed.end()) continue;
      if (RoundOutlineHolds(one.handle, *one.placement, point)) smallest = &one;
    }
    if (!smallest) return nullptr;
    const double steel = SteelWithin(*smallest, axis, s - 1, s + 1, 3 * d);
    if (steel < 0 || steel > 1e-6) return smallest;
    passed.push_back(smallest);
  }
  return nullptr;
}

// How much larger than the screw data's a clearance hole may be (the coarse series of
// clearance holes), and a counterbore (the wider counterbores of the suppliers' parts).
double Allowance(double nominal) { return std::max(0.5, 0.1 * nominal); }
double CounterboreAllowance(double nominal) { return std::max(1.0, 0.25 * nominal); }

// What a screw's own solid says along its axis: which end is its head, the shank's section
// and how high the head stands over the face under it. Screws of one model placed the same
// way say the same, so it is measured once for them (each measure is a Boolean of the host).
struct ScrewShape {
  bool turned = false;  // the head at the run's foot
  double at_head = 0, at_foot = 0, height = 0;
};
using ScrewShapes = std::map<std::vector<long long>, ScrewShape>;

ScrewShape MeasureScrew(const Steel& own, ScrewAxis axis) {
  ScrewShape shape;
  // The head is the end of the larger section (a mold base's screw may stand with its own z
  // towards its tip); the shank's section gives the nominal diameter.
  shape.at_head = Section(own, axis, axis.S(axis.run.head) - 0.5);
  shape.at_foot = Section(own, axis, axis.S(axis.run.foot) + 0.5);
  if (shape.at_foot > shape.at_head) {
    shape.turned = true;
    axis.run.sense = -axis.run.sense;
    std::swap(axis.run.head, axis.run.foot);
    std::swap(shape.at_head, shape.at_foot);
  }
  if (shape.at_foot <= 0 || shape.at_head <= 1.2 * shape.at_foot) return shape;
  const double head = axis.S(axis.run.head), foot = axis.S(axis.run.foot);
  // The face under the head: where the section grows past the shank's.
  double lo = foot + 0.5, hi = head - 0.5;
  for (int n = 0; n < 10; ++n) {
    const double middle = (lo + hi) / 2;
    (Section(own, axis, middle) > 1.2 * shape.at_foot ? hi : lo) = middle;
  }
  shape.height = head - (lo + hi) / 2;
  return shape;
}

// The screw's shape, measured or as a screw of its model placed the same way measured it: the
// key is the model, its turn and its box about its origin.
const ScrewShape& ShapeOf(const Steel& own, const ScrewAxis& axis, ScrewShapes* shapes) {
  std::vector<long long> key = {reinterpret_cast<long long>(own.handle), axis.run.axis, axis.run.sense};
  const auto round = [&key](double v) { key.push_back(std::llround(v * 1e4)); };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) round((*own.placement)[i][j]);
  for (int i = 0; i < 3; ++i) {
    round(own.box.min[i] - (*own.placement)[3][i]);
    round(own.box.max[i] - (*own.placement)[3][i]);
  }
  const auto found = shapes->find(key);
  if (found != shapes->end()) return found->second;
  return shapes->emplace(key, MeasureScrew(own, axis)).first->second;
}

// Another part round the screw's tip that holds its thread in a hole of its size, where the
// smallest part round the tip has none: a part's box is its outline only where it is round, and
// an eyebolt's eye spreads its box over the plate beside its thread, where a plate's screw is
// tapped into the plate. Null when there is none (the smallest part's hole is the finding).
const Steel* TappedFor(const std::vector<Steel>& solids, const ScrewAxis& axis, double foot, double bearing, double d,
                       const double tip[3], const Steel* smallest, const Steel* fastened) {
  for (const Steel& s : solids) {
    if (&s == smallest || &s == fastened || !Holds(s.box, tip) || !RoundOutlineHolds(s.handle, *s.placement, tip))
      continue;
    double from = foot, to = bearing;
    if (Within(axis, s, &from, &to, 2) && SteelAround(s, axis, from, to, d + 0.2)) return &s;
  }
  return nullptr;
}

// The thread of the tapped hole the screw's axis runs in at s, in the part that holds it (its
// holes' threads as they stand in the mold): its designation and nominal diameter; false where
// no tapped hole of the part stands on the axis there.
bool ThreadOnAxis(const Steel& held, const ScrewAxis& axis, double s, std::string* designation, double* diameter) {
  host::Model* part = toolkit::ModelOf(held.handle);
  if (!part) return false;
  const ProMatrix& m = *held.placement;
  double at[3];
  axis.Point(s, at);
  for (const host::ThreadRoom& room : host::ThreadRoomsOfPart(part)) {
    double start[3], d[3];
    for (int i = 0; i < 3; ++i) {
      start[i] = room.at[0] * m[0][i] + room.at[1] * m[1][i] + room.at[2] * m[2][i] + m[3][i];
      d[i] = room.direction[0] * m[0][i] + room.direction[1] * m[1][i] + room.direction[2] * m[2][i];
    }
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(length > 0) || std::fabs(std::fabs(d[axis.run.axis]) / length - 1) > 1e-6) continue;  // across the screw
    const double along = (at[axis.run.axis] - start[axis.run.axis]) * d[axis.run.axis] / length;
    double off = 0;
    for (int i = 0; i < 3; ++i)
      if (i != axis.run.axis) off += (at[i] - start[i]) * (at[i] - start[i]);
    if (along < -0.5 || along > room.depth + 0.5 || std::sqrt(off) > room.diameter / 2) continue;
    *designation = room.designation;
    *diameter = room.diameter;
    return true;
  }
  return false;
}

void JudgeScrewHoles(const PlacedCheck& check, const PlacedComponent& screw, const std::vector<Steel>& solids,
                     ScrewShapes* shapes, CatalogueHoleSizes* sizes, Measures* measures) {
  ScrewAxis axis;
  if (!screw.handle || !RunOf(screw, &axis.run)) return;  // the screws' check says so
  const Steel own{screw.model.str(), screw.handle, &screw.placement, screw.box};
  const ScrewShape& shape = ShapeOf(own, axis, shapes);
  if (shape.turned) {
    axis.run.sense = -axis.run.sense;
    std::swap(axis.run.head, axis.run.foot);
  }
  if (shape.at_foot <= 0 || shape.at_head <= 1.2 * shape.at_foot) return;  // no head to tell: not judged
  const double d = 2 * std::sqrt(shape.at_foot / M_PI);
  const double nominal = std::round(d * 10) / 10;
  const double head = axis.S(axis.run.head), foot = axis.S(axis.run.foot);
  const double height = shape.height;
  const double bearing = head - height;
  double point[3];
  axis.Point(bearing - 0.5, point);
  const Steel* fastened = SmallestSteel(solids, point, true);
  axis.Point(foot + 0.5, point);
  const Steel* held = ThreadHolder(solids, axis, point, foot + 0.5, d);
  if (!held || held == fastened) return;  // the screws' check says so
  const std::string named = PlacedCheck::At(screw) + " (M" + FormatLength(nominal) + ")";
  // The thread in the part it holds: a tapped hole of the screw's thread where the part's hole
  // carries one (a thread of another size holds it nowhere, or clashes with it).
  std::string tapped;
  double thread = 0;
  if (!measures->asking && ThreadOnAxis(*held, axis, foot + 0.5, &tapped, &thread) &&
      std::fabs(thread - nominal) > 0.1)
    check.Add(named + ": its thread stands in " + held->name + " in a hole tapped " + tapped + ", not M" +
              FormatLength(nominal));
  // Else a hole of the screw's size. With no steel of that part within three times the screw's
  // size, the thread stands in an opening of it (the pocket an insert fills, which holds the
  // screw there), not in a hole drilled for it.
  double from = foot, to = bearing;
  if (Within(axis, *held, &from, &to, 2) && !SteelAround(*held, axis, from, to, d + 0.2, measures) &&
      !TappedFor(solids, axis, foot, bearing, d, point, held, fastened)) {
    const double across = HoleAcross(*held, axis, from, to, d + 0.2, 3 * d);
    if (across < std::round(30 * d) / 10)
      check.Add(named + ": its thread stands in " + held->name + " in a hole of " + FormatLength(across) +
                " across, not one tapped at " + FormatLength(nominal));
  }
  double clearance = 0, counterbore = 0;
  if (!fastened || !CatalogueHoles(nominal, sizes, &clearance, &counterbore)) return;
  // Through the part it fastens: the clearance hole, up to where the part it holds begins. A
  // part sunk in a pocket of the part it is screwed to (a slider's holder or locking block in
  // the A plate, an adjustment plate in the slider's back) lies within that part's box: its
  // hole runs through the whole of it.
  from = foot;
  to = bearing;
  const bool through = Within(axis, *fastened, &from, &to, 0);
  double held_from = foot, held_to = bearing;
  if (Within(axis, *held, &held_from, &held_to, 0) && held_to > from && held_to < to) from = held_to;
  const double wide = clearance + Allowance(nominal);
  if (through && to - from >= 2 && !SteelAround(*fastened, axis, from, to, wide, measures))
    check.Add(named + ": passes through " + fastened->name + " in a hole of " +
              FormatLength(HoleAcross(*fastened, axis, from, to, wide, 4 * d)) +
              " across, larger than the screw data's clearance hole of " + FormatLength(clearance));
  // A head sunk into the part it fastens: its counterbore (a countersunk head sits in a cone).
  if (DescribedAs(screw, "Flat_Screw")) return;
  from = bearing;
  to = head;
  const double bore = counterbore + CounterboreAllowance(nominal);
  if (Within(axis, *fastened, &from, &to, 1) && !SteelAround(*fastened, axis, from, to, bore, measures))
    check.Add(named + ": its head stands in " + fastened->name + " in a counterbore of " +
              FormatLength(HoleAcross(*fastened, axis, from, to, bore, 5 * d)) +
              " across, larger than the screw data's counterbore of " + FormatLength(counterbore));
}

// A component of the mold base's part assemblies as the placed parts are read.
PlacedComponent AsPlaced(const ReadSubassembly& sub, const ReadComponent& c) {
  PlacedComponent p;
  p.path = sub.path;
  p.path.push_back(c.id);
  p.parent = sub.name;
  p.model = c.model;
  p.handle = c.handle;
  p.hasBox = c.hasBox;
  p.box = c.box;
  for (int i = 0; i < 3; ++i) {
    p.x[i] = c.placement[0][i];
    p.y[i] = c.placement[1][i];
    p.z[i] = c.placement[2][i];
    p.origin[i] = c.placement[3][i];
  }
  std::copy(&c.placement[0][0], &c.placement[0][0] + 16, &p.placement[0][0]);
  return p;
}

void CheckScrewHoles(const PlacedCheck& check) {
  const MoldReading& reading = check.reading;
  if (!check.settings.partsInHoles) return;
  std::vector<Steel> solids;
  std::vector<PlacedComponent> screws;
  for (const ReadSubassembly* sub : {&reading.cavityPlates, &reading.corePlates, &reading.cavityParts,
                                     &reading.coreParts})
    for (const ReadComponent& c : sub->components) {
      if (!c.hasBox || !c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART) continue;
      PlacedComponent part = AsPlaced(*sub, c);
      if (IsScrew(part))
        screws.push_back(part);
      else
        solids.push_back({c.model.str(), c.handle, &c.placement, c.box});
    }
  for (const PlacedComponent& c : reading.placed) {
    // The insulating plate lies round the locating ring, whose screws pass through the ring's
    // hole in it: on a small base its box is smaller than the ring's, and as the smallest box
    // round the place under a ring screw's head it would be taken for the part the screw
    // fastens.
    if (!c.hasBox || !c.handle || DescribedAs(c, "InjectorMachine") || DescribedAs(c, "Workpiece") ||
        DescribedAs(c, "Insulated_Plate"))
      continue;
    if (!IsFastener(c))
      solids.push_back({c.model.str(), c.handle, &c.placement, c.box});
  }
  std::vector<const PlacedComponent*> judged;
  for (const PlacedComponent& screw : screws) judged.push_back(&screw);
  for (const PlacedComponent& screw : reading.placed)
    if (screw.hasBox && IsScrew(screw) && (!JudgedWithItsPart(screw) || InSliderHost(screw)) &&
        !InSprueSystemWithoutItsPlate(check, screw))
      judged.push_back(&screw);
  ScrewShapes shapes;
  CatalogueHoleSizes sizes;
  Measures measures;
  for (const PlacedComponent* screw : judged) JudgeScrewHoles(check, *screw, solids, &shapes, &sizes, &measures);
  measures.MeasureAll();
  for (const PlacedComponent* screw : judged) JudgeScrewHoles(check, *screw, solids, &shapes, &sizes, &measures);
}

REGISTER_PLACED_FAMILY("screws in holes of their size", CheckScrewHoles);

}  // namespace

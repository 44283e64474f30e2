// The mold check of sliders: a type A slider's body on the core side, in the B plate, its
// slide running outwards from the mold's centre; its locking block above the parting plane
// in the A plate, outwards of the body's middle; its angular pins leaning outwards as they
// go down, by their written angle, from the A plate across the parting plane into the body;
// the wear plates and center rails under the body's bottom, the adjustment plates in the
// recesses of its inclined back (or of the locking block's heel across from it) with their
// screws.
//
// The parts are known by their models' DESCRIPTION (the names carry the project's prefix
// and the designer's numbers), each slider's members by the component path below the
// slider assembly that holds its body.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"
#include "placement/quilt_cut.h"
#include "placement/screw_symbols.h"
#include "slider/slider_symbols.h"

namespace {

constexpr double kTolerance = 0.01;
constexpr double kAngleTolerance = 0.5;  // degrees
constexpr double kPi = 3.14159265358979323846;

bool Described(const PlacedComponent& part, const char* description) {
  return PlacedCheck::Param(part, "DESCRIPTION").CompareNoCase(description) == 0;
}

// Whether `part` stands below the assembly whose path is `prefix`.
bool Below(const PlacedComponent& part, const std::vector<int>& prefix) {
  if (part.path.size() <= prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (part.path[i] != prefix[i]) return false;
  return true;
}

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

std::string Range(double from, double to) { return FormatLength(from) + " .. " + FormatLength(to); }

// The middle of a box along the slide (the body's x axis), from the mold's centre.
double AlongSlide(const MoldBox& box, const double slide[3]) {
  const double middle[3] = {box.Middle(0), box.Middle(1), box.Middle(2)};
  return Dot(middle, slide);
}

// Whether the box's middle lies within the footprint (x and y) of `outer`.
bool OverFootprint(const MoldBox& box, const MoldBox& outer) {
  for (int axis = 0; axis < 2; ++axis)
    if (box.Middle(axis) < outer.min[axis] - kTolerance || box.Middle(axis) > outer.max[axis] + kTolerance)
      return false;
  return true;
}

// Whether the box lies within the plate's footprint.
bool InFootprint(const MoldBox& box, const StackedPlate& plate) {
  const double low[2] = {std::min(plate.left, plate.right), std::min(plate.front, plate.back)};
  const double high[2] = {std::max(plate.left, plate.right), std::max(plate.front, plate.back)};
  for (int axis = 0; axis < 2; ++axis)
    if (box.min[axis] < low[axis] - kTolerance || box.max[axis] > high[axis] + kTolerance) return false;
  return true;
}

void CheckBody(const PlacedCheck& check, const PlacedComponent& body, const double slide[3]) {
  const StackedPlate* b = check.Plate(PlateKind::BPlate);
  if (std::fabs(body.x[2]) > 1e-6 || std::fabs(body.z[2] - 1) > 1e-6)
    check.Add(PlacedCheck::At(body) + ": the slider's slide runs off the parting plane (its z axis " +
              FormatLength(body.z[0]) + ", " + FormatLength(body.z[1]) + ", " + FormatLength(body.z[2]) +
              "), its height wants the mold's z");
  const double middle[3] = {body.box.Middle(0), body.box.Middle(1), 0};
  if (Dot(middle, slide) <= kTolerance)
    check.Add(PlacedCheck::At(body) + ": the slider slides towards the mold's centre, its stroke wants outwards");
  if (body.box.max[2] > kTolerance)
    check.Add(PlacedCheck::At(body) + ": the slider's body stands " + Range(body.box.min[2], body.box.max[2]) +
              " along z, above the parting plane; it wants the core side");
  // Its top may stand above the B plate's by the plates' clearance, up to the parting plane.
  if (b && body.box.min[2] < b->bottom - kTolerance)
    check.Add(PlacedCheck::At(body) + ": the slider's body stands " + Range(body.box.min[2], body.box.max[2]) +
              " along z, through the bottom of " + b->model.str() + " (" + Range(b->bottom, b->top) + ")");
  if (b && !InFootprint(body.box, *b))
    check.Add(PlacedCheck::At(body) + ": the slider's body reaches past the edge of " + b->model.str());
}

// Whether two placed parts' solids share volume: a locking block's heel rides on the slider's
// inclined back, so their outlines overlap where their solids only touch.
bool ShareSteel(const PlacedCheck& check, const PlacedComponent& a, const PlacedComponent& b) {
  ProLegacySelection records[2];
  const PlacedComponent* parts[2] = {&a, &b};
  for (int k = 0; k < 2; ++k) {
    ProAsmcomppath path;
    std::vector<int> ids = parts[k]->path;
    ProModelitem item;
    ProSelection selection = nullptr;
    if (!check.reading.handle ||
        ProAsmcomppathInit(static_cast<ProSolid>(check.reading.handle), ids.data(), static_cast<int>(ids.size()),
                           &path) != PRO_TK_NO_ERROR ||
        ProMdlToModelitem(parts[k]->handle, &item) != PRO_TK_NO_ERROR ||
        ProSelectionAlloc(&path, &item, &selection) != PRO_TK_NO_ERROR)
      return true;  // not to be measured: judged by the outlines alone
    std::memset(&records[k], 0, sizeof records[k]);
    FillLegacySelection(selection, &records[k]);
    ProSelectionFree(&selection);
  }
  ProInterference* found = nullptr;
  int count = 0;
  if (pro_compute_interference(records, 1, &found, &count) != PRO_TK_NO_ERROR) return true;
  if (found) pro_interference_volume_release(found, count);
  return count > 0;
}

void CheckLockBlock(const PlacedCheck& check, const PlacedComponent& block, const PlacedComponent& body,
                    const double slide[3]) {
  // Held in the A plate, it may reach down behind the slider into the B plate, by less than
  // it stands up.
  const StackedPlate* a = check.Plate(PlateKind::APlate);
  const StackedPlate* b = check.Plate(PlateKind::BPlate);
  if (block.box.max[2] <= -block.box.min[2] || (a && block.box.max[2] > a->top + kTolerance) ||
      (b && block.box.min[2] < b->bottom - kTolerance))
    check.Add(PlacedCheck::At(block) + ": the locking block stands " + Range(block.box.min[2], block.box.max[2]) +
              " along z; it wants to stand up into the A plate" +
              (a ? " (" + Range(a->bottom, a->top) + ")" : std::string()));
  if (a && !InFootprint(block.box, *a))
    check.Add(PlacedCheck::At(block) + ": the locking block reaches past the edge of " + a->model.str());
  if (AlongSlide(block.box, slide) <= AlongSlide(body.box, slide) + kTolerance)
    check.Add(PlacedCheck::At(block) + ": the locking block stands on the mold centre's side of its slider " +
              body.model.str() + "; it wants the outer side");
  else if (block.box.min[2] < body.box.max[2] - kTolerance &&
           std::min(Dot(block.box.min, slide), Dot(block.box.max, slide)) <
               std::max(Dot(body.box.min, slide), Dot(body.box.max, slide)) - kTolerance &&
           ShareSteel(check, block, body))
    check.Add(PlacedCheck::At(block) + ": the locking block reaches into its slider " + body.model.str() +
              "; it wants to stand behind its back");
}

void CheckPin(const PlacedCheck& check, const PlacedComponent& pin, const PlacedComponent& body,
              const double slide[3]) {
  double written = 0;
  const double lean = std::acos(std::min(1.0, std::fabs(pin.z[2]))) * 180 / kPi;
  if (PlacedCheck::Dim(pin, slider_templates::angular_pin::kAngle.symbol, &written) &&
      std::fabs(lean - written) > kAngleTolerance)
    check.Add(PlacedCheck::At(pin) + ": the angular pin leans " + FormatLength(lean) + " degrees; its angle " +
              FormatLength(written) + " wants it");
  // Its upper end leans towards the mold's centre, so that opening the mold draws the slider out.
  if (lean > kAngleTolerance && Dot(pin.z, slide) * (pin.z[2] > 0 ? 1 : -1) >= 0)
    check.Add(PlacedCheck::At(pin) + ": the angular pin leans outwards going up; it wants to lean outwards going "
                                     "down, so that the mold's opening draws the slider out");
  const StackedPlate* a = check.Plate(PlateKind::APlate);
  if (pin.box.min[2] >= -kTolerance || pin.box.max[2] <= kTolerance)
    check.Add(PlacedCheck::At(pin) + ": the angular pin stands " + Range(pin.box.min[2], pin.box.max[2]) +
              " along z; it wants to cross the parting plane from the A plate into its slider");
  if (a && pin.box.max[2] > a->top + kTolerance)
    check.Add(PlacedCheck::At(pin) + ": the angular pin's upper end stands at " + FormatLength(pin.box.max[2]) +
              ", above " + a->model.str() + " (" + Range(a->bottom, a->top) + ")");
  if (pin.box.min[2] < body.box.min[2] - kTolerance)
    check.Add(PlacedCheck::At(pin) + ": the angular pin's lower end stands at " + FormatLength(pin.box.min[2]) +
              ", below its slider " + body.model.str() + " (" + Range(body.box.min[2], body.box.max[2]) + ")");
  const MoldBox at{{pin.origin[0], pin.origin[1], 0}, {pin.origin[0], pin.origin[1], 0}};
  if (!OverFootprint(at, body.box))
    check.Add(PlacedCheck::At(pin) + ": the angular pin enters the parting plane outside its slider " +
              body.model.str());
}

// A plate or rail under the body: its top at the body's bottom, its middle under the body.
void CheckUnder(const PlacedCheck& check, const PlacedComponent& part, const PlacedComponent& body,
                const char* what) {
  if (std::fabs(part.box.max[2] - body.box.min[2]) > kTolerance)
    check.Add(PlacedCheck::At(part) + ": the " + what + "'s top stands at " + FormatLength(part.box.max[2]) +
              "; the bottom of its slider " + body.model.str() + " at " + FormatLength(body.box.min[2]) +
              " wants it");
  if (!OverFootprint(part.box, body.box))
    check.Add(PlacedCheck::At(part) + ": the " + what + " stands outside the bottom of its slider " +
              body.model.str());
}

// Whether the box lies within `outer`, the tolerance aside.
bool Within(const MoldBox& box, const MoldBox& outer) {
  for (int axis = 0; axis < 3; ++axis)
    if (box.min[axis] < outer.min[axis] - kTolerance || box.max[axis] > outer.max[axis] + kTolerance) return false;
  return true;
}

// The face under a screw's head and its tip, along its own axis (its z, its head at its
// origin's end): an adjustment plate's screws stand square to the slider's inclined back. A
// screw whose sizes are not known is taken along the mold's axes; false, said, when it stands
// along none.
bool ScrewEnds(const PlacedCheck& check, const PlacedComponent& screw, double bearing[3], double tip[3]) {
  const double head = ScrewHeadHeight(screw);
  double length = 0;
  if (head >= 0 &&
      PlacedCheck::Dim(screw,
                       DescribedAs(screw, "Flat_Screw") ? screw_templates::flat_screw::kLength.symbol
                                                        : screw_templates::cap_screw::kLength.symbol,
                       &length) &&
      length > 1) {
    for (int i = 0; i < 3; ++i) {
      bearing[i] = screw.origin[i] - screw.z[i] * head;
      tip[i] = screw.origin[i] - screw.z[i] * (head + length - 0.5);
    }
    return true;
  }
  PartRun run;
  if (!RunOrSay(check, screw, &run)) return false;
  run.At(head >= 0 ? run.head - run.sense * head : screw.origin[run.axis], bearing);
  run.At(run.foot + run.sense * std::min(0.5, std::fabs(run.head - run.foot) / 2), tip);
  return true;
}

// An adjustment plate in its recess: in the slider body's back, or in the locking block's heel
// across from it, within that part's outline (the back is inclined by the slider's taper, so
// the plate's outline is judged against the part's, not against a face); each of its screws
// with the face under its head in the plate and its tip in the part behind it.
void CheckAdjustmentPlate(const PlacedCheck& check, const PlacedComponent& plate, const PlacedComponent& body,
                          const PlacedComponent* block) {
  const PlacedComponent* holder = nullptr;
  if (Within(plate.box, body.box)) holder = &body;
  else if (block && Within(plate.box, block->box)) holder = block;
  if (!holder) {
    check.Add(PlacedCheck::At(plate) + ": the adjustment plate reaches out of its slider " + body.model.str() +
              (block ? " and of its locking block " + block->model.str() : std::string()) +
              "; it wants to lie in the recess of the slider's back or of the locking block's heel");
    return;
  }
  const MoldSolid in_plate{plate.model.str(), plate.box, &plate};
  const MoldSolid behind{holder->model.str(), holder->box, holder};
  const std::vector<int> assembly(plate.path.begin(), plate.path.end() - 1);
  for (const PlacedComponent& screw : check.reading.placed) {
    double bearing[3], tip[3];
    if (!IsScrew(screw) || !Below(screw, assembly) || !ScrewEnds(check, screw, bearing, tip)) continue;
    if (!Holds(in_plate, bearing))
      check.Add(PlacedCheck::At(screw) + ": the face under the head of the adjustment plate's screw at " +
                FormatPoint(bearing) + " is outside its plate " + plate.model.str());
    if (!Holds(behind, tip) || Holds(in_plate, tip))
      check.Add(PlacedCheck::At(screw) + ": the tip of the adjustment plate's screw at " + FormatPoint(tip) +
                " is not in " + holder->model.str() + " behind its plate");
  }
}

void CheckSliders(const PlacedCheck& check) {
  for (const PlacedComponent& body : check.reading.placed) {
    if (!Described(body, "Slider_Body") || body.path.empty()) continue;
    const std::vector<int> slider(body.path.begin(), body.path.end() - 1);
    const double slide[3] = {body.x[0], body.x[1], 0};
    CheckBody(check, body, slide);
    const PlacedComponent* block = nullptr;
    for (const PlacedComponent& part : check.reading.placed)
      if (Below(part, slider) && Described(part, "Lock_Block") && !IsScrew(part)) block = &part;
    for (const PlacedComponent& part : check.reading.placed) {
      if (&part == &body || !Below(part, slider)) continue;
      if (Described(part, "Lock_Block")) CheckLockBlock(check, part, body, slide);
      else if (Described(part, "AGP_Pin")) CheckPin(check, part, body, slide);
      else if (Described(part, "Wear Plate")) CheckUnder(check, part, body, "wear plate");
      else if (Described(part, "Center_Rail")) CheckUnder(check, part, body, "center rail");
      else if (Described(part, "SAP")) CheckAdjustmentPlate(check, part, body, block);
    }
  }
}

}  // namespace

REGISTER_PLACED_FAMILY("sliders", CheckSliders);

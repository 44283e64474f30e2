// The standard components that stand between or beside the mold's plates:
//
// - a support pillar stands on the bottom clamp plate's upper face and carries the plate over
//   the space blocks, as long as written (the space blocks' height), clear of the blocks; its
//   screw, up from the bottom clamp plate on its axis, is as long as its size says (a standard
//   screw, "M10x40"), and reaches into the pillar's foot as far as its thread needs (its size
//   times the engagement the placement gives it) and no further than the pillar's threaded hole
//   (twice its size, at least the pillar's d7): a rebuild to a thinner or a thicker bottom clamp
//   plate leaves a screw long or short;
// - the safety strap holds the two halves shut across the parting line: it lies against the
//   mold's side, out of the A and B plates, reaching into the height of both;
// - a wedge stands in the plate whose pocket holds the insert (down to the parting face, as the
//   insert does), outside the pocket against one of its edges and along it, its length
//   (written) along that edge, and in no insert;
// - a runner lock pin hangs from the top clamp plate: its head in that plate, never above its
//   face, its shank down through the plate's lower face and the runner stripper plate to the
//   A plate's upper face, where the runner lies; its set screw stands over its head in the
//   same plate, on its axis;
// - a balance plate lies in the B plate with its top at most at the core's parting face, as
//   thick as written.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/component_symbols.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"
#include "placement/point_placement.h"
#include "placement/screw_symbols.h"
#include "slider/slider_symbols.h"

namespace {

using K = PlateKind;

bool Near(double a, double b) { return std::fabs(a - b) <= kMoldCheckTolerance; }
std::string Range(double from, double to) { return FormatLength(from) + " .. " + FormatLength(to); }
std::string Range(const MoldBox& box, int axis) { return Range(box.min[axis], box.max[axis]); }
std::string Between(const StackedPlate& plate) { return plate.model.str() + " (" + Range(plate.bottom, plate.top) + ")"; }

MoldBox BoxOf(const StackedPlate& plate) {
  MoldBox box;
  box.min[0] = plate.left;
  box.max[0] = plate.right;
  box.min[1] = plate.front;
  box.max[1] = plate.back;
  box.min[2] = plate.bottom;
  box.max[2] = plate.top;
  return box;
}

// Whether two boxes share more than their faces.
bool Overlap(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (std::min(a.max[i], b.max[i]) - std::max(a.min[i], b.min[i]) <= kMoldCheckTolerance) return false;
  return true;
}

// Whether `inner` lies within `outer` along an axis.
bool Within(const MoldBox& inner, const MoldBox& outer, int axis) {
  return inner.min[axis] >= outer.min[axis] - kMoldCheckTolerance &&
         inner.max[axis] <= outer.max[axis] + kMoldCheckTolerance;
}

// The plate over the space blocks: the lowest of the core side's plates above them.
const StackedPlate* PlateOverSpaceBlocks(const PlacedCheck& check) {
  const StackedPlate* over = nullptr;
  for (K kind : {K::BPlate, K::PalletPlate, K::SupportPlate})
    if (const StackedPlate* p = check.Plate(kind); p && p->built && (!over || p->bottom < over->bottom)) over = p;
  return over;
}

// The length a screw's size names ("M10x40": 40); 0 where it names none.
double NamedScrewLength(const CString& size) {
  const int x = size.ReverseFind('x');
  return x > 0 ? std::atof(size.Mid(x + 1)) : 0.0;
}

// The screws that stand on a pillar's axis and reach up to it from below.
void CheckPillarScrews(const PlacedCheck& check, const PlacedComponent& pillar, const std::string& pillar_name) {
  const MoldBox& p = pillar.box;
  const double axis[2] = {(p.min[0] + p.max[0]) / 2, (p.min[1] + p.max[1]) / 2};
  double thread = 0, least = 0;
  if (!PlacedCheck::Dim(pillar, component_templates::support_pillar::kThreadSize, &thread)) return;
  PlacedCheck::Dim(pillar, component_templates::support_pillar::kThreadDepth, &least);
  const double hole = std::max(least, 2 * thread);
  for (const PlacedComponent& screw : check.reading.placed) {
    if (!screw.hasBox || !IsScrew(screw)) continue;
    const MoldBox& s = screw.box;
    if (!Near((s.min[0] + s.max[0]) / 2, axis[0]) || !Near((s.min[1] + s.max[1]) / 2, axis[1]) ||
        s.max[2] > p.max[2] || s.min[2] >= p.min[2] || s.max[2] < p.min[2] - hole)
      continue;
    const std::string at = PlacedCheck::At(screw) + " (" + pillar_name + "'s screw)";
    double size = 0, length = 0;
    const CString named = PlacedCheck::Param(screw, "ORD_NUMBER");
    if (PlacedCheck::Dim(screw, screw_templates::cap_screw::kLength, &length) && NamedScrewLength(named) > 0 &&
        !Near(length, NamedScrewLength(named)))
      check.Add(at + ": " + FormatLength(length) + " long, its size says " + named.str());
    if (!PlacedCheck::Dim(screw, screw_templates::cap_screw::kDiameter, &size)) continue;
    const double reach = s.max[2] - p.min[2], needs = size * EngagementFactor(size);
    if (reach < needs - kMoldCheckTolerance)
      check.Add(at + ": reaches " + FormatLength(reach) + " into " + pillar_name + ", short of the " +
                FormatLength(needs) + " its thread needs");
    else if (reach > hole + kMoldCheckTolerance)
      check.Add(at + ": reaches " + FormatLength(reach) + " into " + pillar_name + ", past its threaded hole (" +
                FormatLength(hole) + " deep)");
  }
}

void CheckPillars(const PlacedCheck& check) {
  const StackedPlate* bottom = check.Plate(K::BottomClampPlate);
  const StackedPlate* over = PlateOverSpaceBlocks(check);
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Support_Pillar")) continue;
    const std::string at = PlacedCheck::At(part) + " (support pillar)";
    const MoldBox& box = part.box;
    double length = 0;
    if (PlacedCheck::Dim(part, component_templates::support_pillar::kLength, &length) && !Near(box.Size(2), length))
      check.Add(at + ": " + FormatLength(box.Size(2)) + " long, written " + FormatLength(length));
    if (bottom && !Near(box.min[2], bottom->top))
      check.Add(at + ": stands at " + FormatLength(box.min[2]) + ", not on " + bottom->model.str() +
                "'s upper face (" + FormatLength(bottom->top) + ")");
    if (over && !Near(box.max[2], over->bottom))
      check.Add(at + ": its top at " + FormatLength(box.max[2]) + ", not under " + over->model.str() + " (" +
                FormatLength(over->bottom) + ")");
    if (bottom && !(Within(box, BoxOf(*bottom), 0) && Within(box, BoxOf(*bottom), 1)))
      check.Add(at + ": stands out of " + bottom->model.str() + " in plan (X " + Range(box, 0) + ", Y " +
                Range(box, 1) + ")");
    for (K kind : {K::LeftSpaceBlock, K::RightSpaceBlock})
      if (const StackedPlate* block = check.Plate(kind); block && block->built && Overlap(box, BoxOf(*block)))
        check.Add(at + ": stands in " + block->model.str());
    CheckPillarScrews(check, part, part.model.str());
  }
}

void CheckSafetyStrap(const PlacedCheck& check) {
  const StackedPlate* a = check.Plate(K::APlate);
  const StackedPlate* b = check.Plate(K::BPlate);
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Safety_Strap")) continue;
    // The strap's assembly carries the description too: its part is the one with a body.
    if (part.box.Size(0) * part.box.Size(1) * part.box.Size(2) <= kMoldCheckTolerance) continue;
    const std::string at = PlacedCheck::At(part) + " (safety strap)";
    const MoldBox& box = part.box;
    if (!(box.min[2] < -kMoldCheckTolerance && box.max[2] > kMoldCheckTolerance))
      check.Add(at + ": stands at Z " + Range(box, 2) + ", not across the parting plane");
    bool against = false;
    for (const StackedPlate* plate : {a, b}) {
      if (!plate) continue;
      const MoldBox p = BoxOf(*plate);
      if (Overlap(box, p)) check.Add(at + ": stands in " + plate->model.str());
      // Against a side face of the plate, within its length along that face.
      for (int axis = 0; axis < 2; ++axis)
        against = against || ((Near(box.min[axis], p.max[axis]) || Near(box.max[axis], p.min[axis])) &&
                               Within(box, p, 1 - axis));
    }
    if (!against)
      check.Add(at + ": stands at X " + Range(box, 0) + ", Y " + Range(box, 1) + ", not against the mold's side");
    if (a && box.max[2] <= a->bottom + kMoldCheckTolerance)
      check.Add(at + ": does not reach into the height of " + Between(*a));
    if (b && box.min[2] >= b->top - kMoldCheckTolerance)
      check.Add(at + ": does not reach into the height of " + Between(*b));
  }
}

// The inserts a wedge must keep out of: the parts whose description names an insert.
bool IsInsert(const PlacedComponent& part) {
  CString description = PlacedCheck::Param(part, "DESCRIPTION");
  description.MakeUpper();
  return description.Find("INSERT") >= 0;
}

void CheckWedges(const PlacedCheck& check) {
  std::vector<const PlacedComponent*> inserts;
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && IsInsert(part)) inserts.push_back(&part);
  // The pocket the inserts stand in, as the record gives it: its edges at -POCKETX1 and
  // POCKETX2 across, -POCKETY1 and POCKETY2 along.
  const MoldBaseRecordType& r = check.reading.record;
  const double edges[2][2] = {{-std::atof(r.POCKETX1), std::atof(r.POCKETX2)},
                              {-std::atof(r.POCKETY1), std::atof(r.POCKETY2)}};
  const bool pocket = edges[0][1] > edges[0][0] && edges[1][1] > edges[1][0];
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Wedge")) continue;
    const std::string at = PlacedCheck::At(part) + " (wedge)";
    const MoldBox& box = part.box;
    // The plate of its half: the A plate over the parting plane, the B plate under it; it may
    // reach the parting face, as the insert it holds does.
    const bool cavity = box.Middle(2) > 0;
    if (const StackedPlate* plate = check.Plate(cavity ? K::APlate : K::BPlate)) {
      MoldBox room = BoxOf(*plate);
      (cavity ? room.min : room.max)[2] = 0;
      if (!(Within(box, room, 0) && Within(box, room, 1) && Within(box, room, 2)))
        check.Add(at + ": stands at X " + Range(box, 0) + ", Y " + Range(box, 1) + ", Z " + Range(box, 2) +
                  ", out of " + plate->model.str());
    }
    for (const PlacedComponent* insert : inserts)
      if (Overlap(box, insert->box)) check.Add(at + ": reaches into " + insert->model.str());
    if (!pocket) continue;
    // Outside the pocket, against one of its edges and along it.
    int along = -1;
    for (int axis = 0; axis < 2 && along < 0; ++axis)
      if ((Near(box.min[axis], edges[axis][1]) || Near(box.max[axis], edges[axis][0])) &&
          box.max[1 - axis] > edges[1 - axis][0] && box.min[1 - axis] < edges[1 - axis][1])
        along = 1 - axis;
    if (along < 0) {
      check.Add(at + ": stands at X " + Range(box, 0) + ", Y " + Range(box, 1) + ", not outside the pocket against its edge (X " +
                Range(edges[0][0], edges[0][1]) + ", Y " + Range(edges[1][0], edges[1][1]) + ")");
      continue;
    }
    double length = 0;
    if (PlacedCheck::Dim(part, component_templates::wedge::kLength, &length) && !Near(box.Size(along), length))
      check.Add(at + ": " + FormatLength(box.Size(along)) + " along the pocket's edge (" + (along == 0 ? "X" : "Y") +
                "), its length written " + FormatLength(length));
  }
}

void CheckRunnerLockPins(const PlacedCheck& check) {
  const StackedPlate* top = check.Plate(K::TopClampPlate);
  if (!top) return;
  const StackedPlate* a = check.Plate(K::APlate);
  std::vector<const PlacedComponent*> pins;
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Runner_Lock_Pin")) continue;
    pins.push_back(&part);
    const std::string at = PlacedCheck::At(part) + " (runner lock pin)";
    const MoldBox& box = part.box;
    if (box.max[2] > top->top + kMoldCheckTolerance || box.max[2] <= top->bottom + kMoldCheckTolerance)
      check.Add(at + ": its head at " + FormatLength(box.max[2]) + ", not in " + Between(*top));
    if (box.min[2] > top->bottom - kMoldCheckTolerance)
      check.Add(at + ": ends at " + FormatLength(box.min[2]) + ", not hanging below " + top->model.str() + " (" +
                FormatLength(top->bottom) + ")");
    else if (a && a->top < top->bottom && !Near(box.min[2], a->top))
      check.Add(at + ": ends at " + FormatLength(box.min[2]) + ", not at the runner on " + a->model.str() + "'s face (" +
                FormatLength(a->top) + ")");
  }
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Set_Screw")) continue;
    const std::string at = PlacedCheck::At(part) + " (set screw)";
    const MoldBox& box = part.box;
    if (box.min[2] < top->bottom - kMoldCheckTolerance || box.max[2] > top->top + kMoldCheckTolerance)
      check.Add(at + ": stands at Z " + Range(box, 2) + ", not in " + Between(*top));
    bool over = false;
    for (const PlacedComponent* pin : pins)
      over = over || (Near(pin->box.Middle(0), box.Middle(0)) && Near(pin->box.Middle(1), box.Middle(1)) &&
                      box.min[2] >= pin->box.max[2] - kMoldCheckTolerance);
    if (!over) check.Add(at + ": not over a runner lock pin's head, on its axis");
  }
}

void CheckBalancePlates(const PlacedCheck& check) {
  const StackedPlate* b = check.Plate(K::BPlate);
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !DescribedAs(part, "Balance_Plate")) continue;
    const std::string at = PlacedCheck::At(part) + " (balance plate)";
    const MoldBox& box = part.box;
    if (box.max[2] > kMoldCheckTolerance)
      check.Add(at + ": its top at " + FormatLength(box.max[2]) + ", above the parting plane");
    double thickness = 0;
    if (PlacedCheck::Dim(part, slider_templates::balance_plate::kThickness, &thickness) &&
        !Near(box.Size(2), thickness))
      check.Add(at + ": " + FormatLength(box.Size(2)) + " thick, written " + FormatLength(thickness));
    if (b && !(Within(box, BoxOf(*b), 0) && Within(box, BoxOf(*b), 1) && box.min[2] >= b->bottom - kMoldCheckTolerance))
      check.Add(at + ": stands at X " + Range(box, 0) + ", Y " + Range(box, 1) + ", Z " + Range(box, 2) +
                ", out of " + b->model.str());
  }
}

}  // namespace

REGISTER_PLACED_FAMILY("support pillars", CheckPillars);
REGISTER_PLACED_FAMILY("safety strap", CheckSafetyStrap);
REGISTER_PLACED_FAMILY("wedges", CheckWedges);
REGISTER_PLACED_FAMILY("runner lock pins", CheckRunnerLockPins);
REGISTER_PLACED_FAMILY("balance plates", CheckBalancePlates);

// Parts a fitter cannot put in and screws he cannot drive, judged on the solids the check reads:
//   - A placed part goes into its seat in the part it stands in (its parent: the smallest plate
//     or placed part whose outline holds the middle of its own, its own assembly's members and
//     the fasteners aside) along one of the mold's axes: towards the parting face, or through
//     another face of the parent. Its outline, swept from where it stands to the parent's face
//     that way, must meet none of the parent's steel (a round part along its axis sweeps the
//     cylinder of its widest section, any other part its outline less a tenth of a millimetre
//     at each side, so that the walls of a seat it fits touch nothing). A part none of whose
//     ways is free is named with the way towards the parting face: a slider's rail in a closed
//     undercut of the B plate. Parts that stand off the mold's axes are not judged (an
//     adjustment plate on a slider's inclined back goes in along its own).
//   - A screw is driven from the face its head looks out of: the cylinder of its head, from the
//     head's outer end out along its axis to the farthest face of the parts it fastens (those
//     with steel all round its shank along its length, the part under its head and the part
//     its thread holds in), must meet none of their steel: a rail's
//     screws under the B plate's steel cannot be reached. Parts it does not fasten (the plate a
//     slider's wear plate runs on, under the heads of the wear plate's screws; a pin passing by)
//     stand there only once it is driven, or beside its way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "moldcheck/fastener_shape.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

constexpr double kTol = kMoldCheckTolerance;
// How much of a part's outline across its way is left out at each side, so that a part whose
// faces touch the walls of its seat passes them: one larger than its seat the clashes name.
constexpr double kSide = 0.1;
// The steel a way may meet and still be free (cubic millimetres): what roundings leave.
constexpr double kSteel = 0.5;
const char* const kAxes = "xyz";

bool IsFastener(const SteelPart& part) {
  PlacedComponent model;
  model.handle = part.handle;
  return IsScrew(model) || DescribedAs(model, "Puller_Bolt") || DescribedAs(model, "Set_Screw") ||
         DescribedAs(model, "Spring_Washer");
}

// What is no part of the mold to make or buy (a cutting quilt's part, a cooling line's curves).
bool NoSteel(const SteelPart& part) {
  PlacedComponent model;
  model.handle = part.handle;
  return PlacedCheck::Param(model, "BUY").CompareNoCase("no") == 0;
}

bool BoxesMeet(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (a.max[i] < b.min[i] - kTol || b.max[i] < a.min[i] - kTol) return false;
  return true;
}

// Whether each of the part's own axes lies along one of the mold's.
bool Square(const PlacedComponent& c) {
  for (const double* axis : {c.x, c.y, c.z}) {
    int along = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(std::fabs(axis[i]) - 1) < 1e-6) ++along;
      else if (std::fabs(axis[i]) > 1e-6) return false;
    }
    if (along != 1) return false;
  }
  return true;
}

// Whether two placed parts are members of one component assembly.
bool Members(const SteelPart& a, const SteelPart& b) {
  if (!a.placed || !b.placed) return false;
  const std::vector<int>& p = a.placed->path;
  const std::vector<int>& q = b.placed->path;
  return p.size() == q.size() && p.size() > 1 && std::equal(p.begin(), p.end() - 1, q.begin());
}

std::string Volume(double volume) {
  char text[40];
  std::snprintf(text, sizeof text, "%.1f", volume);
  return text;
}

// A stretch of space a part or a screw's head passes through, measured in one part's steel: a
// box, or the cylinder on an axis of the mold from `from` to `to` along it.
struct Passage {
  const SteelPart* in = nullptr;  // whose steel is measured
  int axis = 2;
  double from = 0, to = 0;
  bool round = false;
  double centre[3] = {0, 0, 0};
  double diameter = 0;
  MoldBox box;
  double steel = 0;  // measured: negative when the host cannot tell
  bool Empty() const { return std::fabs(to - from) <= kTol; }
};

// Measures every passage that is not empty: the boxes at once, the cylinders at once.
void Measure(std::vector<Passage*> passages) {
  std::vector<ProSolidBox> boxes;
  std::vector<ProSolidCylinder> cylinders;
  std::vector<Passage*> boxed, rounded;
  for (Passage* p : passages) {
    p->steel = 0;
    if (p->Empty()) continue;
    if (p->round) {
      ProSolidCylinder c{};
      c.part = static_cast<ProSolid>(p->in->handle);
      std::memcpy(c.transform, *p->in->placement, sizeof c.transform);
      for (int i = 0; i < 3; ++i) c.base[i] = p->centre[i], c.axis[i] = 0;
      c.base[p->axis] = std::min(p->from, p->to);
      c.axis[p->axis] = 1;
      c.diameter = p->diameter;
      c.length = std::fabs(p->to - p->from);
      cylinders.push_back(c);
      rounded.push_back(p);
    } else {
      ProSolidBox b{};
      b.part = static_cast<ProSolid>(p->in->handle);
      std::memcpy(b.transform, *p->in->placement, sizeof b.transform);
      for (int i = 0; i < 3; ++i) b.box[0][i] = p->box.min[i], b.box[1][i] = p->box.max[i];
      b.box[0][p->axis] = std::min(p->from, p->to);
      b.box[1][p->axis] = std::max(p->from, p->to);
      boxes.push_back(b);
      boxed.push_back(p);
    }
  }
  std::vector<double> volumes(std::max(boxes.size(), cylinders.size()));
  std::vector<ProError> errors(volumes.size());
  if (!boxes.empty() &&
      ProSolidBoxVolumesGet(boxes.data(), static_cast<int>(boxes.size()), volumes.data(), errors.data()) ==
          PRO_TK_NO_ERROR)
    for (size_t k = 0; k < boxed.size(); ++k) boxed[k]->steel = errors[k] == PRO_TK_NO_ERROR ? volumes[k] : -1;
  if (!cylinders.empty() &&
      ProSolidCylinderVolumesGet(cylinders.data(), static_cast<int>(cylinders.size()), volumes.data(),
                                 errors.data()) == PRO_TK_NO_ERROR)
    for (size_t k = 0; k < rounded.size(); ++k) rounded[k]->steel = errors[k] == PRO_TK_NO_ERROR ? volumes[k] : -1;
}

bool Blocked(const Passage& p) { return p.steel > kSteel; }

// ---------------------------------------------------------------------------------------------
// Parts into their seats.

// A placed part, its parent, and its way towards the parting face first, then the others.
struct Seated {
  const SteelPart* part = nullptr;
  const SteelPart* parent = nullptr;
  bool round = false;  // round on an axis of the mold: `roundAxis`, its widest section `diameter`
  int roundAxis = 2;
  double centre[3] = {0, 0, 0};
  double diameter = 0;
  int first = 0;  // the way towards the parting face: (axis, sense) as 2 * axis + (sense > 0)
  std::vector<Passage> ways;
};

// The part's round shape along one of the mold's axes, where it has one.
void ReadRound(Seated* s) {
  ProPoint3d point;
  ProVector direction;
  ProRoundSection* sections = nullptr;
  if (ProSolidRoundSectionsGet(static_cast<ProSolid>(s->part->handle), point, direction, &sections) != PRO_TK_NO_ERROR)
    return;
  int n = 0;
  ProArraySizeGet(reinterpret_cast<ProArray>(sections), &n);
  for (int k = 0; k < n; ++k) s->diameter = std::max(s->diameter, sections[k].diameter);
  ProArrayFree(reinterpret_cast<ProArray*>(&sections));
  const ProMatrix& m = *s->part->placement;
  double u[3];
  for (int j = 0; j < 3; ++j) {
    s->centre[j] = point[0] * m[0][j] + point[1] * m[1][j] + point[2] * m[2][j] + m[3][j];
    u[j] = direction[0] * m[0][j] + direction[1] * m[1][j] + direction[2] * m[2][j];
  }
  for (int i = 0; i < 3; ++i)
    if (std::fabs(std::fabs(u[i]) - 1) < 1e-6) {
      s->round = n > 0;
      s->roundAxis = i;
    }
}

// The part's way along `axis` by `sense` from where it stands to its parent's face.
Passage WayOf(const Seated& s, int axis, int sense) {
  Passage p;
  p.in = s.parent;
  p.axis = axis;
  const MoldBox& box = s.part->box;
  p.from = sense > 0 ? box.max[axis] : box.min[axis];
  const double face = sense > 0 ? s.parent->box.max[axis] : s.parent->box.min[axis];
  p.to = sense > 0 ? std::max(face, p.from) : std::min(face, p.from);
  p.round = s.round && s.roundAxis == axis && s.diameter > 2 * kSide;
  if (p.round) {
    for (int i = 0; i < 3; ++i) p.centre[i] = s.centre[i];
    p.diameter = s.diameter - 2 * kSide;
  }
  p.box = box;
  for (int i = 0; i < 3; ++i)
    if (i != axis) {
      p.box.min[i] += kSide;
      p.box.max[i] -= kSide;
    }
  return p;
}

// The smallest steel part whose outline holds the middle of the part's, but for the part, its
// own assembly's members and the fasteners.
const SteelPart* ParentOf(const std::vector<SteelPart>& parts, const std::vector<bool>& steel, size_t k) {
  const SteelPart& part = parts[k];
  const double middle[3] = {part.box.Middle(0), part.box.Middle(1), part.box.Middle(2)};
  const SteelPart* parent = nullptr;
  for (size_t j = 0; j < parts.size(); ++j) {
    const SteelPart& other = parts[j];
    if (j == k || !steel[j] || Members(part, other) || !Holds(other.box, middle)) continue;
    if (!parent || other.Volume() < parent->Volume()) parent = &other;
  }
  return parent;
}

void JudgePartsWays(const PlacedCheck& check, const std::vector<SteelPart>& parts, const std::vector<bool>& steel) {
  std::vector<Seated> seated;
  for (size_t k = 0; k < parts.size(); ++k) {
    const SteelPart& part = parts[k];
    if (!part.placed || !steel[k] || !Square(*part.placed) || part.Volume() <= kTol) continue;
    Seated s;
    s.part = &part;
    s.parent = ParentOf(parts, steel, k);
    if (!s.parent) continue;
    ReadRound(&s);
    // Towards the parting face: up out of a part under it, down out of one over it, and out of
    // one across it the way the part's middle stands from it.
    const MoldBox& p = s.parent->box;
    const int up = p.max[2] <= kTol ? 1 : p.min[2] >= -kTol ? -1 : part.box.Middle(2) < 0 ? 1 : -1;
    s.first = 2 * 2 + (up > 0);
    for (int way = 0; way < 6; ++way) s.ways.push_back(WayOf(s, way / 2, way % 2 ? 1 : -1));
    seated.push_back(std::move(s));
  }
  std::vector<Passage*> first;
  for (Seated& s : seated) first.push_back(&s.ways[s.first]);
  Measure(first);
  std::vector<Passage*> others;
  for (Seated& s : seated)
    if (Blocked(s.ways[s.first]))
      for (int way = 0; way < 6; ++way)
        if (way != s.first) others.push_back(&s.ways[way]);
  Measure(others);
  for (const Seated& s : seated) {
    const Passage& p = s.ways[s.first];
    if (!Blocked(p)) continue;
    bool free = false;
    for (const Passage& other : s.ways) free = free || !Blocked(other);  // what cannot be measured is free
    if (free) continue;
    check.Add(s.part->name + ": cannot be put into its seat in " + s.parent->name + ": brought in from " +
              s.parent->name + "'s face at z " + FormatLength(p.to) + ", it meets " + Volume(p.steel) +
              " mm3 of that steel over it (z " + FormatRange(std::min(p.from, p.to), std::max(p.from, p.to)) +
              "), and no other face of it along the mold's axes lets it in");
  }
}

// ---------------------------------------------------------------------------------------------
// Screws from the faces they are driven from.

struct Driven {
  const SteelPart* screw = nullptr;
  Fastener f;
  // Round its length in each part near it, on four sides of its axis: a part it fastens has
  // steel on each, four passages a part in `held`.
  std::vector<const SteelPart*> near;
  std::vector<Passage> held;
  std::vector<Passage> bores;  // the bore over its head in each part it fastens
  bool Fastens(size_t k) const {
    for (size_t side = 0; side < 4; ++side)
      if (!Blocked(held[4 * k + side])) return false;
    return true;
  }
};

// Whether the screw's axis runs through the outline across it.
bool AxisThrough(const MoldBox& box, const Fastener& f) {
  for (int i = 0; i < 3; ++i)
    if (i != f.axis && (f.across[i] < box.min[i] - kTol || f.across[i] > box.max[i] + kTol)) return false;
  return true;
}

// The four thin cylinders along the screw's length, from under its head to its tip, halfway
// between its shank and its head's rim on each side of its axis: a part the screw passes
// through or holds in (its clearance hole, its counterbore's floor, its thread) has steel in all
// four, a part beside it (a pin passing by its head) not.
void AddRoundTheShank(const Driven& d, const SteelPart& part, std::vector<Passage>* held) {
  const Fastener& f = d.f;
  const int a = f.axis, u = (a + 1) % 3, v = (a + 2) % 3;
  const double r = (f.shank + f.head) / 4, width = std::max(0.5, (f.head - f.shank) / 2 * 0.8);
  const double offsets[4][2] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}};
  for (const auto& o : offsets) {
    Passage p;
    p.in = &part;
    p.axis = a;
    p.from = f.bearing;
    p.to = f.down > 0 ? d.screw->box.max[a] : d.screw->box.min[a];
    p.round = true;
    for (int i = 0; i < 3; ++i) p.centre[i] = f.across[i];
    p.centre[u] += o[0];
    p.centre[v] += o[1];
    p.diameter = width;
    held->push_back(p);
  }
}

void JudgeScrewsDriven(const PlacedCheck& check, const std::vector<SteelPart>& parts, const std::vector<bool>& steel) {
  std::vector<Driven> driven;
  for (const SteelPart& part : parts) {
    PlacedComponent model;
    model.handle = part.handle;
    Driven d;
    if (!IsScrew(model) || !ReadFastener(part, &d.f)) continue;
    d.screw = &part;
    driven.push_back(std::move(d));
  }
  std::vector<Passage*> lengths;
  for (Driven& d : driven)
    for (size_t j = 0; j < parts.size(); ++j) {
      if (!steel[j] || &parts[j] == d.screw || !BoxesMeet(parts[j].box, d.screw->box) ||
          !AxisThrough(parts[j].box, d.f))
        continue;
      d.near.push_back(&parts[j]);
      AddRoundTheShank(d, parts[j], &d.held);
    }
  for (Driven& d : driven)
    for (Passage& p : d.held) lengths.push_back(&p);
  Measure(lengths);
  std::vector<Passage*> bores;
  for (Driven& d : driven) {
    const Fastener& f = d.f;
    const int a = f.axis;
    const int out = f.down > 0 ? -1 : 1;  // the way out of the head, along the axis
    double face = f.outer;
    for (size_t k = 0; k < d.near.size(); ++k)
      if (d.Fastens(k))
        face = out > 0 ? std::max(face, d.near[k]->box.max[a]) : std::min(face, d.near[k]->box.min[a]);
    for (size_t k = 0; k < d.near.size(); ++k) {
      if (!d.Fastens(k)) continue;
      Passage bore;
      bore.in = d.near[k];
      bore.axis = a;
      bore.from = f.outer;
      bore.to = face;
      bore.round = true;
      for (int i = 0; i < 3; ++i) bore.centre[i] = f.across[i];
      bore.diameter = f.head - 2 * kSide;
      d.bores.push_back(bore);
    }
  }
  for (Driven& d : driven)
    for (Passage& p : d.bores) bores.push_back(&p);
  Measure(bores);
  for (const Driven& d : driven) {
    const Passage* most = nullptr;
    for (const Passage& p : d.bores)
      if (Blocked(p) && (!most || p.steel > most->steel)) most = &p;
    if (!most) continue;
    const char axis = kAxes[most->axis];
    check.Add(d.screw->name + ": cannot be driven: its head of " + FormatLength(d.f.head) + " at " + axis + " " +
              FormatLength(d.f.outer) + " is covered by " + Volume(most->steel) + " mm3 of " + most->in->name +
              "'s steel on its way out to the face at " + axis + " " + FormatLength(most->to) + " (" + axis + " " +
              FormatRange(std::min(most->from, most->to), std::max(most->from, most->to)) + ")");
  }
}

void CheckWaysIn(const PlacedCheck& check) {
  const std::vector<SteelPart> parts = SteelParts(check);
  std::vector<bool> steel(parts.size());
  for (size_t k = 0; k < parts.size(); ++k) steel[k] = !IsFastener(parts[k]) && !NoSteel(parts[k]);
  JudgePartsWays(check, parts, steel);
  JudgeScrewsDriven(check, parts, steel);
}

}  // namespace

REGISTER_PLACED_FAMILY("ways in", CheckWaysIn);

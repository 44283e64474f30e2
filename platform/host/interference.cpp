#include "host/interference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "host/geometry.h"
#include "host/solids.h"
#include "host/status.h"
#include "solid/shape.h"

namespace host {

namespace {

// The common volumes measured, by the two solids and where they stand: a solid is rebuilt as a
// new shape when what it is made of changes, so that a result stays true while both shapes
// are the same (the entries hold the shapes, so that no other shape takes their place). A
// check that asks again of an unchanged mold measures nothing twice.
struct MeasuredPair {
  solid::Shape a, b;
  std::vector<double> frames;
  solid::Overlap overlap;
};

std::vector<double> FramesOf(const solid::Placed& a, const solid::Placed& b) {
  std::vector<double> numbers;
  for (const solid::Frame* f : {&a.frame, &b.frame})
    for (const solid::Vec3* v : {&f->origin, &f->x, &f->y, &f->z}) numbers.insert(numbers.end(), v->begin(), v->end());
  return numbers;
}

solid::Overlap MeasuredCommonVolume(const solid::Placed& a, const solid::Placed& b) {
  static std::map<std::pair<const void*, const void*>, std::vector<MeasuredPair>> measured;
  static size_t count = 0;
  const auto key = std::make_pair(static_cast<const void*>(a.shape.impl().get()),
                                  static_cast<const void*>(b.shape.impl().get()));
  const std::vector<double> frames = FramesOf(a, b);
  auto& entries = measured[key];
  for (const MeasuredPair& m : entries)
    if (m.frames == frames) return m.overlap;
  const solid::Overlap overlap = solid::CommonVolume(a, b);
  if (count > 100000) {  // a long session: start afresh rather than hold every shape ever measured
    measured.clear();
    count = 0;
  }
  measured[key].push_back({a.shape, b.shape, frames, overlap});
  ++count;
  return overlap;
}

}  // namespace

namespace {

// Grows `box` by another.
void Take(Box* box, const Box& more) {
  if (!box->valid) {
    *box = more;
    return;
  }
  for (size_t k = 0; k < 3; ++k) {
    box->min[k] = std::min(box->min[k], more.min[k]);
    box->max[k] = std::max(box->max[k], more.max[k]);
  }
}

// Whether a placement turns every axis onto an axis, so that a box stays a box through it.
bool KeepsBoxes(const Transform& t) {
  constexpr double kTolerance = 1e-12;
  for (const Vec3* axis : {&t.x, &t.y, &t.z}) {
    int ones = 0;
    for (double c : *axis) {
      if (std::fabs(std::fabs(c) - 1) <= kTolerance) ++ones;
      else if (std::fabs(c) > kTolerance) return false;
    }
    if (ones != 1) return false;
  }
  return true;
}

// The volume a box of a part's frame (`space`) shares with the part, where the part's material
// there is boxes (BoxesNear), and the box around the shared material seen from the top (the
// part placed by `part_at`): the planes of the boxes' faces cut the common box into cells,
// and the cells outside every hole are the shared material. False when the part's material
// there is not boxes.
bool ShareOfBoxes(Model* part, const Transform& part_at, const Box& space, double* volume, Box* where) {
  constexpr size_t kMostHoles = 12;  // beyond, the cells grow past what the modeller costs
  solid::Box near, base;
  near.min = space.min;
  near.max = space.max;
  near.empty = !space.valid;
  std::vector<solid::Box> holes;
  if (near.empty || !BoxesNear(part, near, &base, &holes) || holes.size() > kMostHoles) return false;
  *volume = 0;
  *where = Box();
  Box piece;
  piece.valid = !base.empty;
  piece.min = base.min;
  piece.max = base.max;
  piece = Overlap(piece, space);
  if (!piece.valid) return true;
  std::array<std::vector<double>, 3> planes;
  for (size_t k = 0; k < 3; ++k) {
    planes[k] = {piece.min[k], piece.max[k]};
    for (const solid::Box& hole : holes)
      for (double c : {hole.min[k], hole.max[k]})
        if (piece.min[k] < c && c < piece.max[k]) planes[k].push_back(c);
    std::sort(planes[k].begin(), planes[k].end());
    planes[k].erase(std::unique(planes[k].begin(), planes[k].end()), planes[k].end());
  }
  for (size_t i = 0; i + 1 < planes[0].size(); ++i)
    for (size_t j = 0; j + 1 < planes[1].size(); ++j)
      for (size_t l = 0; l + 1 < planes[2].size(); ++l) {
        Box cell;
        cell.valid = true;
        cell.min = {planes[0][i], planes[1][j], planes[2][l]};
        cell.max = {planes[0][i + 1], planes[1][j + 1], planes[2][l + 1]};
        bool removed = false;
        for (const solid::Box& hole : holes) {
          bool inside = true;
          for (size_t k = 0; k < 3; ++k) {
            const double middle = (cell.min[k] + cell.max[k]) / 2;
            inside = inside && hole.min[k] < middle && middle < hole.max[k];
          }
          removed = removed || inside;
        }
        if (removed) continue;
        *volume += Volume(cell);
        Take(where, BoxSeenFrom(cell, part_at));
      }
  return true;
}

// How a disc lies towards a rectangle of its plane: wholly inside (touching allowed), clear of
// it (touching allowed), or across its side.
enum class DiscAt { Inside, Clear, Across };
DiscAt DiscTowards(double cu, double cv, double r, const solid::Box& rect, size_t u, size_t v) {
  if (rect.min[u] <= cu - r && cu + r <= rect.max[u] && rect.min[v] <= cv - r && cv + r <= rect.max[v])
    return DiscAt::Inside;
  const double du = std::max({rect.min[u] - cu, 0.0, cu - rect.max[u]});
  const double dv = std::max({rect.min[v] - cv, 0.0, cv - rect.max[v]});
  return du * du + dv * dv >= r * r ? DiscAt::Clear : DiscAt::Across;
}

// How a disc lies towards another disc of its plane (centre cu, cv, radius `outer`): wholly
// inside, clear of it, or across its rim; touching counts as inside or clear. Centres and radii
// worked out along different ways (a hole's from its plate's dimensions, a pin's from its
// placement) may differ in their last digits: within kSameDistance they count as equal.
DiscAt DiscInDisc(double pu, double pv, double r, double cu, double cv, double outer) {
  constexpr double kSameDistance = 1e-9;
  const double apart = std::hypot(pu - cu, pv - cv);
  if (apart + r <= outer + kSameDistance) return DiscAt::Inside;
  if (apart >= r + outer - kSameDistance) return DiscAt::Clear;
  return DiscAt::Across;
}

// The box around the length of a round section from `from` to `to` along an axis (a point and
// a unit direction seen from the top).
Box SectionBox(const Vec3& point, const Vec3& direction, double from, double to, double r) {
  Box box;
  for (double at : {from, to}) {
    Box disc;
    disc.valid = true;
    for (size_t k = 0; k < 3; ++k) {
      const double centre = point[k] + at * direction[k];
      const double reach = r * std::sqrt(std::max(0.0, 1 - direction[k] * direction[k]));
      disc.min[k] = centre - reach;
      disc.max[k] = centre + reach;
    }
    Take(&box, disc);
  }
  return box;
}

// The volume a part of round bodies on one axis (`round`, placed by `round_at` in the top)
// shares with a part whose material near it is boxes (`part`, placed by `part_at`), and the box
// around the shared material seen from the top: the axis runs along one of the part's axes,
// cut by the boxes' faces into lengths in each of which every box holds the whole section or
// keeps clear of it. False when that is not so (a box's side runs through a section).
bool ShareOfRoundAndBoxes(Model* round, const Transform& round_at, Model* part, const Transform& part_at,
                          double* volume, Box* where) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr size_t kMostHoles = 256;  // the lengths and the tools to test grow together
  Vec3 point, direction;
  std::vector<RoundSection> sections;
  bool whole = false;
  if (!RoundBodiesOf(round, &point, &direction, &sections, &whole)) return false;
  const Transform in_part = round_at.Then(Inverse(part_at));
  const Vec3 p = in_part.Apply(point), d = in_part.ApplyVector(direction);
  size_t axis = 3;
  for (size_t k = 0; k < 3; ++k)
    if (std::fabs(std::fabs(d[k]) - 1) <= 1e-12) axis = k;
  if (axis == 3) return false;
  const size_t u = (axis + 1) % 3, v = (axis + 2) % 3;
  if (std::fabs(d[u]) > 1e-12 || std::fabs(d[v]) > 1e-12) return false;
  const double sign = d[axis] > 0 ? 1 : -1;
  // The sections along the part's axis, and the box around them.
  std::vector<RoundSection> along;
  solid::Box near;
  near.empty = false;
  near.min[axis] = near.min[u] = near.min[v] = 1e300;
  near.max[axis] = near.max[u] = near.max[v] = -1e300;
  for (const RoundSection& s : sections) {
    const double a = p[axis] + sign * s.start, b = p[axis] + sign * s.end;
    along.push_back({std::min(a, b), std::max(a, b), s.radius});
    near.min[axis] = std::min(near.min[axis], std::min(a, b));
    near.max[axis] = std::max(near.max[axis], std::max(a, b));
    near.min[u] = std::min(near.min[u], p[u] - s.radius);
    near.max[u] = std::max(near.max[u], p[u] + s.radius);
    near.min[v] = std::min(near.min[v], p[v] - s.radius);
    near.max[v] = std::max(near.max[v], p[v] + s.radius);
  }
  solid::Box base;
  std::vector<solid::Box> holes, others;  // others: tools that are no boxes, by their boxes
  std::vector<RoundHole> rounds;
  if (!BoxesNear(part, near, &base, &holes, &others, &rounds)) return false;
  // A round tool on an axis parallel to the part's is measured on its spans, as the sections
  // (`bores`: its centre across the axis and its spans along the part's axis); any other by its box.
  struct Bore {
    double cu, cv;
    std::vector<solid::RoundSpan> spans;
  };
  std::vector<Bore> bores;
  for (const RoundHole& round : rounds) {
    const solid::RoundTool& t = round.tool;
    if (std::fabs(std::fabs(t.direction[axis]) - 1) > 1e-12 || std::fabs(t.direction[u]) > 1e-12 ||
        std::fabs(t.direction[v]) > 1e-12) {
      others.push_back(round.box);
      continue;
    }
    Bore bore{t.point[u], t.point[v], {}};
    const double turn = t.direction[axis] > 0 ? 1 : -1;
    for (const solid::RoundSpan& span : t.spans) {
      const double a = t.point[axis] + turn * span.start, b = t.point[axis] + turn * span.end;
      bore.spans.push_back({std::min(a, b), std::max(a, b), span.radius, span.taper});
    }
    bores.push_back(std::move(bore));
  }
  if (holes.size() + others.size() + bores.size() > kMostHoles) return false;
  std::vector<double> ends{base.min[axis], base.max[axis]};
  for (const RoundSection& s : along) ends.insert(ends.end(), {s.start, s.end});
  for (const auto* list : {&holes, &others})
    for (const solid::Box& h : *list) ends.insert(ends.end(), {h.min[axis], h.max[axis]});
  for (const Bore& bore : bores)
    for (const solid::RoundSpan& span : bore.spans) ends.insert(ends.end(), {span.start, span.end});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  // The axis seen from the top: the point where the part's coordinate along it is 0.
  Vec3 foot = p;
  foot[axis] = 0;
  const Vec3 origin_in_top = part_at.Apply(foot);
  const Vec3 axis_in_top = part_at.ApplyVector({axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0});
  *volume = 0;
  *where = Box();
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double from = ends[i], to = ends[i + 1];
    if (from < near.min[axis] || to > near.max[axis]) continue;
    const double middle = (from + to) / 2;
    double r = 0;
    for (const RoundSection& s : along)
      if (s.start < middle && middle < s.end) r = s.radius;
    if (r <= 0 || !(base.min[axis] < middle && middle < base.max[axis])) continue;
    const DiscAt in_base = DiscTowards(p[u], p[v], r, base, u, v);
    if (in_base == DiscAt::Clear) continue;
    // A length that one cut holds whole shares nothing, whatever the others take there; one
    // that no cut holds must lie inside the base, and every cut must keep clear of it or be
    // measured here.
    bool removed = false, unknown = in_base == DiscAt::Across;
    for (const solid::Box& h : holes) {
      if (!(h.min[axis] < middle && middle < h.max[axis])) continue;
      const DiscAt in_hole = DiscTowards(p[u], p[v], r, h, u, v);
      removed = removed || in_hole == DiscAt::Inside;
      unknown = unknown || in_hole == DiscAt::Across;
    }
    for (const Bore& bore : bores)
      for (const solid::RoundSpan& span : bore.spans) {
        if (!(span.start < middle && middle < span.end)) continue;
        const DiscAt in_bore = DiscInDisc(p[u], p[v], r, bore.cu, bore.cv, span.radius);
        // A tapered span is known to hold the section nowhere, only to keep clear of it.
        removed = removed || (in_bore == DiscAt::Inside && !span.taper);
        unknown = unknown || in_bore == DiscAt::Across || (in_bore == DiscAt::Inside && span.taper);
      }
    if (removed) continue;
    // A tool that is no box must keep clear of the section: what it takes inside its box is
    // not known here.
    for (const solid::Box& o : others)
      unknown = unknown ||
                (o.min[axis] < middle && middle < o.max[axis] && DiscTowards(p[u], p[v], r, o, u, v) != DiscAt::Clear);
    if (unknown) return false;
    *volume += kPi * r * r * (to - from);
    Take(where, SectionBox(origin_in_top, axis_in_top, from, to, r));
  }
  return whole || *volume == 0;  // the round part's own last cuts would take from what it shares
}

// The volume two parts of round bodies on parallel axes share, and the box around it seen
// from the top: along the axes, each pair of sections either keeps apart or one holds the
// other. False when the parts are not both round on parallel axes, or two sections cross.
bool ShareOfRounds(Model* a, const Transform& a_at, Model* b, const Transform& b_at, double* volume, Box* where) {
  constexpr double kPi = 3.14159265358979323846;
  Vec3 pa, da, pb, db;
  std::vector<RoundSection> sa, sb;
  bool whole_a = false, whole_b = false;
  if (!RoundBodiesOf(a, &pa, &da, &sa, &whole_a) || !RoundBodiesOf(b, &pb, &db, &sb, &whole_b)) return false;
  // Both axes seen from the top.
  pa = a_at.Apply(pa);
  da = a_at.ApplyVector(da);
  pb = b_at.Apply(pb);
  db = b_at.ApplyVector(db);
  const double turn = da[0] * db[0] + da[1] * db[1] + da[2] * db[2];
  if (std::fabs(std::fabs(turn) - 1) > 1e-12) return false;
  const Vec3 offset{pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
  const double shift = offset[0] * da[0] + offset[1] * da[1] + offset[2] * da[2];
  double apart = 0;
  for (size_t k = 0; k < 3; ++k) apart += (offset[k] - shift * da[k]) * (offset[k] - shift * da[k]);
  apart = std::sqrt(apart);
  // b's sections along a's axis.
  for (RoundSection& s : sb) {
    const double from = shift + (turn > 0 ? s.start : -s.start), to = shift + (turn > 0 ? s.end : -s.end);
    s.start = std::min(from, to);
    s.end = std::max(from, to);
  }
  std::vector<double> ends;
  for (const auto* list : {&sa, &sb})
    for (const RoundSection& s : *list) ends.insert(ends.end(), {s.start, s.end});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  auto radius_at = [](const std::vector<RoundSection>& list, double t) {
    for (const RoundSection& s : list)
      if (s.start < t && t < s.end) return s.radius;
    return 0.0;
  };
  const Vec3 pb_on_a{pa[0] + (offset[0] - shift * da[0]), pa[1] + (offset[1] - shift * da[1]),
                     pa[2] + (offset[2] - shift * da[2])};
  *volume = 0;
  *where = Box();
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    const double ra = radius_at(sa, middle), rb = radius_at(sb, middle);
    if (ra <= 0 || rb <= 0 || apart >= ra + rb) continue;
    if (apart > std::fabs(ra - rb)) return false;
    const double r = std::min(ra, rb);
    *volume += kPi * r * r * (ends[i + 1] - ends[i]);
    Take(where, SectionBox(ra <= rb ? pa : pb_on_a, da, ends[i], ends[i + 1], r));
  }
  return (whole_a && whole_b) || *volume == 0;  // last cuts would take from what they share
}

// What two occurrences share when it can be told without the modeller (host/solids.h): true
// with the answer given to `found`, false when the modeller must tell.
bool MeasuredWithoutTheModeller(const Occurrence& first, const Occurrence& second, Model* a, Model* b,
                                const Transform& place_a, const Transform& place_b, const Box& common,
                                std::vector<Interference>* found) {
  if ((!first.extent && a->type != ModelType::Part) || (!second.extent && b->type != ModelType::Part)) return false;
  // A part standing in the space the other was cut for it shares nothing with it.
  if (!first.extent && !second.extent &&
      (StandsInALastCut(a, b, place_b.Then(Inverse(place_a))) || StandsInALastCut(b, a, place_a.Then(Inverse(place_b)))))
    return true;
  // Round parts against each other, or against a part whose material near them is boxes, are
  // measured on their sections.
  double shared = 0;
  Box around;
  if (!first.extent && !second.extent &&
      (ShareOfRounds(a, place_a, b, place_b, &shared, &around) ||
       ShareOfRoundAndBoxes(b, place_b, a, place_a, &shared, &around) ||
       ShareOfRoundAndBoxes(a, place_a, b, place_b, &shared, &around))) {
    if (shared > solid::kClashVolume) found->push_back({a, b, around.valid ? around : common, shared});
    return true;
  }
  // A quilt's space against a part whose material there is boxes is measured on the boxes.
  if ((first.extent == nullptr) != (second.extent == nullptr)) {
    const Occurrence& space = first.extent ? first : second;
    const Transform& space_at = first.extent ? place_a : place_b;
    Model* part = first.extent ? b : a;
    const Transform& part_at = first.extent ? place_b : place_a;
    const Transform space_in_part = space_at.Then(Inverse(part_at));
    if (KeepsBoxes(space_in_part) &&
        ShareOfBoxes(part, part_at, BoxSeenFrom(*space.extent, space_in_part), &shared, &around)) {
      if (shared > solid::kClashVolume) found->push_back({a, b, around.valid ? around : common, shared});
      return true;
    }
  }
  return false;
}

bool BoxOfOccurrence(const Occurrence& o, const Transform& placement, Box* box) {
  if (o.extent) {
    *box = BoxSeenFrom(*o.extent, placement);
    return box->valid;
  }
  return OccurrenceBox(o.path, box);
}

}  // namespace

bool OutlinesMeet(const Occurrence& first, const Occurrence& second) {
  Transform place_a, place_b;
  Box box_a, box_b;
  return FollowPath(first.path, nullptr, &place_a) && FollowPath(second.path, nullptr, &place_b) &&
         BoxOfOccurrence(first, place_a, &box_a) && BoxOfOccurrence(second, place_b, &box_b) &&
         Overlap(box_a, box_b).valid;
}

int ComputeInterference(const Occurrence& first, const Occurrence& second, std::vector<Interference>* found) {
  if (!found) return kBadInputs;
  found->clear();
  Model* a = nullptr;
  Model* b = nullptr;
  Transform place_a, place_b;
  if (!FollowPath(first.path, &a, &place_a) || !FollowPath(second.path, &b, &place_b)) return kBadInputs;
  for (Model* m : {a, b})
    if (m->type != ModelType::Part && m->type != ModelType::Assembly) return kBadInputs;
  if (first.path.top != second.path.top) return kBadContext;
  Box box_a, box_b;
  if (!BoxOfOccurrence(first, place_a, &box_a) || !BoxOfOccurrence(second, place_b, &box_b)) return kOk;
  Box common = Overlap(box_a, box_b);
  if (!common.valid) return kOk;
  if (MeasuredWithoutTheModeller(first, second, a, b, place_a, place_b, common, found)) return kOk;
  // Where the boxes meet, the solids tell: a pin in a hole of its size shares no volume with
  // the plate. A quilt's space stands as the box it closes off. A part is read only near the
  // other solid (host/solids.h): where the two could share material, and a little more.
  struct Side {
    const Occurrence* o;
    Model* model;
    const Transform* placement;
    solid::Shape shape;
    Box extent;  // in the top's frame
  };
  Side sides[2] = {{&first, a, &place_a, {}, {}}, {&second, b, &place_b, {}, {}}};
  bool solids = true;
  for (Side& side : sides) {
    if (side.o->extent) {
      solid::Box space;
      space.min = side.o->extent->min;
      space.max = side.o->extent->max;
      space.empty = false;
      side.shape = solid::MakeBox(space);
      side.extent = BoxSeenFrom(*side.o->extent, *side.placement);
      solids = solids && !side.shape.IsNull();
      continue;
    }
    solid::Box own;
    if (side.model->type != ModelType::Part || !SolidExtent(side.model, &own)) {
      solids = false;
      continue;
    }
    Box extent;
    extent.valid = true;
    extent.min = own.min;
    extent.max = own.max;
    side.extent = BoxSeenFrom(extent, *side.placement);
  }
  if (solids) {
    const Box both = Overlap(sides[0].extent, sides[1].extent);
    if (!both.valid) return kOk;  // the solids keep apart, or only touch
    constexpr double kMargin = 0.5;  // so that no face of the piece stands where the other's faces do
    Box region = both;
    for (size_t k = 0; k < 3; ++k) {
      region.min[k] -= kMargin;
      region.max[k] += kMargin;
    }
    for (Side& side : sides) {
      if (side.o->extent) continue;
      const Box mine = BoxSeenFrom(region, Inverse(*side.placement));
      solid::Box near;
      near.min = mine.min;
      near.max = mine.max;
      near.empty = false;
      solids = solids && SolidNear(side.model, near, &side.shape);
    }
  }
  if (solids) {
    const solid::Placed solid_a{sides[0].shape, FrameOf(place_a)}, solid_b{sides[1].shape, FrameOf(place_b)};
    const solid::Overlap overlap = !first.extent && !second.extent ? MeasuredCommonVolume(solid_a, solid_b)
                                                                 : solid::CommonVolume(solid_a, solid_b);
    if (overlap.failure.empty()) {
      if (overlap.volume <= solid::kClashVolume) return kOk;
      Box where;
      where.valid = !overlap.where.empty;
      where.min = overlap.where.min;
      where.max = overlap.where.max;
      found->push_back({a, b, where.valid ? where : common, overlap.volume});
      return kOk;
    }
  }
  found->push_back({a, b, common, Volume(common)});
  return kOk;
}

}  // namespace host

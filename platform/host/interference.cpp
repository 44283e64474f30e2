#include "host/interference.h"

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

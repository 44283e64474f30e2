/*
 * Answers simple geometric questions about single items and whole solids, and moves stored
 * geometry to match its dimensions. Items are first reduced to a point, plane or line, from which
 * distances follow by vector formulas. Solids are measured only by axis-aligned boxes: an
 * assembly's outline is gathered recursively, each component's box being carried through its
 * placement and merged. An invalid box stands for nothing, and the box helpers test for it before
 * reading corners. Queries that return false leave their output untouched.
 */
#include "host/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

// Enough for nested assemblies; a model that holds itself is refused on load, but a depth
// bound keeps a hand-made loop from running away.
constexpr int kMaxDepth = 64;

// The first point replaces whatever the invalid box held, so that its unset corners never stretch
// the result.
void Extend(Box* box, const Vec3& p) {
  if (!box->valid) {
    box->valid = true;
    box->min = box->max = p;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    box->min[i] = std::min(box->min[i], p[i]);
    box->max[i] = std::max(box->max[i], p[i]);
  }
}

void Merge(Box* into, const Box& other) {
  if (!other.valid) return;
  Extend(into, other.min);
  Extend(into, other.max);
}

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
// Leaves a vector too short to have a direction as it was; DistanceBetween relies on the false
// result to recognise parallel lines.
bool Unit(Vec3* v) {
  const double length = Length(*v);
  if (length < 1e-12) return false;
  for (double& c : *v) c /= length;
  return true;
}
constexpr double kParallel = 1e-9;

// What a measured item is: a point, a plane (origin and unit normal) or a line (origin and
// unit direction).
enum class Shape { None, Point, Plane, Line };
// The direction has unit length only when Plane or Line comes back; for a point it is the item's
// raw value and must not be used. DistanceBetween compares the results with >, so it depends on
// the order of the enumerators.
Shape ShapeOf(const GeomItem& item, Vec3* origin, Vec3* direction) {
  *origin = item.origin;
  *direction = item.direction;
  switch (item.type) {
    case ItemType::Point:
    case ItemType::Csys: return Shape::Point;
    case ItemType::Surface: return SurfaceKindOf(item) == SurfaceKind::Plane && Unit(direction) ? Shape::Plane : Shape::None;
    case ItemType::Axis: return Unit(direction) ? Shape::Line : Shape::None;
    default: return Shape::None;
  }
}

Box SolidBoxAt(const Model& model, int depth) {
  Box box;
  if (model.type == ModelType::Part) return model.box;
  // The top model is depth 0, so assemblies are opened down to depth 64; a deeper one yields an
  // invalid box, which the caller skips.
  if (model.type != ModelType::Assembly || depth > kMaxDepth) return box;
  Merge(&box, model.box);
  for (const auto& f : model.features) {
    if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
    Box inner = SolidBoxAt(*f->component->model, depth + 1);
    if (inner.valid) Merge(&box, BoxSeenFrom(inner, f->component->placement));
  }
  return box;
}

}  // namespace

SurfaceClass ClassifySurface(const Feature& owner) {
  if (owner.type == feature_type::kDatumPlane) return SurfaceClass::DatumPlane;
  if (owner.type == feature_type::kDatumQuilt) return SurfaceClass::QuiltSurface;
  return SurfaceClass::SolidFace;
}

SurfaceKind SurfaceKindOf(const GeomItem& item) {
  return item.surface == SurfaceKind::None ? SurfaceKind::Plane : item.surface;
}

bool DiameterOf(const GeomItem& item, double* diameter) {
  bool round = false;
  switch (item.type) {
    case ItemType::Surface:
      round = item.surface == SurfaceKind::Cylinder || item.surface == SurfaceKind::Cone;
      break;
    case ItemType::Axis:
    case ItemType::Curve:
    case ItemType::Edge:
      round = true;  // when the file gives it a size
      break;
    default:
      break;
  }
  // Written as a negated comparison so that a NaN diameter is refused along with zero and negative
  // ones.
  if (!round || !(item.diameter > 0.0)) return false;
  *diameter = item.diameter;
  return true;
}

bool DistanceBetween(const GeomItem& a, const GeomItem& b, double* distance) {
  Vec3 oa, da, ob, db;
  Shape sa = ShapeOf(a, &oa, &da), sb = ShapeOf(b, &ob, &db);
  if (sa == Shape::None || sb == Shape::None) return false;
  // One order of each pair: point before plane before line.
  if (sa > sb) {
    std::swap(sa, sb);
    std::swap(oa, ob);
    std::swap(da, db);
  }
  const Vec3 between = Minus(ob, oa);
  double d = 0.0;
  if (sa == Shape::Point && sb == Shape::Point) {
    d = Length(between);
  } else if (sa == Shape::Point && sb == Shape::Plane) {
    d = std::fabs(Dot(between, db));
  } else if (sa == Shape::Point && sb == Shape::Line) {
    // With a unit direction, the cross product's length is the part of the offset perpendicular to
    // the line.
    d = Length(Cross(between, db));
  } else if (sa == Shape::Plane && sb == Shape::Plane) {
    // Planes that are not parallel meet somewhere, so their distance is 0.
    d = Length(Cross(da, db)) < kParallel ? std::fabs(Dot(between, da)) : 0.0;
  } else if (sa == Shape::Plane && sb == Shape::Line) {
    // A line runs parallel to a plane when its direction is perpendicular to the normal; otherwise
    // it pierces the plane.
    d = std::fabs(Dot(db, da)) < kParallel ? std::fabs(Dot(between, da)) : 0.0;
  } else {  // two lines
    // Skew lines are measured along their common perpendicular: the x axis and a line along y
    // through (0, 0, 3) give 3. Parallel lines have none, so the offset across the first line is
    // taken.
    Vec3 common = Cross(da, db);
    d = Unit(&common) ? std::fabs(Dot(between, common)) : Length(Cross(between, da));
  }
  *distance = d;
  return true;
}

// The result encloses the turned box but need not fit tightly: a square reaching 1 each way,
// turned by 45 degrees, reaches about 1.414, and turning that box back gives 2, not 1.
Box BoxSeenFrom(const Box& box, const Transform& placement) {
  Box seen;
  if (!box.valid) return seen;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the counter picks one axis's side: corner 5 is max x, min y, max z.
    Vec3 p{(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
           (corner & 4) ? box.max[2] : box.min[2]};
    Extend(&seen, placement.Apply(p));
  }
  return seen;
}

Box Overlap(const Box& a, const Box& b) {
  Box common;
  if (!a.valid || !b.valid) return common;
  for (int i = 0; i < 3; ++i) {
    common.min[i] = std::max(a.min[i], b.min[i]);
    common.max[i] = std::min(a.max[i], b.max[i]);
    // Boxes that only touch share no volume.
    if (common.max[i] - common.min[i] <= 1e-9) return Box{};
  }
  common.valid = true;
  return common;
}

double Volume(const Box& box) {
  if (!box.valid) return 0.0;
  return (box.max[0] - box.min[0]) * (box.max[1] - box.min[1]) * (box.max[2] - box.min[2]);
}

Box SolidBox(const Model& model) { return SolidBoxAt(model, 0); }

void RegenerateGeometry(Model* model) {
  if (!model) return;
  // In the order of the dimensions: a datum measured from another takes that datum where
  // the dimensions before it left it.
  for (const Dimension& d : model->dimensions) {
    if (const DatumDrive& drive = d.datum_drive; !drive.datum.empty()) {
      GeomItem* datum = FindDrivenDatum(*model, drive.datum);
      const GeomItem* from = drive.from.empty() ? nullptr : FindDrivenDatum(*model, drive.from);
      // A reference that is named but not found skips the dimension, rather than measuring from 0.
      if (!datum || (!drive.from.empty() && !from)) continue;
      const size_t i = static_cast<size_t>(drive.axis);
      const double value = d.flipped ? -d.value : d.value;
      // With base 10, a reference at 5 and a flipped value of 3 on the positive side, the datum
      // lands at 12. Flipped and not positive cancel out.
      datum->origin[i] = drive.base + (from ? from->origin[i] : 0.0) + (drive.positive ? value : -value);
      continue;
    }
    int axis = 0;
    bool max_side = false;
    if (!model->box.valid || !BoxFaceFromName(d.drives, &axis, &max_side)) continue;
    const size_t i = static_cast<size_t>(axis);
    // Values count outward from the frame's origin: 20 puts a max face at 20 and a min face at
    // -20.
    if (max_side) model->box.max[i] = d.value;
    else model->box.min[i] = -d.value;
  }
}

bool OccurrenceBox(const ModelPath& path, Box* box) {
  Model* end = nullptr;
  Transform placement;
  if (!FollowPath(path, &end, &placement)) return false;
  if (end->type != ModelType::Part && end->type != ModelType::Assembly) return false;
  Box seen = BoxSeenFrom(SolidBox(*end), placement);
  if (!seen.valid) return false;
  *box = seen;
  return true;
}

}  // namespace host

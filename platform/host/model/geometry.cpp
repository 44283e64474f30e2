#include "host/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/regeneration/datum_point.h"
#include "host/solids/solids.h"

namespace host {

namespace {

// Enough for nested assemblies; a model that holds itself is refused on load, but a depth
// bound keeps a hand-made loop from running away.
constexpr int kMaxDepth = 64;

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
  if (model.type() == ModelType::Part) {
    // A part's outline is its solid's, worked out from what it is made of (and kept with it);
    // `box`, the outline its dimensions drive, only where no base solid builds. Working it out
    // changes nothing the model holds.
    Box outline;
    return SolidOutline(const_cast<Model*>(&model), &outline) ? outline : model.box();
  }
  if (model.type() != ModelType::Assembly || depth > kMaxDepth) return box;
  Merge(&box, model.box());
  for (const auto& f : model.features()) {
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
    d = Length(Cross(between, db));
  } else if (sa == Shape::Plane && sb == Shape::Plane) {
    d = Length(Cross(da, db)) < kParallel ? std::fabs(Dot(between, da)) : 0.0;
  } else if (sa == Shape::Plane && sb == Shape::Line) {
    d = std::fabs(Dot(db, da)) < kParallel ? std::fabs(Dot(between, da)) : 0.0;
  } else {  // two lines
    Vec3 common = Cross(da, db);
    d = Unit(&common) ? std::fabs(Dot(between, common)) : Length(Cross(between, da));
  }
  *distance = d;
  return true;
}

Box BoxSeenFrom(const Box& box, const Transform& placement) {
  Box seen;
  if (!box.valid) return seen;
  // Each coordinate's least and greatest over the eight corners, term by term in the order
  // Transform::Apply sums them: the corners' own box (rounding keeps the order of sums), at a
  // fraction of the work (every question of an interference search places two boxes).
  const Vec3* axes[3] = {&placement.x, &placement.y, &placement.z};
  for (size_t i = 0; i < 3; ++i) {
    double low = 0, high = 0;
    for (size_t j = 0; j < 3; ++j) {
      const double a = (*axes[j])[i] * box.min[j], b = (*axes[j])[i] * box.max[j];
      low = j == 0 ? std::min(a, b) : low + std::min(a, b);
      high = j == 0 ? std::max(a, b) : high + std::max(a, b);
    }
    seen.min[i] = low + placement.origin[i];
    seen.max[i] = high + placement.origin[i];
  }
  seen.valid = true;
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

namespace {

// The coordinate along `axis` of what a drive measures from: a face of the outline ("+z",
// along its own axis) or a datum; 0 when there is nothing to measure from.
bool FromCoordinate(const Model& model, const std::string& from, int axis, double* coordinate) {
  *coordinate = 0.0;
  if (from.empty()) return true;
  int face_axis = 0;
  bool max_side = false;
  if (BoxFaceFromName(from, &face_axis, &max_side)) {
    if (!model.box().valid || face_axis != axis) return false;
    *coordinate = max_side ? model.box().max[static_cast<size_t>(axis)] : model.box().min[static_cast<size_t>(axis)];
    return true;
  }
  const GeomItem* datum = FindDrivenDatum(model, from);
  if (!datum) return false;
  *coordinate = datum->origin[static_cast<size_t>(axis)];
  return true;
}

// Items that lie on a face of the outline follow it.
void FollowFaces(Model* model, const Model::ItemWriter& write) {
  if (!model->box().valid) return;
  for (const Feature* f : model->features())
    for (const GeomItem& on : f->items) {
      int axis = 0;
      bool max_side = false;
      if (on.on.empty() || !BoxFaceFromName(on.on, &axis, &max_side)) continue;
      const size_t i = static_cast<size_t>(axis);
      const double at = max_side ? model->box().max[i] : model->box().min[i];
      GeomItem& item = write(on);
      item.origin[i] = at;
      if (HasEndPoint(item)) item.direction[i] = at;
    }
}

void Restore(GeomItem* item) {
  const ItemRest& rest = *item->rest;
  item->origin = rest.origin;
  item->direction = rest.direction;
  item->x_axis = rest.x;
  item->y_axis = rest.y;
}

void KeepRest(GeomItem* item) { item->rest.Edit() = {item->origin, item->direction, item->x_axis, item->y_axis}; }

// Places the items again from the outline, the dimensions and the turns (RegenerateGeometry).
void PlaceItemsAgain(Model* model, const Model::ItemWriter& write) {
  // Turned items start from where they stand unturned; their linear drives move them there.
  for (const Feature* f : model->features())
    for (const GeomItem& item : f->items)
      if (item.turned) Restore(&write(item));
  FollowFaces(model, write);
  // In the order of the dimensions: a face or datum measured from another takes that one
  // where the dimensions before it left it.
  for (const Dimension& d : model->dimensions()) {
    const Drive& drive = d.drive;
    const size_t i = static_cast<size_t>(drive.axis);
    double from = 0.0;
    switch (drive.kind) {
      case DriveKind::None:
      case DriveKind::Turn:
        break;
      case DriveKind::Face: {
        if (!model->box().valid || !FromCoordinate(*model, drive.from, drive.axis, &from)) break;
        Box moved = model->box();
        (drive.face_max ? moved.max : moved.min)[static_cast<size_t>(drive.face_axis)] =
            drive.base + from + (drive.positive ? d.Signed() : -d.Signed());
        model->MoveBox(moved);
        FollowFaces(model, write);
        break;
      }
      case DriveKind::Size: {
        if (!model->box().valid) break;
        Box moved = model->box();
        for (size_t axis = 0; axis < 3; ++axis)
          if (drive.size_axes[axis]) {
            moved.min[axis] = drive.base - d.value / 2;
            moved.max[axis] = drive.base + d.value / 2;
          }
        model->MoveBox(moved);
        FollowFaces(model, write);
        break;
      }
      case DriveKind::Datum: {
        const GeomItem* datum = FindDrivenDatum(*model, drive.datum);
        if (!datum || !FromCoordinate(*model, drive.from, drive.axis, &from)) break;
        write(*datum).origin[i] = drive.base + from + (drive.positive ? d.Signed() : -d.Signed());
        break;
      }
    }
  }
  // Then the turns, from the unturned places just worked out.
  for (const Feature* f : model->features())
    for (const GeomItem& item : f->items)
      if (item.turned) KeepRest(&write(item));
  for (const Dimension& d : model->dimensions()) {
    if (d.drive.kind != DriveKind::Turn || d.drive.turned.empty()) continue;
    const GeomItem* axis = model->FindItemByName(d.drive.about, ItemType::Axis);
    if (!axis) continue;
    const Transform turn = TurnAbout(axis->origin, axis->direction, d.value);
    for (const std::string& name : d.drive.turned) {
      const GeomItem* item = FindDrivenDatum(*model, name);
      if (item && item != axis) write(*item) = ItemSeenFrom(*item, turn);
    }
  }
  // Last, the designer's datums made on the items just placed.
  PlaceDesignerDatums(model, write);
}

}  // namespace

Vec3 TurnVector(const Vec3& v, const Vec3& axis, double degrees) {
  Vec3 u = axis;
  if (!Unit(&u)) return v;
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const Vec3 cross = Cross(u, v);
  const double along = Dot(u, v) * (1 - c);
  Vec3 turned;
  for (size_t i = 0; i < 3; ++i) turned[i] = v[i] * c + cross[i] * s + u[i] * along;
  return turned;
}

Transform TurnAbout(const Vec3& point, const Vec3& axis, double degrees) {
  Transform t;
  t.x = TurnVector({1, 0, 0}, axis, degrees);
  t.y = TurnVector({0, 1, 0}, axis, degrees);
  t.z = TurnVector({0, 0, 1}, axis, degrees);
  const Vec3 moved = t.ApplyVector(point);
  t.origin = {point[0] - moved[0], point[1] - moved[1], point[2] - moved[2]};
  return t;
}

void RegenerateGeometry(Model* model) {
  if (!model) return;
  // The outline is what a solid is built from: a move of it is a new revision (MoveBox). (Items
  // follow the dimensions and the outline, whose writes took one.)
  model->PlaceItems([model](const Model::ItemWriter& write) { PlaceItemsAgain(model, write); });
}

bool OccurrenceBox(const ModelPath& path, Box* box) {
  Model* end = nullptr;
  Transform placement;
  if (!FollowPath(path, &end, &placement)) return false;
  if (end->type() != ModelType::Part && end->type() != ModelType::Assembly) return false;
  Box seen = BoxSeenFrom(SolidBox(*end), placement);
  if (!seen.valid) return false;
  *box = seen;
  return true;
}

}  // namespace host

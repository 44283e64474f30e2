/*
 * Answers measuring questions by plain arithmetic, keeping no state between calls. For a distance,
 * both items are reduced to a point, a plane or a line with a unit direction, put in a fixed
 * order, and measured by that pair's formula. An invalid box yields an invalid box or a zero
 * volume. Turns come from one vector turn applied to the three frame axes.
 */
#include "host/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
// Scales in place; below 1e-12 it returns false and leaves the vector as it was, so a zero
// direction is never divided by its length.
bool Unit(Vec3* v) {
  const double length = Length(*v);
  if (length < 1e-12) return false;
  for (double& c : *v) c /= length;
  return true;
}
// Compared with the sine or cosine of the angle between unit directions, so about 1e-9 radians.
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
    // A plane whose normal has no length counts as no shape, so DistanceBetween refuses it.
    case ItemType::Surface: return SurfaceKindOf(item) == SurfaceKind::Plane && Unit(direction) ? Shape::Plane : Shape::None;
    case ItemType::Axis: return Unit(direction) ? Shape::Line : Shape::None;
    default: return Shape::None;
  }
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
  // Written as a negated comparison so that a NaN size is refused along with zero and negative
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
    // With a unit direction the cross product's length is the perpendicular distance: a point at
    // (3, 4, 0) lies 5 from the z axis.
    d = Length(Cross(between, db));
  } else if (sa == Shape::Plane && sb == Shape::Plane) {
    // Planes have no edges here, so two that are not parallel meet somewhere and are 0 apart.
    d = Length(Cross(da, db)) < kParallel ? std::fabs(Dot(between, da)) : 0.0;
  } else if (sa == Shape::Plane && sb == Shape::Line) {
    d = std::fabs(Dot(db, da)) < kParallel ? std::fabs(Dot(between, da)) : 0.0;
  } else {  // two lines
    Vec3 common = Cross(da, db);
    // Skew lines are measured along their common perpendicular; parallel ones give no such
    // direction, so Unit fails and the distance across da is taken.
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
      // A negative axis entry swaps which end is least. After a quarter turn about z, y is (-1, 0,
      // 0), and a box from 0 to 1 in y is seen from -1 to 0 in x.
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

Vec3 TurnVector(const Vec3& v, const Vec3& axis, double degrees) {
  Vec3 u = axis;
  if (!Unit(&u)) return v;
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const Vec3 cross = Cross(u, v);
  // The part of v along the axis must survive the turn whole: v * c keeps c of it, and this adds
  // the other 1 - c.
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
  // Chosen so the point maps to itself: (1, 0, 0) turned 90 degrees about z moves to (0, 1, 0), so
  // the origin is (1, -1, 0).
  t.origin = {point[0] - moved[0], point[1] - moved[1], point[2] - moved[2]};
  return t;
}

}  // namespace host

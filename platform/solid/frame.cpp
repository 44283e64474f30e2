/*
 * Converts points and directions between a frame and its parent, and builds frames from offsets,
 * axes or turns. A frame's axes act as the columns of a rotation matrix: going to the parent sums
 * the axes weighted by the coordinates, and coming back takes dot products with them. Coming back
 * and inverting therefore hold only for rigid frames, which the conversions assume and IsRigid
 * tests.
 */
#include "solid/frame.h"

#include <cmath>

namespace solid {

Vec3 Add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Subtract(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Scale(const Vec3& a, double factor) { return {a[0] * factor, a[1] * factor, a[2] * factor}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 Unit(const Vec3& a) {
  const double length = Length(a);
  // NaN compares false with everything, so the length test alone would let it through.
  if (!std::isfinite(length) || length < 1e-12) return {0, 0, 0};
  return Scale(a, 1.0 / length);
}

Vec3 Frame::DirectionToParent(const Vec3& v) const {
  return {x[0] * v[0] + y[0] * v[1] + z[0] * v[2], x[1] * v[0] + y[1] * v[1] + z[1] * v[2],
          x[2] * v[0] + y[2] * v[1] + z[2] * v[2]};
}
Vec3 Frame::PointToParent(const Vec3& p) const { return Add(origin, DirectionToParent(p)); }
Vec3 Frame::DirectionFromParent(const Vec3& v) const { return {Dot(v, x), Dot(v, y), Dot(v, z)}; }
Vec3 Frame::PointFromParent(const Vec3& p) const { return DirectionFromParent(Subtract(p, origin)); }

Frame Frame::Inverse() const {
  Frame inverse;
  // Swapping rows and columns inverts a rotation. The axes must be set before the origin, which is
  // turned by them: a frame at {5, 0, 0} with the parent's axes inverts to origin {-5, 0, 0}.
  inverse.x = {x[0], y[0], z[0]};
  inverse.y = {x[1], y[1], z[1]};
  inverse.z = {x[2], y[2], z[2]};
  inverse.origin = Scale(inverse.DirectionToParent(origin), -1.0);
  return inverse;
}

bool Frame::IsRigid(double tolerance) const {
  for (const Vec3* v : {&origin, &x, &y, &z})
    for (double c : *v)
      if (!std::isfinite(c)) return false;
  auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
  if (!near(Dot(x, x), 1) || !near(Dot(y, y), 1) || !near(Dot(z, z), 1)) return false;
  if (!near(Dot(x, y), 0) || !near(Dot(y, z), 0) || !near(Dot(z, x), 0)) return false;
  // A mirrored frame passes the tests above, but its x cross y gives -z.
  const Vec3 xy = Cross(x, y);
  return near(xy[0], z[0]) && near(xy[1], z[1]) && near(xy[2], z[2]);
}

Frame Compose(const Frame& outer, const Frame& inner) {
  Frame f;
  // The origin is a point and takes the outer offset; axes only turn.
  f.origin = outer.PointToParent(inner.origin);
  f.x = outer.DirectionToParent(inner.x);
  f.y = outer.DirectionToParent(inner.y);
  f.z = outer.DirectionToParent(inner.z);
  return f;
}

Frame Translation(const Vec3& offset) {
  Frame f;
  f.origin = offset;
  return f;
}

Frame FrameFromAxes(const Vec3& origin, const Vec3& z, const Vec3& x) {
  Frame f;
  f.origin = origin;
  f.z = Unit(z);
  // With z {0, 0, 2} and x {3, 0, 4}, removing {0, 0, 4} leaves {3, 0, 0}, hence {1, 0, 0}.
  Vec3 square = Unit(Subtract(x, Scale(f.z, Dot(x, f.z))));
  if (Length(square) == 0) {
    // Take the parent's axis least along z.
    const Vec3 candidates[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Vec3* best = &candidates[0];
    // The strict comparison keeps the earlier axis on a tie.
    for (const Vec3& c : candidates)
      if (std::fabs(Dot(c, f.z)) < std::fabs(Dot(*best, f.z))) best = &c;
    square = Unit(Subtract(*best, Scale(f.z, Dot(*best, f.z))));
  }
  f.x = square;
  f.y = Cross(f.z, f.x);
  return f;
}

Frame Rotation(Axis axis, double degrees, const Vec3& origin) {
  const double a = degrees * M_PI / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  Frame f;
  // The axis turned about keeps its default from Frame. For 90 degrees about Z through {1, 0, 0},
  // the origin becomes {1, -1, 0}, so {1, 0, 0} maps to itself.
  switch (axis) {
    case Axis::X:
      f.y = {0, c, s};
      f.z = {0, -s, c};
      break;
    case Axis::Y:
      f.z = {s, 0, c};
      f.x = {c, 0, -s};
      break;
    case Axis::Z:
      f.x = {c, s, 0};
      f.y = {-s, c, 0};
      break;
  }
  // Turning about a line through `origin`: the origin of the parent goes where the turn takes it.
  f.origin = Subtract(origin, f.DirectionToParent(origin));
  return f;
}

}  // namespace solid

// A solid of the modeller as an opaque, shared, unchangeable handle, and what can be asked
// of solids: volume, centroid, bounding box, the volume two placed solids share and where,
// and their distance. Lengths are millimetres, volumes cubic millimetres.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "solid/frame.h"

namespace solid {

class Shape {
 public:
  struct Impl;  // holds the modeller's shape; defined inside the library
  Shape() = default;
  explicit Shape(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  bool IsNull() const { return impl_ == nullptr; }
  const std::shared_ptr<const Impl>& impl() const { return impl_; }
  // Two handles of one shape (copies of a handle) are the same shape.
  bool SameAs(const Shape& other) const { return impl_ == other.impl_; }

 private:
  std::shared_ptr<const Impl> impl_;
};

// An axis-aligned box; `empty` when there is nothing in it.
struct Box {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  bool empty = true;
  Vec3 Size() const { return {max[0] - min[0], max[1] - min[1], max[2] - min[2]}; }
};

// Whether two boxes share a point (touching counts); the smallest box holding both.
bool BoxesMeet(const Box& a, const Box& b);
Box Union(const Box& a, const Box& b);

// A solid standing in its parent at `frame` (the frame of the solid's own coordinates).
struct Placed {
  Shape shape;
  Frame frame;
};

// Volume and centroid of the solid in its own frame (0 and the origin for a null shape).
double Volume(const Shape& shape);
Vec3 Centroid(const Shape& shape);
// The number of solids the shape holds (a part is one).
int SolidCount(const Shape& shape);
// The area of each face of a shape, smallest first (a face shared by two solids of a
// compound counted in each).
std::vector<double> FaceAreas(const Shape& shape);

// The tight axis-aligned box of the solid in its own frame, or of the solid placed at
// `placement`, in the placement's parent frame.
Box BoundingBox(const Shape& shape);
Box BoundingBox(const Shape& shape, const Frame& placement);
// Whether a solid is a block along the axes (one solid of plane faces, its volume that of its
// tight box); `box` is its tight box whatever the answer (empty for no solid).
bool IsBlock(const Shape& solid, Box* box);

// The volume two placed solids share, measured in their common parent. Their boxes are
// compared first: when they do not meet the solids are not intersected. `where` is the box
// of the shared material. Solids that only touch (a pin standing in a hole of its own
// diameter, a plate lying on another) share a volume of 0 within the modeller's tolerance;
// callers compare `volume` with a tolerance of their own (kClashVolume below is ours).
struct Overlap {
  bool boxes_meet = false;
  double volume = 0;
  Box where;
  std::string failure;  // empty when measured; else why not (a frame that is not rigid...)
};
Overlap CommonVolume(const Placed& a, const Placed& b);

// The smallest volume we call a clash, in cubic millimetres: well above what touching faces
// leave after a Boolean, well below any real interference of mold parts.
constexpr double kClashVolume = 1e-3;

// Of each point (the solid's own frame), whether it lies in the solid's material, inside it or
// on its boundary (within the modeller's tolerance); all false for a null shape.
std::vector<bool> PointsInMaterial(const Shape& shape, const std::vector<Vec3>& points);

// The faces of a solid by their surfaces, in the solid's own frame: a plane by a point of it
// and its normal; a cylinder by a point of its axis, the axis's direction, its radius, how far
// round the axis the face goes (`turn`, radians: 2 pi all round) and where it runs along the
// axis from that point (`from` to `to`); a cone as a cylinder, `radius` its radius at the point
// and `half_angle` its lines' angle to the axis; any other surface by its kind alone. What a
// reader of the solid's geometry measures it by (a drawing's holes checked against it).
struct SurfaceFace {
  enum class Kind { Plane, Cylinder, Cone, Other };
  Kind kind = Kind::Other;
  Vec3 point{0, 0, 0}, axis{0, 0, 1};
  double radius = 0, half_angle = 0, turn = 0, from = 0, to = 0;
};
std::vector<SurfaceFace> SurfaceFacesOf(const Shape& shape);

// The least distance between two placed solids: 0 when they touch, overlap or one lies
// inside the other.
struct Distance {
  double distance = 0;
  std::string failure;
};
Distance DistanceBetween(const Placed& a, const Placed& b);

// Simple solids, in the frame of the caller: for tools of quilt cuts and for tests.
Shape MakeBox(const Box& box);
Shape MakeCylinder(const Vec3& base, const Vec3& axis, double diameter, double length);
// The shape moved to `placement` (its coordinates now those of the placement's parent).
Shape Moved(const Shape& shape, const Frame& placement);

}  // namespace solid

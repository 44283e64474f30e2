// Rigid placements for the solid modeller: a frame is an origin and three unit axes, given
// in the coordinates of its parent (the part's frame, an assembly's frame...). Frames
// compose: a part placed by `inner` inside an assembly placed by `outer` stands in the
// assembly's parent at Compose(outer, inner).
#pragma once

#include <array>

namespace solid {

using Vec3 = std::array<double, 3>;

enum class Axis { X, Y, Z };

// A side of a box: the face of the box that faces along +x, -x, ...
enum class Side { PlusX, MinusX, PlusY, MinusY, PlusZ, MinusZ };

struct Frame {
  Vec3 origin{0, 0, 0};
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};

  // A point or a direction given in this frame, in the parent's coordinates, and back.
  Vec3 PointToParent(const Vec3& local) const;
  Vec3 DirectionToParent(const Vec3& local) const;
  Vec3 PointFromParent(const Vec3& parent) const;
  Vec3 DirectionFromParent(const Vec3& parent) const;
  // The parent's frame seen from this one.
  Frame Inverse() const;
  // Finite, unit axes at right angles, right-handed (x cross y is z), within `tolerance`.
  bool IsRigid(double tolerance = 1e-9) const;
};

// The frame `inner` (given in `outer`'s coordinates) in the coordinates of `outer`'s parent.
Frame Compose(const Frame& outer, const Frame& inner);

// A frame moved by `offset`, axes as the parent's.
Frame Translation(const Vec3& offset);

// A frame at `origin` whose z axis is along `z` and whose x axis is `x` made square to z
// (the part of x along z removed); y completes it. When x is along z (or zero), another
// axis of the parent is taken for x. `z` must not be zero.
Frame FrameFromAxes(const Vec3& origin, const Vec3& z, const Vec3& x);

// A frame turned by `degrees` about the parent's `axis` through `origin`.
Frame Rotation(Axis axis, double degrees, const Vec3& origin = Vec3{0, 0, 0});

// Vector helpers used across the library.
Vec3 Add(const Vec3& a, const Vec3& b);
Vec3 Subtract(const Vec3& a, const Vec3& b);
Vec3 Scale(const Vec3& a, double factor);
double Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
double Length(const Vec3& a);
// The unit vector of `a`, or zero for a vector shorter than 1e-12 or not finite.
Vec3 Unit(const Vec3& a);

}  // namespace solid

// The little geometry the host can answer about its items and boxes: what kind of surface an
// item is, its diameter, the distance between two items, boxes seen from another frame, turns.
#pragma once

#include "host/model/assembly.h"
#include "host/model/model.h"

namespace host {

// What a surface item belongs to: a datum plane, a face of the solid, or a surface of a
// quilt (a datum quilt feature).
enum class SurfaceClass { DatumPlane, SolidFace, QuiltSurface };
SurfaceClass ClassifySurface(const Feature& owner);

// The surface's geometry as the host reports it: a surface whose file gives no kind is a
// plane (datum planes and the flat faces of the simple models).
SurfaceKind SurfaceKindOf(const GeomItem& item);

// The diameter of a round item: a cylindrical or conical surface, or an axis or curve that
// carries one. False for everything else (a plane, a point, an axis without a size).
bool DiameterOf(const GeomItem& item, double* diameter);

// The distance between two items seen in one frame: points (an edge end presented as a
// point, a coordinate system's origin), planes (plane surfaces) and axes, as
// ProGeomitemDistanceEval describes it. False for any other kind of item.
bool DistanceBetween(const GeomItem& a, const GeomItem& b, double* distance);

// A box seen from another frame: the box around its eight corners placed there.
Box BoxSeenFrom(const Box& box, const Transform& placement);
// The common part of two boxes (invalid when they do not overlap with some volume).
Box Overlap(const Box& a, const Box& b);
double Volume(const Box& box);

// A vector turned about an axis direction by an angle in degrees (counter-clockwise looking
// against the axis), and the placement that turns everything about the axis through a point.
Vec3 TurnVector(const Vec3& v, const Vec3& axis, double degrees);
Transform TurnAbout(const Vec3& point, const Vec3& axis, double degrees);

}  // namespace host

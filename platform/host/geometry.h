// The little geometry the host can answer about its items and solids: what kind of surface
// an item is, its diameter, and the boxes of solids seen from an assembly.
#pragma once

#include "host/assembly.h"
#include "host/model.h"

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

// A regeneration's geometry: every dimension that drives a face of the solid's box moves
// that face to its value, and every dimension that drives a datum moves that datum's
// coordinate (MODEL_FORMAT.md), in the order of the dimensions. The faces of a model without
// a box stay as they are.
void RegenerateGeometry(Model* model);

// The outline of a solid in its own frame: a part's box; for an assembly its own box
// together with those of its active components, placed.
Box SolidBox(const Model& model);

// The outline of the solid at the end of a component path, in the frame of the path's top.
// False when the path does not lead to a solid or the solid has no outline.
bool OccurrenceBox(const ModelPath& path, Box* box);

}  // namespace host

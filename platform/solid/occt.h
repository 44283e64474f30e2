// Inside the library only: the modeller's types behind the public handles, and the
// conversions every source file of the library shares. Never included by a public header.
#pragma once

#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solid/frame.h"
#include "solid/shape.h"

namespace solid {

struct Shape::Impl {
  TopoDS_Shape shape;
  double volume = -1;  // the shape's volume when known as it was made, else below 0
  // What the pictures' polygonal removal loads for the solid (picture_polygons.cpp,
  // ForPolygons), worked out at its first picture and kept while the solid lives: null while
  // not worked out, the solid itself where it needs no copy.
  mutable std::mutex polygons_mutex;
  mutable TopoDS_Shape for_polygons;
  // The centre of its volume, worked out at the first question (a bill of materials' masses ask
  // for every part's, and again for each table) and kept while the solid lives.
  mutable std::mutex centroid_mutex;
  mutable bool centroid_known = false;
  mutable Vec3 centroid{0, 0, 0};
};

namespace occt {

Shape Wrap(const TopoDS_Shape& shape);
// A handle of a solid whose volume is known already (measured as it was built).
Shape Wrap(const TopoDS_Shape& shape, double volume);
// The modeller's shape of a handle; a null shape for a null handle.
const TopoDS_Shape& Unwrap(const Shape& shape);

inline gp_Pnt Point(const Vec3& v) { return gp_Pnt(v[0], v[1], v[2]); }
inline gp_Vec Vector(const Vec3& v) { return gp_Vec(v[0], v[1], v[2]); }
inline Vec3 ToVec3(const gp_XYZ& p) { return {p.X(), p.Y(), p.Z()}; }
// A direction of a non-zero vector.
inline gp_Dir Direction(const Vec3& v) { return gp_Dir(v[0], v[1], v[2]); }

// The placement of a rigid frame (callers check Frame::IsRigid first).
gp_Trsf Transformation(const Frame& frame);
gp_Ax2 Axes(const Frame& frame);
// The shape placed by `frame` (located, not copied).
TopoDS_Shape Located(const TopoDS_Shape& shape, const Frame& frame);

// The box of a shape: tight (from its exact geometry) or quick (a little larger).
Box BoxOf(const TopoDS_Shape& shape, bool tight);
double VolumeOf(const TopoDS_Shape& shape);
int SolidsIn(const TopoDS_Shape& shape);

// A copy of a shape made of new vertices, edges, faces and the shapes they make, on the same
// geometry and the same meshes (as the modeller's BRepBuilderAPI_Copy without the geometry,
// with the meshes): what is written to the copy's faces and edges (a face's mesh, an edge's
// polygon on a mesh) leaves the shape as it was. It keeps the shape's structure as it stands
// (a sub-shape the shape shares is shared in the copy, each placed and turned as there), every
// representation of its edges and vertices and each face's meshes, and its work grows with the
// sub-shapes alone: the modeller's copy looks through every face of the shape for each edge
// that lies twice on one surface without being a seam of one face (the walls of a plate's
// holes built in pieces have hundreds).
class TopologyCopy {
 public:
  explicit TopologyCopy(const TopoDS_Shape& shape);
  const TopoDS_Shape& Shape() const { return copy_; }
  // The copy of a sub-shape of the shape as found in it (placed and turned as there).
  TopoDS_Shape Of(const TopoDS_Shape& sub) const;

 private:
  Handle(TopoDS_TShape) Copied(const Handle(TopoDS_TShape)& original);

  std::unordered_map<const TopoDS_TShape*, Handle(TopoDS_TShape)> copies_;
  TopoDS_Shape copy_;
};

// Routes the modeller's messages to the journal (solid/journal.h) and sizes the modeller's
// thread pool by the threads setting (solid/threads.h); every entry point of the library calls
// it first.
void RouteMessages();

// What a failure of the modeller or of a Boolean operation says, for a reason or a failure.
std::string FailureText(const Standard_Failure& failure);
std::string BooleanReport(const BRepAlgoAPI_BuilderAlgo& algorithm);

}  // namespace occt
}  // namespace solid

namespace solid {
namespace occt {

// Primitive solids from checked parameters (primitives.cpp).
// A solid of revolution about the line through `base` along `axis`: the closed profile is
// given as (radius, distance along the axis) points, closed from the last back to the first
// (both on the axis for a solid without a bore; a ring groove's profile keeps off it).
TopoDS_Shape Revolved(const Vec3& base, const Vec3& axis, const std::vector<std::pair<double, double>>& profile);
TopoDS_Shape CylinderSolid(const Vec3& base, const Vec3& axis, double radius, double length);
TopoDS_Shape BoxSolid(const Vec3& min, const Vec3& max);
// A circle of `radius` about the frame's origin in its xy plane, extruded along the frame's z
// by `height`, its top's radius that times `top_scale` (a cone's frustum when not 1).
TopoDS_Shape CircleSolid(const Frame& frame, double radius, double height, double top_scale);
// A rectangle `width` along the frame's x by `length` along y, centred on its origin, with
// corner radii (-x-y, +x-y, +x+y, -x+y), extruded along the frame's z by `height`; with a
// `top_scale` other than 1 its top is that rectangle scaled about the frame's z axis.
TopoDS_Shape RoundedRectangleSolid(const Frame& frame, double width, double length, const std::array<double, 4>& radii,
                                   double height, double top_scale = 1);
// A simple polygon of (x, y) points in the frame's xy plane (callers check that it is one),
// extruded along the frame's z by `height`, its top scaled as above.
TopoDS_Shape PolygonSolid(const Frame& frame, const std::vector<std::pair<double, double>>& points, double height,
                          double top_scale = 1);

}  // namespace occt
}  // namespace solid

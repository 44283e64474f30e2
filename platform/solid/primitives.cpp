// Primitive solids the features and the queries are made of.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS.hxx>

#include <cmath>

#include "solid/occt.h"

namespace solid {
namespace occt {

TopoDS_Shape Revolved(const Vec3& base, const Vec3& axis, const std::vector<std::pair<double, double>>& profile) {
  // Drop repeated points and points on a straight line between their neighbours, so that
  // equal steps make one face.
  std::vector<std::pair<double, double>> points;
  for (const auto& p : profile) {
    if (!points.empty() && std::fabs(points.back().first - p.first) < 1e-9 &&
        std::fabs(points.back().second - p.second) < 1e-9)
      continue;
    points.push_back(p);
  }
  for (size_t i = 1; i + 1 < points.size();) {
    const auto& a = points[i - 1];
    const auto& b = points[i];
    const auto& c = points[i + 1];
    const double cross = (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
    if (std::fabs(cross) < 1e-12) {
      points.erase(points.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  const gp_Ax2 frame(Point(base), Direction(axis));
  const gp_Vec radial(frame.XDirection());
  const gp_Vec along(frame.Direction());
  BRepBuilderAPI_MakePolygon polygon;
  for (const auto& p : points) polygon.Add(Point(base).Translated(radial * p.first + along * p.second));
  polygon.Close();
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face();
  return BRepPrimAPI_MakeRevol(face, gp_Ax1(Point(base), Direction(axis))).Shape();
}

TopoDS_Shape CylinderSolid(const Vec3& base, const Vec3& axis, double radius, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(Point(base), Direction(axis)), radius, length).Shape();
}

TopoDS_Shape BoxSolid(const Vec3& min, const Vec3& max) {
  return BRepPrimAPI_MakeBox(Point(min), Point(max)).Shape();
}

namespace {

// A closed profile in the frame's xy plane swept along its z by `height`: straight up, or to
// the profile scaled by `top_scale` about the z axis at the top, each side a ruled face (a
// plane between a polygon's two parallel edges).
TopoDS_Shape Swept(const TopoDS_Wire& profile, const Frame& frame, double height, double top_scale) {
  if (top_scale == 1) {
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(profile, Standard_True).Face();
    return BRepPrimAPI_MakePrism(face, Vector(frame.z) * height).Shape();
  }
  gp_Trsf up, scaled;
  up.SetTranslation(Vector(frame.z) * height);
  scaled.SetScale(Point(frame.PointToParent({0, 0, height})), top_scale);
  const TopoDS_Wire top = TopoDS::Wire(BRepBuilderAPI_Transform(profile, scaled * up, Standard_True).Shape());
  BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True);
  loft.AddWire(profile);
  loft.AddWire(top);
  loft.CheckCompatibility(Standard_False);
  loft.Build();
  return loft.Shape();
}

}  // namespace

TopoDS_Shape CircleSolid(const Frame& frame, double radius, double height, double top_scale) {
  if (top_scale == 1) return CylinderSolid(frame.origin, frame.z, radius, height);
  return BRepPrimAPI_MakeCone(Axes(frame), radius, radius * top_scale, height).Shape();
}

TopoDS_Shape RoundedRectangleSolid(const Frame& frame, double width, double length, const std::array<double, 4>& radii,
                                   double height, double top_scale) {
  const double hx = width / 2, hy = length / 2;
  // Corners counter-clockwise from -x-y, each with the unit steps that lead along its two sides.
  const double cx[4] = {-hx, hx, hx, -hx};
  const double cy[4] = {-hy, -hy, hy, hy};
  auto at = [&frame](double x, double y) { return Point(frame.PointToParent({x, y, 0})); };
  BRepBuilderAPI_MakeWire wire;
  // For corner k: the point where its arc starts (coming from corner k-1) and ends (going to k+1).
  auto arc_start = [&](int k, double* x, double* y) {
    const int prev = (k + 3) % 4;
    const double dx = cx[k] - cx[prev], dy = cy[k] - cy[prev];
    const double len = std::hypot(dx, dy);
    *x = cx[k] - dx / len * radii[k];
    *y = cy[k] - dy / len * radii[k];
  };
  auto arc_end = [&](int k, double* x, double* y) {
    const int next = (k + 1) % 4;
    const double dx = cx[next] - cx[k], dy = cy[next] - cy[k];
    const double len = std::hypot(dx, dy);
    *x = cx[k] + dx / len * radii[k];
    *y = cy[k] + dy / len * radii[k];
  };
  for (int k = 0; k < 4; ++k) {
    double sx, sy, ex, ey;
    arc_start(k, &sx, &sy);
    arc_end(k, &ex, &ey);
    if (radii[k] > 0) {
      // The arc's centre is the corner moved in by the radius along both sides; its middle
      // point lies on the corner's bisector.
      const double ox = sx + ex - cx[k], oy = sy + ey - cy[k];
      const double bx = cx[k] - ox, by = cy[k] - oy;
      const double bl = std::hypot(bx, by);
      const double px = ox + bx / bl * radii[k], py = oy + by / bl * radii[k];
      Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(at(sx, sy), at(px, py), at(ex, ey)).Value();
      wire.Add(BRepBuilderAPI_MakeEdge(arc).Edge());
    }
    const int next = (k + 1) % 4;
    double nx, ny;
    arc_start(next, &nx, &ny);
    if (std::hypot(nx - ex, ny - ey) > 1e-9) wire.Add(BRepBuilderAPI_MakeEdge(at(ex, ey), at(nx, ny)).Edge());
  }
  return Swept(wire.Wire(), frame, height, top_scale);
}

TopoDS_Shape PolygonSolid(const Frame& frame, const std::vector<std::pair<double, double>>& points, double height,
                          double top_scale) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const auto& p : points) polygon.Add(Point(frame.PointToParent({p.first, p.second, 0})));
  polygon.Close();
  return Swept(polygon.Wire(), frame, height, top_scale);
}

}  // namespace occt
}  // namespace solid

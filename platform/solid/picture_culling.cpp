// The faces the polygonal removal can leave out: of the faces that hide, those that nearer plane
// faces seen from the front cover wholly (a map of the view's cells, each covered where one such
// face's mesh covers it whole, at that face's farthest depth in it) hide nothing the nearer ones
// do not; and the segments that map covers nearer than they stand are hidden wholly, given as
// hidden without a test.
#include "solid/picture_parts.h"

#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <HLRAlgo_BiPoint.hxx>
#include <HLRAlgo_ListIteratorOfListOfBPoint.hxx>
#include <HLRAlgo_PolyAlgo.hxx>
#include <HLRAlgo_PolyData.hxx>
#include <HLRAlgo_PolyShellData.hxx>
#include <HLRAlgo_TriangleData.hxx>
#include <NCollection_Map.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

#include "solid/occt.h"

namespace solid {
namespace pictures {
namespace {

// The view's depth on a grid of cells over the view plane, nearer than which nothing in a cell
// can be hidden by the faces seen there: a cell counts as covered by a plane face seen from the
// front only where the face's mesh covers it whole (its centre inside a triangle and no side of
// the face's outline in it), at the face's farthest depth in it. A face whose triangles all lie
// behind covered cells can hide nothing that the faces covering them do not hide (a point behind
// it is behind them too, and the nearest face of each cell is never itself behind one).
class CoverMap {
 public:
  // A grid of `cells` across the longer side of the extent [u0, u1] x [v0, v1] of the view plane.
  CoverMap(double u0, double v0, double u1, double v1, int cells)
      : u0_(u0), v0_(v0), cell_(std::max({u1 - u0, v1 - v0, 1e-6}) / cells) {
    columns_ = std::max(1, static_cast<int>(std::ceil((u1 - u0) / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil((v1 - v0) / cell_)));
    depth_.assign(static_cast<size_t>(columns_) * rows_, -HUGE_VAL);
    outline_.assign(depth_.size(), 0);
  }

  // Covers the cells that the mesh of a placed plane face, seen from the front, covers whole.
  void Add(const TopoDS_Face& face, const ViewAxes& axes) {
    TopLoc_Location place;
    const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
    if (mesh.IsNull() || mesh->NbTriangles() == 0) return;
    TopLoc_Location surface_place;
    const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, surface_place));
    if (surface.IsNull()) return;
    const gp_Ax3 plane = surface->Position().Transformed(surface_place.Transformation());
    gp_XYZ normal = plane.XDirection().XYZ().Crossed(plane.YDirection().XYZ());
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    const Vec3 n = occt::ToVec3(normal), origin = occt::ToVec3(plane.Location().XYZ());
    const double nz = Dot(n, axes.toward_viewer);
    // Faces seen from behind or nearly edge-on cover nothing.
    if (nz < 0.1) return;
    // The plane's depth at (x, y) in cells: depth0 + slope_x * x + slope_y * y; the farthest of
    // a cell is at its corner down both slopes.
    const double slope_x = -Dot(n, axes.right) / nz * cell_, slope_y = -Dot(n, axes.up) / nz * cell_;
    const double depth0 = Dot(origin, axes.toward_viewer) - slope_x * (Dot(origin, axes.right) - u0_) / cell_ -
                          slope_y * (Dot(origin, axes.up) - v0_) / cell_;
    const double down = (std::fabs(slope_x) + std::fabs(slope_y)) / 2;
    const gp_Trsf to_place = place.Transformation();
    std::vector<std::pair<double, double>> at(mesh->NbNodes() + 1);
    for (int i = 1; i <= mesh->NbNodes(); ++i) {
      const Vec3 p = occt::ToVec3(mesh->Node(i).Transformed(to_place).XYZ());
      at[i] = {(Dot(p, axes.right) - u0_) / cell_, (Dot(p, axes.up) - v0_) / cell_};
    }
    // The outline: the sides of one triangle only.
    std::vector<std::pair<int, int>> sides;
    sides.reserve(3 * static_cast<size_t>(mesh->NbTriangles()));
    for (int t = 1; t <= mesh->NbTriangles(); ++t) {
      int n3[3];
      mesh->Triangle(t).Get(n3[0], n3[1], n3[2]);
      for (int k = 0; k < 3; ++k) sides.push_back(std::minmax(n3[k], n3[(k + 1) % 3]));
    }
    std::sort(sides.begin(), sides.end());
    ++faces_;
    for (size_t i = 0; i < sides.size();) {
      size_t j = i + 1;
      while (j < sides.size() && sides[j] == sides[i]) ++j;
      if (j - i == 1) MarkOutline(at[sides[i].first], at[sides[i].second]);
      i = j;
    }
    // Each triangle row by row of the cells whose middles it holds.
    for (int t = 1; t <= mesh->NbTriangles(); ++t) {
      int n3[3];
      mesh->Triangle(t).Get(n3[0], n3[1], n3[2]);
      const std::array<std::pair<double, double>, 3> corner{at[n3[0]], at[n3[1]], at[n3[2]]};
      const double y0 = std::min({corner[0].second, corner[1].second, corner[2].second});
      const double y1 = std::max({corner[0].second, corner[1].second, corner[2].second});
      const int r0 = std::max(0, Cell(std::ceil(y0 - 0.5)));
      const int r1 = std::min(rows_ - 1, Cell(std::floor(y1 - 0.5)));
      for (int r = r0; r <= r1; ++r) {
        const double y = r + 0.5;
        double x0 = HUGE_VAL, x1 = -HUGE_VAL;
        for (int k = 0; k < 3; ++k) {
          const auto& [ax, ay] = corner[k];
          const auto& [bx, by] = corner[(k + 1) % 3];
          if (std::min(ay, by) > y || std::max(ay, by) < y) continue;
          const double x = ay == by ? ax : ax + (bx - ax) * (y - ay) / (by - ay);
          const double xb = ay == by ? bx : x;
          x0 = std::min({x0, x, xb}), x1 = std::max({x1, x, xb});
        }
        if (x0 > x1) continue;
        const int c0 = std::max(0, Cell(std::ceil(x0 - 0.5)));
        const int c1 = std::min(columns_ - 1, Cell(std::floor(x1 - 0.5)));
        const size_t row = static_cast<size_t>(r) * columns_;
        for (int c = c0; c <= c1; ++c) {
          if (outline_[row + c] == faces_) continue;
          const double farthest = depth0 + slope_x * (c + 0.5) + slope_y * y - down;
          depth_[row + c] = std::max(depth_[row + c], farthest);
        }
      }
    }
  }

  // Whether every cell that the box [u0, u1] x [v0, v1] of the view plane meets is covered
  // nearer than `depth`.
  bool Covers(double u0, double v0, double u1, double v1, double depth) const {
    const int c0 = Cell(std::floor((u0 - u0_) / cell_)), c1 = Cell(std::floor((u1 - u0_) / cell_));
    const int r0 = Cell(std::floor((v0 - v0_) / cell_)), r1 = Cell(std::floor((v1 - v0_) / cell_));
    if (c0 < 0 || r0 < 0 || c1 >= columns_ || r1 >= rows_) return false;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (!(depth_[static_cast<size_t>(r) * columns_ + c] > depth)) return false;
    return true;
  }

 private:
  // Marks the cells a side of the current face's outline (in cells) passes through or touches,
  // column by column of the cells it spans.
  void MarkOutline(std::pair<double, double> a, std::pair<double, double> b) {
    constexpr double kSlack = 1e-3;  // of a cell: a side along a cell's edge marks both cells
    if (a.first > b.first) std::swap(a, b);
    const int c0 = std::max(0, Cell(std::floor(a.first - kSlack)));
    const int c1 = std::min(columns_ - 1, Cell(std::floor(b.first + kSlack)));
    const double run = b.first - a.first;
    for (int c = c0; c <= c1; ++c) {
      double ya = a.second, yb = b.second;
      if (run > 1e-12) {
        const double xa = std::clamp(static_cast<double>(c) - kSlack, a.first, b.first);
        const double xb = std::clamp(static_cast<double>(c + 1) + kSlack, a.first, b.first);
        ya = a.second + (b.second - a.second) * (xa - a.first) / run;
        yb = a.second + (b.second - a.second) * (xb - a.first) / run;
      }
      const int r0 = std::max(0, Cell(std::floor(std::min(ya, yb) - kSlack)));
      const int r1 = std::min(rows_ - 1, Cell(std::floor(std::max(ya, yb) + kSlack)));
      for (int r = r0; r <= r1; ++r) outline_[static_cast<size_t>(r) * columns_ + c] = faces_;
    }
  }

  // A cell's index, kept within a cell of the map so that it converts to a whole number safely.
  int Cell(double index) const {
    return static_cast<int>(std::clamp(index, -1.0, static_cast<double>(std::max(columns_, rows_))));
  }

  double u0_, v0_, cell_;
  int columns_ = 1, rows_ = 1;
  std::vector<double> depth_;  // -HUGE_VAL where no face covers the cell
  std::vector<int> outline_;   // the last face (counted from 1) whose outline passes through the cell
  int faces_ = 0;
};

// A group whose faces that could hide number fewer than this is hidden without culling: its
// removal takes less than the map would.
constexpr int kCulledFrom = 64;
// The cells of the cover map across the longer side of the group's extent.
constexpr int kCoverCells = 1024;

std::atomic<bool> hider_culling{true};
std::atomic<long> hiders_seen{0}, hiders_culled{0};
std::atomic<long> segments_seen{0}, segments_undrawn{0}, segments_covered{0};

}  // namespace

// Whether PolygonalGroup leaves a segment of the removal undrawn: an edge where faces meet
// smoothly, a seam, or a line inside a face, unless it is an outline.
bool Undrawn(bool smooth, bool sewn, bool outline, bool internal) { return !outline && (smooth || sewn || internal); }

namespace {

// Marks hidden, in the removal `algo`, the segments it need not hide: those left undrawn, and
// those whose every cell of the view, around the segment's box by `margin`, `cover` covers
// nearer than the segment's farthest point by `margin` (without `cover`, only the undrawn). A
// segment marked hidden is given as hidden whole without meeting any face, in its place among
// the others.
void HideCoveredSegments(const CoverMap* cover, double margin, HLRAlgo_PolyAlgo* algo) {
  NCollection_Array1<Handle(HLRAlgo_PolyShellData)>& shells = algo->ChangePolyShell();
  long seen = 0, undrawn = 0, covered = 0;
  for (int s = shells.Lower(); s <= shells.Upper(); ++s) {
    if (shells(s).IsNull()) continue;
    for (HLRAlgo_ListIteratorOfListOfBPoint it(shells(s)->Edges()); it.More(); it.Next()) {
      HLRAlgo_BiPoint& segment = it.ChangeValue();
      ++seen;
      if (segment.Hidden()) continue;
      if (Undrawn(segment.Rg1Line(), segment.RgNLine(), segment.OutLine(), segment.IntLine())) {
        segment.Hidden(Standard_True);
        ++undrawn;
        continue;
      }
      if (!cover) continue;
      const HLRAlgo_BiPoint::PointsT& at = segment.Points();
      const gp_XYZ &a = at.PntP1, &b = at.PntP2;
      if (cover->Covers(std::min(a.X(), b.X()) - margin, std::min(a.Y(), b.Y()) - margin,
                        std::max(a.X(), b.X()) + margin, std::max(a.Y(), b.Y()) + margin,
                        std::max(a.Z(), b.Z()) + margin)) {
        segment.Hidden(Standard_True);
        ++covered;
      }
    }
  }
  segments_seen += seen, segments_undrawn += undrawn, segments_covered += covered;
}

}  // namespace

// Leaves out of the faces that hide, in the removal `algo` loaded with the solids `members` and
// updated, those that the plane faces of the solids seen from the front cover nearer everywhere
// (CoverMap): the segments meet only the faces that can be seen. The segments those faces cover
// are hidden whole, and those left undrawn are not hidden at all (HideCoveredSegments).
void CullHiders(const std::vector<Drawn>& drawn, const std::vector<size_t>& members, const ViewAxes& axes,
                HLRAlgo_PolyAlgo* algo) {
  NCollection_Array1<Handle(HLRAlgo_PolyShellData)>& shells = algo->ChangePolyShell();
  long hiding = 0;
  double u0 = HUGE_VAL, v0 = HUGE_VAL, z0 = HUGE_VAL, u1 = -HUGE_VAL, v1 = -HUGE_VAL, z1 = -HUGE_VAL;
  for (int s = shells.Lower(); s <= shells.Upper(); ++s) {
    if (shells(s).IsNull()) continue;
    const NCollection_Array1<Handle(HLRAlgo_PolyData)>& faces = shells(s)->HidingPolyData();
    for (int f = faces.Lower(); f <= faces.Upper(); ++f) {
      ++hiding;
      const TColgp_Array1OfXYZ& nodes = faces(f)->Nodes();
      for (int k = nodes.Lower(); k <= nodes.Upper(); ++k) {
        const gp_XYZ& node = nodes(k);
        u0 = std::min(u0, node.X()), u1 = std::max(u1, node.X());
        v0 = std::min(v0, node.Y()), v1 = std::max(v1, node.Y());
        z0 = std::min(z0, node.Z()), z1 = std::max(z1, node.Z());
      }
    }
  }
  hiders_seen += hiding;
  if (!hider_culling) return;
  if (hiding < kCulledFrom) {
    HideCoveredSegments(nullptr, 0, algo);
    return;
  }
  // How much nearer a covered cell must be: more than the removal's own tolerance.
  const double size = std::max({u1 - u0, v1 - v0, z1 - z0});
  const double margin = 1e-2 + 1e-4 * size;
  CoverMap map(u0 - margin, v0 - margin, u1 + margin, v1 + margin, kCoverCells);
  NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> added;  // a solid placed twice at one place once
  for (size_t i : members)
    if (added.Add(drawn[i].shape))
      for (TopExp_Explorer f(drawn[i].shape, TopAbs_FACE); f.More(); f.Next()) map.Add(TopoDS::Face(f.Current()), axes);
  long culled = 0;
  for (int s = shells.Lower(); s <= shells.Upper(); ++s) {
    if (shells(s).IsNull()) continue;
    NCollection_Array1<Handle(HLRAlgo_PolyData)>& faces = shells(s)->HidingPolyData();
    std::vector<Handle(HLRAlgo_PolyData)> kept;
    for (int f = faces.Lower(); f <= faces.Upper(); ++f) {
      const Handle(HLRAlgo_PolyData)& face = faces(f);
      const TColgp_Array1OfXYZ& nodes = face->Nodes();
      const HLRAlgo_Array1OfTData& triangles = face->TData();
      bool covered = true;
      for (int k = triangles.Lower(); k <= triangles.Upper(); ++k) {
        const HLRAlgo_TriangleData& t = triangles(k);
        const gp_XYZ& a = nodes(t.Node1);
        const gp_XYZ& b = nodes(t.Node2);
        const gp_XYZ& c = nodes(t.Node3);
        if (!map.Covers(std::min({a.X(), b.X(), c.X()}) - margin, std::min({a.Y(), b.Y(), c.Y()}) - margin,
                        std::max({a.X(), b.X(), c.X()}) + margin, std::max({a.Y(), b.Y(), c.Y()}) + margin,
                        std::max({a.Z(), b.Z(), c.Z()}) + margin)) {
          covered = false;
          break;
        }
      }
      if (!covered) kept.push_back(face);
    }
    if (kept.size() == static_cast<size_t>(faces.Size())) continue;
    culled += faces.Size() - static_cast<long>(kept.size());
    NCollection_Array1<Handle(HLRAlgo_PolyData)> fewer;
    if (!kept.empty()) {
      fewer.Resize(1, static_cast<int>(kept.size()), Standard_False);
      for (size_t k = 0; k < kept.size(); ++k) fewer(static_cast<int>(k) + 1) = kept[k];
    }
    faces.Move(fewer);
  }
  hiders_culled += culled;
  HideCoveredSegments(&map, margin, algo);
}

}  // namespace pictures

void SetHiderCulling(bool on) { pictures::hider_culling = on; }

HiderCounts HiderCountsSoFar() {
  using namespace pictures;
  return {hiders_seen.load(), hiders_culled.load(), segments_seen.load(), segments_undrawn.load(),
          segments_covered.load()};
}

}  // namespace solid

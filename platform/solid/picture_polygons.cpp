// What the polygonal removal loads for a solid: the solid itself, or a copy whose large plane
// faces hide in tiles of their meshes and whose faces stand in shells of neighbours, so that a
// segment of an edge meets only the triangles near it; worked out once for each solid and kept
// with it.
#include "solid/picture_parts.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Surface.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "solid/groups_that_meet.h"
#include "solid/occt.h"

namespace solid {
namespace pictures {
namespace {

// Whether two of a face's wires meet at a vertex (holes side by side whose rims touch): the
// polygonal removal fails on the mesh of such a face.
bool WiresTouch(const TopoDS_Face& face) {
  std::set<const void*> seen;
  for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
    std::set<const void*> mine;
    for (TopExp_Explorer v(w.Current(), TopAbs_VERTEX); v.More(); v.Next()) mine.insert(v.Current().TShape().get());
    for (const void* vertex : mine)
      if (!seen.insert(vertex).second) return true;
  }
  return false;
}

// How many triangles the mesh of a plane face may hold before the polygonal removal takes it in
// tiles: each segment of an edge is tested against every triangle of a face whose box it crosses,
// and a plate's face drilled for hundreds of pins spans the whole plate, so that every pin's
// segments would meet every hole's triangles. A tile holds about kTileTriangles of them.
constexpr int kTiledFace = 1024;
constexpr int kTileTriangles = 128;

// The mesh of a plane face cut into tiles by the middles of its triangles on a grid of the face's
// parameters, each tile a face of its own on the face's plane, without edges: together they hide
// what the face hides, and a segment meets only the tiles whose boxes it crosses.
void AddTiles(const TopoDS_Face& face, std::vector<TopoDS_Face>* into) {
  const TopoDS_Face bare = TopoDS::Face(face.Located(TopLoc_Location()));
  TopLoc_Location mesh_place;
  const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(bare, mesh_place);
  TopLoc_Location surface_place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(bare, surface_place);
  const int triangles = mesh->NbTriangles();
  std::vector<gp_Pnt2d> middles(triangles);
  double u0 = HUGE_VAL, u1 = -HUGE_VAL, v0 = HUGE_VAL, v1 = -HUGE_VAL;
  for (int t = 1; t <= triangles; ++t) {
    int n[3];
    mesh->Triangle(t).Get(n[0], n[1], n[2]);
    gp_XY middle(0, 0);
    for (int corner : n) middle += mesh->UVNode(corner).XY() / 3;
    middles[t - 1] = gp_Pnt2d(middle);
    u0 = std::min(u0, middle.X()), u1 = std::max(u1, middle.X());
    v0 = std::min(v0, middle.Y()), v1 = std::max(v1, middle.Y());
  }
  const double du = std::max(u1 - u0, 1e-9), dv = std::max(v1 - v0, 1e-9);
  const double tiles = std::ceil(static_cast<double>(triangles) / kTileTriangles);
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(tiles * du / dv))), 1, triangles);
  const int rows = std::clamp(static_cast<int>(std::ceil(tiles / columns)), 1, triangles);
  std::vector<std::vector<int>> cells(static_cast<size_t>(columns) * rows);
  for (int t = 1; t <= triangles; ++t) {
    const int c = std::min(columns - 1, static_cast<int>((middles[t - 1].X() - u0) / du * columns));
    const int r = std::min(rows - 1, static_cast<int>((middles[t - 1].Y() - v0) / dv * rows));
    cells[static_cast<size_t>(r) * columns + c].push_back(t);
  }
  BRep_Builder builder;
  std::vector<int> local(mesh->NbNodes() + 1, 0);
  for (const std::vector<int>& cell : cells) {
    if (cell.empty()) continue;
    std::vector<int> nodes;
    for (int t : cell) {
      int n[3];
      mesh->Triangle(t).Get(n[0], n[1], n[2]);
      for (int corner : n)
        if (local[corner] == 0) {
          nodes.push_back(corner);
          local[corner] = static_cast<int>(nodes.size());
        }
    }
    // The removal makes room for the sides of a mesh by its triangles and nodes, enough for a
    // mesh whose triangles meet side to side; a tile's triangles may meet at a corner only and
    // have more sides than that: unused copies of a node make the room.
    std::set<std::pair<int, int>> sides;
    for (int t : cell) {
      int n[3];
      mesh->Triangle(t).Get(n[0], n[1], n[2]);
      for (int k = 0; k < 3; ++k) sides.insert(std::minmax(local[n[k]], local[n[(k + 1) % 3]]));
    }
    const int room = 2 * static_cast<int>(sides.size()) - 3 * static_cast<int>(cell.size()) - 2;
    const int node_count = std::max(static_cast<int>(nodes.size()), room);
    Handle(Poly_Triangulation) piece = new Poly_Triangulation(node_count, static_cast<int>(cell.size()), Standard_True);
    for (int i = 0; i < node_count; ++i) {
      const int node = nodes[std::min<size_t>(i, nodes.size() - 1)];
      piece->SetNode(i + 1, mesh->Node(node));
      piece->SetUVNode(i + 1, mesh->UVNode(node));
    }
    for (size_t i = 0; i < cell.size(); ++i) {
      int n[3];
      mesh->Triangle(cell[i]).Get(n[0], n[1], n[2]);
      piece->SetTriangle(static_cast<int>(i + 1), Poly_Triangle(local[n[0]], local[n[1]], local[n[2]]));
    }
    for (int node : nodes) local[node] = 0;
    TopoDS_Face tile;
    builder.MakeFace(tile, surface, surface_place, BRep_Tool::Tolerance(bare));
    builder.UpdateFace(tile, piece);
    into->push_back(TopoDS::Face(tile.Located(face.Location()).Oriented(face.Orientation())));
  }
}

// Whether a face has a mesh that tiles can be made of.
bool HasTriangles(const TopoDS_Face& face) {
  TopLoc_Location place;
  const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
  return !mesh.IsNull() && mesh->NbTriangles() > 0 && mesh->HasUVNodes();
}

// Whether a face's mesh is taken in tiles (AddTiles).
bool Tiled(const TopoDS_Face& face) {
  TopLoc_Location place;
  const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, place);
  return !mesh.IsNull() && mesh->NbTriangles() > kTiledFace && mesh->HasUVNodes() &&
         BRepAdaptor_Surface(face, Standard_False).GetType() == GeomAbs_Plane;
}

// A solid of more faces than kClusteredFaces is loaded for the polygonal removal in shells of
// about kClusterFaces faces that stand near one another: the removal tests each segment against
// every face of each shell whose box it meets, and a plate drilled for hundreds of pins has
// thousands of faces in one box.
constexpr int kClusteredFaces = 256;
constexpr int kClusterFaces = 64;

// The place of a point along a curve that fills space (three coordinates of 0 to 1023 each,
// their bits interleaved): points near along it stand near in space.
std::uint32_t SpaceOrder(const std::array<std::uint32_t, 3>& at) {
  std::uint32_t order = 0;
  for (int bit = 9; bit >= 0; --bit)
    for (const std::uint32_t coordinate : at) order = (order << 1) | ((coordinate >> bit) & 1);
  return order;
}

// The faces in shells of about kClusterFaces faces each, taken in their order in space. Faces
// that meet smoothly stay in one shell, so that the edges between them are still known as
// smooth (and left out); the edges between shells are drawn as the edges of one face each.
TopoDS_Compound InClusters(const TopoDS_Shape& solid, const std::vector<TopoDS_Face>& tiles) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(solid, TopAbs_FACE, faces);
  JoinedItems smooth(static_cast<size_t>(faces.Extent()));
  TopTools_IndexedDataMapOfShapeListOfShape faces_of_edge;
  TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, faces_of_edge);
  for (int e = 1; e <= faces_of_edge.Extent(); ++e) {
    const TopTools_ListOfShape& two = faces_of_edge(e);
    if (two.Extent() != 2) continue;
    const TopoDS_Edge& edge = TopoDS::Edge(faces_of_edge.FindKey(e));
    const TopoDS_Face& a = TopoDS::Face(two.First());
    const TopoDS_Face& b = TopoDS::Face(two.Last());
    if (!BRep_Tool::HasContinuity(edge, a, b) || BRep_Tool::Continuity(edge, a, b) == GeomAbs_C0) continue;
    smooth.Join(static_cast<size_t>(faces.FindIndex(a) - 1), static_cast<size_t>(faces.FindIndex(b) - 1));
  }
  // The pieces to place: each set of faces that meet smoothly, each tile.
  std::vector<std::vector<TopoDS_Face>> pieces;
  for (const std::vector<size_t>& group : smooth.Groups()) {
    pieces.emplace_back();
    for (const size_t i : group) pieces.back().push_back(TopoDS::Face(faces(static_cast<int>(i) + 1)));
  }
  for (const TopoDS_Face& tile : tiles) pieces.push_back({tile});
  std::vector<Bnd_Box> boxes(pieces.size());
  Bnd_Box all;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (const TopoDS_Face& face : pieces[i]) BRepBndLib::Add(face, boxes[i], Standard_True);
    all.Add(boxes[i]);
  }
  std::vector<std::pair<std::uint32_t, size_t>> order(pieces.size());
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  if (!all.IsVoid()) all.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::array<std::uint32_t, 3> at{0, 0, 0};
    if (!boxes[i].IsVoid()) {
      double min[3], max[3];
      boxes[i].Get(min[0], min[1], min[2], max[0], max[1], max[2]);
      for (int k = 0; k < 3; ++k) {
        const double middle = (min[k] + max[k]) / 2, span = std::max(hi[k] - lo[k], 1e-9);
        at[k] = static_cast<std::uint32_t>(std::clamp((middle - lo[k]) / span, 0.0, 1.0) * 1023);
      }
    }
    order[i] = {SpaceOrder(at), i};
  }
  std::sort(order.begin(), order.end());
  BRep_Builder builder;
  TopoDS_Compound loaded;
  builder.MakeCompound(loaded);
  TopoDS_Shell shell;
  int in_shell = 0;
  for (const auto& [place, i] : order) {
    if (in_shell == 0) builder.MakeShell(shell);
    for (const TopoDS_Face& face : pieces[i]) builder.Add(shell, face);
    in_shell += static_cast<int>(pieces[i].size());
    if (in_shell >= kClusterFaces) {
      builder.Add(loaded, shell);
      in_shell = 0;
    }
  }
  if (in_shell > 0) builder.Add(loaded, shell);
  return loaded;
}

// The shape the polygonal removal takes for a solid: the solid itself, or a copy without the
// meshes of some of its faces, which stand beside the copy in tiles (AddTiles): of the large
// plane ones, and of those whose wires touch (holes side by side whose rims touch), on whose
// own mesh the removal fails (left without a mesh, a face leaves its edges undrawn; one with no
// triangles to tile is still left so). A solid of many faces, or with tiles, is taken in
// clusters (InClusters).
TopoDS_Shape ForPolygons(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Face> touching, tiled;
  int face_count = 0;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next(), ++face_count) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    if (WiresTouch(face) && !HasTriangles(face))
      touching.push_back(face);
    else if (WiresTouch(face) || Tiled(face))
      tiled.push_back(face);
  }
  const bool clustered = face_count > kClusteredFaces || !tiled.empty();
  if (touching.empty() && tiled.empty()) return clustered ? InClusters(shape, {}) : shape;
  const occt::TopologyCopy copy(shape);
  BRep_Builder builder;
  for (const TopoDS_Face& face : touching)
    builder.UpdateFace(TopoDS::Face(copy.Of(face)), Handle(Poly_Triangulation)());
  if (!clustered) return copy.Shape();
  // A tiled face keeps the nodes of its mesh, which its edges' polygons name, and one of its
  // triangles (the removal takes no mesh without one): its edges are drawn as before, its tiles
  // do the hiding.
  for (const TopoDS_Face& face : tiled) {
    const TopoDS_Face copied = TopoDS::Face(copy.Of(face));
    TopLoc_Location place;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(copied, place);
    Handle(Poly_Triangulation) nodes = new Poly_Triangulation(mesh->NbNodes(), 1, Standard_True);
    for (int i = 1; i <= mesh->NbNodes(); ++i) {
      nodes->SetNode(i, mesh->Node(i));
      nodes->SetUVNode(i, mesh->UVNode(i));
    }
    nodes->SetTriangle(1, mesh->Triangle(1));
    std::vector<std::pair<TopoDS_Edge, Handle(Poly_PolygonOnTriangulation)>> polygons;
    for (TopExp_Explorer e(copied, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      polygons.emplace_back(edge, BRep_Tool::PolygonOnTriangulation(edge, mesh, place));
    }
    builder.UpdateFace(copied, nodes);
    for (const auto& [edge, polygon] : polygons)
      if (!polygon.IsNull()) builder.UpdateEdge(edge, polygon, nodes, place);
  }
  std::vector<TopoDS_Face> tiles;
  for (const TopoDS_Face& face : tiled) AddTiles(face, &tiles);
  return InClusters(copy.Shape(), tiles);
}

}  // namespace

// ForPolygons of a drawn solid, worked out once for each solid and kept with it (so that a
// solid drawn again, in another view or placed elsewhere, is neither searched nor copied again,
// and what is kept goes with the solid): placed as the drawn shape is.
TopoDS_Shape KeptForPolygons(const Drawn& d) {
  const Shape::Impl* solid = d.item->shape.impl().get();
  const TopoDS_Shape own = d.shape.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
  if (!solid || !own.IsSame(solid->shape.Located(TopLoc_Location()))) return ForPolygons(d.shape);
  TopoDS_Shape loaded;
  {
    std::lock_guard<std::mutex> lock(solid->polygons_mutex);
    loaded = solid->for_polygons;
  }
  if (loaded.IsNull()) {
    loaded = ForPolygons(own);
    std::lock_guard<std::mutex> lock(solid->polygons_mutex);
    solid->for_polygons = loaded;
  }
  if (loaded.IsSame(own)) return d.shape;
  return loaded.Oriented(d.shape.Orientation()).Located(d.shape.Location());
}

}  // namespace pictures
}  // namespace solid

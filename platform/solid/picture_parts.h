// Inside the modeller only (it carries Open CASCADE's types): what the files of a picture's work
// share. A view is worked out in steps, each in a file of its own: the solids are meshed once
// (picture_mesh.cpp), cut by the section (picture_section.cpp), loaded for the polygonal
// removal (picture_polygons.cpp), their hidden lines removed (picture_lines.cpp) with the faces
// nearer ones hide wholly left out first (picture_culling.cpp), and drawn as SVG
// (picture_svg.cpp); picture.cpp runs the steps.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <utility>
#include <vector>

#include "solid/picture.h"

class HLRAlgo_PolyAlgo;

namespace solid {

namespace pictures {

// A line of the view plane through points (model millimetres).
using Polyline = std::vector<std::pair<double, double>>;

struct ViewAxes {
  Vec3 toward_viewer, right, up;
};

// A solid as the view draws it.
struct Drawn {
  const PictureItem* item;
  TopoDS_Shape shape;               // placed, cut by the section
  std::vector<TopoDS_Face> hatched;  // the faces the section cut
  Box box;                          // the shape's quick box, worked out once for the view
};

// A box moved by `by`.
inline Box Moved(Box box, const Vec3& by) {
  if (box.empty) return box;
  for (int k = 0; k < 3; ++k) box.min[k] += by[k], box.max[k] += by[k];
  return box;
}

}  // namespace pictures

struct Projection::Impl {
  std::string failure;
  pictures::ViewAxes axes;
  struct Solid {
    std::string name;
    Colour colour;
    std::vector<TopoDS_Face> hatched;
    int hatch = 0;  // the hatch pattern of its cut faces (pictures::HatchPattern)
    std::vector<TopoDS_Shape> visible, hidden;   // the exact removal's edges
    std::vector<pictures::Polyline> visible_lines, hidden_lines;  // the polygonal removal's
  };
  std::vector<Solid> solids;
  Box extent;  // in the view plane
  int hatched_faces = 0;
};

namespace pictures {

// picture_mesh.cpp: meshes the faces of the shapes (no two sharing a face) that have no mesh
// yet, faces equal to one another once; MeshOnce, each solid of the items. Each returns how
// many faces took the mesh of an equal face.
size_t MeshShapes(const std::vector<TopoDS_Shape>& shapes);
size_t MeshOnce(const std::vector<PictureItem>& items);

// picture_section.cpp: cuts the drawn solids by the section, each keeping the faces the plane
// cut that the view sees; the solids left with nothing are taken out. `all` is the box of
// every solid. With `meshed`, a solid the plane cuts is a shape of its own that keeps the
// meshes of the faces the cut left whole and has its new faces meshed (the solids' own meshes
// are made first). Empty, or why a cut failed.
std::string CutBySection(std::vector<Drawn>* drawn, const Section& section, const ViewAxes& axes, const Box& all,
                         bool meshed);

// A hatch's lines: the angle SVG turns them by from upright (degrees) and the distance between
// them (paper millimetres).
struct HatchPattern {
  int angle;
  double spacing;
};
// The patterns a section hatches with, the first most used; HatchPatternOf(n) takes them in
// turn beyond the last.
const HatchPattern& HatchPatternOf(int n);
// Gives each solid of `p` with cut faces a hatch pattern that none of its neighbours has (the
// solids whose cut faces' outlines, seen in the view, come within a hair of its own), as many
// patterns as the neighbours need, the first ones first.
void ChooseHatches(Projection::Impl* p);

// In a section seen square on (the cut faces nearest the viewer, in the plane), leaves out of
// the polygonal removal's visible lines those that stand wholly inside another cut face's
// outline (farther than a hair from it): the cut face hides whatever stands behind it there. The
// removal itself leaves a line visible that runs along an inner edge of the mesh of a face in
// front of it (each of the two triangles there sees it on its side, none inside).
void HideBehindCutFaces(const Section& section, Projection::Impl* p);

// picture_polygons.cpp: the shape the polygonal removal loads for a drawn solid, kept with the
// solid and placed as the drawn shape is.
TopoDS_Shape KeptForPolygons(const Drawn& d);

// picture_culling.cpp: whether the polygonal removal leaves a segment undrawn (an edge where
// faces meet smoothly, a seam or a line inside a face, unless it is an outline); and, in the
// removal `algo` loaded with the solids `members` and updated, leaves out the faces that can
// hide nothing nearer faces do not, and gives the segments those faces hide wholly as hidden.
bool Undrawn(bool smooth, bool sewn, bool outline, bool internal);
void CullHiders(const std::vector<Drawn>& drawn, const std::vector<size_t>& members, const ViewAxes& axes,
                HLRAlgo_PolyAlgo* algo);

// picture_lines.cpp: the hidden-line removal of every drawn solid into `p`: the exact one
// (false with the failure in `p`), the polygonal one (throws the modeller's failure).
bool ExactLines(std::vector<Drawn>* drawn, bool hidden_edges, Projection::Impl* p);
void PolygonalLines(const std::vector<Drawn>& drawn, bool hidden_edges, Projection::Impl* p);

}  // namespace pictures

}  // namespace solid

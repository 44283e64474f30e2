#include "solid/soundness.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "solid/occt.h"

namespace solid {
namespace {

// The outward normal of a face at the middle of one of its edges (the material lies behind
// it); false where the face has no curve of the edge on it.
bool NormalAlong(const TopoDS_Edge& edge, const TopoDS_Face& face, gp_Vec* normal) {
  double first = 0, last = 0;
  const Handle(Geom2d_Curve) on_face = BRep_Tool::CurveOnSurface(edge, face, first, last);
  if (on_face.IsNull()) return false;
  const gp_Pnt2d uv = on_face->Value((first + last) / 2);
  BRepGProp_Face props(face);
  gp_Pnt point;
  props.Normal(uv.X(), uv.Y(), point, *normal);
  if (normal->Magnitude() < 1e-12) return false;
  normal->Normalize();
  return true;
}

}  // namespace

Soundness CheckSoundness(const Shape& shape) {
  occt::RouteMessages();
  Soundness sound;
  if (shape.IsNull()) return sound;
  const TopoDS_Shape& s = occt::Unwrap(shape);
  try {
    sound.valid = BRepCheck_Analyzer(s).IsValid();
    TopTools_IndexedDataMapOfShapeListOfShape faces_of;
    TopExp::MapShapesAndAncestors(s, TopAbs_EDGE, TopAbs_FACE, faces_of);
    for (int i = 1; i <= faces_of.Extent(); ++i) {
      const TopoDS_Edge& edge = TopoDS::Edge(faces_of.FindKey(i));
      if (BRep_Tool::Degenerated(edge)) continue;
      const TopTools_ListOfShape& faces = faces_of.FindFromIndex(i);
      // More than two faces on one edge: the material meets itself along it (a rim cut
      // tangent from inside); two faces back to back: it runs out to nothing at the edge.
      bool knife = faces.Extent() > 2;
      if (faces.Extent() == 2) {
        const TopoDS_Face& a = TopoDS::Face(faces.First());
        const TopoDS_Face& b = TopoDS::Face(faces.Last());
        gp_Vec na, nb;
        knife = !a.IsSame(b) && NormalAlong(edge, a, &na) && NormalAlong(edge, b, &nb) && na.Dot(nb) < -0.9999;
      }
      if (!knife) continue;
      if (sound.knife_edges++ == 0) {
        BRepAdaptor_Curve curve(edge);
        sound.where = occt::ToVec3(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2).XYZ());
      }
    }
  } catch (const Standard_Failure&) {
    sound.valid = false;
  }
  return sound;
}

}  // namespace solid

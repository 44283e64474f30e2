// A section: the material on the viewer's side of the plane taken away from each solid, and the
// faces the plane cut that the view sees kept to be hatched.
#include "solid/picture_parts.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "solid/occt.h"
#include "solid/threads.h"

namespace solid {
namespace pictures {
namespace {

// Cuts away the material on the viewer's side of the section plane; keeps the faces the plane
// cut, when the view sees them. `tolerance` is how near the plane a face counts as on it.
bool Sectioned(Drawn* d, const Section& section, const ViewAxes& axes, double tolerance) {
  const int k = static_cast<int>(section.axis);
  const bool remove_positive = axes.toward_viewer[k] >= 0;
  const Box own = occt::BoxOf(d->shape, false);
  if (own.empty) return true;
  // A solid wholly on one side of the plane is kept or taken away whole, without a Boolean.
  if (remove_positive ? own.max[k] < section.offset - tolerance : own.min[k] > section.offset + tolerance) return true;
  if (remove_positive ? own.min[k] > section.offset + tolerance : own.max[k] < section.offset - tolerance) {
    TopoDS_Compound nothing;
    BRep_Builder().MakeCompound(nothing);
    d->shape = nothing;
    return true;
  }
  const double reach = 10 + Length(own.Size());
  Vec3 lo{own.min[0] - reach, own.min[1] - reach, own.min[2] - reach};
  Vec3 hi{own.max[0] + reach, own.max[1] + reach, own.max[2] + reach};
  if (remove_positive)
    lo[k] = section.offset;
  else
    hi[k] = section.offset;
  BRepAlgoAPI_Cut cut;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(d->shape);
  tools.Append(occt::BoxSolid(lo, hi));
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  // Other views may cut the same solid at the same time: the Boolean copies what it would
  // change of its argument rather than change the solid they share.
  cut.SetNonDestructive(Standard_True);
  cut.Build();
  if (cut.HasErrors()) return false;
  const TopoDS_Shape kept = cut.Shape();
  const double before = occt::VolumeOf(d->shape);
  d->shape = kept;
  if (occt::SolidsIn(kept) == 0) return true;
  if (occt::VolumeOf(kept) >= before * (1 - 1e-9)) return true;  // not cut: nothing to hatch
  // A view that looks across the plane sees its cut faces edge-on: nothing to hatch.
  if (std::fabs(axes.toward_viewer[k]) < 1e-9) return true;
  for (TopExp_Explorer f(kept, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    BRepAdaptor_Surface surface(face);
    if (surface.GetType() != GeomAbs_Plane) continue;
    const gp_Pln plane = surface.Plane();
    gp_Dir normal = plane.Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    if (std::fabs(normal.Coord(k + 1)) < 1 - 1e-9) continue;
    if ((normal.Coord(k + 1) > 0) != remove_positive) continue;
    if (std::fabs(plane.Location().Coord(k + 1) - section.offset) > tolerance) continue;
    d->hatched.push_back(face);
  }
  return true;
}

}  // namespace

// The section cuts each solid on its own: in parallel, each result kept in its place. Solids
// placed alike but for a move along the plane (one shape, turned alike, at one height across the
// plane: the plates of a stack beside another, a row of screws) have one cut, moved to each of
// them.
std::string CutBySection(std::vector<Drawn>* drawn_solids, const Section& section, const ViewAxes& axes, const Box& all) {
  std::vector<Drawn>& drawn = *drawn_solids;
  const int k = static_cast<int>(section.axis);
  const double tolerance = 1e-6 * std::max(1.0, Length(all.Size()));
  std::vector<Drawn> cuts;
  std::vector<size_t> cut_of(drawn.size());
  std::vector<Vec3> moves(drawn.size());
  std::map<std::pair<const void*, std::vector<double>>, size_t> cut_by_placing;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const TopoDS_Shape& own = occt::Unwrap(drawn[i].item->shape);
    Frame across = drawn[i].item->frame;
    moves[i] = across.origin;
    moves[i][k] = 0;
    across.origin = {0, 0, 0};
    across.origin[k] = drawn[i].item->frame.origin[k];
    const gp_Trsf own_place = own.Location().Transformation();
    std::vector<double> placing{static_cast<double>(own.Orientation()), across.origin[k]};
    for (const Vec3* axis : {&across.x, &across.y, &across.z}) placing.insert(placing.end(), axis->begin(), axis->end());
    for (int row = 1; row <= 3; ++row)
      for (int column = 1; column <= 4; ++column) placing.push_back(own_place.Value(row, column));
    const auto [known, added] = cut_by_placing.try_emplace({own.TShape().get(), std::move(placing)}, cuts.size());
    if (added) cuts.push_back({drawn[i].item, occt::Located(own, across), {}});
    cut_of[i] = known->second;
  }
  std::vector<std::string> failures(cuts.size());
  ForEachInParallel(cuts.size(), [&](size_t i) {
    try {
      if (!Sectioned(&cuts[i], section, axes, tolerance)) failures[i] = "the section through " + cuts[i].item->name + " fails";
    } catch (const Standard_Failure& e) {
      failures[i] = "the section through " + cuts[i].item->name + " fails: " + occt::FailureText(e);
    }
  });
  for (const std::string& why : failures)
    if (!why.empty()) return why;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& cut = cuts[cut_of[i]];
    const TopLoc_Location move(occt::Transformation(Translation(moves[i])));
    drawn[i].shape = cut.shape.Moved(move);
    drawn[i].hatched.clear();
    for (const TopoDS_Face& face : cut.hatched) drawn[i].hatched.push_back(TopoDS::Face(face.Moved(move)));
  }
  drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return occt::SolidsIn(d.shape) == 0; }),
              drawn.end());
  return "";
}

}  // namespace pictures
}  // namespace solid

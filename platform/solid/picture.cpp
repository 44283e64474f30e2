// Hidden-line pictures of placed solids: a view worked out once (picture_parts.h names the steps
// and their files) and drawn at any scale; the views of a drawing side by side.
#include "solid/picture.h"

#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solid/occt.h"
#include "solid/picture_parts.h"
#include "solid/threads.h"

namespace solid {
namespace {

using pictures::Drawn;
using pictures::ViewAxes;

ViewAxes AxesOf(View view) {
  Vec3 n, up{0, 0, 1};
  switch (view) {
    case View::Front: n = {0, -1, 0}; break;
    case View::Top: n = {0, 0, 1}; up = {0, 1, 0}; break;
    case View::Right: n = {1, 0, 0}; break;
    case View::Iso: n = Unit({1, -1, 1}); break;
  }
  const Vec3 right = Unit(Cross(up, n));
  return {n, right, Cross(n, right)};
}

}  // namespace

std::optional<View> ViewByName(std::string_view name) {
  if (name == "front") return View::Front;
  if (name == "top") return View::Top;
  if (name == "right") return View::Right;
  if (name == "iso") return View::Iso;
  return std::nullopt;
}

const char* ViewName(View view) {
  switch (view) {
    case View::Front: return "front";
    case View::Top: return "top";
    case View::Right: return "right";
    case View::Iso: return "iso";
  }
  return "?";
}

std::optional<Axis> AxisByName(std::string_view name) {
  if (name == "x") return Axis::X;
  if (name == "y") return Axis::Y;
  if (name == "z") return Axis::Z;
  return std::nullopt;
}

namespace {

const Projection::Impl& NoProjection() {
  static const Projection::Impl none{"nothing was projected", {}, {}, {}, 0};
  return none;
}

}  // namespace

const std::string& Projection::failure() const { return (impl_ ? *impl_ : NoProjection()).failure; }
double Projection::width() const { return impl_ && !impl_->extent.empty ? impl_->extent.Size()[0] : 0; }
double Projection::height() const { return impl_ && !impl_->extent.empty ? impl_->extent.Size()[1] : 0; }
int Projection::solids_drawn() const { return impl_ ? static_cast<int>(impl_->solids.size()) : 0; }
int Projection::hatched_faces() const { return impl_ ? impl_->hatched_faces : 0; }

namespace {

// Project, with the solids of a polygonal view meshed already when `meshed`.
Projection Projected(const std::vector<PictureItem>& items, View view, const std::optional<Section>& section,
                     bool hidden_edges, bool exact, bool meshed) {
  auto impl = std::make_shared<Projection::Impl>();
  Projection::Impl& p = *impl;
  p.axes = AxesOf(view);
  if (section && !(std::fabs(section->offset) <= 1e6)) {
    p.failure = "the section's offset is not a number of the model's size";
    return Projection(impl);
  }
  std::vector<Drawn> drawn;
  Box all;
  for (const PictureItem& item : items) {
    if (item.shape.IsNull()) {
      p.failure = "the solid of " + item.name + " is missing";
      return Projection(impl);
    }
    if (!item.frame.IsRigid(1e-6)) {
      p.failure = "the placement of " + item.name + " is not rigid";
      return Projection(impl);
    }
    Drawn d{&item, occt::Located(occt::Unwrap(item.shape), item.frame), {}, {}};
    d.box = occt::BoxOf(d.shape, false);
    if (d.box.empty) continue;
    all = Union(all, d.box);
    drawn.push_back(std::move(d));
  }
  try {
    // The polygonal removal draws the meshes the solids keep: each solid not meshed yet is
    // meshed once. A section's cut solids keep the meshes of the faces the plane left whole,
    // and only the faces it made are meshed (the halves of the holes it cut through, a face
    // of each kind once). A section leaves out what it hides: the cut faces, nearest the
    // viewer, hide most of what lies behind them, which the polygonal removal then leaves
    // untested.
    if (section) hidden_edges = false;
    if (!exact && !meshed) pictures::MeshOnce(items);
    if (section) {
      const std::string why = pictures::CutBySection(&drawn, *section, p.axes, all, !exact);
      if (!why.empty()) {
        p.failure = why;
        return Projection(impl);
      }
    }

    // The polygonal removal fails on some meshes (two round faces that only touch, as
    // counterbores side by side at their diameter): the exact removal draws those.
    bool polygonal = !exact;
    if (polygonal) {
      try {
        pictures::PolygonalLines(drawn, hidden_edges, &p);
      } catch (const Standard_Failure&) {
        polygonal = false;
        p.solids.clear();
        p.extent = Box();
        p.hatched_faces = 0;
      }
    }
    if (!polygonal && !pictures::ExactLines(&drawn, hidden_edges, &p)) return Projection(impl);
    if (polygonal && section) pictures::HideBehindCutFaces(*section, &p);
    if (section) pictures::ChooseHatches(&p);
  } catch (const Standard_Failure& e) {
    p.solids.clear();
    p.failure = "the picture cannot be drawn: " + occt::FailureText(e);
  }
  return Projection(impl);
}

}  // namespace

Projection Project(const std::vector<PictureItem>& items, View view, const std::optional<Section>& section,
                   bool hidden_edges, bool exact) {
  occt::RouteMessages();
  return Projected(items, view, section, hidden_edges, exact, false);
}

std::vector<Projection> ProjectViews(const std::vector<ViewAsked>& views) {
  occt::RouteMessages();
  static const std::vector<PictureItem> none;
  // Meshing writes into the solids: it is done for every view before the views run side by side.
  std::vector<PictureItem> to_mesh;
  for (const ViewAsked& v : views)
    if (v.items && !v.exact_lines) to_mesh.insert(to_mesh.end(), v.items->begin(), v.items->end());
  std::vector<Projection> projections(views.size());
  std::vector<std::string> failures(views.size());
  try {
    pictures::MeshOnce(to_mesh);
  } catch (const Standard_Failure& e) {
    for (std::string& failure : failures) failure = "the picture cannot be drawn: " + occt::FailureText(e);
  }
  ForEachInParallel(views.size(), [&](size_t i) {
    if (!failures[i].empty()) return;
    const ViewAsked& v = views[i];
    try {
      projections[i] = Projected(v.items ? *v.items : none, v.view, v.section, v.hidden_edges, v.exact_lines, true);
    } catch (const std::exception& e) {
      failures[i] = std::string("the picture cannot be drawn: ") + e.what();
    }
  });
  for (size_t i = 0; i < views.size(); ++i)
    if (!failures[i].empty()) {
      auto failed = std::make_shared<Projection::Impl>();
      failed->failure = failures[i];
      projections[i] = Projection(failed);
    }
  return projections;
}

}  // namespace solid

#include "toolkit/geometry.h"

#include <cmath>
#include <vector>

#include "host/model/geometry.h"
#include "host/model/assembly.h"
#include "host/session/session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/solids/mass.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

using toolkit::ModelOf;

namespace {

// The item a model item names, checked against its type.
const host::GeomItem* GeomOf(const ProModelitem* item, const host::Feature** owner = nullptr) {
  if (!item) return nullptr;
  host::Model* model = ModelOf(item->owner);
  if (!model) return nullptr;
  host::ItemType type;
  ProType wanted = item->type == PRO_EDGE_START || item->type == PRO_EDGE_END ? PRO_EDGE
                   : item->type == PRO_CRV_START || item->type == PRO_CRV_END  ? PRO_CURVE
                                                                               : item->type;
  if (!toolkit::FromItemType(wanted, &type)) return nullptr;
  const host::GeomItem* geom = model->FindItem(item->id, owner);
  return geom && geom->type == type ? geom : nullptr;
}

// The item of that id and type in the model, as a model item.
ProError InitItem(ProMdl owner, int id, ProType type, ProModelitem* out) {
  host::Model* model = ModelOf(owner);
  host::ItemType kind;
  if (!model || !out || !toolkit::FromItemType(type, &kind)) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = model->FindItem(id);
  if (!geom || geom->type != kind) return PRO_TK_E_NOT_FOUND;
  *out = {type, id, owner};
  return PRO_TK_NO_ERROR;
}

}  // namespace

ProError ProSurfaceInit(ProMdl owner, int surface_id, ProSurface* surface) {
  return InitItem(owner, surface_id, PRO_SURFACE, surface);
}

ProError ProSurfaceTypeGet(ProSurface surface, ProSrftype* type) {
  if (!type || surface.type != PRO_SURFACE) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = GeomOf(&surface);
  if (!geom) return PRO_TK_BAD_INPUTS;
  switch (host::SurfaceKindOf(*geom)) {
    case host::SurfaceKind::Cylinder: *type = PRO_SRF_CYL; break;
    case host::SurfaceKind::Cone: *type = PRO_SRF_CONE; break;
    case host::SurfaceKind::Other: *type = PRO_SRF_OTHER; break;
    default: *type = PRO_SRF_PLANE; break;
  }
  return PRO_TK_NO_ERROR;
}

ProError ProGeomitemDiameterEval(ProSelection selection, double* diameter) {
  if (!diameter) return PRO_TK_BAD_INPUTS;
  ProModelitem item;
  if (ProSelectionModelitemGet(selection, &item) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = GeomOf(&item);
  if (!geom) return PRO_TK_BAD_INPUTS;
  // A vertex has no diameter, whatever its edge or curve has.
  if (item.type == PRO_EDGE_START || item.type == PRO_EDGE_END || item.type == PRO_CRV_START ||
      item.type == PRO_CRV_END)
    return PRO_TK_BAD_CONTEXT;
  double value = 0.0;
  if (!host::DiameterOf(*geom, &value)) return PRO_TK_BAD_CONTEXT;
  *diameter = value;
  return PRO_TK_NO_ERROR;
}

ProError ProGeomitemDistanceEval(ProSelection first, ProSelection second, double* distance) {
  if (!distance) return PRO_TK_BAD_INPUTS;
  host::GeomItem seen[2];
  const host::Model* frames[2] = {nullptr, nullptr};
  ProSelection selections[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    host::ItemLocation where;
    if (!toolkit::LocationOf(selections[i], &where)) return PRO_TK_BAD_INPUTS;
    frames[i] = where.has_path ? where.path.top : where.owner;
    if (host::LocateItem(where, frames[i], nullptr, &seen[i]) != host::kOk) return PRO_TK_BAD_INPUTS;
  }
  if (frames[0] != frames[1]) return PRO_TK_BAD_CONTEXT;
  double value = 0.0;
  if (!host::DistanceBetween(seen[0], seen[1], &value)) return PRO_TK_BAD_CONTEXT;
  *distance = value;
  return PRO_TK_NO_ERROR;
}

ProError ProGeomitemFeatureGet(ProGeomitem* item, ProFeature* feature) {
  if (!item || !feature) return PRO_TK_BAD_INPUTS;
  const host::Feature* owner = nullptr;
  if (!GeomOf(item, &owner) || !owner) return PRO_TK_BAD_INPUTS;
  *feature = {PRO_FEATURE, owner->id, item->owner};
  return PRO_TK_NO_ERROR;
}

ProError ProCurveInit(ProSolid owner, int curve_id, ProCurve* curve) {
  return InitItem(owner, curve_id, PRO_CURVE, curve);
}

ProError ProCurveTypeGet(ProCurve curve, ProEnttype* type) {
  if (!type || curve.type != PRO_CURVE) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = GeomOf(&curve);
  if (!geom) return PRO_TK_BAD_INPUTS;
  switch (geom->curve) {
    case host::CurveKind::Arc: *type = PRO_ENT_ARC; break;
    case host::CurveKind::Spline: *type = PRO_ENT_SPLINE; break;
    default: *type = PRO_ENT_LINE; break;
  }
  return PRO_TK_NO_ERROR;
}

ProError ProPointInit(ProSolid owner, int point_id, ProPoint* point) {
  return InitItem(owner, point_id, PRO_POINT, point);
}

ProError ProPointCoordGet(ProPoint point, ProVector coordinates) {
  if (!coordinates || point.type != PRO_POINT) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = GeomOf(&point);
  if (!geom) return PRO_TK_BAD_INPUTS;
  for (int i = 0; i < 3; ++i) coordinates[i] = geom->origin[static_cast<size_t>(i)];
  return PRO_TK_NO_ERROR;
}

namespace {

host::Model* SolidOf(ProSolid solid) {
  host::Model* model = ModelOf(solid);
  return model && (model->type() == host::ModelType::Part || model->type() == host::ModelType::Assembly) ? model
                                                                                                      : nullptr;
}

host::Vec3 Cross(const host::Vec3& a, const host::Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

namespace {

// The model the current window's picks are made in: the window's model, or the assembly a
// manufacturing model is made on.
host::Model* PickTop(host::Window* window) {
  host::Model* top = window ? window->model : nullptr;
  if (top && top->type() == host::ModelType::Manufacturing)
    top = top->drawing_models().empty() ? nullptr : top->drawing_models().front().model;
  return top;
}

void Occurrences(host::Model* assembly, const host::Model* model, std::vector<int>* path,
                 std::vector<std::vector<int>>* found) {
  if (!assembly || assembly->type() != host::ModelType::Assembly || path->size() >= PRO_MAX_ASSEM_LEVEL) return;
  for (const auto& f : assembly->features()) {
    if (!f->component || !f->component->model || f->status != host::FeatureStatus::Active) continue;
    path->push_back(f->id);
    if (f->component->model == model) found->push_back(*path);
    Occurrences(f->component->model, model, path, found);
    path->pop_back();
  }
}

// Where `model` stands in the window's pick model `top`: there at its origin when it is
// `top`; else where the designer last picked it (or an item of it) in the window; else where
// it stands when it stands in one place only. False when it stands nowhere, or in several
// places none of which was picked.
bool PlaceInWindow(host::Window* window, host::Model* top, const host::Model* model, host::Transform* at) {
  if (model == top) {
    *at = host::Transform();
    return true;
  }
  host::Model* end = nullptr;
  const auto picked = window->picked_places.find(model);
  if (picked != window->picked_places.end() && picked->second.top == top &&
      host::FollowPath({top, picked->second.ids}, &end, at) && end == model)
    return true;
  std::vector<int> path;
  std::vector<std::vector<int>> found;
  Occurrences(top, model, &path, &found);
  return found.size() == 1 && host::FollowPath({top, found.front()}, &end, at) && end == model;
}

// Whether two matrices agree to the last digits of their values.
bool SameMatrix(const ProMatrix a, const ProMatrix b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(a[r][c] - b[r][c]) > 1e-9 * (1 + std::fabs(b[r][c]))) return false;
  return true;
}

// A caller that measures a part in a coordinate system the designer picked makes the
// transform from the data the host reported for it, in the frame of the model that owns it.
// When `transform` is that (the inverse of the coordinate system picked last in the current
// window) and the coordinate system belongs to another model than the solid, the solid is
// measured where it stands relative to it in the window, as the designer sees both: *full is
// the solid's frame in the coordinate system's. False otherwise (the transform is taken as
// given).
bool InPickedCsys(host::Model* solid, const ProMatrix transform, host::Transform* full) {
  host::Session& session = host::TheSession();
  host::Window* window = session.CurrentWindow();
  if (!window || !window->picked_csys_owner || window->picked_csys_owner == solid) return false;
  if (!session.Holds(window->picked_csys_owner)) return false;
  host::Model* owner = const_cast<host::Model*>(window->picked_csys_owner);
  const host::GeomItem* csys = owner->FindItem(window->picked_csys);
  if (!csys || csys->type != host::ItemType::Csys) return false;
  // The inverse of the coordinate system's axes and origin, as the caller worked it out.
  const host::Vec3 axes[3] = {csys->x_axis, csys->y_axis, Cross(csys->x_axis, csys->y_axis)};
  ProMatrix inverse;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) inverse[i][j] = axes[j][static_cast<size_t>(i)];
    inverse[i][3] = 0;
  }
  for (int j = 0; j < 3; ++j)
    inverse[3][j] = -(axes[j][0] * csys->origin[0] + axes[j][1] * csys->origin[1] + axes[j][2] * csys->origin[2]);
  inverse[3][3] = 1;
  if (!SameMatrix(transform, inverse)) return false;
  host::Model* top = PickTop(window);
  host::Transform solid_at, owner_at;
  if (!top || !PlaceInWindow(window, top, solid, &solid_at) || !PlaceInWindow(window, top, owner, &owner_at))
    return false;
  *full = solid_at.Then(host::Inverse(owner_at)).Then(toolkit::TransformOfMatrix(transform));
  return true;
}

}  // namespace

ProError ProSolidOutlineCompute(ProSolid solid, ProMatrix transform, ProSolidOutlExclTypes excludes[],
                                int num_excludes, ProPoint3d outline[2]) {
  host::Model* model = SolidOf(solid);
  if (!model || !transform || !outline || num_excludes < 0 || (num_excludes > 0 && !excludes))
    return PRO_TK_BAD_INPUTS;
  for (int i = 0; i < num_excludes; ++i)
    if (excludes[i] < PRO_OUTL_EXC_DATUM_PLANE || excludes[i] > PRO_OUTL_EXC_NOT_DISPLAYED) return PRO_TK_BAD_INPUTS;
  if (!toolkit::FiniteMatrix(transform)) return PRO_TK_BAD_INPUTS;
  host::Transform full = toolkit::TransformOfMatrix(transform);
  const bool foreign = InPickedCsys(model, transform, &full);
  double low[3], high[3];
  // A part measured in another model's coordinate system is its solid turned into that
  // frame: the tight box of its geometry there, not the corners of its outline turned.
  const solid::Frame frame = host::FrameOf(full);
  const host::PartSolid* built =
      foreign && model->type() == host::ModelType::Part ? &host::SolidOfPart(model) : nullptr;
  if (built && !built->shape.IsNull() && frame.IsRigid(1e-6)) {
    const solid::Box box = solid::BoundingBox(built->shape, frame);
    if (box.empty) return PRO_TK_GENERAL_ERROR;
    for (size_t j = 0; j < 3; ++j) {
      low[j] = box.min[j];
      high[j] = box.max[j];
    }
  } else {
    // Else the corners of its outline.
    const host::Box box = host::SolidBox(*model);
    if (!box.valid) return PRO_TK_GENERAL_ERROR;
    for (int corner = 0; corner < 8; ++corner) {
      const host::Vec3 p{(corner & 1) ? box.max[0] : box.min[0], (corner & 2) ? box.max[1] : box.min[1],
                         (corner & 4) ? box.max[2] : box.min[2]};
      const host::Vec3 v = full.Apply(p);
      for (size_t j = 0; j < 3; ++j) {
        if (corner == 0 || v[j] < low[j]) low[j] = v[j];
        if (corner == 0 || v[j] > high[j]) high[j] = v[j];
      }
    }
  }
  for (int j = 0; j < 3; ++j) {
    if (!std::isfinite(low[j]) || !std::isfinite(high[j])) return PRO_TK_GENERAL_ERROR;
    outline[0][j] = low[j];
    outline[1][j] = high[j];
  }
  return PRO_TK_NO_ERROR;
}

ProError ProSolidMassPropertyGet(ProSolid solid, const wchar_t* csys_name, ProMassProperty* properties) {
  host::Model* model = SolidOf(solid);
  if (!model || !properties) return PRO_TK_BAD_INPUTS;
  // The frame the centre of gravity is given in.
  host::Vec3 origin{0, 0, 0}, axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (csys_name && *csys_name) {
    const host::GeomItem* csys = model->FindItemByName(toolkit::Narrow(csys_name), host::ItemType::Csys);
    if (!csys) return PRO_TK_E_NOT_FOUND;
    origin = csys->origin;
    axes[0] = csys->x_axis;
    axes[1] = csys->y_axis;
    axes[2] = Cross(csys->x_axis, csys->y_axis);
  }
  host::MassProperties mass;
  if (!host::MassOf(model, &mass)) return PRO_TK_GENERAL_ERROR;
  ProMassProperty out{};
  out.density = mass.density;
  out.volume = mass.volume;
  out.surface_area = mass.surface_area;
  out.mass = mass.mass;
  const host::Vec3& centre = mass.centre;
  for (size_t j = 0; j < 3; ++j)
    out.center_of_gravity[j] = (centre[0] - origin[0]) * axes[j][0] + (centre[1] - origin[1]) * axes[j][1] +
                               (centre[2] - origin[2]) * axes[j][2];
  *properties = out;
  return PRO_TK_NO_ERROR;
}

ProError ProGeomitemdataGet(ProGeomitem* item, ProGeomitemdata** data) {
  if (!item || !data) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = GeomOf(item);
  if (!geom) return PRO_TK_BAD_INPUTS;
  if (geom->type != host::ItemType::Csys) return PRO_TK_NOT_IMPLEMENTED;
  auto* csys = new ProCsysdata();
  const host::Vec3 z = Cross(geom->x_axis, geom->y_axis);
  for (size_t j = 0; j < 3; ++j) {
    csys->x_vector[j] = geom->x_axis[j];
    csys->y_vector[j] = geom->y_axis[j];
    csys->z_vector[j] = z[j];
    csys->origin[j] = geom->origin[j];
  }
  auto* out = new ProGeomitemdata();
  out->obj_type = PRO_CSYS;
  out->data.p_csys_data = csys;
  *data = out;
  return PRO_TK_NO_ERROR;
}

ProError ProGeomitemdataFree(ProGeomitemdata** data) {
  if (!data) return PRO_TK_BAD_INPUTS;
  if (*data) {
    if ((*data)->obj_type == PRO_CSYS) delete (*data)->data.p_csys_data;
    delete *data;
    *data = nullptr;
  }
  return PRO_TK_NO_ERROR;
}

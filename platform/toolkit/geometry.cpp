#include "toolkit/geometry.h"

#include "host/geometry.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

using toolkit::ModelOf;

namespace {

// The item a model item names, checked against its type.
host::GeomItem* GeomOf(const ProModelitem* item, host::Feature** owner = nullptr) {
  if (!item) return nullptr;
  host::Model* model = ModelOf(item->owner);
  if (!model) return nullptr;
  host::ItemType type;
  ProType wanted = item->type == PRO_EDGE_START || item->type == PRO_EDGE_END ? PRO_EDGE
                   : item->type == PRO_CRV_START || item->type == PRO_CRV_END  ? PRO_CURVE
                                                                               : item->type;
  if (!toolkit::FromItemType(wanted, &type)) return nullptr;
  host::GeomItem* geom = model->FindItem(item->id, owner);
  return geom && geom->type == type ? geom : nullptr;
}

// The item of that id and type in the model, as a model item.
ProError InitItem(ProMdl owner, int id, ProType type, ProModelitem* out) {
  host::Model* model = ModelOf(owner);
  host::ItemType kind;
  if (!model || !out || !toolkit::FromItemType(type, &kind)) return PRO_TK_BAD_INPUTS;
  host::GeomItem* geom = model->FindItem(id);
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
  host::GeomItem* geom = GeomOf(&surface);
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
  host::GeomItem* geom = GeomOf(&item);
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
  host::Feature* owner = nullptr;
  if (!GeomOf(item, &owner) || !owner) return PRO_TK_BAD_INPUTS;
  *feature = {PRO_FEATURE, owner->id, item->owner};
  return PRO_TK_NO_ERROR;
}

ProError ProCurveInit(ProSolid owner, int curve_id, ProCurve* curve) {
  return InitItem(owner, curve_id, PRO_CURVE, curve);
}

ProError ProCurveTypeGet(ProCurve curve, ProEnttype* type) {
  if (!type || curve.type != PRO_CURVE) return PRO_TK_BAD_INPUTS;
  host::GeomItem* geom = GeomOf(&curve);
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
  host::GeomItem* geom = GeomOf(&point);
  if (!geom) return PRO_TK_BAD_INPUTS;
  for (int i = 0; i < 3; ++i) coordinates[i] = geom->origin[static_cast<size_t>(i)];
  return PRO_TK_NO_ERROR;
}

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
  ProType wanted = item->type == PRO_EDGE_START || item->type == PRO_EDGE_END ? PRO_EDGE : item->type;
  if (!toolkit::FromItemType(wanted, &type)) return nullptr;
  host::GeomItem* geom = model->FindItem(item->id, owner);
  return geom && geom->type == type ? geom : nullptr;
}

}  // namespace

ProError ProSurfaceInit(ProMdl owner, int surface_id, ProSurface* surface) {
  host::Model* model = ModelOf(owner);
  if (!model || !surface) return PRO_TK_BAD_INPUTS;
  host::GeomItem* geom = model->FindItem(surface_id);
  if (!geom || geom->type != host::ItemType::Surface) return PRO_TK_E_NOT_FOUND;
  *surface = {PRO_SURFACE, surface_id, owner};
  return PRO_TK_NO_ERROR;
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
  // A vertex has no diameter, whatever its edge has.
  if (item.type == PRO_EDGE_START || item.type == PRO_EDGE_END) return PRO_TK_BAD_CONTEXT;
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

#include "toolkit/feature.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/solids/interference.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "toolkit/core.h"
#include "toolkit/handles.h"

using toolkit::FeatureOf;
using toolkit::ModelOf;

// ---------------------------------------------------------------------------------------
// Feature visits.

ProError ProSolidFeatVisit(ProSolid solid, ProFeatureVisitAction action, ProFeatureFilterAction filter,
                           ProAppData data) {
  if (!action) return PRO_TK_BAD_INPUTS;
  // A component's model entered from the visit standing at the component (a search enters every
  // component at every point it places) is read from the visited row, without a look-up in the
  // session: the visited rows' models are in it (no model a component names is erased).
  const host::ComponentRow* component = toolkit::VisitedComponentModel(solid);
  host::Model* m = component ? component->model : ModelOf(solid);
#ifndef NDEBUG
  if (component && ModelOf(solid) != m) {
    std::fprintf(stderr, "toolkit: the model of a visited component is not in session\n");
    std::abort();
  }
#endif
  if (!m) return PRO_TK_BAD_INPUTS;
  // The features' rows as they stand now, held while the visit runs: an action may delete
  // features, and the visit goes on through the list it began with. Kept by the model while its
  // revision stays, so a search through an assembly's components copies nothing of a part that
  // did not change.
  const std::shared_ptr<const host::FeatureRows> held = m->FeatureRowsOf();
  const host::FeatureRows* const rows = held.get();
  // The feature handed to the action is noted for FeatureOf while this visit runs; the visit
  // around this one, if any, gets its own back at the end.
  struct Nested {
    toolkit::VisitedFeature outer = toolkit::NoteVisitedFeature(nullptr, nullptr);
    ~Nested() { toolkit::EndVisitedFeature(outer); }
  } nested;
  bool visited = false;
  bool atRows = false;  // the rows noted (an action's own visits leave the note as they found it)
  // No write touches rows a visit holds (FeatureRowsOf makes new ones then).
  const host::FeatureRow* const first = rows->rows.data();
  const size_t count = rows->rows.size();
  const unsigned long long revision = rows->revision;
  toolkit::VisitedFeature& note = toolkit::visited_feature;
  for (size_t i = 0; i < count; ++i) {
    const host::FeatureRow& row = first[i];
    const int id = row.id;
    if (m->revision() == revision) {  // the common case: the model as the visit found it
      if (!atRows) toolkit::NoteVisitedRows(m, *rows);
      atRows = true;
      toolkit::NoteVisitedRow(note, row, i);
    } else {
      // Changed by an action: the feature where it was while the list is as it was, else looked up.
      const host::Feature* f =
          i < m->features().size() && m->features()[i]->id == id ? m->features()[i] : m->FindFeature(id);
      if (!f) continue;
      toolkit::NoteVisitedFeature(m, f);
      atRows = false;
    }
    ProFeature feature{PRO_FEATURE, id, solid};
    ProError filtered = filter ? filter(&feature, data) : PRO_TK_NO_ERROR;
    if (filtered == PRO_TK_CONTINUE) continue;
    visited = true;
    ProError status = action(&feature, filtered, data);
    if (status != PRO_TK_NO_ERROR) return status;
  }
  return visited ? PRO_TK_NO_ERROR : PRO_TK_E_NOT_FOUND;
}

ProError ProFeatureGeomitemVisit(ProFeature* feature, ProType item_type, ProGeomitemAction action,
                                 ProGeomitemFilter filter, ProAppData data) {
  const host::Feature* f = FeatureOf(feature);
  if (!f || !action) return PRO_TK_BAD_INPUTS;
  host::ItemType wanted{};
  bool any = item_type == PRO_TYPE_UNUSED;
  if (!any && !toolkit::FromItemType(item_type, &wanted)) return PRO_TK_BAD_INPUTS;
  std::vector<std::pair<int, host::ItemType>> items;
  for (const auto& item : f->items)
    if (any || item.type == wanted) items.emplace_back(item.id, item.type);
  bool visited = false;
  for (const auto& [id, type] : items) {
    ProGeomitem geom{toolkit::ToItemType(type), id, feature->owner};
    ProError filtered = filter ? filter(&geom, data) : PRO_TK_NO_ERROR;
    if (filtered == PRO_TK_CONTINUE) continue;
    visited = true;
    ProError status = action(&geom, filtered, data);
    if (status != PRO_TK_NO_ERROR) return status;
  }
  return visited ? PRO_TK_NO_ERROR : PRO_TK_E_NOT_FOUND;
}

ProError ProFeatureInit(ProSolid solid, int feat_id, ProFeature* feature) {
  host::Model* m = ModelOf(solid);
  if (!m || !feature) return PRO_TK_BAD_INPUTS;
  if (!m->FindFeature(feat_id)) return PRO_TK_E_NOT_FOUND;
  *feature = {PRO_FEATURE, feat_id, solid};
  return PRO_TK_NO_ERROR;
}

namespace {
// The answers of the features a visit does not stand at, apart from the rows' answers.
[[gnu::noinline]] ProError TypeLookedUp(ProFeature* feature, ProFeattype* type) {
  const host::Feature* f = FeatureOf(feature);
  if (!f || !type) return PRO_TK_BAD_INPUTS;
  *type = f->type;
  return PRO_TK_NO_ERROR;
}
[[gnu::noinline]] ProError StatusLookedUp(ProFeature* feature, ProFeatStatus* status) {
  const host::Feature* f = FeatureOf(feature);
  if (!f || !status) return PRO_TK_BAD_INPUTS;
  *status = static_cast<ProFeatStatus>(static_cast<int>(f->status));
  return PRO_TK_NO_ERROR;
}
}  // namespace

// The feature a visit stands at answers from its row.
ProError ProFeatureTypeGet(ProFeature* feature, ProFeattype* type) {
  const host::FeatureRow* row = toolkit::VisitedRowOf(feature);
  if (!row || !type) return TypeLookedUp(feature, type);
  *type = row->type;
  return PRO_TK_NO_ERROR;
}

ProError ProFeatureStatusGet(ProFeature* feature, ProFeatStatus* status) {
  const host::FeatureRow* row = toolkit::VisitedRowOf(feature);
  if (!row || !status) return StatusLookedUp(feature, status);
  *status = static_cast<ProFeatStatus>(static_cast<int>(row->status));
  return PRO_TK_NO_ERROR;
}

ProError ProFeatureCutClearancesGet(ProFeature* feature, double reach, int** feature_ids, double** distances) {
  const host::Feature* f = FeatureOf(feature);
  if (!f || !feature_ids || !distances || !(reach >= 0) || !std::isfinite(reach)) return PRO_TK_BAD_INPUTS;
  std::vector<std::pair<int, double>> found;
  if (!host::CutClearances(ModelOf(feature->owner), feature->id, reach, &found)) return PRO_TK_E_NOT_FOUND;
  int* ids = nullptr;
  double* values = nullptr;
  if (ProArrayAlloc(0, sizeof(int), 1, reinterpret_cast<ProArray*>(&ids)) != PRO_TK_NO_ERROR ||
      ProArrayAlloc(0, sizeof(double), 1, reinterpret_cast<ProArray*>(&values)) != PRO_TK_NO_ERROR) {
    if (ids) ProArrayFree(reinterpret_cast<ProArray*>(&ids));
    return PRO_TK_OUT_OF_MEMORY;
  }
  for (auto [id, distance] : found) {
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&ids), PRO_VALUE_UNUSED, 1, &id);
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&values), PRO_VALUE_UNUSED, 1, &distance);
  }
  *feature_ids = ids;
  *distances = values;
  return PRO_TK_NO_ERROR;
}

namespace {

// What a cut feature removed from its part (its tools), or null.
const solid::Shape* RemovedBy(ProFeature* feature) {
  for (const auto& [id, shape] : host::SolidOfPart(ModelOf(feature->owner)).removed)
    if (id == feature->id) return &shape;
  return nullptr;
}

// A placement as the toolkit lays it out (rows 0 to 2 the axes, row 3 the origin).
solid::Frame FrameOfMatrix(const ProMatrix m) { return host::FrameOf(toolkit::TransformOfMatrix(m)); }

}  // namespace

ProError ProFeatureCutPartVolumeGet(ProFeature* feature, ProMatrix transform, ProSolid part,
                                    ProMatrix part_transform, double* volume) {
  host::Model* other = ModelOf(part);
  if (!FeatureOf(feature) || !transform || !part_transform || !volume || !other ||
      other->type() != host::ModelType::Part || !toolkit::FiniteMatrix(transform) || !toolkit::FiniteMatrix(part_transform))
    return PRO_TK_BAD_INPUTS;
  const solid::Shape* removed = RemovedBy(feature);
  const solid::Shape& shape = host::SolidOfPart(other).shape;
  if (!removed || shape.IsNull()) return PRO_TK_E_NOT_FOUND;
  const solid::Overlap o = solid::CommonVolume(solid::Placed{*removed, FrameOfMatrix(transform)},
                                               solid::Placed{shape, FrameOfMatrix(part_transform)});
  if (!o.failure.empty()) return PRO_TK_GENERAL_ERROR;
  *volume = o.volume;
  return PRO_TK_NO_ERROR;
}

namespace {

// A cylinder's measure as the host takes it, or the error the toolkit gives for its inputs.
ProError AskCylinder(ProSolid part, const ProMatrix transform, const ProPoint3d base, const ProVector axis,
                     double diameter, double length, host::CylinderMeasure* asked) {
  host::Model* model = ModelOf(part);
  if (!model || model->type() != host::ModelType::Part || !transform || !base || !axis || !toolkit::FiniteMatrix(transform) ||
      !std::isfinite(diameter) || !std::isfinite(length) || diameter <= 0 || length <= 0)
    return PRO_TK_BAD_INPUTS;
  const solid::Vec3 from{base[0], base[1], base[2]}, along{axis[0], axis[1], axis[2]};
  const double norm = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(from[i]) || !std::isfinite(along[i])) return PRO_TK_BAD_INPUTS;
  if (!(norm > 1e-9)) return PRO_TK_BAD_INPUTS;
  const solid::Frame frame = FrameOfMatrix(transform);
  if (!frame.IsRigid(1e-6)) return PRO_TK_GENERAL_ERROR;  // the modeller measures no solid so placed
  asked->part = model;
  asked->part_at = {frame.origin, frame.x, frame.y, frame.z};
  asked->base = from;
  asked->axis = {along[0] / norm, along[1] / norm, along[2] / norm};
  asked->diameter = diameter;
  asked->length = length;
  return PRO_TK_NO_ERROR;
}

// The toolkit's error for a measure the host gave (a cylinder's or a box's).
ProError MeasureError(double volume) {
  if (volume == host::kNoSolid) return PRO_TK_E_NOT_FOUND;
  return volume < 0 ? PRO_TK_GENERAL_ERROR : PRO_TK_NO_ERROR;
}

}  // namespace

ProError ProSolidCylinderVolumeGet(ProSolid part, ProMatrix transform, ProPoint3d base, ProVector axis,
                                   double diameter, double length, double* volume) {
  if (!volume) return PRO_TK_BAD_INPUTS;
  host::CylinderMeasure asked;
  const ProError status = AskCylinder(part, transform, base, axis, diameter, length, &asked);
  if (status != PRO_TK_NO_ERROR) return status;
  const double measured = host::MeasureCylinders({asked})[0];
  const ProError error = MeasureError(measured);
  if (error == PRO_TK_NO_ERROR) *volume = measured;
  return error;
}

ProError ProSolidCylinderVolumesGet(const ProSolidCylinder* cylinders, int count, double* volumes,
                                    ProError* errors) {
  if (count < 0 || (count > 0 && (!cylinders || !volumes || !errors))) return PRO_TK_BAD_INPUTS;
  const size_t n = static_cast<size_t>(count);
  std::vector<host::CylinderMeasure> asked;
  std::vector<size_t> of;  // the cylinder of each measure asked
  for (size_t k = 0; k < n; ++k) {
    const ProSolidCylinder& c = cylinders[k];
    host::CylinderMeasure one;
    errors[k] = AskCylinder(c.part, c.transform, c.base, c.axis, c.diameter, c.length, &one);
    if (errors[k] != PRO_TK_NO_ERROR) continue;
    asked.push_back(one);
    of.push_back(k);
  }
  const std::vector<double> measured = host::MeasureCylinders(asked);
  for (size_t i = 0; i < of.size(); ++i) {
    errors[of[i]] = MeasureError(measured[i]);
    if (errors[of[i]] == PRO_TK_NO_ERROR) volumes[of[i]] = measured[i];
  }
  return PRO_TK_NO_ERROR;
}

ProError ProSolidBoxVolumesGet(const ProSolidBox* boxes, int count, double* volumes, ProError* errors) {
  if (count < 0 || (count > 0 && (!boxes || !volumes || !errors))) return PRO_TK_BAD_INPUTS;
  std::vector<host::BoxMeasure> asked;
  std::vector<size_t> of;  // the box of each measure asked
  for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
    const ProSolidBox& b = boxes[k];
    host::Model* model = ModelOf(b.part);
    errors[k] = PRO_TK_BAD_INPUTS;
    if (!model || model->type() != host::ModelType::Part || !toolkit::FiniteMatrix(b.transform)) continue;
    host::BoxMeasure one;
    one.box.valid = true;
    bool finite = true;
    for (int i = 0; i < 3; ++i) {
      finite = finite && std::isfinite(b.box[0][i]) && std::isfinite(b.box[1][i]);
      one.box.min[i] = std::min(b.box[0][i], b.box[1][i]);
      one.box.max[i] = std::max(b.box[0][i], b.box[1][i]);
    }
    if (!finite) continue;
    const solid::Frame frame = FrameOfMatrix(b.transform);
    errors[k] = PRO_TK_GENERAL_ERROR;  // the modeller measures no solid so placed
    if (!frame.IsRigid(1e-6)) continue;
    one.part = model;
    one.part_at = {frame.origin, frame.x, frame.y, frame.z};
    asked.push_back(one);
    of.push_back(k);
  }
  const std::vector<double> measured = host::MeasureBoxes(asked);
  for (size_t i = 0; i < of.size(); ++i) {
    errors[of[i]] = MeasureError(measured[i]);
    if (errors[of[i]] == PRO_TK_NO_ERROR) volumes[of[i]] = measured[i];
  }
  return PRO_TK_NO_ERROR;
}

ProError ProFeatureCutOutlineCompute(ProFeature* feature, ProMatrix transform, ProPoint3d box[2]) {
  const host::Feature* f = FeatureOf(feature);
  if (!f || !transform || !box || !toolkit::FiniteMatrix(transform)) return PRO_TK_BAD_INPUTS;
  solid::Box tools;
  if (!host::CutOutline(ModelOf(feature->owner), feature->id, &tools)) return PRO_TK_E_NOT_FOUND;
  for (int corner = 0; corner < 8; ++corner) {
    const double p[3] = {(corner & 1) ? tools.max[0] : tools.min[0], (corner & 2) ? tools.max[1] : tools.min[1],
                         (corner & 4) ? tools.max[2] : tools.min[2]};
    for (int j = 0; j < 3; ++j) {
      const double v = p[0] * transform[0][j] + p[1] * transform[1][j] + p[2] * transform[2][j] + transform[3][j];
      if (corner == 0 || v < box[0][j]) box[0][j] = v;
      if (corner == 0 || v > box[1][j]) box[1][j] = v;
    }
  }
  return PRO_TK_NO_ERROR;
}

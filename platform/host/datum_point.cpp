/*
 * Creates datum points and axes in a part or an assembly, and moves existing points. A request
 * passes its checks first, then its position is projected onto the named surface, if there is one,
 * and only then is the model changed, so a refusal leaves the model as it was. Creation of both
 * kinds shares one routine; moving has its own checks but the same projection. Each outcome goes
 * to the journal, a refusal as a note and a success as a model entry, and the caller gets a status
 * code.
 */
#include "host/datum_point.h"

#include <cmath>
#include <sstream>

#include "designer/designer.h"
#include "host/status.h"
#include "solid/part.h"

namespace host {

namespace {

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 Along(const Vec3& from, const Vec3& direction, double length) {
  return {from[0] + direction[0] * length, from[1] + direction[1] * length, from[2] + direction[2] * length};
}

// The direction as a unit vector; false for one of no length.
bool Unit(const Vec3& v, Vec3* unit) {
  const double length = std::sqrt(Dot(v, v));
  // Written as a negation so that a NaN length is refused too, before the division.
  if (!(length > 1e-12)) return false;
  *unit = {v[0] / length, v[1] / length, v[2] / length};
  return true;
}

std::string Coordinates(const Vec3& p) {
  std::ostringstream text;
  text << "(" << p[0] << " " << p[1] << " " << p[2] << ")";
  return text.str();
}

}  // namespace

namespace {

// Where a datum on `request.surface` stands (nothing changes without one): on a plane the foot
// of the perpendicular from `at`, on a cylinder the nearest point of its side; the plane's
// normal, the surface's feature (the datum's parent) and the words that say where. A refusal
// goes through `refuse`.
template <class Refuse>
int OnSurface(Model* model, const DatumPointRequest& request, bool axis, Vec3* at_point, Vec3* normal, int* parent,
              std::string* where, Refuse refuse) {
  // The outputs keep what the caller put in them: the requested position, the default normal, no
  // parent and no words.
  if (request.surface.empty()) return kOk;
  Vec3& at = *at_point;
  const Feature* owner = nullptr;
  const GeomItem* surface = model->FindItemByName(request.surface, ItemType::Surface, &owner);
  if (!surface) return refuse(kNotFound, model->DisplayName() + " has no surface " + request.surface);
  if (owner && owner->status != FeatureStatus::Active)
    return refuse(kNotFound, "the surface " + request.surface + " belongs to a feature that is not active");
  Vec3 direction;
  // A plane whose direction has no length fails here and ends in one of the refusals below.
  if (surface->surface == SurfaceKind::Plane && Unit(surface->direction, &direction)) {
    const Vec3 offset{at[0] - surface->origin[0], at[1] - surface->origin[1], at[2] - surface->origin[2]};
    // Steps back along the normal by the signed distance. For a plane through (0, 0, 5) with
    // normal (0, 0, 1), the point (1, 2, 9) has offset (1, 2, 4) and distance 4, and lands on (1,
    // 2, 5).
    at = Along(at, direction, -Dot(offset, direction));
    *normal = direction;
  } else if (axis) {
    return refuse(kInvalidType, "the surface " + request.surface + " is no plane");
  } else if (surface->surface == SurfaceKind::Cylinder && surface->diameter > 0 && Unit(surface->direction, &direction)) {
    const Vec3 offset{at[0] - surface->origin[0], at[1] - surface->origin[1], at[2] - surface->origin[2]};
    // The foot is the nearest point on the cylinder's axis. With the axis along z through the
    // origin and diameter 10, the point (6, 8, 7) has foot (0, 0, 7) and radial direction (0.6,
    // 0.8, 0), and lands on (3, 4, 7).
    const Vec3 foot = Along(surface->origin, direction, Dot(offset, direction));
    Vec3 radial;
    // On the axis itself all points of the side are equally near, so there is no direction to
    // choose.
    if (!Unit({at[0] - foot[0], at[1] - foot[1], at[2] - foot[2]}, &radial))
      return refuse(kBadInputs, "a point on the axis of the cylinder " + request.surface + " has no nearest point on it");
    at = Along(foot, radial, surface->diameter / 2);
  } else {
    return refuse(kInvalidType, "the surface " + request.surface + " is neither a plane nor a cylinder");
  }
  // Without an owning feature the parent stays 0, which the callers read as none.
  if (owner) *parent = owner->id;
  *where = (axis ? " normal to " : " on ") + request.surface;
  return kOk;
}

// The point or the axis (`kind`), its checks and refusals told as the kind's ("point", "axis").
int CreateDatum(Model* model, const DatumPointRequest& request, ItemType kind, const Feature** created,
                std::string* why) {
  const bool axis = kind == ItemType::Axis;
  const std::string what = axis ? "axis" : "point";
  // Each refusal passes through here, also those of OnSurface, so the journal and `why` tell the
  // same reason; `why` may be null.
  auto refuse = [&](int status, const std::string& reason) {
    TheJournal().Add(JournalKind::Note, "datum " + what + " refused (" + std::to_string(status) + "): " + reason);
    if (why) *why = reason;
    return status;
  };
  if (!model || (model->type() != ModelType::Part && model->type() != ModelType::Assembly))
    return refuse(kBadInputs, "a datum " + what + " goes into a part or an assembly");
  if (!IsValidModelName(request.name))
    return refuse(kBadInputs, "\"" + request.name +
                                  "\" is no datum name: 1 to 31 letters, digits, \"_\" or \"-\", not starting with \"-\"");
  // A datum stands within the solids' reach, as a component's origin does: a point beyond it
  // could be picked but never measured against a part.
  for (const double c : request.at) {
    // This test must stand beside the range test below: a NaN compares false with any limit and
    // would pass it.
    if (!std::isfinite(c)) return refuse(kBadInputs, "a datum " + what + " needs finite coordinates");
    if (std::fabs(c) > solid::kMaxLength)
      return refuse(kBadInputs, "a datum " + what + " stands within " + std::to_string(static_cast<int>(solid::kMaxLength)) +
                                    " mm of the model's origin on each axis, not at " + Coordinates(request.at));
  }
  // The search is by kind, so an existing point's name does not stop an axis of that name.
  if (model->FindItemByName(request.name, kind))
    return refuse(kFound, model->DisplayName() + " has a datum " + what + " " + request.name + " already");
  // An axis takes its direction from the plane's normal, so it cannot do without a surface as a
  // point can.
  if (axis && request.surface.empty()) return refuse(kBadInputs, "a datum axis needs the plane it stands normal to");
  Vec3 at = request.at;
  Vec3 normal{0, 0, 1};
  int parent = 0;
  std::string where;
  // OnSurface has already journalled the reason through `refuse`; only the status is handed on.
  if (const int status = OnSurface(model, request, axis, &at, &normal, &parent, &where, refuse); status != kOk)
    return status;
  const Feature* feature =
      model->AddFeature(axis ? feature_type::kDatumAxis : feature_type::kDatumPoint, request.name, [&](Feature* f) {
        // Records the dependence on the feature that owns the surface.
        if (parent) f->parents.push_back(parent);
        GeomItem item;
        item.id = model->NewId();
        item.type = kind;
        item.name = request.name;
        item.origin = at;
        // A point leaves the item's direction at its default.
        if (axis) item.direction = normal;
        f->items.push_back(item);
      });
  // Tells the position after projection, which can differ from the one requested.
  TheJournal().Add(JournalKind::Model, (axis ? "datum_axis " : "datum_point ") + std::to_string(feature->id) + " " +
                                           request.name + " made in " + model->DisplayName() + " " +
                                           (axis ? "through " : "at ") + Coordinates(at) + where);
  if (created) *created = feature;
  return kOk;
}

}  // namespace

int CreateDatumPoint(Model* model, const DatumPointRequest& request, const Feature** created, std::string* why) {
  return CreateDatum(model, request, ItemType::Point, created, why);
}

int CreateDatumAxis(Model* model, const DatumPointRequest& request, const Feature** created, std::string* why) {
  return CreateDatum(model, request, ItemType::Axis, created, why);
}

int MoveDatumPoint(Model* model, const DatumPointRequest& request, std::string* why) {
  auto refuse = [&](int status, const std::string& reason) {
    TheJournal().Add(JournalKind::Note, "datum point not moved (" + std::to_string(status) + "): " + reason);
    if (why) *why = reason;
    return status;
  };
  if (!model || (model->type() != ModelType::Part && model->type() != ModelType::Assembly))
    return refuse(kBadInputs, "a datum point stands in a part or an assembly");
  for (const double c : request.at)
    if (!std::isfinite(c)) return refuse(kBadInputs, "a datum point needs finite coordinates");
  const Feature* feature = nullptr;
  const GeomItem* point = model->FindItemByName(request.name, ItemType::Point, &feature);
  if (!point || !feature) return refuse(kNotFound, model->DisplayName() + " has no datum point " + request.name);
  // Only a lone point in an ungrouped datum point feature may move; the edit below rewrites the
  // feature's first item and its whole parent list, which would disturb a feature that holds more.
  if (feature->type != feature_type::kDatumPoint || feature->items.size() != 1 || feature->group_id > 0)
    return refuse(kBadInputs, "the point " + request.name + " of " + model->DisplayName() +
                                  " belongs to a feature the designer did not place with the datum point tool");
  // The normal is only there because OnSurface fills it in; a point has no use for it.
  Vec3 at = request.at, normal{0, 0, 1};
  int parent = 0;
  std::string where;
  if (const int status = OnSurface(model, request, false, &at, &normal, &parent, &where, refuse); status != kOk)
    return status;
  model->EditFeature(feature->id, [&](Feature& f) {
    f.items.front().origin = at;
    // The old parent goes even when no surface is named now, so a point moved off a surface no
    // longer depends on that surface's feature.
    f.parents.clear();
    if (parent) f.parents.push_back(parent);
  });
  TheJournal().Add(JournalKind::Model, "datum_point " + std::to_string(feature->id) + " " + request.name + " of " +
                                           model->DisplayName() + " moved to " + Coordinates(at) + where);
  return kOk;
}

}  // namespace host

#include "host/datum_point.h"

#include <cmath>
#include <sstream>

#include "host/designer.h"
#include "host/status.h"

namespace host {

namespace {

int Refuse(int status, const std::string& reason, std::string* why) {
  TheJournal().Add(JournalKind::Note, "datum point refused (" + std::to_string(status) + "): " + reason);
  if (why) *why = reason;
  return status;
}

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 Along(const Vec3& from, const Vec3& direction, double length) {
  return {from[0] + direction[0] * length, from[1] + direction[1] * length, from[2] + direction[2] * length};
}

// The direction as a unit vector; false for one of no length.
bool Unit(const Vec3& v, Vec3* unit) {
  const double length = std::sqrt(Dot(v, v));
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

int CreateDatumPoint(Model* model, const DatumPointRequest& request, Feature** created, std::string* why) {
  if (!model || (model->type != ModelType::Part && model->type != ModelType::Assembly))
    return Refuse(kBadInputs, "a datum point goes into a part or an assembly", why);
  if (!IsValidModelName(request.name))
    return Refuse(
        kBadInputs,
        "\"" + request.name + "\" is no datum name: 1 to 31 letters, digits, \"_\" or \"-\", not starting with \"-\"",
        why);
  for (const double c : request.at)
    if (!std::isfinite(c)) return Refuse(kBadInputs, "a datum point needs finite coordinates", why);
  if (model->FindItemByName(request.name, ItemType::Point))
    return Refuse(kFound, model->DisplayName() + " has a datum point " + request.name + " already", why);
  Vec3 at = request.at;
  int parent = 0;
  std::string where;
  if (!request.surface.empty()) {
    Feature* owner = nullptr;
    const GeomItem* surface = model->FindItemByName(request.surface, ItemType::Surface, &owner);
    if (!surface) return Refuse(kNotFound, model->DisplayName() + " has no surface " + request.surface, why);
    if (owner && owner->status != FeatureStatus::Active)
      return Refuse(kNotFound, "the surface " + request.surface + " belongs to a feature that is not active", why);
    Vec3 axis;
    if (surface->surface == SurfaceKind::Plane && Unit(surface->direction, &axis)) {
      const Vec3 offset{at[0] - surface->origin[0], at[1] - surface->origin[1], at[2] - surface->origin[2]};
      at = Along(at, axis, -Dot(offset, axis));
    } else if (surface->surface == SurfaceKind::Cylinder && surface->diameter > 0 && Unit(surface->direction, &axis)) {
      const Vec3 offset{at[0] - surface->origin[0], at[1] - surface->origin[1], at[2] - surface->origin[2]};
      const Vec3 foot = Along(surface->origin, axis, Dot(offset, axis));
      Vec3 radial;
      if (!Unit({at[0] - foot[0], at[1] - foot[1], at[2] - foot[2]}, &radial))
        return Refuse(kBadInputs,
                      "a point on the axis of the cylinder " + request.surface + " has no nearest point on it", why);
      at = Along(foot, radial, surface->diameter / 2);
    } else {
      return Refuse(kInvalidType, "the surface " + request.surface + " is neither a plane nor a cylinder", why);
    }
    if (owner) parent = owner->id;
    where = " on " + request.surface;
  }
  Feature* feature = model->AddFeature(feature_type::kDatumPoint, request.name);
  if (parent) feature->parents.push_back(parent);
  GeomItem point;
  point.id = model->NewId();
  point.type = ItemType::Point;
  point.name = request.name;
  point.origin = at;
  feature->items.push_back(point);
  TheJournal().Add(JournalKind::Model, "datum_point " + std::to_string(feature->id) + " " + request.name + " made in " +
                                           model->DisplayName() + " at " + Coordinates(at) + where);
  if (created) *created = feature;
  return kOk;
}

}  // namespace host

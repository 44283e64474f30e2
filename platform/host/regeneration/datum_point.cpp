/*
 * Makes, moves and re-places datums that stand on other items of a model. The entry points check a
 * request to the end and change the model as their last step, inside AddFeature or EditFeature, so
 * a refusal leaves it as it was. Points and axes go through OnSurface and FootOn; a coordinate
 * system is first written down as a DatumBasis of item ids and then computed from it by CsysFrom.
 * PlaceDesignerDatums runs FootOn and CsysFrom again on the stored basis, so creation and
 * regeneration follow the same geometry.
 */
#include "host/regeneration/datum_point.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/model/status.h"

namespace host {

namespace {

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Right-handed, so x crossed with y gives z; the order of the arguments matters to CsysFrom.
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// `length` is a true distance only when `direction` is a unit vector, which is why callers put
// directions through Unit first.
Vec3 Along(const Vec3& from, const Vec3& direction, double length) {
  return {from[0] + direction[0] * length, from[1] + direction[1] * length, from[2] + direction[2] * length};
}

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The direction as a unit vector; false for one of no length.
bool Unit(const Vec3& v, Vec3* unit) {
  const double length = std::sqrt(Dot(v, v));
  // Written as a negated comparison so that a NaN length is refused too; the second test catches
  // an infinite one. On false *unit is left as it was. For (0, 3, 4) the length is 5 and the
  // result (0, 0.6, 0.8).
  if (!(length > 1e-12) || !std::isfinite(length)) return false;
  *unit = {v[0] / length, v[1] / length, v[2] / length};
  return true;
}

std::string Coordinates(const Vec3& p) {
  std::ostringstream text;
  text << "(" << p[0] << " " << p[1] << " " << p[2] << ")";
  return text.str();
}

bool IsPlane(const GeomItem& item) { return item.type == ItemType::Surface && SurfaceKindOf(item) == SurfaceKind::Plane; }

// Where a point near `at` stands on `surface`: on a plane the foot of the perpendicular, on a
// cylinder the nearest point of its side. kInvalidType for another surface, kBadInputs for a
// point on a cylinder's axis (every point of its side is as near).
int FootOn(const GeomItem& surface, const Vec3& at, Vec3* foot) {
  Vec3 direction;
  // The signed distance from the plane is taken back along the normal. With a plane through (0, 0,
  // 10) facing +z and `at` (3, 4, 25) the distance is 15 and the foot (3, 4, 10). A plane whose
  // normal has no length falls through to the cylinder test and ends as kInvalidType.
  if (IsPlane(surface) && Unit(surface.direction, &direction)) {
    *foot = Along(at, direction, -Dot(Minus(at, surface.origin), direction));
    return kOk;
  }
  if (SurfaceKindOf(surface) != SurfaceKind::Cylinder || !(surface.diameter > 0) || !Unit(surface.direction, &direction))
    return kInvalidType;
  // First down to the axis, then out by the radius. For a cylinder of diameter 20 along z through
  // the origin and `at` (3, 4, 7), the axis foot is (0, 0, 7), the radial direction (0.6, 0.8, 0)
  // and the result (6, 8, 7). The height along the axis is kept and is not held to the cylinder's
  // ends.
  const Vec3 axis_foot = Along(surface.origin, direction, Dot(Minus(at, surface.origin), direction));
  Vec3 radial;
  if (!Unit(Minus(at, axis_foot), &radial)) return kBadInputs;
  *foot = Along(axis_foot, radial, surface.diameter / 2);
  return kOk;
}

// A refusal: the journal notes it as `what` (a "datum point refused", "datum point not moved"),
// *why says it when given, and the status goes back.
struct Refusal {
  std::string what;
  std::string* why;
  // Hands the status back so that a caller can note the refusal and leave in one return statement.
  int operator()(int status, const std::string& reason) const {
    TheJournal().Add(JournalKind::Note, what + " (" + std::to_string(status) + "): " + reason);
    if (why) *why = reason;
    return status;
  }
};

// False for null as well, so callers may use the model freely once this has passed.
bool SolidModel(const Model* model) {
  return model && (model->type() == ModelType::Part || model->type() == ModelType::Assembly);
}

// Starts with the closing quote: callers put the opening quote and the refused name in front of
// it.
const char* const kNameRule = "\" is no datum name: 1 to 31 letters, digits, \"_\" or \"-\", not starting with \"-\"";

// Where a datum on `request.surface` stands (nothing changes without one): the foot of `at` on
// it (FootOn), the plane's normal, the surface item and its feature (the datum's parent), and
// the words that say where.
int OnSurface(const Model* model, const DatumPointRequest& request, bool axis, Vec3* at, Vec3* normal,
              const GeomItem** on, int* parent, std::string* where, const Refusal& refuse) {
  // Without a surface the outputs keep what the caller set: `on` null, `parent` 0, `where` empty
  // and `at` as requested.
  if (request.surface.empty()) return kOk;
  const Feature* owner = nullptr;
  const GeomItem* surface = model->FindItemByName(request.surface, ItemType::Surface, &owner);
  if (!surface) return refuse(kNotFound, model->DisplayName() + " has no surface " + request.surface);
  if (owner && owner->status != FeatureStatus::Active)
    return refuse(kNotFound, "the surface " + request.surface + " belongs to a feature that is not active");
  // Tested before FootOn, which would accept a cylinder; an axis needs a plane's normal.
  if (axis && !IsPlane(*surface)) return refuse(kInvalidType, "the surface " + request.surface + " is no plane");
  // `at` is both the place asked for and the result; FootOn reads it before it writes the foot, so
  // sharing the variable works.
  switch (FootOn(*surface, *at, at)) {
    case kOk: break;
    case kBadInputs:
      return refuse(kBadInputs, "a point on the axis of the cylinder " + request.surface + " has no nearest point on it");
    default:
      return refuse(kInvalidType, "the surface " + request.surface + " is neither a plane nor a cylinder");
  }
  // The result needs no check, since FootOn has just made a unit vector of the same direction. On
  // a cylinder this is the direction of its axis, not a normal, but then a point is being placed
  // and its callers do not use the value.
  Unit(surface->direction, normal);
  *on = surface;
  if (owner) *parent = owner->id;
  *where = (axis ? " normal to " : " on ") + request.surface;
  return kOk;
}

// The point or the axis (`kind`), its checks and refusals told as the kind's ("point", "axis").
int CreateDatum(Model* model, const DatumPointRequest& request, ItemType kind, const Feature** created,
                std::string* why) {
  const bool axis = kind == ItemType::Axis;
  const std::string what = axis ? "axis" : "point";
  const Refusal refuse{"datum " + what + " refused", why};
  if (!SolidModel(model)) return refuse(kBadInputs, "a datum " + what + " goes into a part or an assembly");
  if (!IsValidModelName(request.name)) return refuse(kBadInputs, "\"" + request.name + kNameRule);
  // A datum stands within the solids' reach, as a component's origin does: a point beyond it
  // could be picked but never measured against a part.
  if (std::string reason; !DatumPointFits(request.at, &reason, what.c_str())) return refuse(kBadInputs, reason);
  // Looked up among items of the same kind, so a point's name is not compared with the names of
  // axes.
  if (model->FindItemByName(request.name, kind))
    return refuse(kFound, model->DisplayName() + " has a datum " + what + " " + request.name + " already");
  if (axis && request.surface.empty()) return refuse(kBadInputs, "a datum axis needs the plane it stands normal to");
  if (!model->IdsLeft(2)) return refuse(kGeneralError, model->NoIdsLeft());  // the feature's and its item's
  // A copy, because OnSurface replaces it with the foot on the surface.
  Vec3 at = request.at;
  Vec3 normal{0, 0, 1};
  const GeomItem* on = nullptr;
  int parent = 0;
  std::string where;
  if (const int status = OnSurface(model, request, axis, &at, &normal, &on, &parent, &where, refuse); status != kOk)
    return status;
  // Only a point is tied to its surface. An axis leaves this 0, so it gets no basis and
  // PlaceDesignerDatums passes it by, though its feature is still a child of the plane's feature.
  const int surface = on && !axis ? on->id : 0;
  const Feature* feature =
      model->AddFeature(axis ? feature_type::kDatumAxis : feature_type::kDatumPoint, request.name, [&](Feature* f) {
        // 0 means there is no parent: the datum is free in space, or its surface came without an
        // owning feature.
        if (parent) f->parents.push_back(parent);
        GeomItem item;
        item.id = model->NewId();
        item.type = kind;
        item.name = request.name;
        item.origin = at;
        if (axis) item.direction = normal;
        // The basis is edited only when there is something to record; left empty, it marks a datum
        // that regeneration does not place again.
        if (surface) item.made_on.Edit().surface = surface;
        f->items.push_back(item);
      });
  TheJournal().Add(JournalKind::Model, (axis ? "datum_axis " : "datum_point ") + std::to_string(feature->id) + " " +
                                           request.name + " made in " + model->DisplayName() + " " +
                                           (axis ? "through " : "at ") + Coordinates(at) + where);
  if (created) *created = feature;
  return kOk;
}

// The direction an axis of a coordinate system takes, made on the model's items: a plane's
// normal or an axis' direction (turned round when asked), else the fixed direction.
bool DirectionOf(const Model& model, const DatumDirection& d, Vec3* out) {
  Vec3 v = d.along;
  // Item id 0 stands for a fixed direction, which is then taken from `along`.
  if (d.item) {
    const GeomItem* item = model.FindItem(d.item);
    if (!item) return false;
    v = item->direction;
  }
  // CreateDatumCsys sets `reverse` together with an item; a fixed direction already carries its
  // sign in `along`.
  if (d.reverse) v = {-v[0], -v[1], -v[2]};
  return Unit(v, out);
}

// The point of the line where two planes meet nearest to the planes' own points; false for
// planes that do not meet.
bool EdgePoint(const GeomItem& a, const GeomItem& b, Vec3* point) {
  Vec3 n1, n2;
  if (!Unit(a.direction, &n1) || !Unit(b.direction, &n2)) return false;
  const double c = Dot(n1, n2);
  // With c the cosine between the normals this is the squared sine of their angle. The limit below
  // therefore refuses planes within about 0.00003 radians of parallel, where the division would
  // blow up, and NaN as well.
  const double det = 1 - c * c;
  if (!(det > 1e-9)) return false;
  const Vec3 middle{(a.origin[0] + b.origin[0]) / 2, (a.origin[1] + b.origin[1]) / 2, (a.origin[2] + b.origin[2]) / 2};
  // Distances from the middle to each plane along its normal. The step to the edge is a mix of n1
  // and n2, hence square to the edge, which makes the result the point of the line nearest to the
  // middle. For the plane x = 10 with its point (10, 0, 0) and y = 4 with (0, 4, 0), the middle is
  // (5, 2, 0), r1 is 5, r2 is 2 and the point is (10, 4, 0).
  const double r1 = Dot(n1, Minus(a.origin, middle)), r2 = Dot(n2, Minus(b.origin, middle));
  *point = Along(Along(middle, n1, (r1 - c * r2) / det), n2, (r2 - c * r1) / det);
  return true;
}

// Where a coordinate system made on the model's items stands now: its origin and its x and y
// axes. False, with *why, where the items give it none.
bool CsysFrom(const Model& model, const DatumBasis& basis, Vec3* origin, Vec3* x, Vec3* y, std::string* why) {
  std::vector<const GeomItem*> items;
  // One id means a datum point, two mean the planes whose edge holds the origin.
  for (int id : basis.origin) {
    items.push_back(model.FindItem(id));
    if (!items.back()) {
      *why = "item " + std::to_string(id) + " is gone";
      return false;
    }
  }
  if (items.size() == 1) {
    *origin = items[0]->origin;
  } else if (items.size() != 2 || !EdgePoint(*items[0], *items[1], origin)) {
    *why = "the planes do not meet";
    return false;
  }
  std::array<Vec3, 3> axes;
  Vec3 first, second;
  if (!DirectionOf(model, basis.axes[0], &first) || !DirectionOf(model, basis.axes[1], &second)) {
    *why = "a direction it was made on is gone";
    return false;
  }
  // The two indexes must differ, or 3 - i - j below does not name the remaining axis;
  // CreateDatumCsys refuses equal ones before it calls this. Given x and z, i is 0 and j is 2, the
  // third index is 1, and since z does not follow x in the cycle, y is taken as z * x.
  const int i = basis.axes[0].axis, j = basis.axes[1].axis;
  // The first direction is kept exactly and the second gives up its part along it: with (1, 0, 0)
  // and (0.6, 0.8, 0), what remains is (0, 0.8, 0), made (0, 1, 0). Parallel directions leave
  // nothing, and Unit then fails.
  if (!Unit(Along(second, first, -Dot(second, first)), &second)) {
    *why = "its two directions lie along one line";
    return false;
  }
  axes[static_cast<size_t>(i)] = first;
  axes[static_cast<size_t>(j)] = second;
  // The third completes a right-handed system: z = x * y, x = y * z, y = z * x.
  axes[static_cast<size_t>(3 - i - j)] = j == (i + 1) % 3 ? Cross(first, second) : Cross(second, first);
  *x = axes[0];
  *y = axes[1];
  return true;
}

}  // namespace

int CreateDatumPoint(Model* model, const DatumPointRequest& request, const Feature** created, std::string* why) {
  return CreateDatum(model, request, ItemType::Point, created, why);
}

int CreateDatumAxis(Model* model, const DatumPointRequest& request, const Feature** created, std::string* why) {
  return CreateDatum(model, request, ItemType::Axis, created, why);
}

int MoveDatumPoint(Model* model, const DatumPointRequest& request, std::string* why) {
  const Refusal refuse{"datum point not moved", why};
  if (!SolidModel(model)) return refuse(kBadInputs, "a datum point stands in a part or an assembly");
  // The bounds of the datum point tool: a point moved stands where one could be made.
  if (std::string reason; !DatumPointFits(request.at, &reason)) return refuse(kBadInputs, reason);
  const Feature* feature = nullptr;
  const GeomItem* point = model->FindItemByName(request.name, ItemType::Point, &feature);
  if (!point || !feature) return refuse(kNotFound, model->DisplayName() + " has no datum point " + request.name);
  // The feature must hold this point alone and belong to no group, because the edit below rewrites
  // its front item and all of its parents.
  if (feature->type != feature_type::kDatumPoint || feature->items.size() != 1 || feature->group_id > 0)
    return refuse(kBadInputs, "the point " + request.name + " of " + model->DisplayName() +
                                  " belongs to a feature the designer did not place with the datum point tool");
  Vec3 at = request.at, normal{0, 0, 1};
  const GeomItem* on = nullptr;
  int parent = 0;
  std::string where;
  if (const int status = OnSurface(model, request, false, &at, &normal, &on, &parent, &where, refuse); status != kOk)
    return status;
  // The foot can lie far from the place asked for, so the bounds are checked again on the point
  // that will be stored.
  if (std::string reason; !DatumPointFits(at, &reason)) return refuse(kBadInputs, reason);
  const int surface = on ? on->id : 0;
  // The tie is decided anew by every move. With a surface the whole basis is replaced by that
  // surface's id; without one it is emptied, so that the next regeneration does not pull the point
  // back to a surface it has left.
  model->EditFeature(feature->id, [&](Feature& f) {
    GeomItem& item = f.items.front();
    item.origin = at;
    if (surface) item.made_on.Edit() = DatumBasis{surface, {}, {}};
    else item.made_on = Apart<DatumBasis>();
    // The parent goes with the tie: otherwise deleting the feature of the former surface would
    // still take the point along.
    f.parents.clear();
    if (parent) f.parents.push_back(parent);
  });
  TheJournal().Add(JournalKind::Model, "datum_point " + std::to_string(feature->id) + " " + request.name + " of " +
                                           model->DisplayName() + " moved to " + Coordinates(at) + where);
  return kOk;
}

int CreateDatumCsys(Model* model, const DatumCsysRequest& request, const Feature** created, std::string* why) {
  const Refusal refuse{"datum coordinate system refused", why};
  if (!SolidModel(model)) return refuse(kBadInputs, "a coordinate system goes into a part or an assembly");
  if (!IsValidModelName(request.name)) return refuse(kBadInputs, "\"" + request.name + kNameRule);
  if (model->FindItemByName(request.name, ItemType::Csys))
    return refuse(kFound, model->DisplayName() + " has a coordinate system " + request.name + " already");
  DatumBasis basis;
  std::vector<int> parents;
  // Keeps each parent once, although the origin and a direction may well come from the same
  // feature.
  const auto built_on = [&](const Feature* owner) {
    if (owner && std::find(parents.begin(), parents.end(), owner->id) == parents.end()) parents.push_back(owner->id);
  };
  // An item without an owning feature counts as active.
  const auto active = [&](const Feature* owner, const std::string& name) {
    return !owner || owner->status == FeatureStatus::Active
               ? kOk
               : refuse(kNotFound, name + " belongs to a feature that is not active");
  };
  std::string where;
  // A named point takes precedence; `planes` is not looked at then.
  if (!request.point.empty()) {
    const Feature* owner = nullptr;
    const GeomItem* point = model->FindItemByName(request.point, ItemType::Point, &owner);
    if (!point) return refuse(kNotFound, model->DisplayName() + " has no datum point " + request.point);
    if (const int status = active(owner, "the point " + request.point); status != kOk) return status;
    basis.origin.push_back(point->id);
    built_on(owner);
    where = " on the point " + request.point;
  } else {
    for (const std::string& name : request.planes) {
      const Feature* owner = nullptr;
      const GeomItem* plane = model->FindItemByName(name, ItemType::Surface, &owner);
      if (!plane) return refuse(kNotFound, model->DisplayName() + " has no surface " + name);
      if (!IsPlane(*plane)) return refuse(kInvalidType, "the surface " + name + " is no plane");
      if (const int status = active(owner, "the surface " + name); status != kOk) return status;
      basis.origin.push_back(plane->id);
      built_on(owner);
    }
    where = " on the edge of " + request.planes[0] + " and " + request.planes[1];
  }
  for (size_t k = 0; k < 2; ++k) {
    const CsysAxisRequest& asked = request.axes[k];
    DatumDirection& d = basis.axes[k];
    if (asked.axis < 'x' || asked.axis > 'z')
      return refuse(kBadInputs, std::string("a coordinate system's axis is x, y or z, not ") + asked.axis);
    // Turns 'x', 'y', 'z' into 0, 1, 2, the indexes CsysFrom calculates with; the range test
    // before it keeps them within the array of axes.
    d.axis = asked.axis - 'x';
    std::string toward = asked.toward;
    int axis = 0;
    bool positive = true;
    // Fixed words are tried before names, so a word BoxFaceFromName knows never reaches the item
    // lookup. Axis 1 with `positive` false gives (0, -1, 0).
    if (BoxFaceFromName(toward, &axis, &positive)) {
      d.along = {0, 0, 0};
      d.along[static_cast<size_t>(axis)] = positive ? 1 : -1;
    } else {
      // A leading "-" can mean turned round because the name rule lets no datum name begin with
      // one.
      d.reverse = !toward.empty() && toward[0] == '-';
      if (d.reverse) toward.erase(0, 1);
      const Feature* owner = nullptr;
      const GeomItem* item = model->FindItemByName(toward, ItemType::Surface, &owner);
      // Surfaces come first: where a surface and an axis share the name, the surface is taken.
      if (!item) item = model->FindItemByName(toward, ItemType::Axis, &owner);
      if (toward.empty() || !item)
        return refuse(kNotFound, model->DisplayName() + " has no plane or axis \"" + toward +
                                     "\" (a direction is +x ... -z, or a plane's or an axis' name, -NAME turned round)");
      if (item->type == ItemType::Surface && !IsPlane(*item))
        return refuse(kInvalidType, "the surface " + toward + " is no plane");
      if (const int status = active(owner, toward); status != kOk) return status;
      d.item = item->id;
      built_on(owner);
    }
    where += std::string(", ") + asked.axis + " along " + asked.toward;
  }
  // Has to come before CsysFrom: with x given twice its third index would be 3, past the end of
  // the axes.
  if (basis.axes[0].axis == basis.axes[1].axis)
    return refuse(kBadInputs, std::string("the axis ") + request.axes[0].axis + " is given twice");
  Vec3 origin, x, y;
  // Computed from the basis before anything is added, so a system that regeneration could not find
  // again is refused here with the reason.
  if (std::string reason; !CsysFrom(*model, basis, &origin, &x, &y, &reason))
    return refuse(kBadInputs, "no coordinate system " + request.name + where + ": " + reason);
  if (std::string reason; !DatumPointFits(origin, &reason, "coordinate system")) return refuse(kBadInputs, reason);
  if (!model->IdsLeft(2)) return refuse(kGeneralError, model->NoIdsLeft());
  const Feature* feature = model->AddFeature(feature_type::kCsys, request.name, [&](Feature* f) {
    f->parents = parents;
    GeomItem item;
    item.id = model->NewId();
    item.type = ItemType::Csys;
    item.name = request.name;
    item.origin = origin;
    // Two axes are enough to store, since z is x * y in a right-handed system.
    item.x_axis = x;
    item.y_axis = y;
    // The ids and directions are kept along with the result, which is what lets
    // PlaceDesignerDatums compute the system again.
    item.made_on.Edit() = basis;
    f->items.push_back(item);
  });
  TheJournal().Add(JournalKind::Model, "csys " + std::to_string(feature->id) + " " + request.name + " made in " +
                                           model->DisplayName() + " at " + Coordinates(origin) + where);
  if (created) *created = feature;
  return kOk;
}

// Reads through the const features and calls `write` just for an item whose place or axes really
// differ, so datums that did not move are not written to.
void PlaceDesignerDatums(Model* model, const Model::ItemWriter& write) {
  // Points first: a coordinate system may stand on one.
  for (const int pass : {0, 1})
    for (const Feature* f : model->features())
      for (const GeomItem& item : f->items) {
        const DatumBasis& on = *item.made_on;
        if (on.empty()) continue;
        if (pass == 0 && on.surface) {
          // The foot is taken from where the point stands now, not from the place first asked for,
          // so a point slides no further than its surface moved along the normal. If the surface
          // is gone or gives no foot, the point stays.
          const GeomItem* surface = model->FindItem(on.surface);
          Vec3 foot;
          if (surface && FootOn(*surface, item.origin, &foot) == kOk && foot != item.origin) write(item).origin = foot;
        } else if (pass == 1 && !on.origin.empty()) {
          Vec3 origin, x, y;
          std::string why;
          // The reason for a failure is dropped: the system simply keeps its last origin and axes.
          if (CsysFrom(*model, on, &origin, &x, &y, &why) &&
              (origin != item.origin || x != item.x_axis || y != item.y_axis)) {
            GeomItem& placed = write(item);
            placed.origin = origin;
            placed.x_axis = x;
            placed.y_axis = y;
          }
        }
      }
}

}  // namespace host

#include "host/udf.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "host/designer.h"
#include "host/geometry.h"
#include "host/session.h"
#include "host/solids.h"
#include "host/status.h"
#include "host/udf_template.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace host {

namespace {

// A reference of the request, checked and seen from the target.
struct Resolved {
  std::string prompt;
  GeomItem geometry;  // in the target's frame (in its owner's when the two cannot be related)
  std::string name;   // the item's name, or its id when it has none
};

double Dot3(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Cross3(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
bool Unit(Vec3* v) {
  double length = std::sqrt(Dot3(*v, *v));
  if (length < 1e-12) return false;
  for (double& c : *v) c /= length;
  return true;
}

const Resolved* FindResolved(const std::vector<Resolved>& resolved, const std::string& prompt) {
  for (const auto& r : resolved)
    if (r.prompt == prompt) return &r;
  return nullptr;
}

// The direction an item gives: a plane's normal, an axis, an edge or curve from start to end,
// the z axis of a coordinate system. False for points and quilts.
bool DirectionOf(const GeomItem& item, Vec3* direction) {
  switch (item.type) {
    case ItemType::Surface:
    case ItemType::Axis: *direction = item.direction; break;
    case ItemType::Edge:
    case ItemType::Curve:
      *direction = {item.direction[0] - item.origin[0], item.direction[1] - item.origin[1],
                    item.direction[2] - item.origin[2]};
      break;
    case ItemType::Csys: *direction = Cross3(item.x_axis, item.y_axis); break;
    default: return false;
  }
  return Unit(direction);
}

// The point where three planes meet; false when two of them are parallel.
bool MeetingPoint(const GeomItem& a, const GeomItem& b, const GeomItem& c, Vec3* point) {
  Vec3 n1 = a.direction, n2 = b.direction, n3 = c.direction;
  if (!Unit(&n1) || !Unit(&n2) || !Unit(&n3)) return false;
  double det = Dot3(n1, Cross3(n2, n3));
  if (std::fabs(det) < 1e-9) return false;
  double d1 = Dot3(n1, a.origin), d2 = Dot3(n2, b.origin), d3 = Dot3(n3, c.origin);
  Vec3 p{0, 0, 0};
  Vec3 t1 = Cross3(n2, n3), t2 = Cross3(n3, n1), t3 = Cross3(n1, n2);
  for (int i = 0; i < 3; ++i) p[i] = (d1 * t1[i] + d2 * t2[i] + d3 * t3[i]) / det;
  *point = p;
  return true;
}

// Where a line (an axis, edge or curve) meets a plane, or where a point falls on it square to
// it; the item's own point when the line runs along the plane or the plane has no normal.
Vec3 OntoPlane(const GeomItem& item, const GeomItem& plane) {
  Vec3 n = plane.direction;
  if (plane.type != ItemType::Surface || !Unit(&n)) return item.origin;
  const Vec3 to_plane{plane.origin[0] - item.origin[0], plane.origin[1] - item.origin[1],
                      plane.origin[2] - item.origin[2]};
  Vec3 d;
  if (item.type == ItemType::Point || item.type == ItemType::Csys) {
    d = n;
  } else if (!DirectionOf(item, &d) || std::fabs(Dot3(d, n)) < 1e-9) {
    return item.origin;
  }
  const double t = Dot3(to_plane, n) / Dot3(d, n);
  return {item.origin[0] + t * d[0], item.origin[1] + t * d[1], item.origin[2] + t * d[2]};
}

// Places an item (or a component's frame, held as a csys item) by its rule.
void ApplyRule(const UdfPlacementRule& rule, const std::vector<Resolved>& resolved, GeomItem* g) {
  if (rule.at.size() == 1) {
    if (const Resolved* r = FindResolved(resolved, rule.at[0])) g->origin = r->geometry.origin;
  } else if (rule.at.size() == 2) {
    const Resolved* a = FindResolved(resolved, rule.at[0]);
    const Resolved* b = FindResolved(resolved, rule.at[1]);
    if (a && b) g->origin = OntoPlane(a->geometry, b->geometry);
    else if (a) g->origin = a->geometry.origin;
  } else if (rule.at.size() == 3) {
    const Resolved* a = FindResolved(resolved, rule.at[0]);
    const Resolved* b = FindResolved(resolved, rule.at[1]);
    const Resolved* c = FindResolved(resolved, rule.at[2]);
    Vec3 point;
    if (a && b && c && MeetingPoint(a->geometry, b->geometry, c->geometry, &point)) g->origin = point;
    else if (a) g->origin = a->geometry.origin;
  }
  if (!rule.frame.empty()) {
    if (const Resolved* r = FindResolved(resolved, rule.frame)) {
      const GeomItem& frame = r->geometry;
      g->origin = frame.origin;
      g->x_axis = frame.x_axis;
      g->y_axis = frame.y_axis;
      Vec3 z = Cross3(frame.x_axis, frame.y_axis);
      if (Unit(&z)) g->direction = z;
    }
  }
  if (!rule.along.empty()) {
    Vec3 d;
    const Resolved* r = FindResolved(resolved, rule.along);
    if (r && DirectionOf(r->geometry, &d)) {
      if (rule.reverse) d = {-d[0], -d[1], -d[2]};
      g->direction = HasEndPoint(*g) ? Vec3{g->origin[0] + d[0], g->origin[1] + d[1], g->origin[2] + d[2]} : d;
    }
  }
}

// The references as a rule sees them: each plane its offsets name moved along its normal by
// the value of the offset's variable dimension (a negative value moves it against the normal,
// and so does a symbol written with a leading "-").
std::vector<Resolved> MovedByOffsets(const UdfPlacementRule& rule, const std::vector<Resolved>& resolved,
                                     const UdfTemplate& udf, const std::vector<double>& values) {
  std::vector<Resolved> moved = resolved;
  for (const auto& [prompt, symbol] : rule.offsets) {
    const UdfTemplateDimension* d = udf.FindDimension(OffsetSymbol(symbol));
    const double sign = OffsetAgainstNormal(symbol) ? -1.0 : 1.0;
    for (auto& r : moved) {
      Vec3 n = r.geometry.direction;
      if (r.prompt != prompt || !d || r.geometry.type != ItemType::Surface || !Unit(&n)) continue;
      const double value = sign * values[static_cast<size_t>(d - udf.dimensions.data())];
      for (size_t i = 0; i < 3; ++i) r.geometry.origin[i] += value * n[i];
    }
  }
  return moved;
}

// The number after "d" in the symbols of the model's dimensions, plus one: the next symbol.
// A model file may hold any symbol, so the count goes on in 64 bits, past a "d2147483647";
// a number beyond even those is no symbol a new one could meet.
long long NextSymbolNumber(const Model& model) {
  long long next = 0;
  for (const auto& d : model.dimensions) {
    if (d.symbol.size() < 2 || (d.symbol[0] != 'd' && d.symbol[0] != 'D')) continue;
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(d.symbol.c_str() + 1, &end, 10);
    if (*end == '\0' && errno != ERANGE && n >= next && n < LLONG_MAX / 2) next = n + 1;
  }
  return next;
}

bool IsUnder(const ModelPath& path, const Model* target, Model** end) {
  // The path must pass through the target (or start there) and lead to a part.
  if (!FollowPath(path, end) || (*end)->type != ModelType::Part) return false;
  for (size_t level = 0; level < path.ids.size(); ++level) {
    Model* at = nullptr;
    FollowPath(ModelPath{path.top, std::vector<int>(path.ids.begin(), path.ids.begin() + level)}, &at);
    if (at == target) return true;
  }
  return false;
}

// Where the end of a path stands in the frame of `target`, a model the path passes through
// (or starts at).
bool PlacementIn(const ModelPath& path, const Model* target, Transform* out) {
  Transform end_at;
  if (!FollowPath(path, nullptr, &end_at)) return false;
  for (size_t level = 0; level <= path.ids.size(); ++level) {
    Model* at = nullptr;
    Transform t;
    if (!FollowPath(ModelPath{path.top, std::vector<int>(path.ids.begin(), path.ids.begin() + level)}, &at, &t))
      return false;
    if (at == target) {
      *out = end_at.Then(Inverse(t));
      return true;
    }
  }
  return false;
}

// The outline a quilt closes off, in the target's frame: that of the component feature the
// template names ("SAP"), or of one member of the assembly it brings ("SAP/20"); none when
// the member is not there or not active.
Box OutlineBox(const std::string& outline, const std::vector<std::pair<std::string, const Feature*>>& components) {
  const size_t slash = outline.find('/');
  for (const auto& [name, feature] : components) {
    if (name != outline.substr(0, slash)) continue;
    const Component& c = *feature->component;
    if (slash == std::string::npos) return BoxSeenFrom(SolidBox(*c.model), c.placement);
    const Feature* member = c.model->FindFeature(std::atoi(outline.c_str() + slash + 1));
    if (!member || !member->component || !member->component->model || member->status != FeatureStatus::Active)
      return Box{};
    return BoxSeenFrom(SolidBox(*member->component->model), member->component->placement.Then(c.placement));
  }
  return Box{};
}

bool Holds(const Model* assembly, const Model* wanted) {
  if (assembly == wanted) return true;
  for (const auto& f : assembly->features)
    if (f->component && f->component->model && Holds(f->component->model, wanted)) return true;
  return false;
}

// The target's own component that a path passes through on its way below the target, or 0
// when the path does not pass through the target (or ends there).
int ComponentBelow(const ModelPath& path, const Model* target) {
  for (size_t level = 0; level < path.ids.size(); ++level) {
    Model* at = nullptr;
    if (FollowPath(ModelPath{path.top, std::vector<int>(path.ids.begin(), path.ids.begin() + level)}, &at) &&
        at == target)
      return path.ids[level];
  }
  return 0;
}

// A space a group's quilt closes off, to be cut: a box, or a profile turned about the z axis
// of `at`; `at` places it in the target's frame; `owner` is the group's feature it came with.
struct Space {
  Box box;
  std::vector<std::pair<double, double>> profile;
  Transform at;
  const Feature* owner = nullptr;
  std::string bodies;  // else the base solids of a part (BodiesOfPart)
};

// A frame whose origin is the point and whose z axis is the direction (its x axis square to
// it, taken from the frame's x or y).
Transform AxisFrame(const Vec3& origin, const Vec3& direction) {
  Transform t;
  t.origin = origin;
  Vec3 z = direction;
  if (!Unit(&z)) return t;
  Vec3 x = std::fabs(z[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const double along = Dot3(x, z);
  for (size_t i = 0; i < 3; ++i) x[i] -= along * z[i];
  Unit(&x);
  t.x = x;
  t.z = z;
  t.y = Cross3(z, x);
  return t;
}

// Where an item's space starts and which way it goes: from where the item's axis meets the
// face it enters by (the plane of its `at`, else of its `along`), into the material behind
// that face (against its normal).
Transform SpaceFrame(const UdfPlacementRule& rule, const std::vector<Resolved>& resolved, const GeomItem& item) {
  Vec3 d = item.direction, n;
  Vec3 origin = item.origin;
  const std::string& face = rule.at.size() == 2 ? rule.at[1] : rule.along;
  const Resolved* plane = face.empty() ? nullptr : FindResolved(resolved, face);
  if (plane && plane->geometry.type == ItemType::Surface && DirectionOf(plane->geometry, &n)) {
    GeomItem axis = item;
    axis.type = ItemType::Axis;
    origin = OntoPlane(axis, plane->geometry);
    if (Dot3(d, n) > 0) d = {-d[0], -d[1], -d[2]};
  }
  return AxisFrame(origin, d);
}

// How far the curve or edge an item runs along reaches from `origin` along `direction`: its
// farther end; 0 when it runs along no curve or edge.
double Reach(const UdfPlacementRule& rule, const std::vector<Resolved>& resolved, const Vec3& origin,
             Vec3 direction) {
  const Resolved* line = rule.along.empty() ? nullptr : FindResolved(resolved, rule.along);
  if (!line || !HasEndPoint(line->geometry) || !Unit(&direction)) return 0;
  double reach = 0;
  for (const Vec3& end : {line->geometry.origin, line->geometry.direction})
    reach = std::max(reach, Dot3({end[0] - origin[0], end[1] - origin[1], end[2] - origin[2]}, direction));
  return reach;
}

int Refuse(const std::string& template_name, int status, const std::string& why) {
  TheJournal().Add(JournalKind::Note, "UDF " + template_name + " refused (" + std::to_string(status) + "): " + why);
  return status;
}

}  // namespace

std::string UdfTemplateFile(const std::string& template_path) {
  std::string leaf = win32::PathLeaf(template_path);
  std::string ext = kUdfTemplateExtension;
  if (leaf.size() > ext.size() && win32::EqualsNoCase(leaf.substr(leaf.size() - ext.size()), ext)) return template_path;
  return template_path + ext;
}

int PlaceUdf(Model* target, const UdfRequest& request, int* group_id) {
  std::string shown = win32::PathLeaf(request.template_path);
  if (!target || (target->type != ModelType::Part && target->type != ModelType::Assembly))
    return Refuse(shown, kBadInputs, "the target is not a part or an assembly");
  if (request.template_path.empty()) return Refuse(shown, kBadInputs, "no template path was given");
  std::string file = UdfTemplateFile(request.template_path);
  if (!win32::FileExists(file)) return Refuse(shown, kNotFound, "no template " + file);
  UdfTemplate udf;
  std::string error;
  if (!LoadUdfTemplate(file, &udf, &error)) return Refuse(shown, kInvalidFile, error);
  shown = udf.name;

  // The assembly context and the intersected parts.
  if (request.has_context) {
    Model* end = nullptr;
    if (!FollowPath(request.context, &end) || end != target)
      return Refuse(shown, kBadContext, "the context path does not lead to " + target->DisplayName());
  }
  std::vector<UdfIntersection> intersections;
  for (const auto& x : request.intersections) {
    Model* part = nullptr;
    if (!IsUnder(x.path, target, &part))
      return Refuse(shown, kBadContext, "an intersection does not lead through " + target->DisplayName() + " to a part");
    if (x.visibility < 0 || x.visibility > static_cast<int>(x.path.ids.size()))
      return Refuse(shown, kBadInputs, "an intersection shows down to level " + std::to_string(x.visibility) +
                                           " of a path of " + std::to_string(x.path.ids.size()));
    intersections.push_back({RecordPath(x.path), part->DisplayName(), x.visibility});
  }

  // The references: each prompt of the template exactly once, each item of a kind it takes.
  std::vector<Resolved> resolved;
  std::vector<UdfReference> records;
  for (const auto& ref : request.references) {
    const UdfTemplateReference* wanted = udf.FindReference(ref.prompt);
    if (!wanted) return Refuse(shown, kInvalidName, "no prompt \"" + ref.prompt + "\"");
    if (FindResolved(resolved, ref.prompt)) return Refuse(shown, kAmbiguous, "prompt \"" + ref.prompt + "\" twice");
    GeomItem* item = nullptr;
    if (FindLocatedItem(ref.item, &item) != kOk)
      return Refuse(shown, kInvalidItem, "the selection for \"" + ref.prompt + "\" names no item");
    GeomItem presented = AsLocated(*item, ref.item.edge_end);
    bool fits = false;
    for (ItemType kind : wanted->kinds) fits = fits || kind == presented.type;
    if (!fits)
      return Refuse(shown, kInvalidType,
                    std::string("\"") + ref.prompt + "\" takes no " + ItemTypeName(presented.type));
    if (!ref.external && ref.item.owner != target)
      return Refuse(shown, kBadContext, "\"" + ref.prompt + "\" is internal but lies in " + ref.item.owner->DisplayName());
    Resolved r;
    r.prompt = ref.prompt;
    const ModelPath* via = request.has_context ? &request.context : nullptr;
    if (LocateItem(ref.item, target, via, &r.geometry) != kOk) r.geometry = presented;
    r.name = item->name.empty() ? std::to_string(item->id) : item->name;
    resolved.push_back(r);

    UdfReference record;
    record.prompt = ref.prompt;
    record.model = ref.item.owner->DisplayName();
    record.item_type = presented.type;
    record.item_id = item->id;
    record.item_name = item->name;
    record.has_path = ref.item.has_path;
    if (ref.item.has_path) record.path = RecordPath(ref.item.path);
    record.external = ref.external;
    records.push_back(std::move(record));
  }
  for (const auto& wanted : udf.references)
    if (!FindResolved(resolved, wanted.prompt))
      return Refuse(shown, kNotValid, "no selection for \"" + wanted.prompt + "\"");

  // The values: symbols of the template, each once, each one it can take.
  std::vector<double> values;
  for (const auto& d : udf.dimensions) values.push_back(d.value);
  std::vector<UdfValue> value_records;
  for (const auto& v : request.values) {
    const UdfTemplateDimension* d = udf.FindDimension(v.symbol);
    if (!d) return Refuse(shown, kInvalidName, "no variable dimension \"" + v.symbol + "\"");
    for (const auto& earlier : value_records)
      if (win32::EqualsNoCase(earlier.symbol, v.symbol))
        return Refuse(shown, kAmbiguous, "variable dimension \"" + v.symbol + "\" twice");
    std::string why;
    if (!UdfValueFits(*d, v.value, &why))
      return Refuse(shown, kBadInputs, "\"" + v.symbol + "\" cannot take " + std::to_string(v.value) + ": " + why);
    values[static_cast<size_t>(d - udf.dimensions.data())] = v.value;
    value_records.push_back({v.symbol, v.value, 0});
  }

  // Components come from models in session, and only into an assembly.
  std::vector<Model*> component_models;
  for (const auto& f : udf.features) {
    if (f.type != feature_type::kComponent) continue;
    if (target->type != ModelType::Assembly)
      return Refuse(shown, kBadContext, "a part cannot take the component " + f.model);
    auto dot = f.model.rfind('.');
    ModelType type = ModelType::Part;
    ModelTypeFromExtension(f.model.substr(dot), &type);
    Model* model = TheSession().FindModel(f.model.substr(0, dot), type);
    if (!model) return Refuse(shown, kNotFound, "the component " + f.model + " is not in session");
    if (Holds(model, target)) return Refuse(shown, kBadContext, "the component " + f.model + " holds the target");
    if (!f.seat.empty() && !model->FindItemByName(f.seat, ItemType::Surface))
      return Refuse(shown, kNotFound, "the component " + f.model + " has no plane " + f.seat + " to stand on");
    component_models.push_back(model);
  }

  // What the group is built on inside the target: the features owning its internal
  // references, and the target's components that references and intersections reach into.
  std::vector<int> built_on;
  auto depend_on = [&built_on](int id) {
    if (id > 0 && std::find(built_on.begin(), built_on.end(), id) == built_on.end()) built_on.push_back(id);
  };
  for (const auto& ref : request.references) {
    Feature* owner = nullptr;
    if (ref.item.owner == target && target->FindItem(ref.item.item_id, &owner)) depend_on(owner->id);
    else if (ref.item.has_path) depend_on(ComponentBelow(ref.item.path, target));
  }
  for (const auto& x : request.intersections) depend_on(ComponentBelow(x.path, target));

  // Everything fits: create the group.
  UdfGroup group;
  group.id = target->NewId();
  group.name = NormalizeName(udf.name);
  group.template_path = request.template_path;
  group.references = std::move(records);
  group.has_context = request.has_context;
  if (request.has_context) group.context = RecordPath(request.context);
  group.intersections = std::move(intersections);

  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& r : resolved) names.emplace_back(r.prompt, r.name);
  std::vector<int> dimension_ids(udf.dimensions.size(), 0);
  long long next_symbol = NextSymbolNumber(*target);
  size_t component_index = 0;
  std::vector<std::pair<std::string, const Feature*>> components;  // by the template's feature name
  std::vector<Space> own_spaces;  // the spaces the group's quilts close off, in the target's frame
  for (const auto& tf : udf.features) {
    Feature* f = target->AddFeature(tf.type, ExpandUdfName(tf.name, names));
    f->group_id = group.id;
    f->group_name = group.name;
    // Each feature stands on the group's references and on the group's features before it.
    f->parents = built_on;
    f->parents.insert(f->parents.end(), group.feature_ids.begin(), group.feature_ids.end());
    for (const auto& ti : tf.items) {
      GeomItem item = ti.geometry;
      item.id = target->NewId();
      item.name = ExpandUdfName(ti.name, names);
      ApplyRule(ti.rule, MovedByOffsets(ti.rule, resolved, udf, values), &item);
      if (!ti.diameter_symbol.empty()) {
        const UdfTemplateDimension* d = udf.FindDimension(ti.diameter_symbol);
        item.diameter = std::fabs(values[static_cast<size_t>(d - udf.dimensions.data())]);
      }
      if (!ti.outline.empty()) item.extent = OutlineBox(ti.outline, components);
      for (const std::string& name : ti.solids) {
        // The quilt closes off the components' solids; its box is theirs together.
        const Box box = OutlineBox(name, components);
        for (const auto& [component, feature] : components)
          if (component == name) item.outline.push_back(feature->id);
        if (!box.valid) continue;
        if (!item.extent.valid) item.extent = box;
        for (size_t i = 0; i < 3; ++i) {
          item.extent.min[i] = std::min(item.extent.min[i], box.min[i] - ti.clearance);
          item.extent.max[i] = std::max(item.extent.max[i], box.max[i] + ti.clearance);
        }
      }
      item.clearance = ti.clearance;
      if (item.type == ItemType::Quilt && item.extent.valid) {
        std::string bodies;
        if (!item.outline.empty() && !BodiesOfComponents(target, item.outline, item.clearance, &bodies)) bodies.clear();
        own_spaces.push_back({item.extent, {}, Transform(), f, bodies});
      }
      if (!ti.profile.empty()) {
        Space space{{}, {}, SpaceFrame(ti.rule, resolved, item), f, {}};
        std::string why;
        if (!WorkOutUdfProfile(udf, ti, values, Reach(ti.rule, resolved, space.at.origin, space.at.z), &space.profile,
                               &why))
          TheJournal().Add(JournalKind::Note, "UDF " + udf.name + ": the space of " + item.name + " not worked out: " + why);
        else
          own_spaces.push_back(std::move(space));
      }
      f->items.push_back(item);
    }
    if (tf.type == feature_type::kComponent) {
      Model* model = component_models[component_index++];
      GeomItem frame;
      frame.type = ItemType::Csys;
      ApplyRule(tf.rule, MovedByOffsets(tf.rule, resolved, udf, values), &frame);
      f->component = std::make_unique<Component>();
      f->component->model = model;
      f->component->model_name = model->FileName();
      f->component->placement.origin = frame.origin;
      if (!tf.rule.frame.empty()) {
        Vec3 x = frame.x_axis, z = frame.direction;
        if (Unit(&x) && Unit(&z)) {
          f->component->placement.x = x;
          f->component->placement.z = z;
          f->component->placement.y = Cross3(z, x);
        }
      } else if (!tf.rule.along.empty()) {
        // Its z axis along the direction; its x axis the target's x (or y) made square to it.
        Vec3 z = frame.direction;
        if (Unit(&z)) f->component->placement = AxisFrame(frame.origin, z);
      }
      if (tf.turn != 0) {
        Transform& at = f->component->placement;
        at.x = TurnVector(at.x, at.z, tf.turn);
        at.y = TurnVector(at.y, at.z, tf.turn);
      }
      if (!tf.seat.empty()) {
        // The seat plane's height in the component's own frame, taken back along its z axis.
        const double height = model->FindItemByName(tf.seat, ItemType::Surface)->origin[2];
        for (size_t i = 0; i < 3; ++i) f->component->placement.origin[i] -= height * f->component->placement.z[i];
      }
      f->component->placed = true;
      components.emplace_back(tf.name, f);
    }
    for (const auto& symbol : tf.dimensions) {
      const UdfTemplateDimension* td = udf.FindDimension(symbol);
      size_t index = static_cast<size_t>(td - udf.dimensions.data());
      Dimension d;
      d.id = target->NewId();
      d.symbol = "d" + std::to_string(next_symbol++);
      d.feature_id = f->id;
      d.kind = td->kind;
      d.value = values[index];
      if (d.kind == DimensionKind::Linear && d.value < 0) {
        // A negative length turns the dimension round and keeps its size.
        d.value = -d.value;
        d.flipped = true;
      }
      target->dimensions.push_back(d);
      dimension_ids[index] = d.id;
    }
    group.feature_ids.push_back(f->id);
  }
  for (auto& v : value_records) {
    const UdfTemplateDimension* d = udf.FindDimension(v.symbol);
    v.dimension_id = dimension_ids[static_cast<size_t>(d - udf.dimensions.data())];
  }
  group.values = std::move(value_records);

  // A group that cuts removes the spaces its quilts close off from every part it intersects,
  // or from the target itself when that is a part: the spaces of its own quilts (a component's
  // outline, a drilled channel's revolution), or else the quilts it was handed to cut with.
  const Feature* first_cut = nullptr;
  for (int id : group.feature_ids) {
    const Feature* f = target->FindFeature(id);
    if (!first_cut && (f->type == feature_type::kCut || f->type == feature_type::kHole)) first_cut = f;
  }
  std::vector<Space> spaces;
  if (first_cut) spaces = own_spaces;
  if (first_cut && spaces.empty()) {
    Transform target_at;
    Model* context_end = nullptr;
    const bool in_context = request.has_context && FollowPath(request.context, &context_end, &target_at);
    for (const auto& ref : request.references) {
      GeomItem* quilt = nullptr;
      Transform at;
      if (FindLocatedItem(ref.item, &quilt) != kOk || quilt->type != ItemType::Quilt) continue;
      // A quilt that closes off solids cuts their outline: the components it names (an
      // ejector sleeve and its core pin, a lifter's body), or, saying no space, the base
      // solids its part is made of (an ejector pin's cut quilt: its shank and head, a blade
      // ejector's blade).
      Box space = quilt->extent;
      std::string bodies;
      if (QuiltBodies(ref.item.owner, *quilt, &bodies)) space.valid = true;
      if (!space.valid) continue;
      Transform quilt_at;
      if (ref.item.owner == target || (ref.item.has_path && PlacementIn(ref.item.path, target, &at))) {
        spaces.push_back({space, {}, at, first_cut, bodies});
      } else if (in_context && ref.item.has_path && ref.item.path.top == request.context.top &&
                 FollowPath(ref.item.path, nullptr, &quilt_at)) {
        // A quilt of a part beside the target, both under the context's top.
        spaces.push_back({space, {}, quilt_at.Then(Inverse(target_at)), first_cut, bodies});
      }
    }
  }
  auto cut_description = [](const Space& space, const Transform& in_part) {
    if (!space.bodies.empty()) return QuiltCutDescription(space.bodies, in_part);
    return space.profile.empty() ? QuiltCutDescription(space.box, in_part) : QuiltCutDescription(space.profile, in_part);
  };
  if (target->type == ModelType::Part) {
    for (const Space& space : spaces) {
      // The group's own cut takes the space; a second space in one feature makes a cut of its own.
      Feature* owner = target->FindFeature(space.owner->id);
      if (owner->type != feature_type::kCut && owner->type != feature_type::kHole)
        owner = target->FindFeature(first_cut->id);
      if (!owner->solid.empty()) {
        Feature* extra = target->AddFeature(feature_type::kCut, owner->name);
        extra->group_id = group.id;
        extra->group_name = group.name;
        extra->parents = owner->parents;
        extra->parents.push_back(owner->id);
        group.feature_ids.push_back(extra->id);
        owner = extra;
      }
      owner->solid = cut_description(space, space.at);
    }
  }
  for (const auto& x : request.intersections) {
    Model* part = nullptr;
    Transform part_at;
    if (!FollowPath(x.path, &part) || !part || !PlacementIn(x.path, target, &part_at)) continue;
    for (const Space& space : spaces) {
      const std::string& name = space.owner->type == feature_type::kCut || space.owner->type == feature_type::kHole
                                    ? space.owner->name
                                    : first_cut->name;
      Feature* f = part->AddFeature(feature_type::kCut, name);
      f->solid = cut_description(space, space.at.Then(Inverse(part_at)));
      part->modified = true;
    }
  }

  std::string list;
  for (int id : group.feature_ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
  TheJournal().Add(JournalKind::Note, "UDF " + group.name + " placed in " + target->DisplayName() + " as group " +
                                          std::to_string(group.id) + " (features " + list + ")");
  if (group_id) *group_id = group.id;
  target->groups.push_back(std::move(group));
  target->modified = true;
  return kOk;
}

namespace {
// A group is there while its record stands undissolved, or, in a model file that keeps no
// record, while features carry its id.
bool GroupStands(const Model* model, int group_id) {
  const UdfGroup* group = const_cast<Model*>(model)->FindGroup(group_id);
  if (group) return !group->dissolved;
  if (group_id <= 0) return false;
  for (const auto& f : model->features)
    if (f->group_id == group_id) return true;
  return false;
}
}  // namespace

int GroupFeatureIds(const Model* model, int group_id, std::vector<int>* ids) {
  if (!model || !ids) return kBadInputs;
  if (!GroupStands(model, group_id)) return kNotFound;
  ids->clear();
  for (const auto& f : model->features)
    if (f->group_id == group_id) ids->push_back(f->id);
  return kOk;
}

int UngroupUdf(Model* model, int group_id) {
  if (!model) return kBadInputs;
  if (!GroupStands(model, group_id)) return kNotFound;
  for (const auto& f : model->features)
    if (f->group_id == group_id) {
      f->group_id = 0;
      f->group_name.clear();
    }
  UdfGroup* group = model->FindGroup(group_id);
  if (group) group->dissolved = true;
  model->modified = true;
  TheJournal().Add(JournalKind::Note, "group " + std::to_string(group_id) + (group ? " (" + group->name + ")" : "") +
                                          " of " + model->DisplayName() + " ungrouped");
  return kOk;
}

int GroupOfFeature(const Model* model, int feature_id, int* group_id) {
  if (!model || !group_id) return kBadInputs;
  Feature* f = model->FindFeature(feature_id);
  if (!f) return kBadInputs;
  if (!GroupStands(model, f->group_id)) return kNotFound;
  *group_id = f->group_id;
  return kOk;
}

}  // namespace host

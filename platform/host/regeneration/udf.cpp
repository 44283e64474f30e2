#include "host/regeneration/udf.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/regeneration/driven_geometry.h"
#include "host/regeneration/quilt_feature.h"
#include "host/relations/relations.h"
#include "host/model/in_session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "host/regeneration/udf_template.h"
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

// How far a rule's offsets move their planes in one placement: by the value of the offset's
// variable dimension (a negative value moves it against the normal, and so does a symbol
// written with a leading "-").
std::vector<std::pair<std::string, double>> OffsetDistances(const UdfPlacementRule& rule, const UdfTemplate& udf,
                                                            const std::vector<double>& values) {
  std::vector<std::pair<std::string, double>> distances;
  for (const auto& [prompt, symbol] : rule.offsets) {
    const UdfTemplateDimension* d = udf.FindDimension(OffsetSymbol(symbol));
    if (!d) continue;
    const double sign = OffsetAgainstNormal(symbol) ? -1.0 : 1.0;
    distances.emplace_back(prompt, sign * values[static_cast<size_t>(d - udf.dimensions.data())]);
  }
  return distances;
}

// The references as a rule sees them: each plane its offsets name moved along its normal.
std::vector<Resolved> MovedByOffsets(const std::vector<std::pair<std::string, double>>& offsets,
                                     const std::vector<Resolved>& resolved) {
  std::vector<Resolved> moved = resolved;
  for (const auto& [prompt, value] : offsets)
    for (auto& r : moved) {
      Vec3 n = r.geometry.direction;
      if (r.prompt != prompt || r.geometry.type != ItemType::Surface || !Unit(&n)) continue;
      for (size_t i = 0; i < 3; ++i) r.geometry.origin[i] += value * n[i];
    }
  return moved;
}

Transform AxisFrame(const Vec3& origin, const Vec3& direction);

// Where a component of a group stands by the group's references: at placement and at every
// regeneration after it. False when the model lacks the plane it stands on.
bool GroupComponentFrame(const GroupPlacing& p, const std::vector<Resolved>& resolved, const Model& model,
                         Transform* placement) {
  UdfPlacementRule rule;
  rule.at = p.at;
  rule.along = p.along;
  rule.reverse = p.reverse;
  rule.frame = p.frame;
  GeomItem frame;
  frame.type = ItemType::Csys;
  ApplyRule(rule, MovedByOffsets(p.offsets, resolved), &frame);
  Transform at;
  at.origin = frame.origin;
  if (!rule.frame.empty()) {
    Vec3 x = frame.x_axis, z = frame.direction;
    if (Unit(&x) && Unit(&z)) {
      at.x = x;
      at.z = z;
      at.y = Cross3(z, x);
    }
  } else if (!rule.along.empty()) {
    // Its z axis along the direction; its x axis the target's x (or y) made square to it.
    Vec3 z = frame.direction;
    if (Unit(&z)) at = AxisFrame(frame.origin, z);
  }
  if (!p.slide_across.empty()) {
    // Down the plane it stands on, along its line square to the other plane; its x axis along
    // that plane's normal.
    const Resolved* across = FindResolved(resolved, p.slide_across);
    Vec3 n;
    if (!across || !DirectionOf(across->geometry, &n)) return false;
    const double along_z = Dot3(n, at.z);
    Vec3 x{n[0] - along_z * at.z[0], n[1] - along_z * at.z[1], n[2] - along_z * at.z[2]};
    Vec3 down = Cross3(n, at.z);
    if (!Unit(&x) || !Unit(&down)) return false;
    if (down[2] > 0) down = {-down[0], -down[1], -down[2]};
    at.x = x;
    at.y = Cross3(at.z, x);
    double distance = p.slide;
    if (!p.slide_plus.empty()) {
      double plus = 0.0;
      std::string why;
      if (EvaluateExpression(const_cast<Model*>(&model), p.slide_plus, &plus, &why)) distance += plus;
    }
    for (size_t i = 0; i < 3; ++i) at.origin[i] += distance * down[i];
  }
  if (p.turn != 0) {
    at.x = TurnVector(at.x, at.z, p.turn);
    at.y = TurnVector(at.y, at.z, p.turn);
  }
  if (!p.seat.empty()) {
    // The seat plane's height in the component's own frame, taken back along its z axis.
    const GeomItem* seat = model.FindItemByName(p.seat, ItemType::Surface);
    if (!seat) return false;
    for (size_t i = 0; i < 3; ++i) at.origin[i] -= seat->origin[2] * at.z[i];
  }
  *placement = at;
  return true;
}

// The distance between two references along a direction: the length a stretched component
// keeps its difference to.
double StretchDistance(const GroupPlacing& p, const std::vector<Resolved>& resolved, const Vec3& direction) {
  const Resolved* from = FindResolved(resolved, p.stretch_from);
  const Resolved* to = FindResolved(resolved, p.stretch_to);
  if (!from || !to) return 0;
  return std::fabs(Dot3({to->geometry.origin[0] - from->geometry.origin[0],
                         to->geometry.origin[1] - from->geometry.origin[1],
                         to->geometry.origin[2] - from->geometry.origin[2]},
                        direction));
}

}  // namespace

long long NextSymbolNumber(const Model& model) {
  const long long next = model.next_symbol_number();
#ifndef NDEBUG
  // The debug builds (every test) read every symbol as well.
  long long read = 0;
  for (const Dimension& d : model.dimensions()) read = std::max(read, NumberAfterSymbol(d.symbol));
  if (read != next) {
    std::fprintf(stderr, "host: the next symbol of %s kept as d%lld is d%lld\n", model.DisplayName().c_str(), next, read);
    std::abort();
  }
#endif
  return next;
}

namespace {

bool IsUnder(const ModelPath& path, const Model* target, Model** end) {
  // The path must pass through the target (or start there) and lead to a part.
  if (!FollowPath(path, end) || (*end)->type() != ModelType::Part) return false;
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

// The outline of a component feature in its assembly's frame, or of one member of the assembly
// it brings (member > 0); none when the member is not there or not active.
Box ComponentOutline(const Feature& feature, int member) {
  if (!feature.component || !feature.component->model) return Box{};
  const Component& c = *feature.component;
  if (member <= 0) return BoxSeenFrom(SolidBox(*c.model), c.placement);
  const Feature* m = c.model->FindFeature(member);
  if (!m || !m->component || !m->component->model || m->status != FeatureStatus::Active) return Box{};
  return BoxSeenFrom(SolidBox(*m->component->model), m->component->placement.Then(c.placement));
}

// Widens `space` to hold `outline` grown by `clearance` on every side (a quilt that closes off
// several components' solids); an outline not known adds nothing.
void AddGrownOutline(Box* space, const Box& outline, double clearance) {
  if (!outline.valid) return;
  if (!space->valid) *space = outline;
  for (size_t i = 0; i < 3; ++i) {
    space->min[i] = std::min(space->min[i], outline.min[i] - clearance);
    space->max[i] = std::max(space->max[i], outline.max[i] + clearance);
  }
}

// The component feature and member a quilt's outline names: the template's component feature
// ("SAP"), or one member of the assembly it brings ("SAP/20"); null when it names none.
const Feature* OutlinedComponent(const std::string& outline,
                                 const std::vector<std::pair<std::string, const Feature*>>& components, int* member) {
  const size_t slash = outline.find('/');
  *member = slash == std::string::npos ? 0 : std::max(1, std::atoi(outline.c_str() + slash + 1));
  for (const auto& [name, feature] : components)
    if (name == outline.substr(0, slash)) return feature;
  return nullptr;
}

bool Holds(const Model* assembly, const Model* wanted) {
  if (assembly == wanted) return true;
  for (const auto& f : assembly->features())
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
  bool tapped = false;  // else a tapped hole along the z axis of `at` from its origin
  solid::Hole hole;
};

// The space a group's own quilt closes off in the target: its box, cut as the solids of the
// components it names where they stand (grown by its clearance) when it names some.
Space QuiltSpace(Model* target, const GeomItem& quilt, const Feature* owner) {
  std::string bodies;
  if (!quilt.outline.empty() && !BodiesOfComponents(target, quilt.outline, quilt.clearance, &bodies, &quilt)) bodies.clear();
  return {quilt.extent, {}, Transform(), owner, bodies, false, {}};
}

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

// The spaces the quilts among the items close off, seen from the target: a quilt that says no
// space closes off its part's outline, the base solids the part is made of (an ejector pin's
// cut quilt: its shank and head, a blade ejector's blade). A quilt of a part beside the target
// is related to it through the context's top.
std::vector<Space> SpacesOfQuilts(Model* target, const std::vector<ItemLocation>& items, const ModelPath* context,
                                  const Feature* owner) {
  std::vector<Space> spaces;
  Transform target_at;
  Model* context_end = nullptr;
  const bool in_context = context && FollowPath(*context, &context_end, &target_at);
  for (const ItemLocation& item : items) {
    const GeomItem* quilt = nullptr;
    Transform at;
    if (FindLocatedItem(item, &quilt) != kOk || quilt->type != ItemType::Quilt) continue;
    // A quilt that closes off solids cuts their outline: the components it names (an ejector
    // sleeve and its core pin, a lifter's body), or, saying no space, the base solids its part
    // is made of.
    Box space = quilt->extent;
    std::string bodies;
    if (QuiltBodies(item.owner, *quilt, &bodies)) space.valid = true;
    if (!space.valid) continue;
    Transform quilt_at;
    if (item.owner == target || (item.has_path && PlacementIn(item.path, target, &at))) {
      spaces.push_back({space, {}, at, owner, bodies, false, {}});
    } else if (in_context && item.has_path && item.path.top == context->top &&
               FollowPath(item.path, nullptr, &quilt_at)) {
      spaces.push_back({space, {}, quilt_at.Then(Inverse(target_at)), owner, bodies, false, {}});
    }
  }
  return spaces;
}

std::string CutDescription(const Space& space, const Transform& in_part) {
  if (space.tapped) return HoleCutDescription(space.hole, in_part);
  if (!space.bodies.empty()) return QuiltCutDescription(space.bodies, in_part);
  return space.profile.empty() ? QuiltCutDescription(space.box, in_part) : QuiltCutDescription(space.profile, in_part);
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
// farther end; for a plane, where the line along `direction` meets it (a hole drilled to a
// screw's end face); 0 when it runs along neither or the plane lies behind.
double Reach(const UdfPlacementRule& rule, const std::vector<Resolved>& resolved, const Vec3& origin,
             Vec3 direction) {
  const Resolved* line = rule.along.empty() ? nullptr : FindResolved(resolved, rule.along);
  if (!line || !Unit(&direction)) return 0;
  if (line->geometry.type == ItemType::Surface && line->geometry.surface == SurfaceKind::Plane) {
    const Vec3& n = line->geometry.direction;
    const Vec3& o = line->geometry.origin;
    const double across = Dot3(direction, n);
    if (std::abs(across) < 1e-9) return 0;
    return std::max(0.0, Dot3({o[0] - origin[0], o[1] - origin[1], o[2] - origin[2]}, n) / across);
  }
  if (!HasEndPoint(line->geometry)) return 0;
  double reach = 0;
  for (const Vec3& end : {line->geometry.origin, line->geometry.direction})
    reach = std::max(reach, Dot3({end[0] - origin[0], end[1] - origin[1], end[2] - origin[2]}, direction));
  return reach;
}

// The dimensions of the component an item's profile reads, where the component stands now:
// each as the component feature's name, "_" and its symbol.
std::vector<std::pair<std::string, double>> ReadDimensions(
    const UdfTemplateItem& item, const std::vector<std::pair<std::string, const Feature*>>& components) {
  std::vector<std::pair<std::string, double>> read;
  if (item.reads.empty()) return read;
  for (const auto& [name, feature] : components) {
    if (name != item.reads || !feature->component || !feature->component->model) continue;
    for (const Dimension& d : feature->component->model->dimensions()) read.emplace_back(name + "_" + d.symbol, d.Signed());
  }
  return read;
}

// The space an item with a profile or a thread takes away, worked out with the placement's
// values: its profile turned about the space's axis, or its tapped hole along it.
bool WorkOutSpace(const UdfTemplate& udf, const UdfTemplateItem& item, const std::vector<double>& values,
                  const std::vector<Resolved>& resolved,
                  const std::vector<std::pair<std::string, const Feature*>>& components, Space* space,
                  std::string* why) {
  const double reach = Reach(item.rule, resolved, space->at.origin, space->at.z);
  if (item.has_thread) {
    space->tapped = true;
    return WorkOutUdfThread(udf, item, values, reach, &space->hole, why);
  }
  return WorkOutUdfProfile(udf, item, values, reach, &space->profile, why, ReadDimensions(item, components));
}

// A template relation with each of the template's variable dimension symbols (a whole word,
// without regard to letter case) written as the symbol of the target's dimension made for it.
std::string WithSymbols(const std::string& relation, const UdfTemplate& udf, const std::vector<int>& dimension_ids,
                        const Model& target) {
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::string out;
  for (size_t i = 0; i < relation.size();) {
    if (!word(relation[i]) || (i > 0 && word(relation[i - 1]))) {
      out += relation[i++];
      continue;
    }
    size_t end = i;
    while (end < relation.size() && word(relation[end])) ++end;
    const std::string token = relation.substr(i, end - i);
    std::string replaced = token;
    if (const UdfTemplateDimension* d = udf.FindDimension(token)) {
      const int id = dimension_ids[static_cast<size_t>(d - udf.dimensions.data())];
      for (const Dimension& made : target.dimensions())
        if (made.id == id) replaced = made.symbol;
    }
    out += replaced;
    i = end;
  }
  return out;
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

namespace {

// A template file as last read, kept while the file stays the same (its device, inode, size and
// times): a command that places one group a point (an ejector a point) reads it once.
struct ReadTemplate {
  struct stat stamp;
  UdfTemplate udf;
};

bool SameStamp(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The template in the file, read again only when the file changed (one changing while it is
// read is read into `unkept`); null with why when it cannot be read.
const UdfTemplate* TemplateOfFile(const std::string& file, UdfTemplate* unkept, std::string* error) {
  static std::map<std::string, ReadTemplate> read;
  struct stat now;
  const bool stamped = ::stat(win32::ToOsPath(file).c_str(), &now) == 0 && S_ISREG(now.st_mode);
  auto known = read.find(file);
  if (stamped && known != read.end() && SameStamp(known->second.stamp, now)) return &known->second.udf;
  if (known != read.end()) read.erase(known);
  ReadTemplate fresh;
  if (!LoadUdfTemplate(file, &fresh.udf, error)) return nullptr;
  struct stat after;
  if (!stamped || ::stat(win32::ToOsPath(file).c_str(), &after) != 0 || !SameStamp(now, after)) {
    *unkept = std::move(fresh.udf);
    return unkept;
  }
  fresh.stamp = now;
  return &read.emplace(file, std::move(fresh)).first->second.udf;
}

// A request checked against its template and its target: what the group is made of.
struct CheckedUdf {
  const UdfTemplate* udf = nullptr;
  std::string shown;  // the name refusals give
  std::vector<UdfIntersection> intersections;
  std::vector<Resolved> resolved;
  std::vector<UdfReference> records;
  // Every variable dimension's value, in the template's order: the request's, else the template's.
  std::vector<double> values;
  std::vector<UdfValue> value_records;
  std::vector<Model*> component_models;  // one a component feature of the template, in its order
  std::vector<int> built_on;
};

// The assembly context and the intersected parts.
int CheckContext(Model* target, const UdfRequest& request, CheckedUdf* checked) {
  const std::string& shown = checked->shown;
  if (request.has_context) {
    Model* end = nullptr;
    if (!FollowPath(request.context, &end) || end != target)
      return Refuse(shown, kBadContext, "the context path does not lead to " + target->DisplayName());
  }
  for (const auto& x : request.intersections) {
    Model* part = nullptr;
    if (!IsUnder(x.path, target, &part))
      return Refuse(shown, kBadContext, "an intersection does not lead through " + target->DisplayName() + " to a part");
    if (x.visibility < 0 || x.visibility > static_cast<int>(x.path.ids.size()))
      return Refuse(shown, kBadInputs, "an intersection shows down to level " + std::to_string(x.visibility) +
                                           " of a path of " + std::to_string(x.path.ids.size()));
    checked->intersections.push_back({RecordPath(x.path), part->DisplayName(), x.visibility, {}, part->identity()});
  }
  return kOk;
}

// What the group records of a reference: the item presented for it, where it lies.
UdfReference ReferenceRecord(const UdfRequestReference& ref, const GeomItem& item, ItemType presented) {
  UdfReference record;
  record.prompt = ref.prompt;
  record.model = ref.item.owner->DisplayName();
  record.model_identity = ref.item.owner->identity();
  record.item_type = presented;
  record.item_id = item.id;
  record.item_name = item.name;
  record.has_path = ref.item.has_path;
  if (ref.item.has_path) record.path = RecordPath(ref.item.path);
  record.external = ref.external;
  record.end = ref.item.edge_end == EdgeEnd::Start ? 1 : ref.item.edge_end == EdgeEnd::End ? 2 : 0;
  return record;
}

// The references: each prompt of the template exactly once, each item of a kind it takes.
int ResolveReferences(Model* target, const UdfRequest& request, CheckedUdf* checked) {
  const UdfTemplate& udf = *checked->udf;
  const std::string& shown = checked->shown;
  std::vector<Resolved>& resolved = checked->resolved;
  for (const auto& ref : request.references) {
    const UdfTemplateReference* wanted = udf.FindReference(ref.prompt);
    if (!wanted) return Refuse(shown, kInvalidName, "no prompt \"" + ref.prompt + "\"");
    if (FindResolved(resolved, ref.prompt)) return Refuse(shown, kAmbiguous, "prompt \"" + ref.prompt + "\" twice");
    const GeomItem* item = nullptr;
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
    checked->records.push_back(ReferenceRecord(ref, *item, presented.type));
  }
  for (const auto& wanted : udf.references)
    if (!FindResolved(resolved, wanted.prompt))
      return Refuse(shown, kNotValid, "no selection for \"" + wanted.prompt + "\"");
  return kOk;
}

// The values: symbols of the template, each once, each one it can take.
int TakeValues(const UdfRequest& request, CheckedUdf* checked) {
  const UdfTemplate& udf = *checked->udf;
  const std::string& shown = checked->shown;
  for (const auto& d : udf.dimensions) checked->values.push_back(d.value);
  for (const auto& v : request.values) {
    const UdfTemplateDimension* d = udf.FindDimension(v.symbol);
    if (!d) return Refuse(shown, kInvalidName, "no variable dimension \"" + v.symbol + "\"");
    for (const auto& earlier : checked->value_records)
      if (win32::EqualsNoCase(earlier.symbol, v.symbol))
        return Refuse(shown, kAmbiguous, "variable dimension \"" + v.symbol + "\" twice");
    std::string why;
    if (!UdfValueFits(*d, v.value, &why))
      return Refuse(shown, kBadInputs, "\"" + v.symbol + "\" cannot take " + std::to_string(v.value) + ": " + why);
    checked->values[static_cast<size_t>(d - udf.dimensions.data())] = v.value;
    checked->value_records.push_back({v.symbol, v.value, 0});
  }
  return kOk;
}

// Components come from models in session, and only into an assembly.
int FindComponentModels(Model* target, CheckedUdf* checked) {
  const std::string& shown = checked->shown;
  for (const auto& f : checked->udf->features) {
    if (f.type != feature_type::kComponent) continue;
    if (target->type() != ModelType::Assembly)
      return Refuse(shown, kBadContext, "a part cannot take the component " + f.model);
    auto dot = f.model.rfind('.');
    ModelType type = ModelType::Part;
    ModelTypeFromExtension(f.model.substr(dot), &type);
    Model* model = InSession().FindModel(f.model.substr(0, dot), type);
    if (!model) return Refuse(shown, kNotFound, "the component " + f.model + " is not in session");
    if (Holds(model, target)) return Refuse(shown, kBadContext, "the component " + f.model + " holds the target");
    if (!f.seat.empty() && !model->FindItemByName(f.seat, ItemType::Surface))
      return Refuse(shown, kNotFound, "the component " + f.model + " has no plane " + f.seat + " to stand on");
    checked->component_models.push_back(model);
  }
  return kOk;
}

// What the group is built on inside the target: the features owning its internal
// references, and the target's components that references and intersections reach into.
void FindBuiltOn(Model* target, const UdfRequest& request, CheckedUdf* checked) {
  std::vector<int>& built_on = checked->built_on;
  auto depend_on = [&built_on](int id) {
    if (id > 0 && std::find(built_on.begin(), built_on.end(), id) == built_on.end()) built_on.push_back(id);
  };
  for (const auto& ref : request.references) {
    const Feature* owner = nullptr;
    if (ref.item.owner == target && target->FindItem(ref.item.item_id, &owner)) depend_on(owner->id);
    else if (ref.item.has_path) depend_on(ComponentBelow(ref.item.path, target));
  }
  for (const auto& x : request.intersections) depend_on(ComponentBelow(x.path, target));
}

// The ids the group takes, at most: its own, its features' and their items', its dimensions',
// and a cut a space of its own quilts or of the quilts handed over, in the target and in each
// part it intersects.
int CheckIdsLeft(Model* target, const UdfRequest& request, const CheckedUdf& checked) {
  long long items = 0;
  for (const auto& tf : checked.udf->features) items += static_cast<long long>(1 + tf.items.size() + tf.dimensions.size());
  const long long cuts = items + static_cast<long long>(request.references.size());
  if (!target->IdsLeft(1 + items + cuts)) return Refuse(checked.shown, kGeneralError, target->NoIdsLeft());
  // A part reached through several intersections (two of its instances) takes a cut for each.
  std::unordered_map<Model*, long long> need;
  for (const auto& x : request.intersections) {
    Model* part = nullptr;
    if (FollowPath(x.path, &part) && part) need[part] += cuts;
  }
  for (const auto& [part, ids] : need)
    if (!part->IdsLeft(ids)) return Refuse(checked.shown, kGeneralError, part->NoIdsLeft());
  return kOk;
}

// The group as its features are made in the target, one template feature after another.
struct GroupMaking {
  UdfGroup group;
  std::vector<std::pair<std::string, std::string>> names;  // each prompt's item name
  std::vector<int> dimension_ids;                          // the target's dimension made for each variable one
  long long next_symbol = 0;
  size_t component_index = 0;
  std::vector<std::pair<std::string, const Feature*>> components;  // by the template's feature name
  std::vector<Space> own_spaces;  // the spaces the group's quilts close off, in the target's frame
};

// An item of a template feature made in the target for the feature `made`: placed by its rule,
// sized, outlined by the components before it; the spaces its quilt or its profile closes off
// go to the group's own.
GeomItem MakeGroupItem(Model* target, const UdfTemplateItem& ti, const CheckedUdf& checked, GroupMaking* making,
                       Feature* made) {
  const UdfTemplate& udf = *checked.udf;
  const std::vector<double>& values = checked.values;
  const std::vector<Resolved>& resolved = checked.resolved;
  const auto& components = making->components;
  GeomItem item = ti.geometry;
  item.id = target->NewId();
  item.name = ExpandUdfName(ti.name, making->names);
  ApplyRule(ti.rule, MovedByOffsets(OffsetDistances(ti.rule, udf, values), resolved), &item);
  if (!ti.diameter_symbol.empty()) {
    const UdfTemplateDimension* d = udf.FindDimension(ti.diameter_symbol);
    item.diameter = std::fabs(values[static_cast<size_t>(d - udf.dimensions.data())]);
  }
  if (!ti.outline.empty()) {
    // The quilt follows the component's outline at every regeneration.
    int member = 0;
    if (const Feature* outlined = OutlinedComponent(ti.outline, components, &member)) {
      item.extent = ComponentOutline(*outlined, member);
      item.outline_feature = outlined->id;
      item.outline_member = member;
    }
  }
  for (const std::string& name : ti.solids) {
    // The quilt closes off the components' solids; its box is theirs together.
    for (const auto& [component, named] : components) {
      if (component != name) continue;
      item.outline.push_back(named->id);
      AddGrownOutline(&item.extent, ComponentOutline(*named, 0), ti.clearance);
    }
  }
  item.clearance = ti.clearance;
  if (item.type == ItemType::Quilt && item.extent.valid) making->own_spaces.push_back(QuiltSpace(target, item, made));
  if (!ti.profile.empty() || ti.has_thread) {
    Space space{{}, {}, SpaceFrame(ti.rule, resolved, item), made, {}, false, {}};
    std::string why;
    if (!WorkOutSpace(udf, ti, values, resolved, components, &space, &why))
      TheJournal().Add(JournalKind::Note, "UDF " + udf.name + ": the space of " + item.name + " not worked out: " + why);
    else
      making->own_spaces.push_back(std::move(space));
  }
  return item;
}

// The component a template's component feature brings, placed by the group's references.
void MakeGroupComponent(const UdfTemplateFeature& tf, const CheckedUdf& checked, GroupMaking* making, Feature* made) {
  const UdfTemplate& udf = *checked.udf;
  const std::vector<double>& values = checked.values;
  Model* model = checked.component_models[making->component_index++];
  made->component = std::make_unique<Component>();
  made->component->model = model;
  made->component->model_name = model->FileName();
  made->component->came = ComponentComing();
  GroupPlacing& p = made->component->by_group.Edit();
  p.group = making->group.id;
  p.at = tf.rule.at;
  p.along = tf.rule.along;
  p.reverse = tf.rule.reverse;
  p.frame = tf.rule.frame;
  p.offsets = OffsetDistances(tf.rule, udf, values);
  p.turn = tf.turn;
  p.seat = tf.seat;
  if (!tf.slide_by.empty()) {
    const UdfTemplateDimension* by = udf.FindDimension(tf.slide_by);
    p.slide_across = tf.slide_across;
    p.slide = values[static_cast<size_t>(by - udf.dimensions.data())];
    p.slide_plus = tf.slide_plus;
  }
  GroupComponentFrame(p, checked.resolved, *model, &made->component->placement);  // the seat was checked above
  if (!tf.stretch.empty()) {
    p.stretch = tf.stretch;
    p.stretch_from = tf.stretch_from;
    p.stretch_to = tf.stretch_to;
    p.measured = StretchDistance(p, checked.resolved, made->component->placement.z);
  }
  made->component->placed = true;
  making->components.emplace_back(tf.name, made);
}

// The target's dimensions of a template feature's variable dimensions, each with a symbol of
// its own and the placement's value.
void AddGroupDimensions(Model* target, const UdfTemplateFeature& tf, const Feature& f, const CheckedUdf& checked,
                        GroupMaking* making) {
  const UdfTemplate& udf = *checked.udf;
  for (const auto& symbol : tf.dimensions) {
    const UdfTemplateDimension* td = udf.FindDimension(symbol);
    size_t index = static_cast<size_t>(td - udf.dimensions.data());
    Dimension d;
    d.id = target->NewId();
    d.symbol = "d" + std::to_string(making->next_symbol++);
    d.feature_id = f.id;
    d.kind = td->kind;
    d.value = checked.values[index];
    if (d.kind == DimensionKind::Linear && d.value < 0) {
      // A negative length turns the dimension round and keeps its size.
      d.value = -d.value;
      d.flipped = true;
    }
    target->AddDimension(d);
    making->dimension_ids[index] = d.id;
  }
}

// The group's features made in the target, each with its items, its component and its
// dimensions.
void MakeGroupFeatures(Model* target, const CheckedUdf& checked, GroupMaking* making) {
  const UdfTemplate& udf = *checked.udf;
  UdfGroup& group = making->group;
  for (const auto& r : checked.resolved) making->names.emplace_back(r.prompt, r.name);
  making->dimension_ids.assign(udf.dimensions.size(), 0);
  making->next_symbol = NextSymbolNumber(*target);
  for (const auto& tf : udf.features) {
    // The feature made whole before the target takes its revision.
    const Feature* f = target->AddFeature(tf.type, ExpandUdfName(tf.name, making->names), [&](Feature* made) {
      made->group_id = group.id;
      made->group_name = group.name;
      // Each feature stands on the group's references and on the group's features before it.
      made->parents = checked.built_on;
      made->parents.insert(made->parents.end(), group.feature_ids.begin(), group.feature_ids.end());
      for (const auto& ti : tf.items) made->items.push_back(MakeGroupItem(target, ti, checked, making, made));
      if (tf.type == feature_type::kComponent) MakeGroupComponent(tf, checked, making, made);
    });
    AddGroupDimensions(target, tf, *f, checked, making);
    group.feature_ids.push_back(f->id);
  }
}

// The values the group records, each with its dimension; the template's relations joining the
// target's, each variable dimension's symbol replaced by the symbol of the dimension the
// placement made for it.
void RecordValuesAndRelations(Model* target, CheckedUdf* checked, GroupMaking* making) {
  const UdfTemplate& udf = *checked->udf;
  for (auto& v : checked->value_records) {
    const UdfTemplateDimension* d = udf.FindDimension(v.symbol);
    v.dimension_id = making->dimension_ids[static_cast<size_t>(d - udf.dimensions.data())];
  }
  making->group.values = std::move(checked->value_records);
  for (const std::string& relation : udf.relations)
    target->AddRelation(WithSymbols(relation, udf, making->dimension_ids, *target));
}

// A group that cuts removes the spaces its quilts close off from every part it intersects,
// or from the target itself when that is a part: the spaces of its own quilts (a component's
// outline, a drilled channel's revolution), or else the quilts it was handed to cut with.
void CutGroupSpaces(Model* target, const UdfRequest& request, GroupMaking* making) {
  UdfGroup& group = making->group;
  const Feature* first_cut = nullptr;
  for (int id : group.feature_ids) {
    const Feature* f = target->FindFeature(id);
    if (!first_cut && (f->type == feature_type::kCut || f->type == feature_type::kHole)) first_cut = f;
  }
  std::vector<Space> spaces;
  if (first_cut) spaces = making->own_spaces;
  const bool from_quilts = first_cut && spaces.empty();
  if (from_quilts) {
    std::vector<ItemLocation> quilts;
    for (const auto& ref : request.references) quilts.push_back(ref.item);
    spaces = SpacesOfQuilts(target, quilts, request.has_context ? &request.context : nullptr, first_cut);
  }
  if (target->type() == ModelType::Part) {
    for (const Space& space : spaces) {
      // The group's own cut takes the space; a second space in one feature makes a cut of its own.
      const Feature* owner = target->FindFeature(space.owner->id);
      if (owner->type != feature_type::kCut && owner->type != feature_type::kHole)
        owner = target->FindFeature(first_cut->id);
      if (!owner->solid.empty()) {
        const Feature* first = owner;
        owner = target->AddFeature(feature_type::kCut, first->name, [&](Feature* extra) {
          extra->group_id = group.id;
          extra->group_name = group.name;
          extra->parents = first->parents;
          extra->parents.push_back(first->id);
        });
        group.feature_ids.push_back(owner->id);
      }
      target->EditFeatureFromHere(owner->id, [&](Feature& cut) { cut.solid = CutDescription(space, space.at); });
      group.cuts.push_back(owner->id);
    }
  }
  for (size_t i = 0; i < request.intersections.size(); ++i) {
    const auto& x = request.intersections[i];
    Model* part = nullptr;
    Transform part_at;
    if (!FollowPath(x.path, &part) || !part || !PlacementIn(x.path, target, &part_at)) continue;
    for (const Space& space : spaces) {
      const std::string& name = space.owner->type == feature_type::kCut || space.owner->type == feature_type::kHole
                                    ? space.owner->name
                                    : first_cut->name;
      const Feature* f = part->AddFeature(feature_type::kCut, name, [&](Feature* cut) {
        cut->solid = CutDescription(space, space.at.Then(Inverse(part_at)));
      });
      // The cut follows the group's references at every regeneration (CheckIdsLeft asked for its id).
      if (f) group.intersections[i].cuts.push_back(f->id);
    }
  }
}

// Keeps what a group just placed sees (GroupSight), for a later listing of its cuts behind.
void NotePlacedSight(Model* target, int group_id);

}  // namespace

int PlaceUdf(Model* target, const UdfRequest& request, int* group_id) {
  CheckedUdf checked;
  checked.shown = win32::PathLeaf(request.template_path);
  if (!target || (target->type() != ModelType::Part && target->type() != ModelType::Assembly))
    return Refuse(checked.shown, kBadInputs, "the target is not a part or an assembly");
  if (request.template_path.empty()) return Refuse(checked.shown, kBadInputs, "no template path was given");
  std::string file = UdfTemplateFile(request.template_path);
  if (!win32::FileExists(file)) return Refuse(checked.shown, kNotFound, "no template " + file);
  std::string error;
  UdfTemplate unkept;
  checked.udf = TemplateOfFile(file, &unkept, &error);
  if (!checked.udf) return Refuse(checked.shown, kInvalidFile, error);
  checked.shown = checked.udf->name;
  if (int status = CheckContext(target, request, &checked); status != kOk) return status;
  if (int status = ResolveReferences(target, request, &checked); status != kOk) return status;
  if (int status = TakeValues(request, &checked); status != kOk) return status;
  if (int status = FindComponentModels(target, &checked); status != kOk) return status;
  FindBuiltOn(target, request, &checked);
  if (int status = CheckIdsLeft(target, request, checked); status != kOk) return status;

  // Everything fits: create the group.
  GroupMaking making;
  UdfGroup& group = making.group;
  group.id = target->NewId();
  group.name = NormalizeName(checked.udf->name);
  group.template_path = request.template_path;
  group.references = std::move(checked.records);
  group.has_context = request.has_context;
  if (request.has_context) group.context = RecordPath(request.context);
  group.intersections = std::move(checked.intersections);
  MakeGroupFeatures(target, checked, &making);
  RecordValuesAndRelations(target, &checked, &making);
  CutGroupSpaces(target, request, &making);

  std::string list;
  for (int id : group.feature_ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
  TheJournal().Add(JournalKind::Note, "UDF " + group.name + " placed in " + target->DisplayName() + " as group " +
                                          std::to_string(group.id) + " (features " + list + ")");
  if (group_id) *group_id = group.id;
  const int id = group.id;
  target->AddGroup(std::move(group));
  NotePlacedSight(target, id);
  return kOk;
}

namespace {

std::string Shown(const UdfReference& r) {
  return "\"" + r.prompt + "\" (" + (r.item_name.empty() ? "#" + std::to_string(r.item_id) : r.item_name) + " of " +
         r.model + ")";
}

// A reference of a group's record found again where it stands now, seen from the group's
// model: kOk, or the toolkit's code with why it is gone.
int FindRecordedReference(Model* keeper, const UdfGroup& group, const UdfReference& r, GeomItem* seen,
                          ItemLocation* located, std::string* why) {
  ItemLocation where;
  where.edge_end = r.end == 1 ? EdgeEnd::Start : r.end == 2 ? EdgeEnd::End : EdgeEnd::None;
  if (r.has_path) {
    where.has_path = true;
    where.path = PathOfRecord(r.path, keeper);
    if (!FollowPath(where.path, &where.owner)) {
      *why = "the component that held its reference " + Shown(r) + " is gone";
      return kInvalidItem;
    }
  } else {
    where.owner = RecordedModel(r.model, r.model_identity);
    if (!where.owner) {
      *why = "the model of its reference " + Shown(r) + " is not in session";
      return kInvalidItem;
    }
  }
  // The item by its id; an item made again under the same name (a rebuilt feature) stands in.
  const ItemType wanted = where.edge_end == EdgeEnd::None ? r.item_type : ItemType::Edge;
  const GeomItem* item = where.owner->FindItem(r.item_id);
  if (!item || (where.edge_end == EdgeEnd::None && item->type != r.item_type)) {
    item = r.item_name.empty() ? nullptr : where.owner->FindItemByName(r.item_name, wanted);
    if (!item && where.edge_end != EdgeEnd::None && !r.item_name.empty())
      item = where.owner->FindItemByName(r.item_name, ItemType::Curve);
  }
  if (!item || (where.edge_end != EdgeEnd::None && !HasEndPoint(*item))) {
    *why = "its reference " + Shown(r) + " is gone";
    return kInvalidItem;
  }
  where.item_id = item->id;
  ModelPath context;
  if (group.has_context) context = PathOfRecord(group.context, keeper);
  if (LocateItem(where, keeper, group.has_context ? &context : nullptr, seen) != kOk) {
    *why = "its reference " + Shown(r) + " can no longer be related to " + keeper->DisplayName();
    return kBadContext;
  }
  if (located) *located = where;
  return kOk;
}

bool Uses(const GroupPlacing& p, const std::string& prompt) {
  if (std::find(p.at.begin(), p.at.end(), prompt) != p.at.end()) return true;
  for (const auto& offset : p.offsets)
    if (offset.first == prompt) return true;
  return prompt == p.along || prompt == p.frame || prompt == p.stretch_from || prompt == p.stretch_to ||
         prompt == p.slide_across;
}

}  // namespace

int PlaceGroupComponentAgain(Model* assembly, const Feature* feature,
                             std::vector<std::pair<const Model*, std::string>>* stretched, std::string* why) {
  if (!assembly || !feature || !feature->component || !feature->component->model) return kBadInputs;
  const Component& c = *feature->component;
  const GroupPlacing& p = *c.by_group;
  const UdfGroup* group = assembly->FindGroup(p.group);
  if (!group) {
    *why = "the group " + std::to_string(p.group) + " it was placed by is not in " + assembly->DisplayName();
    return kNotFound;
  }
  std::vector<Resolved> resolved;
  for (const UdfReference& r : group->references) {
    if (!Uses(p, r.prompt)) continue;
    Resolved x;
    x.prompt = r.prompt;
    if (int status = FindRecordedReference(assembly, *group, r, &x.geometry, nullptr, why); status != kOk)
      return status;
    resolved.push_back(std::move(x));
  }
  Transform placement;
  if (!GroupComponentFrame(p, resolved, *c.model, &placement)) {
    *why = p.seat.empty() ? "the plane it slides square to no longer crosses the plane it stands on"
                          : "its model " + c.model->DisplayName() + " has no plane " + p.seat + " to stand on";
    return kNotFound;
  }
  if (!(c.placed && placement.origin == c.placement.origin && placement.x == c.placement.x &&
        placement.y == c.placement.y && placement.z == c.placement.z))
    assembly->PlaceComponent(feature->id, placement);
  if (p.stretch.empty()) return kOk;
  const double distance = StretchDistance(p, resolved, placement.z);
  const double change = distance - p.measured;
  if (std::fabs(change) < 1e-9) return kOk;
  const Dimension* length = c.model->FindDimensionBySymbol(p.stretch);
  if (!length || length->IsRelationDriven()) {
    *why = "its model " + c.model->DisplayName() + " has no length " + p.stretch + " it can set";
    return kNotFound;
  }
  // One model that several components share (one pin for points of one height) takes the
  // change once.
  const std::pair<const Model*, std::string> key{c.model, p.stretch};
  if (std::find(stretched->begin(), stretched->end(), key) == stretched->end()) {
    if (length->value + change <= 0) {
      *why = "its length " + p.stretch + " would come to " + std::to_string(length->value + change);
      return kGeneralError;
    }
    c.model->SetDimensionValue(*length, length->value + change, length->flipped);
    RelationFailure ignored;
    EvaluateRelations(c.model, &ignored);
    RegenerateGeometry(c.model);
    stretched->push_back(key);
  }
  assembly->EditFeature(feature->id, [distance](Feature& f) { f.component->by_group.Edit().measured = distance; });
  return kOk;
}

void CloseOutlinesAgain(Model* assembly) {
  if (!assembly) return;
  for (const Feature* f : assembly->features())
    for (size_t k = 0; k < f->items.size(); ++k) {
      const GeomItem& item = f->items[k];
      Box box;
      if (item.outline_feature) {
        const Feature* outlined = assembly->FindFeature(item.outline_feature);
        if (outlined) box = ComponentOutline(*outlined, item.outline_member);
      } else if (!item.outline.empty()) {
        // The components whose solids the quilt closes off, together, grown by its clearance.
        for (int id : item.outline) {
          const Feature* named = assembly->FindFeature(id);
          if (named) AddGrownOutline(&box, ComponentOutline(*named, 0), item.clearance);
        }
      } else {
        continue;
      }
      if (!box.valid) continue;  // its component gone or inactive: the quilt stays as it was
      if (item.extent.valid && box.min == item.extent.min && box.max == item.extent.max) continue;
      assembly->EditFeature(f->id, [k, &box](Feature& written) { written.items[k].extent = box; });
    }
}

namespace {

// The templates groups were placed from, read once a session: a regeneration reads them again
// and again. Null for a template that cannot be read.
const UdfTemplate* CachedTemplate(const std::string& template_path) {
  static std::map<std::string, std::unique_ptr<UdfTemplate>> read;
  const std::string file = UdfTemplateFile(template_path);
  auto found = read.find(file);
  if (found == read.end()) {
    auto udf = std::make_unique<UdfTemplate>();
    std::string error;
    if (!win32::FileExists(file) || !LoadUdfTemplate(file, udf.get(), &error)) udf.reset();
    found = read.emplace(file, std::move(udf)).first;
  }
  return found->second.get();
}

}  // namespace

namespace {

// The names a group of an assembly gives the cuts it makes in the parts it intersects: its cut
// features' names.
std::vector<std::string> GroupCutNames(Model* target, const UdfGroup& group) {
  std::vector<std::string> names;
  for (int id : group.feature_ids)
    if (const Feature* f = target->FindFeature(id); f && (f->type == feature_type::kCut || f->type == feature_type::kHole))
      names.push_back(f->name);
  return names;
}

// Whether the part an intersection's path leads to now is the part the group cut and carries
// the cuts the record lists. A part the path leads to again after it was taken away (a plate a
// rebuild took away and added again, read afresh from its template once the project was
// reopened) does not: what holds one of the record's ids there is another feature, or nothing.
bool CarriesItsCuts(Model* target, const UdfIntersection& x, const std::vector<std::string>& cut_names) {
  Model* part = nullptr;
  if (x.cuts.empty() || !FollowPath(PathOfRecord(x.path, target), &part) || !part || !RecordNames(*part, x.part, x.part_identity))
    return false;
  for (int id : x.cuts) {
    const Feature* cut = part->FindFeature(id);
    if (!cut || cut->type != feature_type::kCut ||
        std::find(cut_names.begin(), cut_names.end(), cut->name) == cut_names.end())
      return false;
  }
  return true;
}

// An assembly's quilt cut cuts the parts it was handed where its quilts cross them. A part
// that has come to lie in the quilts' way since (a plate a rebuild of the mold base added
// beside the plates it cuts, or one that moved into the way) is cut as well, as the cut would
// have been made had the part stood there when it was placed: a part beside those it cuts, in
// the same assembly, whose outline the space of a quilt crosses.
void CutPartsNowInTheWay(Model* target, const UdfGroup* group, const std::vector<Space>& spaces,
                         const std::vector<ItemLocation>& located) {
  if (spaces.empty() || group->intersections.empty()) return;
  const Feature* first_cut = nullptr;
  for (int id : group->feature_ids)
    if (const Feature* f = target->FindFeature(id);
        !first_cut && f && (f->type == feature_type::kCut || f->type == feature_type::kHole))
      first_cut = f;
  if (!first_cut) return;
  // How far each space reaches in the target: its box, or the outline of the part whose base
  // solids it closes off (the quilts handed over, in their order; a quilt of an assembly that
  // closes off components' solids is boxed round them).
  std::vector<const Model*> quilt_owners;
  for (const ItemLocation& item : located) {
    const GeomItem* quilt = nullptr;
    if (FindLocatedItem(item, &quilt) == kOk && quilt->type == ItemType::Quilt) quilt_owners.push_back(item.owner);
  }
  std::vector<Box> reach;
  for (size_t i = 0; i < spaces.size(); ++i) {
    const bool of_part = !spaces[i].bodies.empty() && quilt_owners.size() == spaces.size() &&
                         quilt_owners[i]->type() == ModelType::Part;
    reach.push_back(BoxSeenFrom(of_part ? SolidBox(*quilt_owners[i]) : spaces[i].box, spaces[i].at));
  }
  // The parts cut already; a record whose part no longer carries its cuts (ForgetCutsOfPartsAddedAgain)
  // is made again where its part is in the way.
  const std::vector<std::string> cut_names = GroupCutNames(target, *group);
  std::vector<std::vector<int>> cut_paths;
  std::vector<size_t> stale;
  for (size_t i = 0; i < group->intersections.size(); ++i) {
    const UdfIntersection& x = group->intersections[i];
    if (CarriesItsCuts(target, x, cut_names)) cut_paths.push_back(PathOfRecord(x.path, target).ids);
    else stale.push_back(i);
  }
  // The records the new cuts make, written once the parts are cut.
  std::vector<std::pair<size_t, UdfIntersection>> replaced;
  std::vector<UdfIntersection> added;
  for (const UdfIntersection& x : group->intersections) {
    if (x.cuts.size() != spaces.size() || !CarriesItsCuts(target, x, cut_names)) continue;
    ModelPath beside = PathOfRecord(x.path, target);
    beside.ids.pop_back();
    Model* assembly = nullptr;
    if (beside.ids.empty() || !FollowPath(beside, &assembly) || !assembly) continue;
    for (const auto& f : assembly->features()) {
      if (!f->component || !f->component->model || f->status != FeatureStatus::Active ||
          f->component->model->type() != ModelType::Part)
        continue;
      ModelPath path = beside;
      path.ids.push_back(f->id);
      if (std::find(cut_paths.begin(), cut_paths.end(), path.ids) != cut_paths.end()) continue;
      Transform part_at;
      if (!PlacementIn(path, target, &part_at)) continue;
      const Box outline = BoxSeenFrom(SolidBox(*f->component->model), part_at);
      UdfIntersection now{RecordPath(path), f->component->model->DisplayName(), x.visibility, {}};
      bool crossed = false;
      for (const Box& r : reach) crossed = crossed || Overlap(r, outline).valid;
      if (!crossed) continue;
      // One cut a space, as the parts handed over have (a space that misses the part cuts nothing).
      Model* part = f->component->model;
      if (!part->IdsLeft(static_cast<long long>(spaces.size()))) {
        TheJournal().Add(JournalKind::Note, "group " + std::to_string(group->id) + " (" + group->name + ") of " +
                                                target->DisplayName() + " leaves " + part->DisplayName() +
                                                " uncut: " + part->NoIdsLeft());
        continue;
      }
      for (const Space& space : spaces) {
        const Feature* cut = part->AddFeature(feature_type::kCut, first_cut->name, [&](Feature* added) {
          added->solid = CutDescription(space, space.at.Then(Inverse(part_at)));
        });
        now.cuts.push_back(cut->id);
      }
      cut_paths.push_back(path.ids);
      TheJournal().Add(JournalKind::Note, "group " + std::to_string(group->id) + " (" + group->name + ") of " +
                                              target->DisplayName() + " now cuts " + now.part + ", in its way");
      // The record of the part that stood there before takes the new cuts.
      const auto before = std::find_if(stale.begin(), stale.end(), [&](size_t i) {
        return PathOfRecord(group->intersections[i].path, target).ids == path.ids;
      });
      if (before != stale.end()) {
        replaced.emplace_back(*before, std::move(now));
        stale.erase(before);
      } else {
        added.push_back(std::move(now));
      }
    }
  }
  if (replaced.empty() && added.empty()) return;
  target->EditGroup(*group, [&](UdfGroup& g) {
    for (auto& [i, x] : replaced) g.intersections[i] = std::move(x);
    for (UdfIntersection& x : added) g.intersections.push_back(std::move(x));
  });
}

// The path to the assembly that holds the part a group cuts with quilts of other models (a
// lifter's quilt handed to the B plate, seen from the core): the group's context without its
// last step. False for a group of an assembly, one without a context, or one that cuts with
// no quilt of another model.
bool BesideOfPartGroup(Model* target, const UdfGroup& group, ModelPath* beside) {
  if (target->type() != ModelType::Part || !group.has_context || group.cuts.empty()) return false;
  bool outside = false;
  for (const UdfReference& r : group.references) outside = outside || (r.item_type == ItemType::Quilt && r.has_path);
  if (!outside) return false;
  *beside = PathOfRecord(group.context, target);
  if (beside->ids.empty()) return false;
  beside->ids.pop_back();
  return true;
}

// A group placed in a part that cuts it with quilts of other models also cuts a part beside
// that part, in the assembly that holds both, that is in the way of the quilts' model
// (InTheWayOfQuiltsOf: a support plate a rebuild of the mold base added under a lifter's B
// plate): the group is placed in that part too, from the same references and values, as it
// would have been had the part stood there when the quilts were handed over, and dissolved as
// the first was.
void PlaceInPartsNowInTheWay(Model* target, const UdfGroup& group) {
  ModelPath beside;
  Model* assembly = nullptr;
  if (!BesideOfPartGroup(target, group, &beside) || !FollowPath(beside, &assembly) || !assembly) return;
  UdfRequest request;
  request.template_path = group.template_path;
  std::vector<ModelPath> tools;
  for (const UdfReference& r : group.references) {
    GeomItem seen;
    ItemLocation where;
    std::string why;
    if (FindRecordedReference(target, group, r, &seen, &where, &why) != kOk) return;
    request.references.push_back({r.prompt, where, r.external});
    if (r.item_type == ItemType::Quilt && where.has_path) tools.push_back(where.path);
  }
  for (const UdfValue& v : group.values) request.values.push_back({v.symbol, v.value});
  request.has_context = true;
  std::vector<std::pair<Model*, ModelPath>> in_the_way;
  for (const auto& f : assembly->features()) {
    if (!f->component || !f->component->model || f->status != FeatureStatus::Active ||
        f->component->model == target || f->component->model->type() != ModelType::Part)
      continue;
    ModelPath path = beside;
    path.ids.push_back(f->id);
    // In the way of every model whose quilts the group cuts with (a lifter's two quilts are one
    // model's).
    bool in_way = !tools.empty();
    for (const ModelPath& tool : tools) in_way = in_way && InTheWayOfQuiltsOf(tool, path);
    if (in_way) in_the_way.emplace_back(f->component->model, path);
  }
  for (auto& [part, path] : in_the_way) {
    request.context = path;
    int placed = 0;
    if (PlaceUdf(part, request, &placed) != kOk) continue;
    if (group.dissolved) UngroupUdf(part, placed);
    TheJournal().Add(JournalKind::Note, "group " + std::to_string(group.id) + " (" + group.name + ") of " +
                                            target->DisplayName() + " is placed in " + part->DisplayName() +
                                            " too, in its way");
  }
}

}  // namespace

void ForgetCutsOfPartsAddedAgain(Model* model) {
  if (!model) return;
  for (const UdfGroup& group : model->groups()) {
    if (group.intersections.empty()) continue;
    const std::vector<std::string> cut_names = GroupCutNames(model, group);
    for (size_t i = 0; i < group.intersections.size(); ++i) {
      const UdfIntersection& x = group.intersections[i];
      Model* part = nullptr;
      if (x.cuts.empty() || !FollowPath(PathOfRecord(x.path, model), &part) || !part ||
          CarriesItsCuts(model, x, cut_names))
        continue;
      TheJournal().Add(JournalKind::Note, "group " + std::to_string(group.id) + " (" + group.name + ") of " +
                                              model->DisplayName() + ": " + part->DisplayName() +
                                              " no longer carries the cuts it made there");
      model->EditGroup(group, [i](UdfGroup& g) { g.intersections[i].cuts.clear(); });
    }
  }
}

namespace {

// Whether two values of descriptions say the same, their numbers to a millionth of a millimetre.
bool SameValue(const nlohmann::json& x, const nlohmann::json& y) {
  if (x.is_number() && y.is_number()) return std::fabs(x.get<double>() - y.get<double>()) <= 1e-6;
  if (x.type() != y.type() || x.size() != y.size()) return false;
  if (x.is_array()) {
    for (size_t k = 0; k < x.size(); ++k)
      if (!SameValue(x[k], y[k])) return false;
    return true;
  }
  if (x.is_object()) {
    for (auto member = x.begin(); member != x.end(); ++member) {
      const auto other = y.find(member.key());
      if (other == y.end() || !SameValue(member.value(), *other)) return false;
    }
    return true;
  }
  return x == y;
}

// Whether two descriptions say the same: a file read back writes its members in another order,
// its whole numbers without a fraction and its others to the digits that read back the same.
bool SameDescription(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const nlohmann::json x = nlohmann::json::parse(a, nullptr, false), y = nlohmann::json::parse(b, nullptr, false);
  return !x.is_discarded() && !y.is_discarded() && SameValue(x, y);
}

// What a group's geometry follows, where it stands now: its references (`resolved`, `located`)
// and the values `seen` lists of them, of the parts it cut and of what stands beside those.
struct GroupSight {
  std::vector<Resolved> resolved;
  std::vector<ItemLocation> located;
  std::vector<double> seen;
  // Where `seen` holds what stands beside a part (an assembly's feature count), in order.
  std::vector<size_t> beside;
};

// False when one of the group's references is gone.
bool SightOf(Model* target, const UdfGroup& group, GroupSight* sight) {
  for (const UdfReference& r : group.references) {
    Resolved x;
    x.prompt = r.prompt;
    ItemLocation where;
    std::string why;
    if (FindRecordedReference(target, group, r, &x.geometry, &where, &why) != kOk) return false;
    sight->resolved.push_back(std::move(x));
    sight->located.push_back(where);
  }
  // References that stand where they stood leave the group as it is. A quilt's space may change
  // while the quilt stands still (a pin grown longer): its part's dimensions and features count.
  std::vector<double>& seen = sight->seen;
  for (size_t i = 0; i < sight->resolved.size(); ++i) {
    const GeomItem& g = sight->resolved[i].geometry;
    for (const Vec3* v : {&g.origin, &g.direction, &g.x_axis, &g.y_axis, &g.extent.min, &g.extent.max})
      seen.insert(seen.end(), v->begin(), v->end());
    if (g.type != ItemType::Quilt) continue;
    const Model* part = sight->located[i].owner;
    seen.push_back(static_cast<double>(part->features().size()));
    for (const Dimension& d : part->dimensions()) seen.push_back(d.Signed());
  }
  const auto beside_count = [sight](const Model* assembly) {
    sight->beside.push_back(sight->seen.size());
    sight->seen.push_back(static_cast<double>(assembly->features().size()));
  };
  // A group that cuts its part with quilts of other models: what stands beside its part.
  if (ModelPath beside; BesideOfPartGroup(target, group, &beside)) {
    Model* assembly = nullptr;
    if (FollowPath(beside, &assembly) && assembly) beside_count(assembly);
  }
  // The dimensions of the components it brings, which its cuts may read (a spring redefined).
  for (int id : group.feature_ids)
    if (const Feature* f = target->FindFeature(id); f && f->component && f->component->model)
      for (const Dimension& d : f->component->model->dimensions()) seen.push_back(d.Signed());
  // And the parts it cut, where they stand, and what stands beside them.
  for (const UdfIntersection& x : group.intersections) {
    Transform part_at;
    if (x.cuts.empty() || !PlacementIn(PathOfRecord(x.path, target), target, &part_at)) continue;
    for (const Vec3* v : {&part_at.origin, &part_at.x, &part_at.y, &part_at.z})
      seen.insert(seen.end(), v->begin(), v->end());
    ModelPath beside = PathOfRecord(x.path, target);
    beside.ids.pop_back();
    Model* assembly = nullptr;
    if (!beside.ids.empty() && FollowPath(beside, &assembly) && assembly) beside_count(assembly);
  }
  return true;
}

// A print of what a group sees, but for what stands beside the parts it cut: that tells a
// regeneration where the group may be in the way of a part added since, while the cuts it made
// follow from the rest alone. Never 0.
std::uint64_t CutsMadeFrom(const GroupSight& sight) {
  std::uint64_t print = 14695981039346656037ull;  // FNV-1a over the values' bytes and their count
  const auto mix = [&print](const void* bytes, size_t size) {
    for (size_t k = 0; k < size; ++k) print = (print ^ static_cast<const unsigned char*>(bytes)[k]) * 1099511628211ull;
  };
  auto next = sight.beside.begin();
  for (size_t i = 0; i < sight.seen.size(); ++i) {
    if (next != sight.beside.end() && *next == i) {
      ++next;
      continue;
    }
    mix(&sight.seen[i], sizeof(double));
  }
  const size_t count = sight.seen.size();
  mix(&count, sizeof count);
  return print ? print : 1;
}

void NotePlacedSight(Model* target, int group_id) {
  GroupSight sight;
  if (const UdfGroup* placed = target->FindGroup(group_id); placed && SightOf(target, *placed, &sight))
    target->SetGroupSeen(*placed, {}, CutsMadeFrom(sight));  // no regeneration has placed it yet
}

int PlaceGroupAgain(Model* target, const UdfGroup* group, std::vector<CutBehind>* behind);

#ifndef NDEBUG
// A group whose listing of cuts behind was cut short by what it has seen is listed the whole way
// too by the debug builds (every test), which stop where that finds a cut the short way missed.
void CheckNothingBehind(Model* target, const UdfGroup& group) {
  UdfGroup whole = group;
  whole.seen.clear();
  whole.cuts_made_from = 0;
  std::vector<CutBehind> found;
  PlaceGroupAgain(target, &whole, &found);
  if (!found.empty()) {
    std::fprintf(stderr, "host: group %d of %s: a cut behind its tool missed by what the group has seen\n", group.id,
                 target->DisplayName().c_str());
    std::abort();
  }
}
#endif

// A group's geometry placed again (RegenerateGroup); with `behind`, nothing is written: the cuts
// the placement would make again are listed instead.
int PlaceGroupAgain(Model* target, const UdfGroup* group, std::vector<CutBehind>* behind) {
  if (!target || !group) return kBadInputs;
  const bool write = behind == nullptr;
  const UdfTemplate* udf = group->template_path.empty() ? nullptr : CachedTemplate(group->template_path);
  if (!udf) return kOk;  // nothing to place it by: it stays as it stands
  // The references where they stand now; one that is gone leaves the group's own geometry and
  // cuts as they were last made (a pin taken away leaves its hole).
  GroupSight sight;
  if (!SightOf(target, *group, &sight)) return kOk;
  const std::vector<Resolved>& resolved = sight.resolved;
  const std::vector<ItemLocation>& located = sight.located;
  const std::vector<double>& seen = sight.seen;
  if (seen == group->seen) return kOk;
  // A listing has nothing to find while the group's cuts follow from what they were made of.
  if (!write && group->cuts_made_from == CutsMadeFrom(sight)) {
#ifndef NDEBUG
    CheckNothingBehind(target, *group);
#endif
    return kOk;
  }
  if (write) target->SetGroupSeen(*group, seen, CutsMadeFrom(sight));
  std::vector<double> values;
  for (const auto& d : udf->dimensions) values.push_back(d.value);
  for (const UdfValue& v : group->values)
    if (const UdfTemplateDimension* d = udf->FindDimension(v.symbol))
      values[static_cast<size_t>(d - udf->dimensions.data())] = v.value;

  // The group's items placed again by their rules, and its own spaces with them.
  std::vector<std::pair<std::string, const Feature*>> components;  // by the template's feature name
  for (size_t k = 0; k < udf->features.size() && k < group->feature_ids.size(); ++k)
    if (const Feature* f = target->FindFeature(group->feature_ids[k]); f && f->component)
      components.emplace_back(udf->features[k].name, f);
  std::vector<Space> own;
  for (size_t k = 0; k < udf->features.size() && k < group->feature_ids.size(); ++k) {
    const UdfTemplateFeature& tf = udf->features[k];
    const Feature* f = target->FindFeature(group->feature_ids[k]);
    if (!f || f->type != tf.type || f->items.size() != tf.items.size()) continue;
    for (size_t j = 0; j < tf.items.size(); ++j) {
      const UdfTemplateItem& ti = tf.items[j];
      const GeomItem& item = f->items[j];
      GeomItem now = item;  // where the item stands once placed again
      if (ti.outline.empty() && ti.solids.empty()) {
        GeomItem placed = ti.geometry;
        ApplyRule(ti.rule, MovedByOffsets(OffsetDistances(ti.rule, *udf, values), resolved), &placed);
        if (placed.origin != item.origin || placed.direction != item.direction || placed.x_axis != item.x_axis ||
            placed.y_axis != item.y_axis) {
          now.origin = placed.origin;
          now.direction = placed.direction;
          now.x_axis = placed.x_axis;
          now.y_axis = placed.y_axis;
          if (write) target->EditFeature(f->id, [j, &now](Feature& written) { written.items[j] = now; });
        }
      }
      if (now.type == ItemType::Quilt && now.extent.valid) own.push_back(QuiltSpace(target, now, f));
      if (!ti.profile.empty() || ti.has_thread) {
        Space space{{}, {}, SpaceFrame(ti.rule, resolved, now), f, {}, false, {}};
        std::string why;
        if (WorkOutSpace(*udf, ti, values, resolved, components, &space, &why)) own.push_back(std::move(space));
      }
    }
  }

  bool cuts = !group->cuts.empty();
  for (const UdfIntersection& x : group->intersections) cuts = cuts || !x.cuts.empty();
  if (!cuts) return kOk;
  ModelPath context;
  if (group->has_context) context = PathOfRecord(group->context, target);
  const std::vector<Space> spaces =
      !own.empty() ? own : SpacesOfQuilts(target, located, group->has_context ? &context : nullptr, nullptr);
  auto recut = [write, behind](Model* part, const Feature* cut, const std::string& description) {
    if (!cut || cut->solid == description) return;
    if (!write) {
      if (!SameDescription(cut->solid, description)) behind->push_back({part, cut->id, "", ""});
      return;
    }
    part->EditFeature(cut->id, [&description](Feature& written) { written.solid = description; });
  };
  if (target->type() == ModelType::Part && group->cuts.size() == spaces.size())
    for (size_t i = 0; i < spaces.size(); ++i)
      recut(target, target->FindFeature(group->cuts[i]), CutDescription(spaces[i], spaces[i].at));
  const std::vector<std::string> cut_names = GroupCutNames(target, *group);
  for (const UdfIntersection& x : group->intersections) {
    if (x.cuts.size() != spaces.size() || !CarriesItsCuts(target, x, cut_names)) continue;
    const ModelPath path = PathOfRecord(x.path, target);
    Model* part = nullptr;
    Transform part_at;
    if (!FollowPath(path, &part) || !part || !PlacementIn(path, target, &part_at)) continue;
    for (size_t i = 0; i < spaces.size(); ++i)
      recut(part, part->FindFeature(x.cuts[i]), CutDescription(spaces[i], spaces[i].at.Then(Inverse(part_at))));
  }
  if (write && own.empty() && target->type() == ModelType::Assembly) CutPartsNowInTheWay(target, group, spaces, located);
  if (write && own.empty() && target->type() == ModelType::Part) PlaceInPartsNowInTheWay(target, *group);
  return kOk;
}

}  // namespace

int RegenerateGroup(Model* target, const UdfGroup* group) { return PlaceGroupAgain(target, group, nullptr); }

int GroupCutsBehind(Model* target, const UdfGroup* group, std::vector<CutBehind>* behind) {
  if (!target || !group || !behind) return kBadInputs;
  behind->clear();
  const int status = PlaceGroupAgain(target, group, behind);
  std::string tool;
  if (!group->references.empty()) {
    const UdfReference& r = group->references.front();
    tool = (r.item_name.empty() ? "#" + std::to_string(r.item_id) : r.item_name) + " of " + r.model;
  }
  for (CutBehind& cut : *behind) {
    cut.group = group->name;
    cut.tool = tool;
  }
  return status;
}

namespace {
void CollectCutsBehind(Model* model, std::vector<const Model*>* seen, std::vector<CutBehind>* found) {
  if (!model || std::find(seen->begin(), seen->end(), model) != seen->end()) return;
  seen->push_back(model);
  for (const UdfGroup& group : model->groups()) {
    std::vector<CutBehind> behind;
    if (GroupCutsBehind(model, &group, &behind) == kOk) found->insert(found->end(), behind.begin(), behind.end());
  }
  for (const auto& f : model->features())
    if (f->component && f->component->model && f->status == FeatureStatus::Active)
      CollectCutsBehind(f->component->model, seen, found);
}
}  // namespace

std::vector<CutBehind> CutsBehindBelow(Model* top) {
  std::vector<const Model*> seen;
  std::vector<CutBehind> found;
  CollectCutsBehind(top, &seen, &found);
  return found;
}

namespace {
// A group is there while its record stands undissolved, or, in a model file that keeps no
// record, while features carry its id.
bool GroupStands(const Model* model, int group_id) {
  const UdfGroup* group = model->FindGroup(group_id);
  if (group) return !group->dissolved;
  if (group_id <= 0) return false;
  for (const auto& f : model->features())
    if (f->group_id == group_id) return true;
  return false;
}
}  // namespace

namespace {
// The group's features, in the model's order: those of its record that still carry its id (its
// record lists what it created, in order, and loses a feature removed), so that a group of an
// assembly holding hundreds of others is found without reading their features; without a
// record, every feature that carries its id.
template <class Visit>
void ForGroupFeatures(const Model* model, int group_id, Visit visit) {
  if (const UdfGroup* group = model->FindGroup(group_id)) {
    for (int id : group->feature_ids)
      if (const Feature* f = model->FindFeature(id); f && f->group_id == group_id) visit(f);
    return;
  }
  for (const Feature* f : model->features())
    if (f->group_id == group_id) visit(f);
}
}  // namespace

int GroupFeatureIds(const Model* model, int group_id, std::vector<int>* ids) {
  if (!model || !ids) return kBadInputs;
  if (!GroupStands(model, group_id)) return kNotFound;
  ids->clear();
  ForGroupFeatures(model, group_id, [ids](const Feature* f) { ids->push_back(f->id); });
  return kOk;
}

int UngroupUdf(Model* model, int group_id) {
  if (!model) return kBadInputs;
  if (!GroupStands(model, group_id)) return kNotFound;
  std::vector<int> written;
  ForGroupFeatures(model, group_id, [&written](const Feature* f) { written.push_back(f->id); });
  const UdfGroup* group = model->FindGroup(group_id);
  if (group) model->EditGroup(*group, [](UdfGroup& g) { g.dissolved = true; });
  // The group's features stand where its placement appended them, mostly at the model's end:
  // those before each are as they were.
  for (int id : written)
    model->EditFeatureFromHere(id, [](Feature& f) {
      f.group_id = 0;
      f.group_name.clear();
    });
  TheJournal().Add(JournalKind::Note, "group " + std::to_string(group_id) + (group ? " (" + group->name + ")" : "") +
                                          " of " + model->DisplayName() + " ungrouped");
  return kOk;
}

int GroupOfFeature(const Model* model, int feature_id, int* group_id) {
  if (!model || !group_id) return kBadInputs;
  const Feature* f = model->FindFeature(feature_id);
  if (!f) return kBadInputs;
  if (!GroupStands(model, f->group_id)) return kNotFound;
  *group_id = f->group_id;
  return kOk;
}

}  // namespace host

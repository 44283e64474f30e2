#include "host/solids/solids.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <variant>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/relations/relations.h"
#include "host/model/shared_by_text.h"
#include "host/solids/solid_plans.h"
#include "solid/part.h"
#include "solid/threads.h"

namespace host {


namespace {

using nlohmann::json;


// ---------------------------------------------------------------------------------------
// The descriptions: each kind's keys and the kinds of their values.

bool IsBaseKind(const std::string& kind) {
  return kind == "block" || kind == "cylinder" || kind == "stepped" || kind == "extrusion";
}

enum class Value {
  Quantity,   // a number, or a text the relation language works out
  Vector,     // three quantities
  Vectors,    // a list of vectors
  Switch,     // true or false, or a quantity (not 0 is true)
  Steps,      // a list of [diameter, length]
  Side,       // "+x" ... "-z"
  Axis,       // "x", "y" or "z"
  Form,       // "simple", "counterbored", "countersunk"
  ThreadForm, // "metric", "pipe"
  Profile,    // "rectangle", "circle", "polygon"
  Points2,    // a list of 3 to 400 [x, y] pairs of quantities
  Edges,      // {"side"} or {"along", "box_edges_only"}
  Radii,      // four quantities
  Placement,  // {"origin", "x", "y", "z"}: vectors of numbers
  Profile2,   // a list of 3 to 200 [radius, along] pairs of quantities
  Bodies,     // a list of 1 to 64 base solids (block, cylinder, stepped, extrusion)
  Thread,     // a screw's thread: {"diameter", "pitch", "tip"}, the tip "base" or "end"
  Fit,        // an ISO 286 tolerance class: one or two letters and the grade ("H7", "JS6")
};

const std::map<std::string, std::map<std::string, Value>>& Kinds() {
  static const std::map<std::string, std::map<std::string, Value>> kinds = {
      {"block", {{"min", Value::Vector}, {"max", Value::Vector}}},
      {"cylinder",
       {{"base", Value::Vector}, {"axis", Value::Vector}, {"diameter", Value::Quantity}, {"length", Value::Quantity},
        {"fit", Value::Fit}}},
      {"stepped",
       {{"base", Value::Vector}, {"axis", Value::Vector}, {"steps", Value::Steps}, {"thread", Value::Thread}}},
      {"extrusion",
       {{"origin", Value::Vector}, {"z", Value::Vector}, {"x", Value::Vector}, {"profile", Value::Profile},
        {"width", Value::Quantity}, {"length", Value::Quantity}, {"radii", Value::Radii},
        {"diameter", Value::Quantity}, {"points", Value::Points2}, {"turns", Value::Quantity},
        {"height", Value::Quantity}, {"top_scale", Value::Quantity}}},
      {"hole",
       {{"at", Value::Vectors}, {"direction", Value::Vector}, {"form", Value::Form}, {"diameter", Value::Quantity},
        {"through", Value::Switch}, {"depth", Value::Quantity}, {"tip_angle", Value::Quantity},
        {"counterbore_diameter", Value::Quantity}, {"counterbore_depth", Value::Quantity},
        {"countersink_diameter", Value::Quantity}, {"countersink_angle", Value::Quantity},
        {"thread_diameter", Value::Quantity}, {"thread_depth", Value::Quantity}, {"thread_pitch", Value::Quantity},
        {"thread_form", Value::ThreadForm}, {"drill_diameter", Value::Quantity}, {"count", Value::Quantity},
        {"fit", Value::Fit}}},
      {"pocket",
       {{"origin", Value::Vector}, {"z", Value::Vector}, {"x", Value::Vector}, {"width", Value::Quantity},
        {"length", Value::Quantity}, {"depth", Value::Quantity}, {"through", Value::Switch},
        {"corner_radius", Value::Quantity}, {"relief_diameter", Value::Quantity}, {"fit", Value::Fit}}},
      {"slot",
       {{"origin", Value::Vector}, {"z", Value::Vector}, {"x", Value::Vector}, {"length", Value::Quantity},
        {"width", Value::Quantity}, {"depth", Value::Quantity}, {"through", Value::Switch}}},
      {"clamp_edge",
       {{"side", Value::Side}, {"face", Value::Side}, {"width", Value::Quantity}, {"depth", Value::Quantity}}},
      {"quilt_cut",
       {{"min", Value::Vector}, {"max", Value::Vector}, {"profile", Value::Profile2}, {"bodies", Value::Bodies},
        {"placement", Value::Placement}}},
      {"round", {{"edges", Value::Edges}, {"radius", Value::Quantity}}},
      {"chamfer", {{"edges", Value::Edges}, {"distance", Value::Quantity}}},
      {"space", {{"bodies", Value::Bodies}}},
  };
  return kinds;
}

// The keys each kind may have: its own, its "kind" and its "when".
const std::map<std::string, std::set<std::string>>& AllowedKeys() {
  static const std::map<std::string, std::set<std::string>> allowed = [] {
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& [kind, values] : Kinds()) {
      std::set<std::string>& its = keys[kind];
      its = {"kind", "when"};
      for (const auto& [key, type] : values) its.insert(key);
    }
    return keys;
  }();
  return allowed;
}

// The keys each kind must have.
const std::map<std::string, std::set<std::string>>& Required() {
  static const std::map<std::string, std::set<std::string>> required = {
      {"block", {}},
      {"cylinder", {"diameter", "length"}},
      {"stepped", {"steps"}},
      {"extrusion", {"height"}},
      {"hole", {"at", "diameter"}},
      {"pocket", {"width", "length"}},
      {"slot", {"length", "width"}},
      {"clamp_edge", {"side", "face", "width", "depth"}},
      {"quilt_cut", {}},
      {"round", {"edges", "radius"}},
      {"chamfer", {"edges", "distance"}},
      {"space", {"bodies"}},
  };
  return required;
}

// A member of an object known to hold it.
const json& Member(const json& object, std::string_view key) { return *object.find(key); }
// Whether a value is the text `text`.
bool TextIs(const json& j, std::string_view text) { return j.is_string() && j.get_ref<const std::string&>() == text; }

bool IsQuantity(const json& j) { return (j.is_number() && std::isfinite(j.get<double>())) || j.is_string(); }
bool IsVector(const json& j) {
  return j.is_array() && j.size() == 3 && IsQuantity(j[0]) && IsQuantity(j[1]) && IsQuantity(j[2]);
}
bool IsPlainVector(const json& j) {
  return j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number();
}
bool IsSide(const json& j) {
  if (!j.is_string()) return false;
  int axis = 0;
  bool max_side = false;
  return BoxFaceFromName(j.get<std::string>(), &axis, &max_side);
}

// A text value must parse as an expression of the relation language.
bool CheckExpression(JsonReader& reader, const json& j, const JsonPlace& at) {
  if (!j.is_string()) return true;
  ParsedRelation parsed;
  std::string why;
  std::string relation = "_ = ";
  relation += j.get_ref<const std::string&>();
  if (!ParseRelation(relation, &parsed, &why))
    return reader.Fail(at, "the value \"" + j.get<std::string>() + "\" does not work out: " + why);
  return true;
}

bool CheckValue(JsonReader& reader, Value kind, const json& j, const JsonPlace& at) {
  auto fail = [&](const char* what) { return reader.Fail(at, std::string("must be ") + what); };
  switch (kind) {
    case Value::Quantity:
      return IsQuantity(j) ? CheckExpression(reader, j, at) : fail("a number or an expression");
    case Value::Switch:
      return j.is_boolean() || IsQuantity(j) ? CheckExpression(reader, j, at) : fail("true, false or an expression");
    case Value::Vector:
      if (!IsVector(j)) return fail("three numbers or expressions");
      for (size_t i = 0; i < 3; ++i)
        if (!CheckExpression(reader, j[i], at)) return false;
      return true;
    case Value::Vectors:
      if (!j.is_array() || j.empty() || j.size() > static_cast<size_t>(solid::kMaxHolePositions))
        return fail("a list of 1 to 2000 points");
      for (const json& v : j)
        if (!CheckValue(reader, Value::Vector, v, at)) return false;
      return true;
    case Value::Radii:
      if (!j.is_array() || j.size() != 4) return fail("four numbers or expressions");
      for (const json& v : j)
        if (!CheckValue(reader, Value::Quantity, v, at)) return false;
      return true;
    case Value::Steps:
      if (!j.is_array() || j.empty() || j.size() > 16) return fail("a list of 1 to 16 [diameter, length] steps");
      for (const json& step : j) {
        if (!step.is_array() || step.size() != 2) return fail("a list of [diameter, length] steps");
        if (!CheckValue(reader, Value::Quantity, step[0], at) || !CheckValue(reader, Value::Quantity, step[1], at))
          return false;
      }
      return true;
    case Value::Side:
      return IsSide(j) ? true : fail("a side \"+x\" ... \"-z\"");
    case Value::Axis:
      return TextIs(j, "x") || TextIs(j, "y") || TextIs(j, "z") ? true : fail("\"x\", \"y\" or \"z\"");
    case Value::Form:
      return TextIs(j, "simple") || TextIs(j, "counterbored") || TextIs(j, "countersunk")
                 ? true
                 : fail("\"simple\", \"counterbored\" or \"countersunk\"");
    case Value::ThreadForm:
      return TextIs(j, "metric") || TextIs(j, "pipe") ? true : fail("\"metric\" or \"pipe\"");
    case Value::Profile:
      return TextIs(j, "rectangle") || TextIs(j, "circle") || TextIs(j, "polygon")
                 ? true
                 : fail("\"rectangle\", \"circle\" or \"polygon\"");
    case Value::Points2:
      if (!j.is_array() || j.size() < 3 || j.size() > solid::kMostPolygonPoints)
        return fail("a list of 3 to 400 [x, y] points");
      for (const json& point : j) {
        if (!point.is_array() || point.size() != 2) return fail("a list of [x, y] points");
        if (!CheckValue(reader, Value::Quantity, point[0], at) || !CheckValue(reader, Value::Quantity, point[1], at))
          return false;
      }
      return true;
    case Value::Edges: {
      if (!j.is_object()) return fail("{\"side\"} or {\"along\", \"box_edges_only\"}");
      if (j.contains("side")) {
        if (j.size() != 1) return fail("{\"side\"} alone");
        return CheckValue(reader, Value::Side, Member(j, "side"), JsonPlace(at, "side"));
      }
      if (!reader.Keys(j, at, {"along", "box_edges_only"})) return false;
      if (!j.contains("along")) return fail("{\"side\"} or {\"along\", \"box_edges_only\"}");
      if (j.contains("box_edges_only") && !Member(j, "box_edges_only").is_boolean())
        return reader.Fail(at, "\"box_edges_only\" is true or false");
      return CheckValue(reader, Value::Axis, Member(j, "along"), JsonPlace(at, "along"));
    }
    case Value::Profile2:
      if (!j.is_array() || j.size() < 3 || j.size() > 200) return fail("a list of 3 to 200 [radius, along] points");
      for (const json& point : j) {
        if (!point.is_array() || point.size() != 2) return fail("a list of [radius, along] points");
        if (!CheckValue(reader, Value::Quantity, point[0], at) || !CheckValue(reader, Value::Quantity, point[1], at))
          return false;
      }
      return true;
    case Value::Bodies: {
      if (!j.is_array() || j.empty() || j.size() > kMostBodies) return fail("a list of 1 to 64 base solids");
      for (size_t k = 0; k < j.size(); ++k) {
        const JsonPlace here(at, k);
        if (!j[k].is_object() || !j[k].contains("kind") || !Member(j[k], "kind").is_string() ||
            !IsBaseKind(Member(j[k], "kind").get<std::string>()))
          return reader.Fail(here, "a body is a block, a cylinder, a stepped cylinder or an extrusion");
        if (!CheckSolidDescription(reader, j[k], here)) return false;
      }
      return true;
    }
    case Value::Thread: {
      if (!j.is_object()) return fail("a thread {\"diameter\", \"pitch\", \"tip\"}");
      if (!reader.Keys(j, at, {"diameter", "pitch", "tip"})) return false;
      if (!j.contains("diameter") || !j.contains("tip")) return fail("a thread with its \"diameter\" and its \"tip\"");
      if (!TextIs(Member(j, "tip"), "base") && !TextIs(Member(j, "tip"), "end"))
        return reader.Fail(JsonPlace(at, "tip"), "must be \"base\" or \"end\"");
      for (const char* key : {"diameter", "pitch"})
        if (j.contains(key) && !CheckValue(reader, Value::Quantity, Member(j, key), JsonPlace(at, key))) return false;
      return true;
    }
    case Value::Fit: {
      const auto is = [&j](size_t at, bool letter) {
        const char c = j.get_ref<const std::string&>()[at];
        return letter ? (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') : c >= '0' && c <= '9';
      };
      if (!j.is_string()) return fail("a tolerance class such as \"H7\"");
      const size_t n = j.get_ref<const std::string&>().size();
      size_t letters = 0;
      while (letters < n && letters < 2 && is(letters, true)) ++letters;
      const size_t digits = n - letters;
      bool grade = letters > 0 && digits >= 1 && digits <= 2;
      for (size_t k = letters; grade && k < n; ++k) grade = is(k, false);
      return grade ? true : fail("a tolerance class such as \"H7\"");
    }
    case Value::Placement: {
      if (!reader.Keys(j, at, {"origin", "x", "y", "z"})) return false;
      for (const char* key : {"origin", "x", "y", "z"})
        if (!j.contains(key) || !IsPlainVector(Member(j, key))) return reader.Fail(at, std::string("\"") + key + "\" must be three numbers");
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Working a description out in a model.


solid::Side SideOf(const std::string& name) {
  int axis = 0;
  bool max_side = false;
  BoxFaceFromName(name, &axis, &max_side);
  static const solid::Side sides[3][2] = {{solid::Side::MinusX, solid::Side::PlusX},
                                          {solid::Side::MinusY, solid::Side::PlusY},
                                          {solid::Side::MinusZ, solid::Side::PlusZ}};
  return sides[axis][max_side ? 1 : 0];
}

solid::Axis AxisOf(const std::string& name) {
  return name == "x" ? solid::Axis::X : name == "y" ? solid::Axis::Y : solid::Axis::Z;
}

solid::EdgeSet EdgesOf(const json& j) {
  if (j.contains("side")) return solid::EdgesOnSide{SideOf(j["side"].get<std::string>())};
  return solid::EdgesAlong{AxisOf(j["along"].get<std::string>()), j.value("box_edges_only", false)};
}

// The frame of a pocket, slot or extrusion: its origin, its z axis and its x axis (the
// part's x made square to z when not given).
bool FrameOfDescription(Evaluation& e, const json& d, solid::Frame* frame) {
  solid::Vec3 origin, z, x;
  if (!e.Vector(d, "origin", {0, 0, 0}, &origin) || !e.Vector(d, "z", {0, 0, 1}, &z) ||
      !e.Vector(d, "x", {1, 0, 0}, &x))
    return false;
  *frame = solid::FrameFromAxes(origin, z, x);
  return true;
}

// Whether a point of a body's frame lies inside the body (not on its faces): a block, a
// cylinder, a stepped cylinder, an extrusion (a rectangle's corners taken square).
bool InsideBody(const solid::Body& body, const solid::Vec3& p) {
  constexpr double kIn = 1e-6;
  const auto along_round = [&](const solid::Vec3& base, const solid::Vec3& axis, double* t, double* r2) {
    const solid::Vec3 a = solid::Unit(axis), w = solid::Subtract(p, base);
    *t = solid::Dot(w, a);
    *r2 = std::max(0.0, solid::Dot(w, w) - *t * *t);
  };
  if (const auto* b = std::get_if<solid::Block>(&body)) {
    for (size_t k = 0; k < 3; ++k)
      if (p[k] <= std::min(b->min[k], b->max[k]) + kIn || p[k] >= std::max(b->min[k], b->max[k]) - kIn) return false;
    return true;
  }
  double t = 0, r2 = 0;
  if (const auto* c = std::get_if<solid::Cylinder>(&body)) {
    along_round(c->base, c->axis, &t, &r2);
    const double r = c->diameter / 2 - kIn;
    return t > kIn && t < c->length - kIn && r > 0 && r2 < r * r;
  }
  if (const auto* st = std::get_if<solid::SteppedCylinder>(&body)) {
    along_round(st->base, st->axis, &t, &r2);
    double from = 0;
    for (const solid::Step& step : st->steps) {
      const double r = step.diameter / 2 - kIn;
      if (t > from + kIn && t < from + step.length - kIn && r > 0 && r2 < r * r) return true;
      from += step.length;
    }
    return false;
  }
  const auto& x = std::get<solid::Extrusion>(body);
  const solid::Vec3 q = x.frame.PointFromParent(p);
  if (q[2] <= kIn || q[2] >= x.height - kIn) return false;
  const double scale = 1 + (x.top_scale - 1) * q[2] / x.height;
  if (!(scale > 0)) return false;
  const double u = q[0] / scale, v = q[1] / scale;
  if (x.profile == solid::Profile::Rectangle) return std::fabs(u) < x.width / 2 - kIn && std::fabs(v) < x.length / 2 - kIn;
  if (x.profile == solid::Profile::Circle) return std::hypot(u, v) < x.diameter / 2 - kIn;
  // A polygon: inside where a ray along +u crosses its sides an odd number of times.
  const std::vector<std::pair<double, double>> points = solid::TurnedPoints(x.points, x.turns);
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const auto& [ui, vi] = points[i];
    const auto& [uj, vj] = points[j];
    if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) inside = !inside;
  }
  return inside;
}

// The most points a search along a body looks at: half a millimetre apart along a shank of a
// metre (no mold's is longer), further apart along a longer one.
constexpr double kMostSamples = 2000;

// Whether a point stands in any body of the list but its i-th.
bool InOtherBodies(const solid::Bodies& list, size_t i, const solid::Vec3& p) {
  for (size_t k = 0; k < list.bodies.size(); ++k)
    if (k != i && InsideBody(list.bodies[k], p)) return true;
  return false;
}

}  // namespace

std::vector<solid::Hole> ThreadedBodiesAsHoles(solid::QuiltCut* cut, const solid::Box& part_box) {
  std::vector<solid::Hole> holes;
  auto* list = std::get_if<solid::Bodies>(&cut->volume);
  if (!list || part_box.empty) return holes;
  std::vector<solid::Body> kept;
  for (size_t i = 0; i < list->bodies.size(); ++i) {
    const auto* screw = std::get_if<solid::SteppedCylinder>(&list->bodies[i]);
    if (!screw || !(screw->thread_diameter > 0) || screw->steps.empty()) {
      kept.push_back(list->bodies[i]);
      continue;
    }
    // A screw of lengths the modeller does not take is left whole: building it says why.
    double length = 0;
    for (const solid::Step& step : screw->steps) length += step.length;
    if (!(length <= solid::kMaxLength) || !std::isfinite(solid::Length(screw->base)) || !(solid::Length(screw->axis) > 0)) {
      kept.push_back(list->bodies[i]);
      continue;
    }
    solid::SteppedCylinder rest = *screw;
    rest.thread_diameter = 0, rest.thread_pitch = 0;
    // Along the shank from the tip towards the head (t), in the cut's frame and the part's.
    const solid::Vec3 a = solid::Unit(screw->axis);
    const solid::Vec3 tip = screw->thread_at_base ? screw->base : solid::Add(screw->base, solid::Scale(a, length));
    const solid::Vec3 up = screw->thread_at_base ? a : solid::Scale(a, -1);
    const double shank = screw->thread_at_base ? screw->steps.front().length : screw->steps.back().length;
    const auto at = [&](double t) { return solid::Add(tip, solid::Scale(up, t)); };
    const auto covered = [&](double t) { return InOtherBodies(*list, i, at(t)); };
    // Where the shank stands in the part's box: nothing of it beyond is looked at.
    const solid::Vec3 start = cut->frame.PointToParent(tip), way = cut->frame.DirectionToParent(up);
    double t0 = -1e300, t1 = 1e300;
    for (size_t k = 0; k < 3; ++k) {
      if (std::fabs(way[k]) < 1e-12) {
        if (start[k] < part_box.min[k] || start[k] > part_box.max[k]) t0 = 1e300;
        continue;
      }
      double lo = (part_box.min[k] - start[k]) / way[k], hi = (part_box.max[k] - start[k]) / way[k];
      if (lo > hi) std::swap(lo, hi);
      t0 = std::max(t0, lo), t1 = std::min(t1, hi);
    }
    // A screw whose tip stands out of the part passes through it (the part it holds down, a
    // clearance hole): its thread is in another part.
    const double from = std::max(0.0, t0), within = std::min(shank, t1);
    if (from > 1e-6 || !(within - from >= 0.05)) {
      kept.push_back(list->bodies[i]);
      continue;
    }
    // The thread runs from the tip to where the shank enters the cut's other bodies (the part
    // it holds down, the pocket that part stands in), as far as it stands in the part: found in
    // steps of half a millimetre (longer ones over a shank longer than a mold's), then to a
    // ten-thousandth by halving. The search covers the shank within the part's box alone, which
    // the modeller's reach bounds, never a length the file gives.
    const double step = std::max(0.5, within / kMostSamples);
    double leave = within;
    for (double t = 0, before = 0; t <= within; before = t, t = std::min(within, t + step)) {
      if (covered(t)) {
        double lo = before, hi = t;
        if (t == 0) lo = hi = 0;
        while (hi - lo > 1e-4) (covered((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
        leave = hi;
        break;
      }
      if (t >= within) break;
    }
    const double to = leave;
    if (to - from < 0.05) {
      kept.push_back(list->bodies[i]);
      continue;
    }
    solid::Hole h;
    h.at = {cut->frame.PointToParent(at(to))};
    h.direction = solid::Scale(way, -1);
    h.diameter = h.thread_diameter = screw->thread_diameter;
    h.thread_pitch = screw->thread_pitch;
    solid::HoleThread thread;
    if (!solid::ThreadOfHole(h, &thread)) {
      kept.push_back(list->bodies[i]);
      continue;
    }
    // A blind tapped hole: the thread as deep as the screw goes in, drilled two pitches past it
    // (the screw data's drill allowance past a thread), with the drill's point.
    h.through = false;
    h.thread_depth = to;
    h.depth = to + 2 * thread.pitch;
    h.tip_angle = 118;
    holes.push_back(h);
    // What is left of the screw's outline: its shank on from where the thread ends.
    solid::Step& threaded = screw->thread_at_base ? rest.steps.front() : rest.steps.back();
    threaded.length -= to;
    if (screw->thread_at_base) rest.base = at(to);
    if (threaded.length <= 1e-6) {
      if (screw->thread_at_base) rest.steps.erase(rest.steps.begin());
      else rest.steps.pop_back();
    }
    // The rest of its outline is cut as before: the part's solid and what the mold check
    // measures of the cut stay as they were but for the thread's drill.
    rest.screw_rest = true;
    if (!rest.steps.empty()) kept.push_back(rest);
  }
  list->bodies = std::move(kept);
  return holes;
}

bool WithinOtherBodies(const solid::Bodies& list, size_t i) {
  const auto* body = std::get_if<solid::SteppedCylinder>(&list.bodies[i]);
  if (!body || body->steps.empty()) return false;
  // A body of lengths the modeller does not take is within none: building it says why.
  double length = 0;
  for (const solid::Step& step : body->steps) length += step.length;
  if (!(length <= solid::kMaxLength)) return false;
  for (const solid::Step& step : body->steps)
    if (!(step.length >= 0)) return false;
  // Sampled along its axis every half millimetre (further apart along a step longer than a
  // mold's), on the axis and round each step's rim.
  const solid::Vec3 a = solid::Unit(body->axis);
  const solid::Vec3 side =
      solid::Unit(solid::Cross(a, std::fabs(a[0]) < 0.9 ? solid::Vec3{1, 0, 0} : solid::Vec3{0, 1, 0}));
  const solid::Vec3 other = solid::Cross(a, side);
  double from_base = 0;
  for (const solid::Step& step : body->steps) {
    const double r = std::max(0.0, step.diameter / 2 - 1e-3), len = step.length;
    const double apart = std::max(0.5, len / kMostSamples);
    for (double t = std::min(1e-3, len / 2);; t = std::min(len - 1e-3, t + apart)) {
      const solid::Vec3 centre = solid::Add(body->base, solid::Scale(a, from_base + t));
      for (int k = -1; k < 8; ++k) {
        const double angle = k * std::acos(-1.0) / 4;
        const solid::Vec3 p = k < 0 ? centre
                                    : solid::Add(centre, solid::Add(solid::Scale(side, r * std::cos(angle)),
                                                                    solid::Scale(other, r * std::sin(angle))));
        if (!InOtherBodies(list, i, p)) return false;
      }
      if (t >= len - 1e-3) break;
    }
    from_base += step.length;
  }
  return true;
}

namespace {

// A stepped cylinder (a screw's or a pin's outline): its steps, and its thread where it has one.
bool SteppedOf(Evaluation& e, const json& d, solid::Feature* f) {
  solid::SteppedCylinder s;
  if (!e.Vector(d, "base", {0, 0, 0}, &s.base) || !e.Vector(d, "axis", {0, 0, 1}, &s.axis)) return false;
  for (const json& step : d["steps"]) {
    solid::Step one;
    if (!e.Quantity(step[0], &one.diameter) || !e.Quantity(step[1], &one.length)) return false;
    s.steps.push_back(one);
  }
  if (d.contains("thread")) {
    const json& t = d["thread"];
    if (!e.Quantity(t, "diameter", 0, &s.thread_diameter) || !e.Quantity(t, "pitch", 0, &s.thread_pitch))
      return false;
    s.thread_at_base = t["tip"] == "base";
  }
  f->kind = s;
  return true;
}

// An extrusion of a rectangle, a circle or a polygon, twisted and tapered as it asks.
bool ExtrusionOf(Evaluation& e, const json& d, solid::Feature* f) {
  solid::Extrusion x;
  if (!FrameOfDescription(e, d, &x.frame) || !e.Quantity(d, "width", 0, &x.width) ||
      !e.Quantity(d, "length", 0, &x.length) || !e.Quantity(d, "diameter", 0, &x.diameter) ||
      !e.Quantity(d, "height", 0, &x.height))
    return false;
  const std::string profile = d.value("profile", std::string("rectangle"));
  x.profile = profile == "circle"    ? solid::Profile::Circle
              : profile == "polygon" ? solid::Profile::Polygon
                                     : solid::Profile::Rectangle;
  if (x.profile == solid::Profile::Polygon)
    for (const json& point : d["points"]) {
      std::pair<double, double> p;
      if (!e.Quantity(point[0], &p.first) || !e.Quantity(point[1], &p.second)) return false;
      x.points.push_back(p);
    }
  double turns = 1;
  if (!e.Quantity(d, "turns", 1, &turns) || !e.Quantity(d, "top_scale", 1, &x.top_scale)) return false;
  // A count the modeller refuses stays one it refuses (0 for what is no number).
  x.turns = !std::isfinite(turns) ? 0 : static_cast<int>(std::lround(std::clamp(turns, -1.0, 1e6)));
  if (d.contains("radii"))
    for (size_t i = 0; i < 4; ++i)
      if (!e.Quantity(d["radii"][i], &x.corner_radii[i])) return false;
  f->kind = x;
  return true;
}

// Holes of one form at the first `count` of its points; none asked for gives no feature (*skipped).
bool HoleOf(Evaluation& e, const json& d, solid::Feature* f, bool* skipped) {
  solid::Hole h;
  double count = static_cast<double>(d["at"].size());
  if (!e.Vector(d, "direction", {0, 0, -1}, &h.direction) || !e.Quantity(d, "diameter", 0, &h.diameter) ||
      !e.Switch(d, "through", true, &h.through) || !e.Quantity(d, "depth", 0, &h.depth) ||
      !e.Quantity(d, "tip_angle", 0, &h.tip_angle) ||
      !e.Quantity(d, "counterbore_diameter", 0, &h.counterbore_diameter) ||
      !e.Quantity(d, "counterbore_depth", 0, &h.counterbore_depth) ||
      !e.Quantity(d, "countersink_diameter", 0, &h.countersink_diameter) ||
      !e.Quantity(d, "countersink_angle", 90, &h.countersink_angle) ||
      !e.Quantity(d, "thread_diameter", 0, &h.thread_diameter) ||
      !e.Quantity(d, "thread_depth", 0, &h.thread_depth) || !e.Quantity(d, "thread_pitch", 0, &h.thread_pitch) ||
      !e.Quantity(d, "drill_diameter", 0, &h.drill_diameter) || !e.Quantity(d, "count", count, &count))
    return false;
  if (d.value("thread_form", std::string("metric")) == "pipe") h.thread_form = solid::ThreadForm::Pipe;
  h.fit = d.value("fit", std::string());
  const std::string form = d.value("form", std::string("simple"));
  h.form = form == "counterbored"  ? solid::HoleForm::Counterbored
           : form == "countersunk" ? solid::HoleForm::Countersunk
                                   : solid::HoleForm::Simple;
  // The holes a quantity asks for: the first `count` of the points.
  const size_t wanted = std::isfinite(count) && count > 0 ? static_cast<size_t>(std::lround(count)) : 0;
  for (size_t i = 0; i < d["at"].size() && i < wanted; ++i) {
    solid::Vec3 at;
    if (!e.Vector(d["at"][i], &at)) return false;
    h.at.push_back(at);
  }
  if (h.at.empty()) {
    *skipped = true;
    return true;
  }
  f->kind = h;
  return true;
}

// A cut by a quilt: a revolved profile, bodies (each a description of its own) or a block,
// placed by its frame; a screw's outline among the bodies gives its tapped holes (`tapped`).
bool QuiltCutOf(Evaluation& e, const Model& model, const json& d, solid::Feature* f,
                std::vector<solid::Feature>* tapped) {
  solid::QuiltCut q;
  if (d.contains("profile")) {
    solid::Revolution r;
    for (const json& point : d["profile"]) {
      std::pair<double, double> p;
      if (!e.Quantity(point[0], &p.first) || !e.Quantity(point[1], &p.second)) return false;
      r.profile.push_back(p);
    }
    q.volume = r;
  } else if (d.contains("bodies")) {
    solid::Bodies bodies;
    for (const json& body : d["bodies"]) {
      solid::Feature one;
      bool none = false;
      if (!FeatureOf(e, model, body, &one, &none)) return false;
      if (none) continue;  // its "when" leaves it out
      std::visit(
          [&](const auto& k) {
            using T = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<T, solid::Block> || std::is_same_v<T, solid::Cylinder> ||
                          std::is_same_v<T, solid::SteppedCylinder> || std::is_same_v<T, solid::Extrusion>)
              bodies.bodies.push_back(k);
          },
          one.kind);
    }
    q.volume = bodies;
  } else {
    solid::Block b;
    if (!e.Vector(d, "min", {0, 0, 0}, &b.min) || !e.Vector(d, "max", {0, 0, 0}, &b.max)) return false;
    q.volume = b;
  }
  if (d.contains("placement")) {
    const json& p = d["placement"];
    for (size_t i = 0; i < 3; ++i) {
      q.frame.origin[i] = p["origin"][i].get<double>();
      q.frame.x[i] = p["x"][i].get<double>();
      q.frame.y[i] = p["y"][i].get<double>();
      q.frame.z[i] = p["z"][i].get<double>();
    }
    for (const char* k : {"origin", "x", "y", "z"})
      for (size_t i = 0; i < 3; ++i) e.Note(p[k][i].get<double>());
  }
  // The outline of a screw among its bodies cuts the screw's tapped hole where it stands in
  // the part: as far as the part's box reaches, which it reads.
  const auto* list = std::get_if<solid::Bodies>(&q.volume);
  if (tapped && list && std::any_of(list->bodies.begin(), list->bodies.end(), [](const solid::Body& b) {
        const auto* st = std::get_if<solid::SteppedCylinder>(&b);
        return st && st->thread_diameter > 0;
      })) {
    e.ReadsModel();
    const Box& outline = model.box();
    solid::Box box;
    if (outline.valid) {
      box.empty = false;
      for (size_t i = 0; i < 3; ++i) {
        box.min[i] = outline.min[i], box.max[i] = outline.max[i];
        e.Note(box.min[i]), e.Note(box.max[i]);
      }
    }
    for (solid::Hole& h : ThreadedBodiesAsHoles(&q, box)) tapped->push_back({f->name, std::move(h)});
    if (std::get<solid::Bodies>(q.volume).bodies.empty() && !tapped->empty()) {
      f->kind = std::move(tapped->front().kind);
      tapped->erase(tapped->begin());
      return true;
    }
  }
  f->kind = q;
  return true;
}

}  // namespace

// One description worked out into a feature of the modeller; false with the reason. A
// description whose "when" works out to 0 gives no feature (*skipped).
bool FeatureOf(Evaluation& e, const Model& model, const json& d, solid::Feature* f, bool* skipped,
               std::vector<solid::Feature>* tapped) {
  *skipped = false;
  if (d.contains("when")) {
    double when = 0;
    if (!e.Quantity(d["when"], &when)) return false;
    if (when == 0) {
      *skipped = true;
      return true;
    }
  }
  const std::string kind = d["kind"].get<std::string>();
  if (kind == "block") {
    solid::Block b;
    if (!d.contains("min") && !d.contains("max")) {
      // The part's outline.
      e.ReadsModel();
      for (size_t i = 0; i < 3; ++i) {
        b.min[i] = model.box().min[i];
        b.max[i] = model.box().max[i];
        e.Note(b.min[i]);
        e.Note(b.max[i]);
      }
    } else if (!e.Vector(d, "min", {0, 0, 0}, &b.min) || !e.Vector(d, "max", {0, 0, 0}, &b.max)) {
      return false;
    }
    f->kind = b;
    return true;
  }
  if (kind == "cylinder") {
    solid::Cylinder c;
    if (!e.Vector(d, "base", {0, 0, 0}, &c.base) || !e.Vector(d, "axis", {0, 0, 1}, &c.axis) ||
        !e.Quantity(d, "diameter", 0, &c.diameter) || !e.Quantity(d, "length", 0, &c.length))
      return false;
    c.fit = d.value("fit", std::string());
    f->kind = c;
    return true;
  }
  if (kind == "stepped") return SteppedOf(e, d, f);
  if (kind == "extrusion") return ExtrusionOf(e, d, f);
  if (kind == "hole") return HoleOf(e, d, f, skipped);
  if (kind == "pocket") {
    solid::Pocket p;
    if (!FrameOfDescription(e, d, &p.frame) || !e.Quantity(d, "width", 0, &p.width) ||
        !e.Quantity(d, "length", 0, &p.length) || !e.Quantity(d, "depth", 0, &p.depth) ||
        !e.Switch(d, "through", false, &p.through) || !e.Quantity(d, "corner_radius", 0, &p.corner_radius) ||
        !e.Quantity(d, "relief_diameter", 0, &p.relief_diameter))
      return false;
    p.fit = d.value("fit", std::string());
    f->kind = p;
    return true;
  }
  if (kind == "slot") {
    solid::Slot s;
    if (!FrameOfDescription(e, d, &s.frame) || !e.Quantity(d, "length", 0, &s.length) ||
        !e.Quantity(d, "width", 0, &s.width) || !e.Quantity(d, "depth", 0, &s.depth) ||
        !e.Switch(d, "through", false, &s.through))
      return false;
    f->kind = s;
    return true;
  }
  if (kind == "clamp_edge") {
    solid::ClampEdge c;
    c.side = SideOf(d["side"].get<std::string>());
    c.face = SideOf(d["face"].get<std::string>());
    if (!e.Quantity(d, "width", 0, &c.width) || !e.Quantity(d, "depth", 0, &c.depth)) return false;
    f->kind = c;
    return true;
  }
  if (kind == "quilt_cut") return QuiltCutOf(e, model, d, f, tapped);
  if (kind == "round" || kind == "chamfer") {
    double size = 0;
    if (!e.Quantity(d, kind == "round" ? "radius" : "distance", 0, &size)) return false;
    if (kind == "round") f->kind = solid::Round{EdgesOf(d["edges"]), size};
    else f->kind = solid::Chamfer{EdgesOf(d["edges"]), size};
    return true;
  }
  return false;
}

namespace {

std::string FeatureLabel(const Feature& f) {
  return "feature " + std::to_string(f.id) + (f.name.empty() ? "" : " (" + f.name + ")");
}


// The outline block a part is made of when none of its features describes a base.
void PlanOutline(Model* part, Plan* plan) {
  solid::Block b;
  for (size_t i = 0; i < 3; ++i) {
    b.min[i] = part->box().min[i];
    b.max[i] = part->box().max[i];
  }
  plan->features.push_back({"outline", b});
  plan->owners.push_back(nullptr);
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "outline %.17g %.17g %.17g %.17g %.17g %.17g;", b.min[0], b.min[1], b.min[2],
                b.max[0], b.max[1], b.max[2]);
  plan->key += buffer;
  plan->feature_keys.push_back(buffer);
}

}  // namespace

// The part's cache, made empty when it has none yet.
SolidCache& CacheOf(Model* part) {
  if (!part->solid_cache) part->solid_cache = std::make_shared<SolidCache>();
  return *part->solid_cache;
}

// A feature's solid description, read once while its text stays the same.
const json& Described(Model* part, const Feature& f) {
  auto& parsed = CacheOf(part).parsed;
  auto found = parsed.find(f.id);
  if (found != parsed.end() && found->second.first == f.solid.stamp()) return *found->second.second;
  if (parsed.size() > 4 * part->features().size() + 16) parsed.clear();  // features come and go
  auto& entry = parsed[f.id];
  entry.first = f.solid.stamp();
  entry.second = std::make_shared<const json>(json::parse(f.solid.str(), nullptr, false));
  return *entry.second;
}

void KeepReadDescription(Model* part, const Feature& feature, nlohmann::json description) {
  // The same text read for another part (the copies of a catalogue part a mold places, each in a
  // file of its own, and the templates the process keeps) is kept once.
  static auto* const descriptions = new SharedByText<json>;  // never destroyed: models may outlive statics
  SharedByText<json>& shared = *descriptions;
  std::shared_ptr<const json> kept = shared.Find(feature.solid.str());
  if (!kept) {
    kept = std::make_shared<const json>(std::move(description));
    shared.Share(feature.solid.str(), kept);
  }
  CacheOf(part).parsed[feature.id] = {feature.solid.stamp(), std::move(kept)};
}

void ShareReadDescriptions(const Model& from, Model* to) {
  if (!from.solid_cache || from.solid_cache->parsed.empty()) return;
  CacheOf(to).parsed = from.solid_cache->parsed;
}

namespace {

// A feature worked out (SolidCache::Worked: MemoOf forgets those that read the model when
// what they read changes): its key is "id:", the numbers it is made of, and ";", "-;" when it
// makes no feature, or "!" and why it cannot be worked out.
const SolidCache::Worked& WorkedOut(Model* part, const Feature& f, const json& d, ExpressionContext* context) {
  auto& worked = CacheOf(part).worked;
  // A feature's label is its id (the key) and its name: the name is compared.
  auto known = worked.find(f.id);
  if (known != worked.end() && known->second.text == f.solid.stamp() && known->second.name == f.name)
    return known->second;
  if (worked.size() > 4 * part->features().size() + 16) worked.clear();  // features come and go
  SolidCache::Worked w;
  w.text = f.solid.stamp();
  w.name = f.name;
  w.key = std::to_string(f.id) + ":";
  Evaluation e(context, &w.key);
  w.feature.name = FeatureLabel(f);
  w.workable = FeatureOf(e, *part, d, &w.feature, &w.skipped, &w.tapped);
  if (!w.workable) {
    w.why = e.why();
    w.key += "!" + w.why;
  } else {
    w.key += w.skipped ? "-;" : ";";
  }
  w.fixed = !e.reads_model();
  return worked[f.id] = std::move(w);
}

// The features of the part from the `first` on that describe some of its solid, each with its
// description; `based` tells whether one of them describes a base.
std::vector<std::pair<const Feature*, const json*>> DescribedFrom(Model* part, size_t first, bool* based) {
  std::vector<std::pair<const Feature*, const json*>> described;
  *based = false;
  for (size_t i = first; i < part->features().size(); ++i) {
    const Feature* f = part->features()[i];
    if (f->solid.empty()) continue;
    const json& d = Described(part, *f);
    if (d.is_discarded()) continue;  // checked when read
    const auto kind = d.find("kind");
    const std::string* text = kind != d.end() && kind->is_string() ? kind->get_ptr<const std::string*>() : nullptr;
    if (text && *text == "space") continue;  // a quilt's space: nothing of the part's solid
    *based = *based || (text && IsBaseKind(*text));
    described.emplace_back(f, &d);
  }
  return described;
}

// Adds the described features, worked out, to the plan.
void AddWorkedOut(Model* part, const std::vector<std::pair<const Feature*, const json*>>& described, Plan* plan) {
  if (described.empty()) return;
  ExpressionContext context(part);
  for (auto& [f, d] : described) {
    if (f->status != FeatureStatus::Active && f->status != FeatureStatus::Failed) continue;
    const SolidCache::Worked& w = WorkedOut(part, *f, *d, &context);
    plan->key += w.key;
    if (!w.workable) {
      plan->unworkable.push_back({f, w.why});
      continue;
    }
    if (w.skipped) continue;
    plan->features.push_back(w.feature);
    plan->owners.push_back(f);
    plan->feature_keys.push_back(w.key);
    // Each tapped hole a key of its own: the searches keep a cut's tool, its round tools and its
    // boxes by its key, and a hole under its quilt cut's key would be taken for that cut.
    for (size_t k = 0; k < w.tapped.size(); ++k) {
      plan->features.push_back(w.tapped[k]);
      plan->owners.push_back(f);
      plan->feature_keys.push_back(w.key + "tapped " + std::to_string(k) + ";");
    }
  }
}

Plan WorkedOutPlan(Model* part) {
  Plan plan;
  // A part whose features describe no base (none at all, or only the cuts a placement made
  // in it) is the block of its outline, cut by them.
  bool based = false;
  const std::vector<std::pair<const Feature*, const json*>> described = DescribedFrom(part, 0, &based);
  if (!based && part->box().valid) PlanOutline(part, &plan);
  AddWorkedOut(part, described, &plan);
  return plan;
}

}  // namespace

bool IsCutFeature(const solid::Feature& f) {
  return std::holds_alternative<solid::Hole>(f.kind) || std::holds_alternative<solid::Pocket>(f.kind) ||
         std::holds_alternative<solid::Slot>(f.kind) || std::holds_alternative<solid::ClampEdge>(f.kind) ||
         std::holds_alternative<solid::QuiltCut>(f.kind);
}

namespace {


// Finds where the plan's last cuts begin, and the key of the solid before them.
void FindTail(SearchPlan* search) {
  const auto& features = search->plan.features;
  search->tail = features.size();
  while (search->tail > 0 && IsCutFeature(features[search->tail - 1])) --search->tail;
  search->settled_key.clear();
  for (size_t i = 0; i < search->tail && i < search->plan.feature_keys.size(); ++i)
    search->settled_key += search->plan.feature_keys[i];
}

SearchPlan WorkedOutSearchPlan(Model* part) {
  SearchPlan search;
  search.plan = WorkedOutPlan(part);
  FindTail(&search);
  return search;
}


// Where PlanInputs writes: compared with the text written before, byte by byte, and written out
// only from where it differs. While the text runs as before nothing is copied; past the end of
// it (a part that gained features at its end) only the added bytes are written (`Grown`); from
// a difference on, the whole text (the part before copied once). Without `after`, only compared
// (the debug builds' check that a part unrevised is as its plan read it).
class InputsText {
 public:
  explicit InputsText(const std::string& before, std::string* after = nullptr) : before_(&before), after_(after) {}
  // A value of a fixed size, its bytes as they are (compared without a call).
  template <class T>
  void Value(const T& value) {
    if (state_ == State::kComparing && at_ + sizeof value <= before_->size() &&
        std::memcmp(before_->data() + at_, &value, sizeof value) == 0) {
      at_ += sizeof value;
      return;
    }
    Bytes(&value, sizeof value);
  }
  // A text, by its size and its bytes.
  void Text(const std::string& text) {
    Value(text.size());
    Bytes(text.data(), text.size());
  }
  // Bytes as they are (a text's, its size written before them).
  void Bytes(const void* data, size_t size) {
    if (state_ == State::kComparing) {
      if (at_ + size <= before_->size() && std::memcmp(before_->data() + at_, data, size) == 0) {
        at_ += size;
        return;
      }
      if (!after_) {
        state_ = State::kDiffers;
      } else if (at_ == before_->size()) {
        state_ = State::kAppending;
      } else {
        after_->reserve(before_->size() + 4096);
        after_->assign(*before_, 0, at_);
        state_ = State::kRewriting;
      }
    }
    if (state_ != State::kDiffers) after_->append(static_cast<const char*>(data), size);
  }
  // Takes the text before up to `at` as written, uncompared: the caller knows it the same.
  void SkipTo(size_t at) {
    if (state_ == State::kComparing && at <= before_->size()) at_ = std::max(at_, at);
  }
  // How long the text written so far is (unknown once it differs, compared only).
  size_t Written() const {
    switch (state_) {
      case State::kComparing: return at_;
      case State::kAppending: return before_->size() + after_->size();
      case State::kRewriting: return after_->size();
      case State::kDiffers: break;
    }
    return 0;
  }
#ifndef NDEBUG
  // The text written so far, whole (unknown once it differs, compared only).
  std::string Text() const {
    switch (state_) {
      case State::kComparing: return before_->substr(0, at_);
      case State::kAppending: return *before_ + *after_;
      case State::kRewriting: return *after_;
      case State::kDiffers: break;
    }
    return std::string();
  }
#endif
  // Whether it wrote the text before, whole.
  bool Same() const { return state_ == State::kComparing && at_ == before_->size(); }
  // Whether it wrote the text before and more after it (`after` holds only what it added).
  bool Grown() const { return state_ == State::kAppending; }
  // Makes `text`, the text compared with, what was written.
  void WriteInto(std::string* text) {
    if (state_ == State::kComparing) text->resize(at_);
    else if (state_ == State::kAppending) text->append(*after_);
    else text->swap(*after_);
  }

 private:
  enum class State { kComparing, kAppending, kRewriting, kDiffers };

  const std::string* before_;
  std::string* after_;
  size_t at_ = 0;  // of `before_`, compared
  State state_ = State::kComparing;
};

// All that working out a part's plan reads: each feature (its id, status, name, parameters and
// solid description, by its stamp), each dimension and parameter, and the outline (`in`); and
// apart (`reads`), what the expressions of the descriptions and an outline block read: the
// features' parameters, the dimensions, the parameters and the outline, in order. The plan also
// names the features themselves (`held`: where each is held). The features before `known`
// stand as they stood when the texts before were written, all the features then: their part of
// each text (the whole of `in` and `held`, `reads` up to `reads_at`) is taken uncompared. Where
// the features' part of `reads` ends goes to `reads_end`.
void PlanInputs(const Model& part, InputsText* in, InputsText* reads, InputsText* held, size_t known = 0,
                size_t known_in = 0, size_t known_held = 0, size_t reads_at = 0, size_t* reads_end = nullptr) {
  auto parameter = [](InputsText* to, const Parameter& p) {
    to->Text(p.name);
    to->Value(static_cast<int>(p.value.type));
    to->Value(p.value.real);
    to->Value(p.value.integer);
    to->Value(p.value.boolean ? '1' : '0');
    to->Text(p.value.text);
  };
  if (known > 0) {
    in->SkipTo(known_in);
    held->SkipTo(known_held);
    reads->SkipTo(reads_at);
  }
  for (size_t i = known; i < part.features().size(); ++i) {
    const Feature* f = part.features()[i];
    held->Value(f);
    // The feature's own values at once, compared in one go: the id, the status, the description
    // by its stamp (one stamp always stands for one text) and the name's size; then the name.
    struct Own {
      int id;
      int status;
      unsigned long long stamp;
      size_t name_size;
    };
    static_assert(sizeof(Own) == 2 * sizeof(int) + sizeof(unsigned long long) + sizeof(size_t), "no padding");
    in->Value(Own{f->id, static_cast<int>(f->status), f->solid.stamp(), f->name.size()});
    in->Bytes(f->name.data(), f->name.size());
    // A feature without parameters has no name to read (in `in` it is still told apart).
    const size_t count = f->parameters.size();
    (count ? reads : in)->Value(count);
    for (const Parameter& p : f->parameters) parameter(reads, p);
  }
  if (reads_end) *reads_end = reads->Written();
  reads->Value('|');
  for (const Dimension& d : part.dimensions()) {
    reads->Text(d.symbol);
    reads->Value(d.Signed());
  }
  reads->Value('|');
  for (const Parameter& p : part.parameters()) parameter(reads, p);
  reads->Value(part.box().valid ? 'b' : '-');
  for (size_t k = 0; k < 3; ++k) {
    reads->Value(part.box().min[k]);
    reads->Value(part.box().max[k]);
  }
}

#ifndef NDEBUG
// Whether the part is still made of what its plan was worked out from: `plan_inputs`,
// `worked_reads` and `plan_held`, compared in full.
bool SameInputs(const Model& part, const SolidCache& cache) {
  InputsText in(cache.plan_inputs), reads(cache.worked_reads), held(cache.plan_held);
  PlanInputs(part, &in, &reads, &held);
  return in.Same() && reads.Same() && held.Same();
}
#endif

// The plan of a part that has only gained features at its end since its plan was worked out
// (the cuts a placement adds), none of them a base, while all else the plan read stays as it
// was: the plan before with the new features worked out after it, so that a plate gaining its
// 201st cut works out one feature, not 201 (and what was found of the 200 cuts' reach and of
// the outline stays). Asked when the part's inputs and held features ran on past the plan's
// while what it reads stayed (its cache still holding the plan's); null when a feature added
// is a base.
std::shared_ptr<PlanMemo> GrownMemo(Model* part, SolidCache* cache) {
  const size_t before = cache->plan_held.size() / sizeof(const Feature*);
  bool based = false;
  const std::vector<std::pair<const Feature*, const json*>> added = DescribedFrom(part, before, &based);
  if (based) return nullptr;  // a new base: the outline block, if any, goes
  auto memo = std::make_shared<PlanMemo>();
  // The plan before is taken over when nothing else holds it, else copied.
  if (cache->plan_memo.use_count() == 1) {
    PlanMemo& kept = const_cast<PlanMemo&>(*cache->plan_memo);  // made non-const by MemoOf
    memo->search = std::move(kept.search);
    memo->outlined = kept.outlined;
    memo->outline = kept.outline;
    cache->plan_memo.reset();
  } else {
    memo->search = cache->plan_memo->search;
    memo->outlined = cache->plan_memo->outlined;
    memo->outline = cache->plan_memo->outline;
  }
  SearchPlan& search = memo->search;
  const size_t had = search.plan.features.size();
  const size_t tail = search.tail;
  AddWorkedOut(part, added, &search.plan);
  // Cuts added after the last cuts lengthen them: where they begin, and the solid before them,
  // stay (a plate gaining its 201st cut reads none of the 200 before it for them).
  const bool cuts_added = std::all_of(search.plan.features.begin() + static_cast<std::ptrdiff_t>(had),
                                      search.plan.features.end(), IsCutFeature);
  if (!cuts_added) FindTail(&search);
  if (search.tail != tail) search.reach.clear();
  search.judged_clean = -1;  // judged again with the features added
  for (size_t i = had; i < search.plan.features.size(); ++i) {
    solid::Box body;
    if (memo->outlined >= 0 && solid::BodyBox(search.plan.features[i], &body)) memo->outlined = -1;
  }
  if (!search.reach.empty()) {
    search.reach.resize(search.plan.features.size(), {false, solid::Box()});
    for (size_t k = std::max(had, search.tail); k < search.plan.features.size(); ++k)
      search.reach[k].first = solid::CutToolReach(search.plan.features[k], &search.reach[k].second);
  }
  return memo;
}

}  // namespace

// What a part is made of: kept while the part's revision stays; compared in full when it
// changed, and worked out again only when something it is worked out from changed, and then
// each feature again only when it or what its description reads changed.
std::shared_ptr<const PlanMemo> MemoOf(Model* part) {
  SolidCache& cache = CacheOf(part);
  const unsigned long long revision = part->revision();
  if (cache.plan_memo && cache.plan_revision == revision) {
#ifndef NDEBUG
    // A writer that forgot to revise the model would leave a stale solid here: the debug
    // builds (every test) compare in full to name it.
    if (!SameInputs(*part, cache)) {
      std::fprintf(stderr, "host: %s was written without a new revision: its solid would be stale\n",
                   part->DisplayName().c_str());
      std::abort();
    }
#endif
    return cache.plan_memo;
  }
  // Revised: what the plan reads is compared with what it read before as it is written out,
  // and only what differs is written (a plate that gained a cut writes that cut's inputs). The
  // features the plan read that no write touched since (Model::ChangedFrom) are not read again:
  // a plate that gained its 201st cut reads that cut alone.
  const size_t planned = cache.plan_held.size() / sizeof(const Feature*);
  const size_t known =
      cache.plan_memo && planned > 0 && part->FeaturesKeptSince(cache.plan_revision) >= planned ? planned : 0;
  std::string inputs, reads, held;
  InputsText in(cache.plan_inputs, &inputs), read(cache.worked_reads, &reads), hold(cache.plan_held, &held);
  size_t reads_end = 0;
  PlanInputs(*part, &in, &read, &hold, known, cache.plan_inputs.size(), cache.plan_held.size(),
             cache.reads_features_end, &reads_end);
#ifndef NDEBUG
  if (known > 0) {
    // A writer that told ChangedFrom of a feature before the first it wrote would leave a stale plan:
    // the debug builds (every test) read the features skipped as well.
    std::string full_inputs, full_reads, full_held;
    InputsText full_in(cache.plan_inputs, &full_inputs), full_read(cache.worked_reads, &full_reads),
        full_hold(cache.plan_held, &full_held);
    PlanInputs(*part, &full_in, &full_read, &full_hold);
    if (full_in.Text() != in.Text() || full_read.Text() != read.Text() || full_hold.Text() != hold.Text()) {
      std::fprintf(stderr,
                   "host: %s was revised as written from a feature on while one before it changed: its "
                   "solid would be stale\n",
                   part->DisplayName().c_str());
      std::abort();
    }
  }
#endif
  if (cache.plan_memo && in.Same() && read.Same() && hold.Same()) {
    // Revised by a write that left all the plan reads as it was.
    cache.plan_revision = revision;
    cache.reads_features_end = reads_end;
    return cache.plan_memo;
  }
  std::shared_ptr<PlanMemo> memo;
  if (cache.plan_memo && read.Same() && in.Grown() && hold.Grown()) memo = GrownMemo(part, &cache);
  if (!read.Same()) {
    for (auto w = cache.worked.begin(); w != cache.worked.end();) w = w->second.fixed ? std::next(w) : cache.worked.erase(w);
    read.WriteInto(&cache.worked_reads);
  }
  if (!memo) {
    memo = std::make_shared<PlanMemo>();
    memo->search = WorkedOutSearchPlan(part);
  }
#ifndef NDEBUG
  else if (const SearchPlan full = WorkedOutSearchPlan(part);
           memo->search.plan.key != full.plan.key || memo->search.settled_key != full.settled_key ||
           memo->search.tail != full.tail || memo->search.plan.features.size() != full.plan.features.size()) {
    // The debug builds (every test) work the grown plan out in full as well.
    std::fprintf(stderr, "host: the plan of %s grown by its new features is not its plan\n", part->DisplayName().c_str());
    std::abort();
  }
#endif
  cache.measures.clear();
  cache.clearances.clear();
  in.WriteInto(&cache.plan_inputs);
  hold.WriteInto(&cache.plan_held);
  cache.plan_memo = memo;
  cache.plan_revision = revision;
  cache.reads_features_end = reads_end;
  return memo;
}

namespace {

// The plans worked out while a SolidSearchScope lives on this thread, by part: most searches
// read a pair of parts (one question of a search through an assembly), looked up in turn
// without allocating; an index once they are many (a whole mold's check).
struct SearchMemo {
  static constexpr size_t kInTurn = 8;
  int depth = 0;
  std::vector<std::pair<const Model*, std::shared_ptr<const PlanMemo>>> plans;
  std::unordered_map<const Model*, size_t> index;  // of `plans`, past kInTurn of them
  void Clear() {
    plans.clear();
    index.clear();
  }
};
thread_local SearchMemo search_memo;

}  // namespace

// The plan of a part (held by `holder`): worked out once while a search scope lives.
const SearchPlan& SearchPlanFor(Model* part, std::shared_ptr<const PlanMemo>* holder) {
  if (search_memo.depth == 0) {
    *holder = MemoOf(part);
    return (*holder)->search;
  }
  auto& plans = search_memo.plans;
  size_t at = plans.size();
  if (plans.size() <= SearchMemo::kInTurn) {
    for (size_t i = 0; i < plans.size(); ++i)
      if (plans[i].first == part) at = i;
  } else if (const auto hit = search_memo.index.find(part); hit != search_memo.index.end()) {
    at = hit->second;
  }
  if (at == plans.size()) {
    plans.emplace_back(part, MemoOf(part));
    if (plans.size() > SearchMemo::kInTurn) {
      if (search_memo.index.empty())
        for (size_t i = 0; i + 1 < plans.size(); ++i) search_memo.index.emplace(plans[i].first, i);
      search_memo.index.emplace(part, at);
    }
  }
  *holder = plans[at].second;
  return (*holder)->search;
}

solid::Frame FrameOf(const Transform& placement) {
  solid::Frame f;
  f.origin = placement.origin;
  f.x = placement.x;
  f.y = placement.y;
  f.z = placement.z;
  return f;
}

namespace {

// A feature's status as its solid's build found it: a change is a new revision of the part.
void SetStatus(Model* part, const Feature* feature, FeatureStatus status) {
  part->SetBuiltStatus(feature->id, status);
}

// Keeps what a part's build gave: its features' statuses, the journal's lines, the cache.
const PartSolid& Keep(Model* part, const Plan& plan, const solid::BuiltPart* built) {
  SolidCache& cache_of_part = CacheOf(part);
  SolidCache* cache = &cache_of_part;
  cache->key = plan.key;
  cache->solid = PartSolid();
  cache->boxed = false;
  cache->whole_is_box = -1;
  PartSolid& out = cache->solid;
  for (const auto& [f, why] : plan.unworkable) out.failures.push_back(FeatureLabel(*f) + ": " + why);
  if (built) {
    out.shape = built->solid;
    for (size_t i = 0; i < built->features.size() && i < plan.owners.size(); ++i) {
      const Feature* owner = plan.owners[i];
      const solid::FeatureResult& r = built->features[i];
      if (!r.applied) out.failures.push_back((owner ? FeatureLabel(*owner) : std::string("outline")) + ": " + r.reason);
      // A feature the plan holds more of (a quilt cut and its screws' tapped holes) failed
      // where one of them did.
      const bool failed_before = i > 0 && owner && plan.owners[i - 1] == owner &&
                                 owner->status == FeatureStatus::Failed;
      if (owner && !failed_before) SetStatus(part, owner, r.applied ? FeatureStatus::Active : FeatureStatus::Failed);
      if (owner && r.applied && i < built->removed.size() && !built->removed[i].IsNull())
        out.removed.emplace_back(owner->id, built->removed[i]);
    }
  }
  for (const auto& [f, why] : plan.unworkable) SetStatus(part, f, FeatureStatus::Failed);
  for (const std::string& failure : out.failures)
    TheJournal().Add(JournalKind::Model, "solid of " + part->DisplayName() + ": " + failure);
  return out;
}

}  // namespace

bool Current(const Model* part, const Plan& plan) {
  return part->solid_cache && part->solid_cache->key == plan.key;
}

const PartSolid& SolidOfPart(Model* part) {
  static const PartSolid kNone;
  if (!part || part->type() != ModelType::Part) return kNone;
  std::shared_ptr<const PlanMemo> holder;
  const Plan& plan = SearchPlanFor(part, &holder).plan;
  if (Current(part, plan)) return part->solid_cache->solid;
  if (plan.features.empty()) return Keep(part, plan, nullptr);
  const solid::BuiltPart built = solid::BuildPart(plan.features);
  return Keep(part, plan, &built);
}

namespace {

// Builds each list of features, side by side (solid/threads.h): the modeller's builds
// share nothing (what each part is made of is worked out before, on this thread, which reads
// the models). Lists of one key (`keys`: what the solid is made of, and the features' names,
// which the build's reasons quote) are one solid, built once and shared: the copies of a
// model, the ejector pins of one size and length, are built as one part.
std::vector<solid::BuiltPart> BuildSideBySide(const std::vector<const std::vector<solid::Feature>*>& lists,
                                              const std::vector<std::string>& keys) {
  std::vector<size_t> first(lists.size());  // the list whose build each list takes
  std::vector<size_t> distinct;
  std::unordered_map<std::string, size_t> seen;
  for (size_t i = 0; i < lists.size(); ++i) {
    std::string key = keys[i];
    for (const solid::Feature& f : *lists[i]) key += "\n" + f.name;
    const auto [at, added] = seen.emplace(std::move(key), i);
    first[i] = at->second;
    if (added) distinct.push_back(i);
  }
  std::vector<solid::BuiltPart> built(lists.size());
  solid::ForEachInParallel(distinct.size(), [&](size_t k) {
    const size_t i = distinct[k];
    if (!lists[i]->empty()) built[i] = solid::BuildPart(*lists[i]);
  });
  for (size_t i = 0; i < lists.size(); ++i)
    if (first[i] != i) built[i] = built[first[i]];
  return built;
}

bool Settled(const Model* part, const SearchPlan& search) {
  return part->solid_cache && part->solid_cache->settled_built && part->solid_cache->settled_key == search.settled_key;
}

void KeepSettled(Model* part, const SearchPlan& search, const solid::BuiltPart& built) {
  SolidCache& cache = CacheOf(part);
  if (cache.settled_pending && cache.settled_key == search.settled_key) {
    // The body known by its box is built now: what was worked out from the box stays.
    cache.settled = built.solid;
    cache.settled_pending = false;
    return;
  }
  cache.settled_key = search.settled_key;
  cache.settled_built = true;
  cache.settled_pending = false;
  cache.settled = built.solid;
  cache.settled_box = built.solid.IsNull() ? solid::Box() : solid::BoundingBox(built.solid);
  cache.settled_is_box = -1;
  cache.tools.clear();
  cache.tool_boxes.clear();
  cache.tool_rounds.clear();
  cache.pieces.clear();
}

// One base solid of a part read as a round tool: a cylinder, a stepped cylinder (its steps'
// spans from its base) or, with `extrusions`, an extruded circle, each of values its build
// takes, its direction a unit vector. False for any other feature.
bool RoundBodyAsTool(const solid::Feature& f, bool extrusions, solid::RoundTool* body) {
  auto positive = [](double v) { return v > 0 && std::isfinite(v); };
  if (const auto* c = std::get_if<solid::Cylinder>(&f.kind)) {
    if (!solid::RoundBodyBuilds(f) || !positive(c->diameter) || !positive(c->length)) return false;
    *body = {c->base, c->axis, {{0, c->length, c->diameter / 2, false}}};
  } else if (const auto* st = std::get_if<solid::SteppedCylinder>(&f.kind)) {
    if (!solid::RoundBodyBuilds(f)) return false;
    *body = {st->base, st->axis, {}};
    double along = 0;
    for (const solid::Step& step : st->steps) {
      if (!positive(step.diameter) || !positive(step.length)) return false;
      body->spans.push_back({along, along + step.length, step.diameter / 2, false});
      along += step.length;
    }
    if (body->spans.empty()) return false;
  } else if (const auto* x = std::get_if<solid::Extrusion>(&f.kind); x && extrusions) {
    if (x->profile != solid::Profile::Circle || x->top_scale != 1 || !positive(x->diameter) || !positive(x->height))
      return false;
    *body = {x->frame.origin, x->frame.z, {{0, x->height, x->diameter / 2, false}}};
  } else {
    return false;
  }
  const double norm = std::sqrt(solid::Dot(body->direction, body->direction));
  if (!(norm > 1e-12) || !std::isfinite(norm)) return false;
  body->direction = solid::Scale(body->direction, 1 / norm);
  return true;
}

}  // namespace

// `count` features read as round bodies (RoundBodyAsTool). False when one is not.
bool RoundBodiesOfFeatures(const solid::Feature* features, size_t count, bool extrusions,
                           std::vector<solid::RoundTool>* bodies) {
  bodies->clear();
  for (size_t i = 0; i < count; ++i) {
    solid::RoundTool body;
    if (!RoundBodyAsTool(features[i], extrusions, &body)) return false;
    bodies->push_back(std::move(body));
  }
  return !bodies->empty();
}

// The sections of round bodies on one axis (each touching or reaching into those before it
// along the axis, so that they join into one): a point of the axis (the first body's), its unit
// direction (the first body's), and along it the union's sections. False for bodies on other
// axes or apart.
bool SectionsOfRoundBodies(const std::vector<solid::RoundTool>& bodies, Vec3* point, Vec3* direction,
                           std::vector<RoundSection>* sections) {
  if (bodies.empty()) return false;
  const solid::Vec3 origin = bodies[0].point, unit = bodies[0].direction;
  // Every body on the first one's axis: its point on the line, its axis along it either way.
  constexpr double kTolerance = 1e-9;
  std::vector<RoundSection> pieces;
  for (const solid::RoundTool& r : bodies) {
    const double turn = solid::Dot(r.direction, unit);
    if (std::fabs(std::fabs(turn) - 1) > kTolerance) return false;
    const solid::Vec3 offset = solid::Subtract(r.point, origin);
    const double along = solid::Dot(offset, unit);
    for (size_t k = 0; k < 3; ++k)
      if (std::fabs(offset[k] - along * unit[k]) > kTolerance) return false;
    const size_t first = pieces.size();
    double from = along, to = along;
    for (const solid::RoundSpan& span : r.spans) {
      const double a = along + (turn > 0 ? span.start : -span.start), b = along + (turn > 0 ? span.end : -span.end);
      pieces.push_back({std::min(a, b), std::max(a, b), span.radius});
      from = std::min({from, a, b});
      to = std::max({to, a, b});
    }
    // A body joined to the solid must touch it (else its build fails).
    if (first > 0) {
      double lo = pieces[0].start, hi = pieces[0].end;
      for (size_t k = 1; k < first; ++k) {
        lo = std::min(lo, pieces[k].start);
        hi = std::max(hi, pieces[k].end);
      }
      if (from > hi + kTolerance || to < lo - kTolerance) return false;
    }
  }
  // The union: between every two ends, the widest piece there.
  std::vector<double> ends;
  for (const RoundSection& piece : pieces) ends.insert(ends.end(), {piece.start, piece.end});
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  sections->clear();
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    double radius = 0;
    for (const RoundSection& piece : pieces)
      if (piece.start < middle && middle < piece.end) radius = std::max(radius, piece.radius);
    if (radius > 0) sections->push_back({ends[i], ends[i + 1], radius});
  }
  *point = origin;
  *direction = unit;
  return !sections->empty();
}

namespace {

// Whether round bodies on axes of their own join into one solid: each after the first shares
// material with one before it, the middle of an end face of either lying inside the other,
// clear of its surface (an eyebolt's shank ending inside its eye).
bool RoundBodiesJoin(const std::vector<solid::RoundTool>& bodies) {
  constexpr double kClear = 1e-6;
  auto inside = [](const solid::RoundTool& t, const solid::Vec3& p) {
    const solid::Vec3 offset = solid::Subtract(p, t.point);
    const double along = solid::Dot(offset, t.direction);
    const double off = solid::Length(solid::Subtract(offset, solid::Scale(t.direction, along)));
    for (const solid::RoundSpan& span : t.spans)
      if (span.start + kClear < along && along < span.end - kClear && off < span.radius - kClear) return true;
    return false;
  };
  auto ends = [](const solid::RoundTool& t) {
    return std::array<solid::Vec3, 2>{solid::Add(t.point, solid::Scale(t.direction, t.spans.front().start)),
                                      solid::Add(t.point, solid::Scale(t.direction, t.spans.back().end))};
  };
  for (size_t i = 1; i < bodies.size(); ++i) {
    bool joined = false;
    for (size_t j = 0; !joined && j < i; ++j)
      for (const auto& [a, b] : {std::pair{&bodies[i], &bodies[j]}, {&bodies[j], &bodies[i]}})
        for (const solid::Vec3& end : ends(*a)) joined = joined || inside(*b, end);
    if (!joined) return false;
  }
  return true;
}

// A part whose features before its last cuts are one block (a plate, an insert), one round
// body (a bush, a pin), round bodies joined on one axis (a bushing's head, flange and shank) or
// on axes of their own (an eyebolt's shank and eye): its settled solid is that body, or their
// union, known to build and known by its box without building it or measuring its volume.
bool KeepSettledBody(Model* part, const SearchPlan& search) {
  if (search.tail < 1) return false;
  solid::Box box;
  const bool block = search.tail == 1 && solid::BlockBuilds(search.plan.features[0], &box);
  bool round = false;
  if (!block) {
    // A cylinder or a stepped cylinder alone, or round bodies that join (on one axis, or on axes
    // of their own): the box of their union is the boxes of them all.
    const solid::Feature* features = search.plan.features.data();
    std::vector<solid::RoundTool> bodies;
    std::vector<RoundSection> sections;
    Vec3 point, direction;
    round = RoundBodiesOfFeatures(features, search.tail, true, &bodies) &&
            (search.tail == 1 ? !std::holds_alternative<solid::Extrusion>(features[0].kind)
                              : SectionsOfRoundBodies(bodies, &point, &direction, &sections) ||
                                    RoundBodiesJoin(bodies));
    for (size_t i = 0; round && i < search.tail; ++i) {
      solid::Box one;
      round = solid::BodyBox(features[i], &one);
      box = i == 0 ? one : solid::Union(box, one);
    }
  }
  if (!block && !round) return false;
  SolidCache& cache = CacheOf(part);
  cache.settled_key = search.settled_key;
  cache.settled_built = true;
  cache.settled_pending = true;
  cache.settled = solid::Shape();
  cache.settled_box = box;
  cache.settled_is_box = block ? 1 : 0;
  cache.tools.clear();
  cache.tool_boxes.clear();
  cache.tool_rounds.clear();
  cache.pieces.clear();
  return true;
}

std::vector<solid::Feature> SettledFeatures(const SearchPlan& search) {
  return std::vector<solid::Feature>(search.plan.features.begin(),
                                     search.plan.features.begin() + static_cast<long>(search.tail));
}

}  // namespace

// The settled solid of a part searched locally, worked out when it is not current; its shape
// is built too unless only its box is asked for (`shape` false).
const SolidCache& SettledOf(Model* part, const SearchPlan& search, bool shape) {
  if (!Settled(part, search) && !KeepSettledBody(part, search))
    KeepSettled(part, search, solid::BuildPart(SettledFeatures(search)));
  if (shape && part->solid_cache->settled_pending) KeepSettled(part, search, solid::BuildPart(SettledFeatures(search)));
  return *part->solid_cache;
}

// Whether the part has a settled solid (built, or known as its body).
bool HasSettled(const SolidCache& cache) { return cache.settled_pending || !cache.settled.IsNull(); }

void BuildSolids(const std::vector<Model*>& parts) {
  std::vector<std::pair<Model*, std::shared_ptr<const PlanMemo>>> stale;
  std::set<const Model*> seen;
  for (Model* part : parts) {
    if (!part || part->type() != ModelType::Part || !seen.insert(part).second) continue;
    std::shared_ptr<const PlanMemo> memo;
    SearchPlanFor(part, &memo);
    if (!Current(part, memo->search.plan)) stale.emplace_back(part, std::move(memo));
  }
  std::vector<const std::vector<solid::Feature>*> lists;
  std::vector<std::string> keys;
  for (const auto& [part, memo] : stale) {
    lists.push_back(&memo->search.plan.features);
    keys.push_back(memo->search.plan.key);
  }
  const std::vector<solid::BuiltPart> built = BuildSideBySide(lists, keys);
  for (size_t i = 0; i < stale.size(); ++i) {
    const Plan& plan = stale[i].second->search.plan;
    Keep(stale[i].first, plan, plan.features.empty() ? nullptr : &built[i]);
  }
}

SolidSearchScope::SolidSearchScope() { ++search_memo.depth; }
SolidSearchScope::~SolidSearchScope() {
  if (--search_memo.depth == 0) search_memo.Clear();
}

void BuildSolidsForSearch(const std::vector<Model*>& parts) {
  std::vector<std::pair<Model*, SearchPlan>> stale;
  std::set<const Model*> seen;
  for (Model* part : parts) {
    if (!part || part->type() != ModelType::Part || !seen.insert(part).second) continue;
    std::shared_ptr<const PlanMemo> holder;
    const SearchPlan& search = SearchPlanFor(part, &holder);
    if (search.Local() ? Settled(part, search) && !part->solid_cache->settled_pending : Current(part, search.plan))
      continue;
    stale.emplace_back(part, search);
  }
  std::vector<std::vector<solid::Feature>> settled(stale.size());
  std::vector<const std::vector<solid::Feature>*> lists;
  std::vector<std::string> keys;
  for (size_t i = 0; i < stale.size(); ++i) {
    const SearchPlan& search = stale[i].second;
    if (search.Local()) {
      settled[i] = SettledFeatures(search);
      lists.push_back(&settled[i]);
      keys.push_back("settled " + search.settled_key);
    } else {
      lists.push_back(&search.plan.features);
      keys.push_back("whole " + search.plan.key);
    }
  }
  const std::vector<solid::BuiltPart> built = BuildSideBySide(lists, keys);
  for (size_t i = 0; i < stale.size(); ++i) {
    const SearchPlan& search = stale[i].second;
    if (search.Local())
      KeepSettled(stale[i].first, search, built[i]);
    else
      Keep(stale[i].first, search.plan, search.plan.features.empty() ? nullptr : &built[i]);
  }
}

bool CheckSolidDescription(JsonReader& reader, const json& d, const JsonPlace& where) {
  if (!d.is_object()) return reader.Fail(where, "a solid is described by an object with its \"kind\"");
  auto kind_it = d.find("kind");
  if (kind_it == d.end() || !kind_it->is_string()) return reader.Fail(where, "a solid's \"kind\" is missing");
  const std::string kind = kind_it->get<std::string>();
  auto known = Kinds().find(kind);
  if (known == Kinds().end()) return reader.Fail(where, "unknown solid kind \"" + kind + "\"");
  if (!reader.Keys(d, where, AllowedKeys().at(kind))) return false;
  for (const std::string& key : Required().at(kind))
    if (!d.contains(key)) return reader.Fail(where, "a " + kind + " needs \"" + key + "\"");
  const auto profile = d.find("profile");
  const bool polygon = profile != d.end() && TextIs(*profile, "polygon");
  if (kind == "extrusion" && polygon != d.contains("points"))
    return reader.Fail(where, d.contains("points") ? "an extrusion's \"points\" go with the profile \"polygon\""
                                                   : "a polygon's extrusion needs \"points\"");
  if (kind == "quilt_cut" &&
      (d.contains("min") || d.contains("max")) + d.contains("profile") + d.contains("bodies") != 1)
    return reader.Fail(where, "a quilt_cut needs \"min\" and \"max\" (a block), a \"profile\" or \"bodies\", one of them");
  if (kind == "quilt_cut" && !d.contains("profile") && !d.contains("bodies") && !(d.contains("min") && d.contains("max")))
    return reader.Fail(where, "a quilt_cut needs \"min\" and \"max\"");
  if (d.contains("when") && !CheckValue(reader, Value::Switch, Member(d, "when"), JsonPlace(where, "when"))) return false;
  for (const auto& [key, type] : known->second)
    if (auto value = d.find(key); value != d.end() && !CheckValue(reader, type, *value, JsonPlace(where, key)))
      return false;
  return true;
}

}  // namespace host

#include "host/solids.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>
#include <variant>

#include "designer/designer.h"
#include "host/geometry.h"
#include "host/relations.h"
#include "solid/part.h"
#include "solid/soundness.h"
#include "solid/threads.h"

namespace host {

struct PlanMemo;

// What a part's solid was built from (its key) and what came of it; and what the search of
// the solids near a box keeps of the part between two of its changes: the solid before its
// last cuts (its features up to the last that is no cut, "settled"), each of those cuts' tools
// by what the cut is made of, and the pieces asked for since the part last changed.
struct SolidCache {
  std::string key;
  PartSolid solid;
  solid::Box box;  // the tight box of `solid`, once asked
  bool boxed = false;

  std::string settled_key;
  bool settled_built = false;
  // A settled solid that is one block or one round body is known by its box (exactly the
  // body's) until its shape is asked for: `settled` stays null while this is true.
  bool settled_pending = false;
  solid::Shape settled;
  solid::Box settled_box;  // tight
  std::map<std::string, solid::CutTool> tools;
  // Which of the solids above are boxes (-1 not yet asked, 0 no, 1 yes), and each tool's
  // shapes' tight boxes once asked (by the tool's key, as `tools`).
  signed char whole_is_box = -1, settled_is_box = -1;
  std::map<std::string, std::vector<std::pair<signed char, solid::Box>>> tool_boxes;
  // Each tool's shapes as round tools (solid::RoundCutTools), once asked; none when they are not.
  std::map<std::string, std::vector<solid::RoundTool>> tool_rounds;
  std::string pieces_key;
  std::map<std::vector<double>, solid::Shape> pieces;
  // Each feature's solid description as read, by feature id, kept while its text stays (by the
  // text's stamp: one stamp stands for one text). Shared with the copies of a template read
  // once: a copy reads its template's until it writes its own text.
  std::map<int, std::pair<unsigned long long, std::shared_ptr<const nlohmann::json>>> parsed;
  // Each feature worked out into the modeller's (or why not), by feature id, and what it adds to
  // the plan's key; kept while its text and label stay, and, unless it reads nothing of the
  // model (`fixed`: all numbers, as the cuts a placement writes), while what expressions read
  // stays (`worked_reads`): a part that gains one more of hundreds of cuts works out only that.
  struct Worked {
    unsigned long long text = 0;  // the description's stamp
    std::string name, key, why;
    bool fixed = false, workable = true, skipped = false;
    solid::Feature feature;
  };
  std::map<int, Worked> worked;
  std::string worked_reads;
  // What the part is made of, worked out from its features, dimensions and parameters, kept
  // while they stay the same (`plan_inputs` and `worked_reads`: all that working it out reads).
  std::string plan_inputs, plan_held;
  std::shared_ptr<const PlanMemo> plan_memo;
  // The part's revision when those were last found the same: while it stays, nothing was
  // written that the plan reads, and the plan answers without comparing them.
  unsigned long long plan_revision = 0;
  // Where the features' part of `worked_reads` ends (what follows reads the part itself): the
  // features that only appends followed since are skipped up to here, uncompared.
  size_t reads_features_end = 0;
  // Measures of the part's solid (KeepMeasure), forgotten with the plan they were made on.
  std::map<std::vector<double>, double> measures;
  // The spaces its quilts describe (QuiltSpaceSolid), by the quilt's id, worked out again only
  // when what the part is made of changed (`memo`, the plan they were worked out beside: it
  // changes with every feature, dimension and parameter a space could read).
  struct Space {
    std::shared_ptr<const PlanMemo> memo;
    bool described = false;
    solid::Shape shape;
    Box box;
    std::shared_ptr<const SpaceRounds> rounds;
  };
  std::map<int, Space> spaces;
  // Whether the part's last cuts in its block were judged clean from their tools alone
  // (CleanCuts), and for which plan: -1 not yet asked.
  std::string judged_key;
  signed char judged_clean = -1;
};

namespace {

using nlohmann::json;

// The most base solids a quilt cut takes together (a slider with its members).
constexpr size_t kMostBodies = 64;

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
  Profile,    // "rectangle", "circle", "polygon"
  Points2,    // a list of 3 to 400 [x, y] pairs of quantities
  Edges,      // {"side"} or {"along", "box_edges_only"}
  Radii,      // four quantities
  Placement,  // {"origin", "x", "y", "z"}: vectors of numbers
  Profile2,   // a list of 3 to 200 [radius, along] pairs of quantities
  Bodies,     // a list of 1 to 64 base solids (block, cylinder, stepped, extrusion)
};

const std::map<std::string, std::map<std::string, Value>>& Kinds() {
  static const std::map<std::string, std::map<std::string, Value>> kinds = {
      {"block", {{"min", Value::Vector}, {"max", Value::Vector}}},
      {"cylinder",
       {{"base", Value::Vector}, {"axis", Value::Vector}, {"diameter", Value::Quantity}, {"length", Value::Quantity}}},
      {"stepped", {{"base", Value::Vector}, {"axis", Value::Vector}, {"steps", Value::Steps}}},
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
        {"thread_diameter", Value::Quantity}, {"thread_depth", Value::Quantity}, {"count", Value::Quantity}}},
      {"pocket",
       {{"origin", Value::Vector}, {"z", Value::Vector}, {"x", Value::Vector}, {"width", Value::Quantity},
        {"length", Value::Quantity}, {"depth", Value::Quantity}, {"through", Value::Switch},
        {"corner_radius", Value::Quantity}, {"relief_diameter", Value::Quantity}}},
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

class Evaluation {
 public:
  Evaluation(ExpressionContext* context, std::string* key) : context_(context), key_(key) {}

  bool Quantity(const json& j, double* out) {
    if (j.is_number()) {
      *out = j.get<double>();
    } else if (j.is_boolean()) {
      *out = j.get<bool>() ? 1 : 0;
    } else {
      reads_model_ = true;
      if (!context_->Evaluate(j.get<std::string>(), out, &why_)) return false;
    }
    Note(*out);
    return true;
  }
  // Whether what was worked out read the model (its dimensions and parameters, its outline).
  void ReadsModel() { reads_model_ = true; }
  bool reads_model() const { return reads_model_; }
  // A number the solid is built from, noted in the key that tells whether it changed: a mark
  // and its 8 bytes as they are (the key is only compared, never read back; a part with
  // hundreds of cuts notes thousands of numbers, and writing each as text cost more than
  // all the rest of working the part out).
  void Note(double value) {
    char bytes[1 + sizeof value];
    bytes[0] = ',';
    std::memcpy(bytes + 1, &value, sizeof value);
    key_->append(bytes, sizeof bytes);
  }
  // A value of an object looked up once (a reopened mold's plates hold hundreds of cuts).
  bool Quantity(const json& object, const char* name, double fallback, double* out) {
    const auto found = object.find(name);
    if (found == object.end()) {
      *out = fallback;
      return true;
    }
    return Quantity(*found, out);
  }
  bool Vector(const json& j, solid::Vec3* out) {
    for (size_t i = 0; i < 3; ++i)
      if (!Quantity(j[i], &(*out)[i])) return false;
    return true;
  }
  bool Vector(const json& object, const char* name, const solid::Vec3& fallback, solid::Vec3* out) {
    const auto found = object.find(name);
    if (found == object.end()) {
      *out = fallback;
      return true;
    }
    return Vector(*found, out);
  }
  bool Switch(const json& object, const char* name, bool fallback, bool* out) {
    double v = fallback ? 1 : 0;
    const auto found = object.find(name);
    if (found != object.end() && !Quantity(*found, &v)) return false;
    *out = v != 0;
    return true;
  }
  const std::string& why() const { return why_; }

 private:
  ExpressionContext* context_;
  std::string* key_;
  std::string why_;
  bool reads_model_ = false;
};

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

// One description worked out into a feature of the modeller; false with the reason. A
// description whose "when" works out to 0 gives no feature (*skipped).
bool FeatureOf(Evaluation& e, const Model& model, const json& d, solid::Feature* f, bool* skipped) {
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
        b.min[i] = model.box.min[i];
        b.max[i] = model.box.max[i];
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
    f->kind = c;
    return true;
  }
  if (kind == "stepped") {
    solid::SteppedCylinder s;
    if (!e.Vector(d, "base", {0, 0, 0}, &s.base) || !e.Vector(d, "axis", {0, 0, 1}, &s.axis)) return false;
    for (const json& step : d["steps"]) {
      solid::Step one;
      if (!e.Quantity(step[0], &one.diameter) || !e.Quantity(step[1], &one.length)) return false;
      s.steps.push_back(one);
    }
    f->kind = s;
    return true;
  }
  if (kind == "extrusion") {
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
  if (kind == "hole") {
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
        !e.Quantity(d, "thread_depth", 0, &h.thread_depth) || !e.Quantity(d, "count", count, &count))
      return false;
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
  if (kind == "pocket") {
    solid::Pocket p;
    if (!FrameOfDescription(e, d, &p.frame) || !e.Quantity(d, "width", 0, &p.width) ||
        !e.Quantity(d, "length", 0, &p.length) || !e.Quantity(d, "depth", 0, &p.depth) ||
        !e.Switch(d, "through", false, &p.through) || !e.Quantity(d, "corner_radius", 0, &p.corner_radius) ||
        !e.Quantity(d, "relief_diameter", 0, &p.relief_diameter))
      return false;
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
  if (kind == "quilt_cut") {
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
    f->kind = q;
    return true;
  }
  if (kind == "round" || kind == "chamfer") {
    double size = 0;
    if (!e.Quantity(d, kind == "round" ? "radius" : "distance", 0, &size)) return false;
    if (kind == "round") f->kind = solid::Round{EdgesOf(d["edges"]), size};
    else f->kind = solid::Chamfer{EdgesOf(d["edges"]), size};
    return true;
  }
  return false;
}

std::string FeatureLabel(const Feature& f) {
  return "feature " + std::to_string(f.id) + (f.name.empty() ? "" : " (" + f.name + ")");
}

// The modeller's features of the part, with the text of what they were built from; the
// features whose description cannot be worked out are listed apart with why.
struct Plan {
  std::vector<solid::Feature> features;
  std::vector<Feature*> owners;                      // the host feature of each
  std::vector<std::string> feature_keys;             // what each was made from
  std::vector<std::pair<Feature*, std::string>> unworkable;
  std::string key;
};

// The outline block a part is made of when none of its features describes a base.
void PlanOutline(Model* part, Plan* plan) {
  solid::Block b;
  for (size_t i = 0; i < 3; ++i) {
    b.min[i] = part->box.min[i];
    b.max[i] = part->box.max[i];
  }
  plan->features.push_back({"outline", b});
  plan->owners.push_back(nullptr);
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "outline %.17g %.17g %.17g %.17g %.17g %.17g;", b.min[0], b.min[1], b.min[2],
                b.max[0], b.max[1], b.max[2]);
  plan->key += buffer;
  plan->feature_keys.push_back(buffer);
}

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
  if (parsed.size() > 4 * part->features.size() + 16) parsed.clear();  // features come and go
  auto& entry = parsed[f.id];
  entry.first = f.solid.stamp();
  entry.second = std::make_shared<const json>(json::parse(f.solid.str(), nullptr, false));
  return *entry.second;
}

}  // namespace

void KeepReadDescription(Model* part, const Feature& feature, nlohmann::json description) {
  CacheOf(part).parsed[feature.id] = {feature.solid.stamp(), std::make_shared<const json>(std::move(description))};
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
  if (worked.size() > 4 * part->features.size() + 16) worked.clear();  // features come and go
  SolidCache::Worked w;
  w.text = f.solid.stamp();
  w.name = f.name;
  w.key = std::to_string(f.id) + ":";
  Evaluation e(context, &w.key);
  w.feature.name = FeatureLabel(f);
  w.workable = FeatureOf(e, *part, d, &w.feature, &w.skipped);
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
std::vector<std::pair<Feature*, const json*>> DescribedFrom(Model* part, size_t first, bool* based) {
  std::vector<std::pair<Feature*, const json*>> described;
  *based = false;
  for (size_t i = first; i < part->features.size(); ++i) {
    Feature* f = part->features[i].get();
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
void AddWorkedOut(Model* part, const std::vector<std::pair<Feature*, const json*>>& described, Plan* plan) {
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
  }
}

Plan WorkedOutPlan(Model* part) {
  Plan plan;
  // A part whose features describe no base (none at all, or only the cuts a placement made
  // in it) is the block of its outline, cut by them.
  bool based = false;
  const std::vector<std::pair<Feature*, const json*>> described = DescribedFrom(part, 0, &based);
  if (!based && part->box.valid) PlanOutline(part, &plan);
  AddWorkedOut(part, described, &plan);
  return plan;
}

bool IsCutFeature(const solid::Feature& f) {
  return std::holds_alternative<solid::Hole>(f.kind) || std::holds_alternative<solid::Pocket>(f.kind) ||
         std::holds_alternative<solid::Slot>(f.kind) || std::holds_alternative<solid::ClampEdge>(f.kind) ||
         std::holds_alternative<solid::QuiltCut>(f.kind);
}

// What the search near a box reads of a part. A part whose features end in cuts is read as
// the solid its features make up to the last that is no cut (settled: built once while those
// features stay the same) less the tools of the cuts after it that come near the box: the
// modeller makes those last cuts in one operation, so that the part's solid is exactly the
// settled solid less all their tools. A part that ends in no cut is read whole.
struct SearchPlan {
  Plan plan;
  size_t tail = 0;  // the first of the last cuts
  std::string settled_key;
  bool Local() const { return tail > 0 && tail < plan.features.size(); }
  // Worked out from the plan when a search first asks (on the thread that keeps the plan):
  // each cut's reach (solid::CutToolReach; false when none).
  mutable std::vector<std::pair<bool, solid::Box>> reach;
};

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

}  // namespace

struct PlanMemo {
  SearchPlan search;
  // The outline of the plan's base solids (SolidOutline), once asked: -1 not yet, 0 none, 1 `outline`.
  mutable signed char outlined = -1;
  mutable Box outline;
};

namespace {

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
  for (size_t i = known; i < part.features.size(); ++i) {
    const Feature* f = part.features[i].get();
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
  for (const Dimension& d : part.dimensions) {
    reads->Text(d.symbol);
    reads->Value(d.Signed());
  }
  reads->Value('|');
  for (const Parameter& p : part.parameters) parameter(reads, p);
  reads->Value(part.box.valid ? 'b' : '-');
  for (size_t k = 0; k < 3; ++k) {
    reads->Value(part.box.min[k]);
    reads->Value(part.box.max[k]);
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
  const std::vector<std::pair<Feature*, const json*>> added = DescribedFrom(part, before, &based);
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
  in.WriteInto(&cache.plan_inputs);
  hold.WriteInto(&cache.plan_held);
  cache.plan_memo = memo;
  cache.plan_revision = revision;
  cache.reads_features_end = reads_end;
  return memo;
}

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

}  // namespace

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
void SetStatus(Model* part, Feature* feature, FeatureStatus status) {
  if (feature->status == status) return;
  feature->status = status;
  part->Revise();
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
      Feature* owner = plan.owners[i];
      const solid::FeatureResult& r = built->features[i];
      if (!r.applied) out.failures.push_back((owner ? FeatureLabel(*owner) : std::string("outline")) + ": " + r.reason);
      if (owner) SetStatus(part, owner, r.applied ? FeatureStatus::Active : FeatureStatus::Failed);
      if (owner && r.applied && i < built->removed.size() && !built->removed[i].IsNull())
        out.removed.emplace_back(owner->id, built->removed[i]);
    }
  }
  for (const auto& [f, why] : plan.unworkable) SetStatus(part, f, FeatureStatus::Failed);
  for (const std::string& failure : out.failures)
    TheJournal().Add(JournalKind::Model, "solid of " + part->DisplayName() + ": " + failure);
  return out;
}

bool Current(const Model* part, const Plan& plan) {
  return part->solid_cache && part->solid_cache->key == plan.key;
}

}  // namespace

const PartSolid& SolidOfPart(Model* part) {
  static const PartSolid kNone;
  if (!part || part->type != ModelType::Part) return kNone;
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
// the models).
std::vector<solid::BuiltPart> BuildSideBySide(const std::vector<const std::vector<solid::Feature>*>& lists) {
  std::vector<solid::BuiltPart> built(lists.size());
  solid::ForEachInParallel(lists.size(), [&](size_t i) {
    if (!lists[i]->empty()) built[i] = solid::BuildPart(*lists[i]);
  });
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

// The settled solid of a part searched locally, worked out when it is not current; its shape
// is built too unless only its box is asked for (`shape` false).
const SolidCache& SettledOf(Model* part, const SearchPlan& search, bool shape = true) {
  if (!Settled(part, search) && !KeepSettledBody(part, search))
    KeepSettled(part, search, solid::BuildPart(SettledFeatures(search)));
  if (shape && part->solid_cache->settled_pending) KeepSettled(part, search, solid::BuildPart(SettledFeatures(search)));
  return *part->solid_cache;
}

// Whether the part has a settled solid (built, or known as its body).
bool HasSettled(const SolidCache& cache) { return cache.settled_pending || !cache.settled.IsNull(); }

}  // namespace

void BuildSolids(const std::vector<Model*>& parts) {
  std::vector<std::pair<Model*, std::shared_ptr<const PlanMemo>>> stale;
  std::set<const Model*> seen;
  for (Model* part : parts) {
    if (!part || part->type != ModelType::Part || !seen.insert(part).second) continue;
    std::shared_ptr<const PlanMemo> memo;
    SearchPlanFor(part, &memo);
    if (!Current(part, memo->search.plan)) stale.emplace_back(part, std::move(memo));
  }
  std::vector<const std::vector<solid::Feature>*> lists;
  for (const auto& [part, memo] : stale) lists.push_back(&memo->search.plan.features);
  const std::vector<solid::BuiltPart> built = BuildSideBySide(lists);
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
    if (!part || part->type != ModelType::Part || !seen.insert(part).second) continue;
    std::shared_ptr<const PlanMemo> holder;
    const SearchPlan& search = SearchPlanFor(part, &holder);
    if (search.Local() ? Settled(part, search) && !part->solid_cache->settled_pending : Current(part, search.plan))
      continue;
    stale.emplace_back(part, search);
  }
  std::vector<std::vector<solid::Feature>> settled(stale.size());
  std::vector<const std::vector<solid::Feature>*> lists;
  for (size_t i = 0; i < stale.size(); ++i) {
    const SearchPlan& search = stale[i].second;
    if (search.Local()) {
      settled[i] = SettledFeatures(search);
      lists.push_back(&settled[i]);
    } else {
      lists.push_back(&search.plan.features);
    }
  }
  const std::vector<solid::BuiltPart> built = BuildSideBySide(lists);
  for (size_t i = 0; i < stale.size(); ++i) {
    const SearchPlan& search = stale[i].second;
    if (search.Local())
      KeepSettled(stale[i].first, search, built[i]);
    else
      Keep(stale[i].first, search.plan, search.plan.features.empty() ? nullptr : &built[i]);
  }
}

namespace {
json VectorJson(const solid::Vec3& v) { return json::array({v[0], v[1], v[2]}); }

// A base solid of the modeller as its description, every value a number.
json BodyJson(const solid::FeatureKind& kind) {
  json body;
  if (const auto* b = std::get_if<solid::Block>(&kind)) {
    body = {{"kind", "block"}, {"min", VectorJson(b->min)}, {"max", VectorJson(b->max)}};
  } else if (const auto* c = std::get_if<solid::Cylinder>(&kind)) {
    body = {{"kind", "cylinder"}, {"base", VectorJson(c->base)}, {"axis", VectorJson(c->axis)},
            {"diameter", c->diameter}, {"length", c->length}};
  } else if (const auto* st = std::get_if<solid::SteppedCylinder>(&kind)) {
    json steps = json::array();
    for (const solid::Step& step : st->steps) steps.push_back({step.diameter, step.length});
    body = {{"kind", "stepped"}, {"base", VectorJson(st->base)}, {"axis", VectorJson(st->axis)}, {"steps", steps}};
  } else if (const auto* x = std::get_if<solid::Extrusion>(&kind)) {
    body = {{"kind", "extrusion"}, {"origin", VectorJson(x->frame.origin)}, {"z", VectorJson(x->frame.z)},
            {"x", VectorJson(x->frame.x)}, {"height", x->height}};
    if (x->profile == solid::Profile::Circle) {
      body["profile"] = "circle";
      body["diameter"] = x->diameter;
    } else if (x->profile == solid::Profile::Polygon) {
      body["profile"] = "polygon";
      json points = json::array();
      for (const auto& p : x->points) points.push_back({p.first, p.second});
      body["points"] = points;
      if (x->turns != 1) body["turns"] = x->turns;
    } else {
      body["profile"] = "rectangle";
      body["width"] = x->width;
      body["length"] = x->length;
      body["radii"] = json::array({x->corner_radii[0], x->corner_radii[1], x->corner_radii[2], x->corner_radii[3]});
    }
    if (x->top_scale != 1) body["top_scale"] = x->top_scale;
  }
  return body;
}
}  // namespace

namespace {

// The tool of the last cut `i` of a part searched locally, made when first asked.
const solid::CutTool& ToolOf(Model* part, const SearchPlan& search, size_t i) {
  SolidCache& cache = *part->solid_cache;
  if (cache.tools.size() > 2 * search.plan.features.size() + 16) {  // cuts come and go
    cache.tools.clear();
    cache.tool_boxes.clear();
    cache.tool_rounds.clear();
  }
  const std::string& key = search.plan.feature_keys[i];
  auto made = cache.tools.find(key);
  if (made == cache.tools.end())
    made = cache.tools.emplace(key, solid::MakeCutTool(search.plan.features[i], cache.settled_box)).first;
  return made->second;
}

// The shapes of the tool of the last cut `i` as round tools, worked out when first asked;
// none when they are not round.
const std::vector<solid::RoundTool>& RoundToolsOf(Model* part, const SearchPlan& search, size_t i) {
  SolidCache& cache = *part->solid_cache;
  if (cache.tool_rounds.size() > 2 * search.plan.features.size() + 16) cache.tool_rounds.clear();  // cuts come and go
  const std::string& key = search.plan.feature_keys[i];
  auto made = cache.tool_rounds.find(key);
  if (made == cache.tool_rounds.end()) {
    std::vector<solid::RoundTool> round;
    if (!solid::RoundCutTools(search.plan.features[i], cache.settled_box, &round)) round.clear();
    made = cache.tool_rounds.emplace(key, std::move(round)).first;
  }
  return made->second;
}

// Whether a solid is the box around it (its volume that of its tight box), with that box.
bool IsABox(const solid::Shape& shape, solid::Box* box) {
  if (shape.IsNull()) return false;
  *box = solid::BoundingBox(shape);
  if (box->empty) return false;
  const solid::Vec3 size = box->Size();
  const double volume = size[0] * size[1] * size[2];
  return volume > 0 && std::fabs(solid::Volume(shape) - volume) <= 1e-9 * volume;
}

// Whether two boxes share some volume (not only a face, an edge or a corner).
bool ShareVolume(const solid::Box& a, const solid::Box& b) {
  if (a.empty || b.empty) return false;
  for (size_t k = 0; k < 3; ++k)
    if (std::min(a.max[k], b.max[k]) <= std::max(a.min[k], b.min[k])) return false;
  return true;
}

}  // namespace

bool BoxesNear(Model* part, const solid::Box& near, solid::Box* base, std::vector<solid::Box>* holes,
               std::vector<solid::Box>* others, std::vector<RoundHole>* rounds) {
  if (!part || part->type != ModelType::Part) return false;
  holes->clear();
  if (others) others->clear();
  if (rounds) rounds->clear();
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local()) {
    const PartSolid& whole = SolidOfPart(part);
    if (whole.shape.IsNull()) return false;
    SolidCache& cache = *part->solid_cache;
    if (cache.whole_is_box < 0) {
      cache.whole_is_box = IsABox(whole.shape, &cache.box) ? 1 : 0;
      cache.boxed = true;
    }
    *base = cache.box;
    return cache.whole_is_box == 1;
  }
  SettledOf(part, search, false);
  SolidCache& cache = *part->solid_cache;
  if (!HasSettled(cache)) return false;
  if (cache.settled_is_box < 0) {
    solid::Box tight;
    cache.settled_is_box = IsABox(cache.settled, &tight) ? 1 : 0;
  }
  if (cache.settled_is_box != 1) return false;
  *base = cache.settled_box;
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    if (search.reach.empty()) {
      search.reach.resize(search.plan.features.size(), {false, solid::Box()});
      for (size_t k = search.tail; k < search.plan.features.size(); ++k)
        search.reach[k].first = solid::CutToolReach(search.plan.features[k], &search.reach[k].second);
    }
    if (search.reach[i].first && !ShareVolume(search.reach[i].second, near)) continue;
    // A round cut is known by its spans: its tools are not made.
    if (rounds) {
      const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
      for (const solid::RoundTool& t : round) {
        const solid::Box box = solid::RoundToolBox(t);
        if (ShareVolume(box, near)) rounds->push_back({t, box});
      }
      if (!round.empty()) continue;
    }
    const solid::CutTool& tool = ToolOf(part, search, i);
    auto& boxes = cache.tool_boxes[search.plan.feature_keys[i]];
    boxes.resize(tool.shapes.size(), {-1, solid::Box()});
    for (size_t k = 0; k < tool.shapes.size(); ++k) {
      // A tool whose box (the loose one, then the tight one) shares no volume with `near`
      // takes nothing from it.
      if (!ShareVolume(tool.shapes[k].second, near)) continue;
      if (boxes[k].first < 0) boxes[k].first = IsABox(tool.shapes[k].first, &boxes[k].second) ? 1 : 0;
      if (!ShareVolume(boxes[k].second, near)) continue;
      if (boxes[k].first == 1) {
        holes->push_back(boxes[k].second);
        continue;
      }
      if (others) others->push_back(boxes[k].second);
      else return false;
    }
  }
  return true;
}

namespace {

// Each shape of the tool of the last cut `i` with its tight box and whether it is that box,
// worked out when first asked.
const std::vector<std::pair<signed char, solid::Box>>& ToolBoxesOf(Model* part, const SearchPlan& search, size_t i) {
  const solid::CutTool& tool = ToolOf(part, search, i);
  auto& kept = part->solid_cache->tool_boxes[search.plan.feature_keys[i]];
  kept.resize(tool.shapes.size(), {-1, solid::Box()});
  for (size_t k = 0; k < tool.shapes.size(); ++k)
    if (kept[k].first < 0) kept[k].first = IsABox(tool.shapes[k].first, &kept[k].second) ? 1 : 0;
  return kept;
}

// Whether a part is a block whose last cuts are judged from their tools alone as clean
// (solid::JudgeCutsInABlock: no tool touches the block or another tool without crossing it,
// every tool takes material, none cuts the block apart; each tool a box or round), so that
// its solid is sound and each of those cuts removed exactly its tools' material: a plate
// with hundreds of holes is judged without its Boolean. Worked out once for each plan.
// The cut tools of a part's features past its blank, each with the id of its feature: the round
// ones as they are, every other as the boxes of its shapes. False when a tool failed; with
// `boxes_only`, also when a tool is more than boxes or has no shape, as soon as one is found.
struct PartCutTools {
  std::vector<solid::Box> boxes;
  std::vector<int> box_owner;
  std::vector<solid::RoundTool> rounds;
  std::vector<int> round_owner;
  std::vector<int> round_position;  // the bodies of one quilt cut one position, each hole's its own
};
bool GatherCutTools(Model* part, const SearchPlan& search, bool boxes_only, PartCutTools* tools) {
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    const int id = search.plan.owners[i] ? search.plan.owners[i]->id : 0;
    const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
    if (!round.empty()) {
      tools->rounds.insert(tools->rounds.end(), round.begin(), round.end());
      tools->round_owner.insert(tools->round_owner.end(), round.size(), id);
      const bool one_position = std::holds_alternative<solid::QuiltCut>(search.plan.features[i].kind);
      for (size_t k = 0; k < round.size(); ++k)
        tools->round_position.push_back(
            static_cast<int>(one_position ? tools->rounds.size() - round.size() : tools->round_position.size()));
      continue;
    }
    const solid::CutTool& tool = ToolOf(part, search, i);
    if (!tool.failure.empty() || (boxes_only && tool.shapes.empty())) return false;
    for (const auto& [is_box, tight] : ToolBoxesOf(part, search, i)) {
      if (boxes_only && is_box != 1) return false;
      tools->boxes.push_back(tight);
      tools->box_owner.push_back(id);
    }
  }
  return true;
}

bool CleanCuts(Model* part, const SearchPlan& search) {
  if (!search.Local() || !search.plan.unworkable.empty()) return false;
  if (!HasSettled(SettledOf(part, search, false))) return false;
  SolidCache& cache = *part->solid_cache;
  if (cache.judged_clean >= 0 && cache.judged_key == search.plan.key) return cache.judged_clean == 1;
  if (cache.settled_is_box < 0) {
    solid::Box tight;
    cache.settled_is_box = IsABox(cache.settled, &tight) ? 1 : 0;
  }
  PartCutTools tools;
  bool clean = cache.settled_is_box == 1 && GatherCutTools(part, search, true, &tools);
  if (clean) {
    const solid::CutsInABlock judged =
        solid::JudgeCutsInABlock(cache.settled_box, tools.boxes, tools.rounds, &tools.round_position);
    clean = !judged.tangent && judged.all_cut;
  }
  cache.judged_key = search.plan.key;
  cache.judged_clean = clean ? 1 : 0;
  return clean;
}

}  // namespace

bool CutsJudgedClean(Model* part) {
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  return CleanCuts(part, SearchPlanFor(part, &holder));
}

bool BlankBoundsSolid(Model* part, solid::Shape* blank) {
  *blank = solid::Shape();
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!CleanCuts(part, search)) return false;
  // A whole solid built before the part changed is of no more use: the part does not hold it
  // while its new one is not built. Its key goes with it: a part changed back to what it was (a
  // rebuild of the mold base to another type and back) has that key again, and would take the
  // emptied solid for its own.
  if (!Current(part, search.plan)) {
    SolidCache& cache = *part->solid_cache;
    cache.solid = PartSolid();
    cache.key.clear();
    cache.boxed = false;
    cache.whole_is_box = -1;
  }
  PartCutTools tools;
  if (!GatherCutTools(part, search, true, &tools)) return false;
  for (const solid::RoundTool& t : tools.rounds) tools.boxes.push_back(solid::RoundToolBox(t));
  const solid::Box& block = part->solid_cache->settled_box;
  // A corner that no tool's box reaches (touching counts as reaching) stays a vertex of the cut
  // solid: each side of the block with such a corner on it bounds the solid.
  constexpr double kNear = 1e-7;
  bool bounded[3][2] = {};
  for (int corner = 0; corner < 8; ++corner) {
    solid::Vec3 at;
    for (int k = 0; k < 3; ++k) at[k] = corner & (1 << k) ? block.max[k] : block.min[k];
    const bool reached = std::any_of(tools.boxes.begin(), tools.boxes.end(), [&](const solid::Box& b) {
      for (int k = 0; k < 3; ++k)
        if (at[k] < b.min[k] - kNear || at[k] > b.max[k] + kNear) return false;
      return true;
    });
    if (reached) continue;
    for (int k = 0; k < 3; ++k) bounded[k][corner & (1 << k) ? 1 : 0] = true;
  }
  for (const auto& side : bounded)
    if (!side[0] || !side[1]) return false;
  const SolidCache& cache = SettledOf(part, search);
  *blank = cache.settled;
  return !blank->IsNull();
}

bool IsALoneBlock(Model* part) {
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  solid::Box box;
  return search.plan.features.size() == 1 && search.plan.unworkable.empty() &&
         solid::BlockBuilds(search.plan.features[0], &box);
}

bool CutsOpeningIntoBoxes(Model* part, std::vector<CutOpening>* found) {
  found->clear();
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local() || !HasSettled(SettledOf(part, search, false))) return false;
  PartCutTools tools;
  if (!GatherCutTools(part, search, false, &tools)) return false;
  for (const solid::RoundIntoBox& o : solid::RoundsOpeningIntoBoxes(tools.boxes, tools.rounds)) {
    const int round_feature = tools.round_owner[o.round], box_feature = tools.box_owner[o.box];
    if (round_feature == box_feature) continue;  // one feature's own tools
    const solid::RoundTool& tool = tools.rounds[o.round];
    found->push_back({round_feature, box_feature, {tool.point, tool.direction, {tool.spans[o.span]}},
                      tools.boxes[o.box], o.axis, o.from, o.to});
  }
  return true;
}

std::string SolidKey(Model* part) {
  if (!part || part->type != ModelType::Part) return std::string();
  std::shared_ptr<const PlanMemo> holder;
  return SearchPlanFor(part, &holder).plan.key;
}

bool CutOutline(Model* part, int feature_id, solid::Box* box) {
  *box = solid::Box();
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!Current(part, search.plan)) {
    // A feature that makes nothing of the solid (no cut, left out by its `when`, suppressed)
    // removed nothing; one of the last cuts of a block judged clean removed its tools.
    const std::vector<Feature*>& owners = search.plan.owners;
    const auto made =
        std::find_if(owners.begin(), owners.end(), [&](const Feature* f) { return f && f->id == feature_id; });
    if (made == owners.end()) return false;
    for (size_t i = search.tail; i < owners.size(); ++i) {
      if (!owners[i] || owners[i]->id != feature_id) continue;
      if (!CleanCuts(part, search)) break;
      // Each tool's tight box: a round tool's from its spans, any other tool's from its shapes.
      const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
      for (const solid::RoundTool& t : round) *box = solid::Union(*box, solid::RoundToolBox(t));
      if (round.empty())
        for (const auto& [is_box, tight] : ToolBoxesOf(part, search, i)) *box = solid::Union(*box, tight);
      return !box->empty;
    }
  }
  for (const auto& [id, shape] : SolidOfPart(part).removed)
    if (id == feature_id) {
      *box = solid::BoundingBox(shape);
      return !box->empty;
    }
  return false;
}

namespace {

bool SameFrame(const solid::Frame& a, const solid::Frame& b) {
  constexpr double kTolerance = 1e-9;
  for (const auto& [u, v] : {std::pair{&a.origin, &b.origin}, {&a.x, &b.x}, {&a.y, &b.y}, {&a.z, &b.z}})
    for (size_t k = 0; k < 3; ++k)
      if (std::fabs((*u)[k] - (*v)[k]) > kTolerance) return false;
  return true;
}

}  // namespace

namespace {
// Whether a base solid of a plan and a body of a quilt cut are the same solid, value for value
// (the values their descriptions hold, BodyJson).
bool SameValues(const solid::Block& a, const solid::Block& b) { return a.min == b.min && a.max == b.max; }
bool SameValues(const solid::Cylinder& a, const solid::Cylinder& b) {
  return a.base == b.base && a.axis == b.axis && a.diameter == b.diameter && a.length == b.length;
}
bool SameValues(const solid::SteppedCylinder& a, const solid::SteppedCylinder& b) {
  if (a.base != b.base || a.axis != b.axis || a.steps.size() != b.steps.size()) return false;
  for (size_t k = 0; k < a.steps.size(); ++k)
    if (a.steps[k].diameter != b.steps[k].diameter || a.steps[k].length != b.steps[k].length) return false;
  return true;
}
bool SameValues(const solid::Extrusion& a, const solid::Extrusion& b) {
  if (a.frame.origin != b.frame.origin || a.frame.z != b.frame.z || a.frame.x != b.frame.x || a.height != b.height ||
      a.profile != b.profile || a.top_scale != b.top_scale)
    return false;
  if (a.profile == solid::Profile::Circle) return a.diameter == b.diameter;
  if (a.profile == solid::Profile::Polygon) return a.points == b.points && a.turns == b.turns;
  return a.width == b.width && a.length == b.length && a.corner_radii == b.corner_radii;
}
bool SameBody(const solid::FeatureKind& kind, const solid::Body& body) {
  return std::visit(
      [&kind](const auto& b) {
        const auto* a = std::get_if<std::decay_t<decltype(b)>>(&kind);
        return a && SameValues(*a, b);
      },
      body);
}
bool IsBody(const solid::FeatureKind& kind) {
  return std::holds_alternative<solid::Block>(kind) || std::holds_alternative<solid::Cylinder>(kind) ||
         std::holds_alternative<solid::SteppedCylinder>(kind) || std::holds_alternative<solid::Extrusion>(kind);
}
}  // namespace

bool StandsInALastCut(Model* part, Model* other, const Transform& at) {
  if (!part || !other || part == other || part->type != ModelType::Part || other->type != ModelType::Part)
    return false;
  std::shared_ptr<const PlanMemo> part_holder, other_holder;
  const SearchPlan& search = SearchPlanFor(part, &part_holder);
  if (!search.Local()) return false;
  // The other part's solid lies within its base solids when its other features only cut.
  const SearchPlan& others = SearchPlanFor(other, &other_holder);
  std::vector<const solid::FeatureKind*> bodies;
  const solid::Feature* body_feature = nullptr;
  for (size_t k = 0; k < others.plan.features.size(); ++k) {
    if (IsCutFeature(others.plan.features[k])) continue;
    if (!IsBody(others.plan.features[k].kind)) return false;
    bodies.push_back(&others.plan.features[k].kind);
    body_feature = &others.plan.features[k];
  }
  if (bodies.empty()) return false;
  const solid::Frame where = FrameOf(at);
  bool found = false;
  for (size_t i = search.tail; !found && i < search.plan.features.size(); ++i) {
    const auto* cut = std::get_if<solid::QuiltCut>(&search.plan.features[i].kind);
    const auto* space = cut ? std::get_if<solid::Bodies>(&cut->volume) : nullptr;
    if (!space || space->bodies.size() != bodies.size() || !SameFrame(cut->frame, where)) continue;
    bool same = true;
    for (size_t k = 0; same && k < bodies.size(); ++k) same = SameBody(*bodies[k], space->bodies[k]);
    found = same;
  }
  // Both have solids (a part without one is judged by its outline): the other's one round
  // body builds, or its solid was built; the part's solid before its last cuts is there.
  return found &&
         (bodies.size() == 1 && solid::RoundBodyBuilds(*body_feature) ? true : !SolidOfPart(other).shape.IsNull()) &&
         HasSettled(SettledOf(part, search, false));
}

bool RoundBodiesOf(Model* part, Vec3* point, Vec3* direction, std::vector<RoundSection>* sections, bool* whole) {
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  *whole = !search.Local();
  const size_t count = *whole ? search.plan.features.size() : search.tail;
  std::vector<solid::RoundTool> bodies;
  return RoundBodiesOfFeatures(search.plan.features.data(), count, false, &bodies) &&
         SectionsOfRoundBodies(bodies, point, direction, sections);
}

bool RoundBodiesOnAxes(Model* part, std::vector<solid::RoundTool>* bodies, bool* whole) {
  bodies->clear();
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.plan.unworkable.empty()) return false;
  *whole = !search.Local();
  const size_t count = *whole ? search.plan.features.size() : search.tail;
  return RoundBodiesOfFeatures(search.plan.features.data(), count, true, bodies) &&
         (*whole || HasSettled(SettledOf(part, search, false)));
}

bool LastRoundCuts(Model* part, std::vector<solid::RoundTool>* tools, std::vector<solid::Box>* others,
                   std::vector<std::vector<std::pair<double, double>>>* cones) {
  tools->clear();
  if (others) others->clear();
  if (cones) cones->clear();
  // A round cut's spans: cylinders of their radius; a tapered one (a drill's point) not known.
  auto cylinders = [&](size_t from) {
    if (!cones) return;
    for (size_t t = from; t < tools->size(); ++t) {
      cones->emplace_back();
      for (const solid::RoundSpan& span : (*tools)[t].spans)
        cones->back().push_back(span.taper ? std::make_pair(-1.0, -1.0) : std::make_pair(span.radius, span.radius));
    }
  };
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local() || !HasSettled(SettledOf(part, search, false))) return false;
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
    if (!round.empty()) {
      tools->insert(tools->end(), round.begin(), round.end());
      // A drilled profile (a sprue turned down a bushing, its nozzle seat) is a round tool of
      // one span an edge of the profile: each span a cone from the edge's one radius to its other.
      const auto* quilt = std::get_if<solid::QuiltCut>(&search.plan.features[i].kind);
      const auto* turned = quilt ? std::get_if<solid::Revolution>(&quilt->volume) : nullptr;
      std::vector<std::pair<double, double>> radii;
      if (cones && turned && round.size() == 1) {
        const auto& p = turned->profile;
        for (size_t k = 0; k + 1 < p.size(); ++k) {
          const auto& [r0, a0] = p[k];
          const auto& [r1, a1] = p[k + 1];
          if (a0 == a1 || (r0 == 0 && r1 == 0)) continue;
          radii.push_back(a0 < a1 ? std::make_pair(r0, r1) : std::make_pair(r1, r0));
        }
      }
      if (!radii.empty() && radii.size() == round[0].spans.size())
        cones->push_back(std::move(radii));
      else
        cylinders(tools->size() - round.size());
      continue;
    }
    if (!others) return false;
    // A turned profile is known to lie within the widest of it between each two heights of its
    // points: spans marked tapered, which tell only where it keeps clear.
    const auto* quilt = std::get_if<solid::QuiltCut>(&search.plan.features[i].kind);
    const auto* turned = quilt ? std::get_if<solid::Revolution>(&quilt->volume) : nullptr;
    if (turned && turned->profile.size() >= 3) {
      const auto& points = turned->profile;
      std::vector<double> heights;
      for (const auto& [radius, height] : points) heights.push_back(height);
      std::sort(heights.begin(), heights.end());
      heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
      solid::RoundTool within{quilt->frame.origin, quilt->frame.z, {}};
      std::vector<std::pair<double, double>> radii;
      for (size_t h = 0; h + 1 < heights.size(); ++h) {
        double widest = 0;
        int bounding = 0;  // the edges off the axis that run between these heights
        std::pair<double, double> cone{-1, -1};
        for (size_t k = 0; k < points.size(); ++k) {
          const auto& [r0, z0] = points[k];
          const auto& [r1, z1] = points[(k + 1) % points.size()];
          if (!(std::min(z0, z1) < heights[h + 1] && std::max(z0, z1) > heights[h])) continue;
          widest = std::max({widest, std::fabs(r0), std::fabs(r1)});
          if (r0 == 0 && r1 == 0) continue;
          ++bounding;
          const double ra = r0, rb = r1, za = z0, zb = z1;
          auto at = [=](double z) { return std::fabs(ra + (rb - ra) * (z - za) / (zb - za)); };
          cone = r0 >= 0 && r1 >= 0 ? std::make_pair(at(heights[h]), at(heights[h + 1])) : std::make_pair(-1.0, -1.0);
        }
        if (widest > 0) {
          within.spans.push_back({heights[h], heights[h + 1], widest, true});
          radii.push_back(bounding == 1 ? cone : std::make_pair(-1.0, -1.0));
        }
      }
      tools->push_back(std::move(within));
      if (cones) cones->push_back(std::move(radii));
      continue;
    }
    const solid::CutTool& tool = ToolOf(part, search, i);
    if (!tool.failure.empty() || tool.shapes.empty()) return false;
    for (const auto& [shape, box] : tool.shapes) others->push_back(box);
  }
  return true;
}

bool RoundToolsOfCut(Model* part, int feature_id, std::vector<solid::RoundTool>* tools) {
  tools->clear();
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  const std::vector<Feature*>& owners = search.plan.owners;
  for (size_t i = 0; i < owners.size(); ++i) {
    if (!owners[i] || owners[i]->id != feature_id) continue;
    if (!IsCutFeature(search.plan.features[i])) return false;
    if (search.Local() && i >= search.tail && HasSettled(SettledOf(part, search, false))) {
      *tools = RoundToolsOf(part, search, i);
      if (!tools->empty()) return true;
    }
    // The round bodies of a cut that has others too (a quilt cut of blocks and cylinders).
    solid::Box extent;
    return SolidExtent(part, &extent) && solid::RoundBodiesOfCut(search.plan.features[i], extent, tools);
  }
  return false;
}

bool SolidExtent(Model* part, solid::Box* extent) {
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (search.Local()) {
    const SolidCache& cache = SettledOf(part, search, false);
    *extent = cache.settled_box;
    return HasSettled(cache) && !extent->empty;
  }
  const PartSolid& whole = SolidOfPart(part);
  if (whole.shape.IsNull()) return false;
  SolidCache& cache = *part->solid_cache;
  if (!cache.boxed) {
    cache.box = solid::BoundingBox(whole.shape);
    cache.boxed = true;
  }
  *extent = cache.box;
  return !extent->empty;
}

bool OrderPiece(Model* part, const solid::Box& near, PieceOrder* order) {
  *order = PieceOrder();
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local()) {
    order->ready = SolidOfPart(part).shape;
    return !order->ready.IsNull();
  }
  SettledOf(part, search);
  SolidCache& cache = *part->solid_cache;
  if (cache.settled.IsNull()) return false;  // as the whole: no solid to cut
  if (cache.pieces_key != search.plan.key) {
    cache.pieces.clear();
    cache.pieces_key = search.plan.key;
  }
  order->where.assign(near.min.begin(), near.min.end());
  order->where.insert(order->where.end(), near.max.begin(), near.max.end());
  auto known = cache.pieces.find(order->where);
  if (known != cache.pieces.end()) {
    order->ready = known->second;
    return true;
  }
  order->solid = cache.settled;
  order->near = near;
  for (size_t i = search.tail; i < search.plan.features.size(); ++i)
    for (const auto& [tool, box] : ToolOf(part, search, i).shapes)
      if (solid::BoxesMeet(box, near)) order->tools.push_back(tool);
  return true;
}

solid::Shape CutPiece(const PieceOrder& order) {
  if (!order.ready.IsNull()) return order.ready;
  return solid::PieceWithin(order.solid, order.near, order.tools);
}

solid::Shape KeepPiece(Model* part, const PieceOrder& order, const solid::Shape& piece) {
  if (!order.ready.IsNull()) return order.ready;
  // The modeller could not cut the piece: the whole solid answers.
  if (piece.IsNull()) return SolidOfPart(part).shape;
  part->solid_cache->pieces[order.where] = piece;
  return piece;
}

bool SolidNear(Model* part, const solid::Box& near, solid::Shape* shape) {
  PieceOrder order;
  if (!OrderPiece(part, near, &order)) return false;
  *shape = KeepPiece(part, order, CutPiece(order));
  return !shape->IsNull();
}

std::shared_ptr<const void> SolidState(Model* part) {
  if (!part || part->type != ModelType::Part) return nullptr;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);
  return part->solid_cache->plan_memo;
}

bool KeptMeasure(Model* part, const std::vector<double>& question, double* value) {
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);  // what the part is made of, as it is now: measures of before are forgotten
  const auto known = part->solid_cache->measures.find(question);
  if (known == part->solid_cache->measures.end()) return false;
  *value = known->second;
  return true;
}

void KeepMeasure(Model* part, const std::vector<double>& question, double value) {
  if (!part || part->type != ModelType::Part) return;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);
  auto& measures = part->solid_cache->measures;
  if (measures.size() > 100000) measures.clear();  // a long session: start afresh rather than keep every question
  measures[question] = value;
}

namespace {
std::string PlacementText(const Transform& placement) {
  char text[500];
  std::snprintf(text, sizeof text,
                "\"placement\":{\"origin\":[%.17g,%.17g,%.17g],\"x\":[%.17g,%.17g,%.17g],"
                "\"y\":[%.17g,%.17g,%.17g],\"z\":[%.17g,%.17g,%.17g]}",
                placement.origin[0], placement.origin[1], placement.origin[2], placement.x[0], placement.x[1],
                placement.x[2], placement.y[0], placement.y[1], placement.y[2], placement.z[0], placement.z[1],
                placement.z[2]);
  return text;
}

// The description as a model file's reader keeps it (its keys in order, its numbers as the
// reader writes them): a cut made again where it stood leaves its model's file as it was,
// and the model unchanged since it was read.
std::string AsRead(const std::string& text) { return nlohmann::json::parse(text).dump(); }

}  // namespace

std::string QuiltCutDescription(const Box& extent, const Transform& placement) {
  char text[300];
  std::snprintf(text, sizeof text, "{\"kind\":\"quilt_cut\",\"min\":[%.17g,%.17g,%.17g],\"max\":[%.17g,%.17g,%.17g],",
                extent.min[0], extent.min[1], extent.min[2], extent.max[0], extent.max[1], extent.max[2]);
  return AsRead(text + PlacementText(placement) + "}");
}

std::string QuiltCutDescription(const std::vector<std::pair<double, double>>& profile, const Transform& placement) {
  std::string text = "{\"kind\":\"quilt_cut\",\"profile\":[";
  char point[80];
  for (size_t k = 0; k < profile.size(); ++k) {
    std::snprintf(point, sizeof point, "%s[%.17g,%.17g]", k ? "," : "", profile[k].first, profile[k].second);
    text += point;
  }
  return AsRead(text + "]," + PlacementText(placement) + "}");
}

std::string QuiltCutDescription(const std::string& bodies, const Transform& placement) {
  return AsRead("{\"kind\":\"quilt_cut\",\"bodies\":" + bodies + "," + PlacementText(placement) + "}");
}


namespace {

// The space a quilt's feature describes (kind "space"): its bodies worked out in the part,
// every value a number. False when the feature describes none, its `when` works out to 0, or
// a value cannot be worked out.
bool WorkedOutSpace(Model* part, const Feature& f, std::vector<solid::FeatureKind>* bodies) {
  if (f.solid.empty() || f.status != FeatureStatus::Active) return false;
  const json& d = Described(part, f);
  if (d.is_discarded() || d.value("kind", std::string()) != "space") return false;
  ExpressionContext context(part);
  std::string key;
  Evaluation e(&context, &key);
  if (d.contains("when")) {
    double when = 0;
    if (!e.Quantity(d["when"], &when) || when == 0) return false;
  }
  bodies->clear();
  for (const json& body : d["bodies"]) {
    solid::Feature one;
    bool none = false;
    if (!FeatureOf(e, *part, body, &one, &none)) return false;
    if (!none && bodies->size() < kMostBodies) bodies->push_back(one.kind);
  }
  return !bodies->empty();
}

// The space the quilt item of a part closes off, as its feature describes it.
bool SpaceOfQuilt(Model* part, const GeomItem& quilt, std::vector<solid::FeatureKind>* bodies) {
  if (!part || part->type != ModelType::Part || quilt.type != ItemType::Quilt || quilt.extent.valid) return false;
  Feature* owner = nullptr;
  part->FindItem(quilt.id, &owner);
  return owner && WorkedOutSpace(part, *owner, bodies);
}

// The space a part asks for round itself: that of its first quilt whose feature describes one
// (an ejector's holes with their clearances). False when none does.
bool SpaceOfPart(Model* part, std::vector<solid::FeatureKind>* bodies) {
  for (const auto& f : part->features)
    if (f->type == feature_type::kDatumQuilt && WorkedOutSpace(part, *f, bodies)) return true;
  return false;
}

std::string BodiesText(const std::vector<solid::FeatureKind>& kinds) {
  json list = json::array();
  for (const solid::FeatureKind& kind : kinds) list.push_back(BodyJson(kind));
  return list.dump();
}

// The solids of the spaces quilts describe, by their bodies' text, shared by every part whose
// quilt describes the same bodies (the copies of one ejector's template): each built once.
struct SpaceSolid {
  solid::Shape shape;
  Box box;
};
SpaceSolid SpaceSolidOf(const std::vector<solid::FeatureKind>& bodies) {
  static std::mutex guard;
  static std::unordered_map<std::string, SpaceSolid> built;
  constexpr size_t kMostKept = 512;
  const std::string text = BodiesText(bodies);
  {
    const std::lock_guard<std::mutex> lock(guard);
    const auto known = built.find(text);
    if (known != built.end()) return known->second;
  }
  std::vector<solid::Feature> features;
  for (const solid::FeatureKind& kind : bodies) features.push_back({"space", kind});
  SpaceSolid space;
  space.shape = solid::BuildPart(features).solid;
  if (!space.shape.IsNull()) {
    const solid::Box tight = solid::BoundingBox(space.shape);
    space.box.valid = !tight.empty;
    space.box.min = tight.min;
    space.box.max = tight.max;
  }
  const std::lock_guard<std::mutex> lock(guard);
  if (built.size() >= kMostKept) built.clear();
  built.emplace(text, space);
  return space;
}

}  // namespace

bool QuiltSpaceSolid(Model* part, const GeomItem& quilt, solid::Shape* shape, const Box** box,
                     std::shared_ptr<const SpaceRounds>* rounds) {
  if (!part || part->type != ModelType::Part || quilt.type != ItemType::Quilt || quilt.extent.valid) return false;
  std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  SolidCache::Space& kept = CacheOf(part).spaces[quilt.id];
  if (kept.memo != memo) {
    kept = SolidCache::Space();
    kept.memo = std::move(memo);
    std::vector<solid::FeatureKind> bodies;
    kept.described = SpaceOfQuilt(part, quilt, &bodies);
    if (kept.described) {
      const SpaceSolid space = SpaceSolidOf(bodies);
      kept.shape = space.shape;
      kept.box = space.box;
      std::vector<solid::Feature> features;
      for (const solid::FeatureKind& kind : bodies) features.push_back({"space", kind});
      auto sections = std::make_shared<SpaceRounds>();
      std::vector<solid::RoundTool> rounds;
      if (RoundBodiesOfFeatures(features.data(), features.size(), false, &rounds) &&
          SectionsOfRoundBodies(rounds, &sections->point, &sections->direction, &sections->sections))
        kept.rounds = std::move(sections);
    }
  }
  if (!kept.described || kept.shape.IsNull() || !kept.box.valid) return false;
  *shape = kept.shape;
  *box = &kept.box;
  if (rounds) *rounds = kept.rounds;
  return true;
}

bool SolidOutline(Model* part, Box* box) {
  if (!part || part->type != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);
  const PlanMemo& memo = *holder;
  if (memo.outlined < 0) {
    solid::Box together;
    for (const solid::Feature& f : memo.search.plan.features) {
      solid::Box one;
      if (solid::BodyBox(f, &one)) together = solid::Union(together, one);
    }
    memo.outline = Box();
    if (!together.empty) {
      memo.outline.valid = true;
      memo.outline.min = together.min;
      memo.outline.max = together.max;
    }
    memo.outlined = memo.outline.valid ? 1 : 0;
  }
  if (memo.outlined == 0) return false;
  *box = memo.outline;
  return true;
}

bool BodiesOfPart(Model* part, std::string* bodies) {
  if (!part || part->type != ModelType::Part) return false;
  json list = json::array();
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  for (const solid::Feature& f : memo->search.plan.features) {
    json body = BodyJson(f.kind);
    if (!body.is_null() && list.size() < kMostBodies) list.push_back(std::move(body));
  }
  if (list.empty()) return false;
  *bodies = list.dump();
  return true;
}

namespace {
// A round body with its base moved back along its axis by `c`, both placed by `at`.
template <class Round>
Round OnPlacedAxis(Round body, const solid::Frame& at, double c) {
  const solid::Vec3 axis = solid::Unit(body.axis);
  body.base = at.PointToParent(solid::Subtract(body.base, solid::Scale(axis, c)));
  body.axis = at.DirectionToParent(axis);
  return body;
}

// A base solid of a part placed by `at` (the part's frame in the frame wanted) and grown by
// `c` on every side: a block becomes a rectangle's extrusion, which may stand turned.
solid::FeatureKind PlacedBody(const solid::FeatureKind& kind, const solid::Frame& at, double c) {
  if (const auto* b = std::get_if<solid::Block>(&kind)) {
    solid::Extrusion x;
    x.frame = at;
    x.frame.origin = at.PointToParent({(b->min[0] + b->max[0]) / 2, (b->min[1] + b->max[1]) / 2, b->min[2] - c});
    x.width = b->max[0] - b->min[0] + 2 * c;
    x.length = b->max[1] - b->min[1] + 2 * c;
    x.height = b->max[2] - b->min[2] + 2 * c;
    return x;
  }
  if (const auto* cyl = std::get_if<solid::Cylinder>(&kind)) {
    solid::Cylinder placed = OnPlacedAxis(*cyl, at, c);
    placed.diameter += 2 * c;
    placed.length += 2 * c;
    return placed;
  }
  if (const auto* st = std::get_if<solid::SteppedCylinder>(&kind)) {
    solid::SteppedCylinder placed = OnPlacedAxis(*st, at, c);
    for (solid::Step& step : placed.steps) step.diameter += 2 * c;
    if (!placed.steps.empty()) {
      placed.steps.front().length += c;
      placed.steps.back().length += c;
    }
    return placed;
  }
  solid::Extrusion x = std::get<solid::Extrusion>(kind);
  if (x.profile == solid::Profile::Polygon && !x.points.empty()) {
    // A polygon's outline is taken as the rectangle round it, at the bottom and at the top:
    // grown on every side and lengthened over a travel as a rectangle is, it holds the polygon.
    const std::vector<std::pair<double, double>> all = solid::TurnedPoints(x.points, x.turns);
    double lo[2] = {all[0].first, all[0].second}, hi[2] = {lo[0], lo[1]};
    for (const double scale : {1.0, x.top_scale})
      for (const auto& p : all) {
        lo[0] = std::min(lo[0], scale * p.first), hi[0] = std::max(hi[0], scale * p.first);
        lo[1] = std::min(lo[1], scale * p.second), hi[1] = std::max(hi[1], scale * p.second);
      }
    x.turns = 1;
    x.top_scale = 1;
    x.frame.origin = x.frame.PointToParent({(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, 0});
    x.profile = solid::Profile::Rectangle;
    x.width = hi[0] - lo[0];
    x.length = hi[1] - lo[1];
    x.corner_radii = {0, 0, 0, 0};
    x.points.clear();
  }
  x.frame = solid::Compose(at, x.frame);
  x.frame.origin = solid::Subtract(x.frame.origin, solid::Scale(x.frame.z, c));
  x.width += 2 * c;
  x.length += 2 * c;
  x.diameter += 2 * c;
  x.height += 2 * c;
  for (double& r : x.corner_radii)
    if (r > 0) r += c;
  return x;
}

// A placed base solid together with the space it passes through on its way `travel` further
// (a slider's body over its stroke): a rectangle's extrusion lengthened along the axis of its
// own the travel runs along, a cylinder along its axis. A body that travels across its axes
// (or a round extrusion, a stepped cylinder) is taken where it starts and where it ends.
std::vector<solid::FeatureKind> Travelled(const solid::FeatureKind& placed, const solid::Vec3& travel) {
  const double distance = std::sqrt(solid::Dot(travel, travel));
  if (distance < 1e-9) return {placed};
  const solid::Vec3 way = solid::Scale(travel, 1 / distance);
  auto along = [&way](const solid::Vec3& axis) { return solid::Dot(way, solid::Unit(axis)); };
  constexpr double kParallel = 1 - 1e-9;
  if (const auto* x = std::get_if<solid::Extrusion>(&placed); x && x->profile == solid::Profile::Rectangle) {
    solid::Extrusion longer = *x;
    if (std::fabs(along(x->frame.x)) > kParallel || std::fabs(along(x->frame.y)) > kParallel) {
      (std::fabs(along(x->frame.x)) > kParallel ? longer.width : longer.length) += distance;
      longer.frame.origin = solid::Add(x->frame.origin, solid::Scale(travel, 0.5));
      return {longer};
    }
    if (std::fabs(along(x->frame.z)) > kParallel) {
      longer.height += distance;
      if (along(x->frame.z) < 0) longer.frame.origin = solid::Add(x->frame.origin, travel);
      return {longer};
    }
  }
  if (const auto* c = std::get_if<solid::Cylinder>(&placed); c && std::fabs(along(c->axis)) > kParallel) {
    solid::Cylinder longer = *c;
    longer.length += distance;
    if (along(c->axis) < 0) longer.base = solid::Add(c->base, travel);
    return {longer};
  }
  solid::FeatureKind moved = placed;
  if (auto* x = std::get_if<solid::Extrusion>(&moved)) x->frame.origin = solid::Add(x->frame.origin, travel);
  else if (auto* c = std::get_if<solid::Cylinder>(&moved)) c->base = solid::Add(c->base, travel);
  else if (auto* st = std::get_if<solid::SteppedCylinder>(&moved)) st->base = solid::Add(st->base, travel);
  return {placed, moved};
}

// The base solids of a component (a part, or every part of an assembly), placed by `at` in the
// frame wanted, grown by `clearance` and taken over their `travel`, added to `list` up to its
// most.
void AddBodiesOf(const Feature& f, const solid::Frame& outer, double clearance, const solid::Vec3& travel,
                 json* list) {
  if (!f.component || !f.component->model || f.status != FeatureStatus::Active) return;
  Model* model = f.component->model;
  const solid::Frame at = solid::Compose(outer, FrameOf(f.component->placement));
  if (model->type == ModelType::Assembly) {
    for (const auto& member : model->features) AddBodiesOf(*member, at, clearance, travel, list);
    return;
  }
  if (model->type != ModelType::Part) return;
  // A part that asks for a space round itself (its holes' clearances) takes that space.
  std::vector<solid::FeatureKind> space;
  if (SpaceOfPart(model, &space)) {
    for (const solid::FeatureKind& body : space)
      for (const solid::FeatureKind& kind : Travelled(PlacedBody(body, at, clearance), travel))
        if (list->size() < kMostBodies) list->push_back(BodyJson(kind));
    return;
  }
  const std::shared_ptr<const PlanMemo> memo = MemoOf(model);
  for (const solid::Feature& body : memo->search.plan.features) {
    if (!std::holds_alternative<solid::Block>(body.kind) && !std::holds_alternative<solid::Cylinder>(body.kind) &&
        !std::holds_alternative<solid::SteppedCylinder>(body.kind) &&
        !std::holds_alternative<solid::Extrusion>(body.kind))
      continue;
    for (const solid::FeatureKind& kind : Travelled(PlacedBody(body.kind, at, clearance), travel))
      if (list->size() < kMostBodies) list->push_back(BodyJson(kind));
  }
}

// How far, and which way in the assembly's frame, a quilt's travelling components go: along
// its direction by the assembly's dimension; none when it names none or the dimension is not
// there.
solid::Vec3 TravelOf(Model* assembly, const GeomItem& quilt) {
  if (quilt.travel.empty() || quilt.travel_dimension.empty()) return {0, 0, 0};
  const Dimension* d = assembly->FindDimensionBySymbol(quilt.travel_dimension);
  if (!d) return {0, 0, 0};
  solid::Vec3 way{quilt.travel_along[0], quilt.travel_along[1], quilt.travel_along[2]};
  if (solid::Dot(way, way) < 1e-18) return {0, 0, 0};
  return solid::Scale(solid::Unit(way), std::max(0.0, d->Signed()));
}
}  // namespace

bool BodiesOfComponents(Model* assembly, const std::vector<int>& ids, double clearance, std::string* bodies,
                        const GeomItem* quilt) {
  if (!assembly || assembly->type != ModelType::Assembly || clearance < 0) return false;
  const solid::Vec3 travel = quilt ? TravelOf(assembly, *quilt) : solid::Vec3{0, 0, 0};
  json list = json::array();
  for (const auto& f : assembly->features) {
    if (!ids.empty() && std::find(ids.begin(), ids.end(), f->id) == ids.end()) continue;
    bool travels = quilt && std::find(quilt->travel.begin(), quilt->travel.end(), f->id) != quilt->travel.end();
    if (quilt && !travels && f->group_id != 0 && !quilt->travel_groups.empty())
      if (const UdfGroup* group = assembly->FindGroup(f->group_id))
        travels = std::find(quilt->travel_groups.begin(), quilt->travel_groups.end(), group->name) !=
                  quilt->travel_groups.end();
    if (quilt && !travels && !quilt->travel_descriptions.empty() && f->component && f->component->model)
      if (const Parameter* description = f->component->model->FindParameter("DESCRIPTION"))
        travels = std::find(quilt->travel_descriptions.begin(), quilt->travel_descriptions.end(),
                            description->value.text) != quilt->travel_descriptions.end();
    const bool tight = quilt && std::find(quilt->tight.begin(), quilt->tight.end(), f->id) != quilt->tight.end();
    AddBodiesOf(*f, solid::Frame(), tight ? 0.0 : clearance, travels ? travel : solid::Vec3{0, 0, 0}, &list);
  }
  if (list.empty()) return false;
  *bodies = list.dump();
  return true;
}

bool BodiesOfDescribedComponents(Model* assembly, const std::vector<std::string>& descriptions, std::string* bodies) {
  if (!assembly || assembly->type != ModelType::Assembly) return false;
  json list = json::array();
  for (const auto& f : assembly->features) {
    if (f->status != FeatureStatus::Active || !f->component || !f->component->model) continue;
    const Parameter* description = f->component->model->FindParameter("DESCRIPTION");
    if (!description || std::find(descriptions.begin(), descriptions.end(), description->value.text) == descriptions.end())
      continue;
    AddBodiesOf(*f, solid::Frame(), 0.0, solid::Vec3{0, 0, 0}, &list);
  }
  if (list.empty()) return false;
  *bodies = list.dump();
  return true;
}

bool QuiltBodies(Model* owner, const GeomItem& quilt, std::string* bodies) {
  if (quilt.type != ItemType::Quilt) return false;
  if (!quilt.outline.empty() || quilt.outline_all)
    return BodiesOfComponents(owner, quilt.outline_all ? std::vector<int>() : quilt.outline, quilt.clearance, bodies,
                              &quilt);
  if (quilt.extent.valid) return false;
  std::vector<solid::FeatureKind> space;
  if (SpaceOfQuilt(owner, quilt, &space)) {
    *bodies = BodiesText(space);
    return true;
  }
  return BodiesOfPart(owner, bodies);
}

bool CutClearances(Model* part, int feature_id, double reach, std::vector<std::pair<int, double>>* found) {
  found->clear();
  if (!part || part->type != ModelType::Part) return false;
  {
    // A feature that makes no cut of the solid removed nothing: known from the plan, without
    // building the solid (a mold check asks this of every feature of every pin).
    std::shared_ptr<const PlanMemo> holder;
    const Plan& plan = SearchPlanFor(part, &holder).plan;
    bool cuts = false;
    for (size_t i = 0; i < plan.features.size() && !cuts; ++i)
      cuts = plan.owners[i] && plan.owners[i]->id == feature_id && IsCutFeature(plan.features[i]);
    if (!cuts) return false;
  }
  const PartSolid& built = SolidOfPart(part);
  const Feature* cut = part ? part->FindFeature(feature_id) : nullptr;
  const solid::Shape* mine = nullptr;
  for (const auto& [id, shape] : built.removed)
    if (id == feature_id) mine = &shape;
  if (!cut || !mine) return false;
  const solid::Placed a{*mine, solid::Frame()};
  solid::Box near = solid::BoundingBox(*mine);
  for (size_t i = 0; i < 3; ++i) {
    near.min[i] -= reach;
    near.max[i] += reach;
  }
  for (const auto& [id, shape] : built.removed) {
    const Feature* other = part->FindFeature(id);
    if (id == feature_id || !other || (cut->group_id != 0 && other->group_id == cut->group_id)) continue;
    if (!solid::BoxesMeet(near, solid::BoundingBox(shape))) continue;
    const solid::Distance d = solid::DistanceBetween(a, solid::Placed{shape, solid::Frame()});
    if (d.failure.empty() && d.distance < reach) found->emplace_back(id, d.distance);
  }
  return true;
}

bool PlacedSolidOf(const ModelPath& path, solid::Placed* placed) {
  Model* end = nullptr;
  Transform placement;
  if (!FollowPath(path, &end, &placement) || !end || end->type != ModelType::Part) return false;
  const PartSolid& s = SolidOfPart(end);
  if (s.shape.IsNull()) return false;
  placed->shape = s.shape;
  placed->frame = FrameOf(placement);
  return true;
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

/*
 * Turns the words of a pick into exactly one item in a tree of models, and checks a finished pick
 * against the filter of a prompt. ParsePickWords only checks the form of the words and never looks
 * at a model; ResolvePick then takes its result, gathers the models to search, either the one a
 * path leads to or the top and its active components, and succeeds only on a single match.
 * DescribePick writes such a result back as text. SelectionFilter is parsed once from a
 * comma-separated list and then asked about each pick, using DescribePick for its refusals.
 */
#include "host/model/selection.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "host/model/geometry.h"
#include "win32/encoding.h"

namespace host {

namespace {

struct KindName {
  PickKind kind;
  const char* name;
};
// Read in both directions, by PickKindName and PickKindFromName. A kind missing here would have an
// empty name and could not be written in a pick.
const KindName kKinds[] = {
    {PickKind::Point, "point"},       {PickKind::Axis, "axis"},         {PickKind::Csys, "csys"},
    {PickKind::Edge, "edge"},         {PickKind::EdgeStart, "edge_start"}, {PickKind::EdgeEnd, "edge_end"},
    {PickKind::Curve, "curve"},       {PickKind::CurveStart, "curve_start"}, {PickKind::CurveEnd, "curve_end"},
    {PickKind::Surface, "surface"},   {PickKind::Quilt, "quilt"},
    {PickKind::Part, "part"},         {PickKind::Assembly, "assembly"}, {PickKind::Feature, "feature"},
    {PickKind::Dimension, "dimension"},
};

bool IsModelKind(PickKind kind) { return kind == PickKind::Part || kind == PickKind::Assembly; }

// The geometry item type a kind picks (edge vertices are edges, curve ends curves).
ItemType ItemTypeOf(PickKind kind) {
  // The default is not reached from this file: MatchItems returns for features and dimensions
  // before asking, and ResolvePick handles parts and assemblies itself.
  switch (kind) {
    case PickKind::Point: return ItemType::Point;
    case PickKind::Axis: return ItemType::Axis;
    case PickKind::Csys: return ItemType::Csys;
    case PickKind::Edge:
    case PickKind::EdgeStart:
    case PickKind::EdgeEnd: return ItemType::Edge;
    case PickKind::Curve:
    case PickKind::CurveStart:
    case PickKind::CurveEnd: return ItemType::Curve;
    case PickKind::Surface: return ItemType::Surface;
    case PickKind::Quilt: return ItemType::Quilt;
    default: return ItemType::Feature;
  }
}

// The whole text must be a number, so "1.5mm" is refused, and so are "inf", "nan" and "1e999",
// which overflows to infinity. *value may be overwritten even when the result is false.
bool ParseNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(*value);
}

// Nine digits at most keep the value within 999999999, which fits a 32-bit int, so atoi cannot
// overflow. Signs are refused, so "-1" is not an id. *id is set only on success.
bool ParseId(const std::string& text, int* id) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *id = std::atoi(text.c_str());
  return true;
}

// "#12" names an id.
bool NamesId(const std::string& name, int* id) { return name.size() > 1 && name[0] == '#' && ParseId(name.substr(1), id); }

// Writes the notation that ParsePickWords reads, with "-" for the top itself, so a path listed in
// an error can be typed back: ids 54 and 101 give "54/101".
std::string PathText(const ModelPath& path) {
  if (path.ids.empty()) return "-";
  std::string text;
  for (size_t i = 0; i < path.ids.size(); ++i) text += (i ? "/" : "") + std::to_string(path.ids[i]);
  return text;
}

// A model named as the designer writes it: with or without its extension.
bool ModelNamed(const Model& model, const std::string& name) {
  std::string upper = NormalizeName(name);
  return upper == NormalizeName(model.name()) || upper == model.DisplayName();
}

bool Active(const Feature& f) { return f.status == FeatureStatus::Active; }

// One occurrence of a model below the top: the path that leads there.
struct Occurrence {
  ModelPath path;
  Model* model = nullptr;
};

// The top and every model below it through active components, depth first in feature order.
void Occurrences(Model* top, std::vector<Occurrence>* out) {
  // All levels share the one ids vector: an id is pushed before going down and popped after, so
  // each sibling starts from the same prefix. A std::function is used because the lambda calls
  // itself.
  std::function<void(Model*, std::vector<int>&, int)> walk = [&](Model* model, std::vector<int>& ids, int depth) {
    out->push_back({ModelPath{top, ids}, model});
    // Ends the descent if an assembly contains itself. The top is depth 0; a model at depth 65 is
    // still listed, but its components are not entered.
    if (depth > 64) return;
    for (const auto& f : model->features()) {
      // An inactive component drops its whole subtree, so items below it are not even counted as
      // hidden by ResolvePick.
      if (!f->component || !f->component->model || !Active(*f)) continue;
      ids.push_back(f->id);
      walk(f->component->model, ids, depth + 1);
      ids.pop_back();
    }
  };
  std::vector<int> ids;
  walk(top, ids, 0);
}

// Follows the steps of a written path.
bool FollowSteps(Model* top, const std::vector<std::string>& steps, Occurrence* found, std::string* error) {
  // The model in which the next step is looked up. With no steps at all, the result is the top
  // with an empty path.
  Model* level = top;
  std::vector<int> ids;
  for (const std::string& step : steps) {
    const Feature* component = nullptr;
    int id = 0;
    // A step of up to nine digits is taken as an id only, so a component whose name is "101"
    // cannot be reached by that name. An id that belongs to a feature other than a component
    // leaves `component` null and fails below.
    if (ParseId(step, &id)) {
      const Feature* f = level->FindFeature(id);
      if (f && f->component) component = f;
    } else {
      int matches = 0;
      for (const auto& f : level->features()) {
        if (!f->component || !f->component->model) continue;
        if (ModelNamed(*f->component->model, step) || (!f->name.empty() && win32::EqualsNoCase(f->name, step))) {
          component = f;
          ++matches;
        }
      }
      // Suppressed components count here too: one active and one suppressed component of the same
      // name are ambiguous, and the step must give the id.
      if (matches > 1) {
        *error = level->DisplayName() + " has " + std::to_string(matches) + " components named \"" + step +
                 "\": give the component's id";
        return false;
      }
    }
    // A component found by id may still have no model, which the search by name has already
    // skipped.
    if (!component || !component->component->model) {
      *error = level->DisplayName() + " has no component \"" + step + "\"";
      return false;
    }
    if (!Active(*component)) {
      *error = "component " + std::to_string(component->id) + " of " + level->DisplayName() + " is " +
               FeatureStatusName(component->status) + ": nothing in it can be picked";
      return false;
    }
    ids.push_back(component->id);
    level = component->component->model;
  }
  found->path = ModelPath{top, ids};
  found->model = level;
  return true;
}

// The items of the kind and name in one model (visible ones only); *hidden counts the
// matching items of features that are not active.
std::vector<int> MatchItems(const Model& model, PickKind kind, const std::string& name, int* hidden) {
  // *hidden is added to and never reset, so ResolvePick can total it over every model it searches.
  std::vector<int> ids;
  int wanted_id = 0;
  bool by_id = NamesId(name, &wanted_id);
  if (kind == PickKind::Feature) {
    for (const auto& f : model.features()) {
      bool named = by_id ? f->id == wanted_id : !f->name.empty() && win32::EqualsNoCase(f->name, name);
      if (!named) continue;
      if (Active(*f)) ids.push_back(f->id);
      else ++*hidden;
    }
    return ids;
  }
  if (kind == PickKind::Dimension) {
    for (const auto& d : model.dimensions()) {
      bool named = by_id ? d.id == wanted_id : win32::EqualsNoCase(d.symbol, name);
      if (!named) continue;
      const Feature* f = model.FindFeature(d.feature_id);
      // A dimension whose feature cannot be found counts as visible.
      if (!f || Active(*f)) ids.push_back(d.id);
      else ++*hidden;
    }
    return ids;
  }
  ItemType type = ItemTypeOf(kind);
  for (const auto& f : model.features())
    for (const auto& item : f->items) {
      // The type is tested for ids as well, so "edge #12" does not match a surface with id 12.
      if (item.type != type) continue;
      bool named = by_id ? item.id == wanted_id : !item.name.empty() && win32::EqualsNoCase(item.name, name);
      if (!named) continue;
      if (Active(*f)) ids.push_back(item.id);
      else ++*hidden;
    }
  return ids;
}

// Gives the point of a pick written without "at": an origin within the owner, carried through the
// placement of the path. Kind, id and path must already be set, and the owner must not be null
// unless a part or assembly is picked.
Vec3 DefaultPoint(const PickedItem& picked) {
  Transform placement;
  FollowPath(picked.path, nullptr, &placement);
  if (IsModelKind(picked.kind)) return placement.origin;
  if (picked.kind == PickKind::Dimension) {
    const Dimension* d = picked.owner->FindDimension(picked.id);
    const Feature* f = d ? picked.owner->FindFeature(d->feature_id) : nullptr;
    if (f && !f->items.empty()) return placement.Apply(f->items.front().origin);
    return placement.origin;
  }
  if (picked.kind == PickKind::Feature) {
    const Feature* f = picked.owner->FindFeature(picked.id);
    // A component's own placement is chained with that of the path, so the point lies where the
    // component sits. This comes before the feature's items are considered.
    if (f && f->component) return f->component->placement.Then(placement).origin;
    if (f && !f->items.empty()) return placement.Apply(f->items.front().origin);
    return placement.origin;
  }
  const GeomItem* item = picked.owner->FindItem(picked.id);
  if (!item) return placement.origin;
  // A vertex pick carries the id of its edge or curve, so the kind alone tells which end is meant.
  // The end is chosen first and the placement applied afterwards.
  EdgeEnd end = picked.kind == PickKind::EdgeStart || picked.kind == PickKind::CurveStart ? EdgeEnd::Start
                : picked.kind == PickKind::EdgeEnd || picked.kind == PickKind::CurveEnd       ? EdgeEnd::End
                                                                                               : EdgeEnd::None;
  return ItemSeenFrom(AsLocated(*item, end), placement).origin;
}

}  // namespace

const char* PickKindName(PickKind kind) {
  for (const auto& entry : kKinds)
    if (entry.kind == kind) return entry.name;
  return "";
}

// Kinds must match exactly, including case, unlike the names of items. *kind is left alone when
// nothing matches.
bool PickKindFromName(const std::string& name, PickKind* kind) {
  for (const auto& entry : kKinds)
    if (name == entry.name) {
      *kind = entry.kind;
      return true;
    }
  return false;
}

// The form is: kind, name, optional path, optional "at X Y Z". "surface FACE 54/101 at 1 2 3"
// gives the steps "54" and "101" and the point (1, 2, 3). *pick is cleared first and may be partly
// filled after a failure.
bool ParsePickWords(const std::vector<std::string>& words, PickWords* pick, std::string* error) {
  *pick = PickWords{};
  if (words.empty()) {
    *error = "a pick names what is picked, or \"cancel\" or \"done\"";
    return false;
  }
  if (words[0] == "cancel" || words[0] == "done") {
    if (words.size() != 1) {
      *error = "\"pick " + words[0] + "\" takes no further words";
      return false;
    }
    pick->action = words[0] == "cancel" ? PickWords::Action::Cancel : PickWords::Action::Done;
    return true;
  }
  if (!PickKindFromName(words[0], &pick->kind)) {
    *error = "unknown kind of pick \"" + words[0] +
             "\" (point, axis, csys, edge, edge_start, edge_end, curve, curve_start, curve_end, surface, quilt, part, "
             "assembly, feature, dimension)";
    return false;
  }
  // "at" in place of the name means the name was left out, as in "surface at 1 2 3". An item with
  // that name can still be picked as "AT" or by "#id".
  if (words.size() < 2 || words[1].empty() || words[1] == "at") {
    *error = "a pick of a " + words[0] + " names it";
    return false;
  }
  pick->name = words[1];
  size_t next = 2;
  if (next < words.size() && words[next] != "at") {
    // Set for "-" as well, where the path stays empty: "-" means the top model alone, while no
    // path at all means a search through the active components too.
    pick->has_path = true;
    const std::string& text = words[next++];
    if (text != "-") {
      size_t start = 0;
      while (true) {
        size_t slash = text.find('/', start);
        std::string step = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Refuses "/54", "54/" and "54//101", so FollowSteps never receives an empty step from
        // here.
        if (step.empty()) {
          *error = "the path \"" + text + "\" has an empty step";
          return false;
        }
        pick->path.push_back(step);
        if (slash == std::string::npos) break;
        start = slash + 1;
      }
    }
  }
  if (next < words.size()) {
    // Four words must remain, "at" and three numbers, so anything after the coordinates is an
    // error rather than ignored.
    if (words[next] != "at" || words.size() - next != 4) {
      *error = "a picked point is written \"at X Y Z\"";
      return false;
    }
    for (int i = 0; i < 3; ++i)
      if (!ParseNumber(words[next + 1 + static_cast<size_t>(i)], &pick->point[static_cast<size_t>(i)])) {
        *error = "\"" + words[next + 1 + static_cast<size_t>(i)] + "\" is not a coordinate";
        return false;
      }
    pick->has_point = true;
  }
  return true;
}

// Collects every match before deciding, since none and several are both errors. *picked is written
// only on success.
bool ResolvePick(Model* top, const PickWords& words, PickedItem* picked, std::string* error) {
  if (!top) {
    *error = "the window shows no model to pick in";
    return false;
  }
  if (words.action != PickWords::Action::Item) {
    *error = "the pick names no item";
    return false;
  }
  std::vector<Occurrence> places;
  // With a path only the model at its end is searched, not the components below it.
  if (words.has_path) {
    Occurrence at;
    if (!FollowSteps(top, words.path, &at, error)) return false;
    places.push_back(at);
  } else {
    Occurrences(top, &places);
  }
  const char* kind = PickKindName(words.kind);
  struct Match {
    Occurrence at;
    int id;
  };
  std::vector<Match> matches;
  int hidden = 0;
  for (const auto& at : places) {
    if (IsModelKind(words.kind)) {
      ModelType wanted = words.kind == PickKind::Part ? ModelType::Part : ModelType::Assembly;
      // For a part or assembly the path must end at the model itself, not at the assembly holding
      // it. There is no item to identify, so the id is -1.
      if (at.model->type() == wanted && ModelNamed(*at.model, words.name)) matches.push_back({at, -1});
      continue;
    }
    for (int id : MatchItems(*at.model, words.kind, words.name, &hidden)) matches.push_back({at, id});
  }
  std::string where = words.has_path ? " in " + places.front().model->DisplayName() : "";
  // Hidden items matter only when nothing visible matched; they then explain the failure better
  // than "no such item".
  if (matches.empty()) {
    if (hidden > 0)
      *error = std::string("the ") + kind + " \"" + words.name + "\"" + where +
               " belongs to a suppressed feature and cannot be picked";
    else if (IsModelKind(words.kind) && words.has_path)
      *error = "the path leads to " + places.front().model->DisplayName() + ", not to the " + kind + " \"" +
               words.name + "\"";
    else
      *error = std::string("no ") + kind + " \"" + words.name + "\"" +
               (words.has_path ? where : " in " + top->DisplayName() + " or its active components");
    return false;
  }
  // A model used twice matches once per occurrence: a part placed as components 54 and 61 of the
  // top gives "2 places (54, 61)", and adding either path settles it.
  if (matches.size() > 1) {
    std::string list;
    for (const auto& m : matches) list += (list.empty() ? "" : ", ") + PathText(m.at.path);
    *error = std::string("the ") + kind + " \"" + words.name + "\" is in " + std::to_string(matches.size()) +
             " places (" + list + "): say which with its path";
    return false;
  }
  PickedItem result;
  result.kind = words.kind;
  result.owner = matches[0].at.model;
  result.id = matches[0].id;
  result.path = matches[0].at.path;
  // DefaultPoint reads the kind, owner, id and path of the result, so those are filled in first.
  result.point = words.has_point ? words.point : DefaultPoint(result);
  *picked = result;
  return true;
}

// An item without a name is written as "#12", the form a pick accepts for an id. A null owner is
// tolerated and shown as "?".
std::string DescribePick(const PickedItem& picked) {
  std::string text = PickKindName(picked.kind);
  if (IsModelKind(picked.kind)) {
    text += " " + (picked.owner ? picked.owner->DisplayName() : std::string("?"));
  } else {
    std::string name;
    if (picked.owner) {
      if (picked.kind == PickKind::Feature) {
        if (const Feature* f = picked.owner->FindFeature(picked.id)) name = f->name;
      } else if (picked.kind == PickKind::Dimension) {
        if (const Dimension* d = picked.owner->FindDimension(picked.id)) name = d->symbol;
      } else if (const GeomItem* item = picked.owner->FindItem(picked.id)) {
        name = item->name;
      }
    }
    text += " " + (name.empty() ? "#" + std::to_string(picked.id) : name) + " of " +
            (picked.owner ? picked.owner->DisplayName() : std::string("?"));
  }
  text += " in " + PathText(picked.path);
  // %g writes at most 13 characters for a double, as in "-1.23457e-308", so three of them and the
  // 10 fixed characters need 49 plus the terminator.
  char point[96];
  std::snprintf(point, sizeof point, " at (%g, %g, %g)", picked.point[0], picked.point[1], picked.point[2]);
  return text + point;
}

// ---------------------------------------------------------------------------------------
// Filters.

namespace {

// The words Parse accepts. Each needs its own test in WordAccepts; a word added only here would
// parse but accept nothing.
const char* const kFilterWords[] = {"point",    "axis",     "csys",    "curve",   "curve_end", "edge",
                                    "sldedge",  "qltedge",  "edge_end", "datum",  "sldface",   "qltface",
                                    "surface",  "dtmqlt",   "part",    "prt_or_asm", "feature", "dimension"};

// What the pick is, in the words the refusal uses.
std::string WhatItIs(const PickedItem& picked) {
  if (picked.kind == PickKind::Surface && picked.owner) {
    const Feature* owner = nullptr;
    if (picked.owner->FindItem(picked.id, &owner) && owner) {
      switch (ClassifySurface(*owner)) {
        case SurfaceClass::DatumPlane: return "a datum plane";
        case SurfaceClass::QuiltSurface: return "a surface of a quilt";
        case SurfaceClass::SolidFace: return "a face of the solid";
      }
    }
  }
  if (picked.kind == PickKind::EdgeStart || picked.kind == PickKind::EdgeEnd) return "a vertex of an edge";
  if (picked.kind == PickKind::CurveStart || picked.kind == PickKind::CurveEnd) return "an end of a curve";
  std::string kind = PickKindName(picked.kind);
  // Of the kinds in kKinds, those starting with a vowel begin with "a" or "e" (axis, assembly,
  // edge), so no other letter is tested.
  bool vowel = kind[0] == 'a' || kind[0] == 'e';
  return (vowel ? "an " : "a ") + kind;
}

// `owner` becomes the feature that holds the picked item. If it stays null, surfaces are refused
// by every word and an edge is accepted by "edge" only.
bool WordAccepts(const std::string& word, const PickedItem& picked) {
  const Feature* owner = nullptr;
  if (!IsModelKind(picked.kind) && picked.kind != PickKind::Feature && picked.kind != PickKind::Dimension &&
      picked.owner)
    picked.owner->FindItem(picked.id, &owner);
  switch (picked.kind) {
    case PickKind::Point: return word == "point";
    case PickKind::Axis: return word == "axis";
    case PickKind::Csys: return word == "csys";
    case PickKind::Curve: return word == "curve";
    case PickKind::Edge:
      // "sldedge" is decided by exclusion: any edge whose feature is not a quilt, datum curve or
      // datum plane. A new feature type therefore counts as solid unless it is excluded here.
      return word == "edge" ||
             (word == "sldedge" && owner && owner->type != feature_type::kDatumQuilt &&
              owner->type != feature_type::kDatumCurve && owner->type != feature_type::kDatumPlane) ||
             (word == "qltedge" && owner && owner->type == feature_type::kDatumQuilt);
    case PickKind::EdgeStart:
    case PickKind::EdgeEnd: return word == "edge_end";
    case PickKind::CurveStart:
    case PickKind::CurveEnd: return word == "curve_end";
    case PickKind::Surface: {
      if (!owner) return false;
      SurfaceClass kind = ClassifySurface(*owner);
      if (word == "datum") return kind == SurfaceClass::DatumPlane;
      if (word == "sldface") return kind == SurfaceClass::SolidFace;
      if (word == "qltface") return kind == SurfaceClass::QuiltSurface;
      // Takes faces of solids and of quilts alike; a datum plane passes only through "datum".
      if (word == "surface") return kind != SurfaceClass::DatumPlane;
      return false;
    }
    case PickKind::Quilt: return word == "dtmqlt";
    case PickKind::Part: return word == "part" || word == "prt_or_asm";
    case PickKind::Assembly: return word == "prt_or_asm";
    case PickKind::Feature: return word == "feature";
    case PickKind::Dimension: return word == "dimension";
  }
  return false;
}

}  // namespace

// Words are not trimmed, so "edge, axis" fails on " axis", and a trailing comma fails on the empty
// word after it. *filter changes only once every word is known.
bool SelectionFilter::Parse(const std::string& text, SelectionFilter* filter, std::string* error) {
  SelectionFilter parsed;
  parsed.text_ = text;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    bool known = false;
    for (const char* w : kFilterWords) known = known || word == w;
    if (!known) {
      *error = "unknown selection filter \"" + word + "\" in \"" + text + "\"";
      return false;
    }
    parsed.words_.push_back(word);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  *filter = parsed;
  return true;
}

// One accepting word is enough; a filter without words refuses every pick. `why` may be null, and
// is left untouched when the pick is accepted.
bool SelectionFilter::Accepts(const PickedItem& picked, std::string* why) const {
  for (const auto& word : words_)
    if (WordAccepts(word, picked)) return true;
  if (why) *why = DescribePick(picked) + " is " + WhatItIs(picked) + "; the prompt takes " + text_;
  return false;
}

}  // namespace host

#include "host/regeneration/feature_edits.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "designer/designer.h"
#include "host/model/assembly.h"
#include "host/regeneration/dependencies.h"
#include "host/model/in_session.h"
#include "host/model/status.h"
#include "win32/encoding.h"

namespace host {

namespace {

// The features an edit takes, model by model.
using Taken = std::map<Model*, std::set<int>>;

bool Has(const Taken& taken, Model* model, int id) {
  const auto it = taken.find(model);
  return it != taken.end() && it->second.count(id);
}

// The model a reference's path leads to from `root` ("46/41/50:NAME" below root; a bare name
// is root's own), and the item's name; *crossed says whether the path passes through a
// component taken (the owner is then null).
Model* OwnerOfReference(const Taken& taken, Model* root, const std::string& text, std::string* name, bool* crossed) {
  *crossed = false;
  const size_t colon = text.rfind(':');
  *name = colon == std::string::npos ? text : text.substr(colon + 1);
  Model* m = root;
  if (colon == std::string::npos) return m;
  const std::string path = text.substr(0, colon);
  for (size_t at = 0; m && at < path.size();) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    const int id = std::atoi(path.substr(at, slash - at).c_str());
    if (Has(taken, m, id)) {
      *crossed = true;
      return nullptr;
    }
    const Feature* f = m->FindFeature(id);
    m = f && f->component ? f->component->model : nullptr;
    at = slash + 1;
  }
  return m;
}

// Whether a recorded path, kept by `keeper`, passes through a component taken: what it leads
// to is no longer where the record saw it.
bool CrossesTaken(const Taken& taken, const RecordedPath& recorded, Model* keeper) {
  const ModelPath path = PathOfRecord(recorded, keeper);
  Model* m = path.top;
  for (int id : path.ids) {
    if (!m) return false;
    if (Has(taken, m, id)) return true;
    const Feature* f = m->FindFeature(id);
    if (!f || !f->component) return false;
    m = f->component->model;
  }
  return false;
}

// The model a recorded path leads to, or null.
Model* EndOf(const RecordedPath& recorded, Model* keeper) {
  const ModelPath path = PathOfRecord(recorded, keeper);
  Model* end = nullptr;
  return path.top && FollowPath(path, &end) ? end : nullptr;
}

// Whether the item of `owner` of that id belongs to a feature taken.
bool ItemTaken(const Taken& taken, Model* owner, int id) {
  const auto it = taken.find(owner);
  if (!owner || id == 0 || it == taken.end()) return false;
  const Feature* holder = nullptr;
  return owner->FindItem(id, &holder) && holder && it->second.count(holder->id);
}

// The item of `owner` a constraint's reference stands on: the one it keeps by id; in a record
// that keeps none, or whose item was made again under its name, the first of the name in the
// model's order, as a regeneration takes it ("#ID" names its id). Two items that share a name
// (two waterlines' fitting points in one plate) are never confused while the id is kept.
int ConstrainedItem(const Model& owner, const std::string& name, int kept) {
  if (kept != 0 && owner.FindItem(kept)) return kept;
  if (!name.empty() && name[0] == '#') return std::atoi(name.c_str() + 1);
  for (const Feature* f : owner.features())
    for (const GeomItem& item : f->items)
      if (!name.empty() && win32::EqualsNoCase(item.name, name)) return item.id;
  return 0;
}

// Adds the features and their dependants in the model; true when any was new.
bool Take(Taken* taken, Model* model, const std::vector<int>& ids) {
  std::vector<int> all = ids;
  const std::vector<int> more = Dependants(*model, ids);
  all.insert(all.end(), more.begin(), more.end());
  bool grew = false;
  for (int id : all)
    if (model->FindFeature(id)) grew = (*taken)[model].insert(id).second || grew;
  return grew;
}

// The items a group was placed on, each as the record found it: the top it was seen from, the
// path below it and the item.
using PlacedOn = std::vector<std::tuple<Model*, std::vector<int>, int>>;
PlacedOn ItemsPlacedOn(const UdfGroup& g, Model* keeper) {
  PlacedOn on;
  for (const UdfReference& r : g.references) {
    const ModelPath path = r.has_path ? PathOfRecord(r.path, keeper) : ModelPath{RecordedModel(r.model, r.model_identity), {}};
    on.emplace_back(path.top, path.ids, r.item_id);
  }
  std::sort(on.begin(), on.end());
  return on;
}

// The points a group was placed at (its references to a point, or to an edge's end that stood
// for one), each as the model that owns it and the item: where a screw it brought stands, and
// where every hole drilled for that screw was placed, whatever face each hole starts from (the
// counterbore in the plate the screw fastens, the tapped hole in the part it holds).
using PlacedAt = std::set<std::tuple<Model*, int, int>>;
PlacedAt PointsPlacedAt(const UdfGroup& g, Model* keeper) {
  PlacedAt at;
  for (const UdfReference& r : g.references) {
    if (r.item_type != ItemType::Point && r.end == 0) continue;
    Model* owner = r.has_path ? EndOf(r.path, keeper) : RecordedModel(r.model, r.model_identity);
    if (owner) at.emplace(owner, r.item_id, r.end);
  }
  return at;
}

bool SharePoint(const PlacedAt& a, const PlacedAt& b) {
  return std::any_of(a.begin(), a.end(), [&b](const auto& point) { return b.count(point) != 0; });
}

// Whether a group only cuts: it brings no component, and one of its features is a hole or a
// cut (a counterbore, a tapped hole placed for a screw another group brings).
bool OnlyCuts(const Model& m, const UdfGroup& g) {
  bool cuts = false;
  for (int id : g.feature_ids)
    if (const Feature* f = m.FindFeature(id)) {
      if (f->component) return false;
      cuts = cuts || f->type == feature_type::kHole || f->type == feature_type::kCut;
    }
  return cuts;
}

// Everything that goes with the features: their dependants in the model, and across the
// session the groups placed on what goes, the components constrained to it, and the cuts of a
// group that goes whole, until nothing more joins.
Taken Closure(Model* model, const std::vector<int>& ids) {
  Taken taken;
  Take(&taken, model, ids);
  const std::vector<Model*> models = InSession().Models();
  for (bool grew = true; grew;) {
    grew = false;
    for (Model* m : models) {
      for (const UdfGroup& g : m->groups()) {
        // A group placed on an item that goes goes with it.
        bool orphaned = false;
        for (const UdfReference& r : g.references) {
          if (r.has_path && CrossesTaken(taken, r.path, m)) orphaned = true;
          Model* owner = r.has_path ? EndOf(r.path, m) : RecordedModel(r.model, r.model_identity);
          if (owner && ItemTaken(taken, owner, r.item_id)) orphaned = true;
        }
        if (orphaned && !g.feature_ids.empty()) grew = Take(&taken, m, g.feature_ids) || grew;
        // A group whose features all go takes the cuts it made in the parts it intersected.
        const bool whole = !g.feature_ids.empty() && std::all_of(g.feature_ids.begin(), g.feature_ids.end(),
                                                                 [&](int id) { return Has(taken, m, id); });
        // The components of the group going (all of them: a screw and its spring washer) take
        // the holes placed for them: the groups that only cut, placed on the very items the group
        // was placed on or at a point it was placed at (an insert screw's counterbore in the plate
        // it fastens, its tapped hole in the insert it holds, placed from the insert's face).
        bool brought = false, brought_goes = true;
        for (int id : g.feature_ids)
          if (const Feature* f = m->FindFeature(id); f && f->component) {
            brought = true;
            brought_goes = brought_goes && Has(taken, m, id);
          }
        brought_goes = brought && brought_goes;
        if (brought_goes && !g.references.empty()) {
          const PlacedOn on = ItemsPlacedOn(g, m);
          const PlacedAt at = PointsPlacedAt(g, m);
          for (Model* other : models)
            for (const UdfGroup& h : other->groups())
              if ((other != m || h.id != g.id) && !h.feature_ids.empty() && OnlyCuts(*other, h) &&
                  (ItemsPlacedOn(h, other) == on || SharePoint(PointsPlacedAt(h, other), at)))
                grew = Take(&taken, other, h.feature_ids) || grew;
        }
        if (!whole) continue;
        for (const UdfIntersection& x : g.intersections) {
          Model* part = EndOf(x.path, m);
          std::vector<int> cuts;
          for (int id : x.cuts)
            if (part && part->FindFeature(id)) cuts.push_back(id);
          if (!cuts.empty()) grew = Take(&taken, part, cuts) || grew;
        }
      }
      // A feature made on another model's item that goes (a cut made from a quilt of a
      // component taken away) goes with it.
      for (const auto& f : m->features()) {
        if (f->references.empty() || Has(taken, m, f->id)) continue;
        for (const FeatureReference& r : f->references) {
          Model* owner = r.has_path ? EndOf(r.path, m) : RecordedModel(r.model, r.model_identity);
          if ((r.has_path && CrossesTaken(taken, r.path, m)) || (owner && ItemTaken(taken, owner, r.item_id))) {
            grew = Take(&taken, m, {f->id}) || grew;
            break;
          }
        }
      }
      // A component constrained to an item that goes goes with it.
      if (m->type() != ModelType::Assembly) continue;
      for (const auto& f : m->features()) {
        if (!f->component || Has(taken, m, f->id)) continue;
        for (const Constraint& k : f->component->constraints) {
          if (k.asm_ref.empty()) continue;
          Model* root = k.has_context ? PathOfRecord(k.context, nullptr).top : m;
          std::string name;
          bool crossed = false;
          Model* owner = root ? OwnerOfReference(taken, root, k.asm_ref, &name, &crossed) : nullptr;
          if (crossed || (owner && ItemTaken(taken, owner, ConstrainedItem(*owner, name, k.asm_item)))) {
            grew = Take(&taken, m, {f->id}) || grew;
            break;
          }
        }
      }
    }
  }
  return taken;
}

std::string Describe(const Feature& f) {
  std::string text = std::to_string(f.id);
  if (f.component && f.component->model) text += " (" + f.component->model->DisplayName() + ")";
  else if (!f.name.empty()) text += " (" + f.name + ")";
  return text;
}

// The models an edit touched, in the order they came into session: the same edit is told
// the same way.
std::vector<Model*> InSessionOrder(const Taken& taken) {
  std::vector<Model*> models;
  for (Model* m : InSession().Models())
    if (taken.count(m)) models.push_back(m);
  return models;
}

void Report(const Taken& taken, EditReport* report, const std::function<bool(const Feature&)>& counts) {
  if (!report) return;
  for (Model* m : InSessionOrder(taken)) {
    const std::set<int>& ids = taken.at(m);
    EditReport::Touched touched{m, {}};
    for (const auto& f : m->features())
      if (ids.count(f->id) && counts(*f)) touched.features.push_back(Describe(*f));
    if (!touched.features.empty()) report->models.push_back(std::move(touched));
  }
}

// What an edit may not take: a feature that carries parameters (the project's record lives on
// the parameters of its models' datums, PARTPREFIX on the top assembly's coordinate system),
// which would go with it. False, with why, when the edit takes one.
bool LeavesParametersWhole(const Taken& taken, std::string* why) {
  for (Model* m : InSessionOrder(taken))
    for (const auto& f : m->features()) {
      if (!taken.at(m).count(f->id) || f->parameters.empty()) continue;
      std::string names;
      for (size_t i = 0; i < f->parameters.size() && i < 4; ++i) names += (i ? ", " : "") + f->parameters[i].name;
      if (f->parameters.size() > 4) names += " and " + std::to_string(f->parameters.size() - 4) + " more";
      *why = Describe(*f) + " of " + m->DisplayName() + " carries the parameters " + names +
             ", on which the project's record lives: the host keeps it, and nothing changed";
      return false;
    }
  return true;
}

}  // namespace

bool FeaturesNamed(Model* model, const std::string& item, std::vector<int>* ids, std::string* why) {
  ids->clear();
  if (!model || (model->type() != ModelType::Part && model->type() != ModelType::Assembly)) {
    *why = "only a part's or an assembly's features are edited";
    return false;
  }
  if (!item.empty() && item[0] == '#') {
    char* end = nullptr;
    const long id = std::strtol(item.c_str() + 1, &end, 10);
    if (item.size() > 1 && *end == '\0' && model->FindFeature(static_cast<int>(id))) {
      ids->push_back(static_cast<int>(id));
      return true;
    }
    *why = model->DisplayName() + " has no feature " + item;
    return false;
  }
  for (const UdfGroup& g : model->groups())
    if (!g.dissolved && win32::EqualsNoCase(g.name, item) && !g.feature_ids.empty()) {
      if (!ids->empty()) {
        *why = "several groups of " + model->DisplayName() + " are named " + item + ": name a feature by #ID";
        ids->clear();
        return false;
      }
      *ids = g.feature_ids;
    }
  if (!ids->empty()) return true;
  std::string found;
  for (const auto& f : model->features()) {
    const bool by_model = f->component && f->component->model &&
                          (win32::EqualsNoCase(f->component->model->name(), item) ||
                           win32::EqualsNoCase(f->component->model->DisplayName(), item));
    if (win32::EqualsNoCase(f->name, item) || by_model) {
      ids->push_back(f->id);
      found += (found.empty() ? "" : ", ") + Describe(*f);
    }
  }
  if (ids->size() == 1) return true;
  *why = ids->empty() ? model->DisplayName() + " has no feature, group or component " + item +
                            " (the step `tree " + model->DisplayName() + "` lists them)"
                      : "several features of " + model->DisplayName() + " answer to " + item + ": " + found +
                            "; name one by #ID";
  ids->clear();
  return false;
}

int DeleteWithDependants(Model* model, const std::vector<int>& ids, EditReport* report) {
  if (!model || ids.empty()) return kBadInputs;
  for (int id : ids)
    if (!model->FindFeature(id)) return kBadInputs;
  const Taken taken = Closure(model, ids);
  std::string why;
  if (!LeavesParametersWhole(taken, &why)) {
    if (report) report->refused = why;
    return kBadContext;
  }
  Report(taken, report, [](const Feature&) { return true; });
  for (Model* m : InSessionOrder(taken)) {
    const std::set<int>& gone = taken.at(m);
    // The features go children first; the group records forget them, and a group left with
    // none goes (Model::RemoveFeature), as do the records of the cuts they were (DeleteFeatures).
    if (const int status = DeleteFeatures(m, std::vector<int>(gone.begin(), gone.end()), DeleteMode::Clip);
        status != kOk)
      return status;
  }
  return kOk;
}

int SetSuppressed(Model* model, const std::vector<int>& ids, bool suppress, EditReport* report) {
  if (!model || ids.empty()) return kBadInputs;
  for (int id : ids)
    if (!model->FindFeature(id)) return kBadInputs;
  const Taken taken = Closure(model, ids);
  std::string why;
  if (!LeavesParametersWhole(taken, &why)) {
    if (report) report->refused = why;
    return kBadContext;
  }
  // Suppressing touches what stands active; resuming what the designer suppressed.
  const FeatureStatus from = suppress ? FeatureStatus::Active : FeatureStatus::Suppressed;
  const FeatureStatus to = suppress ? FeatureStatus::Suppressed : FeatureStatus::Active;
  Report(taken, report, [from](const Feature& f) { return f.status == from; });
  for (Model* m : InSessionOrder(taken)) {
    const std::set<int>& touched = taken.at(m);
    bool changed = false;
    for (int id : touched)
      if (const Feature* f = m->FindFeature(id); f && f->status == from) {
        m->SetFeatureStatus(id, to);
        changed = true;
      }
    if (changed) {
      TheJournal().Add(JournalKind::Model, std::string(suppress ? "suppressed" : "resumed") + " features of " +
                                               m->DisplayName());
    }
  }
  return kOk;
}

}  // namespace host

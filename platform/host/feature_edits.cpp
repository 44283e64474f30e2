#include "host/feature_edits.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "designer/designer.h"
#include "host/assembly.h"
#include "host/dependencies.h"
#include "host/session.h"
#include "host/status.h"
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
// is root's own), and the item's name.
Model* OwnerOfReference(Model* root, const std::string& text, std::string* name) {
  const size_t colon = text.rfind(':');
  *name = colon == std::string::npos ? text : text.substr(colon + 1);
  Model* m = root;
  if (colon == std::string::npos) return m;
  const std::string path = text.substr(0, colon);
  for (size_t at = 0; m && at < path.size();) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    const int id = std::atoi(path.substr(at, slash - at).c_str());
    const Feature* f = m->FindFeature(id);
    m = f && f->component ? f->component->model : nullptr;
    at = slash + 1;
  }
  return m;
}

// The model a recorded path leads to, or null.
Model* EndOf(const RecordedPath& recorded, Model* keeper) {
  const ModelPath path = PathOfRecord(recorded, keeper);
  Model* end = nullptr;
  return path.top && FollowPath(path, &end) ? end : nullptr;
}

// Whether an item of `owner` named so (or of that id) belongs to a feature taken.
bool ItemTaken(const Taken& taken, Model* owner, const std::string& name, int id) {
  const auto it = taken.find(owner);
  if (!owner || it == taken.end()) return false;
  for (int fid : it->second)
    if (const Feature* f = owner->FindFeature(fid))
      for (const GeomItem& item : f->items)
        if ((id != 0 && item.id == id) || (!name.empty() && win32::EqualsNoCase(item.name, name))) return true;
  return false;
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

// Everything that goes with the features: their dependants in the model, and across the
// session the groups placed on what goes, the components constrained to it, and the cuts of a
// group that goes whole, until nothing more joins.
Taken Closure(Model* model, const std::vector<int>& ids) {
  Taken taken;
  Take(&taken, model, ids);
  const std::vector<Model*> models = TheSession().Models();
  for (bool grew = true; grew;) {
    grew = false;
    for (Model* m : models) {
      for (const UdfGroup& g : m->groups()) {
        // A group placed on an item that goes goes with it.
        bool orphaned = false;
        for (const UdfReference& r : g.references) {
          Model* owner = r.has_path ? EndOf(r.path, m) : RecordedModel(r.model, r.model_identity);
          if (owner && ItemTaken(taken, owner, "", r.item_id)) orphaned = true;
        }
        if (orphaned && !g.feature_ids.empty()) grew = Take(&taken, m, g.feature_ids) || grew;
        // A group whose features all go takes the cuts it made in the parts it intersected.
        const bool whole = !g.feature_ids.empty() && std::all_of(g.feature_ids.begin(), g.feature_ids.end(),
                                                                 [&](int id) { return Has(taken, m, id); });
        if (!whole) continue;
        for (const UdfIntersection& x : g.intersections) {
          Model* part = EndOf(x.path, m);
          std::vector<int> cuts;
          for (int id : x.cuts)
            if (part && part->FindFeature(id)) cuts.push_back(id);
          if (!cuts.empty()) grew = Take(&taken, part, cuts) || grew;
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
          Model* owner = root ? OwnerOfReference(root, k.asm_ref, &name) : nullptr;
          if (owner && ItemTaken(taken, owner, name, 0)) {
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
  for (Model* m : TheSession().Models())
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
  Report(taken, report, [](const Feature&) { return true; });
  for (Model* m : InSessionOrder(taken)) {
    const std::set<int>& gone = taken.at(m);
    // The group records lose the features that go; a group left with none goes too.
    m->EditGroups([&gone](std::vector<UdfGroup>& groups) {
      std::set<int> emptied;
      for (UdfGroup& g : groups) {
        const bool had = !g.feature_ids.empty();
        auto drop = [&gone](std::vector<int>* list) {
          list->erase(std::remove_if(list->begin(), list->end(), [&](int id) { return gone.count(id) > 0; }),
                      list->end());
        };
        drop(&g.feature_ids);
        drop(&g.cuts);
        if (had && g.feature_ids.empty()) emptied.insert(g.id);
      }
      groups.erase(std::remove_if(groups.begin(), groups.end(),
                                  [&emptied](const UdfGroup& g) { return emptied.count(g.id) > 0; }),
                   groups.end());
    });
    if (const int status = DeleteFeatures(m, std::vector<int>(gone.begin(), gone.end()), DeleteMode::Clip);
        status != kOk)
      return status;
  }
  // The cuts that went out of the parts leave the records of the groups that made them.
  for (Model* m : TheSession().Models())
    for (const UdfGroup& g : m->groups())
      for (size_t i = 0; i < g.intersections.size(); ++i) {
        const UdfIntersection& x = g.intersections[i];
        Model* part = EndOf(x.path, m);
        auto went = [part](int id) { return !part->FindFeature(id); };
        if (!part || std::none_of(x.cuts.begin(), x.cuts.end(), went)) continue;
        m->EditGroup(g, [i, &went](UdfGroup& edited) {
          std::vector<int>& cuts = edited.intersections[i].cuts;
          cuts.erase(std::remove_if(cuts.begin(), cuts.end(), went), cuts.end());
        });
      }
  return kOk;
}

int SetSuppressed(Model* model, const std::vector<int>& ids, bool suppress, EditReport* report) {
  if (!model || ids.empty()) return kBadInputs;
  for (int id : ids)
    if (!model->FindFeature(id)) return kBadInputs;
  const Taken taken = Closure(model, ids);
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

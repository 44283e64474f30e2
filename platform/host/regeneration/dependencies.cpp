#include "host/regeneration/dependencies.h"

#include <algorithm>
#include <set>
#include <string>

#include "designer/designer.h"
#include "host/model/assembly.h"
#include "host/model/in_session.h"
#include "host/model/status.h"

namespace host {

namespace {

std::string IdList(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
  return text;
}

std::string Describe(const Model& model, int id) {
  const Feature* f = model.FindFeature(id);
  std::string text = std::to_string(id);
  if (f && !f->name.empty()) text += " (" + f->name + ")";
  else if (f && f->component && f->component->model) text += " (" + f->component->model->DisplayName() + ")";
  return text;
}

// The groups across the session that cut `part` (their intersections' records lead to it)
// forget the cuts it no longer holds: no record is left pointing at a feature gone.
void ForgetCutsGoneFrom(Model* part) {
  for (Model* m : InSession().Models())
    for (const UdfGroup& g : m->groups())
      for (size_t i = 0; i < g.intersections.size(); ++i) {
        const UdfIntersection& x = g.intersections[i];
        auto went = [part](int id) { return !part->FindFeature(id); };
        if (std::none_of(x.cuts.begin(), x.cuts.end(), went)) continue;
        Model* end = nullptr;
        if (!FollowPath(PathOfRecord(x.path, m), &end) || end != part) continue;
        m->EditGroup(g, [i, &went](UdfGroup& edited) {
          std::vector<int>& cuts = edited.intersections[i].cuts;
          cuts.erase(std::remove_if(cuts.begin(), cuts.end(), went), cuts.end());
        });
      }
}

}  // namespace

std::vector<int> Dependants(const Model& model, const std::vector<int>& ids) {
  std::set<int> gone(ids.begin(), ids.end());
  // Parents come before their children in regeneration order, but a hand-written file may
  // list them otherwise: repeat until nothing new joins.
  bool grew = true;
  while (grew) {
    grew = false;
    for (const auto& f : model.features()) {
      if (gone.count(f->id)) continue;
      for (int parent : f->parents)
        if (gone.count(parent)) {
          gone.insert(f->id);
          grew = true;
          break;
        }
    }
  }
  std::vector<int> result;
  for (const auto& f : model.features())
    if (gone.count(f->id) && std::find(ids.begin(), ids.end(), f->id) == ids.end()) result.push_back(f->id);
  return result;
}

int DeleteFeatures(Model* model, const std::vector<int>& ids, DeleteMode mode, std::vector<int>* deleted) {
  if (!model || ids.empty()) return kBadInputs;
  for (int id : ids)
    if (!model->FindFeature(id)) return kBadInputs;
  std::vector<int> dependants = Dependants(*model, ids);
  if (mode == DeleteMode::Plain && !dependants.empty()) {
    TheJournal().Add(JournalKind::Note, "deleting feature " + IdList(ids) + " of " + model->DisplayName() +
                                            " refused: features " + IdList(dependants) + " depend on it");
    return kBadContext;
  }
  std::set<int> gone(ids.begin(), ids.end());
  gone.insert(dependants.begin(), dependants.end());
  std::vector<int> order;
  for (const auto& f : model->features())
    if (gone.count(f->id)) order.push_back(f->id);
  // Described before they go, while their names are still there.
  std::string text = "deleted feature";
  for (size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : " ") + Describe(*model, ids[i]);
  text += " of " + model->DisplayName();
  if (!dependants.empty()) text += " with the features depending on it: " + IdList(dependants);
  // Children first, so that no feature is ever left pointing at a parent already gone.
  for (auto it = order.rbegin(); it != order.rend(); ++it) model->RemoveFeature(*it);
  if (model->type() == ModelType::Part) ForgetCutsGoneFrom(model);
  TheJournal().Add(JournalKind::Model, text);
  if (deleted) *deleted = order;
  return kOk;
}

}  // namespace host

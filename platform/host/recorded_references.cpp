#include "host/recorded_references.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/journal.h"
#include "host/assembly.h"
#include "host/session.h"
#include "win32/encoding.h"

namespace host {

namespace {

// Deep enough for any mold; a model that holds itself is refused when it is loaded.
constexpr int kMaxDepth = 32;
// A reference found along more ways than this is not resolved unambiguously anyway.
constexpr size_t kMostWays = 64;

// Every path from `from` down to `target` through active components.
void PathsTo(const Model* from, const Model* target, std::vector<int>* path, int depth,
             std::vector<std::vector<int>>* paths) {
  if (depth > kMaxDepth || paths->size() > kMostWays) return;
  for (const auto& f : from->features()) {
    if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
    path->push_back(f->id);
    if (f->component->model == target)
      paths->push_back(*path);
    else if (f->component->model->type() == ModelType::Assembly)
      PathsTo(f->component->model, target, path, depth + 1, paths);
    path->pop_back();
  }
}

// The ids of a reference's path ("54/101" of "54/101:FACE") and what follows them; false for
// a reference without a path.
bool SplitPath(const std::string& text, std::vector<int>* ids, std::string* rest) {
  size_t name_from = 0;
  if (!ReadPathIds(text, [ids](int id) { ids->push_back(id); }, &name_from) || name_from == 0) return false;
  *rest = text.substr(name_from);
  return true;
}

std::string Joined(std::vector<int>::const_iterator from, std::vector<int>::const_iterator to, const std::string& rest) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (text.empty() ? "" : "/") + std::to_string(*it);
  return text.empty() ? rest : text + ":" + rest;
}

// A record as the host writes it now.
struct Upgrade {
  std::string asm_ref;
  bool has_context = false;
  RecordedPath context;
  std::string picked_in;  // the assembly it was picked in, for the journal

  bool operator==(const Upgrade& o) const {
    return asm_ref == o.asm_ref && has_context == o.has_context && context.owner == o.context.owner &&
           context.ids == o.context.ids;
  }
};

}  // namespace

namespace {

// Calls take(name, identity) on each model a group's record names (const or not).
template <class Group, class Take>
void EachModelNamed(Group& g, const Take& take) {
  if (g.has_context) take(g.context.owner, g.context.owner_identity);
  for (auto& r : g.references) {
    take(r.model, r.model_identity);
    if (r.has_path) take(r.path.owner, r.path.owner_identity);
  }
  for (auto& x : g.intersections) {
    take(x.part, x.part_identity);
    take(x.path.owner, x.path.owner_identity);
  }
}

// The same of a feature's references and a component's constraints.
template <class Feat, class Take>
void EachModelNamedByFeature(Feat& f, const Take& take) {
  for (auto& r : f.references) {
    take(r.model, r.model_identity);
    if (r.has_path) take(r.path.owner, r.path.owner_identity);
  }
  if (f.component)
    for (auto& k : f.component->constraints)
      if (k.has_context) take(k.context.owner, k.context.owner_identity);
}

}  // namespace

void FollowRename(const Model& renamed, const std::string& old_display) {
  // A record names the model by its identity, or, read from a file (or its model gone from the
  // session), by its old name.
  const auto names = [&](const std::string& display, unsigned long long identity) {
    if (identity == renamed.identity()) return true;
    if (identity != 0 && TheSession().FindModelByIdentity(identity)) return false;
    return win32::EqualsNoCase(display, old_display);
  };
  const auto follow = [&](std::string& display, unsigned long long& identity) {
    if (!names(display, identity)) return;
    display = renamed.DisplayName();
    identity = renamed.identity();
  };
  for (Model* m : TheSession().Models()) {
    for (const UdfGroup& g : m->groups()) {
      bool named = false;
      EachModelNamed(g, [&](const std::string& d, unsigned long long i) { named = named || names(d, i); });
      if (named) m->EditGroup(g, [&](UdfGroup& edit) { EachModelNamed(edit, follow); });
    }
    for (const Feature* f : m->features()) {
      bool named = false;
      EachModelNamedByFeature(*f, [&](const std::string& d, unsigned long long i) { named = named || names(d, i); });
      if (named) m->EditFeatureFromHere(f->id, [&](Feature& edit) { EachModelNamedByFeature(edit, follow); });
    }
  }
}

int UpgradeRecordedReferences(Model* assembly, const Feature* feature, ItemNameIndex* index) {
  if (!assembly || !feature || !feature->component) return 0;
  const Component* component = feature->component.get();
  int rewritten = 0;
  for (size_t k = 0; k < component->constraints.size(); ++k) {
    const Constraint& record = component->constraints[k];
    if (record.has_context || record.asm_ref.empty() || ReferenceFound(assembly, record.asm_ref, index))
      continue;
    std::vector<int> ids;
    std::string rest;
    const bool has_path = SplitPath(record.asm_ref, &ids, &rest);
    std::vector<Upgrade> found;
    for (Model* higher : TheSession().Models()) {
      if (higher == assembly || higher->type() != ModelType::Assembly) continue;
      std::vector<std::vector<int>> paths;
      std::vector<int> path;
      PathsTo(higher, assembly, &path, 0, &paths);
      for (const std::vector<int>& down : paths) {
        Upgrade u;
        u.picked_in = higher->DisplayName();
        if (has_path && ids.size() >= down.size() && std::equal(down.begin(), down.end(), ids.begin())) {
          // Picked through the component's assembly: written from there.
          u.asm_ref = Joined(ids.begin() + static_cast<long>(down.size()), ids.end(), rest);
          if (ItemsOfReference(assembly, u.asm_ref).empty()) continue;
        } else {
          if (ItemsOfReference(higher, record.asm_ref).empty()) continue;
          u.asm_ref = record.asm_ref;
          u.has_context = true;
          u.context = RecordPath(ModelPath{higher, down});
        }
        bool known = false;
        for (const Upgrade& f : found) known = known || f == u;
        if (!known) found.push_back(u);
      }
    }
    if (found.size() != 1) continue;
    const Upgrade& u = found.front();
    TheJournal().Add(JournalKind::Model, "regeneration: the reference \"" + record.asm_ref + "\" of a constraint of " +
                                             (component->model ? component->model->DisplayName() : std::string("?")) +
                                             " in " + assembly->DisplayName() + " was recorded from " + u.picked_in +
                                             "; it is now \"" + u.asm_ref + "\"" +
                                             (u.has_context ? " seen from " + u.context.owner : std::string()));
    assembly->EditFeature(feature->id, [k, &u](Feature& f) {
      Constraint& rewrite = f.component->constraints[k];
      rewrite.asm_ref = u.asm_ref;
      rewrite.has_context = u.has_context;
      rewrite.context = u.context;
    });
    ++rewritten;
  }
  return rewritten;
}

}  // namespace host

#include "host/model/recorded_references.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "designer/designer.h"
#include "designer/journal.h"
#include "host/model/assembly.h"
#include "host/model/in_session.h"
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

// Which records of a list (a model's features, or its groups) name which models, by their place
// in the list: under "#<identity>" each record that keeps a model's identity, under "=<name in
// lower case>" each record by the name it holds. A rename asks for the two keys of the renamed
// model and visits only the records found there.
struct RecordedNames {
  class Table {
   public:
    size_t size() const { return keys_.size(); }
    void Clear() {
      for (const auto& [key, places] : at_) moved_.emplace_back(key, -1);
      keys_.clear();
      at_.clear();
    }
    // Each key the records came to hold (+1) or no longer hold (-1) since the last TakeMoved.
    std::vector<std::pair<std::string, int>> TakeMoved() { return std::exchange(moved_, {}); }
    // Every key the records hold.
    template <class Take>
    void EachKey(const Take& take) const {
      for (const auto& [key, places] : at_) take(key);
    }
    // Forgets the records from `count` on.
    void Truncate(size_t count) {
      while (keys_.size() > count) {
        for (const std::string& key : keys_.back()) {
          auto found = at_.find(key);
          found->second.pop_back();  // the highest place of its list
          if (found->second.empty()) Gone(found);
        }
        keys_.pop_back();
      }
    }
    void Append(std::vector<std::string> keys) {
      for (const std::string& key : keys) Places(key).push_back(keys_.size());
      keys_.push_back(std::move(keys));
    }
    // The record at `place` names anew.
    void Replace(size_t place, std::vector<std::string> keys) {
      for (const std::string& key : keys_[place]) {
        auto found = at_.find(key);
        auto& places = found->second;
        places.erase(std::lower_bound(places.begin(), places.end(), place));
        if (places.empty()) Gone(found);
      }
      for (const std::string& key : keys) {
        auto& places = Places(key);
        places.insert(std::lower_bound(places.begin(), places.end(), place), place);
      }
      keys_[place] = std::move(keys);
    }
    // The places of the records found under either key, in order.
    std::vector<size_t> Under(const std::string& one, const std::string& other) const {
      std::vector<size_t> places;
      for (const std::string* key : {&one, &other}) {
        auto found = at_.find(*key);
        if (found != at_.end()) places.insert(places.end(), found->second.begin(), found->second.end());
      }
      std::sort(places.begin(), places.end());
      places.erase(std::unique(places.begin(), places.end()), places.end());
      return places;
    }

   private:
    using At = std::unordered_map<std::string, std::vector<size_t>>;
    // A key's places, noted as come when it had none.
    std::vector<size_t>& Places(const std::string& key) {
      auto [found, made] = at_.try_emplace(key);
      if (made) moved_.emplace_back(key, +1);
      return found->second;
    }
    void Gone(At::iterator found) {
      moved_.emplace_back(found->first, -1);
      at_.erase(found);
    }

    std::vector<std::vector<std::string>> keys_;  // each record's keys, once each
    At at_;  // each key's places, ascending
    std::vector<std::pair<std::string, int>> moved_;
  };
  // The model's revision and groups' revision the tables stand at.
  unsigned long long revision = 0;
  unsigned long long groups_revision = 0;
  size_t groups_rewritten = 0;  // of Model::groups_rewritten, those taken in
  Table features;
  Table groups;
};

namespace {

std::string IdentityKey(unsigned long long identity) { return "#" + std::to_string(identity); }
std::string NameKey(const std::string& display) { return "=" + win32::AsciiLower(display); }

template <class Each>
std::vector<std::string> KeysOf(const Each& each) {
  std::vector<std::string> keys;
  each([&keys](const std::string& display, unsigned long long identity) {
    if (identity != 0) keys.push_back(IdentityKey(identity));
    keys.push_back(NameKey(display));
  });
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}
std::vector<std::string> KeysOfGroup(const UdfGroup& g) {
  return KeysOf([&g](const auto& take) { EachModelNamed(g, take); });
}
std::vector<std::string> KeysOfFeature(const Feature& f) {
  return KeysOf([&f](const auto& take) { EachModelNamedByFeature(f, take); });
}

// The tables of the model as it is now: the features no write touched since they were made
// (Model::FeaturesKeptSince) and the groups while no write but an append touched them stay.
RecordedNames& NamesOf(const Model& model) {
  std::shared_ptr<RecordedNames>& held = model.recorded_names();
  if (!held) held = std::make_shared<RecordedNames>();
  RecordedNames& names = *held;
  const auto features = model.features();
  if (names.revision != model.revision()) {
    const size_t kept = names.revision == 0 ? 0 : model.FeaturesKeptSince(names.revision);
    names.features.Truncate(std::min({kept, names.features.size(), features.size()}));
    for (size_t i = names.features.size(); i < features.size(); ++i)
      names.features.Append(KeysOfFeature(*features[static_cast<std::ptrdiff_t>(i)]));
    names.revision = model.revision();
  }
  const std::vector<UdfGroup>& groups = model.groups();
  const std::vector<size_t>& rewritten = model.groups_rewritten();
  if (names.groups_revision != model.groups_revision() || names.groups.size() > groups.size() ||
      names.groups_rewritten > rewritten.size()) {
    names.groups.Clear();
    names.groups_revision = model.groups_revision();
  } else {
    for (size_t i = names.groups_rewritten; i < rewritten.size(); ++i)
      if (rewritten[i] < names.groups.size()) names.groups.Replace(rewritten[i], KeysOfGroup(groups[rewritten[i]]));
  }
  names.groups_rewritten = rewritten.size();
  for (size_t i = names.groups.size(); i < groups.size(); ++i) names.groups.Append(KeysOfGroup(groups[i]));
  return names;
}

}  // namespace

namespace {

// Which models of the session have records under which key (a model's identity or name, as
// RecordedNames keeps them), by the models' identities and how many of their two tables hold the
// key: a rename reads the records of the models found under its two keys, not every model's.
// Brought up to date from the models noted since (Model::TakeNamesMoved): each taken in through
// its tables, which are brought up to date from its revisions and say which keys came and went.
// Kept by the session; a session whose index went (ForgetKeptAnswers) takes every model in again.
struct NamersIndex {
  bool whole = false;  // every model in session taken in
  std::unordered_map<std::string, std::unordered_map<unsigned long long, int>> namers;

  void Move(const std::string& key, unsigned long long identity, int by) {
    auto& holders = namers[key];
    if ((holders[identity] += by) <= 0) holders.erase(identity);
    if (holders.empty()) namers.erase(key);
  }
  // A model's tables brought up to date and their keys taken in: what came and went since, or
  // every key when `all` (its keys not taken in before).
  void TakeIn(const Model& m, bool all) {
    RecordedNames& kept = NamesOf(m);
    for (RecordedNames::Table* table : {&kept.features, &kept.groups}) {
      const std::vector<std::pair<std::string, int>> moved = table->TakeMoved();
      if (all)
        table->EachKey([&](const std::string& key) { Move(key, m.identity(), +1); });
      else
        for (const auto& [key, by] : moved) Move(key, m.identity(), by);
    }
    m.NamesTakenIn();
  }
  void BringUpToDate() {
    const std::vector<unsigned long long> moved = Model::TakeNamesMoved();
    if (!whole) {
      namers.clear();
      for (const Model* m : InSession().Models()) TakeIn(*m, true);
      whole = true;
      return;
    }
    for (unsigned long long identity : moved)
      if (const Model* m = InSession().FindModelByIdentity(identity)) TakeIn(*m, false);
  }
  // The models in session found under either key, in the session's order of their identities.
  std::vector<Model*> Under(const std::string& one, const std::string& other) {
    std::vector<unsigned long long> identities;
    for (const std::string* key : {&one, &other}) {
      auto found = namers.find(*key);
      if (found == namers.end()) continue;
      for (auto held = found->second.begin(); held != found->second.end();) {
        // A model gone from the session since is forgotten here.
        if (InSession().FindModelByIdentity(held->first)) {
          identities.push_back(held->first);
          ++held;
        } else {
          held = found->second.erase(held);
        }
      }
      if (found->second.empty()) namers.erase(found);
    }
    std::sort(identities.begin(), identities.end());
    identities.erase(std::unique(identities.begin(), identities.end()), identities.end());
    std::vector<Model*> models;
    for (unsigned long long identity : identities) models.push_back(InSession().FindModelByIdentity(identity));
    return models;
  }
};

}  // namespace

void FollowRename(const Model& renamed, const std::string& old_display) {
  // A record names the model by its identity, or, read from a file (or its model gone from the
  // session), by its old name.
  const auto names = [&](const std::string& display, unsigned long long identity) {
    if (identity == renamed.identity()) return true;
    if (identity != 0 && InSession().FindModelByIdentity(identity)) return false;
    return win32::EqualsNoCase(display, old_display);
  };
  const auto follow = [&](std::string& display, unsigned long long& identity) {
    if (!names(display, identity)) return;
    display = renamed.DisplayName();
    identity = renamed.identity();
  };
  // Only the records kept under the model's identity or its old name can name it, and only the
  // models the index finds under those keys hold such records.
  const std::string by_identity = IdentityKey(renamed.identity()), by_name = NameKey(old_display);
  NamersIndex& index = InSession().Kept<NamersIndex>();
  index.BringUpToDate();
  const std::vector<Model*> namers = index.Under(by_identity, by_name);
#ifndef NDEBUG
  // The debug builds (every test) find them by a walk of every model as well.
  std::vector<Model*> walked;
  for (Model* m : InSession().Models()) {
    const RecordedNames& kept = NamesOf(*m);
    if (!kept.groups.Under(by_identity, by_name).empty() || !kept.features.Under(by_identity, by_name).empty())
      walked.push_back(m);
  }
  std::sort(walked.begin(), walked.end(), [](const Model* a, const Model* b) { return a->identity() < b->identity(); });
  if (walked != namers) {
    std::fprintf(stderr, "host: the models found to name %s are not those that name it\n", renamed.DisplayName().c_str());
    std::abort();
  }
#endif
  for (Model* m : namers) {
    RecordedNames& kept = NamesOf(*m);
    // The tables follow each write of this loop, which touches the one record it rewrites.
    const auto written = [&](auto write) {
      const bool current = kept.revision == m->revision();
      const bool groups_current = kept.groups_revision == m->groups_revision() &&
                                  kept.groups_rewritten == m->groups_rewritten().size();
      write();
      if (current) kept.revision = m->revision();
      if (groups_current && kept.groups_revision == m->groups_revision())
        kept.groups_rewritten = m->groups_rewritten().size();
    };
    for (size_t at : kept.groups.Under(by_identity, by_name)) {
      const UdfGroup& g = m->groups()[at];
      bool named = false;
      EachModelNamed(g, [&](const std::string& d, unsigned long long i) { named = named || names(d, i); });
      if (!named) continue;
      written([&] { m->EditGroup(g, [&](UdfGroup& edit) { EachModelNamed(edit, follow); }); });
      kept.groups.Replace(at, KeysOfGroup(m->groups()[at]));
    }
    const auto features = m->features();
    for (size_t at : kept.features.Under(by_identity, by_name)) {
      const Feature* f = features[static_cast<std::ptrdiff_t>(at)];
      bool named = false;
      EachModelNamedByFeature(*f, [&](const std::string& d, unsigned long long i) { named = named || names(d, i); });
      if (!named) continue;
      written([&] { m->EditFeatureFromHere(f->id, [&](Feature& edit) { EachModelNamedByFeature(edit, follow); }); });
      kept.features.Replace(at, KeysOfFeature(*f));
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
    for (Model* higher : InSession().Models()) {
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

#include "host/relations/relations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <unordered_set>
#include <utility>

#include "designer/designer.h"
#include "designer/journal.h"
#include "host/model/assembly.h"
#include "host/relations/relation_evaluator.h"
#include "host/relations/relation_expression.h"
#include "host/model/in_session.h"
#include "host/model/shared_by_text.h"

namespace host {

namespace {

using Kind = RelationExpression::Kind;
using relation_eval::Entry;
using relation_eval::Evaluator;
using relation_eval::Guard;
using relation_eval::Quoted;
using relation_eval::Slot;
using relation_eval::TextNumber;
using relation_eval::Value;

constexpr int kMaxDepth = 64;  // models below a root, as the regeneration allows

// The models of the tree below root, each once, the root first and then depth first in the
// order of the components: the order relations are taken in when nothing else orders them.
void CollectModels(Model* model, int depth, std::unordered_set<const Model*>* seen, std::vector<Model*>* out) {
  if (!model || depth > kMaxDepth || !seen->insert(model).second) return;
  out->push_back(model);
  for (const auto& f : model->features())
    if (f->component && f->component->model && f->status == FeatureStatus::Active)
      CollectModels(f->component->model, depth + 1, seen, out);
}

std::vector<Model*> ModelsBelow(Model* root) {
  std::vector<Model*> models;
  std::unordered_set<const Model*> seen;
  CollectModels(root, 0, &seen, &models);
  return models;
}

// The relations the journal was told this session were left out (model and text).
struct ToldLeftOut {
  std::set<std::string> told;
};

// Tells the journal, once a session for each relation, that a relation was left out.
void NoteLeftOut(const std::string& model, const std::string& text, const std::string& why) {
  std::set<std::string>& told = InSession().Kept<ToldLeftOut>().told;
  constexpr size_t kTold = 10000;
  if (told.size() >= kTold) told.clear();
  if (!told.insert(model + "\n" + text).second) return;
  TheJournal().Add(JournalKind::Note, "relation \"" + text + "\" of " + model + " left out: " + why);
}

// Finds the names a relation (or an IF's condition) sets and reads; false with the reason,
// and `gone` set where a component path leads to no component.
bool Resolve(Evaluator& evaluator, Entry* entry, std::string* why, bool* gone) {
  const ParsedRelation& parsed = *entry->parsed;
  std::vector<Slot>* path_reads = &entry->path_reads;
  for (const RelationName& name : parsed.exists_paths) {
    Slot slot;
    std::string ignored;  // exists() answers for itself when it is worked out
    evaluator.Find(entry->model, name, &slot, &ignored, nullptr, path_reads);
  }
  // The names of the models the other exists() calls ask in, found with the plan's.
  for (const RelationName& name : parsed.exists_names)
    if (name.path_parameters.empty()) {
      Slot slot;
      std::string ignored;
      evaluator.Find(entry->model, name, &slot, &ignored);
    }
  if (parsed.line == RelationLine::Relation &&
      !evaluator.Find(entry->model, parsed.target, &entry->target, why, gone, path_reads))
    return false;
  for (const RelationName& name : parsed.reads) {
    Slot slot;
    if (!evaluator.Find(entry->model, name, &slot, why, gone, path_reads)) return false;
    entry->reads.push_back(slot);
  }
  return true;
}

// What the relations of a tree come to once their names are found and their order worked
// out: kept from one regeneration to the next, as a tree of thousands of components
// regenerated again holds the same relations about the same names, and only their values
// change. It stands while the tree holds the same models with the same relations, and no model
// of it was written since (by its revision) but by the regenerations of the tree themselves,
// which write values, placements and the geometry they move, never a name.
struct RelationPlan {
  Model* root = nullptr;
  // A model of the tree as the plan found it.
  struct Seen {
    Model* model = nullptr;
    unsigned long long revision = 0;
    unsigned long long names_revision = 0;
    size_t dimensions = 0;
    size_t features = 0;
    std::shared_ptr<const ParsedRelations> relations;  // the entries point into it (Prepare)
  };
  std::vector<Seen> models;  // in the order of CollectModels
  // The names of the plan's models as it found them: they stand while it does, and its
  // evaluations ask them again (an exists() call).
  relation_eval::NameTables names;
  std::vector<Entry> entries;
  std::vector<size_t> order;  // the entries in dependency order
  size_t blocks = 0;          // IF blocks
  size_t targets = 0;         // the values relations set
  struct Note {
    std::string model, text, why;
  };
  std::vector<Note> left_out;  // relations left out when the plan was made, told again with it
  // The parameters the relations' component paths read ids from, those of relations left out
  // included, with the values they held: a write of values alone keeps the plan while these
  // hold the same.
  struct PathRead {
    Slot slot;
    ParamValue value;
  };
  std::vector<PathRead> path_reads;
  // The revisions the last regeneration of the root gave, after `regenerated_after` up to
  // `regenerated_through`: its own writes (the relations' values, placements, moved geometry),
  // which leave the plan standing.
  unsigned long long evaluated_after = 0;  // the last revision before this root's evaluation
  unsigned long long regenerated_after = 0;
  unsigned long long regenerated_through = 0;
};

// Finds the names of every relation of the plan's models, leaving out those about a component
// that is not there; false with the failure of the first that cannot be used. A relation
// inside IF ... ENDIF whose names are not there is kept, unresolved, for the evaluation to
// decide: its block may keep it out.
bool Prepare(Evaluator& evaluator, RelationPlan* plan, RelationFailure* failure) {
  std::vector<Entry>* entries = &plan->entries;
  size_t& blocks = plan->blocks;
  const auto note_path_reads = [plan](const Entry& entry) {
    for (const Slot& read : entry.path_reads) plan->path_reads.push_back({read, read.parameter_at()->value});
  };
  const auto tell = [plan](const std::string& model, const std::string& text, const std::string& why) {
    plan->left_out.push_back({model, text, why});
    NoteLeftOut(model, text, why);
  };
  for (RelationPlan::Seen& seen : plan->models) {
    Model* model = seen.model;
    std::vector<Guard> open;
    const auto fail = [&](const std::string& text, const std::string& why) {
      if (failure) *failure = {model->DisplayName(), text, why};
      return false;
    };
    size_t unparsed = 0;
    std::string unparsed_why;
    seen.relations = ParsedRelationsOf(model, &unparsed, &unparsed_why);
    if (!seen.relations) return fail(model->relations()[unparsed], unparsed_why);
    for (size_t line = 0; line < seen.relations->lines.size(); ++line) {
      const std::string& text = seen.relations->texts[line];
      Entry entry;
      entry.model = model;
      entry.text = &text;
      entry.parsed = seen.relations->lines[line];
      std::string why;
      const bool dead = std::any_of(open.begin(), open.end(), [](const Guard& g) { return g.dead; });
      switch (entry.parsed->line) {
        case RelationLine::If: {
          Guard guard;
          guard.block = blocks++;
          guard.dead = dead;
          bool gone = false;
          const bool resolved = dead || Resolve(evaluator, &entry, &why, &gone);
          note_path_reads(entry);
          if (!resolved) {
            if (!gone) return fail(text, why);
            // A condition about a component that is not there decides nothing: the block is
            // left out, as a relation about it would be.
            tell(model->DisplayName(), text, why);
            guard.dead = true;
          }
          guard.condition = std::make_shared<Entry>(std::move(entry));
          open.push_back(std::move(guard));
          continue;
        }
        case RelationLine::Else:
          if (open.empty() || open.back().otherwise) return fail(text, "ELSE without its IF");
          open.back().otherwise = true;
          continue;
        case RelationLine::EndIf:
          if (open.empty()) return fail(text, "ENDIF without its IF");
          open.pop_back();
          continue;
        case RelationLine::Relation: break;
      }
      if (dead) continue;
      bool gone = false;
      const bool resolved = Resolve(evaluator, &entry, &why, &gone);
      note_path_reads(entry);
      if (!resolved) {
        if (open.empty() && gone) {
          // A relation about a component the assembly no longer holds (an optional plate the
          // build took away) is left out, as a CAD host flags such a relation and regenerates
          // the rest; it applies again while the component is there.
          tell(model->DisplayName(), text, why);
          continue;
        }
        if (open.empty()) return fail(text, why);
        entry.unresolved = true;
        entry.gone = gone;
        entry.why = why;
        entry.reads.clear();
      }
      entry.guards = open;
      entries->push_back(std::move(entry));
    }
    if (!open.empty()) return fail(*open.back().condition->text, "IF without its ENDIF");
  }
  return true;
}

// Whether two relations stand in the two parts of one block, so that one of them applies.
bool Exclusive(const Entry& a, const Entry& b) {
  for (const Guard& x : a.guards)
    for (const Guard& y : b.guards)
      if (x.block == y.block && x.otherwise != y.otherwise) return true;
  return false;
}

// Orders the plan's entries (plan->order) and gives each value a relation sets its place among
// the values staged (Slot::staged); false with the failure when two relations set one value or
// the relations form a cycle.
bool Order(RelationPlan* plan, RelationFailure* failure) {
  std::vector<Entry>& entries = plan->entries;
  // Who sets what: one relation a value, or one in each part of a block.
  struct Setters {
    int staged = -1;
    std::vector<size_t> entries;
  };
  std::map<Slot::Key, Setters> setters;
  int targets = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].unresolved) continue;
    Setters& set = setters[entries[i].target.key()];
    for (size_t j : set.entries)
      if (!Exclusive(entries[i], entries[j])) {
        if (failure)
          *failure = {entries[i].model->DisplayName(), *entries[i].text,
                      entries[i].target.Describe() + " is set by another relation as well (\"" + *entries[j].text +
                          "\" of " + entries[j].model->DisplayName() + ")"};
        return false;
      }
    if (set.staged < 0) set.staged = targets++;
    set.entries.push_back(i);
    entries[i].target.staged = set.staged;
  }
  // A component path reads the id the build stored: a relation that works one out would move
  // the names of the same regeneration while they are being worked out.
  for (const Entry& entry : entries) {
    const auto set_by_relation = [&](const std::vector<Slot>& path_reads) {
      for (const Slot& read : path_reads)
        if (auto it = setters.find(read.key()); it != setters.end()) {
          const Entry& setter = entries[it->second.entries.front()];
          if (failure)
            *failure = {entry.model->DisplayName(), *entry.text,
                        "its component path reads " + read.Describe() + ", which a relation sets (\"" +
                            *setter.text + "\" of " + setter.model->DisplayName() +
                            "): a component's id is stored, not worked out"};
          return true;
        }
      return false;
    };
    if (set_by_relation(entry.path_reads)) return false;
    for (const Guard& guard : entry.guards)
      if (set_by_relation(guard.condition->path_reads)) return false;
  }
  plan->targets = static_cast<size_t>(targets);
  // A relation comes after those that set what it or its blocks' conditions read; otherwise
  // in the order collected.
  std::vector<std::vector<size_t>> readers(entries.size()), needs(entries.size());
  std::vector<size_t> waiting(entries.size(), 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<size_t> before;
    const auto after = [&](std::vector<Slot>* reads) {
      for (Slot& read : *reads)
        if (auto it = setters.find(read.key()); it != setters.end()) {
          read.staged = it->second.staged;
          before.insert(before.end(), it->second.entries.begin(), it->second.entries.end());
        }
    };
    after(&entries[i].reads);
    // A block's condition is shared by the relations of the block: its reads are placed again
    // alike.
    for (const Guard& guard : entries[i].guards) after(&guard.condition->reads);
    std::sort(before.begin(), before.end());
    before.erase(std::unique(before.begin(), before.end()), before.end());
    for (size_t j : before) {
      readers[j].push_back(i);
      needs[i].push_back(j);
      ++waiting[i];
    }
  }
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> ready;
  for (size_t i = 0; i < entries.size(); ++i)
    if (waiting[i] == 0) ready.push(i);
  std::vector<size_t>& order = plan->order;
  order.reserve(entries.size());
  while (!ready.empty()) {
    size_t i = ready.top();
    ready.pop();
    order.push_back(i);
    for (size_t j : readers[i])
      if (--waiting[j] == 0) ready.push(j);
  }
  if (order.size() < entries.size()) {
    // Walk back from a relation still waiting until one repeats: that one is on a cycle.
    size_t at = 0;
    while (waiting[at] == 0) ++at;
    std::vector<size_t> walked;
    std::vector<int> step(entries.size(), -1);
    while (step[at] < 0) {
      step[at] = static_cast<int>(walked.size());
      walked.push_back(at);
      for (size_t j : needs[at])
        if (waiting[j] > 0) {
          at = j;
          break;
        }
    }
    std::string cycle;
    for (size_t k = static_cast<size_t>(step[at]); k < walked.size(); ++k)
      cycle = entries[walked[k]].target.Describe() + (cycle.empty() ? "" : " <- " + cycle);
    cycle += " <- " + entries[at].target.Describe();
    if (failure) *failure = {entries[at].model->DisplayName(), *entries[at].text, "the relations form a cycle: " + cycle};
    return false;
  }
  return true;
}

// Whether the parameters of a model that the plan's component paths read hold the ids they
// held when it was made.
bool PathReadsStand(const RelationPlan& plan, const Model& model) {
  for (const RelationPlan::PathRead& read : plan.path_reads) {
    if (read.slot.model != &model) continue;
    const Parameter* parameter = read.slot.parameter_at();
    if (!parameter) return false;
    if (!SameParamValue(parameter->value, read.value)) return false;
  }
  return true;
}

// Whether a model stands as the plan found it: no write since but the tree's regenerations'
// and those of values alone (its revisions: a write to its relations, names or parameters
// takes one, a parameter's value only the first), and as many features, dimensions and
// relations, where a regeneration itself may add some (a cut, a group's dimension). A model
// the last regeneration wrote is seen again at its new revision; one whose values alone were
// written since, too, unless one of them is an id a component path of the plan reads.
bool StandsAsSeen(const RelationPlan& plan, RelationPlan::Seen* seen, const Model& model) {
  if (seen->model != &model || seen->dimensions != model.dimensions().size() ||
      seen->features != model.features().size() || seen->relations->texts.size() != model.relations().size())
    return false;
  const unsigned long long revision = model.revision();
  if (revision == seen->revision) return true;
  const auto regenerated = [&plan](unsigned long long r) {
    return r > plan.regenerated_after && r <= plan.regenerated_through;
  };
  const unsigned long long names = model.names_revision();
  if (!regenerated(revision)) {
    if (names != seen->names_revision && !regenerated(names)) return false;
    if (!PathReadsStand(plan, model)) return false;
  }
  seen->revision = revision;
  seen->names_revision = names;
  return true;
}

// Finds every name of the tree's relations and orders them; null with the failure when they
// cannot be used.
std::unique_ptr<RelationPlan> MakePlan(Model* root, const std::vector<Model*>& models, RelationFailure* failure) {
  auto plan = std::make_unique<RelationPlan>();
  plan->root = root;
  plan->models.reserve(models.size());
  for (Model* model : models) {
    RelationPlan::Seen seen;
    seen.model = model;
    seen.revision = model->revision();
    seen.names_revision = model->names_revision();
    seen.dimensions = model->dimensions().size();
    seen.features = model->features().size();
    plan->models.push_back(std::move(seen));
  }
  Evaluator evaluator;
  if (!Prepare(evaluator, plan.get(), failure) || !Order(plan.get(), failure)) return nullptr;
  // Those of models outside the tree (a path through a component left out) are not watched by
  // the plan: found again by each evaluation.
  plan->names = evaluator.TakeNames();
  const std::unordered_set<const Model*> watched(models.begin(), models.end());
  for (auto it = plan->names.begin(); it != plan->names.end();)
    it = watched.count(it->first) ? std::next(it) : plan->names.erase(it);
  return plan;
}

// The plans the session keeps, the last used first; a few, for the tops a session regenerates
// in turn.
struct KeptPlans {
  std::vector<std::unique_ptr<RelationPlan>> plans;
};
std::vector<std::unique_ptr<RelationPlan>>& Plans() { return InSession().Kept<KeptPlans>().plans; }

// The plan kept for root, null when there is none or the tree no longer stands as it found it.
RelationPlan* KeptPlan(Model* root, const std::vector<Model*>& models) {
  auto& kept = Plans();
  for (size_t k = 0; k < kept.size(); ++k) {
    RelationPlan& plan = *kept[k];
    if (plan.root != root) continue;
    bool stands = plan.models.size() == models.size();
    for (size_t i = 0; stands && i < models.size(); ++i) stands = StandsAsSeen(plan, &plan.models[i], *models[i]);
    if (!stands) {
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(k));
      return nullptr;
    }
    const auto at = kept.begin() + static_cast<std::ptrdiff_t>(k);
    std::rotate(kept.begin(), at, at + 1);
    return kept.front().get();
  }
  return nullptr;
}

// The plan kept for root when every model it found still stands as it found it, read from the
// plan's own list without walking the tree; null when there is none or one model was written
// since (KeptPlan then walks the tree). A write to a model's components or their statuses
// takes its revision, so models that all stand hold the same tree. The list is in the order
// of CollectModels, each model after the one holding it: a model is read only once the model
// holding it is found to stand, and so still to hold it.
RelationPlan* KeptPlanAsItStands(Model* root) {
  auto& kept = Plans();
  for (size_t k = 0; k < kept.size(); ++k) {
    RelationPlan& plan = *kept[k];
    if (plan.root != root) continue;
    for (RelationPlan::Seen& seen : plan.models)
      if (!StandsAsSeen(plan, &seen, *seen.model)) return nullptr;
    const auto at = kept.begin() + static_cast<std::ptrdiff_t>(k);
    std::rotate(kept.begin(), at, at + 1);
    return kept.front().get();
  }
  return nullptr;
}

unsigned long long plans_made = 0;

RelationPlan* Keep(std::unique_ptr<RelationPlan> plan) {
  ++plans_made;
  constexpr size_t kKeptPlans = 8;
  auto& kept = Plans();
  if (kept.size() >= kKeptPlans) kept.pop_back();
  kept.insert(kept.begin(), std::move(plan));
  return kept.front().get();
}

#ifndef NDEBUG
// Whether two plans found the same names in the same order: the debug builds make the plan
// again each time they take a kept one.
bool SamePlan(const RelationPlan& a, const RelationPlan& b) {
  const auto same_slots = [](const std::vector<Slot>& x, const std::vector<Slot>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i].key() != y[i].key() || x[i].staged != y[i].staged) return false;
    return true;
  };
  if (a.entries.size() != b.entries.size() || a.order != b.order || a.blocks != b.blocks) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const Entry& x = a.entries[i];
    const Entry& y = b.entries[i];
    if (x.model != y.model || *x.text != *y.text || x.unresolved != y.unresolved || x.gone != y.gone ||
        x.target.key() != y.target.key() || x.target.staged != y.target.staged || !same_slots(x.reads, y.reads) ||
        x.guards.size() != y.guards.size())
      return false;
    for (size_t g = 0; g < x.guards.size(); ++g)
      if (x.guards[g].block != y.guards[g].block || x.guards[g].otherwise != y.guards[g].otherwise ||
          x.guards[g].dead != y.guards[g].dead ||
          !same_slots(x.guards[g].condition->reads, y.guards[g].condition->reads))
        return false;
  }
  return true;
}
#endif

// Whether a default relation's target holds a value a command or the designer wrote, which the
// relation yields to; the target is noted as a default relation's (so that such a write marks it).
bool YieldsNow(const Slot& target) {
  if (const Dimension* d = target.dimension_at()) {
    target.model->MarkDefaultTarget(*d);
    return d->written;
  }
  if (const Parameter* p = target.parameter_at()) {
    target.model->MarkDefaultTarget(*p);
    return p->written;
  }
  return false;
}

// Works out every relation of the plan in its order, then writes the values; false with the
// failure, nothing written, when one cannot be worked out. A default relation whose target holds
// a written value yields to it: neither worked out nor written.
bool Apply(const RelationPlan& plan, RelationFailure* failure) {
  const std::vector<Entry>& entries = plan.entries;
  Evaluator evaluator(plan.targets, &plan.names);
  std::vector<size_t> applied;
  applied.reserve(entries.size());
  std::vector<signed char> holds(plan.blocks, -1);  // each block's condition, once worked out
  for (const size_t i : plan.order) {
    const Entry& entry = entries[i];
    std::string why;
    bool applies = true;
    for (const Guard& guard : entry.guards) {
      signed char& held = holds[guard.block];
      if (held < 0) {
        bool holding = false;
        if (!evaluator.Holds(*guard.condition, &holding, &why)) {
          if (failure) *failure = {guard.condition->model->DisplayName(), *guard.condition->text, why};
          return false;
        }
        held = holding ? 1 : 0;
      }
      if ((held == 1) == guard.otherwise) {
        applies = false;
        break;
      }
    }
    if (!applies) continue;
    if (!entry.unresolved && entry.parsed->yields && YieldsNow(entry.target)) continue;
    if (entry.unresolved) {
      // Its block lets it apply, but what it names is not there.
      if (!entry.gone) {
        if (failure) *failure = {entry.model->DisplayName(), *entry.text, entry.why};
        return false;
      }
      NoteLeftOut(entry.model->DisplayName(), *entry.text, entry.why);
      continue;
    }
    Value result, converted;
    if (!evaluator.Evaluate(entry, &result, &why) || !Evaluator::Convert(entry.target, result, &converted, &why)) {
      if (failure) *failure = {entry.model->DisplayName(), *entry.text, why};
      return false;
    }
    evaluator.Stage(entry.target, std::move(converted));
    applied.push_back(i);
  }
  // Every value worked out: write them.
  for (size_t i : applied) {
    const Entry& entry = entries[i];
    const Value& v = evaluator.StagedValue(entry.target);
    bool changed = false;
    if (const Dimension* d = entry.target.dimension_at()) {
      // A negative length flips the dimension and keeps its size, as a direct write does, but
      // absolutely: the relation's sign is the side.
      const bool linear = d->kind == DimensionKind::Linear;
      const double value = linear ? std::fabs(v.number) : v.number;
      const bool flip = linear && v.number < 0;
      changed = d->value != value || d->flipped != flip;
      if (changed) entry.target.model->SetDimensionValue(*d, value, flip);
      if (!entry.parsed->yields) entry.target.model->MarkRelationTarget(*d);
    } else {
      const Slot& slot = entry.target;
      ParamValue p = slot.parameter_at()->value;
      switch (p.type) {
        case ParamType::Real: changed = p.real != v.number, p.real = v.number; break;
        case ParamType::Integer: {
          const int n = static_cast<int>(v.number);
          changed = p.integer != n;
          p.integer = n;
          break;
        }
        case ParamType::Boolean: changed = p.boolean != v.boolean, p.boolean = v.boolean; break;
        case ParamType::String: changed = p.text != v.text(), p.text = v.text(); break;
      }
      if (changed && slot.feature >= 0)
        slot.model->SetFeatureParameterValue(slot.model->features()[static_cast<size_t>(slot.feature)]->id,
                                             slot.parameter_at()->name, std::move(p));
      else if (changed)
        slot.model->SetParameterValue(slot.parameter_at()->name, std::move(p));
    }
  }
  return true;
}

}  // namespace

std::string RelationFailure::Text() const {
  return "relation \"" + relation + "\" of " + model + ": " + reason;
}

std::shared_ptr<const ParsedRelation> SharedParse(const std::string& text, std::string* error) {
  // The process's: a project's models share the lines of the templates read before (kept by the
  // process, Session::ReadModelFile), whichever session read them.
  static auto* const lines = new SharedByText<ParsedRelation>;  // never destroyed: models may outlive statics
  SharedByText<ParsedRelation>& shared = *lines;
  if (std::shared_ptr<const ParsedRelation> line = shared.Find(text)) return line;
  auto line = std::make_shared<ParsedRelation>();
  if (!ParseRelation(text, line.get(), error)) return nullptr;
  shared.Share(text, line);
  return line;
}

std::shared_ptr<const ParsedRelations> ParsedRelationsOf(Model* model, size_t* at, std::string* why) {
  const std::shared_ptr<const ParsedRelations> kept = model->parsed_relations;
  if (kept && kept->texts == model->relations()) return kept;
  auto parsed = std::make_shared<ParsedRelations>();
  parsed->texts = model->relations();
  parsed->lines.reserve(parsed->texts.size());
  for (size_t i = 0; i < parsed->texts.size(); ++i) {
    const std::string& text = parsed->texts[i];
    if (kept && i < kept->texts.size() && kept->texts[i] == text) {
      parsed->lines.push_back(kept->lines[i]);
      continue;
    }
    std::shared_ptr<const ParsedRelation> line = SharedParse(text, why);
    if (!line) {
      *at = i;
      return nullptr;
    }
    parsed->lines.push_back(std::move(line));
  }
  model->parsed_relations = parsed;
  return parsed;
}

void ForgetLeftOutRelations() { InSession().Kept<ToldLeftOut>().told.clear(); }

bool EvaluateRelations(Model* root, RelationFailure* failure) {
  if (!root) return true;
  // A tree of thousands of components is walked only when one of its models was written.
  RelationPlan* plan = KeptPlanAsItStands(root);
  std::vector<Model*> models;
#ifdef NDEBUG
  if (!plan) {
    models = ModelsBelow(root);
    plan = KeptPlan(root, models);
  }
#else
  // The debug builds walk the tree every time, to name a writer that forgot a revision.
  models = ModelsBelow(root);
  if (plan) {
    bool same = plan->models.size() == models.size();
    for (size_t i = 0; same && i < models.size(); ++i) same = plan->models[i].model == models[i];
    if (!same) {
      std::fprintf(stderr,
                   "host: a model below %s changed its components without a new revision: its relations' plan "
                   "would be stale\n",
                   root->DisplayName().c_str());
      std::abort();
    }
  } else {
    plan = KeptPlan(root, models);
  }
#endif
  if (plan) {
    for (const RelationPlan::Note& note : plan->left_out) NoteLeftOut(note.model, note.text, note.why);
#ifndef NDEBUG
    RelationFailure ignored;
    const std::unique_ptr<RelationPlan> again = MakePlan(root, models, &ignored);
    if (!again || !SamePlan(*plan, *again)) {
      std::fprintf(stderr,
                   "host: a model below %s was written without a new revision: its relations' plan would be stale\n",
                   root->DisplayName().c_str());
      std::abort();
    }
#endif
  } else {
    std::unique_ptr<RelationPlan> made = MakePlan(root, models, failure);
    if (!made) return false;
    plan = Keep(std::move(made));
  }
  plan->evaluated_after = Model::LastRevision();
  return Apply(*plan, failure);
}

unsigned long long RelationPlansMade() { return plans_made; }

void RelationsRegenerated(Model* root, bool components_changed) {
  auto& kept = Plans();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (const auto& plan = *it; plan->root == root) {
      if (components_changed) {
        kept.erase(it);
        return;
      }
      // Its writes are the regeneration's own: values, placements, the geometry it moved. Every
      // revision given since its relations were evaluated is one of them (a regeneration runs
      // alone), and a revision once given is never given again.
      plan->regenerated_after = plan->evaluated_after;
      plan->regenerated_through = Model::LastRevision();
      return;
    }
}

void MarkRelationTargets(Model* root) {
  Evaluator evaluator;
  for (Model* model : ModelsBelow(root)) {
    size_t at = 0;
    std::string why;
    const std::shared_ptr<const ParsedRelations> parsed = ParsedRelationsOf(model, &at, &why);
    for (size_t i = 0; i < model->relations().size(); ++i) {
      ParsedRelation alone;  // a model whose relations do not all parse: each line that does
      const ParsedRelation* line = parsed ? parsed->lines[i].get() : &alone;
      if (!parsed && !ParseRelation(model->relations()[i], &alone, &why)) continue;
      Slot slot;
      if (line->line != RelationLine::Relation || !evaluator.Find(model, line->target, &slot, &why)) continue;
      if (line->yields) YieldsNow(slot);
      else if (const Dimension* d = slot.dimension_at()) slot.model->MarkRelationTarget(*d);
    }
  }
}

struct ExpressionContext::Impl {
  Model* model;
  Evaluator evaluator;  // keeps the names of the models it read, found once
};

ExpressionContext::ExpressionContext(Model* model) : impl_(std::make_unique<Impl>()) { impl_->model = model; }
ExpressionContext::~ExpressionContext() = default;

bool ExpressionContext::Evaluate(const std::string& text, double* number, std::string* why) {
  Entry entry;
  entry.model = impl_->model;
  // An expression is the right-hand side of a relation that sets nothing.
  auto parsed = std::make_shared<ParsedRelation>();
  if (!ParseRelation("_ = " + text, parsed.get(), why)) return false;
  entry.parsed = std::move(parsed);
  Evaluator& evaluator = impl_->evaluator;
  for (const RelationName& name : entry.parsed->reads) {
    Slot slot;
    if (!evaluator.Find(impl_->model, name, &slot, why)) return false;
    entry.reads.push_back(slot);
  }
  Value v;
  if (!evaluator.Evaluate(entry, &v, why)) return false;
  switch (v.type) {
    case Value::Type::Number: *number = v.number; return true;
    case Value::Type::Bool: *number = v.boolean ? 1 : 0; return true;
    case Value::Type::Text:
      if (TextNumber(v.text(), number)) return true;
      *why = Quoted(v) + " is not a number";
      return false;
  }
  return false;
}

bool EvaluateExpression(Model* model, const std::string& text, double* number, std::string* why) {
  return ExpressionContext(model).Evaluate(text, number, why);
}

}  // namespace host

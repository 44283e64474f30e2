#include "host/regeneration/regeneration.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_set>
#include <utility>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/journal.h"
#include "host/model/assembly.h"
#include "host/model/geometry.h"
#include "host/regeneration/driven_geometry.h"
#include "host/regeneration/quilt_feature.h"
#include "host/model/recorded_references.h"
#include "host/relations/relations.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "host/regeneration/udf.h"

namespace host {

namespace {

// Enough for nested assemblies; a model that holds itself is refused when it is loaded.
constexpr int kMaxDepth = 64;

// Words stand between blanks, as a stream reads them; no stream is built, as every
// constraint is asked at every regeneration.
bool HasWord(const std::string& text, const std::string& word) {
  auto blank = [&text](size_t i) { return std::isspace(static_cast<unsigned char>(text[i])) != 0; };
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && blank(i)) ++i;
    const size_t start = i;
    while (i < text.size() && !blank(i)) ++i;
    if (i > start && text.compare(start, i - start, word) == 0) return true;
  }
  return false;
}

// What became of a component's placement.
enum class Placing { Placed, Kept, Failed };

// The top a constraint's context path starts from and the assembly's frame in it; false when
// the top is not in session or the path no longer leads to the assembly.
bool ContextFrame(const Model* assembly, const Constraint& record, ModelPath* context, Transform* frame) {
  *context = PathOfRecord(record.context, nullptr);
  Model* end = nullptr;
  return context->top && FollowPath(*context, &end, frame) && end == assembly;
}

// The items an assembly-side reference names, in the assembly's frame: below the assembly, or
// seen from the top of its context through the path down to the assembly.
ReferencedItems AssemblyItems(Model* assembly, const Constraint& record, ItemNameIndex* index) {
  if (!record.has_context) return ReferencedItems(assembly, record.asm_ref, index);
  ModelPath context;
  Transform frame;
  if (!ContextFrame(assembly, record, &context, &frame)) return ReferencedItems(nullptr, std::string(), index);
  ReferencedItems items(context.top, record.asm_ref, index);
  items.SeenFrom(Inverse(frame));
  return items;
}

// Whether a component's constraints name references outside its assembly, through a higher
// assembly (they are solved once that assembly's components stand); *reachable is false when
// that assembly is not in session or no longer leads to the component's: the component then
// stands where it was last placed.
bool PlacedInContext(const Model* assembly, const Component& c, bool* reachable) {
  bool contextual = false;
  *reachable = true;
  for (const Constraint& k : c.constraints) {
    if (!k.has_context) continue;
    contextual = true;
    ModelPath context;
    Transform frame;
    *reachable = *reachable && ContextFrame(assembly, k, &context, &frame);
  }
  return contextual;
}

// The place among the items a reference names of the item it was made on (its id), or
// SIZE_MAX where the record keeps no id or none of them has it.
size_t OwnItem(const ReferencedItems& items, int id) {
  for (size_t k = 0; id != 0 && k < items.size(); ++k)
    if (items.id(k) == id) return k;
  return SIZE_MAX;
}

// The k-th item tried of a reference's items: its own item first, then the others in order.
size_t Tried(size_t k, size_t own) {
  if (own == SIZE_MAX) return k;
  return k == 0 ? own : k - 1 < own ? k - 1 : k;
}

// The geometry of a recorded constraint, its references found again below the assembly and
// in the component's model: each the item it was made on (its id), or, in a record that keeps
// no id or whose item was made again under its name, the first item of the name that fits;
// false when one cannot be found or none of the items found fits the constraint. The record
// keeps the ids of the items found (saved with the model when it is saved).
bool GeometryOf(Model* assembly, Model* component, Constraint& record, ItemNameIndex* index,
                ConstraintGeometry* g) {
  if (!ConstraintKindFromName(record.type, &g->kind)) return false;
  g->offset = record.offset;
  if (!record.offset_dimension.empty()) {
    const Dimension* d = assembly->FindDimensionBySymbol(record.offset_dimension);
    if (!d) return false;
    g->offset = d->Signed();
  }
  g->asm_side = record.asm_side;
  g->comp_side = record.comp_side;
  g->ignored = HasWord(record.attributes, "ignore");
  if (g->ignored || !ConstraintTakesReferences(g->kind)) return true;
  if (record.asm_ref.empty() || record.comp_ref.empty()) return false;
  // Only the pair taken is located: the items' types tell which it is.
  const ReferencedItems on_assembly = AssemblyItems(assembly, record, index);
  const ReferencedItems on_component(component, record.comp_ref, index);
  const size_t own_a = OwnItem(on_assembly, record.asm_item), own_c = OwnItem(on_component, record.comp_item);
  for (size_t i = 0; i < on_assembly.size(); ++i)
    for (size_t j = 0; j < on_component.size(); ++j) {
      const size_t a = Tried(i, own_a), c = Tried(j, own_c);
      if (!ConstraintFits(g->kind, on_assembly.type(a), on_component.type(c))) continue;
      on_assembly.LocateShape(a, &g->asm_item);
      on_component.LocateShape(c, &g->comp_item);
      g->has_asm = g->has_comp = true;
      // The items found are the record's from now on (a record read without ids names them
      // as before: this is what it meant).
      record.asm_item = on_assembly.id(a);
      record.comp_item = on_component.id(c);
      return true;
    }
  return false;
}

bool SamePlacement(const Transform& a, const Transform& b) {
  return a.origin == b.origin && a.x == b.x && a.y == b.y && a.z == b.z;
}

// A constraint the designer completed in the interactive redefinition lacks a reference on
// purpose: such a component stands where the designer left it.
bool CompletedByDesigner(const Component& c) {
  for (const Constraint& k : c.constraints)
    if ((k.asm_ref.empty() || k.comp_ref.empty()) && HasWord(k.attributes, "designer")) return true;
  return false;
}

struct Run {
  // The walk's sets and lists grow in one buffer of their own: a regeneration of thousands of
  // components asks the allocator a few times, not once a component.
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_set<const Model*> done{&memory};
  std::vector<std::string> failures;
  ItemNameIndex names;  // the geometry moves, the items stay: their names can be indexed once
  std::vector<std::pair<const Model*, std::string>> stretched;  // model lengths a group's placement changed
  // The models regenerated that the groups' pass works on, in the order they were: noted
  // while each is at hand, so that the pass after the walk reads no other model (an assembly
  // of thousands of parts holds few assemblies and fewer groups).
  std::vector<Model*> assemblies;
  std::vector<Model*> grouped;  // models that hold UDF groups
  bool components_changed = false;  // a condition brought a component or took one away
  // Components whose references lie in a higher assembly, placed once everything else stands.
  std::vector<std::pair<Model*, const Feature*>> contextual;
  std::vector<ConstraintGeometry> geometry;  // one component's constraints at a time
};

Placing PlaceAgain(Model* assembly, const Feature* feature, Run* run, std::string* why) {
  const Component& c = *feature->component;
  if (c.model && c.by_group->group) {
    const int status = PlaceGroupComponentAgain(assembly, feature, &run->stretched, why);
    if (status == kOk) return Placing::Placed;
    *why += " (" + std::to_string(status) + ")";
    return Placing::Failed;
  }
  ItemNameIndex* index = &run->names;
  if (!c.model || c.constraints.empty() || CompletedByDesigner(c)) return Placing::Kept;
  if (bool reachable = true; PlacedInContext(assembly, c, &reachable) && !reachable) return Placing::Kept;
  std::vector<ConstraintGeometry>& geometry = run->geometry;
  geometry.clear();
  bool found = true;
  // The items the references find by name are noted with them for the next regeneration.
  assembly->NoteComponent(feature->id, [&](Component& noted) {
    for (Constraint& record : noted.constraints) {
      ConstraintGeometry& g = geometry.emplace_back();
      if (!GeometryOf(assembly, noted.model, record, index, &g)) {
        *why = "its " + record.type + " constraint to \"" + record.asm_ref + "\" / \"" + record.comp_ref +
               "\" finds no reference that fits";
        found = false;
        return;
      }
    }
  });
  if (!found) return Placing::Failed;
  Transform placement;
  if (!SolvePlacement(geometry, &placement)) {
    *why = "its constraints no longer determine a placement";
    return Placing::Failed;
  }
  if (!(c.placed && SamePlacement(placement, c.placement))) assembly->PlaceComponent(feature->id, placement);
  return Placing::Placed;
}

// Whether an angle dimension names the component: by its id, or through a parameter of the
// assembly that holds its id (a stored id, which follows a component the build adds again).
bool Turns(const Model& assembly, const Drive& drive, int id) {
  for (int listed : drive.components)
    if (listed == id) return true;
  for (const std::string& name : drive.stored_components) {
    const Parameter* p = assembly.FindParameter(name);
    for (size_t i = 0; !p && i < assembly.features().size(); ++i) p = assembly.features()[i]->FindParameter(name);
    if (!p) continue;
    const ParamValue& v = p->value;
    if ((v.type == ParamType::Integer && v.integer == id) ||
        (v.type == ParamType::String && !v.text.empty() && v.text == std::to_string(id)))
      return true;
  }
  return false;
}

// The angle dimensions of the assembly that turn the component, applied to where it stands
// unturned.
void TurnComponent(Model* assembly, const Feature* feature, bool placed_now) {
  const Component& c = *feature->component;
  std::vector<const Dimension*> turns;
  for (const Dimension& d : assembly->dimensions())
    if (d.drive.kind == DriveKind::Turn && Turns(*assembly, d.drive, feature->id)) turns.push_back(&d);
  if (turns.empty() && !c.turned) return;
  if (placed_now || !c.turned)
    assembly->NoteComponent(feature->id, [](Component& noted) {
      noted.rest = noted.placement;
      noted.turned = true;
    });
  Transform placement = c.rest;
  for (const Dimension* d : turns)
    if (const GeomItem* axis = assembly->FindItemByName(d->drive.about, ItemType::Axis))
      placement = placement.Then(TurnAbout(axis->origin, axis->direction, d->value));
  if (!SamePlacement(placement, c.placement))
    assembly->EditFeature(feature->id, [&placement](Feature& f) { f.component->placement = placement; });
}

// An assembly's cuts that intersect its parts (MODEL_FORMAT.md, "Assembly cuts"): each part
// named is cut by the solids of the components of the descriptions named, where they stand
// now, in a cut of the part named as the assembly's feature (made the first time, its space
// replaced afterwards; a space of no solid leaves the cut making nothing).
void CutIntersectedParts(Model* assembly) {
  for (const auto& f : assembly->features()) {
    if (f->intersect_parts.empty() || f->status != FeatureStatus::Active) continue;
    std::string bodies;
    const bool any = BodiesOfDescribedComponents(assembly, f->intersect_descriptions, &bodies);
    for (int id : f->intersect_parts) {
      Model* part = nullptr;
      Transform part_at;
      if (!FollowPath(ModelPath{assembly, {id}}, &part, &part_at) || !part || part->type() != ModelType::Part) continue;
      const std::string description = any ? QuiltCutDescription(bodies, Inverse(part_at)) : std::string();
      const Feature* cut = nullptr;
      for (const Feature* g : part->features())
        if (g->type == feature_type::kCut && g->name == f->name) cut = g;
      if (!cut) {
        if (any && !part->AddFeature(feature_type::kCut, f->name, [&](Feature* added) { added->solid = description; }))
          TheJournal().Add(JournalKind::Note, "the cut " + f->name + " of " + assembly->DisplayName() + " leaves " +
                                                  part->DisplayName() + " uncut: " + part->NoIdsLeft());
        continue;
      }
      if (cut->solid == description) continue;
      part->EditFeature(cut->id, [&description](Feature& written) { written.solid = description; });
    }
  }
}

// The groups' own geometry and cuts follow their references, once every component of the
// run stands where it does now, and so do the cuts made from quilts.
void RegenerateGroups(Run* run) {
  for (Model* model : run->assemblies) CloseOutlinesAgain(model);
  for (Model* model : run->assemblies) CutIntersectedParts(model);
  for (Model* model : run->grouped) ForgetCutsOfPartsAddedAgain(model);
  for (Model* model : run->grouped)
    for (const UdfGroup& group : model->groups()) RegenerateGroup(model, &group);
  for (Model* model : run->assemblies) RegenerateQuiltCuts(model);
}

void PlaceAndTurn(Model* assembly, const Feature* feature, Run* run) {
  std::string why;
  const Placing placing = PlaceAgain(assembly, feature, run, &why);
  if (placing == Placing::Failed)
    run->failures.push_back("component " + std::to_string(feature->id) + " (" +
                            feature->component->model->DisplayName() + ") of " + assembly->DisplayName() +
                            " stays where it stands: " + why);
  TurnComponent(assembly, feature, placing == Placing::Placed);
}

// Components that stand only under a condition come and go with it, before anything of the
// assembly is placed. A condition that does not work out leaves the component as it is.
void ApplyConditions(Model* assembly, Run* run) {
  for (const auto& f : assembly->features()) {
    if (!f->component || f->component->when.empty()) continue;
    if (f->status != FeatureStatus::Active && f->status != FeatureStatus::ProgramSuppressed) continue;
    double value = 0.0;
    std::string why;
    if (!EvaluateExpression(assembly, f->component->when, &value, &why)) {
      run->failures.push_back("the condition of component " + std::to_string(f->id) + " of " +
                              assembly->DisplayName() + " does not work out: " + why);
      continue;
    }
    const FeatureStatus wanted = value != 0 ? FeatureStatus::Active : FeatureStatus::ProgramSuppressed;
    if (f->status != wanted) {
      assembly->SetFeatureStatus(f->id, wanted);
      run->components_changed = true;
    }
  }
}

// Whether a component can be placed as soon as its own model is regenerated: its references
// lie on the assembly's own items or on components whose models are regenerated already, and
// no group places it (a group's references may lie anywhere).
bool PlaceableNow(const Model* assembly, const Component& c, const Run& run) {
  if (c.by_group->group) return false;
  for (const Constraint& k : c.constraints) {
    int id = -1;
    if (!FirstPathId(k.asm_ref, &id)) return false;
    if (id < 0) continue;
    const Feature* through = assembly->FindFeature(id);
    if (!through || !through->component || !run.done.count(through->component->model)) return false;
  }
  return true;
}

// A component placed where its references stand now, or kept for the end of the run when they
// lie in a higher assembly.
void PlaceOrDefer(Model* assembly, const Feature* f, Run* run) {
  bool reachable = true;
  if (PlacedInContext(assembly, *f->component, &reachable) && reachable)
    run->contextual.emplace_back(assembly, f);
  else
    PlaceAndTurn(assembly, f, run);
}

void Regenerate(Model* model, Run* run, int depth) {
  if (!model || depth > kMaxDepth || !run->done.insert(model).second) return;
  if (!model->groups().empty()) run->grouped.push_back(model);
  if (model->type() != ModelType::Assembly) {
    RegenerateGeometry(model);
    return;
  }
  run->assemblies.push_back(model);
  ApplyConditions(model, run);
  // The assembly's own datums stand on its own dimensions alone: they are moved first.
  RegenerateGeometry(model);
  auto active = [](const Feature* f) {
    return f->component && f->component->model && f->status == FeatureStatus::Active;
  };
  // In the assembly's order: a component placed on another's face takes that one where it
  // stands now. Each component is placed right after its model is regenerated, while that
  // model's items are still at hand (an assembly of thousands of components is walked once),
  // until one refers to a component whose model comes later or that a group places: from
  // there on, every model is regenerated first and the rest placed after, in order. The
  // references' records are brought up to date (by their names, whatever the geometry) before.
  size_t deferred = model->features().size();
  for (size_t i = 0; i < model->features().size(); ++i) {
    const Feature* f = model->features()[i];
    if (!active(f)) continue;
    Regenerate(f->component->model, run, depth + 1);
    if (i > deferred) continue;
    UpgradeRecordedReferences(model, f, &run->names);
    if (PlaceableNow(model, *f->component, *run)) PlaceOrDefer(model, f, run);
    else deferred = i;
  }
  for (size_t i = deferred; i < model->features().size(); ++i) {
    const Feature* f = model->features()[i];
    if (!active(f)) continue;
    if (i > deferred) UpgradeRecordedReferences(model, f, &run->names);
    PlaceOrDefer(model, f, run);
  }
}

// The components placed in a higher assembly's context, once that assembly's components (and
// the items their references name) stand where they do now.
void PlaceInContexts(Run* run) {
  for (const auto& [assembly, feature] : run->contextual) PlaceAndTurn(assembly, feature, run);
}

}  // namespace

int RegenerateSolid(Model* solid, std::vector<std::string>* failures) {
  if (failures) failures->clear();
  RelationFailure refused;
  if (!EvaluateRelations(solid, &refused)) {
    const std::string text = "regeneration of " + (solid ? solid->DisplayName() : std::string("?")) +
                             " refused: " + refused.Text();
    TheJournal().Add(JournalKind::Model, text);
    if (failures) failures->push_back(text);
    return kGeneralError;
  }
  Run run;
  // An assembly's models are about as many as its features: the set of those regenerated takes
  // its room at once, rather than its nodes walked again at each growth.
  if (solid) run.done.reserve(solid->features().size() + 1);
  Regenerate(solid, &run, 0);
  const size_t before_contexts = run.failures.size();
  PlaceInContexts(&run);
  RegenerateGroups(&run);
  // The components constrained in a higher assembly to what a group placed (a fitting on the
  // point its waterline made) follow where the groups put it now; what this second placing
  // says replaces the first's.
  if (!run.contextual.empty()) {
    const size_t after_contexts = run.failures.size();
    PlaceInContexts(&run);
    run.failures.erase(run.failures.begin() + static_cast<std::ptrdiff_t>(before_contexts),
                       run.failures.begin() + static_cast<std::ptrdiff_t>(after_contexts));
  }
  RelationsRegenerated(solid, run.components_changed);
  for (const std::string& failure : run.failures) TheJournal().Add(JournalKind::Model, "regeneration: " + failure);
  if (failures) *failures = run.failures;
  return run.failures.empty() ? kOk : kGeneralError;
}

}  // namespace host

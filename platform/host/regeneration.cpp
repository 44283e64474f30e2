/*
 * Rebuilds a model tree from the leaves up. Regenerate descends through active components, lets
 * each model's own geometry move, and then hands every active component of an assembly to
 * PlaceAgain. That method turns the recorded constraints into live geometry with GeometryOf,
 * solves them together and writes a placement back when it differs. The set of models already
 * visited is shared by the whole walk.
 */
#include "host/regeneration.h"

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/assembly.h"
#include "host/geometry.h"

namespace host {

namespace {

// Enough for nested assemblies; a model that holds itself is refused when it is loaded.
constexpr int kMaxDepth = 64;

bool HasWord(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  for (std::string w; words >> w;)
    if (w == word) return true;
  return false;
}

// The geometry of a recorded constraint, its references found again below the assembly and
// in the component's model; false when one cannot be found or none of the items found fits
// the constraint.
bool GeometryOf(Model* assembly, Model* component, const Constraint& record, ConstraintGeometry* g) {
  if (!ConstraintKindFromName(record.type, &g->kind)) return false;
  g->offset = record.offset;
  g->asm_side = record.asm_side;
  g->comp_side = record.comp_side;
  g->ignored = HasWord(record.attributes, "ignore");
  // An ignored constraint, or a kind that takes no references, is complete without items, so
  // `has_asm` and `has_comp` are not set here.
  if (g->ignored || !ConstraintTakesReferences(g->kind)) return true;
  if (record.asm_ref.empty() || record.comp_ref.empty()) return false;
  // A reference may yield several items; the first pair whose types fit the constraint wins, so
  // the order of ItemsOfReference decides.
  for (const GeomItem& a : ItemsOfReference(assembly, record.asm_ref))
    for (const GeomItem& c : ItemsOfReference(component, record.comp_ref))
      if (ConstraintFits(g->kind, a.type, c.type)) {
        g->asm_item = a;
        g->comp_item = c;
        g->has_asm = g->has_comp = true;
        return true;
      }
  return false;
}

// Compares exactly, without a tolerance: a difference in the last digit counts as a move.
bool SamePlacement(const Transform& a, const Transform& b) {
  return a.origin == b.origin && a.x == b.x && a.y == b.y && a.z == b.z;
}

// All or nothing: one record that GeometryOf cannot resolve, or a failed solve, returns before the
// component is touched.
void PlaceAgain(Model* assembly, Feature* feature) {
  Component& c = *feature->component;
  if (!c.model || c.constraints.empty()) return;
  std::vector<ConstraintGeometry> geometry;
  for (const Constraint& record : c.constraints) {
    ConstraintGeometry g;
    if (!GeometryOf(assembly, c.model, record, &g)) return;
    geometry.push_back(g);
  }
  Transform placement;
  if (!SolvePlacement(geometry, &placement)) return;
  // An unchanged placement must not mark the assembly as modified.
  if (c.placed && SamePlacement(placement, c.placement)) return;
  c.placement = placement;
  c.placed = true;
  assembly->modified = true;
}

void Regenerate(Model* model, std::set<const Model*>* done, int depth) {
  // Inserting before descending is what regenerates a shared model once and ends a cycle.
  if (!model || depth > kMaxDepth || !done->insert(model).second) return;
  auto active = [](const std::unique_ptr<Feature>& f) {
    return f->component && f->component->model && f->status == FeatureStatus::Active;
  };
  if (model->type == ModelType::Assembly)
    for (const auto& f : model->features)
      if (active(f)) Regenerate(f->component->model, done, depth + 1);
  // Has to run between the two loops: PlaceAgain reads references in both the components and this
  // model, so both must have moved already.
  RegenerateGeometry(model);
  if (model->type == ModelType::Assembly)
    for (const auto& f : model->features)
      if (active(f)) PlaceAgain(model, f.get());
}

}  // namespace

void RegenerateSolid(Model* solid) {
  std::set<const Model*> done;
  Regenerate(solid, &done, 0);
}

}  // namespace host

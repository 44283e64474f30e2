// Inside the toolkit: turning handles into the host's objects and back, checking each
// one, and bounded wide-text copies.
#pragma once

#include <string>

#include "host/model.h"
#include "host/session.h"
#include "toolkit/types.h"

namespace toolkit {

// The model behind a handle, or null when the handle is not a model of the session.
host::Model* ModelOf(ProMdl handle);
inline ProMdl HandleOf(host::Model* model) { return reinterpret_cast<ProMdl>(model); }

// Tells FeatureOf where a visit's feature stands in its model's list (`index`), so that the
// visit's action asking about it finds it there, without a search; the place is checked
// against the list as it is at the question. The visit ends it (EndVisitedFeature, with what
// NoteVisitedFeature returned), before its model could be erased.
struct VisitedFeature {
  const host::Model* model;
  size_t index;
};
// The feature the visit running on this thread stands at. A search through an assembly notes
// and asks it at every feature of every component: it is read inline, at a fixed offset of the
// thread (initial-exec: this library is loaded with the program, never opened later).
extern __thread VisitedFeature visited_feature __attribute__((tls_model("initial-exec")));
inline VisitedFeature NoteVisitedFeature(const host::Model* model, size_t index) {
  const VisitedFeature before = visited_feature;
  visited_feature = {model, index};
  return before;
}
inline void EndVisitedFeature(const VisitedFeature& before) { visited_feature = before; }

// The feature an item names (type PRO_FEATURE), or null: the visited feature when the item is
// that one, else looked up in its model (FeatureLookedUp).
host::Feature* FeatureLookedUp(const ProModelitem* item);
inline host::Feature* FeatureOf(const ProModelitem* item) {
  const VisitedFeature at = visited_feature;
  // The model a visit walks stands while the visit runs; ids are unique in a model, so the same
  // id at the noted place is the same feature.
  if (item && item->type == PRO_FEATURE && at.model && item->owner == HandleOf(const_cast<host::Model*>(at.model)) &&
      at.index < at.model->features.size() && at.model->features[at.index]->id == item->id)
    return at.model->features[at.index].get();
  return FeatureLookedUp(item);
}

ProMdlType ToMdlType(host::ModelType type);
bool FromMdlType(ProMdlType type, host::ModelType* out);
ProType ToItemType(host::ItemType type);
bool FromItemType(ProType type, host::ItemType* out);
// The model item type that stands for a model of this type (PRO_PART, PRO_ASSEMBLY ...).
ProType ModelItemType(host::ModelType type);

// The placement a toolkit matrix stands for: a point p goes to p M, the rows of M being the
// images of the axes and, last, of the origin.
host::Transform TransformOfMatrix(const ProMatrix m);
// Whether every number of a toolkit matrix is finite (a caller's matrix the host refuses otherwise).
bool FiniteMatrix(const ProMatrix m);

std::string Narrow(const wchar_t* text);
// Copies text into a wide buffer of `size` characters; false (and nothing copied) when it
// does not fit.
bool CopyWide(const std::string& text, wchar_t* target, size_t size);

}  // namespace toolkit

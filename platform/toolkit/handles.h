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

// Tells FeatureOf which feature a visit hands to its action (`feature`, null when the visit
// cannot tell), so that the action asking about it finds it without a search, while the model
// keeps the revision it had then (no feature came or went). The visit ends it
// (EndVisitedFeature, with what NoteVisitedFeature returned), before its model could be erased.
struct VisitedFeature {
  const host::Model* model;
  host::Feature* feature;
  unsigned long long revision;
};
// The feature the visit running on this thread stands at. A search through an assembly notes
// and asks it at every feature of every component: it is read inline, at a fixed offset of the
// thread (initial-exec: this library is loaded with the program, never opened later).
extern __thread VisitedFeature visited_feature __attribute__((tls_model("initial-exec")));
inline VisitedFeature NoteVisitedFeature(const host::Model* model, host::Feature* feature) {
  const VisitedFeature before = visited_feature;
  visited_feature = {model, feature, model ? model->revision() : 0};
  return before;
}
inline void EndVisitedFeature(const VisitedFeature& before) { visited_feature = before; }

// The feature an item names (type PRO_FEATURE), or null: the visited feature when the item is
// that one, else looked up in its model (FeatureLookedUp).
host::Feature* FeatureLookedUp(const ProModelitem* item);
inline host::Feature* FeatureOf(const ProModelitem* item) {
  const VisitedFeature& at = visited_feature;
  // The model a visit walks stands while the visit runs; its feature stands while its revision
  // stays.
  if (item && at.feature && item->owner == HandleOf(const_cast<host::Model*>(at.model)) &&
      at.model->revision() == at.revision && item->id == at.feature->id && item->type == PRO_FEATURE)
    return at.feature;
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

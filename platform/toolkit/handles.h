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

// The feature an item names (type PRO_FEATURE), or null.
host::Feature* FeatureOf(const ProModelitem* item);
// Tells FeatureOf where a visit's feature stands in its model's list (`index`), so that the
// visit's action asking about it finds it there, without a search; the place is checked
// against the list as it is at the question. The visit ends it (EndVisitedFeature, with what
// NoteVisitedFeature returned), before its model could be erased.
struct VisitedFeature {
  const host::Model* model = nullptr;
  size_t index = 0;
};
VisitedFeature NoteVisitedFeature(const host::Model* model, size_t index);
void EndVisitedFeature(const VisitedFeature& before);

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

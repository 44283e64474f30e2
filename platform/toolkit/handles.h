// Inside the toolkit: turning handles into the host's objects and back, checking each
// one, and bounded wide-text copies.
#pragma once

#include <cstddef>
#include <string>

#include "host/model/model.h"
#include "host/session/session.h"
#include "toolkit/types.h"

namespace toolkit {

// The model behind a handle, or null when the handle is not a model of the session.
host::Model* ModelOf(ProMdl handle);
inline ProMdl HandleOf(host::Model* model) { return reinterpret_cast<ProMdl>(model); }

// Tells FeatureOf which feature a visit hands to its action, so that the action asking about it
// finds it without a search, while the model keeps the revision it had then (no feature came or
// went). The visit notes either the feature itself (`feature`, null when the visit cannot tell)
// or its row (host::FeatureRows, held by the visit) and its place in the model's list: the type
// and status asked at every feature of every component of an assembly are then read from the
// row. The visit ends it (EndVisitedFeature, with what the first note returned), before its
// model could be erased.
struct VisitedFeature {
  const host::Model* model;
  const host::Feature* feature;
  const host::FeatureRows* rows;  // noted with its rows, which hold `row`
  const host::FeatureRow* row;
  size_t index;  // of the row's feature in model->features()
  int id;        // the noted feature's id; 0 while none is noted
  unsigned long long revision;
};
// The feature the visit running on this thread stands at. Defined here with its constant
// initial value, so that a unit reading it knows it needs no initialisation at first use (an
// extern declaration makes every read ask first).
inline thread_local VisitedFeature visited_feature = {};
// A model is noted only with its feature or its row: with none, none is.
inline VisitedFeature NoteVisitedFeature(const host::Model* model, const host::Feature* feature) {
  const VisitedFeature before = visited_feature;
  if (!feature) model = nullptr;
  visited_feature = {model, feature, nullptr, nullptr, 0, feature ? feature->id : 0, model ? model->revision() : 0};
  return before;
}
// The rows the visit holds, taken at the model's present revision: noted once, then the row it
// stands at (NoteVisitedRow), feature after feature, writes only what changes from one to the next.
inline void NoteVisitedRows(const host::Model* model, const host::FeatureRows& rows) {
  visited_feature = {model, nullptr, &rows, nullptr, 0, 0, rows.revision};
}
// The row at `index` of the rows noted last (NoteVisitedRows), written into `at`, the thread's
// note (visited_feature) as the visit found it once: a visit notes every feature it passes.
inline void NoteVisitedRow(VisitedFeature& at, const host::FeatureRow& row, size_t index) {
  at.row = &row;
  at.index = index;
  at.id = row.id;
}
inline void EndVisitedFeature(const VisitedFeature& before) { visited_feature = before; }

// Whether the feature `id` of `model` is the one the visit stands at, while the model keeps the
// revision it had then (the model a visit walks stands while the visit runs).
inline bool IsVisitedFeature(const host::Model* model, int id) {
  const VisitedFeature& at = visited_feature;
  return at.model && model == at.model && id == at.id && at.model->revision() == at.revision;
}
inline bool IsVisitedFeature(const ProModelitem* item) {
  return item && item->type == PRO_FEATURE &&
         IsVisitedFeature(reinterpret_cast<const host::Model*>(item->owner), item->id);
}
// The feature the visit stands at (IsVisitedFeature).
inline const host::Feature* TheVisitedFeature() {
  const VisitedFeature& at = visited_feature;
  return at.feature ? at.feature : at.model->features()[at.index];
}
// The row of the feature an item names when it is the one the visit stands at, or null (a row
// is noted only with its model).
inline const host::FeatureRow* VisitedRowOf(const ProModelitem* item) {
  const VisitedFeature& at = visited_feature;
  if (!item || !at.row || item->type != PRO_FEATURE || item->id != at.id ||
      item->owner != HandleOf(const_cast<host::Model*>(at.model)))
    return nullptr;
  return at.model->revision() == at.revision ? at.row : nullptr;
}

// The component row of the feature an item names when it is the one the visit stands at, or null.
inline const host::ComponentRow* VisitedComponentOf(const ProModelitem* item) {
  if (!VisitedRowOf(item)) return nullptr;
  const VisitedFeature& at = visited_feature;
  return &at.rows->ComponentAt(at.index);
}
// The component row of the feature the visit stands at when its model is `handle` (a visit of a
// component's model the action of a search enters from there), or null. The model is the
// component's in the visited rows, which stand while the visited model keeps their revision.
inline const host::ComponentRow* VisitedComponentModel(ProMdl handle) {
  const VisitedFeature& at = visited_feature;
  if (!at.row || !handle || at.model->revision() != at.revision) return nullptr;
  const host::ComponentRow& row = at.rows->ComponentAt(at.index);
  return HandleOf(row.model) == handle ? &row : nullptr;
}
// The same of the feature `id` of `model`.
inline const host::ComponentRow* VisitedComponentOf(const host::Model* model, int id) {
  const VisitedFeature& at = visited_feature;
  return at.row && IsVisitedFeature(model, id) ? &at.rows->ComponentAt(at.index) : nullptr;
}

// The component of the feature `id` of a model in session (null when there is no such feature
// or it is no component): read from the row the visit stands at without a search when it is
// that one (a search through an assembly asks about the component it stands at).
inline const host::Component* ComponentOfModel(const host::Model* model, int id) {
  const VisitedFeature& at = visited_feature;
  const host::Feature* f = nullptr;
  if (IsVisitedFeature(model, id)) {
    if (at.row) return at.rows->ComponentAt(at.index).component;
    f = TheVisitedFeature();
  } else {
    f = model->FindFeature(id);
  }
  return f ? f->component.get() : nullptr;
}

// The feature an item names (type PRO_FEATURE), or null: the visited feature when the item is
// that one, else looked up in its model (FeatureLookedUp).
const host::Feature* FeatureLookedUp(const ProModelitem* item);
inline const host::Feature* FeatureOf(const ProModelitem* item) {
  return IsVisitedFeature(item) ? TheVisitedFeature() : FeatureLookedUp(item);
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

#include "toolkit/handles.h"

#include <cmath>
#include <cwchar>

#include "win32/encoding.h"

namespace toolkit {

host::Model* ModelOf(ProMdl handle) {
  host::Model* model = reinterpret_cast<host::Model*>(handle);
  if (!model) return nullptr;
  // The model a visit walks stands while the visit runs (its actions ask about it at every feature).
  if (model == visited_feature.model) return model;
  // The last models found in session, each with the last revision of all models then: while
  // that stays, no model was written, made or erased (an erased one takes a revision as it
  // goes), so they are in session still. A search through an assembly asks about the same few
  // models at every component.
  struct Known {
    const host::Model* model;
    unsigned long long last_revision;
  };
  static __thread Known known[4] __attribute__((tls_model("initial-exec")));
  static __thread unsigned next __attribute__((tls_model("initial-exec")));
  const unsigned long long now = host::Model::LastRevision();
  for (const Known& k : known)
    if (k.model == model && k.last_revision == now) return model;
  if (!host::TheSession().Holds(model)) return nullptr;
  known[next++ % 4] = {model, now};
  return model;
}

// The definition names the model again: a unit that includes this file (a unity group) would
// otherwise reach the note through __tls_get_addr at every question.
__thread VisitedFeature visited_feature __attribute__((tls_model("initial-exec"))) = {};

host::Feature* FeatureLookedUp(const ProModelitem* item) {
  if (!item || item->type != PRO_FEATURE) return nullptr;
  // A feature of the model a visit walks, which stands while the visit runs.
  if (visited_feature.model && item->owner == HandleOf(const_cast<host::Model*>(visited_feature.model)))
    return visited_feature.model->FindFeature(item->id);
  host::Model* model = ModelOf(item->owner);
  return model ? model->FindFeature(item->id) : nullptr;
}

ProMdlType ToMdlType(host::ModelType type) { return static_cast<ProMdlType>(static_cast<int>(type)); }

bool FromMdlType(ProMdlType type, host::ModelType* out) {
  switch (type) {
    case PRO_MDL_ASSEMBLY: *out = host::ModelType::Assembly; return true;
    case PRO_MDL_PART: *out = host::ModelType::Part; return true;
    case PRO_MDL_DRAWING: *out = host::ModelType::Drawing; return true;
    case PRO_MDL_MFG: *out = host::ModelType::Manufacturing; return true;
    case PRO_MDL_DWGFORM: *out = host::ModelType::Format; return true;
    default: return false;
  }
}

ProType ToItemType(host::ItemType type) { return static_cast<ProType>(static_cast<int>(type)); }

bool FromItemType(ProType type, host::ItemType* out) {
  switch (type) {
    case PRO_EDGE: *out = host::ItemType::Edge; return true;
    case PRO_SURFACE: *out = host::ItemType::Surface; return true;
    case PRO_AXIS: *out = host::ItemType::Axis; return true;
    case PRO_CSYS: *out = host::ItemType::Csys; return true;
    case PRO_QUILT: *out = host::ItemType::Quilt; return true;
    case PRO_POINT: *out = host::ItemType::Point; return true;
    case PRO_CURVE: *out = host::ItemType::Curve; return true;
    default: return false;
  }
}

ProType ModelItemType(host::ModelType type) {
  switch (type) {
    case host::ModelType::Assembly: return PRO_ASSEMBLY;
    case host::ModelType::Part: return PRO_PART;
    case host::ModelType::Drawing: return PRO_DRAWING;
    case host::ModelType::Manufacturing:
    case host::ModelType::Format: return PRO_TYPE_UNUSED;
  }
  return PRO_TYPE_UNUSED;
}

host::Transform TransformOfMatrix(const ProMatrix m) {
  host::Transform t;
  for (size_t j = 0; j < 3; ++j) {
    t.x[j] = m[0][j];
    t.y[j] = m[1][j];
    t.z[j] = m[2][j];
    t.origin[j] = m[3][j];
  }
  return t;
}

bool FiniteMatrix(const ProMatrix m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!std::isfinite(m[r][c])) return false;
  return true;
}

std::string Narrow(const wchar_t* text) { return text ? win32::WideToUtf8(text) : std::string(); }

bool CopyWide(const std::string& text, wchar_t* target, size_t size) {
  if (!target || size == 0) return false;
  std::wstring wide = win32::Utf8ToWide(text);
  if (wide.size() + 1 > size) return false;
  std::wmemcpy(target, wide.c_str(), wide.size() + 1);
  return true;
}

}  // namespace toolkit

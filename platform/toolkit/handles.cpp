/*
 * Converts between toolkit handles, type codes, matrices and wide text and their host
 * counterparts. Handles are model pointers in another type, so the way back goes through a session
 * check, which feature lookup relies on too. Failure shows in the result, as null, false or
 * PRO_TYPE_UNUSED.
 */
#include "toolkit/handles.h"

#include <cmath>
#include <cwchar>

#include "win32/encoding.h"

namespace toolkit {

host::Model* ModelOf(ProMdl handle) {
  host::Model* model = reinterpret_cast<host::Model*>(handle);
  // The cast proves nothing about the pointer, so it is handed out only while the session holds
  // that model.
  return model && host::TheSession().Holds(model) ? model : nullptr;
}

const host::Feature* FeatureLookedUp(const ProModelitem* item) {
  if (!item || item->type != PRO_FEATURE) return nullptr;
  host::Model* model = ModelOf(item->owner);
  return model ? model->FindFeature(item->id) : nullptr;
}

// The number passes through unchanged, so both enums must give a type the same number.
ProMdlType ToMdlType(host::ModelType type) { return static_cast<ProMdlType>(static_cast<int>(type)); }

// On false `*out` is left unwritten, so callers must test the result before reading it.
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
  // Reached when the value matches no case, since a cast can put any number in the enum.
  return PRO_TYPE_UNUSED;
}

host::Transform TransformOfMatrix(const ProMatrix m) {
  host::Transform t;
  for (size_t j = 0; j < 3; ++j) {
    // Column 3 of each row is dropped: a last row of (10, 20, 30, 1) gives the origin (10, 20,
    // 30).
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
  // Counted in wide characters after conversion, plus the terminator: "part" needs a size of 5,
  // and 4 is refused.
  if (wide.size() + 1 > size) return false;
  std::wmemcpy(target, wide.c_str(), wide.size() + 1);
  return true;
}

}  // namespace toolkit

// CGdiObject and CDC handle maps: the object attached to each handle, and the temporary
// wrappers FromHandle hands out for handles no object owns.
#include <cstring>
#include <map>
#include <memory>

#include "mfc/app.h"
#include "mfc/dc.h"
#include "mfc/ui_faults.h"
#include "mfc/window_manager.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace mfc::detail {
namespace {

// The first two maps only point at wrappers that belong to others; the temporary maps own theirs.
// Both sides are keyed by the handle value.
struct HandleMaps {
  std::map<const void*, CGdiObject*> objects;  // attached
  std::map<const void*, CDC*> dcs;
  std::map<const void*, std::unique_ptr<CGdiObject>> temporary_objects;
  std::map<const void*, std::unique_ptr<CDC>> temporary_dcs;
};

HandleMaps& H() {
  static auto* maps = new HandleMaps;  // never destroyed: static CGdiObjects may detach late
  return *maps;
}

// The class must match the kind of handle, because CPen::FromHandle and its siblings static_cast
// the result without checking. Other kinds of handle get no wrapper.
CGdiObject* NewWrapper(HGDIOBJ handle) {
  switch (::GetObjectType(handle)) {
    case OBJ_PEN: return new CPen;
    case OBJ_BRUSH: return new CBrush;
    case OBJ_FONT: return new CFont;
    case OBJ_BITMAP: return new CBitmap;
    case OBJ_REGION: return new CRgn;
    default: return nullptr;
  }
}

}  // namespace

// Pointers that FromHandle or TemporaryDc gave out dangle after this, so callers must not keep
// them across idle time.
void DeleteTemporaryGdiWrappers() {
  HandleMaps& h = H();
  // Detached first: a temporary wrapper never frees what it wraps.
  for (auto& [handle, object] : h.temporary_objects) object->m_hObject = nullptr;
  h.temporary_objects.clear();
  for (auto& [handle, dc] : h.temporary_dcs) dc->m_hDC = dc->m_hAttribDC = nullptr;
  h.temporary_dcs.clear();
}

CDC* AttachedDc(HDC dc) {
  auto it = H().dcs.find(dc);
  return it == H().dcs.end() ? nullptr : it->second;
}

// A null wrapper removes the entry.
void SetAttachedDc(HDC dc, CDC* wrapper) {
  if (wrapper) {
    H().dcs[dc] = wrapper;
  } else {
    H().dcs.erase(dc);
  }
}

// The same handle gets the same wrapper until the next cleanup. Attached wrappers are not looked
// up here; AttachedDc does that.
CDC* TemporaryDc(HDC dc) {
  auto& temps = H().temporary_dcs;
  auto it = temps.find(dc);
  if (it != temps.end()) return it->second.get();
  auto wrapper = std::make_unique<CDC>();
  wrapper->m_hDC = wrapper->m_hAttribDC = dc;
  CDC* raw = wrapper.get();
  temps.emplace(dc, std::move(wrapper));
  return raw;
}

}  // namespace mfc::detail

using mfc::detail::H;

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
  if (!handle) return nullptr;
  auto& h = H();
  // The attached object comes first, so a handle that was wrapped temporarily and attached later
  // answers with its real owner.
  if (auto it = h.objects.find(handle); it != h.objects.end()) return it->second;
  if (auto it = h.temporary_objects.find(handle); it != h.temporary_objects.end()) return it->second.get();
  CGdiObject* wrapper = mfc::detail::NewWrapper(handle);
  if (!wrapper) return nullptr;
  wrapper->m_hObject = handle;
  h.temporary_objects.emplace(handle, std::unique_ptr<CGdiObject>(wrapper));
  return wrapper;
}

// A null handle is turned away before any fault is recorded, so the Create and Load methods can
// pass their result straight in and a failed creation just returns FALSE. A refused handle is not
// taken over and the maps stay unchanged.
BOOL CGdiObject::Attach(HGDIOBJ handle) {
  if (!handle || !::GetObjectType(handle)) return FALSE;
  if (m_hObject) {
    mfc::RecordFault("CGdiObject::Attach on an object that holds a handle already");
    return FALSE;
  }
  auto& h = H();
  if (auto it = h.objects.find(handle); it != h.objects.end() && it->second != this) {
    mfc::RecordFault("a GDI handle is attached to two objects");
    return FALSE;
  }
  h.objects[handle] = this;
  m_hObject = handle;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  const HGDIOBJ handle = m_hObject;
  if (handle) {
    auto& objects = H().objects;
    // Only this object's own entry is erased. A temporary wrapper has none in this map, so
    // detaching it leaves a real owner's entry alone.
    if (auto it = objects.find(handle); it != objects.end() && it->second == this) objects.erase(it);
  }
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detached before it is freed, so the map never holds a freed handle, whose value the system
  // could give to a new object.
  return ::DeleteObject(Detach());
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR face, CDC*) {
  LOGFONT font;
  // Tenths of a point to pixels: 720 is 72 points per inch times 10, so 120 (12 points) gives 120
  // * 96 / 720 = 16. The negative sign asks for character height rather than cell height.
  font.lfHeight = -mfc::detail::MulDiv(pointSize, 96, 720);
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfWeight = FW_NORMAL;
  const size_t n = face ? std::strlen(face) : 0;
  // A longer face name is cut to LF_FACESIZE - 1 characters.
  std::memcpy(font.lfFaceName, face ? face : "", n < LF_FACESIZE ? n : LF_FACESIZE - 1);
  return CreateFontIndirect(&font);
}

BOOL CBitmap::LoadBitmap(UINT id) { return Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(id))); }

BOOL CBitmap::LoadBitmap(LPCTSTR name) { return Attach(::LoadBitmap(AfxGetResourceHandle(), name)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

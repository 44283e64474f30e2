// The GDI registry shared by the object, device-context and SVG code. Internal to
// platform/win32.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "win32/drawing.h"

namespace win32::gdi::detail {

// Icons live in the same registry, although Win32 keeps them apart: an icon handle is no
// GDI object (SelectObject, DeleteObject and GetObject refuse it).
enum class Kind { Pen, Brush, Font, Bitmap, Region, Icon };

struct Object {
  Kind kind = Kind::Pen;
  HGDIOBJ handle = nullptr;
  std::uint64_t serial = 0;
  bool stock = false;
  bool owned = false;           // a region a window owns
  bool delete_pending = false;  // deleted while selected: freed when the last DC lets go
  int selections = 0;           // DCs it is selected into
  HDC selected_in = nullptr;    // a bitmap: the one memory DC it is selected into
  PenSpec pen;
  BrushSpec brush;
  LOGFONTA font;
  std::shared_ptr<Image> image;  // shared with the snapshots blits took; copied before a change
  std::vector<RECT> region;
  std::shared_ptr<Image> icon_mask;  // an icon: white where it is transparent
  int icon_resource = -1;            // an icon: the resource it was loaded from
};

// What SaveDC keeps.
struct SavedState {
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr;
  DcState attributes;
  POINT position;
};

struct Dc {
  HDC handle = nullptr;
  std::uint64_t serial = 0;
  DcKind kind = DcKind::Memory;
  std::shared_ptr<Surface> surface;  // window DCs
  const void* owner = nullptr;
  POINT origin;
  RECT clip;
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr;
  DcState attributes;  // pen, brush and font are filled in from the objects at each call
  POINT position;
  std::vector<SavedState> saved;
};

struct Registry {
  std::unordered_map<std::uintptr_t, Object> objects;
  std::unordered_map<std::uintptr_t, Dc> dcs;
  std::uint64_t next_serial = 1;
  bool stock_made = false;
  HGDIOBJ stock[20] = {};
  HGDIOBJ default_bitmap = nullptr;
  std::vector<HGDIOBJ> sys_brushes;
  // LoadIcon's handles, by resource id, with the resource bytes they were made from: each
  // freed when its resource goes with the module (ForgetModuleIcon).
  std::unordered_map<int, std::pair<const unsigned char*, HGDIOBJ>> shared_icons;
};

Registry& R();
void EnsureStock();
// Frees the icon LoadIcon made from the module's icon resource `id`, which goes with the module
// (its ResourceRegistrar ends): a module loaded again makes its icons anew.
void ForgetModuleIcon(int id);
void* MakeHandle(std::uint64_t serial);
std::uintptr_t Key(const void* handle);
// Sets the last error and answers false (FALSE), for "return Fail(...), value;".
bool Fail(DWORD error);

Object* FindObject(HGDIOBJ handle);
Object* FindObject(HGDIOBJ handle, Kind kind);
HGDIOBJ AddObject(Object object);
void FreeObject(HGDIOBJ handle);
HBITMAP AddBitmap(std::shared_ptr<Image> image);
Dc* FindDc(HDC dc);

std::vector<RECT> CombineRects(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode);
int RegionKind(const std::vector<RECT>& rects);

// Device co-ordinates of a logical point, as doubles.
struct DevicePoint {
  double x = 0, y = 0;
};
DevicePoint Map(const Mapping& mapping, double x, double y);
// How much one logical unit is on the device, in x and y (signed).
double ScaleX(const Mapping& mapping);
double ScaleY(const Mapping& mapping);

// A call about to be recorded on a window's surface (drawing.h): MarkDrawnArea sets its
// draws and area; CoveredArea gives the area of the surface it paints over completely
// (false when none); DropCovered takes off the surface what other DCs than dc drew under
// such an area.
void MarkDrawnArea(Call* call);
bool CoveredArea(const Call& call, RECT* area);
void DropCovered(Surface* surface, const RECT& area, int dc);

// Decodes UTF-8 into code points; a byte that is not part of a character is U+FFFD.
std::vector<std::uint32_t> CodePoints(const std::string& utf8);

}  // namespace win32::gdi::detail

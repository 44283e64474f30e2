// Device contexts of windows, window regions, paint records and the SVG picture of a window.
#include "mfc/paint.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

#include "mfc/common_controls.h"
#include "mfc/dialog_window.h"
#include "mfc/image_list.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"
#include "win32/encoding.h"

using mfc::detail::Find;
using mfc::detail::Window;
using win32::gdi::DcKind;

namespace mfc::detail {
namespace {

// The surface is made on first use, so a window that was never drawn on has none; readers such as
// PaintCalls must test for null.
std::shared_ptr<win32::gdi::Surface>& SurfaceOf(Window& w) {
  if (!w.surface) w.surface = std::make_shared<win32::gdi::Surface>();
  return w.surface;
}

// The client area within the window's own co-ordinates.
CRect ClientArea(const Window& w) {
  const CRect insets = FrameInsets(w);
  // The right and bottom edges never fall before the left and top insets. With side insets of 8
  // and a window 10 wide, max(8, 10 - 8) gives 8, so the client area is empty and not negative.
  return CRect(insets.left, insets.top, std::max<int>(insets.left, w.rect.Width() - insets.right),
               std::max<int>(insets.top, w.rect.Height() - insets.bottom));
}

// Client and paint DCs record on the same surface as the whole-window DC of GetWindowDC; only the
// origin and the area differ. The area is given in window co-ordinates, with the client corner as
// origin.
HDC ClientDc(HWND hwnd, DcKind kind, const char* opening) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  const CRect client = ClientArea(*w);
  return win32::gdi::CreateSurfaceDC(SurfaceOf(*w), kind, client.TopLeft(), client, hwnd, opening);
}

}  // namespace

void BeginPaintPass(Window& w) {
  // A window shown again draws over what it kept (what the pass paints over goes).
  if (!w.exposed) SurfaceOf(w)->calls.clear();
  w.exposed = false;
  ++w.paint_passes;
  // EndPaintPass counts from this serial, so objects and DCs made before the pass are not charged
  // to it.
  w.paint_mark = win32::gdi::NextSerial();
}

// Call after BeginPaintPass on the same window, once the painting is over: whatever was made since
// the mark and is still alive is stored as leaked, for LastPassLeaks to report.
void EndPaintPass(Window& w) {
  w.leaked_objects = win32::gdi::LiveObjectsSince(w.paint_mark);
  w.leaked_dcs = win32::gdi::LiveDcsSince(w.paint_mark);
}

// Gives up the region that SetWindowRgn took over. Clearing the handle makes a second call do
// nothing.
void ReleaseWindowPaint(Window& w) {
  if (w.region) win32::gdi::ReleaseOwnedRegion(w.region);
  w.region = nullptr;
}

}  // namespace mfc::detail

HDC GetDC(HWND hwnd) {
  if (!hwnd) {  // the screen: drawn on, never shown
    const RECT screen{0, 0, mfc::detail::kScreenWidth, mfc::detail::kScreenHeight};
    // Each call gets a fresh surface that no window refers to, so what is drawn here never appears
    // in PaintCalls or in a window's picture.
    return win32::gdi::CreateSurfaceDC(std::make_shared<win32::gdi::Surface>(), DcKind::Client, POINT{}, screen,
                                       nullptr, nullptr);
  }
  return mfc::detail::ClientDc(hwnd, DcKind::Client, "GetDC");
}

HDC GetWindowDC(HWND hwnd) {
  if (!hwnd) return GetDC(nullptr);
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  const CRect whole(0, 0, w->rect.Width(), w->rect.Height());
  return win32::gdi::CreateSurfaceDC(mfc::detail::SurfaceOf(*w), DcKind::Window, POINT{}, whole, hwnd,
                                     "GetWindowDC");
}

// Takes DCs from both GetDC and GetWindowDC: the handle is tried as a client DC first and as a
// window DC next. Paint DCs are not tried here; they end in EndPaint. The result is 0 when neither
// release succeeds.
int ReleaseDC(HWND hwnd, HDC dc) {
  if (win32::gdi::ReleaseSurfaceDC(dc, DcKind::Client, hwnd, hwnd ? "ReleaseDC" : nullptr)) return 1;
  return win32::gdi::ReleaseSurfaceDC(dc, DcKind::Window, hwnd, "ReleaseDC") ? 1 : 0;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  Window* w = Find(hwnd);
  if (!w || !paint) return nullptr;
  // Cleared before the caller draws, so a window invalidated again during its own painting keeps
  // the flag.
  w->invalid = false;
  const HDC dc = mfc::detail::ClientDc(hwnd, DcKind::Paint, "BeginPaint");
  *paint = PAINTSTRUCT{};
  paint->hdc = dc;
  // Tells the caller that the background still has to be erased; it is set on every successful
  // call.
  paint->fErase = TRUE;
  const CRect client = mfc::detail::ClientArea(*w);
  // ClientArea gives window co-ordinates, but the paint rectangle is in client ones, so it is
  // moved to start at 0,0. It always covers the whole client area, since no smaller update region
  // is tracked here.
  paint->rcPaint = RECT{0, 0, client.Width(), client.Height()};
  return dc;
}

// The DC comes from the record that BeginPaint filled, so pass that same record and the same
// window.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!paint) return FALSE;
  return win32::gdi::ReleaseSurfaceDC(paint->hdc, DcKind::Paint, hwnd, "EndPaint") ? TRUE : FALSE;
}

// On success the window owns the region and the caller must no longer delete it; a null region
// removes the current one. The result is 0 for an unknown window or when ownership can't be taken.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Ownership of the new region is taken before the old one is released, so a failure leaves the
  // window with its old region. Setting the region it already has skips both steps; otherwise the
  // region would be released while still in use.
  if (region && region != w->region && !win32::gdi::TakeRegionOwnership(region)) return 0;
  if (w->region && w->region != region) win32::gdi::ReleaseOwnedRegion(w->region);
  w->region = region;
  if (redraw) w->invalid = true;
  return 1;
}

// Copies into a region the caller supplies and keeps; the window's own handle is never handed out.
// A window without a region gives ERROR.
int GetWindowRgn(HWND hwnd, HRGN region) {
  Window* w = Find(hwnd);
  if (!w || !w->region) return ERROR;
  return win32::gdi::CopyRegion(region, w->region);
}

namespace mfc {

// Returns a copy, so the list stays as it was even if a later paint pass clears the surface.
std::vector<win32::gdi::Call> PaintCalls(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->surface) return {};
  return w->surface->calls;
}

std::vector<std::string> PaintLines(HWND hwnd) {
  std::vector<std::string> lines;
  for (const auto& call : PaintCalls(hwnd)) lines.push_back(call.Text());
  return lines;
}

int PaintPasses(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->paint_passes : 0;
}

PaintLeaks LastPassLeaks(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return {};
  return PaintLeaks{w->leaked_objects, w->leaked_dcs};
}

namespace {

// Keys must be lower-case class names, because DrawStandardLook searches with the lowered name.
// The map is never destroyed, so it can still be used while other statics are torn down at exit.
std::map<std::string, StandardLook>& Looks() {
  static auto* looks = new std::map<std::string, StandardLook>;
  return *looks;
}

// ---- the standard look of the built-in classes, drawn with the GDI functions ----

const COLORREF kFace = RGB(240, 240, 240);
const COLORREF kBorder = RGB(122, 122, 122);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kGrayText = RGB(109, 109, 109);
const COLORREF kHighlight = RGB(0, 120, 215);

// Objects made for one look, freed at the end.
class Painter {
 public:
  // Sets up the DC for one look: the dialog's font, a transparent background and a text colour
  // that shows whether the window is enabled. Looks that change the text colour set it again for
  // each piece of text.
  Painter(HWND hwnd, HDC dc) : hwnd_(hwnd), dc_(dc) {
    RECT r;
    ::GetWindowRect(hwnd, &r);
    // The size starts at 0,0 whatever the window's place on the screen, so looks draw in window
    // co-ordinates, frame included.
    size_ = CRect(0, 0, r.right - r.left, r.bottom - r.top);
    // The dialog's font, as the controls show it.
    HWND top = hwnd;
    while (::GetWindowLongPtr(top, GWL_STYLE) & WS_CHILD) top = ::GetParent(top);
    // These defaults hold when the top-level window is no dialog or has no template source.
    int height = -12;
    std::string face = "MS Shell Dlg";
    if (detail::DialogState* s = detail::DialogStateOf(top); s && s->source) {
      // Turns points into pixels at 96 per inch: 9 points give 9 * 96 / 72 = 12, so the height is
      // -12. The negative sign asks for the character height without internal leading.
      height = -detail::MulDiv(s->source->font_size, 96, 72);
      face = s->source->font_face;
    }
    ::SelectObject(dc_, Keep(::CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                          face.c_str())));
    ::SetBkMode(dc_, TRANSPARENT);
    ::SetTextColor(dc_, ::IsWindowEnabled(hwnd) ? kText : kGrayText);
  }
  // GDI does not delete an object while it is selected into a DC, so stock objects are selected
  // first and the made ones are deleted after. The DC must therefore outlive the Painter.
  ~Painter() {
    ::SelectObject(dc_, ::GetStockObject(BLACK_PEN));
    ::SelectObject(dc_, ::GetStockObject(WHITE_BRUSH));
    ::SelectObject(dc_, ::GetStockObject(SYSTEM_FONT));
    for (HGDIOBJ object : made_) ::DeleteObject(object);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Notes an object for deletion and returns it, so that a creating call can be wrapped in place.
  // Null handles and handles already noted are skipped, which keeps the destructor from deleting
  // one handle twice.
  HGDIOBJ Keep(HGDIOBJ object) {
    if (object && ::GetObjectType(object) && std::find(made_.begin(), made_.end(), object) == made_.end())
      made_.push_back(object);
    return object;
  }
  void Pen(COLORREF colour) { ::SelectObject(dc_, Keep(::CreatePen(PS_SOLID, 1, colour))); }
  void NoPen() { ::SelectObject(dc_, ::GetStockObject(NULL_PEN)); }
  void Brush(COLORREF colour) { ::SelectObject(dc_, Keep(::CreateSolidBrush(colour))); }
  void NoBrush() { ::SelectObject(dc_, ::GetStockObject(NULL_BRUSH)); }
  // Rectangle leaves out the right and bottom co-ordinates, so the border falls on the last pixels
  // inside r.
  void Box(const CRect& r, COLORREF fill, COLORREF border) {
    Pen(border);
    Brush(fill);
    ::Rectangle(dc_, r.left, r.top, r.right, r.bottom);
  }
  void Fill(const CRect& r, COLORREF colour) {
    HBRUSH brush = static_cast<HBRUSH>(Keep(::CreateSolidBrush(colour)));
    ::FillRect(dc_, &r, brush);
  }
  void Text(const std::string& text, CRect r, UINT format) {
    ::DrawText(dc_, text.c_str(), static_cast<int>(text.size()), &r, format);
  }
  void Line(int x1, int y1, int x2, int y2) {
    ::MoveToEx(dc_, x1, y1, nullptr);
    ::LineTo(dc_, x2, y2);
  }
  // Draws at the bitmap's own size, without scaling. A centred image larger than the area sticks
  // out evenly: width 30 in an area of 20 starts at (20 - 30) / 2 = -5. A handle that GetObject
  // can't read draws nothing.
  void Bitmap(HBITMAP bitmap, const CRect& area, bool centre) {
    BITMAP bm;
    if (!::GetObject(bitmap, sizeof bm, &bm)) return;
    int x = area.left, y = area.top;
    if (centre) {
      x += (area.Width() - bm.bmWidth) / 2;
      y += (area.Height() - bm.bmHeight) / 2;
    }
    win32::gdi::DrawBitmap(dc_, x, y, bm.bmWidth, bm.bmHeight, bitmap);
  }

  HWND hwnd_;
  HDC dc_;
  CRect size_;

 private:
  std::vector<HGDIOBJ> made_;
};

std::string WindowText(HWND hwnd) {
  const int n = ::GetWindowTextLength(hwnd);
  // One extra byte holds the terminator that GetWindowText writes; the string is then cut to the
  // length actually copied.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  text.resize(static_cast<size_t>(::GetWindowText(hwnd, text.data(), n + 1)));
  return text;
}

// Shared by list boxes and combo boxes, whose messages differ but work alike: ask for the length,
// then have the text written into a buffer with room for the terminator. A negative length, the
// error result, gives an empty string.
std::string ItemText(HWND hwnd, UINT length_message, UINT text_message, int index) {
  const LRESULT n = ::SendMessage(hwnd, length_message, static_cast<WPARAM>(index));
  if (n < 0) return "";
  std::string text(static_cast<size_t>(n) + 1, '\0');
  ::SendMessage(hwnd, text_message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

void FrameLook(Painter& p, const Window& w) {
  const CRect& all = p.size_;
  p.Box(all, kFace, RGB(100, 100, 100));
  const CRect insets = detail::FrameInsets(w);
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a window with
  // only a border gets no title bar.
  if ((w.style & WS_CAPTION) == WS_CAPTION) {
    const int f = insets.left;
    const CRect bar(f, f, all.right - f, f + detail::kCaptionHeight);
    p.Fill(bar, RGB(0, 84, 147));
    ::SetTextColor(p.dc_, RGB(255, 255, 255));
    // The title keeps 26 pixels free on the left and 30 on the right, where the close box is
    // drawn.
    p.Text(WindowText(w.hwnd), CRect(bar.left + 26, bar.top, bar.right - 30, bar.bottom),
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (w.style & WS_SYSMENU) {  // the close box
      p.Pen(RGB(255, 255, 255));
      const int cx = bar.right - detail::kCaptionHeight / 2 - 4, cy = bar.top + detail::kCaptionHeight / 2;
      // LineTo leaves out its end point, so each stroke goes one pixel further: from cx - 4 to cx
      // + 5 paints nine pixels, centred on cx.
      p.Line(cx - 4, cy - 4, cx + 5, cy + 5);
      p.Line(cx + 4, cy - 4, cx - 5, cy + 5);
    }
  }
}

void DialogLook(Painter& p) {
  Window* w = Find(p.hwnd_);
  if (!w) return;
  // A dialog inside another window, such as a tab page, is only a plain face; the frame and title
  // belong to top-level ones.
  if (w->IsChild()) {
    p.Fill(p.size_, kFace);
  } else {
    FrameLook(p, *w);
  }
}

// A list view: in report view its header with the column titles and its rows, each cell's
// text in the cell's rectangle (grid lines with LVS_EX_GRIDLINES, the selected rows
// highlighted over all their cells with LVS_EX_FULLROWSELECT, else over the first); in the
// other views each item's label where the item stands. Every view draws each item's image
// where the list puts it: the normal image list's in icon view, the small one's in the
// others (in report view in the first column), with its state image, when the list has one,
// just left of it. Sub-items show no image (the list keeps none for them).
std::string ListViewText(HWND hwnd, int item, int sub_item) {
  // Holds 259 bytes of text and the terminator; longer text is cut. The buffer starts zeroed, so a
  // message that writes nothing gives an empty string.
  char text[260] = {0};
  LVITEM lv;
  lv.iSubItem = sub_item;
  lv.pszText = text;
  lv.cchTextMax = sizeof text;
  ::SendMessage(hwnd, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lv));
  return text;
}

// Each item's image, and its state image, where the list view puts them (LVIR_ICON: the
// normal images' place in icon view, the small ones' in the others), drawn only where the
// place holds the whole image; report view's rows under its header or past its bottom are
// left out. The state image (from LVIS_STATEIMAGEMASK, 1 the list's first) stands just left
// of the item's image, at its top.
void ItemImages(Painter& p, DWORD view, int count) {
  const HIMAGELIST images = reinterpret_cast<HIMAGELIST>(
      ::SendMessage(p.hwnd_, LVM_GETIMAGELIST, view == LVS_ICON ? LVSIL_NORMAL : LVSIL_SMALL, 0));
  const HIMAGELIST states = reinterpret_cast<HIMAGELIST>(::SendMessage(p.hwnd_, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  if (!images && !states) return;
  int width = 0, height = 0, state_width = 0, state_height = 0;
  if (images) ImageList_GetIconSize(images, &width, &height);
  if (states) ImageList_GetIconSize(states, &state_width, &state_height);
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(p.hwnd_, GWL_STYLE));
  // The header is 20 pixels high here and in ListViewLook; change both together, or images and
  // rows disagree about where the header ends.
  const int top = view == LVS_REPORT && !(style & LVS_NOCOLUMNHEADER) ? 20 : 0;
  const COLORREF background = RGB(255, 255, 255);
  for (int i = 0; i < count; ++i) {
    // The message reads the wanted part from the left field and then overwrites the rectangle, so
    // it is filled anew for each item.
    RECT icon{LVIR_ICON, 0, 0, 0};
    if (!::SendMessage(p.hwnd_, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&icon))) continue;
    if (icon.top < top || icon.top >= p.size_.bottom) continue;
    LVITEM item{};
    item.mask = LVIF_IMAGE | LVIF_STATE;
    item.iItem = i;
    item.stateMask = LVIS_STATEIMAGEMASK;
    if (!::SendMessage(p.hwnd_, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item))) continue;
    // A negative index means the item has no image. A place narrower than the image, as in a
    // narrow first column, is left empty.
    if (images && item.iImage >= 0 && icon.right - icon.left >= width)
      mfc::DrawListImage(images, item.iImage, p.dc_, icon.left, icon.top, background);
    // The state image number sits in bits 12 to 15 and counts from 1, with 0 for none. A state of
    // 0x2000 gives 2, which is drawn as image 1 of the list.
    const int state = static_cast<int>((item.state & LVIS_STATEIMAGEMASK) >> 12);
    // The state image must fit between the window's left edge and the item's image: at icon.left
    // 16 a 16-pixel image starts at 0 and is drawn, at 15 it is left out.
    if (states && state > 0 && icon.left - state_width >= 0)
      mfc::DrawListImage(states, state - 1, p.dc_, icon.left - state_width, icon.top, background);
  }
}

void ListViewLook(Painter& p) {
  const CRect& r = p.size_;
  p.Box(r, RGB(255, 255, 255), kBorder);
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(p.hwnd_, GWL_STYLE));
  const DWORD extended = ListView_GetExtendedListViewStyle(p.hwnd_);
  const int count = ListView_GetItemCount(p.hwnd_);
  // LVM_GETITEMSTATE returns the bits asked for, so the mask is applied to both the question and
  // the answer.
  auto selected = [&](int item) {
    return (::SendMessage(p.hwnd_, LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_SELECTED) & LVIS_SELECTED) != 0;
  };
  const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  const DWORD view = style & LVS_TYPEMASK;
  ItemImages(p, view, count);
  if (view != LVS_REPORT) {
    for (int i = 0; i < count; ++i) {
      RECT label{LVIR_LABEL, 0, 0, 0};
      if (!::SendMessage(p.hwnd_, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&label))) continue;
      if (selected(i)) p.Fill(CRect(label), kHighlight);
      ::SetTextColor(p.dc_, selected(i) ? RGB(255, 255, 255) : kText);
      p.Text(ListViewText(p.hwnd_, i, 0), CRect(label), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    return;
  }
  std::vector<int> widths;
  // The columns are counted by asking for one after another until the message fails; a report view
  // without columns ends with no widths and draws no cells.
  for (int c = 0;; ++c) {
    LVCOLUMN column;
    column.mask = LVCF_WIDTH;
    if (!::SendMessage(p.hwnd_, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column))) break;
    widths.push_back(column.cx);
  }
  const int header = (style & LVS_NOCOLUMNHEADER) ? 0 : 20;
  // Each title starts where the widths before it end: widths of 100 and 60 give cells from 0 to
  // 100 and from 100 to 160.
  for (int c = 0, x = 0; header > 0 && c < static_cast<int>(widths.size()); x += widths[static_cast<size_t>(c)], ++c) {
    char title[260] = {0};
    LVCOLUMN column;
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = sizeof title;
    ::SendMessage(p.hwnd_, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    const CRect cell(x, 0, x + widths[static_cast<size_t>(c)], header);
    p.Box(cell, kFace, RGB(213, 213, 213));
    ::SetTextColor(p.dc_, kText);
    p.Text(title, CRect(cell.left + 4, cell.top, cell.right - 2, cell.bottom), format);
  }
  for (int i = 0; i < count; ++i) {
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    if (!::SendMessage(p.hwnd_, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&row))) continue;
    // Rows run downwards, so the first one past the bottom ends the drawing, while rows hidden
    // under the header are only skipped.
    if (row.top >= r.bottom) return;
    if (row.bottom <= header) continue;
    for (int c = 0, x = row.left; c < static_cast<int>(widths.size()); x += widths[static_cast<size_t>(c)], ++c) {
      const CRect box(x, row.top, x + widths[static_cast<size_t>(c)], row.bottom);
      // The first cell of a selected row is always lit; the others only with full-row selection.
      // The same flag turns the text white, so fill and text colour stay matched.
      const bool lit = selected(i) && (c == 0 || (extended & LVS_EX_FULLROWSELECT));
      if (lit) p.Fill(box, kHighlight);
      if (extended & LVS_EX_GRIDLINES) {
        p.Pen(RGB(240, 240, 240));
        // Grid lines take the last pixel row and column inside the cell, so they do not run into
        // the next one.
        p.Line(box.left, box.bottom - 1, box.right, box.bottom - 1);
        p.Line(box.right - 1, box.top, box.right - 1, box.bottom);
      }
      ::SetTextColor(p.dc_, lit ? RGB(255, 255, 255) : kText);
      // The first column's text starts after the item's images.
      RECT label{LVIR_LABEL, 0, 0, 0};
      // A label at 20 in a column starting at 0 puts the text at 24, past the image. When the
      // message fails, or in later columns, the cell's own edge is used.
      const int left = c == 0 && ::SendMessage(p.hwnd_, LVM_GETITEMRECT, static_cast<WPARAM>(i),
                                               reinterpret_cast<LPARAM>(&label))
                           ? std::max(static_cast<int>(label.left), box.left)
                           : box.left;
      p.Text(ListViewText(p.hwnd_, i, c), CRect(left + 4, box.top, box.right - 2, box.bottom), format);
    }
  }
}

void ButtonLook(Painter& p) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(p.hwnd_, GWL_STYLE));
  const UINT type = style & BS_TYPEMASK;
  const UINT state = static_cast<UINT>(::SendMessage(p.hwnd_, BM_GETSTATE));
  const std::string text = WindowText(p.hwnd_);
  const CRect& r = p.size_;
  const int cell = 13;
  // The application paints these itself, and its drawing is added as a separate layer in
  // CollectLayers.
  if (type == BS_OWNERDRAW) return;
  if (type == BS_GROUPBOX) {
    p.Pen(RGB(220, 220, 220));
    // The frame must not fill its inside, and it starts at 7, half the height of the 14-pixel
    // caption strip, so its top line runs through the middle of the caption.
    p.NoBrush();
    ::Rectangle(p.dc_, 0, 7, r.right, r.bottom);
    SIZE extent{};
    ::GetTextExtentPoint32(p.dc_, text.c_str(), static_cast<int>(text.size()), &extent);
    // Wipes the frame line behind the caption with 2 pixels to spare on each side: text 40 wide
    // drawn at 8 clears 6 to 50. An empty caption leaves the line whole.
    if (!text.empty()) p.Fill(CRect(6, 0, 10 + extent.cx, 14), kFace);
    p.Text(text, CRect(8, 0, r.right, 14), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const bool check_box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
  const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  // Check boxes and radio buttons with BS_PUSHLIKE pass on to the push button drawing below, where
  // the checked state shows as pressed.
  if ((check_box || radio) && !(style & BS_PUSHLIKE)) {
    // Centres the 13-pixel mark vertically: in a control 21 high it starts at (21 - 13) / 2 = 4
    // and ends at 17.
    const int top = (r.Height() - cell) / 2;
    const CRect box(0, top, cell, top + cell);
    p.Pen(RGB(51, 51, 51));
    p.Brush(RGB(255, 255, 255));
    if (radio) {
      ::Ellipse(p.dc_, box.left, box.top, box.right, box.bottom);
      if (state & BST_CHECKED) {
        p.NoPen();
        p.Brush(RGB(51, 51, 51));
        ::Ellipse(p.dc_, box.left + 3, box.top + 3, box.right - 3, box.bottom - 3);
      }
    } else {
      ::Rectangle(p.dc_, box.left, box.top, box.right, box.bottom);
      // The low two bits hold unchecked, checked or indeterminate; the mask drops the pushed and
      // focus bits, which BM_GETSTATE returns in the same value.
      if ((state & 3u) == BST_CHECKED) {
        const POINT tick[] = {{box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, {box.left + 10, box.top + 3}};
        p.Pen(RGB(51, 51, 51));
        ::Polyline(p.dc_, tick, 3);
      } else if ((state & 3u) == BST_INDETERMINATE) {
        p.Fill(CRect(box.left + 3, box.top + 3, box.right - 3, box.bottom - 3), RGB(51, 51, 51));
      }
    }
    p.Text(text, CRect(cell + 4, 0, r.right, r.bottom), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const bool pushed = (state & BST_PUSHED) || ((style & BS_PUSHLIKE) && (state & BST_CHECKED));
  p.Box(r, pushed ? RGB(204, 228, 247) : RGB(225, 225, 225), type == BS_DEFPUSHBUTTON ? kHighlight : RGB(173, 173, 173));
  const HBITMAP image = reinterpret_cast<HBITMAP>(::SendMessage(p.hwnd_, BM_GETIMAGE, IMAGE_BITMAP));
  // The control only keeps a handle, so its type is checked before it is drawn as a bitmap.
  if (image && ::GetObjectType(image) == OBJ_BITMAP) {
    p.Bitmap(image, r, true);
    // With BS_BITMAP the image stands alone; without that style the text is drawn over it. A
    // button with the style but no image still shows its text.
    if (style & BS_BITMAP) return;
  }
  p.Text(text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void StaticLook(Painter& p) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(p.hwnd_, GWL_STYLE));
  const UINT type = style & SS_TYPEMASK;
  const CRect& r = p.size_;
  switch (type) {
    case SS_BITMAP: {
      const HBITMAP image = reinterpret_cast<HBITMAP>(::SendMessage(p.hwnd_, STM_GETIMAGE, IMAGE_BITMAP));
      // Without SS_CENTERIMAGE the bitmap stands at the top left corner.
      if (image && ::GetObjectType(image) == OBJ_BITMAP) p.Bitmap(image, r, (style & SS_CENTERIMAGE) != 0);
      return;
    }
    case SS_BLACKRECT: p.Fill(r, RGB(0, 0, 0)); return;
    case SS_GRAYRECT: p.Fill(r, RGB(160, 160, 160)); return;
    case SS_WHITERECT: p.Fill(r, RGB(255, 255, 255)); return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME:
      p.Pen(type == SS_BLACKFRAME ? RGB(0, 0, 0) : type == SS_WHITEFRAME ? RGB(255, 255, 255) : RGB(160, 160, 160));
      p.NoBrush();
      ::Rectangle(p.dc_, 0, 0, r.right, r.bottom);
      return;
    case SS_ETCHEDHORZ:
      p.Pen(RGB(160, 160, 160));
      p.Line(0, 0, r.right, 0);
      return;
    case SS_ETCHEDVERT:
      p.Pen(RGB(160, 160, 160));
      p.Line(0, 0, 0, r.bottom);
      return;
    // Nothing is drawn for these types, not even the control's text.
    case SS_ICON:
    case SS_OWNERDRAW:
    case SS_ENHMETAFILE:
      return;
    default: break;
  }
  // Unless SS_NOPREFIX is set, DrawText treats an ampersand as the mark of an underlined letter
  // and does not show it.
  UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0u;
  if (type == SS_CENTER) format |= DT_CENTER;
  if (type == SS_RIGHT) format |= DT_RIGHT;
  if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) format |= DT_SINGLELINE;
  else format |= DT_WORDBREAK;
  // DrawText centres vertically only together with DT_SINGLELINE, so both flags are added, even
  // for types that would otherwise wrap.
  if (style & SS_CENTERIMAGE) format |= DT_SINGLELINE | DT_VCENTER;
  p.Text(WindowText(p.hwnd_), r, format);
}

void EditLook(Painter& p) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(p.hwnd_, GWL_STYLE));
  const CRect& r = p.size_;
  // Read-only and disabled edits share the face colour as background; their text colours still
  // differ, as Painter greys only disabled windows.
  const bool grey = (style & ES_READONLY) || !::IsWindowEnabled(p.hwnd_);
  p.Box(r, grey ? kFace : RGB(255, 255, 255), kBorder);
  std::string text = WindowText(p.hwnd_);
  // Stars are counted on the wide text, not on the UTF-8 bytes: a password of one é takes two
  // bytes but shows one star.
  if (style & ES_PASSWORD) text = std::string(win32::Utf8ToWide(text).size(), '*');
  UINT format = DT_NOPREFIX | ((style & ES_CENTER) ? DT_CENTER : (style & ES_RIGHT) ? DT_RIGHT : 0u);
  if (style & ES_MULTILINE) {
    p.Text(text, CRect(3, 2, r.right - 3, r.bottom - 2), format | DT_WORDBREAK);
  } else {
    p.Text(text, CRect(3, 0, r.right - 3, r.bottom), format | DT_SINGLELINE | DT_VCENTER);
  }
}

void ListBoxLook(Painter& p) {
  const CRect& r = p.size_;
  p.Box(r, RGB(255, 255, 255), kBorder);
  const int count = static_cast<int>(::SendMessage(p.hwnd_, LB_GETCOUNT));
  // An error result is negative, so it falls back to the first item.
  const int top = std::max(0, static_cast<int>(::SendMessage(p.hwnd_, LB_GETTOPINDEX)));
  int height = static_cast<int>(::SendMessage(p.hwnd_, LB_GETITEMHEIGHT));
  // A height of zero or less would keep y from moving down, so a fixed one is used instead.
  if (height <= 0) height = 16;
  // Rows start just inside the border, and the last is cut at the bottom: in a list 40 high with
  // rows of 16 they cover 1 to 17, 17 to 33 and 33 to 39.
  for (int i = top, y = 1; i < count && y < r.bottom - 1; ++i, y += height) {
    const CRect row(1, y, r.right - 1, std::min<int>(y + height, r.bottom - 1));
    // LB_GETSEL gives a negative value on error, so only a positive one counts as selected.
    const bool selected = ::SendMessage(p.hwnd_, LB_GETSEL, static_cast<WPARAM>(i)) > 0;
    if (selected) p.Fill(row, kHighlight);
    ::SetTextColor(p.dc_, selected ? RGB(255, 255, 255) : kText);
    p.Text(ItemText(p.hwnd_, LB_GETTEXTLEN, LB_GETTEXT, i), CRect(row.left + 2, row.top, row.right, row.bottom),
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void ComboBoxLook(Painter& p) {
  const CRect& r = p.size_;
  // A combo box's height can include its drop-down list, so only the closed part, at most 21
  // pixels, is drawn.
  const int height = std::min<int>(r.Height(), 21);
  p.Box(CRect(0, 0, r.right, height), RGB(255, 255, 255), kBorder);
  const CRect button(r.right - 18, 1, r.right - 1, height - 1);
  p.Fill(button, RGB(225, 225, 225));
  p.NoPen();
  p.Brush(RGB(51, 51, 51));
  // In a box 100 wide and 21 high the button runs from 82 to 99, so the arrow's centre is 90,10
  // and its corners are 86,8 and 94,8 and 90,12.
  const int cx = (button.left + button.right) / 2, cy = height / 2;
  const POINT arrow[] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
  ::Polygon(p.dc_, arrow, 3);
  std::string text;
  // A drop-down list has no edit field, so its text is that of the selected item, or empty when
  // none is selected; the other kinds show the window text.
  if ((::GetWindowLongPtr(p.hwnd_, GWL_STYLE) & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
    const int selected = static_cast<int>(::SendMessage(p.hwnd_, CB_GETCURSEL));
    if (selected >= 0) text = ItemText(p.hwnd_, CB_GETLBTEXTLEN, CB_GETLBTEXT, selected);
  } else {
    text = WindowText(p.hwnd_);
  }
  p.Text(text, CRect(4, 0, button.left - 2, height), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The items shown, each label with its text, the selected one highlighted; the lines and
// buttons between them are left out.
void TreeViewLook(Painter& p) {
  const CRect& r = p.size_;
  p.Box(r, RGB(255, 255, 255), kBorder);
  const HTREEITEM selected = TreeView_GetNextItem(p.hwnd_, nullptr, TVGN_CARET);
  for (HTREEITEM item = TreeView_GetNextItem(p.hwnd_, nullptr, TVGN_FIRSTVISIBLE); item;
       item = TreeView_GetNextItem(p.hwnd_, item, TVGN_NEXTVISIBLE)) {
    RECT label;
    // TVM_GETITEMRECT expects the item's handle in the first bytes of the rectangle it fills.
    // Copying the bytes avoids writing a handle through a RECT pointer of the wrong type.
    std::memcpy(static_cast<void*>(&label), &item, sizeof item);
    // TRUE asks for the label's rectangle alone, not the whole line, so the highlight covers only
    // the text's area.
    if (!::SendMessage(p.hwnd_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label))) continue;
    // Items come from top to bottom, so the first one below the window ends the walk.
    if (label.top >= r.bottom) break;
    char text[260] = {0};
    TVITEM tv;
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    ::SendMessage(p.hwnd_, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv));
    if (item == selected) p.Fill(CRect(label), kHighlight);
    ::SetTextColor(p.dc_, item == selected ? RGB(255, 255, 255) : kText);
    p.Text(text, CRect(label), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

// The row of tabs, the chosen one raised, over the frame of the pages' area.
void TabControlLook(Painter& p) {
  const CRect& r = p.size_;
  const int count = static_cast<int>(::SendMessage(p.hwnd_, TCM_GETITEMCOUNT));
  const int chosen = static_cast<int>(::SendMessage(p.hwnd_, TCM_GETCURSEL));
  int bottom = 0;
  for (int i = 0; i < count; ++i) {
    RECT tab;
    if (!::SendMessage(p.hwnd_, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab))) continue;
    // The lowest edge of the tabs is where the pages' frame starts; without tabs it stays 0 and
    // the frame takes the whole control.
    bottom = std::max<int>(bottom, tab.bottom);
    CRect box(tab);
    // Only the drawn box grows upwards by 2 pixels; the bottom edge, and with it the frame below,
    // stays in place.
    if (i == chosen) box.top -= 2;
    p.Box(box, i == chosen ? RGB(255, 255, 255) : kFace, kBorder);
    char text[260] = {0};
    TCITEM tc;
    tc.mask = TCIF_TEXT;
    tc.pszText = text;
    tc.cchTextMax = sizeof text;
    ::SendMessage(p.hwnd_, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tc));
    ::SetTextColor(p.dc_, kText);
    p.Text(text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  p.NoBrush();
  p.Pen(kBorder);
  ::Rectangle(p.dc_, 0, bottom, r.right, r.bottom);
}

// Stands in for child windows whose class has neither a registered look nor one of the built-in
// looks: a white box with the window text.
void GenericLook(Painter& p) {
  p.Box(p.size_, RGB(255, 255, 255), kBorder);
  p.Text(WindowText(p.hwnd_), CRect(3, 2, p.size_.right - 3, p.size_.bottom - 2), DT_WORDBREAK | DT_NOPREFIX);
}

void DrawStandardLook(HWND hwnd, HDC dc) {
  Window* w = Find(hwnd);
  if (!w) return;
  const std::string name = win32::AsciiLower(w->cls->name);
  // A registered look replaces the built-in one for its class, dialogs included. It runs before a
  // Painter exists, so it gets the DC without the font and colours set up here.
  if (auto it = Looks().find(name); it != Looks().end()) return it->second(hwnd, dc);
  Painter p(hwnd, dc);
  // Tested before the top-level check, because a dialog that is a child window also needs
  // DialogLook and not a control's look.
  if (name == win32::AsciiLower(detail::kDialogClass)) return DialogLook(p);
  if (!w->IsChild()) {
    FrameLook(p, *w);
    return;
  }
  if (name == win32::AsciiLower(WC_LISTVIEW)) return ListViewLook(p);
  if (name == "button") return ButtonLook(p);
  if (name == "static") return StaticLook(p);
  if (name == "edit") return EditLook(p);
  if (name == "listbox") return ListBoxLook(p);
  if (name == "combobox") return ComboBoxLook(p);
  if (name == win32::AsciiLower(WC_TREEVIEW)) return TreeViewLook(p);
  if (name == win32::AsciiLower(WC_TABCONTROL)) return TabControlLook(p);
  GenericLook(p);
}

// The layers of a window and its visible descendants, parents first; the ones lower in
// the z-order (later in the child list) first among siblings. A child shows only inside
// its parent's client area (bounds: that area on the canvas, as the parents clip it).
void CollectLayers(HWND hwnd, const CPoint& canvas_origin, std::vector<win32::gdi::SvgLayer>* layers,
                   std::vector<std::unique_ptr<win32::gdi::Surface>>* looks, const CRect* bounds = nullptr) {
  Window* w = Find(hwnd);
  if (!w || !(w->style & WS_VISIBLE)) return;
  RECT screen;
  ::GetWindowRect(hwnd, &screen);
  const POINT at{screen.left - canvas_origin.x, screen.top - canvas_origin.y};
  CRect clip(at.x, at.y, screen.right - canvas_origin.x, screen.bottom - canvas_origin.y);
  // Stopping at an empty clip also leaves out the descendants, which could show only inside this
  // area.
  if (bounds) clip.IntersectRect(&clip, bounds);
  if (clip.IsRectEmpty()) return;
  auto look = std::make_unique<win32::gdi::Surface>();
  // The DC wants a shared surface, but the unique pointer stays the owner, so the deleter does
  // nothing. The DC must be released before the surface goes.
  auto shared = std::shared_ptr<win32::gdi::Surface>(look.get(), [](win32::gdi::Surface*) {});
  const HDC dc = win32::gdi::CreateSurfaceDC(shared, DcKind::Window, POINT{},
                                             RECT{0, 0, screen.right - screen.left, screen.bottom - screen.top},
                                             nullptr, nullptr);
  DrawStandardLook(hwnd, dc);
  win32::gdi::ReleaseSurfaceDC(dc, DcKind::Window, nullptr, nullptr);
  // The running number keeps ids apart when class and control id repeat: the second window drawn
  // may be w2-Button-1. Characters other than letters, digits and hyphens become underscores, so
  // #32770 turns into _32770.
  std::string id = "w" + std::to_string(looks->size() + 1) + "-" + w->cls->name + "-" + std::to_string(w->id);
  for (char& c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  layers->push_back(win32::gdi::SvgLayer{id + "-look", at, clip, &look->calls});
  // The layer points into this surface, so looks must live until the picture is rendered. Growing
  // the vector moves only the owning pointers, not the surfaces, and the layer's pointer stays
  // valid.
  looks->push_back(std::move(look));
  // Drawing the look sends messages and may run a registered function, so the window is looked up
  // again before it is used.
  if ((w = Find(hwnd)) == nullptr) return;
  // What the application painted itself lies over the standard look, and under the children
  // collected below.
  if (w->surface && !w->surface->calls.empty())
    layers->push_back(win32::gdi::SvgLayer{id + "-painted", at, clip, &w->surface->calls});
  RECT client;
  ::GetClientRect(hwnd, &client);
  POINT corner{0, 0};
  ::ClientToScreen(hwnd, &corner);
  CRect inside(corner.x - canvas_origin.x, corner.y - canvas_origin.y, corner.x - canvas_origin.x + client.right,
               corner.y - canvas_origin.y + client.bottom);
  // Each level cuts the area further: a client area from 0 to 200 limits a child at 150 to 250 to
  // the part from 150 to 200, and that child's own children to the same part.
  inside.IntersectRect(&inside, &clip);
  // A copy is walked, because drawing a child may change the window's list of children.
  const std::vector<HWND> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    CollectLayers(*it, canvas_origin, layers, looks, &inside);
}

// A tag with its id at the top left corner of each visible control of the window (the
// controls of its pages included), over everything else, so that a picture tells a script
// writer which id to name.
void IdTagsLayer(HWND hwnd, const RECT& screen, std::vector<win32::gdi::SvgLayer>* layers,
                 std::vector<std::unique_ptr<win32::gdi::Surface>>* looks) {
  auto tags = std::make_unique<win32::gdi::Surface>();
  auto shared = std::shared_ptr<win32::gdi::Surface>(tags.get(), [](win32::gdi::Surface*) {});
  const RECT canvas{0, 0, screen.right - screen.left, screen.bottom - screen.top};
  const HDC dc = win32::gdi::CreateSurfaceDC(shared, DcKind::Window, POINT{}, canvas, nullptr, nullptr);
  {
    // The inner block ends the Painter, which still needs the DC to put the stock objects back,
    // before the DC is released below.
    Painter p(hwnd, dc);
    ::SelectObject(dc, p.Keep(::CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial")));
    ::SetTextColor(dc, RGB(255, 255, 255));
    std::vector<HWND> queue;
    for (HWND c = ::GetWindow(hwnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) queue.push_back(c);
    // Works breadth first on a list that grows inside the loop, so it goes by index; iterators
    // could be left dangling by push_back.
    for (size_t i = 0; i < queue.size(); ++i) {
      const HWND c = queue[i];
      // The children of a hidden control are not queued either, so a hidden tab page gets no tags.
      if (!::IsWindowVisible(c)) continue;
      for (HWND inner = ::GetWindow(c, GW_CHILD); inner; inner = ::GetWindow(inner, GW_HWNDNEXT))
        queue.push_back(inner);
      const int id = ::GetDlgCtrlID(c);
      // An id of 0xFFFF is the 16-bit form of -1, used for statics that nobody addresses. Such a
      // control gets no tag, but its children are already queued and may get theirs.
      if (id <= 0 || id == 0xFFFF) continue;
      RECT r;
      ::GetWindowRect(c, &r);
      const std::string text = std::to_string(id);
      // Screen positions become canvas positions here. An id of 1001 has four digits, so its tag
      // is 6 * 4 + 4 = 28 pixels wide.
      const int left = r.left - screen.left, top = r.top - screen.top;
      // The pictures' fixed metrics make a digit half the font's height wide; the tag leaves room.
      const CRect tag(left, top, left + 6 * static_cast<int>(text.size()) + 4, top + 12);
      p.Fill(tag, RGB(200, 0, 0));
      p.Text(text, tag, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  win32::gdi::ReleaseSurfaceDC(dc, DcKind::Window, nullptr, nullptr);
  // Must be added after CollectLayers, since later layers are drawn over earlier ones.
  layers->push_back(win32::gdi::SvgLayer{"control-ids", POINT{0, 0}, canvas, &tags->calls});
  looks->push_back(std::move(tags));
}

}  // namespace

// Collects the layers of the window and its descendants, adds the id tags when asked and renders
// everything at the window's size. An unknown window gives an empty string.
std::string WindowSvg(HWND hwnd, bool show_ids) {
  Window* w = Find(hwnd);
  if (!w) return "";
  RECT screen;
  ::GetWindowRect(hwnd, &screen);
  std::vector<win32::gdi::SvgLayer> layers;
  // Owns the surfaces that the layers point into, so it has to stay alive until RenderSvg returns.
  std::vector<std::unique_ptr<win32::gdi::Surface>> looks;
  const bool was_visible = (w->style & WS_VISIBLE) != 0;
  w->style |= WS_VISIBLE;  // the window asked for is drawn even when hidden
  CollectLayers(hwnd, CPoint(screen.left, screen.top), &layers, &looks);
  if (show_ids) IdTagsLayer(hwnd, screen, &layers, &looks);
  // Drawing may have destroyed the window, so it is looked up again before the style is put back.
  // Only this window's bit was changed; hidden children stay out of the picture.
  if ((w = Find(hwnd)) != nullptr && !was_visible) w->style &= ~WS_VISIBLE;
  return win32::gdi::RenderSvg(layers, screen.right - screen.left, screen.bottom - screen.top,
                               w ? w->text : std::string());
}

}  // namespace mfc

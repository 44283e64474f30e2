// The Win32 drawing functions (GDI) the add-in calls: device contexts, pens, brushes, fonts,
// bitmaps and regions, with the Win32 names, values and answers.
//
// Nothing is rasterised. A device context records every call made on it, in order, with its
// arguments and the attributes in force (win32/drawing.h): on the window it belongs to (see
// GetDC, GetWindowDC and BeginPaint in mfc/paint.h), or, for a memory DC, on the bitmap
// selected into it. A record can be written as an SVG picture. Bitmaps do have pixels: BMP
// files and resources are decoded, and SetPixel/GetPixel work on a memory DC's bitmap.
//
// Handles come from one registry and are never reused; a stale handle, a handle of another
// kind or a made-up value is refused as Win32 refuses it (FALSE, null, CLR_INVALID, ERROR,
// GDI_ERROR), with GetLastError set to ERROR_INVALID_HANDLE or ERROR_INVALID_PARAMETER.
//
// Objects:
// - SelectObject answers the object it replaced (a region: the clip's kind, see below).
//   Every new DC starts with BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, black text on a white,
//   opaque background, and (a memory DC) a 1 x 1 monochrome bitmap.
// - DeleteObject frees an object. Stock objects are never freed (TRUE, nothing happens).
//   A pen, brush or font still selected into a DC is freed when the DC lets it go, as
//   Windows does; a bitmap selected into a DC, and a region a window owns (SetWindowRgn),
//   are refused (FALSE).
// - A bitmap can be selected into one memory DC at a time; selecting it into a second one
//   fails (null).
//
// Text metrics are fixed, so that layouts are the same on every machine: a font's cell is
// |lfHeight| pixels high (SYSTEM_FONT and a height of 0: 16); a character below U+0800 is
// lfWidth wide when the font gives a width, otherwise half the cell height (rounded down,
// at least 1); a character from U+0800 on (Chinese ...) is twice that. The ascent is 4/5 of
// the cell (rounded), the descent the rest. GetTextExtent, DrawText's layout and the SVG
// picture all use these numbers.
#pragma once

#include "win32/types.h"

// ---- stock objects (GetStockObject) ----
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

// ---- object types (GetObjectType) ----
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

// ---- pens ----
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F

// ---- brushes ----
#define BS_SOLID 0u
#define BS_NULL 1u
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2u
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// ---- fonts ----
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define GB2312_CHARSET 134
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// ---- background modes, text alignment ----
#define TRANSPARENT 1
#define OPAQUE 2
#define TA_NOUPDATECP 0u
#define TA_UPDATECP 1u
#define TA_LEFT 0u
#define TA_RIGHT 2u
#define TA_CENTER 6u
#define TA_TOP 0u
#define TA_BOTTOM 8u
#define TA_BASELINE 24u
#define GDI_ERROR 0xFFFFFFFFu
#define ETO_OPAQUE 0x0002u
#define ETO_CLIPPED 0x0004u

// ---- DrawText formats ----
#define DT_TOP 0x00000000u
#define DT_LEFT 0x00000000u
#define DT_CENTER 0x00000001u
#define DT_RIGHT 0x00000002u
#define DT_VCENTER 0x00000004u
#define DT_BOTTOM 0x00000008u
#define DT_WORDBREAK 0x00000010u
#define DT_SINGLELINE 0x00000020u
#define DT_EXPANDTABS 0x00000040u
#define DT_NOCLIP 0x00000100u
#define DT_CALCRECT 0x00000400u
#define DT_NOPREFIX 0x00000800u
#define DT_END_ELLIPSIS 0x00008000u

// ---- raster operations (BitBlt, StretchBlt) ----
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define MERGECOPY 0x00C000CAu
#define PATCOPY 0x00F00021u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// ---- mapping modes ----
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// ---- regions ----
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- images (LoadImage) ----
#define IMAGE_BITMAP 0u
#define IMAGE_ICON 1u
#define IMAGE_CURSOR 2u
#define LR_DEFAULTCOLOR 0x00000000u
#define LR_MONOCHROME 0x00000001u
#define LR_LOADFROMFILE 0x00000010u
#define LR_LOADTRANSPARENT 0x00000020u
#define LR_DEFAULTSIZE 0x00000040u
#define LR_CREATEDIBSECTION 0x00002000u
#define LR_SHARED 0x00008000u

#define CLR_INVALID 0xFFFFFFFFu
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812u
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813u
#define ERROR_INVALID_BITMAP 1414u
#define ERROR_INVALID_DATA 13u

// A resource named by its number: MAKEINTRESOURCE(2002).
#define MAKEINTRESOURCEA(id) (reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id))))
#define MAKEINTRESOURCE(id) MAKEINTRESOURCEA(id)
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

// ---- system colours (GetSysColorBrush) ----
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT

struct LOGPEN {
  UINT lopnStyle = PS_SOLID;
  POINT lopnWidth;  // x is the width; y is unused
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  UINT_PTR lbHatch = 0;
};

struct LOGFONTA {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};  // UTF-8 here; a longer face name is cut at a character boundary
};
using LOGFONT = LOGFONTA;
using LPLOGFONT = LOGFONTA*;

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  LPVOID bmBits = nullptr;
};

struct TEXTMETRICA {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};
using TEXTMETRIC = TEXTMETRICA;

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint;
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[32] = {};
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// ---- objects ----
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
// Bitmap: a BITMAP; pen: a LOGPEN; brush: a LOGBRUSH; font: a LOGFONTA. With a null buffer,
// the size needed. 0 for an invalid handle or a buffer too small.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);

HPEN CreatePen(int style, int width, COLORREF colour);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreateHatchBrush(int hatch, COLORREF colour);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR face);
HFONT CreateFontIndirectA(const LOGFONTA* font);
HFONT CreateFontIndirect(const LOGFONTA* font);

// A bitmap of the DC's kind: 32 bits per pixel for a window DC, the selected bitmap's depth
// for a memory DC (so 1 bit for a fresh one, as in Win32). Black. Null for a size <= 0.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// bits: rows of width * bitsPerPixel bits, each padded to 16 bits, top row first; null: black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap resource of the module (win32/resources.h): the instance is the module's handle
// and the name MAKEINTRESOURCE(id) or "#id". Null when there is no such bitmap.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// IMAGE_BITMAP only: a resource as LoadBitmap, or with LR_LOADFROMFILE a BMP file (a system
// path, win32/file_system.h). width and height other than 0 scale the picture (nearest
// pixel). Null when the file is missing (ERROR_FILE_NOT_FOUND), not a BMP this layer reads
// (ERROR_INVALID_BITMAP: 1, 4, 8, 16, 24 and 32 bits, uncompressed or bit fields), or the
// resource is not there (ERROR_RESOURCE_DATA_NOT_FOUND). Icons and cursors: null.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
// An icon resource of the module (win32/resources.h; MAKEINTRESOURCE(id) or "#id"), as a
// shared icon: every call for the same icon gives the same handle, which lives as long as
// the process (DestroyIcon answers TRUE and keeps it). Null when the module has no such
// icon (ERROR_RESOURCE_DATA_NOT_FOUND) or it is no ICO file this layer reads
// (ERROR_INVALID_DATA).
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DestroyIcon(HICON icon);

// A stock brush of the system colour (never deleted).
HBRUSH GetSysColorBrush(int index);

// ---- device contexts ----
// A memory DC: drawing on it goes to the bitmap selected into it. dc may be null.
HDC CreateCompatibleDC(HDC dc);
// Frees a DC that CreateCompatibleDC made; window DCs are released with ReleaseDC/EndPaint.
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
// Saves the DC's attributes and selected objects; answers the depth (1 for the first save).
int SaveDC(HDC dc);
// A positive level goes back to that save, a negative one that many saves back.
BOOL RestoreDC(HDC dc, int saved);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// Logical to device co-ordinates: device = (logical - window origin) * viewport extent /
// window extent + viewport origin. MM_TEXT: one to one; the metric and English modes at
// 96 pixels per inch, y upwards; MM_ISOTROPIC keeps the units square.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL LPtoDP(HDC dc, LPPOINT points, int count);
BOOL DPtoLP(HDC dc, LPPOINT points, int count);

// ---- drawing ----
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Counter-clockwise from the radial through (x1, y1) to the radial through (x2, y2).
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Polyline(HDC dc, const POINT* points, int count);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
// A memory DC's bitmap only (a window's pixels are not kept): CLR_INVALID elsewhere.
COLORREF GetPixel(HDC dc, int x, int y);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
// ETO_OPAQUE fills rect with the background colour first (CDC::FillSolidRect draws so);
// ETO_CLIPPED keeps the text inside rect. Character spacing (dx) is not used.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int* dx);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int* dx);
// Single line or several (line ends, DT_WORDBREAK at blanks); '&' marks a mnemonic unless
// DT_NOPREFIX. Answers the text's height (with DT_VCENTER or DT_BOTTOM, the offset from the
// rectangle's top to the text's bottom); DT_CALCRECT only measures, into rect. length -1:
// up to the NUL.
int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
BOOL GetTextMetrics(HDC dc, TEXTMETRICA* metrics);
// The source DC is a memory DC (its bitmap is copied as it is now: later drawing into it
// does not change the copy) or a window DC (recorded, nothing to show). A memory DC as the
// target records the copy in its own bitmap. BLACKNESS, WHITENESS, PATCOPY and DSTINVERT
// need no source.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);

// ---- regions ----
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
// The result region must exist already; answers the kind of the result (or ERROR).
int CombineRgn(HRGN result, HRGN first, HRGN second, int mode);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, LPRECT box);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
BOOL EqualRgn(HRGN first, HRGN second);

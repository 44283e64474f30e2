// Icons: the module's icon resources (".ico" files of addin/resources/bitmaps/, embedded as
// resources of type kResourceIcon) and icon files, loaded into icon handles that image lists
// and windows take.
//
// An icon file holds one or more pictures (ICONDIR); each picture is a device-independent
// bitmap of 1 to 32 bits per pixel (its height counted twice, for the colour rows and the
// 1-bit mask rows after them), which is what this layer reads; a picture stored as PNG is not
// read. Loading picks the picture of the asked size (0: the first picture) and scales the
// first one otherwise (nearest pixel).
#pragma once

#include "win32/drawing.h"
#include "win32/types.h"

// LoadIcon: a shared icon of the module (MAKEINTRESOURCE(id) or "#id"): the same handle for
// every call, which DestroyIcon leaves alone, as for Windows' shared icons. Null (and
// ERROR_RESOURCE_DATA_NOT_FOUND) when the module has no such icon.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Frees an icon that LoadImage made; TRUE for a shared one (nothing happens), FALSE for a
// handle that is no icon.
BOOL DestroyIcon(HICON icon);

namespace win32 {

// Decodes an icon file's picture of the size (0, 0: the first). False with a reason for what
// this layer does not read.
bool DecodeIco(const std::string& bytes, int width, int height, gdi::Image* colour, gdi::Image* mask,
               std::string* error);

// For LoadImage(IMAGE_ICON): a new icon from an icon file's bytes; null when they are not an
// icon this layer reads.
HICON NewIcon(const std::string& bytes, int width, int height);
// The pictures of a live icon (tests and the drawing layer); false for a handle that is none.
bool IconImages(HICON icon, gdi::Image* colour, gdi::Image* mask);

}  // namespace win32

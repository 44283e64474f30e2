// The module's resources: bitmaps and icons compiled into the add-in and found by their id,
// as a Windows module's resource section is.
//
// The add-in's build embeds every file of addin/resources/bitmaps/ whose name starts with
// a number ("2002_caption_logo.bmp" is bitmap 2002) and registers it at static
// initialisation with a ResourceRegistrar; the registrar removes it again when the module
// is unloaded (icons likewise, from addin/resources/icons/ and LoadIcon). LoadBitmap,
// LoadImage and CBitmap::LoadBitmap find them through the module's instance handle
// (ModuleInstance, which AfxGetResourceHandle answers). A second resource of the same type
// and id is an error (ResourceErrors, which a test asserts empty); the first one stays.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "win32/types.h"

namespace win32 {

constexpr int kResourceBitmap = 2;  // RT_BITMAP
// An icon: the whole .ico file (Win32 splits it into RT_GROUP_ICON and its RT_ICON images;
// we keep the group as one resource under the group's type).
constexpr int kResourceIcon = 14;  // RT_GROUP_ICON

// The instance handle of the add-in module: the one module whose resources are registered.
HINSTANCE ModuleInstance();

struct Resource {
  int type = 0;
  int id = 0;
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::string source;  // the file it was made from, for messages
};

class ResourceRegistrar {
 public:
  ResourceRegistrar(int type, int id, const unsigned char* data, std::size_t size, const char* source);
  ~ResourceRegistrar();
  ResourceRegistrar(const ResourceRegistrar&) = delete;
  ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

 private:
  int type_;
  int id_;
  bool registered_ = false;
};

// The resource of the module (by its instance handle), or null: a foreign or null instance
// has none.
const Resource* FindResource(HINSTANCE instance, int type, int id);
const std::vector<std::string>& ResourceErrors();
void ClearResourceErrors();

}  // namespace win32

#include "win32/resources.h"

#include <map>
#include <utility>

#include "win32/gdi_internal.h"

namespace win32 {
namespace {

struct Registry {
  std::map<std::pair<int, int>, Resource> resources;
  std::vector<std::string> errors;
};

Registry& R() {
  static auto* registry = new Registry;  // never destroyed: registrars may outlive statics
  return *registry;
}

}  // namespace

HINSTANCE ModuleInstance() {
  // Where a module's image starts on Windows, for a handle that reads as one; never a pointer.
  return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(0x10000000u));
}

ResourceRegistrar::ResourceRegistrar(int type, int id, const unsigned char* data, std::size_t size,
                                     const char* source)
    : type_(type), id_(id) {
  Registry& r = R();
  const auto key = std::make_pair(type, id);
  auto it = r.resources.find(key);
  if (it != r.resources.end()) {
    r.errors.push_back(std::string(source ? source : "") + ": resource " + std::to_string(id) +
                       " is already registered by " + it->second.source);
    return;
  }
  Resource resource;
  resource.type = type;
  resource.id = id;
  resource.data = data;
  resource.size = size;
  resource.source = source ? source : "";
  r.resources.emplace(key, std::move(resource));
  registered_ = true;
}

ResourceRegistrar::~ResourceRegistrar() {
  if (!registered_) return;
  R().resources.erase(std::make_pair(type_, id_));
  // The icon decoded from it goes with the module, as its bytes do.
  if (type_ == kResourceIcon) gdi::detail::ForgetModuleIcon(id_);
}

const Resource* FindResource(HINSTANCE instance, int type, int id) {
  if (instance != ModuleInstance()) return nullptr;
  auto it = R().resources.find(std::make_pair(type, id));
  return it == R().resources.end() ? nullptr : &it->second;
}

const std::vector<std::string>& ResourceErrors() { return R().errors; }
void ClearResourceErrors() { R().errors.clear(); }

}  // namespace win32

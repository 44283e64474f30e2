#include "module_loader.h"

#include <dlfcn.h>

#include "host/session.h"
#include "mfc/mfc.h"

namespace tarnis_host {

AddinModule::~AddinModule() { Unload(); }

bool AddinModule::Load(const std::string& path, int* status, std::string* error) {
  if (handle_) {
    *error = "the add-in is already started";
    return false;
  }
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    *error = "cannot load " + path + ": " + (why ? why : "unknown reason");
    return false;
  }
  using Initialize = int (*)(int, char*[], char*, char*, wchar_t*);
  auto initialize = reinterpret_cast<Initialize>(dlsym(handle_, "user_initialize"));
  terminate_ = reinterpret_cast<void (*)()>(dlsym(handle_, "user_terminate"));
  if (!initialize || !terminate_) {
    *error = path + " has no user_initialize or user_terminate";
    dlclose(handle_);
    handle_ = nullptr;
    return false;
  }
  mfc::InitModule();
  char version[] = "tarnis-host";
  char build[] = "1";
  wchar_t errbuf[80] = {};
  char* argv[] = {version, nullptr};
  *status = initialize(1, argv, version, build, errbuf);
  return true;
}

void AddinModule::Unload() {
  if (!handle_) return;
  if (terminate_) terminate_();
  // The module's commands and windows go with it: nothing may call into it once closed.
  host::TheSession().menu_bar().Reset();
  mfc::TermModule();
  dlclose(handle_);
  handle_ = nullptr;
  terminate_ = nullptr;
}

}  // namespace tarnis_host

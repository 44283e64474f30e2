/*
 * Opens the add-in's shared library, runs its entries and closes it again. Load fills the handle
 * and the entry pointers, DevelopmentStep calls through one of them, and Unload runs the stop
 * entry and clears them. A null handle means that no module is loaded, which is what these three
 * methods test first.
 */
#include "module_loader.h"

#include <dlfcn.h>

#include "host/session/session.h"
#include "mfc/mfc.h"

namespace tarnis_host {

AddinModule::~AddinModule() { Unload(); }

bool AddinModule::Load(const std::string& path, int* status, std::string* error) {
  if (handle_) {
    *error = "the add-in is already started";
    return false;
  }
  // RTLD_NOW makes a missing function fail here, with a reason, instead of in the middle of a
  // later command.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    *error = "cannot load " + path + ": " + (why ? why : "unknown reason");
    return false;
  }
  using Initialize = int (*)(int, char*[], char*, char*, wchar_t*);
  auto initialize = reinterpret_cast<Initialize>(dlsym(handle_, "user_initialize"));
  terminate_ = reinterpret_cast<void (*)()>(dlsym(handle_, "user_terminate"));
  development_ = reinterpret_cast<DevelopmentEntry>(dlsym(handle_, "tarnis_development_step"));
  // The development entry may be absent: the module still loads, and just DevelopmentStep refuses.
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
  // Makes a second call harmless, as when the destructor follows a stop.
  if (!handle_) return;
  if (terminate_) terminate_();
  // The module's commands and windows go with it: nothing may call into it once closed.
  host::TheSession().menu_bar().Reset();
  mfc::TermModule();
  dlclose(handle_);
  handle_ = nullptr;
  terminate_ = nullptr;
  development_ = nullptr;
}

bool AddinModule::DevelopmentStep(const std::string& verb, const std::vector<std::string>& words,
                                  const std::function<void(const std::string& line)>& print, std::string* error) {
  if (!handle_) {
    *error = "the add-in is not started";
    return false;
  }
  if (!development_) {
    *error = "the add-in has no development steps";
    return false;
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  // Without captures the lambda converts to the plain function pointer the entry takes; print
  // travels through the context pointer.
  auto forward = [](void* context, const char* line) {
    (*static_cast<const std::function<void(const std::string&)>*>(context))(line ? line : "");
  };
  char reason[512] = {0};
  const int status = development_(verb.c_str(), static_cast<int>(argv.size()), argv.data(), forward,
                                  const_cast<std::function<void(const std::string&)>*>(&print), reason, sizeof reason);
  if (status != 0) *error = reason;
  return status == 0;
}

}  // namespace tarnis_host

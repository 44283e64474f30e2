// Loads the add-in module as the CAD host does: the shared library is opened, its MFC
// application is initialised, and its start entry is called; unloading calls its stop
// entry before the library is closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnis_host {

class AddinModule {
 public:
  AddinModule() = default;
  ~AddinModule();
  AddinModule(const AddinModule&) = delete;
  AddinModule& operator=(const AddinModule&) = delete;

  // Opens the module and calls user_initialize; false with a reason when the module
  // cannot be opened or lacks its entries. *status is what user_initialize returned.
  bool Load(const std::string& path, int* status, std::string* error);
  void Unload();
  bool loaded() const { return handle_ != nullptr; }

  // Runs a development step of the module (its entry "tarnis_development_step"), printing
  // each line it gives; false with the reason when the module is not loaded, has no such
  // entry, or refused the step.
  bool DevelopmentStep(const std::string& verb, const std::vector<std::string>& words,
                       const std::function<void(const std::string& line)>& print, std::string* error);

 private:
  using DevelopmentEntry = int (*)(const char*, int, const char* const*, void (*)(void*, const char*), void*, char*,
                                   int);
  void* handle_ = nullptr;
  void (*terminate_)() = nullptr;
  DevelopmentEntry development_ = nullptr;
};

}  // namespace tarnis_host

// Loads the add-in module as the CAD host does: the shared library is opened, its MFC
// application is initialised, and its start entry is called; unloading calls its stop
// entry before the library is closed.
#pragma once

#include <string>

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

 private:
  void* handle_ = nullptr;
  void (*terminate_)() = nullptr;
};

}  // namespace tarnis_host

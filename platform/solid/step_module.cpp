// WriteStep and ReadStep of the modeller's library: the STEP module (step_module.h), loaded
// from beside this library the first time either is asked, does the work.
#include "solid/step_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace solid {
namespace {

struct StepModule {
  decltype(&TarnisWriteStep) write = nullptr;
  decltype(&TarnisReadStep) read = nullptr;
  std::string failure;
};

// The module, loaded once for the process and kept loaded.
const StepModule& Module() {
  static const StepModule module = [] {
    StepModule m;
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&Module), &self) == 0 || !self.dli_fname) {
      m.failure = "the modeller's library cannot tell where it lies";
      return m;
    }
    const std::string path = (std::filesystem::path(self.dli_fname).parent_path() / "libtarnis_step.so").string();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      m.failure = "the STEP module cannot be loaded: " + std::string(why ? why : path);
      return m;
    }
    m.write = reinterpret_cast<decltype(&TarnisWriteStep)>(dlsym(handle, "TarnisWriteStep"));
    m.read = reinterpret_cast<decltype(&TarnisReadStep)>(dlsym(handle, "TarnisReadStep"));
    if (!m.write || !m.read) m.failure = "the STEP module " + path + " lacks its entries";
    return m;
  }();
  return module;
}

}  // namespace

StepWritten WriteStep(const AssemblyNode& root, const std::string& path) {
  const StepModule& module = Module();
  StepWritten written;
  if (!module.failure.empty()) {
    written.failure = module.failure;
    return written;
  }
  module.write(&root, path.c_str(), &written);
  return written;
}

StepContents ReadStep(const std::string& path) {
  const StepModule& module = Module();
  StepContents contents;
  if (!module.failure.empty()) {
    contents.failure = module.failure;
    return contents;
  }
  module.read(path.c_str(), &contents);
  return contents;
}

}  // namespace solid

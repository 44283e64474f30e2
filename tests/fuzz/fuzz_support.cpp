#include "fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

// The folder once it is made.
const std::string* made_folder = nullptr;

void RemoveFolder() {
  std::error_code ignored;
  if (made_folder) std::filesystem::remove_all(*made_folder, ignored);
}

std::string MakeFolder() {
  std::string base = "/dev/shm";
  if (access(base.c_str(), W_OK) != 0) {
    std::error_code error;
    base = std::filesystem::temp_directory_path(error).string();
    if (error || base.empty()) base = "/tmp";
  }
  std::string pattern = base + "/tarnis-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot make a folder under " + base);
  return pattern;
}

}  // namespace

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  RemoveFolder();  // libFuzzer has kept the input; abort() runs no exit handler
  std::abort();
}

const std::string& WorkFolder() {
  // Never destroyed, so that it is still there when the folder is removed at exit.
  static const std::string* const folder = [] {
    made_folder = new std::string(MakeFolder());
    std::atexit(RemoveFolder);
    return made_folder;
  }();
  return *folder;
}

std::string WriteInput(const std::string& relative, const std::string& bytes) {
  const std::string path = WorkFolder() + "/" + relative;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) Fail("cannot write " + path);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) Fail("cannot write " + path);
  return path;
}

}  // namespace fuzz

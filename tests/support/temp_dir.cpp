/*
 * Makes a uniquely named folder, resolves relative names below it for its file calls, and deletes
 * the tree on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testing_support {

TempDir::TempDir() {
  // mkdtemp puts the real name over the X's in place, hence a writable string.
  std::string pattern = (fs::temp_directory_path() / "tarnis-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempDir::Path(const std::string& relative) const { return path_ + "/" + relative; }

void TempDir::WriteFile(const std::string& relative, const std::string& bytes) const {
  fs::path target = fs::u8path(Path(relative));
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string TempDir::ReadFile(const std::string& relative) const {
  std::ifstream in(fs::u8path(Path(relative)), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool TempDir::Exists(const std::string& relative) const { return fs::exists(fs::u8path(Path(relative))); }

}  // namespace testing_support

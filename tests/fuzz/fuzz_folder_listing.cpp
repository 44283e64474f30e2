// The path layer of folder listings (win32/file_system.h, and the catalogue-file lister of
// common/folder_lists.h above it): any bytes give a pattern (line 1) and names of files and
// folders (the other lines, those a folder can hold). Listed with the pattern, a folder gives
// exactly the names that match it, in the listing order, with no "." or ".."; each name,
// written in other letter case, resolves to the entry; the catalogue-file lister names each
// of its files by its name on disk and shows it without its ".txt" part, "~" as "/".
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "common/folder_lists.h"
#include "fuzz_support.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace {

std::string Folder() { return fuzz::WorkFolder() + "/listed"; }

void Empty(const std::string& folder) {
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = folder + "/" + name;
      if (unlink(path.c_str()) != 0) rmdir(path.c_str());
    }
    closedir(dir);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  win32::CreateFolders(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = win32::SplitLines(fuzz::Text(data, size));
  if (lines.empty()) return 0;
  const std::string& pattern = lines[0];
  Empty(Folder());
  std::set<std::string> made;
  for (size_t i = 1; i < lines.size() && made.size() < 16; ++i) {
    const std::string& name = lines[i];
    if (name.size() > 64 || !win32::IsSafePathComponent(name) || made.count(name)) continue;
    const std::string path = Folder() + "/" + name;
    const bool folder = (name.size() % 2) == 1;
    // Made as the operating system names them: names that differ in letter case alone are
    // two entries, as a folder copied from elsewhere may hold.
    if (folder ? mkdir(path.c_str(), 0777) == 0 : (fuzz::WriteInput("listed/" + name, "x"), true)) made.insert(name);
  }
  const std::vector<win32::FolderEntry> listed = win32::ListFolder(Folder(), pattern);
  std::set<std::string> seen;
  for (size_t i = 0; i < listed.size(); ++i) {
    const std::string& name = listed[i].name;
    FUZZ_CHECK(made.count(name) == 1, "a listed name is in the folder: " + name);
    FUZZ_CHECK(win32::MatchesPattern(name, pattern), "a listed name matches the pattern: " + name);
    FUZZ_CHECK(seen.insert(name).second, "a name is listed once");
    if (i > 0) FUZZ_CHECK(win32::CompareGbkNoCase(listed[i - 1].name, name) <= 0, "the listing is in order");
  }
  for (const std::string& name : made) {
    FUZZ_CHECK(seen.count(name) == (win32::MatchesPattern(name, pattern) ? 1u : 0u), "every match is listed: " + name);
    // Letter case aside, the name leads to an entry of that name (the first in listing order).
    const std::string upper = win32::AsciiUpper(name);
    FUZZ_CHECK(win32::PathExists(Folder() + "\\" + upper), "the name in upper case resolves: " + upper);
  }
  for (const CatalogueFile& file : ListCatalogueFiles(CString(Folder()))) {
    FUZZ_CHECK(made.count(file.name.str()) == 1, "a catalogue file is listed by its name on disk");
    FUZZ_CHECK(file.title.Find('~') < 0, "a title shows \"~\" as \"/\"");
  }
  return 0;
}

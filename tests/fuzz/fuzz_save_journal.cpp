// The journal of a save that a killed host left in its working folder, as the next session
// settles it (win32::RecoverInterruptedSaves): any bytes are the journal of a host no longer
// running, in a folder that holds two models and the new files of saves (of the journal's own
// writer, and of the writers of hosts of before). While its writer holds its lock, nothing is
// settled and nothing changes, whatever the journal says. Once the lock is free: settled, the
// folder holds no journal (unless a rename could not be made, and said why), nothing outside
// it has changed, every file there is one of the files it held before (under its own name or
// a name the journal gave it), and a second look finds nothing to settle.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

namespace {

std::string Folder() { return fuzz::WorkFolder() + "/saved"; }

// The files of a folder (not its sub-folders) and their contents.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      struct stat st;
      if (name == "." || name == ".." || lstat((folder + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        continue;
      std::string bytes;
      win32::ReadFileBytes(folder + "/" + name, bytes);
      files[name] = bytes;
    }
    closedir(dir);
  }
  return files;
}

void Empty(const std::string& folder) {
  for (const auto& [name, bytes] : FilesOf(folder)) unlink((folder + "/" + name).c_str());
}

// The key of the journal's writer (a process id of a host of before is a key too).
const char* const kWriter = "999999999";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  win32::CreateFolders(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  Empty(Folder());
  fuzz::WriteInput("keep.txt", "outside");
  const std::map<std::string, std::string> made = {
      {"a.prt", "old a"},
      {"b.asm", "old b"},
      {".tarnis-write-4711-1.tmp", "new a"},
      {".tarnis-write-4711-2.tmp", "new b"},
      {std::string(".tarnis-write-") + kWriter + "-1.tmp", "newer a"},
      {std::string(".tarnis-write-") + kWriter + "-2.tmp", "newer b"},
      {std::string(".tarnis-write-") + kWriter + "-3.tmp", "left"},
  };
  for (const auto& [name, bytes] : made) fuzz::WriteInput("saved/" + name, bytes);
  const std::string journal = std::string(".tarnis-save-") + kWriter + "-1.journal";
  fuzz::WriteInput("saved/" + journal, fuzz::Text(data, size));
  const std::vector<std::string> outside = {"keep.txt"};

  // Its writer still at work: the journal's lock held (by a descriptor of this process, as the
  // writer's own would be).
  const std::map<std::string, std::string> before = FilesOf(Folder());
  const int writer = open((Folder() + "/" + journal).c_str(), O_RDONLY | O_CLOEXEC);
  FUZZ_CHECK(writer >= 0 && flock(writer, LOCK_EX) == 0, "the journal can be locked");
  FUZZ_CHECK(win32::RecoverInterruptedSaves(Folder()).empty(), "a save going on is not settled");
  FUZZ_CHECK(FilesOf(Folder()) == before, "a save going on changes nothing");
  // Its files carry its key: the leftovers of other writers go, its own stay.
  win32::RemoveAbandonedWriteFiles(Folder());
  for (const auto& [name, bytes] : before)
    if (name.rfind(".tarnis-write-4711-", 0) != 0)
      FUZZ_CHECK(FilesOf(Folder()).count(name) == 1, "a save going on keeps its files: " + name);
  close(writer);

  const std::vector<win32::InterruptedSave> settled = win32::RecoverInterruptedSaves(Folder());
  FUZZ_CHECK(settled.size() <= 1, "one journal, one save");
  const std::map<std::string, std::string> after = FilesOf(Folder());
  std::string bytes;
  FUZZ_CHECK(win32::ReadFileBytes(fuzz::WorkFolder() + "/keep.txt", bytes) && bytes == "outside",
             "nothing outside the folder changes");
  const bool stays = !settled.empty() && !settled[0].trouble.empty();
  FUZZ_CHECK(stays == (after.count(journal) == 1), "the journal is gone unless a rename could not be made");
  for (const win32::InterruptedSave& save : settled) {
    FUZZ_CHECK(std::none_of(save.label.begin(), save.label.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
               "a label is one line of printable text");
    FUZZ_CHECK(save.label.size() <= 210, "a label is quoted short");
    for (const std::string& kept : save.kept) FUZZ_CHECK(before.count(kept) == 1, "a file kept was there: " + kept);
  }
  // Every file is one that was there, moved at most once.
  std::map<std::string, int> contents;
  for (const auto& [name, content] : made) ++contents[content];
  contents[fuzz::Text(data, size)] += 1;
  for (const auto& [name, content] : after) {
    FUZZ_CHECK(contents[content]-- > 0, "a file the folder held: " + name);
  }
  FUZZ_CHECK(FilesOf(fuzz::WorkFolder()).size() == outside.size(), "no file appears beside the folder");
  if (!stays) FUZZ_CHECK(win32::RecoverInterruptedSaves(Folder()).empty(), "settled once");
  return 0;
}

// The lock file of a working folder another host holds (win32::FolderHold): any bytes are what
// that host (or anything else) wrote into it. Whether the other holds the folder itself (a host
// of now) or the lock file's lock (a host of before), a host refused there says who holds the
// folder in one short line of printable text, and takes nothing: the folder stays the other's,
// and once it is let go the host holds it, saying who it is in a lock file of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "win32/file_system.h"

namespace {

std::string Folder() { return fuzz::WorkFolder() + "/held"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  win32::CreateFolders(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const std::string lock = fuzz::WriteInput(std::string("held/") + win32::kFolderLockName, fuzz::Text(data, size));
  for (const std::string& held : {Folder(), lock}) {
    // The other host: the folder's lock, or the lock file's, held by a descriptor of its own.
    const int other = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    FUZZ_CHECK(other >= 0 && flock(other, LOCK_EX) == 0, "the folder or its lock file can be locked");
    std::string why;
    {
      win32::FolderHold hold;
      FUZZ_CHECK(!hold.Take(Folder(), "this host", &why), "a folder another holds is refused");
      FUZZ_CHECK(!hold.Holds(Folder()), "a refused host holds nothing");
    }
    FUZZ_CHECK(why.rfind("another host holds it", 0) == 0, "the refusal says another holds it: " + why);
    FUZZ_CHECK(why.size() <= 300, "who holds it is said short");
    FUZZ_CHECK(std::none_of(why.begin(), why.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
               "who holds it is said in printable text");
    std::string left;
    FUZZ_CHECK(win32::ReadFileBytes(lock, left) && left == fuzz::Text(data, size), "a refused host writes nothing");
    close(other);
  }
  win32::FolderHold hold;
  std::string why;
  FUZZ_CHECK(hold.Take(Folder(), "this host", &why) && hold.Holds(Folder()), "a folder let go is held: " + why);
  std::string said;
  FUZZ_CHECK(win32::ReadFileBytes(lock, said) && said == "this host\n", "the lock file says who holds the folder now");
  return 0;
}

// The project's shared libraries load into a program that did not link them, as a CAD host
// opens an add-in's libraries after it has started: none asks for thread-local storage in the
// block the C library sets aside when a program starts (the STATIC_TLS flag of its dynamic
// section), which a library opened later may find too small ("cannot allocate memory in
// static TLS block"), and each opens with dlopen.
#include <dlfcn.h>
#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Library {
  const char* name;
  const char* path;
};

const Library kLibraries[] = {
    {"the platform", TARNIS_PLATFORM_LIBRARY},
    {"the modeller's layer", TARNIS_SOLID_LIBRARY},
    {"the STEP module", TARNIS_STEP_MODULE},
    {"the add-in module", TARNIS_ADDIN_MODULE},
};

// Reads `size` bytes at `offset` of a file.
template <class T>
bool ReadAt(std::ifstream& in, std::uint64_t offset, T* out) {
  in.seekg(static_cast<std::streamoff>(offset));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out), sizeof *out));
}

// The DT_FLAGS entry of a 64-bit ELF file's dynamic section (0 when it has none); false when
// the file is not such a file.
bool DynamicFlags(const std::string& path, std::uint64_t* flags) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header;
  if (!ReadAt(in, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64)
    return false;
  *flags = 0;
  for (size_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    if (!ReadAt(in, header.e_phoff + i * header.e_phentsize, &segment)) return false;
    if (segment.p_type != PT_DYNAMIC) continue;
    for (std::uint64_t at = 0; at + sizeof(Elf64_Dyn) <= segment.p_filesz; at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      if (!ReadAt(in, segment.p_offset + at, &entry)) return false;
      if (entry.d_tag == DT_NULL) break;
      if (entry.d_tag == DT_FLAGS) *flags = entry.d_un.d_val;
    }
  }
  return true;
}

TEST(Libraries, NoneAsksForStaticThreadLocalStorage) {
  for (const Library& library : kLibraries) {
    std::uint64_t flags = 0;
    ASSERT_TRUE(DynamicFlags(library.path, &flags)) << library.name << ": " << library.path;
    EXPECT_EQ(flags & DF_STATIC_TLS, 0u) << library.name << " (" << library.path << ") is marked STATIC_TLS";
  }
}

// In the order a host takes them: the STEP module finds the modeller's layer among the symbols
// the libraries opened before it made global, as it does in the program that opens it.
TEST(Libraries, EachOpensWithDlopenInAProgramThatDidNotLinkIt) {
  for (const Library& library : kLibraries) {
    void* handle = dlopen(library.path, RTLD_NOW | RTLD_GLOBAL);
    EXPECT_NE(handle, nullptr) << library.name << ": " << dlerror();
  }
  // The handles stay open: the libraries' own threads and exit handlers may outlive a close.
}

}  // namespace

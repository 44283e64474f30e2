// What the fuzz targets share: the libFuzzer entry points, a check that stops the run
// with the input kept, and a folder of this process for the files a target reads and
// writes (README.md beside this file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

// Reports what went wrong and aborts: libFuzzer then keeps the input as a crash.
[[noreturn]] void Fail(const std::string& what);

// A folder for this process's files (under /dev/shm when it can be written, so that the
// syncs of every save cost nothing), made once and removed at exit; no "/" at the end.
const std::string& WorkFolder();

// Writes the bytes as WorkFolder()/relative (its folder must exist) with plain stdio, so
// that the input reaches the reader as it came; returns the path.
std::string WriteInput(const std::string& relative, const std::string& bytes);

// The bytes of the input as a string.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

// Checks an invariant of a reader or of a round trip; a failure is a crash of the target.
#define FUZZ_CHECK(condition, what)                                                         \
  do {                                                                                      \
    if (!(condition)) ::fuzz::Fail(std::string(__FILE__) + ":" + std::to_string(__LINE__) + \
                                   ": " #condition ": " + (what));                          \
  } while (false)

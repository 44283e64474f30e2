// Asking the processor for records ahead of their use. A regeneration of an assembly of
// thousands of components reads each component's records (its feature and component, its
// model with its features, items and dimensions, its constraints, its relations' entries) once,
// each apart from the others and found through the one before: read only as the walk reaches
// it, each waits for memory in turn. Asked for a few components ahead, they are at hand by then.
#pragma once

#include <algorithm>
#include <cstddef>

namespace host {

constexpr size_t kCacheLine = 64;

// The cache lines that the `bytes` from `at` on take, the first `most_lines` of them at most;
// nothing for a null `at`. Never a fault, whatever the address: a hint only.
// Each request is marked as a step the compiler has to keep: gcc takes a prefetch for an
// instruction without effect, and so leaves out a loop of them, and the call of a function
// that does nothing else (the walk's, which then asked for nothing ahead).
inline void ReadAhead(const void* at, size_t bytes, size_t most_lines = 4) {
  const char* p = static_cast<const char*>(at);
  if (!p) return;
  const size_t lines = std::min(most_lines, (bytes + kCacheLine - 1) / kCacheLine);
  for (size_t line = 0; line < lines; ++line) {
    __builtin_prefetch(p + line * kCacheLine);
    asm volatile("" : : "r"(p + line * kCacheLine));
  }
}

}  // namespace host

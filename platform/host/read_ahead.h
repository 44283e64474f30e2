// Asking the processor for records ahead of their use. A regeneration of an assembly of
// thousands of components reads each component's records (its feature and component, its
// model with its features, items and dimensions, its constraints, its relations' entries) once,
// each apart from the others and found through the one before: read only as the walk reaches
// it, each waits for memory in turn. Asked for a few components ahead, they are at hand by then.
#pragma once

#include <cstddef>

namespace host {

constexpr size_t kCacheLine = 64;

// The cache lines that the `bytes` from `at` on take, the first `most_lines` of them at most;
// nothing for a null `at`. Never a fault, whatever the address: a hint only.
inline void ReadAhead(const void* at, size_t bytes, size_t most_lines = 4) {
  const char* p = static_cast<const char*>(at);
  for (size_t line = 0; p && line < most_lines && line * kCacheLine < bytes; ++line)
    __builtin_prefetch(p + line * kCacheLine);
}

}  // namespace host

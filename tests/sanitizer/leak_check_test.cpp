// The leak check the sanitizer build's programs end with (scripts/sanitizer-env.sh) stays sound
// when a module loaded with dlopen keeps thread-local storage, as the command-line host's
// add-in module and the modeller's STEP module do.
//
// The C library allocates such a module's thread-local block with malloc on its first use.
// Asked to follow those blocks, the sanitizers take one that starts 16 bytes into a page for
// the layout of an old C library and read the allocator's chunk header before it as the
// block's bounds: the leak check's tracer then scans from a small garbage address and dies
// ("Tracer caught signal 11"), failing a test at its exit. Whether it happens depends on where
// the first block lands, so it came and went with the allocations before it.
//
// Blocks of one size follow each other in memory. The test makes blocks of the module's block
// size one by one and, each time the last one lies near the end of a page, starts a child that
// loads the module, so that the module's block lands in each place around the next page's
// start in turn. The child keeps a block reachable only from the module's thread-local pointer
// and exits through the leak check: every child must exit with status 0 (the check neither
// died nor took the kept block for a leak), and one child's module block must have started
// 16 bytes into a page, or the test no longer reaches the case.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t kBlockSize = sizeof(void*);  // the module's thread-local storage: one pointer
constexpr int kBlocks = 1024;                  // at most, before the test gives up
void* before[kBlocks];

// In the child: loads the module, writes whether its block starts 16 bytes into a page to
// `report`, then exits through the leak check.
[[noreturn]] void Child(int report) {
  void* module = dlopen(TARNIS_TLS_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "cannot load %s: %s\n", TARNIS_TLS_MODULE, dlerror());
    _exit(2);
  }
  auto slot = reinterpret_cast<void** (*)()>(dlsym(module, "tls_slot"));
  if (!slot) _exit(2);
  void** held = slot();
  *held = std::malloc(100);
  const char at_16 = reinterpret_cast<uintptr_t>(held) % 4096 == 16 ? '1' : '0';
  if (write(report, &at_16, 1) != 1) _exit(2);
  std::exit(0);
}

}  // namespace

int main() {
  int failures = 0, children = 0;
  bool reached = false;
  for (int count = 0; count < kBlocks && !(reached && children % 16 == 0); ++count) {
    before[count] = std::malloc(kBlockSize);
    // The loader makes a few blocks of this size itself before the module's.
    if (reinterpret_cast<uintptr_t>(before[count]) % 4096 < 4096 - 512) continue;
    ++children;
    int report[2];
    if (pipe(report) != 0) return 2;
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
      close(report[0]);
      Child(report[1]);
    }
    close(report[1]);
    char at_16 = '0';
    if (read(report[0], &at_16, 1) != 1) at_16 = '?';
    close(report[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 2;
    reached = reached || at_16 == '1';
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "the child after %d blocks (module block 16 bytes into a page: %c) ended with status %d\n",
                   count, at_16, status);
      ++failures;
    }
  }
  if (!reached) {
    std::fprintf(stderr, "no child's module block started 16 bytes into a page: the test misses its case\n");
    return 1;
  }
  if (failures > 0) return 1;
  std::printf("%d children, each loading a module with thread-local storage, passed the leak check\n", children);
  return 0;
}

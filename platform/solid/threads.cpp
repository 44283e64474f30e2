#include "solid/threads.h"

#include <atomic>
#include <cstdlib>

namespace solid {
namespace {

// A whole number from 1 to 1024 that a setting holds, or 0.
size_t Setting(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 1 || value > 1024) return 0;
  return static_cast<size_t>(value);
}

}  // namespace

size_t ThreadsFor(const char* threads_setting, const char* jobs_setting, unsigned cores) {
  for (const char* text : {threads_setting, jobs_setting})
    if (const size_t n = Setting(text)) return n;
  return std::max<size_t>(1, cores);
}

size_t WorkerThreads() {
  static const size_t threads =
      ThreadsFor(std::getenv("TARNIS_THREADS"), std::getenv("JOBS"), std::thread::hardware_concurrency());
  return threads;
}

namespace {
std::atomic<size_t> helpers_running{0};
}  // namespace

size_t TakeHelpers(size_t wanted) {
  const size_t most = WorkerThreads() - 1;
  size_t running = helpers_running.load();
  for (;;) {
    const size_t granted = running >= most ? 0 : std::min(wanted, most - running);
    if (granted == 0) return 0;
    if (helpers_running.compare_exchange_weak(running, running + granted)) return granted;
  }
}

void ReturnHelpers(size_t count) { helpers_running -= count; }

}  // namespace solid

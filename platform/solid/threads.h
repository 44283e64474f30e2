// How many threads the parallel steps of the modeller and the host run on, and the one loop
// that runs them. One setting sizes every such step: TARNIS_THREADS, else JOBS (the jobs a
// script runs side by side), else the machine's cores; 1 runs everything on the calling
// thread. A test run that starts one process a core sets TARNIS_THREADS=1, so that the
// processes do not each start a thread a core.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace solid {

// The threads a parallel step may run, at least 1 (read once, at the first call).
size_t WorkerThreads();
// The same worked out from the settings' texts (null when unset) and the machine's cores: a
// setting that is no whole number from 1 to 1024 counts as unset.
size_t ThreadsFor(const char* threads_setting, const char* jobs_setting, unsigned cores);

// Runs work(i) for every i in [0, count), each once, on at most WorkerThreads() threads (the
// calling one among them). The order is not fixed: a result kept per index does not depend
// on it. `work` must not throw.
template <typename Work>
void ForEachInParallel(size_t count, Work&& work) {
  const size_t threads = std::min(WorkerThreads(), count);
  if (threads <= 1) {
    for (size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<size_t> next{0};
  auto loop = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> pool;
  pool.reserve(threads - 1);
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(loop);
  loop();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace solid

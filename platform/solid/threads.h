// How many threads the parallel steps of the modeller and the host run on, and the one loop
// that runs them. One setting sizes every such step: TARNIS_THREADS, else JOBS (the jobs a
// script runs side by side), else the machine's cores; 1 runs everything on the calling
// thread. A test run that starts one process a core sets TARNIS_THREADS=1, so that the
// processes do not each start a thread a core.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace solid {

// The threads a parallel step may run, at least 1 (read once, at the first call).
size_t WorkerThreads();
// The same worked out from the settings' texts (null when unset) and the machine's cores: a
// setting that is no whole number from 1 to 1024 counts as unset.
size_t ThreadsFor(const char* threads_setting, const char* jobs_setting, unsigned cores);

// Helper threads (beside the calling ones) that parallel steps may start, shared by every step
// running at once: a step started inside another one's work (the solids of one view among the
// views of a drawing worked out side by side) gets only the helpers left, and runs on its
// calling thread when none is, so that the threads never exceed the setting.
size_t TakeHelpers(size_t wanted);  // the helpers granted, at most `wanted`
void ReturnHelpers(size_t count);

// Runs loop(context) on `helpers` threads of the process's helper threads (taken by
// TakeHelpers) and on the calling thread, and returns once each of them has left it. A helper
// not yet started on it when the calling thread's own run ends is not started at all: the loop
// a parallel step gives it has no work left by then.
void RunOnHelpers(size_t helpers, void (*loop)(void*), void* context);

// For a program's main, before its first thread starts: the C library gives each thread that
// allocates while another does an arena of its own, up to eight a core, and an arena keeps
// what was freed in it, so idle arenas would leave several megabytes behind each. This allows
// one arena a worker thread: the modeller allocates and frees at every step, and threads that
// share an arena wait on its lock (with one for every four, eight threads spent several times
// one thread's processor time on a check). A library leaves the process's allocator as the
// program set it: only programs call this.
void LimitAllocatorArenas();

// Whether the modeller's own parallel algorithms (a Boolean's, the mesher's) may share out
// their work on the calling thread: not while it runs an item of a step that has at least as
// many items as the setting's threads (nor of a step inside such an item's work), as every
// thread has an item of its own then and the modeller's threads would only wait on them and
// on one another. A step of fewer items (four plates on eight threads) leaves them allowed.
// False where the setting is one thread.
bool ModellerMayShare();

// Marks the calling thread as running the items of a step, `wide` when the step has at least
// as many items as the setting's threads, for as long as it lives (ForEachInParallel's).
class StepItems {
 public:
  explicit StepItems(bool wide);
  ~StepItems();
  StepItems(const StepItems&) = delete;
  StepItems& operator=(const StepItems&) = delete;

 private:
  bool was_wide_;
};

// Gives the memory freed into the allocator's arenas back to the system when they hold at
// least kWorthReturning of it. An arena keeps what was freed in it for its thread to use again,
// and a thread's memory freed by another goes back to the thread's arena: after a step of many
// threads on a large mold, each arena holds about the most its thread ever held, several times
// what the step keeps. For a program, after a step that works on the whole mold (a check, a
// picture): giving memory back walks every arena and the next step faults the pages in again,
// which a small step (the check of a bare mold base, 30 ms) would pay many times over for the
// few megabytes it freed, so only what is worth it is given back.
constexpr size_t kWorthReturning = size_t{64} << 20;
void ReturnFreedMemory();

// Runs work(i) for every i in [0, count), each once, on at most WorkerThreads() threads (the
// calling one among them). The order is not fixed: a result kept per index does not depend
// on it. `work` must not throw.
template <typename Work>
void ForEachInParallel(size_t count, Work&& work) {
  const bool wide = count >= WorkerThreads() || !ModellerMayShare();
  const size_t helpers = count <= 1 ? 0 : TakeHelpers(std::min(WorkerThreads(), count) - 1);
  if (helpers == 0) {
    const StepItems items(wide);
    for (size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<size_t> next{0};
  auto loop = [&] {
    const StepItems items(wide);
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  RunOnHelpers(helpers, [](void* context) { (*static_cast<decltype(loop)*>(context))(); }, &loop);
  ReturnHelpers(helpers);
}

}  // namespace solid

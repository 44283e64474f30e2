#include "solid/threads.h"

#include <malloc.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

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

namespace {

// The helper threads, each started at the first step that wants it and kept for the process:
// starting and joining threads (their stacks' pages, the system calls) costs far more than
// waking waiting ones, and a check or a picture runs many short steps. A step hands
// each helper it was granted a ticket; a free thread takes one, runs the step's loop and gives
// it back. There are never fewer free threads than tickets waiting, as no more tickets wait or
// run at once than the helpers granted (TakeHelpers).
class HelperPool {
 public:
  void Run(size_t helpers, void (*loop)(void*), void* context) {
    Step step{loop, context, helpers};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (size_t i = 0; i < helpers; ++i) tickets_.push_back(&step);
      try {
        for (; free_ < tickets_.size(); ++free_) std::thread([this] { Serve(); }).detach();
      } catch (const std::system_error&) {
        // The system starts no more threads now: the step runs on fewer helpers.
        for (; free_ < tickets_.size() && step.running > 0; --step.running) tickets_.pop_back();
      }
    }
    for (size_t i = 0; i < helpers; ++i) wake_.notify_one();
    loop(context);
    std::unique_lock<std::mutex> lock(mutex_);
    // Tickets no thread has taken yet: the loop's work is all taken by now.
    for (auto it = tickets_.begin(); it != tickets_.end();)
      if (*it == &step) {
        it = tickets_.erase(it);
        --step.running;
      } else {
        ++it;
      }
    done_.wait(lock, [&step] { return step.running == 0; });
  }

 private:
  struct Step {
    void (*loop)(void*);
    void* context;
    size_t running;  // its tickets waiting or taken and not given back
  };
  void Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !tickets_.empty(); });
      Step* step = tickets_.front();
      tickets_.pop_front();
      --free_;
      lock.unlock();
      step->loop(step->context);
      lock.lock();
      ++free_;
      if (--step->running == 0) done_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Step*> tickets_;
  size_t free_ = 0;  // threads started and running no ticket
};

// Never destroyed: its threads wait on it until the process ends. A child process forked
// (a test's death test) has none of its parent's threads, and starts a pool of its own.
HelperPool*& ThePool() {
  static HelperPool* pool = [] {
    pthread_atfork(nullptr, nullptr, [] { ThePool() = new HelperPool; });
    return new HelperPool;
  }();
  return pool;
}

}  // namespace

void RunOnHelpers(size_t helpers, void (*loop)(void*), void* context) { ThePool()->Run(helpers, loop, context); }

namespace {
// Whether the thread runs an item of a step with an item for every thread (see StepItems).
thread_local bool in_wide_step = false;
}  // namespace

bool ModellerMayShare() { return WorkerThreads() > 1 && !in_wide_step; }

StepItems::StepItems(bool wide) : was_wide_(in_wide_step) { in_wide_step = was_wide_ || wide; }
StepItems::~StepItems() { in_wide_step = was_wide_; }

void ReturnFreedMemory() {
#ifdef __GLIBC__
  // What the arenas hold free, counted over their free chunks without a system call; the trim
  // walks every chunk, gives pages back one call each and the next step faults them in again,
  // which pays only when much is held.
  if (mallinfo2().fordblks >= kWorthReturning) malloc_trim(0);
#endif
}

void LimitAllocatorArenas() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, static_cast<int>(WorkerThreads()));
#endif
}

}  // namespace solid

// The one setting that sizes every parallel step: TARNIS_THREADS, else JOBS, else the cores;
// and the loop that runs a step's work once an index, whatever the threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "solid/threads.h"

namespace threads_test {

namespace {

TEST(WorkerThreads, TheSettingJobsOrTheCores) {
  struct Case {
    const char* threads;
    const char* jobs;
    unsigned cores;
    size_t want;
  };
  const Case cases[] = {
      {nullptr, nullptr, 8, 8},   // neither set: the cores
      {nullptr, nullptr, 0, 1},   // the cores unknown: one
      {"1", "3", 8, 1},           // the setting before the jobs
      {nullptr, "3", 8, 3},       // the jobs a script runs side by side
      {"", "3", 8, 3},            // an empty setting is unset
      {"0", nullptr, 8, 8},       // none of these is a count of threads
      {"-2", nullptr, 8, 8},
      {"4x", nullptr, 8, 8},
      {"99999", nullptr, 8, 8},
      {"1024", nullptr, 8, 1024},
      {"abc", "x", 2, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(solid::ThreadsFor(c.threads, c.jobs, c.cores), c.want)
        << (c.threads ? c.threads : "unset") << " / " << (c.jobs ? c.jobs : "unset");
  EXPECT_GE(solid::WorkerThreads(), 1u);
}

TEST(WorkerThreads, EachIndexRunsOnce) {
  for (size_t count : {0u, 1u, 7u, 1000u}) {
    std::vector<std::atomic<int>> runs(count);
    solid::ForEachInParallel(count, [&](size_t i) { ++runs[i]; });
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i << " of " << count;
  }
}

// A parallel step inside another's work shares the setting's threads with it: every index of
// both runs once, and no more threads than the setting run at once.
TEST(WorkerThreads, NestedStepsShareTheThreads) {
  std::atomic<int> running{0}, most{0};
  std::vector<std::atomic<int>> runs(6 * 50);
  solid::ForEachInParallel(6, [&](size_t outer) {
    solid::ForEachInParallel(50, [&](size_t inner) {
      const int now = ++running;
      for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
      }
      ++runs[outer * 50 + inner];
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      --running;
    });
  });
  for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
  EXPECT_LE(static_cast<size_t>(most.load()), solid::WorkerThreads());
  EXPECT_EQ(solid::TakeHelpers(0), 0u);
  // Every helper is back: a step afterwards may take them all again.
  const size_t all = solid::TakeHelpers(1000);
  EXPECT_EQ(all, solid::WorkerThreads() - 1);
  solid::ReturnHelpers(all);
}

// The modeller's own parallel algorithms share out their work only where our steps leave
// threads idle: not inside a step with an item for every thread, nor in a step inside one
// (whatever its own items), and again once such a step is over.
TEST(WorkerThreads, TheModellerSharesOnlyBesideAFewItems) {
  const size_t threads = solid::WorkerThreads();
  const bool alone = threads > 1;  // outside every step
  EXPECT_EQ(solid::ModellerMayShare(), alone);
  struct Case {
    size_t items;
    bool shares;
  };
  const Case cases[] = {
      {1, alone},                // one item: the calling thread alone
      {threads - 1, alone},      // fewer items than threads (none where the setting is 1)
      {threads, false},          // an item for every thread
      {4 * threads + 3, false},  // more
  };
  for (const Case& c : cases) {
    std::vector<std::atomic<int>> shared(c.items), nested(c.items);
    solid::ForEachInParallel(c.items, [&](size_t i) {
      shared[i] = solid::ModellerMayShare() ? 1 : 0;
      // A step of one item inside the item's work shares only if its outer step does.
      solid::ForEachInParallel(1, [&](size_t) { nested[i] = solid::ModellerMayShare() ? 1 : 0; });
    });
    for (size_t i = 0; i < c.items; ++i) {
      EXPECT_EQ(shared[i].load(), c.shares ? 1 : 0) << i << " of " << c.items;
      EXPECT_EQ(nested[i].load(), c.shares ? 1 : 0) << i << " of " << c.items;
    }
    EXPECT_EQ(solid::ModellerMayShare(), alone) << "after a step of " << c.items;
  }
}

// The helper threads a step is given (here asked for directly, whatever the setting): every
// index of a step runs once, with steps run inside a helper's work, round after round (a
// helper that has finished a step serves the next).
TEST(WorkerThreads, HelpersServeStepAfterStep) {
  for (int round = 0; round < 50; ++round) {
    struct Step {
      std::atomic<size_t> next{0};
      std::vector<std::atomic<int>> runs = std::vector<std::atomic<int>>(40);
      std::function<void(size_t)> work;
    } outer;
    std::vector<std::atomic<int>> inner_runs(4 * 8);
    outer.work = [&](size_t i) {
      ++outer.runs[i];
      if (i % 10 != 0) return;
      // A step inside a helper's work, on helpers of its own.
      Step inner;
      inner.work = [&, i](size_t k) {
        ++inner_runs[i / 10 * 8 + k];
      };
      solid::RunOnHelpers(1, [](void* context) {
        auto& step = *static_cast<Step*>(context);
        for (size_t k = step.next++; k < 8; k = step.next++) step.work(k);
      }, &inner);
    };
    solid::RunOnHelpers(3, [](void* context) {
      auto& step = *static_cast<Step*>(context);
      for (size_t i = step.next++; i < step.runs.size(); i = step.next++) step.work(i);
    }, &outer);
    for (size_t i = 0; i < outer.runs.size(); ++i) ASSERT_EQ(outer.runs[i].load(), 1) << "round " << round << ", " << i;
    for (size_t i = 0; i < 4 * 8; ++i) ASSERT_EQ(inner_runs[i].load(), 1) << "round " << round << ", inner " << i;
  }
}

// The helper threads are kept for the process; a child forked after a step (a death test)
// has none of them, and its own steps still run every index.
TEST(WorkerThreads, AForkedChildRunsItsOwnSteps) {
  struct Step {
    std::atomic<size_t> next{0};
    std::vector<std::atomic<int>> runs = std::vector<std::atomic<int>>(100);
  };
  const auto loop = [](void* context) {
    auto& step = *static_cast<Step*>(context);
    for (size_t i = step.next++; i < step.runs.size(); i = step.next++) ++step.runs[i];
  };
  Step before;
  solid::RunOnHelpers(3, loop, &before);
  EXPECT_EXIT(
      {
        Step step;
        solid::RunOnHelpers(3, loop, &step);
        bool each_once = true;
        for (const auto& run : step.runs) each_once = each_once && run.load() == 1;
        // Left without the static destructors: the modeller's thread pool would wait there for
        // threads the child does not have.
        _exit(each_once ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

}  // namespace threads_test

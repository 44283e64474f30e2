// The one setting that sizes every parallel step: TARNIS_THREADS, else JOBS, else the cores;
// and the loop that runs a step's work once an index, whatever the threads.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "solid/threads.h"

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

}  // namespace

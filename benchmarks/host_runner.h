// What the benchmark programs that drive the command-line host share (first_steps_benchmark,
// bare_check_benchmark): a session of the host in the program's own process, its steps run as a
// designer's script runs them (the add-in module loaded as the host loads it, the host's own
// handling between steps included), the machine's load and the process's processor time. It
// uses the host's session runner alone, so that a program built on it measures an older tree
// too (scripts/run-benchmarks.sh --against REV). A step's instructions are counted beside its
// times where something counts them (instruction_count.h).
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "instruction_count.h"
#include "runner.h"

namespace host_runner {

// The machine's load over 1, 5 and 15 minutes.
inline std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

// The processor time the process has taken, its threads' together, in seconds.
inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The steps that make the new project "B1" (HASCO's folder "bench") and build its mold base:
// LKM's 450 x 600, with a pocket of 260 x 360 for the core insert.
constexpr const char* kNewMoldBase =
    "start\n"
    "run NewProJect\nset 2000 bench\nset 2001 B1\nclick 1\n"
    "run MoldBaseDF\nselect 2015 450\nselect 2016 600\n"
    "click 2034\nset 3120 130\nset 3121 130\nset 3122 180\nset 3123 180\nclick IDOK\n"
    "click IDOK\n";

// A step's wall and processor time in seconds (below 0 when it failed), its instructions (below
// 0 when nothing counts them), and the process's peak resident memory during it in MB where the
// program counts it.
struct Timed {
  double wall = -1, cpu = -1, peak = 0, instructions = -1;
};

// A session of the host in this process, in one working folder.
class Host {
 public:
  explicit Host(const std::string& work) {
    tarnis_host::RunnerOptions options;
    options.module_path = TARNIS_MODULE_PATH;
    options.install_dir = TARNIS_INSTALL_DIR;
    options.work_dir = work;
    runner_ = std::make_unique<tarnis_host::SessionRunner>(options, out_);
  }
  // Runs steps; false (with what the host printed) when a step failed.
  bool Run(const std::string& steps) {
    out_.str("");
    if (runner_->Run(steps) == 0) return true;
    std::printf("  the session failed:\n%s\n", out_.str().c_str());
    return false;
  }
  // Runs steps, timed.
  Timed Time(const std::string& steps) {
    instruction_count::Counter& counter = instruction_count::Counter::OfProcess();
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    counter.Start();
    Timed t;
    const bool ran = Run(steps);
    const double instructions = counter.Stop();
    if (!ran) return t;
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.cpu = CpuSeconds() - cpu;
    t.instructions = instructions;
    return t;
  }

 private:
  std::ostringstream out_;
  std::unique_ptr<tarnis_host::SessionRunner> runner_;
};

}  // namespace host_runner

// What the benchmark programs share: a working folder for the run, a fresh session on the
// shipped installation folder, and a main that prints each figure against its target.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/project_settings.h"
#include "instruction_count.h"
#include "host/solids/clashes.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
#include "solid/shape.h"

namespace benchmark_support {

// A temporary folder, the same for the whole run; RunBenchmarks removes it at the end.
// Prints the process's peak memory against a target in megabytes.
inline void ReportPeakMemory(double targetMb) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double mb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  std::printf("  peak memory: %.1f MB, target %.0f MB: %s\n", mb, targetMb, mb <= targetMb ? "met" : "MISSED");
}

inline std::string WorkFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnis-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()) ? pattern : "/tmp");
  }();
  return folder;
}

// A folder of the run on the memory file system where there is one (/dev/shm), else below
// WorkFolder(): the file layer syncs every file it saves, and a benchmark that saves models
// measures the command, not the disk. The caller removes it.
inline std::string MemoryFolder(const char* name) {
  namespace fs = std::filesystem;
  if (!fs::is_directory("/dev/shm")) {
    const std::string folder = WorkFolder() + "/" + name;
    fs::create_directories(folder);
    return folder;
  }
  std::string pattern = std::string("/dev/shm/tarnis-bench-") + name + "-XXXXXX";
  return std::string(mkdtemp(pattern.data()) ? pattern : WorkFolder());
}

// A fresh host session on the shipped installation folder with fresh project settings and
// the part prefix given.
inline void FreshSession(const char* prefix) {
  host::Session& session = host::TheSession();
  session.Reset();
  session.set_text_path(TARNIS_INSTALL_DIR);
  session.set_working_dir(WorkFolder());
  AddInRootFolder = CString(TARNIS_INSTALL_DIR) + "\\";
  ResetProjectSettings();
  ProjectSettings.PartPrefix = prefix;
}

// Makes the next clash check of the mold a first one, as in a host started anew: every answer
// the checks kept forgotten, and each part's solid dropped and built again from its features
// (the modeller's build, which mold_solids_benchmark times apart, not the check's), so that a check
// timed next does the check's own work: the placed boxes, the pairs whose boxes meet, and each
// pair measured on the material near it.
inline void ForgetTheClashChecks(host::Model* top) {
  std::vector<host::Model*> parts;
  for (const host::PartOccurrence& p : host::PartsBelow(top)) {
    p.part->solid_cache.reset();
    parts.push_back(p.part);
  }
  host::ForgetKeptClashAnswers();
  host::BuildSolids(parts);
}

// Whether two clash reports of one mold say the same: the same parts and pairs measured, the
// same clashes and fits, between the same parts, of the same volumes and places.
inline bool SameFindings(const host::ClashReport& a, const host::ClashReport& b) {
  if (a.parts != b.parts || a.pairs_measured != b.pairs_measured || a.clashes.size() != b.clashes.size() ||
      a.unmeasured != b.unmeasured || a.references != b.references)
    return false;
  for (size_t i = 0; i < a.clashes.size(); ++i) {
    const host::Clash &x = a.clashes[i], &y = b.clashes[i];
    if (x.first.name != y.first.name || x.second.name != y.second.name || x.fit != y.fit ||
        std::abs(x.volume - y.volume) > 1e-9 * std::max(1.0, x.volume) || x.where.valid != y.where.valid ||
        x.where.min != y.where.min || x.where.max != y.where.max)
      return false;
  }
  return true;
}

// Runs a benchmark's timed clash checks of a mold: first ones (ForgetTheClashChecks before each,
// not timed) or repeated ones (the report kept); their findings compared with those of a check
// asked before them, the run stopped when they differ. The last report.
inline host::ClashReport TimeTheClashChecks(benchmark::State& state, host::Model* top, bool first) {
  const host::ClashReport other = host::FindClashes(top, solid::kClashVolume);
  host::ClashReport report;
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      ForgetTheClashChecks(top);
      state.ResumeTiming();
    }
    report = host::FindClashes(top, solid::kClashVolume);
  }
  if (!SameFindings(report, other)) state.SkipWithError("the first and the repeated check's findings differ");
  return report;
}

// The instructions of a benchmark's timed stretch, from its making to its end, added to the
// benchmark's counter "instructions" (a mean per iteration) where something counts them
// (instruction_count.h): made where the timing resumes after an iteration's set-up, it ends
// before the next one's.
class CountedStretch {
 public:
  explicit CountedStretch(benchmark::State& state) : state_(state) { instruction_count::Counter::OfProcess().Start(); }
  ~CountedStretch() {
    const double counted = instruction_count::Counter::OfProcess().Stop();
    if (counted < 0) return;
    benchmark::Counter& counter = state_.counters["instructions"];
    counter.value += counted;
    counter.flags = benchmark::Counter::kAvgIterations;
  }
  CountedStretch(const CountedStretch&) = delete;
  CountedStretch& operator=(const CountedStretch&) = delete;

 private:
  benchmark::State& state_;
};

// ", 123.4 M instructions" of a run whose instructions were counted, else "".
inline std::string CountedText(const benchmark::BenchmarkReporter::Run& run) {
  const auto counted = run.counters.find("instructions");
  if (counted == run.counters.end()) return "";
  return ", " + instruction_count::Text(counted->second.value);
}

// The digits after the point that show a figure with three significant ones, at least three.
inline int DigitsOf(double figure) {
  int digits = 3;
  for (double f = figure; f > 0 && f < 0.1 && digits < 12; f *= 10) ++digits;
  return digits;
}

// The console report, then each run's mean wall time (the run's unit: milliseconds) against
// the target its name gives: "  NAME: 1.234 ms per command, target 20 ms: met". A benchmark
// repeated (Repetitions, its aggregates alone reported) is judged by its median, the
// processor time's median beside it: "  NAME: 1.234 ms per command (median of 25, processor
// 1.200 ms), target 20 ms: met". A run whose instructions were counted (CountedStretch) gives
// them beside: "(median of 25, processor 1.200 ms, 4.5 M instructions)", "(4.5 M instructions)".
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  TargetReporter(std::string per, std::function<double(const std::string& name)> target)
      : per_(std::move(per)), target_(std::move(target)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate;
      if (median && run.aggregate_name != "median") continue;
      const std::string name = median ? run.run_name.function_name : run.benchmark_name();
      if (run.error_occurred) {  // a run that stopped measures nothing: no target is met
        std::printf("  %s: not measured (%s)\n", name.c_str(), run.error_message.c_str());
        continue;
      }
      const double ms = run.GetAdjustedRealTime();
      const double target = target_(name);
      char how[160] = "";
      const std::string counted = CountedText(run);
      if (median)
        std::snprintf(how, sizeof how, " (median of %lld, processor %.3f ms%s)", static_cast<long long>(run.repetitions),
                      run.GetAdjustedCPUTime(), counted.c_str());
      else if (!counted.empty())
        std::snprintf(how, sizeof how, " (%s)", counted.c_str() + 2);
      // A target under 10 ms (one made from another figure, as the clash check's) keeps its
      // digits; a figure under 1 ms keeps three of its own (0.000412 ms, not 0.000).
      std::printf("  %s: %.*f ms per %s%s, target %.*f ms: %s\n", name.c_str(), DigitsOf(ms), ms, per_.c_str(), how,
                  target < 10 ? 2 : 0, target, ms <= target ? "met" : "MISSED");
    }
  }

 private:
  std::string per_;
  std::function<double(const std::string&)> target_;
};

// Runs of one benchmark at several sizes (the counter `counter` of each run: points,
// occurrences ...): each run's time, and per item, against a target per item (`per_item`) or
// for the run at the largest size; then the largest size's time against the smallest's,
// against the ratio a growth no steeper than the target allows. A run without the counter
// goes to `other` (when given), which reports it against its own target.
class ScalingReporter : public benchmark::ConsoleReporter {
 public:
  ScalingReporter(std::string counter, double target, bool per_item, int small, int large, double ratio,
                  std::function<void(const Run&)> other = nullptr)
      : counter_(std::move(counter)), target_(target), per_item_(per_item), small_(small), large_(large),
        ratio_(ratio), other_(std::move(other)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::printf("  %s: not measured (%s)\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      const auto size = run.counters.find(counter_);
      if (size == run.counters.end() || size->second == 0) {
        if (other_) other_(run);
        continue;
      }
      const int n = static_cast<int>(size->second);
      const double time = run.GetAdjustedRealTime();  // milliseconds
      times_[n] = time;
      std::printf("  %d %s: %.3f ms, %.4f ms per one", n, counter_.c_str(), time, time / n);
      if (per_item_) std::printf(", target %.0f ms per one: %s", target_, time / n <= target_ ? "met" : "MISSED");
      if (!per_item_ && n == large_) std::printf(", target %.0f ms: %s", target_, time <= target_ ? "met" : "MISSED");
      std::printf("\n");
    }
    if (times_.count(small_) && times_.count(large_)) {
      const double ratio = times_[large_] / times_[small_];
      std::printf("  %d %s take %.2f times what %d take, target at most %.0f: %s\n", large_, counter_.c_str(), ratio,
                  small_, ratio_, ratio <= ratio_ ? "met" : "MISSED");
      times_.clear();
    }
  }

 private:
  std::string counter_;
  double target_;
  bool per_item_;
  int small_, large_;
  double ratio_;
  std::function<void(const Run&)> other_;
  std::map<int, double> times_;
};

// Runs the program's benchmarks with the reporter (which prints the targets) and removes
// the working folder.
inline int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(WorkFolder());
  return 0;
}

}  // namespace benchmark_support

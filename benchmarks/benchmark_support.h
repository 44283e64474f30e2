// What the benchmark programs share: a working folder for the run, a fresh session on the
// shipped installation folder, and a main that prints each figure against its target.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/project_settings.h"
#include "host/session.h"

namespace benchmark_support {

// A temporary folder, the same for the whole run; RunBenchmarks removes it at the end.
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

// The console report, then each run's mean wall time (the run's unit: milliseconds) against
// the target its name gives: "  NAME: 1.234 ms per command, target 20 ms: met".
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  TargetReporter(std::string per, std::function<double(const std::string& name)> target)
      : per_(std::move(per)), target_(std::move(target)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime();
      const double target = target_(run.benchmark_name());
      std::printf("  %s: %.3f ms per %s, target %.0f ms: %s\n", run.benchmark_name().c_str(), ms, per_.c_str(),
                  target, ms <= target ? "met" : "MISSED");
    }
  }

 private:
  std::string per_;
  std::function<double(const std::string&)> target_;
};

// The console report, then, for a placement at every point of a feature: each run that
// counts its "points" in milliseconds per point against the target, and once both runs are
// in, how many times the large one's time the small one's is against the flatness target.
// A run without points goes to `other` (when given).
class PointsReporter : public benchmark::ConsoleReporter {
 public:
  PointsReporter(double per_point, int small, int large, double flatness,
                 std::function<void(const Run&)> other = nullptr)
      : per_point_(per_point), small_(small), large_(large), flatness_(flatness), other_(std::move(other)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto counter = run.counters.find("points");
      const int points = counter == run.counters.end() ? 0 : static_cast<int>(counter->second);
      if (points == 0) {
        if (other_) other_(run);
        continue;
      }
      const double time = run.GetAdjustedRealTime();  // milliseconds
      if (points == small_) small_time_ = time;
      if (points == large_) large_time_ = time;
      std::printf("  %d points: %.3f ms, %.3f ms per point, target %.0f ms: %s\n", points, time, time / points,
                  per_point_, time / points <= per_point_ ? "met" : "MISSED");
    }
    if (small_time_ > 0 && large_time_ > 0) {
      const double ratio = large_time_ / small_time_;
      std::printf("  %d points take %.2f times what %d take, target at most %.0f: %s\n", large_, ratio, small_,
                  flatness_, ratio <= flatness_ ? "met" : "MISSED");
      small_time_ = large_time_ = 0;
    }
  }

 private:
  double per_point_;
  int small_, large_;
  double flatness_;
  std::function<void(const Run&)> other_;
  double small_time_ = 0, large_time_ = 0;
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

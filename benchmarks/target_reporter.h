// The console report of a benchmark program, followed by each command's mean wall time
// against its target, which a function gives by the benchmark's name.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  explicit TargetReporter(double (*target_of)(const std::string& name)) : target_of_(target_of) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime();  // in the run's unit, milliseconds
      const double target = target_of_(run.benchmark_name());
      std::printf("  %s: %.3f ms per command, target %.0f ms: %s\n", run.benchmark_name().c_str(), ms, target,
                  ms <= target ? "met" : "MISSED");
    }
  }

 private:
  double (*target_of_)(const std::string& name);
};

// The console report of a benchmark program, followed by each command's mean wall time
// against its target: 20 ms for a command that opens a dialog (its name holds "Open"), 5 ms
// for any other.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime();  // in the run's unit, milliseconds
      const double target = run.benchmark_name().find("Open") != std::string::npos ? 20.0 : 5.0;
      std::printf("  %s: %.3f ms per command, target %.0f ms: %s\n", run.benchmark_name().c_str(), ms, target,
                  ms <= target ? "met" : "MISSED");
    }
  }
};

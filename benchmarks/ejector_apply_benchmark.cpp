// One Apply of the ejector definition with 40 locating points, in the core assembly of the
// template mold (folder "common") on the shipped installation folder: HASCO round pins of
// size 4, each prepared from its template, placed by its UDF, searched against every
// component of the core for the cut and named:
//   - one part per point ("相同模型" cleared): 40 parts;
//   - one part for every point ("相同模型" ticked, the dialog's default).
// Target: 2 ms per ejector. The figures are wall time per Apply and per ejector, and the CPU
// time per ejector; the program prints them against the target.
// Then the same Apply of 40 points (one part a point) into a core that holds 10, 100 and 200
// ejectors already (beyond the 40 points, in the same plates), placed by an Apply before (not
// timed): an Apply's cost stays flat in the ejectors the core holds, the Apply with 200 there
// within 1.5 times the Apply with 10.
// Measured (Release, 2026-12-15, callgrind instructions of the timed Apply alone): 59.3 M beside
// 10, 87.6 M beside 200, 1.48 times: met in instructions (before the host's answers were made
// cheap: 66.5 M and 123.8 M, 1.86 times; then 59.9 M and 91.3 M, 1.52 times, before the session
// found models by an index of names, the next dimension symbol was read over the dimensions added
// since, a group's features came from its record and each feature of a cut plate had its own
// values compared in one go). What an ejector there still costs an Apply is the add-in's walk through
// every component of the core, feature by feature, and its interference question at each (3.7 K
// instructions a point). Wall time on the shared machine (8 cores), 6 to 8 repetitions at a load
// of 3 to 5: medians 9.5 to 15.1 ms beside 10 and 15.4 to 20.5 ms beside 200, 1.02 to 1.78 times
// from one run to the next (mostly 1.6): missed in wall time there; beside 200 the walk waits on
// memory that the other programs take, which the instruction count does not show (callgrind's
// cache model: 0.71 M first-level data misses an Apply beside 200, 0.35 M beside 10, the feature
// visits' reads of each feature 44 % of those added).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "ejection/ejector_placement.h"
#include "support/hasco_round_ejector.h"

namespace {

constexpr int kPoints = 40;
constexpr double kTargetPerEjector = 2.0;  // milliseconds
constexpr double kFlatTarget = 1.5;

// A fresh session with the template core open and a datum-point feature of 40 points on a
// grid in the B plate's pocket; the picks name them.
std::vector<EjectorPick> OpenCoreWithPoints(host::Model** core) {
  benchmark_support::FreshSession("B1");
  *core = host::TheSession().OpenModel(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/core.asm",
                                       host::ModelType::Assembly);
  std::vector<host::Vec3> at;
  for (int i = 0; i < kPoints; ++i) at.push_back({-70.0 + 20.0 * (i % 8), -80.0 + 40.0 * (i / 8), 0.0});
  return ejector_fixture::PickedPoints(*core, "BENCH_PNT", at);
}

void Apply(benchmark::State& state, bool sameModel) {
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    host::Model* core = nullptr;
    const std::vector<EjectorPick> picks = OpenCoreWithPoints(&core);
    ejector_fixture::HascoRoundOf4 ejector = ejector_fixture::HascoRoundOf4::OnTheTemplateCore();
    ejector.design.sameModel = sameModel;
    state.ResumeTiming();
    placed = ejector.PlaceInto(core, picks).placed;
  }
  if (placed != kPoints) state.SkipWithError("not every point took its ejector");
  state.counters["ejectors"] = placed;
}

void BM_ApplyOnePartAPoint(benchmark::State& state) { Apply(state, false); }
void BM_ApplyOnePartForAll(benchmark::State& state) { Apply(state, true); }
BENCHMARK(BM_ApplyOnePartAPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOnePartForAll)->Unit(benchmark::kMillisecond);

// The 40 points' Apply into a core that holds state.range(0) ejectors already, on a grid of 10 mm
// in rows of 20 beyond the 40 points' grid, above it and below it.
void BM_ApplyBesideEjectors(benchmark::State& state) {
  const int present = static_cast<int>(state.range(0));
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    host::Model* core = nullptr;
    const std::vector<EjectorPick> picks = OpenCoreWithPoints(&core);
    std::vector<host::Vec3> at;
    for (int i = 0; i < present; ++i) {
      const int row = i / 40, side = (i / 20) % 2 == 0 ? 1 : -1;
      at.push_back({-95.0 + 10.0 * (i % 20), side * (100.0 + 10.0 * row), 0.0});
    }
    ejector_fixture::HascoRoundOf4 ejector = ejector_fixture::HascoRoundOf4::OnTheTemplateCore();
    if (ejector.PlaceInto(core, ejector_fixture::PickedPoints(core, "BENCH_THERE", at)).placed != present)
      state.SkipWithError("the ejectors there before were not all placed");
    state.ResumeTiming();
    placed = ejector.PlaceInto(core, picks).placed;
  }
  if (placed != kPoints) state.SkipWithError("not every point took its ejector");
  state.counters["ejectors there"] = present;
}
BENCHMARK(BM_ApplyBesideEjectors)->Arg(10)->Arg(100)->Arg(200)->Iterations(3)->Unit(benchmark::kMillisecond);

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (const auto there = run.counters.find("ejectors there"); there != run.counters.end()) {
        const int n = static_cast<int>(there->second);
        beside_[n] = run.GetAdjustedRealTime();
        std::printf("  %s: %.3f ms per Apply of %d points beside %d ejectors\n", run.benchmark_name().c_str(),
                    beside_[n], kPoints, n);
        if (beside_.count(10) && beside_.count(200)) {
          const double ratio = beside_[200] / beside_[10];
          std::printf("  beside 200 ejectors an Apply takes %.2f times what it takes beside 10, target at most %.1f: %s\n",
                      ratio, kFlatTarget, ratio <= kFlatTarget ? "met" : "MISSED");
        }
        continue;
      }
      const double perEjector = run.GetAdjustedRealTime() / kPoints;  // the run's unit is milliseconds
      std::printf("  %s: %.3f ms per Apply of %d points, %.3f ms per ejector (CPU %.3f ms), target %.0f ms: %s\n",
                  run.benchmark_name().c_str(), run.GetAdjustedRealTime(), kPoints, perEjector,
                  run.GetAdjustedCPUTime() / kPoints, kTargetPerEjector, perEjector <= kTargetPerEjector ? "met" : "MISSED");
    }
  }

 private:
  std::map<int, double> beside_;  // ejectors there -> milliseconds per Apply
};

}  // namespace

int main(int argc, char** argv) {
  TargetReporter reporter;
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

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
// Measured (Release, 2026-12-15, callgrind instructions of the timed Apply alone): 59.5 M beside
// 10, 90.8 M beside 200, 1.53 times (before the host's answers were made cheap: 66.5 M and
// 123.8 M, 1.86 times); each ejector there costs an Apply 4.1 K instructions a point (7.5 K
// before), its component's walk through the features and its interference question. Missed by
// a little in instructions. Wall time on the shared machine (8 cores), 5 repetitions at a load
// of 11 to 15: medians 13.8 ms beside 10 and 22.4 ms beside 200 (1.62 times), means 15.7 ms and
// 23.4 ms (1.49 times); at a load of 28 to 30 the figures scatter by half their size (the
// features' walk waits on memory that other programs take).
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

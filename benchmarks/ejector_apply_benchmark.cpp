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
// timed): figures without a target, as the Apply visits every component of the core at every
// point.
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "ejection/ejector_placement.h"
#include "support/hasco_round_ejector.h"

namespace {

constexpr int kPoints = 40;
constexpr double kTargetPerEjector = 2.0;  // milliseconds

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

// A fresh session's core that holds `present` ejectors already, on a grid of 10 mm in rows of 20
// beyond the 40 points' grid, above it and below it (placed by an Apply, not timed), and the picks
// of the 40 points. False when the ejectors there were not all placed.
bool CoreBesideEjectors(int present, host::Model** core, std::vector<EjectorPick>* picks,
                        ejector_fixture::HascoRoundOf4* ejector) {
  *picks = OpenCoreWithPoints(core);
  std::vector<host::Vec3> at;
  for (int i = 0; i < present; ++i) {
    const int row = i / 40, side = (i / 20) % 2 == 0 ? 1 : -1;
    at.push_back({-95.0 + 10.0 * (i % 20), side * (100.0 + 10.0 * row), 0.0});
  }
  *ejector = ejector_fixture::HascoRoundOf4::OnTheTemplateCore();
  return ejector->PlaceInto(*core, ejector_fixture::PickedPoints(*core, "BENCH_THERE", at)).placed == present;
}

// The 40 points' Apply into a core that holds state.range(0) ejectors already.
void BM_ApplyBesideEjectors(benchmark::State& state) {
  const int present = static_cast<int>(state.range(0));
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    host::Model* core = nullptr;
    std::vector<EjectorPick> picks;
    ejector_fixture::HascoRoundOf4 ejector = ejector_fixture::HascoRoundOf4::OnTheTemplateCore();
    if (!CoreBesideEjectors(present, &core, &picks, &ejector))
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
      if (run.error_occurred) {
        std::printf("  %s: not measured (%s)\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      if (const auto there = run.counters.find("ejectors there"); there != run.counters.end()) {
        std::printf("  %s: %.3f ms per Apply of %d points beside %d ejectors\n", run.benchmark_name().c_str(),
                    run.GetAdjustedRealTime(), kPoints, static_cast<int>(there->second));
        continue;
      }
      const double perEjector = run.GetAdjustedRealTime() / kPoints;  // the run's unit is milliseconds
      std::printf("  %s: %.3f ms per Apply of %d points, %.3f ms per ejector (CPU %.3f ms), target %.0f ms: %s\n",
                  run.benchmark_name().c_str(), run.GetAdjustedRealTime(), kPoints, perEjector,
                  run.GetAdjustedCPUTime() / kPoints, kTargetPerEjector, perEjector <= kTargetPerEjector ? "met" : "MISSED");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  TargetReporter reporter;
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

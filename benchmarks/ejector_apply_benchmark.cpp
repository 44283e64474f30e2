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
// within 1.5 times the Apply with 10, judged by the median of 11 pairs of Applies beside 10 and
// beside 200 run one right after the other (BM_ApplyBeside200AgainstBeside10).
// Measured (Release, callgrind instructions of the timed Apply alone, and its first-level data
// misses in callgrind's cache model): 66.5 M beside 10 and 123.8 M beside 200 (1.86 times) before
// the host's answers were made cheap; 58.7 M and 84.8 M (1.45), misses 0.294 M and 0.427 M, once a
// visit read each feature's id, type and status from rows its model keeps by revision and extends
// by the features a write appends (2026-12-15).
// Then (2026-12-16), after a visit noted its rows once and then only the row it stands at, the
// visited feature's type and status were answered with the fewest checks, the visited model was
// known in session without a search, and a visit asked ahead for the cache lines of the components
// to come (feature, component, model): 57.9 M beside 10 and 82.0 M beside 200, 1.42 times (58.5 M
// and 84.6 M, 1.45, in the same build before; 57.7 M and 81.1 M, 1.41, without the asking ahead,
// which costs instructions and saves waits the count does not show); misses 0.294 M and 0.428 M
// (callgrind's model takes no request ahead). What an ejector there still costs an Apply is the
// add-in's walk: some 3.1 K instructions and 17 first-level misses an ejector a point, in the
// toolkit calls at each of its features and components and the lines of its model, rows,
// component and outline and of the plates' cuts. Paired wall time, each run pinned to one core,
// by turns with the build before it: against the build without the asking ahead, 1.39, 1.40,
// 1.37, 1.37 against 1.12, 1.44, 1.45, 1.51 at a load of 1.6 to 2.7, and 1.39, 1.40, 1.41, 1.43
// against 1.43, 1.44, 1.51, 1.47 at 3.3 to 4; against the build of the round before, 1.38, 1.38,
// 1.37, 1.40 against 1.44, 1.37, 1.43, 1.45 at 2.2 to 5.7 (medians 9.2 to 14.4 ms beside 10);
// 1.41 in the whole benchmark run, pinned, at 1 to 2.7.
// Against 1.5: met, with a margin now; the aim of 1.35 is not reached.
#include <algorithm>
#include <chrono>
#include <cstdio>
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

// The flatness judged: an Apply beside 10 ejectors and one beside 200 in pairs, the two of a pair
// one right after the other (the one beside 200 first in every other pair), so that both meet the
// machine as it is at that moment; the median of the pairs' ratios. Measured apart, minutes or
// cores apart, the two figures of a shared machine differ by more than what is measured (the same
// program gave 1.1 and 2.9 on two cores at one load).
constexpr int kPairs = 11;
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
void BM_ApplyBeside200AgainstBeside10(benchmark::State& state) {
  std::vector<double> ratios, beside10, beside200;
  for (auto _ : state) {
    double ms[2] = {0, 0};  // beside 10, beside 200
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (ratios.size() % 2 == 0) == (turn == 0) ? 0 : 1;
      host::Model* core = nullptr;
      std::vector<EjectorPick> picks;
      ejector_fixture::HascoRoundOf4 ejector = ejector_fixture::HascoRoundOf4::OnTheTemplateCore();
      if (!CoreBesideEjectors(which == 0 ? 10 : 200, &core, &picks, &ejector)) {
        state.SkipWithError("the ejectors there before were not all placed");
        return;
      }
      const auto start = std::chrono::steady_clock::now();
      const int placed = ejector.PlaceInto(core, picks).placed;
      ms[which] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (placed != kPoints) {
        state.SkipWithError("not every point took its ejector");
        return;
      }
    }
    state.SetIterationTime((ms[0] + ms[1]) / 1000.0);
    beside10.push_back(ms[0]);
    beside200.push_back(ms[1]);
    ratios.push_back(ms[1] / ms[0]);
  }
  state.counters["pairs"] = static_cast<double>(ratios.size());
  state.counters["median beside 10"] = Median(beside10);
  state.counters["median beside 200"] = Median(beside200);
  state.counters["median ratio"] = Median(ratios);
}
BENCHMARK(BM_ApplyBeside200AgainstBeside10)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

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
      if (const auto ratio = run.counters.find("median ratio"); ratio != run.counters.end()) {
        const double r = ratio->second;
        std::printf("  %s: beside 200 ejectors an Apply takes %.2f times what it takes beside 10 (median of %d "
                    "pairs; medians %.3f ms and %.3f ms), target at most %.1f: %s\n",
                    run.benchmark_name().c_str(), r, static_cast<int>(run.counters.at("pairs")),
                    static_cast<double>(run.counters.at("median beside 200")),
                    static_cast<double>(run.counters.at("median beside 10")), kFlatTarget,
                    r <= kFlatTarget ? "met" : "MISSED");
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

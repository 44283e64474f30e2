// One OK of the wear plate placer with 20 points on the template slider of the shipped
// installation folder: the cap screw prepared from its template, the wear plate assembly
// from its template with its part numbered and sized for W40L120, the slider's switch set,
// and the assembly assembled at every point with its cut quilt merged into the slider's.
// Target: under 2 ms a point. The figures are wall time per OK and per point; the program
// prints them against the target.
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "slider/accessory_placements.h"
#include "toolkit/handles.h"

namespace {

constexpr int kPoints = 20;
constexpr double kTargetPerPoint = 2.0;  // milliseconds

WearPlateOrder Order() {
  WearPlateOrder o;
  o.prefix = "B1";
  o.plate_name = "wear_plate";
  o.slider_index = "1";
  o.width = "40";
  o.length = "120";
  o.thickness = "8";
  o.r1 = o.r2 = "6";
  o.direction = "纵向";
  for (CString& c : o.corners) c = "尖角";
  o.line4 = "4";
  o.line5 = "10";
  o.line6 = "15";
  o.screw.diameter = "6";
  o.screw.length = "12";
  for (int i = 0; i < kPoints; ++i) {
    CString x, y;
    x.Format("%d", 30 - 3 * i);
    y.Format("%d", 10 + i);
    o.rows.push_back({x, y});
  }
  return o;
}

void BM_WearPlatesAt20Points(benchmark::State& state) {
  WearPlateOrder order = Order();
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    benchmark_support::FreshSession("B1");
    host::Model* slider = host::TheSession().OpenModel(
        std::string(TARNIS_INSTALL_DIR) + "/component_model/slider_type_A/slider_typ_a.asm", host::ModelType::Assembly);
    LoadAccessoryScrewValues(AccessoryScrewKind::Cap, "6", &order.screw.values);
    state.ResumeTiming();
    placed = PlaceWearPlates(toolkit::HandleOf(slider), order).placed;
  }
  if (placed != kPoints) state.SkipWithError("not every point took its wear plate");
  state.counters["plates"] = placed;
}
BENCHMARK(BM_WearPlatesAt20Points)->Unit(benchmark::kMillisecond);

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double per_point = run.GetAdjustedRealTime() / kPoints;  // the run's unit is milliseconds
      std::printf("  %s: %.3f ms per OK of %d points, %.3f ms per point, target %.0f ms: %s\n",
                  run.benchmark_name().c_str(), run.GetAdjustedRealTime(), kPoints, per_point, kTargetPerPoint,
                  per_point <= kTargetPerPoint ? "met" : "MISSED");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  TargetReporter reporter;
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

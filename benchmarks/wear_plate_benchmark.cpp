// One OK of the wear plate placer on the template slider of the shipped installation
// folder, at 5 and at 20 points: the cap screw prepared from its template, the wear plate
// assembly from its template with its part numbered and sized for W40L120, the slider's
// switch set, and the assembly assembled at every point with its cut quilt merged into the
// slider's.
// Targets: under 2 ms a point, and flat: 20 points take at most 6 times what 5 take. The
// figures are wall time per OK and per point; the program prints them against the targets.
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "slider/accessory_placements.h"
#include "toolkit/handles.h"

namespace {

constexpr double kTargetPerPoint = 2.0;  // milliseconds
constexpr double kFlatness = 6.0;        // 20 points against 5

WearPlateOrder Order(int points) {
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
  for (int i = 0; i < points; ++i) {
    CString x, y;
    x.Format("%d", 30 - 3 * i);
    y.Format("%d", 10 + i);
    o.rows.push_back({x, y});
  }
  return o;
}

void BM_WearPlatesAtPoints(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  WearPlateOrder order = Order(points);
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
  if (placed != points) state.SkipWithError("not every point took its wear plate");
  state.counters["points"] = placed;
}
BENCHMARK(BM_WearPlatesAtPoints)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::ScalingReporter reporter("points", kTargetPerPoint, true, 5, 20, kFlatness);
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

// One Apply of the ejector definition with 40 locating points, in the core assembly of the
// template mold (folder "common") on the shipped installation folder: HASCO round pins of
// size 4, each prepared from its template, placed by its UDF, searched against every
// component of the core for the cut and named:
//   - one part per point ("相同模型" cleared): 40 parts;
//   - one part for every point ("相同模型" ticked, the dialog's default).
// Target: 2 ms per ejector. The figures are wall time per Apply and per ejector; the program
// prints them against the target.
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "ejection/ejector_placement.h"
#include "toolkit/handles.h"

namespace {

constexpr int kPoints = 40;
constexpr double kTargetPerEjector = 2.0;  // milliseconds

class Catalogue : public EjectorCatalogueValues {
 public:
  CString ll;

 protected:
  CString& FittedLength() override { return ll; }
};

// A fresh session with the template core open and a datum-point feature of 40 points on a
// grid in the B plate's pocket; the picks name them.
std::vector<EjectorPick> OpenCoreWithPoints() {
  benchmark_support::FreshSession("B1");
  host::Model* core = host::TheSession().OpenModel(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/core.asm",
                                        host::ModelType::Assembly);
  host::Feature* feature = core->AddFeature(host::feature_type::kDatumPoint, "BENCH_PNT");
  EjectorPick pick;
  pick.path.owner = toolkit::HandleOf(core);
  pick.path.table_num = 0;
  pick.feature = {PRO_FEATURE, feature->id, toolkit::HandleOf(core)};
  for (int i = 0; i < kPoints; ++i) {
    host::GeomItem point;
    point.id = core->NewId();
    point.type = host::ItemType::Point;
    point.name = "BP" + std::to_string(i);
    point.origin = {-70.0 + 20.0 * (i % 8), -80.0 + 40.0 * (i / 8), 0.0};
    feature->items.push_back(point);
    pick.points.push_back({pick.path, {PRO_POINT, point.id, toolkit::HandleOf(core)}, 0.0});
  }
  return {pick};
}

void Apply(benchmark::State& state, bool sameModel) {
  Catalogue catalogue;
  EjectorDesign design;
  design.antiRotation = "NO";
  design.sizeName = "4";
  design.erpThickness = "15";
  design.epClearance = "1";
  design.epHeight = "115";
  design.bpHeight = "165";
  design.l1 = design.t1 = design.t2 = "0";
  design.angle = "90";
  design.orderNo = "Z40/4x125";
  design.sameModel = sameModel;
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<EjectorPick> picks = OpenCoreWithPoints();
    catalogue.m_strSupplier = "HASCO";
    catalogue.m_strEjectorType = kRoundEJP;
    catalogue.ReadSizeData("4");
    catalogue.m_strSpec = "4";
    ProMdl core = nullptr;
    ProMdlCurrentGet(&core);
    state.ResumeTiming();
    const EjectorBuildOutcome outcome = BuildEjectors(core, catalogue, design, picks);
    placed = outcome.placed;
  }
  if (placed != kPoints) state.SkipWithError("not every point took its ejector");
  state.counters["ejectors"] = placed;
}

void BM_ApplyOnePartAPoint(benchmark::State& state) { Apply(state, false); }
void BM_ApplyOnePartForAll(benchmark::State& state) { Apply(state, true); }
BENCHMARK(BM_ApplyOnePartAPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOnePartForAll)->Unit(benchmark::kMillisecond);

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double perEjector = run.GetAdjustedRealTime() / kPoints;  // the run's unit is milliseconds
      std::printf("  %s: %.3f ms per Apply of %d points, %.3f ms per ejector, target %.0f ms: %s\n",
                  run.benchmark_name().c_str(), run.GetAdjustedRealTime(), kPoints, perEjector, kTargetPerEjector,
                  perEjector <= kTargetPerEjector ? "met" : "MISSED");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  TargetReporter reporter;
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

// Two standard components on the template mold of the shipped installation folder:
//   - support pillars of diameter 30 at every point of one datum-point feature of the core's
//     core_else, at 4 and at 40 points: four groups a point (the pillar with its screw, the
//     holes in both ejector plates and the bottom clamp plate), the pillar and screw parts
//     prepared from their templates, every group named and put on its blanked layer;
//   - a new latch lock of spec Z171_2 from its template assembly: its eleven parts sized and
//     renamed, the assembly saved and shown in its own window.
// Targets: pillars under 4 ms per point (four groups), and flat: 40 points take at most 12
// times what 4 take; the latch under 30 ms per build. The figures are wall time (the
// session's set-up, the template's retrieval and the reading of the catalogue are not timed);
// the program prints them against the targets. The latch is saved on the memory file system
// where there is one (/dev/shm).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "common/model_naming.h"
#include "components/hasco_latch_dialog.h"
#include "components/latch_build.h"
#include "components/pillar_placement.h"
#include "designer/script.h"
#include "toolkit/handles.h"

namespace {

constexpr double kTargetPerPoint = 4.0;  // milliseconds
constexpr double kFlatness = 12.0;       // 40 points against 4
constexpr double kTargetLatch = 30.0;    // milliseconds

// The values the dialog holds for diameter 30 with the template mold's plates (space blocks
// 90, bottom clamp plate 30).
PillarValues PillarsOfThirty() {
  PillarValues values;
  values.diameter = "30";
  values.screw_depth = "0";
  values.space_block_thickness = "90";
  values.bottom_plate_thickness = "30";
  ReadPillarSpec("30.txt", &values);
  ReadPillarScrewValues(values.screw_diameter, values.screw_values);
  values.screw_length = PillarScrewLength(
      values.screw_diameter, RequiredPillarScrewLength(std::atof(values.screw_diameter), 30.0, 0.0));
  return values;
}

// A fresh session with the template core open and a datum-point feature of `points` points
// on a grid at the bottom clamp plate's top in core_else; the pick of its first point queued.
ProMdl OpenCoreWithPoints(int points) {
  benchmark_support::FreshSession("BP");
  host::Session& session = host::TheSession();
  host::Model* core = session.OpenModel(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/core.asm",
                                        host::ModelType::Assembly);
  host::Model* host_model = session.FindModel("core_else", host::ModelType::Assembly);
  double z = 0.0;
  for (const auto& feature : host_model->features())
    for (const host::GeomItem& item : feature->items)
      if (item.name == "SPP1") z = item.origin[2];
  host_model->AddFeature(host::feature_type::kDatumPoint, "BENCH_PNTS", [&](host::Feature* feature) {
    for (int i = 0; i < points; ++i) {
      host::GeomItem point;
      point.id = host_model->NewId();
      point.type = host::ItemType::Point;
      point.name = "BP" + std::to_string(i);
      point.origin = {-90.0 + 20.0 * (i % 10), -60.0 + 30.0 * (i / 10), z};
      feature->items.push_back(point);
    }
  });
  host::TheScript().Push(host::StepKind::Pick, "pick", {"point", "BP0", "50"});
  return toolkit::HandleOf(core);
}

void BM_PillarsAtEveryPoint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  PillarOutcome outcome;
  for (auto _ : state) {
    state.PauseTiming();
    const ProMdl core = OpenCoreWithPoints(points);
    const PillarValues values = PillarsOfThirty();
    state.ResumeTiming();
    outcome = PlacePillars(core, values);
  }
  if (!outcome.placed || outcome.points != points || outcome.failed != 0)
    state.SkipWithError("not every point took its pillar");
  state.counters["points"] = outcome.points;
}
BENCHMARK(BM_PillarsAtEveryPoint)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

// The working folder of the latch builds, on the memory file system where there is one.
const std::string& LatchFolder() {
  static const std::string folder = benchmark_support::MemoryFolder("latch");
  return folder;
}

void BM_NewLatch(benchmark::State& state) {
  LatchOutcome outcome = LatchOutcome::Refused;
  for (auto _ : state) {
    state.PauseTiming();
    // The latch of the iteration before is saved in the working folder: its names are taken.
    std::filesystem::remove_all(LatchFolder());
    std::filesystem::create_directories(LatchFolder());
    benchmark_support::FreshSession("BL");
    host::TheSession().set_working_dir(LatchFolder());
    ProPath path;
    ProMdl assembly = nullptr;
    if (MakeRootPath(path, kLatchTemplate) != 0 ||
        ProMdlRetrieve(path, PRO_MDL_ASSEMBLY, &assembly) != PRO_TK_NO_ERROR) {
      state.SkipWithError("the latch template is missing");
      break;
    }
    LatchAssembly = assembly;
    LatchBuildInput in;
    in.spec_name = in.opened_type = "Z171_2";
    ReadLatchSpec(in.spec_name, &in.spec);
    in.opened_spec = in.spec;
    in.stroke = "50";
    in.l1 = in.spec.Line(13);
    in.l2 = in.spec.Line(28);
    in.assembly = assembly;
    state.ResumeTiming();
    outcome = BuildLatch(in);
  }
  if (outcome != LatchOutcome::Built) state.SkipWithError("the latch was not built and saved");
}
BENCHMARK(BM_NewLatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const auto latch = [](const benchmark::BenchmarkReporter::Run& run) {
    const double time = run.GetAdjustedRealTime();  // milliseconds
    std::printf("  latch: %.3f ms per build, target %.0f ms: %s\n", time, kTargetLatch,
                time <= kTargetLatch ? "met" : "MISSED");
  };
  benchmark_support::ScalingReporter reporter("points", kTargetPerPoint, true, 4, 40, kFlatness, latch);
  std::printf("latch saved in %s\n", LatchFolder().c_str());
  const int status = benchmark_support::RunBenchmarks(argc, argv, &reporter);
  std::filesystem::remove_all(LatchFolder());
  return status;
}

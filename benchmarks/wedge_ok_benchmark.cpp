// OK of the wedge dialog with 8 rows on the template cavity of the shipped installation
// folder: the wedge part (40 dimensions), its M8 cap screw and the wedge assembly prepared
// from their templates, eight pocket groups placed in the cavity assembly, and the models
// named. Target: under 20 ms per OK. The figure is wall time; the session's set-up, the
// opening of the template cavity and the reading of the catalogue are not timed.
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "common/picks.h"
#include "common/visits.h"
#include "components/wedge_placement.h"
#include "toolkit/handles.h"

namespace {

constexpr double kTarget = 20.0;  // milliseconds

void BM_WedgeOkWithEightRows(benchmark::State& state) {
  WedgeOutcome outcome = WedgeOutcome::kRefused;
  for (auto _ : state) {
    state.PauseTiming();
    benchmark_support::FreshSession("BW");
    host::Model* cavity = host::TheSession().OpenModel(
        std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/cavity.asm", host::ModelType::Assembly);
    const ProMdl assembly = toolkit::HandleOf(cavity);
    ProAsmcomppath plate_path;
    ProMdl plate = nullptr;
    ComponentPathTo(assembly, {41, 50}, &plate_path, &plate);
    OwnedSelections held;
    WedgePlacementInput in;
    in.mount_face = held.Keep(NamedSurfaceSelection(plate, "POCKET_BOTTOM_SUR", &plate_path));
    in.choice.prefix = "BW";
    in.choice.model_word = "wedge";
    in.choice.section = "20x25";
    ReadWedgeData("20x25", "50", &in.data);
    in.choice.length = in.data.Line(3);
    ReadWedgeScrewValues(in.data.Line(6), in.screw);
    in.height = "1";
    in.fixed = "100";
    for (int i = 0; i < 8; ++i) in.rows.push_back(std::to_string(-105 + 30 * i).c_str());
    state.ResumeTiming();
    outcome = PlaceWedges(assembly, in);
  }
  if (outcome != WedgeOutcome::kPlaced) state.SkipWithError("the wedges were not placed");
}
BENCHMARK(BM_WedgeOkWithEightRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::TargetReporter reporter("OK", [](const std::string&) { return kTarget; });
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

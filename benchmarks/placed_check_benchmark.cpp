// The mold check of a full mold: a new project built from the default mold base, then 200
// round ejector pins placed in its core (one part a point, each placed by its UDF and cut
// into the plates it crosses), and the check of the project's top assembly timed: the mold
// base read, every plate and standard part judged, and every placed part read and judged by
// its family's check. Target: 20 ms per check. The build and the placing are not timed; the
// program says how many parts the check read outside the mold base and how many findings it
// made, so that a figure of a check that found nothing to read shows as such.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "ejection/ejector_placement.h"
#include "moldbase/build/build_step.h"
#include "moldbase/build/moldbase_build.h"
#include "moldbase/check/check_step.h"
#include "moldbase/check/mold_reading.h"
#include "moldbase/record/moldbase_record.h"
#include "support/hasco_round_ejector.h"

namespace {

constexpr int kColumns = 20, kRows = 10;  // 200 ejectors
constexpr double kTargetMs = 20.0;

// The new project B1, its mold base built, with a datum-point feature of 200 points in the
// core on a grid over the ejector plates; the pick names them.
std::vector<EjectorPick> BuildProjectWithPoints(host::Model** core) {
  benchmark_support::FreshSession("B1");
  host::TheSession().set_working_dir(benchmark_support::MemoryFolder("project"));
  ProjectSettings.IsNewProject = true;
  ProjectSettings.ProjectName = "bench";
  std::string error;
  if (!OpenMoldBaseAsTheDialogDoes(&error)) std::fprintf(stderr, "opening refused: %s\n", error.c_str());
  BuildMoldBase(MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord()));
  *core = host::TheSession().FindModel("B1_CORE", host::ModelType::Assembly);
  if (!*core) return {};
  host::TheSession().ShowModel(*core);
  std::vector<host::Vec3> at;
  for (int i = 0; i < kColumns * kRows; ++i) at.push_back({-66.5 + 7.0 * (i % kColumns), -112.5 + 25.0 * (i / kColumns), 0.0});
  return ejector_fixture::PickedPoints(*core, "BENCH_PNT", at);
}

void BM_CheckOfAFullMold(benchmark::State& state) {
  host::Model* core = nullptr;
  const std::vector<EjectorPick> picks = BuildProjectWithPoints(&core);
  const auto placing = std::chrono::steady_clock::now();
  const int placed = core ? ejector_fixture::HascoRoundOf4::OnTheRecordsBase().PlaceInto(core, picks).placed : 0;
  std::printf("  set-up: %d ejectors placed in %.0f ms\n", placed,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - placing).count());
  ProMdl top = nullptr;
  ProMdlInit(L"B1", PRO_MDL_ASSEMBLY, &top);
  if (placed != kColumns * kRows || !top) {
    state.SkipWithError("the mold with its ejectors could not be made");
    return;
  }
  MoldReading reading;
  std::string error;
  ReadMold(top, &reading, &error);
  size_t findings = 0;
  for (auto _ : state) {
    std::vector<std::string> found;
    if (!CheckMoldAssembly(top, &found, &error)) state.SkipWithError(error.c_str());
    findings = found.size();
  }
  state.counters["placed parts"] = static_cast<double>(reading.placed.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckOfAFullMold)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::TargetReporter reporter("check", [](const std::string&) { return kTargetMs; });
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

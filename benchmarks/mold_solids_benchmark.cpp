// The solids of a complete built mold base (the default mold base, a new project built on the
// shipped installation folder): every part's solid built from its features with every hole,
// pocket and clamp edge cut, from nothing (each part's kept solid dropped first), against
// 2 s; the full clash check of the mold (a box test first, the solids measured only where
// boxes meet) with the solids built, first (nothing of an earlier check kept) against 2 s, and
// repeated (its report kept) against 2 ms; the isometric picture of the mold with its
// hidden edges, against 1 s, the first one (its solids meshed) and repeated; and the peak
// memory of the run against 500 MB. It prints the machine's cores and the build type.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "benchmark_support.h"
#include "host/solids/clashes.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "moldbase/builder/build_step.h"
#include "moldbase/builder/moldbase_build.h"
#include "solid/picture.h"
#include "solid/threads.h"

namespace {

constexpr double kTargetMs = 2000.0;
constexpr double kPictureTargetMs = 1000.0;
constexpr double kRepeatedClashTargetMs = 2.0;
constexpr double kTargetMb = 500.0;

const std::string& ProjectFolder() {
  static const std::string folder = benchmark_support::MemoryFolder("solids");
  return folder;
}

// The top assembly of a new project "S1", built once.
host::Model* Mold() {
  static host::Model* top = [] {
    benchmark_support::FreshSession("S1");
    host::TheSession().set_working_dir(ProjectFolder());
    ProjectSettings.IsNewProject = true;
    ProjectSettings.ProjectName = "bench";
    std::string error;
    if (!OpenMoldBaseAsTheDialogDoes(&error)) std::fprintf(stderr, "opening refused: %s\n", error.c_str());
    const MoldBaseBuildResult result = BuildMoldBase(MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord()));
    if (result.Outcome != MoldBaseBuildOutcome::Built) std::fprintf(stderr, "the build did not complete\n");
    return host::TheSession().FindModel("S1", host::ModelType::Assembly);
  }();
  return top;
}

void BM_SolidsOfTheMold(benchmark::State& state) {
  host::Model* top = Mold();
  if (!top) return state.SkipWithError("no mold");
  const std::vector<host::PartOccurrence> parts = host::PartsBelow(top);
  size_t failures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const host::PartOccurrence& p : parts) p.part->solid_cache.reset();
    state.ResumeTiming();
    failures = 0;
    for (const host::PartOccurrence& p : parts) failures += host::SolidOfPart(p.part).failures.size();
  }
  state.counters["parts"] = static_cast<double>(parts.size());
  state.counters["failed_features"] = static_cast<double>(failures);
}
BENCHMARK(BM_SolidsOfTheMold)->Unit(benchmark::kMillisecond);

// The clash check of the mold, first (nothing of an earlier check kept: ForgetTheClashChecks
// before each run, not timed) or repeated (its report kept); either's findings compared with
// the other's.
void ClashCheckOfTheMold(benchmark::State& state, bool first) {
  host::Model* top = Mold();
  if (!top) return state.SkipWithError("no mold");
  const host::ClashReport report = benchmark_support::TimeTheClashChecks(state, top, first);
  state.counters["parts"] = static_cast<double>(report.parts);
  state.counters["pairs_measured"] = static_cast<double>(report.pairs_measured);
  state.counters["clashes"] = static_cast<double>(report.clashes.size());
}
void BM_ClashCheckOfTheMold(benchmark::State& state) { ClashCheckOfTheMold(state, true); }
BENCHMARK(BM_ClashCheckOfTheMold)->Unit(benchmark::kMillisecond);
void BM_RepeatedClashCheckOfTheMold(benchmark::State& state) { ClashCheckOfTheMold(state, false); }
BENCHMARK(BM_RepeatedClashCheckOfTheMold)->Unit(benchmark::kMillisecond);

void BM_PictureOfTheMold(benchmark::State& state) {
  host::Model* top = Mold();
  if (!top) return state.SkipWithError("no mold");
  std::vector<solid::PictureItem> items;
  for (const host::PartOccurrence& p : host::PartsBelow(top)) {
    solid::Placed placed;
    if (host::PlacedSolidOf(p.path, &placed)) items.push_back({p.name, {60, 90, 160}, placed.shape, placed.frame});
  }
  solid::PictureOptions options;
  options.view = solid::View::Iso;
  const auto start = std::chrono::steady_clock::now();
  solid::Picture picture = solid::DrawPicture(items, options);
  const double first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("  the first isometric picture of the mold: %.1f ms, target %.0f ms: %s\n", first, kPictureTargetMs,
              picture.failure.empty() && first <= kPictureTargetMs ? "met" : "MISSED");
  for (auto _ : state) picture = solid::DrawPicture(items, options);
  if (!picture.failure.empty()) state.SkipWithError(picture.failure.c_str());
  state.counters["solids"] = static_cast<double>(picture.solids_drawn);
  state.counters["kB"] = static_cast<double>(picture.svg.size()) / 1000.0;
}
BENCHMARK(BM_PictureOfTheMold)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  solid::LimitAllocatorArenas();
  std::printf("cores: %u, build type: %s\n", std::thread::hardware_concurrency(), TARNIS_BUILD_TYPE);
  benchmark_support::TargetReporter reporter("mold", [](const std::string& name) {
    if (name.find("RepeatedClash") != std::string::npos) return kRepeatedClashTargetMs;
    return name.find("Picture") != std::string::npos ? kPictureTargetMs : kTargetMs;
  });
  const int status = benchmark_support::RunBenchmarks(argc, argv, &reporter);
  benchmark_support::ReportPeakMemory(kTargetMb);
  std::filesystem::remove_all(ProjectFolder());
  return status;
}

// The mold-base build on the shipped installation folder:
//   - a new project built from the default mold base, each time in a fresh host session (the
//     templates retrieved from the installation folder, every model renamed, the project
//     saved: about seventy model files written);
//   - a rebuild of that project in which nothing changed (every model edited again in
//     memory, nothing saved).
// The figures are wall time per build (the opening that fills the build's input is not
// timed), against the target of 50 ms per build, and the peak memory of the whole run
// against 50 MB. Saves go through the file layer's durable path (each file synced): the
// project is saved on a memory file system where there is one (/dev/shm), so that the
// figures are the build's and not the disk's; the folder used is printed.
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "benchmark_support.h"
#include "moldbase/build/build_step.h"
#include "moldbase/build/moldbase_build.h"

namespace {

constexpr double kTargetMs = 50.0;
constexpr double kTargetMb = 50.0;

// The project's working folder, the same for the whole run; main removes it at the end.
const std::string& ProjectFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    if (!fs::is_directory("/dev/shm")) return benchmark_support::WorkFolder();
    std::string pattern = "/dev/shm/tarnis-bench-XXXXXX";
    return std::string(mkdtemp(pattern.data()) ? pattern : benchmark_support::WorkFolder());
  }();
  return folder;
}

// A fresh session with a new project "B1" in an empty working folder, and the input the
// definition dialog's opening would give the build.
MoldBaseBuildInput NewProjectSession() {
  benchmark_support::FreshSession("B1");
  host::TheSession().set_working_dir(ProjectFolder());
  for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder()))
    std::filesystem::remove_all(entry.path());
  ProjectSettings.IsNewProject = true;
  ProjectSettings.ProjectName = "bench";
  std::string error;
  if (!OpenMoldBaseAsTheDialogDoes(&error)) std::fprintf(stderr, "opening refused: %s\n", error.c_str());
  return MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
}

void Check(benchmark::State& state, const MoldBaseBuildResult& result) {
  if (result.Outcome != MoldBaseBuildOutcome::Built || !result.Failures.empty())
    state.SkipWithError("the build did not complete cleanly");
}

void BM_NewProject(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const MoldBaseBuildInput input = NewProjectSession();
    state.ResumeTiming();
    Check(state, BuildMoldBase(input));
  }
}
BENCHMARK(BM_NewProject)->Unit(benchmark::kMillisecond);

void BM_RebuildNothingChanged(benchmark::State& state) {
  Check(state, BuildMoldBase(NewProjectSession()));
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    OpenMoldBaseAsTheDialogDoes(&error);
    const MoldBaseBuildInput input = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
    host::TheJournal().Clear();
    state.ResumeTiming();
    Check(state, BuildMoldBase(input));
  }
}
BENCHMARK(BM_RebuildNothingChanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::printf("project folder: %s\n", ProjectFolder().c_str());
  benchmark_support::TargetReporter reporter("build", [](const std::string&) { return kTargetMs; });
  const int status = benchmark_support::RunBenchmarks(argc, argv, &reporter);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double mb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  std::printf("  peak memory: %.1f MB, target %.0f MB: %s\n", mb, kTargetMb, mb <= kTargetMb ? "met" : "MISSED");
  std::filesystem::remove_all(ProjectFolder());
  return status;
}

// The complete mold-base build on the shipped installation folder (plates, accessories and
// the standard parts of both component assemblies), each build in a fresh host session:
//   - a new project built from the default mold base (the templates retrieved from the
//     installation folder, every model renamed, the project saved), against 25 ms, also in a
//     host that has read no template yet (a session's first project, each template parsed);
//     and with the project saved on a disk, against 150 ms;
//   - a plain rebuild of that project in which nothing changed (every model edited again in
//     memory, nothing saved);
//   - a rebuild with changed quantities (fewer cavity and ejector-plate screws, more ejector
//     guide pins, six return pins: copies deleted and assembled by their stored ids);
//   - a prefix change (every model found under the old prefix and renamed), against 25 ms;
//   - the mold check of the new project's top assembly (its mold base read, every plate and
//     standard part judged), repeated against 20 ms, and its first check against 200 ms;
//   - a regeneration of the new project's top assembly (every relation, drive and
//     constraint of the built mold base worked out again), against 5 ms.
// With `--instructions N` the program builds the new project once and regenerates its top
// assembly N times in RegenerateTimes alone, for callgrind to count the instructions of a
// regeneration, which a shared machine's load does not move (the whole program run under
// callgrind, or on a machine with the processor's counter, gives each build's instructions
// beside its times as well, instruction_count.h):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*RegenerateTimes*'
//     build-bench/benchmarks/moldbase_build_benchmark --instructions 20
// (one command line).
// A rebuild starts from the project's files as the new project saved them, in a fresh
// session with the top assembly open, as a designer takes the project up another day.
// The figures are wall time per build (the session, the files and the dialog's opening that
// fills the build's input are not timed), against the target of 50 ms per build where no other
// is named, and the peak memory of the whole run against 50 MB. Saves go through the file
// layer's durable path (the files synced): the project is saved on a memory file system where
// there is one (/dev/shm), so that the figures are the build's and not the disk's, but for the
// build that measures the disk; the folders used are printed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "benchmark_support.h"
#include "moldbase/builder/build_step.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/record/moldbase_record.h"
#include "moldcheck/check_step.h"
#include "solid/threads.h"

namespace {

constexpr double kTargetMs = 50.0;
// A new project and a prefix change, on the memory file system; a new project on a disk, every
// file of it on the disk when the save reports it.
constexpr double kNewProjectTargetMs = 25.0;
constexpr double kPrefixChangeTargetMs = 25.0;
constexpr double kNewProjectOnDiskTargetMs = 150.0;
constexpr double kCheckTargetMs = 20.0;
constexpr double kFirstCheckTargetMs = 200.0;
constexpr double kRegenerationTargetMs = 5.0;
constexpr double kTargetMb = 50.0;

// A folder of the run, on the memory file system where there is one; main removes it.
std::string RunFolder(const char* name) { return benchmark_support::MemoryFolder(name); }

// The project's working folder, the same for the whole run.
const std::string& ProjectFolder() {
  static const std::string folder = RunFolder("project");
  return folder;
}

void EmptyProjectFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder()))
    std::filesystem::remove_all(entry.path());
}

// A fresh session with a new project "B1" in an empty working folder, and the input the
// definition dialog's opening would give the build.
MoldBaseBuildInput NewProjectSession() {
  benchmark_support::FreshSession("B1");
  host::TheSession().set_working_dir(ProjectFolder());
  EmptyProjectFolder();
  ProjectSettings.IsNewProject = true;
  ProjectSettings.ProjectName = "bench";
  std::string error;
  if (!OpenMoldBaseAsTheDialogDoes(&error)) std::fprintf(stderr, "opening refused: %s\n", error.c_str());
  return MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
}

// Whether a folder lies on a file system in memory (tmpfs, ramfs), where a sync costs nothing.
bool InMemory(const std::string& folder) {
  struct statfs fs;
  return statfs(folder.c_str(), &fs) == 0 && (fs.f_type == static_cast<decltype(fs.f_type)>(TMPFS_MAGIC) ||
                                              fs.f_type == static_cast<decltype(fs.f_type)>(RAMFS_MAGIC));
}

// The folder for the project saved on a disk: below the run's folder of the system's temporary
// folder when that is on a disk, else beside the benchmark program (its build folder, on the
// disk of the source tree). Removed by main.
const std::string& DiskProjectFolder() {
  static const std::string folder = [] {
    std::string path = benchmark_support::WorkFolder() + "/disk-project";
    if (InMemory(benchmark_support::WorkFolder())) {
      std::error_code error;
      const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
      path = (program.parent_path() / ("disk-project-" + std::to_string(getpid()))).string();
    }
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void Check(benchmark::State& state, const MoldBaseBuildResult& result) {
  if (result.Outcome != MoldBaseBuildOutcome::Built || !result.Failures.empty())
    state.SkipWithError("the build did not complete cleanly");
}

// The files of project B1 as its new-project build saved them, made when a rebuild first
// needs them.
std::string saved_project;
const std::string& SavedProject() {
  if (saved_project.empty()) {
    saved_project = RunFolder("saved");
    BuildMoldBase(NewProjectSession());
    std::filesystem::copy(ProjectFolder(), saved_project, std::filesystem::copy_options::recursive);
  }
  return saved_project;
}

// A fresh session on the saved project B1 with its top assembly open, the dialog's opening,
// and the designer's change.
MoldBaseBuildInput ProjectSession(const std::function<void(MoldBaseBuildInput&)>& change) {
  const std::string& saved = SavedProject();
  benchmark_support::FreshSession("B1");
  host::TheSession().set_working_dir(ProjectFolder());
  EmptyProjectFolder();
  std::filesystem::copy(saved, ProjectFolder(), std::filesystem::copy_options::recursive);
  ProjectSettings.IsNewProject = false;
  ProjectSettings.ProjectName = "bench";
  host::TheSession().OpenModel(ProjectFolder() + "/b1.asm", host::ModelType::Assembly);
  std::string error;
  if (!OpenMoldBaseAsTheDialogDoes(&error)) std::fprintf(stderr, "opening refused: %s\n", error.c_str());
  MoldBaseBuildInput input = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
  change(input);
  host::TheJournal().Clear();
  return input;
}

void BM_NewProject(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const MoldBaseBuildInput input = NewProjectSession();
    state.ResumeTiming();
    const benchmark_support::CountedStretch counted(state);
    Check(state, BuildMoldBase(input));
  }
}
// One build a run, 25 runs, their median: a shared machine's other programs only ever add
// time to a run, and a mean of builds takes in every one they slowed.
void OneBuildARun(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(25)->ReportAggregatesOnly(true)->MeasureProcessCPUTime();
}
BENCHMARK(BM_NewProject)->Apply(OneBuildARun);

// The same, in a host that has read no template yet (the first project of a session).
void BM_NewProjectTemplatesUnread(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const MoldBaseBuildInput input = NewProjectSession();
    host::Session::ForgetReadModels();
    state.ResumeTiming();
    const benchmark_support::CountedStretch counted(state);
    Check(state, BuildMoldBase(input));
  }
}
BENCHMARK(BM_NewProjectTemplatesUnread)->Apply(OneBuildARun);

void BM_NewProjectOnDisk(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    NewProjectSession();
    host::TheSession().set_working_dir(DiskProjectFolder());
    for (const auto& entry : std::filesystem::directory_iterator(DiskProjectFolder()))
      std::filesystem::remove_all(entry.path());
    const MoldBaseBuildInput input = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
    state.ResumeTiming();
    const benchmark_support::CountedStretch counted(state);
    Check(state, BuildMoldBase(input));
  }
}
BENCHMARK(BM_NewProjectOnDisk)->Unit(benchmark::kMillisecond);

void RebuildBenchmark(benchmark::State& state, const std::function<void(MoldBaseBuildInput&)>& change) {
  for (auto _ : state) {
    state.PauseTiming();
    const MoldBaseBuildInput input = ProjectSession(change);
    state.ResumeTiming();
    const benchmark_support::CountedStretch counted(state);
    Check(state, BuildMoldBase(input));
  }
}

void BM_RebuildNothingChanged(benchmark::State& state) {
  RebuildBenchmark(state, [](MoldBaseBuildInput&) {});
}
BENCHMARK(BM_RebuildNothingChanged)->Unit(benchmark::kMillisecond);

void BM_RebuildChangedQuantities(benchmark::State& state) {
  RebuildBenchmark(state, [](MoldBaseBuildInput&) {
    MoldBaseRecordType& r = MoldBaseRecord;
    r.QTY_CVSCREW = "4";
    r.QTY_EPSCREW = "2";
    r.QTY_EGP = "6";
    r.QTY_RP = "6";
  });
}
BENCHMARK(BM_RebuildChangedQuantities)->Unit(benchmark::kMillisecond);

void BM_PrefixChange(benchmark::State& state) {
  RebuildBenchmark(state, [](MoldBaseBuildInput& input) {
    ProjectSettings.NewPartPrefix = "B2";
    input.PrefixChanged = true;
  });
}
BENCHMARK(BM_PrefixChange)->Unit(benchmark::kMillisecond);

void BM_MoldCheck(benchmark::State& state) {
  BuildMoldBase(NewProjectSession());
  ProMdl top = nullptr;
  ProMdlInit(L"B1", PRO_MDL_ASSEMBLY, &top);
  // The first check of the new project, nothing of its measures kept yet: before every run,
  // as each run starts again in a fresh project, so that the runs time the repeated check
  // alone; reported once.
  static bool first_timed = false;
  {
    std::vector<std::string> findings;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    instruction_count::Counter::OfProcess().Start();
    const bool checked = CheckMoldAssembly(top, &findings, &error);
    const std::string counted = instruction_count::Text(instruction_count::Counter::OfProcess().Stop());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    // The processor time beside the wall's: on a shared machine the wall waits for others too.
    if (!first_timed)
      std::printf("  first check of the new project: %.1f ms (%.1f ms processor%s), %zu findings, target %.0f ms: %s\n",
                  ms, cpu_ms, counted.empty() ? "" : (", " + counted).c_str(), findings.size(), kFirstCheckTargetMs,
                  checked && ms <= kFirstCheckTargetMs ? "met" : "MISSED");
    first_timed = true;
  }
  for (auto _ : state) {
    const benchmark_support::CountedStretch counted(state);
    std::vector<std::string> findings;
    std::string error;
    if (!CheckMoldAssembly(top, &findings, &error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_MoldCheck)->Unit(benchmark::kMillisecond);

// Regenerates the top assembly `times` times; false when one regeneration fails. Kept out of
// line: the `--instructions` run counts what it does alone.
[[gnu::noinline]] bool RegenerateTimes(ProMdl top, int times) {
  for (int k = 0; k < times; ++k)
    if (ProSolidRegenerate(static_cast<ProSolid>(top), 0) != PRO_TK_NO_ERROR) return false;
  return true;
}

// The top assembly of a new project, built in a fresh session.
ProMdl BuiltTop() {
  BuildMoldBase(NewProjectSession());
  ProMdl top = nullptr;
  ProMdlInit(L"B1", PRO_MDL_ASSEMBLY, &top);
  return top;
}

void BM_RegenerateMoldBase(benchmark::State& state) {
  ProMdl top = BuiltTop();
  for (auto _ : state) {
    const benchmark_support::CountedStretch counted(state);
    if (!RegenerateTimes(top, 1)) state.SkipWithError("the built mold base did not regenerate");
  }
}
BENCHMARK(BM_RegenerateMoldBase)->Unit(benchmark::kMillisecond);

// The `--instructions` run: the new project built and regenerated once outside RegenerateTimes
// (its relations' plan made), then regenerated `times` times more in it.
int CountedRegenerations(int times) {
  ProMdl top = BuiltTop();
  if (!top || ProSolidRegenerate(static_cast<ProSolid>(top), 0) != PRO_TK_NO_ERROR || !RegenerateTimes(top, times)) {
    std::fprintf(stderr, "the built mold base did not regenerate\n");
    return 1;
  }
  std::printf("%d regenerations counted\n", times);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The instructions' counter opened before any thread starts, so that it follows them.
  instruction_count::Counter::OfProcess();
  solid::LimitAllocatorArenas();
  if (argc == 3 && std::string(argv[1]) == "--instructions") {
    const int status = CountedRegenerations(std::atoi(argv[2]));
    std::filesystem::remove_all(ProjectFolder());
    std::filesystem::remove_all(DiskProjectFolder());
    std::filesystem::remove_all(benchmark_support::WorkFolder());
    return status;
  }
  std::printf("project folder: %s; on a disk: %s (%s)\n", ProjectFolder().c_str(), DiskProjectFolder().c_str(),
              InMemory(DiskProjectFolder()) ? "in memory: no disk figure" : "a disk");
  benchmark_support::TargetReporter reporter("build", [](const std::string& name) {
    if (name.find("MoldCheck") != std::string::npos) return kCheckTargetMs;
    if (name.find("NewProjectOnDisk") != std::string::npos) return kNewProjectOnDiskTargetMs;
    if (name.find("NewProject") != std::string::npos) return kNewProjectTargetMs;
    if (name.find("PrefixChange") != std::string::npos) return kPrefixChangeTargetMs;
    return name.find("Regenerate") != std::string::npos ? kRegenerationTargetMs : kTargetMs;
  });
  const int status = benchmark_support::RunBenchmarks(argc, argv, &reporter);
  benchmark_support::ReportPeakMemory(kTargetMb);
  std::filesystem::remove_all(ProjectFolder());
  std::filesystem::remove_all(DiskProjectFolder());
  if (!saved_project.empty()) std::filesystem::remove_all(saved_project);
  return status;
}

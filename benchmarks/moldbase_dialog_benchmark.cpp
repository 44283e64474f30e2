// The mold-base definition dialog on the shipped installation folder, per command:
//   - its opening on a new project (the default mold base, the configuration files, the
//     lists, the catalogue values), in a fresh host session that has not yet retrieved the
//     parting template and the workpiece, then Cancel: target 20 ms;
//   - a width chosen from the list (its lengths and plates, the derived values, the whole
//     component data refresh with its loaders and standard lengths, the redraw): target 5 ms.
// The figures are wall time per command; the program prints them against their targets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/project_settings.h"
#include "host/session.h"
#include "mfc/mfc.h"
#include "moldbase/dialog/moldbase_dialog.h"

namespace {

std::string WorkFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnis-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()) ? pattern : "/tmp");
  }();
  return folder;
}

// A fresh session on the shipped installation folder, and a new project "B1".
void NewProjectSession() {
  host::Session& session = host::TheSession();
  session.Reset();
  session.set_text_path(TARNIS_INSTALL_DIR);
  session.set_working_dir(WorkFolder());
  AddInRootFolder = CString(TARNIS_INSTALL_DIR) + "\\";
  ResetProjectSettings();
  ProjectSettings.IsNewProject = true;
  ProjectSettings.PartPrefix = "B1";
}

void BM_OpenOnANewProject(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    NewProjectSession();
    state.ResumeTiming();
    CDlgMoldbase dialog;
    benchmark::DoNotOptimize(dialog.DoModal());  // no script: the designer cancels
  }
}
BENCHMARK(BM_OpenOnANewProject)->Unit(benchmark::kMillisecond);

void BM_WidthFromTheList(benchmark::State& state) {
  NewProjectSession();
  CDlgMoldbase dialog;
  dialog.Create(CDlgMoldbase::IDD);
  dialog.ShowWindow(SW_SHOW);
  const char* widths[] = {"300", "250"};
  int i = 0;
  for (auto _ : state) {
    host::Step step;
    step.kind = host::StepKind::Dialog;
    step.verb = "select";
    step.args = {"2015", widths[i++ % 2]};
    if (!mfc::PerformDialogStep(step)) state.SkipWithError(host::TheScript().Error().c_str());
    state.PauseTiming();
    dialog.Invalidate();  // the next paint cycle starts the preview's picture afresh
    mfc::PumpMessages();
    host::TheJournal().Clear();
    state.ResumeTiming();
  }
  dialog.DestroyWindow();
}
BENCHMARK(BM_WidthFromTheList)->Unit(benchmark::kMillisecond);

// Prints each command's mean time against its target.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime();  // in the run's unit, milliseconds
      const double target = run.benchmark_name().find("Open") != std::string::npos ? 20.0 : 5.0;
      std::printf("  %s: %.3f ms per command, target %.0f ms: %s\n", run.benchmark_name().c_str(), ms, target,
                  ms <= target ? "met" : "MISSED");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(WorkFolder());
  return 0;
}

// The mold-base definition dialog on the shipped installation folder, per command:
//   - its opening on a new project (the default mold base, the configuration files, the
//     lists, the catalogue values), in a fresh host session that has not yet retrieved the
//     parting template and the workpiece, then Cancel: target 20 ms;
//   - a width chosen from the list (its lengths and plates, the derived values, the whole
//     component data refresh with its loaders and standard lengths, the redraw): target 5 ms;
//   - one paint of the preview on the opening's default mold base (the caption logo, the
//     layout, the texts, the section and the plan view, every call recorded as the simulated
//     host records a window's drawing): target 1 ms, for it runs after every choice.
// The figures are wall time per command; the program prints them against their targets.
#include <cstdio>
#include <string>

#include "benchmark_support.h"
#include "mfc/mfc.h"
#include "moldbase/dialog/moldbase_dialog.h"

namespace {

// A fresh session on the shipped installation folder, and a new project "B1".
void NewProjectSession() {
  benchmark_support::FreshSession("B1");
  ProjectSettings.IsNewProject = true;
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

void BM_PaintThePreview(benchmark::State& state) {
  NewProjectSession();
  CDlgMoldbase dialog;
  dialog.Create(CDlgMoldbase::IDD);
  dialog.ShowWindow(SW_SHOW);
  mfc::PumpMessages();
  for (auto _ : state) {
    dialog.Invalidate();
    dialog.UpdateWindow();  // one paint cycle: the paint handler draws the whole preview
  }
  if (dialog.m_rcRegion[0].Width() <= 0) state.SkipWithError("the preview laid out no A plate");
  dialog.DestroyWindow();
}
BENCHMARK(BM_PaintThePreview)->Unit(benchmark::kMillisecond);

// The target of a command, by its benchmark's name.
double TargetOf(const std::string& name) {
  if (name.find("Open") != std::string::npos) return 20.0;
  if (name.find("Preview") != std::string::npos) return 1.0;
  return 5.0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::TargetReporter reporter("command", TargetOf);
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

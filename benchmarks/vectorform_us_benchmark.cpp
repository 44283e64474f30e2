// Building a VectorForm US lifter set of 15 models (the assembly, the lifter pin, the slide
// base, the guide bush, rod and plate, the holder bushing, four pins, three screws and the
// joint housing) on the shipped installation folder: the dialog opens on the template
// assembly (retrieved with its 14 parts), the designer chooses the size US1525 and presses
// OK, which renames every model, sets its dimensions by position and its parameters,
// regenerates the assembly, backs it up into the working folder and opens its window.
// Target: 20 ms for the whole run of the dialog.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "designer/script.h"
#include "ejection/vf_us_dialog.h"

namespace {

constexpr double kTarget = 20.0;  // milliseconds

void BM_BuildUsSet(benchmark::State& state) {
  int result = 0;
  for (auto _ : state) {
    state.PauseTiming();
    benchmark_support::FreshSession("BU");
    for (const auto& entry : std::filesystem::directory_iterator(benchmark_support::WorkFolder()))
      std::filesystem::remove_all(entry);
    host::TheScript().Push(host::StepKind::Dialog, "select", {"2893", "US1525"});
    host::TheScript().Push(host::StepKind::Dialog, "click", {"1"});
    state.ResumeTiming();
    CDlgVF_US dialog;
    result = static_cast<int>(dialog.DoModal());
  }
  if (result != IDOK || !host::TheSession().FindModel("BU_Lifter_01", host::ModelType::Assembly))
    state.SkipWithError("the set was not built");
}
BENCHMARK(BM_BuildUsSet)->Unit(benchmark::kMillisecond);

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      std::printf("  %s: %.3f ms per set of 15 models, target %.0f ms: %s\n", run.benchmark_name().c_str(),
                  run.GetAdjustedRealTime(), kTarget, run.GetAdjustedRealTime() <= kTarget ? "met" : "MISSED");
  }
};

}  // namespace

int main(int argc, char** argv) {
  TargetReporter reporter;
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

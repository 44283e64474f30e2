// One build of a new type A slider with every accessory (the angular pin holder, the locking
// block, both guide rails and two angular pins, as the installation's defaults have them),
// from the templates of the shipped installation folder into the template mold's top
// assembly:
//   - saved and opened in its own window;
//   - saved and placed on the slider host's coordinate system, both mold plates cut.
// Target: 30 ms per build. The figure is wall time per build (the session's set-up, the top
// assembly's retrieval and the design's reading are not timed); the program prints it against
// the target. The slider is saved on the memory file system where there is one (/dev/shm).
#include <cstdio>
#include <filesystem>
#include <string>

#include "benchmark_support.h"
#include "designer/script.h"
#include "slider/slider_build.h"
#include "slider/slider_record.h"

namespace {

constexpr double kTargetMs = 30.0;

// The working folder of the builds, on the memory file system where there is one.
const std::string& Folder() {
  static const std::string folder = benchmark_support::MemoryFolder("slider");
  return folder;
}

SliderBuildInput DefaultDesign(bool place) {
  ResetSliderDesign();
  SliderBuildInput input;
  ReadSliderParamFile(AddInRootFolder + kSliderDefaultsFile, &input.values, &input.accessory);
  input.slider_number = "01";
  input.assemble = input.cut = place;
  input.pin_quantity_at_open = input.values.QTY_AGP;
  input.pin_holder_at_open = input.values.AGP_HOLDER;
  input.names = {"slider", "lockblock", "agp_pin", "agp_holder", "guiderail_l", "guiderail_r"};
  return input;
}

void Build(benchmark::State& state, bool place) {
  bool built = false;
  for (auto _ : state) {
    state.PauseTiming();
    // The slider of the iteration before is saved in the working folder: its names are taken.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    benchmark_support::FreshSession("BS");
    host::TheSession().set_working_dir(Folder());
    host::TheSession().OpenModel(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/aaa.asm",
                                 host::ModelType::Assembly);
    const SliderBuildInput input = DefaultDesign(place);
    if (place) host::TheScript().Push(host::StepKind::Pick, "pick", {"csys", "SLIDER_CSYS"});
    state.ResumeTiming();
    const SliderBuildResult result = BuildSlider(input);
    built = result.built && result.saved && (!place || (result.placed && result.cuts == 2));
  }
  if (!built) state.SkipWithError("the slider was not built as asked");
}

void BM_NewSliderInItsOwnWindow(benchmark::State& state) { Build(state, false); }
void BM_NewSliderPlacedAndCut(benchmark::State& state) { Build(state, true); }
BENCHMARK(BM_NewSliderInItsOwnWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewSliderPlacedAndCut)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::TargetReporter reporter("build", [](const std::string&) { return kTargetMs; });
  std::printf("slider saved in %s\n", Folder().c_str());
  const int status = benchmark_support::RunBenchmarks(argc, argv, &reporter);
  std::filesystem::remove_all(Folder());
  return status;
}

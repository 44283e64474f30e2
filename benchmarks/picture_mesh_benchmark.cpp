// The mesh a picture draws, of the plates of a mold of ejector pins: the ejector retainer plate
// (each pin's head in a counterbore of 9 running into its neighbours', 13 deep, its shank's
// hole of 5 through a plate of 20) and a support plate (a hole of 4.5 counterbored to 6 from
// below, through a plate of 50), at 200 and 1,000 pins standing as in first_steps_benchmark
// (columns 9.5 apart across, rows 8.5 along, from the middle out). Timed on a plate built
// afresh, not meshed yet: the mesh kept for the pictures (faces equal to one another meshed
// once), and the mesher alone meshing every face of a copy of it (the copy with it). Each
// figure is the processor time (of every thread: TARNIS_THREADS=1 for one), against 2 ms a pin,
// and its growth from 200 to 1,000 pins against the exponent 1.15.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "benchmark_support.h"
#include "solid/part.h"
#include "solid/picture.h"
#include "solid/threads.h"

namespace {

constexpr double kMsPerPin = 2;
constexpr double kGrowth = 1.15;

std::vector<std::pair<double, double>> PinPlaces(int pins) {
  std::vector<std::pair<double, double>> at;
  for (double y = -170; y <= 170 + 1e-9; y += 8.5)
    for (double x = -123.5; x <= 123.5 + 1e-9; x += 9.5) at.push_back({x, y});
  std::stable_sort(at.begin(), at.end(), [](const auto& a, const auto& b) {
    return std::max(std::fabs(a.first) / 123.5, std::fabs(a.second) / 170) <
           std::max(std::fabs(b.first) / 123.5, std::fabs(b.second) / 170);
  });
  at.resize(std::min(at.size(), static_cast<size_t>(pins)));
  return at;
}

solid::Shape RetainerPlate(int pins) {
  std::vector<solid::Feature> features{{"BODY", solid::Block{{-150, -190, 0}, {150, 190, 20}}}};
  for (const auto& [x, y] : PinPlaces(pins)) {
    solid::QuiltCut pin;
    pin.frame = solid::Translation({x, y, 0});
    pin.volume = solid::Bodies{{solid::Cylinder{{0, 0, -5}, {0, 0, 1}, 9, 18, ""}, solid::Cylinder{{0, 0, 13}, {0, 0, 1}, 5, 50, ""}}};
    features.push_back({"PIN", pin});
  }
  const solid::BuiltPart part = solid::BuildPart(features);
  return part.FailedCount() == 0 ? part.solid : solid::Shape();
}

solid::Shape SupportPlate(int pins) {
  solid::Hole holes;
  for (const auto& [x, y] : PinPlaces(pins)) holes.at.push_back({x, y, 0});
  holes.direction = {0, 0, 1};
  holes.diameter = 4.5;
  holes.form = solid::HoleForm::Counterbored;
  holes.counterbore_diameter = 6;
  holes.counterbore_depth = 10;
  const solid::BuiltPart part = solid::BuildPart({{"BODY", solid::Block{{-150, -190, 0}, {150, 190, 50}}}, {"HOLES", holes}});
  return part.FailedCount() == 0 ? part.solid : solid::Shape();
}

// state.range(0): the pins; state.range(1): 1 the mesher alone on every face.
void Meshed(benchmark::State& state, solid::Shape (*plate)(int)) {
  const int pins = static_cast<int>(state.range(0));
  const bool alone = state.range(1) == 1;
  size_t faces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const solid::Shape fresh = plate(pins);
    state.ResumeTiming();
    if (fresh.IsNull()) {
      state.SkipWithError("the plate was not built");
      break;
    }
    faces = solid::PictureMesh(alone ? solid::MeshedByTheMesherAlone(fresh) : fresh).faces.size();
  }
  state.counters["pins"] = pins;
  state.counters["faces"] = static_cast<double>(faces);
}
void BM_RetainerPlate(benchmark::State& state) { Meshed(state, RetainerPlate); }
void BM_SupportPlate(benchmark::State& state) { Meshed(state, SupportPlate); }
void Runs(benchmark::internal::Benchmark* runs) {
  runs->ArgNames({"pins", "alone"})
      ->ArgsProduct({{200, 1000}, {0, 1}})
      ->Iterations(2)
      ->MeasureProcessCPUTime()
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_RetainerPlate)->Apply(Runs);
BENCHMARK(BM_SupportPlate)->Apply(Runs);

// Each run's processor time, and per pin against kMsPerPin; after the 1,000 pins of a series, the
// exponent of its growth from 200.
class MeshReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      if (run.error_occurred) {
        std::printf("  %s: not measured (%s)\n", name.c_str(), run.error_message.c_str());
        continue;
      }
      const int pins = static_cast<int>(run.counters.at("pins"));
      const double ms = run.GetAdjustedCPUTime();
      std::printf("  %s: processor %.0f ms, %.2f ms a pin, target %.0f ms: %s\n", name.c_str(), ms, ms / pins, kMsPerPin,
                  ms / pins <= kMsPerPin ? "met" : "MISSED");
      if (pins == 200) at_200_ = ms;
      if (pins == 1000 && at_200_ > 0) {
        const double exponent = std::log(ms / at_200_) / std::log(5.0);
        std::printf("  growth from 200 to 1000 pins: exponent %.2f, target at most %.2f: %s\n", exponent, kGrowth,
                    exponent <= kGrowth ? "met" : "MISSED");
        at_200_ = 0;
      }
    }
  }

 private:
  double at_200_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::printf("cores: %u, threads %zu\n", std::thread::hardware_concurrency(), solid::WorkerThreads());
  MeshReporter reporter;
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

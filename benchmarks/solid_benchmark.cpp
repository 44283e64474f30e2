// The solid modeller (platform/solid) on a mold's sizes:
// - a 250 x 300 x 50 plate with 40 holes (guide bush bores, return pin holes, counterbored
//   screw holes, tapped holes) and a pocket with corner reliefs, its holes cut in one
//   Boolean; target 100 ms;
// - the clash check of 40 pins standing in the plate's holes of their diameter (a box test,
//   then the shared volume of each pair; none is a clash); target 1000 ms;
// - a picture of 30 such plates in a stack, isometric with hidden edges, and a section
//   through them; target 3000 ms each;
// - a drawing of the stack with four views (two of them sections) at one scale; target 5000 ms;
// - the STEP export of the stack as an assembly; target 2000 ms.
// The figures are wall time; the program prints the machine's cores and the build type,
// then each figure against its target.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "benchmark_support.h"
#include "solid/part.h"
#include "solid/picture.h"
#include "solid/step.h"

namespace {

// The plate's holes, laid out as a mold plate has them, each with steel round it: 4 guide bush
// bores (counterbored 38/30), 4 return pin holes (25), 24 counterbored screw holes (M12: 20/13.5)
// from below (a row of six along each short side 4 from the edge, three along each long side,
// and six through the pocket's floor holding the insert), 8 tapped M10 holes from the top
// beside the pocket (for the insert's clamps), and the pocket with corner reliefs.
std::vector<solid::Feature> PlateFeatures(double thickness) {
  std::vector<solid::Feature> features;
  features.push_back({"BODY", solid::Block{{-125, -150, 0}, {125, 150, thickness}}});
  solid::Hole bush;
  bush.at = {{-95, -120, thickness}, {95, -120, thickness}, {95, 120, thickness}, {-95, 120, thickness}};
  bush.diameter = 30;
  bush.form = solid::HoleForm::Counterbored;
  bush.counterbore_diameter = 38;
  bush.counterbore_depth = 6;
  features.push_back({"GUIDE_BUSH_BORES", bush});
  solid::Hole returns;
  returns.at = {{-70, -95, thickness}, {70, -95, thickness}, {70, 95, thickness}, {-70, 95, thickness}};
  returns.diameter = 25;
  features.push_back({"RETURN_PIN_HOLES", returns});
  solid::Hole screws;
  for (int i = 0; i < 6; ++i)
    for (const double y : {-136.0, 136.0}) screws.at.push_back({-67.5 + 27 * i, y, 0});
  for (const double x : {-110.0, 110.0})
    for (const double y : {-50.0, 0.0, 50.0}) screws.at.push_back({x, y, 0});
  for (const double x : {-35.0, 35.0})
    for (const double y : {-45.0, 0.0, 45.0}) screws.at.push_back({x, y, 0});
  screws.direction = {0, 0, 1};
  screws.diameter = 13.5;
  screws.form = solid::HoleForm::Counterbored;
  screws.counterbore_diameter = 20;
  screws.counterbore_depth = 13;
  features.push_back({"SCREW_HOLES", screws});
  solid::Hole tapped;
  for (int i = 0; i < 8; ++i) tapped.at.push_back({i < 4 ? -88.0 : 88.0, -60.0 + 40 * (i % 4), thickness});
  tapped.thread_diameter = 10;
  tapped.through = false;
  tapped.depth = 25;
  tapped.tip_angle = 118;
  features.push_back({"TAPPED_HOLES", tapped});
  solid::Pocket pocket;
  pocket.frame = solid::FrameFromAxes({0, 0, thickness}, {0, 0, -1}, {1, 0, 0});
  pocket.width = 120;
  pocket.length = 150;
  pocket.depth = thickness / 2;
  pocket.relief_diameter = 12;
  features.push_back({"POCKET", pocket});
  return features;
}

solid::Shape Plate(double thickness) {
  const solid::BuiltPart part = solid::BuildPart(PlateFeatures(thickness));
  if (part.FailedCount() != 0) return solid::Shape();
  return part.solid;
}

void BM_PlateWith40HolesAndPocket(benchmark::State& state) {
  const std::vector<solid::Feature> features = PlateFeatures(50);
  int failed = 0;
  for (auto _ : state) {
    const solid::BuiltPart part = solid::BuildPart(features);
    failed = part.FailedCount();
    benchmark::DoNotOptimize(solid::Volume(part.solid));
  }
  if (failed != 0) state.SkipWithError("a feature of the plate failed");
}
BENCHMARK(BM_PlateWith40HolesAndPocket)->Unit(benchmark::kMillisecond);

void BM_ClashCheck40PinsInTheirHoles(benchmark::State& state) {
  const solid::Shape plate = Plate(50);
  std::vector<solid::Placed> pins;
  const solid::Shape guide = solid::MakeCylinder({0, 0, -10}, {0, 0, 1}, 30, 80);
  const solid::Shape ret = solid::MakeCylinder({0, 0, -10}, {0, 0, 1}, 25, 80);
  const solid::Shape screw = solid::MakeCylinder({0, 0, -10}, {0, 0, 1}, 13.5, 40);
  for (const solid::Feature& f : PlateFeatures(50)) {
    const solid::Hole* h = std::get_if<solid::Hole>(&f.kind);
    if (h == nullptr || h->thread_diameter != 0) continue;
    const solid::Shape& pin = h->diameter == 30 ? guide : h->diameter == 25 ? ret : screw;
    for (const solid::Vec3& at : h->at) pins.push_back({pin, solid::Translation({at[0], at[1], 0})});
  }
  int clashes = 0;
  for (auto _ : state) {
    clashes = 0;
    for (const solid::Placed& pin : pins)
      clashes += solid::CommonVolume({plate, solid::Frame()}, pin).volume > solid::kClashVolume;
  }
  state.counters["pairs"] = static_cast<double>(pins.size());
  if (clashes != 0) state.SkipWithError("a pin in its hole was found clashing");
}
BENCHMARK(BM_ClashCheck40PinsInTheirHoles)->Unit(benchmark::kMillisecond);

// 30 plates: three stacks of ten side by side, each plate 50 thick.
std::vector<solid::PictureItem> Stack() {
  const solid::Shape plate = Plate(50);
  std::vector<solid::PictureItem> items;
  for (int i = 0; i < 30; ++i) {
    const std::uint8_t shade = static_cast<std::uint8_t>(40 + 6 * i);
    items.push_back({"PLATE_" + std::to_string(i + 1), {shade, 90, 160}, plate,
                     solid::Translation({280.0 * (i / 10), 0, 55.0 * (i % 10)})});
  }
  return items;
}

void BM_PictureOf30Plates(benchmark::State& state) {
  const std::vector<solid::PictureItem> items = Stack();
  solid::PictureOptions options;
  options.view = solid::View::Iso;
  if (state.range(0) == 1) {
    options.view = solid::View::Front;
    options.section = solid::Section{solid::Axis::Y, 0};
  }
  solid::Picture picture;
  for (auto _ : state) picture = solid::DrawPicture(items, options);
  if (picture.solids_drawn != 30)
    state.SkipWithError(("not every plate was drawn: " + (picture.failure.empty() ? "?" : picture.failure)).c_str());
  state.counters["kB"] = picture.svg.size() / 1000.0;
}
BENCHMARK(BM_PictureOf30Plates)->ArgName("section")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The four views of a drawing of the stack (the front view and the view from the right cut
// through the middle, the top view and an isometric one), worked out side by side as a
// drawing works them out, and drawn at one scale.
void BM_DrawingWithFourViewsOf30Plates(benchmark::State& state) {
  const std::vector<solid::PictureItem> items = Stack();
  const std::pair<solid::View, std::optional<solid::Section>> views[] = {
      {solid::View::Front, solid::Section{solid::Axis::Y, 0}},
      {solid::View::Right, solid::Section{solid::Axis::X, 0}},
      {solid::View::Top, std::nullopt},
      {solid::View::Iso, std::nullopt}};
  size_t bytes = 0;
  int drawn = 0;
  for (auto _ : state) {
    bytes = 0;
    drawn = 0;
    std::vector<solid::ViewAsked> asked;
    for (const auto& [view, section] : views) asked.push_back({&items, view, section, true, false});
    for (const solid::Projection& p : solid::ProjectViews(asked)) {
      bytes += p.Svg(solid::FittingScale(p.width(), p.height(), 200, 150), 150, 100, "v").size();
      drawn += p.solids_drawn();
    }
  }
  if (drawn == 0) state.SkipWithError("nothing was drawn");
  state.counters["kB"] = static_cast<double>(bytes) / 1000.0;
}
BENCHMARK(BM_DrawingWithFourViewsOf30Plates)->Unit(benchmark::kMillisecond);

void BM_StepExportOf30Plates(benchmark::State& state) {
  const std::string path = benchmark_support::MemoryFolder("solid") + "/stack.step";
  solid::AssemblyNode root{"STACK", std::nullopt, solid::Frame(), {}, {}};
  for (const solid::PictureItem& item : Stack()) root.children.push_back({item.name, item.colour, item.frame, item.shape, {}});
  solid::StepWritten written;
  for (auto _ : state) written = solid::WriteStep(root, path);
  if (!written.ok) state.SkipWithError(written.failure.c_str());
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_StepExportOf30Plates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::printf("cores: %u, build type: %s\n", std::thread::hardware_concurrency(), TARNIS_BUILD_TYPE);
  benchmark_support::TargetReporter reporter("run", [](const std::string& name) {
    if (name.rfind("BM_PlateWith", 0) == 0) return 100.0;
    if (name.rfind("BM_Clash", 0) == 0) return 1000.0;
    if (name.rfind("BM_Picture", 0) == 0) return 3000.0;
    if (name.rfind("BM_Drawing", 0) == 0) return 5000.0;
    return 2000.0;  // the STEP export
  });
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

// The screw placement the common and insert screws share, at every point of one datum-point
// feature, in the template mold's cavity with the inserts of the screws and cooling example on
// the shipped installation folder: M10 cap screws with spring washers, sunk in counterbores
// from the cavity insert's bottom face into the sub-insert, the parts prepared from their
// templates, at 5 and at 50 points.
// Targets: under 2 ms per point, and flat: 50 points take at most 12 times what 5 take. The
// figures are wall time per placement and per point; the program prints them against the
// targets.
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "cooling/screw_placement.h"
#include "toolkit/handles.h"

namespace {

constexpr double kTargetPerPoint = 2.0;  // milliseconds
constexpr double kFlatness = 12.0;       // 50 points against 5

ProSelection Select(ProMdl top, ProMdl owner, std::vector<int> ids, ProType type, const wchar_t* name) {
  ProIdTable table;
  for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
  ProAsmcomppath path;
  ProAsmcomppathInit(top, table, static_cast<int>(ids.size()), &path);
  ProModelitem item;
  ProModelitemByNameInit(owner, type, name, &item);
  ProSelection selection = nullptr;
  ProSelectionAlloc(&path, &item, &selection);
  return selection;
}

struct Setup {
  ScrewSite site;
  ProSelection point = nullptr;
  void Free() {
    for (ProSelection* s : {&site.mounting_face, &site.bottom_face, &point})
      if (*s) ProSelectionFree(s);
  }
};

// A fresh session with the cavity open and a datum-point feature of `points` points on a grid
// of the sub-insert's screw side.
Setup OpenCavityWithPoints(int points) {
  benchmark_support::FreshSession("B1");
  const std::string install = TARNIS_INSTALL_DIR;
  host::Session& session = host::TheSession();
  session.OpenModel(install + "/examples/screws_and_cooling/cavity_insert.asm", host::ModelType::Assembly);
  host::Model* cavity = session.OpenModel(install + "/mold_model/common/cavity.asm", host::ModelType::Assembly);
  host::Model* sub = session.FindModel("cv_sub_insert", host::ModelType::Part);
  sub->AddFeature(host::feature_type::kDatumPoint, "BENCH_PNTS", [&](host::Feature* feature) {
    for (int i = 0; i < points; ++i) {
      host::GeomItem point;
      point.id = sub->NewId();
      point.type = host::ItemType::Point;
      point.name = "BP" + std::to_string(i);
      point.origin = {22.0 + 4.0 * (i % 10), -18.0 + 7.0 * (i / 10), 30.0};
      feature->items.push_back(point);
    }
  });
  const ProMdl top = toolkit::HandleOf(cavity);
  const ProMdl insert = toolkit::HandleOf(session.FindModel("cv_insert", host::ModelType::Part));
  const ProMdl sub_handle = toolkit::HandleOf(sub);
  Setup setup;
  setup.site.mounting = insert;
  setup.site.threaded = sub_handle;
  setup.site.mounting_face = Select(top, insert, {100, 100}, PRO_SURFACE, L"INSERT_BOTTOM");
  setup.site.bottom_face = Select(top, sub_handle, {100, 101}, PRO_SURFACE, L"SUB_BOTTOM");
  ProSelectionAsmcomppathGet(setup.site.mounting_face, &setup.site.mounting_path);
  ProSelectionAsmcomppathGet(setup.site.bottom_face, &setup.site.threaded_path);
  ProIdTable host_id{44};
  ProAsmcomppathInit(top, host_id, 1, &setup.site.target_path);
  ProAsmcomppathMdlGet(&setup.site.target_path, &setup.site.target);
  setup.point = Select(top, sub_handle, {100, 101}, PRO_POINT, L"BP0");
  return setup;
}

void BM_ScrewsAtEveryPoint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  ScrewChoice choice;
  choice.washer = true;
  choice.diameter = "10";
  choice.length = "20";
  choice.depth = "0";
  int placed = 0, failed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Setup setup = OpenCavityWithPoints(points);
    state.ResumeTiming();
    const ScrewOutcome outcome = PlaceScrews(choice, 18.0, setup.site, setup.point);
    state.PauseTiming();
    placed = outcome.points;
    failed = outcome.failed;
    setup.Free();
    state.ResumeTiming();
  }
  if (placed != points || failed != 0) state.SkipWithError("not every point took its screw");
  state.counters["points"] = placed;
}
BENCHMARK(BM_ScrewsAtEveryPoint)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::ScalingReporter reporter("points", kTargetPerPoint, true, 5, 50, kFlatness);
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

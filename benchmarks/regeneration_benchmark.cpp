// The host's regeneration of an assembly of 100, 1,000 and 10,000 components: each a plate
// part of its own whose thickness a relation of the assembly sets from a parameter, stacked
// by mating its bottom face to the top face of the one before it and aligning two planes, so
// that every regeneration evaluates every relation, moves every plate's faces and places
// every component again against its neighbour. The figure is the processor time of a
// regeneration, its wall time printed beside it: a regeneration runs on one thread, and on a
// machine shared with other programs the wall time adds the time they held the processor. The
// target is linear growth from 100 components on: 1,000 components within 12 times what 100
// take, 10,000 within 12 times what 1,000 take.
//
// The thickness is written as a designer's change is, through the toolkit with the revision
// of the assembly that the write takes: a write of a value alone, which leaves the relations'
// plan standing (no path of it reads the parameter as a component's id).
//
// Measured 2026-12-15 (afternoon) on 8 shared cores. The walk's requests for each component's
// records ahead (host/read_ahead.h) were not in the optimised build: gcc took them for steps
// without effect and left them out. Kept now, they bring 10,000 components from 21 to 22 ms
// down to 15 to 17 ms. Processor time, fastest of five alternated runs, six runs at a load of
// 2.7 to 4.2: 0.132 to 0.226 / 1.35 to 2.23 / 15.1 to 25.4 ms; 1,000 against 100 9.8 to 10.3,
// 10,000 against 1,000 10.8 to 11.5: met in every run; two more at a load of 16 to 18: 0.244 and
// 0.262 / 2.48 and 2.57 / 27.7 and 28.1 ms, 10.1 and 9.8, 11.2 and 10.9. The same runs with the plan made again at
// every regeneration (as the code before made it after a write through the toolkit): 1.84 to
// 3.66 / 31.0 to 46.2 ms. Before, at a load of 7 to 23 (the straight write, or the toolkit's
// with the plan kept): 10,000 against 1,000 12.0 to 16.2, MISSED in all but one of 14 runs.
// Callgrind (last-level cache 1 MB; it does not model the requests ahead), per regeneration once
// the plan stands: 18.3 / 183.6 M instructions for 1,000 / 10,000 (linear, the requests ahead
// 0.3 / 2.9 M of them), last-level misses a component 36.1 / 47.9 (the walk 31.8 / 39.3, the
// relations 4.3 / 8.6), against 37.4 / 48.3 with the hash table of features (the walk 33.1 / 39.9).
// Written through the toolkit, the code before made the plan again at every regeneration: 22.1 M
// instructions and 73 misses a component at 1,000. The feature lookups of the walk (a
// component's reference to the one before it) read a table by id, one line for several
// components, instead of a hash node each.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "benchmark_support.h"
#include "host/model.h"
#include "host/regeneration.h"
#include "host/session.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace {

constexpr double kGrowthTarget = 12.0;

host::Feature* Plane(host::Model* m, const char* name, host::Vec3 origin, host::Vec3 normal, const char* on = "") {
  host::Feature* f = m->AddFeature(host::feature_type::kDatumPlane, name);
  host::GeomItem item;
  item.id = m->NewId();
  item.type = host::ItemType::Surface;
  item.surface = host::SurfaceKind::Plane;
  item.name = name;
  item.origin = origin;
  item.direction = normal;
  item.on = on;
  f->items.push_back(item);
  return f;
}

host::Model* Plate(int k) {
  auto m = std::make_unique<host::Model>();
  m->name = "P" + std::to_string(k);
  m->type = host::ModelType::Part;
  Plane(m.get(), "RIGHT", {0, 0, 0}, {1, 0, 0});
  Plane(m.get(), "FRONT", {0, 0, 0}, {0, 1, 0});
  Plane(m.get(), "BOTTOM", {0, 0, 0}, {0, 0, -1}, "-z");
  host::Feature* top = Plane(m.get(), "TOP", {0, 0, 20}, {0, 0, 1}, "+z");
  m->box = {true, {-100, -100, 0}, {100, 100, 20}};
  host::Dimension d;
  d.id = m->NewId();
  d.symbol = "d0";
  d.value = 20;
  d.feature_id = top->id;
  d.drive.kind = host::DriveKind::Face;
  d.drive.face_axis = d.drive.axis = 2;
  d.drive.face_max = d.drive.positive = true;
  d.drive.from = "-z";
  m->dimensions.push_back(d);
  return host::TheSession().AddModel(std::move(m));
}

// The stack of n plates, built once per size and kept in session.
host::Model* Stack(int n) {
  static std::map<int, host::Model*> built;
  if (auto it = built.find(n); it != built.end()) return it->second;
  auto a = std::make_unique<host::Model>();
  a->name = "STACK" + std::to_string(n);
  a->type = host::ModelType::Assembly;
  a->parameters.push_back({"T", {host::ParamType::Real, 20.0, 0, false, ""}});
  Plane(a.get(), "ASM_RIGHT", {0, 0, 0}, {1, 0, 0});
  Plane(a.get(), "ASM_FRONT", {0, 0, 0}, {0, 1, 0});
  Plane(a.get(), "ASM_TOP", {0, 0, 0}, {0, 0, 1});
  int previous = 0;
  for (int k = 0; k < n; ++k) {
    host::Model* plate = Plate(n * 100000 + k);
    host::Feature* f = a->AddFeature(host::feature_type::kComponent, plate->name);
    f->component = std::make_unique<host::Component>();
    f->component->model = plate;
    f->component->model_name = plate->FileName();
    auto constraint = [](const char* type, std::string asm_ref, const char* comp_ref) {
      host::Constraint c;
      c.type = type;
      c.asm_ref = std::move(asm_ref);
      c.comp_ref = comp_ref;
      return c;
    };
    f->component->constraints = {
        constraint("mate", previous ? std::to_string(previous) + ":TOP" : "ASM_TOP", "BOTTOM"),
        constraint("align", "ASM_RIGHT", "RIGHT"), constraint("align", "ASM_FRONT", "FRONT")};
    a->relations.push_back("d0:" + std::to_string(f->id) + " = T + " + std::to_string(k % 5));
    previous = f->id;
  }
  host::Model* model = host::TheSession().AddModel(std::move(a));
  built[n] = model;
  return model;
}

// Per size: the processor time of a regeneration, and its wall time.
std::map<int, double> per_regeneration_ms;
std::map<int, double> wall_ms;

void BM_Regenerate(benchmark::State& state) {
  host::Model* stack = Stack(static_cast<int>(state.range(0)));
  // The thickness is written as a designer's change is, through the toolkit, with the new
  // revision of the assembly that such a write takes.
  ProModelitem owner;
  ProParameter parameter;
  if (ProMdlToModelitem(toolkit::HandleOf(stack), &owner) != PRO_TK_NO_ERROR ||
      ProParameterInit(&owner, L"T", &parameter) != PRO_TK_NO_ERROR) {
    state.SkipWithError("no parameter T");
    return;
  }
  ProParamvalue value{};
  value.type = PRO_PARAM_DOUBLE;
  value.value.d_val = 20;
  for (auto _ : state) {
    // A new thickness each time, so that every plate moves.
    value.value.d_val += 0.5;
    if (ProParameterValueSet(&parameter, &value) != PRO_TK_NO_ERROR || host::RegenerateSolid(stack) != 0)
      state.SkipWithError("the regeneration failed");
  }
}
// Each size is warmed up before it is timed (its stack built, its relations' plan made, its
// models brought into the caches as far as they fit), then timed five times, the sizes' runs
// taken in a shuffled order (main). The growth takes each size's fastest run: other programs
// of a shared machine only ever add time to a run (a median of five moved by half between
// runs at a load of 16), while what a regeneration itself costs, its own cache misses
// included, is in every run.
BENCHMARK(BM_Regenerate)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& runs) {
      return *std::min_element(runs.begin(), runs.end());
    });

class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Repeated runs give their fastest; the other aggregates (a mean, a median, a deviation)
      // are not what the growth takes.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
      const std::string name = run.benchmark_name();
      const int n = std::stoi(name.substr(name.find('/') + 1));
      per_regeneration_ms[n] = run.GetAdjustedCPUTime();
      wall_ms[n] = run.GetAdjustedRealTime();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::FreshSession("R");
  // The sizes' repetitions alternate unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  bool said = false;
  for (int i = 1; i < argc; ++i) said = said || std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
  if (!said) args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& [n, ms] : per_regeneration_ms)
    std::printf("  %d components: %.3f ms per regeneration (wall time %.3f ms)\n", n, ms, wall_ms[n]);
  for (const auto& [small, large, names] :
       {std::make_tuple(100, 1000, "1,000 components take %.1f times what 100 take"),
        std::make_tuple(1000, 10000, "10,000 components take %.1f times what 1,000 take")}) {
    if (!per_regeneration_ms.count(small) || !per_regeneration_ms.count(large)) continue;
    const double growth = per_regeneration_ms[large] / per_regeneration_ms[small];
    std::printf("  ");
    std::printf(names, growth);
    std::printf(", target at most %.0f: %s\n", kGrowthTarget, growth <= kGrowthTarget ? "met" : "MISSED");
  }
  return 0;
}

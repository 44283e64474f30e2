// The host's regeneration of an assembly of 100, 1,000 and 10,000 components: each a plate
// part of its own whose thickness a relation of the assembly sets from a parameter, stacked
// by mating its bottom face to the top face of the one before it and aligning two planes, so
// that every regeneration evaluates every relation, moves every plate's faces and places
// every component again against its neighbour. The thickness is written as a designer's
// change is, through the toolkit with the revision of the assembly that the write takes: a
// write of a value alone, which leaves the relations' plan standing (no path of it reads the
// parameter as a component's id).
//
// The figures are the processor time of a regeneration at each size, its wall time beside it.
// The growth is judged in instructions, which a shared machine does not move: with
// `--instructions N` the program regenerates the stack of N components a few times, once its
// plan stands, in RegenerateTimes alone, for callgrind to count (scripts/run-benchmarks.sh runs
// it so at each size; target: linear, each tenfold of components within 12 times the
// instructions).
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "host/model/model.h"
#include "host/regeneration/regeneration.h"
#include "host/session/session.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace {

const host::Feature* Plane(host::Model* m, const char* name, host::Vec3 origin, host::Vec3 normal, const char* on = "") {
  return m->AddFeature(host::feature_type::kDatumPlane, name, [&](host::Feature* f) {
    host::GeomItem item;
    item.id = m->NewId();
    item.type = host::ItemType::Surface;
    item.surface = host::SurfaceKind::Plane;
    item.name = name;
    item.origin = origin;
    item.direction = normal;
    item.on = on;
    f->items.push_back(item);
  });
}

host::Model* Plate(int k) {
  auto m = std::make_unique<host::Model>();
  m->SetName("P" + std::to_string(k));
  m->SetType(host::ModelType::Part);
  Plane(m.get(), "RIGHT", {0, 0, 0}, {1, 0, 0});
  Plane(m.get(), "FRONT", {0, 0, 0}, {0, 1, 0});
  Plane(m.get(), "BOTTOM", {0, 0, 0}, {0, 0, -1}, "-z");
  const host::Feature* top = Plane(m.get(), "TOP", {0, 0, 20}, {0, 0, 1}, "+z");
  m->SetBox({true, {-100, -100, 0}, {100, 100, 20}});
  host::Dimension d;
  d.id = m->NewId();
  d.symbol = "d0";
  d.value = 20;
  d.feature_id = top->id;
  d.drive.kind = host::DriveKind::Face;
  d.drive.face_axis = d.drive.axis = 2;
  d.drive.face_max = d.drive.positive = true;
  d.drive.from = "-z";
  m->AddDimension(d);
  return host::TheSession().AddModel(std::move(m));
}

// The stack of n plates, built once per size and kept in session.
host::Model* Stack(int n) {
  static std::map<int, host::Model*> built;
  if (auto it = built.find(n); it != built.end()) return it->second;
  auto a = std::make_unique<host::Model>();
  a->SetName("STACK" + std::to_string(n));
  a->SetType(host::ModelType::Assembly);
  a->AddParameter({"T", {host::ParamType::Real, 20.0, 0, false, ""}});
  Plane(a.get(), "ASM_RIGHT", {0, 0, 0}, {1, 0, 0});
  Plane(a.get(), "ASM_FRONT", {0, 0, 0}, {0, 1, 0});
  Plane(a.get(), "ASM_TOP", {0, 0, 0}, {0, 0, 1});
  int previous = 0;
  for (int k = 0; k < n; ++k) {
    host::Model* plate = Plate(n * 100000 + k);
    auto constraint = [](const char* type, std::string asm_ref, const char* comp_ref) {
      host::Constraint c;
      c.type = type;
      c.asm_ref = std::move(asm_ref);
      c.comp_ref = comp_ref;
      return c;
    };
    const host::Feature* f = a->AddFeature(host::feature_type::kComponent, plate->name(), [&](host::Feature* made) {
      made->component = std::make_unique<host::Component>();
      made->component->model = plate;
      made->component->model_name = plate->FileName();
      made->component->constraints = {
          constraint("mate", previous ? std::to_string(previous) + ":TOP" : "ASM_TOP", "BOTTOM"),
          constraint("align", "ASM_RIGHT", "RIGHT"), constraint("align", "ASM_FRONT", "FRONT")};
    });
    a->AddRelation("d0:" + std::to_string(f->id) + " = T + " + std::to_string(k % 5));
    previous = f->id;
  }
  host::Model* model = host::TheSession().AddModel(std::move(a));
  built[n] = model;
  return model;
}

// Writes a new thickness and regenerates the stack, `times` times: what callgrind counts in
// the program's `--instructions` run.
[[gnu::noinline]] bool RegenerateTimes(host::Model* stack, ProParameter* parameter, ProParamvalue* value, int times) {
  for (int k = 0; k < times; ++k) {
    value->value.d_val += 0.5;
    if (ProParameterValueSet(parameter, value) != PRO_TK_NO_ERROR || host::RegenerateSolid(stack) != 0) return false;
  }
  return true;
}

// The thickness parameter of a stack, as the toolkit hands it to a designer's write.
bool Thickness(host::Model* stack, ProParameter* parameter) {
  ProModelitem owner;
  return ProMdlToModelitem(toolkit::HandleOf(stack), &owner) == PRO_TK_NO_ERROR &&
         ProParameterInit(&owner, L"T", parameter) == PRO_TK_NO_ERROR;
}

// Per size: the processor time of a regeneration, and its wall time.
std::map<int, double> per_regeneration_ms;
std::map<int, double> wall_ms;

void BM_Regenerate(benchmark::State& state) {
  host::Model* stack = Stack(static_cast<int>(state.range(0)));
  ProParameter parameter;
  if (!Thickness(stack, &parameter)) {
    state.SkipWithError("no parameter T");
    return;
  }
  ProParamvalue value{};
  value.type = PRO_PARAM_DOUBLE;
  value.value.d_val = 20;
  for (auto _ : state) {
    // A new thickness each time, so that every plate moves.
    if (!RegenerateTimes(stack, &parameter, &value, 1)) state.SkipWithError("the regeneration failed");
  }
}
// Each size is warmed up before it is timed (its stack built, its relations' plan made), then
// timed five times, the sizes' runs taken in a shuffled order (main); each size's fastest run
// is its figure, as other programs of a shared machine only ever add time to a run.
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
      // are not the figure.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
      const std::string name = run.benchmark_name();
      const int n = std::stoi(name.substr(name.find('/') + 1));
      per_regeneration_ms[n] = run.GetAdjustedCPUTime();
      wall_ms[n] = run.GetAdjustedRealTime();
    }
  }
};

// The instructions of a few regenerations of the stack of n components, once its plan stands:
// RegenerateTimes is what callgrind counts (scripts/run-benchmarks.sh).
int CountedRegenerations(int n) {
  constexpr int kRegenerations = 3;
  host::Model* stack = Stack(n);
  ProParameter parameter;
  ProParamvalue value{};
  value.type = PRO_PARAM_DOUBLE;
  value.value.d_val = 20;
  if (!Thickness(stack, &parameter) || host::RegenerateSolid(stack) != 0) {
    std::fprintf(stderr, "the stack of %d components does not regenerate\n", n);
    return 1;
  }
  if (!RegenerateTimes(stack, &parameter, &value, kRegenerations)) return 1;
  std::printf("%d components: %d regenerations counted\n", n, kRegenerations);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::FreshSession("R");
  if (argc == 3 && std::string(argv[1]) == "--instructions") return CountedRegenerations(std::atoi(argv[2]));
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
  return 0;
}

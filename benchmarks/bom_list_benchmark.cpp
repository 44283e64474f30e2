// The bill of materials of a mold: Bill of Material opened on an assembly of 125, 250 and 500
// part occurrences (ten sub-assemblies, each part model placed twice, a part in ten bought
// with the mold base and left out), its rows collected from the parts' BOM parameters and
// listed; the dialog closes as a designer who cancels.
// Targets: under 20 ms for 500 occurrences, and linear: 500 occurrences take at most 5 times
// what 125 take. The figures are wall time per command; the program prints them against the
// targets.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "bom/bom_list_dialog.h"
#include "framework/commands.h"
#include "mfc/mfc.h"

namespace {

constexpr double kTarget = 20.0;  // milliseconds, 500 occurrences
constexpr double kLinearity = 5.0;

host::Parameter Text(const std::string& name, const std::string& value) {
  host::Parameter p;
  p.name = name;
  p.value.type = host::ParamType::String;
  p.value.text = value;
  return p;
}

void AddComponent(host::Model* assembly, host::Model* model) {
  assembly->AddFeature(host::feature_type::kComponent, model->name(), [model](host::Feature* feature) {
    feature->component = std::make_unique<host::Component>();
    feature->component->model = model;
    feature->component->model_name = model->FileName();
  });
}

// A mold of `occurrences` part occurrences in ten sub-assemblies, each part model placed twice;
// the number of rows the list should show.
int BuildMold(int occurrences) {
  benchmark_support::FreshSession("BOM");
  host::Session& session = host::TheSession();
  auto top = std::make_unique<host::Model>();
  top->SetName("BOM_MOLD");
  top->SetType(host::ModelType::Assembly);
  host::Model* mold = session.AddModel(std::move(top));
  std::vector<host::Model*> subs;
  for (int s = 0; s < 10; ++s) {
    auto sub = std::make_unique<host::Model>();
    sub->SetName("BOM_SUB_" + std::to_string(s));
    sub->SetType(host::ModelType::Assembly);
    subs.push_back(session.AddModel(std::move(sub)));
    AddComponent(mold, subs.back());
  }
  int rows = 0;
  for (int p = 0; p < occurrences / 2; ++p) {
    auto part = std::make_unique<host::Model>();
    part->SetName("BOM_PART_" + std::to_string(p));
    part->SetType(host::ModelType::Part);
    const bool bought = p % 10 == 9;
    rows += bought ? 0 : 1;
    part->SetParameters({Text("PART_NAME", "螺丝"), Text("ORD_NUMBER", "M8x" + std::to_string(20 + p % 40)),
                         Text("MATERIAL", "SCM435"), Text("SUPPLIER", "MISUMI"), Text("COMMENT", "标准件"),
                         Text("BUY", bought ? "mb" : "01"), Text("DRW", "no")});
    host::Model* model = session.AddModel(std::move(part));
    AddComponent(subs[static_cast<size_t>(p % 10)], model);
    AddComponent(subs[static_cast<size_t>((p + 5) % 10)], model);
  }
  session.ShowModel(mold);
  return rows;
}

void BM_BomList(benchmark::State& state) {
  const int occurrences = static_cast<int>(state.range(0));
  int rows = 0, listed = -1;
  for (auto _ : state) {
    state.PauseTiming();
    rows = BuildMold(occurrences);
    state.ResumeTiming();
    RunBillOfMaterial(0, nullptr, nullptr);
    state.PauseTiming();
    listed = static_cast<int>(CollectBomRows(BomListAssembly).size());
    state.ResumeTiming();
  }
  if (listed != rows) state.SkipWithError("the list does not hold one row per part model");
  state.counters["occurrences"] = occurrences;
  state.counters["rows"] = rows;
}
BENCHMARK(BM_BomList)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::ScalingReporter reporter("occurrences", kTarget, false, 125, 500, kLinearity);
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

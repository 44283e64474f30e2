// Looking up a model's parameters, layers and datum points by name, each step at two sizes of
// the model, so that its growth shows: reading a model file of 50,000 and 100,000 parameters
// (and of 500,000, the size at which the reader once took over a minute), or of 50,000 and
// 100,000 layers; making 50,000 and 100,000 datum points in a part one after the other, each
// named anew (each step looks its name up among the points before it); and finding each of
// 50,000 and 100,000 parameters of a model by its name. Each is linear in the model: twice the
// model, about twice the time (benchmark's own fit, the "BigO" rows, says "N").
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "host/regeneration/datum_point.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "host/model/status.h"

namespace {

std::string ModelText(const char* key, int count, const std::function<std::string(int)>& entry) {
  std::string text = R"({"format": "tarnis-model 1", "name": "big", "type": "part", ")";
  text += key;
  text += "\": [";
  for (int k = 0; k < count; ++k) text += (k ? ",\n" : "\n") + entry(k);
  return text + "]}";
}

// Reads the model file of `count` entries of `key`, each written by `entry`.
void ReadModel(benchmark::State& state, const char* key, const std::function<std::string(int)>& entry) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = ModelText(key, count, entry);
  for (auto _ : state) {
    host::Model model;
    std::string error;
    if (!host::ParseModel(text, &model, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(model.parameters().size() + model.layers().size());
  }
  state.SetComplexityN(count);
}

void ReadParameters(benchmark::State& state) {
  ReadModel(state, "parameters", [](int k) {
    return R"({"name": "PARAM_)" + std::to_string(k) + R"(", "type": "string", "value": "a value"})";
  });
}
BENCHMARK(ReadParameters)->Arg(50000)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond)->Complexity();

void ReadLayers(benchmark::State& state) {
  ReadModel(state, "layers", [](int k) {
    return R"({"id": )" + std::to_string(k + 1) + R"(, "name": "LAYER_)" + std::to_string(k) + R"(", "items": []})";
  });
}
BENCHMARK(ReadLayers)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void DatumPointSteps(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    host::Model part;
    part.SetName("BIG");
    part.SetType(host::ModelType::Part);
    part.SetBox({true, {-100, -100, 0}, {100, 100, 20}});
    for (int k = 0; k < count; ++k)
      if (host::CreateDatumPoint(&part, {"PNT" + std::to_string(k), {0, 0, 1.0 * (k % 20)}, ""}, nullptr) != host::kOk)
        state.SkipWithError("a datum point was refused");
    benchmark::DoNotOptimize(part.features().size());
  }
  state.SetComplexityN(count);
}
BENCHMARK(DatumPointSteps)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void FindParameters(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  host::Model model;
  for (int k = 0; k < count; ++k) {
    host::Parameter p;
    p.name = "PARAM_" + std::to_string(k);
    model.AddParameter(p);
  }
  for (auto _ : state)
    for (int k = 0; k < count; ++k) benchmark::DoNotOptimize(model.FindParameter("param_" + std::to_string(k)));
  state.SetComplexityN(count);
}
BENCHMARK(FindParameters)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();

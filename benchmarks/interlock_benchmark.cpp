// Interlock Apply of each of the six types on the template top assembly of the shipped
// installation folder: the screws, halves and assembly copied from their templates, sized
// and renamed, the taper-lock UDF placed, both plates cut with the interlock's quilt, and
// every model given its project name. The taper pin's screws count as chosen (the screw
// dialog is the designer's time). Target: under 20 ms per Apply of each type, wall time;
// the session's set-up and the size file's reading are not timed.
#include <cstdio>
#include <string>

#include "benchmark_support.h"
#include "components/interlock_placement.h"
#include "components/interlock_values.h"
#include "host/session/session.h"
#include "placement/udf_placers.h"
#include "toolkit/handles.h"

namespace {

constexpr double kTargetMs = 20.0;

// One size of each type, from the shipped catalogue.
const char* const kSizes[kInterlockTypeCount] = {"TL50x75", "TB28", "SL55", "TPL38", "TP16", "OSL75"};

bool Prepare(int type, InterlockChoice* choice) {
  benchmark_support::FreshSession("BI");
  host::Session& session = host::TheSession();
  if (!session.OpenModel(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/aaa.asm", host::ModelType::Assembly))
    return false;
  choice->type = type;
  choice->position = 0;
  choice->supplier = "LKM";
  choice->size = kSizes[type];
  choice->edge_distance = 20;
  choice->center_distance = 80;
  if (ReadInterlockSizeFile(type, "LKM", kSizes[type], &choice->values) != InterlockSizeRead::Read) return false;
  const InterlockType* t = InterlockTypeAt(type);
  InterlockValuesRecord& v = InterlockValues;
  v = InterlockValuesRecord();
  InterlockPlacement.Position = "a";
  v.InterlockScrewDiameter = choice->values.Record(t->screw_diameter);
  if (t->screw_length >= 0) v.InterlockScrewLength = choice->values.Record(t->screw_length);
  if (t->screw_length2 >= 0) v.InterlockScrewLength2 = choice->values.Record(t->screw_length2);
  v.TaperPinScrewsChosen = true;
  v.TaperPinMovingScrewLength = "30";
  v.TaperPinFixedScrewLength = "20";
  v.TaperPinFixedSideDepth = v.TaperPinMovingSideDepth = "0";
  return true;
}

void BM_InterlockApply(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  InterlockPlaced placed = InterlockPlaced::NoReferences;
  for (auto _ : state) {
    state.PauseTiming();
    InterlockChoice choice;
    if (!Prepare(type, &choice)) {
      state.SkipWithError("the template mold or the size is missing");
      break;
    }
    state.ResumeTiming();
    placed = PlaceInterlock(choice, [] { return false; });
  }
  if (placed != InterlockPlaced::Placed) state.SkipWithError("the interlock was not placed");
  state.SetLabel(InterlockTypeAt(type)->folder);
}
BENCHMARK(BM_InterlockApply)->DenseRange(0, kInterlockTypeCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark_support::TargetReporter reporter("Apply", [](const std::string&) { return kTargetMs; });
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}

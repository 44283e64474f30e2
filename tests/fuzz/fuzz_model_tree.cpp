// Assemblies that hold each other (MODEL_FORMAT.md, "Limits"): the input lays out up to 80
// assemblies and one part and which of them each assembly lists as components, as model files
// of a folder; retrieving the first ends whatever they hold. Either it is refused, saying why,
// with nothing left in session, or what is in session is a tree without a cycle, no deeper
// than a regeneration goes, every component resolved.
//
// The input: byte 0 gives the number of assemblies (1 + byte % 80); then each pair of bytes
// (a, c) makes assembly a % count list model c % (count + 1) (the last being the part).
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/files/model_file.h"
#include "host/session/session.h"
#include "host/model/status.h"

namespace {

constexpr int kMostAssemblies = 80;
constexpr size_t kMostComponents = 400;

std::string Name(int model, int count) { return model == count ? "p" : "a" + std::to_string(model); }

// The levels of models below `model` and itself (1 for a model without components), each
// model worked out once; -1 when the model is met again below itself (a cycle).
int Levels(const host::Model* model, std::map<const host::Model*, int>* levels) {
  const auto known = levels->find(model);
  if (known != levels->end()) return known->second;  // 0 while it is being walked: a cycle
  (*levels)[model] = 0;
  int most = 0;
  for (const auto& feature : model->features())
    if (feature->component) {
      FUZZ_CHECK(feature->component->model, "a component of " + model->DisplayName() + " is resolved");
      const int below = Levels(feature->component->model, levels);
      if (below <= 0) return -1;
      most = std::max(most, below);
    }
  return (*levels)[model] = most + 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int count = 1 + data[0] % kMostAssemblies;
  std::vector<std::vector<int>> lists(count);
  size_t listed = 0;
  for (size_t i = 1; i + 1 < size && listed < kMostComponents; i += 2, ++listed)
    lists[data[i] % count].push_back(data[i + 1] % (count + 1));

  const std::string folder = fuzz::WorkFolder() + "/tree";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (int a = 0; a < count; ++a) {
    std::string features;
    for (size_t k = 0; k < lists[a].size(); ++k)
      features += std::string(k ? "," : "") + R"({"id": )" + std::to_string(10 + k) +
                  R"(, "type": "component", "component": {"model": ")" + Name(lists[a][k], count) +
                  (lists[a][k] == count ? ".prt" : ".asm") + "\"}}";
    fuzz::WriteInput("tree/" + Name(a, count) + ".asm",
                     R"({"format": "tarnis-model 1", "type": "assembly", "name": ")" + Name(a, count) +
                         R"(", "features": [)" + features + "]}");
  }
  fuzz::WriteInput("tree/p.prt",
                   R"({"format": "tarnis-model 1", "type": "part", "name": "p"})");

  host::Session& session = host::TheSession();
  session.Reset();
  session.set_working_dir(folder);
  host::Model* top = nullptr;
  const int status = session.RetrieveModel("a0", host::ModelType::Assembly, &top);
  if (status != host::kOk) {
    FUZZ_CHECK(!session.retrieve_error().empty(), "a refused retrieval says why");
    FUZZ_CHECK(session.Models().empty(), "a refused retrieval leaves nothing in session: " + session.retrieve_error());
    return 0;
  }
  FUZZ_CHECK(top != nullptr, "a retrieval that succeeds gives its model");
  std::map<const host::Model*, int> levels;
  const int depth = Levels(top, &levels);
  FUZZ_CHECK(depth > 0, "the tree retrieved holds no cycle");
  FUZZ_CHECK(depth - 1 <= host::kMaxAssemblyDepth, "the tree retrieved is no deeper than the limit");
  return 0;
}

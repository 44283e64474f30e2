// Model files (platform/host/MODEL_FORMAT.md): any text is read or refused with a reason;
// a model read is written back, and what is written reads back to the same model.
#include "fuzz_support.h"
#include "host/model_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Model model;
  std::string error;
  if (!host::ParseModel(fuzz::Text(data, size), &model, &error)) {
    FUZZ_CHECK(!error.empty(), "a refused model file says why");
    return 0;
  }
  const std::string written = host::SerializeModel(model);
  host::Model again;
  FUZZ_CHECK(host::ParseModel(written, &again, &error), "the written model reads back: " + error);
  FUZZ_CHECK(host::SerializeModel(again) == written, "the written model reads back the same");
  return 0;
}

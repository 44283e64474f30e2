// UDF templates (platform/host/UDF_FORMAT.md): any text is read or refused with a reason;
// what a template read holds can be looked up and its names expanded.
#include "fuzz_support.h"
#include "host/udf_template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::UdfTemplate udf;
  std::string error;
  if (!host::ParseUdfTemplate(fuzz::Text(data, size), &udf, &error)) {
    FUZZ_CHECK(!error.empty(), "a refused template says why");
    return 0;
  }
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& reference : udf.references) {
    FUZZ_CHECK(udf.FindReference(reference.prompt) != nullptr, "every reference is found by its prompt");
    names.emplace_back(reference.prompt, "ITEM_" + reference.prompt);
  }
  for (const auto& dimension : udf.dimensions) {
    FUZZ_CHECK(udf.FindDimension(dimension.symbol) != nullptr, "every dimension is found by its symbol");
    std::string why;
    FUZZ_CHECK(host::UdfValueFits(dimension, dimension.value, &why), "a template's own value fits: " + why);
  }
  for (const auto& feature : udf.features) {
    host::ExpandUdfName(feature.name, names);
    for (const auto& item : feature.items) host::ExpandUdfName(item.name, names);
  }
  return 0;
}

// UDF templates (platform/host/regeneration/UDF_FORMAT.md): any text is read or refused with a reason;
// what a template read holds can be looked up and its names expanded; every placement rule
// ("at" of one, two or three references, "along", "frame") names references the template
// asks for, a component that slides goes by a variable dimension across a reference, and a
// quilt's "outline" names an earlier component feature of the template.
#include "fuzz_support.h"
#include "host/regeneration/udf_template.h"

namespace {

void CheckRule(const host::UdfTemplate& udf, const host::UdfPlacementRule& rule, const std::string& at) {
  FUZZ_CHECK(rule.at.size() <= 3, at + ": \"at\" names at most three references");
  for (const auto& prompt : rule.at)
    FUZZ_CHECK(udf.FindReference(prompt) != nullptr, at + ": \"at\" names a reference: " + prompt);
  for (const std::string* prompt : {&rule.along, &rule.frame})
    FUZZ_CHECK(prompt->empty() || udf.FindReference(*prompt) != nullptr, at + ": a rule names a reference: " + *prompt);
}

}  // namespace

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
  for (size_t i = 0; i < udf.features.size(); ++i) {
    const auto& feature = udf.features[i];
    const std::string at = "features[" + std::to_string(i) + "]";
    host::ExpandUdfName(feature.name, names);
    CheckRule(udf, feature.rule, at);
    FUZZ_CHECK((feature.type == host::feature_type::kComponent) == !feature.model.empty(),
               at + ": a component feature, and only one, names its model");
    if (!feature.slide_by.empty()) {
      FUZZ_CHECK(feature.type == host::feature_type::kComponent, at + ": only a component slides");
      FUZZ_CHECK(!feature.rule.along.empty(), at + ": a component slides down the plane of its \"along\"");
      FUZZ_CHECK(udf.FindDimension(feature.slide_by) != nullptr, at + ": a slide goes by a variable dimension");
      FUZZ_CHECK(udf.FindReference(feature.slide_across) != nullptr, at + ": a slide goes across a reference");
    }
    for (const auto& item : feature.items) {
      host::ExpandUdfName(item.name, names);
      CheckRule(udf, item.rule, at);
      if (item.outline.empty()) continue;
      FUZZ_CHECK(item.geometry.type == host::ItemType::Quilt, at + ": only a quilt closes off an outline");
      bool earlier = false;
      // "NAME" or "NAME/ID", a member of the assembly the component brings.
      const std::string component = item.outline.substr(0, item.outline.find('/'));
      for (size_t k = 0; k < i; ++k)
        earlier |= udf.features[k].type == host::feature_type::kComponent && udf.features[k].name == component;
      FUZZ_CHECK(earlier, at + ": an outline is an earlier component feature's: " + item.outline);
    }
  }
  return 0;
}

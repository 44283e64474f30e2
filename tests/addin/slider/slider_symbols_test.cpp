// The type A slider's and the accessory plates' templates' dimension symbols as the slider
// build, the slider dialog and the accessory commands name them (slider/slider_symbols.h) are
// the templates' dimensions of those meanings.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "slider/slider_symbols.h"

namespace slider_symbols_test {

namespace {

TEST(SliderSymbols, EveryTableAgreesWithItsTemplate) {
  for (const TemplateSymbols& table : slider_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace slider_symbols_test

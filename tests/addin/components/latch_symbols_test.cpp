// The latch lock's dimension symbols as the latch build writes them (components/
// latch_symbols.h) are the dimensions of those meanings of its templates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "components/latch_symbols.h"

namespace latch_symbols_test {

namespace {

TEST(LatchSymbols, EveryTableAgreesWithItsTemplate) {
  for (const TemplateSymbols& table : latch_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace latch_symbols_test

// The angled lifters' templates' dimension symbols as the lifter dialogs and the mold check
// name them (ejection/lifter_symbols.h) are the templates' dimensions of those meanings.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "ejection/lifter_symbols.h"

namespace lifter_symbols_test {

namespace {

TEST(LifterSymbols, EveryTableAgreesWithItsTemplate) {
  for (const TemplateSymbols& table : lifter_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace lifter_symbols_test

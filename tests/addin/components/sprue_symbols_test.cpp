// The locating ring's, its screw's and the sprue bushing's dimension symbols as their dialogs
// read and write them (components/sprue_symbols.h) are the dimensions of those meanings of every
// customer's templates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "components/sprue_symbols.h"

namespace sprue_symbols_test {

namespace {

TEST(SprueSymbols, EveryTableAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : sprue_templates::kTables) template_symbols_check::ExpectEveryCustomerAgrees(table);
}

}  // namespace

}  // namespace sprue_symbols_test

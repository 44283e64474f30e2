// The ejector templates' dimension symbols as the ejection commands and the mold check name
// them (ejection/ejector_symbols.h) are the templates' dimensions of those meanings.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "ejection/ejector_symbols.h"

namespace ejector_symbols_test {

namespace {

TEST(EjectorSymbols, EveryTableAgreesWithItsTemplate) {
  for (const TemplateSymbols& table : ejector_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace ejector_symbols_test

// The UDF templates' variable dimension symbols as the UDF placers hand them over
// (placement/udf_symbols.h) are the variable dimensions of those meanings of the templates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "placement/udf_symbols.h"

namespace udf_symbols_test {

namespace {

TEST(UdfSymbols, EveryTableAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : udf_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace udf_symbols_test

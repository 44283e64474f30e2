// The waterline UDFs' variable dimension symbols as the waterline placers hand them over
// (cooling/waterline_symbols.h) are the variable dimensions of those meanings of the 42
// templates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "cooling/waterline_symbols.h"

namespace waterline_symbols_test {

namespace {

TEST(WaterlineSymbols, EveryRunAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : waterline_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace waterline_symbols_test

// The standard parts' and the component assemblies' dimension symbols as the standard parts'
// tables write them (moldbase/builder/standard_part_symbols.h) are the dimensions of those
// meanings of their templates, in every customer folder.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "moldbase/builder/standard_part_symbols.h"

namespace standard_part_symbols_test {

namespace {

TEST(StandardPartSymbols, EveryTableAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : standard_part_templates::kTables)
    template_symbols_check::ExpectEveryCustomerAgrees(table);
}

}  // namespace

}  // namespace standard_part_symbols_test

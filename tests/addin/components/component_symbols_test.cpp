// The symbols the mold check reads of the return springs, their guide rod, the limit pin, the
// support pillar and the wedge (components/component_symbols.h) are the dimensions of those
// meanings of their templates, in every customer folder.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "components/component_symbols.h"

namespace component_symbols_test {

namespace {

TEST(ComponentSymbols, EveryTableAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : component_templates::kTables)
    template_symbols_check::ExpectEveryCustomerAgrees(table);
}

}  // namespace

}  // namespace component_symbols_test

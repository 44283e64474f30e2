// The mold base's assemblies' and the workpiece's dimension symbols as the build and a
// project's opening name them (moldbase/builder/moldbase_symbols.h) are the dimensions of those
// meanings of every customer's templates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "moldbase/builder/moldbase_symbols.h"

namespace moldbase_symbols_test {

namespace {

TEST(MoldBaseSymbols, EveryTableAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : moldbase_templates::kTables)
    template_symbols_check::ExpectEveryCustomerAgrees(table);
}

}  // namespace

}  // namespace moldbase_symbols_test

// The screw templates' dimension symbols as the screw placements size them (placement/
// screw_symbols.h) are the dimensions of those meanings of the templates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "placement/screw_symbols.h"

namespace screw_symbols_test {

namespace {

TEST(ScrewSymbols, EveryTableAgreesWithItsTemplate) {
  for (const TemplateSymbols& table : screw_templates::kTables) template_symbols_check::ExpectGeneratorAgrees(table);
}

}  // namespace

}  // namespace screw_symbols_test

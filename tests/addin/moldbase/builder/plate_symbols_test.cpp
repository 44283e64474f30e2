// The plates' dimension symbols as the plate tables write them (moldbase/builder/
// plate_symbols.h) are the dimensions of those meanings of every customer's plates.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "moldbase/builder/plate_symbols.h"

namespace plate_symbols_test {

namespace {

// The customer QMV's support plate has a table of its own.
TEST(PlateSymbols, EveryTableAgreesWithItsTemplates) {
  for (const TemplateSymbols& table : plate_templates::kTables)
    template_symbols_check::ExpectEveryCustomerAgrees(table, {plate_templates::qmv_support_plate::kFile});
}

}  // namespace

}  // namespace plate_symbols_test

// The plates' dimension symbols as the plate tables write them (moldbase/builder/
// plate_symbols.h) are the dimensions of those meanings of every customer's plates.
#include <gtest/gtest.h>

#include <string>

#include "addin/common/template_symbols_check.h"
#include "moldbase/builder/plate_symbols.h"

namespace plate_symbols_test {

namespace {

// A customer folder's plates are named by the common folder's tables, but for the customer
// QMV's support plate, which has its own.
TEST(PlateSymbols, EveryTableAgreesWithItsTemplates) {
  const std::string common = "mold_model\\common\\";
  for (const TemplateSymbols& table : plate_templates::kTables) {
    template_symbols_check::ExpectGeneratorAgrees(table);
    const std::string file = table.file;
    if (file.rfind(common, 0) != 0) continue;
    for (const char* customer : {"QMV", "export"}) {
      const std::string other = "mold_model\\" + std::string(customer) + "\\" + file.substr(common.size());
      if (other == plate_templates::qmv_support_plate::kFile) continue;
      template_symbols_check::ExpectGeneratorAgrees(table, other.c_str());
    }
  }
}

}  // namespace

}  // namespace plate_symbols_test

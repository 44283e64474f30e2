// Every subsystem's table of its templates' dimension symbols (the *_symbols.h headers) holds
// against its templates and the generator: each symbol a template's dimension (a UDF's variable
// dimension) of the generator's meaning, named once, and every symbol the generator names in
// the table. A table of a customer folder's template holds for every customer folder but where
// a customer has a table of its own.
#include <gtest/gtest.h>

#include <vector>

#include "addin/common/template_symbols_check.h"
#include "components/component_symbols.h"
#include "components/latch_symbols.h"
#include "components/sprue_symbols.h"
#include "cooling/waterline_symbols.h"
#include "moldbase/accessories/injector_machine_symbols.h"
#include "moldbase/builder/moldbase_symbols.h"
#include "moldbase/builder/plate_symbols.h"
#include "moldbase/builder/standard_part_symbols.h"
#include "placement/screw_symbols.h"
#include "placement/udf_symbols.h"

namespace template_symbols_test {

namespace {

struct Case {
  const char* subsystem;
  std::vector<TemplateSymbols> tables;
  std::vector<const char*> own;  // the customer folders' templates with tables of their own
};

template <size_t N>
std::vector<TemplateSymbols> Tables(const TemplateSymbols (&tables)[N]) {
  return {tables, tables + N};
}

TEST(TemplateSymbols, EveryTableAgreesWithItsTemplates) {
  const Case cases[] = {
      {"the plates", Tables(plate_templates::kTables), {plate_templates::qmv_support_plate::kFile}},
      {"the standard parts", Tables(standard_part_templates::kTables), {}},
      {"the mold base's assemblies", Tables(moldbase_templates::kTables), {}},
      {"the machine model", Tables(injector_machine_template::kTables), {}},
      {"the locating ring and sprue", Tables(sprue_templates::kTables), {}},
      {"the latch lock", Tables(latch_templates::kTables), {}},
      {"the parts the check reads", Tables(component_templates::kTables), {}},
      {"the screws", Tables(screw_templates::kTables), {}},
      {"the UDF placers", Tables(udf_templates::kTables), {}},
      {"the waterlines", Tables(waterline_templates::kTables), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subsystem);
    for (const TemplateSymbols& table : c.tables) template_symbols_check::ExpectEveryCustomerAgrees(table, c.own);
  }
}

}  // namespace

}  // namespace template_symbols_test

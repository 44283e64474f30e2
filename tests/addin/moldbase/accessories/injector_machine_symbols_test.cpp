// The machine model's dimension symbols as the injection machine dialog writes them
// (moldbase/accessories/injector_machine_symbols.h) are the dimensions of those meanings of
// every customer's machine model.
#include <gtest/gtest.h>

#include "addin/common/template_symbols_check.h"
#include "moldbase/accessories/injector_machine_symbols.h"

namespace injector_machine_symbols_test {

namespace {

TEST(InjectorMachineSymbols, TheTableAgreesWithTheModels) {
  for (const TemplateSymbols& table : injector_machine_template::kTables)
    template_symbols_check::ExpectEveryCustomerAgrees(table);
}

}  // namespace

}  // namespace injector_machine_symbols_test

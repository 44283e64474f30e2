// Dialog templates as resource text (platform/mfc/RESOURCE_FORMAT.md): any text gives the
// dialogs it defines and an error for each one it leaves out.
#include <set>

#include "fuzz_support.h"
#include "mfc/dialog_template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> errors;
  const auto templates = mfc::ParseDialogTemplates(fuzz::Text(data, size), "fuzz", &errors);
  for (const std::string& error : errors) FUZZ_CHECK(error.compare(0, 5, "fuzz:") == 0, "an error names its line");
  for (const mfc::DialogTemplate& t : templates) {
    std::set<int> ids;
    for (const mfc::ControlTemplate& c : t.controls) {
      FUZZ_CHECK(!c.class_name.empty(), "every control has a window class");
      FUZZ_CHECK(c.id == -1 || ids.insert(c.id).second, "no control id twice in a dialog");
    }
  }
  return 0;
}

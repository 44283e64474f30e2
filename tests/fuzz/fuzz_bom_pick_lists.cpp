// The bill-of-materials pick lists (component_info\BOM_Setup\: part names in Chinese and
// English, suppliers, materials, comments, ERP codes) and the insert keyword file
// (text\KeyWord.txt). Any file, as a pick list, gives one entry per "#" (what the dialog's
// combo box lists, in file order), the entry k being field 2 of line k, and the English name
// or code the dialog takes with entry k is field 3 of that same line; as the keyword file,
// its lines 1 to 4 give the cavity, core, slider and lifter keywords, one field each.
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/series.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

bool OneField(const CString& value) { return value.Find(' ') < 0 && value.Find('^') < 0 && value.Find('\n') < 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("PartName_Ch_En.txt", fuzz::Text(data, size)));
  const CString text = ReadFileAll(path);
  const std::vector<CString> entries = ReadSeriesEntries(path);
  FUZZ_CHECK(entries.size() == (text.IsEmpty() ? 0u : static_cast<size_t>(CountSubString(text, "#"))),
             "one entry per \"#\"");
  for (size_t k = 0; k < entries.size(); ++k) {
    const int line = static_cast<int>(k) + 1;
    FUZZ_CHECK(entries[k] == GetItem(text, line, 2) && OneField(entries[k]), "entry k is field 2 of line k");
    CString english = GetItem(text, line, 3);
    FUZZ_CHECK(OneField(english), "the English name is one field");
    english.Replace("_", " ");
    FUZZ_CHECK(english.Find('_') < 0, "the English name is shown with blanks");
  }
  for (int line = 1; line <= 4; ++line) FUZZ_CHECK(OneField(GetItem(text, line, 1)), "a keyword is one field");
  return 0;
}

// The help files (text\HelpFiles\, shown by the operating-instruction viewer,
// framework/operating_rule_dialog.h): any file is shown whole, line for line, each line
// followed by CR LF, in the order of the file.
#include <string>

#include "common/catalogue_text.h"
#include "framework/operating_rule_dialog.h"
#include "fuzz_support.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const CString text = ReadFileAll(CString(fuzz::WriteInput("help.txt", bytes)));
  const std::string shown = HelpViewerText(text).str();
  // The lines of the file's text ("^" in a line parts it as a line end does, as every
  // catalogue text is read).
  std::string expected;
  for (const std::string& line : win32::SplitLines(win32::DecodeText(bytes))) {
    std::string part;
    for (const char c : line + "^") {
      if (c != '^') {
        part += c;
        continue;
      }
      expected += part + "\r\n";
      part.clear();
    }
  }
  FUZZ_CHECK(shown == expected, "the viewer shows the file line for line");
  return 0;
}

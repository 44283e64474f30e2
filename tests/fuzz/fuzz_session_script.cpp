// Session scripts of the command-line host (docs/SCRIPT_FORMAT.md): any text
// is parsed into steps or refused with the line; an error line shows no control byte.
#include "fuzz_support.h"
#include "script_parser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {
bool HasControlByte(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  std::vector<host::Step> steps;
  std::string error;
  if (!tarnis_host::ParseScript(text, &steps, &error)) {
    FUZZ_CHECK(error.compare(0, 5, "line ") == 0, "a script error names its line: " + error);
    FUZZ_CHECK(!HasControlByte(tarnis_host::EscapeControlBytes(error)), "an error line shows no control byte");
    return 0;
  }
  int last = 0;
  for (const host::Step& step : steps) {
    FUZZ_CHECK(step.line > last, "steps come in the order of their lines");
    last = step.line;
  }
  return 0;
}

// Session scripts of the command-line host (docs/SCRIPT_FORMAT.md): any text is parsed into
// steps or refused with the line; an error line shows no control byte. Read from its file, a
// script is taken whole, or refused at the first line longer than a line may be, as the parser
// refuses it.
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
  std::string read;
  if (tarnis_host::ReadScriptFile(fuzz::WriteInput("script.tarnis", text), &read, &error)) {
    FUZZ_CHECK(read == text, "a script is read whole");
  } else {
    FUZZ_CHECK(error.compare(0, 5, "line ") == 0 && error.find("longer than 4096 bytes") != std::string::npos,
               "only a line too long stops the reading: " + error);
    std::vector<host::Step> parsed;
    std::string why;
    FUZZ_CHECK(!tarnis_host::ParseScript(text, &parsed, &why), "the parser refuses such a script too");
  }
  error.clear();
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

// The sprue bushing's spec files (addin/components/sprue_bushing_spec.h): any file reads as a
// spec; a file with text is read, its values are single fields, the pin switch is "YES" or
// "NO", and what the dialog writes of them (model values, the screw length) is finite.
#include <cmath>
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "components/sprue_bushing_spec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = (fuzz::WorkFolder() + "/").c_str();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("bushing.txt", fuzz::Text(data, size)));
  const bool has_text = !ReadFileAll(path).IsEmpty();
  SprueBushingSpec spec;
  FUZZ_CHECK(ReadSprueBushingSpec(path, &spec) == has_text, "a spec file with text is read");
  if (!has_text) return 0;
  FUZZ_CHECK(spec.pin == "YES" || spec.pin == "NO", "the pin switch is YES or NO");
  const CString* fields[] = {&spec.type, &spec.tenth_d0, &spec.d, &spec.big_d, &spec.h, &spec.big_d1,
                             &spec.h1,   &spec.p,        &spec.n, &spec.m,     &spec.r};
  for (const CString* field : fields) {
    FUZZ_CHECK(field->Find(' ') < 0 && field->Find('^') < 0, "a value is one field");
    for (const char* symbol : kSprueBushingSymbols)
      FUZZ_CHECK(std::isfinite(SprueBushingModelValue(symbol, *field)), "a field writes a finite value");
  }
  const CString length = SprueBushingScrewLength(spec.m, spec.h);
  FUZZ_CHECK(!length.IsEmpty() && length.GetLength() < 400, "the screw length is a number");
  // The file named by the spec's own texts never leads out of the catalogue.
  const std::string file = SprueBushingSpecFile(spec.type, spec.type + "型", spec.d).str();
  if (file.empty()) return 0;
  const std::string root = AddInRootFolder.str();
  FUZZ_CHECK(file.compare(0, root.size(), root) == 0, "a spec file is below the root");
  std::vector<std::string> parts;
  for (size_t start = root.size();;) {
    const size_t end = file.find_first_of("\\/", start);
    parts.push_back(file.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  FUZZ_CHECK(parts.size() == 5, "a spec file is four folders down from the root");
  for (const std::string& part : parts) FUZZ_CHECK(part != ".." && part != "." && !part.empty(), "no part climbs");
  return 0;
}

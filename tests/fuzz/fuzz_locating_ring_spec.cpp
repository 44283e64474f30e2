// The locating ring's spec files (addin/components/locating_ring_spec.h): any file reads as a
// spec of 16 values; a spec whose values a file can hold, written again as the dialog saves
// it, reads back the same, and a saved file's name never leads out of its series folder.
#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "components/locating_ring_spec.h"
#include "fuzz_support.h"
#include "win32/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = (fuzz::WorkFolder() + "/").c_str();
  win32::CreateFolders(fuzz::WorkFolder() + "/component_info/locating_ring");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("ring.txt", fuzz::Text(data, size)));
  RingSpec spec;
  if (!ReadRingSpec(path, &spec) || UnstorableRingSpecLine(spec) != 0) return 0;
  const CString again(fuzz::WriteInput("again.txt", RingSpecText(spec).str()));
  RingSpec back;
  FUZZ_CHECK(ReadRingSpec(again, &back), "a written spec reads");
  for (int n = 1; n <= 16; ++n) FUZZ_CHECK(*back.Line(n) == *spec.Line(n), "a written spec reads back the same");
  RequiredRingScrewLength(spec);
  const CString name = RingSpecFileName(spec);
  if (!win32::IsSafePathComponent(name.str())) return 0;
  // A name that can be a file stays in its folder.
  FUZZ_CHECK(name.Find('/') < 0 && name.Find('\\') < 0, "a saved spec stays in its series folder");
  return 0;
}

// The user library's data file (addin/userlib/library_data_file.h): any file reads, and
// reads to the same rows whichever way the reference marker is searched when that marker
// stands on a line of its own; the rows written again (in GBK) read back to the same file,
// unless a field is one the file cannot hold, which the write refuses whole.
#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "toolkit/types.h"
#include "userlib/library_data_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString input(fuzz::WriteInput("component.dat", fuzz::Text(data, size)));
  LibraryDataFile file;
  if (!ReadLibraryDataFile(input, &file)) return 0;
  const CString text = ReadGbkFileAll(input);
  const int alone = text.Find(kLibraryReferenceStart);
  if (alone >= 0 && alone == text.Find(CString(kLibraryReferenceStart) + "^")) {
    const LibraryDataFile placement = ParseLibraryDataFile(text, ReferenceMarker::kWithSeparator);
    FUZZ_CHECK(FormatLibraryDataFile(placement) == FormatLibraryDataFile(file),
               "the placement reads the rows the browser reads");
  }
  for (const LibraryReference& row : file.references) {
    LibraryRefSymbol symbol;
    if (ParseLibraryRefSymbol(row.symbol, &symbol))
      FUZZ_CHECK(symbol.path.size() <= static_cast<size_t>(PRO_MAX_ASSEM_LEVEL), "a path no deeper than the host's");
  }
  const CString saved(fuzz::WorkFolder() + "/saved.dat");
  CString problem;
  if (!WriteLibraryDataFile(saved, file, &problem)) {
    FUZZ_CHECK(!LibraryDataFileProblem(file).IsEmpty(), "a write is refused only for a field the file cannot hold");
    return 0;
  }
  LibraryDataFile again;
  FUZZ_CHECK(ReadLibraryDataFile(saved, &again), "the file written is there");
  FUZZ_CHECK(FormatLibraryDataFile(again) == FormatLibraryDataFile(file),
             "written and read again, the file is the same");
  return 0;
}
